#pragma once

#include <QString>
#include <exception>

namespace Korvane {

// Why the disk refused a write.
enum class StorageProblem
{
    Full,
    ReadOnly,
    WriteFailed,
};

// What a refused write was writing, for the words of its message.
enum class RefusedWrite
{
    Change,     // a change entered in a window, still there to be saved again
    Backup,     // a backup of the database
    Export,     // a file written from what the program holds (an exported workout, a report's pages)
    Compaction, // the compacted copy of the database
    Restore,    // a backup's data put in the database's place
};

// Error numbers the program tells apart. Failures of the data layer and of component creation are
// mapped onto these, so that messages and the error log read the same whatever went wrong below.
namespace ErrorNumber {
constexpr qint32 Overflow = 6;
constexpr qint32 TypeMismatch = 13;
constexpr qint32 FileNotFound = 53;
constexpr qint32 InvalidPropertyValue = 380;
constexpr qint32 CannotCreateObject = 429;
constexpr qint32 InvalidPicture = 481;
constexpr qint32 UnsupportedProperty = 438;
constexpr qint32 ConnectionClosed = 3709;
constexpr qint32 ProviderFailure = -2147467259;   // 0x80004005
constexpr qint32 ComponentsMissing = -2147024769; // 0x8007007F
constexpr qint32 OutOfIdentifiers = 9001;
constexpr qint32 UnexpectedFailure = 9002;
// The signed-in user is no longer in the database: the session cannot go on (ErrorFrame).
constexpr qint32 UserGone = 9003;
// The disk refused a write (full, read-only, failing): nothing was saved, the same save may be tried
// again once the cause is gone. Told in words, not reported as a fault of the program (ErrorFrame).
constexpr qint32 StorageRefused = 9004;
// Another connection holds the database for writing longer than the busy timeout waits.
constexpr qint32 DatabaseBusy = 9005;
// The database file is damaged: nothing more is written to it, and its words say how to get the records
// back (DatabaseDamage).
constexpr qint32 DatabaseDamaged = 9006;
// The database numbers no further records: a table's counter or its records stand at the end of the
// numbers there are (RecordCounters). Not a disk that is full.
constexpr qint32 NoMoreRecords = 9007;
} // namespace ErrorNumber

// The one failure type of the program: an error number and its description. Every step of an
// error frame catches it; the data layer and the component loader throw it.
class AppError : public std::exception
{
public:
    AppError(qint32 number, QString description);

    qint32 number() const { return m_number; }
    const QString& description() const { return m_description; }
    const char* what() const noexcept override { return m_what.constData(); }

    // Of a refused write (storageRefused()): why the disk refused, and the folder it refused in.
    StorageProblem storageProblem() const { return m_problem; }
    const QString& storageFolder() const { return m_folder; }

private:
    friend AppError storageRefused(StorageProblem, const QString&, RefusedWrite);

    qint32 m_number;
    QString m_description;
    QByteArray m_what;
    StorageProblem m_problem = StorageProblem::WriteFailed;
    QString m_folder;
};

// The one message of a refused write to a file in the folder: what happened, that nothing was
// saved, and what to do before trying again.
AppError storageRefused(StorageProblem problem, const QString& folder, RefusedWrite what = RefusedWrite::Change);
// The same refusal told in the words of what was being written.
AppError retold(const AppError& refused, RefusedWrite what);

// The one message of a database another Korvane window is writing to.
AppError databaseBusy();

} // namespace Korvane
