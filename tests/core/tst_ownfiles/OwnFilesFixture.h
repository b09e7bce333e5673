#pragma once

// The own-files tests' fixture: the files of a sandbox and how they are read back.

#include "core/Database.h"
#include "core/ErrorLog.h"

#include <QFile>
#include <QProcess>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Korvane::Testing::OwnFileTests {

// The permission bits of a file or folder, as "0600".
inline QString mode(const QString& path)
{
    struct stat status = {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0) {
        return QStringLiteral("missing");
    }
    return QStringLiteral("0%1").arg(status.st_mode & 0777, 3, 8, QLatin1Char('0'));
}

inline void writeText(const QString& path, const QByteArray& text)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

inline int run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(30000);
    return process.exitCode();
}

} // namespace Korvane::Testing::OwnFileTests
