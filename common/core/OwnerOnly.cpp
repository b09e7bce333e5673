#include "OwnerOnly.h"

#include <QDir>
#include <QFileInfo>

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

} // namespace Korvane::OwnerOnly
