// What the sign-in works out for the user: birthdays, and the personal metrics' rounding.
#include "TestSignIn.h"

#include "TestSupport.h"

#include "core/Clock.h"
#include "core/Database.h"
#include "signin/logic/SignInLogic.h"
#include "users/logic/Birthdays.h"
#include "users/logic/PersonalMetrics.h"

#include <QTest>

// Checks two calculations made from stored user data, each against its own sandbox database. Both
// tests are table-driven: the _data method supplies the rows, and the test body writes one record,
// calls the logic and compares what comes back or was written. The birthday check also changes the
// tables, so its return value is tested before the stored date and age are read.
void TestSignIn::birthdays_data()
{
    QTest::addColumn<QDate>("birth");
    QTest::addColumn<QDate>("firstStored");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<bool>("greeted");
    QTest::addColumn<QDate>("nextBirthday");
    QTest::addColumn<int>("age");
    QTest::newRow("the birthday itself") << QDate(1980, 6, 20) << QDate(2026, 6, 20) << QDate(2026, 6, 20) << true
                                         << QDate(2027, 6, 20) << 46;
    // Nothing is due yet, so the record stays as it was: 40 is the age addUser stored, not the 45
    // this birth date would give.
    QTest::newRow("the day before") << QDate(1980, 6, 20) << QDate(2026, 6, 20) << QDate(2026, 6, 19) << false
                                    << QDate(2026, 6, 20) << 40;
    // Three birthdays have passed, 2024 to 2026 among the stored dates, yet one greeting covers
    // them and the first date jumps straight to 2027.
    QTest::newRow("away for three years")
        << QDate(1980, 6, 20) << QDate(2023, 6, 20) << QDate(2026, 7, 1) << true << QDate(2027, 6, 20) << 46;
    // Adding a year to the stored 28 February 2027 gives 28 February 2028; expecting the 29th
    // proves that the next date comes from the birth date.
    QTest::newRow("29 February in a common year")
        << QDate(2000, 2, 29) << QDate(2027, 2, 28) << QDate(2027, 2, 28) << true << QDate(2028, 2, 29) << 27;
}

void TestSignIn::birthdays()
{
    QFETCH(QDate, birth);
    QFETCH(QDate, firstStored);
    QFETCH(QDate, today);
    QFETCH(bool, greeted);
    QFETCH(QDate, nextBirthday);
    QFETCH(int, age);
    Testing::Sandbox sandbox;
    addUser(sandbox.db(), 4, QStringLiteral("kim"), QStringLiteral("pw"), QStringLiteral("Kim"), QStringLiteral("Lee"));
    QVariantList values{4, birth.toString(Qt::ISODate)};
    // Six consecutive yearly dates fill the six Trainee_Log_Date columns, so the order of values
    // must match the INSERT's column list.
    for (int k = 0; k < 6; ++k) {
        values << firstStored.addYears(k).toString(Qt::ISODate);
    }
    Sql::exec(QStringLiteral("INSERT INTO Trainee_Dates (Trainee_Num, Trainee_Birthday, Trainee_Log_Date1, "
                             "Trainee_Log_Date2, Trainee_Log_Date3, Trainee_Log_Date4, Trainee_Log_Date5, "
                             "Trainee_Log_Date6) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
              values);
    QCOMPARE(SignInLogic::checkBirthdate(sandbox.db(), 4, today), greeted);
    QCOMPARE(
        Sql::scalar(QStringLiteral("SELECT Trainee_Log_Date1 FROM Trainee_Dates WHERE Trainee_Num = 4")).toString(),
        nextBirthday.toString(Qt::ISODate));
    QCOMPARE(Sql::scalar(QStringLiteral("SELECT Cust_TraineeAge FROM Customers WHERE Cust_TrainerNum = 4")).toInt(),
             age);
    // A second sign-in on the same day greets no more.
    QVERIFY(!SignInLogic::checkBirthdate(sandbox.db(), 4, today));
}

void TestSignIn::metricsRoundTheHeightHalfToEven_data()
{
    QTest::addColumn<double>("height");
    QTest::addColumn<int>("expected");
    // Rounding half up would turn 70.5 into 71; the even neighbour is 70. The 71.5 row rules out
    // plain truncation, which would give 71.
    QTest::newRow("70.5") << 70.5 << 70;
    QTest::newRow("71.5") << 71.5 << 72;
    QTest::newRow("68.2") << 68.2 << 68;
}

void TestSignIn::metricsRoundTheHeightHalfToEven()
{
    QFETCH(double, height);
    QFETCH(int, expected);
    Testing::Sandbox sandbox;
    // The sex is stored with a blank on either side, so the comparison with "M" below also proves
    // that it is trimmed.
    Sql::exec(
        QStringLiteral("INSERT INTO Customers (Cust_TraineeID, Cust_TraineeSex, Cust_Height) VALUES (2, ' M ', ?)"),
        {height});
    const auto metrics = PersonalMetrics::read(sandbox.db(), 2);
    QVERIFY(metrics.has_value());
    QCOMPARE(metrics->height, expected);
    QCOMPARE(metrics->sex, QStringLiteral("M"));
    // A number without a record gives an empty optional rather than metrics filled with zeros.
    QVERIFY(!PersonalMetrics::read(sandbox.db(), 99).has_value());
}
