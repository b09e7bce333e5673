// The completed workouts on the workout sheet: which logged rows each kind copies into its work
// table for "Most Recent Workout" and "Choose Workout", how every column lands, the flags and
// messages of the steps, and a failure in the middle of a copy.
#include "TestSupport.h"

#include "worksheets/logic/CompletedSteps.h"
#include "worksheets/logic/CompletedWorkoutCopier.h"
#include "worksheets/logic/WorkSheetOptions.h"

#include "logic/GridTables.h"
#include "logic/WorkoutRows.h"

#include "core/Database.h"
#include "core/Prompts.h"

#include <QLocale>
#include <QSqlRecord>
#include <QTest>

#include <memory>
#include <optional>

using namespace Korvane;

// QTest keeps each data cell by its meta type, so a WorkoutKind column needs this declaration
// before the first addColumn or QFETCH of it. The macro has to stand at global scope, outside the
// namespaces.
Q_DECLARE_METATYPE(Korvane::WorkoutKind)

namespace {

// The copies in most tests are asked for by this number. The other user has a workout of the same
// names on kLatestEarlier, so nothing but the user number keeps that row out of a copy.
constexpr qint32 kUser = 5;
constexpr qint32 kOtherUser = 6;
// The order is program, type, workout. The apostrophes are deliberate data: a name pasted
// unescaped between single quotes would break the SQL of a lookup.
const WorkoutNames kNames{"Coach's Plan", "Strength", "Tom's Day"};
const QDate kSheetDay(2024, 3, 15);
// The day before kSheetDay. It holds the distractor rows as well as the two real completions, so
// date alone is not enough to pick the right rows.
const QDate kLatestEarlier(2024, 3, 14);
const QDate kRenamedDay(2024, 3, 10);
const QTime kSheetTime(7, 30);

// The text goes into the data row labels, the kind into the rows themselves. The data functions
// that loop over this list run the same cases for each kind.
const std::array<std::pair<const char*, WorkoutKind>, 3> kKinds{
    {{"weights", WorkoutKind::Weights}, {"cardio", WorkoutKind::Cardio}, {"stretching", WorkoutKind::Stretching}}};

// One completed workout's rows, in the order they are logged.
struct Logged
{
    qint32 user;
    // Differs between workouts of the same user, "Lee" on kRenamedDay and "O'Hara" later, which
    // shows that rows are found by number and not by name.
    const char* lastName;
    QDate date;
    QTime time; // weights keep the seconds; the other kinds store the minute
    WorkoutNames names;
    // Shared by the rows of one workout. Two entries with the same number, like the two 304s in
    // addHousehold, are one workout whose rows were logged apart.
    qint32 number;
    QStringList exercises;
};

// The time text as the log holds it. 18:00:25 stays "18:00:25" for weights, while the other kinds
// lose the seconds and are later found at 18:00.
QString storedTime(WorkoutKind kind, const QTime& time)
{
    return kind == WorkoutKind::Weights ? time.toString(QStringLiteral("HH:mm:ss")) : WorkoutRows::storedTime(time);
}

// Logs one row per exercise under the workout's head; the exercise's other cells stay empty.
void logRows(WorkoutKind kind, const Logged& workout)
{
    const LogRows log(Database::connection(), *GridKind::of(kind));
    const WorkoutTable& t = log.table();
    // These cells are the same for each row of the workout. Keying them by the table's own column
    // names lets one helper serve all three kinds.
    const QList<QPair<const char*, QVariant>> head{{t.id, workout.number},
                                                   {t.user, workout.user},
                                                   {t.userAgain, workout.user},
                                                   {t.lastName, workout.lastName},
                                                   {t.type, workout.names.type},
                                                   {t.program, workout.names.program},
                                                   {t.name, workout.names.workout},
                                                   {t.date, workout.date.toString(Qt::ISODate)},
                                                   {t.time, storedTime(kind, workout.time)}};
    for (const QString& exercise : workout.exercises) {
        // One insert per exercise, so the rows get their rowids in list order, which the copy
        // order is later compared with. An empty cell becomes a null, not an empty text.
        log.insert(head, {{exercise}},
                   [](const GridColumn&, const QString& cell) { return cell.isEmpty() ? QVariant() : QVariant(cell); });
    }
}

// Plans kNames for kUser at kSheetTime on the given day. The number 900 is shared by the scheduled
// days and differs from the logged numbers 301 to 307, and the exercise "Planned" would show up in
// a copy that read the schedule instead of the log.
void schedule(WorkoutKind kind, const QDate& day)
{
    const ScheduleRows rows(Database::connection(), *GridKind::of(kind));
    const WorkoutTable& t = rows.table();
    rows.insert({{t.id, 900},
                 {t.user, kUser},
                 {t.userAgain, kUser},
                 {t.type, kNames.type},
                 {t.program, kNames.program},
                 {t.name, kNames.workout},
                 {t.date, day.toString(Qt::ISODate)},
                 {t.time, WorkoutRows::storedTime(kSheetTime)}},
                {{QStringLiteral("Planned")}}, [](const GridColumn&, const QString& cell) { return QVariant(cell); });
}

// The household: the user's workout scheduled at 7:30 AM on the sheet's day, on a day whose
// latest earlier completion was logged under an earlier last name, and on a day with no earlier
// completion; completions of it on the sheet's day, on the latest earlier day at 6:00 PM (logged
// first) and 7:00 AM, interleaved, and on an older day; one of another type, one of another program,
// and the other user's.
void addHousehold(WorkoutKind kind)
{
    // Each day sets up one case against the log below: from 15 March the latest earlier completion
    // is on the 14th, from 12 March it is on the 10th, and before 9 March there is none.
    for (const QDate& day : {kSheetDay, QDate(2024, 3, 12), QDate(2024, 3, 9)}) {
        schedule(kind, day);
    }
    // Each of these two differs from kNames in a single field, so a lookup that left out the type
    // or the program would copy a wrong row and fail the test.
    const WorkoutNames otherType{kNames.program, "Endurance", kNames.workout};
    const WorkoutNames otherProgram{"Winter Plan", kNames.type, kNames.workout};
    // Numbers 304 and 305 alternate, and the evening workout comes first. A copy that took the
    // last logged workout as the latest, or that grouped rows by workout, would give another list
    // than the tests expect.
    const QList<Logged> log{
        {kOtherUser, "Ray", kLatestEarlier, QTime(12, 0, 10), kNames, 301, {"Theirs"}},
        {kUser, "O'Hara", kLatestEarlier, QTime(5, 0), otherType, 302, {"Wrong type"}},
        {kUser, "O'Hara", kLatestEarlier, QTime(5, 30), otherProgram, 303, {"Wrong program"}},
        {kUser, "O'Hara", kLatestEarlier, QTime(18, 0, 25), kNames, 304, {"Press pm"}},
        {kUser, "O'Hara", kLatestEarlier, QTime(7, 0, 5), kNames, 305, {"Press am"}},
        {kUser, "O'Hara", kLatestEarlier, QTime(18, 0, 25), kNames, 304, {"Squat pm"}},
        {kUser, "O'Hara", kLatestEarlier, QTime(7, 0, 5), kNames, 305, {"Squat am"}},
        {kUser, "O'Hara", kSheetDay, QTime(6, 0), kNames, 306, {"Same day"}},
        {kUser, "Lee", kRenamedDay, QTime(7, 0), kNames, 307, {"Old 1", "Old 2"}},
    };
    for (const Logged& workout : log) {
        logRows(kind, workout);
    }
}

const char* workTable(WorkoutKind kind)
{
    return CompletedKind::of(kind).workTable;
}

// The work table's exercise column: the one filled from the log's exercise.
QString exerciseColumn(WorkoutKind kind)
{
    // The first exercise column of the log is the exercise itself; logRows fills it with its
    // single cell.
    const char* exercise = GridKind::of(kind)->log.exerciseColumns.front();
    for (const CopiedColumn& column : CompletedKind::of(kind).columns) {
        // The names are C strings from two different tables, so their text is compared and not
        // their addresses.
        if (qstrcmp(column.source, exercise) == 0) {
            return QString::fromLatin1(column.target);
        }
    }
    // Reached if no copied column has the exercise as its source. The empty name would then make
    // the SQL of the callers invalid, so the test fails instead of passing on no data.
    return {};
}

// A row an earlier sheet of the other user left in the work table.
// An earlier row in the connection's own work table, which the copies fill.
void leaveEarlierRow(WorkoutKind kind)
{
    // Comes before the insert so that the row lands in the table the copies fill.
    Sql::ownWorkTable(QLatin1String(workTable(kind)));
    // Sets the exercise column alone. The text "Earlier" is the mark by which the tests see that a
    // copy left the table as it was.
    Sql::exec(QStringLiteral("INSERT INTO %1 (%2) VALUES ('Earlier')").arg(workTable(kind), exerciseColumn(kind)));
}

// Reads in rowid order, which is insertion order, so comparing the list checks the order of the
// copied rows as well as their content.
QStringList copiedExercises(WorkoutKind kind)
{
    Sql::Query query =
        Sql::exec(QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid").arg(exerciseColumn(kind), workTable(kind)));
    QStringList exercises;
    while (query.next()) {
        exercises << query.value(0).toString();
    }
    return exercises;
}

// Every row of the table, each value as text and a null as "NULL".
QList<QStringList> rowsOf(const QString& table)
{
    Sql::Query query = Sql::exec(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(table));
    QList<QStringList> rows;
    while (query.next()) {
        QStringList row;
        for (int column = 0; column < query.record().count(); ++column) {
            const QVariant value = query.value(column);
            // Writing "NULL" keeps a null apart from an empty text. Without it the columns test
            // could not tell whether a logged null was turned into "" or passed on as it was.
            row << (value.isNull() ? QStringLiteral("NULL") : value.toString());
        }
        rows << row;
    }
    return rows;
}

// Messages are answered OK; any other prompt fails the test unless the test answers it itself.
void answerMessages(const std::function<PromptAnswer(const PromptRequest&)>& warning = {})
{
    // The callback is captured by value because the backend is used long after this function has
    // returned.
    Prompts::setBackend([warning](const PromptRequest& request) {
        if (request.kind == PromptKind::Message) {
            return PromptAnswer::Ok;
        }
        if (warning) {
            return warning(request);
        }
        // qFail records the failure and returns, so the prompt still needs an answer. Cancel ends
        // the step under test rather than asking it to try again.
        QTest::qFail(qPrintable(QStringLiteral("unexpected prompt: ") + request.text), __FILE__, __LINE__);
        return PromptAnswer::Cancel;
    });
}

// The messages shown, each with its caption before it.
QStringList messagesShown()
{
    QStringList texts;
    for (const PromptRequest& request : Prompts::log()) {
        if (request.kind == PromptKind::Message) {
            texts << request.title << request.text;
        }
    }
    return texts;
}

// The sheet's switches as the worksheet window passes them to the report.
struct Sheet
{
    bool mblnWeightsLoaded = false;
    bool mblnRecentWeights = false;
    bool mblnShowCardio = false;
    bool mblnShowStretching = false;
    bool mblnRecentStretching = false;

    // The result refers back to the fields of this sheet, so an assignment such as
    // flags(kind).shown = true on the temporary still changes the sheet. That is why the method is
    // not const and why the sheet must outlive the flags it hands out.
    CompletedFlags flags(WorkoutKind kind)
    {
        return SheetFlags{mblnWeightsLoaded, mblnRecentWeights, mblnShowCardio, mblnShowStretching,
                          mblnRecentStretching}
            .of(kind);
    }
    // The switch View Worksheet prints the kind's completed workout by: PreviousWorkOut, ShowCardio or
    // ShowStretching.
    bool prints(WorkoutKind kind) const
    {
        // The two recent fields are left out here: they steer the copying, while the switches for
        // printing are worked out from the loaded and show fields.
        WorkSheetOptions::SheetChoices choices;
        choices.weightsLoaded = mblnWeightsLoaded;
        choices.showCardio = mblnShowCardio;
        choices.showStretching = mblnShowStretching;
        const WorkSheetOptions::SheetSwitches on = WorkSheetOptions::switches(choices);
        switch (kind) {
        // Weights leaves the switch and takes the return below it, which also gives the function a
        // value on the path after the switch.
        case WorkoutKind::Weights:
            break;
        case WorkoutKind::Cardio:
            return on.showCardio;
        case WorkoutKind::Stretching:
            return on.showStretching;
        }
        return on.previousWorkOut;
    }
};

} // namespace

// QTest runs each test once per row of the matching _data function, with init() before and
// cleanup() after every row. A row therefore begins with a new sandbox and must log whatever it
// needs itself.
class TestSheetCompletions : public QObject
{
    Q_OBJECT

    std::unique_ptr<Testing::Sandbox> m_sandbox;

private slots:
    // Fixes the default locale for the whole run, so text formatted through it does not depend on
    // the settings of the machine.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    // The sandbox comes first and the prompt answers second, so a test body can rely on both.
    // failedCopy() overrides the answers for its own run.
    void init()
    {
        m_sandbox = std::make_unique<Testing::Sandbox>();
        answerMessages();
    }
    // Runs after a failed row too, so the sandbox is gone before the next init() builds its own.
    void cleanup() { m_sandbox.reset(); }

    void mostRecent_data();
    void mostRecent();
    void chosen_data();
    void chosen();
    void columns_data();
    void columns();
    void steps_data();
    void steps();
    void failedCopy_data();
    void failedCopy();
};

// "Most Recent Workout": the scheduled workout at the sheet's day and minute, then its latest
// completion before that day; a copy of nothing leaves the earlier rows.
void TestSheetCompletions::mostRecent_data()
{
    QTest::addColumn<WorkoutKind>("kind");
    QTest::addColumn<QDate>("day");
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QStringList>("copied");

    // Expected wherever nothing is copied: the row from leaveEarlierRow() has to survive.
    const QStringList onlyEarlier{"Earlier"};
    for (const auto& [name, kind] : kKinds) {
        // Weights copy one workout, the latest of the day at 18:00:25. The other kinds copy the
        // whole day in logged order, so the 18:00 and 7:00 workouts come out interleaved.
        const QStringList latest = kind == WorkoutKind::Weights
                                       ? QStringList{"Press pm", "Squat pm"}
                                       : QStringList{"Press pm", "Press am", "Squat pm", "Squat am"};
        // "Same day" was completed at 6:00, before the sheet's 7:30, and still must not appear:
        // the completion has to be from an earlier day, not merely an earlier time.
        QTest::addRow("%s: the latest earlier day, past the sheet's own", name)
            << kind << kSheetDay << kSheetTime << latest;
        // The schedule holds 7:30, and 7:30:59 must find it because the seconds are ignored in
        // this lookup. 7:31 below must not.
        QTest::addRow("%s: the schedule at the minute, whatever the second", name)
            << kind << kSheetDay << QTime(7, 30, 59) << latest;
        // Seen from 12 March, the completions of the 14th lie in the future, so the latest earlier
        // one is that of 10 March under the name "Lee".
        QTest::addRow("%s: logged under an earlier last name", name)
            << kind << QDate(2024, 3, 12) << kSheetTime << QStringList{"Old 1", "Old 2"};
        QTest::addRow("%s: nothing scheduled at that minute", name) << kind << kSheetDay << QTime(7, 31) << onlyEarlier;
        QTest::addRow("%s: no earlier completion", name) << kind << QDate(2024, 3, 9) << kSheetTime << onlyEarlier;
    }
}

// Runs the two halves of the option by hand, first the lookup of the schedule and then the copy,
// to check the copier without the flags and status texts of CompletedSteps.
void TestSheetCompletions::mostRecent()
{
    QFETCH(WorkoutKind, kind);
    QFETCH(QDate, day);
    QFETCH(QTime, time);
    QFETCH(QStringList, copied);
    addHousehold(kind);
    leaveEarlierRow(kind);

    const CompletedWorkoutCopier copier(Database::connection(), kind);
    const std::optional<ScheduledWorkout> scheduled = copier.scheduledAt(kUser, day, time);
    // With nothing scheduled there are no names to search for, so no copy is made and an empty
    // outcome stands in, which must still count 0 rows.
    const CopyOutcome outcome = scheduled ? copier.copyMostRecent(kUser, *scheduled) : CopyOutcome{};

    QCOMPARE(copiedExercises(kind), copied);
    const bool none = copied == QStringList{"Earlier"};
    QCOMPARE(outcome.rows, qint64(none ? 0 : copied.size()));
    // The message belongs to the copy, so it is checked only when a copy was tried: NoRecent if it
    // found nothing, none if it copied rows.
    if (scheduled) {
        QCOMPARE(scheduled->names, kNames);
        QCOMPARE(outcome.message, none ? std::optional(CompletedMessage::NoRecent) : std::nullopt);
    }
}

// "Choose Workout": the user's workout logged at the date and second, found by the user number.
void TestSheetCompletions::chosen_data()
{
    QTest::addColumn<WorkoutKind>("kind");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QStringList>("copied");

    for (const auto& [name, kind] : kKinds) {
        // Weights are found by the logged second, 18:00:25. The other kinds stored the minute, so
        // the same workout has to be asked for at 18:00:00.
        const bool seconds = kind == WorkoutKind::Weights;
        const QTime evening = seconds ? QTime(18, 0, 25) : QTime(18, 0);
        QTest::addRow("%s: at the logged second", name)
            << kind << kLatestEarlier << evening << QStringList{"Press pm", "Squat pm"};
        // Unlike the lookup in the schedule, this one does not ignore seconds: 18:00:01 finds
        // nothing even for the kinds that store the minute.
        QTest::addRow("%s: one second off", name)
            << kind << kLatestEarlier << evening.addSecs(1) << QStringList{"Earlier"};
        QTest::addRow("%s: logged under an earlier last name", name)
            << kind << kRenamedDay << QTime(7, 0) << QStringList{"Old 1", "Old 2"};
        // The time is exactly that of the other user's workout, so the user number is what rules
        // it out.
        QTest::addRow("%s: the other user's", name)
            << kind << kLatestEarlier << (seconds ? QTime(12, 0, 10) : QTime(12, 0)) << QStringList{"Earlier"};
    }
}

void TestSheetCompletions::chosen()
{
    QFETCH(WorkoutKind, kind);
    QFETCH(QDate, date);
    QFETCH(QTime, time);
    QFETCH(QStringList, copied);
    addHousehold(kind);
    leaveEarlierRow(kind);

    const CompletedWorkoutCopier copier(Database::connection(), kind);
    const bool none = copied == QStringList{"Earlier"};
    // The check and the copy are separate calls with separate messages. The copy is made here even
    // after a failed check, to show that it finds nothing by itself and then reports ChosenCopy
    // rather than ChosenCheck.
    QCOMPARE(copier.checkChosen(kUser, date, time), none ? std::optional(CompletedMessage::ChosenCheck) : std::nullopt);
    const CopyOutcome outcome = copier.copyChosen(kUser, date, time);

    QCOMPARE(copiedExercises(kind), copied);
    QCOMPARE(outcome.rows, qint64(none ? 0 : copied.size()));
    QCOMPARE(outcome.message, none ? std::optional(CompletedMessage::ChosenCopy) : std::nullopt);
}

// Every column of each work table, from a full row and a row of nulls, on both paths.
void TestSheetCompletions::columns_data()
{
    QTest::addColumn<WorkoutKind>("kind");
    QTest::addColumn<bool>("mostRecent");
    QTest::addColumn<QList<QStringList>>("expected");

    const QStringList head{"9", "2024-06-01"};
    // The last name is logged as " Kim " and expected without its blanks. The number 4711 closes
    // the group of cells that is the same for each kind.
    const QStringList names{"Kim", "Coach's Plan", "Tom's Day", "4711"};
    // Both paths share one expected result, so a column that one path filled differently would
    // show up.
    for (const bool mostRecent : {true, false}) {
        const char* path = mostRecent ? "most recent" : "chosen";
        // "Gym" comes from the extra type column of the log and the workout's own type "Strength"
        // lands near the end. In the second row the nulls become "" for texts and "0" for numbers.
        QTest::addRow("weights, %s", path)
            << WorkoutKind::Weights << mostRecent
            << QList<QStringList>{head + QStringList{"09:15:42", "Gym"} + names +
                                      QStringList{"Bench Press", "3", "10", "62.5", "2-1-2", "90", "Strength", "75"},
                                  head + QStringList{"09:15:42", ""} + names +
                                      QStringList{"", "0", "0", "0", "", "0", "Strength", "0"}};
        // The log cells end with "Hills", "2" and the work table with "2", "Hills", so this row
        // also proves that cells are matched by column and not by position.
        QTest::addRow("cardio, %s", path)
            << WorkoutKind::Cardio << mostRecent
            << QList<QStringList>{head + QStringList{"09:15:00", "Strength"} + names +
                                      QStringList{"Bike", "30", "70", "140", "2", "Hills"},
                                  head + QStringList{"09:15:00", "Strength"} + names +
                                      QStringList{"", "0", "0", "0", "", ""}};
        QTest::addRow("stretching, %s", path)
            << WorkoutKind::Stretching << mostRecent
            << QList<QStringList>{head + QStringList{"09:15:00", "Strength"} + names +
                                      QStringList{"Hamstring", "5", "30", "1.5", "Legs"},
                                  head + QStringList{"09:15:00", "Strength"} + names +
                                      QStringList{"", "0", "0", "0", ""}};
    }
}

void TestSheetCompletions::columns()
{
    QFETCH(WorkoutKind, kind);
    QFETCH(bool, mostRecent);
    QFETCH(QList<QStringList>, expected);

    // A full row, with blanks around its texts, and a row whose exercise cells are all null.
    const GridKind& grid = *GridKind::of(kind);
    // The seconds are given for weights alone; the expected times are "09:15:42" there and
    // "09:15:00" for the others.
    const QTime time = kind == WorkoutKind::Weights ? QTime(9, 15, 42) : QTime(9, 15);
    // One text per exercise column of the log, in that table's order. The blanks around the words
    // must be gone after the copy.
    const QMap<WorkoutKind, QStringList> cells{
        {WorkoutKind::Weights, {"  Bench Press ", "3", "10", "62.5", " 2-1-2 ", "90", "75"}},
        {WorkoutKind::Cardio, {" Bike ", "30", "70", "140", " Hills ", "2"}},
        {WorkoutKind::Stretching, {" Hamstring ", "5", "30", "1.5", " Legs "}},
    };
    const LogRows log(Database::connection(), grid);
    const WorkoutTable& t = log.table();
    QList<QPair<const char*, QVariant>> head{{t.id, 4711},
                                             {t.user, 9},
                                             {t.userAgain, 9},
                                             {t.lastName, " Kim "},
                                             {t.type, "Strength"},
                                             {t.program, kNames.program},
                                             {t.name, kNames.workout},
                                             {t.date, "2024-06-01"},
                                             {t.time, storedTime(kind, time)}};
    // The weights log has this further column outside the shared head. It is set for the full row
    // and taken off again before the second insert, so that the second row holds a null there.
    if (kind == WorkoutKind::Weights) {
        head.append(QPair<const char*, QVariant>("Exersise_Type", " Gym "));
    }
    const auto form = [](const GridColumn&, const QString& cell) {
        return cell.isEmpty() ? QVariant() : QVariant(cell);
    };
    log.insert(head, {cells.value(kind)}, form);
    if (kind == WorkoutKind::Weights) {
        head.removeLast();
    }
    // An empty list of cells still logs one row: its head is filled and its exercise cells are
    // null.
    log.insert(head, {QStringList{}}, form);
    // The whole table is compared below and two rows are expected, so the copy must also have
    // removed this one.
    leaveEarlierRow(kind);

    const CompletedWorkoutCopier copier(Database::connection(), kind);
    // The most recent path is given 2 June, so that the log of 1 June counts as earlier. The
    // chosen path needs the exact date and time.
    const CopyOutcome outcome =
        mostRecent ? copier.copyMostRecent(9, {{kNames.program, "Strength", kNames.workout}, QDate(2024, 6, 2)})
                   : copier.copyChosen(9, QDate(2024, 6, 1), time);
    QCOMPARE(outcome.rows, qint64(2));
    QCOMPARE(rowsOf(workTable(kind)), expected);
}

// The steps of each kind, from the worksheet window's state tables: the flags, the switches the
// sheet is printed with, the status texts and the messages, joined exactly.
void TestSheetCompletions::steps_data()
{
    QTest::addColumn<WorkoutKind>("kind");
    QTest::addColumn<QString>("step"); // "recent", "chosen", or "load chosen" alone
    QTest::addColumn<QDate>("date");   // the sheet's day, or the chosen workout's date
    QTest::addColumn<QTime>("time");
    QTest::addColumn<bool>("recentBefore"); // the recent flag as the option's click left it
    QTest::addColumn<bool>("printed");      // PreviousWorkOut, ShowCardio or ShowStretching
    QTest::addColumn<QStringList>("statuses");
    QTest::addColumn<QString>("message");

    // The texts below are compared character by character, spaces and spelling included, so a
    // change to the wording in the program has to be made here as well.
    const QString weightsRecent = QStringLiteral(
        "There are no previously completed Weight workouts matching the workout scheduled on the day and time "
        "specified.  Please try a new workout date or time to see if you have a match and return here to print the "
        "report The add workout feature for weight lifting has been turned off for this report ");
    // Expected when the check of a chosen workout finds nothing. The text after it is for the copy
    // alone, which the "load chosen" rows reach by skipping the check.
    const QString weightsCheck = QStringLiteral(
        "There are no previously completed weight workouts matching the parameters entered.   Please try a new "
        "workout date or time to see if you have a match and return here to print report The add workout feature "
        "has been turned off for this report ");
    const QString weightsCopy = QStringLiteral(
        "There are no previously completed weight workouts matching the workout scheduled on the day and time "
        "specified.  Please try a new workout date or time to see if you have a match and return here to print "
        "report The add workout feature has been turned off for this report ");
    const QString cardioRecent = QStringLiteral(
        "There are no previously completed cardio workouts matching the parameters entered.   Please try a new "
        "workout date or time to see if you have a match and return here to print the report The add workout "
        "feature for cardio has been turned off for this report ");
    const QString cardioCheck = QStringLiteral(
        "There are no previously completed cardio workouts matching the parameters entered.   Please try a new "
        "workout date or time to see if you have a match and return here to print report The add workout feature "
        "has been turned off for this report ");
    const QString cardioCopy = QStringLiteral(
        "There are no previous exersises on this day.Please enter the workout information and return here to print "
        "reportThe add workout feature has been turned off for this report ");
    const QString stretchingRecent = QStringLiteral(
        "There are no previously completed stretching workouts matching the workout scheduled on the day and time "
        "specified.   Please try a new workout date or time to see if you have a match and return here to print the "
        "report The add workout feature for stretching has been turned off for this report ");
    // Stretching has one text for both the failed check and the failed copy, where weights and
    // cardio have two.
    const QString stretchingChosen = QStringLiteral(
        "There are no previously completed stretching workouts matching the workout scheduled on the day and time "
        "specified.   Please try a new workout date or time to see if you have a match and return here to print "
        "report The add workout feature has been turned off for this report ");

    const QTime evening(18, 0, 25);
    const QTime eveningMinute(18, 0);
    // The outer step reports first, then the loading inside it, and each ends with "Ready", hence
    // the two. A step that stops before loading shows its own text and one "Ready".
    const QStringList weightsRecentStatus{"Loading worksheet", "Loading data", "Ready", "Ready"};
    const QStringList weightsChosenStatus{"Adding date to worksheet", "Loading data", "Ready", "Ready"};
    const QStringList cardioRecentStatus{"Adding most recent cardio", "Loading data", "Ready", "Ready"};
    const QStringList cardioChosenStatus{"Adding cardio date", "Loading data", "Ready", "Ready"};
    // For stretching the outer step and the loading show the same text, and "Ready" comes from the
    // outer step alone, as the "load chosen" row without it shows.
    const QStringList flexTwice{"Loading stretching data", "Loading stretching data", "Ready"};
    const QStringList flexOnce{"Loading stretching data", "Ready"};

    // clang-format off
    QTest::newRow("weights: most recent copied")        << WorkoutKind::Weights << "recent" << kSheetDay << kSheetTime << true << true << weightsRecentStatus << QString();
    QTest::newRow("weights: nothing scheduled")         << WorkoutKind::Weights << "recent" << kSheetDay << QTime(8, 0) << true << false << QStringList{"Loading worksheet", "Ready"} << weightsRecent;
    // The schedule is found, so the loading runs and the status list is as long as for a
    // successful copy. The message is the same as when nothing is scheduled.
    QTest::newRow("weights: no earlier completion")     << WorkoutKind::Weights << "recent" << QDate(2024, 3, 9) << kSheetTime << true << false << weightsRecentStatus << weightsRecent;
    QTest::newRow("weights: chosen copied")             << WorkoutKind::Weights << "chosen" << kLatestEarlier << evening << false << true << weightsChosenStatus << QString();
    QTest::newRow("weights: nothing at the chosen time") << WorkoutKind::Weights << "chosen" << kLatestEarlier << evening.addSecs(1) << false << false << QStringList{"Adding date to worksheet", "Ready"} << weightsCheck;
    QTest::newRow("weights: the chosen copy finds none") << WorkoutKind::Weights << "load chosen" << kLatestEarlier << evening.addSecs(1) << false << false << QStringList{"Loading data", "Ready"} << weightsCopy;
    // The recent flag is false here and the copy still happens, because the sheet has no recent
    // field for cardio.
    QTest::newRow("cardio: most recent copied")         << WorkoutKind::Cardio << "recent" << kSheetDay << kSheetTime << false << true << cardioRecentStatus << QString();
    QTest::newRow("cardio: nothing scheduled")          << WorkoutKind::Cardio << "recent" << kSheetDay << QTime(8, 0) << false << false << QStringList{"Adding most recent cardio", "Ready"} << cardioRecent;
    QTest::newRow("cardio: no earlier completion")      << WorkoutKind::Cardio << "recent" << QDate(2024, 3, 9) << kSheetTime << false << false << cardioRecentStatus << cardioRecent;
    QTest::newRow("cardio: chosen copied")              << WorkoutKind::Cardio << "chosen" << kLatestEarlier << eveningMinute << false << true << cardioChosenStatus << QString();
    QTest::newRow("cardio: nothing at the chosen time") << WorkoutKind::Cardio << "chosen" << kLatestEarlier << eveningMinute.addSecs(1) << false << false << QStringList{"Adding cardio date", "Ready"} << cardioCheck;
    QTest::newRow("cardio: the chosen copy finds none") << WorkoutKind::Cardio << "load chosen" << kLatestEarlier << eveningMinute.addSecs(1) << false << false << QStringList{"Loading data", "Ready"} << cardioCopy;
    QTest::newRow("stretching: most recent copied")     << WorkoutKind::Stretching << "recent" << kSheetDay << kSheetTime << true << true << flexTwice << QString();
    // With the flag off, stretching skips the loading without a message: one status, no rows, and
    // the sheet does not print them.
    QTest::newRow("stretching: recent flag not set")    << WorkoutKind::Stretching << "recent" << kSheetDay << kSheetTime << false << false << flexOnce << QString();
    QTest::newRow("stretching: nothing scheduled")      << WorkoutKind::Stretching << "recent" << kSheetDay << QTime(8, 0) << true << false << flexOnce << stretchingRecent;
    QTest::newRow("stretching: no earlier completion")  << WorkoutKind::Stretching << "recent" << QDate(2024, 3, 9) << kSheetTime << true << false << flexTwice << stretchingRecent;
    // The recent flag is false and the workout is copied all the same: on the chosen path the flag
    // is not a condition.
    QTest::newRow("stretching: chosen copied")          << WorkoutKind::Stretching << "chosen" << kLatestEarlier << eveningMinute << false << true << flexTwice << QString();
    QTest::newRow("stretching: nothing at the chosen time") << WorkoutKind::Stretching << "chosen" << kLatestEarlier << eveningMinute.addSecs(1) << false << false << flexOnce << stretchingChosen;
    QTest::newRow("stretching: the chosen copy finds none") << WorkoutKind::Stretching << "load chosen" << kLatestEarlier << eveningMinute.addSecs(1) << false << false << QStringList{"Loading stretching data"} << stretchingChosen;
    // clang-format on
}

// Drives CompletedSteps as the window would and compares what the user would see. No earlier row
// is left in the work table here, so the rows found at the end come from the step itself.
void TestSheetCompletions::steps()
{
    QFETCH(WorkoutKind, kind);
    QFETCH(QString, step);
    QFETCH(QDate, date);
    QFETCH(QTime, time);
    QFETCH(bool, recentBefore);
    QFETCH(bool, printed);
    QFETCH(QStringList, statuses);
    QFETCH(QString, message);
    addHousehold(kind);

    QStringList shown;
    // The callback writes to shown by reference, so the list is declared before the steps and
    // lives longer than they do.
    CompletedSteps steps(Database::connection(), [&shown](const QString& text) { shown << text; });
    // An earlier sheet printed a completed workout of the kind.
    Sheet sheet;
    // Starting from true means that a false at the end was set by the step and is not just the
    // initial value.
    sheet.flags(kind).shown = true;
    // The pointer is null for a kind that has no recent flag.
    if (sheet.flags(kind).recent != nullptr) {
        *sheet.flags(kind).recent = recentBefore;
    }
    if (step == QLatin1String("recent")) {
        steps.sheetMostRecent(kind, sheet.flags(kind), kUser, date, time);
    } else if (step == QLatin1String("chosen")) {
        steps.sheetChosen(kind, sheet.flags(kind), kUser, date, time);
    } else {
        // The load step by itself, without the check that sheetChosen makes first, which is how
        // the message of a copy that finds nothing can be reached.
        steps.loadChosen(kind, sheet.flags(kind), kUser, date, time);
    }

    // The flag and the print switch worked out from it must agree, and the last line ties both to
    // the table: rows are there exactly when the sheet prints them.
    QCOMPARE(sheet.flags(kind).shown, printed);
    QCOMPARE(sheet.prints(kind), printed);
    QCOMPARE(shown, statuses);
    const QStringList expected = message.isEmpty() ? QStringList{} : QStringList{"Korvane Information", message};
    QCOMPARE(messagesShown(), expected);
    QCOMPARE(copiedExercises(kind).isEmpty(), !printed);
}

// A failure in the middle of a copy: Cancel leaves the earlier rows and the flag false; Retry copies
// the workout once.
void TestSheetCompletions::failedCopy_data()
{
    QTest::addColumn<WorkoutKind>("kind");
    QTest::addColumn<bool>("retry");
    for (const auto& [name, kind] : kKinds) {
        QTest::addRow("%s, cancelled", name) << kind << false;
        QTest::addRow("%s, retried", name) << kind << true;
    }
}

void TestSheetCompletions::failedCopy()
{
    QFETCH(WorkoutKind, kind);
    QFETCH(bool, retry);
    addHousehold(kind);
    leaveEarlierRow(kind);
    // The second row of a copy fails, until the warning is answered.
    Sql::exec(QStringLiteral("CREATE TEMP TRIGGER fail_midway BEFORE INSERT ON %1 "
                             "WHEN (SELECT count(*) FROM %1) >= 1 BEGIN SELECT RAISE(ABORT, 'injected failure'); END")
                  .arg(workTable(kind)));
    int warnings = 0;
    // The trigger is dropped before the answer is given, so a retry can run to its end. The
    // captured locals have to outlive the step that prompts.
    answerMessages([&](const PromptRequest&) {
        ++warnings;
        Sql::exec(QStringLiteral("DROP TRIGGER fail_midway"));
        return retry ? PromptAnswer::Retry : PromptAnswer::Cancel;
    });

    Sheet sheet;
    sheet.flags(kind).shown = true;
    // Stretching copies nothing unless this flag is set, and then the failure would never be
    // reached.
    if (sheet.flags(kind).recent != nullptr) {
        *sheet.flags(kind).recent = true;
    }
    CompletedSteps steps(Database::connection(), [](const QString&) {});
    steps.sheetMostRecent(kind, sheet.flags(kind), kUser, kSheetDay, kSheetTime);

    QCOMPARE(warnings, 1);
    // The failure is told by the warning alone; neither answer may bring a message as well.
    QCOMPARE(messagesShown(), QStringList{});
    QCOMPARE(sheet.prints(kind), retry);
    const QStringList latest = kind == WorkoutKind::Weights
                                   ? QStringList{"Press pm", "Squat pm"}
                                   : QStringList{"Press pm", "Press am", "Squat pm", "Squat am"};
    // After Cancel both the removal of the earlier row and the first insert must be undone. After
    // Retry the row that got in before the failure must not appear twice.
    QCOMPARE(copiedExercises(kind), retry ? latest : QStringList{"Earlier"});
    // A cancelled failure leaves its entry in the log file, while one that was retried with
    // success leaves none.
    QCOMPARE(m_sandbox->readLog().contains(QStringLiteral("LoadRecentWorkOut")), !retry);
}

// Builds a main() with a QCoreApplication, so the test needs no display. The moc file is included
// below because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(TestSheetCompletions)
#include "tst_sheetcompletions.moc"
