#include "ReportLayout.h"

#include "RenderedReport.h"
#include "Report.h"
#include "ReportData.h"

#include "core/Clock.h"
#include "core/SystemFormats.h"

#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QRegularExpression>
#include <QTime>

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <optional>
#include <unordered_map>

namespace Korvane::Reporting::ReportLayout {
namespace {

// How far a text may reach past its box, in points, before it counts as not fitting.
constexpr double kTolerance = 0.5;

struct Block;
using Headings = std::shared_ptr<const QVector<Block>>;

// A run of the report that is kept together: a section as it printed, or a part of it.
struct Block
{
    double height = 0;
    QVector<PageItem> items; // placed from the block's top left corner
    bool breakBefore = false;
    bool breakAfter = false;
    bool keepWithNext = false; // a group's header, or a caption over a chart
    bool repeats = false;      // a header section that is printed again on every page of its group
    bool hasChart = false;
    int row = -1;      // the row of the report (not of a subreport) the block printed for
    Headings headings; // the headers of the groups it belongs to, printed again over it on a new page
};

bool isDigits(const QString& text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
}

// A stored date ("2026-12-21"), date and time ("2026-12-21 18:30:00") or time of day ("18:30:00")
// in the system's forms; anything else as its text.
QString storedText(const QVariant& value)
{
    if (value.typeId() == QMetaType::QDate) {
        return SystemFormats::shortDate(value.toDate());
    }
    if (value.typeId() != QMetaType::QString) {
        return Expression::toText(value);
    }
    static const QRegularExpression stored(QStringLiteral("^(\\d{4}-\\d\\d-\\d\\d)?[ T]?(\\d\\d:\\d\\d(:\\d\\d)?)?$"));
    const QString text = value.toString();
    const qsizetype length = text.size();
    if ((length != 5 && length != 8 && length != 10 && length != 16 && length != 19) || !text.at(0).isDigit()) {
        return text; // not the length of a stored date or time: no need to look closer
    }
    const QRegularExpressionMatch match = stored.match(text);
    if (!match.hasMatch()) {
        return text;
    }
    const QString dayPart = match.captured(1);
    const QString timePart = match.captured(2);
    const QDate date = QDate::fromString(dayPart, Qt::ISODate);
    const QTime time = SystemFormats::storedTime(timePart);
    if ((!dayPart.isEmpty() && !date.isValid()) || (!timePart.isEmpty() && !time.isValid()) ||
        (!dayPart.isEmpty() && !timePart.isEmpty() && text.size() != dayPart.size() + 1 + timePart.size())) {
        return text;
    }
    QStringList shown;
    if (date.isValid()) {
        shown << SystemFormats::shortDate(date);
    }
    if (time.isValid()) {
        shown << SystemFormats::time(time);
    }
    return shown.join(QLatin1Char(' '));
}

// A field's value as printed: in the format the template names, otherwise stored dates and times
// in the system's forms.
QString shown(const QVariant& value, const QString& format)
{
    if (format.isEmpty()) {
        return storedText(value);
    }
    if (value.isNull()) {
        return {};
    }
    if (isDigits(format)) {
        bool isNumber = false;
        const double number = value.toDouble(&isNumber);
        return isNumber ? QString::number(number, 'f', format.toInt()) : Expression::toText(value);
    }
    if (format == QLatin1String("time")) {
        QTime time = value.toTime();
        if (!time.isValid()) {
            time = QTime::fromString(value.toString(), Qt::ISODate);
        }
        return time.isValid() ? SystemFormats::time(time) : Expression::toText(value);
    }
    const QDate date = Expression::toDate(value);
    if (!date.isValid()) {
        return Expression::toText(value);
    }
    return format == QLatin1String("date") ? SystemFormats::shortDate(date) : date.toString(format);
}

bool isCaption(const Block& block)
{
    const auto isText = [](const PageItem& item) { return item.kind == PageItem::Text && !item.text.isEmpty(); };
    return std::any_of(block.items.begin(), block.items.end(), isText) &&
           std::all_of(block.items.begin(), block.items.end(),
                       [&](const PageItem& item) { return isText(item) || item.kind == PageItem::Line; });
}

bool hasContent(const Block& block)
{
    return block.height > 0 || !block.items.isEmpty();
}

// Measures texts in one font; a short text of Latin-1 letters by its letters' advances, which are
// looked up once, and only a text near its limit as it is set.
class TextMeasure
{
public:
    explicit TextMeasure(const QFontMetricsF& metrics) : m_metrics(metrics) { m_advances.fill(-1); }

    const QFontMetricsF& metrics() const { return m_metrics; }

    bool fits(const QString& text, double width)
    {
        double sum = 0;
        for (const QChar c : text) {
            const ushort code = c.unicode();
            if (code >= m_advances.size()) {
                return m_metrics.horizontalAdvance(text) <= width;
            }
            if (m_advances[code] < 0) {
                m_advances[code] = m_metrics.horizontalAdvance(c);
            }
            sum += m_advances[code];
        }
        // Kerning moves letters by a little: near the limit the text is measured as it is set.
        return sum <= width * 0.95 || m_metrics.horizontalAdvance(text) <= width;
    }

private:
    QFontMetricsF m_metrics;
    std::array<double, 256> m_advances;
};

class Layout
{
public:
    explicit Layout(const Report& report) : m_report(report), m_measure(1, 1, QImage::Format_Mono)
    {
        const int dotsPerMeter = qRound(72 / 0.0254);
        m_measure.setDotsPerMeterX(dotsPerMeter);
        m_measure.setDotsPerMeterY(dotsPerMeter);
        m_printDate = Clock::today();
    }

    std::shared_ptr<RenderedReport> run()
    {
        const ReportTemplate& definition = m_report.definition();
        const RowSet rows = ReportData::fetch(m_report, m_connections);
        QVector<Block> body = blocksFor(m_report, rows, 0, -1);
        keepCaptionsWithCharts(body);

        auto rendered = std::make_shared<RenderedReport>();
        rendered->sourcePath = m_report.path();
        rendered->pageSize = definition.page.sizePoints();
        rendered->orientation = definition.page.orientation;
        const QMarginsF margins = definition.page.margins;
        rendered->printable = QRectF(QPointF(0, 0), rendered->pageSize).marginsRemoved(margins);

        EvaluationContext context = contextFor(m_report, rows);
        context.current = rows.rows.isEmpty() ? -1 : 0;
        context.pageNumber = 1;
        context.totalPages = 1;
        const double headerHeight = heightOf(pageArea(m_report, AreaKind::PageHeader, context));
        const double footerHeight = heightOf(pageArea(m_report, AreaKind::PageFooter, context));
        const double top = margins.top() + headerHeight;
        const double bottom = rendered->pageSize.height() - margins.bottom() - footerHeight;

        // The body, page by page: a block goes on a new page when it, and what it is kept with,
        // does not fit; the headers of the groups it belongs to go over it there again.
        QVector<int> firstRows{-1};
        rendered->pages.append(RenderedPage());
        double y = top;
        bool pageUsed = false;
        bool breakPending = false;
        for (qsizetype b = 0; b < body.size(); ++b) {
            const Block& block = body.at(b);
            const bool content = hasContent(block);
            // Blank space that does not fit ends the page without starting another.
            const double kept = keptHeight(body, b);
            const double needed = kept <= bottom - top ? kept : block.height; // a run longer than a page
            const bool overflows = !block.items.isEmpty() && y + needed > bottom;
            if (pageUsed && content && (breakPending || block.breakBefore || overflows)) {
                rendered->pages.append(RenderedPage());
                firstRows.append(-1);
                y = top;
                if (block.headings) {
                    for (const Block& heading : *block.headings) {
                        place(heading.items, margins.left(), y, rendered->pages.last());
                        y += heading.height;
                    }
                }
                pageUsed = false;
            }
            if (content) {
                breakPending = false;
            }
            place(std::move(body[b].items), margins.left(), y, rendered->pages.last());
            y += block.height;
            pageUsed = pageUsed || content;
            if (firstRows.last() < 0) {
                firstRows.last() = block.row;
            }
            breakPending = breakPending || block.breakAfter;
        }

        // The page header and footer, now that the number of pages is known.
        int lastRow = context.current;
        for (int page = 0; page < rendered->pages.size(); ++page) {
            lastRow = firstRows.at(page) >= 0 ? firstRows.at(page) : lastRow;
            context.current = lastRow;
            context.pageNumber = page + 1;
            context.totalPages = static_cast<int>(rendered->pages.size());
            double headerY = margins.top();
            for (const Block& block : pageArea(m_report, AreaKind::PageHeader, context)) {
                place(block.items, margins.left(), headerY, rendered->pages[page]);
                headerY += block.height;
            }
            double footerY = rendered->pageSize.height() - margins.bottom() - footerHeight;
            for (const Block& block : pageArea(m_report, AreaKind::PageFooter, context)) {
                place(block.items, margins.left(), footerY, rendered->pages[page]);
                footerY += block.height;
            }
        }
        return rendered;
    }

private:
    // The height of the block and of the blocks it is kept with: a group's headers with the first
    // block after them, a caption with its chart.
    static double keptHeight(const QVector<Block>& body, qsizetype first)
    {
        double height = body.at(first).height;
        bool keep = body.at(first).keepWithNext;
        for (qsizetype b = first + 1; keep && b < body.size() && !body.at(b).breakBefore; ++b) {
            height += body.at(b).height;
            keep = body.at(b).keepWithNext || !hasContent(body.at(b));
        }
        return height;
    }

    // A block of texts right over a chart is the chart's caption.
    static void keepCaptionsWithCharts(QVector<Block>& body)
    {
        for (qsizetype b = 0; b + 1 < body.size(); ++b) {
            if (isCaption(body.at(b))) {
                qsizetype next = b + 1;
                while (next + 1 < body.size() && !hasContent(body.at(next))) {
                    ++next;
                }
                body[b].keepWithNext = body[b].keepWithNext || body.at(next).hasChart;
            }
        }
    }

    EvaluationContext contextFor(const Report& report, const RowSet& rows) const
    {
        EvaluationContext context;
        context.rows = &rows;
        context.parameters = &report.parameters();
        context.formulas = &report.definition().formulas;
        context.scopeBegin = 0;
        context.scopeEnd = static_cast<int>(rows.rows.size());
        context.printDate = m_printDate;
        return context;
    }

    static double heightOf(const QVector<Block>& blocks)
    {
        double height = 0;
        for (const Block& block : blocks) {
            height += block.height;
        }
        return height;
    }

    // Puts a block's items on the page with the block's top left corner at (x, y).
    static void place(QVector<PageItem> items, double x, double y, RenderedPage& page)
    {
        for (PageItem& item : items) {
            item.rect.translate(x, y);
            page.items.append(std::move(item));
        }
    }

    QVector<Block> pageArea(const Report& report, AreaKind kind, const EvaluationContext& context)
    {
        QVector<Block> blocks;
        for (const Area& area : report.definition().areas) {
            if (area.kind == kind) {
                emitArea(report, area, context, 0, blocks);
            }
        }
        return blocks;
    }

    // The blocks of a report over its rows, shifted right by x; row is the row of the report that
    // holds it (for a subreport), or -1 to give each block its own row.
    QVector<Block> blocksFor(const Report& report, const RowSet& rows, double x, int row)
    {
        const ReportTemplate& definition = report.definition();
        const int count = static_cast<int>(rows.rows.size());
        const int levels = static_cast<int>(definition.groups.size());
        EvaluationContext context = contextFor(report, rows);

        // Where each row's group starts and ends, at every level.
        QVector<int> groupColumns;
        for (const QString& group : definition.groups) {
            groupColumns << rows.columnOf(group);
        }
        const auto key = [&](int level, int r) { return Expression::toText(rows.rows[r].value(groupColumns[level])); };
        QVector<int> changeLevel(count, levels);
        for (int r = 0; r < count; ++r) {
            for (int level = 0; level < levels; ++level) {
                if (r == 0 || key(level, r) != key(level, r - 1)) {
                    changeLevel[r] = level;
                    break;
                }
            }
        }
        QVector<QVector<int>> begins(levels, QVector<int>(count));
        QVector<QVector<int>> ends(levels, QVector<int>(count));
        for (int level = 0; level < levels; ++level) {
            for (int r = 0; r < count; ++r) {
                begins[level][r] = changeLevel[r] <= level ? r : begins[level][r - 1];
            }
            for (int r = count - 1; r >= 0; --r) {
                ends[level][r] = (r + 1 == count || changeLevel[r + 1] <= level) ? r + 1 : ends[level][r + 1];
            }
        }

        // The headers of the groups open at each level, printed again over a block that opens a page.
        QVector<QVector<Block>> openHeaders(levels);
        const Headings outer = m_headings;
        QVector<std::optional<Headings>> joined(levels + 1); // headingsUpTo, until the headers change
        const auto headingsUpTo = [&](int level) {
            std::optional<Headings>& known = joined[level];
            if (!known) {
                auto headings = std::make_shared<QVector<Block>>(outer ? *outer : QVector<Block>());
                for (int l = 0; l < level; ++l) {
                    *headings += openHeaders.at(l);
                }
                known = headings->isEmpty() ? Headings() : Headings(std::move(headings));
            }
            return *known;
        };
        const auto closeHeader = [&](int level) {
            openHeaders[level].clear();
            std::fill(joined.begin(), joined.end(), std::nullopt);
        };

        QVector<Block> blocks;
        const auto emitKind = [&](AreaKind kind, int group, int current, int scopeBegin, int scopeEnd) {
            context.current = current;
            context.scopeBegin = scopeBegin;
            context.scopeEnd = scopeEnd;
            for (const Area& area : definition.areas) {
                if (area.kind == kind && area.group == group) {
                    const qsizetype first = blocks.size();
                    emitArea(report, area, context, x, blocks);
                    for (qsizetype b = first; b < blocks.size(); ++b) {
                        blocks[b].row = row >= 0 ? row : current;
                        if (!blocks[b].headings) {
                            blocks[b].headings = m_headings;
                        }
                    }
                }
            }
        };
        // A group's header: kept with what follows it, and remembered to go over its group's blocks.
        const auto emitHeader = [&](int level, int current) {
            m_headings = headingsUpTo(level);
            const qsizetype first = blocks.size();
            emitKind(AreaKind::GroupHeader, level + 1, current, begins[level][current], ends[level][current]);
            closeHeader(level);
            for (qsizetype b = first; b < blocks.size(); ++b) {
                blocks[b].keepWithNext = true;
                if (blocks.at(b).repeats) {
                    Block repeated = blocks.at(b);
                    repeated.headings.reset();
                    openHeaders[level] << repeated;
                }
            }
        };
        const auto innermost = [&](int r, bool begin) {
            if (levels == 0) {
                return begin ? 0 : count;
            }
            return begin ? begins[levels - 1][r] : ends[levels - 1][r];
        };

        m_headings = outer;
        emitKind(AreaKind::ReportHeader, 0, count > 0 ? 0 : -1, 0, count);
        for (int r = 0; r < count; ++r) {
            if (r > 0) {
                for (int level = levels - 1; level >= changeLevel[r]; --level) {
                    m_headings = headingsUpTo(level);
                    emitKind(AreaKind::GroupFooter, level + 1, r - 1, begins[level][r - 1], ends[level][r - 1]);
                    closeHeader(level);
                }
            }
            for (int level = changeLevel[r]; level < levels; ++level) {
                emitHeader(level, r);
            }
            m_headings = headingsUpTo(levels);
            const qsizetype firstDetail = blocks.size();
            emitKind(AreaKind::Details, 0, r, innermost(r, true), innermost(r, false));
            for (qsizetype b = firstDetail; b + 1 < blocks.size(); ++b) {
                blocks[b].keepWithNext = true; // a row's sections stay together
            }
        }
        for (int level = levels - 1; level >= 0 && count > 0; --level) {
            m_headings = headingsUpTo(level);
            emitKind(AreaKind::GroupFooter, level + 1, count - 1, begins[level][count - 1], ends[level][count - 1]);
            closeHeader(level);
        }
        m_headings = outer;
        emitKind(AreaKind::ReportFooter, 0, count - 1, 0, count);
        return blocks;
    }

    void emitArea(const Report& report, const Area& area, const EvaluationContext& context, double x,
                  QVector<Block>& blocks)
    {
        if (area.suppressed) {
            return;
        }
        for (const Section& section : area.sections) {
            if (section.suppressed || section.suppressIf.holds(context)) {
                continue;
            }
            emitSection(report, section, context, x, blocks);
        }
    }

    // Moves what lies below a text that grew down with it, as far as the texts above it grew in
    // all; returns how far the lowest item moved.
    static double moveBelowGrownTexts(QVector<PageItem>& items, const QVector<double>& growths)
    {
        if (std::all_of(growths.begin(), growths.end(), [](double growth) { return growth == 0; })) {
            return 0;
        }
        QVector<int> order(items.size());
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(),
                         [&](int a, int b) { return items.at(a).rect.top() < items.at(b).rect.top(); });
        QVector<QPair<double, double>> grown; // bottom of the box as placed, how far what lies below moves
        double most = 0;
        for (int i : order) {
            PageItem& item = items[i];
            double shift = 0;
            for (const auto& [bottom, moves] : std::as_const(grown)) {
                if (item.rect.top() >= bottom - kTolerance) {
                    shift = std::max(shift, moves);
                }
            }
            if (growths.at(i) > 0) {
                grown.append({item.rect.bottom() - growths.at(i), shift + growths.at(i)});
            }
            item.rect.translate(0, shift);
            most = std::max(most, shift + growths.at(i));
        }
        return most;
    }

    void emitSection(const Report& report, const Section& section, const EvaluationContext& context, double x,
                     QVector<Block>& blocks)
    {
        QVector<const ReportObject*> subreports;
        Block block;
        block.breakBefore = section.newPageBefore;
        block.height = section.height;
        QVector<double>& growths = m_growths; // per item, how much taller than its box it grew
        growths.clear();
        for (const ReportObject& object : section.objects) {
            if (object.suppressIf.holds(context)) {
                continue;
            }
            if (object.kind == ObjectKind::Subreport) {
                subreports << &object;
                continue;
            }
            const PageItem item = itemFor(object, context, x);
            growths << std::max(0.0, item.rect.height() - object.box.height());
            block.hasChart = block.hasChart || item.kind == PageItem::Chart;
            block.items.append(item);
        }
        block.height = section.height + moveBelowGrownTexts(block.items, growths);
        for (const PageItem& item : std::as_const(block.items)) {
            block.height = std::max(block.height, item.rect.bottom());
        }
        if (subreports.isEmpty()) {
            block.breakAfter = section.newPageAfter;
            block.repeats = !block.hasChart;
            blocks.append(block);
            return;
        }
        std::stable_sort(subreports.begin(), subreports.end(),
                         [](const ReportObject* a, const ReportObject* b) { return a->box.top() < b->box.top(); });
        // The section's own objects, then each subreport's rows where it stands.
        double used = subreports.first()->box.top();
        block.height = used;
        blocks.append(block);
        for (const ReportObject* object : subreports) {
            if (object->box.top() > used) {
                blocks.append(spacer(object->box.top() - used));
            }
            const Report& sub = report.subreport(object->subreport);
            QVector<QPair<QString, QVariant>> links;
            for (const auto& link : object->links) {
                links.append({link.first, link.second.evaluate(context)});
            }
            const RowSet subRows = ReportData::fetch(sub, m_connections, links);
            const QVector<Block> subBlocks = blocksFor(sub, subRows, x + object->box.left(), context.current);
            const double subHeight = heightOf(subBlocks);
            blocks += subBlocks;
            used = object->box.top() + std::max(subHeight, object->box.height());
            if (subHeight < object->box.height()) {
                blocks.append(spacer(object->box.height() - subHeight));
            }
        }
        Block rest = spacer(std::max(0.0, section.height - used));
        rest.breakAfter = section.newPageAfter;
        blocks.append(rest);
    }

    static Block spacer(double height)
    {
        Block block;
        block.height = height;
        return block;
    }

    TextMeasure& measureFor(const FontStyle& style)
    {
        auto found = m_measures.find(&style); // the template's fonts outlive the layout
        if (found == m_measures.end()) {
            found = m_measures.emplace(&style, TextMeasure(QFontMetricsF(style.font(), &m_measure))).first;
        }
        return found->second;
    }

    // A text in its box, measured in the font it prints in: wrapped and grown where the box may
    // grow, shortened with "…" where it may not.
    void fitText(const ReportObject& object, PageItem& item)
    {
        TextMeasure& measure = measureFor(object.font);
        const QFontMetricsF& metrics = measure.metrics();
        if (object.canGrow) {
            item.flags |= Qt::AlignTop | Qt::TextWordWrap;
            const QRectF needed = metrics.boundingRect(QRectF(0, 0, item.rect.width(), 1.0e6), item.flags, item.text);
            // The space the box leaves under the lines it holds stays under the lines it grows to.
            const double lines = std::max(1.0, std::floor(item.rect.height() / metrics.lineSpacing()));
            const double spare = std::max(0.0, item.rect.height() - lines * metrics.lineSpacing());
            item.rect.setHeight(std::max(item.rect.height(), needed.height() + spare));
            item.cut = needed.width() > item.rect.width() + kTolerance; // a word wider than the box
            return;
        }
        item.flags |= Qt::AlignVCenter;
        if (!measure.fits(item.text, item.rect.width() + kTolerance)) {
            item.text = metrics.elidedText(item.text, Qt::ElideRight, item.rect.width());
            item.cut = true;
        }
        item.cut = item.cut || metrics.height() > item.rect.height() + kTolerance;
    }

    PageItem itemFor(const ReportObject& object, const EvaluationContext& context, double x)
    {
        PageItem item;
        item.rect = object.box.translated(x, 0);
        item.font = object.font;
        item.lineWidth = object.lineWidth;
        switch (object.kind) {
        case ObjectKind::Text:
        case ObjectKind::Field:
            item.kind = PageItem::Text;
            item.text =
                object.kind == ObjectKind::Text ? object.text : shown(object.value.evaluate(context), object.format);
            item.flags = static_cast<int>(object.align);
            fitText(object, item);
            break;
        case ObjectKind::Line:
            item.kind = PageItem::Line;
            break;
        case ObjectKind::Box:
            item.kind = PageItem::Box;
            break;
        case ObjectKind::Chart:
            item.kind = PageItem::Chart;
            item.chart = chartFor(*object.chart, context);
            break;
        case ObjectKind::Subreport:
            break;
        }
        return item;
    }

    static std::shared_ptr<const ChartData> chartFor(const ChartSettings& settings, const EvaluationContext& context)
    {
        auto data = std::make_shared<ChartData>();
        data->settings = settings;
        data->values.resize(settings.series.size());
        for (const ChartSeries& series : settings.series) {
            data->seriesNames << series.name;
        }
        EvaluationContext row = context;
        QHash<QString, int> categoryIndex;
        for (int r = context.scopeBegin; r < context.scopeEnd; ++r) {
            row.current = r;
            const QString category = storedText(settings.category.evaluate(row));
            const auto known = categoryIndex.constFind(category);
            if (known != categoryIndex.constEnd()) {
                data->rowCategories << *known;
            } else {
                data->rowCategories << static_cast<int>(data->categories.size());
                categoryIndex.insert(category, data->rowCategories.last());
                data->categories << category;
            }
            for (int s = 0; s < settings.series.size(); ++s) {
                data->values[s] << settings.series.at(s).value.evaluate(row).toDouble();
            }
        }
        return data;
    }

    const Report& m_report;
    ReportConnections m_connections;
    Headings m_headings;       // over the blocks being emitted
    QVector<double> m_growths; // emitSection's, kept to spare an allocation a section
    QImage m_measure;          // measures text at 72 dots per inch: one dot a point
    std::unordered_map<const FontStyle*, TextMeasure> m_measures;
    QDate m_printDate;
};

} // namespace

std::shared_ptr<const RenderedReport> layOut(const Report& report)
{
    return Layout(report).run();
}

QStringList faults(const RenderedReport& report)
{
    const auto name = [](const PageItem& item) {
        switch (item.kind) {
        case PageItem::Chart:
            return QStringLiteral("the chart \"%1\"").arg(item.chart->settings.title);
        case PageItem::Text:
            return QStringLiteral("\"%1\"").arg(item.text);
        default:
            return QStringLiteral("a line at %1, %2").arg(item.rect.left()).arg(item.rect.top());
        }
    };
    const QRectF page = report.printable.adjusted(-kTolerance, -kTolerance, kTolerance, kTolerance);
    QStringList found;
    for (int p = 0; p < report.pages.size(); ++p) {
        QVector<const PageItem*> boxes;
        for (const PageItem& item : report.pages.at(p).items) {
            const QString where = QStringLiteral("page %1: ").arg(p + 1);
            if (item.cut) {
                found << where + name(item) + QStringLiteral(" does not fit its box");
            }
            const QRectF box = item.rect.normalized();
            if (!page.contains(box.topLeft()) || !page.contains(box.bottomRight())) {
                found << where + name(item) + QStringLiteral(" lies outside the margins");
            }
            if (item.kind == PageItem::Chart || (item.kind == PageItem::Text && !item.text.isEmpty())) {
                for (const PageItem* other : std::as_const(boxes)) {
                    const QRectF both = item.rect.intersected(other->rect);
                    if (both.width() > kTolerance && both.height() > kTolerance) {
                        found << where + name(*other) + QStringLiteral(" overlaps ") + name(item);
                    }
                }
                boxes << &item;
            }
        }
    }
    return found;
}

} // namespace Korvane::Reporting::ReportLayout
