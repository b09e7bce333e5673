/*
 * Runs the worker program as a child process, kills it at drawn moments and judges whether the
 * database, the backup and the exported file outlive that. killRepeatedly builds one CrashSite,
 * times an undisturbed run to learn how long the operation takes, and then for each kill starts a
 * Worker, ends it, clears leftovers, asks the site for damage and resets it, in that order. The
 * site takes digests and file contents before the first run and compares later states with them.
 * raceRemovalWithSaves kills nothing on purpose: it removes a user from this process while a
 * worker keeps saving for that user. The checks reach a database through onFile, whose closing
 * lets SQLite fold the write-ahead log into the file.
 */
#include "WorkerRuns.h"

#include "TestSupport.h"

#include "signin/logic/DatabaseFiles.h"
#include "signin/logic/PCCBackup.h"
#include "users/logic/NewUser.h"
#include "users/logic/UserColumns.h"
#include "users/logic/UserRemoval.h"

#include "logic/WorkoutExport.h"

#include "core/Database.h"
#include "core/Deliverable.h"
#include "core/Schema.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <functional>

namespace Korvane::Testing {

// The start does not wait for the child, so a program that cannot be started shows only later, as
// an empty answer from nextLine.
Worker::Worker(const QStringList& arguments)
{
    m_process.start(QStringLiteral(KORVANE_WORKER), arguments);
}

// Ends a child that is still running when its owner leaves early, as microsecondsOf does when the
// first line is not "ready". No process then goes on writing to the folder.
Worker::~Worker()
{
    if (m_process.state() != QProcess::NotRunning) {
        kill();
    }
}

// Gives the next whole line without its line end, or an empty array when the time is up or the
// child ends without one. Callers take empty as the end of the output.
QByteArray Worker::nextLine(int milliseconds)
{
    QElapsedTimer waited;
    waited.start();
    while (!m_process.canReadLine()) {
        // The limit is for the whole call and not for each wait: with 5000 ms given and 1200
        // already spent on partial output, the next wait gets 3800.
        const int left = milliseconds - static_cast<int>(waited.elapsed());
        if (left <= 0 || !m_process.waitForReadyRead(left)) {
            // Looks once more, because a complete line can have arrived just as the wait gave up.
            return m_process.canReadLine() ? m_process.readLine().trimmed() : QByteArray();
        }
    }
    return m_process.readLine().trimmed();
}

// Waits without a limit after the kill: the caller opens the files next, and a process still
// ending could hold its locks on them.
void Worker::kill()
{
    m_process.kill();
    m_process.waitForFinished(-1);
}

bool Worker::finish(int milliseconds)
{
    // The exit code counts only after a normal exit, so the status is asked first. The worker
    // returns 1 for an AppError and 2 for wrong arguments, and an export stopped by the system at
    // its size limit is no normal exit; all of these give false.
    return m_process.waitForFinished(milliseconds) && m_process.exitStatus() == QProcess::NormalExit &&
           m_process.exitCode() == 0;
}

// Hands over what the child wrote to its error output since the last read, the text of an AppError
// among it. Reading takes it away, so a second call does not repeat it.
QByteArray Worker::errors()
{
    return m_process.readAllStandardError();
}

// The words must match the keys of the worker's operations map; an unknown one makes the worker
// print its usage and return 2.
QString nameOf(CrashedOperation operation)
{
    switch (operation) {
    case CrashedOperation::NewUser:
        return QStringLiteral("newuser");
    case CrashedOperation::RemoveUser:
        return QStringLiteral("removeuser");
    case CrashedOperation::Backup:
        return QStringLiteral("backup");
    case CrashedOperation::Restore:
        return QStringLiteral("restore");
    case CrashedOperation::Compaction:
        return QStringLiteral("compact");
    case CrashedOperation::Export:
        return QStringLiteral("export");
    }
    return {};
}

namespace {

// The one connection name onFile uses. Its calls must not be nested: the inner one would close the
// connection of this name under the outer one.
const QString kCheck = QStringLiteral("crash-check");

// The rows a user has, by user-number column ("table.column") and user number.
using Rows = QMap<QString, int>;

// Counts each user's rows per user column. A table without rows for a user gives no entry rather
// than a zero, and a user without rows anywhere is missing from the map, so a fully removed user
// is not mistaken for a partial one.
QMap<qint32, Rows> rowsByUser(const QSqlDatabase& db)
{
    QMap<qint32, Rows> users;
    for (const auto& [table, column] : UserColumns::all()) {
        Sql::Query counts = Sql::exec(
            QStringLiteral("SELECT %1, count(*) FROM %2 WHERE %1 > 0 GROUP BY %1").arg(column, table), {}, db);
        while (counts.next()) {
            users[counts.value(0).toInt()][table + QLatin1Char('.') + column] = counts.value(1).toInt();
        }
    }
    return users;
}

// The fixed date differs from the current one the worker passes for "newuser". The checks of whole
// users compare row counts and not dates, so users made either way can be compared.
int addLogin(const QSqlDatabase& db, const QString& loginName)
{
    NewUserRecord user;
    user.loginName = loginName;
    user.passwordHash = QStringLiteral("$argon2id$stand-in");
    user.firstName = loginName;
    user.lastName = QStringLiteral("Lee");
    user.birthDate = QDate(1990, 5, 1);
    return NewUserStore::create(db, user, QDate(2026, 3, 10)).userNumber;
}

// Runs the body on a connection of its own to the file; the connection is closed afterwards, the
// last one to close, so that SQLite takes what a killed writer left in the log into the file.
template <class Body> auto onFile(const QString& path, Body&& body)
{
    // Declared before the connection is opened, so it is destroyed after the temporary connection
    // object, also when the body throws. The body must therefore not return a query or a
    // connection, only plain results.
    struct Closer
    {
        ~Closer() { Database::close(kCheck); }
    } closer;
    return body(Database::open(path, kCheck));
}

// One operation's database in a folder of its own, and what must hold of it after every kill.
class CrashSite
{
public:
    // Prepares everything an operation needs to have work to do, and records the state before it.
    // The first user is the model of a whole user, so it must be counted before anything else
    // touches its rows.
    CrashSite(CrashedOperation operation, int kills) : m_operation(operation)
    {
        Schema::create(database());
        onFile(database(), [&](const QSqlDatabase& db) {
            Database::useWriteAheadLog(db);
            addUser(db);
            m_complete = rowsByUser(db).value(1);
            // A removal uses up a user on each completed run. With 20 kills there are 21 more
            // users: one for the timed run and one for each kill, which leaves the first user in
            // place even if every removal completes.
            const int more = operation == CrashedOperation::RemoveUser ? kills + 1 : 1;
            for (int i = 0; i < more; ++i) {
                addUser(db);
            }
            if (operation == CrashedOperation::Compaction) {
                UserRemoval::remove(db, 2, {}); // room for the compaction to win back
            }
            return 0;
        });
        // The user added after the backup makes the database and the backup differ. Without it
        // their digests would be the same, and the old state could not be told from the new.
        if (operation == CrashedOperation::Backup || operation == CrashedOperation::Restore) {
            PCCBackup backup;
            backup.setSourceFile(database());
            backup.setBackupFile(backupFile());
            backup.Backup();
            onFile(database(), [&](const QSqlDatabase& db) { return addUser(db); });
            m_backupDigest = digestOf(backupFile());
        }
        if (operation == CrashedOperation::Export) {
            prepareExport();
        }
        // Taken after all preparation, since the export's setup adds rows too. It stands for the
        // data before the operation, and for a backup also for what the new backup file must hold.
        m_digest = digestOf(database());
        if (operation == CrashedOperation::Restore) {
            // The file alone is enough for a copy here: digestOf has just closed the last
            // connection, which brings the log into it.
            QFile::copy(database(), path(QStringLiteral("Before.mdb")));
        }
    }

    // The arguments of the next run. For an export, killRepeatedly may append a size limit after
    // the training file.
    QStringList arguments()
    {
        QStringList arguments{nameOf(m_operation), m_dir.path()};
        if (m_operation == CrashedOperation::Export) {
            arguments << trainingFile();
        }
        // The highest number is read anew for every run, because a killed removal may or may not
        // have been committed and the last target may be gone.
        if (m_operation == CrashedOperation::RemoveUser) {
            arguments << onFile(database(), [](const QSqlDatabase& db) {
                return Sql::scalar(QStringLiteral("SELECT max(Trainer_Num) FROM TrainerInformation"), {}, db)
                    .toString();
            });
        }
        return arguments;
    }

    // Puts back what a completed run changed, so that every run has something to do.
    void reset()
    {
        // The log and its index go with the database, as a log left from the old file does not
        // belong to the copy. The old file must go first too: QFile::copy does not overwrite.
        if (m_operation == CrashedOperation::Restore) {
            for (const QString& suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")}) {
                QFile::remove(database() + suffix);
            }
            QFile::copy(path(QStringLiteral("Before.mdb")), database());
        }
        if (m_operation == CrashedOperation::Export) {
            writeFile(trainingFile(), m_oldFile);
        }
    }

    // How much the operation writes when it is killed at a moment of its writing; 0: it is killed
    // after a delay.
    qint64 bytesWritten() const { return m_operation == CrashedOperation::Export ? m_newFile.size() : 0; }

    // What a program start does with files a killed run left: it removes its own temporaries. A
    // killed export is cleaned up by the program's own start-up clean-up, which finds its copy in a
    // folder of the user's by the journal alone.
    void removeLeftovers()
    {
        // The program's folder is a setting of the whole process. It points at the site only while
        // the clean-up looks for its journal, and is emptied again afterwards.
        if (m_operation == CrashedOperation::Export) {
            Deliverable::setFolder(m_dir.path());
            DatabaseFiles::removeLeftovers(database());
            Deliverable::setFolder({});
            return;
        }
        const QDir folder(m_dir.path());
        // The backup "Saved.pcw" and the copy "Before.mdb" match neither pattern, so they stay.
        for (const QString& name :
             folder.entryList({QStringLiteral("*.part*"), QStringLiteral("*Save")}, QDir::Files)) {
            QFile::remove(folder.filePath(name));
        }
    }

    // Why the database did not survive; empty when it did.
    QString damage()
    {
        // Asked before opening, because SQLite by default makes an empty database for a missing
        // file, and an empty one passes the integrity check.
        if (!QFileInfo::exists(database())) {
            return QStringLiteral("the database file is gone");
        }
        QString found = onFile(database(), [&](const QSqlDatabase& db) {
            // SQLite answers with the single word "ok" or with rows describing problems, of which
            // the first is reported.
            const QString integrity = Sql::scalar(QStringLiteral("PRAGMA integrity_check"), {}, db).toString();
            if (integrity != QLatin1String("ok")) {
                return QStringLiteral("integrity check: %1").arg(integrity);
            }
            if (m_operation == CrashedOperation::Export) {
                // The export only reads.
                return databaseDigest(db) == m_digest ? QString() : QStringLiteral("the database changed");
            }
            // Every user still present must have exactly the row counts of the first one. A
            // creation or removal cut off halfway shows as a user whose counts differ.
            const QMap<qint32, Rows> users = rowsByUser(db);
            for (auto user = users.cbegin(); user != users.cend(); ++user) {
                if (user.value() != m_complete) {
                    return QStringLiteral("user %1 has part of a user's rows").arg(user.key());
                }
            }
            // Creating and removing users rightly change the data, so whole users are all that can
            // be asked there. For a backup the backup file is checked further down.
            if (m_operation != CrashedOperation::Compaction && m_operation != CrashedOperation::Restore) {
                return QString();
            }
            // A compaction keeps the data; a restore gives the backup's.
            const QByteArray digest = databaseDigest(db);
            // A compaction must give the digest from before. A restore may give that one, when
            // killed before it took effect, or the backup's, which lacks the user added later.
            if (digest != m_digest && (m_operation != CrashedOperation::Restore || digest != m_backupDigest)) {
                return QStringLiteral("the data is neither the old nor the new");
            }
            return QString();
        });
        // Done outside the body above, because digestOf opens the same connection name.
        if (found.isEmpty() && m_operation == CrashedOperation::Backup) {
            const QByteArray backup = digestOf(backupFile());
            if (backup != m_backupDigest && backup != m_digest) {
                found = QStringLiteral("the backup file is neither the old nor the new one");
            }
        }
        if (found.isEmpty() && m_operation == CrashedOperation::Export) {
            found = usersFolderDamage();
        }
        return found;
    }

private:
    // The files of the user's folder that the program did not make, two named as its working copies are.
    static const QStringList& strangers()
    {
        // A clean-up that went by the look of a name would delete the first two, which is why it
        // must go by the journal.
        static const QStringList names{QStringLiteral("Big.trn.abcDEF"), QStringLiteral("Big.trn.QWErty.part"),
                                       QStringLiteral("Notes.txt")};
        return names;
    }

    // A big design of the first user, exported once before (the file in the user's folder) and
    // since given a new note, in a folder of the user's beside files of the user's.
    void prepareExport()
    {
        constexpr int kRows = 5000;
        const WorkoutNames names = exportedDesign();
        // Builds the content in this process from the same design the worker exports, giving the
        // exact bytes to compare with.
        const auto exported = [&names](const QSqlDatabase& db) {
            WorkoutExport exporter(db, {1, WorkoutKind::Cardio, names, {}, {}});
            exporter.writeRows();
            exporter.writeGroups();
            exporter.writeNotes();
            return exporter.content();
        };
        onFile(database(), [&](const QSqlDatabase& db) {
            Transaction transaction(db);
            // The recursive query counts x from 1 to 5000, giving "Treadmill 1" to "Treadmill
            // 5000", so that writing the file takes long enough to be interrupted.
            Sql::exec(QStringLiteral("WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < ?) "
                                     "INSERT INTO CardioDesign (Cardio_ID, Cardio_Type, Cardio_Program, Cardio_Name, "
                                     "Cardio_Exersise, Cardio_Duration, Cardio_Intensity, Cardio_Hr, Cardio_Options, "
                                     "Cardio_Rest, Cardio_TrainerNum) "
                                     "SELECT 3, ?, ?, ?, 'Treadmill ' || x, 30, 70, 140, 'Incline', 2, 1 FROM n"),
                      {kRows, names.type, names.program, names.workout}, db);
            // The order of the bound names follows each statement's columns: program, type,
            // workout here, but workout, type, program for the note below.
            Sql::exec(QStringLiteral("INSERT INTO SaveGroupsLoaded (LoadGroups_TrainerNum, LoadGroups_Program, "
                                     "LoadGroups_Type, LoadGroups_WorkOut, LoadGroups_Groups, LoadGroups_Category) "
                                     "VALUES (1, ?, ?, ?, 'Machines', 'Cardio')"),
                      {names.program, names.type, names.workout}, db);
            Sql::exec(QStringLiteral("INSERT INTO Workout_Notes (Notes_Trainer, Notes_Workout, Notes_Type, "
                                     "Notes_Program, Notes_Text, Notes_Workout_Type) VALUES (1, ?, ?, ?, ?, 2)"),
                      {names.workout, names.type, names.program, QStringLiteral("First version")}, db);
            transaction.commit();
            // The old content must be taken before the note changes and the new one after it;
            // otherwise both would be equal and a finished export would look like an untouched
            // file.
            m_oldFile = exported(db);
            Sql::exec(QStringLiteral("UPDATE Workout_Notes SET Notes_Text = ? WHERE Notes_Trainer = 1"),
                      {QStringLiteral("Second version,\nwritten on two lines")}, db);
            m_newFile = exported(db);
            return 0;
        });
        QDir(m_dir.path()).mkdir(QStringLiteral("Workouts"));
        for (const QString& name : strangers()) {
            writeFile(QDir(usersFolder()).filePath(name), "not ours");
        }
        writeFile(trainingFile(), m_oldFile);
    }

    // Why the user's folder is not as the user left it or as a whole export leaves it; empty when it is.
    QString usersFolderDamage() const
    {
        // Hidden files are listed too, so a leftover whose name begins with a dot is also found.
        QStringList left = QDir(usersFolder()).entryList(QDir::Files | QDir::Hidden);
        if (left.removeAll(QStringLiteral("Big.trn")) != 1) {
            return QStringLiteral("the training file is gone");
        }
        // Both lists are sorted the same way, so only the names count and not the order the folder
        // gives them in.
        QStringList expected = strangers();
        expected.sort();
        left.sort();
        if (left != expected) {
            return QStringLiteral("the user's folder holds %1").arg(left.join(QStringLiteral(", ")));
        }
        for (const QString& name : strangers()) {
            if (readFile(QDir(usersFolder()).filePath(name)) != "not ours") {
                return QStringLiteral("the user's file %1 was changed").arg(name);
            }
        }
        const QByteArray written = readFile(trainingFile());
        return written == m_oldFile || written == m_newFile
                   ? QString()
                   : QStringLiteral("the training file is neither the old nor the new one");
    }

    // Stops the whole test program on failure, as later comparisons would mean nothing without
    // these files.
    static void writeFile(const QString& file, const QByteArray& content)
    {
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly) || out.write(content) != content.size()) {
            qFatal("cannot write %s", qPrintable(file));
        }
    }
    // An unreadable file gives empty content, which differs from "not ours" and so counts as a
    // changed file.
    static QByteArray readFile(const QString& file)
    {
        QFile in(file);
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }

    QString usersFolder() const { return path(QStringLiteral("Workouts")); }
    QString trainingFile() const { return QDir(usersFolder()).filePath(QStringLiteral("Big.trn")); }
    QString path(const QString& name) const { return QDir(m_dir.path()).filePath(name); }
    QString database() const { return path(QStringLiteral("Pacewell-Data.mdb")); }
    QString backupFile() const { return path(QStringLiteral("Saved.pcw")); }

    // The counter rises before use, so the names run "user 1", "user 2" and so on, and no login
    // name comes twice in a site.
    int addUser(const QSqlDatabase& db) { return addLogin(db, QStringLiteral("user %1").arg(++m_users)); }

    // A file that fails the integrity check gets the word "damaged" instead of a digest, so it is
    // reported as a mismatch and its data is not read further.
    QByteArray digestOf(const QString& file)
    {
        return onFile(file, [](const QSqlDatabase& db) {
            return Sql::scalar(QStringLiteral("PRAGMA integrity_check"), {}, db).toString() == QLatin1String("ok")
                       ? databaseDigest(db)
                       : QByteArray("damaged");
        });
    }

    CrashedOperation m_operation;
    QTemporaryDir m_dir;
    // The row counts of one whole user, the measure for all others.
    Rows m_complete;
    QByteArray m_digest;       // the database before the operation
    QByteArray m_backupDigest; // the backup file before the operation
    QByteArray m_oldFile;      // the training file before the export
    QByteArray m_newFile;      // the training file the export writes
    int m_users = 0;
};

// How long the operation takes in the worker, from "ready" to its end: the range of the kills.
qint64 microsecondsOf(CrashSite& site)
{
    // The clock starts at "ready", so the start of the process is not part of the range. A result
    // of -1 means that the operation failed or left damage without any kill.
    Worker worker(site.arguments());
    if (worker.nextLine() != "ready") {
        return -1;
    }
    QElapsedTimer timer;
    timer.start();
    const bool finished = worker.finish();
    const qint64 taken = timer.nsecsElapsed() / 1000;
    site.reset();
    return finished && site.damage().isEmpty() ? taken : -1;
}

} // namespace

// The seed fixes the random draws, but the delays are scaled by a range measured anew on each
// call, so the same seed need not kill at the same moments.
CrashTally killRepeatedly(CrashedOperation operation, int kills, quint32 seed)
{
    CrashTally tally;
    CrashSite site(operation, kills);
    const qint64 range = microsecondsOf(site);
    if (range < 0) {
        // Here one loss is reported with nothing tried, which tells a broken operation from one
        // that a kill broke.
        tally.firstLoss = QStringLiteral("the operation fails without a kill");
        tally.lost = 1;
        return tally;
    }
    QRandomGenerator random(seed);
    for (int i = 0; i < kills; ++i) {
        QString moment;
        if (const qint64 bytes = site.bytesWritten(); bytes > 0 && i % 2 == 1) {
            // Every other kill by the system, once its files grow past a size drawn within what it
            // writes: at a moment of its writing, whatever the machine's speed.
            const qint64 limit = random.bounded(bytes + bytes / 5) + 1;
            // For a file of 1000 bytes the limit lies between 1 and 1200, so some runs finish
            // whole. It is never 0, which the worker takes as no limit.
            moment = QStringLiteral("at %1 bytes").arg(limit);
            Worker worker(site.arguments() << QString::number(limit));
            // The result is not looked at: being stopped by the system and finishing below the
            // limit are both expected.
            worker.finish();
        } else {
            // A range of 1000 microseconds gives delays from 0 to 1200, so some kills come around
            // or after the end of the operation.
            const auto delay = static_cast<unsigned long>(random.bounded(range + range / 5 + 1));
            moment = QStringLiteral("after %1 microseconds").arg(delay);
            Worker worker(site.arguments());
            if (worker.nextLine() == "ready") {
                QThread::usleep(delay);
            }
            worker.kill();
        }
        // The leftovers must go before the check, which counts any extra file in the user's folder
        // as damage. The reset comes last, because it overwrites what the check looks at.
        site.removeLeftovers();
        const QString damage = site.damage();
        ++tally.tried;
        if (damage.isEmpty()) {
            ++tally.survived;
        } else {
            ++tally.lost;
            if (tally.firstLoss.isEmpty()) {
                // The moment and the damage are filled in by one call, so a percent sign in the
                // damage text is not taken for a placeholder.
                tally.firstLoss = QStringLiteral("kill %1 %2: %3").arg(i).arg(moment, damage);
            }
        }
        site.reset();
    }
    return tally;
}

// Two users are made, and only the second is saved for and removed. The result tells whether the
// removal went through, what both sides were told, and how many rows stayed behind.
RemovalRace raceRemovalWithSaves(quint32 seed)
{
    // What SQLite says in its own words, and how the data layer's number reads.
    static const QStringList driverTexts{"database is locked", "database or disk is full", "disk I/O error",
                                         "readonly database", "-2147467259"};
    RemovalRace race;
    QTemporaryDir dir;
    const QString database = QDir(dir.path()).filePath(QStringLiteral("Pacewell-Data.mdb"));
    Schema::create(database);
    const qint32 user = onFile(database, [](const QSqlDatabase& db) {
        Database::useWriteAheadLog(db);
        addLogin(db, QStringLiteral("stays"));
        return addLogin(db, QStringLiteral("removed"));
    });
    Worker worker({QStringLiteral("workouts"), dir.path(), QString::number(user)});
    QByteArray line = worker.nextLine();
    // Waits for the end of the first round, skipping "ready" and "busy" lines. An empty line ends
    // the wait too, so a worker that failed does not hang the test.
    while (!line.isEmpty() && line != "1") {
        line = worker.nextLine();
    }
    // Up to 20 ms. The seven pauses of a round alone take 21 ms, so the removal tends to fall
    // somewhere within the second round.
    QThread::usleep(QRandomGenerator(seed).bounded(20000));
    onFile(database, [&](const QSqlDatabase& db) {
        // Only a busy database is worth another attempt, five in all. Any other error ends the
        // loop with the removal not done, and its text is kept either way.
        for (int attempt = 0; attempt < 5 && !race.removed; ++attempt) {
            try {
                UserRemoval::remove(db, user, {});
                race.removed = true;
            } catch (const AppError& error) {
                race.told << error.description();
                if (error.number() != ErrorNumber::DatabaseBusy) {
                    break;
                }
            }
        }
        return 0;
    });
    // Reads on to the worker's end. Round numbers are passed over, "gone" shows that a save was
    // refused for the missing user, and the five characters of "busy " are cut from the message.
    for (line = worker.nextLine(); !line.isEmpty() && line != "done"; line = worker.nextLine()) {
        race.writerRefused = race.writerRefused || line == "gone";
        if (line.startsWith("busy ")) {
            race.told << QString::fromUtf8(line.mid(5));
        }
    }
    // The worker must have ended before its errors are read, or a late message could be missed.
    worker.finish();
    if (const QByteArray errors = worker.errors().trimmed(); !errors.isEmpty()) {
        race.told << QString::fromUtf8(errors);
    }
    for (const QString& text : std::as_const(race.told)) {
        // Adds one for each message with a raw text in it, even when it contains several.
        race.rawTexts += std::any_of(driverTexts.cbegin(), driverTexts.cend(),
                                     [&](const QString& raw) { return text.contains(raw); });
    }
    // Counted after the worker has ended, so rows from a save that slipped in behind the removal
    // are found. A user without rows gives 0.
    race.orphans = onFile(database, [&](const QSqlDatabase& db) {
        int rows = 0;
        for (const int count : rowsByUser(db).value(user)) {
            rows += count;
        }
        return rows;
    });
    return race;
}

} // namespace Korvane::Testing
