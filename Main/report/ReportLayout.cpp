#include "ReportLayout.h"

#include "RenderedReport.h"
#include "Report.h"
#include "ReportData.h"

#include "core/Clock.h"
#include "core/SystemFormats.h"

#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QTime>

#include <algorithm>

namespace Korvane::Reporting::ReportLayout {
namespace {

// A run of the report that is kept together: a section as it printed, or a part of it.
struct Block
{
    double height = 0;
    QVector<PageItem> items; // placed from the block's top left corner
    bool breakBefore = false;
    bool breakAfter = false;
    int row = -1; // the row of the report (not of a subreport) the block printed for
};

bool isDigits(const QString& text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
}

QString shown(const QVariant& value, const QString& format)
{
    if (format.isEmpty()) {
        return value.typeId() == QMetaType::QDate ? SystemFormats::shortDate(value.toDate())
                                                  : Expression::toText(value);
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
        const QVector<Block> body = blocksFor(m_report, rows, 0, -1);

        auto rendered = std::make_shared<RenderedReport>();
        rendered->sourcePath = m_report.path();
        rendered->pageSize = definition.page.sizePoints();
        rendered->orientation = definition.page.orientation;
        const QMarginsF margins = definition.page.margins;

        EvaluationContext context = contextFor(m_report, rows);
        context.current = rows.rows.isEmpty() ? -1 : 0;
        context.pageNumber = 1;
        context.totalPages = 1;
        const double headerHeight = heightOf(pageArea(m_report, AreaKind::PageHeader, context));
        const double footerHeight = heightOf(pageArea(m_report, AreaKind::PageFooter, context));
        const double top = margins.top() + headerHeight;
        const double bottom = rendered->pageSize.height() - margins.bottom() - footerHeight;

        // The body, page by page.
        QVector<int> firstRows{-1};
        rendered->pages.append(RenderedPage());
        double y = top;
        bool pageUsed = false;
        bool breakPending = false;
        for (const Block& block : body) {
            const bool hasContent = block.height > 0 || !block.items.isEmpty();
            if (pageUsed && hasContent && (breakPending || block.breakBefore || y + block.height > bottom)) {
                rendered->pages.append(RenderedPage());
                firstRows.append(-1);
                y = top;
                pageUsed = false;
            }
            if (hasContent) {
                breakPending = false;
            }
            place(block, margins.left(), y, rendered->pages.last());
            y += block.height;
            pageUsed = pageUsed || hasContent;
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
                place(block, margins.left(), headerY, rendered->pages[page]);
                headerY += block.height;
            }
            double footerY = rendered->pageSize.height() - margins.bottom() - footerHeight;
            for (const Block& block : pageArea(m_report, AreaKind::PageFooter, context)) {
                place(block, margins.left(), footerY, rendered->pages[page]);
                footerY += block.height;
            }
        }
        return rendered;
    }

private:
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

    static void place(const Block& block, double x, double y, RenderedPage& page)
    {
        for (PageItem item : block.items) {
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
                    }
                }
            }
        };
        const auto innermost = [&](int r, bool begin) {
            if (levels == 0) {
                return begin ? 0 : count;
            }
            return begin ? begins[levels - 1][r] : ends[levels - 1][r];
        };

        emitKind(AreaKind::ReportHeader, 0, count > 0 ? 0 : -1, 0, count);
        for (int r = 0; r < count; ++r) {
            if (r > 0) {
                for (int level = levels - 1; level >= changeLevel[r]; --level) {
                    emitKind(AreaKind::GroupFooter, level + 1, r - 1, begins[level][r - 1], ends[level][r - 1]);
                }
            }
            for (int level = changeLevel[r]; level < levels; ++level) {
                emitKind(AreaKind::GroupHeader, level + 1, r, begins[level][r], ends[level][r]);
            }
            emitKind(AreaKind::Details, 0, r, innermost(r, true), innermost(r, false));
        }
        for (int level = levels - 1; level >= 0 && count > 0; --level) {
            emitKind(AreaKind::GroupFooter, level + 1, count - 1, begins[level][count - 1], ends[level][count - 1]);
        }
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

    void emitSection(const Report& report, const Section& section, const EvaluationContext& context, double x,
                     QVector<Block>& blocks)
    {
        QVector<const ReportObject*> subreports;
        Block block;
        block.breakBefore = section.newPageBefore;
        block.height = section.height;
        for (const ReportObject& object : section.objects) {
            if (object.suppressIf.holds(context)) {
                continue;
            }
            if (object.kind == ObjectKind::Subreport) {
                subreports << &object;
                continue;
            }
            const PageItem item = itemFor(object, context, x);
            block.height = std::max(block.height, item.rect.bottom());
            block.items.append(item);
        }
        if (subreports.isEmpty()) {
            block.breakAfter = section.newPageAfter;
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

    PageItem itemFor(const ReportObject& object, const EvaluationContext& context, double x)
    {
        PageItem item;
        item.rect = object.box.translated(x, 0);
        item.font = object.font;
        item.lineWidth = object.lineWidth;
        switch (object.kind) {
        case ObjectKind::Text:
        case ObjectKind::Field: {
            item.kind = PageItem::Text;
            item.text =
                object.kind == ObjectKind::Text ? object.text : shown(object.value.evaluate(context), object.format);
            item.flags = static_cast<int>(object.align);
            if (object.canGrow) {
                item.flags |= Qt::AlignTop | Qt::TextWordWrap;
                const QFontMetricsF metrics(object.font.font(), &m_measure);
                const QRectF needed =
                    metrics.boundingRect(QRectF(0, 0, item.rect.width(), 1.0e6), item.flags, item.text);
                item.rect.setHeight(std::max(item.rect.height(), needed.height()));
            } else {
                item.flags |= Qt::AlignVCenter;
            }
            break;
        }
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
            const QString category = shown(settings.category.evaluate(row), QString());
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
    QImage m_measure; // measures text at 72 dots per inch: one dot a point
    QDate m_printDate;
};

} // namespace

std::shared_ptr<const RenderedReport> layOut(const Report& report)
{
    return Layout(report).run();
}

} // namespace Korvane::Reporting::ReportLayout
