/*
 * Grows the page header of report templates by a number of points, which leaves less of each page
 * for the body. For every *.rpt file of a folder, writeShifted has fitsShorterPages parse and
 * measure the text, then writes either the JSON as lengthened edits it or the text as read. The
 * edit works on the raw JSON, so members it does not know are carried over. The first file that
 * fails ends the run, and the copies made before it stay.
 */
#include "PageBreakShift.h"

#include "template/ReportTemplate.h"

#include "core/AppError.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

namespace Korvane::PageBreakShift {
namespace {

// The template with its page header's first section that much higher.
QJsonObject lengthened(QJsonObject definition, double points)
{
    QJsonArray areas = definition.value(QLatin1String("areas")).toArray();
    for (qsizetype a = 0; a < areas.size(); ++a) {
        QJsonObject area = areas.at(a).toObject();
        QJsonArray sections = area.value(QLatin1String("sections")).toArray();
        // A page header without sections is passed over; if no other header has one, a new header
        // goes in front of the areas.
        if (area.value(QLatin1String("kind")).toString() != QLatin1String("pageHeader") || sections.isEmpty()) {
            continue;
        }
        QJsonObject first = sections.at(0).toObject();
        first.insert(QLatin1String("height"), first.value(QLatin1String("height")).toDouble() + points);
        // Qt's JSON values are copies, so the changed section has to be put back level by level,
        // up to the definition.
        sections.replace(0, first);
        area.insert(QLatin1String("sections"), sections);
        areas.replace(a, area);
        definition.insert(QLatin1String("areas"), areas);
        return definition;
    }
    const QJsonObject section{{"height", points}, {"objects", QJsonArray()}};
    areas.prepend(QJsonObject{{"kind", "pageHeader"}, {"sections", QJsonArray{section}}});
    definition.insert(QLatin1String("areas"), areas);
    return definition;
}

// Whether every section of the template still fits a page whose body is that much shorter; a
// template of sheets that each fill a page is printed as it is.
bool fitsShorterPages(const QByteArray& document, double points)
{
    using namespace Reporting;
    ReportTemplate definition;
    try {
        definition = ReportTemplate::parse(document, QString());
    } catch (const AppError&) {
        return true; // printed as it is, and refused there
    }
    double body = definition.page.sizePoints().height() - definition.page.margins.top() -
                  definition.page.margins.bottom() - points;
    double tallest = 0;
    QVector<const ReportTemplate*> templates{&definition};
    for (const auto& subreport : std::as_const(definition.subreports)) {
        templates << subreport.get();
    }
    for (const ReportTemplate* each : std::as_const(templates)) {
        for (const Area& area : each->areas) {
            for (const Section& section : area.sections) {
                const bool frame = area.kind == AreaKind::PageHeader || area.kind == AreaKind::PageFooter;
                // Headers and footers, the subreports' too, come off one height, compared only
                // once all sections are seen. With 700 points, a header of 60 and a footer of 40
                // leave 600, and a section of exactly 600 fits.
                body -= frame ? section.height : 0;
                tallest = frame ? tallest : std::max(tallest, section.height);
            }
        }
    }
    return tallest <= body;
}

} // namespace

QString writeShifted(const QString& reportsFolder, double points, const QTemporaryDir& folder, QString& problem)
{
    const QDir source(reportsFolder);
    const QDir target(folder.path());
    for (const QString& name : source.entryList({QStringLiteral("*.rpt")}, QDir::Files)) {
        QFile in(source.filePath(name));
        QFile out(target.filePath(name));
        // A file that cannot be opened gives an empty text, which is no JSON object, so the check
        // below reports it before opening the target.
        const QByteArray text = in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
        const QJsonDocument document = QJsonDocument::fromJson(text);
        const QByteArray copy =
            fitsShorterPages(text, points) ? QJsonDocument(lengthened(document.object(), points)).toJson() : text;
        if (!document.isObject() || !out.open(QIODevice::WriteOnly) || out.write(copy) < 0) {
            problem = QStringLiteral("%1 cannot be copied with a longer page header.").arg(name);
            return {};
        }
    }
    return target.path();
}

} // namespace Korvane::PageBreakShift
