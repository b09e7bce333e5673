#pragma once

#include <QString>

#include <memory>

namespace Korvane {

class WorkingCopy;

// The file work of the backup window. A backup is a consistent copy of the database file, taken
// while the program has it open; a restore puts a backup's data in the database file's place, once
// the backup has shown itself to be a sound Korvane database this program can open, and only while
// no other instance of the program has the database (InstanceLock).
class PCCBackup
{
public:
    // What stands in the way of a restore; nothing has then been changed.
    enum class RestoreRefusal
    {
        None,          // restored
        NoBackupFile,  // nothing has the backup's name
        NotBackupName, // the backup's name does not end in "pcw"
        NotAFile,      // the backup's name is a folder's
        NoDatabase,    // no database path is given
        OtherInstance, // another running instance of the program has the database
        Unusable,      // not a sound Korvane database of a version this program knows: see reason
        Damaged,       // a Korvane database of this version that fails SQLite's integrity check: see reason;
                       // restored only once the family takes it as it lies (takeDamaged)
    };
    struct RestoreResult
    {
        RestoreRefusal refusal = RestoreRefusal::None;
        QString reason;
        // Of a restore that took place: what was set right in the restored data, in words; empty for nothing.
        QString notice;
    };

    PCCBackup();
    ~PCCBackup();
    PCCBackup(const PCCBackup&) = delete;
    PCCBackup& operator=(const PCCBackup&) = delete;

    // Copies the database SourceFile to BackupFile, replacing a file of that name. The copy is
    // written beside BackupFile and moved into place only when complete and checked. A database found
    // damaged (DatabaseDamage), where no sound copy can be made, is copied as it lies, byte for byte:
    // returns then the words that say the backup holds its damage; empty for a sound backup. Throws
    // AppError when it fails; a file already under the backup's name is then left as it was.
    QString Backup();

    QString BackupFile() const { return m_backupFile; }
    void setBackupFile(const QString& path) { m_backupFile = path; }
    QString SourceFile() const { return m_sourceFile; }
    void setSourceFile(const QString& path) { m_sourceFile = path; }

    // Checks BackupFile, only reading it, and copies it beside the database: it must be a database of
    // Korvane of a version this program knows, holding that version's own objects and nothing else (no
    // trigger, view, index or table of its own; none of its statements is run), passing SQLite's
    // integrity check, and able to number further records (RecordCounters: counters that can be set
    // right without changing a record are, in the copy). The backup is read as it lies, and nothing is
    // made or left beside it; one with its log beside it is read with that log, from a copy beside the
    // database. Returns the empty text when the copy is ready to be restored, otherwise why the file is
    // refused (the copy is then gone and nothing else has changed). Throws AppError when the copy cannot
    // be made.
    QString PrepareRestore();

    // The family was told that the backup holds damage and wants it restored all the same: the next
    // restore of a backup of this version that fails only SQLite's integrity check puts it in place
    // byte for byte, as it lies, its counters unexamined.
    void takeDamaged(bool take) { m_takeDamaged = take; }

    // Restores BackupFile over SourceFile (the file it leads to, when it is a link): checks the names
    // and the backup (PrepareRestore), then, with the database to this instance alone, copies the
    // current database for the safety copy beside it (a damaged one byte for byte, as it lies), closes
    // the program's connections and, once nothing else stands in the way, puts the safety copy in place
    // and moves the checked copy over the database file in one step. Throws AppError when a step fails;
    // the database file, the safety copy an earlier restore kept and the program's connection are then
    // as they were. A disk that refuses is told in the words of a restore.
    RestoreResult Restore();

    // True when the path names an existing file; never throws.
    bool SourceExists() const;
    bool BackupExists() const;

    // Where a restore keeps the database it replaces.
    static QString safetyCopyPath(const QString& databasePath);
    // The backup the window offers first: "Pacewell-Data.pcw" beside the database.
    static QString defaultBackupPath(const QString& databasePath);

private:
    // The swap of Restore(), from the copy PrepareRestore made (making it first when there is none):
    // returns what was set right in it. Throws AppError when the backup is refused or a step fails.
    QString Replace();
    void discardPrepared();

    QString m_backupFile;
    QString m_sourceFile;
    std::unique_ptr<WorkingCopy> m_prepared; // the checked copy waiting beside the database
    QString m_preparedFrom;                  // the backup file it was made from
    QString m_notice;                        // what was set right in it (RestoreResult::notice)
    bool m_takeDamaged = false;              // a damaged backup is restored as it lies
    bool m_foundDamaged = false;             // the last check refused the backup for its damage alone
};

} // namespace Korvane
