// "Activity Reporting": opening on the user's activities, the chart controls, Load's date check,
// the options Load hands the report object, the report printed from a fixture, and the main
// window's Reports command.
#include "TestSupport.h"

#include "activity/frmActivityReports.h"
#include "activity/logic/ActivityReportWorkFile.h"
#include "clsVantorReports.h"
#include "layout/RenderedReport.h"
#include "paint/PdfFile.h"
#include "shell/frmMain.h"
#include "viewer/frmVantorReports.h"

#include "core/Clock.h"
#include "core/Database.h"
#include "core/Prompts.h"
#include "core/SignIn.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QTest>

using namespace Korvane;
using Testing::child;

namespace {

// The clock is fixed to this day in init(). The fixture's activities used here lie earlier in
// March, so tests that load a report set From themselves.
const QDate kToday(2026, 3, 15);

// A report object that writes down what it is given.
class RecordingReport final : public ActivityReportPrinter
{
public:
    // The argument is the answer ShowReport() will give, which lets a test play a report that
    // fails to print.
    explicit RecordingReport(bool prints) : m_prints(prints) {}

    void setShowChart(bool value) override { record("ShowChart", value); }
    void setGraphType(qint16 value) override { calls << QStringLiteral("GraphType=%1").arg(value); }
    void setMinMaxValues(bool value) override { record("MinMaxValues", value); }
    // A whole double is written without decimals: 200.0 is recorded as "MaxValues=200".
    void setMaxValues(double value) override { calls << QStringLiteral("MaxValues=%1").arg(value); }
    void setMinValues(double value) override { calls << QStringLiteral("MinValues=%1").arg(value); }
    void setShowDetails(bool value) override { record("ShowDetails", value); }
    void setActivityReport(const QString& value) override { calls << QStringLiteral("ActivityReport=") + value; }
    // Prints nothing and doesn't look at the work table. It notes the name and returns the answer
    // chosen at construction.
    bool ShowReport(const QString& strReport) override
    {
        calls << QStringLiteral("ShowReport ") + strReport;
        return m_prints;
    }

    // The calls in the order they came. Tests compare the complete list, so a missing, extra or
    // reordered call fails.
    QStringList calls;

private:
    void record(const char* name, bool value)
    {
        calls << QLatin1String(name) + (value ? QStringLiteral("=true") : QStringLiteral("=false"));
    }

    bool m_prints;
};

// The text of a PDF file's pages, laid out as printed.
QString pdfText(const QString& pdf)
{
    QProcess process;
    // "-layout" keeps the text in its place on the page, and "-" sends it to standard output,
    // where it is read below.
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // A missing pdftotext ends up here too, since a process that never started can't finish. The
    // marker text contains none of the expected words, so the caller's first check fails and shows
    // it.
    if (!process.waitForFinished(20000) || process.exitCode() != 0) {
        return QStringLiteral("<pdftotext failed>");
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

// Tests open the window with open(), work its controls with run() and call imgNew_Click() for
// Load. They then look at the recorded calls, the prompts, the status text and the work table.
// init() puts a recording report in place of the real one, while templatePrintsTheActivities()
// uses the real report class and the viewer directly.
class TestActivityReportWindow : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<Testing::Sandbox> m_sandbox;
    // Turns null by itself once the window is deleted, which reportObjectOutlivesTheWindow()
    // relies on.
    QPointer<frmActivityReports> m_window;
    // Not owned: the factory set in init() hands the report over and keeps just this pointer. It
    // is null until a Load gets as far as making a report.
    RecordingReport* m_report = nullptr;
    // How often the factory ran. 0 after a Load means that it stopped before it needed a report.
    int m_made = 0;
    // Read when the factory runs, so a test has to set it before Load.
    bool m_prints = true;

    // Finds a control of the open window by its object name, so open() has to come first.
    template <class T> T* control(const char* name) const { return child<T>(m_window, QLatin1String(name)); }

    // Goes through the same call the program uses to show the window. A failed check here leaves
    // this helper alone; the calling test goes on to its next line.
    void open()
    {
        m_window = frmActivityReports::SelectReportOptions();
        QVERIFY(m_window && m_window->isVisible());
    }

    // Runs the steps on the window's controls, as a user would:
    // "chart+" / "chart-" / "auto+" / "auto-" / "range+" / "details+" tick or clear a box, "pick:"
    // chooses a chart style from the list, "type:" types one, "min:" and "max:" type the bounds.
    void run(const QStringList& steps)
    {
        // The step names without their sign. A name missing here would give a null object name
        // below.
        const QHash<QString, const char*> boxes{{QStringLiteral("chart"), "chkShowChart"},
                                                {QStringLiteral("auto"), "chkAutoAxis"},
                                                {QStringLiteral("range"), "chkDateRange"},
                                                {QStringLiteral("details"), "chkShowDetails"}};
        auto* style = control<QComboBox>("cboChartStyle");
        for (const QString& step : steps) {
            // The part after the first colon: "pick:3D Bar Graph" gives "3D Bar Graph". A step
            // without a colon gives an empty text.
            const QString value = step.section(QLatin1Char(':'), 1);
            if (step.startsWith(QLatin1String("pick:"))) {
                const int index = style->findText(value);
                // A misspelt style would otherwise clear the box and let the test go on with no
                // style chosen.
                QVERIFY2(index >= 0, qPrintable(value));
                style->setCurrentIndex(index);
                // setCurrentIndex() doesn't send activated(), which Qt keeps for a choice made by
                // the user. It is sent by hand so that the window reacts as it would to a click in
                // the list.
                emit style->activated(index);
            } else if (step.startsWith(QLatin1String("type:"))) {
                // Changes the text without activated(), which is the difference between a typed
                // and a chosen style.
                style->setEditText(value);
            } else if (step.startsWith(QLatin1String("min:"))) {
                // setText() doesn't send editingFinished(), so the bound stays as written here, as
                // with "000", until Load reads it.
                control<QLineEdit>("fpMinValue")->setText(value);
            } else if (step.startsWith(QLatin1String("max:"))) {
                control<QLineEdit>("fpMaxValue")->setText(value);
            } else {
                // "chart+" loses its sign and finds chkShowChart, and the sign decides between
                // ticked and clear. The window hears of it just when the state changes, so
                // "range-" on a clear box does nothing.
                control<QCheckBox>(boxes.value(step.chopped(1)))->setChecked(step.endsWith(QLatin1Char('+')));
            }
        }
    }

    // The chart controls: the style box, Auto Axis, Min, Max ("on"/"off" enabled, "x" ticked).
    QString chartState() const
    {
        const auto enabled = [](const QWidget* widget) {
            return widget->isEnabled() ? QStringLiteral("on") : QStringLiteral("off");
        };
        const auto* style = control<QComboBox>("cboChartStyle");
        const auto* autoAxis = control<QCheckBox>("chkAutoAxis");
        const auto* min = control<QLineEdit>("fpMinValue");
        const auto* max = control<QLineEdit>("fpMaxValue");
        // Gives one line for the four controls, such as "style on ''; auto on x; min off ''; max
        // off ''". The values are filled in by a single arg() call, so a percent sign typed into a
        // box can't be taken for a placeholder.
        return QStringLiteral("style %1 '%2'; auto %3%4; min %5 '%6'; max %7 '%8'")
            .arg(enabled(style), style->currentText(), enabled(autoAxis),
                 autoAxis->isChecked() ? QStringLiteral(" x") : QString(), enabled(min), min->text(), enabled(max),
                 max->text());
    }

private slots:
    void initTestCase()
    {
        Testing::prepareWindowTests();
        // templatePrintsTheActivities() reads its finished report from this viewer, so it has to
        // be in place before that test prints.
        frmVantorReports::installAsReportViewer();
    }

    void init()
    {
        m_sandbox = std::make_unique<Testing::Sandbox>();
        QVERIFY(Testing::runFixtureScript(QStringLiteral("activity_report.sql"), m_sandbox->db()));
        // Has to precede open(), because the window lists the activities of the user signed in.
        Testing::signIn(5, QStringLiteral("Dana"), QStringLiteral("O'Neil"));
        // The From and To dates are compared with kToday, which would fail on any other day with a
        // running clock.
        Clock::setFixed(QDateTime(kToday, QTime(9, 30)));
        // Qt Test runs all tests on one object, so what the last test left in these fields has to
        // be put back.
        m_report = nullptr;
        m_made = 0;
        m_prints = true;
        // The window asks this for its report object. The raw pointer is taken before ownership
        // passes on, so that the tests can still read the calls.
        frmActivityReports::setReportFactory([this] {
            auto report = std::make_unique<RecordingReport>(m_prints);
            m_report = report.get();
            ++m_made;
            return report;
        });
    }

    void cleanup()
    {
        // Does nothing when no viewer was opened, since deleting a null pointer is allowed.
        delete frmVantorReports::loaded();
        Testing::closeWindowsAfterTest();
        // Drops the function that captured this test object.
        frmActivityReports::setReportFactory({});
        // The sandbox goes last, after the windows that worked on its database.
        m_sandbox.reset();
    }

    void openingWithoutActivitiesSaysSo()
    {
        // Replaces Dana, signed in by init(), with a user for whom the fixture has no activities.
        Testing::signIn(7, QStringLiteral("Lee"), QStringLiteral("Chan"));
        Prompts::clearLog();
        // Queued before open(), because the message appears while the window is opening.
        Prompts::queueAnswers({PromptAnswer::Ok});
        open();
        QCOMPARE(Prompts::log().size(), 1);
        QCOMPARE(Prompts::log().constFirst().text, QStringLiteral("There are no activities to report on."));
        // Without activities, the "All Activities" entry is left out as well.
        QCOMPARE(control<QComboBox>("cboReportName")->count(), 0);
        QCOMPARE(control<QDateEdit>("dtFrom")->date(), kToday);
        QCOMPARE(m_window->statusText(),
                 QStringLiteral("Click the activities included drop down and select an activity. "));
    }

    void openingListsTheUsersOwnActivities()
    {
        open();
        QStringList names;
        const auto* list = control<QComboBox>("cboReportName");
        for (int i = 0; i < list->count(); ++i) {
            names << list->itemText(i);
        }
        // The first place belongs to this entry. It is taken off before the sort, which would
        // otherwise move it in among the names.
        QCOMPARE(names.takeFirst(), QStringLiteral("All Activities"));
        names.sort();
        QCOMPARE(names, (QStringList{"Cycling", "Farmer's walk", "Walking"})); // never Kim's Rowing
        QCOMPARE(control<QDateEdit>("dtFrom")->date(), kToday);
        QCOMPARE(control<QLabel>("Label2_1")->text(), QStringLiteral("From")); // until Date Range changes
        // isHidden() asks about the control's own state, so the result doesn't depend on whether
        // the window around it is showing.
        QVERIFY(control<QDateEdit>("dtTo")->isHidden());
        // On opening, Auto Axis is disabled and clear. It gets its tick when Show Chart is ticked.
        QCOMPARE(chartState(), QStringLiteral("style off ''; auto off; min off ''; max off ''"));
    }

    void reopeningRefillsTheListAndFromOnly()
    {
        open();
        // Moves the controls away from their opening state, so that a reset on reopening would be
        // noticed.
        run({"range+", "chart+", "auto-", "min:10", "details+"});
        control<QDateEdit>("dtFrom")->setDate(QDate(2026, 3, 1));
        control<QDateEdit>("dtTo")->setDate(QDate(2026, 3, 20));
        // Logged while the window is open: the name can appear in the list just when the list is
        // filled again.
        Sql::exec(QStringLiteral("INSERT INTO Activity_Log (Activity_TraineeId, Activity_Name, Activity_Date) "
                                 "VALUES (5, 'Swimming', '2026-03-14')"));
        const QString before = chartState();

        // The second call returns the window that is already open and makes no new one.
        QCOMPARE(frmActivityReports::SelectReportOptions(), m_window.data());
        // Above 0 and not merely found, since index 0 belongs to "All Activities". A missing name
        // would give -1.
        QVERIFY(control<QComboBox>("cboReportName")->findText(QStringLiteral("Swimming")) > 0);
        // From goes back from 1 March to today, while To keeps the 20 March set above.
        QCOMPARE(control<QDateEdit>("dtFrom")->date(), kToday);
        QCOMPARE(control<QDateEdit>("dtTo")->date(), QDate(2026, 3, 20));
        QVERIFY(control<QCheckBox>("chkDateRange")->isChecked());
        QVERIFY(control<QCheckBox>("chkShowDetails")->isChecked());
        QCOMPARE(chartState(), before);
    }

    void chartControlsFollowTheirBoxes_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("state");
        // Ticking Show Chart enables the style box and Auto Axis and ticks the latter, which keeps
        // the bounds disabled.
        QTest::newRow("Show Chart ticked") << QStringList{"chart+"} << "style on ''; auto on x; min off ''; max off ''";
        QTest::newRow("Auto Axis cleared")
            << QStringList{"chart+", "auto-", "min:10", "max:200"} << "style on ''; auto on; min on '10'; max on '200'";
        QTest::newRow("Auto Axis ticked again empties the bounds")
            << QStringList{"chart+", "auto-", "min:10", "auto+"} << "style on ''; auto on x; min off ''; max off ''";
        // Choosing a pie ticks Auto Axis again and disables it, so the bounds can't be opened
        // while the pie is chosen.
        QTest::newRow("a pie chosen") << QStringList{"chart+", "auto-", "pick:Regular Pie Chart"}
                                      << "style on 'Regular Pie Chart'; auto off x; min off ''; max off ''";
        QTest::newRow("a 3D pie chosen") << QStringList{"chart+", "pick:3D Regular Pie Chart"}
                                         << "style on '3D Regular Pie Chart'; auto off x; min off ''; max off ''";
        // The bar gives Auto Axis back to the user, but the tick set by the pie stays.
        QTest::newRow("a bar after a pie") << QStringList{"chart+", "pick:Regular Pie Chart", "pick:Regular Bar Graph"}
                                           << "style on 'Regular Bar Graph'; auto on x; min off ''; max off ''";
        // The pie rule hangs on choosing from the list. Typing the same name leaves Auto Axis
        // clear and the bounds open.
        QTest::newRow("a pie typed, not chosen") << QStringList{"chart+", "auto-", "type:Regular Pie Chart"}
                                                 << "style on 'Regular Pie Chart'; auto on; min on ''; max on ''";
        // Clearing Show Chart also empties the style and takes the tick off Auto Axis, so this
        // case and the next end in the same state.
        QTest::newRow("Show Chart cleared while Auto Axis is ticked")
            << QStringList{"chart+", "pick:3D Bar Graph", "chart-"} << "style off ''; auto off; min off ''; max off ''";
        QTest::newRow("Show Chart cleared while Auto Axis is clear")
            << QStringList{"chart+", "auto-", "chart-"} << "style off ''; auto off; min off ''; max off ''";
    }

    void chartControlsFollowTheirBoxes()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, state);
        open();
        run(steps);
        QCOMPARE(chartState(), state);
    }

    void dateRangeShowsTo()
    {
        open();
        run({"range+"});
        QVERIFY(!control<QDateEdit>("dtTo")->isHidden());
        QVERIFY(!control<QLabel>("Label2_0")->isHidden());
        QCOMPARE(control<QLabel>("Label2_1")->text(), QStringLiteral("From"));
        // Clearing the box doesn't restore the opening state fully: the label now reads "Date",
        // where a new window shows "From".
        run({"range-"});
        QVERIFY(control<QDateEdit>("dtTo")->isHidden());
        QCOMPARE(control<QLabel>("Label2_1")->text(), QStringLiteral("Date"));
    }

    // These defaults alone don't pass Load's check, which refuses a From equal to To.
    void dateRangeTickedOnOpeningRunsFromTodayToToday()
    {
        open();
        run({"range+"});
        QCOMPARE(control<QDateEdit>("dtFrom")->date(), kToday);
        QCOMPARE(control<QDateEdit>("dtTo")->date(), kToday);
    }

    void loadChecksTheDates_data()
    {
        QTest::addColumn<bool>("range");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<bool>("refused");
        // The end has to be later than the start. A single day is reported by leaving Date Range
        // clear.
        QTest::newRow("From equal to To") << true << QDate(2026, 3, 2) << true;
        QTest::newRow("From after To") << true << QDate(2026, 3, 1) << true;
        QTest::newRow("From before To") << true << QDate(2026, 3, 3) << false;
        // To lies a day before From here, yet Load goes ahead because the box is clear.
        QTest::newRow("To ignored without Date Range") << false << QDate(2026, 3, 1) << false;
    }

    void loadChecksTheDates()
    {
        QFETCH(bool, range);
        QFETCH(QDate, to);
        QFETCH(bool, refused);
        open();
        control<QComboBox>("cboReportName")->setCurrentIndex(0);
        run({range ? "range+" : "range-"});
        // Both dates are set after the box, so nothing that ticking it does to them can undo the
        // values under test.
        control<QDateEdit>("dtFrom")->setDate(QDate(2026, 3, 2));
        control<QDateEdit>("dtTo")->setDate(to);
        Prompts::clearLog();
        // An answer is queued just where a message is expected; the accepted cases check that no
        // prompt came up.
        if (refused) {
            Prompts::queueAnswers({PromptAnswer::Ok});
        }
        // Load's own handler, called directly in place of a click on the button.
        m_window->imgNew_Click();
        if (refused) {
            QCOMPARE(Prompts::log().constFirst().text,
                     QStringLiteral("The from date has to be less than the to date."));
            QCOMPARE(m_window->statusText(), QStringLiteral("Please check your dates and retry."));
            // The check comes before the report object is made, so m_report is still null in this
            // branch.
            QCOMPARE(m_made, 0);
        } else {
            QVERIFY(Prompts::log().isEmpty());
            // 2 March has an activity in the fixture, so the accepted cases find rows and reach
            // the printing step.
            QCOMPARE(m_report->calls.constLast(), QStringLiteral("ShowReport ActivityLog"));
            QCOMPARE(m_window->statusText(), QStringLiteral("Ready....."));
        }
    }

    void loadHandsTheChoicesToTheReport_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("chart"); // what Load sets between ShowChart and ShowDetails
        // Without a chart neither the style nor the axis is passed on, and ShowDetails follows
        // ShowChart directly.
        QTest::newRow("no chart") << QStringList{"details+"} << QStringList();
        // An empty style passes no GraphType, but the axis setting is still sent.
        QTest::newRow("Show Chart just ticked") << QStringList{"chart+"} << QStringList{"MinMaxValues=false"};
        // The name is turned into its number even though the list doesn't offer it, so the list
        // isn't the limit of what Load accepts.
        QTest::newRow("a typed style outside the list")
            << QStringList{"chart+", "type:Dual Axis Radar Graph"} << QStringList{"GraphType=6", "MinMaxValues=false"};
        // Names are matched by exact case. A style that isn't recognised is left out without a
        // message.
        QTest::newRow("a style in another letter case")
            << QStringList{"chart+", "type:regular bar graph"} << QStringList{"MinMaxValues=false"};
        QTest::newRow("a chosen style") << QStringList{"chart+", "pick:3D Bar Graph"}
                                        << QStringList{"GraphType=2", "MinMaxValues=false"};
        // Max is handed over before Min, and both come after the switch that turns them on.
        QTest::newRow("axis from 10 to 200") << QStringList{"chart+", "auto-", "min:10", "max:200"}
                                             << QStringList{"MinMaxValues=true", "MaxValues=200", "MinValues=10"};
        // Load doesn't compare the bounds or swap them.
        QTest::newRow("Min above Max passed as they are")
            << QStringList{"chart+", "auto-", "min:200", "max:10"}
            << QStringList{"MinMaxValues=true", "MaxValues=10", "MinValues=200"};
        // A bound that amounts to zero counts as not given, and one such bound is enough to make
        // the axis automatic: the 200 isn't passed on either.
        QTest::newRow("000 is automatic")
            << QStringList{"chart+", "auto-", "min:000", "max:200"} << QStringList{"MinMaxValues=false"};
        QTest::newRow("an empty Max is automatic")
            << QStringList{"chart+", "auto-", "min:10"} << QStringList{"MinMaxValues=false"};
        // Ticking Auto Axis again empties both boxes, so the axis is automatic by the time of
        // Load.
        QTest::newRow("Auto Axis ticked ignores the bounds")
            << QStringList{"chart+", "auto-", "min:10", "max:200", "auto+"} << QStringList{"MinMaxValues=false"};
    }

    void loadHandsTheChoicesToTheReport()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, chart);
        open();
        // Dana has one Walking entry on 3 March, which gives the single row counted at the end.
        control<QComboBox>("cboReportName")->setCurrentText(QStringLiteral("Walking"));
        control<QDateEdit>("dtFrom")->setDate(QDate(2026, 3, 3));
        run(steps);
        m_window->imgNew_Click();

        const bool charted = steps.contains(QStringLiteral("chart+"));
        const bool details = steps.contains(QStringLiteral("details+"));
        // Built from the steps, with the middle part from the table. For "no chart" it is
        // ShowChart=false, ShowDetails=true, ActivityReport=Walking, ShowReport ActivityLog.
        const QStringList expected = QStringList{charted ? "ShowChart=true" : "ShowChart=false"} + chart +
                                     QStringList{details ? "ShowDetails=true" : "ShowDetails=false",
                                                 "ActivityReport=Walking", "ShowReport ActivityLog"};
        QCOMPARE(m_report->calls, expected);
        QCOMPARE(m_window->statusText(), QStringLiteral("Ready....."));
        // Shows that Load filled the work table for From's day alone, as Date Range is clear in
        // these cases.
        QCOMPARE(Testing::firstRow(QStringLiteral("SELECT count(*), min(Activity_Date) FROM ActivityReport_WorkFile")),
                 (QStringList{"1", "2026-03-03"}));
    }

    void reportObjectOutlivesTheWindow()
    {
        open();
        control<QDateEdit>("dtFrom")->setDate(QDate(2026, 3, 3));
        control<QComboBox>("cboReportName")->setCurrentIndex(0);
        m_window->imgNew_Click();
        // Asked for after a Load, which is when the report object is made.
        ActivityReportPrinter* first = frmActivityReports::reportObject();
        QVERIFY(first != nullptr);
        m_window->close();
        // Closing puts the window's deletion off to the event loop, which doesn't run inside a
        // test. Sending the pending deletions here makes it happen now.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!m_window);

        open();
        control<QDateEdit>("dtFrom")->setDate(QDate(2026, 3, 3));
        control<QComboBox>("cboReportName")->setCurrentIndex(0);
        m_window->imgNew_Click();
        // The second window uses the object made for the first. One factory call and two
        // ShowReport entries in the same list say the same.
        QCOMPARE(frmActivityReports::reportObject(), first);
        QCOMPARE(m_made, 1);
        QCOMPARE(m_report->calls.count(QStringLiteral("ShowReport ActivityLog")), 2);
    }

    void loadWithoutAReportShowsNone_data()
    {
        QTest::addColumn<QDate>("from");
        QTest::addColumn<bool>("broken");
        QTest::addColumn<bool>("prints");
        QTest::addColumn<QString>("status");
        QTest::addColumn<int>("filled"); // rows of the work table after it
        // Nothing is copied, so Load says so in a message and makes no report.
        QTest::newRow("nothing logged that day") << QDate(2026, 3, 20) << false << true << "Ready....." << 0;
        // The work table is new and empty before the failing fill, and so it is afterwards.
        QTest::newRow("the fill fails, cancelled") << QDate(2026, 3, 3) << true << true << "Ready....." << 0;
        // The fill comes before printing, so its row stays, and the status remains at the text
        // shown while loading.
        QTest::newRow("the report fails to print") << QDate(2026, 3, 3) << false << false << "Loading report" << 1;
    }

    void loadWithoutAReportShowsNone()
    {
        QFETCH(QDate, from);
        QFETCH(bool, broken);
        QFETCH(bool, prints);
        QFETCH(QString, status);
        QFETCH(int, filled);
        // The factory reads this when Load makes the report, so it is set well before.
        m_prints = prints;
        open();
        Prompts::clearLog();
        control<QComboBox>("cboReportName")->setCurrentIndex(0);
        control<QDateEdit>("dtFrom")->setDate(from);
        if (broken) {
            // The trigger needs the work table to exist, and no Load has run yet to create it.
            Sql::ownWorkTable(QStringLiteral("ActivityReport_WorkFile"));
            Sql::exec(QStringLiteral("CREATE TRIGGER broken BEFORE INSERT ON ActivityReport_WorkFile BEGIN "
                                     "SELECT RAISE(ABORT, 'disk full'); END"));
            // Retry runs the fill a second time. The trigger makes it fail again, and Cancel then
            // ends the Load.
            Prompts::queueAnswers({PromptAnswer::Retry, PromptAnswer::Cancel});
        } else if (filled == 0) {
            Prompts::queueAnswers({PromptAnswer::Ok});
        }
        m_window->imgNew_Click();

        QCOMPARE(m_window->statusText(), status);
        // Both cases with a printing report end before one is needed. The report that fails to
        // print has to be made first, which gives 1.
        QCOMPARE(m_made, prints ? 0 : 1);
        QCOMPARE(Sql::scalar(QStringLiteral("SELECT count(*) FROM ActivityReport_WorkFile")).toInt(), filled);
        // The failed fill goes into the log under this name, and a Load that merely finds nothing
        // doesn't.
        QCOMPARE(m_sandbox->readLog().contains(QStringLiteral("BuildReportWorkFile")), broken);
        if (filled == 0 && !broken) {
            QCOMPARE(Prompts::log().constLast().text,
                     QStringLiteral("There are no records to report on. Please select new parameters."));
        }
    }

    void choosingAnActivityRestoresItsSavedOptions_data()
    {
        QTest::addColumn<QString>("saved"); // the saved row's columns and values, "" for none
        QTest::addColumn<QString>("dates"); // "range from to", or "date from"
        QTest::addColumn<QString>("state");
        QTest::addColumn<bool>("details");
        // The SET part of an UPDATE, also used by the pie case with another chart name.
        const QString fixedAxis = QStringLiteral("Report_DateRange = 1, Report_Beg_Date = '2026-03-01', "
                                                 "Report_End_Date = '2026-03-05', Report_Chart_Included = 1, "
                                                 "Report_Details = 0, Report_Chart_Name = '3D Bar Graph', "
                                                 "Report_Min_Value = 10, Report_Max_Value = 200, Report_AutoAxis = 0");
        QTest::newRow("a range and a fixed axis")
            << fixedAxis << "range 2026-03-01 2026-03-05"
            << "style on '3D Bar Graph'; auto on; min on '10'; max on '200'" << false;
        // With no saved date, From becomes today and loses the 2 March set by the test. Missing
        // bounds read "0", and Auto Axis stays enabled though no chart is shown.
        QTest::newRow("saved without dates") << "Report_DateRange = 0, Report_Chart_Included = 0, Report_Details = 1"
                                             << "date 2026-03-15"
                                             << "style off ''; auto on; min off '0'; max off '0'" << true;
        // The row still says Report_AutoAxis = 0 with bounds 10 and 200. The pie overrides them:
        // Auto Axis is ticked and disabled, and the boxes are empty.
        QTest::newRow("a pie keeps its axis automatic")
            << QString(fixedAxis).replace(QLatin1String("3D Bar Graph"), QLatin1String("3D Regular Pie Chart"))
            << "range 2026-03-01 2026-03-05"
            << "style on '3D Regular Pie Chart'; auto off x; min off ''; max off ''" << false;
        // The bounds read as "0" until Auto Axis, ticked from clear, empties them.
        QTest::newRow("saved with Auto Axis, no bounds")
            << "Report_DateRange = 0, Report_Chart_Included = 1, Report_Details = 1, "
               "Report_Chart_Name = 'Regular Bar Graph', Report_AutoAxis = 1"
            << "date 2026-03-15"
            << "style on 'Regular Bar Graph'; auto on x; min off ''; max off ''" << true;
        // Without a saved row, From keeps the date the user set, while the range, the chart and
        // the bounds are reset and Show Details is ticked.
        QTest::newRow("nothing saved: the default state") << ""
                                                          << "date 2026-03-02"
                                                          << "style off ''; auto on; min off ''; max off ''" << true;
    }

    void choosingAnActivityRestoresItsSavedOptions()
    {
        QFETCH(QString, saved);
        QFETCH(QString, dates);
        QFETCH(QString, state);
        QFETCH(bool, details);
        if (!saved.isEmpty()) {
            Sql::exec(QStringLiteral("INSERT INTO Report_Preferences (Report_TraineeId, Report_Name) VALUES "
                                     "(5, 'Farmer''s walk')"));
            // There is no WHERE, so this relies on the row inserted above being the one in the
            // table.
            Sql::exec(QStringLiteral("UPDATE Report_Preferences SET %1").arg(saved));
        }
        open();
        // Sets values that none of the cases expects back, such as the bounds 7 and 9. Anything
        // the choice fails to overwrite shows up in the final state.
        run({"range+", "chart+", "auto-", "min:7", "max:9"});
        control<QDateEdit>("dtFrom")->setDate(QDate(2026, 3, 2));
        auto* list = control<QComboBox>("cboReportName");
        const int walk = list->findText(QStringLiteral("Farmer's walk"));
        list->setCurrentIndex(walk);
        // The saved options are restored on activated(), which setCurrentIndex() doesn't send.
        emit list->activated(walk);

        const bool range = dates.startsWith(QLatin1String("range"));
        QCOMPARE(control<QCheckBox>("chkDateRange")->isChecked(), range);
        QCOMPARE(control<QDateEdit>("dtTo")->isHidden(), !range);
        QCOMPARE(control<QLabel>("Label2_1")->text(), range ? QStringLiteral("From") : QStringLiteral("Date"));
        // In "range 2026-03-01 2026-03-05", part 0 is the word, part 1 is From and part 2 is To.
        QCOMPARE(control<QDateEdit>("dtFrom")->date(), QDate::fromString(dates.section(' ', 1, 1), Qt::ISODate));
        if (range) {
            QCOMPARE(control<QDateEdit>("dtTo")->date(), QDate::fromString(dates.section(' ', 2, 2), Qt::ISODate));
        }
        QCOMPARE(control<QCheckBox>("chkShowDetails")->isChecked(), details);
        QCOMPARE(chartState(), state);
        QCOMPARE(m_window->statusText(), QStringLiteral("Select your report parameters and press the load button. "));
    }

    void savedOptionsComeBack()
    {
        open();
        QAction* save = child<QAction>(m_window, QStringLiteral("mnuSaveSettings"));
        // The trailing blanks belong to the menu text.
        QCOMPARE(save->text(), QStringLiteral("Save    "));
        QCOMPARE(save->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
        auto* list = control<QComboBox>("cboReportName");
        list->setCurrentText(QStringLiteral("Farmer's walk"));
        run({"range+", "details+", "chart+", "pick:Regular Bar Graph", "auto-", "min:20", "max:300"});
        control<QDateEdit>("dtFrom")->setDate(QDate(2026, 3, 1));
        control<QDateEdit>("dtTo")->setDate(QDate(2026, 3, 8));
        Prompts::clearLog();
        // Saving ends with a message, whose answer has to be waiting before the action runs.
        Prompts::queueAnswers({PromptAnswer::Ok});
        save->trigger();
        QCOMPARE(Prompts::log().constLast().text, QStringLiteral("The report preferences have been saved."));
        // The state to find again after the detour through another activity.
        const QString before = chartState();

        // The detour resets the controls. Without it the comparison below would also pass if
        // nothing had been restored.
        list->setCurrentIndex(0); // All Activities: nothing saved
        emit list->activated(0);
        QCOMPARE(chartState(), QStringLiteral("style off ''; auto on; min off ''; max off ''"));
        const int walk = list->findText(QStringLiteral("Farmer's walk"));
        list->setCurrentIndex(walk);
        emit list->activated(walk);
        QCOMPARE(chartState(), before);
        QCOMPARE(control<QDateEdit>("dtTo")->date(), QDate(2026, 3, 8));
        QVERIFY(control<QCheckBox>("chkShowDetails")->isChecked());
    }

    void rightButtonOffersHelp_data()
    {
        // In the test function this name hides the control() helper, which is why child() is
        // called directly there.
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("helps");
        // The frames, the two picture buttons and the status panel open the help menu.
        for (const char* surface : {"Frame1_2", "Frame2", "Frame3", "imgNew", "imgExit", "pnlStatus"}) {
            QTest::newRow(surface) << surface << true;
        }
        // For these, the menu that pops up, if there is one, must not be the help menu.
        for (const char* other : {"chkShowChart", "cboReportName", "Label2_5"}) {
            QTest::newRow(other) << other << false;
        }
    }

    void rightButtonOffersHelp()
    {
        QFETCH(QString, control);
        QFETCH(bool, helps);
        open();
        QCOMPARE(Testing::menuPoppedUpBy(child<QWidget>(m_window, control)) == QLatin1String("mnuHelp"), helps);
        // imgNew is among the controls tried, and a right click on it must not act like its Load
        // click.
        QCOMPARE(m_made, 0); // never a Load
    }

    void reportsCommandOpensTheWindow()
    {
        frmMain* main = frmMain::instance();
        main->show();
        QAction* command = main->command(QStringLiteral("mnuActivityLogs"));
        QVERIFY(command->isEnabled());
        QCOMPARE(command->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F5));
        command->trigger();
        // The command has opened the window itself, so open() isn't used. The pointer is fetched
        // here because control() looks inside m_window.
        m_window = frmActivityReports::openInstance();
        QVERIFY(m_window && m_window->isVisible());
        QCOMPARE(m_window->windowTitle(), QStringLiteral("Activity Reporting"));
        QCOMPARE(control<QComboBox>("cboReportName")->itemText(0), QStringLiteral("All Activities"));
    }

    void templatePrintsTheActivities()
    {
        // The report templates come from the source tree, and the database is this test's sandbox.
        g().gstrReportsLoc = QStringLiteral(KORVANE_SOURCE_DIR "/reports");
        g().gstrDatabaseLoc = m_sandbox->databasePath();
        // Does the filling that Load would do, since this test goes past the window. The range
        // from 1 to 5 March takes in each of Dana's three activities.
        QVERIFY(ActivityReportWorkFile(Database::connection())
                    .build({5, ActivityReportWorkFile::AllActivities, QDate(2026, 3, 1), QDate(2026, 3, 5)}));
        clsVantorReports reports;
        reports.setShowChart(true);
        reports.setShowDetails(true);
        reports.setGraphType(1);
        reports.setActivityReport(ActivityReportWorkFile::AllActivities);
        QVERIFY(reports.PrintReport(QStringLiteral("ActivityLog")));
        const QString pdf = m_sandbox->path(QStringLiteral("activity.pdf"));
        // The viewer holds the finished report after printing. It is written to a PDF file so that
        // the text is checked as it comes out on the pages.
        Reporting::ReportPainter::writePdf(*frmVantorReports::loaded()->wholeReport(), pdf);

        const QString text = pdfText(pdf);
        // Covers the heading, the user's name, the summary, the details, the chart title and the
        // page footer, so a part missing from the template fails by name.
        for (const char* expected : {"Activity Log", "All Activities", "Logged by Dana O'Neil", "Summary by activity",
                                     "Farmer's walk", "Cycling", "Walking", "Period total", "Begin", "Calories",
                                     "Easy pace", "Options: Park", "Minutes by activity", "Page 1 of"}) {
            // The complete text goes into the message, because the missing phrase alone wouldn't
            // show what was printed in its place.
            QVERIFY2(text.contains(QLatin1String(expected)), qPrintable(expected + QStringLiteral("\n") + text));
        }
        // Times are printed on a twelve-hour clock, whereas the work table holds them as
        // "07:00:00".
        QVERIFY2(text.contains(QLatin1String("07:45 AM")), qPrintable(text));
        // Comes after the positive checks, as an empty or failed extraction would pass this one.
        QVERIFY2(!text.contains(QLatin1String("Rowing")), qPrintable(text)); // Kim's
    }
};

// Widgets need a full application object, which this macro creates.
QTEST_MAIN(TestActivityReportWindow)
#include "tst_activityreportwindow.moc"
