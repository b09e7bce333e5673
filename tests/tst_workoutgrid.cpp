// The workout grids: the exercise-entry class, the weights, cardio and stretching grid windows,
// loading a workout into them and logging it, and the calculators.
#include "TestSupport.h"
#include "WindowSystem.h"

#include "SingleWindow.h"
#include "WorkoutGrid.h"
#include "clsExersiseEntry.h"
#include "frmCardioGrid.h"
#include "frmEditRecords.h"
#include "frmExersiseGrid.h"
#include "frmStretchingGrid.h"
#include "input/NumberArrivals.h"
#include "input/OneLinePaste.h"
#include "input/TypedDateTime.h"
#include "logic/GridTables.h"
#include "logic/HeartRateCalculator.h"
#include "logic/LibraryConnection.h"
#include "logic/PercentCalculator.h"
#include "logic/WorkoutStore.h"
#include "logic/WorkoutValues.h"

#include "core/AppError.h"
#include "core/Components.h"
#include "core/Database.h"
#include "core/Deliverable.h"
#include "core/IniFile.h"
#include "core/Prompts.h"
#include "core/SignIn.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>
#include <QTimeEdit>
#include <QTimer>
#include <QTreeView>

#include <limits>

using namespace Korvane;

namespace {

// The SQL fixtures write this number as a plain 7 in their user columns, so the constant and those
// literals have to change together. Rows with 8 belong to another user and are there to prove that
// they are left out of lists, duplicate checks and calculators.
constexpr qint32 kUser = 7;
// The fixtures repeat this date as the text '2024-03-05'. It is a Tuesday, which matters where a
// scheduled workout is moved one day on and its stored day name is expected to be Wednesday.
const QDate kDate(2024, 3, 5);
// The seconds are zero on purpose. Tests move to 18:30:45 or 18:30:59 to stay within the same
// minute, which counts as a clash, and to 18:30:01 to get another second, which counts as a
// different scheduled workout when one is taken off the schedule.
const QTime kTime(18, 30);
// A number column holds fractions within the 32-bit range; a blank cell stores 0.
const Testing::NumberColumn kCellWeight{std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max(), false,
                                        0.0};
// The members stand in the order program, type, workout. The windows' load methods take type,
// program, workout instead, so the calls below name each member rather than relying on position;
// swapping the first two would look up a workout that does not exist.
const WorkoutNames kScheduled{QStringLiteral("Spring Base"), QStringLiteral("Strength"), QStringLiteral("Day A")};

// One column of every row of a query, as text.
QStringList column(const QString& sql, const QVariantList& values = {})
{
    // The values are bound to the placeholders of the statement in order. The rows come back in
    // the order the statement gives them, so a test that compares several rows needs an ORDER BY,
    // or rows that are all alike.
    Sql::Query query = Sql::exec(sql, values);
    QStringList texts;
    while (query.next()) {
        QStringList cells;
        for (int index = 0; index < query.record().count(); ++index) {
            // A null turns into an empty text here and cannot be told from a stored empty text.
            // Tests for which the difference matters wrap the column in quote(), which yields ''
            // for an empty text, or in COALESCE with a visible word.
            cells << query.value(index).toString();
        }
        // Cells are joined with a bar, so the row (18:30:00, Easy) reads "18:30:00|Easy". Expected
        // values below are written in that form, and two bars in a row mean an empty or null cell
        // between them.
        texts << cells.join(QLatin1Char('|'));
    }
    return texts;
}

// Meant for statements that yield one whole number, such as SELECT COUNT(*). A value that is no
// number would come back as 0 through toInt, so a text column must be read with column() instead.
int count(const QString& sql)
{
    return Sql::scalar(sql).toInt();
}

// T cannot be deduced from the arguments, so each call spells out the class it expects, as in
// child<QLineEdit>(window, "txtName"). The wrapper is there so that tests can pass plain literals
// where the shared helper takes a QLatin1String.
template <class T> T* child(QWidget* window, const char* name)
{
    return Testing::child<T>(window, QLatin1String(name));
}

// Menu items are QAction objects, not widgets, but the same lookup serves them because the
// template puts no bound on T. Tests use the result both to read the enabled state and to trigger
// the item as the menu would.
QAction* action(QWidget* window, const char* name)
{
    return child<QAction>(window, name);
}

// The user's value lists, one null among them, and a workout scheduled with its notes.
void fillFixture()
{
    // Adjacent literals are joined by the compiler, so the commas between statements decide where
    // one ends. The three scheduled rows share the number 4711 and form one workout. Bench Press
    // holds NULL for tempo and maximum while Row holds an empty text and 0, which lets the tests
    // see how each is shown and stored. The set value 5 belongs to user 8 and must not reach user
    // 7's list.
    for (const char* statement : {
             "INSERT INTO DefaultSets (Sets, Sets_TrainerNum) VALUES (3, 7), (4, 7), (5, 8)",
             "INSERT INTO DefaultReps (Reps, Reps_TrainerNum) VALUES (8, 7), (NULL, 7), (10, 7)",
             "INSERT INTO DefaultWeight (Weight, Weight_TrainerNum) VALUES (135, 7), (185, 7)",
             "INSERT INTO DefaultTempo (Tempo, Tempo_TrainerNum) VALUES ('2-0-2', 7)",
             "INSERT INTO DefaultRest (Rest, Rest_TrainerNum) VALUES (60, 7), (90, 7)",
             "INSERT INTO DefaultMax (Max, Max_TrainerNum) VALUES (75, 7), (80, 7)",
             "INSERT INTO WorkOutSchedule (Schedule_Log, Schedule_ID, Schedule_Type, Schedule_Program, Schedule_Name, "
             "Schedule_TraineeID, Schedule_TrainerNum, Schedule_FName, Schedule_LName, Schedule_Date, Schedule_Time, "
             "Schedule_Exersise, Schedule_Sets, Schedule_Reps, Schedule_Weight, Schedule_Tempo, Schedule_Rest, "
             "Schedule_Max) VALUES "
             "(4711, 12, 'Strength', 'Spring Base', 'Day A', 7, 7, 'Ann', 'Lee', '2024-03-05', '18:30:00', 'Squat', 3, "
             "8, 185, '2-0-2', 90, 75), "
             "(4711, 12, 'Strength', 'Spring Base', 'Day A', 7, 7, 'Ann', 'Lee', '2024-03-05', '18:30:00', 'Bench "
             "Press', 3, 10, 135, NULL, 60, NULL), "
             "(4711, 12, 'Strength', 'Spring Base', 'Day A', 7, 7, 'Ann', 'Lee', '2024-03-05', '18:30:00', 'Row', 4, "
             "10, 95, '', 60, 0)",
             "INSERT INTO Schedule_Notes (Notes_Trainer, Notes_Workout, Notes_Type, Notes_Program, Notes_Date, "
             "Notes_Time, Notes_Text, Notes_Workout_Type) VALUES (7, 'Day A', 'Strength', 'Spring Base', "
             "'2024-03-05', '18:30:00', 'Go heavy', 1)",
         }) {
        Sql::exec(QLatin1String(statement));
    }
}

// These are the fixture's rows as the grid shows them, in the order exercise, sets, reps, weight,
// tempo, rest, maximum. A null number appears as a blank cell and a stored 0 as "0", hence the
// different last cells of Bench Press and Row. After logging, both of those cells hold 0.
const GridRows kScheduledRows{
    {"Squat", "3", "8", "185", "2-0-2", "90", "75"},
    {"Bench Press", "3", "10", "135", "", "60", ""},
    {"Row", "4", "10", "95", "", "60", "0"},
};

// Builds a workout under the scheduled names and date, with the weights rows. The edit and design
// members are left as WorkoutToSave initialises them, so a save stores a new workout. A test that
// edits sets editedId and editedKey itself, and one that stores a design sets designId.
WorkoutToSave workoutAt(const QTime& time, const QString& notes)
{
    WorkoutToSave workout;
    workout.key = {kUser, kScheduled, kDate, time};
    workout.firstName = QStringLiteral(" Ann ");
    workout.lastName = QStringLiteral("Lee");
    workout.rows = kScheduledRows;
    workout.notes = notes;
    return workout;
}

// The source of workout numbers handed to the store. The counter is static, so it runs on from
// test to test, giving 101, 102 and so on, and is not reset by init(). Tests therefore read a
// workout's number back from its table instead of expecting a particular one.
qint32 nextId()
{
    static qint32 id = 100;
    return ++id;
}

// Each entry must be one complete statement and they run in order, so a later one may build on an
// earlier one. An empty list does nothing, which data rows use when they need no change before or
// after a window opens.
void execAll(const QStringList& statements)
{
    for (const QString& statement : statements) {
        Sql::exec(statement);
    }
}

// The user's cardio lists, a heart-rate-reserve test (age 40, resting rate 70), and a cardio workout
// scheduled under the names, date and time of the weights one, with notes of its own kind.
void fillCardioFixture()
{
    // Durations are stored as text and intensities as numbers, so their lists sort differently.
    // The intensity 70 is there twice, one option is null and one has trailing blanks, to show how
    // the lists tidy them. With age 40 and resting rate 70 the reserve is 180 - 70 = 110, so 70
    // percent gives 77 + 70 = 147, the rate the Bike row already holds.
    execAll({
        "INSERT INTO DefaultCardio_Duration (Duration_Time, Duration_TrainerNum) VALUES ('5', 7), ('10', 7), ('15', "
        "7), "
        "('20', 8)",
        "INSERT INTO DefaultCardio_Intensity (Intensity_Percent, Intensity_TrainerNum) VALUES (100, 7), (60, 7), "
        "(70, 7), (70, 7)",
        "INSERT INTO DefaultCardio_HRH (HRH_HeartRate, HRH_TrainerNum) VALUES (140, 7), (120, 7)",
        "INSERT INTO DefaultCardio_Options (Options_Values, Options_TrainerNum) VALUES ('hills  ', 7), (NULL, 7), "
        "('Flat', 7)",
        "INSERT INTO DefaultCardio_Rest (Rest_Time, Rest_TrainerNum) VALUES (2, 7), (1, 7)",
        "INSERT INTO HeartRateReserve (Heart_TraineeId, Heart_Date, Heart_Time, Heart_age, Heart_Resting) VALUES "
        "(7, '2024-01-10', '08:00:00', 40, 70)",
        "INSERT INTO CardioSchedule (CardioSchedule_Log, CardioSchedule_Type, CardioSchedule_Program, "
        "CardioSchedule_Name, CardioSchedule_TraineeID, CardioSchedule_TrainerNum, CardioSchedule_Date, "
        "CardioSchedule_Time, CardioSchedule_Exersise, CardioSchedule_Duration, CardioSchedule_Intensity, "
        "CardioSchedule_HRH, CardioSchedule_Options, CardioSchedule_Rest) VALUES "
        "(5150, 'Strength', 'Spring Base', 'Day A', 7, 7, '2024-03-05', '18:30:00', 'Bike', 20, 70, 147, 'hills', 2), "
        "(5150, 'Strength', 'Spring Base', 'Day A', 7, 7, '2024-03-05', '18:30:00', 'Rower', 10, 60, NULL, NULL, 1)",
        "INSERT INTO Schedule_Notes (Notes_Trainer, Notes_Workout, Notes_Type, Notes_Program, Notes_Date, Notes_Time, "
        "Notes_Text, Notes_Workout_Type) VALUES (7, 'Day A', 'Strength', 'Spring Base', '2024-03-05', '18:30:00', "
        "'Easy spin', 2)",
    });
}

// The cardio rows as shown, in the order exercise, duration, intensity, heart rate, options, rest.
// The Rower row was stored with null heart rate and options, so both cells are blank; a test that
// picks an intensity in that row can see whether a rate was written into it.
const GridRows kCardioRows{
    {"Bike", "20", "70", "147", "hills", "2"},
    {"Rower", "10", "60", "", "", "1"},
};

// The user's stretching lists, out of order, with a null, a value twice and another user's values; a
// stretching workout scheduled under the names, date and time of the weights one, with notes of its
// own kind, and another stretching workout at that minute.
void fillStretchingFixture()
{
    // Day A's rows mix null and zero: Calf Stretch has no warm-up and no rest, Cat Stretch has a
    // warm-up of 0 and no body part. Day B lies at the same date and minute under another name, so
    // logging Day A must leave it alone. 'Hamstrings' and 'hamstrings' differ only in case and are
    // expected as one list entry.
    execAll({
        "INSERT INTO DefaultStretch_Warmup (Stretching_Warmup, Stretching_TrainerNum) VALUES (10, 7), (5, 7), "
        "(NULL, 7), (15, 7), (5, 7), (2, 8)",
        "INSERT INTO DefaultStretch_Hold (Stretching_Hold, Stretching_TrainerNum) VALUES (30, 7), (15, 7), (60, 7)",
        "INSERT INTO DefaultStretch_Rest (Stretching_Rest, Stretching_TrainerNum) VALUES (10, 7)",
        "INSERT INTO DefaultStretch_Part (Stretching_Part, Stretching_TrainerNum) VALUES ('Hamstrings', 7), "
        "('calves', 7), ('Back', 7), ('hamstrings', 7), ('Arms', 8)",
        "INSERT INTO StretchingSchedule (StretchingSchedule_Log, StretchingSchedule_Type, StretchingSchedule_Program, "
        "StretchingSchedule_Name, StretchingSchedule_TraineeID, StretchingSchedule_TrainerNum, "
        "StretchingSchedule_Date, StretchingSchedule_Time, StretchingSchedule_Exersise, StretchingSchedule_WarmUp, "
        "StretchingSchedule_Hold, StretchingSchedule_Rest, StretchingSchedule_Part) VALUES "
        "(5150, 'Strength', 'Spring Base', 'Day A', 7, 7, '2024-03-05', '18:30:00', 'Hamstring Stretch', 5, 30, 15, "
        "'Hamstrings'), "
        "(5150, 'Strength', 'Spring Base', 'Day A', 7, 7, '2024-03-05', '18:30:00', 'Calf Stretch', NULL, 30, NULL, "
        "'Calves'), "
        "(5150, 'Strength', 'Spring Base', 'Day A', 7, 7, '2024-03-05', '18:30:00', 'Cat Stretch', 0, 15, 10, NULL), "
        "(5151, 'Strength', 'Spring Base', 'Day B', 7, 7, '2024-03-05', '18:30:00', 'Neck Roll', 2, 20, 10, 'Neck')",
        "INSERT INTO Schedule_Notes (Notes_Trainer, Notes_Workout, Notes_Type, Notes_Program, Notes_Date, Notes_Time, "
        "Notes_Text, Notes_Workout_Type) VALUES (7, 'Day A', 'Strength', 'Spring Base', '2024-03-05', '18:30:00', "
        "'Loosen up', 3)",
    });
}

// The rows of Day A alone, in the order exercise, warm-up, hold, rest, part. Day B's Neck Roll
// must not appear, although it is scheduled at the same minute. Null cells are blank here, yet a
// save turns the blank numbers and the blank part into 0.
const GridRows kStretchingRows{
    {"Hamstring Stretch", "5", "30", "15", "Hamstrings"},
    {"Calf Stretch", "", "30", "", "Calves"},
    {"Cat Stretch", "0", "15", "10", ""},
};

// What the tests of a kind take beside the weights fixture every test has.
void fillFixtureOf(WorkoutKind kind)
{
    // For weights there is nothing to add, since init() has already run fillFixture(). For the
    // other kinds each call inserts the rows again, so a test must reach this once only, either
    // directly or through one of the helpers that call it.
    if (kind == WorkoutKind::Cardio) {
        fillCardioFixture();
    } else if (kind == WorkoutKind::Stretching) {
        fillStretchingFixture();
    }
}

const GridRows& scheduledRowsOf(WorkoutKind kind)
{
    // The switch has no default, so a compiler that checks enum switches can point out a kind
    // added later. Weights leaves the switch and takes the final return. The reference is to a
    // constant of this file and stays valid for the whole run.
    switch (kind) {
    case WorkoutKind::Cardio:
        return kCardioRows;
    case WorkoutKind::Stretching:
        return kStretchingRows;
    case WorkoutKind::Weights:
        break;
    }
    return kScheduledRows;
}

// A workout of the kind and the names at the scheduled date and time.
WorkoutToSave workoutOf(WorkoutKind kind, const WorkoutNames& names, const QString& notes)
{
    // The time comes from workoutAt() as 18:30:00, with rows and names replaced to fit the kind.
    // Tests that need another time, an edit or a design change those members of the returned copy.
    WorkoutToSave workout = workoutAt(kTime, notes);
    workout.key.names = names;
    workout.rows = scheduledRowsOf(kind);
    return workout;
}

// A weights workout logged with its notes at the date, time and names of the scheduled cardio one.
const QStringList kWeightsLoggedAlongside{
    "INSERT INTO ExersiseLog (Exersise_WorkOutId, Exersise_TraineeID, Exersise_TrainerNum, Exersise_Date, "
    "Exersise_Time, Exersise_WorkOutType, Exersise_ProgramName, Exersise_WorkOutName, Exersise_Name) VALUES (77, 7, "
    "7, '2024-03-05', '18:30:00', 'Strength', 'Spring Base', 'Day A', 'Squat')",
    "INSERT INTO Entered_Notes (Notes_Trainer, Notes_Workout, Notes_Type, Notes_Program, Notes_Date, Notes_Time, "
    "Notes_Text, Notes_Workout_Type) VALUES (7, 'Day A', 'Strength', 'Spring Base', '2024-03-05', '18:30:00', "
    "'Heavy day', 1)",
};

// The text is compared word for word with the prompt that the cardio window raises on opening when
// the user has neither kind of heart-rate test.
const QString kNoTests = QStringLiteral(
    "The intensity calculator will be disabled because there are no Heart Rate Reserve tests or % Max Heart Rate "
    "tests completed. There must be at least one test completed to enable this feature.");

// Comparing the whole list, rather than the last entry, checks two things at once: that the
// expected prompts came in order, and that no further one was raised along the way.
QStringList promptTexts()
{
    QStringList texts;
    for (const PromptRequest& request : Prompts::log()) {
        texts << request.text;
    }
    return texts;
}

// The number of the user's design of the scheduled names.
constexpr qint32 kDesignId = 42;

// What a save at the minute of a workout already stored says: in a message, and in the status line.
const QString kSameMinuteMessage =
    QStringLiteral("There is already a workout saved at this date and time. Please change the date or time and then "
                   "save or you can edit the existing workout that has already been completed.");
// This is the first sentence of the longer message. A grid that logs a workout raises the message
// and shows this in its status line; a window that edits a scheduled workout shows the status text
// without a prompt.
const QString kSameMinuteStatus = QStringLiteral("There is already a workout saved at this date and time.");

// The dots belong to the text and are compared exactly. It is the last status a window shows after
// loading a scheduled workout for editing, for each of the three kinds.
const QString kEditAndSave =
    QStringLiteral("Please edit the record and save. The new record will be saved with the changes........");

} // namespace

// The macro specialises a template of Qt, so it has to stand at global scope; the unnamed
// namespace is closed before it and opened again after it. Without the declaration the two enums
// could not be used as data columns and fetched by the tests.
Q_DECLARE_METATYPE(Korvane::WorkoutKind)
Q_DECLARE_METATYPE(Korvane::GridPurpose)

namespace {

// One row per kind.
void addKinds()
{
    // Qt Test wants the columns declared before the first row is added. The column name must match
    // the variable named in the QFETCH of each test that uses these rows.
    QTest::addColumn<WorkoutKind>("kind");
    for (WorkoutKind kind : allKinds()) {
        QTest::newRow(qPrintable(kindWord(kind))) << kind;
    }
}

// The variants that edit a stored workout, each kind in the main program and in the design library.
void addEditingVariants()
{
    // Every kind is crossed with both editing purposes, so a test using these rows runs each
    // pairing in a sandbox of its own. The column names have to match the QFETCH lines of the
    // tests that call this from their data functions.
    QTest::addColumn<WorkoutKind>("kind");
    QTest::addColumn<GridPurpose>("purpose");
    for (WorkoutKind kind : allKinds()) {
        for (const auto& [purpose, word] :
             {std::pair{GridPurpose::ScheduleEdit, "scheduled"}, std::pair{GridPurpose::Design, "design"}}) {
            // The tag is put together from the kind's word and the purpose, for instance "Cardio
            // design", and is what a failing run prints. Values are streamed in the order the
            // columns were added: kind first, then purpose.
            QTest::addRow("%s %s", qPrintable(kindWord(kind)), word) << kind << purpose;
        }
    }
}

} // namespace

// Qt Test runs the private slots in the order they are declared, feeding each from the slot of the
// same name ending in _data, if there is one. init() and cleanup() run around every data row, so
// each row gets a new sandbox and database. The tests still share process-wide state through g(),
// gw(), the open connection and the deliverable kind, which is why those two slots set all of it
// again.
class TestWorkoutGrid : public QObject
{
    Q_OBJECT

private:
    // Holds the folder and database of the running test. init() replaces it and cleanup() releases
    // it after the windows are gone. actAs() and the entry-class test take the database path from
    // it.
    std::unique_ptr<Testing::Sandbox> m_sandbox;

    // A store is made on each call from the connection current at that moment. That matters after
    // actAs(), which closes the connection and opens another: a store kept from before would still
    // hold the old one.
    WorkoutStore store() const { return WorkoutStore(Database::connection(), *GridKind::of(WorkoutKind::Weights)); }

    // The library's grid window of the class, opened as its entry class opens it.
    template <class Window> Window* open()
    {
        // A failure here ends the whole run with qFatal. The QVERIFY macros return without a
        // value, so they cannot be used in a function that has to return a window, and going on
        // with a null pointer would crash in a less telling place.
        Window* window = Window::showWindow();
        if (window == nullptr || !window->isVisible()) {
            qFatal("the %s did not open", Window::staticMetaObject.className());
        }
        return window;
    }

    frmExersiseGrid* openGrid() { return open<frmExersiseGrid>(); }

    // The overloads of gridOf are chosen by the static type of the window pointer. The ones for a
    // particular window look its grid up under the name that window gives it; the one for
    // GridDialog further down finds the grid by class and so serves every kind.
    WorkoutGrid* gridOf(frmExersiseGrid* window) { return child<WorkoutGrid>(window, "SSDBWeightsGrid"); }

    // Like store(), but for a kind given by the data row. GridKind::of() yields the description of
    // that kind's tables, which decides where the store reads and writes.
    WorkoutStore storeOf(WorkoutKind kind) const { return WorkoutStore(Database::connection(), *GridKind::of(kind)); }

    frmCardioGrid* openCardioGrid() { return open<frmCardioGrid>(); }

    // Needs fillCardioFixture() first, both for the rows and for the heart-rate test: without any
    // test the window raises a prompt on opening, and a case that wants that must have queued an
    // answer beforehand.
    frmCardioGrid* openScheduledCardioWorkout()
    {
        frmCardioGrid* window = openCardioGrid();
        window->LoadSelectedCardioWorkout(kScheduled.type, kScheduled.program, kScheduled.workout, kDate, kTime, true);
        return window;
    }

    WorkoutGrid* gridOf(frmCardioGrid* window) { return child<WorkoutGrid>(window, "SSDBCardioGrid"); }

    // The names can be replaced, but date and time stay those of the fixture, so the argument
    // serves to choose between workouts scheduled at the same minute. The stretching fixture must
    // have been filled before.
    frmStretchingGrid* openScheduledStretchingWorkout(const WorkoutNames& names = kScheduled)
    {
        frmStretchingGrid* window = open<frmStretchingGrid>();
        window->LoadSelectedStretchingWorkout(names.type, names.program, names.workout, kDate, kTime, true);
        return window;
    }

    WorkoutGrid* gridOf(frmStretchingGrid* window) { return child<WorkoutGrid>(window, "SSDBStretchingGrid"); }

    // The grid of a kind that logs beside the weights grid, empty or with the scheduled workout loaded.
    GridDialog* openGridOf(WorkoutKind kind)
    {
        // The same window classes serve every role. Which variant comes up depends on the
        // deliverable set at this moment, so the editing helpers call actAs() first and then end
        // up here, while the logging tests come here directly under the kind that init() set.
        switch (kind) {
        case WorkoutKind::Cardio:
            return openCardioGrid();
        case WorkoutKind::Stretching:
            return open<frmStretchingGrid>();
        case WorkoutKind::Weights:
            break;
        }
        return openGrid();
    }

    // The kind's scheduled rows stored as the user's design of the scheduled names, with a note.
    void storeDesignOf(WorkoutKind kind, const QString& note)
    {
        WorkoutToSave design = workoutOf(kind, kScheduled, note);
        design.designId = kDesignId;
        // In a helper a failing QCOMPARE records the failure and returns from the helper alone, so
        // the calling test goes on until its own next check. The design is written through the
        // store, which keeps its tables and columns in step with what a window would save.
        QCOMPARE(storeOf(kind).saveDesign(design), SaveOutcome::Saved);
    }

    // The test goes on as the deliverable, over its own connection to the sandbox's database.
    void actAs(DeliverableKind deliverable)
    {
        // The connection is closed before the kind changes and opened again afterwards on the same
        // file, so the fixture stays in place. This has to come before the window under test is
        // opened. cleanup() sets the kind back to the main program and init() to the entry
        // library, so the change does not leak into the next row.
        Database::close();
        Deliverable::setKind(deliverable);
        Database::open(m_sandbox->databasePath());
    }

    // The main program's grid of the kind holding the scheduled occurrence of the fixture.
    GridDialog* openScheduledForEditing(WorkoutKind kind)
    {
        // The kind of deliverable is set before the window opens, which makes it the editing
        // variant and not the one that logs. LoadExercisesToEdit() takes the last name ahead of
        // the first, so "Lee" before "Ann" is the right order here.
        actAs(DeliverableKind::MainProgram);
        GridDialog* window = openGridOf(kind);
        window->LoadExercisesToEdit(kScheduled.type, kScheduled.program, kScheduled.workout, kDate, kTime,
                                    QStringLiteral("Lee"), QStringLiteral("Ann"), kUser);
        return window;
    }

    // The design library's grid of the kind, opened on the design the library's values name.
    GridDialog* openDesign(WorkoutKind kind, const WorkoutNames& names = kScheduled, qint32 id = kDesignId)
    {
        // The design to open is passed through the shared values of the library and not as an
        // argument, so names and number must be set before the window is made. If nothing is
        // stored under them, the window opens as a new design that can be changed at once; a
        // stored design opens read-only.
        gw().setNamesOf(kind, names);
        gw().designIdOf(kind) = id;
        actAs(DeliverableKind::ProgramDesign);
        return openGridOf(kind);
    }

    // The kind's stored workout of the purpose, loaded into its grid and open for change: the
    // scheduled occurrence (the only one of the kind at its minute), or the stored design after Edit.
    GridDialog* openStoredForChange(WorkoutKind kind, GridPurpose purpose)
    {
        // The two purposes reach an editable grid by different ways. A scheduled occurrence is
        // open for change once loaded, but a stored design is shown read-only until Edit is
        // chosen. The rows must have been stored before, as fillStoredOf() does, or Edit would
        // answer that there are no records.
        if (purpose == GridPurpose::ScheduleEdit) {
            return openScheduledForEditing(kind);
        }
        GridDialog* window = openDesign(kind);
        window->mnuEdit_Click();
        return window;
    }

    // The fixture of a kind for the purpose: its scheduled occurrence alone at its minute, and for a
    // design the same rows stored as the user's design with a note.
    void fillStoredOf(WorkoutKind kind, GridPurpose purpose)
    {
        fillFixtureOf(kind);
        // Day B of the stretching fixture lies at the minute of Day A, and saving a scheduled
        // workout is refused when another of its kind holds that minute. Taking it out lets the
        // save tests succeed and lets them count the rows of the whole table. For the other kinds
        // the statement matches nothing.
        Sql::exec(QStringLiteral("DELETE FROM StretchingSchedule WHERE StretchingSchedule_Log = 5151"));
        if (purpose == GridPurpose::Design) {
            storeDesignOf(kind, QStringLiteral("Design note"));
        }
    }

    // Meant for cardio and stretching; anything that is not cardio goes to the stretching window.
    // The cast is needed because the two window pointers have no common type of their own for the
    // conditional operator, so one branch has to be turned into the base class first.
    GridDialog* openScheduledOf(WorkoutKind kind)
    {
        return kind == WorkoutKind::Cardio ? static_cast<GridDialog*>(openScheduledCardioWorkout())
                                           : openScheduledStretchingWorkout();
    }

    // Searches all children of the window for the first WorkoutGrid, without a name, and so works
    // for each kind. It yields null if the window holds no such grid.
    WorkoutGrid* gridOf(GridDialog* window) { return window->findChild<WorkoutGrid*>(); }

    // The entry grid of the kind with the fixture's scheduled workout loaded, shown for typing.
    GridDialog* openScheduledForTyping(WorkoutKind kind)
    {
        // The kind's fixture is filled in here, so a test using this helper must not fill it as
        // well or the rows would be there twice. Changes to the weights fixture, which exists
        // since init(), can still be made before the call.
        fillFixtureOf(kind);
        GridDialog* window = nullptr;
        if (kind == WorkoutKind::Weights) {
            frmExersiseGrid* weights = openGrid();
            weights->LoadSelectedWeightWorkout(kScheduled.type, kScheduled.program, kScheduled.workout, kDate, kTime,
                                               true);
            window = weights;
        } else {
            window = openScheduledOf(kind);
        }
        // Key events go to the focus widget, and there is none of use until the window is active.
        // Waiting here keeps typed keys from being lost. As in open(), qFatal stands in for
        // QVERIFY because a window has to be returned.
        if (!Testing::waitUntilActive(window)) {
            qFatal("the grid window did not become active");
        }
        return window;
    }

    static void clickCell(WorkoutGrid* grid, int row, int column)
    {
        // The event is sent straight to the grid's viewport at the centre of the cell, whatever
        // may lie above it. enterCell() goes through the window system instead, so that a click
        // lands on an open editor if there is one under the pointer.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                          grid->visualRect(grid->model()->index(row, column)).center());
    }

    // Picks an entry of a drop-down as a person does: in its list, dropped down.
    static void pickInList(QComboBox* box, int entry)
    {
        // Setting the current index merely highlights the entry. The Return key sent to the open
        // list is what makes the combo box treat it as chosen, so the popup has to be shown first.
        // In lists that begin with ****edit****, entry 0 is that command and the values start at
        // 1.
        box->showPopup();
        box->view()->setCurrentIndex(box->model()->index(entry, 0));
        QTest::keyClick(box->view(), Qt::Key_Return);
    }

    // The grid of the kind and purpose holding the fixture's workout, shown for typing.
    GridDialog* openForTyping(WorkoutKind kind, GridPurpose purpose)
    {
        // Exactly one of the two routes fills the kind's fixture: the entry route within
        // openScheduledForTyping(), the others through fillStoredOf(). A test that calls this
        // should leave the fixtures of the kind alone.
        if (purpose == GridPurpose::Entry) {
            return openScheduledForTyping(kind);
        }
        fillStoredOf(kind, purpose);
        GridDialog* window = openStoredForChange(kind, purpose);
        if (!Testing::waitUntilActive(window)) {
            qFatal("the grid window did not become active");
        }
        return window;
    }

    // A cell of the workout the purpose stores under the fixture's names, by its row and column.
    static QVariant storedCell(WorkoutKind kind, GridPurpose purpose, int row, int column)
    {
        // The purpose decides the table: a logged workout is read from the log, an edited
        // occurrence from the schedule and a design from the design table. exerciseColumns runs
        // parallel to the grid's columns, so weights column 3 in the log is Exersise_Weight.
        const GridKind& tables = *GridKind::of(kind);
        const WorkoutTable& table = purpose == GridPurpose::Entry          ? tables.log
                                    : purpose == GridPurpose::ScheduleEdit ? tables.schedule
                                                                           : tables.design;
        // Rows are matched by workout name alone and sorted by the table's own order column, so
        // the row number is the place in which the save wrote the row. That works as long as one
        // workout of that name is in the table.
        Sql::Query query =
            Sql::exec(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? ORDER BY %4")
                          .arg(QLatin1String(table.exerciseColumns.at(static_cast<std::size_t>(column))),
                               QLatin1String(table.table), QLatin1String(table.name), QLatin1String(table.order)),
                      {kScheduled.workout});
        // The query starts ahead of the first row, so reaching row 1 takes two calls of next(). If
        // there are too few rows, a text naming the missing row is returned, which shows up in the
        // failed comparison and tells more than an empty value would.
        for (int at = 0; at <= row; ++at) {
            if (!query.next()) {
                return QStringLiteral("(no row %1)").arg(row);
            }
        }
        return query.value(0);
    }

    // Reaches a cell as a person does, by the way named, each click going to what lies under the pointer.
    static void enterCell(WorkoutGrid* grid, int row, int column, const QString& way)
    {
        // The rectangle of the cell is worked out anew for each click, so a layout that has
        // shifted after the last one is followed. The viewport is passed as the frame of reference
        // for the point; what receives the click is left to the window system.
        const auto click = [grid](int atRow, int atColumn) {
            Testing::WindowSystem::click(grid->viewport(),
                                         grid->visualRect(grid->model()->index(atRow, atColumn)).center());
        };
        // The names of the ways are matched as text and must be spelled as in the data functions
        // and the direct calls. Afterwards the cell either is current and ready for a first key,
        // or has its editor open with typing going over the old value.
        if (way == QLatin1String("click")) {
            click(row, column);
        } else if (way == QLatin1String("second click")) {
            click(row, column);
            click(row, column);
        } else if (way == QLatin1String("click on the current cell")) {
            click(row, column);
            click(row, column);
            QTRY_VERIFY(QApplication::focusWidget() != grid); // its editor is open, the text selected
            click(row, column);                               // and takes the click
        } else if (way == QLatin1String("Tab")) {
            // Tab comes from the cell to the left or, for the first column, from the last cell of
            // the row above, so column 0 needs a row of at least 1. F2 opens the editor of that
            // starting cell, so that Tab leaves an edit and does not merely move the selection.
            column == 0 ? click(row - 1, grid->columnCount() - 1) : click(row, column - 1);
            Testing::WindowSystem::type({QStringLiteral("F2"), QStringLiteral("Tab")});
        } else if (way == QLatin1String("Shift+Tab")) {
            // The start is the cell to the right, so this way cannot be used for the last column.
            // As with Tab, F2 makes sure that the key is pressed inside an open editor.
            click(row, column + 1);
            Testing::WindowSystem::type({QStringLiteral("F2"), QStringLiteral("Shift+Tab")});
        } else if (way == QLatin1String("arrow")) {
            // The arrow comes from the cell above, so the target has to be in row 1 or below. No
            // editor is opened on the way: the cell becomes current and the next key typed has to
            // start the edit by itself.
            click(row - 1, column);
            Testing::WindowSystem::type({QStringLiteral("Down")});
        } else if (way == QLatin1String("Enter")) {
            // F2 and Enter open and close the editor without a change. What is tested next is
            // whether a key typed then starts over with an empty text, and does not add to the
            // value the closed editor showed.
            click(row, column);
            Testing::WindowSystem::type({QStringLiteral("F2"), QStringLiteral("Enter")});
        } else {
            // Catches a way that was misspelled in a data row. The macro returns from this helper
            // and not from the test, but the failure is recorded and the row counts as failed.
            QFAIL(qPrintable(QStringLiteral("no way into a cell called %1").arg(way)));
        }
    }

private slots:
    void initTestCase()
    {
        // Runs once, ahead of all tests. Refusing prompts that no test has queued an answer for
        // turns a surprising message box into a failure and not a hang. The rules for pasted lines
        // and for number cells are installed before any grid exists, since the paste and typing
        // tests depend on them.
        Testing::refuseUnexpectedPrompts();
        OneLinePaste::install();
        NumberArrivals::install();
    }

    void init()
    {
        // The deliverable comes first, because windows take their variant from it. The sandbox has
        // to exist before the login and the fixture rows can be written into its database, so
        // fillFixture() stands last. All of this is repeated for each data row, not just for each
        // test.
        Deliverable::setKind(DeliverableKind::ExerciseEntry);
        m_sandbox = std::make_unique<Testing::Sandbox>();
        Testing::addLogin(kUser);
        g().glngTrainerId = kUser;
        g().gstrFirstName = QStringLiteral("Ann");
        g().gstrLastName = QStringLiteral("Lee");
        g().gdtmCurrentDate = kDate;
        // Assigning a new object drops names, design numbers and the grid column that an earlier
        // test left in the library's shared values. Without it, a test that expects empty names
        // would depend on the order in which the tests run.
        gw() = WorkoutValues();
        gw().gintPersonId = kUser;
        fillFixture();
    }

    void cleanup()
    {
        // Windows go before the sandbox because they work on its database. Closing a window may
        // only schedule its deletion, and no event loop is running here to carry it out, so the
        // deferred deletions are sent by hand; after that no destructor is left to touch a closed
        // database.
        Testing::closeLeftoverWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Every queued answer must have been used up. This lets a test say that a prompt is
        // expected by queuing an answer, without a further check: if the prompt does not come, the
        // answer is still there and the row fails.
        QVERIFY2(Prompts::queuedAnswers() == 0, "a prompt that was expected did not come");
        m_sandbox.reset();
        Deliverable::setKind(DeliverableKind::MainProgram);
    }

    // The entry class

    void componentOpensItsGrid_data()
    {
        // The form column holds the name of the property that opens a window, and the caption is
        // how the test recognises that window. Plain literals may be streamed into a QString
        // column, as Qt Test converts them.
        QTest::addColumn<qint32>("user");
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("caption");
        QTest::newRow("weights, user 7") << kUser << "ExersiseEntryForm"
                                         << "Weight Workout Entry";
        // The member number takes any user number.
        QTest::newRow("weights, user past 32767") << 40000 << "ExersiseEntryForm"
                                                  << "Weight Workout Entry";
        QTest::newRow("cardio") << kUser << "ExersiseCardioForm"
                                << "Cardio Workout Entry";
        QTest::newRow("stretching") << kUser << "ExersiseStretchingForm"
                                    << "Stretching Workout Entry";
    }

    void componentOpensItsGrid()
    {
        QFETCH(qint32, user);
        QFETCH(QString, form);
        QFETCH(QString, caption);
        // The cardio window raises a prompt on opening if the user has no heart-rate test, and an
        // unexpected prompt fails the run. The fixture supplies such a test; it does no harm to
        // the rows that open another window.
        fillCardioFixture();
        // The library is found as the main window finds it, through the class registry.
        IniFile::setValue(Components::registryPath(m_sandbox->folder()), QStringLiteral("Classes"),
                          QStringLiteral("JVQENT.clsExersiseEntry"), QStringLiteral(KORVANE_ENTRY_LIBRARY));
        std::unique_ptr<QObject> entry = Components::create(QStringLiteral("JVQENT.clsExersiseEntry"));
        // The property that opens the form stands last, so that user, date, names and database
        // path are in place by then. The stretching property is first set to false, which must
        // open nothing, and for the stretching row is then set to true by the last entry.
        Components::setProperties(entry.get(), {{QStringLiteral("CurrentDate"), kDate},
                                                {QStringLiteral("TrainerId"), user},
                                                {QStringLiteral("DatabaseLoc"), m_sandbox->databasePath()},
                                                {QStringLiteral("FirstName"), QStringLiteral("Ann")},
                                                {QStringLiteral("PersonID"), user},
                                                {QStringLiteral("LastName"), QStringLiteral("Lee")},
                                                {QStringLiteral("HelpFileLoc"), QString()},
                                                {QStringLiteral("ContextHelpLoc"), QString()},
                                                {QStringLiteral("ExersiseStretchingForm"), false},
                                                {form, true}});
        // The object is destroyed before the window is looked for. The window must go on living
        // without it, as a caller may let go of the entry object as soon as it has opened the
        // form.
        entry.reset();
        QWidget* grid = nullptr;
        // The test holds no pointer to the window, since it was opened through properties, so it
        // is found among the visible top-level windows by its caption. If several matched, the
        // last would be taken; if none does, the null check that follows fails the row.
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->isVisible() && window->windowTitle() == caption) {
                grid = window;
            }
        }
        QVERIFY(grid != nullptr);
        QCOMPARE(child<QDateEdit>(grid, "dtWorkOutDate")->date(), kDate);
        QVERIFY(!action(grid, "mnuSave")->isEnabled());
        grid->close();
    }

    void entryClassTakesAnyUserNumberAndOpensOnlyOnTrue()
    {
        // The user number 70000 is beyond 16 bits and must arrive uncut. Setting the three form
        // properties to false must leave no trace: the workout category stays empty, and none of
        // the three window classes has an instance.
        clsExersiseEntry entry;
        Components::setProperties(&entry, {{QStringLiteral("PersonID"), 70000},
                                           {QStringLiteral("ExersiseEntryForm"), false},
                                           {QStringLiteral("ExersiseCardioForm"), false},
                                           {QStringLiteral("ExersiseStretchingForm"), false}});
        QCOMPARE(gw().gintPersonId, 70000);
        QVERIFY(gw().gstrWorkoutCategory.isEmpty());
        QVERIFY(!SingleWindow<frmExersiseGrid>::pointer());
        QVERIFY(!SingleWindow<frmCardioGrid>::pointer());
        QVERIFY(!SingleWindow<frmStretchingGrid>::pointer());
    }

    // The window

    void startsReadyForANewWorkout()
    {
        // A new window has no workout named yet, so the grid is closed for typing and Save and
        // Clear are off. Free form and today's workout are the ways to begin one and are on, as is
        // the maximum-weight item.
        frmExersiseGrid* window = openGrid();
        QCOMPARE(window->windowTitle(), QStringLiteral("Weight Workout Entry"));
        QCOMPARE(window->statusText(), QStringLiteral("Enter your completed workout and then save."));
        QVERIFY(!gridOf(window)->isEnabled());
        // The export window is not part of the library yet.
        for (const char* off : {"mnuSave", "mnuClear", "mnuExportCompleted"}) {
            QVERIFY2(!action(window, off)->isEnabled(), off);
        }
        for (const char* mark : {"mnuAddWeight", "mnuRound"}) {
            QVERIFY2(!action(window, mark)->isChecked(), mark);
        }
        for (const char* on : {"mnuFreeForm", "mnuToday", "mnuMaxWeight"}) {
            QVERIFY2(action(window, on)->isEnabled(), on);
        }
        QCOMPARE(child<QDateEdit>(window, "dtWorkOutDate")->date(), kDate);
        // The value lists come from the user's rows; a value stored as null is left out.
        WorkoutGrid* grid = gridOf(window);
        // Each list opens with the command entry, followed by the user's own values in rising
        // order. The 5 that user 8 stored is absent, and the null among the repetitions leaves no
        // gap. The exercise list in column 0 is empty because no exercise group has been loaded
        // for a workout.
        QCOMPARE(grid->list(1), (QStringList{"****edit****", "3", "4"}));
        QCOMPARE(grid->list(2), (QStringList{"****edit****", "8", "10"}));
        QVERIFY(grid->list(0).isEmpty());
        QStringList captions;
        for (int index = 0; index < grid->columnCount(); ++index) {
            captions << grid->model()->headerData(index, Qt::Horizontal).toString();
        }
        QCOMPARE(captions,
                 (QStringList{"Exercise ", "Sets ", "Reps ", "Weight ", "Tempo/sec ", "Rest/sec ", "% / Max "}));
    }

    void freeFormNamesKeepWholeCharacters()
    {
        frmExersiseGrid* window = openGrid();
        const QString program(25, QLatin1Char('p')); // the box holds 26 code units
        // The muscle emoji takes two code units, so 25 letters plus the emoji make 27 where 26
        // fit. Cutting at the limit would keep half of the pair. The expected name is the 25
        // letters alone, with the whole character dropped.
        child<QLineEdit>(window, "txtProgram")->setText(program + QStringLiteral("\U0001F4AA"));
        child<QLineEdit>(window, "txtType")->setText(QStringLiteral("Strength"));
        child<QLineEdit>(window, "txtName")->setText(QStringLiteral("Day A"));
        // The groups window the workout then asks for is closed unused.
        bool askedForGroups = false;
        // Triggering the item opens a modal window and does not return until that is closed. The
        // timer set up beforehand fires inside the modal loop, notes that the window came and
        // closes it. The flag is checked afterwards, so a window that fails to appear is a failure
        // and not an unnoticed pass.
        QTimer::singleShot(0, [&] {
            if (QWidget* groups = QApplication::activeModalWidget()) {
                askedForGroups = true;
                groups->close();
            }
        });
        action(window, "mnuFreeForm")->trigger();
        QVERIFY(askedForGroups);
        QCOMPARE(gw().namesOf(WorkoutKind::Weights),
                 (WorkoutNames{program, QStringLiteral("Strength"), QStringLiteral("Day A")}));
    }

    void typedNameLimitReturnsOnceTheStoredNameIsGone()
    {
        frmExersiseGrid* window = openGrid();
        auto* name = child<QLineEdit>(window, "txtName");
        // The limit is read from the box as it opens, so the test does not depend on its value.
        // The stored name is four characters longer, as one from elsewhere may be, and must be
        // shown whole even though nobody could type it.
        const int typedLimit = name->maxLength();
        const QString stored(typedLimit + 4, QLatin1Char('w'));
        // The notes are filed under the workout's name too, so the name is changed in both tables.
        // Otherwise the loaded workout and its notes would no longer belong together.
        Sql::exec(QStringLiteral("UPDATE WorkOutSchedule SET Schedule_Name = ?"), {stored});
        Sql::exec(QStringLiteral("UPDATE Schedule_Notes SET Notes_Workout = ?"), {stored});
        window->LoadSelectedWeightWorkout(kScheduled.type, kScheduled.program, stored, kDate, kTime, true);
        QCOMPARE(name->text(), stored);
        action(window, "mnuClear")->trigger();
        QCOMPARE(name->text(), stored);
        // Logged, the workout leaves the box empty for the next one, typed as long as a name may be.
        window->mnuSave_Click();
        QCOMPARE(window->statusText(), QStringLiteral("Workout saved successfully. "));
        QCOMPARE(name->maxLength(), typedLimit);
        // Four characters too many are typed. The box must stop at the original limit, which
        // proves that the room made for the long stored name has been taken back together with
        // that name.
        QTest::keyClicks(name, QString(typedLimit + 4, QLatin1Char('t')));
        QCOMPARE(name->text().size(), typedLimit);
    }

    // Typing as a person does: a click on a cell, and the keys at once, without waiting for its editor.

    void keysTypedAtOnceAfterASecondClickLandInTheClickedCell_data()
    {
        QTest::addColumn<WorkoutKind>("kind");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("typed");
        // Another row's value starts with the first key typed.
        QTest::newRow("weights, reps") << WorkoutKind::Weights << 2 << "12";
        QTest::newRow("weights, exercise") << WorkoutKind::Weights << 0 << "Bulgarian Squat";
        QTest::newRow("cardio, duration") << WorkoutKind::Cardio << 1 << "12";
        QTest::newRow("cardio, exercise") << WorkoutKind::Cardio << 0 << "Rope Skipping";
        QTest::newRow("stretching, hold") << WorkoutKind::Stretching << 2 << "12";
        QTest::newRow("stretching, exercise") << WorkoutKind::Stretching << 0 << "Chest Opener";
    }

    void keysTypedAtOnceAfterASecondClickLandInTheClickedCell()
    {
        QFETCH(WorkoutKind, kind);
        QFETCH(int, column);
        QFETCH(QString, typed);
        WorkoutGrid* grid = gridOf(openScheduledForTyping(kind));
        // The expected grid is a copy of the loaded one with a single cell replaced. Comparing all
        // rows shows not just that the text arrived but that no key went to a neighbouring cell,
        // for example by being taken as a search for a row beginning with that letter.
        GridRows expected = grid->rows();
        expected[0][column] = typed;
        clickCell(grid, 0, column);
        clickCell(grid, 0, column); // the current cell, clicked again
        Testing::typeKeys({typed, QStringLiteral("Enter")});
        // The editor takes the focus while it is open, so the grid having it again means that the
        // edit has ended. The wait is needed since that may happen a few events after the Enter
        // key.
        QTRY_COMPARE(QApplication::focusWidget(), grid);
        QCOMPARE(grid->rows(), expected);
        QCOMPARE(grid->currentIndex(), grid->model()->index(0, column));
    }

    // Typing as the window system delivers it (a click to the widget under the pointer, a capital
    // after its Shift press): however the cell was reached, what is typed replaces its value and is
    // stored, in a column of numbers and in the exercise column of each kind.

    void typedOverEveryWayIntoACellIsStored_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<WorkoutKind>("kind");
        QTest::addColumn<GridPurpose>("purpose");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("way");
        QTest::addColumn<QVariant>("typed"); // a name, or a number to type in the locale's form
        // The second row's number, which the typed one would lengthen if it were added to it.
        const struct
        {
            WorkoutKind kind;
            int column;
            double typed;
        } numbers[] = {{WorkoutKind::Weights, 3, 22.5}, {WorkoutKind::Cardio, 2, 65}, {WorkoutKind::Stretching, 2, 45}};
        const QVariant name(QStringLiteral("Goblet Squat"));
        const QStringList ways{"click", "second click", "click on the current cell", "Tab", "Shift+Tab",
                               "arrow", "Enter"};
        for (const char* locale : {"en_US", "de_DE"}) {
            for (const auto& [kind, column, typed] : numbers) {
                // The words are kept as byte arrays because the printf-style tag takes plain char
                // pointers, which have to stay valid while the row is added. Two locales, three
                // kinds, seven ways and two sorts of cell make 84 rows here, and the editing
                // windows below add 24.
                const QByteArray word = kindWord(kind).toLatin1();
                for (const QString& way : ways) {
                    const QByteArray how = way.toLatin1();
                    QTest::addRow("%s, %s, number, %s", locale, word.data(), how.data())
                        << locale << kind << GridPurpose::Entry << column << way << QVariant(typed);
                    QTest::addRow("%s, %s, exercise, %s", locale, word.data(), how.data())
                        << locale << kind << GridPurpose::Entry << 0 << way << name;
                }
            }
        }
        // Tab and Shift+Tab in the windows that change a stored workout.
        for (const auto& [kind, column, typed] : numbers) {
            // The editing windows are tried in one locale and with the two ways that leave one
            // open editor for the next cell. Their result is read from the schedule or design
            // table and not from the log, which storedCell() works out from the purpose.
            for (const auto& [purpose, word] :
                 {std::pair{GridPurpose::ScheduleEdit, "scheduled"}, std::pair{GridPurpose::Design, "design"}}) {
                for (const char* way : {"Tab", "Shift+Tab"}) {
                    const QByteArray kindName = kindWord(kind).toLatin1();
                    QTest::addRow("en_US, %s %s, number, %s", kindName.data(), word, way)
                        << "en_US" << kind << purpose << column << way << QVariant(typed);
                    QTest::addRow("en_US, %s %s, exercise, %s", kindName.data(), word, way)
                        << "en_US" << kind << purpose << 0 << way << name;
                }
            }
        }
    }

    void typedOverEveryWayIntoACellIsStored()
    {
        QFETCH(QString, locale);
        QFETCH(WorkoutKind, kind);
        QFETCH(GridPurpose, purpose);
        QFETCH(int, column);
        QFETCH(QString, way);
        QFETCH(QVariant, typed);
        // A default-constructed QLocale is a copy of the present default, so it can be put back
        // later. The guard does that on every way out, including the early return of a failing
        // check, so that the next row starts with the usual locale.
        const QLocale before;
        QLocale::setDefault(QLocale(locale));
        const auto restore = qScopeGuard([&] { QLocale::setDefault(before); });
        GridDialog* window = openForTyping(kind, purpose);
        WorkoutGrid* grid = gridOf(window);
        // The variant's type tells the two sorts of row apart: numbers were stored as double,
        // names as text. Numbers are typed in the form of the locale under test, which has been
        // made the default by now.
        const bool number = typed.typeId() == QMetaType::Double;
        // Row 1 is used so that the arrow and a Tab into the first column have a row above to come
        // from. It also has a value in each column tried, so a typed text that was added to the
        // old value would show.
        enterCell(grid, 1, column, way);
        Testing::WindowSystem::type(
            {number ? QLocale().toString(typed.toDouble()) : typed.toString(), QStringLiteral("Enter")});
        QTRY_COMPARE(QApplication::focusWidget(), grid);
        window->mnuSave_Click();
        const QVariant stored = storedCell(kind, purpose, 1, column);
        if (number) {
            // Compared as doubles, since a column may give 65 back as a whole number or as a
            // fraction depending on how it is stored. Names are compared as text.
            QCOMPARE(stored.toDouble(), typed.toDouble());
        } else {
            QCOMPARE(stored.toString(), typed.toString());
        }
    }

    // A typed text that matches an entry of the list is typed, not picked: Escape gives the cell back
    // its value, Enter keeps the text, and neither runs what a pick runs (the calculators).
    void typedListEntryIsNoPick_data()
    {
        QTest::addColumn<WorkoutKind>("kind");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("calculator"); // a box or label of the window that keeps its text
        const QString escape = QStringLiteral("Escape");
        const QString enter = QStringLiteral("Enter");
        // Each row gives the cell, the keys and what the log must hold after a save. Rest 90 is in
        // the user's list, so typing it matches an entry, yet Escape must bring 60 back. "Fl" is
        // completed to "Flat" while typing and must vanish the same way. The last column names the
        // box that a real pick would have filled.
        QTest::newRow("weights rest, listed number, Escape")
            << WorkoutKind::Weights << 1 << 5 << QStringList{"90", escape} << "60"
            << "fpPercent";
        QTest::newRow("weights percent, listed number, Escape")
            << WorkoutKind::Weights << 0 << 6 << QStringList{"80", escape} << "75"
            << "fpPercent";
        QTest::newRow("weights percent, listed number, Enter")
            << WorkoutKind::Weights << 0 << 6 << QStringList{"80", enter} << "80"
            << "fpPercent";
        QTest::newRow("cardio intensity, listed number, Escape")
            << WorkoutKind::Cardio << 1 << 2 << QStringList{"100", escape} << "60"
            << "lblHeartRate";
        QTest::newRow("cardio intensity, listed number, Enter")
            << WorkoutKind::Cardio << 1 << 2 << QStringList{"70", enter} << "70"
            << "lblHeartRate";
        QTest::newRow("cardio options, completed name, Escape")
            << WorkoutKind::Cardio << 0 << 4 << QStringList{"Fl", escape} << "hills"
            << "lblHeartRate";
        QTest::newRow("stretching hold, listed number, Escape")
            << WorkoutKind::Stretching << 1 << 2 << QStringList{"60", escape} << "30" << QString();
        QTest::newRow("stretching part, completed name, Escape")
            << WorkoutKind::Stretching << 1 << 4 << QStringList{"Ham", escape} << "Calves" << QString();
        QTest::newRow("stretching part, whole name, Escape")
            << WorkoutKind::Stretching << 1 << 4 << QStringList{"Back", escape} << "Calves" << QString();
    }

    void typedListEntryIsNoPick()
    {
        QFETCH(WorkoutKind, kind);
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QStringList, keys);
        QFETCH(QString, stored);
        QFETCH(QString, calculator);
        GridDialog* window = openScheduledForTyping(kind);
        WorkoutGrid* grid = gridOf(window);
        // The text is read through the property system, since the calculator's output is a line
        // edit in one window and a label in the other. The stretching window has no calculator;
        // its rows give an empty name, and both readings are then empty.
        const auto calculated = [&] {
            return calculator.isEmpty() ? QString()
                                        : child<QWidget>(window, qPrintable(calculator))->property("text").toString();
        };
        const QString before = calculated();
        enterCell(grid, row, column, QStringLiteral("click"));
        Testing::WindowSystem::type(keys);
        QTRY_COMPARE(QApplication::focusWidget(), grid);
        // Checked ahead of the save, because saving a cardio workout empties its labels and would
        // hide or fake a change. An unchanged text means that the typed entry was not treated as a
        // pick.
        QCOMPARE(calculated(), before);
        window->mnuSave_Click();
        QCOMPARE(storedCell(kind, GridPurpose::Entry, row, column).toString(), stored);
    }

    // A paste into a cell is one line: each line break or tab one blank, none at the ends.
    void pastedCellIsOneLine_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("stored");
        // A carriage return followed by a line feed counts as one break, so "Push\r\nPress" gets
        // one blank, while two carriage returns are two breaks and leave two. Breaks at either end
        // leave nothing behind. The last row tries the tempo column, which takes text as well.
        QTest::newRow("line feed at the end") << 0 << "Squat Jump\n"
                                              << "Squat Jump";
        QTest::newRow("tab inside") << 0 << "Front\tSquat"
                                    << "Front Squat";
        QTest::newRow("CR LF around and inside") << 0 << "\r\nPush\r\nPress\r\n"
                                                 << "Push Press";
        QTest::newRow("two CRs inside") << 0 << "Front\r\rSquat"
                                        << "Front  Squat";
        QTest::newRow("tempo with a line feed") << 4 << "3-1-3\n"
                                                << "3-1-3";
    }

    void pastedCellIsOneLine()
    {
        QFETCH(int, column);
        QFETCH(QString, pasted);
        QFETCH(QString, stored);
        GridDialog* window = openScheduledForTyping(WorkoutKind::Weights);
        WorkoutGrid* grid = gridOf(window);
        // The clipboard is filled before the cell is entered. That way of entering leaves the
        // editor open, so Ctrl+V goes to the editor and not to the grid, and the stored value must
        // be the pasted text without the old exercise name.
        QGuiApplication::clipboard()->setText(pasted);
        enterCell(grid, 1, column, QStringLiteral("click on the current cell"));
        Testing::WindowSystem::type({QStringLiteral("Ctrl+V"), QStringLiteral("Enter")});
        QTRY_COMPARE(QApplication::focusWidget(), grid);
        window->mnuSave_Click();
        QCOMPARE(storedCell(WorkoutKind::Weights, GridPurpose::Entry, 1, column).toString(), stored);
    }

    void numbersAreStoredAsTheyWereOrAsTypedInEveryLocale_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("typed"); // over the first row's weight, nothing for none
        QTest::addColumn<double>("weight");
        for (const char* name : {"en_US", "de_DE", "fr_FR"}) {
            const QLocale locale{QLatin1String(name)};
            // The untouched row checks that loading and saving alone keep a number, whatever the
            // locale. The typed rows use the shortest form with the locale's decimal sign: 2.125
            // becomes "2,125" in de_DE and must not be taken for 2125 with a grouping sign.
            QTest::addRow("%s, untouched", name) << name << QString() << 185.0;
            for (const double value : {140.0, 22.5, 97.25, 2.125}) {
                const QString typed = locale.toString(value, 'f', QLocale::FloatingPointShortest);
                QTest::addRow("%s, typed %s", name, qPrintable(typed)) << name << typed << value;
            }
        }
    }

    void numbersAreStoredAsTheyWereOrAsTypedInEveryLocale()
    {
        QFETCH(QString, locale);
        QFETCH(QString, typed);
        QFETCH(double, weight);
        const QLocale before;
        QLocale::setDefault(QLocale(locale));
        const auto restore = qScopeGuard([&] { QLocale::setDefault(before); });
        // Stored numbers of none to three decimals.
        Sql::exec(
            QStringLiteral("UPDATE WorkOutSchedule SET Schedule_Weight = CASE Schedule_Exersise WHEN 'Bench Press' "
                           "THEN 97.25 WHEN 'Row' THEN 2.125 ELSE 185 END, Schedule_Rest = CASE "
                           "Schedule_Exersise WHEN 'Row' THEN 22.5 ELSE Schedule_Rest END"));
        auto* window = static_cast<frmExersiseGrid*>(openScheduledForTyping(WorkoutKind::Weights));
        WorkoutGrid* grid = gridOf(window);
        // The cell shows the number with the decimal sign of the locale. The same text is parsed
        // again when the workout is saved, so display and reading have to follow the same rules,
        // even for rows nobody touched.
        QCOMPARE(grid->cell(2, 3), QLocale().toString(2.125));
        if (!typed.isEmpty()) {
            clickCell(grid, 0, 3);
            Testing::typeKeys({typed, QStringLiteral("Enter")});
            QTRY_COMPARE(QApplication::focusWidget(), grid);
        }
        window->mnuSave_Click();
        QCOMPARE(window->statusText(), QStringLiteral("Workout saved successfully. "));
        QSqlQuery stored(
            QStringLiteral("SELECT Exersise_Weight, Exersise_Rest, Exersise_Reps FROM ExersiseLog ORDER BY "
                           "Exersise_Log"),
            Database::connection());
        QList<QList<double>> numbers;
        while (stored.next()) {
            numbers.append({stored.value(0).toDouble(), stored.value(1).toDouble(), stored.value(2).toDouble()});
        }
        // Each triple is weight, rest and repetitions. The first row has the typed weight, or 185
        // if nothing was typed; the other two must have kept 97.25 and 2.125, and Row its rest of
        // 22.5.
        QCOMPARE(numbers, (QList<QList<double>>{{weight, 90, 8}, {97.25, 60, 10}, {2.125, 22.5, 10}}));
    }

    void namesCompleteFromTheirListAndNumbersStayAsTyped_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("stored");
        // The stretching lists hold the parts "Hamstrings", "calves" and "Back", and holds of 30, 15 and 60.
        constexpr int part = 4;
        constexpr int hold = 2;
        // Body parts are names and are completed from the list: "Ham" ends up as "Hamstrings", and
        // "CALVES" takes on the list's spelling "calves". Backspace after "Ba" removes the
        // suggested rest, leaving what was typed. Numbers are not completed, so 3 stays 3 although
        // the list has 30.
        QTest::newRow("start of a name, Enter") << part << QStringList{"Ham", "Enter"} << "Hamstrings";
        QTest::newRow("start of a name, Tab") << part << QStringList{"ca", "Tab"} << "calves";
        QTest::newRow("whole name in another case, Enter") << part << QStringList{"back", "Enter"} << "Back";
        QTest::newRow("whole name in another case, Tab") << part << QStringList{"CALVES", "Tab"} << "calves";
        QTest::newRow("suggestion dropped by Backspace") << part << QStringList{"Ba", "Backspace", "Enter"} << "Ba";
        QTest::newRow("start of a number, Enter") << hold << QStringList{"3", "Enter"} << "3";
        QTest::newRow("start of a number, Tab") << hold << QStringList{"6", "Tab"} << "6";
    }

    void namesCompleteFromTheirListAndNumbersStayAsTyped()
    {
        QFETCH(int, column);
        QFETCH(QStringList, keys);
        QFETCH(QString, stored);
        GridDialog* window = openScheduledForTyping(WorkoutKind::Stretching);
        WorkoutGrid* grid = gridOf(window);
        // Cat Stretch was loaded without a part, so whatever part is stored afterwards comes from
        // typing alone. For the hold column the row had 15, which neither of the typed numbers
        // could be mistaken for.
        clickCell(grid, 2, column); // the cat stretch, of no part
        Testing::typeKeys(keys);
        window->mnuSave_Click();
        // Grid columns are turned into names of the log's columns: 4 is the part, and the other
        // column used by the data is the hold.
        const char* storedColumn = column == 4 ? "Stretching_Part" : "Stretching_Hold";
        QCOMPARE(Sql::scalar(QStringLiteral("SELECT %1 FROM StretchingLog WHERE Stretching_Exersise = 'Cat Stretch'")
                                 .arg(QLatin1String(storedColumn)))
                     .toString(),
                 stored);
    }

    void dateTypedOverAnyPartOfItsBoxIsStored_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("part");
        for (const char* name : {"en_US", "de_DE", "en_GB"}) {
            // Parts are counted from the left as the locale shows them, so part 0 is the month in
            // en_US and the day in de_DE and en_GB. Whichever part is selected, a date typed whole
            // must replace the entire date.
            for (int part = 0; part < 3; ++part) {
                QTest::addRow("%s, part %d selected", name, part) << name << part;
            }
        }
    }

    void dateTypedOverAnyPartOfItsBoxIsStored()
    {
        QFETCH(QString, locale);
        QFETCH(int, part);
        // Installed before the window is opened, so that its date box already works by the rule
        // for typed dates.
        TypedDateTime::install();
        const QLocale before;
        QLocale::setDefault(QLocale(locale));
        const auto restore = qScopeGuard([&] { QLocale::setDefault(before); });
        auto* window = static_cast<frmExersiseGrid*>(openScheduledForTyping(WorkoutKind::Weights));
        auto* date = child<QDateEdit>(window, "dtWorkOutDate");
        // The click goes to the line edit inside the date box, which is the part that takes the
        // keys. It has to come before the section is selected, because a click sets the cursor and
        // would undo a selection made earlier.
        QTest::mouseClick(date->findChild<QLineEdit*>(), Qt::LeftButton);
        date->setSelectedSection(date->sectionAt(part));
        // The 18th cannot be a month, so a text read in the wrong order of day and month would not
        // produce a valid date by accident. It is typed in the box's own display format.
        const QDate typed(2024, 11, 18);
        Testing::typeKeys({date->locale().toString(typed, date->displayFormat())});
        window->mnuSave_Click();
        QCOMPARE(window->statusText(), QStringLiteral("Workout saved successfully. "));
        QCOMPARE(Sql::scalar(QStringLiteral("SELECT DISTINCT Exersise_Date FROM ExersiseLog")).toString(),
                 QStringLiteral("2024-11-18"));
    }

    void loadingTheScheduledWorkoutFillsItsRowsInOrder()
    {
        frmExersiseGrid* window = openGrid();
        // A workout that is loaded locks its names and the free-form item, so that rows and header
        // cannot drift apart. An edited number of 0 says that the workout is not in the log yet,
        // and saving will therefore store a new one.
        window->LoadSelectedWeightWorkout(kScheduled.type, kScheduled.program, kScheduled.workout, kDate, kTime, true);
        QCOMPARE(gridOf(window)->rows(), kScheduledRows);
        QCOMPARE(child<QPlainTextEdit>(window, "txtNotes")->toPlainText(), QStringLiteral("Go heavy"));
        QCOMPARE(window->statusText(), QStringLiteral("This workout has not been saved to the Weights log "
                                                      "database.You can edit this workout and save "));
        QVERIFY(action(window, "mnuSave")->isEnabled());
        QVERIFY(!action(window, "mnuFreeForm")->isEnabled());
        QVERIFY(!child<QLineEdit>(window, "txtName")->isEnabled());
        QCOMPARE(window->editedWorkOutId(), 0);
        QCOMPARE(gw().namesOf(WorkoutKind::Weights), kScheduled);
    }

    void dropDownOffersTheListAsStoredNowAndItsEditEntryOpensTheEditor()
    {
        frmExersiseGrid* window = openGrid();
        window->LoadSelectedWeightWorkout(kScheduled.type, kScheduled.program, kScheduled.workout, kDate, kTime, true);
        // The value is added after the window has loaded its lists. That it is offered all the
        // same shows that the list is read again when the cell's editor opens: the command entry,
        // 3, 4 and now 6, which makes four entries with 6 at index 3.
        Sql::exec(QStringLiteral("INSERT INTO DefaultSets (Sets, Sets_TrainerNum) VALUES (6, 7)"));
        WorkoutGrid* grid = gridOf(window);
        const QModelIndex sets = grid->model()->index(1, 1);
        grid->setCurrentIndex(sets);
        grid->edit(sets);
        auto* box = grid->viewport()->findChild<QComboBox*>();
        QVERIFY(box != nullptr);
        QCOMPARE(box->count(), 4);
        QCOMPARE(box->itemText(3), QStringLiteral("6"));
        pickInList(box, 3);
        QCOMPARE(grid->cell(1, 1), QStringLiteral("6"));
        // A pick does more than fill the cell: the grid remembers the last pick of the column, and
        // the library's shared values note which column was used. Other parts read both, so they
        // are checked alongside the cell.
        QCOMPARE(grid->lastPick(1), QStringLiteral("6"));
        QCOMPARE(gw().gintGridColumn, 1);

        grid->edit(sets);
        box = grid->viewport()->findChild<QComboBox*>();
        QVERIFY(box != nullptr);
        // Entry 0 is the command and not a value, so the cell must keep the 6 picked before. The
        // window for editing the list is opened a little later and not within the key press, which
        // is why its appearance is waited for.
        pickInList(box, 0);
        QCOMPARE(grid->cell(1, 1), QStringLiteral("6"));
        QTRY_VERIFY(SingleWindow<frmEditRecords>::pointer() && SingleWindow<frmEditRecords>::pointer()->isVisible());
    }

    void savingLogsTheWorkoutAndTakesItOffTheSchedule()
    {
        frmExersiseGrid* window = openGrid();
        window->LoadSelectedWeightWorkout(kScheduled.type, kScheduled.program, kScheduled.workout, kDate, kTime, true);
        window->mnuSave_Click();

        QCOMPARE(window->statusText(), QStringLiteral("Workout saved successfully. "));
        const QStringList logged = column(
            QStringLiteral("SELECT Exersise_TraineeID, Exersise_TrainerNum, Exersise_FirstName, Exersise_LastName, "
                           "Exersise_Date, Exersise_Time, Exersise_WorkOutType, Exersise_ProgramName, "
                           "Exersise_WorkOutName, Exersise_Name, Exersise_Sets, Exersise_Reps, Exersise_Weight, "
                           "Exersise_Tempo, Exersise_Rest, Exersise_Max FROM ExersiseLog ORDER BY Exersise_Log"));
        const QString head = QStringLiteral("7|7|Ann|Lee|2024-03-05|18:30:00|Strength|Spring Base|Day A|");
        // Blank cells are given their stored form by the save: Bench Press had neither tempo nor
        // maximum, and is logged with an empty tempo and a maximum of 0. Trainee and trainer
        // number both hold the user.
        QCOMPARE(logged, (QStringList{head + "Squat|3|8|185|2-0-2|90|75", head + "Bench Press|3|10|135||60|0",
                                      head + "Row|4|10|95||60|0"}));
        // All rows of a workout share one number, drawn once per save. An edit finds the rows to
        // replace by it, so a number for each row would break up the workout.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(DISTINCT Exersise_WorkOutId) FROM ExersiseLog")), 1);
        QCOMPARE(column(QStringLiteral("SELECT Notes_Trainer, Notes_Workout, Notes_Date, Notes_Time, Notes_Text, "
                                       "Notes_Workout_Type FROM Entered_Notes")),
                 QStringList{"7|Day A|2024-03-05|18:30:00|Go heavy|1"});
        // Logging moves the workout: its rows and its notes leave the schedule in the same step.
        // The fixture scheduled nothing else, so both tables must be empty.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM WorkOutSchedule")), 0);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Schedule_Notes")), 0);
        // The window is ready for the next workout.
        QCOMPARE(gridOf(window)->rowCount(), 0);
        QVERIFY(child<QLineEdit>(window, "txtName")->text().isEmpty());
        QVERIFY(child<QLineEdit>(window, "txtName")->isEnabled());
        QVERIFY(!action(window, "mnuSave")->isEnabled());
        QVERIFY(!gridOf(window)->isEnabled());
    }

    void gridKeepsTheUserItOpenedFor()
    {
        frmExersiseGrid* window = openGrid();
        // The shared values are changed while the window is open, as another part of the program
        // might do. The window has to go on with the user it took over at opening: it still finds
        // the three rows of user 7 and logs them under Ann Lee.
        g().glngTrainerId = 9;
        g().gstrFirstName = QStringLiteral("Sam");
        g().gstrLastName = QStringLiteral("Park");
        window->LoadSelectedWeightWorkout(kScheduled.type, kScheduled.program, kScheduled.workout, kDate, kTime, true);
        QCOMPARE(gridOf(window)->rowCount(), 3);
        window->mnuSave_Click();

        QCOMPARE(column(QStringLiteral("SELECT DISTINCT Exersise_TraineeID || '|' || Exersise_FirstName || '|' || "
                                       "Exersise_LastName FROM ExersiseLog")),
                 QStringList{"7|Ann|Lee"});
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM WorkOutSchedule")), 0);
    }

    void secondWorkoutAtTheSameMinuteIsRefused()
    {
        frmExersiseGrid* window = openGrid();
        window->LoadSelectedWeightWorkout(kScheduled.type, kScheduled.program, kScheduled.workout, kDate, kTime, true);
        window->mnuSave_Click();
        // The digest is taken after the first save, since that one is meant to change the
        // database. Comparing it after the refusal covers all tables at once, the schedule and the
        // notes included.
        const QByteArray before = Testing::databaseDigest();

        // Another workout, other names, the same date and minute.
        window->LoadSelectedWeightWorkout(QStringLiteral("Power"), QStringLiteral("Other"), QStringLiteral("Day B"),
                                          kDate, QTime(18, 30, 45), true);
        gridOf(window)->addRow(QStringLiteral("Deadlift\t1\t5\t225\t\t120\t\t"));
        // The answer must be queued before the save, because the prompt is raised within the call.
        // The new time is 18:30:45 and the logged one 18:30:00; as the check works by the minute,
        // the names being different does not help.
        Prompts::queueAnswers({PromptAnswer::Ok});
        window->mnuSave_Click();
        QCOMPARE(Prompts::log().last().text, kSameMinuteMessage);
        QCOMPARE(window->statusText(), kSameMinuteStatus);
        QCOMPARE(Testing::databaseDigest(), before);
        // A refused save keeps what was entered, so that the user can change the time and save
        // again.
        QCOMPARE(gridOf(window)->rowCount(), 1);
    }

    void pastedRowMustFitTheColumns_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<bool>("added");
        // A copied row ends in a tab, so the seven fields are followed by an empty piece that must
        // not count as an eighth. Fewer fields are accepted and leave the other cells blank. A row
        // with 80 as a true eighth field is refused.
        QTest::newRow("one field per column") << "Deadlift\t1\t5\t225\t\t120\t\t" << true;
        QTest::newRow("fewer fields") << "Deadlift\t1\t5" << true;
        QTest::newRow("one field too many") << "Deadlift\t1\t5\t225\t\t120\t\t80\t" << false;
        QTest::newRow("many too many") << "a\tb\tc\td\te\tf\tg\th\ti\tj" << false;
    }

    void pastedRowMustFitTheColumns()
    {
        QFETCH(QString, pasted);
        QFETCH(bool, added);
        frmExersiseGrid* window = openGrid();
        WorkoutGrid* grid = gridOf(window);
        // addRow() returns the reason for refusing, and an empty text if the row went in. A
        // refused row must add nothing, not even the fields that would have fitted. The reason
        // names the number of columns, so that the user knows what was expected.
        const QString refusal = grid->addRow(pasted);
        QCOMPARE(refusal.isEmpty(), added);
        QCOMPARE(grid->rowCount(), added ? 1 : 0);
        if (added) {
            QCOMPARE(grid->cell(0, 0), QStringLiteral("Deadlift"));
        } else {
            QVERIFY(refusal.contains(QString::number(grid->columnCount())));
        }
    }

    void numberCellRefusesOrStoresWhatIsMeant_data()
    {
        // The rows come from the shared set of awkward number texts, fitted to a column that takes
        // fractions, has 32-bit limits and stores a blank as 0. Each row gives the text and what
        // must be stored, or no valid value if it has to be refused.
        Testing::addHostileNumberRows(QList<QPair<const char*, Testing::NumberColumn>>{{"weight", kCellWeight}});
    }

    void numberCellRefusesOrStoresWhatIsMeant()
    {
        QFETCH(QString, text);
        QFETCH(QVariant, stored);
        frmExersiseGrid* window = openGrid();
        window->LoadSelectedWeightWorkout(QStringLiteral("Power"), QStringLiteral("Other"), QStringLiteral("Day B"),
                                          kDate, kTime, true);
        // The text is placed in the fourth field, the weight, as a row from a file would bring it.
        // The grid accepts it without a look at its meaning, so the decision is left to the save.
        QCOMPARE(gridOf(window)->addRow(QStringLiteral("Deadlift\t1\t5\t") + text + QStringLiteral("\t\t120\t\t")),
                 QString());
        // An invalid variant marks a text that must be refused. An answer is queued for exactly
        // these rows, and the check after the save shows that the prompt came. In the other rows a
        // prompt would itself be a failure.
        if (!stored.isValid()) {
            Prompts::queueAnswers({PromptAnswer::Cancel});
        }
        window->mnuSave_Click();
        QCOMPARE(Prompts::queuedAnswers(), 0);
        const QString message = stored.isValid() ? window->statusText() : Prompts::log().constLast().text;
        // The table is narrowed to Day B, so the helper sees only what this save wrote. The
        // message passed along is the status line after a successful save and the prompt's text
        // after a refusal.
        Testing::verifyStoredNumber(QStringLiteral("(SELECT * FROM ExersiseLog WHERE Exersise_WorkOutName = 'Day B')"),
                                    QStringLiteral("Exersise_Weight"), kCellWeight, stored, message);
        if (!stored.isValid()) {
            QVERIFY2(message.contains(QStringLiteral("Weight must be")), qPrintable(message));
        }
    }

    // A number cell takes only what its column stores, however the text comes: a letter typed is refused
    // at the cell in words, a pasted line end or blank around a number is dropped, a full-width number
    // is taken as its digits; a text the cell cannot take goes in not at all.
    void numberCellTakesOnlyWhatItsColumnStores_data()
    {
        QTest::addColumn<int>("column");  // 2 Reps, 3 Weight
        QTest::addColumn<QString>("how"); // "typed", "Ctrl+V", "Shift+Insert" or "committed"
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<bool>("told"); // the status line says why
        QTest::newRow("letter O for a zero") << 2 << "typed"
                                             << "1O"
                                             << "1" << true;
        // Typing and pasting are judged differently. Typed key by key, "4O.5" loses just the
        // letter and gives 4.5; pasted in one piece, the same text is refused whole and the cell
        // keeps its value. An empty expected cell stands for that second outcome.
        QTest::newRow("letter O in a weight") << 3 << "typed"
                                              << "4O.5"
                                              << "4.5" << true;
        QTest::newRow("Czech digit row") << 2 << "typed" << QStringLiteral("+\u011B") << "+" << true;
        QTest::newRow("full-width digits typed") << 2 << "typed" << QStringLiteral("\uFF11\uFF12") << "12" << false;
        QTest::newRow("line end pasted") << 2 << "Ctrl+V"
                                         << "12\n"
                                         << "12" << false;
        QTest::newRow("CR LF pasted by Shift+Insert") << 2 << "Shift+Insert"
                                                      << "12\r\n"
                                                      << "12" << false;
        QTest::newRow("blanks pasted") << 3 << "Ctrl+V"
                                       << " 97.5 \t"
                                       << "97.5" << false;
        QTest::newRow("letters pasted") << 3 << "Ctrl+V"
                                        << "4O.5"
                                        << "" << true;
        QTest::newRow("full-width fraction committed")
            << 3 << "committed" << QStringLiteral("\uFF16\uFF12\uFF0E\uFF15") << "62.5" << false;
        // Text committed by an input method arrives without key presses, so it needs a check of
        // its own. The grouping sign of the locale is dropped, making 1250 of "1,250".
        QTest::newRow("grouped thousands committed") << 3 << "committed"
                                                     << "1,250"
                                                     << "1250" << false;
        QTest::newRow("letters committed") << 2 << "committed"
                                           << "1O"
                                           << "" << true;
    }

    void numberCellTakesOnlyWhatItsColumnStores()
    {
        QFETCH(int, column);
        QFETCH(QString, how);
        QFETCH(QString, text);
        QFETCH(QString, cell);
        QFETCH(bool, told);
        GridDialog* window = openScheduledForTyping(WorkoutKind::Weights);
        WorkoutGrid* grid = gridOf(window);
        enterCell(grid, 1, column, QStringLiteral("click on the current cell"));
        // The cell's editor open, its text selected to be typed over.
        Testing::WindowSystem::type({QStringLiteral("F2"), QStringLiteral("Ctrl+A")});
        // The status line is remembered just before the text arrives, so a difference afterwards
        // can be put down to the text and not to the opening of the cell.
        const QString before = window->statusText();
        if (how == QLatin1String("typed")) {
            // Each character as a key of a layout that types it sends it.
            for (const QChar typed : text) {
                // For ASCII letters and digits Qt's key code equals the upper-case character code.
                // Other characters have no such code and are sent as an unknown key; the text
                // carried by the event is what an editor inserts in either case.
                const int key = typed.unicode() < 0x80 ? typed.toUpper().unicode() : int(Qt::Key_unknown);
                QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(typed));
                QCoreApplication::sendEvent(QApplication::focusWidget(), &press);
                QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(typed));
                QCoreApplication::sendEvent(QApplication::focusWidget(), &release);
            }
        } else if (how == QLatin1String("committed")) {
            // A commit string is how an input method or a screen keyboard delivers finished text.
            // The event is sent straight to the focus widget, which is the open cell editor.
            QInputMethodEvent commit;
            commit.setCommitString(text);
            QCoreApplication::sendEvent(QApplication::focusWidget(), &commit);
        } else {
            QGuiApplication::clipboard()->setText(text);
            Testing::WindowSystem::type({how});
        }
        // Read before Enter is pressed, because ending the edit may bring up another status text
        // and hide the explanation.
        const QString status = window->statusText();
        Testing::WindowSystem::type({QStringLiteral("Enter")});
        QTRY_COMPARE(QApplication::focusWidget(), grid);
        // A cell the text did not reach keeps its value.
        QCOMPARE(grid->cell(1, column), cell.isEmpty() ? grid->cell(1, column) : cell);
        if (cell.isEmpty()) {
            QVERIFY(!grid->cell(1, column).isEmpty());
        }
        QCOMPARE(status != before, told);
        if (told) {
            // The user must be told why nothing appeared in the cell. The check is on the telling
            // words alone, so the rest of the sentence may differ from column to column.
            QVERIFY2(status.contains(QLatin1String("numbers only")), qPrintable(status));
        }
    }

    // A cell of numbers that holds no number when Save is chosen (a row from a file, a paste past the
    // cell's rule) is named with its row and column; it becomes the current cell, nothing is stored, and
    // no program error is shown or reported.
    void saveNamesTheCellThatHoldsNoNumber_data()
    {
        QTest::addColumn<QString>("row"); // the second row
        QTest::addColumn<QString>("message");
        // The message counts rows from 1 and uses the column's caption, so the faulty second row
        // is "Row 2". A text that is no number and one beyond the limits are worded differently:
        // 1e12 can be read, but does not fit 32 bits, so its message gives the range.
        QTest::newRow("sign alone in Reps") << "Press\t3\t+\t100\t\t60\t\t"
                                            << "Row 2, column Reps: Reps must be a number.";
        QTest::newRow("letter O in Sets") << "Press\t1O\t5\t100\t\t60\t\t"
                                          << "Row 2, column Sets: Sets must be a number.";
        QTest::newRow("letter O in Weight") << "Press\t3\t5\t4O.5\t\t60\t\t"
                                            << "Row 2, column Weight: Weight must be a number.";
        QTest::newRow("beyond the column") << "Press\t3\t5\t100\t\t1e12\t\t"
                                           << "Row 2, column Rest/sec: Rest/sec must be a number from -2147483648 to "
                                              "2147483647.";
    }

    void saveNamesTheCellThatHoldsNoNumber()
    {
        QFETCH(QString, row);
        QFETCH(QString, message);
        frmExersiseGrid* window = openGrid();
        window->LoadSelectedWeightWorkout(QStringLiteral("Power"), QStringLiteral("Other"), QStringLiteral("Day B"),
                                          kDate, kTime, true);
        WorkoutGrid* grid = gridOf(window);
        QCOMPARE(grid->addRow(QStringLiteral("Deadlift\t1\t5\t120\t\t120\t\t")), QString());
        // The row is taken in although one of its cells is wrong, just as a row from a file would
        // be. The first row is sound and shows that the message points to the right row and not
        // simply to the first.
        QCOMPARE(grid->addRow(row), QString());
        // The log is emptied so that the count after the save covers this save alone. Exactly one
        // entry of the kind Message is expected; a warning, which is how a program error is shown,
        // would fail the next check.
        Prompts::clearLog();
        Prompts::queueAnswers({PromptAnswer::Ok});
        window->mnuSave_Click();
        QCOMPARE(Prompts::log().size(), 1);
        QCOMPARE(Prompts::log().constFirst().kind, PromptKind::Message);
        QCOMPARE(Prompts::log().constFirst().text, message);
        QCOMPARE(window->statusText(), message);
        const QModelIndex current = grid->currentIndex();
        QCOMPARE(current.row(), 1);
        // Captions carry a trailing blank, so it is trimmed off. The name in the message is cut
        // out between "column " and the colon: "Row 2, column Reps: Reps must be a number." gives
        // "Reps", which must be the caption of the cell that became current.
        QCOMPARE(grid->model()->headerData(current.column(), Qt::Horizontal).toString().trimmed(),
                 message.section(QStringLiteral("column "), 1).section(QLatin1Char(':'), 0, 0));
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM ExersiseLog")), 0);
    }

    void loneRowWithoutExerciseIsRefusedWhateverTheListLastHeldAndTwoBlankRowsAreStored()
    {
        frmExersiseGrid* window = openGrid();
        window->LoadSelectedWeightWorkout(QStringLiteral("Power"), QStringLiteral("Other"), QStringLiteral("Day B"),
                                          kDate, kTime, true);
        WorkoutGrid* grid = gridOf(window);
        grid->setList(0, {QStringLiteral("Squat")});
        // The pick leaves "Squat" as the remembered last pick of the column, and the cell is then
        // blanked by hand. The save has to judge the routine by its cells; going by the remembered
        // pick would accept a row without an exercise.
        grid->pick(0, 0, QStringLiteral("Squat"));
        QCOMPARE(grid->lastPick(0), QStringLiteral("Squat"));
        grid->setCell(0, 0, QString());
        grid->setCell(0, 1, QStringLiteral("3"));
        const QByteArray before = Testing::databaseDigest();
        window->mnuSave_Click();
        QCOMPARE(window->statusText(),
                 QStringLiteral("There must be at lease one exercise in the routine to save it. "));
        QCOMPARE(Testing::databaseDigest(), before);

        // With a second row the rule changes: one row without an exercise is refused, but two are
        // stored, both as NO EXERCISE. The command entry counts as blank, so the second row is
        // treated like the first.
        grid->setCell(0, 1, QString());
        grid->addRow(QStringLiteral("****edit****\t\t\t\t\t\t\t"));
        window->mnuSave_Click();
        QCOMPARE(window->statusText(), QStringLiteral("Workout saved successfully. "));
        // quote() makes the tempo visible as '' and so proves that an empty text was stored and
        // not a null. The numbers of a blank row are stored as 0.
        QCOMPARE(column(QStringLiteral("SELECT Exersise_Name, Exersise_Sets, Exersise_Reps, Exersise_Weight, "
                                       "quote(Exersise_Tempo), Exersise_Rest, Exersise_Max FROM ExersiseLog")),
                 (QStringList(2, QStringLiteral("NO EXERCISE|0|0|0|''|0|0"))));
    }

    void loggedWorkoutIsEditedUnderTheUserItWasStoredFor()
    {
        // The member number the class was given differs from the user number: the workout is edited all the same.
        gw().gintPersonId = 3;
        // The workout is logged through the store, which also takes its scheduled copy away.
        // Loading the same names, date and time in the window now finds it in the log, and the
        // save becomes an edit.
        QCOMPARE(store().save(workoutAt(kTime, QStringLiteral("Felt good")), nextId), SaveOutcome::Saved);
        frmExersiseGrid* window = openGrid();
        window->LoadSelectedWeightWorkout(kScheduled.type, kScheduled.program, kScheduled.workout, kDate, kTime, true);
        QCOMPARE(window->statusText(), QStringLiteral("This workout has already been saved to the Weights log "
                                                      "database.You can edit this workout and re-save "));
        // A number other than 0 marks the edit of a logged workout. In the weights window Exit is
        // switched off during that time and comes back after the save, so the user has to finish
        // the edit from the menu.
        QVERIFY(window->editedWorkOutId() != 0);
        QVERIFY(!action(window, "mnuExit")->isEnabled());
        QCOMPARE(child<QPlainTextEdit>(window, "txtNotes")->toPlainText(), QStringLiteral("Felt good"));

        // A later time, one row fewer: the log holds the new rows only, and the notes moved along.
        child<QTimeEdit>(window, "dtWorkOutTime")->setTime(QTime(19, 15));
        gridOf(window)->selectRow(2);
        // Row 2 is the third exercise, Row. The log must then hold the two that are left, under
        // the new time alone: the edit replaces the stored rows and does not add to them.
        gridOf(window)->deleteSelectedRows();
        window->mnuSave_Click();
        QCOMPARE(window->statusText(), QStringLiteral("Workout saved successfully. "));
        QCOMPARE(column(QStringLiteral("SELECT Exersise_Time, Exersise_Name FROM ExersiseLog ORDER BY Exersise_Log")),
                 (QStringList{"19:15:00|Squat", "19:15:00|Bench Press"}));
        QCOMPARE(column(QStringLiteral("SELECT Notes_Time, Notes_Text FROM Entered_Notes")),
                 QStringList{"19:15:00|Felt good"});
        QVERIFY(action(window, "mnuExit")->isEnabled());
    }

    void percentPickedInARowWorksOutTheWeight_data()
    {
        QTest::addColumn<bool>("addToGrid");
        QTest::addColumn<bool>("round");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("cell");
        // 80 percent of 315 is 252, which goes to 250 when rounded to the nearest five. The result
        // is shown in the label in any case; without the option to add it, the weight of the row
        // stays at its 95.
        QTest::newRow("both") << true << true << "250"
                              << "250";
        QTest::newRow("not rounded") << true << false << "252"
                                     << "252";
        QTest::newRow("not added") << false << true << "250"
                                   << "95";
    }

    void percentPickedInARowWorksOutTheWeight()
    {
        QFETCH(bool, addToGrid);
        QFETCH(bool, round);
        QFETCH(QString, label);
        QFETCH(QString, cell);
        frmExersiseGrid* window = openGrid();
        window->LoadSelectedWeightWorkout(kScheduled.type, kScheduled.program, kScheduled.workout, kDate, kTime, true);
        action(window, "mnuAddWeight")->setChecked(addToGrid);
        action(window, "mnuRound")->setChecked(round);
        // The maximum has to be in its box before the pick, since picking a percentage starts the
        // calculation at once. The pick in column 6 of row 2 copies 80 into the percent box, and
        // the result goes to column 3 of the same row.
        child<QLineEdit>(window, "fpWeight")->setText(QStringLiteral("315"));
        gridOf(window)->pick(2, 6, QStringLiteral("80"));
        QCOMPARE(child<QLineEdit>(window, "fpPercent")->text(), QStringLiteral("80"));
        QCOMPARE(child<QLabel>(window, "lblPercentCalc")->text(), label);
        QCOMPARE(gridOf(window)->cell(2, 3), cell);
    }

    void calculatorBoxesComputeOnlyFromNumbers()
    {
        frmExersiseGrid* window = openGrid();
        auto* result = child<QLabel>(window, "lblPercentCalc");
        window->PassMaxWeight(250);
        // The weight alone gives no result, as the percent box is still empty. With 5 the result
        // is 12.5, shown as 12 because halves go to the even neighbour. "1 2" is no number, and
        // the earlier 12 is left standing.
        QVERIFY(result->text().isEmpty());
        child<QLineEdit>(window, "fpPercent")->setText(QStringLiteral("5"));
        window->calculate();
        QCOMPARE(result->text(), QStringLiteral("12"));
        child<QLineEdit>(window, "fpPercent")->setText(QStringLiteral("1 2"));
        window->calculate();
        QCOMPARE(result->text(), QStringLiteral("12"));
    }

    void closingOneGridKeepsTheConnectionForAnother()
    {
        // A ConnectionUser stands for another open grid. The connection must outlive the window as
        // long as that object exists, and be closed when the last user goes, which the check after
        // reset() confirms.
        auto other = std::make_unique<ConnectionUser>(); // another grid of the library
        QPointer<frmExersiseGrid> window = openGrid();
        window->close();
        // Closing schedules the window's deletion, and here no event loop carries it out. Sending
        // the deferred deletions makes the window really go, as the null QPointer shows; just then
        // does it give up its share in the connection.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(window.isNull());
        QVERIFY(Database::connection().isOpen());
        other.reset();
        QVERIFY(!Database::connection().isOpen());
    }

    // The store

    void storeRefusesARoutineWithoutExercise_data()
    {
        QTest::addColumn<GridRows>("rows");
        QTest::newRow("no rows") << GridRows{};
        // The rows may be shorter than the grid is wide; missing cells count as blank. Values
        // without an exercise do not make a routine, and neither does the command entry in the
        // exercise column.
        QTest::newRow("one row, values only") << GridRows{{"", "3", "8"}};
        QTest::newRow("one row, edit entry") << GridRows{{"****edit****", "3"}};
    }

    void storeRefusesARoutineWithoutExercise()
    {
        QFETCH(GridRows, rows);
        WorkoutToSave workout = workoutAt(kTime, QString());
        workout.rows = rows;
        const QByteArray before = Testing::databaseDigest();
        // The refusal is an outcome and not an exception, and it must come before anything is
        // written, the removal of the scheduled workout included. The digest covers both.
        QCOMPARE(store().save(workout, nextId), SaveOutcome::NoExercise);
        QCOMPARE(Testing::databaseDigest(), before);
    }

    void blankRowsAreStoredAsNoExercise_data()
    {
        QTest::addColumn<WorkoutKind>("kind");
        QTest::addColumn<GridPurpose>("purpose");
        QTest::addColumn<QString>("stored");
        // The expected rows list the exercise cells in table order. Blank numbers become 0
        // everywhere. A blank tempo and blank options in a logged or designed cardio workout stay
        // an empty text, while a blank body part is stored as 0 like the numbers.
        const QString weights = QStringLiteral("NO EXERCISE|0|0|0||0|0");
        const QString cardio = QStringLiteral("NO EXERCISE|0|0|0||0");
        const QString stretching = QStringLiteral("NO EXERCISE|0|0|0|0");
        QTest::newRow("weights logged") << WorkoutKind::Weights << GridPurpose::Entry << weights;
        QTest::newRow("weights scheduled") << WorkoutKind::Weights << GridPurpose::ScheduleEdit << weights;
        QTest::newRow("weights design") << WorkoutKind::Weights << GridPurpose::Design << weights;
        QTest::newRow("cardio logged") << WorkoutKind::Cardio << GridPurpose::Entry << cardio;
        // A scheduled cardio workout stores blank options as 0.
        QTest::newRow("cardio scheduled")
            << WorkoutKind::Cardio << GridPurpose::ScheduleEdit << QStringLiteral("NO EXERCISE|0|0|0|0|0");
        QTest::newRow("cardio design") << WorkoutKind::Cardio << GridPurpose::Design << cardio;
        QTest::newRow("stretching logged") << WorkoutKind::Stretching << GridPurpose::Entry << stretching;
        QTest::newRow("stretching scheduled") << WorkoutKind::Stretching << GridPurpose::ScheduleEdit << stretching;
        QTest::newRow("stretching design") << WorkoutKind::Stretching << GridPurpose::Design << stretching;
    }

    void blankRowsAreStoredAsNoExercise()
    {
        QFETCH(WorkoutKind, kind);
        QFETCH(GridPurpose, purpose);
        QFETCH(QString, stored);
        const GridKind& grid = *GridKind::of(kind);
        const int columns = static_cast<int>(grid.columns.size());
        // Seven in the morning and the name Blank keep this workout clear of the fixture's, so
        // neither the check by the minute nor the final query can meet another one. The design
        // number is set for all purposes, though the design alone needs it.
        WorkoutToSave workout = workoutAt(QTime(7, 0), QString());
        workout.key.names.workout = QStringLiteral("Blank");
        workout.designId = kDesignId;
        // The second row has the command entry as its exercise and blanks elsewhere. It must be
        // stored exactly like the row that is blank throughout, and two rows are given because one
        // alone would be refused.
        QStringList edit(columns, QString());
        edit[0] = QStringLiteral("****edit****");
        workout.rows = {QStringList(columns, QString()), edit};
        const WorkoutStore store = storeOf(kind);
        // Three ways of saving, one for each purpose. Logging and scheduling take a function that
        // supplies the new workout number; a design is stored under the number it already has, so
        // no function is passed.
        const SaveOutcome outcome = purpose == GridPurpose::Entry ? store.save(workout, nextId)
                                    : purpose == GridPurpose::ScheduleEdit
                                        ? store.saveOccurrence(workout, [] { return 999; })
                                        : store.saveDesign(workout);
        QCOMPARE(outcome, SaveOutcome::Saved);

        const WorkoutTable& table = purpose == GridPurpose::Entry          ? grid.log
                                    : purpose == GridPurpose::ScheduleEdit ? grid.schedule
                                                                           : grid.design;
        QStringList cells;
        for (const char* cell : table.exerciseColumns) {
            // A null would come out of column() as an empty text and pass for one. Turning it into
            // the word NULL makes sure that blank cells were stored as the expected 0 or empty
            // text.
            cells << QStringLiteral("COALESCE(%1, 'NULL')").arg(QLatin1String(cell));
        }
        const QStringList rows =
            column(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = 'Blank'")
                       .arg(cells.join(QStringLiteral(", ")), QLatin1String(table.table), QLatin1String(table.name)));
        QCOMPARE(rows, QStringList(2, stored));
    }

    void loggingTakesOffOnlyTheScheduledWorkoutOfItsSecond_data() { addKinds(); }

    void loggingTakesOffOnlyTheScheduledWorkoutOfItsSecond()
    {
        QFETCH(WorkoutKind, kind);
        fillFixtureOf(kind);
        // The same workout scheduled once more, one second later.
        const WorkoutTable& schedule = GridKind::of(kind)->schedule;
        // The names of the columns come from the kind's table description, so one statement serves
        // all kinds. The first arg() call fills the places %1 to %9, the second the one left over,
        // %10, which takes the exercise column.
        Sql::exec(QStringLiteral("INSERT INTO %1 (%2, %3, %4, %5, %6, %7, %8, %9, %10) VALUES "
                                 "(6000, 'Strength', 'Spring Base', 'Day A', 7, 7, '2024-03-05', '18:30:01', 'Late')")
                      .arg(QLatin1String(schedule.table), QLatin1String(schedule.id), QLatin1String(schedule.type),
                           QLatin1String(schedule.program), QLatin1String(schedule.name), QLatin1String(schedule.user),
                           QLatin1String(schedule.userAgain), QLatin1String(schedule.date),
                           QLatin1String(schedule.time))
                      .arg(QLatin1String(schedule.exerciseColumns.front())));
        // The logged workout is at 18:30:00. Its own scheduled rows go, but the one at 18:30:01
        // has to stay: for the removal the time must match to the second, whereas the check for
        // duplicates in the log goes by the minute.
        QCOMPARE(storeOf(kind).save(workoutOf(kind, kScheduled, QString()), nextId), SaveOutcome::Saved);
        QCOMPARE(column(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = 'Day A'")
                            .arg(QLatin1String(schedule.exerciseColumns.front()), QLatin1String(schedule.table),
                                 QLatin1String(schedule.name))),
                 QStringList{"Late"});
    }

    void failedSaveLeavesTheDatabaseAsItWas()
    {
        QCOMPARE(store().save(workoutAt(kTime, QStringLiteral("Felt good")), nextId), SaveOutcome::Saved);
        const qint32 id = Sql::scalar(QStringLiteral("SELECT Exersise_WorkOutId FROM ExersiseLog")).toInt();
        // A workout scheduled at 19:00 is waiting under the names and time the edit moves to, so a
        // complete save would remove it. Its survival shows that the failed save undid its work on
        // the schedule as well as on the log.
        Sql::exec(QStringLiteral("INSERT INTO WorkOutSchedule (Schedule_TraineeID, Schedule_TrainerNum, "
                                 "Schedule_Type, Schedule_Program, Schedule_Name, Schedule_Date, Schedule_Time) "
                                 "VALUES (7, 7, 'Strength', 'Spring Base', 'Day A', '2024-03-05', '19:00:00')"));
        const QByteArray before = Testing::databaseDigest();

        // The edit has deleted the old rows when the number cannot be drawn.
        WorkoutToSave edit = workoutAt(QTime(19, 0), QString());
        edit.editedId = id;
        edit.editedKey = workoutAt(kTime, QString()).key;
        // The supplied function throws in the middle of the save, after the old rows are out of
        // the table. The error has to reach the caller, and the digest must be that of the time
        // before, with the old rows and their notes back in place.
        const auto failing = []() -> qint32 { throw AppError(ErrorNumber::OutOfIdentifiers, QStringLiteral("full")); };
        QVERIFY_THROWS_EXCEPTION(AppError, store().save(edit, failing));
        QCOMPARE(Testing::databaseDigest(), before);
    }

    void editedWorkoutKeepsOneNotesRow_data()
    {
        QTest::addColumn<QTime>("newTime");
        QTest::addColumn<QString>("notes");
        QTest::addColumn<QStringList>("stored");
        // The notes follow the workout to its new time and there is one row at most. Notes made of
        // blanks alone count as none, so in the last case the old row is removed and no new one
        // written.
        QTest::newRow("same time, new text") << kTime << "Easy" << QStringList{"18:30:00|Easy"};
        QTest::newRow("moved, new text") << QTime(7, 5) << "Easy" << QStringList{"07:05:00|Easy"};
        QTest::newRow("moved, notes blanked") << QTime(7, 5) << "   " << QStringList{};
    }

    void editedWorkoutKeepsOneNotesRow()
    {
        QFETCH(QTime, newTime);
        QFETCH(QString, notes);
        QFETCH(QStringList, stored);
        QCOMPARE(store().save(workoutAt(kTime, QStringLiteral("Hard")), nextId), SaveOutcome::Saved);
        WorkoutToSave edit = workoutAt(newTime, notes);
        // editedId tells the store which rows to replace, and editedKey tells where the old notes
        // are filed. Both are needed when the time changes, since the notes are found by names,
        // date and time and not by the number.
        edit.editedId = Sql::scalar(QStringLiteral("SELECT Exersise_WorkOutId FROM ExersiseLog")).toInt();
        edit.editedKey = workoutAt(kTime, QString()).key;
        QCOMPARE(store().save(edit, nextId), SaveOutcome::Saved);
        QCOMPARE(column(QStringLiteral("SELECT Notes_Time, Notes_Text FROM Entered_Notes")), stored);
        // The edited workout has as many rows as the stored one, so a count of three means that
        // the old rows were replaced. Left in place, they would make it six.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM ExersiseLog")), kScheduledRows.size());
    }

    void duplicateCheckCountsTheUsersWorkoutsAtTheMinute_data()
    {
        QTest::addColumn<qint32>("user");
        QTest::addColumn<QTime>("time");
        QTest::addColumn<bool>("duplicate");
        // 18:30:59 is still the minute of the stored 18:30:00 and so a duplicate, even under other
        // names; 18:31 is not. A workout of user 8 at the very same time does not clash with one
        // of user 7.
        QTest::newRow("same minute, other names") << kUser << QTime(18, 30, 59) << true;
        QTest::newRow("next minute") << kUser << QTime(18, 31) << false;
        QTest::newRow("other user") << 8 << kTime << false;
    }

    void duplicateCheckCountsTheUsersWorkoutsAtTheMinute()
    {
        QFETCH(qint32, user);
        QFETCH(QTime, time);
        QFETCH(bool, duplicate);
        QCOMPARE(store().save(workoutAt(kTime, QString()), nextId), SaveOutcome::Saved);
        const WorkoutKey key{
            user, {QStringLiteral("Other"), QStringLiteral("Power"), QStringLiteral("B")}, kDate, time};
        // The key differs from the stored workout in all three names, so a match can come from
        // user, date and minute only.
        QCOMPARE(store().isDuplicate(key, 0), duplicate);
    }

    void unusedGroupsGoWhenTheGridCloses_data()
    {
        QTest::addColumn<QString>("keeper");
        QTest::addColumn<int>("left");
        // A loaded group is kept for as long as a workout of those names exists. Either a design
        // or a logged workout is enough to keep it; with neither, the group was loaded for a
        // workout that never came to be, and is removed.
        QTest::newRow("neither logged nor designed") << QString() << 0;
        QTest::newRow("designed")
            << "INSERT INTO WeightDesign (WorkOut_ID, WorkOut_Type, WorkOut_Program, WorkOut_Name, "
               "WorkOut_TrainerNum) VALUES (1, 'Strength', 'Spring Base', 'Day A', 7)"
            << 1;
        QTest::newRow("logged") << "INSERT INTO ExersiseLog (Exersise_WorkOutId, Exersise_TraineeID, "
                                   "Exersise_WorkOutType, Exersise_ProgramName, Exersise_WorkOutName) VALUES (5, 7, "
                                   "'Strength', 'Spring Base', 'Day A')"
                                << 1;
    }

    void unusedGroupsGoWhenTheGridCloses()
    {
        QFETCH(QString, keeper);
        QFETCH(int, left);
        Sql::exec(QStringLiteral("INSERT INTO SaveGroupsLoaded (LoadGroups_TrainerNum, LoadGroups_Program, "
                                 "LoadGroups_Type, LoadGroups_WorkOut, LoadGroups_Groups, LoadGroups_Category) VALUES "
                                 "(7, 'Spring Base', 'Strength', 'Day A', 'Legs', 'Weights')"));
        if (!keeper.isEmpty()) {
            Sql::exec(keeper);
        }
        // The store's method is called directly here. That a window calls it when closing, and for
        // its own kind alone, is checked by a later test.
        store().removeUnusedGroups(kUser, kScheduled);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM SaveGroupsLoaded")), left);
    }

    void exerciseListHoldsTheLoadedGroupsExercisesOnceByName()
    {
        // Squat is in both loaded groups and must be listed once. The group names carry blanks at
        // different ends, ' Power ' and 'Power ', and still have to match. Curl belongs to a group
        // that is not loaded and Press to another user.
        Sql::exec(QStringLiteral(
            "INSERT INTO DefaultExercises (Exercise, Exercise_Group, Exercise_TrainerNum) VALUES ('Squat', 'Legs', 7), "
            "('Lunge', 'Legs', 7), ('Squat', ' Power ', 7), ('Clean', 'Power', 7), ('Curl', 'Arms', 7), "
            "('Press', 'Legs', 8)"));
        // Without a loaded group the list is empty, although the user has exercises. The groups
        // are tied to user, names and category of the workout, so the list depends on all of them.
        QVERIFY(exerciseList(Database::connection(), WorkoutKind::Weights, kUser, kScheduled).isEmpty());
        Sql::exec(QStringLiteral("INSERT INTO SaveGroupsLoaded (LoadGroups_TrainerNum, LoadGroups_Program, "
                                 "LoadGroups_Type, LoadGroups_WorkOut, LoadGroups_Groups, LoadGroups_Category) VALUES "
                                 "(7, 'Spring Base', 'Strength', 'Day A', 'Legs', 'Weights'), "
                                 "(7, 'Spring Base', 'Strength', 'Day A', 'Power ', 'Weights')"));
        QCOMPARE(exerciseList(Database::connection(), WorkoutKind::Weights, kUser, kScheduled),
                 (QStringList{"Clean", "Lunge", "Squat"}));
    }

    // The cardio grid

    void cardioGridStartsWithItsColumnsMenusAndSortedLists()
    {
        fillCardioFixture();
        frmCardioGrid* window = openCardioGrid();
        QCOMPARE(window->windowTitle(), QStringLiteral("Cardio Workout Entry"));
        QCOMPARE(window->statusText(), QStringLiteral("Enter your completed workouts and then save."));
        QVERIFY(!gridOf(window)->isEnabled());
        for (const char* item : {"mnuAddGroup", "mnuAddExersise", "mnuFreeForm", "mnuTodaysWorkout"}) {
            QVERIFY2(action(window, item)->isEnabled(), item);
        }
        for (const char* item : {"mnuSave", "mnuClear", "mnuExportCompleted"}) {
            QVERIFY2(!action(window, item)->isEnabled(), item);
        }
        QCOMPARE(action(window, "mnuExportCompleted")->text(), QStringLiteral("Export Completed"));
        QCOMPARE(action(window, "mnuClear")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_L));
        WorkoutGrid* grid = gridOf(window);
        QStringList captions;
        for (int index = 0; index < grid->columnCount(); ++index) {
            captions << grid->model()->headerData(index, Qt::Horizontal).toString();
        }
        QCOMPARE(captions, (QStringList{"Exercise ", "Duration / min ", "Intensity / % ", "HRR / bpm ", "Options ",
                                        "Rest / min "}));
        // Texts in text order, numbers in number order, a value stored as nothing as an empty entry first.
        QCOMPARE(grid->list(1), (QStringList{"****edit****", "10", "15", "5"}));
        QCOMPARE(grid->list(2), (QStringList{"****edit****", "60", "70", "100"}));
        QCOMPARE(grid->list(4), (QStringList{"****edit****", "", "Flat", "hills"}));
        QCOMPARE(grid->list(5), (QStringList{"****edit****", "1", "2"}));
        // The newest heart-rate-reserve test readies the calculator.
        QVERIFY(child<QRadioButton>(window, "optCalcMethod_0")->isChecked());
        QVERIFY(child<QCheckBox>(window, "chkAuto")->isEnabled());
        QVERIFY(!child<QCheckBox>(window, "chkAuto")->isChecked());
    }

    void everyListIsReadAfreshWhenUsed_data()
    {
        QTest::addColumn<WorkoutKind>("kind");
        QTest::addColumn<QString>("added");
        QTest::addColumn<QStringList>("list"); // the last column's
        QTest::newRow("cardio") << WorkoutKind::Cardio
                                << "INSERT INTO DefaultCardio_Rest (Rest_Time, Rest_TrainerNum) VALUES (3, 7)"
                                << QStringList{"****edit****", "1", "2", "3"};
        QTest::newRow("stretching")
            << WorkoutKind::Stretching
            << "INSERT INTO DefaultStretch_Part (Stretching_Part, Stretching_TrainerNum) VALUES ('Neck', 7)"
            << QStringList{"****edit****", "Back", "calves", "Hamstrings", "Neck"};
    }

    void everyListIsReadAfreshWhenUsed()
    {
        QFETCH(WorkoutKind, kind);
        QFETCH(QString, added);
        QFETCH(QStringList, list);
        fillFixtureOf(kind);
        GridDialog* window = openScheduledOf(kind);
        // The new value is stored after the window has read its lists, so finding it in the last
        // column's list shows that opening the cell's editor read the list again. The last column
        // is used because both kinds have a list there.
        Sql::exec(added);
        WorkoutGrid* grid = gridOf(window);
        const int last = grid->columnCount() - 1;
        const QModelIndex cell = grid->model()->index(0, last);
        grid->setCurrentIndex(cell);
        grid->edit(cell);
        QCOMPARE(grid->list(last), list);
    }

    void loadingAScheduledCardioWorkoutFillsItsRowsAndNotes()
    {
        fillCardioFixture();
        frmCardioGrid* window = openScheduledCardioWorkout();
        QCOMPARE(gridOf(window)->rows(), kCardioRows);
        QCOMPARE(child<QPlainTextEdit>(window, "txtNotes")->toPlainText(), QStringLiteral("Easy spin"));
        QCOMPARE(window->statusText(),
                 QStringLiteral("This workout has not been saved to the Cardio log database. Please edit and save"));
        for (const char* on : {"mnuSave", "mnuClear"}) {
            QVERIFY2(action(window, on)->isEnabled(), on);
        }
        QVERIFY(gridOf(window)->isEnabled());
        QCOMPARE(gw().namesOf(WorkoutKind::Cardio), kScheduled);
        // The weights workout of the same names keeps its own names.
        QVERIFY(gw().namesOf(WorkoutKind::Weights).workout.isEmpty());

        // Clearing in the cardio window goes further than in the stretching window: it empties the
        // names as well and closes the grid, while Save stays on. The stretching window keeps its
        // header and an open grid.
        window->mnuClear_Click();
        QCOMPARE(gridOf(window)->rowCount(), 0);
        QVERIFY(!gridOf(window)->isEnabled());
        QVERIFY(child<QLineEdit>(window, "txtName")->text().isEmpty());
        QVERIFY(!action(window, "mnuClear")->isEnabled());
        QVERIFY(action(window, "mnuSave")->isEnabled());
    }

    void pickedIntensityShowsItsHeartRate_data()
    {
        QTest::addColumn<QString>("intensity");
        QTest::addColumn<bool>("add");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<QString>("cell");
        // The reserve of the fixture's test is 110. At 70 percent that is 77 + 70 = 147, and at 55
        // percent 60.5 + 70, shown as 131 because the product is a touch above the half in
        // doubles. The empty entry gives neither a rate nor a cell.
        QTest::newRow("added") << "70" << true << "147"
                               << "147";
        QTest::newRow("not added") << "70" << false << "147"
                                   << "";
        QTest::newRow("reserve 110 at 55") << "55" << true << "131"
                                           << "131";
        QTest::newRow("empty entry") << "" << true << ""
                                     << "";
    }

    void pickedIntensityShowsItsHeartRate()
    {
        QFETCH(QString, intensity);
        QFETCH(bool, add);
        QFETCH(QString, rate);
        QFETCH(QString, cell);
        fillCardioFixture();
        frmCardioGrid* window = openScheduledCardioWorkout();
        child<QCheckBox>(window, "chkAuto")->setChecked(add);
        // The pick is made in the Rower row, whose heart-rate cell is blank, so anything in it
        // comes from the calculator. The Bike row must keep its 147, as the result belongs to the
        // row of the pick and not to the first one.
        gridOf(window)->pick(1, 2, intensity);
        QCOMPARE(child<QLabel>(window, "lblHeartRate")->text(), rate);
        QCOMPARE(child<QLabel>(window, "lblPercentage")->text(), intensity);
        QCOMPARE(gridOf(window)->cell(1, 3), cell);
        QCOMPARE(gridOf(window)->cell(0, 3), QStringLiteral("147"));
    }

    void calculatorWithoutTestsSaysSoOnceAndStaysOff()
    {
        fillCardioFixture();
        Sql::exec(QStringLiteral("DELETE FROM HeartRateReserve"));
        // The answer is queued before the window is opened, since the message comes while it
        // opens. The single entry in the log at the end shows that later picks do not raise it
        // again.
        Prompts::queueAnswers({PromptAnswer::Ok});
        frmCardioGrid* window = openScheduledCardioWorkout();
        QCOMPARE(promptTexts(), QStringList{kNoTests});
        QCOMPARE(Prompts::log().first().title, QStringLiteral("Korvane Dialogue"));
        for (const char* control : {"optCalcMethod_0", "optCalcMethod_1"}) {
            QVERIFY(!child<QRadioButton>(window, control)->isEnabled());
            QVERIFY(!child<QRadioButton>(window, control)->isChecked());
        }
        QVERIFY(!child<QCheckBox>(window, "chkAuto")->isEnabled());
        // Without a test there is nothing to calculate from, so each pick leaves the label empty
        // and writes no heart rate into the row. The method buttons and the option to add the rate
        // are off as well.
        for (const QString& intensity : {QStringLiteral("70"), QStringLiteral("60")}) {
            gridOf(window)->pick(1, 2, intensity);
            QVERIFY(child<QLabel>(window, "lblHeartRate")->text().isEmpty());
        }
        QCOMPARE(gridOf(window)->cell(1, 3), QString());
        QCOMPARE(Prompts::log().size(), 1);
    }

    void methodClickTakesTheNewestTestOfItsKind_data()
    {
        QTest::addColumn<QStringList>("beforeOpening");
        QTest::addColumn<QStringList>("afterOpening");
        QTest::addColumn<int>("clicked");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("selected");
        QTest::addColumn<QString>("intensity");
        QTest::addColumn<QString>("rate");
        const QString maxTests = QStringLiteral(
            "INSERT INTO PercentMaxHeartRate (Heart_TraineeId, Heart_Date, Heart_Time, Heart_age) VALUES ");
        // The one test is of age 45, so the maximum is 175 and 50 percent of it 87.5, shown as 88.
        // Clicking the other method brings a message and the selection jumps back to the method
        // that has a test.
        QTest::newRow("only % Max tests, HRR clicked")
            << QStringList{"DELETE FROM HeartRateReserve", maxTests + "(7, '2024-01-10', '08:00:00', 45)"}
            << QStringList{} << 0 << "There are no Heart Rate Reserve records to calculate on." << 1 << "50"
            << "88";
        // Of the two tests on 1 February the one at 07:00 is newer, with age 40: 75 percent of 180
        // is 135. The test of user 8 is later still but must be ignored.
        QTest::newRow("% Max clicked")
            << QStringList{maxTests + "(7, '2023-12-01', '09:00:00', 30), (7, '2024-02-01', '06:00:00', 35), "
                                      "(7, '2024-02-01', '07:00:00', 40), (8, '2024-03-01', '07:00:00', 20)"}
            << QStringList{} << 1 << "" << 1 << "75"
            << "135";
        // This test is added after the window has opened, and the click on the method has to find
        // it. Age 30 and resting rate 60 give a reserve of 130, and 70 percent of that is 91, so
        // the rate is 151.
        QTest::newRow("a newer HRR test, HRR clicked")
            << QStringList{}
            << QStringList{"INSERT INTO HeartRateReserve (Heart_TraineeId, Heart_Date, Heart_Time, Heart_age, "
                           "Heart_Resting) VALUES (7, '2024-03-01', '06:00:00', 30, 60)"}
            << 0 << "" << 0 << "70"
            << "151";
        // Neither kind is left to switch to: one message, and the calculator works on as it was.
        QTest::newRow("every test gone, % Max clicked")
            << QStringList{} << QStringList{"DELETE FROM HeartRateReserve"} << 1
            << "There are no % Max Heart Rate records to calculate on." << 0 << "70"
            << "147";
    }

    void methodClickTakesTheNewestTestOfItsKind()
    {
        QFETCH(QStringList, beforeOpening);
        QFETCH(QStringList, afterOpening);
        QFETCH(int, clicked);
        QFETCH(QString, message);
        QFETCH(int, selected);
        QFETCH(QString, intensity);
        QFETCH(QString, rate);
        fillCardioFixture();
        execAll(beforeOpening);
        frmCardioGrid* window = openCardioGrid();
        // These changes come between opening and clicking, so what is found on the click cannot
        // have been read when the window opened.
        execAll(afterOpening);
        if (!message.isEmpty()) {
            Prompts::queueAnswers({PromptAnswer::Ok});
        }
        child<QRadioButton>(window, clicked == 0 ? "optCalcMethod_0" : "optCalcMethod_1")->click();
        QCOMPARE(promptTexts(), message.isEmpty() ? QStringList{} : QStringList{message});
        QVERIFY(child<QRadioButton>(window, selected == 0 ? "optCalcMethod_0" : "optCalcMethod_1")->isChecked());
        gridOf(window)->pick(0, 2, intensity);
        QCOMPARE(child<QLabel>(window, "lblHeartRate")->text(), rate);
    }

    void cardioSaveLogsTheWorkoutAndLeavesTheWeightsOneAlone()
    {
        fillCardioFixture();
        // The weights workout is logged under the same names, date and time, with notes of kind 1.
        // It should be neither taken for a duplicate of the cardio workout nor touched by the
        // save, as each kind has its own log and its own notes.
        execAll(kWeightsLoggedAlongside);
        const QString weightsLog = QStringLiteral("SELECT * FROM ExersiseLog");
        const QStringList weightsRows = column(weightsLog);
        // The blanks around the first name are set before the window opens, as the window takes
        // the user over at that point. They are expected unchanged in the logged rows.
        g().gstrFirstName = QStringLiteral(" Ann ");
        frmCardioGrid* window = openScheduledCardioWorkout();
        // The pick puts a rate and a percentage into the calculator's labels. Without it they
        // would be empty anyway, and the later check that the save clears them would prove
        // nothing.
        gridOf(window)->pick(0, 2, QStringLiteral("70"));
        window->mnuSave_Click();

        QCOMPARE(window->statusText(), QStringLiteral("Workout saved successfully. "));
        const QString head = QStringLiteral("7|7| Ann |Lee|2024-03-05|18:30:00|Strength|Spring Base|Day A|");
        QCOMPARE(column(QStringLiteral(
                     "SELECT Cardio_TraineeID, Cardio_TrainerNum, Cardio_FirstName, Cardio_LastName, Cardio_Date, "
                     "Cardio_Time, Cardio_Type, Cardio_ProgramName, Cardio_WorkOutName, Cardio_Name, Cardio_Duration, "
                     "Cardio_Intensity, Cardio_Hr, Cardio_Options, Cardio_Rest FROM CardioLog ORDER BY Cardio_Log")),
                 (QStringList{head + "Bike|20|70|147|hills|2", head + "Rower|10|60|0||1"}));
        QCOMPARE(count(QStringLiteral("SELECT COUNT(DISTINCT Cardio_WorkOutId) FROM CardioLog")), 1);
        // Notes of all kinds share one table and are told apart by the kind code, 1 for weights
        // and 2 for cardio. Both rows have the same names, date and time, so a save that left out
        // the code would overwrite the weights notes.
        QCOMPARE(column(QStringLiteral("SELECT Notes_Workout_Type, Notes_Time, Notes_Text FROM Entered_Notes ORDER BY "
                                       "Notes_Workout_Type")),
                 (QStringList{"1|18:30:00|Heavy day", "2|18:30:00|Easy spin"}));
        // The scheduled cardio workout and its notes are gone; the weights ones at that time stay.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM CardioSchedule")), 0);
        QCOMPARE(column(QStringLiteral("SELECT Notes_Workout_Type, Notes_Text FROM Schedule_Notes")),
                 QStringList{"1|Go heavy"});
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM WorkOutSchedule")), kScheduledRows.size());
        QCOMPARE(column(weightsLog), weightsRows);
        // The window is ready for the next workout.
        QCOMPARE(gridOf(window)->rowCount(), 0);
        QVERIFY(!gridOf(window)->isEnabled());
        QVERIFY(child<QLabel>(window, "lblHeartRate")->text().isEmpty());
        QVERIFY(child<QLabel>(window, "lblPercentage")->text().isEmpty());
        QVERIFY(child<QLineEdit>(window, "txtName")->isEnabled());
    }

    void secondWorkoutOfTheKindAtTheMinuteIsRefusedWithItsCaption_data()
    {
        QTest::addColumn<WorkoutKind>("kind");
        QTest::addColumn<QString>("caption");
        // The title of the message box differs between the two windows, so it is part of the data
        // and is compared exactly.
        QTest::newRow("cardio") << WorkoutKind::Cardio << "Korvane";
        QTest::newRow("stretching") << WorkoutKind::Stretching << "acewell";
    }

    void secondWorkoutOfTheKindAtTheMinuteIsRefusedWithItsCaption()
    {
        QFETCH(WorkoutKind, kind);
        QFETCH(QString, caption);
        fillFixtureOf(kind);
        const WorkoutNames other{QStringLiteral("Other"), QStringLiteral("Power"), QStringLiteral("B")};
        // The workout that stands in the way is logged through the store under other names. What
        // is left in common with the one on screen is user, kind, date and minute.
        QCOMPARE(storeOf(kind).save(workoutOf(kind, other, QString()), nextId), SaveOutcome::Saved);
        GridDialog* window = openScheduledOf(kind);
        // The same minute, other seconds.
        child<QTimeEdit>(window, "dtWorkOutTime")->setTime(QTime(18, 30, 45));
        const QByteArray before = Testing::databaseDigest();
        Prompts::queueAnswers({PromptAnswer::Ok});
        action(window, "mnuSave")->trigger();
        QCOMPARE(Prompts::log().last().title, caption);
        QCOMPARE(Prompts::log().last().text, kSameMinuteMessage);
        QCOMPARE(window->statusText(), kSameMinuteStatus);
        QCOMPARE(Testing::databaseDigest(), before);
    }

    void saveThatFailsLeavesTheDatabaseAsItWas_data()
    {
        QTest::addColumn<WorkoutKind>("kind");
        QTest::addColumn<QString>("sabotage");
        QTest::addColumn<QString>("repair");
        QTest::addColumn<QString>("told"); // part of the warning's text; the folder stands for %1
        // The trigger makes SQLite refuse one particular write, so the save fails at a chosen
        // point. %1 is the event it reacts to and is filled in by each row. The repair drops it
        // again, so that the same window can then be saved.
        const QString refuse = QStringLiteral("CREATE TRIGGER refuse %1 BEGIN SELECT RAISE(ABORT, 'refused'); END");
        const QString repair = QStringLiteral("DROP TRIGGER refuse");
        const QString noTable = QStringLiteral("no such table");
        QTest::newRow("cardio, notes cannot be written")
            << WorkoutKind::Cardio << refuse.arg("BEFORE INSERT ON Entered_Notes") << repair << "refused";
        // The check comes first: nothing else is done, the schedule's removal included.
        QTest::newRow("cardio, duplicate check cannot run")
            << WorkoutKind::Cardio << "ALTER TABLE CardioLog RENAME TO CardioLog_Away"
            << "ALTER TABLE CardioLog_Away RENAME TO CardioLog" << noTable;
        QTest::newRow("stretching, duplicate check cannot run")
            << WorkoutKind::Stretching << "ALTER TABLE StretchingLog RENAME TO StretchingLog_Away"
            << "ALTER TABLE StretchingLog_Away RENAME TO StretchingLog" << noTable;
        // The number is drawn before the scheduled workout is touched.
        QTest::newRow("stretching, number cannot be drawn")
            << WorkoutKind::Stretching << "ALTER TABLE StretchingSchedule RENAME TO StretchingSchedule_Away"
            << "ALTER TABLE StretchingSchedule_Away RENAME TO StretchingSchedule" << noTable;
        QTest::newRow("stretching, schedule cannot be cleared")
            << WorkoutKind::Stretching << refuse.arg("BEFORE DELETE ON StretchingSchedule") << repair << "refused";
        // Calf Stretch is the second of three rows. The first has been written by the time the
        // trigger refuses, so an unchanged database means that this row was taken back too.
        QTest::newRow("stretching, second row cannot be written")
            << WorkoutKind::Stretching
            << refuse.arg("BEFORE INSERT ON StretchingLog WHEN NEW.Stretching_Exersise = 'Calf Stretch'") << repair
            << "refused";
        QTest::newRow("stretching, notes cannot be written")
            << WorkoutKind::Stretching << refuse.arg("BEFORE INSERT ON Entered_Notes") << repair << "refused";
        // The file may not grow past the pages it has, on a disk with room: the database is full, not the disk.
        QTest::newRow("cardio, the file at its most pages")
            << WorkoutKind::Cardio << "PRAGMA max_page_count = 1"
            << "PRAGMA max_page_count = 1073741823"
            << "cannot take more records: it holds the most pages it may have, so this change was not saved and the "
               "data there is as it was. Room on the disk does not help.";
    }

    void saveThatFailsLeavesTheDatabaseAsItWas()
    {
        QFETCH(WorkoutKind, kind);
        QFETCH(QString, sabotage);
        QFETCH(QString, repair);
        QFETCH(QString, told);
        fillFixtureOf(kind);
        GridDialog* window = openScheduledOf(kind);
        const QString loaded = window->statusText();
        // Notes long enough to need pages of their own.
        const QString notes = QStringLiteral("Felt strong. ").repeated(400);
        child<QPlainTextEdit>(window, "txtNotes")->setPlainText(notes);
        // The fault is put in after the workout has been loaded, since some of the rows rename
        // tables that the loading reads. The digest is taken after it, so the fault itself does
        // not count as a change.
        Sql::exec(sabotage);
        const QByteArray before = Testing::databaseDigest();
        Prompts::queueAnswers({PromptAnswer::Cancel});
        window->mnuSave_Click();
        QCOMPARE(Prompts::log().last().kind, PromptKind::Warning);
        const QString folder =
            QDir::toNativeSeparators(QFileInfo(Database::connection().databaseName()).absolutePath());
        QVERIFY2(Prompts::log().last().text.contains(told.arg(folder)), qPrintable(Prompts::log().last().text));
        QCOMPARE(Testing::databaseDigest(), before);
        // The window must look as it did before the attempt: status text, rows and notes are all
        // back or still there. A status that spoke of saving would leave the user in doubt as to
        // whether the workout was stored.
        QCOMPARE(window->statusText(), loaded);
        QCOMPARE(gridOf(window)->rows(), scheduledRowsOf(kind));
        QCOMPARE(child<QPlainTextEdit>(window, "txtNotes")->toPlainText(), notes);

        // The window still holds the workout: once the fault is gone it is saved.
        Sql::exec(repair);
        // The same window is saved again without loading anything. The log then has as many rows
        // as the workout, which also shows that nothing from the failed attempt was left over to
        // be counted twice.
        window->mnuSave_Click();
        QCOMPARE(window->statusText(), QStringLiteral("Workout saved successfully. "));
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM %1").arg(GridKind::of(kind)->log.table)),
                 scheduledRowsOf(kind).size());
    }

    void editedCardioWorkoutTakesItsNotesToItsNewTime()
    {
        fillCardioFixture();
        execAll(kWeightsLoggedAlongside);
        // The cardio workout is logged first under the scheduled names and time, so the window
        // finds it in the log and offers it for editing. The weights workout logged alongside
        // shares all of these and must not be confused with it.
        QCOMPARE(storeOf(WorkoutKind::Cardio)
                     .save(workoutOf(WorkoutKind::Cardio, kScheduled, QStringLiteral("Hard")), nextId),
                 SaveOutcome::Saved);
        frmCardioGrid* window = openScheduledCardioWorkout();
        QCOMPARE(window->statusText(), QStringLiteral("This workout has already been saved to the Cardio log "
                                                      "database.You can edit this workout and re-save"));
        QVERIFY(window->editedWorkOutId() != 0);
        QCOMPARE(child<QPlainTextEdit>(window, "txtNotes")->toPlainText(), QStringLiteral("Hard"));

        // Only the time is changed. The rows are then expected at 19:15 alone, without a second
        // set at the old time, and the cardio notes have moved with them while the weights notes
        // stay at 18:30.
        child<QTimeEdit>(window, "dtWorkOutTime")->setTime(QTime(19, 15));
        window->mnuSave_Click();
        QCOMPARE(window->statusText(), QStringLiteral("Workout saved successfully. "));
        QCOMPARE(column(QStringLiteral("SELECT DISTINCT Cardio_Time FROM CardioLog")), QStringList{"19:15:00"});
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM CardioLog")), kCardioRows.size());
        QCOMPARE(column(QStringLiteral("SELECT Notes_Workout_Type, Notes_Time, Notes_Text FROM Entered_Notes ORDER BY "
                                       "Notes_Workout_Type")),
                 (QStringList{"1|18:30:00|Heavy day", "2|19:15:00|Hard"}));
    }

    void closingTheGridRemovesOnlyUnusedGroupsOfItsKind_data()
    {
        QTest::addColumn<WorkoutKind>("kind");
        QTest::addColumn<QString>("keeper");
        QTest::addColumn<QStringList>("left");
        // The list names the categories whose groups are left. The weights group is there in every
        // row, because a weights workout of the same names is designed; that design must not save
        // the groups of the other kind.
        QTest::newRow("cardio, neither logged nor designed")
            << WorkoutKind::Cardio << QString() << QStringList{"Weights"};
        QTest::newRow("cardio, designed") << WorkoutKind::Cardio
                                          << "INSERT INTO CardioDesign (Cardio_ID, Cardio_Type, Cardio_Program, "
                                             "Cardio_Name, Cardio_TrainerNum) VALUES (1, 'Strength', 'Spring Base', "
                                             "'Day A', 7)"
                                          << QStringList{"Cardio", "Weights"};
        QTest::newRow("cardio, logged") << WorkoutKind::Cardio
                                        << "INSERT INTO CardioLog (Cardio_WorkOutId, Cardio_TraineeID, "
                                           "Cardio_TrainerNum, Cardio_Type, Cardio_ProgramName, Cardio_WorkOutName) "
                                           "VALUES (5, 7, 7, 'Strength', 'Spring Base', 'Day A')"
                                        << QStringList{"Cardio", "Weights"};
        QTest::newRow("stretching, neither logged nor designed")
            << WorkoutKind::Stretching << QString() << QStringList{"Weights"};
        QTest::newRow("stretching, designed")
            << WorkoutKind::Stretching
            << "INSERT INTO StretchingDesign (Stretching_ID, Stretching_Type, Stretching_Program, Stretching_Name, "
               "Stretching_TrainerNum) VALUES (1, 'Strength', 'Spring Base', 'Day A', 7)"
            << QStringList{"Stretching", "Weights"};
        QTest::newRow("stretching, logged")
            << WorkoutKind::Stretching
            << "INSERT INTO StretchingLog (Stretching_WorkOutId, Stretching_TraineeID, Stretching_TrainerNum, "
               "Stretching_Type, Stretching_Program, Stretching_Name) VALUES (5, 7, 7, 'Strength', 'Spring Base', "
               "'Day A')"
            << QStringList{"Stretching", "Weights"};
    }

    void closingTheGridRemovesOnlyUnusedGroupsOfItsKind()
    {
        QFETCH(WorkoutKind, kind);
        QFETCH(QString, keeper);
        QFETCH(QStringList, left);
        fillFixtureOf(kind);
        // A weights workout of the same names is designed and has its groups.
        execAll({"INSERT INTO WeightDesign (WorkOut_ID, WorkOut_Type, WorkOut_Program, WorkOut_Name, "
                 "WorkOut_TrainerNum) VALUES (1, 'Strength', 'Spring Base', 'Day A', 7)",
                 "INSERT INTO SaveGroupsLoaded (LoadGroups_TrainerNum, LoadGroups_Program, LoadGroups_Type, "
                 "LoadGroups_WorkOut, LoadGroups_Groups, LoadGroups_Category) VALUES "
                 "(7, 'Spring Base', 'Strength', 'Day A', 'Legs', 'Weights')"});
        // The category is stored as the kind's word, which is bound as a value, so the same
        // statement loads a group for either kind under the names the weights group uses.
        Sql::exec(QStringLiteral("INSERT INTO SaveGroupsLoaded (LoadGroups_TrainerNum, LoadGroups_Program, "
                                 "LoadGroups_Type, LoadGroups_WorkOut, LoadGroups_Groups, LoadGroups_Category) VALUES "
                                 "(7, 'Spring Base', 'Strength', 'Day A', 'Warm Down', ?)"),
                  {kindWord(kind)});
        if (!keeper.isEmpty()) {
            Sql::exec(keeper);
        }
        GridDialog* window = openGridOf(kind);
        // The names are put into the boxes by hand, since nothing was loaded. On closing, the
        // window has to go by them to find out which groups were loaded for the workout that was
        // not saved.
        child<QLineEdit>(window, "txtType")->setText(kScheduled.type);
        child<QLineEdit>(window, "txtProgram")->setText(kScheduled.program);
        child<QLineEdit>(window, "txtName")->setText(kScheduled.workout);
        window->close();
        QCOMPARE(column(QStringLiteral("SELECT LoadGroups_Category FROM SaveGroupsLoaded ORDER BY 1")), left);
    }

    void closingTheGridKeepsTheConnectionForTheWeightsGrid_data()
    {
        QTest::addColumn<WorkoutKind>("kind");
        QTest::newRow("cardio") << WorkoutKind::Cardio;
        QTest::newRow("stretching") << WorkoutKind::Stretching;
    }

    void closingTheGridKeepsTheConnectionForTheWeightsGrid()
    {
        QFETCH(WorkoutKind, kind);
        fillFixtureOf(kind);
        // Both windows use the one connection of the library. Closing the second must not close it
        // for the first, which is shown by loading and saving a workout afterwards. When the
        // weights window goes too, nobody is left and the connection has to be closed.
        QPointer<frmExersiseGrid> weights = openGrid();
        QPointer<GridDialog> other = openGridOf(kind);
        other->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(other.isNull());
        weights->LoadSelectedWeightWorkout(kScheduled.type, kScheduled.program, kScheduled.workout, kDate, kTime, true);
        weights->mnuSave_Click();
        QCOMPARE(weights->statusText(), QStringLiteral("Workout saved successfully. "));
        weights->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!Database::connection().isOpen());
    }

    // The stretching grid

    void stretchingGridStartsWithItsColumnsMenusAndSortedLists()
    {
        fillStretchingFixture();
        frmStretchingGrid* window = open<frmStretchingGrid>();
        QCOMPARE(window->windowTitle(), QStringLiteral("Stretching Workout Entry"));
        QCOMPARE(window->statusText(), QStringLiteral("Enter your completed workouts and then save."));
        QVERIFY(!gridOf(window)->isEnabled());
        for (const char* item : {"mnuAddNewGroups", "mnuAddExersises", "mnuFreeForm", "mnuExit", "mnuTodaysWorkout"}) {
            QVERIFY2(action(window, item)->isEnabled(), item);
        }
        for (const char* item : {"mnuSave", "mnuClear", "mnuExportCompleted"}) {
            QVERIFY2(!action(window, item)->isEnabled(), item);
        }
        WorkoutGrid* grid = gridOf(window);
        QStringList captions;
        for (int index = 0; index < grid->columnCount(); ++index) {
            captions << grid->model()->headerData(index, Qt::Horizontal).toString();
        }
        QCOMPARE(captions, (QStringList{"Exercise ", "Warm up / min ", "Hold / sec ", "Rest / sec ", "Part worked "}));
        // Each value once, numbers by value with a null as 0, body parts by text whatever their letter case.
        QCOMPARE(grid->list(1), (QStringList{"****edit****", "0", "5", "10", "15"}));
        QCOMPARE(grid->list(2), (QStringList{"****edit****", "15", "30", "60"}));
        QCOMPARE(grid->list(3), (QStringList{"****edit****", "10"}));
        QCOMPARE(grid->list(4), (QStringList{"****edit****", "Back", "calves", "Hamstrings"}));
    }

    void stretchingDropDownOffersItsListAndItsEditEntryAddsToItAtOnce()
    {
        fillStretchingFixture();
        frmStretchingGrid* window = openScheduledStretchingWorkout();
        WorkoutGrid* grid = gridOf(window);
        const QModelIndex hold = grid->model()->index(1, 2);
        grid->setCurrentIndex(hold);
        grid->edit(hold);
        auto* box = grid->viewport()->findChild<QComboBox*>();
        QVERIFY(box != nullptr);
        QStringList offered;
        for (int entry = 0; entry < box->count(); ++entry) {
            offered << box->itemText(entry);
        }
        QCOMPARE(offered, (QStringList{"****edit****", "15", "30", "60"}));

        // The command entry leaves the 30 in the cell and opens the window for the list behind the
        // column. The value 45 is added there through the window's own button handler.
        pickInList(box, 0);
        QCOMPARE(grid->cell(1, 2), QStringLiteral("30"));
        QTRY_VERIFY(SingleWindow<frmEditRecords>::pointer() && SingleWindow<frmEditRecords>::pointer()->isVisible());
        QPointer<frmEditRecords> editor = SingleWindow<frmEditRecords>::pointer();
        child<QLineEdit>(editor, "txtRecord")->setText(QStringLiteral("45"));
        editor->cmdAdd_Click();
        // The grid's list has the new value in its place by size, without the cell being opened
        // again. The window for the list therefore has to pass its change on to the grid that
        // opened it.
        QCOMPARE(grid->list(2), (QStringList{"****edit****", "15", "30", "45", "60"}));
    }

    void loadingAScheduledStretchingWorkoutFillsItsRowsAndNotes()
    {
        fillStretchingFixture();
        frmStretchingGrid* window = openScheduledStretchingWorkout();
        QCOMPARE(gridOf(window)->rows(), kStretchingRows);
        QCOMPARE(child<QPlainTextEdit>(window, "txtNotes")->toPlainText(), QStringLiteral("Loosen up"));
        QCOMPARE(
            window->statusText(),
            QStringLiteral("This workout has not been saved to the Stretching log database. Please edit and save"));
        for (const char* on : {"mnuSave", "mnuClear"}) {
            QVERIFY2(action(window, on)->isEnabled(), on);
        }
        QVERIFY(!action(window, "mnuFreeForm")->isEnabled());
        QVERIFY(!child<QLineEdit>(window, "txtName")->isEnabled());
        QCOMPARE(window->editedWorkOutId(), 0);
        // The names are noted under the stretching kind in the library's shared values. An edited
        // number of 0 shows that the workout comes from the schedule and is not yet in the log.
        QCOMPARE(gw().namesOf(WorkoutKind::Stretching), kScheduled);

        // Clear keeps the grid open for rows typed in, and the header as it is.
        window->mnuClear_Click();
        QCOMPARE(gridOf(window)->rowCount(), 0);
        QVERIFY(gridOf(window)->isEnabled());
        QCOMPARE(child<QLineEdit>(window, "txtName")->text(), kScheduled.workout);
        QVERIFY(!action(window, "mnuClear")->isEnabled());
        QVERIFY(action(window, "mnuSave")->isEnabled());
    }

    void stretchingSaveLogsEveryRowAndTakesOnlyItsWorkoutOffTheSchedule()
    {
        fillStretchingFixture();
        frmStretchingGrid* window = openScheduledStretchingWorkout();
        // A second row without an exercise is stored all the same; the edit entry counts as blank.
        gridOf(window)->addRow(QStringLiteral("\t\t****edit****\t\t\t"));
        action(window, "mnuSave")->trigger();

        QCOMPARE(window->statusText(), QStringLiteral("Workout saved successfully. "));
        const QString head = QStringLiteral("7|7|Ann|Lee|2024-03-05|18:30:00|Strength|Spring Base|Day A|");
        // Calf Stretch had no warm-up and no rest, and both are logged as 0. Cat Stretch had no
        // body part, which is a text, but it is logged as 0 all the same.
        QCOMPARE(column(QStringLiteral(
                     "SELECT Stretching_TraineeID, Stretching_TrainerNum, Stretching_FirstName, Stretching_LastName, "
                     "Stretching_Date, Stretching_Time, Stretching_Type, Stretching_Program, Stretching_Name, "
                     "Stretching_Exersise, Stretching_WarmUp, Stretching_Hold, Stretching_Rest, Stretching_Part "
                     "FROM StretchingLog ORDER BY Stretching_Log")),
                 (QStringList{head + "Hamstring Stretch|5|30|15|Hamstrings", head + "Calf Stretch|0|30|0|Calves",
                              head + "Cat Stretch|0|15|10|0", head + "NO EXERCISE|0|0|0|0"}));
        QCOMPARE(count(QStringLiteral("SELECT COUNT(DISTINCT Stretching_WorkOutId) FROM StretchingLog")), 1);
        QCOMPARE(column(QStringLiteral("SELECT Notes_Trainer, Notes_Workout, Notes_Type, Notes_Program, Notes_Date, "
                                       "Notes_Time, Notes_Text, Notes_Workout_Type FROM Entered_Notes")),
                 QStringList{"7|Day A|Strength|Spring Base|2024-03-05|18:30:00|Loosen up|3"});
        // The other stretching workout of that minute and the weights workout of those names stay scheduled.
        QCOMPARE(column(QStringLiteral("SELECT DISTINCT StretchingSchedule_Name FROM StretchingSchedule")),
                 QStringList{"Day B"});
        QCOMPARE(column(QStringLiteral("SELECT Notes_Workout_Type, Notes_Text FROM Schedule_Notes")),
                 QStringList{"1|Go heavy"});
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM WorkOutSchedule")), kScheduledRows.size());
        // The window is ready for the next workout.
        QCOMPARE(gridOf(window)->rowCount(), 0);
        QVERIFY(!gridOf(window)->isEnabled());
        QVERIFY(child<QLineEdit>(window, "txtName")->text().isEmpty());
        QVERIFY(child<QLineEdit>(window, "txtName")->isEnabled());
        QVERIFY(!action(window, "mnuSave")->isEnabled());
        QVERIFY(action(window, "mnuFreeForm")->isEnabled());
    }

    void stretchingRoutineWithoutAnExerciseIsRefused_data()
    {
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("no rows") << QStringList{};
        QTest::newRow("one row, values only") << QStringList{"\t5\t30\t15\tBack\t"};
        QTest::newRow("one row, edit entry") << QStringList{"****edit****\t5\t\t\t\t"};
    }

    void stretchingRoutineWithoutAnExerciseIsRefused()
    {
        QFETCH(QStringList, rows);
        fillStretchingFixture();
        frmStretchingGrid* window = openScheduledStretchingWorkout();
        // Clearing takes away the scheduled rows but leaves the grid open, so the routine consists
        // of just the rows given by the data. With the scheduled exercises still there, the save
        // would succeed.
        action(window, "mnuClear")->trigger();
        for (const QString& row : rows) {
            gridOf(window)->addRow(row);
        }
        const QByteArray before = Testing::databaseDigest();
        action(window, "mnuSave")->trigger();
        QCOMPARE(window->statusText(),
                 QStringLiteral("There must be at lease one exercise in the routine to save it. "));
        QCOMPARE(Testing::databaseDigest(), before);
        QVERIFY(gridOf(window)->isEnabled());
    }

    void loggedStretchingWorkoutIsEditedByTheUserColumnItIsListedBy()
    {
        fillStretchingFixture();
        // Rows whose second user column holds another number, as an older program may have left them.
        execAll({"INSERT INTO StretchingLog (Stretching_WorkOutId, Stretching_TraineeID, Stretching_TrainerNum, "
                 "Stretching_Date, Stretching_Time, Stretching_Type, Stretching_Program, Stretching_Name, "
                 "Stretching_Exersise, Stretching_WarmUp, Stretching_Hold, Stretching_Rest, Stretching_Part) VALUES "
                 "(321, 7, 99, '2024-03-05', '07:00:00', 'Strength', 'Spring Base', 'Dawn', 'Reach', 1, 10, 5, "
                 "'Back'), "
                 "(321, 7, 99, '2024-03-05', '07:00:00', 'Strength', 'Spring Base', 'Dawn', 'Twist', 1, 10, 5, "
                 "'Back')",
                 "INSERT INTO Entered_Notes (Notes_Trainer, Notes_Workout, Notes_Type, Notes_Program, Notes_Date, "
                 "Notes_Time, Notes_Text, Notes_Workout_Type) VALUES (7, 'Dawn', 'Strength', 'Spring Base', "
                 "'2024-03-05', '07:00:00', 'Stiff', 3)"});
        frmStretchingGrid* window = open<frmStretchingGrid>();
        window->LoadSelectedStretchingWorkout(kScheduled.type, kScheduled.program, QStringLiteral("Dawn"), kDate,
                                              QTime(7, 0), true);
        // The stored rows have 7 in one user column and 99 in the other. The workout is still
        // found for editing, because it is looked up by the column it is listed by. The edited
        // number is that of the stored rows, 321.
        QCOMPARE(window->statusText(), QStringLiteral("Please edit the records and re-save the workout"));
        QCOMPARE(window->editedWorkOutId(), 321);
        QCOMPARE(child<QPlainTextEdit>(window, "txtNotes")->toPlainText(), QStringLiteral("Stiff"));
        for (const char* on : {"mnuSave", "mnuClear", "mnuExit"}) {
            QVERIFY2(action(window, on)->isEnabled(), on);
        }

        // A later time, one row fewer: the log holds the new rows only, and the notes moved along.
        child<QTimeEdit>(window, "dtWorkOutTime")->setTime(QTime(7, 45));
        gridOf(window)->selectRow(1);
        gridOf(window)->deleteSelectedRows();
        action(window, "mnuSave")->trigger();
        QCOMPARE(window->statusText(), QStringLiteral("Workout saved successfully. "));
        // The comparison with 321 yields 1 if the number differs, so the replaced workout got a
        // new one. The second user column, which held 99, is now written with the user's own
        // number.
        QCOMPARE(column(QStringLiteral("SELECT Stretching_TrainerNum, Stretching_Time, Stretching_Exersise, "
                                       "Stretching_WorkOutId <> 321 FROM StretchingLog")),
                 QStringList{"7|07:45:00|Reach|1"});
        QCOMPARE(column(QStringLiteral("SELECT Notes_Time, Notes_Text FROM Entered_Notes")),
                 QStringList{"07:45:00|Stiff"});
    }

    // Editing a stored workout: a scheduled occurrence in the main program, a design in the design library

    void storedWorkoutClosedWithoutSaveStaysAsItWas_data() { addEditingVariants(); }

    void storedWorkoutClosedWithoutSaveStaysAsItWas()
    {
        QFETCH(WorkoutKind, kind);
        QFETCH(GridPurpose, purpose);
        fillStoredOf(kind, purpose);
        // The digest is taken before the window opens, and again after it has loaded. Loading for
        // change must not take the stored rows away, or a window closed without saving would lose
        // the workout.
        const QByteArray before = Testing::databaseDigest();
        GridDialog* window = openStoredForChange(kind, purpose);
        // Caption and status texts are read from the table of variants, so the test follows them.
        // What it checks is that the right variant was opened for kind and purpose.
        QCOMPARE(window->windowTitle(), QLatin1String(GridVariant::find(kind, purpose)->caption));
        QCOMPARE(gridOf(window)->rowCount(), scheduledRowsOf(kind).size());
        QVERIFY(action(window, "mnuSave")->isEnabled());
        // Loading removed nothing; changes that are not saved are dropped with the window.
        QCOMPARE(Testing::databaseDigest(), before);
        // A row is deleted and the notes are changed, so there is something to lose. Closing must
        // neither write these changes nor raise a prompt, as none has been given an answer.
        gridOf(window)->selectRow(0);
        gridOf(window)->deleteSelectedRows();
        child<QPlainTextEdit>(window, "txtNotes")->setPlainText(QStringLiteral("Changed"));
        window->close();
        QCOMPARE(Testing::databaseDigest(), before);
    }

    void saveThatFailsMidwayLeavesTheStoredWorkoutAsItWas_data() { addEditingVariants(); }

    void saveThatFailsMidwayLeavesTheStoredWorkoutAsItWas()
    {
        QFETCH(WorkoutKind, kind);
        QFETCH(GridPurpose, purpose);
        fillStoredOf(kind, purpose);
        GridDialog* window = openStoredForChange(kind, purpose);
        const QString status = window->statusText();
        // The second row cannot be written: the stored rows are out of the table by then.
        const GridKind& tables = *GridKind::of(kind);
        const WorkoutTable& table = purpose == GridPurpose::Design ? tables.design : tables.schedule;
        // The trigger reacts to the exercise of the second row, for example Bench Press for
        // weights. The first row is written before it, and the old rows are already deleted, so
        // both steps have to be undone.
        Sql::exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON %1 WHEN NEW.%2 = '%3' BEGIN "
                                 "SELECT RAISE(ABORT, 'refused'); END")
                      .arg(QLatin1String(table.table), QLatin1String(table.exerciseColumns.front()),
                           scheduledRowsOf(kind).at(1).first()));
        const QByteArray before = Testing::databaseDigest();
        Prompts::queueAnswers({PromptAnswer::Cancel});
        window->mnuSave_Click();
        QCOMPARE(Prompts::log().last().kind, PromptKind::Warning);
        QCOMPARE(Testing::databaseDigest(), before);
        QCOMPARE(window->statusText(), status); // not the text of a save under way
        QVERIFY(action(window, "mnuSave")->isEnabled());

        // The window still holds the workout: once the fault is gone it is saved, and says so.
        Sql::exec(QStringLiteral("DROP TRIGGER refuse"));
        window->mnuSave_Click();
        QCOMPARE(window->statusText(), QLatin1String(GridVariant::find(kind, purpose)->savedStatus));
        // The whole table is counted, which works because fillStoredOf() left no other workout of
        // the kind in it. More rows would mean that old ones had survived next to the new ones.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table.table))),
                 scheduledRowsOf(kind).size());
        QVERIFY(!action(window, "mnuSave")->isEnabled());
        QVERIFY(!gridOf(window)->isEnabled());
    }

    void scheduledWorkoutIsStoredAgainUnderANewNumber()
    {
        // The starting point is checked as well: without it, the later finding that no row has the
        // number 4711 would also hold if the fixture had never used it.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM WorkOutSchedule WHERE Schedule_Log = 4711")), 3);
        GridDialog* window = openScheduledForEditing(WorkoutKind::Weights);
        QCOMPARE(window->windowTitle(), QStringLiteral("Weight Workout Edit"));
        QCOMPARE(child<QLabel>(window, "lblType")->text(), kScheduled.type);
        QCOMPARE(child<QLabel>(window, "lblProgram")->text(), kScheduled.program);
        QCOMPARE(child<QLabel>(window, "lblWorkoutName")->text(), kScheduled.workout);
        QCOMPARE(gridOf(window)->rows(), kScheduledRows);
        QCOMPARE(child<QPlainTextEdit>(window, "txtNotes")->toPlainText(), QStringLiteral("Go heavy"));
        QCOMPARE(window->statusText(), kEditAndSave);
        QVERIFY(!action(window, "mnuClear")->isEnabled());
        QCOMPARE(gw().namesOf(WorkoutKind::Weights), kScheduled);

        // Moved to the next day and a later time, one row fewer, the notes blanked.
        child<QDateEdit>(window, "dtWorkOutDate")->setDate(kDate.addDays(1));
        child<QTimeEdit>(window, "dtWorkOutTime")->setTime(QTime(19, 15));
        gridOf(window)->selectRow(1);
        // Row 1 is Bench Press, so Squat and Row are left and must keep their order.
        gridOf(window)->deleteSelectedRows();
        child<QPlainTextEdit>(window, "txtNotes")->setPlainText(QStringLiteral("  "));
        action(window, "mnuSave")->trigger();

        QCOMPARE(window->statusText(), QStringLiteral("Ready"));
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM WorkOutSchedule WHERE Schedule_Log = 4711")), 0);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(DISTINCT Schedule_Log) FROM WorkOutSchedule")), 1);
        // Schedule_ID keeps its 12 while the number of the occurrence is drawn anew. The name of
        // the day was not in the fixture; it is worked out from the new date, 6 March 2024, a
        // Wednesday.
        const QString head = QStringLiteral("12|7|7|Ann|Lee|2024-03-06|19:15:00|Wednesday|Strength|Spring Base|Day A|");
        QCOMPARE(column(QStringLiteral("SELECT Schedule_ID, Schedule_TraineeID, Schedule_TrainerNum, Schedule_FName, "
                                       "Schedule_LName, Schedule_Date, Schedule_Time, Schedule_Day, Schedule_Type, "
                                       "Schedule_Program, Schedule_Name, Schedule_Exersise, Schedule_Sets, "
                                       "Schedule_Reps, Schedule_Weight, Schedule_Tempo, Schedule_Rest, Schedule_Max "
                                       "FROM WorkOutSchedule ORDER BY Schedule_Counter")),
                 (QStringList{head + "Squat|3|8|185|2-0-2|90|75", head + "Row|4|10|95||60|0"}));
        // The occurrence keeps one notes row, at its new date and time, with an empty text.
        QCOMPARE(column(QStringLiteral("SELECT Notes_Trainer, Notes_Workout, Notes_Type, Notes_Program, Notes_Date, "
                                       "Notes_Time, quote(Notes_Text), Notes_Workout_Type FROM Schedule_Notes")),
                 QStringList{"7|Day A|Strength|Spring Base|2024-03-06|19:15:00|''|1"});
        // The saved rows stay shown, read-only; nothing is held for a second save.
        QCOMPARE(gridOf(window)->rowCount(), 2);
        QVERIFY(!gridOf(window)->isEnabled());
        QVERIFY(!child<QPlainTextEdit>(window, "txtNotes")->isEnabled());
        QVERIFY(!action(window, "mnuSave")->isEnabled());
        QVERIFY(action(window, "mnuExit")->isEnabled());
    }

    void scheduleEditingShowsTheStatusOfEachStep_data()
    {
        QTest::addColumn<WorkoutKind>("kind");
        QTest::addColumn<QStringList>("loading");
        QTest::addColumn<QStringList>("listing");
        QTest::addColumn<QStringList>("saving");
        const QString ready = QStringLiteral("Ready");
        // The texts differ from kind to kind, in wording and even in letter case, so each is
        // listed in full. Every step ends in "Ready", and a load then adds the request to edit and
        // save.
        QTest::newRow("weights") << WorkoutKind::Weights << QStringList{"Loading records", ready, kEditAndSave}
                                 << QStringList{"Load drop downs", ready} << QStringList{"Records saved......", ready};
        QTest::newRow("cardio") << WorkoutKind::Cardio
                                << QStringList{"Loading exersises to edit", "Loading records", ready, kEditAndSave}
                                << QStringList{"Loading drop downs", ready}
                                << QStringList{"Records saved......", ready};
        QTest::newRow("stretching") << WorkoutKind::Stretching
                                    << QStringList{"Load records", "Loading Records", ready, kEditAndSave}
                                    << QStringList{"Load drop downs", ready}
                                    << QStringList{"Records Saved......", ready};
    }

    void scheduleEditingShowsTheStatusOfEachStep()
    {
        QFETCH(WorkoutKind, kind);
        QFETCH(QStringList, loading);
        QFETCH(QStringList, listing);
        QFETCH(QStringList, saving);
        fillStoredOf(kind, GridPurpose::ScheduleEdit);
        // The window is opened without loading anything, which is why openScheduledForEditing() is
        // not used here. The signal has to be connected before the load, or the first texts would
        // be missed.
        actAs(DeliverableKind::MainProgram);
        GridDialog* window = openGridOf(kind);
        QStringList shown;
        connect(window, &GridDialog::statusShown, this, [&shown](const QString& text) { shown << text; });
        window->LoadExercisesToEdit(kScheduled.type, kScheduled.program, kScheduled.workout, kDate, kTime,
                                    QStringLiteral("Lee"), QStringLiteral("Ann"), kUser);
        QCOMPARE(shown, loading);
        // The list is emptied between the steps, so each comparison covers one step and no text of
        // the step before can make up for a missing one.
        shown.clear();
        window->LoadDropDowns(2);
        QCOMPARE(shown, listing);
        shown.clear();
        action(window, "mnuSave")->trigger();
        QCOMPARE(shown, saving);
    }

    void clashWithAnotherOccurrenceOfTheKindIsRefused_data() { addKinds(); }

    void clashWithAnotherOccurrenceOfTheKindIsRefused()
    {
        QFETCH(WorkoutKind, kind);
        fillStoredOf(kind, GridPurpose::ScheduleEdit);
        const WorkoutNames other{QStringLiteral("Other"), QStringLiteral("Power"), QStringLiteral("B")};
        WorkoutToSave clash = workoutOf(kind, other, QString());
        // The other occurrence is at 19:00 under its own names and the number 999, which makes it
        // easy to find again later. It can be stored because the fixture's one is at 18:30.
        clash.key.time = QTime(19, 0);
        QCOMPARE(storeOf(kind).saveOccurrence(clash, [] { return 999; }), SaveOutcome::Saved);
        GridDialog* window = openScheduledForEditing(kind);

        // The other occurrence's minute, other seconds: refused in the status line alone.
        child<QTimeEdit>(window, "dtWorkOutTime")->setTime(QTime(19, 0, 30));
        const QByteArray before = Testing::databaseDigest();
        action(window, "mnuSave")->trigger();
        QCOMPARE(window->statusText(), kSameMinuteStatus);
        QCOMPARE(Testing::databaseDigest(), before);
        QVERIFY(action(window, "mnuSave")->isEnabled());
        QVERIFY(gridOf(window)->isEnabled());

        // Its own minute is its own, whatever other kinds hold there.
        child<QTimeEdit>(window, "dtWorkOutTime")->setTime(kTime);
        action(window, "mnuSave")->trigger();
        QCOMPARE(window->statusText(), QLatin1String(GridVariant::find(kind, GridPurpose::ScheduleEdit)->savedStatus));
        const WorkoutTable& schedule = GridKind::of(kind)->schedule;
        // The occurrence in the way still has all its rows, so saving the one replaced nothing but
        // its own.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = 999")
                           .arg(QLatin1String(schedule.table), QLatin1String(schedule.id))),
                 scheduledRowsOf(kind).size());
    }

    void cardioTimeChangeLoadsTheOccurrenceAtTheNewTime()
    {
        fillCardioFixture();
        // Two occurrences of the same names are stored, at 18:30 and at 19:00. That lets the
        // window find one when the time is changed to 19:00 and none when it is changed to 20:00.
        WorkoutToSave later = workoutOf(WorkoutKind::Cardio, kScheduled, QStringLiteral("Hills later"));
        later.key.time = QTime(19, 0);
        later.rows = {{"Treadmill", "30", "65", "", "", "0"}};
        QCOMPARE(storeOf(WorkoutKind::Cardio).saveOccurrence(later, [] { return 999; }), SaveOutcome::Saved);
        GridDialog* window = openScheduledForEditing(WorkoutKind::Cardio);
        QCOMPARE(gridOf(window)->rows(), kCardioRows);
        auto* time = child<QTimeEdit>(window, "dtWorkOutTime");
        QStringList shown;
        connect(window, &GridDialog::statusShown, this, [&shown](const QString& text) { shown << text; });
        const QStringList loadTexts{"Loading records", "Ready"};

        time->setTime(QTime(19, 0));
        // The blank heart rate and options were stored as 0 with the schedule, and come back as
        // "0". The grid therefore differs from the rows that were given to the store.
        const GridRows laterRows{{"Treadmill", "30", "65", "0", "0", "0"}};
        QCOMPARE(gridOf(window)->rows(), laterRows);
        QCOMPARE(child<QPlainTextEdit>(window, "txtNotes")->toPlainText(), QStringLiteral("Hills later"));
        QCOMPARE(shown, loadTexts);
        QCOMPARE(window->statusText(), QStringLiteral("Ready"));

        // No occurrence at the new time: the one held moves there when saved.
        shown.clear();
        // Nothing is scheduled at 20:00, so the rows on screen stay, although the status texts of
        // a load are shown again. What the save then moves is the occurrence last loaded, the one
        // of 19:00; the one of 18:30 is left as it was.
        time->setTime(QTime(20, 0));
        QCOMPARE(gridOf(window)->rows(), laterRows);
        QCOMPARE(shown, loadTexts);
        action(window, "mnuSave")->trigger();
        QCOMPARE(column(QStringLiteral("SELECT CardioSchedule_Time, CardioSchedule_Exersise FROM CardioSchedule "
                                       "ORDER BY CardioSchedule_Counter")),
                 (QStringList{"18:30:00|Bike", "18:30:00|Rower", "20:00:00|Treadmill"}));
    }

    void stretchingEditingHasADeleteItemThatALoadEnablesAndASaveDisables_data() { addKinds(); }

    void stretchingEditingHasADeleteItemThatALoadEnablesAndASaveDisables()
    {
        QFETCH(WorkoutKind, kind);
        fillStoredOf(kind, GridPurpose::ScheduleEdit);
        actAs(DeliverableKind::MainProgram);
        GridDialog* window = openGridOf(kind);
        // The action is looked up with findChild() because a null is a valid result here: weights
        // and cardio have no such item, and their rows end after that check.
        auto* item = window->findChild<QAction*>(QStringLiteral("mnuDelete"));
        if (kind != WorkoutKind::Stretching) {
            QCOMPARE(item, nullptr);
            return;
        }
        QVERIFY(item != nullptr);
        QCOMPARE(item->text(), QStringLiteral("Delete"));
        QCOMPARE(item->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
        QVERIFY(!item->isEnabled());
        // The item is off as long as the window is empty, comes on with a loaded workout and goes
        // off again once that is saved, in step with whether there is an occurrence on screen that
        // can be worked on.
        window->LoadExercisesToEdit(kScheduled.type, kScheduled.program, kScheduled.workout, kDate, kTime,
                                    QStringLiteral("Lee"), QStringLiteral("Ann"), kUser);
        QVERIFY(item->isEnabled());
        const QByteArray before = Testing::databaseDigest();
        item->trigger();
        QCOMPARE(Testing::databaseDigest(), before);
        QCOMPARE(gridOf(window)->rows(), kStretchingRows);
        action(window, "mnuSave")->trigger();
        QCOMPARE(window->statusText(), QStringLiteral("Ready"));
        QVERIFY(!item->isEnabled());
    }

    void savingTextShowsBeforeAnythingIsWritten_data() { addEditingVariants(); }

    void savingTextShowsBeforeAnythingIsWritten()
    {
        QFETCH(WorkoutKind, kind);
        QFETCH(GridPurpose, purpose);
        fillStoredOf(kind, purpose);
        GridDialog* window = openStoredForChange(kind, purpose);
        const QString saving = QLatin1String(GridVariant::find(kind, purpose)->stepTexts.saving);
        QByteArray whenShown;
        // The digest is taken inside the signal, at the moment the text is shown. If it equals the
        // one from before, nothing had been written by then; a text shown after the writing would
        // have been of no use during a long save.
        connect(window, &GridDialog::statusShown, this, [&](const QString& text) {
            if (text == saving && whenShown.isEmpty()) { // a design says it again once saved
                whenShown = Testing::databaseDigest();
            }
        });
        const QByteArray before = Testing::databaseDigest();
        action(window, "mnuSave")->trigger();
        QVERIFY(Testing::databaseDigest() != before); // the workout was stored anew
        QCOMPARE(whenShown, before);
    }

    void dropDownsShowTheirListsCaptions_data()
    {
        QTest::addColumn<WorkoutKind>("kind");
        QTest::addColumn<GridPurpose>("purpose");
        QTest::addColumn<QStringList>("captions");
        // The blanks at the ends are part of the captions and are compared. They differ from the
        // headings of the grid, and in a few cases also between the windows of one kind, such as
        // "Exercises" and "Exercise" for cardio.
        const QStringList weights{"Exercise", "Sets  ", "Reps  ", "Weight  ", "Tempo  ", "Rest  "};
        const QStringList cardio{"Duration / min ", "Intensity / % ", "HRR / bpm ", "Options ", "Rest / min "};
        const QStringList stretching{"Exercise", "Warm up / min ", "Hold / sec ", "Rest / sec ", "Part worked "};
        QTest::newRow("weights entry") << WorkoutKind::Weights << GridPurpose::Entry
                                       << weights + QStringList{"% / Max  "};
        QTest::newRow("weights scheduled")
            << WorkoutKind::Weights << GridPurpose::ScheduleEdit << weights + QStringList{"Max  "};
        QTest::newRow("weights design") << WorkoutKind::Weights << GridPurpose::Design
                                        << weights + QStringList{"% / Max  "};
        QTest::newRow("cardio entry") << WorkoutKind::Cardio << GridPurpose::Entry << QStringList{"Exercises"} + cardio;
        QTest::newRow("cardio scheduled")
            << WorkoutKind::Cardio << GridPurpose::ScheduleEdit << QStringList{"Exercise"} + cardio;
        QTest::newRow("cardio design") << WorkoutKind::Cardio << GridPurpose::Design
                                       << QStringList{"Exercise"} + cardio;
        QTest::newRow("stretching entry") << WorkoutKind::Stretching << GridPurpose::Entry << stretching;
        QTest::newRow("stretching scheduled") << WorkoutKind::Stretching << GridPurpose::ScheduleEdit << stretching;
        QTest::newRow("stretching design")
            << WorkoutKind::Stretching << GridPurpose::Design
            << QStringList{"Exercises", "Warm up / min", "Hold / sec", "Rest / sec", "Part Worked"};
    }

    void dropDownsShowTheirListsCaptions()
    {
        QFETCH(WorkoutKind, kind);
        QFETCH(GridPurpose, purpose);
        QFETCH(QStringList, captions);
        // The fixture is that of a scheduled workout, also for the design rows. No design is
        // stored then, so that window opens as a new design, which can be edited at once and needs
        // no click on Edit.
        fillStoredOf(kind, GridPurpose::ScheduleEdit);
        GridDialog* window = nullptr;
        if (purpose == GridPurpose::Entry) {
            window = openGridOf(kind);
            window->loadSelectedWorkout(kScheduled.type, kScheduled.program, kScheduled.workout, kDate, kTime, true);
        } else {
            window = purpose == GridPurpose::ScheduleEdit ? openScheduledForEditing(kind) : openDesign(kind);
        }
        WorkoutGrid* grid = gridOf(window);
        QStringList shown;
        for (int column = 0; column < grid->columnCount(); ++column) {
            const QModelIndex cell = grid->model()->index(0, column);
            grid->setCurrentIndex(cell);
            grid->edit(cell);
            // The editor of a cell is the widget the view holds for its index. The cast shows that
            // it is a combo box, and the next one that its list is a tree view, which is what can
            // show a heading.
            auto* box = qobject_cast<QComboBox*>(grid->indexWidget(cell));
            QVERIFY(box != nullptr);
            auto* view = qobject_cast<QTreeView*>(box->view());
            QVERIFY(view != nullptr);
            const QString caption = view->model()->headerData(0, Qt::Horizontal).toString();
            shown << caption;
            // Dropping the list down ends the typing without picking the entry the cell holds.
            QFocusEvent dropped(QEvent::FocusOut, Qt::PopupFocusReason);
            QApplication::sendEvent(box->lineEdit(), &dropped);
            QCOMPARE(grid->indexWidget(cell), box);
            QVERIFY(grid->lastPick(column).isEmpty());
            // The open list shows its caption whole, above the edit entry and the values.
            box->showPopup();
            QVERIFY(view->header()->isVisible());
            // The column must be at least as wide as the caption in the heading's font, or the
            // text would be cut. The widths are measured while the list is open.
            QVERIFY(view->header()->sectionSize(0) >= view->header()->fontMetrics().horizontalAdvance(caption));
            QCOMPARE(view->model()->index(0, 0).data().toString(), QStringLiteral("****edit****"));
            box->hidePopup();
            // The edit is ended before the next column is tried, so there is one editor at a time
            // and the next indexWidget() cannot find an old one.
            grid->commitPendingEdit();
        }
        QCOMPARE(shown, captions);
    }

    void movingIntoTheDurationColumnKeepsTheExercisePicked()
    {
        fillCardioFixture();
        GridDialog* window = openScheduledForEditing(WorkoutKind::Cardio);
        WorkoutGrid* grid = gridOf(window);
        // Deleting the second row leaves a workout of one exercise. If the pick were lost, the
        // save would have no exercise or the old one, and the stored row would show it.
        grid->selectRow(1);
        grid->deleteSelectedRows();
        // The list is set by hand because the fixture has no loaded groups. Reading the list for
        // column 0 again would therefore give one without Bike and Rower, and the pick made from
        // it would be gone.
        grid->setList(0, {QStringLiteral("Bike"), QStringLiteral("Rower")});
        grid->pick(0, 0, QStringLiteral("Rower"));
        const QStringList exercises = grid->list(0);
        const QModelIndex duration = grid->model()->index(0, 1);
        grid->setCurrentIndex(duration);
        grid->edit(duration);
        QCOMPARE(grid->list(0), exercises);
        QCOMPARE(grid->lastPick(0), QStringLiteral("Rower"));
        QCOMPARE(grid->cell(0, 0), QStringLiteral("Rower"));
        action(window, "mnuSave")->trigger();
        QCOMPARE(window->statusText(), QStringLiteral("Ready"));
        QCOMPARE(column(QStringLiteral("SELECT CardioSchedule_Exersise FROM CardioSchedule")), QStringList{"Rower"});
    }

    void typedNumbersAreStoredAsTyped_data()
    {
        // A number column of each kind whose list holds an entry that starts with what is typed.
        QTest::addColumn<WorkoutKind>("kind");
        QTest::addColumn<int>("gridColumn");
        QTest::addColumn<QString>("listValue");
        // Each row adds 120 to the list of the column, so that the typed "12" is the start of an
        // entry. A column that completed numbers would store 120.
        QTest::newRow("weights, weight") << WorkoutKind::Weights << 3
                                         << "INSERT INTO DefaultWeight (Weight, Weight_TrainerNum) VALUES (120, 7)";
        QTest::newRow("cardio, duration")
            << WorkoutKind::Cardio << 1
            << "INSERT INTO DefaultCardio_Duration (Duration_Time, Duration_TrainerNum) VALUES ('120', 7)";
        QTest::newRow("stretching, hold")
            << WorkoutKind::Stretching << 2
            << "INSERT INTO DefaultStretch_Hold (Stretching_Hold, Stretching_TrainerNum) VALUES (120, 7)";
    }

    void typedNumbersAreStoredAsTyped()
    {
        QFETCH(WorkoutKind, kind);
        QFETCH(int, gridColumn);
        QFETCH(QString, listValue);
        fillStoredOf(kind, GridPurpose::ScheduleEdit);
        Sql::exec(listValue);
        GridDialog* window = openScheduledForEditing(kind);
        QVERIFY(Testing::waitUntilActive(window));
        WorkoutGrid* grid = gridOf(window);
        // "12" starts the list's 120; then 160 typed over a cell, and 170 over it while it is current.
        const QList<QPair<int, QString>> typing{{0, "12"}, {1, "160"}, {-1, "170"}};
        for (const auto& [row, text] : typing) {
            if (row >= 0) {
                const QPoint at = grid->visualRect(grid->model()->index(row, gridColumn)).center();
                QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
            }
            for (const QChar typed : text) { // each key to where the focus is, as a keyboard does
                // The focus is asked for with every key, because the first one opens the editor
                // and moves it. Sending all keys to the grid would leave the later ones outside
                // the editor.
                QTest::keyClick(QApplication::focusWidget(), typed.toLatin1());
            }
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QTRY_COMPARE(QApplication::focusWidget(), grid); // the edit has ended
        }
        QCOMPARE(grid->cell(0, gridColumn), QStringLiteral("12"));
        QCOMPARE(grid->cell(1, gridColumn), QStringLiteral("170"));

        action(window, "mnuSave")->trigger();
        QCOMPARE(window->statusText(), QStringLiteral("Ready"));
        const WorkoutTable& schedule = GridKind::of(kind)->schedule;
        const QStringList stored =
            column(QStringLiteral("SELECT %1 FROM %2 ORDER BY %3")
                       .arg(QLatin1String(schedule.exerciseColumns.at(static_cast<std::size_t>(gridColumn))),
                            QLatin1String(schedule.table), QLatin1String(schedule.order)));
        // The first two rows are compared, as these are the ones typed into. Kinds with a third
        // row keep that one as it was loaded.
        QCOMPARE(stored.mid(0, 2), (QStringList{"12", "170"}));
    }

    void storedDesignOpensReadOnlyAndKeepsItsNumberAndOrderWhenSaved()
    {
        execAll({"INSERT INTO WeightDesign (WorkOut_ID, WorkOut_Type, WorkOut_Program, WorkOut_Name, "
                 "WorkOut_Exersise, WorkOut_Sets, WorkOut_Reps, WorkOut_Weight, WorkOut_Tempo, WorkOut_Rest, "
                 "WorkOut_Max, WorkOut_TrainerNum) VALUES "
                 "(42, 'Strength', 'Spring Base', 'Day A', 'Squat', 3, 8, 185, '2-0-2', 90, 75, 7), "
                 "(43, 'Strength', 'Spring Base', 'Day A', 'Other Design', 1, 1, 1, '', 1, 1, 7), "
                 "(42, 'Strength', 'Spring Base', 'Day A', 'Bench Press', 3, 10, 135, '', 60, 0, 7), "
                 "(42, 'Strength', 'Spring Base', 'Day A', 'Row', 4, 10, 95, '', 60, 0, 7)",
                 "INSERT INTO Workout_Notes (Notes_Trainer, Notes_Workout, Notes_Type, Notes_Program, Notes_Text, "
                 "Notes_Workout_Type) VALUES (7, 'Day A', 'Strength', 'Spring Base', 'Rest well', 1)"});
        // Design 43 has the same names, type and program as 42, and its row stands between those
        // of 42. Only the number tells them apart, so the window must show the three rows of 42
        // and leave the other out.
        GridDialog* window = openDesign(WorkoutKind::Weights);
        QCOMPARE(window->windowTitle(), QStringLiteral("Weight Workout Designer"));
        QCOMPARE(child<QLabel>(window, "lblWorkOutId")->text(), QStringLiteral("42"));
        QCOMPARE(child<QLabel>(window, "lblWorkOutType")->text(), kScheduled.type);
        QCOMPARE(child<QLabel>(window, "lblProgramName")->text(), kScheduled.program);
        QCOMPARE(child<QLabel>(window, "lblWorkOutName")->text(), kScheduled.workout);
        QVERIFY(!child<QDateEdit>(window, "dtWorkOutDate")->isVisible());
        QCOMPARE(gridOf(window)->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Exercise"));
        const GridRows stored{
            {"Squat", "3", "8", "185", "2-0-2", "90", "75"},
            {"Bench Press", "3", "10", "135", "", "60", "0"},
            {"Row", "4", "10", "95", "", "60", "0"},
        };
        QCOMPARE(gridOf(window)->rows(), stored);
        QCOMPARE(child<QPlainTextEdit>(window, "txtNotes")->toPlainText(), QStringLiteral("Rest well"));
        QCOMPARE(window->statusText(),
                 QStringLiteral("Please select 'edit' from the workout menu to change the routine...."));
        // A stored design opens for reading: the grid and Save are off and Edit is on. After Edit
        // it is the other way round for those, and Exit is off until the change is saved.
        QVERIFY(!gridOf(window)->isEnabled());
        QVERIFY(!action(window, "mnuSave")->isEnabled());
        QVERIFY(action(window, "mnuEdit")->isEnabled());

        action(window, "mnuEdit")->trigger();
        QVERIFY(gridOf(window)->isEnabled());
        QVERIFY(action(window, "mnuSave")->isEnabled());
        QVERIFY(!action(window, "mnuExit")->isEnabled());
        QCOMPARE(window->statusText(), QStringLiteral("Please save your changes when you are done...."));
        // A change, an added row and new notes are saved together. The expected order shows the
        // added row at the end and the others where they were.
        gridOf(window)->setCell(1, 2, QStringLiteral("12"));
        gridOf(window)->addRow(QStringLiteral("Lunge\t2\t12\t40\t\t45\t\t"));
        child<QPlainTextEdit>(window, "txtNotes")->setPlainText(QStringLiteral("Rest more"));
        QStringList shown;
        connect(window, &GridDialog::statusShown, this, [&shown](const QString& text) { shown << text; });
        action(window, "mnuSave")->trigger();
        QCOMPARE(shown, (QStringList{"Saving records.......",
                                     "Please select 'edit' from the workout menu to change the routine...."}));

        // The rows are sorted by the table's running number. Those of 42 now come after the one of
        // 43, because they were written anew; they keep the design number and their order among
        // themselves, and design 43 is untouched.
        QCOMPARE(column(QStringLiteral("SELECT WorkOut_ID, WorkOut_Exersise, WorkOut_Reps FROM WeightDesign "
                                       "ORDER BY WorkOut_Log")),
                 (QStringList{"43|Other Design|1", "42|Squat|8", "42|Bench Press|12", "42|Row|10", "42|Lunge|12"}));
        QCOMPARE(
            column(QStringLiteral("SELECT Notes_Text, Notes_Workout_Type FROM Workout_Notes WHERE Notes_Trainer = 7")),
            QStringList{"Rest more|1"});
        QVERIFY(!gridOf(window)->isEnabled());
        QVERIFY(!action(window, "mnuSave")->isEnabled());
        QVERIFY(!action(window, "mnuEdit")->isEnabled());
        QVERIFY(action(window, "mnuExit")->isEnabled());
    }

    void newDesignOpensEditableAndItsEditFindsNoRows_data()
    {
        QTest::addColumn<WorkoutKind>("kind");
        QTest::addColumn<bool>("clearAndEdit");
        // The flag says whether Clear and Edit are on in a new design. Of the three kinds, that is
        // so for stretching alone.
        QTest::newRow("weights") << WorkoutKind::Weights << false;
        QTest::newRow("cardio") << WorkoutKind::Cardio << false;
        QTest::newRow("stretching") << WorkoutKind::Stretching << true;
    }

    void newDesignOpensEditableAndItsEditFindsNoRows()
    {
        QFETCH(WorkoutKind, kind);
        QFETCH(bool, clearAndEdit);
        fillFixtureOf(kind);
        GridDialog* window = openDesign(kind);
        QCOMPARE(window->statusText(), QStringLiteral("Please save your changes when you are done...."));
        QVERIFY(gridOf(window)->isEnabled());
        QVERIFY(action(window, "mnuSave")->isEnabled());
        QCOMPARE(action(window, "mnuClear")->isEnabled(), clearAndEdit);
        QCOMPARE(action(window, "mnuEdit")->isEnabled(), clearAndEdit);
        Prompts::queueAnswers({PromptAnswer::Ok});
        // The handler is called directly, since for weights and cardio the item is off and
        // triggering it would do nothing. With nothing stored, it reports that there are no
        // records and closes the grid, while Save stays on.
        window->mnuEdit_Click();
        QCOMPARE(promptTexts(), QStringList{"There are no records to edit"});
        QCOMPARE(Prompts::log().last().title, QStringLiteral("Korvane"));
        QVERIFY(!gridOf(window)->isEnabled());
        QVERIFY(action(window, "mnuSave")->isEnabled());
    }

    void weightsDesignEditEmptiesTheCalculatorAndReadsEveryListAfresh()
    {
        storeDesignOf(WorkoutKind::Weights, QString());
        GridDialog* window = openDesign(WorkoutKind::Weights);
        for (const char* box : {"fpWeight", "fpPercent"}) {
            // The boxes are given values so that their being empty afterwards can be put down to
            // Edit. The result label is filled by hand for the same reason.
            child<QLineEdit>(window, box)->setText(QStringLiteral("100"));
        }
        child<QLabel>(window, "lblPercentCalc")->setText(QStringLiteral("75"));
        // The new values are stored while the window is already open, so their presence in the
        // lists after Edit shows that Edit read them again and did not keep the ones from the
        // opening.
        execAll({"INSERT INTO DefaultSets (Sets, Sets_TrainerNum) VALUES (6, 7)",
                 "INSERT INTO DefaultMax (Max, Max_TrainerNum) VALUES (90, 7)"});
        window->mnuEdit_Click();
        for (const char* box : {"fpWeight", "fpPercent"}) {
            QVERIFY(child<QLineEdit>(window, box)->text().isEmpty());
        }
        QVERIFY(child<QLabel>(window, "lblPercentCalc")->text().isEmpty());
        WorkoutGrid* grid = gridOf(window);
        QVERIFY(grid->list(1).contains(QStringLiteral("6")));
        QVERIFY(grid->list(6).contains(QStringLiteral("90")));

        // A click into the "% / Max" column reads its list afresh, as into any other.
        Sql::exec(QStringLiteral("INSERT INTO DefaultMax (Max, Max_TrainerNum) VALUES (95, 7)"));
        const QModelIndex percent = grid->model()->index(0, 6);
        grid->setCurrentIndex(percent);
        grid->edit(percent);
        QVERIFY(grid->list(6).contains(QStringLiteral("95")));
    }

    void newDesignClosedUnsavedLosesOnlyItsOwnGroups()
    {
        // Both groups are filed under the same names and differ in category. The cardio group has
        // a design to belong to, the weights group has none.
        execAll({"INSERT INTO SaveGroupsLoaded (LoadGroups_TrainerNum, LoadGroups_Program, LoadGroups_Type, "
                 "LoadGroups_WorkOut, LoadGroups_Groups, LoadGroups_Category) VALUES "
                 "(7, 'Spring Base', 'Strength', 'Day A', 'Legs', 'Weights'), "
                 "(7, 'Spring Base', 'Strength', 'Day A', 'Bikes', 'Cardio')",
                 "INSERT INTO CardioDesign (Cardio_ID, Cardio_Type, Cardio_Program, Cardio_Name, Cardio_Exersise, "
                 "Cardio_TrainerNum) VALUES (5, 'Strength', 'Spring Base', 'Day A', 'Bike', 7)"});
        GridDialog* window = openDesign(WorkoutKind::Weights);
        QVERIFY(action(window, "mnuSave")->isEnabled());
        // Nothing was saved, so the weights group was loaded for a design that does not exist, and
        // it goes. The cardio group stays, since the removal looks at the category of the window's
        // own kind.
        window->close();
        QCOMPARE(column(QStringLiteral("SELECT LoadGroups_Groups, LoadGroups_Category FROM SaveGroupsLoaded")),
                 QStringList{"Bikes|Cardio"});
    }

    void designNoteBelongsToItsKind_data()
    {
        QTest::addColumn<QString>("storedKind"); // the note's stored kind code, NULL for none
        QTest::addColumn<QString>("memo");
        QTest::addColumn<QStringList>("notes"); // kind and text of every note afterwards
        // A note without a kind is shared by the designs of those names. Saving the weights design
        // must not take it from the cardio one: it ends up with cardio's code 2, and the weights
        // memo, if there is any, gets a row of its own with code 1.
        QTest::newRow("shared note, weights memo blanked") << "NULL"
                                                           << "  " << QStringList{"2|Shared"};
        QTest::newRow("shared note, weights memo changed") << "NULL"
                                                           << "Mine" << QStringList{"1|Mine", "2|Shared"};
        QTest::newRow("cardio's note, weights memo blanked") << "2"
                                                             << "" << QStringList{"2|Shared"};
        QTest::newRow("cardio's note, weights memo given") << "2"
                                                           << "Mine" << QStringList{"1|Mine", "2|Shared"};
    }

    void designNoteBelongsToItsKind()
    {
        QFETCH(QString, storedKind);
        QFETCH(QString, memo);
        QFETCH(QStringList, notes);
        fillCardioFixture();
        storeDesignOf(WorkoutKind::Cardio, QString());
        // The kind is put into the statement as it stands, without quotes, so that NULL becomes a
        // real null and 2 a number. Bound as a text, the word NULL would be stored as such.
        Sql::exec(QStringLiteral("INSERT INTO Workout_Notes (Notes_Trainer, Notes_Workout, Notes_Type, Notes_Program, "
                                 "Notes_Text, Notes_Workout_Type) VALUES (7, 'Day A', 'Strength', 'Spring Base', "
                                 "'Shared', %1)")
                      .arg(storedKind));
        // A note stored without a kind is every kind's until one changes it.
        const DesignKey key{kUser, kScheduled, kDesignId};
        // The weights design sees the note only if it has no kind. A note that already belongs to
        // cardio must not be shown in the weights window.
        QCOMPARE(storeOf(WorkoutKind::Weights).loadDesign(key).notes.has_value(), storedKind == "NULL");
        WorkoutToSave weights = workoutOf(WorkoutKind::Weights, kScheduled, memo);
        weights.designId = kDesignId;
        QCOMPARE(storeOf(WorkoutKind::Weights).saveDesign(weights), SaveOutcome::Saved);
        QCOMPARE(
            column(QStringLiteral("SELECT Notes_Workout_Type, Notes_Text FROM Workout_Notes WHERE Notes_Trainer = 7 "
                                  "ORDER BY 1")),
            notes);
        // Whatever the weights design did with its memo, the cardio design still loads the shared
        // text. This holds for every row of the data.
        QCOMPARE(storeOf(WorkoutKind::Cardio).loadDesign(key).notes, std::optional<QString>(QStringLiteral("Shared")));
    }

    // The heart-rate calculator

    void heartRateTargetsInDoublesWithHalvesToEven_data()
    {
        QTest::addColumn<int>("method");
        QTest::addColumn<int>("age");
        QTest::addColumn<int>("resting");
        QTest::addColumn<QString>("intensity");
        QTest::addColumn<int>("rate");
        // The method is passed as an int and cast back in the test, because its enum is not
        // declared as a metatype and so cannot be a data column.
        const int reserve = static_cast<int>(HeartRateCalculator::Method::Reserve);
        const int maximum = static_cast<int>(HeartRateCalculator::Method::PercentOfMaximum);
        QTest::newRow("HRR 40, 70 at 70") << reserve << 40 << 70 << "70" << 147;
        // Age 35 and resting rate 60 give a reserve of 185 - 60 = 125. Half of it is 62.5, which
        // goes to the even 62, and with the resting rate added that is 122. Rounding halves up
        // would give 123.
        QTest::newRow("HRR 35, 60 at 50: 62.5 to 62") << reserve << 35 << 60 << "50" << 122;
        // 110 x 0.55 is a little over 60.5 in doubles.
        QTest::newRow("HRR reserve 110 at 55") << reserve << 40 << 70 << "55" << 131;
        QTest::newRow("% Max 40 at 75") << maximum << 40 << 0 << "75" << 135;
        // The maximum at age 45 is 175, and half of it 87.5 goes to the even 88. In the row below,
        // 62.5 percent of 180 is 112.5 and goes down to 112, so the two together tell this rule
        // from plain rounding up.
        QTest::newRow("% Max 45 at 50: 87.5 to 88") << maximum << 45 << 0 << "50" << 88;
        QTest::newRow("% Max 40 at 62.5, blanks around") << maximum << 40 << 0 << " 62.5 " << 112;
    }

    void heartRateTargetsInDoublesWithHalvesToEven()
    {
        QFETCH(int, method);
        QFETCH(int, age);
        QFETCH(int, resting);
        QFETCH(QString, intensity);
        QFETCH(int, rate);
        // Blanks around the text are ignored, as the row with " 62.5 " requires. The result is
        // optional, so a text that is no number can be told from an intensity of 0.
        const std::optional<double> percent = HeartRateCalculator::intensityOf(intensity);
        QVERIFY(percent.has_value());
        QCOMPARE(
            HeartRateCalculator::target(static_cast<HeartRateCalculator::Method>(method), {age, resting}, *percent),
            rate);
    }

    void intensityThatIsNoNumberGivesNothing()
    {
        // The texts are an empty one, blanks, a number with a letter o at its end and the command
        // entry of the lists. Each could reach the calculator from a cell, and none may be read as
        // 0 or as the 7 it begins with.
        for (const char* text : {"", "  ", "7o", "****edit****"}) {
            QVERIFY2(!HeartRateCalculator::intensityOf(QLatin1String(text)), text);
        }
    }

    void newestTestIsTakenByDateThenTime()
    {
        using HeartRateCalculator::Method;
        // The test at 07:00 is taken over the one at 06:00 of the same day, so resting is 70 and
        // not 60. The oldest row has nulls and must not get in the way, and user 8's later tests
        // do not count, which leaves user 7 without any test of the other method.
        execAll({"INSERT INTO HeartRateReserve (Heart_TraineeId, Heart_Date, Heart_Time, Heart_age, Heart_Resting) "
                 "VALUES (7, '2024-02-01', '06:00:00', 41, 60), (7, '2024-02-01', '07:00:00', 41, 70), "
                 "(7, '2024-01-05', '08:00:00', 40, 72), (8, '2024-06-01', '08:00:00', 20, 50), "
                 "(7, '2023-12-01', '09:00:00', NULL, NULL)",
                 "INSERT INTO PercentMaxHeartRate (Heart_TraineeId, Heart_Date, Heart_Time, Heart_age) VALUES "
                 "(8, '2024-06-01', '08:00:00', 20)"});
        const std::optional<HeartRateCalculator::HeartRateTest> reserve =
            HeartRateCalculator::newestTest(Database::connection(), Method::Reserve, kUser);
        QVERIFY(reserve.has_value());
        QCOMPARE(reserve->age, 41);
        QCOMPARE(reserve->resting, 70);
        QVERIFY(!HeartRateCalculator::newestTest(Database::connection(), Method::PercentOfMaximum, kUser));
    }

    // The percent-of-maximum calculator

    void calculatorWorksInDoublesAndRoundsHalvesToEven_data()
    {
        QTest::addColumn<QString>("weight");
        QTest::addColumn<QString>("percent");
        QTest::addColumn<int>("result");
        // The exact result is 138.75, which rounds to 139 by any rule. The two rows after it are
        // true halves, 92.5 and 12.5, and both go down to the even number.
        QTest::newRow("185 x 75") << "185"
                                  << "75" << 139;
        QTest::newRow("185 x 50") << "185"
                                  << "50" << 92;
        QTest::newRow("250 x 5") << "250"
                                 << "5" << 12;
        // On paper this is 31.5, which would go to 32. In doubles 0.7 is a little below seven
        // tenths, so the product falls just short of the half and gives 31. The order of dividing
        // and multiplying therefore matters.
        QTest::newRow("45 x 70") << "45"
                                 << "70" << 31;
        // The opposite case: 0.55 is a little more than its decimal form in doubles, so the
        // product lies just above 60.5 and goes to 61, though the even neighbour of the half would
        // be 60.
        QTest::newRow("110 x 55") << "110"
                                  << "55" << 61;
        QTest::newRow("blanks around") << " 250 "
                                       << "100" << 250;
        // The value -1 stands for no result, which an actual working weight from these inputs
        // cannot be. Blanks around a number are fine, but a box of blanks, a blank inside a number
        // or a letter in it gives no result.
        QTest::newRow("empty box") << "   "
                                   << "80" << -1;
        QTest::newRow("not a number") << "1 2"
                                      << "80" << -1;
        QTest::newRow("letters") << "185"
                                 << "7x" << -1;
    }

    void calculatorWorksInDoublesAndRoundsHalvesToEven()
    {
        QFETCH(QString, weight);
        QFETCH(QString, percent);
        QFETCH(int, result);
        QCOMPARE(PercentCalculator::workingWeight(weight, percent).value_or(-1), result);
    }

    void roundingGoesToTheNearestFive_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("rounded");
        // 252 is two away from 250 and goes down, 253 is two away from 255 and goes up. A whole
        // number cannot lie halfway between two multiples of five, so no rule for ties is needed.
        for (const auto& [value, rounded] : std::initializer_list<std::pair<int, int>>{
                 {252, 250}, {253, 255}, {169, 170}, {7, 5}, {3, 5}, {250, 250}, {0, 0}}) {
            QTest::addRow("%d", value) << value << rounded;
        }
    }

    void roundingGoesToTheNearestFive()
    {
        QFETCH(int, value);
        QFETCH(int, rounded);
        QCOMPARE(PercentCalculator::roundToFive(value), rounded);
    }
};

// The macro supplies main() with a QApplication, which the windows need. The generated file is
// included below it because the class with Q_OBJECT is declared in this source file and not in a
// header.
QTEST_MAIN(TestWorkoutGrid)
#include "tst_workoutgrid.moc"
