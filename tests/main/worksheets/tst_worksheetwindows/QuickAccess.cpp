// The main window's Quick Access: the day's sheet printed and shown in the viewer, and a failed fill
// logged.
#include "TestWorkSheetWindows.h"

#include "EveryWindow.h"
#include "TestSupport.h"

#include "clsVantorReports.h"
#include "shell/frmMain.h"
#include "viewer/frmVantorReports.h"
#include "worksheets/SheetReportFactory.h"
#include "worksheets/frmExerciseResults.h"
#include "worksheets/frmWorkOutSchedule.h"

#include "core/Database.h"
#include "core/Prompts.h"
#include "core/SignIn.h"

#include <QListWidget>
#include <QTest>
#include <QToolButton>

// A right press on a Quick Access image pops the Help menu up and does nothing else; another
// button prints the calendar day's sheet without grids, or says that nothing is scheduled.
void TestWorkSheetWindows::quickAccessPrintsTheDay()
{
    frmMain* main = frmMain::instance();
    main->RelogonUser();
    auto* sheet = Testing::child<QToolButton>(main, QStringLiteral("cmdQuickWorkout"));
    auto* scheduled = Testing::child<QToolButton>(main, QStringLiteral("cmdTodaysWorkout"));
    // The status text is read before the right presses so that the comparison after the loop can
    // show they left it alone.
    const QString before = main->statusText();
    for (QToolButton* image : {sheet, scheduled}) {
        QCOMPARE(Testing::menuPoppedUpBy(image, Qt::RightButton), QStringLiteral("mnuHelp"));
    }
    QCOMPARE(main->statusText(), before);

    // The reply is queued before the press because the message box opens during the press. No
    // workout has been scheduled yet, so this press has nothing to print.
    Prompts::queueAnswers({PromptAnswer::Ok});
    QTest::mousePress(sheet, Qt::LeftButton);
    QCOMPARE(messagesShown(), QStringList{QStringLiteral("There are no workouts scheduled for today. ")});
    QCOMPARE(main->statusText(), QStringLiteral("Ready"));
    QCOMPARE(prints().size(), 0);

    // The first two rows share table, time and log number 11, so they are two exercises of one
    // workout. The cardio row at 18:00 with log number 12 is a second workout. That gives the 3
    // rows and 2 workouts checked below.
    schedule(QStringLiteral("WorkOutSchedule"), 5, kDay, QStringLiteral("07:30:00"), 11);
    schedule(QStringLiteral("WorkOutSchedule"), 5, kDay, QStringLiteral("07:30:00"), 11);
    schedule(QStringLiteral("CardioSchedule"), 5, kDay, QStringLiteral("18:00:00"), 12);
    QTest::mousePress(sheet, Qt::LeftButton);
    // The middle button stands for any button but the right one: it prints just as the left does
    // on the image before it.
    QTest::mousePress(scheduled, Qt::MiddleButton);
    QCOMPARE(prints().size(), 2);
    QCOMPARE(prints().at(0).key, QStringLiteral("WorkOuts"));
    // The first three switches stand for completed workouts and the last three for grids, so six
    // zeros mean a plain sheet with neither.
    QCOMPARE(prints().at(0).switches, QStringLiteral("000000"));
    QCOMPARE(prints().at(0).rows, 3);
    QCOMPARE(prints().at(1).key, QStringLiteral("Schedule"));
    QCOMPARE(prints().at(1).rows, 3); // the schedule rows found, one per exercise
    // The print reports 3 rows while the work table keeps 2, so the reported count can't be taken
    // from the work table's size.
    QCOMPARE(Sql::scalar(QStringLiteral("SELECT count(*) FROM ScheduleWorkFile")).toInt(), 2); // one a workout
    QCOMPARE(main->statusText(), QStringLiteral("Ready"));
}

// With the program's own report object, a Quick Access image shows the day's workouts in the
// viewer, and the schedule image the day's schedule.
void TestWorkSheetWindows::quickAccessShowsTheSheetInTheViewer()
{
    // An empty factory takes the place of the recording one, so this test looks at the viewer
    // itself and not at prints().
    SheetReportFactory::set({});
    g().gstrReportsLoc = QStringLiteral(KORVANE_SOURCE_DIR "/reports");
    // The helper names its workout 'Legs', which is the text looked for on the printed pages
    // below.
    schedule(QStringLiteral("WorkOutSchedule"), 5, kDay, QStringLiteral("07:30:00"));
    frmMain* main = frmMain::instance();
    const QList<std::pair<const char*, const char*>> images{{"cmdQuickWorkout", "WorkOut Sheet"},
                                                            {"cmdTodaysWorkout", "WorkOut Schedule"}};
    for (const auto& [image, title] : images) {
        // Nothing closes the viewer between the two presses, so the second one comes while the
        // first report is still loaded. The title check then shows that the new report has taken
        // over.
        QTest::mousePress(Testing::child<QToolButton>(main, QLatin1String(image)), Qt::LeftButton);
        frmVantorReports* viewer = frmVantorReports::loaded();
        QVERIFY(viewer != nullptr);
        QVERIFY(viewer->isVisible());
        QCOMPARE(gstrReportTitle(), QLatin1String(title));
        QStringList texts;
        for (const QStringList& page : Testing::printedPages(*viewer->wholeReport())) {
            texts << page;
        }
        // QStringList::contains compares whole entries, so "Legs" has to be printed as a text of
        // its own and not as part of a longer one. The joined list is there to be read when the
        // check fails.
        QVERIFY2(texts.contains(QStringLiteral("Legs")), qPrintable(texts.join(QLatin1Char('|'))));
    }
    QCOMPARE(messagesShown(), QStringList());
}

// A fill refused half-way, with the program's own report object: no viewer, and the error box
// and the log name the window and the procedure the fill runs under.
void TestWorkSheetWindows::failedFillIsLoggedUnderItsProcedure_data()
{
    QTest::addColumn<QString>("window");  // "main", "print window" or "results"
    QTest::addColumn<QString>("control"); // the Quick Access image, or the print window's kind
    QTest::addColumn<QString>("table");   // the work table the fill writes
    QTest::addColumn<QString>("module");
    QTest::addColumn<QString>("procedure");
    QTest::newRow("main window, workout sheet") << "main"
                                                << "cmdQuickWorkout"
                                                << "WorkSheetWorkFile"
                                                << "frmMain"
                                                << "GenerateCurrentWorkSheet";
    // The schedule image and the print window's schedule run under the same procedure name, so for
    // these two rows only the module tells the log entries apart.
    QTest::newRow("main window, schedule") << "main"
                                           << "cmdTodaysWorkout"
                                           << "ScheduleWorkFile"
                                           << "frmMain"
                                           << "WriteTodaysSchedule";
    QTest::newRow("print window, schedule") << "print window"
                                            << "Schedule"
                                            << "ScheduleWorkFile"
                                            << "frmWorkOutSchedule"
                                            << "WriteTodaysSchedule";
    QTest::newRow("print window, completed workouts") << "print window"
                                                      << "EnteredWorkouts"
                                                      << "WorkSheetWorkFile"
                                                      << "frmWorkOutSchedule"
                                                      << "GenerateResultsWorkSheet";
    // The results window is reached without a control name, so that column stays empty. Its fill
    // is logged under the click handler itself.
    QTest::newRow("results sheet") << "results"
                                   << ""
                                   << "WorkSheetWorkFile"
                                   << "frmExerciseResults"
                                   << "imgLoad_Click";
}

void TestWorkSheetWindows::failedFillIsLoggedUnderItsProcedure()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QString, table);
    QFETCH(QString, module);
    QFETCH(QString, procedure);
    SheetReportFactory::set({});
    g().gstrReportsLoc = QStringLiteral(KORVANE_SOURCE_DIR "/reports");
    // A scheduled workout and a completed one on the day, each of one exercise.
    schedule(QStringLiteral("WorkOutSchedule"), 5, kDay);
    // The completed workout gives the completed-workout and results rows something to fill from,
    // as the scheduled one does for the others. Its name 'Legs' is what the results list is
    // searched for.
    Sql::exec(QStringLiteral("INSERT INTO ExersiseLog (Exersise_TraineeID, Exersise_TrainerNum, Exersise_Date, "
                             "Exersise_Time, Exersise_WorkOutType, Exersise_ProgramName, Exersise_WorkOutName, "
                             "Exersise_Name) VALUES (5, 5, ?, '07:30:00', 'Strength', 'Spring', 'Legs', 'Squat')"),
              {kDay.toString(Qt::ISODate)});
    // The connection's own table has to be there first, so that the marker row and the trigger
    // land on the table the fill writes to.
    Sql::ownWorkTable(table);
    // This row must go in before the trigger exists, or the trigger would refuse it too.
    Sql::exec(QStringLiteral("INSERT INTO %1 (Schedule_Name) VALUES ('Last print')").arg(table));
    // ABORT undoes only the refused INSERT. If a fill clears the table first, 'Last print' can
    // come back only when the whole fill is rolled back.
    Sql::exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON %1 BEGIN SELECT RAISE(ABORT, 'disk full'); END")
                  .arg(table));
    Prompts::queueAnswers({PromptAnswer::Cancel});
    if (window == QLatin1String("main")) {
        frmMain* main = frmMain::instance();
        main->RelogonUser();
        QTest::mousePress(Testing::child<QToolButton>(main, control), Qt::LeftButton);
    } else if (window == QLatin1String("print window")) {
        frmWorkOutSchedule::SelectReportOptions(control, {}, 0, false)->imgNew_Click();
    } else {
        frmExerciseResults* results = frmExerciseResults::showWindow(nullptr);
        const QStringList lines = Testing::itemTexts(results->list());
        const auto workout = std::find_if(lines.cbegin(), lines.cend(),
                                          [](const QString& line) { return line.contains(QStringLiteral("Legs")); });
        QVERIFY(workout != lines.cend());
        // The distance from the start of the texts is used as the list row, which holds as long as
        // there is one text for each item, in list order. The check above comes first because the
        // end position would give a row past the last item.
        const int row = static_cast<int>(workout - lines.cbegin());
        results->list()->setCurrentRow(row);
        results->list()->item(row)->setSelected(true);
        results->imgLoad_Click();
    }
    // The count is checked first, since a failed QCOMPARE leaves the test and constFirst needs a
    // list that isn't empty.
    QCOMPARE(messagesShown().size(), 1);
    QCOMPARE(Prompts::log().constFirst().kind, PromptKind::Warning);
    const QString source = QStringLiteral("Error Source Form: %1\r\nError Source: %2\r\n").arg(module, procedure);
    QVERIFY2(m_sandbox->readLog().contains(source), qPrintable(m_sandbox->readLog()));
    // Joining every name in the table shows both kinds of damage at once: a lost marker row and a
    // row left over from the refused fill.
    QCOMPARE(Sql::scalar(QStringLiteral("SELECT group_concat(Schedule_Name) FROM %1").arg(table)).toString(),
             QStringLiteral("Last print"));
    // The viewer may still be loaded but hidden, for example after another test, so being loaded
    // is allowed and being visible is not.
    QVERIFY(!frmVantorReports::loaded() || !frmVantorReports::loaded()->isVisible());
}
