/*
 * Resolves the links of a database path and finds the words for why a database cannot be opened or
 * worked on there. The functions look at the file system at the moment of the call and keep
 * nothing between calls. The two that explain a failure return an empty text when they have
 * nothing to report, and their tests run from the particular cause to the general one.
 */
#include "DatabasePath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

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
            // A path that is no link comes back exactly as given, even a relative one; only a
            // followed link is made absolute.
            return links == 0 ? path : QFileInfo(current).absoluteFilePath();
        }
        const QString target = file.symLinkTarget();
        // exists() looks through the whole chain, so a chain that ends in nothing is given up at
        // its first link and the caller gets its own path back.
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
    // isSymLink() looks at the link itself and exists() at what it leads to; both together pick
    // out the dangling link.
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
    // Nothing under the name: the nearest folder on the way that is there says why.
    QString above = file.absolutePath();
    QFileInfo nearest(above);
    // Climbs one folder at a time: for /a/b/c/x.db with only /a there, it tries /a/b/c, then /a/b,
    // and stops at /a. The root ends the climb in any case.
    while (!nearest.exists() && !nearest.isRoot() && above != nearest.absolutePath()) {
        above = nearest.absolutePath();
        nearest = QFileInfo(above);
    }
    const QString folder = QDir::toNativeSeparators(file.absolutePath());
    if (nearest.exists() && !nearest.isDir()) {
        return QStringLiteral("'%1' is a file, not a folder, so it cannot hold the Korvane database '%2'.")
            .arg(QDir::toNativeSeparators(nearest.absoluteFilePath()), shown);
    }
    struct stat status = {};
    // Asked of the system because exists() answers false without a reason. It must come before the
    // test for a missing folder, as a folder behind a closed one looks missing too.
    if (::stat(QFile::encodeName(path).constData(), &status) != 0 && errno == EACCES) {
        return QStringLiteral("The Korvane database '%1' cannot be read: Korvane may not look into the folder '%2'.")
            .arg(shown, QDir::toNativeSeparators(nearest.absoluteFilePath()));
    }
    if (!QFileInfo(file.absolutePath()).isDir()) {
        return QStringLiteral("The folder '%1' that holds the Korvane database does not exist.").arg(folder);
    }
    return QStringLiteral("Could not find file '%1'.").arg(path);
}

QString readOnlyFolder(const QString& path)
{
    const QString folder = QFileInfo(path).absolutePath();
    // Making or replacing files in a folder needs both the right to write and the right to enter
    // it. errno is read only after access() has failed; a failure for another reason, such as a
    // folder that is not there, gives an empty text.
    if (::access(QFile::encodeName(folder).constData(), W_OK | X_OK) == 0 ||
        (errno != EACCES && errno != EROFS && errno != EPERM)) {
        return {};
    }
    return QStringLiteral("The folder '%1' that holds the Korvane database is read-only, so Korvane cannot work on the "
                          "database in it; it has been left as it is. Allow writing to the folder, then try again.")
        .arg(QDir::toNativeSeparators(folder));
}

} // namespace Korvane::DatabasePath
