/*
 * Keeps one set of damaged database files for the whole process and builds the messages that tell
 * of them. Marking, asking and clearing reduce a path to the same absolute key and work on that
 * set behind a mutex. An atomic flag beside the set says whether it holds anything, and it changes
 * only while the mutex is held, after the set has changed.
 */
#include "DatabaseDamage.h"

#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QSet>

#include <atomic>

namespace Korvane::DatabaseDamage {
namespace {

struct Marks
{
    QMutex mutex;
    QSet<QString> files;
    std::atomic<bool> any{false}; // read without the mutex by every statement
};

Marks& marks()
{
    static Marks all;
    return all;
}

// The file as every connection to it names it; none for a connection through a URI, which only reads.
QString keyOf(const QString& path)
{
    if (path.isEmpty() || path.startsWith(QLatin1String("file:")) || path == QLatin1String(":memory:")) {
        return {};
    }
    // Made absolute against the current folder, so "a.db" used in /data and "/data/a.db" give one
    // key.
    return QFileInfo(path).absoluteFilePath();
}

} // namespace

QString words(const QString& path, Found where, const QString& detail)
{
    // Both texts go into one arg() call, so a "%2" inside a file name stays as it is and is not
    // replaced by the detail.
    const QString damaged = QStringLiteral("The Korvane database '%1' is damaged%2.")
                                .arg(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()), detail);
    if (where == Found::AtTheStart) {
        return damaged + QStringLiteral(" It has been left untouched. To get your records back, copy your latest "
                                        "backup (a file ending in .pcw) over it under the same name, then start "
                                        "Korvane again.");
    }
    return damaged + QStringLiteral(" Korvane writes nothing more to it, and has left it as it is. To get your "
                                    "records back, restore your latest backup with Utility > Backup / Restore.");
}

AppError damaged(const QString& path, Found where, const QString& detail)
{
    return AppError(ErrorNumber::DatabaseDamaged, words(path, where, detail));
}

AppError atTheStart(const AppError& error, const QString& path)
{
    // The error's own description is dropped and built anew from the path, without a detail.
    return error.number() == ErrorNumber::DatabaseDamaged ? damaged(path, Found::AtTheStart) : error;
}

void mark(const QString& path)
{
    const QString key = keyOf(path);
    if (key.isEmpty()) {
        return;
    }
    Marks& all = marks();
    const QMutexLocker lock(&all.mutex);
    all.files.insert(key);
    all.any = true;
}

bool anyMarked()
{
    return marks().any;
}

bool marked(const QString& path)
{
    Marks& all = marks();
    // While nothing is marked, neither the key is built nor the mutex taken.
    if (!all.any) {
        return false;
    }
    const QString key = keyOf(path);
    const QMutexLocker lock(&all.mutex);
    return !key.isEmpty() && all.files.contains(key);
}

void clear(const QString& path)
{
    Marks& all = marks();
    const QMutexLocker lock(&all.mutex);
    all.files.remove(keyOf(path));
    // Taken from the set, since other files may still be marked: with two marked, clearing one
    // leaves the flag true, and clearing the second makes it false.
    all.any = !all.files.isEmpty();
}

} // namespace Korvane::DatabaseDamage
