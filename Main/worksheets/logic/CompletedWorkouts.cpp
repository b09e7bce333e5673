#include "CompletedWorkouts.h"

#include "logic/GridTables.h"
#include "logic/WorkoutRows.h"

#include "core/Database.h"
#include "core/Helpers.h"
#include "core/KeptConnection.h"
#include "core/SystemFormats.h"

#include <QScopeGuard>
#include <QSqlError>
#include <QSqlQuery>

#include <array>
#include <future>
#include <tuple>
#include <vector>

#include <algorithm>
#include <cmath>
#include <functional>

namespace Korvane::CompletedWorkouts {
namespace {

// The work table orders the kinds opposite to the notes tables: stretching first.
int orderOf(WorkoutKind kind)
{
    switch (kind) {
    case WorkoutKind::Weights:
        return 3;
    case WorkoutKind::Cardio:
        return 2;
    case WorkoutKind::Stretching:
        break;
    }
    return 1;
}

// The workouts one owner's table holds, by date and time, read on the connection given.
using Read = std::function<Sql::Rows(const QSqlDatabase& db, const GridKind& kind)>;

bool comesBefore(const Workout& a, const Workout& b)
{
    return std::tie(a.date, a.time, a.order) < std::tie(b.date, b.time, b.order);
}

// The workouts of one kind, in order.
QList<Workout> readKind(const QSqlDatabase& db, WorkoutKind kind, const Read& read)
{
    QList<Workout> workouts;
    const GridKind* grid = GridKind::of(kind);
    if (grid == nullptr) {
        return workouts;
    }
    Sql::Rows rows = read(db, *grid);
    // Each value as its text, trimmed; a null is empty.
    while (rows.next()) {
        workouts.append({rows.text(0).trimmed(), rows.text(1).trimmed(), rows.text(2).trimmed(), rows.text(3).trimmed(),
                         rows.text(4).trimmed(), orderOf(kind)});
    }
    if (!std::is_sorted(workouts.begin(), workouts.end(), comesBefore)) {
        std::stable_sort(workouts.begin(), workouts.end(), comesBefore);
    }
    return workouts;
}

// The connections that read and write a list's workouts beside the caller's, kept from one list to the next.
std::array<Database::KeptConnection, 2>& besideConnections()
{
    static std::array<Database::KeptConnection, 2> kept;
    return kept;
}

// The workouts of the kinds by date, time and kind: the first kind read on `db`, each other on a
// connection of its own beside it. A failure reaches the caller once every reading is done.
QList<Workout> readMerged(const QSqlDatabase& db, const QList<WorkoutKind>& kinds, const Read& read)
{
    Q_ASSERT(kinds.size() <= qsizetype(besideConnections().size()) + 1);
    std::vector<QList<Workout>> byKind(std::size_t(kinds.size()));
    std::vector<std::future<void>> beside;
    for (std::size_t at = 1; at < byKind.size(); ++at) {
        Database::KeptConnection& kept = besideConnections().at(at - 1);
        beside.push_back(kept.run([&, at, path = db.databaseName()] {
            byKind[at] = readKind(kept.connection(path), kinds.at(qsizetype(at)), read);
        }));
    }
    Database::runBeside(beside, [&] {
        if (!byKind.empty()) {
            byKind.front() = readKind(db, kinds.constFirst(), read);
        }
    });
    QList<Workout> workouts;
    for (QList<Workout>& kind : byKind) {
        const qsizetype start = workouts.size();
        workouts.append(std::move(kind));
        std::inplace_merge(workouts.begin(), workouts.begin() + start, workouts.end(), comesBefore);
    }
    return workouts;
}

// Empties the work table and writes the workouts into it, in one transaction.
void writeWorkTable(const QSqlDatabase& db, const QList<Workout>& workouts)
{
    Transaction transaction(db);
    Sql::exec(QStringLiteral("DELETE FROM WorkoutResults_Workfile"), {}, db);
    Sql::RowInserts insert(QStringLiteral("WorkoutResults_Workfile"),
                           {QStringLiteral("Workout_Type"), QStringLiteral("Workout_Program"),
                            QStringLiteral("Workout_WorkOut"), QStringLiteral("WorkOut_Date"),
                            QStringLiteral("WorkOut_Time"), QStringLiteral("WorkOut_Order")},
                           db);
    for (const Workout& workout : workouts) {
        insert.add({workout.type, workout.program, workout.workout, workout.date, workout.time, workout.order});
    }
    insert.finish();
    transaction.commit();
}

// Reads the workouts of the kinds and writes them into the work table on a connection beside the
// caller's, handing them to `meanwhile` while they are written; a failure to write them reaches the
// caller after `meanwhile`. The workouts as the table holds them, by date, time and kind.
QList<Workout> rebuild(const QSqlDatabase& db, const QList<WorkoutKind>& kinds, const Read& read,
                       const Meanwhile& meanwhile)
{
    const QList<Workout> workouts = readMerged(db, kinds, read);
    Database::KeptConnection& writer = besideConnections().front();
    std::future<void> written = writer.run(
        [&writer, workouts, path = db.databaseName()] { writeWorkTable(writer.connection(path), workouts); });
    if (meanwhile) {
        // The table is written whatever `meanwhile` does.
        const auto waitForTheTable = qScopeGuard([&] { written.wait(); });
        meanwhile(workouts);
    }
    written.get();
    return workouts;
}

QList<WorkoutKind> everyKind()
{
    return {WorkoutKind::Weights, WorkoutKind::Cardio, WorkoutKind::Stretching};
}

bool sameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The whole number the value holds exactly; none for a fraction.
std::optional<int> exactly(double value)
{
    if (!std::isfinite(value) || std::trunc(value) != value || std::fabs(value) > 1000) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

bool namesPass(int kind, const Workout& workout, const Filter& filter)
{
    const bool type = sameName(workout.type, filter.type);
    const bool program = sameName(workout.program, filter.program);
    const bool name = sameName(workout.workout, filter.workout);
    switch (kind) {
    case 1:
        return type && program && name;
    case 2:
        return type;
    case 3:
        return program;
    default:
        return name;
    }
}

// "By All" takes the from date and every later one where the other kinds take that date alone.
bool timePasses(int kind, int option, const Workout& workout, const Filter& filter)
{
    const QDate date = QDate::fromString(workout.date, Qt::ISODate);
    const QTime time = SystemFormats::storedTime(workout.time);
    const QTime wanted(filter.time.hour(), filter.time.minute(), filter.time.second());
    const bool atTime = time.isValid() && time == wanted;
    const bool onDay = date.isValid() && (kind == 1 ? date >= filter.from : date == filter.from);
    const bool inRange = date.isValid() && date >= filter.from && date <= filter.to;
    switch (option) {
    case 1:
        return atTime;
    case 2:
        return onDay;
    case 3:
        return onDay && atTime;
    case 4:
        return inRange;
    case 5:
        return inRange && atTime;
    default:
        return true;
    }
}

void addName(QStringList& names, const QString& name)
{
    if (!name.isEmpty() && !names.contains(name, Qt::CaseInsensitive)) {
        names << name;
    }
}

} // namespace

QList<Workout> fromLogs(const QSqlDatabase& db, qint32 user, const Meanwhile& meanwhile)
{
    return rebuild(
        db, everyKind(),
        [user](const QSqlDatabase& on, const GridKind& kind) { return LogRows(on, kind).byDateAndTimeRows(user, {}); },
        meanwhile);
}

QList<Workout> fromLog(const QSqlDatabase& db, qint32 user, const QString& kindWord, const Meanwhile& meanwhile)
{
    const std::optional<WorkoutKind> kind = kindFromWord(kindWord);
    return rebuild(
        db, kind ? QList<WorkoutKind>{*kind} : QList<WorkoutKind>{},
        [user](const QSqlDatabase& on, const GridKind& grid) { return LogRows(on, grid).byDateAndTimeRows(user, {}); },
        meanwhile);
}

QList<Workout> scheduledOn(const QSqlDatabase& db, qint32 user, const QDate& day, const Meanwhile& meanwhile)
{
    return rebuild(
        db, everyKind(),
        [user, day](const QSqlDatabase& on, const GridKind& kind) {
            return ScheduleRows(on, kind).byDateAndTimeRows(user, day);
        },
        meanwhile);
}

const QList<int>& tabStops()
{
    static const QList<int> stops{100, 200, 300, 350, 450};
    return stops;
}

QString listedDate(const Workout& workout)
{
    return SystemFormats::ListedForms().date(workout.date);
}

QString listedTime(const Workout& workout)
{
    return SystemFormats::ListedForms().time(workout.time);
}

QList<Line> lines(const QList<Workout>& workouts, Separators separators, TimeForm timeForm)
{
    const SystemFormats::ListedForms forms;
    QList<Line> listed;
    listed.reserve(workouts.size() * 2);
    const Workout* previous = nullptr;
    // The workouts of a group share their date and time: each is written once for the group.
    QString date;
    QString time;
    for (const Workout& workout : workouts) {
        const bool newDate = previous == nullptr || previous->date != workout.date;
        const bool newGroup = newDate || previous->time != workout.time;
        const bool separated = separators == Separators::BeforeEachGroup ||
                               (separators == Separators::BetweenGroups && previous != nullptr);
        if (newGroup && separated) {
            listed.emplace_back();
        }
        if (newDate) {
            date = forms.date(workout.date);
        }
        if (newGroup) {
            const QTime stored = timeForm == TimeForm::Minutes ? QTime() : SystemFormats::storedTime(workout.time);
            time = stored.isValid() ? forms.longTime(stored) : forms.time(workout.time);
        }
        const QLatin1Char tab('\t');
        QString text;
        text.reserve(workout.type.size() + workout.program.size() + workout.workout.size() + date.size() + time.size() +
                     4);
        text.append(workout.type).append(tab).append(workout.program).append(tab).append(workout.workout);
        text.append(tab).append(date).append(tab).append(time);
        listed.append({std::move(text), workout});
        previous = &workout;
    }
    return listed;
}

bool filters(const Filter& filter)
{
    const std::optional<int> kind = exactly(filter.kind);
    return kind && *kind >= 1 && *kind <= 4;
}

QList<Workout> passing(const QList<Workout>& workouts, const Filter& filter)
{
    if (!filters(filter)) {
        return workouts;
    }
    const int kind = *exactly(filter.kind);
    const std::optional<int> option = exactly(filter.timeOption);
    if (!option || *option < 0 || *option > 5) {
        return workouts;
    }
    QList<Workout> passed;
    for (const Workout& workout : workouts) {
        if (timePasses(kind, *option, workout, filter) && namesPass(kind, workout, filter)) {
            passed << workout;
        }
    }
    return passed;
}

std::optional<int> criterionOf(bool all, bool type, bool program, bool workout)
{
    const bool flags[] = {all, type, program, workout};
    for (int kind = 1; kind <= 4; ++kind) {
        if (flags[kind - 1]) {
            return kind;
        }
    }
    return std::nullopt;
}

Lists listsOf(int criterion)
{
    return {criterion == 1 || criterion == 2, criterion == 1 || criterion == 3, criterion == 1 || criterion == 4};
}

std::optional<Pickers> pickersOf(int timeOption)
{
    static const Pickers table[] = {
        // time   from   to
        {false, false, false}, // none
        {true, false, false},  // time
        {false, true, false},  // date
        {true, true, false},   // date and time
        {false, true, true},   // date range
        {true, true, true},    // date range and time
    };
    if (timeOption < 0 || timeOption > 5) {
        return std::nullopt;
    }
    return table[timeOption];
}

Names namesOf(const QList<Workout>& workouts)
{
    Names names;
    for (const Workout& workout : workouts) {
        addName(names.types, workout.type);
        addName(names.programs, workout.program);
        addName(names.workouts, workout.workout);
    }
    return names;
}

} // namespace Korvane::CompletedWorkouts
