#include "layout/ReportLayout.h"
#include "checks/MissingGlyphs.h"

#include "Report.h"
#include "data/ReportData.h"
#include "layout/RenderedReport.h"
#include "paint/ReportPainter.h"
#include "text/TextBreaks.h"

#include "core/Clock.h"
#include "core/SystemFormats.h"

#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QLocale>
#include <QRegularExpression>
#include <QTime>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numeric>
#include <optional>
#include <unordered_map>

namespace Korvane::Reporting {
namespace ReportLayout {
namespace {

// How far a text may reach past its box, in points, before it counts as not fitting.
constexpr double kTolerance = 0.5;
// A number, date or time too wide for its box prints in a smaller font, half a point at a time, but
// never below half its size nor below kSmallestSize points.
constexpr double kSizeStep = 0.5;
constexpr double kSmallestSize = 4;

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
    bool fromSubreport = false; // printed by a subreport of the section that holds it
    int row = -1;               // the row of the report (not of a subreport) the block printed for
    Headings headings;          // the headers of the groups it belongs to, printed again over it on a new page
};

bool isDigits(const QString& text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
}

// A time of day as it is stored ("18:30:00", "18:30") or as a time box writes it ("06:30 PM").
QTime timeOf(const QVariant& value)
{
    if (value.typeId() == QMetaType::QTime) {
        return value.toTime();
    }
    const QString text = value.toString().trimmed();
    QTime time = SystemFormats::storedTime(text);
    for (const QString& form : {QStringLiteral("h:mm AP"), QStringLiteral("h:mm:ss AP")}) {
        if (!time.isValid()) {
            time = QLocale::c().toTime(text.toUpper(), form);
        }
    }
    return time;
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
        shown << QLocale().toString(time, QLocale::ShortFormat);
    }
    return shown.join(QLatin1Char(' '));
}

// The decimals a printed number shows, in the user's locale.
int decimalsShown(const QString& text)
{
    const qsizetype point = text.indexOf(QLocale().decimalPoint());
    return point < 0 ? 0 : static_cast<int>(text.size() - point - 1);
}

// A stored number: a column's value that is a number.
std::optional<double> storedNumber(const ReportObject& object, const QVariant& value)
{
    static const QRegularExpression column(QStringLiteral("^\\s*\\{[A-Za-z_]\\w*\\}\\s*$"));
    const int type = value.typeId();
    if ((type != QMetaType::Double && type != QMetaType::Float && type != QMetaType::Int &&
         type != QMetaType::LongLong) ||
        !column.match(object.value.text()).hasMatch()) {
        return std::nullopt;
    }
    return value.toDouble();
}

// A field's value as printed: in the format the template names ("entered": a number with the
// decimals it has), otherwise stored dates and times in the system's forms.
QString shown(const QVariant& value, const QString& format)
{
    if (format.isEmpty()) {
        return storedText(value);
    }
    if (value.isNull()) {
        return {};
    }
    if (isDigits(format) || format == QLatin1String("entered")) {
        bool isNumber = false;
        const double number = value.toDouble(&isNumber);
        if (!isNumber) {
            return Expression::toText(value);
        }
        return isDigits(format) ? Expression::written(number, format.toInt()) : Expression::entered(number);
    }
    static const QRegularExpression dateLetters(QStringLiteral("[dMy]"));
    if (format == QLatin1String("time") || !format.contains(dateLetters)) {
        const QTime time = timeOf(value);
        if (!time.isValid()) {
            return Expression::toText(value);
        }
        return format == QLatin1String("time") ? SystemFormats::clockTime(time) : QLocale().toString(time, format);
    }
    const QDate date = Expression::toDate(value);
    if (!date.isValid()) {
        return Expression::toText(value);
    }
    return format == QLatin1String("date") ? SystemFormats::shortDate(date) : QLocale().toString(date, format);
}

// A text box that prints something (an empty one prints nothing).
bool printsWords(const PageItem& item)
{
    return item.kind == PageItem::Text && !item.text.isEmpty();
}

bool isCaption(const Block& block)
{
    return std::any_of(block.items.begin(), block.items.end(), printsWords) &&
           std::all_of(block.items.begin(), block.items.end(),
                       [](const PageItem& item) { return printsWords(item) || item.kind == PageItem::Line; });
}

bool hasContent(const Block& block)
{
    return block.height > 0 || !block.items.isEmpty();
}

// Boxes and lines to write in, and nothing printed in them.
bool isBlank(const Block& block)
{
    return !block.items.isEmpty() && std::all_of(block.items.begin(), block.items.end(), [](const PageItem& item) {
        return item.kind == PageItem::Box || item.kind == PageItem::Line ||
               (item.kind == PageItem::Text && !printsWords(item));
    });
}

// A section of the report's own (not a subreport's) that prints a text and no chart.
bool printsText(const Block& block)
{
    return !block.fromSubreport && !block.hasChart && std::any_of(block.items.begin(), block.items.end(), printsWords);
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
    // Reads the report's rows; lays out nothing yet.
    explicit Layout(const Report& report) : m_report(report), m_measure(1, 1, QImage::Format_Mono)
    {
        const int dotsPerMeter = qRound(72 / 0.0254);
        m_measure.setDotsPerMeterX(dotsPerMeter);
        m_measure.setDotsPerMeterY(dotsPerMeter);
        m_printDate = Clock::today();

        const ReportTemplate& definition = m_report.definition();
        m_rows = ReportData::fetch(m_report, m_connections);
        m_body = std::make_unique<BlockStream>(*this, m_report, m_rows, 0, -1);

        m_rendered = std::make_shared<RenderedReport>();
        m_rendered->sourcePath = m_report.path();
        m_rendered->pageSize = definition.page.sizePoints();
        m_rendered->orientation = definition.page.orientation;
        m_margins = definition.page.margins;
        m_rendered->printable = QRectF(QPointF(0, 0), m_rendered->pageSize).marginsRemoved(m_margins);

        m_frameContext = contextFor(m_report, m_rows);
        m_frameContext.current = m_rows.rows.isEmpty() ? -1 : 0;
        m_frameContext.pageNumber = 1;
        m_frameContext.totalPages = 1;
        const double headerHeight = heightOf(pageArea(m_report, AreaKind::PageHeader, m_frameContext));
        m_footerHeight = heightOf(pageArea(m_report, AreaKind::PageFooter, m_frameContext));
        m_top = m_margins.top() + headerHeight;
        m_bottom = m_rendered->pageSize.height() - m_margins.bottom() - m_footerHeight;
        m_y = m_top;
        m_firstRows << -1;
        m_rendered->pages.append(RenderedPage());
    }

    // Lays out pages until `count` of them are whole or the report has ended; true when it has.
    bool layOutPages(int count)
    {
        while (!m_finished && wholePages() < count) {
            QVector<Block>& body = m_body->blocks();
            if (m_placed < body.size() && settledThrough(m_placed)) {
                placeBlock(body, m_placed++);
            } else if (m_body->done()) {
                finish();
            } else {
                m_body->next();
                settle();
            }
        }
        return m_finished;
    }

    bool finished() const { return m_finished; }

    // The whole pages: all of them when the report has ended.
    int wholePages() const { return static_cast<int>(m_rendered->pages.size()) - (m_finished ? 0 : 1); }

    // The whole pages laid out; before the end their headers and footers print the number of pages
    // as not yet known.
    std::shared_ptr<const RenderedReport> pages()
    {
        if (m_finished) {
            return m_rendered;
        }
        if (!m_shown || m_shown->pages.size() != wholePages()) {
            auto shown = std::make_shared<RenderedReport>(*m_rendered);
            shown->pages.resize(wholePages());
            m_shown = std::move(shown);
        }
        return m_shown;
    }

private:
    // The blocks from first on that the page break at first depends on are settled: the block and
    // those it is kept with.
    bool settledThrough(qsizetype first) const
    {
        if (m_body->done()) {
            return true;
        }
        const QVector<Block>& body = m_body->blocks();
        if (first >= m_settled) {
            return false;
        }
        bool keep = body.at(first).keepWithNext;
        for (qsizetype b = first + 1; keep; ++b) {
            if (b >= m_settled) {
                return false;
            }
            if (body.at(b).breakBefore) {
                return true;
            }
            keep = body.at(b).keepWithNext || !hasContent(body.at(b));
        }
        return true;
    }

    // Settles the blocks that no later block changes: those before the last one that prints something
    // (a total may still keep that one with the rows above it), all of them at the end.
    void settle()
    {
        QVector<Block>& body = m_body->blocks();
        qsizetype until = body.size();
        if (!m_body->done()) {
            until = m_settled;
            for (qsizetype b = body.size() - 1; b > m_settled; --b) {
                if (!body.at(b).items.isEmpty()) {
                    until = b;
                    break;
                }
            }
        }
        for (qsizetype b = m_settled; b < until; ++b) {
            keepCaptionWithChart(body, b);
        }
        m_settled = std::max(m_settled, until);
    }

    // The body, page by page: a block goes on a new page when it, and what it is kept with, does not
    // fit; the headings of the report and groups it belongs to go over it there again. Boxes to write
    // in fill what is left of a page but never open one.
    void placeBlock(QVector<Block>& body, qsizetype b)
    {
        Block& block = body[b];
        const bool content = hasContent(block);
        const bool blank = isBlank(block);
        // Blank space that does not fit ends the page without starting another.
        // A chart kept with the rows above it (not with its caption) leaves them for a new page
        // where only there its labels show whole.
        const bool keptChart = b > 0 && body.at(b - 1).keepWithNext && block.hasChart && !isCaption(body.at(b - 1));
        const bool overflows =
            !block.items.isEmpty() && (m_y + keptHeight(body, b, m_bottom - m_top) > m_bottom + kTolerance ||
                                       (m_pageUsed && (b == 0 || !body.at(b - 1).keepWithNext || keptChart) &&
                                        chartWantsANewPage(body, b, m_bottom - m_y, m_bottom - m_top)));
        if (blank && m_pageUsed && (m_breakPending || block.breakBefore)) {
            return;
        }
        if (blank && overflows) {
            block.items.erase(std::remove_if(block.items.begin(), block.items.end(),
                                             [&](const PageItem& item) {
                                                 return m_y + item.rect.normalized().bottom() > m_bottom + kTolerance;
                                             }),
                              block.items.end());
        } else if (m_pageUsed && content && (m_breakPending || block.breakBefore || overflows)) {
            closePage();
            m_rendered->pages.append(RenderedPage());
            m_firstRows.append(-1);
            m_y = m_top;
            if (block.headings) {
                for (const Block& heading : *block.headings) {
                    place(heading.items, m_margins.left(), m_y, m_rendered->pages.last());
                    m_y += heading.height;
                }
            }
            m_pageUsed = false;
        }
        if (content) {
            m_breakPending = false;
        }
        place(std::move(block.items), m_margins.left(), m_y, m_rendered->pages.last());
        m_y += block.height;
        m_pageUsed = m_pageUsed || content;
        if (m_firstRows.last() < 0) {
            m_firstRows.last() = block.row;
        }
        m_breakPending = m_breakPending || block.breakAfter;
    }

    // The last page is whole: its header and footer, the number of pages not yet known.
    void closePage()
    {
        const int page = static_cast<int>(m_bodyItems.size());
        m_bodyItems << m_rendered->pages.at(page).items.size();
        m_frameRows << (m_firstRows.at(page) >= 0 ? m_firstRows.at(page) : m_frameContext.current);
        m_frameContext.current = m_frameRows.last();
        placeFrame(page, 0);
    }

    // The end: every page's header and footer, now that the number of pages is known.
    void finish()
    {
        closePage();
        const int total = static_cast<int>(m_rendered->pages.size());
        for (int page = 0; page < total; ++page) {
            m_rendered->pages[page].items.resize(m_bodyItems.at(page));
            m_frameContext.current = m_frameRows.at(page);
            placeFrame(page, total);
        }
        m_finished = true;
        m_shown.reset();
        m_body.reset();
    }

    // The page's header and footer; a total of 0 prints as not yet known.
    void placeFrame(int page, int total)
    {
        m_frameContext.pageNumber = page + 1;
        m_frameContext.totalPages = total;
        double headerY = m_margins.top();
        for (const Block& block : pageArea(m_report, AreaKind::PageHeader, m_frameContext)) {
            place(block.items, m_margins.left(), headerY, m_rendered->pages[page]);
            headerY += block.height;
        }
        double footerY = m_rendered->pageSize.height() - m_margins.bottom() - m_footerHeight;
        for (const Block& block : pageArea(m_report, AreaKind::PageFooter, m_frameContext)) {
            place(block.items, m_margins.left(), footerY, m_rendered->pages[page]);
            footerY += block.height;
        }
    }

    // The height of the block and of the blocks it is kept with: headings with the first block
    // after them, a caption with its chart, a group's last row with its total. Where that run is
    // longer than a page, the block with the next block that prints something, or the block alone.
    static double keptHeight(const QVector<Block>& body, qsizetype first, double pageHeight)
    {
        double height = body.at(first).height;
        double withNext = -1;
        bool keep = body.at(first).keepWithNext;
        for (qsizetype b = first + 1; keep && b < body.size() && !body.at(b).breakBefore; ++b) {
            height += body.at(b).height;
            if (withNext < 0 && !body.at(b).items.isEmpty()) {
                withNext = height;
            }
            keep = body.at(b).keepWithNext || !hasContent(body.at(b));
        }
        if (height <= pageHeight) {
            return height;
        }
        return withNext >= 0 && withNext <= pageHeight ? withNext : body.at(first).height;
    }

    // Whether a chart of the block, or of the blocks kept with it, shortens a label in the room its
    // page has left below it, where it would not on a new page: such a run starts the next page.
    static bool chartWantsANewPage(const QVector<Block>& body, qsizetype first, double roomLeft, double pageHeight)
    {
        const double height = keptHeight(body, first, pageHeight);
        double above = 0;
        for (qsizetype b = first; b < body.size() && above < height - kTolerance; ++b) {
            for (const PageItem& item : body.at(b).items) {
                if (item.kind != PageItem::Chart || item.chart == nullptr) {
                    continue;
                }
                if (ReportPainter::shortensLabels(item.chart, item.rect.size(), std::max(0.0, roomLeft - height)) &&
                    !ReportPainter::shortensLabels(item.chart, item.rect.size(), std::max(0.0, pageHeight - height))) {
                    return true;
                }
            }
            above += body.at(b).height;
        }
        return false;
    }

    // Keeps the blocks from the last one before first that prints something up to first together.
    static void keepWithRowAbove(QVector<Block>& blocks, qsizetype from, qsizetype first)
    {
        for (qsizetype b = first - 1; b >= from; --b) {
            if (!blocks.at(b).items.isEmpty()) {
                for (qsizetype k = b; k < first; ++k) {
                    blocks[k].keepWithNext = true;
                }
                return;
            }
        }
    }

    // A footer that prints a total (texts, no chart) stays on the page of the last row above it
    // that has printed since from: a group's total under its group's rows, never alone at the top
    // of the next page. A footer that is itself the row (a group with no rows of its own) does not.
    static void keepTotalWithRows(QVector<Block>& blocks, qsizetype from, qsizetype first)
    {
        const auto total = std::find_if(blocks.begin() + first, blocks.end(), printsText);
        if (total == blocks.end() || std::none_of(blocks.begin() + from, blocks.begin() + first,
                                                  [](const Block& block) { return !block.items.isEmpty(); })) {
            return;
        }
        keepWithRowAbove(blocks, from, total - blocks.begin());
        for (auto block = total; block != blocks.end(); ++block) {
            if (printsText(*block)) {
                for (PageItem& item : block->items) {
                    item.role = PageItem::Total;
                }
            }
        }
    }

    // A block of texts right over a chart is the chart's caption.
    static void keepCaptionWithChart(QVector<Block>& body, qsizetype b)
    {
        if (b + 1 < body.size() && isCaption(body.at(b))) {
            qsizetype next = b + 1;
            while (next + 1 < body.size() && !hasContent(body.at(next))) {
                ++next;
            }
            body[b].keepWithNext = body[b].keepWithNext || body.at(next).hasChart;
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
                emitArea(report, area, context, 0, PageItem::Frame, blocks);
            }
        }
        return blocks;
    }

    // The blocks of a report over its rows, a step at a time: the report's header, then a row with the
    // footers of the groups it closes and the headers of those it opens, then the last footers and the
    // report's footer. The blocks are shifted right by x; row is the row of the report that holds
    // them (for a subreport), or -1 to give each block its own row. A footer's total may still keep
    // the blocks from the last one that prints something before it with the rows above it.
    class BlockStream
    {
    public:
        BlockStream(Layout& layout, const Report& report, const RowSet& rows, double x, int row)
            : m_layout(layout), m_report(report), m_definition(report.definition()), m_x(x), m_row(row),
              m_count(static_cast<int>(rows.rows.size())), m_levels(static_cast<int>(m_definition.groups.size())),
              m_context(layout.contextFor(report, rows)), m_openHeaders(m_levels), m_outer(layout.m_headings),
              m_joined(m_levels + 1), m_groupStarts(m_levels)
        {
            // Where each row's group starts and ends, at every level.
            QVector<int> groupColumns;
            for (const QString& group : m_definition.groups) {
                groupColumns << rows.columnOf(group);
            }
            const auto key = [&](int level, int r) {
                return Expression::toText(rows.rows[r].value(groupColumns[level]));
            };
            m_changeLevel = QVector<int>(m_count, m_levels);
            for (int r = 0; r < m_count; ++r) {
                for (int level = 0; level < m_levels; ++level) {
                    if (r == 0 || key(level, r) != key(level, r - 1)) {
                        m_changeLevel[r] = level;
                        break;
                    }
                }
            }
            m_begins = QVector<QVector<int>>(m_levels, QVector<int>(m_count));
            m_ends = QVector<QVector<int>>(m_levels, QVector<int>(m_count));
            for (int level = 0; level < m_levels; ++level) {
                for (int r = 0; r < m_count; ++r) {
                    m_begins[level][r] = m_changeLevel[r] <= level ? r : m_begins[level][r - 1];
                }
                for (int r = m_count - 1; r >= 0; --r) {
                    m_ends[level][r] =
                        (r + 1 == m_count || m_changeLevel[r + 1] <= level) ? r + 1 : m_ends[level][r + 1];
                }
            }
        }

        // Every block at once.
        QVector<Block> all()
        {
            while (next()) {
            }
            return std::move(m_blocks);
        }

        // Emits the next step's blocks; false when none were left.
        bool next()
        {
            if (m_next > m_count) {
                return false;
            }
            if (m_next < 0) {
                start();
            } else if (m_next < m_count) {
                emitRow(m_next);
            } else {
                end();
            }
            ++m_next;
            return true;
        }

        bool done() const { return m_next > m_count; }
        QVector<Block>& blocks() { return m_blocks; }

    private:
        // The headers of the groups open over the blocks up to the level, with the outer report's and a
        // subreport's own headings, printed again over a block that opens a page.
        Headings headingsUpTo(int level)
        {
            std::optional<Headings>& known = m_joined[level];
            if (!known) {
                auto headings = std::make_shared<QVector<Block>>(m_outer ? *m_outer : QVector<Block>());
                *headings += m_reportHeadings;
                for (int l = 0; l < level; ++l) {
                    *headings += m_openHeaders.at(l);
                }
                known = headings->isEmpty() ? Headings() : Headings(std::move(headings));
            }
            return *known;
        }

        void closeHeader(int level)
        {
            m_openHeaders[level].clear();
            std::fill(m_joined.begin(), m_joined.end(), std::nullopt);
        }

        void emitKind(AreaKind kind, int group, int current, int scopeBegin, int scopeEnd)
        {
            m_context.current = current;
            m_context.scopeBegin = scopeBegin;
            m_context.scopeEnd = scopeEnd;
            const bool heading = kind == AreaKind::ReportHeader || kind == AreaKind::GroupHeader;
            for (const Area& area : m_definition.areas) {
                if (area.kind == kind && area.group == group) {
                    const qsizetype first = m_blocks.size();
                    m_layout.emitArea(m_report, area, m_context, m_x, heading ? PageItem::Heading : PageItem::Body,
                                      m_blocks);
                    for (qsizetype b = first; b < m_blocks.size(); ++b) {
                        m_blocks[b].row = m_row >= 0 ? m_row : current;
                        if (!m_blocks[b].headings) {
                            m_blocks[b].headings = m_layout.m_headings;
                        }
                    }
                }
            }
        }

        // A group's header: kept with what follows it, and remembered to go over its group's blocks.
        void emitHeader(int level, int current)
        {
            m_layout.m_headings = headingsUpTo(level);
            const qsizetype first = m_blocks.size();
            m_groupStarts[level] = first;
            emitKind(AreaKind::GroupHeader, level + 1, current, m_begins[level][current], m_ends[level][current]);
            closeHeader(level);
            for (qsizetype b = first; b < m_blocks.size(); ++b) {
                m_blocks[b].keepWithNext = true;
                if (m_blocks.at(b).repeats) {
                    Block repeated = m_blocks.at(b);
                    repeated.headings.reset();
                    m_openHeaders[level] << repeated;
                }
            }
        }

        // A group's footer, a total kept with the group's last row.
        void emitFooter(int level, int last)
        {
            m_layout.m_headings = headingsUpTo(level);
            const qsizetype first = m_blocks.size();
            emitKind(AreaKind::GroupFooter, level + 1, last, m_begins[level][last], m_ends[level][last]);
            closeHeader(level);
            keepTotalWithRows(m_blocks, m_groupStarts.at(level), first);
        }

        int innermost(int r, bool begin) const
        {
            if (m_levels == 0) {
                return begin ? 0 : m_count;
            }
            return begin ? m_begins[m_levels - 1][r] : m_ends[m_levels - 1][r];
        }

        // The report's header is kept with what follows it; a subreport's goes over every page the
        // subreport continues on.
        void start()
        {
            m_layout.m_headings = m_outer;
            emitKind(AreaKind::ReportHeader, 0, m_count > 0 ? 0 : -1, 0, m_count);
            for (Block& block : m_blocks) {
                if (block.fromSubreport || block.hasChart) {
                    continue;
                }
                block.keepWithNext = true;
                if (&m_report != &m_layout.m_report && !block.items.isEmpty()) {
                    m_reportHeadings << block;
                    m_reportHeadings.last().headings.reset();
                }
            }
            std::fill(m_joined.begin(), m_joined.end(), std::nullopt);
            m_rowsStart = m_blocks.size();
            m_layout.m_headings = m_outer;
        }

        void emitRow(int r)
        {
            if (r > 0) {
                for (int level = m_levels - 1; level >= m_changeLevel[r]; --level) {
                    emitFooter(level, r - 1);
                }
            }
            for (int level = m_changeLevel[r]; level < m_levels; ++level) {
                emitHeader(level, r);
            }
            m_layout.m_headings = headingsUpTo(m_levels);
            const qsizetype firstDetail = m_blocks.size();
            emitKind(AreaKind::Details, 0, r, innermost(r, true), innermost(r, false));
            for (qsizetype b = firstDetail; b + 1 < m_blocks.size(); ++b) {
                m_blocks[b].keepWithNext = true; // a row's sections stay together
            }
            m_layout.m_headings = m_outer;
        }

        void end()
        {
            for (int level = m_levels - 1; level >= 0 && m_count > 0; --level) {
                emitFooter(level, m_count - 1);
            }
            m_layout.m_headings = headingsUpTo(0);
            const qsizetype footerStart = m_blocks.size();
            emitKind(AreaKind::ReportFooter, 0, m_count - 1, 0, m_count);
            keepTotalWithRows(m_blocks, m_rowsStart, footerStart);
            m_layout.m_headings = m_outer;
        }

        Layout& m_layout;
        const Report& m_report;
        const ReportTemplate& m_definition;
        const double m_x;
        const int m_row;
        const int m_count;
        const int m_levels;
        EvaluationContext m_context;
        QVector<int> m_changeLevel;
        QVector<QVector<int>> m_begins;
        QVector<QVector<int>> m_ends;
        QVector<QVector<Block>> m_openHeaders; // the headers of the groups open at each level
        QVector<Block> m_reportHeadings;       // a subreport's title and column headings, over all its blocks
        const Headings m_outer;
        QVector<std::optional<Headings>> m_joined; // headingsUpTo, until the headers change
        QVector<qsizetype> m_groupStarts;          // where the blocks of the group open at each level begin
        qsizetype m_rowsStart = 0;
        QVector<Block> m_blocks;
        int m_next = -1; // -1 the report's header, then the rows, then the end
    };

    void emitArea(const Report& report, const Area& area, const EvaluationContext& context, double x,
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

    // Moves what lies below a text that grew down with it, as far as the texts above it grew in
    // all, and stretches the cells of grown texts; returns how far the lowest item moved.
    static double moveBelowGrownTexts(QVector<PageItem>& items, const QVector<double>& growths)
    {
        if (std::all_of(growths.begin(), growths.end(), [](double growth) { return growth == 0; })) {
            return 0;
        }
        QVector<int> order(items.size());
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(),
                         [&](int a, int b) { return items.at(a).rect.top() < items.at(b).rect.top(); });
        QVector<QRectF> placed(items.size()); // each item's box before anything moved
        QVector<double> moved(items.size(), 0);
        QVector<QPair<double, double>> grown; // bottom of the box as placed, how far what lies below moves
        double most = 0;
        for (int i : order) {
            PageItem& item = items[i];
            placed[i] = item.rect;
            placed[i].setHeight(item.rect.height() - growths.at(i));
            double shift = 0;
            for (const auto& [bottom, moves] : std::as_const(grown)) {
                if (item.rect.top() >= bottom - kTolerance) {
                    shift = std::max(shift, moves);
                }
            }
            if (growths.at(i) > 0) {
                grown.append({placed.at(i).bottom(), shift + growths.at(i)});
            }
            item.rect.translate(0, shift);
            moved[i] = shift;
            most = std::max(most, shift + growths.at(i));
        }
        stretchCells(items, placed, moved, growths);
        return most;
    }

    // A box that holds a text that grew (a cell of a grid) reaches down as far as the text's foot
    // moved, and so do the boxes of its row (those level with it, of its height): the row's cells
    // stay one height. Other boxes, a box to tick beside a grown text among them, keep theirs.
    static void stretchCells(QVector<PageItem>& items, const QVector<QRectF>& placed, const QVector<double>& moved,
                             const QVector<double>& growths)
    {
        const auto isBox = [&](int i) { return items.at(i).kind == PageItem::Box; };
        QVector<double> reach(items.size(), 0); // how far the box's foot moves
        for (int box = 0; box < items.size(); ++box) {
            if (!isBox(box)) {
                continue;
            }
            const QRectF cell = placed.at(box).adjusted(-kTolerance, -kTolerance, kTolerance, kTolerance);
            for (int text = 0; text < items.size(); ++text) {
                if (growths.at(text) > 0 && items.at(text).kind == PageItem::Text && cell.contains(placed.at(text))) {
                    reach[box] = std::max(reach.at(box), moved.at(text) + growths.at(text));
                }
            }
        }
        const auto level = [&](int a, int b) {
            return std::abs(placed.at(a).top() - placed.at(b).top()) <= kTolerance &&
                   std::abs(placed.at(a).bottom() - placed.at(b).bottom()) <= kTolerance;
        };
        QVector<double> rowReach = reach;
        for (int holder = 0; holder < items.size(); ++holder) {
            for (int box = 0; reach.at(holder) > 0 && box < items.size(); ++box) {
                if (isBox(box) && level(box, holder)) {
                    rowReach[box] = std::max(rowReach.at(box), reach.at(holder));
                }
            }
        }
        for (int box = 0; box < items.size(); ++box) {
            if (rowReach.at(box) > moved.at(box)) {
                items[box].rect.setBottom(placed.at(box).bottom() + rowReach.at(box));
            }
        }
    }

    void emitSection(const Report& report, const Section& section, const EvaluationContext& context, double x,
                     PageItem::Role role, QVector<Block>& blocks)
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
            PageItem item = itemFor(object, context, x);
            item.role = role;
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
            // A subreport of no rows prints nothing: no title or column headings over nothing.
            QVector<Block> subBlocks =
                subRows.rows.isEmpty()
                    ? QVector<Block>()
                    : BlockStream(*this, sub, subRows, x + object->box.left(), context.current).all();
            const double subHeight = heightOf(subBlocks);
            for (Block& subBlock : subBlocks) {
                subBlock.fromSubreport = true;
            }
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

    // A text in the middle of its box's height, measured in the fonts it prints in (those that stand
    // in for letters its font lacks included): wrapped by its script's rules and grown where the box
    // may grow, wrapped within a box of more than one line where that is enough, a template's own
    // words in a smaller font where they are not, and only then shortened with "…". A word longer
    // than its line breaks inside the word.
    void fitText(const ReportObject& object, PageItem& item)
    {
        TextMeasure& measure = measureFor(object.font);
        const double width = item.rect.width();
        const bool oneLine = measure.fits(item.text, width + kTolerance) && !item.text.contains(QLatin1Char('\n'));
        item.flags |= Qt::AlignVCenter;
        if (!oneLine && printsWholeValue(object, item) && holdLineInSmallerFont(item)) {
            return;
        }
        const QFontMetricsF& metrics = measure.metrics();
        if (object.canGrow) {
            if (!oneLine) {
                item.lines = TextBreaks::wrap(item.text, metrics, width);
            }
            const double needed = printedSize(item, metrics).height();
            if (needed > item.rect.height() + kTolerance) {
                // The room the box leaves around the lines it holds stays around the lines it grows
                // to, the lines as high as they print (letters from other fonts may make them higher).
                const double lineHeight = needed / std::max<qsizetype>(1, item.lines.size());
                const double lines = std::max(1.0, std::floor(item.rect.height() / lineHeight));
                item.rect.setHeight(needed + std::max(0.0, item.rect.height() - lines * lineHeight));
            }
            item.cut = widestLine(item, metrics) > width + kTolerance; // a letter wider than the box
            return;
        }
        if (!oneLine) {
            // A box of more than one line holds the text wrapped where its lines are enough.
            if (item.rect.height() + kTolerance >= 2 * metrics.lineSpacing()) {
                item.lines = TextBreaks::wrap(item.text, metrics, width);
                const QRectF needed = printedSize(item, metrics);
                if (widestLine(item, metrics) <= width + kTolerance &&
                    needed.height() <= item.rect.height() + kTolerance) {
                    return;
                }
                item.lines.clear();
            }
            // The template's own words print whole in a smaller font where a wide one makes them too
            // long for their box: the form keeps the rows it was drawn with.
            if (object.kind == ObjectKind::Text && !item.text.contains(QLatin1Char('\n')) &&
                holdLineInSmallerFont(item)) {
                return;
            }
            item.text = metrics.elidedText(item.text, Qt::ElideRight, width);
            item.cut = true;
        }
        if (!item.cut) {
            growToInk(item, metrics);
        }
    }

    // A field that prints a number, a date or a time: read only whole, never wrapped inside it nor
    // shortened.
    static bool printsWholeValue(const ReportObject& object, const PageItem& item)
    {
        return object.kind == ObjectKind::Field && (!object.format.isEmpty() || !item.stored.isEmpty()) &&
               !item.text.contains(QLatin1Char('\n'));
    }

    // The largest size, in half points down from the item's own and no less than half of it, at which
    // its text fits its box's width on one line, as measured in that font; none where even the
    // smallest is too wide.
    std::optional<double> sizeHoldingLine(const PageItem& item) const
    {
        FontStyle style = item.font;
        const double smallest = std::max(kSmallestSize, item.font.size / 2);
        for (style.size = item.font.size - kSizeStep; style.size >= smallest - 1e-9; style.size -= kSizeStep) {
            if (QFontMetricsF(style.font(), &m_measure).horizontalAdvance(item.text) <=
                item.rect.width() + kTolerance) {
                return style.size;
            }
        }
        return std::nullopt;
    }

    // Sets the item's one line in the largest smaller size that its box holds (sizeHoldingLine); false
    // where there is none.
    bool holdLineInSmallerFont(PageItem& item) const
    {
        const std::optional<double> size = sizeHoldingLine(item);
        if (!size) {
            return false;
        }
        item.font.size = *size;
        growToInk(item, QFontMetricsF(item.font.font(), &m_measure));
        return true;
    }

    // A line whose drawn letters reach out of its box's height (a font of tall lines, or letters from
    // a taller font standing in) grows the box down until they fit, set in its middle as the line
    // prints; what lies below moves down with it.
    static void growToInk(PageItem& item, const QFontMetricsF& metrics)
    {
        if (inkFits(item, metrics)) {
            return;
        }
        const QRectF ink = metrics.tightBoundingRect(item.text);
        const double above = metrics.height() - 2 * (metrics.ascent() + ink.top());
        const double below = 2 * (metrics.ascent() + ink.bottom()) - metrics.height();
        item.rect.setHeight(std::max({item.rect.height(), above, below}));
    }

    // A line of text fits its box's height where the letters it draws do, set in the middle of the box
    // as it prints: some fonts' lines are higher than any of their letters.
    static bool inkFits(const PageItem& item, const QFontMetricsF& metrics)
    {
        if (metrics.height() <= item.rect.height() + kTolerance) {
            return true;
        }
        const QRectF ink = metrics.tightBoundingRect(item.text);
        const double baseline = item.rect.center().y() - metrics.height() / 2 + metrics.ascent();
        return baseline + ink.top() >= item.rect.top() - kTolerance &&
               baseline + ink.bottom() <= item.rect.bottom() + kTolerance;
    }

    // The width of the text's widest line, measured as its lines were broken.
    static double widestLine(const PageItem& item, const QFontMetricsF& metrics)
    {
        double widest = 0;
        for (const QString& line : item.lines.isEmpty() ? QStringList{item.text} : item.lines) {
            widest = std::max(widest, metrics.horizontalAdvance(line));
        }
        return widest;
    }

    // The room the text takes as it prints, in its lines, set in the fonts its letters print in.
    static QRectF printedSize(const PageItem& item, const QFontMetricsF& metrics)
    {
        return metrics.boundingRect(QRectF(0, 0, item.rect.width(), 1.0e6), item.flags, printedText(item));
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
            if (object.kind == ObjectKind::Text) {
                item.text = object.text;
            } else {
                const QVariant value = object.value.evaluate(context);
                item.text = shown(value, object.format);
                if (const std::optional<double> number = storedNumber(object, value); number && !item.text.isEmpty()) {
                    item.stored = Expression::entered(*number);
                }
            }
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

    RowSet m_rows;
    std::unique_ptr<BlockStream> m_body;           // the report's blocks, emitted as the pages need them
    qsizetype m_placed = 0;                        // the blocks placed on pages
    qsizetype m_settled = 0;                       // the blocks that no later block changes
    std::shared_ptr<RenderedReport> m_rendered;    // the pages, the last one open until the end
    std::shared_ptr<const RenderedReport> m_shown; // the whole pages, as last asked for
    QMarginsF m_margins;
    double m_top = 0;
    double m_bottom = 0;
    double m_footerHeight = 0;
    double m_y = 0; // where the next block goes on the open page
    bool m_pageUsed = false;
    bool m_breakPending = false;
    bool m_finished = false;
    QVector<int> m_firstRows;         // per page, the first row of the report it printed for
    QVector<int> m_frameRows;         // per whole page, the row its header and footer print
    QVector<qsizetype> m_bodyItems;   // per whole page, how many of its items are its body's
    EvaluationContext m_frameContext; // the pages' headers and footers
};

// What the body of a page shows: its texts, charts and boxes (not its header, footer and lines).
QVector<const PageItem*> shownInBody(const RenderedPage& page)
{
    QVector<const PageItem*> shown;
    for (const PageItem& item : page.items) {
        if (item.role != PageItem::Frame && item.kind != PageItem::Line &&
            (item.kind != PageItem::Text || printsWords(item))) {
            shown << &item;
        }
    }
    return shown;
}

// The items of the topmost (or lowest) line of items, a line being as high as a small text.
QVector<const PageItem*> edgeLine(const QVector<const PageItem*>& items, bool top)
{
    constexpr double kLine = 6;
    if (items.isEmpty()) {
        return {};
    }
    const auto byTop = [](const PageItem* a, const PageItem* b) { return a->rect.top() < b->rect.top(); };
    const double edge = (top ? *std::min_element(items.begin(), items.end(), byTop)
                             : *std::max_element(items.begin(), items.end(), byTop))
                            ->rect.top();
    QVector<const PageItem*> line;
    std::copy_if(items.begin(), items.end(), std::back_inserter(line),
                 [&](const PageItem* item) { return std::abs(item->rect.top() - edge) < kLine; });
    return line;
}

QString firstText(const QVector<const PageItem*>& items)
{
    for (const PageItem* item : items) {
        if (item->kind == PageItem::Text) {
            return item->text;
        }
    }
    return {};
}

// Where a page break parts what belongs together: a heading left at the foot of a page that holds
// more than headings, a total alone at the top of a page, a page of nothing but empty boxes.
QStringList pageBreakFaults(const RenderedReport& report)
{
    const auto all = [](const QVector<const PageItem*>& items, auto test) {
        return !items.isEmpty() && std::all_of(items.begin(), items.end(), test);
    };
    const auto isHeading = [](const PageItem* item) { return item->role == PageItem::Heading; };
    QStringList found;
    for (int p = 0; p < report.pages.size(); ++p) {
        const QString where = QStringLiteral("page %1: ").arg(p + 1);
        const QVector<const PageItem*> shown = shownInBody(report.pages.at(p));
        QVector<const PageItem*> belowHeadings;
        std::copy_if(shown.begin(), shown.end(), std::back_inserter(belowHeadings),
                     [&](const PageItem* item) { return !isHeading(item); });
        const QVector<const PageItem*> foot = edgeLine(shown, false);
        if (p + 1 < report.pages.size() && all(foot, isHeading) && !belowHeadings.isEmpty()) {
            found << where + QStringLiteral("the heading \"%1\" is alone at the foot of the page").arg(firstText(foot));
        }
        const QVector<const PageItem*> top = edgeLine(belowHeadings, true);
        if (p > 0 && all(top, [](const PageItem* item) { return item->role == PageItem::Total; })) {
            found << where + QStringLiteral("the total \"%1\" is alone at the top of the page").arg(firstText(top));
        }
        if (all(belowHeadings, [](const PageItem* item) { return item->kind == PageItem::Box; })) {
            found << where + QStringLiteral("the page holds nothing but empty boxes");
        }
    }
    return found;
}

} // namespace

std::shared_ptr<const RenderedReport> layOut(const Report& report)
{
    Layout layout(report);
    layout.layOutPages(std::numeric_limits<int>::max());
    return layout.pages();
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
            if (printsWords(item)) {
                if (const QString missing = MissingGlyphs::in(item.text, item.font.font()); !missing.isEmpty()) {
                    found << where + name(item) + QStringLiteral(" prints ") + MissingGlyphs::named(missing) +
                                 QStringLiteral(" without a glyph");
                }
            }
            if (!item.stored.isEmpty() && decimalsShown(item.text) < decimalsShown(item.stored)) {
                found << where + name(item) +
                             QStringLiteral(" prints the stored %1 with fewer decimals").arg(item.stored);
            }
            const QRectF box = item.rect.normalized();
            if (!page.contains(box.topLeft()) || !page.contains(box.bottomRight())) {
                found << where + name(item) + QStringLiteral(" lies outside the margins");
            }
            if (item.kind == PageItem::Chart || printsWords(item)) {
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
    found += pageBreakFaults(report);
    return found;
}

} // namespace ReportLayout

struct PageLayout::State
{
    explicit State(std::shared_ptr<const Report> printed) : report(std::move(printed)), layout(*report) {}

    const std::shared_ptr<const Report> report; // the layout reads it to its end
    ReportLayout::Layout layout;
};

PageLayout::PageLayout(std::shared_ptr<const Report> report) : m_state(std::make_unique<State>(std::move(report))) {}

PageLayout::~PageLayout() = default;

bool PageLayout::layOutPages(int count)
{
    return m_state->layout.layOutPages(count);
}

void PageLayout::finish()
{
    m_state->layout.layOutPages(std::numeric_limits<int>::max());
}

bool PageLayout::finished() const
{
    return m_state->layout.finished();
}

int PageLayout::wholePages() const
{
    return m_state->layout.wholePages();
}

std::shared_ptr<const RenderedReport> PageLayout::pages() const
{
    return m_state->layout.pages();
}

} // namespace Korvane::Reporting
