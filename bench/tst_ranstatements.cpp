// The anchor's record of what the program ran: each statement with the values bound to it and the rows
// the program stepped to, read back from SQLite's trace, and run again through SQLite's own C API.
#include "RanStatements.h"
#include "SqliteAnchor.h"

#include <QDir>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <sqlite3.h>

using namespace Korvane::Bench;

namespace {

const QString kConnection = QStringLiteral("recorded");

QSqlQuery run(const QString& sql, const QVariantList& values)
{
    QSqlQuery query(QSqlDatabase::database(kConnection));
    if (!query.prepare(sql)) {
        qFatal("%s", qPrintable(query.lastError().text()));
    }
    for (int i = 0; i < values.size(); ++i) {
        query.bindValue(i, values.at(i));
    }
    if (!query.exec()) {
        qFatal("%s", qPrintable(query.lastError().text()));
    }
    return query;
}

// The statement run on the connection's own SQLite statement, as the data layer runs the statements it runs many
// times (its text as it stands, the values bound by their places).
void runNatively(const QString& sql, const QVariantList& values)
{
    sqlite3* db = *static_cast<sqlite3* const*>(QSqlDatabase::database(kConnection).driver()->handle().constData());
    sqlite3_stmt* statement = nullptr;
    QCOMPARE(sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &statement, nullptr), SQLITE_OK);
    QList<QByteArray> kept;
    for (int i = 0; i < values.size(); ++i) {
        const QVariant& value = values.at(i);
        if (value.isNull()) {
            sqlite3_bind_null(statement, i + 1);
        } else if (value.typeId() == QMetaType::LongLong) {
            sqlite3_bind_int64(statement, i + 1, value.toLongLong());
        } else if (value.typeId() == QMetaType::Double) {
            sqlite3_bind_double(statement, i + 1, value.toDouble());
        } else if (value.typeId() == QMetaType::QByteArray) {
            kept << value.toByteArray();
            sqlite3_bind_blob(statement, i + 1, kept.last().constData(), int(kept.last().size()), SQLITE_STATIC);
        } else {
            kept << value.toString().toUtf8();
            sqlite3_bind_text(statement, i + 1, kept.last().constData(), int(kept.last().size()), SQLITE_STATIC);
        }
    }
    while (sqlite3_step(statement) == SQLITE_ROW) {
    }
    sqlite3_finalize(statement);
}

int count(const QString& table)
{
    QSqlQuery query = run(QStringLiteral("SELECT count(*) FROM %1").arg(table), {});
    query.next();
    return query.value(0).toInt();
}

} // namespace

class TestRanStatements : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kConnection);
        db.setDatabaseName(QDir(m_dir.path()).filePath(QStringLiteral("recorded.db")));
        QVERIFY(db.open());
        run(QStringLiteral("CREATE TABLE Logged (Day TEXT, Pounds REAL, Note TEXT, Picture BLOB)"), {});
        run(QStringLiteral("CREATE TABLE Counted (Rows INTEGER)"), {});
        run(QStringLiteral("INSERT INTO Counted VALUES (0)"), {});
        run(QStringLiteral("CREATE TRIGGER Counting AFTER INSERT ON Logged BEGIN UPDATE Counted SET Rows = Rows + 1; "
                           "END"),
            {});
    }
    void cleanup()
    {
        QSqlDatabase::database(kConnection).close();
        QSqlDatabase::removeDatabase(kConnection);
        QFile::remove(QDir(m_dir.path()).filePath(QStringLiteral("recorded.db")));
    }

    // Every kind of value comes back as it was bound, wherever the statement's own text holds what looks like a
    // parameter but is none (in a quoted text, a quoted name or a comment).
    void valuesReadBack_data()
    {
        QTest::addColumn<bool>("native");
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QVariantList>("values");

        const QVariantList numbers{42LL, -7LL, 4611686018427387904LL, 152.5, 150.0};
        const QVariantList texts{QVariant(), QStringLiteral("it's 'quoted' ?"), QStringLiteral("Zoë\nline two")};
        for (const bool native : {false, true}) {
            const char* way = native ? "native" : "driver";
            QTest::addRow("numbers, %s", way) << native << QStringLiteral("SELECT ?, ?, ?, ?, ?") << numbers;
            QTest::addRow("null and texts, %s", way) << native << QStringLiteral("SELECT ?, ?, ?") << texts;
            QTest::addRow("bytes, %s", way)
                << native << QStringLiteral("SELECT ?") << QVariantList{QByteArray("a\0b\xff", 4)};
            QTest::addRow("lookalikes, %s", way)
                << native << QStringLiteral("SELECT '?' AS \"x?\", ? AS [y?], ? -- ?\n")
                << QVariantList{QStringLiteral("first"), QStringLiteral("second")};
        }
        QTest::newRow("comment, native") << true << QStringLiteral("SELECT ? /* ? */, ?")
                                         << QVariantList{1LL, QStringLiteral("two")};
        QTest::newRow("numbered, native")
            << true << QStringLiteral("SELECT ?2, ?1, ?2") << QVariantList{1LL, QStringLiteral("two")};
        QTest::newRow("named, native") << true << QStringLiteral("SELECT :first, @second, :first")
                                       << QVariantList{1LL, QStringLiteral("two")};
    }
    void valuesReadBack()
    {
        QFETCH(bool, native);
        QFETCH(QString, sql);
        QFETCH(QVariantList, values);
        const RanStatements ran = statementsRunBy(QSqlDatabase::database(kConnection), [&] {
            if (native) {
                runNatively(sql, values);
            } else {
                run(sql, values);
            }
        });
        QCOMPARE(ran.size(), std::size_t(1));
        QCOMPARE(ran.front().values, values);
        SqliteAnchor anchor(QSqlDatabase::database(kConnection).databaseName());
        anchor.check(ran);
    }

    // The anchor runs what the program ran, once for each run of a statement, each as far as the program stepped
    // it; a trigger's work belongs to the statement that fired it.
    void replayedAsRun()
    {
        const QSqlDatabase db = QSqlDatabase::database(kConnection);
        const RanStatements ran = statementsRunBy(db, [] {
            for (const char* day : {"2025-01-01", "2025-01-02", "2025-01-03"}) {
                run(QStringLiteral("INSERT INTO Logged (Day, Pounds) VALUES (?, ?)"), {QLatin1String(day), 150.5});
            }
            QSqlQuery firstTwo = run(QStringLiteral("SELECT Day FROM Logged ORDER BY Day"), {});
            QVERIFY(firstTwo.next() && firstTwo.next());
        });
        QCOMPARE(ran.size(), std::size_t(4));
        QCOMPARE(ran.at(2).values, (QVariantList{QStringLiteral("2025-01-03"), 150.5}));
        QCOMPARE(ran.at(3).rows, 2LL);
        {
            SqliteAnchor anchor(db.databaseName());
            anchor.replay(ran);
        }
        QCOMPARE(count(QStringLiteral("Logged")), 6);
        QSqlQuery counted = run(QStringLiteral("SELECT Rows FROM Counted"), {});
        QVERIFY(counted.next());
        QCOMPARE(counted.value(0).toInt(), 6);
    }

private:
    QTemporaryDir m_dir;
};

QTEST_GUILESS_MAIN(TestRanStatements)
#include "tst_ranstatements.moc"
