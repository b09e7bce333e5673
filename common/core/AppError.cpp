/*
 * Turns failed database and file writes into errors whose text tells the user what went wrong,
 * what state the data is in and what to do next. A storage refusal starts from the problem the
 * caller reported, which the present state of the disk may override, and joins a cause to the
 * outcome of the refused action. The error also keeps the problem and folder, so that it can be
 * worded again for another action.
 */
#include "AppError.h"

#include "DiskState.h"

#include <QDir>
#include <QStorageInfo>

namespace Korvane {

// The text is built from m_description because the parameter has already been moved from. The
// description is filled in last, so a %1 inside it stays as it is.
AppError::AppError(qint32 number, QString description)
    : m_number(number), m_description(std::move(description)),
      m_what(QStringLiteral("Error %1: %2").arg(number).arg(m_description).toUtf8())
{}

// Read-only wins over lack of space. A negative count means the space is unknown and leaves the
// reported problem standing, while 0 bytes gives Full.
StorageProblem storageProblemOf(StorageProblem reported, bool readOnlyDisk, qint64 bytesAvailable)
{
    if (readOnlyDisk) {
        return StorageProblem::ReadOnly;
    }
    return bytesAvailable >= 0 && bytesAvailable < kNearlyFull ? StorageProblem::Full : reported;
}

AppError storageRefused(StorageProblem reported, const QString& folder, RefusedWrite what)
{
    const QStorageInfo disk(folder);
    // An empty folder or one with no valid volume cannot be checked, so the reported problem
    // stands.
    const StorageProblem problem = !folder.isEmpty() && disk.isValid()
                                       ? storageProblemOf(reported, disk.isReadOnly(), disk.bytesAvailable())
                                       : reported;
    // Indexed by StorageProblem, as is unnamed below: both must follow the order of its
    // enumerators.
    static const char* const causes[] = {
        "The disk that holds the folder %1 is full",
        "The folder %1 or its files are read-only",
        "The disk that holds the folder %1 failed to write",
    };
    // Indexed by RefusedWrite, in the order of its enumerators. Each text continues the cause's
    // sentence, hence the leading comma.
    static const char* const outcomes[] = {
        ", so this change was not saved and the data there is as it was. Make room or allow writing there, then "
        "save again: what you entered is still in the window.",
        ", so the backup was not written and the database is as it was. Make room or allow writing there, or "
        "choose another folder, then back up again.",
        ", so nothing was exported, and a file the export would have replaced is as it was. Make room or allow "
        "writing there, then export again.",
        ", so the database was not compacted and is as it was. Make room or allow writing there; Korvane compacts "
        "it at a later start.",
        ", so nothing was restored and the database is as it was. Make room or allow writing there, then restore "
        "again.",
    };
    // A refusal whose folder is not known names none.
    static const char* const unnamed[] = {
        "The disk is full",
        "The files being written are read-only",
        "The disk failed to write",
    };
    const QString cause =
        folder.isEmpty() ? QString::fromLatin1(unnamed[static_cast<int>(problem)])
                         : QString::fromLatin1(causes[static_cast<int>(problem)]).arg(QDir::toNativeSeparators(folder));
    AppError error(ErrorNumber::StorageRefused, cause + QLatin1String(outcomes[static_cast<int>(what)]));
    error.m_problem = problem;
    error.m_folder = folder;
    return error;
}

// The disk is looked at again, so the cause may differ from the first telling. Errors of other
// numbers come back unchanged.
AppError retold(const AppError& refused, RefusedWrite what)
{
    return refused.number() == ErrorNumber::StorageRefused
               ? storageRefused(refused.storageProblem(), refused.storageFolder(), what)
               : refused;
}

AppError databaseBusy()
{
    return AppError(ErrorNumber::DatabaseBusy,
                    QStringLiteral("Another Korvane window is writing to the database just now, so this change was "
                                   "not made. Wait a moment, then try again."));
}

} // namespace Korvane
