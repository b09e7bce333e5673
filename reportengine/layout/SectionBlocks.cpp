/*
 * Turns the template's areas and sections into blocks for one evaluation context. Control runs
 * from an area to its sections to their objects; objects become page items, while subreports are
 * set aside, fetched and run through a BlockStream built on this same object. A nested run
 * therefore shares the headings, text fitter, connections, print date and scratch buffer with the
 * section that contains it. A chart gathers its points here from the rows in the context's scope.
 */
#include "layout/SectionBlocks.h"

#include "Report.h"
#include "data/ReportData.h"
#include "layout/BlockStream.h"
#include "layout/items/FieldText.h"
#include "layout/items/GrownTexts.h"

#include "core/Clock.h"

#include <QHash>

#include <algorithm>
#include <optional>

namespace Korvane::Reporting::ReportLayout {
namespace {

// Points are kept per row, not summed: rows of categories A, B, A give categories A, B and
// rowCategories 0, 1, 0, with three values in each series.
std::shared_ptr<const ChartData> chartFor(const ChartSettings& settings, const EvaluationContext& context)
{
    auto data = std::make_shared<ChartData>();
    data->settings = settings;
    data->values.resize(settings.series.size());
    for (const ChartSeries& series : settings.series) {
        data->seriesNames << series.name;
    }
    // A copy, so that current can step through the rows while the caller's context stays on its
    // own row.
    EvaluationContext row = context;
    QHash<QString, int> categoryIndex;
    for (int r = context.scopeBegin; r < context.scopeEnd; ++r) {
        row.current = r;
        // Categories are told apart by their printed text, so values that print alike share one.
        const QString category = FieldText::storedText(settings.category.evaluate(row));
        const auto known = categoryIndex.constFind(category);
        if (known != categoryIndex.constEnd()) {
            data->rowCategories << *known;
        } else {
            // The size before the append is the index the new category is about to take.
            data->rowCategories << static_cast<int>(data->categories.size());
            categoryIndex.insert(category, data->rowCategories.last());
            data->categories << category;
        }
        for (int s = 0; s < settings.series.size(); ++s) {
            // A value that is no number counts as 0, which keeps each series as long as
            // rowCategories.
            data->values[s] << settings.series.at(s).value.evaluate(row).toDouble();
        }
    }
    return data;
}

} // namespace

// The date is read once, so a layout that runs past midnight prints the same day throughout. The
// report and the connections are held by reference and must outlive this object.
SectionBlocks::SectionBlocks(const Report& report, ReportConnections& connections)
    : m_report(report), m_connections(connections), m_printDate(Clock::today())
{}

// The context points into the rows and the report rather than copying them, so both must outlive
// it. The scope's end is exclusive, and no current row is chosen here.
EvaluationContext SectionBlocks::contextFor(const Report& report, const RowSet& rows) const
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

void SectionBlocks::emitArea(const Report& report, const Area& area, const EvaluationContext& context, double x,
                             PageItem::Role role, QVector<Block>& blocks)
{
    if (area.suppressed) {
        return;
    }
    for (const Section& section : area.sections) {
        if (section.suppressed || section.suppressIf.holds(context)) {
            continue;
        }
        emitSection(report, section, context, x, role, blocks);
    }
}

QVector<Block> SectionBlocks::pageArea(const Report& report, AreaKind kind, const EvaluationContext& context)
{
    QVector<Block> blocks;
    for (const Area& area : report.definition().areas) {
        if (area.kind == kind) {
            emitArea(report, area, context, 0, PageItem::Frame, blocks);
        }
    }
    return blocks;
}

// A section without subreports gives one block. With subreports it gives a block down to the first
// of them, then their blocks with spacers between, and a closing spacer, so that pages can break
// inside it.
void SectionBlocks::emitSection(const Report& report, const Section& section, const EvaluationContext& context,
                                double x, PageItem::Role role, QVector<Block>& blocks)
{
    QVector<const ReportObject*> subreports;
    Block block;
    block.breakBefore = section.newPageBefore;
    block.height = section.height;
    // Shared with nested calls, so it must not be read once the subreports below are being laid
    // out.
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
        PageItem item = itemFor(object, context, x);
        item.role = role;
        // Appended in step with block.items, since moveBelow looks up both by the same index. A
        // box 12 high whose text needs 30 records 18.
        growths << std::max(0.0, item.rect.height() - object.box.height());
        block.hasChart = block.hasChart || item.kind == PageItem::Chart;
        block.items.append(item);
    }
    // A section 40 high in which items moved or grew by up to 18 becomes 58; the loop then makes
    // room for items drawn past the section's foot.
    block.height = section.height + GrownTexts::moveBelow(block.items, growths);
    for (const PageItem& item : std::as_const(block.items)) {
        block.height = std::max(block.height, item.rect.bottom());
    }
    if (subreports.isEmpty()) {
        block.breakAfter = section.newPageAfter;
        block.repeats = !block.hasChart;
        blocks.append(block);
        return;
    }
    // Stable, so subreports drawn at the same height keep their order in the template.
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
        // Links are evaluated on the containing report's row, so the rows fetched are those
        // belonging to it.
        for (const auto& link : object->links) {
            links.append({link.first, link.second.evaluate(context)});
        }
        const RowSet subRows = ReportData::fetch(sub, m_connections, links);
        // A subreport of no rows prints nothing: no title or column headings over nothing.
        QVector<Block> subBlocks =
            subRows.rows.isEmpty() ? QVector<Block>()
                                   : BlockStream(*this, sub, subRows, x + object->box.left(), context.current).all();
        const double subHeight = heightOf(subBlocks);
        for (Block& subBlock : subBlocks) {
            subBlock.fromSubreport = true;
        }
        blocks += subBlocks;
        // The larger of rows and box counts: a subreport at 20 with a box of 30 and rows of 50
        // leaves used at 70, and one drawn at 90 then gets a spacer of 20.
        used = object->box.top() + std::max(subHeight, object->box.height());
        if (subHeight < object->box.height()) {
            blocks.append(spacer(object->box.height() - subHeight));
        }
    }
    // Appended even at zero height, because it carries the section's page break after the last
    // subreport.
    Block rest = spacer(std::max(0.0, section.height - used));
    rest.breakAfter = section.newPageAfter;
    blocks.append(rest);
}

PageItem SectionBlocks::itemFor(const ReportObject& object, const EvaluationContext& context, double x)
{
    PageItem item;
    item.rect = object.box.translated(x, 0);
    item.font = object.font;
    item.lineWidth = object.lineWidth;
    switch (object.kind) {
    case ObjectKind::Text:
    case ObjectKind::Field:
        item.kind = PageItem::Text;
        if (object.kind == ObjectKind::Text) {
            item.text = object.text;
        } else {
            const QVariant value = object.value.evaluate(context);
            item.text = FieldText::shown(value, object.format);
            if (const std::optional<double> number = FieldText::storedNumber(object, value);
                number && !item.text.isEmpty()) {
                item.stored = Expression::entered(*number);
            }
        }
        // Must be set before fitting, which adds vertical centring to these flags and measures
        // with them. The fitter also reads item.stored, to recognise a value that may not be
        // wrapped or shortened.
        item.flags = static_cast<int>(object.align);
        m_fitter.fit(object, item);
        break;
    case ObjectKind::Line:
        item.kind = PageItem::Line;
        break;
    case ObjectKind::Box:
        item.kind = PageItem::Box;
        break;
    case ObjectKind::Chart:
        item.kind = PageItem::Chart;
        // The object must carry its chart settings here; the context's scope decides which rows
        // are charted.
        item.chart = chartFor(*object.chart, context);
        break;
    // emitSection takes subreports out before calling this, so no item is made for them.
    case ObjectKind::Subreport:
        break;
    }
    return item;
}

} // namespace Korvane::Reporting::ReportLayout
