#pragma once

#include "GeneratedHousehold.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <memory>
#include <optional>

namespace Korvane {

namespace Reporting {
struct RenderedReport;
}

namespace ReportSamples {

struct Printed
{
    QString templateFile; // the template's file name, "crBodyWeight.rpt"
    QString title;
    std::shared_ptr<const Reporting::RenderedReport> report;
    QString chartStyle; // a chart report printed in one more of its styles, "Regular Line Graph"
    QString subject;    // what a report printed once more for a part of the household shows, "Longest Activity"
};

// Prints every template of the reports folder as the program prints it, for the household
// fixture's user over a fresh database: the testing reports as the View command of "Testing
// Reports" prints them, every other template through its report key, all with details and charts.
// Each printed report comes back once, and with ChartStyles::Every each chart report once more in every
// other chart style its window offers (the testing reports, the activity report). The activity report
// prints once more for the household's longest activity name, as subject "Longest Activity". A template that
// printed nothing, and every message the printing raised, are added to problems.
enum class ChartStyles
{
    Every,
    TemplatesOnly,
};
// With a seed, the household is the one of that kind GeneratedHousehold makes of the fixture from that seed.
QVector<Printed> printAll(const QString& reportsFolder, QStringList& problems, ChartStyles styles = ChartStyles::Every,
                          std::optional<quint32> seed = std::nullopt, HouseholdKind kind = HouseholdKind::Scripts);

} // namespace ReportSamples
} // namespace Korvane
