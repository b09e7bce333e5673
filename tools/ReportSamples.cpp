/*
 * Prints the report templates of a folder over a household loaded into a new temporary database,
 * and returns the rendered reports with a list of problems. printAll first puts its own prompt
 * backend and viewer in place, fills the database and sets the program's globals, since the print
 * steps read all of these. Each report a step prints reaches Collector through the viewer's
 * provider, filed under the chart style and subject set at that moment. The steps share the
 * activity work file: it is built for all activities first and for a single one last, so their
 * order matters.
 */
#include "ReportSamples.h"

#include "GeneratedHousehold.h"

#include "VantorReportObject.h"
#include "testing/logic/TestingReportRun.h"

#include "ReportCatalogue.h"
#include "ReportViewer.h"
#include "activity/logic/ActivityReportOptions.h"
#include "activity/logic/ActivityReportWorkFile.h"
#include "clsVantorReports.h"
#include "layout/RenderedReport.h"

#include "core/Database.h"
#include "core/Deliverable.h"
#include "core/Prompts.h"
#include "core/Schema.h"
#include "core/SignIn.h"
#include "users/logic/Provisioning.h"
#include "worksheets/logic/ScheduleWorkFile.h"
#include "worksheets/logic/WorkSheetWorkFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QTemporaryDir>

#include <functional>
#include <optional>

namespace Korvane::ReportSamples {
namespace {

using namespace TestingReports;

// The fixture's user, at the longest names its boxes take, and the two years it covers.
constexpr qint32 kUser = 7;
// Used when no seed is given. Both names are 24 characters long, the same length
// GeneratedHousehold gives its own with name(24).
const QString kFirstName = QStringLiteral("Marie-Thérèse Anaïs Noël");
const QString kLastName = QStringLiteral("O'Sullivan-Brontë de Roy");
// GeneratedHousehold spreads its readings over the same two days, kept there as kFirstDay and
// kLastDay, so the two pairs have to change together.
const QDate kFrom(2024, 7, 1);
const QDate kTo(2026, 6, 30);

// Keeps each report the viewer is given, by template, chart style and subject.
class Collector : public ReportViewer
{
public:
    void loadReport(std::shared_ptr<const Reporting::RenderedReport> report, const QString& title) override
    {
        // Only the file name is kept, because printAll compares it with the bare names of the
        // folder's listing.
        const QString file = QFileInfo(report->sourcePath).fileName();
        for (Printed& earlier : m_printed) {
            if (earlier.templateFile == file && earlier.chartStyle == m_chartStyle && earlier.subject == m_subject) {
                // A repeated print takes the place of the earlier one, so the list holds one
                // report for each template, style and subject, in the order of their first prints.
                earlier = {file, title, std::move(report), m_chartStyle, m_subject};
                return;
            }
        }
        m_printed.append({file, title, std::move(report), m_chartStyle, m_subject});
    }
    void showModeless() override {}
    void showModal() override {}

    const QVector<Printed>& printed() const { return m_printed; }
    // The chart style of the reports given from now on; empty for the reports' own prints.
    void setChartStyle(const QString& style) { m_chartStyle = style; }
    // What the reports given from now on show of the household; empty for the whole of it.
    void setSubject(const QString& subject) { m_subject = subject; }

private:
    QVector<Printed> m_printed;
    QString m_chartStyle;
    QString m_subject;
};

// A run of "Testing Reports" and the template it prints.
struct TestingRun
{
    const char* report;
    const char* sex;
    const char* style;
    // The run is not told this name. It tells printThroughKeys which templates to leave out, so a
    // wrong name here would leave that template unprinted there.
    const char* templateFile;
};

// "BodyFat Report" stands twice because its template depends on the sex.
const TestingRun kTestingRuns[] = {
    {"BodyWeight Report", "F", "Line Chart w/Markers", "crBodyWeight.rpt"},
    {"BodyFat Report", "M", "Line Chart w/Markers", "crBodyFat.rpt"},
    {"BodyFat Report", "F", "3D Bar Graph", "crBodyFatFemale.rpt"},
    {"Measurements Report", "F", "3D Bar Graph", "crMeasurements.rpt"},
    {"Ideal BodyWeight", "F", "Line Chart w/Markers", "crRelativeBodyWeight.rpt"},
    {"Heart Rate Reserve", "F", "Line Chart w/Markers", "crHeartRateReserve.rpt"},
    {"Cardio Target H/R", "F", "Line Chart w/Markers", "crTargetHeartRange.rpt"},
};

// The sheets printed over a fill of their work tables, as their windows fill them: the first week of
// March's workout sheet, March's schedule, and the workouts done from 23 February to 8 March.
std::optional<SheetFill> sheetFill(const QString& key)
{
    // A Monday, from which the ranges below are counted: days 0 to 6 are 2 to 8 March, days -1 to
    // 29 are 1 to 31 March, and days -7 to 6 start on 23 February. The last range takes in 27
    // February, the day whose cardio workout GeneratedHousehold lengthens.
    const QDate monday(2026, 3, 2);
    const QSqlDatabase db = Database::connection();
    const auto named = [](std::function<qint64()> run) {
        return SheetFill{QStringLiteral("ReportSamples"), QStringLiteral("sheetFill"), std::move(run)};
    };
    if (key == QLatin1String("WorkOuts")) {
        // The fill runs only after this function has returned, so the closure takes the connection
        // and the date by value.
        return named([=] {
            return WorkSheetWorkFile(db).fill(WorkSheetWorkFile::Selection::Scheduled,
                                              {kUser, 0, SheetDates::between(monday, monday.addDays(6))});
        });
    }
    if (key == QLatin1String("Schedule")) {
        return named([=] {
            return ScheduleWorkFile(db).fill(ScheduleWorkFile::Selection::Period,
                                             {kUser, 0, SheetDates::between(monday.addDays(-1), monday.addDays(29))});
        });
    }
    if (key == QLatin1String("EnteredWorkouts")) {
        return named([=] {
            return WorkSheetWorkFile(db).fill(WorkSheetWorkFile::Selection::Completed,
                                              {kUser, 0, SheetDates::between(monday.addDays(-7), monday.addDays(6))});
        });
    }
    // Without a fill, printThroughKeys prints the key with a plain PrintReport.
    return std::nullopt;
}

bool printedByTestingRun(const QString& templateFile)
{
    // The test is on the template and not on the report key, so a key with one template listed
    // here still prints its other one.
    return std::any_of(std::begin(kTestingRuns), std::end(kTestingRuns),
                       [&](const TestingRun& run) { return templateFile == QLatin1String(run.templateFile); });
}

// Every template printed through its report key, but the testing reports'.
void printThroughKeys(QStringList& problems, const QString& lastName)
{
    // Built once, before the loop, for all activities over the two years; printActivityChartStyles
    // builds nothing itself and comes after this. An empty result is noted and the printing goes
    // on.
    if (!ActivityReportWorkFile(Database::connection())
             .build({kUser, ActivityReportWorkFile::AllActivities, kFrom, kTo})) {
        problems << QStringLiteral("The fixture holds no activities.");
    }

    // One object serves all the keys, so the options set here hold for each print; in the loop
    // only the sex changes.
    clsVantorReports reports;
    reports.setTraineeId(kUser);
    reports.setLastName(lastName);
    reports.setBegDate(kFrom);
    reports.setEndDate(kTo);
    reports.setShowDetails(true);
    reports.setShowChart(true);
    reports.setTargetValues(true);
    reports.setActivityReport(ActivityReportWorkFile::AllActivities);
    reports.ShowWorkSheets({1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
    for (const auto set : {&clsVantorReports::setShowStretching, &clsVantorReports::setShowCardio,
                           &clsVantorReports::setPreviousWorkOut, &clsVantorReports::setWorkOutLines,
                           &clsVantorReports::setCardioSheet, &clsVantorReports::setStretchingLines}) {
        (reports.*set)(true); // every section of the workout sheet shows
    }
    for (const CatalogueEntry& entry : ReportCatalogue::entries()) {
        // The order matches the loop below: 0 is the men's template with "M", 1 the women's with
        // "F". An entry with both is printed twice, and an empty name is skipped.
        const QStringList files{entry.templateFile, entry.womensTemplateFile};
        for (int sex = 0; sex < 2; ++sex) {
            if (files.at(sex).isEmpty() || printedByTestingRun(files.at(sex)) ||
                !QFileInfo::exists(QDir(g().gstrReportsLoc).filePath(files.at(sex)))) {
                continue;
            }
            reports.setTraineeSex(sex == 0 ? QStringLiteral("M") : QStringLiteral("F"));
            if (entry.key == QLatin1String("PreviewWorkOut")) {
                reports.BuildPreview(
                    QStringLiteral("Preview"), QStringLiteral("Programme d'hiver à Montréal"),
                    QStringLiteral("Force et hypertrophie"), QStringLiteral("Lundi : haut du corps à l'aube"),
                    QStringLiteral("Préparation marathon d'automne"), QStringLiteral("Endurance training"),
                    QStringLiteral("Séance longue du jeudi soir"), QStringLiteral("Étirements du soir d'Héloïse"),
                    QStringLiteral("Souplesse"), QStringLiteral("Récupération après la course"));
            } else if (const auto fill = sheetFill(entry.key)) {
                if (reports.ShowFilled(entry.key, *fill, ViewerMode::Modeless) != FilledReport::Shown) {
                    problems << QStringLiteral("The fixture fills nothing for \"%1\".").arg(entry.key);
                }
            } else if (entry.key != QLatin1String("ResultsWorkSheet")) { // the completed workouts' template again
                // The completed workouts' key is left out because Collector keeps one report for
                // each template, style and subject, so one print would replace the other.
                reports.PrintReport(entry.key);
            }
        }
    }
}

// One testing report in a chart style, as the View command of "Testing Reports" prints it.
void runTestingReport(ReportRun& run, const TestingRun& report, const QString& chartStyle, const QString& lastName)
{
    Choices made;
    made.reportName = QLatin1String(report.report);
    made.showChart = 1;
    made.showDetails = 1;
    made.dateRange = 1;
    made.target = 1;
    made.autoAxis = 1;
    made.from = kFrom;
    made.to = kTo;
    // The style comes from the caller and not from the run's own entry, so that
    // printTestingChartStyles can go through the others.
    made.chartStyle = chartStyle;
    made.heartMethod = HeartMethod::Reserve;
    run.run(made, Reader{kUser, lastName, QLatin1String(report.sex)}, [](const QString&) {});
}

// The testing reports, as the View command of "Testing Reports" prints them.
void printTestingReports(const QString& lastName)
{
    ReportRun run([] { return std::make_unique<VantorReportObject>(); });
    for (const TestingRun& report : kTestingRuns) {
        // The collector's style stays empty here, so these are filed as the reports' own prints
        // although each has a style.
        runTestingReport(run, report, QLatin1String(report.style), lastName);
    }
}

// ---- Every chart style of the chart reports --------------------------------------------------------

// The testing reports once more in each style their window offers but the one printed already.
void printTestingChartStyles(Collector& collector, const QString& lastName)
{
    ReportRun run([] { return std::make_unique<VantorReportObject>(); });
    for (const TestingRun& report : kTestingRuns) {
        const std::optional<Report> which = reportNamed(QLatin1String(report.report));
        // A report name that is not known gives an empty list and so no prints.
        for (const QString& style : which ? entry(*which).chartStyles : QStringList()) {
            if (style == QLatin1String(report.style)) {
                continue;
            }
            // Set before the run, because Collector reads the style when the report arrives.
            collector.setChartStyle(style);
            runTestingReport(run, report, style, lastName);
        }
    }
    // Cleared so that later prints are not filed under the last style.
    collector.setChartStyle({});
}

// The activity report of every activity in each style its window offers, as its Load sets them.
void printActivityChartStyles(Collector& collector)
{
    VantorReportObject reports;
    // No style is left out here: the print made through the key is filed under an empty style, so
    // none of these replaces it.
    for (const QString& style : ActivityChartStyles::listed()) {
        collector.setChartStyle(style);
        ActivityReportForm form;
        form.showChart = true;
        form.chartStyle = style;
        form.autoAxis = true;
        form.showDetails = true;
        form.activity = ActivityReportWorkFile::AllActivities;
        ActivityReportOptions::apply(form, reports);
        reports.PrintReport(QStringLiteral("ActivityLog"));
    }
    collector.setChartStyle({});
}

// ------------------------------------------------------------------------------------------------------

// The activity report of the household's longest activity name alone, whose page heading names it:
// the longest as the heading prints it, in the program's font in bold.
void printLongestActivity(Collector& collector, QStringList& problems)
{
    const QStringList names = ActivityReportWorkFile(Database::connection()).activityNames(kUser);
    QFont bold;
    bold.setBold(true);
    const QFontMetricsF metrics(bold);
    // Widths are compared, not character counts: 46 letters "M" can be wider than 60 letters "i".
    const auto longest = std::max_element(names.begin(), names.end(), [&](const QString& a, const QString& b) {
        return metrics.horizontalAdvance(a) < metrics.horizontalAdvance(b);
    });
    // With no names, max_element returns the end, which must not be dereferenced; the test comes
    // first so that build is then not reached.
    if (longest == names.end() ||
        !ActivityReportWorkFile(Database::connection()).build({kUser, *longest, kFrom, kTo})) {
        problems << QStringLiteral("The fixture holds no activities.");
        return;
    }
    VantorReportObject reports;
    ActivityReportForm form;
    form.showChart = true;
    form.autoAxis = true;
    form.showDetails = true;
    form.activity = *longest;
    ActivityReportOptions::apply(form, reports);
    // Without a subject this print would replace the report of all activities, which has the same
    // template and an empty style.
    collector.setSubject(QStringLiteral("Longest Activity"));
    reports.PrintReport(QStringLiteral("ActivityLog"));
    collector.setSubject({});
}

} // namespace

QVector<Printed> printAll(const QString& reportsFolder, QStringList& problems, ChartStyles styles,
                          std::optional<quint32> seed, HouseholdKind kind)
{
    // Nobody is there to answer a prompt, so its text becomes a problem and the answer is Cancel.
    Prompts::setBackend([&problems](const PromptRequest& request) {
        problems << QString(request.text).replace(QLatin1Char('\r'), QLatin1Char(' '));
        return PromptAnswer::Cancel;
    });
    Collector collector;
    // The provider hands out a pointer to a local object, so it is taken back below before the
    // function returns.
    ReportViewer::setProvider([&collector] { return &collector; });

    // Holds the database and the deliverables, and is deleted with its contents when the function
    // returns.
    QTemporaryDir folder;
    Deliverable::setFolder(folder.path());
    const QString path = QDir(folder.path()).filePath(QStringLiteral("Pacewell-Data.mdb"));
    Schema::create(path);
    std::optional<GeneratedHousehold> generated;
    if (seed) {
        generated.emplace(*seed, kind);
    }
    // The generated names exist as soon as the object is made, so the user can be provisioned with
    // them before apply runs.
    const QString firstName = generated ? generated->firstName() : kFirstName;
    const QString lastName = generated ? generated->lastName() : kLastName;
    {
        // This handle ends with the block, well before Database::close.
        const QSqlDatabase db = Database::open(path);
        Provisioning::provision(db, kUser, firstName, lastName, {});
        QFile fixture(QStringLiteral(KORVANE_TEST_FIXTURES "/reports/household.sql"));
        if (!fixture.open(QIODevice::ReadOnly)) {
            problems << QStringLiteral("The fixture %1 cannot be read.").arg(fixture.fileName());
        }
        // The script has to run before apply, which reads the fixture's temporary tables over this
        // same connection.
        Sql::execScript(QString::fromUtf8(fixture.readAll()), db);
        if (generated) {
            generated->apply(db);
        }
    }
    g().glngTrainerId = kUser;
    g().gstrFirstName = firstName;
    g().gstrLastName = lastName;
    g().gstrDatabaseLoc = path;
    // printThroughKeys looks for the templates here, so this is set before the first print; the
    // path is absolute so that it does not depend on the working folder.
    g().gstrReportsLoc = QDir(reportsFolder).absolutePath();

    printThroughKeys(problems, lastName);
    printTestingReports(lastName);
    if (styles == ChartStyles::Every) {
        printTestingChartStyles(collector, lastName);
        printActivityChartStyles(collector);
    }
    // Comes last because it builds the activity work file anew for one activity, and the chart
    // styles above need all of them.
    printLongestActivity(collector, problems);
    Database::close();
    ReportViewer::setProvider({});

    // The reports are held by shared pointers, so they outlive the collector.
    const QVector<Printed> printed = collector.printed();
    // Catches templates that no step reached, such as one in neither the catalogue nor the testing
    // runs. A print in any style or subject counts.
    for (const QString& file : QDir(reportsFolder).entryList({QStringLiteral("*.rpt")}, QDir::Files)) {
        if (std::none_of(printed.begin(), printed.end(), [&](const Printed& p) { return p.templateFile == file; })) {
            problems << QStringLiteral("%1 printed nothing.").arg(file);
        }
    }
    return printed;
}

} // namespace Korvane::ReportSamples
