// A commit on a disk too full for the write-ahead log's index (the "-shm" file every connection maps):
// refused in the words of a full disk, nothing of it in the database or its log, and saved once there is
// room again; never a crash, on a real small disk of 1 KB blocks too.
#include "core/AppError.h"
#include "core/Database.h"
#include "core/WalIndexRoom.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

using namespace Korvane;

namespace {

const QString kConnection = QStringLiteral("full-disk");

// The bytes of every file that a disk of the test has room for, from the start of the file.
off_t roomOnTheDisk = 0;

int allocateWithinTheRoom(int, off_t offset, off_t length)
{
    return offset + length > roomOnTheDisk ? ENOSPC : 0;
}

QString newDatabase(const QString& folder, int pageSize)
{
    const QString path = folder + QStringLiteral("/Pacewell-Data.mdb");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return {};
    }
    file.close();
    {
        const QSqlDatabase db = Database::open(path, kConnection);
        Sql::exec(QStringLiteral("PRAGMA page_size=%1").arg(pageSize), {}, db);
        Database::useWriteAheadLog(db);
        Sql::exec(QStringLiteral("CREATE TABLE Lines (Line BLOB)"), {}, db);
    }
    Database::close(kConnection);
    return path;
}

// Opens the database and saves the lines in one transaction, as every save does: the failure's words,
// or empty once saved.
QString save(const QString& path, int lines, int lineSize)
{
    try {
        const QSqlDatabase db = Database::open(path, kConnection);
        Transaction transaction(db);
        for (int line = 0; line < lines; ++line) {
            Sql::exec(QStringLiteral("INSERT INTO Lines (Line) VALUES (randomblob(?))"), {lineSize}, db);
        }
        transaction.commit();
        return {};
    } catch (const AppError& error) {
        return error.description();
    }
}

int linesIn(const QSqlDatabase& db)
{
    return Sql::scalar(QStringLiteral("SELECT COUNT(*) FROM Lines"), {}, db).toInt();
}

int run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit) {
        return -1;
    }
    return process.exitCode();
}

// Fills the disk of the folder: a file of every free block, written a block at a time at the end.
bool fillTheDisk(const QString& filler)
{
    const int fd = ::open(QFile::encodeName(filler).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        return false;
    }
    const QByteArray block(1024, 'x');
    while (::write(fd, block.constData(), block.size()) > 0) {
    }
    const bool full = errno == ENOSPC && ::fsync(fd) == 0;
    ::close(fd);
    return full;
}

} // namespace

class TestFullDisk : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        WalIndexRoom::setAllocate(nullptr);
        Database::close(kConnection);
    }

    // The index's file given no room for its first region, or none to grow past it (a commit of more than a
    // region's pages, on pages of 512 bytes).
    void commitWithoutRoomForTheIndexIsRefusedAsAFullDisk_data()
    {
        QTest::addColumn<int>("room");
        QTest::addColumn<int>("lines");
        QTest::newRow("no room for the index") << 0 << 10;
        QTest::newRow("no room to grow it") << 32768 << 6000;
    }

    void commitWithoutRoomForTheIndexIsRefusedAsAFullDisk()
    {
        QFETCH(int, room);
        QFETCH(int, lines);
        QTemporaryDir folder;
        const QString path = newDatabase(folder.path(), 512);
        QVERIFY(!path.isEmpty());
        roomOnTheDisk = room;
        WalIndexRoom::setAllocate(&allocateWithinTheRoom);
        QCOMPARE(save(path, lines, 400), storageRefused(StorageProblem::Full, folder.path()).description());
        // What the file and its log hold as the process would leave them, ended now.
        const QString ended = folder.filePath(QStringLiteral("ended.mdb"));
        QVERIFY(QFile::copy(path, ended));
        if (QFile::exists(path + QStringLiteral("-wal"))) {
            QVERIFY(QFile::copy(path + QStringLiteral("-wal"), ended + QStringLiteral("-wal")));
        }

        // Once there is room, nothing of the refused save is found, there or in the ended copy.
        WalIndexRoom::setAllocate(nullptr);
        {
            const Database::ThreadConnection after(ended);
            QCOMPARE(linesIn(after.db()), 0);
        }
        QCOMPARE(linesIn(Database::open(path, kConnection)), 0);
        QCOMPARE(save(path, lines, 400), QString());
        const QSqlDatabase db = QSqlDatabase::database(kConnection, false);
        QCOMPARE(linesIn(db), lines);
        QCOMPARE(Sql::scalar(QStringLiteral("PRAGMA integrity_check"), {}, db).toString(), QStringLiteral("ok"));
    }

    // A small disk of 1 KB blocks, filled to a little less room each time than a save needs: each save is
    // saved or refused in the words of a full disk, and the file stays whole.
    void savesOnANearlyFullSmallDiskEndInWords()
    {
        if (::geteuid() != 0) {
            QSKIP("Mounting a file system needs root.");
        }
        QTemporaryDir folder;
        const QString image = folder.filePath(QStringLiteral("disk.img"));
        const QString disk = folder.filePath(QStringLiteral("disk"));
        QVERIFY(QDir().mkdir(disk));
        if (run(QStringLiteral("mkfs.ext4"),
                {QStringLiteral("-q"), QStringLiteral("-F"), QStringLiteral("-b"), QStringLiteral("1024"),
                 QStringLiteral("-m"), QStringLiteral("0"), QStringLiteral("-O"), QStringLiteral("^has_journal"), image,
                 QStringLiteral("2M")}) != 0) {
            QSKIP("No ext4 file system can be made here.");
        }
        if (run(QStringLiteral("mount"), {QStringLiteral("-o"), QStringLiteral("loop"), image, disk}) != 0) {
            QSKIP("No file system can be mounted here.");
        }
        const auto unmount = qScopeGuard([&] {
            Database::close(kConnection);
            run(QStringLiteral("umount"), {disk});
        });
        const QString path = newDatabase(disk, 4096);
        QVERIFY(!path.isEmpty());
        const QString filler = disk + QStringLiteral("/filler");
        QVERIFY(fillTheDisk(filler));
        const qint64 full = QFileInfo(filler).size();
        int saved = 0;
        int refused = 0;
        for (qint64 free = 0; free <= 96 * 1024; free += 2048) {
            QVERIFY(::truncate(QFile::encodeName(filler).constData(), full - free) == 0);
            const QString told = save(path, 8, 1000);
            if (told.isEmpty()) {
                ++saved;
            } else {
                QCOMPARE(told, storageRefused(StorageProblem::Full, disk).description());
                ++refused;
            }
            Database::close(kConnection);
        }
        QVERIFY(refused > 0);
        QFile::remove(filler);
        const QSqlDatabase db = Database::open(path, kConnection);
        QCOMPARE(Sql::scalar(QStringLiteral("PRAGMA integrity_check"), {}, db).toString(), QStringLiteral("ok"));
        QCOMPARE(linesIn(db), saved * 8);
    }
};

QTEST_GUILESS_MAIN(TestFullDisk)
#include "tst_fulldisk.moc"
