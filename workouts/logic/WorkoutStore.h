#pragma once

#include "GridTables.h"
#include "WorkoutKind.h"
#include "WorkoutRows.h"

#include <QDate>
#include <QList>
#include <QPair>
#include <QSqlDatabase>
#include <QStringList>
#include <QTime>
#include <QVariant>

#include <functional>
#include <optional>
#include <utility>

namespace Korvane {

struct LoadedWorkout
{
    enum class From
    {
        Nowhere,
        Log,
        Schedule,
        Design,
    };
    From from = From::Nowhere;
    qint32 workOutId = 0; // the logged workout's number (from the log), or the scheduled occurrence's
    qint32 designId = 0;  // the design a scheduled occurrence was made from
    QDate date;
    QTime time;
    GridRows rows;
    std::optional<QString> notes; // empty when the workout has no notes row
};

// A workout to be logged or scheduled, and the stored one it replaces (editedId 0 when none).
struct WorkoutToSave
{
    WorkoutKey key;
    QString firstName;
    QString lastName;
    GridRows rows;
    QString notes;
    qint32 editedId = 0;
    WorkoutKey editedKey; // where the replaced workout was stored
    qint32 designId = 0;  // a scheduled workout's design, kept as it was
};

enum class SaveOutcome
{
    Saved,
    NoExercise, // the routine holds no exercise, as the kind counts one
    Duplicate,  // the user has another workout of the kind at that date and minute
};

// The workouts of one kind, without windows, for each purpose of the grids: a completed workout
// loaded from the log or the schedule and logged; a scheduled occurrence loaded and stored again; a
// design loaded and stored again. Every change runs in one transaction: a refusal or a failure leaves
// the database as it was.
class WorkoutStore
{
public:
    // Draws the number of a newly logged workout; throws AppError when it cannot.
    using IdSource = std::function<qint32()>;

    WorkoutStore(QSqlDatabase db, const GridKind& kind);

    // Told by each save once its checks have passed, before it writes anything.
    void setChecksPassed(std::function<void()> told) { m_checksPassed = std::move(told); }

    // The workout of the key: the logged one, or else the scheduled one, with its notes.
    LoadedWorkout load(const WorkoutKey& key) const;

    // True when the user has logged a workout of the kind at the key's date and minute, other than the
    // one numbered `editedId`.
    bool isDuplicate(const WorkoutKey& key, qint32 editedId) const;

    // Logs the workout in one transaction: the checks, the removal of the replaced workout, the rows
    // under a new number, the notes, and the removal of the scheduled workout of the key. A refusal or
    // a failure writes nothing.
    SaveOutcome save(const WorkoutToSave& workout, const IdSource& drawId) const;

    // Removes the scheduled workout of the key, matched to the second, and its notes; joins the
    // caller's transaction.
    void removeFromSchedule(const WorkoutKey& key) const;

    // Deletes the user's scheduled occurrence of the key (both of its user columns the key's user)
    // with its notes row, in one transaction. False, with nothing deleted, when no row of it is stored.
    bool removeOccurrence(const WorkoutKey& key) const;

    // When the grid closes: the groups loaded for a workout that was neither logged nor designed go.
    void removeUnusedGroups(qint32 user, const WorkoutNames& names) const;

    // Deletes the logged workout of the key and number (0: logged without a number) with its notes,
    // in one transaction; the groups loaded for its names go too when the user has no other logged,
    // no designed and no scheduled workout of the kind by those names. False, with nothing deleted,
    // when no such workout is logged.
    bool removeLogged(const WorkoutKey& key, qint32 workOutId) const;

    // The scheduled occurrence of the key, with its number, its design's number and its notes. Loading
    // changes nothing: the occurrence stays stored until a save replaces it.
    LoadedWorkout loadOccurrence(const WorkoutKey& key) const;

    // True when the user has an occurrence of the kind scheduled at the key's date and minute, other
    // than the one numbered `heldId`.
    bool clashesInSchedule(const WorkoutKey& key, qint32 heldId) const;

    // Stores the workout as a scheduled occurrence under a new number, in place of the occurrence
    // numbered `editedId`: its rows carry the weekday of their date and the design number, and it has
    // its notes row (an empty text when the notes are blank).
    SaveOutcome saveOccurrence(const WorkoutToSave& workout, const IdSource& drawId) const;

    // The design's rows in their stored order and its note.
    LoadedWorkout loadDesign(const DesignKey& key) const;

    // True when the design has rows stored.
    bool designStored(const DesignKey& key) const;

    // The note of the kind's design of the names; nothing when it has none.
    std::optional<QString> designNote(qint32 user, const WorkoutNames& names) const;

    // Removes the note of the kind's design of the names. A note stored without a kind stays with the
    // other kinds' designs of the names, as copies of their own.
    void removeDesignNote(qint32 user, const WorkoutNames& names) const;

    // True when the user has logged or scheduled a workout of the kind by the names.
    bool anyWorkoutNamed(qint32 user, const WorkoutNames& names) const;

    // Stores the rows in place of the design's stored rows (the key's user and names, the workout's
    // designId), and its note: a blank note removes the design's own.
    SaveOutcome saveDesign(const WorkoutToSave& workout) const;

private:
    // A routine a save refuses for want of an exercise: no row at all, or a single row whose
    // exercise cell is blank. Two or more rows are stored whatever they hold.
    static bool isEmptyRoutine(const GridRows& rows);
    void checksPassed() const;
    void writeRows(const WorkoutToSave& workout, qint32 id) const;
    void writeNotes(const WorkoutToSave& workout) const;
    // Deletes the schedule rows of the match and the key's notes row (only when rows went, if asked);
    // true when rows went.
    bool removeScheduled(const WorkoutKey& key, const RowMatch& match, bool notesOnlyWithRows) const;
    // The workout's notes row in the owner's notes table: updated, removed when the notes are blank,
    // or added when there is none and the notes are not blank.
    static void putNotes(const WorkoutRows& owner, std::optional<qint64> row, const WorkoutToSave& workout);
    void writeDesignNote(const WorkoutToSave& workout) const;
    void keepNoteForOtherKinds(qint64 row, const WorkoutToSave& workout) const;

    QSqlDatabase m_db;
    const GridKind& m_kind;
    LogRows m_log;
    ScheduleRows m_schedule;
    DesignRows m_designs;
    std::function<void()> m_checksPassed;
};

// A cell that a save refuses: where it is in the grid (from 0) and why, in words that name its row (from
// 1) and its column.
struct RefusedCell
{
    int row = 0;
    int column = 0;
    QString message;
};

// The first cell, row by row, of a column of numbers whose text is not blank and no number the column
// stores; none when a save takes every cell. A save refuses such a cell before it writes anything.
std::optional<RefusedCell> refusedCell(const GridKind& kind, const GridRows& rows);

// The draw of a logged workout's or a scheduled occurrence's number: a random number no schedule or
// log holds, from the deliverable's one generator.
qint32 drawWorkOutId(const QSqlDatabase& db, WorkoutKind kind);

// A grid's exercise list: the exercises of the groups loaded for the workout, each once, by name,
// gathered through the work table Exercises_WorkFile.
QStringList exerciseList(const QSqlDatabase& db, WorkoutKind kind, qint32 user, const WorkoutNames& names);

} // namespace Korvane
