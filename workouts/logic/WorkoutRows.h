#pragma once

#include "GridTables.h"
#include "WorkoutKind.h"

#include "core/Database.h"

#include <QDate>
#include <QList>
#include <QPair>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>
#include <QTime>
#include <QVariant>

#include <optional>

namespace Korvane {

// What identifies a logged or scheduled workout: the user, its names, its date and its time to the
// minute.
struct WorkoutKey
{
    qint32 user = 0;
    WorkoutNames names;
    QDate date;
    QTime time;
};

// What identifies a design: the user, its names and its number.
struct DesignKey
{
    qint32 user = 0;
    WorkoutNames names;
    qint32 id = 0;
};

// A dated workout as one of its rows stores it: the values of its user, names, date and time columns,
// compared as they are, the time to the second.
struct StoredKey
{
    QVariant user;
    QVariant type;
    QVariant program;
    QVariant workout;
    QVariant date;
    QVariant time;
};

// A grid's rows: the cells of each row, by column.
using GridRows = QList<QStringList>;

// Which rows of a kind's table a read or a removal takes: the user's, and of those the ones that
// match every part given.
struct RowMatch
{
    enum class Users
    {
        First,  // the user in the table's user column
        Second, // the user in its second user column
        Both,
    };
    qint32 user = 0;
    Users users = Users::First;
    std::optional<WorkoutNames> names;
    std::optional<QDate> date;
    std::optional<QTime> minute; // compared to the minute, whether stored with seconds or without
    std::optional<QTime> second; // compared to the second; a time stored without seconds has none
    std::optional<qint32> number;
    bool numberOrZero = false; // a row stored without a number counts as number 0

    static RowMatch named(qint32 user, const WorkoutNames& names);
    static RowMatch at(const WorkoutKey& key);
    // The workout of the key's names, date and time to the second.
    static RowMatch atSecond(const WorkoutKey& key);
    static RowMatch of(const DesignKey& key);
    static RowMatch numbered(qint32 user, qint32 number);
    // The user's rows of the date, whatever their names.
    static RowMatch dated(qint32 user, const QDate& date);
};

// The rows of one workout, in their stored order, with the number, date, time and design of the
// first row.
struct FoundRows
{
    qint32 number = 0;
    qint32 designId = 0;
    QDate date;
    QTime time;
    GridRows rows;
};

// Which dated rows a printed sheet takes: those of the user numbers given (in the table's user
// column, in its second user column, or both), dated from `first` to `last` with both days included,
// and at `minute` when one is given.
struct SheetRange
{
    std::optional<qint32> user;
    std::optional<qint32> secondUser;
    QDate first;
    QDate last;
    std::optional<QTime> minute;
    std::optional<WorkoutNames> names = std::nullopt; // one workout's rows only
};

// The order a sheet reads a kind's rows in; rows that tie come in the order stored.
enum class SheetOrder
{
    Stored,
    ByNumber,      // by the occurrence number
    ByDateAndTime, // by date, then time
};

// A column of a sheet's work table as a kind's rows fill it.
struct SheetColumn
{
    enum Value
    {
        Number,   // the source column trimmed; a missing value 0
        Text,     // the source column trimmed; a missing value the empty text
        Constant, // the constant
        Note,     // the note of the row's workout, the empty text when it has none
    };
    const char* target;
    Value value;
    const char* source = nullptr;
    int constant = 0;
};

// What identifies a workout: its names, date and time as stored, a missing one as the empty text.
struct SheetWorkout
{
    QString type;
    QString program;
    QString workout;
    QString date;
    QString time;
};

// What a grid's cell is stored as in a column of the kind.
using CellForm = QVariant (*)(const GridColumn& column, const QString& cell);

// How a logged value comes into a work table: a missing number as 0 and a missing text as the empty
// text, any other value as its text without the blanks around it (a whole number without a
// fraction), as modInterfaceGlobals::ConvertNull gives them; a date or a time as stored.
enum class CopiedForm
{
    Number,
    Text,
    AsStored,
};

// One column of a work table filled from a log: the log column it is taken from, and how.
struct CopiedColumn
{
    const char* target;
    const char* source;
    CopiedForm form;
};

// The one place that reads and writes a kind's workout table of one purpose (the log, the schedule or
// the designs) and its notes table. Tables and columns come from the kind's WorkoutTable only; every
// value is bound.
class WorkoutRows
{
public:
    WorkoutRows(QSqlDatabase db, const GridKind& kind, const WorkoutTable& table);

    const WorkoutTable& table() const { return m_table; }

    // A time as the dated tables store it: kept to the minute. Dates are stored as ISO text.
    static QString storedTime(const QTime& time);

    // The rows of the first workout (by number) the match finds; should two share the match, the
    // one stored first.
    FoundRows read(const RowMatch& match) const;
    bool any(const RowMatch& match) const;
    // The exercise cells of every row the match finds, as stored, in the order stored.
    QList<QVariantList> cells(const RowMatch& match) const;
    // Deletes the rows of the match; the number deleted.
    int remove(const RowMatch& match) const;

    // True when the table holds a workout of the user at the key's date and minute, other than the
    // one numbered `exceptId` (0: a row without a number); the names do not count.
    bool anotherAtMinute(const WorkoutKey& key, qint32 exceptId) const;

    // The head of the user's rows (number, type, program, name, date, time), of one day or all, in
    // the order the finder lists them: a day's by time, all by date, time and number; among equals,
    // in the order stored: the statement with its values, and its rows read straight from it.
    std::pair<QString, QVariantList> headsSelect(qint32 user, const std::optional<QDate>& day) const;
    Sql::Rows heads(qint32 user, const std::optional<QDate>& day) const;

    // The user's workouts, of one day or all, one per stored date and time, each named after the
    // first of its rows stored: type, program, workout name, date and time, by date and then time.
    QList<QVariantList> byDateAndTime(qint32 user, const std::optional<QDate>& day) const;
    // The query byDateAndTime reads, each row ending with the order of the workout's first row.
    Sql::Query byDateAndTimeQuery(qint32 user, const std::optional<QDate>& day) const;
    // The same rows read straight from the statement, for long lists.
    Sql::Rows byDateAndTimeRows(qint32 user, const std::optional<QDate>& day) const;

    // The insert of rows, prepared once: the head's columns, then the kind's exercise columns.
    class Writer
    {
    public:
        // Adds one row: the head's values, then the cells of the grid row in the form given.
        void write(const QVariantList& head, const QStringList& cells, CellForm form);

    private:
        friend class WorkoutRows;
        Writer(const QSqlDatabase& db, const GridKind& kind, const WorkoutTable& table, const QList<const char*>& head);
        const GridKind& m_kind;
        const WorkoutTable& m_table;
        QSqlDatabase m_db;
        Sql::Query m_query;
    };
    Writer writer(const QList<const char*>& head) const;
    // Adds one row per grid row under the head's columns and values.
    void insert(const QList<QPair<const char*, QVariant>>& head, const GridRows& rows, CellForm form) const;

    // The workout's notes row: for a dated notes table by the names, the date, the time to the minute
    // and the kind's code; otherwise the kind's note of the names before one stored without a kind.
    std::optional<qint64> noteRow(const WorkoutKey& key) const;
    std::optional<QString> noteText(const WorkoutKey& key) const;
    void insertNote(const WorkoutKey& key, const QString& text) const;
    void setNoteText(qint64 row, const QString& text) const;
    void moveNote(qint64 row, const QDate& date, const QTime& time) const;
    void removeNote(qint64 row) const;

    // The workouts of the rows the range takes, each once.
    QList<SheetWorkout> sheetWorkouts(const SheetRange& range) const;
    // The number of rows the range takes (of its one workout, when it names one), with or without
    // an occurrence number.
    qint64 countSheetRows(const SheetRange& range) const;
    // Adds the rows the range takes to the table `into` of the connection, in the order asked (with
    // `firstOfOccurrence`, the first row of each occurrence only, and none without a number). A note
    // column takes the text that the table `notes` holds for the row's workout under the kind's code
    // (columns code, type, program, name, date, time, text, as SheetWorkout gives them). The number
    // of rows added.
    qint64 copySheetRows(const QString& into, const QList<SheetColumn>& columns, const SheetRange& range,
                         SheetOrder order, bool firstOfOccurrence, const QString& notes) const;
    // The rows copySheetRows() adds, without a note column, read straight from the statement, the columns
    // in their order.
    Sql::Rows sheetRows(const QList<SheetColumn>& columns, const SheetRange& range, SheetOrder order,
                        bool firstOfOccurrence) const;
    // Every note of the user in the kind's dated notes table, whatever kind it belongs to, in the
    // order stored: the kind's code, workout name, type, program, date, time and text.
    Sql::Query datedNotes(qint32 user) const;

    // The lookup of dated notes by a stored key, prepared once.
    class NoteReader
    {
    public:
        // The text of the kind's note of the stored key; invalid when there is none.
        QVariant text(const StoredKey& key);

    private:
        friend class WorkoutRows;
        NoteReader(const QSqlDatabase& db, const WorkoutRows& rows);
        int m_code;
        QSqlDatabase m_db;
        Sql::Query m_query;
    };
    NoteReader noteReader() const;

protected:
    QSqlDatabase m_db;
    const GridKind& m_kind;
    const WorkoutTable& m_table;

private:
    // The SELECT of the rows copySheetRows() adds, the columns in their order, and its bound values.
    std::pair<QString, QVariantList> byDateAndTimeSelect(qint32 user, const std::optional<QDate>& day) const;
    std::pair<QString, QVariantList> sheetSelect(const QList<SheetColumn>& columns, const SheetRange& range,
                                                 SheetOrder order, bool firstOfOccurrence, const QString& notes) const;
};

// The completed workouts of a kind.
class LogRows : public WorkoutRows
{
public:
    LogRows(QSqlDatabase db, const GridKind& kind);

    // The values of the user's rows dated within the period: user, date, time, type, last name, first
    // name, program, workout name, then the exercise columns, and last the text of the workout's note
    // (as NoteReader finds it; null for none), each as the driver gives it. A day's rows come in the
    // order stored, a longer period's by date and time first.
    QList<QVariantList> inPeriod(qint32 user, const QDate& first, const QDate& last) const;

    // Empties the work table and fills it with the rows of the match in the order stored, in one
    // transaction; a match of no row leaves the table as it was. The number of rows copied. The work
    // table is the connection's own (Sql::ownWorkTable): another instance copying at once fills its own.
    qint64 refillWith(const char* workTable, const std::vector<CopiedColumn>& columns, const RowMatch& match) const;
    // The same with the user's latest completion of the names dated before the day: the rows of its
    // date, or with `sameTime` only those of its date and time to the second. Of several completions
    // on that date, the one whose row was stored first is the latest.
    qint64 refillWithLatestBefore(const char* workTable, const std::vector<CopiedColumn>& columns, qint32 user,
                                  const WorkoutNames& names, const QDate& before, bool sameTime) const;

private:
    qint64 refill(const char* workTable, const std::vector<CopiedColumn>& columns, const QString& where,
                  const QVariantList& values) const;
};

// The scheduled occurrences of a kind.
class ScheduleRows : public WorkoutRows
{
public:
    ScheduleRows(QSqlDatabase db, const GridKind& kind);

    // True when the user has an occurrence at the time's minute on the day `from`, or, given `to` and
    // a weekday (1 Monday to 7 Sunday), on that weekday from `from` to `to`.
    bool anyAtMinute(qint32 user, const QTime& time, const QDate& from, const std::optional<QDate>& to = {},
                     int weekday = 0) const;
    // True when the user has an occurrence of the design of the names at the time's minute on the
    // weekday (1 Monday to 7 Sunday), whatever its date.
    bool anyOfDesignOnWeekday(qint32 user, const WorkoutNames& names, const QTime& time, int weekday) const;
    // The names of the user's occurrence at the day and the time's minute, from its row stored first,
    // each without the blanks around it; none when there is no such occurrence.
    std::optional<WorkoutNames> namesAtMinute(qint32 user, const QDate& day, const QTime& time) const;
    // The days from `first` to `last` on which the user has an occurrence.
    QSet<QDate> daysBetween(qint32 user, const QDate& first, const QDate& last) const;
};

// The designs of a kind, with the groups loaded for workouts of its names.
class DesignRows : public WorkoutRows
{
public:
    DesignRows(QSqlDatabase db, const GridKind& kind);

    // The user's designs, one per trimmed type, program and name (names that differ in letter case
    // apart), ordered by type, program and name.
    QList<WorkoutNames> names(qint32 user) const;
    // The number and type of the first design row stored under the names.
    std::optional<QPair<QVariant, QVariant>> first(qint32 user, const WorkoutNames& names) const;
    // The exercise cells of every row stored under the names, in the order stored.
    QList<QVariantList> cellsNamed(qint32 user, const WorkoutNames& names) const;
    QSet<qint32> heldNumbers(qint32 user) const;

    // Whether the notes row was stored without a kind.
    bool noteOfNoKind(qint64 row) const;
    // Copies the notes row as the note of the kind with the code.
    void copyNote(qint64 row, int code) const;
    // Makes the notes row this kind's.
    void claimNote(qint64 row) const;

    // Copies the design of the names (matched on the user and the trimmed names, letter case not
    // counting) into a work table, a row per design row in the order stored: the targets take the
    // trimmed type, program and name, the exercise columns (a missing number 0, a missing text empty,
    // `numbers` telling which are numbers), the trimmed note, the row's order, then the constants.
    void copyInto(const char* workTable, const QStringList& targets, const QList<bool>& numbers,
                  const QStringList& constants, qint32 user, const WorkoutNames& names) const;

    // Adds a copy of every row stored under the source's names under the copy's names and the
    // number, in the order stored: a missing exercise value becomes 0 or an empty text, and a text
    // loses the blanks around it. The number of rows added.
    int copyDesign(qint32 user, const WorkoutNames& source, const WorkoutNames& copy, qint32 number) const;

    // The groups loaded for the workout of the names, of the kind or of no kind, in the order stored.
    QVariantList loadedGroups(qint32 user, const WorkoutNames& names) const;
    // Removes the workout's groups of the kind; the rows of no kind stay as each other kind's own.
    void removeLoadedGroups(qint32 user, const WorkoutNames& names) const;
    void addLoadedGroup(qint32 user, const WorkoutNames& names, const QString& group) const;
};

} // namespace Korvane
