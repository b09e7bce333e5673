/*
 * Turns a JSON report template into a ReportTemplate, or refuses it at the first fault.
 * ReportTemplate::load() fetches the bytes, parse() makes JSON of them, and TemplateReader
 * descends from the root through areas and sections to objects, carrying a path that its messages
 * quote. The order of reading matters: names are gathered before the expressions that use them,
 * and groups and subreports before the areas that refer to them. Once a template is read,
 * columnsUsed() lists the columns that its expressions and groups need.
 */
#include "template/ReportTemplate.h"

#include "ReportError.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <functional>

namespace Korvane::Reporting {

// readChart() refuses a style code that is not listed here, so a new style has to be added to this
// switch as well as to the enumeration.
bool ChartStyle::isKnown(int code)
{
    switch (code) {
    case Bar:
    case Bar3D:
    case SideBySideBar:
    case Line:
    case StackedLine:
    case LineWithMarkers:
    case Pie:
    case Pie3D:
    case Donut3D:
    case Bar3DWithSides:
    case Radar:
    case Bubble:
        return true;
    default:
        return false;
    }
}

QFont FontStyle::font() const
{
    QFont result;
    // An empty family leaves the application's default family in place. The size has to be above 0
    // for QFont, which readFont() sees to.
    if (!family.isEmpty()) {
        result.setFamily(family);
    }
    result.setPointSizeF(size);
    result.setBold(bold);
    result.setItalic(italic);
    result.setUnderline(underline);
    return result;
}

// The page size is kept upright and turned only here: Letter is 612 x 792 points, and 792 x 612 in
// landscape. The margins are not taken off.
QSizeF PageSetup::sizePoints() const
{
    const QSizeF portrait = size.size(QPageSize::Point);
    return orientation == QPageLayout::Landscape ? portrait.transposed() : portrait;
}

namespace {

// Reads one template document, keeping the path to the value being read for its messages.
class TemplateReader
{
public:
    explicit TemplateReader(QString origin) : m_origin(std::move(origin)) {}

    // Reads a whole template, or one subreport of it when isSubreport is true. A subreport may
    // have neither a page nor subreports of its own, so the recursion goes one level deep. Its
    // expressions see its own parameters and formulas, not those of the report around it. The
    // steps below depend on each other's results and cannot be reordered freely.
    ReportTemplate read(const QJsonObject& root, bool isSubreport, const QString& where)
    {
        ReportTemplate report;
        // A "page" or "subreports" inside a subreport is refused here as an unknown setting,
        // because its list leaves them out.
        allowOnly(root, where,
                  isSubreport
                      ? QStringList{"table", "parameters", "formulas", "groups", "areas"}
                      : QStringList{"page", "table", "parameters", "formulas", "groups", "areas", "subreports"});
        if (root.contains(QLatin1String("page"))) {
            report.page = readPage(object(root, "page", where), where + QStringLiteral("/page"));
        }
        for (const QJsonValue& value : array(root, "parameters", where)) {
            const QString at = where + QStringLiteral("/parameters");
            const QJsonObject parameter = asObject(value, at);
            allowOnly(parameter, at, {"name", "type"});
            report.parameters.append({text(parameter, "name", at), parameterType(text(parameter, "type", at), at)});
        }
        // The list keeps the order of the template, since {?1} refers to a parameter by its
        // position. The page counters stay off in these names, so a formula may not use
        // {PageNumber}, even one meant for a page header.
        ExpressionNames names;
        for (const ParameterField& parameter : report.parameters) {
            names.parameters << parameter.name;
        }
        // All formula names are gathered before the first formula is read, so that a formula may
        // refer to one that comes later.
        const QJsonObject formulas = object(root, "formulas", where);
        for (auto it = formulas.begin(); it != formulas.end(); ++it) {
            names.formulas.insert(it.key());
        }
        for (auto it = formulas.begin(); it != formulas.end(); ++it) {
            report.formulas.insert(
                it.key(), expression(it.value().toString(), names, where + QStringLiteral("/formulas/") + it.key()));
        }
        // Evaluation follows a formula into the formulas it names, so a circle has to be found
        // before anything is evaluated.
        checkFormulaCycles(report, where);

        if (root.contains(QLatin1String("table"))) {
            report.table = readTable(object(root, "table", where), names, where + QStringLiteral("/table"));
        }
        // The position in this list is the group's number: an area with "group": 1 belongs to the
        // first name here.
        for (const QJsonValue& group : array(root, "groups", where)) {
            report.groups << plainName(group.toString(), where + QStringLiteral("/groups"));
        }
        // Subreports come before the areas because readObject() looks them up by name in the
        // report and checks their table. Each is read once and shared as a constant, however many
        // objects show it.
        if (!isSubreport) {
            const QJsonObject subreports = object(root, "subreports", where);
            for (auto it = subreports.begin(); it != subreports.end(); ++it) {
                const QString at = where + QStringLiteral("/subreports/") + it.key();
                report.subreports.insert(
                    it.key(), std::make_shared<const ReportTemplate>(read(asObject(it.value(), at), true, at)));
            }
        }
        // Areas, sections and objects are numbered from 1 in the path, so
        // "report/areas/2/sections/1" is the first section of the second area.
        const QJsonArray areas = array(root, "areas", where);
        for (int i = 0; i < areas.size(); ++i) {
            const QString at = where + QStringLiteral("/areas/%1").arg(i + 1);
            report.areas.append(readArea(asObject(areas.at(i), at), report, names, isSubreport, at));
        }
        // Runs last, when the areas and sections without a name have been given theirs, so that
        // the given names are compared too.
        checkAreas(report, where);
        return report;
    }

private:
    [[noreturn]] void fault(const QString& where, const QString& why) const
    {
        // One arg() call fills all three places at once, so a "%1" inside a text quoted from the
        // template is not itself replaced.
        refuse(ReportErrorNumber::TemplateFault,
               QStringLiteral("The report template %1 cannot be used: %2 (at %3).").arg(m_origin, why, where));
    }

    // Refuses a key that is not listed, so that a misspelt setting is reported instead of quietly
    // leaving the default. A new setting must therefore be added to the list of its caller as well
    // as read.
    void allowOnly(const QJsonObject& object, const QString& where, const QStringList& keys) const
    {
        for (auto it = object.begin(); it != object.end(); ++it) {
            if (!keys.contains(it.key())) {
                fault(where, QStringLiteral("\"%1\" is not a setting here").arg(it.key()));
            }
        }
    }

    QJsonObject asObject(const QJsonValue& value, const QString& where) const
    {
        if (!value.isObject()) {
            fault(where, QStringLiteral("an object {...} is expected"));
        }
        return value.toObject();
    }

    // A missing key gives an empty object, which the callers' loops pass over. A JSON null is not
    // a missing key and is refused like any other value of the wrong kind; array(), text(),
    // number() and flag() hold to the same rule.
    QJsonObject object(const QJsonObject& parent, const char* key, const QString& where) const
    {
        const QJsonValue value = parent.value(QLatin1String(key));
        return value.isUndefined() ? QJsonObject() : asObject(value, where + QLatin1Char('/') + QLatin1String(key));
    }

    QJsonArray array(const QJsonObject& parent, const char* key, const QString& where) const
    {
        const QJsonValue value = parent.value(QLatin1String(key));
        if (value.isUndefined()) {
            return {};
        }
        if (!value.isArray()) {
            fault(where + QLatin1Char('/') + QLatin1String(key), QStringLiteral("a list [...] is expected"));
        }
        return value.toArray();
    }

    // Returns "" for a missing key only when required is false. An empty text that is present
    // passes in both cases, so "required" asks for the key, not for content.
    QString text(const QJsonObject& parent, const char* key, const QString& where, bool required = true) const
    {
        const QJsonValue value = parent.value(QLatin1String(key));
        if (value.isUndefined() && !required) {
            return {};
        }
        if (!value.isString()) {
            fault(where + QLatin1Char('/') + QLatin1String(key), QStringLiteral("a text is expected"));
        }
        return value.toString();
    }

    // Only the kind of value is checked. A range, such as that of a group number or a font size,
    // is up to the caller.
    double number(const QJsonObject& parent, const char* key, const QString& where, double otherwise) const
    {
        const QJsonValue value = parent.value(QLatin1String(key));
        if (value.isUndefined()) {
            return otherwise;
        }
        if (!value.isDouble()) {
            fault(where + QLatin1Char('/') + QLatin1String(key), QStringLiteral("a number is expected"));
        }
        return value.toDouble();
    }

    // Only a JSON true or false will do; 1 and "true" are refused.
    bool flag(const QJsonObject& parent, const char* key, const QString& where, bool otherwise) const
    {
        const QJsonValue value = parent.value(QLatin1String(key));
        if (value.isUndefined()) {
            return otherwise;
        }
        if (!value.isBool()) {
            fault(where + QLatin1Char('/') + QLatin1String(key), QStringLiteral("true or false is expected"));
        }
        return value.toBool();
    }

    // Table, group, sort and link names and the column of a condition pass through here, so what
    // is stored of them is letters, digits and "_" and may stand in SQL as it is.
    QString plainName(const QString& name, const QString& where) const
    {
        if (!isPlainName(name)) {
            fault(where, QStringLiteral("\"%1\" is not a plain name of letters, digits and _").arg(name));
        }
        return name;
    }

    // Parses the text and turns the parser's error into a fault that also names the template and
    // the place in it. Blank text is no fault and gives a null expression. Nothing is returned
    // after the catch because fault() does not come back.
    Expression expression(const QString& text, const ExpressionNames& names, const QString& where) const
    {
        try {
            return Expression::parse(text, names);
        } catch (const AppError& error) {
            fault(where, error.description());
        }
    }

    // The value that a word stands for; what names the words for the message.
    template <class Value>
    Value choice(const QHash<QString, Value>& words, const QString& word, const char* what, const QString& where) const
    {
        // The lookup is exact, so "Text" does not stand for "text".
        const auto found = words.constFind(word);
        if (found == words.constEnd()) {
            fault(where, QStringLiteral("\"%1\" is not %2").arg(word, QLatin1String(what)));
        }
        return *found;
    }

    ParameterType parameterType(const QString& type, const QString& where) const
    {
        static const QHash<QString, ParameterType> types{{QStringLiteral("text"), ParameterType::Text},
                                                         {QStringLiteral("date"), ParameterType::Date},
                                                         {QStringLiteral("integer"), ParameterType::Integer},
                                                         {QStringLiteral("number"), ParameterType::Number}};
        return choice(types, type, "a parameter type (text, date, integer, number)", where);
    }

    // A chart that does not say how to combine its values sums them. The words are the same as the
    // names of the aggregate functions in formulas, without count.
    ChartCombine chartCombine(const QString& combine, const QString& where) const
    {
        static const QHash<QString, ChartCombine> ways{{QStringLiteral("sum"), ChartCombine::Sum},
                                                       {QStringLiteral("average"), ChartCombine::Average},
                                                       {QStringLiteral("minimum"), ChartCombine::Minimum},
                                                       {QStringLiteral("maximum"), ChartCombine::Maximum}};
        return combine.isEmpty() ? ChartCombine::Sum
                                 : choice(ways, combine, "a way to combine (sum, average, minimum, maximum)", where);
    }

    // "Letter" and "portrait" are accepted but set nothing, as does leaving them out: the values
    // that PageSetup starts with stand for them. Changing those starting values would change what
    // both words mean.
    PageSetup readPage(const QJsonObject& page, const QString& where) const
    {
        allowOnly(page, where, {"size", "orientation", "margins"});
        PageSetup result;
        const QString size = text(page, "size", where, false);
        if (size == QLatin1String("A4")) {
            result.size = QPageSize(QPageSize::A4);
        } else if (size == QLatin1String("Legal")) {
            result.size = QPageSize(QPageSize::Legal);
        } else if (!size.isEmpty() && size != QLatin1String("Letter")) {
            fault(where, QStringLiteral("\"%1\" is not a page size (Letter, A4, Legal)").arg(size));
        }
        const QString orientation = text(page, "orientation", where, false);
        if (orientation == QLatin1String("landscape")) {
            result.orientation = QPageLayout::Landscape;
        } else if (!orientation.isEmpty() && orientation != QLatin1String("portrait")) {
            fault(where, QStringLiteral("the orientation is portrait or landscape"));
        }
        // One number serves all four sides, 36 when none is given.
        const double margin = number(page, "margins", where, 36);
        result.margins = QMarginsF(margin, margin, margin, margin);
        return result;
    }

    // Reads the table with its conditions, sort keys and row filter. Column names are checked for
    // their form only; whether the table has such columns is not looked up here.
    TableSource readTable(const QJsonObject& table, const ExpressionNames& names, const QString& where) const
    {
        allowOnly(table, where, {"name", "where", "orderBy", "selectIf"});
        TableSource result;
        result.name = plainName(text(table, "name", where), where + QStringLiteral("/name"));
        static const QStringList operators{"=", "<>", "<", ">", "<=", ">="};
        for (const QJsonValue& value : array(table, "where", where)) {
            const QJsonArray condition = value.toArray();
            const QString at = where + QStringLiteral("/where");
            // An entry that is not a list becomes an empty one and fails the size test, so it gets
            // the same message. The operator is stored as text, which is why only the six listed
            // are let through.
            if (condition.size() != 3 || !operators.contains(condition.at(1).toString())) {
                fault(at, QStringLiteral("a condition is [\"column\", \"= <> < > <= >=\", \"value\"]"));
            }
            // The value is read as an expression, whatever its JSON kind: the number 5 becomes the
            // text "5" and then a number, "{?1}" is the first parameter, and a constant text needs
            // quotes of its own, as in "'North'".
            Condition parsed{plainName(condition.at(0).toString(), at), condition.at(1).toString(),
                             expression(condition.at(2).toVariant().toString(), names, at)};
            // collectColumns() goes through the whole tree, so a column is found inside a function
            // too, as in round({Price}), and not only when it stands alone.
            QSet<QString> columns;
            parsed.value.collectColumns(columns);
            if (!columns.isEmpty()) {
                fault(at, QStringLiteral("a condition's value is a parameter or a constant, not a column"));
            }
            result.where.append(parsed);
        }
        for (const QJsonValue& value : array(table, "orderBy", where)) {
            const QStringList words = value.toString().split(QLatin1Char(' '), Qt::SkipEmptyParts);
            const QString at = where + QStringLiteral("/orderBy");
            // Accepts one or two words with any number of spaces between them, the second being
            // asc or desc in any letter case. An entry that is not a text has no words and is
            // refused as well.
            if (words.isEmpty() || words.size() > 2 ||
                (words.size() == 2 && words.at(1).compare(QLatin1String("desc"), Qt::CaseInsensitive) != 0 &&
                 words.at(1).compare(QLatin1String("asc"), Qt::CaseInsensitive) != 0)) {
                fault(at, QStringLiteral("a sort key is a column, then asc or desc"));
            }
            // The flag is true for descending: "Day" gives Day and false, "Day DESC" gives Day and
            // true.
            result.orderBy.append(
                {plainName(words.at(0), at),
                 words.size() == 2 && words.at(1).compare(QLatin1String("desc"), Qt::CaseInsensitive) == 0});
        }
        // Without a filter the expression is null, and holds() of a null expression is false. Code
        // that filters rows must ask isNull() first to tell "no filter" from "row refused".
        result.selectIf = expression(text(table, "selectIf", where, false), names, where + QStringLiteral("/selectIf"));
        return result;
    }

    // Reads one area with its sections. The report is only partly filled at this point, but its
    // groups and subreports are complete, and these are what the area and its objects refer to.
    Area readArea(const QJsonObject& area, const ReportTemplate& report, const ExpressionNames& names, bool isSubreport,
                  const QString& where) const
    {
        allowOnly(area, where, {"kind", "name", "group", "suppressed", "sections"});
        // An area kind needs an entry here and in shortNames below: the first gives the word for
        // the template, the second the name of an area that has none.
        static const QHash<QString, AreaKind> kinds{{QStringLiteral("reportHeader"), AreaKind::ReportHeader},
                                                    {QStringLiteral("pageHeader"), AreaKind::PageHeader},
                                                    {QStringLiteral("groupHeader"), AreaKind::GroupHeader},
                                                    {QStringLiteral("details"), AreaKind::Details},
                                                    {QStringLiteral("groupFooter"), AreaKind::GroupFooter},
                                                    {QStringLiteral("reportFooter"), AreaKind::ReportFooter},
                                                    {QStringLiteral("pageFooter"), AreaKind::PageFooter}};
        static const QHash<AreaKind, QString> shortNames{
            {AreaKind::ReportHeader, QStringLiteral("RH")}, {AreaKind::PageHeader, QStringLiteral("PH")},
            {AreaKind::GroupHeader, QStringLiteral("GH")},  {AreaKind::Details, QStringLiteral("D")},
            {AreaKind::GroupFooter, QStringLiteral("GF")},  {AreaKind::ReportFooter, QStringLiteral("RF")},
            {AreaKind::PageFooter, QStringLiteral("PF")}};
        const QString kind = text(area, "kind", where);
        if (!kinds.contains(kind)) {
            fault(where, QStringLiteral("\"%1\" is not a kind of area").arg(kind));
        }
        Area parsed;
        parsed.kind = kinds.value(kind);
        const bool isPageArea = parsed.kind == AreaKind::PageHeader || parsed.kind == AreaKind::PageFooter;
        if (isSubreport && isPageArea) {
            fault(where, QStringLiteral("a subreport has no page header or footer"));
        }
        const bool isGroupArea = parsed.kind == AreaKind::GroupHeader || parsed.kind == AreaKind::GroupFooter;
        // A missing number counts as 0, which the next test refuses for a group's area. For the
        // other kinds 0 is the value that is kept, and checkAreas() uses it in its key.
        parsed.group = static_cast<int>(number(area, "group", where, 0));
        if (isGroupArea && (parsed.group < 1 || parsed.group > report.groups.size())) {
            fault(where, QStringLiteral("a group's area names its group by number, 1 to %1").arg(report.groups.size()));
        }
        // Tests for the key itself, so even "group": 0 is refused outside a group's header or
        // footer.
        if (!isGroupArea && area.contains(QLatin1String("group"))) {
            fault(where, QStringLiteral("only a group's header or footer has a group"));
        }
        parsed.name = text(area, "name", where, false);
        if (parsed.name.isEmpty()) {
            // The header of the second group becomes "GH2", the details "D".
            parsed.name = shortNames.value(parsed.kind) + (isGroupArea ? QString::number(parsed.group) : QString());
        }
        parsed.suppressed = flag(area, "suppressed", where, false);
        // The page counters are allowed only for the sections of a page header or footer. They are
        // set in a copy, so the areas read after this one do not inherit them.
        ExpressionNames sectionNames = names;
        sectionNames.pageCounters = isPageArea;
        const QJsonArray sections = array(area, "sections", where);
        for (int i = 0; i < sections.size(); ++i) {
            const QString at = where + QStringLiteral("/sections/%1").arg(i + 1);
            Section section = readSection(asObject(sections.at(i), at), report, sectionNames, isSubreport, at);
            if (section.name.isEmpty()) {
                // The letter follows the section's place in the area, not the count of unnamed
                // ones: in GH1, a named first section and an unnamed second give the second the
                // name "GH1b".
                section.name = parsed.name + QChar(QLatin1Char('a').unicode() + i);
            }
            parsed.sections.append(section);
        }
        return parsed;
    }

    // Reads one section and then checks how its objects lie to each other, which is possible only
    // when all of them have been read.
    Section readSection(const QJsonObject& section, const ReportTemplate& report, const ExpressionNames& names,
                        bool isSubreport, const QString& where) const
    {
        allowOnly(section, where,
                  {"name", "height", "suppressed", "suppressIf", "newPageBefore", "newPageAfter", "objects"});
        Section parsed;
        parsed.name = text(section, "name", where, false);
        parsed.height = number(section, "height", where, 0);
        parsed.suppressed = flag(section, "suppressed", where, false);
        // With no condition this is a null expression, which does not hold, so the section is not
        // suppressed by it.
        parsed.suppressIf = expression(text(section, "suppressIf", where, false), names, where);
        parsed.newPageBefore = flag(section, "newPageBefore", where, false);
        parsed.newPageAfter = flag(section, "newPageAfter", where, false);
        const QJsonArray objects = array(section, "objects", where);
        for (int i = 0; i < objects.size(); ++i) {
            const QString at = where + QStringLiteral("/objects/%1").arg(i + 1);
            parsed.objects.append(readObject(asObject(objects.at(i), at), report, names, isSubreport, at));
        }
        // Finds the top of the highest subreport, with -1 for none. A pass of its own is needed
        // because a subreport may be listed after the objects it is compared with.
        double firstSubreport = -1;
        for (const ReportObject& object : parsed.objects) {
            if (object.kind == ObjectKind::Subreport && (firstSubreport < 0 || object.box.top() < firstSubreport)) {
                firstSubreport = object.box.top();
            }
        }
        for (const ReportObject& object : parsed.objects) {
            // Other objects must end at or above that top. With a subreport at 40, a text at 10
            // that is 20 high ends at 30 and passes, while one at 30 that is 20 high ends at 50
            // and is refused. One that ends exactly at 40 passes.
            if (firstSubreport >= 0 && object.kind != ObjectKind::Subreport && object.box.bottom() > firstSubreport) {
                fault(where, QStringLiteral("an object reaches below the top of a subreport"));
            }
        }
        return parsed;
    }

    // Reads one object of any kind. The settings allowed for the kind are listed first and
    // checked; after that the common code reads the same keys for each kind, and those that do not
    // apply are known to be absent and take their defaults.
    ReportObject readObject(const QJsonObject& object, const ReportTemplate& report, const ExpressionNames& names,
                            bool isSubreport, const QString& where) const
    {
        static const QHash<QString, ObjectKind> kinds{
            {QStringLiteral("text"), ObjectKind::Text},           {QStringLiteral("field"), ObjectKind::Field},
            {QStringLiteral("line"), ObjectKind::Line},           {QStringLiteral("box"), ObjectKind::Box},
            {QStringLiteral("subreport"), ObjectKind::Subreport}, {QStringLiteral("chart"), ObjectKind::Chart}};
        const QString type = text(object, "type", where);
        if (!kinds.contains(type)) {
            fault(where, QStringLiteral("\"%1\" is not a kind of object").arg(type));
        }
        ReportObject parsed;
        parsed.kind = kinds.value(type);
        // These apply to each kind of object; the switch adds those of the one at hand. A setting
        // missing from its kind's list is refused even though code further down reads it.
        QStringList allowed{"type", "x", "y", "width", "height", "suppressIf"};
        switch (parsed.kind) {
        case ObjectKind::Text:
            allowed << "text"
                    << "font"
                    << "align";
            break;
        case ObjectKind::Field:
            allowed << "value"
                    << "format"
                    << "font"
                    << "align"
                    << "canGrow";
            break;
        case ObjectKind::Line:
        case ObjectKind::Box:
            allowed << "lineWidth";
            break;
        case ObjectKind::Subreport:
            allowed << "name"
                    << "links";
            break;
        case ObjectKind::Chart:
            allowed << "style"
                    << "title"
                    << "category"
                    << "series"
                    << "groupAxisTitle"
                    << "dataAxisTitle"
                    << "seriesAxisTitle"
                    << "secondDataAxisTitle"
                    << "automaticScale"
                    << "minimum"
                    << "maximum"
                    << "fontSize"
                    << "legend"
                    << "valueLabels"
                    << "percentLabels"
                    << "markerShape"
                    << "lineWidth"
                    << "barGap"
                    << "combine"
                    << "meanDecimals";
            break;
        }
        allowOnly(object, where, allowed);
        // x and y are the top left corner, so the bottom that readSection() compares is y +
        // height. Whatever is left out is 0.
        parsed.box = QRectF(number(object, "x", where, 0), number(object, "y", where, 0),
                            number(object, "width", where, 0), number(object, "height", where, 0));
        parsed.suppressIf =
            expression(text(object, "suppressIf", where, false), names, where + QStringLiteral("/suppressIf"));
        parsed.text = text(object, "text", where, false);
        // Only a field must have a value. For the other kinds the key has been refused above, so
        // the expression is null.
        parsed.value = expression(text(object, "value", where, parsed.kind == ObjectKind::Field), names,
                                  where + QStringLiteral("/value"));
        // The format may be a number of decimals or a pattern, and both are kept as text: 2
        // becomes "2", "yyyy-MM-dd" stays as it is, and no format is "".
        const QJsonValue format = object.value(QLatin1String("format"));
        parsed.format = format.isDouble() ? QString::number(format.toInt()) : format.toString();
        parsed.canGrow = flag(object, "canGrow", where, false);
        // A chart reads the same key again in readChart(), into its own settings and with 2 as the
        // default instead of 1.
        parsed.lineWidth = number(object, "lineWidth", where, 1);
        parsed.font = readFont(object.value(QLatin1String("font")), where + QStringLiteral("/font"));
        // "left" or nothing keeps the alignment that the object starts with.
        const QString align = text(object, "align", where, false);
        if (align == QLatin1String("center")) {
            parsed.align = Qt::AlignHCenter;
        } else if (align == QLatin1String("right")) {
            parsed.align = Qt::AlignRight;
        } else if (!align.isEmpty() && align != QLatin1String("left")) {
            fault(where, QStringLiteral("align is left, center or right"));
        }
        if (parsed.kind == ObjectKind::Subreport) {
            if (isSubreport) {
                fault(where, QStringLiteral("a subreport holds no subreport"));
            }
            parsed.subreport = text(object, "name", where);
            // The subreport must already be in the report, which read() ensures by reading
            // subreports before areas.
            const auto sub = report.subreports.constFind(parsed.subreport);
            if (sub == report.subreports.constEnd()) {
                fault(where, QStringLiteral("there is no subreport \"%1\"").arg(parsed.subreport));
            }
            // The parameter hides the method of the same name, hence this->.
            const QJsonObject links = this->object(object, "links", where);
            for (auto it = links.begin(); it != links.end(); ++it) {
                // A link pairs a plain column name with an expression. The expression is read with
                // the names of the outer report, so it takes its values from there, and
                // columnsUsed() counts its columns for that report.
                parsed.links.append({plainName(it.key(), where + QStringLiteral("/links")),
                                     expression(it.value().toString(), names, where + QStringLiteral("/links"))});
            }
            // Links restrict the rows of the subreport's table, so without a table they are
            // refused. A subreport with no table may still be shown when it has no links.
            if (!parsed.links.isEmpty() && (*sub)->table.name.isEmpty()) {
                fault(where, QStringLiteral("a subreport without a table has nothing to link"));
            }
        }
        if (parsed.kind == ObjectKind::Chart) {
            parsed.chart = readChart(object, names, where);
        }
        return parsed;
    }

    // Reads the settings of a chart from the object itself, not from a nested one. readObject()
    // has already refused unknown keys and read the box, so only the chart's own values are left.
    std::shared_ptr<ChartSettings> readChart(const QJsonObject& object, const ExpressionNames& names,
                                             const QString& where) const
    {
        auto chart = std::make_shared<ChartSettings>();
        chart->style = static_cast<int>(number(object, "style", where, ChartStyle::Bar));
        // The code is kept as a plain integer, so a number that is no style has to be stopped
        // here.
        if (!ChartStyle::isKnown(chart->style)) {
            fault(where, QStringLiteral("%1 is not a chart style").arg(chart->style));
        }
        chart->title = text(object, "title", where, false);
        chart->groupAxisTitle = text(object, "groupAxisTitle", where, false);
        chart->dataAxisTitle = text(object, "dataAxisTitle", where, false);
        chart->seriesAxisTitle = text(object, "seriesAxisTitle", where, false);
        chart->secondDataAxisTitle = text(object, "secondDataAxisTitle", where, false);
        chart->automaticScale = flag(object, "automaticScale", where, true);
        // Both limits are read and kept even when the scale is automatic, with 0 and 100 standing
        // in for what is left out.
        chart->minimum = number(object, "minimum", where, 0);
        chart->maximum = number(object, "maximum", where, 100);
        chart->fontSize = number(object, "fontSize", where, 8);
        chart->legend = flag(object, "legend", where, true);
        chart->valueLabels = flag(object, "valueLabels", where, false);
        chart->percentLabels = flag(object, "percentLabels", where, false);
        chart->markerShape = static_cast<int>(number(object, "markerShape", where, 0));
        chart->lineWidth = static_cast<int>(number(object, "lineWidth", where, 2));
        chart->barGap = static_cast<int>(number(object, "barGap", where, 20));
        chart->combine = chartCombine(text(object, "combine", where, false), where);
        // -1 marks that no number of decimals was given, which is why the test below lets it
        // through beside 0 to 10.
        chart->meanDecimals = static_cast<int>(number(object, "meanDecimals", where, -1));
        if (chart->meanDecimals < -1 || chart->meanDecimals > 10) {
            fault(where, QStringLiteral("a mean prints with 0 to 10 decimals"));
        }
        // The category has no default: a chart without that key is refused.
        chart->category = expression(text(object, "category", where), names, where + QStringLiteral("/category"));
        for (const QJsonValue& value : array(object, "series", where)) {
            const QString at = where + QStringLiteral("/series");
            const QJsonObject series = asObject(value, at);
            allowOnly(series, at, {"name", "value"});
            // A series needs a value but not a name; the name is "" when it is left out.
            chart->series.append({text(series, "name", at, false), expression(text(series, "value", at), names, at)});
        }
        if (chart->series.isEmpty()) {
            fault(where, QStringLiteral("a chart needs at least one series"));
        }
        return chart;
    }

    // Takes the value rather than its parent, so that a missing font can return the FontStyle
    // defaults at once. When a font is given, each setting left out of it gets the default written
    // here, with a size of 10.
    FontStyle readFont(const QJsonValue& value, const QString& where) const
    {
        FontStyle font;
        if (value.isUndefined()) {
            return font;
        }
        const QJsonObject object = asObject(value, where);
        allowOnly(object, where, {"family", "size", "bold", "italic", "underline"});
        font.family = text(object, "family", where, false);
        font.size = number(object, "size", where, 10);
        if (font.size <= 0) {
            fault(where, QStringLiteral("a font size is above 0"));
        }
        font.bold = flag(object, "bold", where, false);
        font.italic = flag(object, "italic", where, false);
        font.underline = flag(object, "underline", where, false);
        return font;
    }

    // Follows the references depth first. If A uses B and B uses A, the visit of A opens A, then
    // B, and comes to A again while it is still open: a circle. If B and C both use D, D is
    // already done at the second visit, which is no fault.
    void checkFormulaCycles(const ReportTemplate& report, const QString& where) const
    {
        // "done" holds formulas whose references have all been followed, "open" those on the path
        // from the starting formula to the present one. A name moves from open to done when its
        // visit ends; without done, shared formulas would be followed again on each path.
        QSet<QString> done;
        QSet<QString> open;
        // A std::function rather than a plain lambda, because the body has to call itself by name.
        std::function<void(const QString&)> visit = [&](const QString& name) {
            if (done.contains(name)) {
                return;
            }
            if (open.contains(name)) {
                fault(where + QStringLiteral("/formulas/") + name, QStringLiteral("the formula refers to itself"));
            }
            open.insert(name);
            QSet<QString> used;
            report.formulas.value(name).collectFormulas(used);
            for (const QString& next : used) {
                visit(next);
            }
            open.remove(name);
            done.insert(name);
        };
        for (auto it = report.formulas.begin(); it != report.formulas.end(); ++it) {
            visit(it.key());
        }
    }

    // Checks what no single area can tell: that each kind of area comes once, or once per group,
    // and that no name is used twice. A subreport is checked in its own read(), so it may use the
    // names of the report around it.
    void checkAreas(const ReportTemplate& report, const QString& where) const
    {
        QSet<QString> names;
        QSet<QString> singles;
        for (const Area& area : report.areas) {
            // Kind and group together make the key, so the headers of groups 1 and 2 differ, while
            // two page headers, both with group 0, are the same.
            const QString single =
                QString::number(static_cast<int>(area.kind)) + QLatin1Char('/') + QString::number(area.group);
            if (singles.contains(single)) {
                fault(where, QStringLiteral("the area %1 is there twice").arg(area.name));
            }
            singles.insert(single);
            // Areas and sections share one set of names. A section named "GH1a" by hand therefore
            // clashes with the name given to the unnamed first section of GH1.
            for (const QString& name : QStringList{area.name} + sectionNames(area)) {
                if (names.contains(name)) {
                    fault(where, QStringLiteral("two areas or sections are named %1").arg(name));
                }
                names.insert(name);
            }
        }
    }

    static QStringList sectionNames(const Area& area)
    {
        QStringList names;
        for (const Section& section : area.sections) {
            names << section.name;
        }
        return names;
    }

    // The name the messages give the template, the file name without its folder when it comes from
    // load().
    QString m_origin;
};

} // namespace

// Keeps a file that is not there apart from one that cannot be read, each with its own error
// number. A folder of that name counts as not found.
ReportTemplate ReportTemplate::load(const QString& path)
{
    QFile file(path);
    if (!QFileInfo(path).isFile()) {
        refuse(ErrorNumber::FileNotFound, QStringLiteral("The report template %1 was not found.").arg(path));
    }
    // A file that is there but may not be read, or that the disk fails to read, is told as that.
    QByteArray document;
    if (file.open(QIODevice::ReadOnly)) {
        document = file.readAll();
    }
    // readAll() returns whatever it got and reports a failure only through error(), so the check
    // comes after the reading. Without it, half a file would be reported as faulty JSON.
    if (!file.isOpen() || file.error() != QFileDevice::NoError) {
        refuse(ReportErrorNumber::TemplateFault,
               QStringLiteral("The report template %1 cannot be read: %2.").arg(path, file.errorString()));
    }
    return parse(document, QFileInfo(path).fileName());
}

// Makes JSON of the bytes and reads the template from it. The origin serves only the messages, so
// a template that is not in a file can be read as well.
ReportTemplate ReportTemplate::parse(const QByteArray& document, const QString& origin)
{
    QJsonParseError error;
    const QJsonDocument json = QJsonDocument::fromJson(document, &error);
    // A list at the top is valid JSON but no template, so the parser's verdict alone is not
    // enough.
    if (error.error != QJsonParseError::NoError || !json.isObject()) {
        const int line = static_cast<int>(document.left(error.offset).count('\n')) + 1;
        refuse(ReportErrorNumber::TemplateFault,
               QStringLiteral("The report template %1 cannot be used: %2 (line %3).")
                   .arg(origin, json.isObject() || error.error != QJsonParseError::NoError
                                    ? error.errorString()
                                    : QStringLiteral("not an object"))
                   .arg(line));
    }
    return TemplateReader(origin).read(json.object(), false, QStringLiteral("report"));
}

// Gathers the columns named by formulas, conditions, values, links and charts, and adds the
// groups. Formulas are gone through one by one because collectColumns() does not follow a
// reference into them, so a formula that nothing uses still adds its columns. A subreport's
// columns are not included: it is a template of its own to ask. Columns named only in "where" or
// "orderBy" are not included either.
QStringList ReportTemplate::columnsUsed() const
{
    QSet<QString> columns;
    for (const Expression& formula : formulas) {
        formula.collectColumns(columns);
    }
    table.selectIf.collectColumns(columns);
    for (const Area& area : areas) {
        for (const Section& section : area.sections) {
            section.suppressIf.collectColumns(columns);
            for (const ReportObject& object : section.objects) {
                object.value.collectColumns(columns);
                object.suppressIf.collectColumns(columns);
                for (const auto& link : object.links) {
                    link.second.collectColumns(columns);
                }
                // Only chart objects have these settings; for the others the pointer is empty.
                if (object.chart) {
                    object.chart->category.collectColumns(columns);
                    for (const ChartSeries& series : object.chart->series) {
                        series.value.collectColumns(columns);
                    }
                }
            }
        }
    }
    // Group columns first, in group order; the rest in a stable order.
    QStringList ordered;
    QSet<QString> listed; // column names are the same whatever their letter case
    // Keeps the first spelling it meets. With a group "Region" and an expression that uses
    // {region}, the list holds "Region" once.
    const auto add = [&](const QString& column) {
        if (!listed.contains(column.toLower())) {
            listed.insert(column.toLower());
            ordered << column;
        }
    };
    for (const QString& group : groups) {
        add(group);
    }
    // A QSet has no fixed order and may differ from run to run, so the names are sorted to give
    // the same list for the same template.
    QStringList rest(columns.begin(), columns.end());
    rest.sort(Qt::CaseInsensitive);
    for (const QString& column : rest) {
        add(column);
    }
    return ordered;
}

} // namespace Korvane::Reporting
