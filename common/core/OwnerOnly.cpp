#include "OwnerOnly.h"

#include <QDir>
#include <QFileInfo>

#include <sys/prctl.h>
#include <sys/resource.h>

namespace Korvane::OwnerOnly {

bool makeFolder(const QString& path)
{
    const QString folder = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    if (QFileInfo(folder).isDir()) {
        return true;
    }
    const QString parent = QFileInfo(folder).path();
    if (parent == folder || !makeFolder(parent)) {
        return false;
    }
    return QDir().mkdir(folder, FolderMode) || QFileInfo(folder).isDir();
}

void keepMemoryOutOfFiles()
{
    const rlimit none{0, 0};
    ::setrlimit(RLIMIT_CORE, &none);
    ::prctl(PR_SET_DUMPABLE, 0, 0, 0, 0);
}

} // namespace Korvane::OwnerOnly
