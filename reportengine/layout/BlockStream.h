#pragma once

#include "layout/Block.h"
#include "template/ReportTemplate.h"

#include <QVector>

#include <memory>
#include <optional>

namespace Korvane::Reporting {

class Report;

namespace ReportLayout {

class SectionBlocks;

// The blocks of a report over its rows, a step at a time: the report's header, then a row with the
// footers of the groups it closes and the headers of those it opens, then the last footers and the
// report's footer. The blocks are shifted right by x; row is the row of the report that holds
// them (for a subreport), or -1 to give each block its own row. A footer's total may still keep
// the blocks from the last one that prints something before it with the rows above it. A copy goes on
// from where the stream stands as the stream itself would.
class BlockStream
{
public:
    BlockStream(SectionBlocks& sections, const Report& report, const RowSet& rows, double x, int row);

    // Every block at once.
    QVector<Block> all();

    // Emits the next step's blocks; false when none were left.
    bool next();

    bool done() const { return m_next > m_count; }
    QVector<Block>& blocks() { return m_blocks; }

    // Lets go of the first `count` blocks, placed on their pages, but for the last of them that prints
    // something, which a total may still look back at; the number of blocks gone.
    qsizetype dropFront(qsizetype count);

private:
    // The headers of the groups open over the blocks up to the level, with the outer report's and a
    // subreport's own headings, printed again over a block that opens a page.
    Headings headingsUpTo(int level);
    void closeHeader(int level);
    void emitKind(AreaKind kind, int group, int current, int scopeBegin, int scopeEnd);
    // A group's header: kept with what follows it, and remembered to go over its group's blocks.
    void emitHeader(int level, int current);
    // A group's footer, a total kept with the group's last row.
    void emitFooter(int level, int last);
    int innermost(int r, bool begin) const;
    // The report's header is kept with what follows it; a subreport's goes over every page the
    // subreport continues on.
    void start();
    void emitRow(int r);
    void end();

    SectionBlocks& m_sections;
    const Report& m_report;
    const ReportTemplate& m_definition;
    const double m_x;
    const int m_row;
    const int m_count;
    const int m_levels;
    EvaluationContext m_context;
    // Per row, the outermost group it opens, and where its group at each level begins and ends: read
    // only, shared by the stream's copies.
    struct Groups
    {
        QVector<int> changeLevel;
        QVector<QVector<int>> begins;
        QVector<QVector<int>> ends;
    };
    std::shared_ptr<const Groups> m_groups;
    QVector<QVector<Block>> m_openHeaders; // the headers of the groups open at each level
    QVector<Block> m_reportHeadings;       // a subreport's title and column headings, over all its blocks
    const Headings m_outer;
    QVector<std::optional<Headings>> m_joined; // headingsUpTo, until the headers change
    QVector<qsizetype> m_groupStarts;          // where the blocks of the group open at each level begin
    qsizetype m_rowsStart = 0;
    QVector<Block> m_blocks;
    int m_next = -1; // -1 the report's header, then the rows, then the end
};

} // namespace ReportLayout
} // namespace Korvane::Reporting
