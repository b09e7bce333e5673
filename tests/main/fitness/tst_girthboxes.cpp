// The measurements window's girth boxes without the window: each box's accessible name and What's
// This by its site and column, one name to a box; and what a changed text does: a girth stays, text
// that is no number goes without a word, and a number no one measures goes with the range said.
#include "fitness/logic/Measurements.h"

#include <QSet>
#include <QTest>

using namespace Korvane;

class TestGirthBoxes : public QObject
{
    Q_OBJECT

private slots:
    void boxesAreNamedBySiteAndColumn_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("whatsThis");
        QTest::newRow("a left box") << 0 << "Upper Arm Left"
                                    << "The girth of your left upper arm in inches: a number of up to four "
                                       "characters, such as 12.5.";
        QTest::newRow("a right box") << 9 << "Soleus Right"
                                     << "The girth of your right soleus in inches: a number of up to four "
                                        "characters, such as 12.5.";
        QTest::newRow("a single box") << 10 << "Waist"
                                      << "The girth of your waist in inches: a number of up to four characters, "
                                         "such as 12.5.";
        QTest::newRow("a target") << 14 << "Upper Arm Target"
                                  << "Your target girth of the upper arm, in inches. Edit it in Target mode.";
        QTest::newRow("the last target") << 22 << "Chest Target"
                                         << "Your target girth of the chest, in inches. Edit it in Target mode.";
    }

    void boxesAreNamedBySiteAndColumn()
    {
        QFETCH(int, index);
        QFETCH(QString, name);
        QFETCH(QString, whatsThis);
        const GirthBoxes::Box& box = GirthBoxes::boxes().at(index);
        QCOMPARE(GirthBoxes::boxName(box), name);
        QCOMPARE(GirthBoxes::boxWhatsThis(box), whatsThis);
    }

    void everyBoxHasANameOfItsOwn()
    {
        QSet<QString> names;
        for (const GirthBoxes::Box& box : GirthBoxes::boxes()) {
            const QString name = GirthBoxes::boxName(box);
            QVERIFY2(!names.contains(name), qPrintable(name));
            names.insert(name);
        }
        QCOMPARE(names.size(), GirthBoxes::Count);
    }

    void changedTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("emptied");
        QTest::addColumn<bool>("said");
        QTest::newRow("empty") << QString() << false << false;
        QTest::newRow("a girth") << "12.5" << false << false;
        QTest::newRow("the most") << "200" << false << false;
        QTest::newRow("letters") << "ab" << true << false;
        QTest::newRow("a half-typed number") << "1.2." << true << false;
        QTest::newRow("more than anyone measures") << "250" << true << true;
        QTest::newRow("below nothing") << "-3" << true << true;
    }

    void changedTexts()
    {
        QFETCH(QString, text);
        QFETCH(bool, emptied);
        QFETCH(bool, said);
        const GirthBoxes::Change change = GirthBoxes::changed(text);
        QCOMPARE(change.empty, emptied);
        QCOMPARE(!change.status.isEmpty(), said);
        if (said) {
            // The refusal gives the range a girth may take.
            QVERIFY2(change.status.contains(QLatin1String("200")), qPrintable(change.status));
        }
    }
};

QTEST_GUILESS_MAIN(TestGirthBoxes)

#include "tst_girthboxes.moc"
