// The logged workout finder: its twelve modes, the hand-over of a chosen workout to a grid or to the
// export window, deleting a completed workout, and the grids' Workouts menus that open it.
#include "TestSupport.h"

#include "GridOfKind.h"
#include "WorkoutGrid.h"
#include "frmCardioGrid.h"
#include "frmExersiseGrid.h"
#include "frmFindWorkout.h"
#include "frmStretchingGrid.h"
#include "logic/FinderTargets.h"
#include "logic/GridTables.h"
#include "logic/WorkoutFinder.h"
#include "logic/WorkoutFinderModel.h"
#include "logic/WorkoutValues.h"

#include "core/Database.h"
#include "core/Deliverable.h"
#include "core/Prompts.h"
#include "core/SignIn.h"
#include "dialogs/HelpWindow.h"

#include <QAction>
#include <QApplication>
#include <QDateEdit>
#include <QDir>
#include <QFont>
#include <QGroupBox>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QSet>
#include <QSqlQuery>
#include <QStatusBar>
#include <QStyle>
#include <QTest>
#include <QToolButton>
#include <QTreeView>

using namespace Korvane;

namespace {

// The SQL below writes 7 and 8 as plain numbers, so changing either constant means changing
// workoutRows(), copyToOtherUser() and the tests' own statements as well.
constexpr qint32 kUser = 7;
constexpr qint32 kOtherUser = 8;
// The rows stored under 2024-03-05 are today's because of this value. Day and month are both below
// 13, so a date read in the wrong order is still a valid date, 3 May, and shows up as a wrong
// value and not as a missing one.
const QDate kToday(2024, 3, 5);
const QLocale kUnitedStates(QLocale::English, QLocale::UnitedStates);
const QLocale kGermany(QLocale::German, QLocale::Germany);

// Runs the statements in list order, which copyToOtherUser() depends on: its temporary table has
// to exist before it is updated, copied back and dropped.
void execAll(const QStringList& statements)
{
    for (const QString& statement : statements) {
        Sql::exec(statement);
    }
}

// Takes the first column as text, so numbers are compared as strings: a count of ten rows comes
// back as the one-item list "10". Queries that return several rows need an ORDER BY for a stable
// comparison.
QStringList column(const QString& sql)
{
    Sql::Query query = Sql::exec(sql);
    QStringList texts;
    while (query.next()) {
        texts << query.value(0).toString();
    }
    return texts;
}

// Rows of user 7's workout in a schedule or log table: the values of its number, type, program,
// name, date and time, and one row per exercise.
QString workoutRows(const WorkoutTable& table, const QString& values, const QStringList& exercises)
{
    // The values are pasted in as SQL, so callers quote their own texts and can write NULL; the
    // exercise is quoted here and must hold no apostrophe. For example, "71, 'Strength', ..." with
    // Squat becomes "(71, 'Strength', ..., 7, 7, 'Squat')".
    QStringList rows;
    for (const QString& exercise : exercises) {
        rows << QStringLiteral("(%1, 7, 7, '%2')").arg(values, exercise);
    }
    QStringList columns;
    // This order has to match the rows built above: the caller's six values first, then the two
    // user columns, both 7, then the exercise in the first of the table's exercise columns.
    for (const char* name : {table.id, table.type, table.program, table.name, table.date, table.time, table.user,
                             table.userAgain, table.exerciseColumns.front()}) {
        columns << QLatin1String(name);
    }
    return QStringLiteral("INSERT INTO %1 (%2) VALUES %3")
        .arg(QLatin1String(table.table), columns.join(QStringLiteral(", ")), rows.join(QStringLiteral(", ")));
}

QString scheduled(WorkoutKind kind, const QString& values, const QStringList& exercises)
{
    return workoutRows(GridKind::of(kind)->schedule, values, exercises);
}

QString logged(WorkoutKind kind, const QString& values, const QStringList& exercises)
{
    return workoutRows(GridKind::of(kind)->log, values, exercises);
}

// Two exercises make two rows per workout, which the finder has to fold into one line. The fixture
// calls this five times, giving the ten rows that the delete test later counts for user 8.
QString weightsLog(const QString& values)
{
    return logged(WorkoutKind::Weights, values, {"Squat", "Row"});
}

// Copies user 7's rows of a table to user 8.
QStringList copyToOtherUser(const WorkoutTable& table)
{
    // Copies through a temporary table so that the column list needn't be known. Workout numbers,
    // names, dates and times stay the same and just the user changes, so a query that forgets the
    // user meets both sets. The order column is cleared so that the copies don't carry user 7's
    // values there. The table is dropped because the next call uses the same name.
    const QLatin1String name(table.table);
    return {QStringLiteral("CREATE TEMP TABLE copied AS SELECT * FROM %1 WHERE %2 = 7").arg(name, table.user),
            QStringLiteral("UPDATE copied SET %1 = 8, %2 = 8, %3 = NULL")
                .arg(QLatin1String(table.user), QLatin1String(table.userAgain), QLatin1String(table.order)),
            QStringLiteral("INSERT INTO %1 SELECT * FROM copied").arg(name), QStringLiteral("DROP TABLE copied")};
}

// The user's workouts of every kind, scheduled and logged, and another user's identical ones.
void fillFixture()
{
    using K = WorkoutKind;
    // Four rows for one scheduled workout: a list built per row and not per workout would show it
    // four times.
    const QStringList four{"Squat", "Bench Press", "Row", "Curl"};
    execAll({
        // Today's weights workouts, the evening one stored first, and one without a time.
        scheduled(K::Weights, "4802, 'Strength', 'Spring Base', 'Evening Lift', '2024-03-05', '18:00:00'", four),
        scheduled(K::Weights, "4801, 'Strength', 'Spring Base', 'Morning Lift', '2024-03-05', '07:00:00'", four),
        scheduled(K::Weights, "4804, 'Strength', 'Spring Base', 'No Time', '2024-03-05', NULL", {"Squat"}),
        // Another day's, and one without an occurrence number.
        scheduled(K::Weights, "4803, 'Power', 'Spring Base', 'Day C', '2024-03-07', '07:00:00'", {"Clean", "Jerk"}),
        scheduled(K::Weights, "NULL, 'Strength', 'Spring Base', 'No Number', '2024-03-06', '12:00:00'", {"Squat"}),
        scheduled(K::Cardio, "5101, 'Endurance', 'Spring Base', 'Long Ride', '2024-03-09', '06:30:00'",
                  {"Bike", "Stretch"}),
        // A stretching routine whose name was stored with trailing blanks.
        scheduled(K::Stretching, "4901, 'Flexibility', 'Spring Base', 'Stretch A  ', '2024-03-05', '08:00:00'",
                  {"Hamstring Stretch", "Calf Stretch"}),
        // Logged weights workouts: rows without a number first, two workouts at one date and time,
        // rows without a number after them, and a workout without a time.
        weightsLog("NULL, 'Strength', 'Old Plan', 'No Id First', '2024-02-01', '09:00:00'"),
        weightsLog("71, 'Strength', 'Spring Base', 'Day A', '2024-03-02', '07:00:00'"),
        weightsLog("72, 'Strength', 'Spring Base', 'Day B', '2024-03-02', '07:00:00'"),
        weightsLog("NULL, 'Strength', 'Spring Base', 'No Id Later', '2024-03-03', '08:00:00'"),
        weightsLog("73, 'Strength', 'Spring Base', 'No Time Logged', '2024-03-04', NULL"),
        logged(K::Cardio, "61, 'Endurance', 'Spring Base', 'Intervals', '2024-03-01', '10:00:00'",
               {"Bike", "Rower", "Treadmill", "Elliptical", "Stairs"}),
        logged(K::Stretching, "81, 'Flexibility', 'Spring Base', ' Stretch B ', '2024-03-01', '19:30:00'",
               {"Neck Roll"}),
        // The cardio grid's calculator has a test to work from.
        "INSERT INTO HeartRateReserve (Heart_TraineeId, Heart_Date, Heart_Time, Heart_age, Heart_Resting) VALUES "
        "(7, '2024-01-10', '08:00:00', 40, 70)",
    });
    // Runs after all of user 7's workouts are stored, as the copy takes what is in the tables at
    // that moment. A workout added below this loop would have no twin under user 8.
    for (WorkoutKind kind : allKinds()) {
        execAll(copyToOtherUser(GridKind::of(kind)->schedule));
        execAll(copyToOtherUser(GridKind::of(kind)->log));
    }
}

// The list's lines, each as its fields joined by tabs.
QStringList linesOf(const frmFindWorkout* window)
{
    // The list is found by its object name, so the tests read what the view shows and need no
    // access to the window's members. An empty field still gets its tab: a workout without a time
    // ends in "3/5/24" and a tab, and the expected lines are written that way.
    const QAbstractItemModel* lines = window->findChild<QTreeView*>(QStringLiteral("lstWorkouts"))->model();
    QStringList joined;
    for (int row = 0; row < lines->rowCount(); ++row) {
        QStringList fields;
        for (int field = 0; field < lines->columnCount(); ++field) {
            fields << lines->index(row, field).data().toString();
        }
        joined << fields.join(QLatin1Char('\t'));
    }
    return joined;
}

// Reads the record behind each line, taken from the first column's WorkoutRole. It holds the
// stored values, where linesOf() gives the displayed ones; the two differ for a name with blanks
// around it and for dates, whose text follows the locale.
QList<WorkoutFinder::ListedWorkout> workoutsOf(const frmFindWorkout* window)
{
    const QAbstractItemModel* lines = window->findChild<QTreeView*>(QStringLiteral("lstWorkouts"))->model();
    QList<WorkoutFinder::ListedWorkout> workouts;
    for (int row = 0; row < lines->rowCount(); ++row) {
        workouts << lines->index(row, 0).data(frmFindWorkout::WorkoutRole).value<WorkoutFinder::ListedWorkout>();
    }
    return workouts;
}

// Selects a whole line, counted from 0, in place of whatever was selected. A negative line leaves
// the selection empty, which is how the data rows ask for "no line chosen". The line has to exist
// in the list as it is now, so choose again after a listing that changed it.
void choose(frmFindWorkout* window, int line)
{
    auto* list = window->findChild<QTreeView*>(QStringLiteral("lstWorkouts"));
    list->clearSelection();
    if (line >= 0) {
        list->selectionModel()->select(list->model()->index(line, 0),
                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
}

// Opens the finder with today fixed at kToday, so the results don't depend on the day the test
// runs. A window that is already open is used again and returned; the result is null if the
// listing fails while no window is open.
frmFindWorkout* openFinder(const QString& mode, const QString& message = {}, qint32 user = kUser)
{
    return frmFindWorkout::LoadTodaysSchedule(mode, user, kToday, message);
}

// Grids and an export window that write down what they are handed.
class RecordingGrid : public WorkoutTarget
{
public:
    RecordingGrid(QString name, QStringList& calls) : m_name(std::move(name)), m_calls(calls) {}

    // Puts the hand-over into one text that a data row can spell out, such as "weights grid:
    // Strength|Spring Base|Day B|2024-03-02|07:00|edit". Names go in as received, so blanks around
    // them show up in the comparison.
    void loadSelectedWorkout(const QString& type, const QString& program, const QString& workout, const QDate& date,
                             const QTime& time, bool editMode) override
    {
        m_calls << m_name + QStringLiteral(": ") +
                       QStringList{type,
                                   program,
                                   workout,
                                   date.toString(Qt::ISODate),
                                   time.toString(QStringLiteral("HH:mm")),
                                   editMode ? "edit" : "new"}
                           .join(QLatin1Char('|'));
    }

private:
    QString m_name;
    // A reference to the test object's list, so that all recorders write to one place and the
    // order between them is kept. The list has to outlive the recorder.
    QStringList& m_calls;
};

class RecordingExport : public ExportTarget
{
public:
    explicit RecordingExport(QStringList& calls) : m_calls(calls) {}

    // Writes the same kind of text as RecordingGrid, with the kind's word after the workout's name
    // and no edit flag: "export: Endurance|Spring Base|Intervals|Cardio|2024-03-01|10:00".
    void PassValues(const QString& type, const QString& program, const QString& workout, const QString& kindWord,
                    const QDate& date, const QTime& time) override
    {
        m_calls << QStringLiteral("export: ") + QStringList{type,
                                                            program,
                                                            workout,
                                                            kindWord,
                                                            date.toString(Qt::ISODate),
                                                            time.toString(QStringLiteral("HH:mm"))}
                                                    .join(QLatin1Char('|'));
    }

private:
    QStringList& m_calls;
};

template <class T> T* child(QWidget* window, const char* name)
{
    return Testing::child<T>(window, QLatin1String(name));
}

} // namespace

// Lets a test data column hold a WorkoutKind, which addColumn and QFETCH pass through Qt's meta
// types. The macro specialises a Qt template, so it has to stand outside any other namespace and
// name the type in full.
Q_DECLARE_METATYPE(Korvane::WorkoutKind)

class TestWorkoutFinder : public QObject
{
    Q_OBJECT

private:
    // Holds the current row's database. It is replaced in init(), so what one row deletes, renames
    // or sabotages doesn't reach the next.
    std::unique_ptr<Testing::Sandbox> m_sandbox;
    // What the recorders were handed, oldest first. Cleared in init(); the recorders hold a
    // reference to it, so it must not be replaced by another object while they are registered.
    QStringList m_calls;

    // Registers recorders in place of the real grids and the export window. Tests that need the
    // real grid, or the state without an export window, leave this call out; cleanup() takes the
    // recorders away again.
    void recordHandOvers()
    {
        for (WorkoutKind kind : allKinds()) {
            auto grid = std::make_shared<RecordingGrid>(kindWord(kind).toLower() + QStringLiteral(" grid"), m_calls);
            // The opener hands out a bare pointer, so the lambda keeps a shared pointer of its
            // own. The recorder lives as long as its opener is registered and goes when cleanup()
            // puts an empty one in its place.
            FinderTargets::setGridOpener(kind, [grid] { return grid.get(); });
        }
        auto exporter = std::make_shared<RecordingExport>(m_calls);
        FinderTargets::setExportOpener([exporter] { return exporter.get(); });
    }

    // The font before any test ran. cleanup() sets it again because a test that fails halfway
    // returns at once and skips the restoring line at its own end.
    QFont m_desktopFont;

private slots:
    void initTestCase()
    {
        // A prompt nobody expects counts as a failure. Tests that do expect one queue its answer
        // with Prompts::queueAnswers() before the step that raises it.
        Testing::refuseUnexpectedPrompts();
        m_desktopFont = QApplication::font();
    }

    void init()
    {
        // Runs before each data row. The locale and the global values are set anew here and not
        // just once, because the tests change them and a failed one leaves its body early.
        Deliverable::setKind(DeliverableKind::ExerciseEntry);
        QLocale::setDefault(kUnitedStates);
        m_sandbox = std::make_unique<Testing::Sandbox>();
        g().glngTrainerId = kUser;
        g().gstrFirstName = QStringLiteral("Ann");
        g().gstrLastName = QStringLiteral("Lee");
        g().gdtmCurrentDate = kToday;
        // The whole record is replaced first and the person set after it; the other way round the
        // person's number would be wiped with the rest.
        gw() = WorkoutValues();
        gw().gintPersonId = kUser;
        m_calls.clear();
        // Comes after the sandbox is made, since the rows go into its database.
        fillFixture();
    }

    void cleanup()
    {
        // Windows are closed while their database is still there.
        Testing::closeLeftoverWindows();
        // Objects given to deleteLater() go when their event is delivered, and a test has no
        // running event loop to do that. Sending those events now destroys the closed windows
        // before the sandbox is released.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY2(Prompts::queuedAnswers() == 0, "a prompt that was expected did not come");
        for (WorkoutKind kind : allKinds()) {
            // An empty opener means nothing is registered. Without this a recorder would also
            // serve the next test, and the grids' export item, which depends on an export opener,
            // would be enabled where a test expects it greyed.
            FinderTargets::setGridOpener(kind, {});
        }
        FinderTargets::setExportOpener({});
        m_sandbox.reset();
        QApplication::setFont(m_desktopFont);
        QLocale::setDefault(kUnitedStates);
        Deliverable::setKind(DeliverableKind::MainProgram);
    }

    // The modes

    void eachModeListsItsWorkoutsOncePerWorkout_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("caption");
        // The blank at the end belongs to each status text. The comparison is exact, so it has to
        // stay in the expected strings too.
        const QString today = QStringLiteral("The following workout has been scheduled for today. ");
        const QString scheduled = QStringLiteral("The following workouts have been scheduled. ");
        const QString completed = QStringLiteral("The following workouts have been completed. ");
        const QString toExport = QStringLiteral("Double click a workout you want to export. ");
        // The caption of a newly opened window. The modes for today's workouts don't set one of
        // their own, which is why a window used again for such a mode keeps the caption it had.
        const QString fresh = QStringLiteral("Select Workout");
        const QString scheduledCaption = QStringLiteral("Scheduled Workouts Lookup");
        const QString completedCaption = QStringLiteral("Completed Workouts Lookup");
        const QString exportCaption = QStringLiteral("Export Completed Workouts");
        // Today's workouts by time: a row without a time gives no line.
        const QStringList todaysWeights{"Strength\tSpring Base\tMorning Lift\t3/5/24\t07:00 AM",
                                        "Strength\tSpring Base\tEvening Lift\t3/5/24\t06:00 PM"};
        // Every occurrence by date and time: a row without an occurrence number gives no line.
        const QStringList allWeights{"Strength\tSpring Base\tNo Time\t3/5/24\t", todaysWeights.at(0),
                                     todaysWeights.at(1), "Power\tSpring Base\tDay C\t3/7/24\t07:00 AM"};
        // Rows without a number count as number 0: first they give no line, after others one.
        const QStringList loggedWeights{
            "Strength\tSpring Base\tDay A\t3/2/24\t07:00 AM", "Strength\tSpring Base\tDay B\t3/2/24\t07:00 AM",
            "Strength\tSpring Base\tNo Id Later\t3/3/24\t08:00 AM", "Strength\tSpring Base\tNo Time Logged\t3/4/24\t"};
        // The fixture stores this workout as five rows, one per exercise, so it also checks that
        // they are folded into one line.
        const QStringList loggedCardio{"Endurance\tSpring Base\tIntervals\t3/1/24\t10:00 AM"};
        // The scheduled routine keeps its name's blanks; a logged one's name is trimmed.
        const QStringList stretching{"Flexibility\tSpring Base\tStretch A  \t3/5/24\t08:00 AM"};
        const QStringList loggedStretching{"Flexibility\tSpring Base\tStretch B\t3/1/24\t07:30 PM"};
        QTest::newRow("Weights") << "Weights" << todaysWeights << today << fresh;
        // "No Time" is missing from today's list but present here, ahead of the 07:00 workout of
        // the same day, because an empty time sorts first. "No Number" of 6 March is the row
        // without an occurrence number and appears in neither list.
        QTest::newRow("All Weights") << "All Weights" << allWeights << scheduled << scheduledCaption;
        QTest::newRow("Completed Weights") << "Completed Weights" << loggedWeights << completed << completedCaption;
        // Export and Completed read the same log and list the same lines; what tells them apart
        // here is the status text and the caption.
        QTest::newRow("Export Weights") << "Export Weights" << loggedWeights << toExport << exportCaption;
        // The one scheduled cardio workout is on 9 March, so nothing is due on the 5th. The window
        // opens all the same, with the usual status over an empty list.
        QTest::newRow("Cardio") << "Cardio" << QStringList() << today << fresh;
        QTest::newRow("All Cardio") << "All Cardio"
                                    << QStringList{"Endurance\tSpring Base\tLong Ride\t3/9/24\t06:30 AM"} << scheduled
                                    << scheduledCaption;
        QTest::newRow("Completed Cardio") << "Completed Cardio" << loggedCardio << completed << completedCaption;
        QTest::newRow("Export Cardio") << "Export Cardio" << loggedCardio << toExport << exportCaption;
        QTest::newRow("Stretching") << "Stretching" << stretching << today << fresh;
        QTest::newRow("All Stretching") << "All Stretching" << stretching << scheduled << scheduledCaption;
        QTest::newRow("Completed Stretching")
            << "Completed Stretching" << loggedStretching << completed << completedCaption;
        QTest::newRow("Export Stretching") << "Export Stretching" << loggedStretching << toExport << exportCaption;
    }

    void eachModeListsItsWorkoutsOncePerWorkout()
    {
        QFETCH(QString, mode);
        QFETCH(QStringList, lines);
        QFETCH(QString, status);
        QFETCH(QString, caption);
        frmFindWorkout* window = openFinder(mode);
        QVERIFY(window->isVisible());
        QCOMPARE(linesOf(window), lines);
        QCOMPARE(window->statusText(), status);
        QCOMPARE(window->windowTitle(), caption);
        QCOMPARE(window->workoutType(), mode);
        // User 8 has workouts with the same texts, so comparing the lines can't show whose they
        // are. The key of each record can.
        for (const WorkoutFinder::ListedWorkout& workout : workoutsOf(window)) {
            QCOMPARE(workout.key.user, kUser);
        }
        // The same table, without a window.
        const WorkoutFinder::Lines listedLines =
            WorkoutFinder::lines(Database::connection(), *WorkoutFinder::find(mode), kUser, kToday);
        // Builds the same lines straight from the query, so a mismatch tells whether the query or
        // the window's model is at fault. The result of find() is dereferenced, which needs a word
        // that names a mode; the data rows use no other.
        QStringList listed;
        for (qsizetype line = 0; line < listedLines.size(); ++line) {
            listed << listedLines.fields(line, SystemFormats::ListedForms()).join(QLatin1Char('\t'));
        }
        QCOMPARE(listed, lines);
    }

    void linesCarryTheWorkoutAsStored()
    {
        const WorkoutFinder::Lines lines = WorkoutFinder::lines(
            Database::connection(), *WorkoutFinder::find(QStringLiteral("Completed Stretching")), kUser, kToday);
        QCOMPARE(lines.size(), 1);
        const WorkoutFinder::ListedWorkout workout = lines.workout(0);
        // The names are given as program, type, workout, unlike the list, which shows the type
        // first. The blanks around " Stretch B " must survive here although the list shows the
        // name trimmed, because the record is what the grids are handed when they load the
        // workout.
        QCOMPARE(workout.key.names, (WorkoutNames{"Spring Base", "Flexibility", " Stretch B "}));
        QCOMPARE(workout.key.date, QDate(2024, 3, 1));
        QCOMPARE(workout.key.time, QTime(19, 30));
        QCOMPARE(workout.number, 81);
        // Another user's identical workouts are theirs alone.
        QCOMPARE(linesOf(openFinder(QStringLiteral("Completed Weights"), {}, kOtherUser)).size(), 4);
        // Both users have the same four lines, so the count above would also hold for the wrong
        // user's list. The user in each key settles it.
        for (const WorkoutFinder::ListedWorkout& listed : workoutsOf(frmFindWorkout::openInstance())) {
            QCOMPARE(listed.key.user, kOtherUser);
        }
    }

    void columnsAreMeasuredOverEveryShapeOfTheirFields_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::newRow("month first") << kUnitedStates;
        QTest::newRow("day first") << kGermany;
    }

    // The list sizes a column by a few of its fields: with every digit taken alike, they hold every
    // shape of the column's fields.
    void columnsAreMeasuredOverEveryShapeOfTheirFields()
    {
        QFETCH(QLocale, locale);
        QLocale::setDefault(locale);
        // The same name with and without blanks, and a much longer one. "Day A" comes twice so
        // that repeated fields are part of the column too.
        const QStringList names{" Day A ", "Day A", "A Much Longer Workout Name", "Day A"};
        const QStringList times{"07:00:00", "18:30:00", "", "7 pm"};
        // Filled by hand, with no table behind it, so that hundreds of dates and some odd texts
        // can be tried cheaply.
        WorkoutFinder::Lines lines(*WorkoutFinder::find(QStringLiteral("Completed Weights")), kUser);
        const auto add = [&lines](const QString& name, const QString& date, const QString& time) {
            lines.add(1, QStringLiteral("Strength"), QStringLiteral("Spring Base"), name, date, time);
        };
        // 800 days from 1 January 2023 run to 10 March 2025, past two full years, so one- and
        // two-digit days and months meet in all combinations. The name changes daily and the time
        // weekly: day 8 takes name 8 % 4 = 0 and time 8 / 7 % 4 = 1, "18:30:00". Seven days at one
        // time pass through all four names, so each name meets each time.
        for (int day = 0; day < 800; ++day) {
            add(names.at(day % names.size()), QDate(2023, 1, 1).addDays(day).toString(Qt::ISODate),
                times.at(day / 7 % times.size()));
        }
        // A year of three digits, and a stored text that is no date.
        add(names.constFirst(), QStringLiteral("0999-12-31"), times.constFirst());
        add(names.constFirst(), QStringLiteral("some day"), times.constFirst());
        WorkoutFinder::LineModel model;
        model.setLines(lines);
        // Replaces each digit by 0, so texts that differ just in their digits become equal:
        // "3/5/24" and "4/7/23" both turn into "0/0/00", while "12/10/24" turns into "00/00/00", a
        // shape of its own.
        const auto shape = [](QString text) {
            std::replace_if(
                text.begin(), text.end(), [](QChar c) { return c.isDigit(); }, QLatin1Char('0'));
            return text;
        };
        for (int column = 0; column < WorkoutFinder::ColumnCount; ++column) {
            QSet<QString> every;
            for (int row = 0; row < model.rowCount(); ++row) {
                every << shape(model.text(row, WorkoutFinder::Column(column)));
            }
            QSet<QString> sampled;
            for (const QString& text : model.widthSamples(WorkoutFinder::Column(column))) {
                sampled << shape(text);
            }
            // Equality works both ways. A shape missing from the samples could leave a column too
            // narrow for some line; a sample whose shape no line has could make it wider than its
            // fields need.
            QCOMPARE(sampled, every);
        }
    }

    // Every field of every line shows whole in its column as the list's font draws it: the desktop's
    // font when the list opens, and a larger one the desktop changes to while it is open.
    void everyFieldShowsWholeInTheListsFont_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::newRow("month first") << kUnitedStates;
        QTest::newRow("day first") << kGermany;
    }

    void everyFieldShowsWholeInTheListsFont()
    {
        QFETCH(QLocale, locale);
        QLocale::setDefault(locale);
        frmFindWorkout* window = openFinder(QStringLiteral("All Weights"));
        auto* list = window->findChild<QTreeView*>(QStringLiteral("lstWorkouts"));
        const QFont desktop = QApplication::font();
        // Works out font, margin and column widths afresh on each call, because it is called again
        // after the font has changed. It returns the texts that don't fit, each with its column's
        // width, so that a failure names them.
        const auto cut = [list] {
            const QFontMetrics metrics(list->font());
            // The room an item view leaves beside a text: the style's focus margin plus one pixel,
            // on both sides. With a margin of 3 that is 2 * (3 + 1) = 8 pixels on top of the
            // text's own width.
            const int margin = 2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1);
            QStringList cut;
            for (int row = 0; row < list->model()->rowCount(); ++row) {
                for (int column = 0; column < list->model()->columnCount(); ++column) {
                    const QString text = list->model()->index(row, column).data().toString();
                    if (metrics.horizontalAdvance(text) + margin > list->columnWidth(column)) {
                        cut << QStringLiteral("\"%1\" in %2").arg(text).arg(list->columnWidth(column));
                    }
                }
            }
            return cut;
        };
        const QStringList faults = cut();
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
        QFont larger = desktop;
        // Enough to make columns sized for the old font too narrow: 10 points become 16. Columns
        // that kept their widths would be caught by the check below.
        larger.setPointSizeF(desktop.pointSizeF() * 1.6);
        QApplication::setFont(larger);
        // The new font reaches the list through events, so the test waits for it. Checking the
        // columns before that would measure the old font and pass without testing anything.
        QTRY_COMPARE(list->font().pointSizeF(), larger.pointSizeF());
        // Polled too, since the columns may be resized some events after the font itself has
        // changed.
        QTRY_VERIFY2(cut().isEmpty(), qPrintable(cut().join(QStringLiteral("; "))));
        QApplication::setFont(desktop);
    }

    void eitherDateOrderListsTheSameWorkouts_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QList<QDate>>("dates");
        const QList<QDate> today{kToday, kToday};
        const QList<QDate> logged{{2024, 3, 2}, {2024, 3, 2}, {2024, 3, 3}, {2024, 3, 4}};
        // The date follows the locale, "05.03.24" against "3/5/24", while the time keeps its AM/PM
        // form in both. A change to the time's format therefore touches the expected lines of both
        // locales.
        QTest::newRow("day first, today") << kGermany << "Weights"
                                          << QStringList{"Strength\tSpring Base\tMorning Lift\t05.03.24\t07:00 AM",
                                                         "Strength\tSpring Base\tEvening Lift\t05.03.24\t06:00 PM"}
                                          << today;
        QTest::newRow("month first, today") << kUnitedStates << "Weights"
                                            << QStringList{"Strength\tSpring Base\tMorning Lift\t3/5/24\t07:00 AM",
                                                           "Strength\tSpring Base\tEvening Lift\t3/5/24\t06:00 PM"}
                                            << today;
        QTest::newRow("day first, completed") << kGermany << "Completed Weights"
                                              << QStringList{"Strength\tSpring Base\tDay A\t02.03.24\t07:00 AM",
                                                             "Strength\tSpring Base\tDay B\t02.03.24\t07:00 AM",
                                                             "Strength\tSpring Base\tNo Id Later\t03.03.24\t08:00 AM",
                                                             "Strength\tSpring Base\tNo Time Logged\t04.03.24\t"}
                                              << logged;
    }

    void eitherDateOrderListsTheSameWorkouts()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, mode);
        QFETCH(QStringList, lines);
        QFETCH(QList<QDate>, dates);
        QLocale::setDefault(locale);
        frmFindWorkout* window = openFinder(mode);
        QCOMPARE(linesOf(window), lines);
        // The dates come from the records and not from the text shown. If a date were read back
        // from "05.03.24" with the month first, 5 March would turn into 3 May and this list would
        // differ.
        QList<QDate> carried;
        for (const WorkoutFinder::ListedWorkout& workout : workoutsOf(window)) {
            carried << workout.key.date;
        }
        QCOMPARE(carried, dates);
    }

    void eachCallListsOnlyItsOwnMode()
    {
        frmFindWorkout* window = openFinder(QStringLiteral("Completed Weights"));
        QCOMPARE(linesOf(window).size(), 4);
        // Nothing of cardio is scheduled today: the weights lines are gone, the caption stays.
        QCOMPARE(openFinder(QStringLiteral("Cardio")), window);
        // Shows that a listing replaces the lines even when it finds none; left-over weights lines
        // under the Cardio mode could be double clicked and opened in the wrong grid.
        QVERIFY(linesOf(window).isEmpty());
        QCOMPARE(window->windowTitle(), QStringLiteral("Completed Workouts Lookup"));
        QCOMPARE(openFinder(QStringLiteral("All Cardio")), window);
        QCOMPARE(linesOf(window), QStringList{"Endurance\tSpring Base\tLong Ride\t3/9/24\t06:30 AM"});

        // A word that names no mode is kept, and lists nothing in place of what is listed.
        openFinder(QStringLiteral("cardio"), QStringLiteral("Delete"));
        // Mode words are matched with their case, so "cardio" is not "Cardio". The word and the
        // message are taken over, but lines, caption and status stay as All Cardio left them.
        QCOMPARE(window->workoutType(), QStringLiteral("cardio"));
        QCOMPARE(window->message(), QStringLiteral("Delete"));
        QCOMPARE(linesOf(window), QStringList{"Endurance\tSpring Base\tLong Ride\t3/9/24\t06:30 AM"});
        QCOMPARE(window->windowTitle(), QStringLiteral("Scheduled Workouts Lookup"));
        QCOMPARE(window->statusText(), QStringLiteral("The following workouts have been scheduled. "));
    }

    void listingThatFailsListsNothingOfItsMode()
    {
        QPointer<frmFindWorkout> window = openFinder(QStringLiteral("Completed Weights"));
        // Renaming the table makes the cardio query fail while the rest of the database goes on
        // working, and renaming it back below undoes the failure.
        Sql::exec(QStringLiteral("ALTER TABLE CardioLog RENAME TO CardioLog_Away"));
        Prompts::queueAnswers({PromptAnswer::Cancel});
        QCOMPARE(openFinder(QStringLiteral("Completed Cardio")), window);
        QVERIFY(Prompts::log().last().text.contains(QStringLiteral("LoadTodaysSchedule")));
        QVERIFY(window->isVisible());
        // The weights lines have to go although the new listing failed: the window already counts
        // as "Completed Cardio", and keeping them would pair weights workouts with a cardio mode.
        QVERIFY(linesOf(window).isEmpty());
        QCOMPARE(window->workoutType(), QStringLiteral("Completed Cardio"));

        // Without an open window, none opens.
        window->close();
        // The first answer was used up by the first failure, so the second failing call needs one
        // of its own; otherwise its warning would count as an unexpected prompt.
        Prompts::queueAnswers({PromptAnswer::Cancel});
        QVERIFY(openFinder(QStringLiteral("Completed Cardio")) == nullptr);
        QVERIFY(frmFindWorkout::openInstance() == nullptr);
        Sql::exec(QStringLiteral("ALTER TABLE CardioLog_Away RENAME TO CardioLog"));
        // With the table back, the same call opens a window and lists the one workout, so the
        // failure has left nothing behind that blocks later listings.
        QCOMPARE(linesOf(openFinder(QStringLiteral("Completed Cardio"))).size(), 1);
    }

    void editAndDeleteListTheSameLines()
    {
        frmFindWorkout* window = openFinder(QStringLiteral("Completed Weights"));
        const QStringList lines = linesOf(window);
        const QString caption = window->windowTitle();
        const QString status = window->statusText();
        QVERIFY(window->message().isEmpty());
        // The same mode word with "Delete" as the message. The list doesn't show the difference:
        // message() is what the double click goes by when it either opens a workout or gives a
        // hint.
        openFinder(QStringLiteral("Completed Weights"), QStringLiteral("Delete"));
        QCOMPARE(linesOf(window), lines);
        QCOMPARE(window->windowTitle(), caption);
        QCOMPARE(window->statusText(), status);
        QCOMPARE(window->message(), QStringLiteral("Delete"));
    }

    // The double click

    void doubleClickHandsTheChosenWorkoutOn_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("line");
        QTest::addColumn<QStringList>("calls");
        // Tells whether the finder should be gone afterwards. The status column counts just for
        // rows where it stays open; for the others the test checks that the status didn't change,
        // and the column is left empty.
        QTest::addColumn<bool>("closed");
        QTest::addColumn<QString>("status");
        const QString exportHint = QStringLiteral("Please select a workout to export from the current workouts list. ");
        const QString deleteHint = QStringLiteral("Select a workout and click the delete button on the toolbar. ");
        // Day A and Day B share date and time, so handing on the second line proves that the
        // workout is taken from the chosen line and not looked up again by its time.
        QTest::newRow("completed weights")
            << "Completed Weights"
            << "" << 1 << QStringList{"weights grid: Strength|Spring Base|Day B|2024-03-02|07:00|edit"} << true << "";
        QTest::newRow("today's weights, the evening one")
            << "Weights"
            << "" << 1 << QStringList{"weights grid: Strength|Spring Base|Evening Lift|2024-03-05|18:00|edit"} << true
            << "";
        QTest::newRow("all stretching, the name as stored")
            << "All Stretching"
            << "" << 0 << QStringList{"stretching grid: Flexibility|Spring Base|Stretch A  |2024-03-05|08:00|edit"}
            << true << "";
        // The list shows "Stretch B", but the grid has to receive the name with its blanks. The
        // trimmed text would not equal the name stored in the log.
        QTest::newRow("completed stretching, the name as stored")
            << "Completed Stretching"
            << "" << 0 << QStringList{"stretching grid: Flexibility|Spring Base| Stretch B |2024-03-01|19:30|edit"}
            << true << "";
        QTest::newRow("all cardio") << "All Cardio"
                                    << "" << 0
                                    << QStringList{"cardio grid: Endurance|Spring Base|Long Ride|2024-03-09|06:30|edit"}
                                    << true << "";
        // In delete mode a double click hands nothing on, even with a line chosen. It keeps the
        // window open and points to the delete button instead.
        QTest::newRow("delete mode") << "Completed Cardio"
                                     << "Delete" << 0 << QStringList() << false << deleteHint;
        QTest::newRow("delete mode, no line") << "Completed Cardio"
                                              << "Delete" << -1 << QStringList() << false << deleteHint;
        QTest::newRow("export cardio") << "Export Cardio"
                                       << "" << 0
                                       << QStringList{"export: Endurance|Spring Base|Intervals|Cardio|2024-03-01|10:00"}
                                       << true << "";
        QTest::newRow("export weights, no line") << "Export Weights"
                                                 << "" << -1 << QStringList() << false << exportHint;
        // Nothing to open: the finder goes all the same.
        QTest::newRow("today's cardio, no line") << "Cardio"
                                                 << "" << -1 << QStringList() << true << "";
        QTest::newRow("a word of no mode") << "cardio"
                                           << "" << -1 << QStringList() << true << "";
    }

    void doubleClickHandsTheChosenWorkoutOn()
    {
        QFETCH(QString, mode);
        QFETCH(QString, message);
        QFETCH(int, line);
        QFETCH(QStringList, calls);
        QFETCH(bool, closed);
        QFETCH(QString, status);
        recordHandOvers();
        // Guarded, because a closed finder may be destroyed once its events are handled. No events
        // run between the double click and the checks below, so the object can still be asked
        // about its status.
        QPointer<frmFindWorkout> window = openFinder(mode, message);
        const QStringList lines = linesOf(window);
        const QString before = window->statusText();
        choose(window, line);
        // Calls the handler directly, so the result depends on the selection made by choose() and
        // not on where a mouse event would land.
        window->lstWorkouts_DblClick();
        QCOMPARE(m_calls, calls);
        QCOMPARE(!window->isVisible(), closed);
        if (!closed) {
            QCOMPARE(window->statusText(), status);
            QCOMPARE(linesOf(window), lines);
        } else {
            // A closed finder must no longer count as the open instance; otherwise the next menu
            // choice would be given a window that is on its way out.
            QVERIFY(frmFindWorkout::openInstance() == nullptr);
            QCOMPARE(window->statusText(), before);
        }
    }

    void exportOfAWorkoutWithoutATimeFailsInTheFinder()
    {
        recordHandOvers();
        frmFindWorkout* window = openFinder(QStringLiteral("Export Weights"));
        choose(window, 3);
        Prompts::queueAnswers({PromptAnswer::Cancel});
        window->lstWorkouts_DblClick();
        QCOMPARE(Prompts::log().last().kind, PromptKind::Warning);
        QVERIFY(Prompts::log().last().text.contains(QStringLiteral("lstWorkouts_DblClick")));
        // The failure comes before the hand-over, so the export window receives nothing, and the
        // finder stays open for another choice.
        QVERIFY(m_calls.isEmpty());
        QVERIFY(window->isVisible());
    }

    void doubleClickOpensTheWorkoutInItsGrid_data()
    {
        QTest::addColumn<WorkoutKind>("kind");
        QTest::addColumn<QString>("menuItem");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("name");
        // How many exercises the fixture stored for the workout: two for each logged weights
        // workout and for the routine, five for the cardio intervals.
        QTest::addColumn<int>("rows");
        QTest::newRow("a logged weights workout")
            << WorkoutKind::Weights << "mnuCompletedWorkouts" << 1 << "Day B" << 2;
        QTest::newRow("a scheduled routine named with blanks")
            << WorkoutKind::Stretching << "mnuTodaysWorkout" << 0 << "Stretch A  " << 2;
        QTest::newRow("a logged cardio workout")
            << WorkoutKind::Cardio << "mnuCompletedWorkouts" << 0 << "Intervals" << 5;
    }

    void doubleClickOpensTheWorkoutInItsGrid()
    {
        QFETCH(WorkoutKind, kind);
        QFETCH(QString, menuItem);
        QFETCH(int, line);
        QFETCH(QString, name);
        QFETCH(int, rows);
        // No recorders are registered here, so the finder hands the workout to the real grid,
        // which loads it from the database. That shows whether the names handed on do find the
        // stored rows, blanks included.
        GridDialog* grid = showGridOfKind(kind);
        grid->findChild<QAction*>(menuItem)->trigger();
        QPointer<frmFindWorkout> window = frmFindWorkout::openInstance();
        QVERIFY(window);
        choose(window, line);
        window->lstWorkouts_DblClick();
        QVERIFY(!window->isVisible());
        QCOMPARE(child<QLineEdit>(grid, "txtName")->text(), name);
        // The name of a loaded workout can't be edited.
        QVERIFY(!child<QLineEdit>(grid, "txtName")->isEnabled());
        QCOMPARE(grid->findChild<WorkoutGrid*>()->rows().size(), rows);
        // A loaded workout closes the finder's menus until it is saved.
        QVERIFY(!grid->findChild<QAction*>(menuItem)->isEnabled());
    }

    // Delete

    void deleteRemovesOnlyTheChosenWorkout_data()
    {
        QTest::addColumn<QLocale>("locale");
        // Statements that add something which may keep the weights groups in use after the delete:
        // a second logged date, a design or a schedule entry. The last three columns are what
        // should remain: log numbers, note dates and group categories.
        QTest::addColumn<QStringList>("keepers");
        QTest::addColumn<int>("line");
        QTest::addColumn<QStringList>("logged");
        QTest::addColumn<QStringList>("notes");
        QTest::addColumn<QStringList>("groups");
        // SQL doubles an apostrophe inside a text, so the stored name is Day 'A'. Names with
        // apostrophes show that the delete matches them without its own statements breaking on the
        // quotes.
        const QString design = QStringLiteral("INSERT INTO WeightDesign (WorkOut_ID, WorkOut_Type, WorkOut_Program, "
                                              "WorkOut_Name, WorkOut_TrainerNum) VALUES (1, 'Coach''s', "
                                              "'Ann''s Plan', 'Day ''A''', 7)");
        // 4 March and 3 April are chosen because each turns into the other when day and month are
        // swapped: "04.03.24" read with the month first is 3 April. A delete that went by the
        // displayed date could remove the wrong workout.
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
        QTest::newRow("the last one, designed") << kUnitedStates << QStringList{design} << 0 << QStringList()
                                                << QStringList() << QStringList{"Cardio", "Weights"};
        QTest::newRow("the last one, scheduled") << kUnitedStates << QStringList{schedule} << 0 << QStringList()
                                                 << QStringList() << QStringList{"Cardio", "Weights"};
        // Only the weights groups go: the cardio workout of the same names keeps its own.
        QTest::newRow("the last one") << kUnitedStates << QStringList() << 0 << QStringList() << QStringList()
                                      << QStringList{"Cardio"};
    }

    void deleteRemovesOnlyTheChosenWorkout()
    {
        QFETCH(QLocale, locale);
        QFETCH(QStringList, keepers);
        QFETCH(int, line);
        QFETCH(QStringList, logged);
        QFETCH(QStringList, notes);
        QFETCH(QStringList, groups);
        QLocale::setDefault(locale);
        // Replaces user 7's whole weights log with one workout, so that line numbers and remaining
        // rows can be counted by hand. User 8's rows stay, to be counted at the end.
        execAll({"DELETE FROM ExersiseLog WHERE Exersise_TraineeID = 7",
                 weightsLog("91, 'Coach''s', 'Ann''s Plan', 'Day ''A''', '2024-03-04', '07:00:00'"),
                 "INSERT INTO Entered_Notes (Notes_Trainer, Notes_WorkOut, Notes_Type, Notes_Program, Notes_Date, "
                 "Notes_Time, Notes_Workout_Type, Notes_Text) VALUES (7, 'Day ''A''', 'Coach''s', 'Ann''s Plan', "
                 "'2024-03-04', '07:00:00', 1, 'Heavy')",
                 "INSERT INTO SaveGroupsLoaded (LoadGroups_TrainerNum, LoadGroups_Program, LoadGroups_Type, "
                 "LoadGroups_WorkOut, LoadGroups_Groups, LoadGroups_Category) VALUES (7, 'Ann''s Plan', 'Coach''s', "
                 "'Day ''A''', 'Legs', 'Weights'), (7, 'Ann''s Plan', 'Coach''s', 'Day ''A''', 'Legs', 'Cardio')"});
        execAll(keepers);
        // Opened by Edit Completed: Delete acts the same, and leaves the list in delete mode.
        frmFindWorkout* window = openFinder(QStringLiteral("Completed Weights"));
        // The line is chosen in the list as just built. The delete builds it again, so this number
        // doesn't hold afterwards.
        choose(window, line);
        window->imgDelete_Click();
        // DISTINCT is needed because each workout has one row per exercise; without it number 92
        // would come back twice.
        QCOMPARE(column(QStringLiteral("SELECT DISTINCT Exersise_WorkOutId FROM ExersiseLog WHERE "
                                       "Exersise_TraineeID = 7 ORDER BY 1")),
                 logged);
        QCOMPARE(column(QStringLiteral("SELECT Notes_Date FROM Entered_Notes WHERE Notes_Trainer = 7 ORDER BY 1")),
                 notes);
        QCOMPARE(column(QStringLiteral("SELECT LoadGroups_Category FROM SaveGroupsLoaded ORDER BY 1")), groups);
        QCOMPARE(linesOf(window).size(), logged.size());
        QCOMPARE(window->statusText(), QStringLiteral("Workout deleted successfully. "));
        QCOMPARE(window->message(), QStringLiteral("Delete"));
        // Another user's workouts stay as they were.
        QCOMPARE(column(QStringLiteral("SELECT COUNT(*) FROM ExersiseLog WHERE Exersise_TraineeID = 8")),
                 QStringList{"10"});
    }

    void deleteTakesOnlyTheChosenOfTwoWorkoutsAtOneTime()
    {
        frmFindWorkout* window = openFinder(QStringLiteral("Completed Weights"), QStringLiteral("Delete"));
        choose(window, 1);
        window->imgDelete_Click();
        QCOMPARE(column(QStringLiteral("SELECT DISTINCT Exersise_WorkOutName FROM ExersiseLog WHERE "
                                       "Exersise_TraineeID = 7 AND Exersise_Date = '2024-03-02'")),
                 QStringList{"Day A"});
        // Four lines were listed and one is gone. The workouts of 3 and 4 March are still there
        // beside Day A.
        QCOMPARE(linesOf(window).size(), 3);
    }

    void deleteThatFindsNothingToDeleteSaysSo_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("status");
        QTest::newRow("no line chosen") << "Completed Weights" << -1 << "There are no workouts to delete. ";
        QTest::newRow("an empty list") << "Completed Cardio" << -1 << "There are no workouts to delete. ";
        // A line is chosen here, yet scheduled workouts and the export list aren't deleted from
        // this window: the status stays as the listing set it, without even a hint.
        QTest::newRow("today's workouts") << "Weights" << 0 << "The following workout has been scheduled for today. ";
        QTest::newRow("workouts to export") << "Export Weights" << 0 << "Double click a workout you want to export. ";
    }

    void deleteThatFindsNothingToDeleteSaysSo()
    {
        QFETCH(QString, mode);
        QFETCH(int, line);
        QFETCH(QString, status);
        Sql::exec(QStringLiteral("DELETE FROM CardioLog"));
        // Taken after the cardio log has been emptied, so the digest compares the state the delete
        // click starts from with the one it leaves.
        const QByteArray before = Testing::databaseDigest();
        frmFindWorkout* window = openFinder(mode, QStringLiteral("Delete"));
        const QStringList lines = linesOf(window);
        choose(window, line);
        window->imgDelete_Click();
        QCOMPARE(Testing::databaseDigest(), before);
        QCOMPARE(window->statusText(), status);
        QCOMPARE(linesOf(window), lines);
    }

    void workoutDeletedMeanwhileOnlyRebuildsTheList()
    {
        frmFindWorkout* window = openFinder(QStringLiteral("Completed Weights"), QStringLiteral("Delete"));
        choose(window, 0);
        Sql::exec(QStringLiteral("DELETE FROM ExersiseLog WHERE Exersise_WorkOutId = 71"));
        window->imgDelete_Click();
        QCOMPARE(linesOf(window).size(), 3);
        // The ordinary status of the listing and not "Workout deleted successfully. ", because
        // this click removed nothing itself.
        QCOMPARE(window->statusText(), QStringLiteral("The following workouts have been completed. "));
    }

    void failedDeleteLeavesTheDatabaseAsItWas_data()
    {
        QTest::addColumn<QString>("sabotage");
        // RAISE(ABORT) makes SQLite fail the DELETE that fired the trigger, and %1 puts in the
        // table to protect. A row trigger fires just when a row is about to go, so the test has to
        // store a matching note and group first.
        const QString refuse = QStringLiteral("CREATE TRIGGER refuse %1 BEGIN SELECT RAISE(ABORT, 'refused'); END");
        // The log's own rows can still be deleted, so a delete that gets part of the way before
        // the refusal has to take that part back.
        QTest::newRow("notes cannot be deleted") << refuse.arg("BEFORE DELETE ON Entered_Notes");
        QTest::newRow("groups cannot be deleted") << refuse.arg("BEFORE DELETE ON SaveGroupsLoaded");
    }

    void failedDeleteLeavesTheDatabaseAsItWas()
    {
        QFETCH(QString, sabotage);
        execAll({"INSERT INTO Entered_Notes (Notes_Trainer, Notes_WorkOut, Notes_Type, Notes_Program, Notes_Date, "
                 "Notes_Time, Notes_Workout_Type, Notes_Text) VALUES (7, 'Intervals', 'Endurance', 'Spring Base', "
                 "'2024-03-01', '10:00:00', 2, 'Windy')",
                 "INSERT INTO SaveGroupsLoaded (LoadGroups_TrainerNum, LoadGroups_Program, LoadGroups_Type, "
                 "LoadGroups_WorkOut, LoadGroups_Groups, LoadGroups_Category) VALUES (7, 'Spring Base', 'Endurance', "
                 "'Intervals', 'Bikes', 'Cardio')",
                 sabotage});
        // Taken after the trigger is created, so that the trigger itself doesn't count as a
        // difference.
        const QByteArray before = Testing::databaseDigest();
        frmFindWorkout* window = openFinder(QStringLiteral("Completed Cardio"), QStringLiteral("Delete"));
        choose(window, 0);
        Prompts::queueAnswers({PromptAnswer::Cancel});
        window->imgDelete_Click();
        QCOMPARE(Prompts::log().last().kind, PromptKind::Warning);
        QVERIFY(Prompts::log().last().text.contains(QStringLiteral("frmFindWorkout(Ent.dll)")));
        // Compares the whole database, which covers log, notes and groups at once: either all
        // three go or none does.
        QCOMPARE(Testing::databaseDigest(), before);
        QCOMPARE(linesOf(window).size(), 1);
        QCOMPARE(window->statusText(), QStringLiteral("The following workouts have been completed. "));

        // Nothing is chosen again before the second click, so this also shows that a failed delete
        // keeps the selected line.
        Sql::exec(QStringLiteral("DROP TRIGGER refuse"));
        window->imgDelete_Click();
        QVERIFY(linesOf(window).isEmpty());
        QCOMPARE(column(QStringLiteral("SELECT COUNT(*) FROM Entered_Notes")), QStringList{"0"});
        QCOMPARE(column(QStringLiteral("SELECT COUNT(*) FROM SaveGroupsLoaded")), QStringList{"0"});
    }

    // The grids' Workouts menus

    void gridMenusOpenTheFinder_data()
    {
        QTest::addColumn<WorkoutKind>("kind");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("lines");
        // The grids name the same menu item differently: it is mnuToday here and mnuTodaysWorkout
        // in the stretching grid, so an item name can't be carried over from one kind to another.
        QTest::newRow("weights, Find Todays") << WorkoutKind::Weights << "mnuToday"
                                              << "Weights"
                                              << "" << 2;
        QTest::newRow("weights, Find Scheduled") << WorkoutKind::Weights << "mnuAllWorkouts"
                                                 << "All Weights"
                                                 << "" << 4;
        // Opens the same list as Edit Completed does; the message "Delete" is what makes the
        // difference.
        QTest::newRow("weights, Delete Completed") << WorkoutKind::Weights << "mnuDeleteCompleted"
                                                   << "Completed Weights"
                                                   << "Delete" << 4;
        QTest::newRow("cardio, Edit Completed") << WorkoutKind::Cardio << "mnuCompletedWorkouts"
                                                << "Completed Cardio"
                                                << "" << 1;
        QTest::newRow("stretching, Find Todays") << WorkoutKind::Stretching << "mnuTodaysWorkout"
                                                 << "Stretching"
                                                 << "" << 1;
    }

    void gridMenusOpenTheFinder()
    {
        QFETCH(WorkoutKind, kind);
        QFETCH(QString, item);
        QFETCH(QString, mode);
        QFETCH(QString, message);
        QFETCH(int, lines);
        GridDialog* grid = showGridOfKind(kind);
        // Today is the day the library was given, whatever the date picker shows.
        child<QDateEdit>(grid, "dtWorkOutDate")->setDate(kToday.addDays(1));
        // The picker now stands at 6 March, where the one weights workout has no number and gives
        // no line. Finding two lines for Find Todays proves that the date came from
        // g().gdtmCurrentDate.
        QAction* action = grid->findChild<QAction*>(item);
        QVERIFY(action->isEnabled());
        action->trigger();
        frmFindWorkout* window = frmFindWorkout::openInstance();
        QVERIFY(window != nullptr && window->isVisible());
        QCOMPARE(window->workoutType(), mode);
        QCOMPARE(window->message(), message);
        QCOMPARE(linesOf(window).size(), lines);
        // No export opener is registered in this test, so the item stays greyed in each of the
        // grids.
        QVERIFY(!grid->findChild<QAction*>("mnuExportCompleted")->isEnabled());
    }

    void exportItemWaitsForAnExportWindow()
    {
        QVERIFY(!frmExersiseGrid::showWindow()->findChild<QAction*>("mnuExportCompleted")->isEnabled());
        recordHandOvers();
        // A second grid, opened after the recorders are registered, offers the item. The cardio
        // grid is used so that the weights grid already open can't answer for it.
        QVERIFY(frmCardioGrid::showWindow()->findChild<QAction*>("mnuExportCompleted")->isEnabled());
    }

    // Help

    void rightButtonOffersHelp_data()
    {
        QTest::addColumn<QString>("control");
        QTest::newRow("the frame") << "Frame1";
        QTest::newRow("the toolbar") << "picNavBar";
        QTest::newRow("the status line") << "pnlStatus";
    }

    void rightButtonOffersHelp()
    {
        QFETCH(QString, control);
        frmFindWorkout* window = openFinder(QStringLiteral("Completed Weights"));
        // Beside the toolbar's buttons, at the right end.
        QWidget* surface = window->findChild<QWidget*>(control);
        // Presses 3 pixels from the right edge at half height, so that the press lands on the
        // surface itself and not on a button, which would receive it instead.
        QCOMPARE(Testing::menuPoppedUpBy(surface, Qt::RightButton, QPoint(surface->width() - 3, surface->height() / 2)),
                 QStringLiteral("mnuHelp"));
    }

    void listsRightButtonOffersHelpAndChoosesNothing()
    {
        frmFindWorkout* window = openFinder(QStringLiteral("Completed Weights"));
        auto* list = child<QTreeView>(window, "lstWorkouts");
        // Mouse events of an item view go to its viewport, and visualRect() gives its position in
        // the viewport's coordinates. Sent to the list itself, the press would not reach the line.
        QTest::mousePress(list->viewport(), Qt::RightButton, {}, list->visualRect(list->model()->index(0, 0)).center());
        QWidget* popUp = QApplication::activePopupWidget();
        QVERIFY(popUp != nullptr);
        // The menu is still open when the press returns, so it is closed by hand; left open, it
        // would go on catching the mouse.
        popUp->close();
        // A plain QTreeView selects the line pressed with the right button too. Here asking for
        // help must not change which workout the next delete or double click would take.
        QVERIFY(!list->selectionModel()->hasSelection());
    }

    void contextHelpOpensTheContents()
    {
        // The help folder is found from the fixtures' path, which is set when the test is built,
        // so the test doesn't depend on the folder it is started from.
        g().gstrContextHelpLoc = QDir(QStringLiteral(KORVANE_TEST_FIXTURES)).filePath(QStringLiteral("../../help"));
        frmFindWorkout* window = openFinder(QStringLiteral("Weights"));
        for (const char* item : {"mnuContextHelp", "mnuHelpContents"}) {
            window->findChild<QAction*>(item)->trigger();
            QVERIFY(modInterfaceGlobals::helpWindow() != nullptr);
            QCOMPARE(modInterfaceGlobals::helpWindow()->currentTopic().fileName(), QStringLiteral("index.html"));
        }
    }
};

// The .moc include below has to stay: the Q_OBJECT class is declared in this .cpp, and without it
// the class's meta-object code would be missing at link time.
QTEST_MAIN(TestWorkoutFinder)
#include "tst_workoutfinder.moc"
