#pragma once

#include "layout/Block.h"
#include "layout/items/TextFit.h"
#include "template/ReportTemplate.h"

#include <QDate>
#include <QVector>

#include <memory>

namespace Korvane::Reporting {

class Report;
class ReportConnections;

namespace ReportLayout {

// The template's sections as they print for a row: each a block of page items, its texts fitted to
// their boxes and what lies below a grown text moved down, and a subreport's rows as blocks of their
// own where the subreport stands in its section. It knows the headings the blocks being emitted go
// under, which BlockStream sets as it opens and closes groups.
class SectionBlocks
{
public:
    // The sections of the report (its subreports' among them), reading subreports' rows through the
    // connections.
    SectionBlocks(const Report& report, ReportConnections& connections);

    // The report printed, not one of its subreports.
    const Report& report() const { return m_report; }

    // What the report's expressions are evaluated against over the rows, the whole of them in scope.
    EvaluationContext contextFor(const Report& report, const RowSet& rows) const;

    // The headings over the blocks being emitted.
    Headings& headings() { return m_headings; }

    // The blocks of the area's sections that are not suppressed for the context, shifted right by x.
    void emitArea(const Report& report, const Area& area, const EvaluationContext& context, double x,
                  PageItem::Role role, QVector<Block>& blocks);

    // The blocks of the report's areas of the kind: its page header or footer.
    QVector<Block> pageArea(const Report& report, AreaKind kind, const EvaluationContext& context);

private:
    void emitSection(const Report& report, const Section& section, const EvaluationContext& context, double x,
                     PageItem::Role role, QVector<Block>& blocks);
    PageItem itemFor(const ReportObject& object, const EvaluationContext& context, double x);

    const Report& m_report;
    ReportConnections& m_connections;
    Headings m_headings;       // over the blocks being emitted
    QVector<double> m_growths; // emitSection's, kept to spare an allocation a section
    TextFitter m_fitter;
    QDate m_printDate;
};

} // namespace ReportLayout
} // namespace Korvane::Reporting
