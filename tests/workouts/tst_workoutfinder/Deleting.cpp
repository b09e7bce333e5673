// Deleting a completed workout: only the chosen one, and what a delete that finds nothing or fails
// leaves.
#include "TestWorkoutFinder.h"

#include "TestSupport.h"

#include "frmFindWorkout.h"
#include "logic/WorkoutFinder.h"

#include "core/Database.h"
#include "core/Prompts.h"

#include <QLocale>
#include <QTest>

// Delete
void TestWorkoutFinder::deleteRemovesOnlyTheChosenWorkout_data()
{
    // A row gives the locale, the statements that add further uses of the workout's names, the
    // list line to delete, and then what has to be left: log numbers, note dates and group
    // categories.
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QStringList>("keepers");
    QTest::addColumn<int>("line");
    QTest::addColumn<QStringList>("logged");
    QTest::addColumn<QStringList>("notes");
    QTest::addColumn<QStringList>("groups");
    // The doubled quotes are SQL escapes: the stored names are Coach's, Ann's Plan and Day 'A'. A
    // delete that put them into its statements unescaped would fail on them.
    const QString design = QStringLiteral("INSERT INTO WeightDesign (WorkOut_ID, WorkOut_Type, WorkOut_Program, "
                                          "WorkOut_Name, WorkOut_TrainerNum) VALUES (1, 'Coach''s', "
                                          "'Ann''s Plan', 'Day ''A''', 7)");
    // The same names logged again as number 92, with a note of its own. Its date, 2024-04-03, is
    // 2024-03-04 with day and month exchanged, so a date read in the wrong order would hit the
    // other workout rather than none.
    const QStringList secondDate{
        weightsLog("92, 'Coach''s', 'Ann''s Plan', 'Day ''A''', '2024-04-03', '07:00:00'"),
        "INSERT INTO Entered_Notes (Notes_Trainer, Notes_WorkOut, Notes_Type, Notes_Program, Notes_Date, "
        "Notes_Time, Notes_Workout_Type, Notes_Text) VALUES (7, 'Day ''A''', 'Coach''s', 'Ann''s Plan', "
        "'2024-04-03', '07:00:00', 1, 'Light')"};
    const QString schedule = QStringLiteral(
        "INSERT INTO WorkOutSchedule (Schedule_Log, Schedule_Type, Schedule_Program, Schedule_Name, "
        "Schedule_TraineeID, Schedule_TrainerNum, Schedule_Date, Schedule_Time) VALUES (4900, 'Coach''s', "
        "'Ann''s Plan', 'Day ''A''', 7, 7, '2024-05-01', '07:00:00')");
    // Day first, 4 March reads as 04.03.24 and 3 April as 03.04.24.
    QTest::newRow("logged on two dates, 4 March, month first")
        << kUnitedStates << secondDate << 0 << QStringList{"92"} << QStringList{"2024-04-03"}
        << QStringList{"Cardio", "Weights"};
    QTest::newRow("logged on two dates, 3 April, day first")
        << kGermany << secondDate << 1 << QStringList{"91"} << QStringList{"2024-03-04"}
        << QStringList{"Cardio", "Weights"};
    // Log and notes end up empty, but the design still uses the names, so the Weights groups have
    // to stay beside the Cardio ones. The scheduled row below expects the same.
    QTest::newRow("the last one, designed") << kUnitedStates << QStringList{design} << 0 << QStringList()
                                            << QStringList() << QStringList{"Cardio", "Weights"};
    QTest::newRow("the last one, scheduled") << kUnitedStates << QStringList{schedule} << 0 << QStringList()
                                             << QStringList() << QStringList{"Cardio", "Weights"};
    // Only the weights groups go: the cardio workout of the same names keeps its own.
    QTest::newRow("the last one") << kUnitedStates << QStringList() << 0 << QStringList() << QStringList()
                                  << QStringList{"Cardio"};
}

// Deletes through the window, then reads the tables back with plain SQL, so the result does not
// rest on what the list shows. The default locale is set before the window opens because the list
// forms its dates with it.
void TestWorkoutFinder::deleteRemovesOnlyTheChosenWorkout()
{
    QFETCH(QLocale, locale);
    QFETCH(QStringList, keepers);
    QFETCH(int, line);
    QFETCH(QStringList, logged);
    QFETCH(QStringList, notes);
    QFETCH(QStringList, groups);
    QLocale::setDefault(locale);
    execAll({"DELETE FROM ExersiseLog WHERE Exersise_TraineeID = 7",
             weightsLog("91, 'Coach''s', 'Ann''s Plan', 'Day ''A''', '2024-03-04', '07:00:00'"),
             "INSERT INTO Entered_Notes (Notes_Trainer, Notes_WorkOut, Notes_Type, Notes_Program, Notes_Date, "
             "Notes_Time, Notes_Workout_Type, Notes_Text) VALUES (7, 'Day ''A''', 'Coach''s', 'Ann''s Plan', "
             "'2024-03-04', '07:00:00', 1, 'Heavy')",
             "INSERT INTO SaveGroupsLoaded (LoadGroups_TrainerNum, LoadGroups_Program, LoadGroups_Type, "
             "LoadGroups_WorkOut, LoadGroups_Groups, LoadGroups_Category) VALUES (7, 'Ann''s Plan', 'Coach''s', "
             "'Day ''A''', 'Legs', 'Weights'), (7, 'Ann''s Plan', 'Coach''s', 'Day ''A''', 'Legs', 'Cardio')"});
    // An empty list runs nothing here, which leaves number 91 as the last use of the names.
    execAll(keepers);
    // Opened by Edit Completed: Delete acts the same, and leaves the list in delete mode.
    frmFindWorkout* window = openFinder(QStringLiteral("Completed Weights"));
    choose(window, line);
    window->imgDelete_Click();
    // A workout has one log row per exercise, here Squat and Row, and DISTINCT brings them down to
    // one number. A delete that took just one of the two rows would still show the number.
    QCOMPARE(column(QStringLiteral("SELECT DISTINCT Exersise_WorkOutId FROM ExersiseLog WHERE "
                                   "Exersise_TraineeID = 7 ORDER BY 1")),
             logged);
    QCOMPARE(column(QStringLiteral("SELECT Notes_Date FROM Entered_Notes WHERE Notes_Trainer = 7 ORDER BY 1")), notes);
    QCOMPARE(column(QStringLiteral("SELECT LoadGroups_Category FROM SaveGroupsLoaded ORDER BY 1")), groups);
    QCOMPARE(linesOf(window).size(), logged.size());
    QCOMPARE(window->statusText(), QStringLiteral("Workout deleted successfully. "));
    QCOMPARE(window->message(), QStringLiteral("Delete"));
    // Another user's workouts stay as they were.
    QCOMPARE(column(QStringLiteral("SELECT COUNT(*) FROM ExersiseLog WHERE Exersise_TraineeID = 8")),
             QStringList{"10"});
}

void TestWorkoutFinder::deleteTakesOnlyTheChosenOfTwoWorkoutsAtOneTime()
{
    frmFindWorkout* window = openFinder(QStringLiteral("Completed Weights"), QStringLiteral("Delete"));
    choose(window, 1);
    window->imgDelete_Click();
    QCOMPARE(column(QStringLiteral("SELECT DISTINCT Exersise_WorkOutName FROM ExersiseLog WHERE "
                                   "Exersise_TraineeID = 7 AND Exersise_Date = '2024-03-02'")),
             QStringList{"Day A"});
    QCOMPARE(linesOf(window).size(), 3);
}

void TestWorkoutFinder::deleteThatFindsNothingToDeleteSaysSo_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("status");
    // Line -1 makes choose() clear the selection and select nothing.
    QTest::newRow("no line chosen") << "Completed Weights" << -1 << "There are no workouts to delete. ";
    QTest::newRow("an empty list") << "Completed Cardio" << -1 << "There are no workouts to delete. ";
    // Outside the completed modes a chosen line is no help: the click has to leave the status text
    // of the listing as it was.
    QTest::newRow("today's workouts") << "Weights" << 0 << "The following workout has been scheduled for today. ";
    QTest::newRow("workouts to export") << "Export Weights" << 0 << "Double click a workout you want to export. ";
}

void TestWorkoutFinder::deleteThatFindsNothingToDeleteSaysSo()
{
    QFETCH(QString, mode);
    QFETCH(int, line);
    QFETCH(QString, status);
    // Empties the Completed Cardio list for the second row. It has to come before the digest, so
    // that a difference afterwards can only stem from the click.
    Sql::exec(QStringLiteral("DELETE FROM CardioLog"));
    const QByteArray before = Testing::databaseDigest();
    frmFindWorkout* window = openFinder(mode, QStringLiteral("Delete"));
    const QStringList lines = linesOf(window);
    choose(window, line);
    window->imgDelete_Click();
    QCOMPARE(Testing::databaseDigest(), before);
    QCOMPARE(window->statusText(), status);
    QCOMPARE(linesOf(window), lines);
}

// The row of number 71 goes behind the window's back, so the chosen line is stale. Three of four
// lines remain, which shows that the click took no other workout, and the status is that of a
// listing, not of a successful delete.
void TestWorkoutFinder::workoutDeletedMeanwhileOnlyRebuildsTheList()
{
    frmFindWorkout* window = openFinder(QStringLiteral("Completed Weights"), QStringLiteral("Delete"));
    choose(window, 0);
    Sql::exec(QStringLiteral("DELETE FROM ExersiseLog WHERE Exersise_WorkOutId = 71"));
    window->imgDelete_Click();
    QCOMPARE(linesOf(window).size(), 3);
    QCOMPARE(window->statusText(), QStringLiteral("The following workouts have been completed. "));
}

void TestWorkoutFinder::failedDeleteLeavesTheDatabaseAsItWas_data()
{
    QTest::addColumn<QString>("sabotage");
    // RAISE(ABORT) undoes the statement that fired the trigger but keeps what earlier statements
    // of the same transaction did. The delete therefore has to roll those back itself for the
    // digest to match.
    const QString refuse = QStringLiteral("CREATE TRIGGER refuse %1 BEGIN SELECT RAISE(ABORT, 'refused'); END");
    QTest::newRow("notes cannot be deleted") << refuse.arg("BEFORE DELETE ON Entered_Notes");
    QTest::newRow("groups cannot be deleted") << refuse.arg("BEFORE DELETE ON SaveGroupsLoaded");
}

void TestWorkoutFinder::failedDeleteLeavesTheDatabaseAsItWas()
{
    QFETCH(QString, sabotage);
    // The triggers fire once per deleted row, so the workout needs a note and a groups row;
    // without them the sabotaged statement would find nothing and succeed.
    execAll({"INSERT INTO Entered_Notes (Notes_Trainer, Notes_WorkOut, Notes_Type, Notes_Program, Notes_Date, "
             "Notes_Time, Notes_Workout_Type, Notes_Text) VALUES (7, 'Intervals', 'Endurance', 'Spring Base', "
             "'2024-03-01', '10:00:00', 2, 'Windy')",
             "INSERT INTO SaveGroupsLoaded (LoadGroups_TrainerNum, LoadGroups_Program, LoadGroups_Type, "
             "LoadGroups_WorkOut, LoadGroups_Groups, LoadGroups_Category) VALUES (7, 'Spring Base', 'Endurance', "
             "'Intervals', 'Bikes', 'Cardio')",
             sabotage});
    const QByteArray before = Testing::databaseDigest();
    frmFindWorkout* window = openFinder(QStringLiteral("Completed Cardio"), QStringLiteral("Delete"));
    choose(window, 0);
    // The answer is queued before the click because the warning comes up while the click is being
    // handled.
    Prompts::queueAnswers({PromptAnswer::Cancel});
    window->imgDelete_Click();
    QCOMPARE(Prompts::log().last().kind, PromptKind::Warning);
    QVERIFY(Prompts::log().last().text.contains(QStringLiteral("frmFindWorkout(Ent.dll)")));
    QCOMPARE(Testing::databaseDigest(), before);
    QCOMPARE(linesOf(window).size(), 1);
    QCOMPARE(window->statusText(), QStringLiteral("The following workouts have been completed. "));

    // With the trigger gone, the same click is repeated without choosing a line again, so the
    // failed delete must have left the window able to act on the same workout. This time the note
    // and the groups go with it.
    Sql::exec(QStringLiteral("DROP TRIGGER refuse"));
    window->imgDelete_Click();
    QVERIFY(linesOf(window).isEmpty());
    QCOMPARE(column(QStringLiteral("SELECT COUNT(*) FROM Entered_Notes")), QStringList{"0"});
    QCOMPARE(column(QStringLiteral("SELECT COUNT(*) FROM SaveGroupsLoaded")), QStringList{"0"});
}
