#include "PCCBackup.h"

#include "signin/logic/DatabaseFiles.h"
#include "signin/logic/InstanceLock.h"

#include "core/AppError.h"
#include "core/Connections.h"
#include "core/Database.h"
#include "core/DatabaseDamage.h"
#include "core/DatabasePath.h"
#include "core/ErrorFrame.h"
#include "core/Helpers.h"
#include "core/RecordCounters.h"
#include "core/Schema.h"
#include "core/SqliteLibrary.h"
#include "core/WorkingCopy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QUrl>

#include <cerrno>
#include <cstring>

#include <sys/stat.h>

namespace Korvane {
namespace {

const QString kSourceConnection = QStringLiteral("korvane-backup-source");
const QString kCopyConnection = QStringLiteral("korvane-backup-copy");

// Why a backup file is refused.
const QString kNotDatabase = QStringLiteral("The file is not a database.");
const QString kOtherProgram = QStringLiteral("The file is a database of another program.");
const QString kNewer = QStringLiteral("The file was written by a newer version of Korvane.");
const QString kDamaged = QStringLiteral("The file is damaged.");
const QString kRestoredDamaged =
    QStringLiteral("The backup was restored as it was, with its damage: some of its records may not be readable. "
                   "Restore a sound backup when you have one.");
const QString kUnreadable = QStringLiteral("The file cannot be read: %1.");
const QString kTooShort = QStringLiteral("The file holds no database: it is empty, or too short to be one.");
// The header every database file begins with is this long: a shorter file holds
// none.
constexpr qint64 kDatabaseHeader = 100;
const QString kCannotTakeMore = QStringLiteral("The file cannot take more records: %1.");

bool isFile(const QString& path)
{
    return !path.isEmpty() && QFileInfo(path).isFile();
}

// Why a name that shows no file may still name one: a folder on the way the
// user may not look into, or another failure than nothing being there, in the
// system's words; empty when nothing is there.
QString unreachable(const QString& path)
{
    struct stat status = {};
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &status) == 0 || errno == ENOENT ||
        errno == ENOTDIR) {
        return {};
    }
    return QString::fromLocal8Bit(std::strerror(errno));
}

// How a backup is read.
enum class Reading
{
    AsItLies, // the file alone, as it lies: SQLite makes and keeps nothing beside
              // it, not even for its log
    WithLog,  // the file with its log beside it: a copy of the program's own,
              // beside which SQLite may write
};

// Opens a file for reading only: nothing is ever written to a backup being
// examined.
QSqlDatabase openForReading(const QString& path, const QString& name, Reading reading)
{
    Database::close(name);
    QSqlError failure;
    {
        QSqlDatabase db = SqliteLibrary::addConnection(name);
        db.setDatabaseName(
            QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded) +
            (reading == Reading::AsItLies ? QStringLiteral("?mode=ro&immutable=1") : QStringLiteral("?mode=ro")));
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=5000"));
        if (db.open()) {
            return db;
        }
        failure = db.lastError();
    }
    Database::close(name);
    throw Database::toAppError(failure);
}

// A backup copied from a database in use may have that database's log beside it
// under its name, holding its latest records: the two are copied beside the
// database, under a working name of the program's own, to be read together.
// None when no log with anything in it lies beside the backup.
std::unique_ptr<WorkingCopy> copiedWithItsLog(const QString& backup, const QString& database)
{
    const QFileInfo log(backup + QStringLiteral("-wal"));
    if (!log.isFile() || log.size() == 0) {
        return nullptr;
    }
    std::unique_ptr<WorkingCopy> copy = DatabaseFiles::plainCopy(backup, database, RefusedWrite::Restore);
    // The log goes under the copy's name, and with it.
    if (!QFile::copy(log.filePath(), copy->path() + QStringLiteral("-wal"))) {
        throw AppError(ErrorNumber::ProviderFailure,
                       QStringLiteral("Could not read '%1'; nothing was restored.").arg(log.filePath()));
    }
    return copy;
}

// Runs the body with a connection of its own, closed afterwards whatever
// happens.
template <class Body> auto withConnection(const QString& name, Body&& body)
{
    try {
        auto result = body();
        Database::close(name);
        return result;
    } catch (...) {
        Database::close(name);
        throw;
    }
}

} // namespace

PCCBackup::PCCBackup() = default;

PCCBackup::~PCCBackup()
{
    discardPrepared();
}

bool PCCBackup::SourceExists() const
{
    return isFile(m_sourceFile);
}

bool PCCBackup::BackupExists() const
{
    return isFile(m_backupFile);
}

QString PCCBackup::safetyCopyPath(const QString& databasePath)
{
    return databasePath + QStringLiteral(".before-restore");
}

QString PCCBackup::defaultBackupPath(const QString& databasePath)
{
    return QFileInfo(databasePath).dir().filePath(QStringLiteral("Pacewell-Data.pcw"));
}

QString PCCBackup::Backup()
{
    if (const QString missing = DatabasePath::missing(m_sourceFile); !missing.isEmpty()) {
        throw AppError(ErrorNumber::FileNotFound, missing);
    }
    const QFileInfo target(m_backupFile);
    if (target.exists() && target.canonicalFilePath() == QFileInfo(m_sourceFile).canonicalFilePath()) {
        throw AppError(ErrorNumber::InvalidPropertyValue, QStringLiteral("The database cannot be backed up over "
                                                                         "itself. Please choose another name."));
    }
    if (!WorkingCopy::nameFits(m_backupFile)) {
        throw AppError(ErrorNumber::InvalidPropertyValue, QStringLiteral("The name of the backup file is too long. "
                                                                         "Please choose a shorter name for the "
                                                                         "backup file; nothing was backed up."));
    }
    const bool damaged = withConnection(kSourceConnection, [&] {
        // The backup's own connection: a disk that refuses what SQLite writes
        // beside the database to open it refuses the backup, no change of the
        // user's.
        QSqlDatabase source;
        DatabaseFiles::refusalsTold(RefusedWrite::Backup, QFileInfo(m_sourceFile).absolutePath(),
                                    [&] { source = Database::open(m_sourceFile, kSourceConnection); });
        if (!DatabaseDamage::marked(m_sourceFile)) {
            try {
                DatabaseFiles::writeCopy(source, m_backupFile, RefusedWrite::Backup);
                return false;
            } catch (const AppError& error) {
                if (error.number() != ErrorNumber::DatabaseDamaged) {
                    throw;
                }
            }
        }
        // A damaged file is copied as it lies, once the file itself holds every
        // change its log holds: the log's pages are copied into it as they are,
        // which reads none of them.
        if (Sql::scalar(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"), {}, source).toInt() != 0) {
            throw DatabaseDamage::damaged(m_sourceFile);
        }
        return true;
    });
    if (!damaged) {
        return {};
    }
    const QString database = QDir::toNativeSeparators(QFileInfo(m_sourceFile).absoluteFilePath());
    const QString backup = QDir::toNativeSeparators(QFileInfo(m_backupFile).absoluteFilePath());
    // A file of the backup's name may be the sound backup that gets the records
    // back: the damaged copy never replaces it.
    if (const QFileInfo existing(m_backupFile); existing.exists() || existing.isSymLink()) {
        throw AppError(ErrorNumber::DatabaseDamaged,
                       QStringLiteral("The Korvane database '%1' is damaged. A copy of it as it is is "
                                      "made only under "
                                      "a new name, so that '%2' stays as it is: it may be the backup "
                                      "that gets your "
                                      "records back. Please choose another name; nothing was backed up.")
                           .arg(database, backup));
    }
    DatabaseFiles::putInPlace(DatabaseFiles::plainCopy(m_sourceFile, m_backupFile, RefusedWrite::Backup), m_backupFile);
    return QStringLiteral("The Korvane database '%1' is damaged, so the backup "
                          "'%2' holds it as it is, damage and all. "
                          "Keep a backup from before the damage: to get your "
                          "records back, restore that one with "
                          "Utility > Backup / Restore.")
        .arg(database, backup);
}

QString PCCBackup::PrepareRestore()
{
    discardPrepared();
    m_foundDamaged = false;
    // A file that is there but may not be read, or that the disk fails to read,
    // is told as that.
    QByteArray head;
    if (QFile probe(m_backupFile); !probe.open(QIODevice::ReadOnly) ||
                                   (head = probe.read(kDatabaseHeader), probe.error() != QFileDevice::NoError)) {
        return kUnreadable.arg(probe.errorString());
    }
    // A file shorter than a database's header holds none, whatever SQLite would
    // make of it: the start of one cut short, or something else.
    if (head.size() < kDatabaseHeader) {
        return QByteArrayLiteral("SQLite format 3\0").startsWith(head) ? kTooShort : kNotDatabase;
    }
    const QString database = DatabasePath::followed(m_sourceFile);
    try {
        m_prepared = std::make_unique<WorkingCopy>(database);
    } catch (const AppError& error) {
        throw retold(error, RefusedWrite::Restore);
    }
    m_preparedFrom = m_backupFile;
    const QString copy = m_prepared->path();
    QString refusal;
    QStringList mendable;
    bool damagedTaken = false;
    try {
        // The backup is read as it lies, or with its log from a copy of the
        // program's own: either way no file is left or made beside it.
        const std::unique_ptr<WorkingCopy> withLog = copiedWithItsLog(m_backupFile, database);
        refusal = withConnection(kSourceConnection, [&] {
            QSqlDatabase backup;
            int version = 0;
            try {
                backup = withLog ? openForReading(withLog->path(), kSourceConnection, Reading::WithLog)
                                 : openForReading(m_backupFile, kSourceConnection, Reading::AsItLies);
                version = Sql::scalar(QStringLiteral("PRAGMA user_version"), {}, backup).toInt();
            } catch (const AppError&) {
                return kNotDatabase; // SQLite cannot read it as a database at all
            }
            if (version <= 0) {
                return kOtherProgram;
            }
            if (version > Schema::currentVersion()) {
                return kNewer;
            }
            // Nothing but the program's own objects of its version: a trigger or a
            // view of the file's own would run inside the program on the family's
            // data. It is read, never run, before anything else reads the file or
            // anything is made of it.
            Schema::ObjectDifferences differences;
            try {
                differences = Schema::objectDifferences(backup, version);
            } catch (const AppError&) {
                return kDamaged;
            }
            if (!differences.isEmpty()) {
                return differences.refusal(kOtherProgram);
            }
            // Sound, and able to take the records saved after the restore.
            RecordCounters::Examined counters;
            bool sound = false;
            try {
                sound =
                    Sql::scalar(QStringLiteral("PRAGMA integrity_check"), {}, backup).toString() == QLatin1String("ok");
                if (sound) {
                    counters = RecordCounters::examine(backup);
                }
            } catch (const AppError&) {
                sound = false;
            }
            if (!sound) {
                // Damage alone, in a file of this version read as it lies: the family may take it so,
                // once told. A file with a log to be read with it, or of an older version that would
                // have to be brought to this one, cannot be taken as it lies.
                if (withLog || version != Schema::currentVersion()) {
                    return kDamaged;
                }
                m_foundDamaged = true;
                if (!m_takeDamaged) {
                    return kDamaged;
                }
                m_prepared->copyFrom(m_backupFile);
                damagedTaken = true;
                return QString();
            }
            if (!counters.full.isEmpty()) {
                return kCannotTakeMore.arg(RecordCounters::fullReason(counters.full));
            }
            mendable = counters.mendable;
            DatabaseFiles::vacuumInto(backup, copy, RefusedWrite::Restore);
            return QString();
        });
        if (refusal.isEmpty() && !damagedTaken) {
            // The copy is brought to this version's tables, as the program would at
            // its next start, and must then hold exactly the tables of a Korvane
            // database. Counters that stood where no further record could be numbered
            // are set right in it, which changes no record.
            refusal = withConnection(kCopyConnection, [&] {
                const QSqlDatabase prepared = Database::open(copy, kCopyConnection);
                try {
                    Schema::prepare(prepared);
                } catch (const AppError& error) {
                    // A disk that refused the copy of the older version the change keeps
                    // is told as that.
                    if (error.number() == ErrorNumber::StorageRefused) {
                        throw retold(error, RefusedWrite::Restore);
                    }
                    return kOtherProgram; // its tables are not the ones the changes
                                          // expect
                }
                if (!Schema::differences(prepared).isEmpty()) {
                    return kOtherProgram;
                }
                if (!mendable.isEmpty()) {
                    RecordCounters::mend(prepared, mendable);
                }
                return QString();
            });
        }
    } catch (...) {
        discardPrepared();
        throw;
    }
    if (!refusal.isEmpty()) {
        discardPrepared();
    } else if (damagedTaken) {
        m_notice = kRestoredDamaged;
    } else if (!mendable.isEmpty()) {
        m_notice = RecordCounters::mendedWords(database, mendable);
    }
    return refusal;
}

PCCBackup::RestoreResult PCCBackup::Restore()
{
    if (!modInterfaceGlobals::FileExists(m_backupFile)) {
        if (const QString why = unreachable(m_backupFile); !why.isEmpty()) {
            return {RestoreRefusal::Unusable, kUnreadable.arg(why), {}};
        }
        return {RestoreRefusal::NoBackupFile, {}, {}};
    }
    if (!m_backupFile.trimmed().endsWith(QLatin1String("pcw"), Qt::CaseSensitive)) {
        return {RestoreRefusal::NotBackupName, {}, {}};
    }
    if (!BackupExists()) {
        return {RestoreRefusal::NotAFile, {}, {}};
    }
    if (m_sourceFile.isEmpty()) {
        return {RestoreRefusal::NoDatabase, {}, {}};
    }
    const QString reason = PrepareRestore();
    if (!reason.isEmpty()) {
        return {m_foundDamaged ? RestoreRefusal::Damaged : RestoreRefusal::Unusable, reason, {}};
    }
    QString notice;
    if (!InstanceLock::program(m_sourceFile).whileAlone(std::chrono::milliseconds(0), [&] { notice = Replace(); })) {
        discardPrepared();
        return {RestoreRefusal::OtherInstance, {}, {}};
    }
    return {RestoreRefusal::None, {}, notice};
}

QString PCCBackup::Replace()
{
    if (!m_prepared || m_preparedFrom != m_backupFile || !QFileInfo::exists(m_prepared->path())) {
        const QString refusal = PrepareRestore();
        if (!refusal.isEmpty()) {
            throw AppError(ErrorNumber::InvalidPropertyValue,
                           QStringLiteral("'%1' cannot be restored. %2").arg(m_backupFile, refusal));
        }
    }
    QStringList closed;
    bool writeAheadLog = false;
    // A database reached through a link is restored where the link leads, and the
    // link stays.
    const QString database = DatabasePath::followed(m_sourceFile);
    const QString safetyCopy = safetyCopyPath(database);
    try {
        // The safety copy waits under its working name until nothing stands in the
        // restore's way: the one a restore kept before stays while this one may
        // still be refused. A damaged database, which SQLite cannot copy, is kept
        // as it lies once no connection has it open.
        std::unique_ptr<WorkingCopy> safety;
        if (!DatabaseDamage::marked(database)) {
            try {
                safety = withConnection(kSourceConnection, [&] {
                    return DatabaseFiles::checkedCopy(Database::open(database, kSourceConnection), safetyCopy,
                                                      RefusedWrite::Restore);
                });
            } catch (const AppError& error) {
                if (error.number() != ErrorNumber::DatabaseDamaged) {
                    throw;
                }
            }
        }

        // Every connection of the program closes before the file is replaced under
        // it: the main window's, and those of the windows and libraries opened
        // since.
        {
            const QSqlDatabase shared = Database::connection();
            writeAheadLog =
                shared.isOpen() &&
                Sql::scalar(QStringLiteral("PRAGMA journal_mode"), {}, shared).toString() == QLatin1String("wal");
        }
        const QString errorConnection = modVtrUtility::errorConnection().connectionName();
        Database::close(errorConnection);
        closed = Database::closeEvery(database);
        DatabaseFiles::checkNotInUse(database,
                                     QStringLiteral("The Korvane database is still open in another program. Please "
                                                    "close it and try again; nothing was restored."));
        if (!safety) {
            safety = DatabaseFiles::plainCopy(database, safetyCopy, RefusedWrite::Restore);
        }
        DatabaseFiles::putInPlace(std::move(safety), safetyCopy);
        m_prepared->moveOver(database, QStringLiteral("Could not put the restored database in place"));
        DatabaseDamage::clear(database);
    } catch (...) {
        discardPrepared(); // a new attempt examines the backup again
        DatabaseFiles::reopen(database, closed, writeAheadLog);
        throw;
    }
    const QString notice = m_notice;
    discardPrepared();
    return notice;
}

void PCCBackup::discardPrepared()
{
    // The copy goes with whatever was written beside it under its name (its
    // journal, a kept version).
    m_prepared.reset();
    m_preparedFrom.clear();
    m_notice.clear();
}

} // namespace Korvane
