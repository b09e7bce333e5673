#include "DatabasePath.h"

#include <QDir>
#include <QFileInfo>

namespace Korvane::DatabasePath {
namespace {

// More links than any file system follows for one name.
constexpr int kMostLinks = 40;

} // namespace

QString followed(const QString& path)
{
    QString current = path;
    for (int links = 0; links < kMostLinks; ++links) {
        const QFileInfo file(current);
        if (!file.isSymLink()) {
            return links == 0 ? path : QFileInfo(current).absoluteFilePath();
        }
        const QString target = file.symLinkTarget();
        if (target.isEmpty() || !QFileInfo(target).exists()) {
            return path;
        }
        current = target;
    }
    return path;
}

QString missing(const QString& path)
{
    const QFileInfo file(path);
    if (file.isFile()) {
        return {};
    }
    const QString shown = QDir::toNativeSeparators(path);
    if (path.isEmpty()) {
        return QStringLiteral("No database file is named.");
    }
    if (file.isSymLink() && !file.exists()) {
        return QStringLiteral("The Korvane database '%1' is a link to '%2', which does not exist.")
            .arg(shown, QDir::toNativeSeparators(file.symLinkTarget()));
    }
    if (file.isDir()) {
        return QStringLiteral("'%1' is a folder, not the Korvane database file.").arg(shown);
    }
    if (file.exists()) {
        return QStringLiteral("'%1' is not a regular file, so it cannot be the Korvane database.").arg(shown);
    }
    const QFileInfo folder(file.absolutePath());
    if (!folder.isDir()) {
        return QStringLiteral("The folder '%1' that holds the Korvane database does not exist.")
            .arg(QDir::toNativeSeparators(folder.filePath()));
    }
    return QStringLiteral("Could not find file '%1'.").arg(path);
}

} // namespace Korvane::DatabasePath
