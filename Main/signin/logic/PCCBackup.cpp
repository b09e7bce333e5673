#include "PCCBackup.h"

#include "signin/logic/DatabaseFiles.h"
#include "signin/logic/InstanceLock.h"

#include "core/AppError.h"
#include "core/Connections.h"
#include "core/Database.h"
#include "core/DatabasePath.h"
#include "core/ErrorFrame.h"
#include "core/Helpers.h"
#include "core/Schema.h"
#include "core/SqliteLibrary.h"
#include "core/WorkingCopy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>

namespace Korvane {
namespace {

const QString kSourceConnection = QStringLiteral("korvane-backup-source");
const QString kCopyConnection = QStringLiteral("korvane-backup-copy");

// Why a backup file is refused.
const QString kNotDatabase = QStringLiteral("The file is not a database.");
const QString kOtherProgram = QStringLiteral("The file is a database of another program.");
const QString kNewer = QStringLiteral("The file was written by a newer version of Korvane.");
const QString kDamaged = QStringLiteral("The file is damaged.");
const QString kNameTooLong =
    QStringLiteral("The name of the backup file is too long to be read. Please give the backup file a shorter name.");

bool isFile(const QString& path)
{
    return !path.isEmpty() && QFileInfo(path).isFile();
}

// Opens a file for reading only: nothing is ever written to a backup being examined.
QSqlDatabase openForReading(const QString& path, const QString& name)
{
    Database::close(name);
    QSqlError failure;
    {
        QSqlDatabase db = SqliteLibrary::addConnection(name);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=5000"));
        if (db.open()) {
            return db;
        }
        failure = db.lastError();
    }
    Database::close(name);
    throw Database::toAppError(failure);
}

// Runs the body with a connection of its own, closed afterwards whatever happens.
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

void PCCBackup::Backup()
{
    if (const QString missing = DatabasePath::missing(m_sourceFile); !missing.isEmpty()) {
        throw AppError(ErrorNumber::FileNotFound, missing);
    }
    const QFileInfo target(m_backupFile);
    if (target.exists() && target.canonicalFilePath() == QFileInfo(m_sourceFile).canonicalFilePath()) {
        throw AppError(ErrorNumber::InvalidPropertyValue,
                       QStringLiteral("The database cannot be backed up over itself. Please choose another name."));
    }
    if (!WorkingCopy::nameFits(m_backupFile)) {
        throw AppError(ErrorNumber::InvalidPropertyValue,
                       QStringLiteral("The name of the backup file is too long. Please choose a shorter name for the "
                                      "backup file; nothing was backed up."));
    }
    withConnection(kSourceConnection, [&] {
        // The backup's own connection: a disk that refuses what SQLite writes beside the database to
        // open it refuses the backup, no change of the user's.
        QSqlDatabase source;
        DatabaseFiles::refusalsTold(RefusedWrite::Backup, QFileInfo(m_sourceFile).absolutePath(),
                                    [&] { source = Database::open(m_sourceFile, kSourceConnection); });
        DatabaseFiles::writeCopy(source, m_backupFile, RefusedWrite::Backup);
        return true;
    });
}

QString PCCBackup::PrepareRestore()
{
    discardPrepared();
    // SQLite reads the backup with the files beside it under its name, which are longer still.
    if (!WorkingCopy::nameFits(m_backupFile, WorkingCopy::Naming::Fixed)) {
        return kNameTooLong;
    }
    m_prepared = std::make_unique<WorkingCopy>(DatabasePath::followed(m_sourceFile));
    m_preparedFrom = m_backupFile;
    const QString copy = m_prepared->path();
    QString refusal;
    try {
        refusal = withConnection(kSourceConnection, [&] {
            QSqlDatabase backup;
            int version = 0;
            try {
                backup = openForReading(m_backupFile, kSourceConnection);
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
            // Nothing but the program's own objects of its version: a trigger or a view of the file's
            // own would run inside the program on the family's data. It is read, never run, before
            // anything else reads the file or anything is made of it.
            Schema::ObjectDifferences differences;
            try {
                differences = Schema::objectDifferences(backup, version);
            } catch (const AppError&) {
                return kDamaged;
            }
            if (!differences.isEmpty()) {
                return differences.refusal(kOtherProgram);
            }
            try {
                if (Sql::scalar(QStringLiteral("PRAGMA integrity_check"), {}, backup).toString() !=
                    QLatin1String("ok")) {
                    return kDamaged;
                }
            } catch (const AppError&) {
                return kDamaged;
            }
            DatabaseFiles::vacuumInto(backup, copy);
            return QString();
        });
        if (refusal.isEmpty()) {
            // The copy is brought to this version's tables, as the program would at its next start,
            // and must then hold exactly the tables of a Korvane database.
            refusal = withConnection(kCopyConnection, [&] {
                const QSqlDatabase prepared = Database::open(copy, kCopyConnection);
                try {
                    Schema::prepare(prepared);
                } catch (const AppError&) {
                    return kOtherProgram; // its tables are not the ones the changes expect
                }
                return Schema::differences(prepared).isEmpty() ? QString() : kOtherProgram;
            });
        }
    } catch (...) {
        discardPrepared();
        throw;
    }
    if (!refusal.isEmpty()) {
        discardPrepared();
    }
    return refusal;
}

PCCBackup::RestoreResult PCCBackup::Restore()
{
    if (!modInterfaceGlobals::FileExists(m_backupFile)) {
        return {RestoreRefusal::NoBackupFile, {}};
    }
    if (!m_backupFile.trimmed().endsWith(QLatin1String("pcw"), Qt::CaseSensitive)) {
        return {RestoreRefusal::NotBackupName, {}};
    }
    if (!BackupExists()) {
        return {RestoreRefusal::NotAFile, {}};
    }
    if (m_sourceFile.isEmpty()) {
        return {RestoreRefusal::NoDatabase, {}};
    }
    const QString reason = PrepareRestore();
    if (!reason.isEmpty()) {
        return {RestoreRefusal::Unusable, reason};
    }
    if (!InstanceLock::program(m_sourceFile).whileAlone(std::chrono::milliseconds(0), [this] { Replace(); })) {
        discardPrepared();
        return {RestoreRefusal::OtherInstance, {}};
    }
    return {};
}

void PCCBackup::Replace()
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
    // A database reached through a link is restored where the link leads, and the link stays.
    const QString database = DatabasePath::followed(m_sourceFile);
    const QString safetyCopy = safetyCopyPath(database);
    try {
        // The safety copy waits under its working name until nothing stands in the restore's way:
        // the one a restore kept before stays while this one may still be refused.
        std::unique_ptr<WorkingCopy> safety = withConnection(kSourceConnection, [&] {
            return DatabaseFiles::checkedCopy(Database::open(database, kSourceConnection), safetyCopy);
        });

        // Every connection of the program closes before the file is replaced under it: the main
        // window's, and those of the windows and libraries opened since.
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
        DatabaseFiles::putInPlace(std::move(safety), safetyCopy, database);
        m_prepared->moveOver(database, QStringLiteral("Could not put the restored database in place"));
    } catch (...) {
        discardPrepared(); // a new attempt examines the backup again
        DatabaseFiles::reopen(database, closed, writeAheadLog);
        throw;
    }
    discardPrepared();
}

void PCCBackup::discardPrepared()
{
    // The copy goes with whatever was written beside it under its name (its journal, a kept version).
    m_prepared.reset();
    m_preparedFrom.clear();
}

} // namespace Korvane
