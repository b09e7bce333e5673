// The row a test window has loaded for editing: only a save of its own panel or test replaces it, so
// that its key never removes a row of another table, and a reset leaves nothing to replace.
#include "fitness/logic/RowUnderEdit.h"

#include <QTest>

using namespace Korvane;

class TestRowUnderEdit : public QObject
{
    Q_OBJECT

private slots:
    void onlyItsOwnPartReplacesIt_data()
    {
        QTest::addColumn<QList<int>>("taken"); // the parts whose rows were loaded in turn, keys 10, 11, ...
        QTest::addColumn<bool>("reset");
        QTest::addColumn<int>("saved");       // the part a save is of
        QTest::addColumn<qint64>("replaced"); // -1: none
        QTest::addColumn<qint64>("key");      // the row under edit afterwards; -1: none
        QTest::newRow("nothing loaded") << QList<int>{} << false << 0 << qint64(-1) << qint64(-1);
        QTest::newRow("its own part") << QList<int>{2} << false << 2 << qint64(10) << qint64(10);
        QTest::newRow("another part") << QList<int>{2} << false << 0 << qint64(-1) << qint64(10);
        QTest::newRow("the last loaded") << QList<int>{2, 1} << false << 1 << qint64(11) << qint64(11);
        QTest::newRow("an earlier part") << QList<int>{2, 1} << false << 2 << qint64(-1) << qint64(11);
        QTest::newRow("after a reset") << QList<int>{2} << true << 2 << qint64(-1) << qint64(-1);
    }

    void onlyItsOwnPartReplacesIt()
    {
        QFETCH(QList<int>, taken);
        QFETCH(bool, reset);
        QFETCH(int, saved);
        QFETCH(qint64, replaced);
        QFETCH(qint64, key);
        RowUnderEdit row;
        qint64 next = 10;
        for (const int part : taken) {
            row.take(part, next++);
        }
        if (reset) {
            row.reset();
        }
        QCOMPARE(row.replacing(saved).value_or(-1), replaced);
        QCOMPARE(row.key().value_or(-1), key);
    }
};

QTEST_GUILESS_MAIN(TestRowUnderEdit)

#include "tst_rowunderedit.moc"
