/*
 * Helpers for tests that write files into the sandbox and count the rows of a database file, along
 * with the message expected when a file is refused as a backup.
 */
#pragma once

// The backup tests' fixture: the sandbox's databases and backups, and how they are read back.

#include "core/Database.h"

#include <QFile>
#include <QTest>

namespace Korvane::Testing::BackupTests {

inline const QString kInvalidBackup = QStringLiteral(
    "The backup file specified does not appear to be a valid backup file. Please locate a valid backup file.If you "
    "are still having difficulties, consult the help system.");

inline void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // On failure this leaves the helper and not the calling test, which goes on with its next
    // line.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

inline int rows(const QString& path, const QString& table)
{
    const QString name = QStringLiteral("count");
    int count = -1;
    {
        // The handle lives in an inner block because Qt wants no copy of a connection left when it
        // is removed. The separate connection name keeps the program's own connection untouched.
        const QSqlDatabase db = Database::open(path, name);
        count = Sql::scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table), {}, db).toInt();
    }
    Database::close(name);
    return count;
}

} // namespace Korvane::Testing::BackupTests
