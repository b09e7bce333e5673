/*
 * Holds an opened report as its own copy of the template and changes that copy until it is
 * rendered. Parameters, database path, suppressed parts and chart settings are checked and stored
 * here, and render() and checkDatabase() pass the whole object on to the layout and data code.
 * Subreports are built as further Report objects in the constructor, so each carries its own
 * state. Whatever should show in the pages must be set before render() is called.
 */
#include "Report.h"

#include "ReportError.h"
#include "data/ReportData.h"
#include "layout/RenderedReport.h"
#include "layout/ReportLayout.h"

#include <QFileInfo>

namespace Korvane::Reporting {

void ReportChart::setStyle(int code)
{
    // Checked before the assignment, so a refused code leaves the earlier style in place.
    if (!ChartStyle::isKnown(code)) {
        refuse(ReportErrorNumber::UnsuitedValue, QStringLiteral("%1 is not a chart style.").arg(code));
    }
    m_settings.style = code;
}

std::unique_ptr<Report> Report::open(const QString& path)
{
    return std::make_unique<Report>(ReportTemplate::load(path), path);
}

// The size is read from m_definition because the argument has been moved from by then. This relies
// on m_definition being declared before m_parameters. Each parameter starts as an invalid
// QVariant.
Report::Report(ReportTemplate definition, QString path)
    : m_definition(std::move(definition)), m_path(std::move(path)), m_parameters(m_definition.parameters.size())
{
    for (auto it = m_definition.subreports.begin(); it != m_definition.subreports.end(); ++it) {
        // Copies the subreport's template, and the new Report does the same for subreports of its
        // own. Chart settings are held by shared pointer, so the copy still shares them until
        // charts() separates them.
        m_subreports.emplace(it.key(), std::make_unique<Report>(**it, m_path));
    }
}

Report::~Report() = default;

// Gives the same object at each call, so settings made on a subreport add up. This report keeps
// ownership.
Report& Report::openSubreport(const QString& name)
{
    const auto found = m_subreports.find(name);
    if (found == m_subreports.end()) {
        refuse(ReportErrorNumber::NoSuchPart,
               QStringLiteral("The report %1 has no subreport named \"%2\".").arg(QFileInfo(m_path).fileName(), name));
    }
    return *found->second;
}

const Report& Report::subreport(const QString& name) const
{
    return *m_subreports.at(name); // the template names only subreports it has
}

void Report::locateTable(int index, const QString& databasePath)
{
    // Only table 1 can be located, and only if the template names a table: index 2 is refused in
    // any report.
    if (index != 1 || m_definition.table.name.isEmpty()) {
        refuse(ReportErrorNumber::NoSuchPart,
               QStringLiteral("The report %1 has no table %2.").arg(QFileInfo(m_path).fileName()).arg(index));
    }
    if (!QFileInfo(databasePath).isFile()) {
        refuse(ErrorNumber::FileNotFound, QStringLiteral("The database %1 was not found.").arg(databasePath));
    }
    m_databasePath = databasePath;
}

void Report::checkDatabase() const
{
    if (m_definition.table.name.isEmpty()) {
        return;
    }
    // A named local, so that the connections last until the check has returned.
    ReportConnections connections;
    ReportData::check(*this, connections.forPath(m_databasePath));
}

void Report::setParameter(int position, const QVariant& value)
{
    if (position < 1 || position > m_parameters.size()) {
        refuse(
            ReportErrorNumber::NoSuchPart,
            QStringLiteral("The report %1 has no parameter field %2.").arg(QFileInfo(m_path).fileName()).arg(position));
    }
    const ParameterField& field = m_definition.parameters.at(position - 1);
    // The type itself is compared and nothing is converted: the text "12" is refused for an
    // Integer field, and so is the double 12.0, while the int 12 suits both Integer and Number.
    const int type = value.typeId();
    bool suits = false;
    switch (field.type) {
    case ParameterType::Text:
        suits = type == QMetaType::QString;
        break;
    case ParameterType::Date:
        suits = type == QMetaType::QDate || type == QMetaType::QDateTime;
        break;
    case ParameterType::Integer:
        suits = type == QMetaType::Int || type == QMetaType::Short || type == QMetaType::LongLong ||
                type == QMetaType::UInt || type == QMetaType::UShort;
        break;
    case ParameterType::Number:
        suits = type == QMetaType::Double || type == QMetaType::Float || type == QMetaType::Int ||
                type == QMetaType::LongLong || type == QMetaType::Short;
        break;
    }
    if (!suits) {
        refuse(ReportErrorNumber::UnsuitedValue,
               QStringLiteral("The value %1 does not suit parameter field %2 (%3) of the report %4.")
                   .arg(value.toString())
                   .arg(position)
                   .arg(field.name, QFileInfo(m_path).fileName()));
    }
    // Positions count from 1 and the vector from 0. Only a Date field lets a QDateTime through,
    // and its time of day is dropped here.
    m_parameters[position - 1] = type == QMetaType::QDateTime ? QVariant(value.toDateTime().date()) : value;
}

void Report::setAreaSuppressed(int number, bool suppressed)
{
    if (number < 1 || number > m_definition.areas.size()) {
        refuse(ReportErrorNumber::NoSuchPart,
               QStringLiteral("The report %1 has no area %2.").arg(QFileInfo(m_path).fileName()).arg(number));
    }
    m_definition.areas[number - 1].suppressed = suppressed;
}

void Report::setAreaSuppressed(const QString& name, bool suppressed)
{
    area(name).suppressed = suppressed;
}

// Gives the first area with exactly this name. No return follows the refusal, because refuse does
// not come back.
Area& Report::area(const QString& name)
{
    for (Area& area : m_definition.areas) {
        if (area.name == name) {
            return area;
        }
    }
    refuse(ReportErrorNumber::NoSuchPart,
           QStringLiteral("The report %1 has no area named \"%2\".").arg(QFileInfo(m_path).fileName(), name));
}

// Searches all areas and changes the first section of that name only.
void Report::setSectionSuppressed(const QString& name, bool suppressed)
{
    for (Area& area : m_definition.areas) {
        for (Section& section : area.sections) {
            if (section.name == name) {
                section.suppressed = suppressed;
                return;
            }
        }
    }
    refuse(ReportErrorNumber::NoSuchPart,
           QStringLiteral("The report %1 has no section named \"%2\".").arg(QFileInfo(m_path).fileName(), name));
}

// The returned charts refer to settings owned by this report and must not be used after it is
// gone.
std::vector<ReportChart> Report::charts()
{
    std::vector<ReportChart> found;
    for (Area& area : m_definition.areas) {
        for (Section& section : area.sections) {
            for (ReportObject& object : section.objects) {
                if (object.chart) {
                    // A subreport shares its template's chart settings with the template: it gets
                    // its own before they change.
                    if (object.chart.use_count() > 1) {
                        // For a newly opened subreport the count is 2, its own pointer and the
                        // template's. After the copy this report is the sole holder, so a later
                        // call copies nothing and charts handed out earlier stay valid.
                        object.chart = std::make_shared<ChartSettings>(*object.chart);
                    }
                    // Must follow the copy above, or the chart would refer to the shared settings.
                    found.emplace_back(*object.chart);
                }
            }
        }
    }
    return found;
}

std::shared_ptr<const RenderedReport> Report::render() const
{
    return ReportLayout::layOut(*this);
}

} // namespace Korvane::Reporting
