#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace Korvane {

// A file that a copy is written into under a temporary name of ours beside its target, and that is
// then moved over the target in one step, so that the target is always either the old file or the
// whole new one. The file is made empty and, unless it is to be shared like the target, readable by
// its owner alone. While this object holds it, it carries a lock, by which a later run tells a file
// in use from one that a killed run left behind. When the object goes without having moved the
// file into place, the file is removed, with whatever SQLite wrote beside it under its name. Every
// working copy is named in a journal in the program's folder before it is made and until it is gone,
// so that what a killed run left in any folder can be removed by name: a copy that cannot be named
// there is not made. Failures throw AppError.
class WorkingCopy
{
public:
    enum class Access
    {
        OwnerOnly,  // readable and writable by its owner alone
        LikeTarget, // the permissions of the file it replaces, or of a new file of the user's
    };

    // The copy for the target at the path, named "<target>.XXXXXX.part" beside it, the X's chosen to be
    // free: a name no file of the user's is given.
    explicit WorkingCopy(const QString& path, Access access = Access::OwnerOnly);
    ~WorkingCopy();
    WorkingCopy(const WorkingCopy&) = delete;
    WorkingCopy& operator=(const WorkingCopy&) = delete;

    QString path() const { return m_path; }

    // True when the folder of the target takes the names of the target's working copy and of the
    // files SQLite writes beside that copy, which are longer than the target's own.
    static bool nameFits(const QString& target);

    // Writes the content into the file from its start and waits until the disk holds it.
    void write(const QByteArray& content);
    // Makes the file a copy of the file at the source path, byte for byte, and waits until the disk
    // holds it. The source is only read.
    void copyFrom(const QString& source);

    // Moves the file over the target in one step; the target is replaced whole or not at all.
    void moveOver(const QString& target, const QString& failureText);

    // Removes what killed runs left of working copies for the target ("<target>.XXXXXX.part" and
    // the files SQLite wrote beside them): never a file another running copy holds, never a file of
    // another name.
    static void removeLeftovers(const QString& target);

    // What the clean-up of the journal left alone.
    struct Sweep
    {
        QString unread;          // why the journal itself was not read; empty when it was
        QStringList leftInPlace; // each entry that was not a working copy to remove, and why
    };

    // Removes each working copy the journal names that a killed run left, in whatever folder, with
    // the files SQLite wrote beside it: never a file a running copy holds, never a file the journal
    // does not name, and only a regular file at an absolute path with a working copy's name
    // ("<target>.XXXXXX.part"). Everything else the journal names stays where it is, and is taken out
    // of the journal. Never throws.
    static Sweep removeJournalled();
    static QString journalPath();

private:
    QString m_path;
    int m_handle = -1;
};

} // namespace Korvane
