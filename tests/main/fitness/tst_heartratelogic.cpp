// The heart-rate window's calculations without the window: what Calculate shows for each test's
// entries (a box not filled, or digits that spell no number, ask for the entries; a resting rate
// that leaves no reserve empties the results), which test an edit word opens, and where a picked
// earlier value goes.
#include "fitness/logic/HeartRateTests.h"

#include <QTest>

using namespace Korvane;
using namespace Korvane::TargetHeartRate;

namespace {

const QString kSave = QStringLiteral("Press the save button to save this record");
const QString kEnterAll = QStringLiteral("Enter age,resting heart rate and intensity. Then press calculate. ");
const QString kNoReserve =
    QStringLiteral("The resting heart rate must be below 220 minus your age. Please check your entries. ");

// A box's digits as a row writes them: "-" for a box not filled.
std::optional<QString> box(const QString& digits)
{
    return digits == QLatin1String("-") ? std::nullopt : std::optional<QString>(digits);
}

} // namespace

class TestHeartRateLogic : public QObject
{
    Q_OBJECT

private slots:
    void reserveCalculation_data()
    {
        QTest::addColumn<QStringList>("entries"); // age, resting rate, intensity; "-": a box not filled
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QString>("results"); // target lower upper, when calculated
        QTest::addColumn<QString>("status");
        // 220 - 40 - 60 = 120 beats of reserve: 70 % is 144, 60 % 132 and 80 % 156.
        QTest::newRow("calculated") << QStringList{"40", "60", "70"} << int(Outcome::Calculated) << "144 132 156"
                                    << kSave;
        // 213 - 55 = 158 beats: 75 % is 118.5, which goes to the even 118.
        QTest::newRow("a half") << QStringList{"07", "055", "75"} << int(Outcome::Calculated) << "173 150 181" << kSave;
        QTest::newRow("one beat of reserve")
            << QStringList{"40", "179", "50"} << int(Outcome::Calculated) << "179 180 180" << kSave;
        QTest::newRow("resting at the maximum")
            << QStringList{"40", "180", "70"} << int(Outcome::NoReserve) << QString() << kNoReserve;
        QTest::newRow("resting above it")
            << QStringList{"40", "190", "70"} << int(Outcome::NoReserve) << QString() << kNoReserve;
        QTest::newRow("no age") << QStringList{"-", "60", "70"} << int(Outcome::Incomplete) << QString() << kEnterAll;
        QTest::newRow("no intensity") << QStringList{"40", "60", "-"} << int(Outcome::Incomplete) << QString()
                                      << kEnterAll;
        QTest::newRow("digits that spell none")
            << QStringList{"40", "x", "70"} << int(Outcome::Incomplete) << QString() << kEnterAll;
    }

    void reserveCalculation()
    {
        QFETCH(QStringList, entries);
        QFETCH(int, outcome);
        QFETCH(QString, results);
        QFETCH(QString, status);
        const ReserveCalculation calculation =
            calculateReserve(box(entries.at(0)), box(entries.at(1)), box(entries.at(2)));
        QCOMPARE(int(calculation.outcome), outcome);
        QCOMPARE(calculation.status, status);
        if (calculation.outcome == Outcome::Calculated) {
            QCOMPARE(QStringLiteral("%1 %2 %3")
                         .arg(calculation.range.target)
                         .arg(calculation.range.lower)
                         .arg(calculation.range.upper),
                     results);
        }
    }

    void percentOfMaximumCalculation_data()
    {
        QTest::addColumn<QStringList>("entries"); // age, percent
        QTest::addColumn<int>("target");          // -1: none
        QTest::addColumn<QString>("status");
        const QString enter = QStringLiteral("Enter age and intensity. Then press calculate. ");
        QTest::newRow("calculated") << QStringList{"40", "70"} << 126 << kSave;
        QTest::newRow("no percent") << QStringList{"40", "-"} << -1 << enter;
        QTest::newRow("no age") << QStringList{"-", "70"} << -1 << enter;
    }

    void percentOfMaximumCalculation()
    {
        QFETCH(QStringList, entries);
        QFETCH(int, target);
        QFETCH(QString, status);
        const PercentMaxCalculation calculation = calculatePercentMax(box(entries.at(0)), box(entries.at(1)));
        QCOMPARE(calculation.outcome == Outcome::Calculated ? calculation.target : -1, target);
        QCOMPARE(calculation.status, status);
    }

    void wordsAndKindsNameTheirTestAndBox()
    {
        QCOMPARE(editedTest(QStringLiteral("EditHeartRR")), std::optional<Test>(Reserve));
        QCOMPARE(editedTest(QStringLiteral("EditMaxHR")), std::optional<Test>(PercentMax));
        QCOMPARE(editedTest(QStringLiteral("DeleteHeartRR")), std::nullopt);
        QCOMPARE(editedTest(QStringLiteral("editmaxhr")), std::nullopt);
        QCOMPARE(pickedBox(0), std::nullopt);
        QCOMPARE(pickedBox(1), std::optional<PickedBox>(PickedBox::Intensity));
        QCOMPARE(pickedBox(2), std::optional<PickedBox>(PickedBox::Resting));
        QCOMPARE(pickedBox(3), std::nullopt);
    }
};

QTEST_GUILESS_MAIN(TestHeartRateLogic)

#include "tst_heartratelogic.moc"
