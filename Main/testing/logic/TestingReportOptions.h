#pragma once

#include "ReportObject.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

namespace Korvane::TestingReports {

// The six test-history reports of "Testing Reports", in the order of its report list.
enum class Report
{
    Measurements,
    BodyFat,
    BodyWeight,
    IdealWeight,
    HeartRateReserve,
    CardioTarget,
};

struct ReportEntry
{
    Report report;
    QString name;            // as the report list shows it, and the saved options' name
    QString key;             // the report class's key
    QStringList chartStyles; // what the chart-style list offers for it, in order
};

const QVector<ReportEntry>& reports();
// The report of a name, compared exactly, letter case and blanks included.
std::optional<Report> reportNamed(const QString& name);
const ReportEntry& entry(Report report);

// The chart styles the window lists when it loads, before any report's own.
const QStringList& initialChartStyles();

enum class HeartMethod
{
    None,
    Reserve,    // "HRR"
    PercentMax, // "% Max"
};

// The window's choices as a run reads them; a check box holds 0, 1 or 2.
struct Choices
{
    QString reportName;
    int showChart = 0;
    int showDetails = 0;
    int dateRange = 0;
    int target = 0;
    int autoAxis = 0;
    QDate from;
    QDate to;
    QString chartStyle;
    QString minText;
    QString maxText;
    HeartMethod heartMethod = HeartMethod::None;
};

// The days a run covers: the From day alone unless Date Range is checked.
struct Period
{
    QDate first;
    QDate last;
};
Period periodOf(const Choices& choices);

// The graph type that a chart-style text gives a report's charts; nothing when the text leaves the
// report object's graph type as an earlier run set it.
std::optional<qint16> graphType(Report report, const QString& chartStyle);

// The signed-in user as the report options name them.
struct Reader
{
    qint32 traineeId = 0;
    QString lastName;
    QString sex;
};

// Sets the report's options from the choices, in the order the report class takes them, and
// prints it. A Min or Max text that is no number fails with an AppError before anything is printed.
bool printReport(const Choices& choices, Report report, const Reader& reader, ReportObject& object);

} // namespace Korvane::TestingReports
