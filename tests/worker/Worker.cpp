// One operation of the program in a process of its own, for the tests that kill it part way or run
// it beside another instance. The database is "Pacewell-Data.mdb" in the folder given.
//
//   korvane_worker newuser FOLDER          the new-user save, with the starter data
//   korvane_worker removeuser FOLDER USER  the removal of a user
//   korvane_worker backup FOLDER           a backup to "Saved.pcw" in the folder
//   korvane_worker restore FOLDER          a restore from "Saved.pcw" in the folder
//   korvane_worker compact FOLDER          the start-up's compaction
//   korvane_worker write FOLDER USER       an instance signed in as the user: it holds the database
//                                          as a running instance does and adds one task after
//                                          another until a file "stop" appears in the folder
//   korvane_worker workouts FOLDER USER    an instance logging, scheduling, designing and importing
//                                          workouts and saving a display profile and the wizard's
//                                          step for the user, round after round, until it is told the
//                                          user is gone (it then prints "gone") or 1000 rounds end
//   korvane_worker hold FOLDER             another program that has the database open, reading it
//                                          through its write-ahead log, until it is killed
//   korvane_worker copying FOLDER MS       another instance copying the write-ahead log into the file,
//                                          which holds the log's copying for MS milliseconds
//   korvane_worker copyto FOLDER TARGET    a backup to TARGET that stops, waiting to be killed,
//                                          with its copy written and not yet moved into place
//   korvane_worker history FOLDER USER PROFILE LOADS
//                                          the user's display profile loaded LOADS times, one load
//                                          after another, by an instance that then ends without
//                                          closing the database
//   korvane_worker export FOLDER TARGET [BYTES]
//                                          the export of the first user's exported design
//                                          (WorkerRuns.h) as a training file to TARGET; with BYTES,
//                                          killed by the system once a file it writes grows past them
//
// It prints "ready" when the operation begins (the export once its file is about to be written), "done" when it has
// ended, and for "write" and "workouts" the number of tasks or rounds committed after each one. The program's folder is
// the database's, so that its settings and journal lie there.
#include "WorkerRuns.h"

#include "history/logic/DisplayProfiles.h"
#include "history/logic/HistoryLoad.h"
#include "schedule/logic/ScheduleStore.h"
#include "signin/logic/DatabaseFiles.h"
#include "signin/logic/Maintenance.h"
#include "signin/logic/PCCBackup.h"
#include "tasks/logic/Tasks.h"
#include "users/logic/NewUser.h"
#include "users/logic/UserRemoval.h"
#include "wizard/logic/WizardSteps.h"

#include "logic/TrainingFile.h"
#include "logic/WorkoutExport.h"
#include "logic/WorkoutImport.h"
#include "logic/WorkoutStore.h"

#include "core/Database.h"
#include "core/Deliverable.h"
#include "core/UserPresence.h"
#include "core/WorkingCopy.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QThread>
#include <QUuid>

#include <cstdio>
#include <functional>
#include <map>

#include <fcntl.h>
#include <sys/resource.h>

using namespace Korvane;

namespace {

void say(const QByteArray& line)
{
    std::fputs((line + '\n').constData(), stdout);
    std::fflush(stdout);
}

QSqlDatabase openDatabase(const QString& path)
{
    const QSqlDatabase db = Database::open(path);
    Database::useWriteAheadLog(db);
    return db;
}

void newUser(const QString& path, const QStringList&)
{
    const QString name = QUuid::createUuid().toString(QUuid::Id128);
    NewUserRecord user;
    user.loginName = name;
    user.passwordHash = QStringLiteral("$argon2id$stand-in");
    user.firstName = QStringLiteral("Crash");
    user.lastName = name;
    user.birthDate = QDate(1990, 5, 1);
    const QSqlDatabase db = openDatabase(path);
    say("ready");
    NewUserStore::create(db, user, QDate::currentDate());
}

void removeUser(const QString& path, const QStringList& arguments)
{
    const QSqlDatabase db = openDatabase(path);
    say("ready");
    UserRemoval::remove(db, arguments.value(0).toInt(), {});
}

void aim(PCCBackup& backup, const QString& path)
{
    backup.setSourceFile(path);
    backup.setBackupFile(QFileInfo(path).dir().filePath(QStringLiteral("Saved.pcw")));
}

void backup(const QString& path, const QStringList&)
{
    PCCBackup backup;
    aim(backup, path);
    say("ready");
    backup.Backup();
}

void restore(const QString& path, const QStringList&)
{
    PCCBackup backup;
    aim(backup, path);
    say("ready");
    if (backup.Restore().refusal != PCCBackup::RestoreRefusal::None) {
        throw AppError(ErrorNumber::InvalidPropertyValue, QStringLiteral("The restore was refused."));
    }
}

void compact(const QString& path, const QStringList&)
{
    say("ready");
    if (Maintenance::compact(path) != Maintenance::Outcome::Compacted) {
        throw AppError(ErrorNumber::InvalidPropertyValue, QStringLiteral("Another instance has the database."));
    }
}

void write(const QString& path, const QStringList& arguments)
{
    if (!Maintenance::holdForTheRun(path)) {
        throw AppError(ErrorNumber::InvalidPropertyValue, QStringLiteral("Another instance holds the database."));
    }
    TaskStore store(openDatabase(path));
    const TaskStore::Author author{arguments.value(0).toInt(), QStringLiteral("Ann"), QStringLiteral("Lee")};
    const QString stop = QFileInfo(path).dir().filePath(QStringLiteral("stop"));
    say("ready");
    for (int added = 1; !QFile::exists(stop); ++added) {
        store.addOn(author, QDate(2026, 3, 1).addDays(added % 365), QTime(7, 0), QStringLiteral("Task %1").arg(added));
        say(QByteArray::number(added));
        QThread::msleep(5);
    }
}

// The design of the names as a training file, its workout renamed, as another installation sends it.
QByteArray renamedFile(const QSqlDatabase& db, qint32 user, WorkoutKind kind, const WorkoutNames& names,
                       const QString& renamed)
{
    WorkoutExport exporter(db, {user, kind, names, {}, {}});
    exporter.writeRows();
    exporter.writeGroups();
    exporter.writeNotes();
    QByteArray file;
    for (const QString& line : TrainingFile::plainLines(exporter.content())) {
        if (!line.isEmpty()) {
            QStringList fields = line.split(QLatin1Char('|'));
            std::replace(fields.begin(), fields.end(), names.workout, renamed);
            file += TrainingFile::storedLine(fields);
        }
    }
    return file;
}

// One round of "workouts": a logged workout, a scheduled one, a design, a scheduled design, an
// imported design, a display profile and the wizard's step, each its own save as the windows make
// them, with a breath between them as a person at the keyboard leaves (without it the other
// instance's writer could wait on its busy timeout for nothing).
void saveWorkouts(const QSqlDatabase& db, qint32 user, int round)
{
    const WorkoutKind kind = WorkoutKind::Weights;
    const WorkoutStore store(db, *GridKind::of(kind));
    const auto id = [&] { return drawWorkOutId(db, kind); };
    WorkoutToSave workout;
    workout.key = {user,
                   {QStringLiteral("Strength"), QStringLiteral("Base"), QStringLiteral("Day %1").arg(round)},
                   QDate(2026, 1, 1).addDays(round),
                   QTime(7, 0)};
    workout.firstName = QStringLiteral("Ann");
    workout.lastName = QStringLiteral("Lee");
    workout.rows = {{QStringLiteral("Squat"), QStringLiteral("3")}};
    workout.notes = QStringLiteral("Round %1").arg(round);
    const auto breath = [] { QThread::msleep(3); };
    store.save(workout, id);
    breath();
    workout.key.time = QTime(8, 0);
    store.saveOccurrence(workout, id);
    breath();
    workout.designId = round;
    store.saveDesign(workout);
    breath();

    SchedulePlan plan;
    plan.user = user;
    plan.designs.of(kind) = workout.key.names;
    plan.from = workout.key.date;
    plan.time = QTime(9, 0);
    ScheduleStore(db).save(
        plan,
        [&](WorkoutKind, const WorkoutNames& names) {
            return std::optional<DesignToSchedule>(DesignToSchedule{round, names, workout.rows, workout.notes});
        },
        [&](WorkoutKind) { return id(); });
    breath();

    static DesignNumbers numbers;
    SilentProgress progress;
    const WorkoutImport::Result imported =
        WorkoutImport(db, numbers)
            .run(renamedFile(db, user, kind, workout.key.names, QStringLiteral("Imported %1").arg(round)), kind, user,
                 progress);
    if (imported.outcome != WorkoutImport::Outcome::Imported) {
        // A removal between the design's save and its export leaves nothing to export: the import
        // then finds no workout in the file, and the user's being gone is the news.
        UserPresence::require(db, user);
        throw AppError(ErrorNumber::InvalidPropertyValue, imported.message);
    }
    breath();
    DisplayProfiles::Profile profile;
    profile.name = QStringLiteral("Profile %1").arg(round);
    if (DisplayProfiles::save(db, user, profile) != DisplayProfiles::Saved::Stored) {
        throw AppError(ErrorNumber::InvalidPropertyValue, QStringLiteral("The display profile was not stored."));
    }
    breath();
    Wizard::WizardStore(db).saveStep(user, round % Wizard::LastStep + 1, workout.key.date);
    breath();
}

void workouts(const QString& path, const QStringList& arguments)
{
    const QSqlDatabase db = openDatabase(path);
    const qint32 user = arguments.value(0).toInt();
    say("ready");
    for (int round = 1; round <= 1000; ++round) {
        try {
            saveWorkouts(db, user, round);
        } catch (const AppError& error) {
            if (error.number() == ErrorNumber::UserGone) {
                say("gone");
                return;
            }
            if (error.number() != ErrorNumber::DatabaseBusy) {
                throw;
            }
            say("busy " + error.description().toUtf8()); // tried again, as the window offers
        }
        say(QByteArray::number(round));
    }
}

void history(const QString& path, const QStringList& arguments)
{
    const QSqlDatabase db = openDatabase(path);
    say("ready");
    for (int load = arguments.value(2).toInt(); load > 0; --load) {
        if (!History::LoadSelectedProfile(db, arguments.value(0).toInt(), arguments.value(1), {}).found) {
            throw AppError(ErrorNumber::InvalidPropertyValue, QStringLiteral("The user has no such profile."));
        }
    }
}

// Says "ready" when the steps before the file is written are done; from then on, with a limit, the
// system kills the process once a file it writes grows past it, as a crash in the middle of writing.
class ReadyBeforeWriting : public RunProgress
{
public:
    explicit ReadyBeforeWriting(rlim_t limit) : m_limit(limit) {}

    void step(int amount) override
    {
        if ((m_total += amount) != 100) {
            return;
        }
        say("ready");
        if (m_limit > 0) {
            const struct rlimit noCore = {0, 0};
            ::setrlimit(RLIMIT_CORE, &noCore);
            struct rlimit size = {};
            ::getrlimit(RLIMIT_FSIZE, &size);
            size.rlim_cur = m_limit;
            ::setrlimit(RLIMIT_FSIZE, &size);
        }
    }
    void pause() override {}

private:
    rlim_t m_limit;
    int m_total = 0;
};

void exportDesign(const QString& path, const QStringList& arguments)
{
    ReadyBeforeWriting progress(arguments.value(1).toULongLong());
    const WorkoutExport::Result result =
        WorkoutExport(openDatabase(path), {1, WorkoutKind::Cardio, Testing::exportedDesign(), {}, {}})
            .run(arguments.value(0), progress);
    if (result.outcome != WorkoutExport::Outcome::Written) {
        throw AppError(ErrorNumber::InvalidPropertyValue, result.message);
    }
}

void hold(const QString& path, const QStringList&)
{
    const QSqlDatabase db = openDatabase(path);
    Sql::scalar(QStringLiteral("SELECT COUNT(*) FROM sqlite_master"), {}, db);
    say("ready");
    for (;;) {
        QThread::sleep(1);
    }
}

// Holds the lock SQLite's file layer takes to copy the write-ahead log into the file, a byte of the log's index
// beside the database (its "-shm"), as another process does for as long as its copy runs.
void copying(const QString& path, const QStringList& arguments)
{
    constexpr off_t kCopyingLock = 121;
    QFile index(path + QStringLiteral("-shm"));
    struct flock lock = {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = kCopyingLock;
    lock.l_len = 1;
    if (!index.open(QIODevice::ReadWrite) || ::fcntl(index.handle(), F_SETLK, &lock) != 0) {
        throw AppError(ErrorNumber::InvalidPropertyValue, QStringLiteral("The log's index could not be locked."));
    }
    say("ready");
    QThread::msleep(arguments.value(0).toULong());
}

void copyTo(const QString& path, const QStringList& arguments)
{
    const QSqlDatabase db = openDatabase(path);
    WorkingCopy copy(arguments.value(0));
    DatabaseFiles::vacuumInto(db, copy.path());
    say("ready");
    for (;;) {
        QThread::sleep(1);
    }
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const std::map<QString, std::function<void(const QString&, const QStringList&)>> operations{
        {QStringLiteral("newuser"), newUser},     {QStringLiteral("removeuser"), removeUser},
        {QStringLiteral("backup"), backup},       {QStringLiteral("restore"), restore},
        {QStringLiteral("compact"), compact},     {QStringLiteral("write"), write},
        {QStringLiteral("workouts"), workouts},   {QStringLiteral("copyto"), copyTo},
        {QStringLiteral("export"), exportDesign}, {QStringLiteral("history"), history},
        {QStringLiteral("hold"), hold},           {QStringLiteral("copying"), copying},
    };
    const QStringList arguments = QCoreApplication::arguments();
    const auto operation = operations.find(arguments.value(1));
    if (arguments.size() < 3 || operation == operations.end()) {
        std::fputs("usage: korvane_worker newuser|removeuser|backup|restore|compact|write|workouts|hold|copying|copyto|"
                   "export|history FOLDER [USER|TARGET|MS] [PROFILE LOADS]\n",
                   stderr);
        return 2;
    }
    Deliverable::setFolder(arguments.at(2));
    try {
        operation->second(QDir(arguments.at(2)).filePath(QStringLiteral("Pacewell-Data.mdb")), arguments.mid(3));
    } catch (const AppError& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    say("done");
    return 0;
}
