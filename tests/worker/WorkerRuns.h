#pragma once

#include "logic/WorkoutKind.h"

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace Korvane::Testing {

// The worker program (korvane_worker) running one operation of the program in a process of its own.
class Worker
{
public:
    // Starts the worker with its operation, the database's folder and the operation's arguments.
    explicit Worker(const QStringList& arguments);
    ~Worker(); // kills a worker still running
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    // Waits for the next line the worker prints and returns it without its line end; empty when
    // the worker ended or said nothing within the time.
    QByteArray nextLine(int milliseconds = 30000);
    // Kills the worker at once, as a crash or a power cut at the keyboard would end it.
    void kill();
    // Waits for the worker to end; true when it ended by itself, successfully.
    bool finish(int milliseconds = 30000);
    QByteArray errors();

private:
    QProcess m_process;
};

// A program operation that the crash runs kill part way.
enum class CrashedOperation
{
    NewUser,
    RemoveUser,
    Backup,
    Restore,
    Compaction,
    Export, // a training file over an earlier one, in a folder of the user's
};

// The first user's cardio design that the export writes.
inline WorkoutNames exportedDesign()
{
    return {QStringLiteral("Coach's Plan"), QStringLiteral("Endurance"), QStringLiteral("Big")};
}

QString nameOf(CrashedOperation operation);

struct CrashTally
{
    int tried = 0;
    int survived = 0; // the database passed every check after the kill
    int lost = 0;     // it did not
    QString firstLoss;
};

// Runs the operation in the worker again and again, each time killed after a random delay (drawn
// from the seed) within the time the operation takes, or for an export every other time once the
// files it writes reach a random size, and checks the database after every kill:
// it passes SQLite's integrity check, every user has either all the rows a new user receives or
// none, and what the operation replaces (the database, the backup, the training file) is either
// the old or the new file, whole. After a killed export, the program's start-up clean-up leaves the
// user's folder holding the user's files alone, as they were.
CrashTally killRepeatedly(CrashedOperation operation, int kills, quint32 seed);

// What became of one removal of a user that ran while another instance saved workouts for that user.
struct RemovalRace
{
    bool removed = false;       // the removal completed (after as many tries as a user would make)
    bool writerRefused = false; // the other instance was told the user is gone and stopped
    int orphans = 0;            // rows of the removed user left in any table
    QStringList told;           // every message either side showed
    int rawTexts = 0;           // of those, the ones passing on the database driver's own words
};

// Removes a user while the worker logs, schedules and designs workouts for that user round after
// round: after the worker's first round and a delay drawn from the seed.
RemovalRace raceRemovalWithSaves(quint32 seed);

} // namespace Korvane::Testing
