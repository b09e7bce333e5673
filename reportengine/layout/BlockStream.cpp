/*
 * Turns a report's rows into the sequence of blocks that pages are made from, one step at a time:
 * the report header, then each row with the group footers and headers around it, then the closing
 * footers. The constructor works out the group bounds, and the steps rely on them. Each step sets
 * the headings shared through SectionBlocks before it emits, and puts the outer ones back when
 * done. Blocks gather in one list, whose front can be dropped while the stream runs, with the
 * remembered start positions moved to match.
 */
#include "layout/BlockStream.h"

#include "Report.h"
#include "layout/KeepRules.h"
#include "layout/SectionBlocks.h"

#include <algorithm>

namespace Korvane::Reporting::ReportLayout {

// The joined headings have one place more than there are levels, since they are looked up by how
// many levels are open, from none to all of them.
BlockStream::BlockStream(SectionBlocks& sections, const Report& report, const RowSet& rows, double x, int row)
    : m_sections(sections), m_report(report), m_definition(report.definition()), m_x(x), m_row(row),
      m_count(static_cast<int>(rows.rows.size())), m_levels(static_cast<int>(m_definition.groups.size())),
      m_context(sections.contextFor(report, rows)), m_openHeaders(m_levels), m_outer(sections.headings()),
      m_joined(m_levels + 1), m_groupStarts(m_levels)
{
    // Where each row's group starts and ends, at every level.
    QVector<int> groupColumns;
    for (const QString& group : m_definition.groups) {
        groupColumns << rows.columnOf(group);
    }
    // Keys are compared as text, so two values that print alike belong to the same group.
    const auto key = [&](int level, int r) { return Expression::toText(rows.rows[r].value(groupColumns[level])); };
    auto groups = std::make_shared<Groups>();
    QVector<int>& changeLevel = groups->changeLevel;
    // The level count stands for a row that starts no group.
    changeLevel = QVector<int>(m_count, m_levels);
    for (int r = 0; r < m_count; ++r) {
        for (int level = 0; level < m_levels; ++level) {
            // Only the outermost change is kept, since it restarts the inner groups too. With two
            // levels, the rows A1, A1, A2, B2 get 0, 2, 1, 0: the last starts a new inner group
            // although its inner key is the same.
            if (r == 0 || key(level, r) != key(level, r - 1)) {
                changeLevel[r] = level;
                break;
            }
        }
    }
    groups->begins = QVector<QVector<int>>(m_levels, QVector<int>(m_count));
    groups->ends = QVector<QVector<int>>(m_levels, QVector<int>(m_count));
    for (int level = 0; level < m_levels; ++level) {
        QVector<int>& begins = groups->begins[level];
        QVector<int>& ends = groups->ends[level];
        for (int r = 0; r < m_count; ++r) {
            // Row 0 has change level 0, so r - 1 is never read below zero. In the example the
            // inner level's begins are 0, 0, 2, 3.
            begins[r] = changeLevel[r] <= level ? r : begins[r - 1];
        }
        // Runs backwards because a row takes its end from the row after it. Ends lie one past the
        // last row: 2, 2, 3, 4 for the inner level in the example.
        for (int r = m_count - 1; r >= 0; --r) {
            ends[r] = (r + 1 == m_count || changeLevel[r + 1] <= level) ? r + 1 : ends[r + 1];
        }
    }
    m_groups = std::move(groups);
}

QVector<Block> BlockStream::all()
{
    while (next()) {
    }
    return std::move(m_blocks);
}

// Emits one step and is false once the closing step has run. Counting from -1, three rows take
// five steps; a report without rows still gets its header and footer step.
bool BlockStream::next()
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

// Removes the first count blocks except the last one among them that has items, which moves to the
// front, and returns by how much later indexes shrink. With count 4 and block 2 kept, 3 is
// returned: block 6 becomes 3, a start at 2 becomes 0, and one at 3 becomes 1.
qsizetype BlockStream::dropFront(qsizetype count)
{
    qsizetype kept = -1;
    for (qsizetype b = count - 1; b >= 0 && kept < 0; --b) {
        if (!m_blocks.at(b).items.isEmpty()) {
            kept = b;
        }
    }
    const qsizetype gone = kept >= 0 ? count - 1 : count;
    // A group that began among the blocks gone begins at the one kept where that was in it.
    const auto moved = [&](qsizetype index) -> qsizetype {
        if (index >= count) {
            return index - gone;
        }
        return kept >= 0 && index > kept ? 1 : 0;
    };
    for (qsizetype& start : m_groupStarts) {
        start = moved(start);
    }
    m_rowsStart = moved(m_rowsStart);
    if (kept >= 0) {
        // The blocks behind the kept one go first, while its index still holds.
        m_blocks.erase(m_blocks.begin() + kept + 1, m_blocks.begin() + count);
        m_blocks.erase(m_blocks.begin(), m_blocks.begin() + kept);
    } else {
        m_blocks.erase(m_blocks.begin(), m_blocks.begin() + count);
    }
    return gone;
}

// Joins the outer headings, the report's own and the open headers of the levels below the given
// one, outermost first. The result is remembered and shared by the blocks under it; a remembered
// null means there are none, while an unset place means not joined yet.
Headings BlockStream::headingsUpTo(int level)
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

// A change at one level makes the joined lists of the levels inside it stale, so they are all
// forgotten and built again on demand.
void BlockStream::closeHeader(int level)
{
    m_openHeaders[level].clear();
    std::fill(m_joined.begin(), m_joined.end(), std::nullopt);
}

// The group is 0 for areas outside groups and the level plus one for group areas. The scope runs
// from scopeBegin up to, but not including, scopeEnd.
void BlockStream::emitKind(AreaKind kind, int group, int current, int scopeBegin, int scopeEnd)
{
    m_context.current = current;
    m_context.scopeBegin = scopeBegin;
    m_context.scopeEnd = scopeEnd;
    const bool heading = kind == AreaKind::ReportHeader || kind == AreaKind::GroupHeader;
    for (const Area& area : m_definition.areas) {
        if (area.kind == kind && area.group == group) {
            const qsizetype first = m_blocks.size();
            m_sections.emitArea(m_report, area, m_context, m_x, heading ? PageItem::Heading : PageItem::Body, m_blocks);
            for (qsizetype b = first; b < m_blocks.size(); ++b) {
                // A stream given a fixed row marks its blocks with that one instead of its own row
                // number.
                m_blocks[b].row = m_row >= 0 ? m_row : current;
                // Blocks that got headings while they were emitted keep them.
                if (!m_blocks[b].headings) {
                    m_blocks[b].headings = m_sections.headings();
                }
            }
        }
    }
}

void BlockStream::emitHeader(int level, int current)
{
    // Only the outer levels' headers go over this one; its own would otherwise be printed twice
    // when it opens a page.
    m_sections.headings() = headingsUpTo(level);
    const qsizetype first = m_blocks.size();
    m_groupStarts[level] = first;
    emitKind(AreaKind::GroupHeader, level + 1, current, m_groups->begins[level][current],
             m_groups->ends[level][current]);
    closeHeader(level);
    for (qsizetype b = first; b < m_blocks.size(); ++b) {
        m_blocks[b].keepWithNext = true;
        if (m_blocks.at(b).repeats) {
            Block repeated = m_blocks.at(b);
            // The copy is itself a heading, so it carries none of its own.
            repeated.headings.reset();
            m_openHeaders[level] << repeated;
        }
    }
}

void BlockStream::emitFooter(int level, int last)
{
    // Leaves out the header of the group being closed, so a footer that opens a page comes under
    // the outer headings only.
    m_sections.headings() = headingsUpTo(level);
    const qsizetype first = m_blocks.size();
    emitKind(AreaKind::GroupFooter, level + 1, last, m_groups->begins[level][last], m_groups->ends[level][last]);
    closeHeader(level);
    KeepRules::keepTotalWithRows(m_blocks, m_groupStarts.at(level), first);
}

int BlockStream::innermost(int r, bool begin) const
{
    // Without groups, the whole report is the scope of a details row.
    if (m_levels == 0) {
        return begin ? 0 : m_count;
    }
    return begin ? m_groups->begins[m_levels - 1][r] : m_groups->ends[m_levels - 1][r];
}

void BlockStream::start()
{
    m_sections.headings() = m_outer;
    emitKind(AreaKind::ReportHeader, 0, m_count > 0 ? 0 : -1, 0, m_count);
    for (Block& block : m_blocks) {
        if (block.fromSubreport || block.hasChart) {
            continue;
        }
        block.keepWithNext = true;
        // Only a report held by another one has its header repeated on later pages.
        if (&m_report != &m_sections.report() && !block.items.isEmpty()) {
            m_reportHeadings << block;
            m_reportHeadings.last().headings.reset();
        }
    }
    // The report headings have just changed, so lists joined before them no longer hold.
    std::fill(m_joined.begin(), m_joined.end(), std::nullopt);
    m_rowsStart = m_blocks.size();
    m_sections.headings() = m_outer;
}

// Closes the groups that ended with the row before, innermost first, then opens the new ones,
// outermost first. In the constructor's example, row 2 closes and opens the inner level only, and
// row 1 does neither.
void BlockStream::emitRow(int r)
{
    if (r > 0) {
        for (int level = m_levels - 1; level >= m_groups->changeLevel[r]; --level) {
            emitFooter(level, r - 1);
        }
    }
    for (int level = m_groups->changeLevel[r]; level < m_levels; ++level) {
        emitHeader(level, r);
    }
    m_sections.headings() = headingsUpTo(m_levels);
    const qsizetype firstDetail = m_blocks.size();
    emitKind(AreaKind::Details, 0, r, innermost(r, true), innermost(r, false));
    for (qsizetype b = firstDetail; b + 1 < m_blocks.size(); ++b) {
        m_blocks[b].keepWithNext = true; // a row's sections stay together
    }
    m_sections.headings() = m_outer;
}

void BlockStream::end()
{
    // Without rows no group was opened, so there is no footer to print and the bounds must not be
    // read.
    for (int level = m_levels - 1; level >= 0 && m_count > 0; --level) {
        emitFooter(level, m_count - 1);
    }
    m_sections.headings() = headingsUpTo(0);
    const qsizetype footerStart = m_blocks.size();
    emitKind(AreaKind::ReportFooter, 0, m_count - 1, 0, m_count);
    // Uses the position where the rows began, just after the report header, as group footers use
    // their group's start.
    KeepRules::keepTotalWithRows(m_blocks, m_rowsStart, footerStart);
    m_sections.headings() = m_outer;
}

} // namespace Korvane::Reporting::ReportLayout
