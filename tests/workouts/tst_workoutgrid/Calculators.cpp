// The calculators without a grid: heart-rate targets, the newest test, and the percent calculator's
// rounding.
#include "TestWorkoutGrid.h"

#include "logic/HeartRateCalculator.h"
#include "logic/PercentCalculator.h"

#include "core/Database.h"

#include <QTest>

// The heart-rate calculator
void TestWorkoutGrid::heartRateTargetsInDoublesWithHalvesToEven_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<int>("age");
    QTest::addColumn<int>("resting");
    QTest::addColumn<QString>("intensity");
    QTest::addColumn<int>("rate");
    // The method goes through the table as an int and is cast back in the test, so the enum needs
    // no metatype of its own.
    const int reserve = static_cast<int>(HeartRateCalculator::Method::Reserve);
    const int maximum = static_cast<int>(HeartRateCalculator::Method::PercentOfMaximum);
    // The reserve is 220 - 40 - 70 = 110; 70 % of it is 77, and the resting rate added again gives
    // 147.
    QTest::newRow("HRR 40, 70 at 70") << reserve << 40 << 70 << "70" << 147;
    // 220 - 35 - 60 = 125, half of which is 62.5. The half goes to the even 62, and 62 + 60 = 122.
    QTest::newRow("HRR 35, 60 at 50: 62.5 to 62") << reserve << 35 << 60 << "50" << 122;
    // 110 x 0.55 is a little over 60.5 in doubles.
    QTest::newRow("HRR reserve 110 at 55") << reserve << 40 << 70 << "55" << 131;
    // This method leaves the resting rate out, so 0 is passed: (220 - 40) x 0.75 = 135.
    QTest::newRow("% Max 40 at 75") << maximum << 40 << 0 << "75" << 135;
    // 175 x 0.5 = 87.5 goes up to the even 88, while 180 x 0.625 = 112.5 in the next row goes down
    // to the even 112. Rounding halves always up would give 113 there.
    QTest::newRow("% Max 45 at 50: 87.5 to 88") << maximum << 45 << 0 << "50" << 88;
    QTest::newRow("% Max 40 at 62.5, blanks around") << maximum << 40 << 0 << " 62.5 " << 112;
}

void TestWorkoutGrid::heartRateTargetsInDoublesWithHalvesToEven()
{
    QFETCH(int, method);
    QFETCH(int, age);
    QFETCH(int, resting);
    QFETCH(QString, intensity);
    QFETCH(int, rate);
    const std::optional<double> percent = HeartRateCalculator::intensityOf(intensity);
    // The optional is checked before it is dereferenced; a text that cannot be read ends the row
    // here.
    QVERIFY(percent.has_value());
    QCOMPARE(HeartRateCalculator::target(static_cast<HeartRateCalculator::Method>(method), {age, resting}, *percent),
             rate);
}

// Texts that are no number give an empty optional instead of 0, which would pass for a real
// intensity. The last one is the edit entry that heads the grid's lists.
void TestWorkoutGrid::intensityThatIsNoNumberGivesNothing()
{
    for (const char* text : {"", "  ", "7o", "****edit****"}) {
        QVERIFY2(!HeartRateCalculator::intensityOf(QLatin1String(text)), text);
    }
}

void TestWorkoutGrid::newestTestIsTakenByDateThenTime()
{
    using HeartRateCalculator::Method;
    // Each row rules out one wrong choice: an earlier time on the same day, an earlier day, a
    // later test of user 8, and an old test without values. The second table has a test of user 8
    // alone.
    execAll({"INSERT INTO HeartRateReserve (Heart_TraineeId, Heart_Date, Heart_Time, Heart_age, Heart_Resting) "
             "VALUES (7, '2024-02-01', '06:00:00', 41, 60), (7, '2024-02-01', '07:00:00', 41, 70), "
             "(7, '2024-01-05', '08:00:00', 40, 72), (8, '2024-06-01', '08:00:00', 20, 50), "
             "(7, '2023-12-01', '09:00:00', NULL, NULL)",
             "INSERT INTO PercentMaxHeartRate (Heart_TraineeId, Heart_Date, Heart_Time, Heart_age) VALUES "
             "(8, '2024-06-01', '08:00:00', 20)"});
    const std::optional<HeartRateCalculator::HeartRateTest> reserve =
        HeartRateCalculator::newestTest(Database::connection(), Method::Reserve, kUser);
    QVERIFY(reserve.has_value());
    QCOMPARE(reserve->age, 41);
    // Both tests of 2024-02-01 have age 41, so the resting rate tells them apart: 70 belongs to
    // 07:00, 60 to 06:00.
    QCOMPARE(reserve->resting, 70);
    // Another user's test must not be offered, so this user has none for the second method.
    QVERIFY(!HeartRateCalculator::newestTest(Database::connection(), Method::PercentOfMaximum, kUser));
}

// The percent-of-maximum calculator
void TestWorkoutGrid::calculatorWorksInDoublesAndRoundsHalvesToEven_data()
{
    QTest::addColumn<QString>("weight");
    QTest::addColumn<QString>("percent");
    QTest::addColumn<int>("result");
    // 185 x 0.75 = 138.75 is no half and goes to the nearest, 139. The next two are exact halves
    // and go to the even side: 92.5 to 92 and 12.5 to 12.
    QTest::newRow("185 x 75") << "185"
                              << "75" << 139;
    QTest::newRow("185 x 50") << "185"
                              << "50" << 92;
    QTest::newRow("250 x 5") << "250"
                             << "5" << 12;
    // In doubles 45 x 0.7 falls just short of 31.5 and gives 31; an exact 31.5 would go to the
    // even 32.
    QTest::newRow("45 x 70") << "45"
                             << "70" << 31;
    // The opposite case: 110 x 0.55 lies just above 60.5 and gives 61, where an exact half would
    // go to 60.
    QTest::newRow("110 x 55") << "110"
                              << "55" << 61;
    QTest::newRow("blanks around") << " 250 "
                                   << "100" << 250;
    QTest::newRow("empty box") << "   "
                               << "80" << -1;
    // Blanks are ignored around a number but not inside it: "1 2" is not read as 12.
    QTest::newRow("not a number") << "1 2"
                                  << "80" << -1;
    QTest::newRow("letters") << "185"
                             << "7x" << -1;
}

void TestWorkoutGrid::calculatorWorksInDoublesAndRoundsHalvesToEven()
{
    QFETCH(QString, weight);
    QFETCH(QString, percent);
    QFETCH(int, result);
    // -1 stands for "no result" in the table, since the calculator returns an empty optional for
    // input it cannot read.
    QCOMPARE(PercentCalculator::workingWeight(weight, percent).value_or(-1), result);
}

void TestWorkoutGrid::roundingGoesToTheNearestFive_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("rounded");
    // Whole numbers cannot lie halfway between two fives, so there is no tie to settle: 252 is 2
    // from 250, 253 is 2 from 255. Note that 3 goes up to 5, and 0 stays 0.
    for (const auto& [value, rounded] : std::initializer_list<std::pair<int, int>>{
             {252, 250}, {253, 255}, {169, 170}, {7, 5}, {3, 5}, {250, 250}, {0, 0}}) {
        QTest::addRow("%d", value) << value << rounded;
    }
}

void TestWorkoutGrid::roundingGoesToTheNearestFive()
{
    QFETCH(int, value);
    QFETCH(int, rounded);
    QCOMPARE(PercentCalculator::roundToFive(value), rounded);
}
