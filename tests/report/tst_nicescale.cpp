// The scale of a chart's value axis for the values it shows.
#include "charts/axes/NiceScale.h"

#include <QTest>

#include <cmath>

using namespace Korvane::Reporting;

// Checks the ends and step chosen for a value axis, without building a chart. Qt Test runs each
// test method once for each row of its _data partner. The fitting test compares a scale with the
// row's numbers, then holds it to general rules, so a new row with badly chosen numbers fails too.
// The step test covers the rounding of a span into steps and the decimals that go with it.
class TestNiceScale : public QObject
{
    Q_OBJECT

private slots:
    void fitsTheValues_data()
    {
        // The values streamed into a row must follow these columns in order and in type.
        QTest::addColumn<double>("lowest");
        QTest::addColumn<double>("highest");
        QTest::addColumn<bool>("fromZero");
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("maximum");
        QTest::addColumn<double>("step");
        QTest::newRow("weights") << 61.5 << 88.2 << false << 60.0 << 90.0 << 5.0;
        QTest::newRow("bars from zero") << 0.0 << 7.0 << true << 0.0 << 8.0 << 1.0;
        QTest::newRow("a line touching whole numbers") << 2.0 << 5.0 << false << 1.5 << 5.5 << 0.5;
        QTest::newRow("bars above zero rise from it") << 140.0 << 190.0 << true << 0.0 << 200.0 << 50.0;
        QTest::newRow("a single value") << 72.0 << 72.0 << false << 64.0 << 80.0 << 2.0;
        QTest::newRow("a single bar") << 72.0 << 72.0 << true << 0.0 << 80.0 << 10.0;
        QTest::newRow("equal values on bars") << 5.0 << 5.0 << true << 0.0 << 6.0 << 1.0;
        QTest::newRow("nothing but zeros on bars") << 0.0 << 0.0 << true << 0.0 << 1.0 << 0.2;
        QTest::newRow("nothing but zeros on a line") << 0.0 << 0.0 << false << 0.0 << 1.0 << 0.2;
        QTest::newRow("a rate from zero on a line") << 0.0 << 172.0 << false << 0.0 << 200.0 << 50.0;
        // The lowest value may sit close to the foot here, as a step lower would put the axis at
        // -50 under values that are not negative.
        QTest::newRow("a line near zero") << 3.0 << 180.0 << false << 0.0 << 200.0 << 50.0;
        QTest::newRow("a small value on a line") << 0.4 << 0.5 << false << 0.38 << 0.52 << 0.02;
        // A top of -2 would leave -2.1 almost on the frame, so the axis runs on to 0.
        QTest::newRow("negative values") << -12.3 << -2.1 << false << -14.0 << 0.0 << 2.0;
        QTest::newRow("bars below and above zero") << -3.0 << 7.0 << true << -4.0 << 8.0 << 2.0;
        QTest::newRow("bars below zero hang from it") << -7.0 << -1.0 << true << -8.0 << 0.0 << 1.0;
        QTest::newRow("small fractions") << 0.012 << 0.047 << false << 0.01 << 0.05 << 0.005;
        // An axis of 0 to 10000 needs 400 clear at the top and 9800 leaves 200, so one more step
        // is taken.
        QTest::newRow("large values") << 1250.0 << 9800.0 << false << 0.0 << 12000.0 << 2000.0;
    }

    void fitsTheValues()
    {
        QFETCH(double, lowest);
        QFETCH(double, highest);
        QFETCH(bool, fromZero);
        QFETCH(double, minimum);
        QFETCH(double, maximum);
        QFETCH(double, step);
        const double clearance = 0.04;
        const AxisScale scale =
            NiceScale::fit({lowest, highest, fromZero ? NiceScale::FromZero : NiceScale::Free, clearance, 8});
        // QCOMPARE allows doubles a relative error, which is nothing at zero: an expected 0 must
        // come out as exactly 0.
        QCOMPARE(scale.minimum, minimum);
        QCOMPARE(scale.maximum, maximum);
        QCOMPARE(scale.step, step);

        // Both ends on a step of 1, 2 or 5 times a power of ten, at most eight of them.
        const double power = std::pow(10.0, std::floor(std::log10(scale.step) + 1e-9));
        // A step of 0.02 gives a power of 0.01 and a quotient of 2. The 1e-9 keeps a logarithm
        // just under a whole number from dropping to the power below, which would make the
        // quotient 10.
        QVERIFY(QList<double>({1, 2, 5}).contains(std::round(scale.step / power)));
        QVERIFY(scale.intervals() >= 2 && scale.intervals() <= 8);
        QCOMPARE(scale.minimum + scale.intervals() * scale.step, scale.maximum);
        // No value on the frame nor near it, but at the foot of bars and of values that are not negative,
        // which never lie on an axis below zero.
        const double margin = clearance * (scale.maximum - scale.minimum);
        QVERIFY(highest <= scale.maximum - margin || (fromZero && highest == 0 && scale.maximum == 0));
        QVERIFY(lowest >= scale.minimum + margin || ((fromZero || lowest >= 0) && scale.minimum == 0));
        QVERIFY(!fromZero || (scale.minimum <= 0 && scale.maximum >= 0));
        QVERIFY(lowest < 0 || scale.minimum >= 0);
    }

    void stepsAreNice_data()
    {
        QTest::addColumn<double>("span");
        QTest::addColumn<int>("intervals");
        QTest::addColumn<double>("step");
        QTest::addColumn<int>("decimals");
        // 260 / 6 is about 43.3, which goes up to 50.
        QTest::newRow("a fixed weight range") << 260.0 << 6 << 50.0 << 0;
        QTest::newRow("exactly divided") << 10.0 << 5 << 2.0 << 0;
        QTest::newRow("tenths") << 0.7 << 8 << 0.1 << 1;
        QTest::newRow("fifths") << 1.0 << 8 << 0.2 << 1;
        // No span to divide still gives a usable step of 1.
        QTest::newRow("an empty span") << 0.0 << 8 << 1.0 << 0;
    }

    void stepsAreNice()
    {
        QFETCH(double, span);
        QFETCH(int, intervals);
        QFETCH(double, step);
        QFETCH(int, decimals);
        QCOMPARE(NiceScale::step(span, intervals), step);
        // The extra parentheses keep the macro from splitting its arguments at the commas within
        // the braces.
        QCOMPARE((AxisScale{0, span, step}.decimals()), decimals);
    }
};

QTEST_GUILESS_MAIN(TestNiceScale)
#include "tst_nicescale.moc"
