#include "SheetCopy.h"

#include "logic/GridTables.h"

#include "core/Database.h"
#include "core/Helpers.h"

#include <QHash>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>
#include <functional>
#include <memory>

namespace Korvane::SheetCopy {
namespace {

using modInterfaceGlobals::ConvertNull;

int indexOf(WorkoutKind kind)
{
    return static_cast<int>(kind);
}

int codeOf(WorkoutKind kind)
{
    return 3 - indexOf(kind);
}

// A workout's date and time as one text, to the second, whether the time was stored with seconds
// or without (dates and times are stored as ISO text).
QString moment(const QString& date, const QString& time)
{
    return date + QLatin1Char(' ') + (time.size() == 5 ? time + QStringLiteral(":00") : time);
}

// The user's notes of one origin, read once and found by a workout's kind, names (letter case not
// counting), date and time to the second; of two that match, the one stored first.
class Notes
{
public:
    explicit Notes(Sql::Query notes)
    {
        while (notes.next()) {
            // A note missing part of its key matches no workout.
            bool complete = true;
            for (int column = 0; column < 6; ++column) {
                complete = complete && !notes.value(column).isNull();
            }
            if (complete) {
                const QString found =
                    key(notes.value(0).toInt(), notes.value(1).toString(), notes.value(2).toString(),
                        notes.value(3).toString(), notes.value(4).toString(), notes.value(5).toString());
                if (!m_texts.contains(found)) {
                    m_texts.insert(found, ConvertNull(notes.value(6), 0).toString());
                }
            }
        }
    }

    // The note of the workout, the empty text when it has none.
    QString text(int code, const QString& workout, const QString& type, const QString& program, const QString& date,
                 const QString& time) const
    {
        return m_texts.value(key(code, workout, type, program, date, time), QStringLiteral(""));
    }

private:
    static QString key(int code, const QString& workout, const QString& type, const QString& program,
                       const QString& date, const QString& time)
    {
        return QStringList{QString::number(code), workout.toCaseFolded(), type.toCaseFolded(), program.toCaseFolded(),
                           moment(date, time)}
            .join(QChar(0x1f));
    }

    QHash<QString, QString> m_texts;
};

std::unique_ptr<WorkoutRows> ownerOf(const QSqlDatabase& db, Origin origin, WorkoutKind kind)
{
    const GridKind& grid = *GridKind::of(kind);
    if (origin == Origin::Scheduled) {
        return std::make_unique<ScheduleRows>(db, grid);
    }
    return std::make_unique<LogRows>(db, grid);
}

bool carriesNotes(const Selection& selection)
{
    return std::any_of(selection.columns.begin(), selection.columns.end(),
                       [](const Column& column) { return column.value == Value::Note; });
}

// The columns of the kind's rows, as its table's owner copies them.
QList<SheetColumn> columnsOf(const Selection& selection, WorkoutKind kind)
{
    const auto index = static_cast<std::size_t>(indexOf(kind));
    QList<SheetColumn> columns;
    for (const Column& column : selection.columns) {
        const char* source = column.sources.at(index);
        if (source == nullptr) {
            continue;
        }
        switch (column.value) {
        case Value::Number:
            columns.append({column.target, SheetColumn::Number, source});
            break;
        case Value::Text:
            columns.append({column.target, SheetColumn::Text, source});
            break;
        case Value::Note:
            columns.append({column.target, SheetColumn::Note});
            break;
        case Value::Code:
            columns.append({column.target, SheetColumn::Constant, nullptr, codeOf(kind)});
            break;
        }
    }
    return columns;
}

// Empties a table of the connection, made before; its name.
QString emptied(const QSqlDatabase& db, const QString& table)
{
    Sql::exec(QStringLiteral("DELETE FROM %1").arg(table), {}, db);
    return table;
}

// Stages the note of each of the kind's workouts in the range, as matched among the user's notes.
void stageNotes(const QSqlDatabase& db, const QString& stage, const WorkoutRows& owner, WorkoutKind kind,
                const SheetRange& range, const Notes& notes)
{
    const int code = GridKind::of(kind)->notesCode;
    Sql::Prepared insert(
        QStringLiteral("INSERT INTO %1 (code, type, program, name, date, time, text) VALUES (?, ?, ?, ?, ?, ?, ?)")
            .arg(stage),
        db);
    for (const SheetWorkout& workout : owner.sheetWorkouts(range)) {
        const QString text = notes.text(code, workout.workout.trimmed(), workout.type.trimmed(),
                                        workout.program.trimmed(), workout.date.trimmed(), workout.time.trimmed());
        if (text.isEmpty()) {
            continue;
        }
        insert.run({code, workout.type, workout.program, workout.workout, workout.date, workout.time, text});
    }
}

// The table of the connection that gathers a fill's rows.
QString stageOf(const char* workTable)
{
    return QStringLiteral("temp.") + QLatin1String(workTable) + QStringLiteral("_Rows");
}

// The table of the connection that holds the notes a fill's rows carry.
constexpr char kNoteStage[] = "temp.SheetNotes";

// Shows a fill's text at its step, where it has one.
using Show = std::function<void(const char* text)>;

// Gathers the selection's rows in the table of the connection (emptied first), showing the kinds'
// texts of those found; the number of source rows found.
qint64 gather(const QSqlDatabase& db, const char* workTable, const Selection& selection, const SheetRequest& request,
              const Texts& texts, const Show& show)
{
    // Made like the work table, so that the fill copies its rows whole.
    const QString rows = stageOf(workTable);
    Sql::createLike(QLatin1String(workTable), rows, db);
    emptied(db, rows);
    std::optional<QString> noteStage;
    std::optional<Notes> notes;
    if (carriesNotes(selection)) {
        Sql::exec(
            QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (code INTEGER, type TEXT, program TEXT, name TEXT, "
                           "date TEXT, time TEXT, text TEXT, PRIMARY KEY (code, type, program, name, date, time))")
                .arg(QLatin1String(kNoteStage)),
            {}, db);
        noteStage = emptied(db, QLatin1String(kNoteStage));
    }
    const SheetRange range = selection.range(request);
    const bool day = range.first == range.last;
    qint64 found = 0;
    for (WorkoutKind kind : selection.kinds) {
        const auto index = static_cast<std::size_t>(indexOf(kind));
        const std::unique_ptr<WorkoutRows> owner = ownerOf(db, selection.origin, kind);
        const qint64 kindRows = owner->countSheetRows(range);
        if (kindRows == 0) {
            continue;
        }
        found += kindRows;
        show(texts.found.at(index));
        if (noteStage) {
            if (!notes) {
                notes.emplace(owner->datedNotes(request.user)); // the three kinds share their notes table
            }
            stageNotes(db, *noteStage, *owner, kind, range, *notes);
        }
        owner->copySheetRows(rows, columnsOf(selection, kind), range,
                             (day ? selection.dayOrders : selection.periodOrders).at(index), selection.onePerOccurrence,
                             noteStage.value_or(QString()));
    }
    return found;
}

} // namespace

Column only(WorkoutKind kind, const char* target, Value value, const char* source)
{
    Column column{target, value, {nullptr, nullptr, nullptr}};
    column.sources.at(static_cast<std::size_t>(indexOf(kind))) = source != nullptr ? source : target;
    return column;
}

Column code(const char* target)
{
    return {target, Value::Code, {target, target, target}};
}

QList<Column> scheduledHead()
{
    const auto head = [](const char* target, Value value, const char* cardio, const char* stretching) {
        return Column{target, value, {target, cardio, stretching}};
    };
    return {
        head("Schedule_Log", Value::Number, "CardioSchedule_Log", "StretchingSchedule_Log"),
        head("Schedule_ID", Value::Number, "CardioSchedule_ID", "StretchingSchedule_ID"),
        head("Schedule_Type", Value::Text, "CardioSchedule_Type", "StretchingSchedule_Type"),
        head("Schedule_Program", Value::Text, "CardioSchedule_Program", "StretchingSchedule_Program"),
        head("Schedule_Name", Value::Text, "CardioSchedule_Name", "StretchingSchedule_Name"),
        head("Schedule_TraineeID", Value::Text, "CardioSchedule_TraineeID", "StretchingSchedule_TraineeID"),
        head("Schedule_Date", Value::Text, "CardioSchedule_Date", "StretchingSchedule_Date"),
        head("Schedule_Time", Value::Text, "CardioSchedule_Time", "StretchingSchedule_Time"),
        head("Schedule_Day", Value::Text, "CardioSchedule_Day", "StretchingSchedule_Day"),
        head("Schedule_FName", Value::Text, "CardioSchedule_FName", "StretchingSchedule_Fname"),
        head("Schedule_LName", Value::Text, "CardioSchedule_LName", "StretchingSchedule_LName"),
    };
}

qint64 refill(const QSqlDatabase& db, const char* workTable, const Selection& selection, const Texts& texts,
              const SheetRequest& request, const SheetStatus& status)
{
    const Show show = [&status](const char* text) {
        if (status && text != nullptr) {
            status(QLatin1String(text));
        }
    };
    Sql::ownWorkTable(QLatin1String(workTable), db);
    show(texts.start);
    // The kinds' rows are gathered in a table of the connection, their notes matched here, so that the
    // work table is emptied and filled by one INSERT … SELECT in the fill's transaction.
    Transaction transaction(db);
    const qint64 held =
        Sql::scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(workTable)), {}, db).toLongLong();
    for (qint64 row = 0; row < (texts.emptyingEachRow ? held : std::min<qint64>(held, 1)); ++row) {
        show(texts.emptying);
    }
    const qint64 found = gather(db, workTable, selection, request, texts, show);
    fillFromStage(db, workTable);
    transaction.commit();
    show(texts.end);
    return found;
}

void stage(const QSqlDatabase& db, const char* workTable, const Selection& selection, const SheetRequest& request)
{
    gather(db, workTable, selection, request, {}, [](const char*) {});
}

void fillFromStage(const QSqlDatabase& db, const char* workTable)
{
    // Every column of the stage, made like the work table, in the order gathered: SQLite copies each row
    // whole, without reading its values.
    const QString insert =
        QStringLiteral("INSERT INTO %1 SELECT * FROM %2").arg(QLatin1String(workTable), stageOf(workTable));
    Sql::refill(QLatin1String(workTable), insert, {}, db, Sql::WhenNoneCopied::Empty);
}

std::vector<KindRows> rowsOf(const QSqlDatabase& db, const Selection& selection, const SheetRequest& request,
                             const QList<const char*>& wanted)
{
    Q_ASSERT(!carriesNotes(selection));
    const SheetRange range = selection.range(request);
    const bool day = range.first == range.last;
    std::vector<KindRows> rows;
    for (WorkoutKind kind : selection.kinds) {
        const auto index = static_cast<std::size_t>(indexOf(kind));
        QList<SheetColumn> columns = columnsOf(selection, kind);
        columns.removeIf([&wanted](const SheetColumn& column) {
            return std::none_of(wanted.begin(), wanted.end(),
                                [&column](const char* target) { return qstrcmp(target, column.target) == 0; });
        });
        KindRows kindRows{ownerOf(db, selection.origin, kind)
                              ->sheetRows(columns, range,
                                          (day ? selection.dayOrders : selection.periodOrders).at(index),
                                          selection.onePerOccurrence),
                          {}};
        for (const SheetColumn& column : columns) {
            kindRows.columns.append(column.target);
        }
        rows.push_back(std::move(kindRows));
    }
    return rows;
}

KindRows stagedRows(const QSqlDatabase& db, const char* workTable, const Selection& selection,
                    const QList<const char*>& wanted)
{
    QList<const char*> columns;
    QStringList read;
    for (const Column& column : selection.columns) {
        if (std::any_of(wanted.begin(), wanted.end(),
                        [&column](const char* target) { return qstrcmp(target, column.target) == 0; })) {
            columns.append(column.target);
            read << QLatin1String(column.target);
        }
    }
    return {
        Sql::Rows(
            QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid").arg(read.join(QStringLiteral(", ")), stageOf(workTable)),
            {}, db),
        columns};
}

} // namespace Korvane::SheetCopy
