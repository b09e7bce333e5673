// A large household at a glance: six people with twenty years of every daily entry each, and their first
// member opening "All History", the completed workouts list and the Body Weight Log over all of their
// dates, one after the other, round after round, each closed before the next opens, as a person looks
// through them. Each round prints each window's time from opening until it is painted (the report's until
// its first page is painted, and until the rest is laid out while the first is read) and the resident
// memory after the three have closed.
// Then each testing report once over all of the member's dates: until its first page is painted, until
// its last page is laid out while the window goes on answering, the peak resident memory while it is
// open over the program's before it, and the longest the event loop went without answering meanwhile;
// then the report printed to a PDF file and exported as one from its viewer, as a person prints and
// exports it, each with the longest the event loop went without answering while it wrote.
// Targets: All History in at most 500 ms, the Body Weight Log's first page in at most 300 ms (medians over
// the rounds), every testing report's first page in at most 250 ms, its longest stall at most 100 ms
// while it is laid out, printed and exported, and its peak memory at most 250 MB over the program's, and
// resident memory after the last round within 10 MB of that after the first.
//   build/bench/bench_household [PEOPLExYEARS] [style=K] [ROUNDS [DAYS]]
// PEOPLExYEARS is the household, 6x20 by default (8x30: eight people with thirty years each); 20 rounds. The
// testing reports chart in the K-th style each offers (3: the 3D bars; 4: the body fat pie, the others' 3D bars with
// sides), the first by default.
// The smoke run takes two rounds in a household of two with a month each.
#include "BenchMain.h"
#include "Growth.h"
#include "LoopStalls.h"
#include "PeakMemory.h"
#include "ProgramFolder.h"

#include "VantorReportObject.h"
#include "clsVantorReports.h"
#include "history/frmRurHistory.h"
#include "testing/logic/TestingReportOptions.h"
#include "testing/logic/TestingWorkFiles.h"
#include "viewer/ReportViewerControl.h"
#include "viewer/frmVantorReports.h"
#include "worksheets/frmExerciseResults.h"

#include "core/Database.h"
#include "core/MemoryReturn.h"
#include "core/SignIn.h"

#include "WindowRules.h"
#include "dialogs/FileChooser.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsView>
#include <QPrinter>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

using namespace Korvane;

namespace {

constexpr qint32 kMember = 1;

// Milliseconds from opening a window until it is painted; the window is closed and gone afterwards.
double openAndClose(const std::function<QWidget*()>& open)
{
    QElapsedTimer clock;
    clock.start();
    QWidget* window = open();
    Bench::paintNow(window);
    const double milliseconds = clock.nsecsElapsed() / 1e6;
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return milliseconds;
}

// The time from the clock's start until the first page of the viewer's pages has been painted: until
// the first event after the first paint of its pages' view with a page in it.
class FirstPagePainted : public QObject
{
public:
    FirstPagePainted(const QElapsedTimer& clock) : m_clock(clock)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~FirstPagePainted() override { QCoreApplication::instance()->removeEventFilter(this); }

    void watch(ReportViewerControl* control)
    {
        m_control = control;
        m_pages = control->findChild<QGraphicsView*>()->viewport();
    }
    // Milliseconds; 0 before the page has been painted.
    double milliseconds() const { return m_milliseconds; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (m_painted && m_milliseconds == 0) {
            m_milliseconds = m_clock.nsecsElapsed() / 1e6;
        } else if (m_pages != nullptr && watched == m_pages && event->type() == QEvent::Paint &&
                   m_control->pageCount() > 0) {
            m_painted = true;
        }
        return false;
    }

private:
    const QElapsedTimer& m_clock;
    ReportViewerControl* m_control = nullptr;
    QWidget* m_pages = nullptr;
    bool m_painted = false;
    double m_milliseconds = 0;
};

// The Body Weight Log of every weighing of the member, as the testing reports print it: its work table
// filled, then the report with its details and chart, shown by the viewer window.
QWidget* showBodyWeightLog(const QDate& first, const QDate& last)
{
    TestingReports::WorkFiles::fillBodyWeight(kMember, {first, last});
    clsVantorReports reports;
    reports.setBegDate(first);
    reports.setEndDate(last);
    reports.setDateRange(true);
    reports.setLastName(g().gstrLastName);
    reports.setTraineeId(kMember);
    reports.setShowChart(true);
    reports.setShowDetails(true);
    if (!reports.ShowReport(QStringLiteral("BodyWeight"))) {
        std::fprintf(stderr, "The Body Weight Log was not shown.\n");
        std::exit(1);
    }
    return frmVantorReports::loaded();
}

// A report written out of its viewer, as a person prints or exports it.
struct Written
{
    double milliseconds = 0; // from the command until the file is in place
    double longestStall = 0; // ms the event loop went at the most without answering meanwhile
};

// The ways a report leaves its viewer for a file: printed on a printer that prints to a PDF file, and
// exported as a PDF file.
struct WayOut
{
    const char* name;
    void (*write)(ReportViewerControl& control, const QString& path);
};

const WayOut kWaysOut[] = {
    {"print",
     [](ReportViewerControl& control, const QString& path) {
         ReportViewerControl::setPrinterChooser([path](QPrinter& printer, QWidget*) {
             printer.setOutputFormat(QPrinter::PdfFormat);
             printer.setOutputFileName(path);
             return true;
         });
         control.printReport();
         ReportViewerControl::setPrinterChooser({});
     }},
    {"export",
     [](ReportViewerControl& control, const QString& path) {
         FileChooser::setNextFileName(path);
         control.exportReport();
     }},
};

// The report of the viewer written to a file of a folder of its own the way given, the event loop watched
// meanwhile; the file removed after. A way that writes no file ends the benchmark: its figures would say
// nothing.
Written writtenOut(ReportViewerControl& control, const WayOut& way, const QString& report)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("report.pdf"));
    QElapsedTimer clock;
    clock.start();
    Bench::LoopStalls stalls;
    way.write(control, path);
    Written written{clock.nsecsElapsed() / 1e6, stalls.longestMilliseconds()};
    if (QFileInfo(path).size() == 0) {
        std::fprintf(stderr, "The %s of %s wrote no file.\n", way.name, qPrintable(report));
        std::exit(1);
    }
    return written;
}

// What a testing report took, over every date of the member.
struct ReportRun
{
    QString name;
    double firstPage = 0;    // ms from the work table's fill until the first page was painted
    double whole = 0;        // ms until the last page was laid out
    double peak = 0;         // MB resident at the most while it was open, over the program's before it
    double longestStall = 0; // ms the event loop went at the most without answering
    int pages = 0;
    std::vector<Written> written; // by the ways out (kWaysOut)
};

// Each testing report over every date of the member, as the testing reports print them, the viewer
// answering while the rest of the pages are laid out; the viewer closed after each.
std::vector<ReportRun> timeTheTestingReports(const QDate& first, const QDate& last, int chartStyle)
{
    namespace T = TestingReports;
    const T::Period period{first, last};
    const std::pair<T::Report, std::function<bool()>> reports[] = {
        {T::Report::BodyWeight, [&] { return T::WorkFiles::fillBodyWeight(kMember, period); }},
        {T::Report::BodyFat, [&] { return T::WorkFiles::fillBodyFat(kMember, T::WorkFiles::Sex::Women, period); }},
        {T::Report::Measurements,
         [&] { return T::WorkFiles::fillMeasurements(kMember, period) == T::WorkFiles::MeasurementsFound::Both; }},
        {T::Report::IdealWeight, [&] { return T::WorkFiles::fillIdealWeight(kMember, period); }},
        {T::Report::HeartRateReserve, [&] { return T::WorkFiles::fillHeartRateReserve(kMember, period); }},
        {T::Report::CardioTarget,
         [&] { return T::WorkFiles::fillCardioTargets(kMember, T::HeartMethod::Reserve, period); }},
    };
    std::vector<ReportRun> runs;
    for (const auto& [report, fill] : reports) {
        const T::ReportEntry& entry = T::entry(report);
        QCoreApplication::processEvents();
        const double before = Bench::PeakMemory::residentMegabytes();
        Bench::PeakMemory::start();
        QElapsedTimer clock;
        clock.start();
        FirstPagePainted painted(clock);
        VantorReportObject object;
        T::Choices choices;
        choices.reportName = entry.name;
        choices.showChart = 1;
        choices.showDetails = 1;
        choices.dateRange = 1;
        choices.from = first;
        choices.to = last;
        choices.chartStyle = entry.chartStyles.value(chartStyle - 1, entry.chartStyles.value(0));
        choices.heartMethod = T::HeartMethod::Reserve;
        if (!fill()) {
            std::printf("  %-24s not printed (no rows)\n", qPrintable(entry.name));
            continue;
        }
        Bench::LoopStalls stalls;
        if (!T::printReport(choices, report, {kMember, g().gstrLastName, QStringLiteral("F")}, object)) {
            std::printf("  %-24s not printed (no rows)\n", qPrintable(entry.name));
            continue;
        }
        object.showViewer();
        auto* viewer = frmVantorReports::loaded();
        ReportViewerControl* control = viewer->viewer();
        painted.watch(control);
        while (painted.milliseconds() == 0 || !control->laidOut()) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        ReportRun run;
        run.name = entry.name;
        run.firstPage = painted.milliseconds();
        run.whole = clock.nsecsElapsed() / 1e6;
        run.longestStall = stalls.longestMilliseconds();
        run.pages = control->pageCount();
        run.peak = Bench::PeakMemory::peakMegabytes() - before;
        std::printf("  %-24s first page %8.1f ms, all %5d pages laid out %9.1f ms, peak %7.1f MB over %6.1f MB, "
                    "longest stall %7.1f ms\n",
                    qPrintable(run.name), run.firstPage, run.pages, run.whole, run.peak, before, run.longestStall);
        for (const WayOut& way : kWaysOut) {
            run.written.push_back(writtenOut(*control, way, run.name));
            std::printf("  %-24s %-6s %9.1f ms, longest stall %7.1f ms\n", "", way.name,
                        run.written.back().milliseconds, run.written.back().longestStall);
        }
        std::fflush(stdout);
        runs.push_back(run);
        viewer->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return runs;
}

// The household: PEOPLExYEARS among the arguments (6x20 when none), style=K the chart style of the testing reports,
// the rest the rounds and the days.
struct Household
{
    int users = 0;
    int days = 0;
    int rounds = 0;
    int chartStyle = 1; // the K-th of the styles each report offers, its first where it offers fewer
};

Household householdOf(int argc, char** argv)
{
    Household household{Bench::sized(6, 2), Bench::sized(7305, 30), Bench::sized(20, 2)};
    std::vector<int> given;
    for (int a = 1; a < argc; ++a) {
        const QString argument = QString::fromLocal8Bit(argv[a]);
        bool number = false;
        if (argument.startsWith(QLatin1String("style="))) {
            const int style = argument.mid(6).toInt(&number);
            household.chartStyle = number && style > 0 ? style : household.chartStyle;
            continue;
        }
        const QStringList size = argument.split(QLatin1Char('x'));
        if (size.size() == 2) {
            bool years = false;
            const int users = size.at(0).toInt(&number);
            const int count = size.at(1).toInt(&years);
            if (number && years && users > 0 && count > 0) {
                household.users = users;
                household.days = qRound(count * 365.25);
            }
            continue;
        }
        const int value = argument.toInt(&number);
        if (number && value > 0) {
            given.push_back(value);
        }
    }
    household.rounds = given.size() > 0 ? given.at(0) : household.rounds;
    household.days = given.size() > 1 ? given.at(1) : household.days;
    return household;
}

struct Spread
{
    double median = 0;
    double least = 0;
    double most = 0;
};

Spread spreadOf(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return {Bench::median(values), values.front(), values.back()};
}

int run(int argc, char** argv)
{
    const Household household = householdOf(argc, argv);
    const int users = household.users;
    const int rounds = household.rounds;
    const int days = household.days;
    Bench::ProgramFolder folder;
    const qint64 rows = folder.addHousehold(users, days);
    const auto closeAtTheEnd = qScopeGuard([] { Database::close(); });
    const QSqlDatabase db = Database::open(folder.databasePath());
    Database::useWriteAheadLog(db);
    g().glngTrainerId = kMember;
    g().gstrLastName = QStringLiteral("Lee");
    g().gstrReportsLoc = QStringLiteral(KORVANE_REPORTS_DIR);
    g().gstrDatabaseLoc = folder.databasePath();
    frmVantorReports::installAsReportViewer();
    const QDate last = QDate::currentDate();
    const QDate first = last.addDays(1 - days);

    std::printf("A household of %d, %d days of every entry each (%lld rows); the first member, round by round:\n",
                users, days, static_cast<long long>(rows));
    std::printf("  round  All History ms  completed list ms  Body Weight Log: first page ms, all pages ms (pages)  "
                "resident MB\n");
    std::fflush(stdout);
    std::vector<double> histories;
    std::vector<double> lists;
    std::vector<double> reports;
    std::vector<double> wholeReports;
    std::vector<double> memory;
    for (int round = 1; round <= rounds; ++round) {
        histories.push_back(openAndClose(
            [] { return frmRurHistory::LoadSelectedProfile(QStringLiteral("All History"), {}, {}, false); }));
        lists.push_back(openAndClose([] { return frmExerciseResults::showWindow(nullptr); }));
        // The first page painted, then the rest laid out while it is read, before the viewer closes.
        QElapsedTimer clock;
        clock.start();
        FirstPagePainted painted(clock);
        QWidget* viewer = showBodyWeightLog(first, last);
        ReportViewerControl* control = static_cast<frmVantorReports*>(viewer)->viewer();
        painted.watch(control);
        while (painted.milliseconds() == 0 || !control->laidOut()) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        reports.push_back(painted.milliseconds());
        wholeReports.push_back(clock.nsecsElapsed() / 1e6);
        const int pages = control->pageCount();
        viewer->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        memory.push_back(Bench::PeakMemory::residentMegabytes());
        std::printf("  %5d  %14.1f  %17.1f  %30.1f  %12.1f  (%4d)  %11.1f\n", round, histories.back(), lists.back(),
                    reports.back(), wholeReports.back(), pages, memory.back());
        std::fflush(stdout);
    }
    std::printf("The testing reports of the first member over all of their dates, once each, in the chart style %d of "
                "those each offers:\n",
                household.chartStyle);
    const std::vector<ReportRun> testingReports = timeTheTestingReports(first, last, household.chartStyle);
    if (Bench::smokeRun()) {
        return 0;
    }
    for (const auto& [what, values] :
         {std::pair<const char*, std::vector<double>*>{"All History", &histories},
          {"the completed list", &lists},
          {"the Body Weight Log to its first page", &reports},
          {"the Body Weight Log to its last page, laid out while the first is read", &wholeReports}}) {
        const Spread spread = spreadOf(*values);
        std::printf("%s: median %.1f ms (%.1f to %.1f)\n", what, spread.median, spread.least, spread.most);
    }
    Bench::printTarget(QStringLiteral("All History (median)"), spreadOf(histories).median, 500, " ms");
    Bench::printTarget(QStringLiteral("the Body Weight Log's first page (median)"), spreadOf(reports).median, 300,
                       " ms");
    for (const ReportRun& run : testingReports) {
        Bench::printTarget(run.name + QStringLiteral("'s first page"), run.firstPage, 250, " ms");
        Bench::printTarget(run.name + QStringLiteral("'s longest stall of the event loop"), run.longestStall, 100,
                           " ms");
        for (std::size_t way = 0; way < run.written.size(); ++way) {
            Bench::printTarget(run.name + QStringLiteral("'s longest stall of the event loop in its %1")
                                              .arg(QLatin1String(kWaysOut[way].name)),
                               run.written.at(way).longestStall, 100, " ms");
        }
        Bench::printTarget(run.name + QStringLiteral("'s peak memory over the program's before it"), run.peak, 250,
                           " MB");
    }
    Bench::printTarget(QStringLiteral("resident memory after the last round over that after the first"),
                       memory.back() - memory.front(), 10, " MB");
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    MemoryReturn::mapLargeBlocksApart(); // as the program does at its start
    return Bench::withQApplication(argc, argv, [&] {
        WindowRules::install(); // the rules every window of the program follows, as the program installs them
        return run(argc, argv);
    });
}
