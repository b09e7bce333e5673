// The family's files readable by their owner alone, however they come to be, and no core file written.
#include "TestOwnFiles.h"

#include "TestSupport.h"

#include "core/Connections.h"
#include "core/Database.h"
#include "core/ErrorLog.h"
#include "core/IniFile.h"
#include "core/OwnerOnly.h"
#include "core/Schema.h"
#include "signin/logic/Compaction.h"
#include "signin/logic/Maintenance.h"
#include "signin/logic/PCCBackup.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// A database of the first version, before any change to its tables.
void makeFirstVersion(const QString& path)
{
    QFile::remove(path);
    const QString name = QStringLiteral("first-version");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        QVERIFY(db.open());
        Sql::execScript(Schema::schemaScript(), db);
        Sql::exec(QStringLiteral("PRAGMA user_version = 1"), {}, db);
    }
    Database::close(name);
}

} // namespace

void TestOwnFiles::filesAreTheOwnersAlone_data()
{
    QTest::addColumn<QString>("operation");
    QTest::newRow("new database") << "create";
    QTest::newRow("backup") << "backup";
    QTest::newRow("restore") << "restore";
    QTest::newRow("compaction") << "compact";
    QTest::newRow("schema change") << "migrate";
    QTest::newRow("new settings file") << "settings";
    QTest::newRow("database laid down by the build") << "build database";
    QTest::newRow("settings file laid down by the build") << "build settings";
}

void TestOwnFiles::filesAreTheOwnersAlone()
{
    QFETCH(QString, operation);
    Testing::Sandbox sandbox(false);
    const QString database = sandbox.databasePath();
    QFile::setPermissions(database, OwnerOnly::FileMode);
    QMap<QString, QString> expected; // path -> mode
    if (operation == QLatin1String("create")) {
        const QString path = sandbox.path(QStringLiteral("Data/Pacewell-Data.mdb"));
        Schema::create(path);
        expected = {{path, "0600"}, {sandbox.path(QStringLiteral("Data")), "0700"}};
    } else if (operation == QLatin1String("backup") || operation == QLatin1String("restore")) {
        PCCBackup files;
        files.setSourceFile(database);
        files.setBackupFile(PCCBackup::defaultBackupPath(database));
        files.Backup();
        expected = {{files.BackupFile(), "0600"}};
        if (operation == QLatin1String("restore")) {
            QCOMPARE(files.Restore().refusal, PCCBackup::RestoreRefusal::None);
            expected.insert(database, "0600");
            expected.insert(PCCBackup::safetyCopyPath(database), "0600");
        }
    } else if (operation == QLatin1String("compact")) {
        Compaction::compact(database);
        expected = {{database, "0600"}};
    } else if (operation == QLatin1String("migrate")) {
        makeFirstVersion(database);
        QFile::setPermissions(database, OwnerOnly::FileMode);
        modVtrUtility::OpenConnections();
        QVERIFY(Database::connection().isOpen());
        expected = {{database, "0600"},
                    {database + QStringLiteral("-wal"), "0600"},
                    {Schema::keptCopyPath(database, 1), "0600"}};
    } else if (operation == QLatin1String("settings")) {
        const QString ini = sandbox.path(QStringLiteral("JVQUtil.ini"));
        QVERIFY(IniFile::setValue(ini, QStringLiteral("ErrorReport"), QStringLiteral("Password"),
                                  QStringLiteral("Velvet Thunderbolt")));
        expected = {{ini, "0600"}};
    } else if (operation == QLatin1String("build database")) {
        const QString path = sandbox.path(QStringLiteral("Korvane/Data/Pacewell-Data.mdb"));
        QCOMPARE(run(QStringLiteral(KORVANE_DB_TOOL), {QStringLiteral("ensure"), path}), 0);
        expected = {{path, "0600"}, {sandbox.path(QStringLiteral("Korvane/Data")), "0700"}};
    } else {
        const QString ini = sandbox.path(QStringLiteral("Korvane/JVQUtil.ini"));
        QCOMPARE(run(QStringLiteral(KORVANE_CMAKE_COMMAND),
                     {QStringLiteral("-DSOURCE=" KORVANE_SOURCE_DIR "/Main/JVQUtil.ini"),
                      QStringLiteral("-DDEST=") + ini, QStringLiteral("-DOWNER_ONLY=ON"), QStringLiteral("-P"),
                      QStringLiteral(KORVANE_SOURCE_DIR "/cmake/CopyIfMissing.cmake")}),
                 0);
        expected = {{ini, "0600"}};
    }
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        QVERIFY2(mode(it.key()) == it.value(), qPrintable(it.key() + QStringLiteral(": ") + mode(it.key())));
    }
}

// The program's memory, which holds the signed-in user's secrets, never reaches a core file, however
// large a one the system would allow it: the program, started in a folder of its own, says so of itself.
void TestOwnFiles::programWritesNoCoreFile()
{
    QTemporaryDir folder;
    const QString program = folder.filePath(QStringLiteral("JVQMan"));
    if (::link(KORVANE_PROGRAM, QFile::encodeName(program).constData()) != 0) {
        QVERIFY(QFile::copy(QStringLiteral(KORVANE_PROGRAM), program));
    }
    rlimit allowed{};
    ::getrlimit(RLIMIT_CORE, &allowed);
    const rlimit before = allowed;
    allowed.rlim_cur = allowed.rlim_max;
    ::setrlimit(RLIMIT_CORE, &allowed);
    const auto restore = qScopeGuard([&] { ::setrlimit(RLIMIT_CORE, &before); });
    QProcess running;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    running.setProcessEnvironment(environment);
    running.start(program, {});
    QVERIFY(running.waitForStarted());
    const auto end = qScopeGuard([&] {
        running.kill();
        running.waitForFinished();
    });
    const QString limits = QStringLiteral("/proc/%1/limits").arg(running.processId());
    static const QRegularExpression none(QStringLiteral("^Max core file size +0 +0 "),
                                         QRegularExpression::MultilineOption);
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            QFile file(limits);
            return file.open(QIODevice::ReadOnly) && none.match(QString::fromLatin1(file.readAll())).hasMatch();
        }(),
        10000);
    if (::geteuid() != 0) {
        // Not to be read or traced by another process of the user: the system gives its files to root.
        QCOMPARE(QFileInfo(QStringLiteral("/proc/%1/status").arg(running.processId())).ownerId(), 0u);
    }
}
