#pragma once

#include "TestSupport.h"

#include "core/Database.h"

#include <QFile>
#include <QTest>

#include <utility>

// Damage written into a database file's pages where a long list's last rows lie, as a failing disk or a
// copy cut short leaves it.
namespace Korvane::Testing {

// The damage placed in the last page of the table's rows.
enum class Damage
{
    UnreadablePage, // its header is no page's
    SwappedCells,   // its first and last rows change places: their numbers are out of order
};

inline quint32 pageNumber(const QByteArray& bytes, qint64 offset, int size)
{
    quint32 value = 0;
    for (int i = 0; i < size; ++i) {
        value = (value << 8) | static_cast<quint8>(bytes.at(offset + i));
    }
    return value;
}

// The offset in the file of the last page of the table's rows, found from its root down the right edge
// of its tree; the file is closed.
inline qint64 lastPageOf(const QString& path, qint64 root, qint64 pageSize)
{
    const QByteArray file = fileBytes(path);
    qint64 page = root;
    for (;;) {
        const qint64 start = (page - 1) * pageSize;
        const qint64 header = start + (page == 1 ? 100 : 0);
        const char type = file.at(header);
        if (type == 0x0d) {
            return header;
        }
        if (type != 0x05) {
            qFatal("page %lld of the table is of type %d", page, int(type));
        }
        page = pageNumber(file, header + 8, 4);
    }
}

inline void damage(const QString& path, qint64 root, qint64 pageSize, Damage how)
{
    const qint64 header = lastPageOf(path, root, pageSize);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.seek(header));
    const QByteArray head = file.read(8);
    const int cells = int(pageNumber(head, 3, 2));
    QVERIFY(cells > 2);
    QByteArray patch;
    qint64 at = header;
    if (how == Damage::UnreadablePage) {
        patch = QByteArray(16, '\xff');
    } else {
        QVERIFY(file.seek(header + 8));
        QByteArray pointers = file.read(2 * cells);
        const QByteArray first = pointers.mid(0, 2);
        pointers.replace(0, 2, pointers.mid(2 * (cells - 1), 2));
        pointers.replace(2 * (cells - 1), 2, first);
        patch = pointers;
        at = header + 8;
    }
    QVERIFY(file.seek(at));
    QCOMPARE(file.write(patch), patch.size());
}

// The root page of the table's rows and the file's page size, read on the connection.
inline std::pair<qint64, qint64> tablePages(const QSqlDatabase& db, const QString& table)
{
    return {Sql::scalar(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = ?"), {table}, db).toLongLong(),
            Sql::scalar(QStringLiteral("PRAGMA page_size"), {}, db).toLongLong()};
}

// The user's many logged activities, each with a note long enough that they fill many pages.
inline void addActivities(const QSqlDatabase& db, qint32 user, int lines)
{
    Sql::exec(QStringLiteral("INSERT INTO Activity_Log (Activity_TraineeId, Activity_Name, Activity_Date, "
                             "Activity_Beg_Time, Activity_End_Time, Activity_Notes) "
                             "SELECT ?, 'Walk ' || i, date('2001-01-01', '+' || (i / 3) || ' days'), '07:00:00', "
                             "'08:00:00', hex(randomblob(60)) FROM (WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL "
                             "SELECT i + 1 FROM n WHERE i < ?) SELECT i FROM n)"),
              {user, lines}, db);
}

} // namespace Korvane::Testing
