// The workout sheet, the schedule sheet and the completed-workouts sheet printed over a fresh fill:
// each template shows the fill's workouts, exercises and notes; a fill that finds nothing leaves its
// table empty and opens no viewer; a fill or print that fails opens no viewer, keeps the rows of the
// last print and is told under its own procedure.
#include "TestSupport.h"

#include "VantorReportObject.h"
#include "layout/RenderedReport.h"
#include "viewer/frmVantorReports.h"
#include "worksheets/logic/ScheduleWorkFile.h"
#include "worksheets/logic/WorkSheetWorkFile.h"

#include "core/Database.h"
#include "core/Prompts.h"
#include "core/SignIn.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace Korvane;

namespace {

// The user that init signs in and that both fill builders pass on, so the sheet is filled for the
// same person the program believes is signed in.
constexpr qint32 kUser = 5;
// 2 March 2026 is a Monday. The tests reach other days by offset from it: addDays(3) is Thursday 5
// March, addDays(6) the Sunday that ends the week.
const QDate kMonday(2026, 3, 2);

using Fill = SheetFill;

// Builds the fill without running it. The two names are the form and procedure a failed fill is
// logged under, as noViewerWithoutAFill checks.
Fill sheetOf(WorkSheetWorkFile::Selection selection, const QDate& first, const QDate& last)
{
    // The lambda copies selection and both dates, since it runs after this function has returned.
    // It also asks for the connection only when run: Qt Test calls a _data function before init,
    // so no sandbox database exists while the rows are being built.
    return {QStringLiteral("frmReportOptions"), QStringLiteral("GenerateWorkSheet"), [=] {
                return WorkSheetWorkFile(Database::connection())
                    .fill(selection, {kUser, 0, SheetDates::between(first, last)});
            }};
}

// The counterpart of sheetOf for the schedule, with the selection fixed to Period. It puts off the
// database work in the same way, so it too can be called from a _data function.
Fill scheduleOf(const QDate& first, const QDate& last)
{
    return {QStringLiteral("frmWorkOutSchedule"), QStringLiteral("WriteTodaysSchedule"), [=] {
                return ScheduleWorkFile(Database::connection())
                    .fill(ScheduleWorkFile::Selection::Period, {kUser, 0, SheetDates::between(first, last)});
            }};
}

// Every text the viewer's report shows, page after page.
QStringList printedTexts()
{
    QStringList texts;
    // The viewer is dereferenced unchecked, so call this only after ShowFilled has been found to
    // return Shown.
    for (const QStringList& page : Testing::printedPages(*frmVantorReports::loaded()->wholeReport())) {
        texts << page;
    }
    return texts;
}

// Reads the names straight from the work table in rowid order, so a test can tell an emptied table
// from one that kept its rows. The table name is pasted into the SQL because a name cannot be
// bound as a parameter; pass only literals.
QStringList rowsOf(const QString& table)
{
    QStringList rows;
    Sql::Query query = Sql::exec(QStringLiteral("SELECT Schedule_Name FROM %1 ORDER BY rowid").arg(table));
    while (query.next()) {
        rows << query.value(0).toString();
    }
    return rows;
}

} // namespace

// QFETCH and addColumn carry values in a QVariant, which needs these types declared. The
// declarations must stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Fill)
Q_DECLARE_METATYPE(Korvane::FilledReport)

class TestSheetReports : public QObject
{
    Q_OBJECT

private:
    // Made anew by init for each data row and dropped by cleanup, so what one row deletes or
    // inserts does not reach the next.
    std::unique_ptr<Testing::Sandbox> m_sandbox;

private slots:
    void initTestCase()
    {
        Testing::refuseUnexpectedPrompts();
        // The tests read the printed report back through frmVantorReports::loaded(), so this
        // window has to be the viewer that reports open in.
        frmVantorReports::installAsReportViewer();
    }

    void init()
    {
        m_sandbox = std::make_unique<Testing::Sandbox>();
        QVERIFY(QDir().mkpath(m_sandbox->path(QStringLiteral("Reports"))));
        // The templates are copied from the source tree into the sandbox, so the missing-template
        // row can delete its copy and leave the real one alone. QFile::copy returns false if the
        // target exists, and a failed check here makes Qt Test skip the row.
        for (const char* file : {"crWorkOutSheet.rpt", "crWorkOutShedule.rpt", "crEnteredWorkouts.rpt"}) {
            QVERIFY(QFile::copy(QStringLiteral(KORVANE_SOURCE_DIR "/reports/") + QLatin1String(file),
                                m_sandbox->path(QStringLiteral("Reports/") + QLatin1String(file))));
        }
        // Both locations are set again for each row because the paths belong to the sandbox just
        // made.
        g().gstrReportsLoc = m_sandbox->path(QStringLiteral("Reports"));
        g().gstrDatabaseLoc = m_sandbox->databasePath();
        Testing::signIn(kUser, QStringLiteral("Dana"), QStringLiteral("Lee"));
        QVERIFY(Testing::runFixtureScript(QStringLiteral("worksheets.sql")));
    }

    void cleanup()
    {
        // Deleting a null pointer does nothing, so rows that opened no viewer pass through here
        // too. The windows go first and the sandbox last.
        delete frmVantorReports::loaded();
        Testing::closeLeftoverWindows();
        // Needed again after each row: noViewerWithoutAFill installs a backend whose lambda refers
        // to its local counter, and that counter is gone by now.
        Testing::refuseUnexpectedPrompts();
        m_sandbox.reset();
    }

    void printsTheFill_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<Fill>("fill");
        QTest::addColumn<bool>("switches");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("notShown");

        using S = WorkSheetWorkFile::Selection;
        const QStringList sheet{"Day A",         "Squat",     "Row",     "Heavy day",
                                "O'Brien's Run", "Easy pace", "Evening", "Hamstring"};
        // These titles are expected with the switches on and forbidden with them off, over the
        // same fill, so the two rows differ by the switches alone.
        const QStringList sections{"Weights Log", "Cardio Log", "Stretching Log"};
        QTest::newRow("workout sheet, switches on") << "WorkOuts" << sheetOf(S::Scheduled, kMonday, kMonday) << true
                                                    << sheet + sections << QStringList{"Not Dana's", "Push-up"};
        QTest::newRow("workout sheet, switches off")
            << "WorkOuts" << sheetOf(S::Scheduled, kMonday, kMonday) << false << sheet << sections;
        QTest::newRow("schedule") << "Schedule" << scheduleOf(kMonday, kMonday.addDays(1)) << false
                                  << QStringList{"Day A", "Day B", "O'Brien's Run", "Evening"}
                                  << QStringList{"Late", "Day J"};
        QTest::newRow("completed workouts") << "EnteredWorkouts" << sheetOf(S::Completed, kMonday, kMonday) << false
                                            << QStringList{"Felt strong", "Deadlift", "Bench", "Treadmill", "Loose"}
                                            << QStringList{"Lunge", "One second off"};
        // Scheduled rows without an occurrence number: found, none copied, an empty schedule.
        QTest::newRow("schedule without occurrences")
            << "Schedule" << scheduleOf(kMonday.addDays(3), kMonday.addDays(3)) << false
            << QStringList{"Workout Schedule"} << QStringList{"Solo"};
    }

    void printsTheFill()
    {
        QFETCH(QString, key);
        QFETCH(Fill, fill);
        QFETCH(bool, switches);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, notShown);

        VantorReportObject reports;
        // The three setters share one signature, so a list of member pointers can give them the
        // same value. They are set before ShowFilled, which does the printing.
        for (const auto set : {&VantorReportObject::setWorkOutLines, &VantorReportObject::setCardioSheet,
                               &VantorReportObject::setStretchingLines}) {
            (reports.*set)(switches);
        }
        // Modeless lets the call return while the viewer stays open, so the test can go on to read
        // the report.
        QCOMPARE(reports.ShowFilled(key, fill, ViewerMode::Modeless), FilledReport::Shown);
        QVERIFY(frmVantorReports::loaded()->isVisible());
        const QStringList texts = printedTexts();
        for (const QString& text : shown) {
            // QStringList::contains compares whole texts, not parts of them: "Row" is not
            // satisfied by a longer text that includes it.
            QVERIFY2(texts.contains(text), qPrintable(text));
        }
        for (const QString& text : notShown) {
            QVERIFY2(!texts.contains(text), qPrintable(text));
        }
    }

    // The sections of the last completed workouts, switched on with no completed workout loaded: no
    // title stands on the sheet over nothing.
    void lastTimeSectionsOfNoRowsPrintNothing()
    {
        VantorReportObject reports;
        reports.setPreviousWorkOut(true);
        reports.setShowCardio(true);
        reports.setShowStretching(true);
        QCOMPARE(reports.ShowFilled(QStringLiteral("WorkOuts"),
                                    sheetOf(WorkSheetWorkFile::Selection::Scheduled, kMonday, kMonday),
                                    ViewerMode::Modeless),
                 FilledReport::Shown);
        const QStringList texts = printedTexts();
        // Proves that the sheet itself was printed. Without this, the checks for absent titles
        // would also pass on a blank report.
        QVERIFY(texts.contains(QStringLiteral("Hamstring")));
        for (const char* title : {"Weights Last Time", "Cardio Last Time", "Stretching Last Time"}) {
            QVERIFY2(!texts.contains(QLatin1String(title)), title);
        }
    }

    // A week's sheet: each log grid lists the week's workouts one after the other, each under its
    // name, day and time, in the forms the sheet's workout headings give them.
    void weekLogsNameEachWorkoutsDay()
    {
        VantorReportObject reports;
        for (const auto set : {&VantorReportObject::setWorkOutLines, &VantorReportObject::setCardioSheet,
                               &VantorReportObject::setStretchingLines}) {
            (reports.*set)(true);
        }
        QCOMPARE(reports.ShowFilled(QStringLiteral("WorkOuts"),
                                    sheetOf(WorkSheetWorkFile::Selection::Scheduled, kMonday, kMonday.addDays(6)),
                                    ViewerMode::Modeless),
                 FilledReport::Shown);
        const QStringList texts = printedTexts();
        // With AP in the format, hh counts twelve hours, so QTime(18, 0) is looked for as 06:00
        // PM.
        const auto at = [](const QTime& time) { return time.toString(QStringLiteral("hh:mm AP")); };
        const QString monday = QStringLiteral("Mon 2 Mar 2026");
        // Each list starts with the grid's title and goes on in the expected print order. Name,
        // day and time are repeated per workout, which is why monday stands twice under Weights
        // Log.
        const QList<QStringList> grids{
            {"Weights Log", "Day A", monday, at(QTime(7, 30)), "Squat", "Bench", "Row", "Day B", monday,
             at(QTime(7, 31)), "Deadlift", "Day A", "Tue 3 Mar 2026", at(QTime(6, 0)), "Lunge"},
            {"Cardio Log", "O'Brien's Run", monday, at(QTime(7, 30)), "Treadmill"},
            {"Stretching Log", "Evening", monday, at(QTime(18, 0)), "Hamstring", "Calf", "Late", monday,
             at(QTime(21, 0)), "Neck", "Solo", "Thu 5 Mar 2026", at(QTime(21, 0)), "Wrist"}};
        for (const QStringList& grid : grids) {
            qsizetype from = texts.indexOf(grid.first());
            QVERIFY2(from >= 0, qPrintable(grid.first()));
            for (const QString& text : grid.mid(1)) {
                // The search resumes just after the last match, so order is tested and repeats are
                // told apart: the second "Day A" must come after "Deadlift". Other texts may stand
                // in between. A missing text gives -1, which is never above from.
                const qsizetype found = texts.indexOf(text, from + 1);
                QVERIFY2(found > from,
                         qPrintable(grid.first() + QStringLiteral(": ") + text + QStringLiteral(" after ") +
                                    texts.mid(from, 8).join(QLatin1String(" | "))));
                from = found;
            }
        }
    }

    // Nothing found: no viewer, the table left empty. A fill refused half-way, a template missing: no
    // viewer, the rows of the last print stay, and the error box and the log name the fill's
    // procedure or the print's.
    void noViewerWithoutAFill_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<FilledReport>("outcome");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("logged");
        // An empty fault means no sabotage, only a day without workouts. The expected empty list
        // shows that the seeded "Last print" row is cleared in this case.
        QTest::newRow("nothing found") << "" << FilledReport::NoRows << QStringList{} << "";
        QTest::newRow("fill refused") << "trigger" << FilledReport::Failed << QStringList{"Last print"}
                                      << "Error Source Form: frmReportOptions\r\nError Source: GenerateWorkSheet\r\n";
        QTest::newRow("template missing") << "template" << FilledReport::Failed << QStringList{"Last print"}
                                          << "Error Source Form: clsVantorReports\r\nError Source: PrintReport\r\n";
    }

    void noViewerWithoutAFill()
    {
        QFETCH(QString, fault);
        QFETCH(FilledReport, outcome);
        QFETCH(QStringList, rows);
        QFETCH(QString, logged);

        Sql::ownWorkTable(QStringLiteral("WorkSheetWorkFile"));
        // Stands for the rows of an earlier print. It is inserted before the trigger is created,
        // so the trigger cannot refuse it.
        Sql::exec(QStringLiteral("INSERT INTO WorkSheetWorkFile (Schedule_Name) VALUES ('Last print')"));
        // Ten days on, 12 March, is the day on which the fill is to find nothing. The two faults
        // need Monday, which has workouts, to get as far as failing.
        const QDate day = fault.isEmpty() ? kMonday.addDays(10) : kMonday;
        if (fault == QLatin1String("trigger")) {
            // RAISE(ABORT) undoes only the statement that fired it. Whatever the fill changed
            // earlier has to be undone by the fill itself for "Last print" to survive.
            Sql::exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON WorkSheetWorkFile WHEN "
                                     "NEW.Schedule_Order = 1 BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
        } else if (fault == QLatin1String("template")) {
            QVERIFY(QFile::remove(m_sandbox->path(QStringLiteral("Reports/crWorkOutSheet.rpt"))));
        }
        int boxes = 0;
        // Counts the boxes and answers Cancel, so an error box neither blocks the run nor goes
        // unnoticed. One box is expected for a failure and none when nothing is found.
        Prompts::setBackend([&](const PromptRequest&) {
            ++boxes;
            return PromptAnswer::Cancel;
        });
        VantorReportObject reports;
        QCOMPARE(reports.ShowFilled(QStringLiteral("WorkOuts"),
                                    sheetOf(WorkSheetWorkFile::Selection::Scheduled, day, day), ViewerMode::Modeless),
                 outcome);
        QCOMPARE(boxes, fault.isEmpty() ? 0 : 1);
        QCOMPARE(rowsOf(QStringLiteral("WorkSheetWorkFile")), rows);
        if (!logged.isEmpty()) {
            QVERIFY2(m_sandbox->readLog().contains(logged), qPrintable(m_sandbox->readLog()));
        }
        // Accepts a viewer that was never created as well as one that is loaded but hidden.
        QVERIFY(!frmVantorReports::loaded() || !frmVantorReports::loaded()->isVisible());
    }
};

// Supplies main with the application object that the windows need. The moc include after it is
// required because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestSheetReports)
#include "tst_sheetreports.moc"
