// The body-fat tests without their window: the generalized skinfold equations with Siri's formula,
// how a result is shown, the save's checks of a test, and a stored test that takes an edited row's
// place.
#include "TestSupport.h"

#include "fitness/logic/BodyFat.h"

#include "core/AppError.h"
#include "core/Database.h"
#include "core/Helpers.h"

#include <QLocale>
#include <QSqlQuery>
#include <QTest>

using namespace Korvane;
using BodyFat::Sex;
using BodyFat::Test;

// Checks the body-fat arithmetic and storage without a window. The first tests feed numbers or box
// texts to the calculation and compare densities, displayed percents and messages; the next put
// finished entries through the two checks made before a save. The last two write to a database and
// look at which rows remain after a replacement, a failed insert or a refusal. The default locale
// is shared by the whole process, so it is put back after each row. The two enums are registered
// so that table columns can hold them.
Q_DECLARE_METATYPE(Sex)
Q_DECLARE_METATYPE(Test)

namespace {

// The refusal for a percent outside the bounds; 0 and 100 themselves are accepted.
const QString kOutOfRange =
    QStringLiteral("A body fat percentage lies between 0 and 100. Please check the values you entered.");

// Always a women's test at age 30 with a set date and time, so the storage tests vary only the
// kind of test, the sum and the percent.
BodyFat::Record record(Test test, const QString& sum, const QString& percent)
{
    return {{Sex::Women, test, sum, QStringLiteral("30"), percent}, QDate(2004, 1, 5), QTime(19, 5, 42), {}};
}

// Gives each stored row as "id:sum:percent", for example "801:50:20.8". Ordering by key makes the
// list comparable as it stands, whatever order the rows were written in.
QStringList womensRows()
{
    Sql::Query rows = Sql::exec(QStringLiteral("SELECT BodyFatW_Id, BodyFatW_X1, BodyFatW_Percent FROM BodyFat_Women "
                                               "ORDER BY BodyFatW_Id"));
    QStringList listed;
    while (rows.next()) {
        listed << QStringLiteral("%1:%2:%3")
                      .arg(rows.value(0).toString(), rows.value(1).toString(), rows.value(2).toString());
    }
    return listed;
}

} // namespace

class TestBodyFatLogic : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Testing::refuseUnexpectedPrompts(); }
    // Runs after every table row. Without it the German locale of one row would stay the default,
    // and later tests that expect "20.8" would get "20,8".
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    // The densities can be checked by hand with Siri's formula, 495 / density - 450. For the first
    // row 495 / 1.0514211 is about 470.79, which leaves 20.79 and is shown as 20.8. The numbers
    // need their decimal point, because the columns hold doubles and a plain 50 would be an int of
    // the wrong type.
    void equationsGiveTheWorkedExamples_data()
    {
        QTest::addColumn<Sex>("sex");
        QTest::addColumn<Test>("test");
        QTest::addColumn<double>("sum");
        QTest::addColumn<double>("age");
        QTest::addColumn<double>("density");
        QTest::addColumn<QString>("shown");
        QTest::newRow("women, 3 Point A") << Sex::Women << Test::ThreePointA << 50.0 << 30.0 << 1.0514211 << "20.8";
        QTest::newRow("women, 3 Point B") << Sex::Women << Test::ThreePointB << 40.0 << 25.0 << 1.0543055 << "19.5";
        QTest::newRow("women, 7 Point C") << Sex::Women << Test::SevenPointC << 100.0 << 40.0 << 1.0504978 << "21.2";
        QTest::newRow("men, 3 Point A") << Sex::Men << Test::ThreePointA << 60.0 << 30.0 << 1.057816 << "17.9";
        QTest::newRow("men, 3 Point B") << Sex::Men << Test::ThreePointB << 45.0 << 35.0 << 1.0560375 << "18.7";
        QTest::newRow("men, 7 Point C") << Sex::Men << Test::SevenPointC << 80.0 << 45.0 << 1.0677491 << "13.6";
        // 495 / 1.112 - 450 is about -4.856. The calculation neither clamps nor refuses a result
        // below 0; that is left to the check before the save.
        QTest::newRow("nothing measured: below 0, shown as it comes")
            << Sex::Men << Test::SevenPointC << 0.0 << 0.0 << 1.112 << "-4.9";
        // The result is about 19.994, so it is rounded to 20.0 first and only then loses its
        // decimal.
        QTest::newRow("a whole percent shows no decimal")
            << Sex::Women << Test::ThreePointA << 45.0 << 45.0 << 1.0532051 << "20";
    }

    void equationsGiveTheWorkedExamples()
    {
        QFETCH(Sex, sex);
        QFETCH(Test, test);
        QFETCH(double, sum);
        QFETCH(double, age);
        QFETCH(double, density);
        QFETCH(QString, shown);
        // The expected densities are written to seven decimals, so they can be off by half a unit
        // of the last place, which is 5e-8.
        QVERIFY(qAbs(BodyFat::density(sex, test, sum, age) - density) < 5e-8);
        QCOMPARE(BodyFat::shown(BodyFat::percent(sex, test, sum, age)), shown);
        // The same numbers again as box texts. The age gets a blank on each side, " 30 ", so
        // blanks around a number must not matter, and the row with zeros shows that a typed 0 does
        // not count as blank.
        const BodyFat::Calculation calculation =
            BodyFat::calculate(sex, test, QString::number(sum), QStringLiteral(" %1 ").arg(age));
        // An empty message is how the caller knows that the percent was worked out.
        QCOMPARE(calculation.blankMessage, QString());
        QCOMPARE(calculation.percent, shown);
    }

    void resultIsShownInShortestForm_data()
    {
        // The column holds floats, so the literals below need their f; a double would not match
        // the column's type.
        QTest::addColumn<float>("percent");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("shown");
        QTest::newRow("a tenth") << 20.8f << "en_US"
                                 << "20.8";
        // Rounds before the display is tested: -4.856 to one decimal is -4.9, the same figure as
        // in the worked example with nothing measured.
        QTest::newRow("rounded half up, below 0 too") << modVtrUtility::RoundValue(-4.856, 1) << "en_US"
                                                      << "-4.9";
        QTest::newRow("a whole percent") << 20.0f << "en_US"
                                         << "20";
        QTest::newRow("the locale's separator") << 20.8f << "de_DE"
                                                << "20,8";
        QTest::newRow("a whole percent, decimal comma") << 13.0f << "de_DE"
                                                        << "13";
        // The English locale would normally write 1,234.5, so the display has to leave out the
        // group separator on purpose.
        QTest::newRow("no group separator") << 1234.5f << "en_US"
                                            << "1234.5";
    }

    void resultIsShownInShortestForm()
    {
        QFETCH(float, percent);
        QFETCH(QString, locale);
        QFETCH(QString, shown);
        // The display takes its decimal separator from the default locale, so this has to be set
        // before the call.
        QLocale::setDefault(QLocale(locale));
        QCOMPARE(BodyFat::shown(percent), shown);
    }

    // The X in the message follows the kind of test, X1 to X3. The text names both the sum and the
    // age, whichever of them is blank, and a box holding only blanks counts as blank.
    void calculateNamesTheBlankBox_data()
    {
        QTest::addColumn<Test>("test");
        QTest::addColumn<QString>("sum");
        QTest::addColumn<QString>("age");
        QTest::addColumn<QString>("message");
        QTest::newRow("3 Point A, no sum") << Test::ThreePointA << ""
                                           << "30"
                                           << "Please be sure there are no blank fields. ( X1, Age )";
        QTest::newRow("3 Point B, a sum of blanks") << Test::ThreePointB << "   "
                                                    << "30"
                                                    << "Please be sure there are no blank fields. ( X2, Age )";
        QTest::newRow("7 Point C, no age") << Test::SevenPointC << "100"
                                           << " "
                                           << "Please be sure there are no blank fields. ( X3, Age )";
    }

    void calculateNamesTheBlankBox()
    {
        QFETCH(Test, test);
        QFETCH(QString, sum);
        QFETCH(QString, age);
        QFETCH(QString, message);
        // The message does not depend on the sex, so both are run against the same row.
        for (Sex sex : {Sex::Women, Sex::Men}) {
            const BodyFat::Calculation calculation = BodyFat::calculate(sex, test, sum, age);
            QCOMPARE(calculation.blankMessage, message);
            // A blank box must leave no percent behind that could be taken for a result.
            QCOMPARE(calculation.percent, QString());
        }
    }

    // A filled box that holds no number is reported by an exception, not by the blank message.
    // Callers have to be ready for both.
    void calculateFailsOnATextThatIsNoNumber()
    {
        QVERIFY_THROWS_EXCEPTION(
            AppError, BodyFat::calculate(Sex::Men, Test::ThreePointA, QStringLiteral("6x"), QStringLiteral("30")));
    }

    // Covers two separate answers about one entry. complete() says whether the test counts as
    // worked out, and refusal() gives the reason it may not be stored, or an empty text. Neither
    // implies the other: an entry with no percent is incomplete without a refusal, and one with no
    // sum is complete but refused.
    void saveChecksTheTest_data()
    {
        QTest::addColumn<Test>("test");
        QTest::addColumn<QString>("sum");
        QTest::addColumn<QString>("age");
        QTest::addColumn<QString>("percent");
        QTest::addColumn<bool>("complete");
        QTest::addColumn<QString>("refusal");
        // These texts number the boxes differently from the calculation's: 3 Point B appears as X3
        // here and as X2 there. The comparison is exact, so the two sets cannot be merged without
        // changing what is shown.
        const QString blankA = QStringLiteral("Please be sure there are no blank fields. ( X1,X2 or % )");
        const QString blankB = QStringLiteral("Please be sure there are no blank fields. ( X3,X2 or % )");
        const QString blankC = QStringLiteral("Please be sure there are no blank fields. ( X4,X2 or % )");
        const QString blankBio = QStringLiteral("Please be sure there are no blank fields. ( % )");
        QTest::newRow("calculated") << Test::ThreePointA << "50"
                                    << "30"
                                    << "20.8" << true << "";
        QTest::newRow("not calculated") << Test::ThreePointA << "50"
                                        << "30"
                                        << "" << false << "";
        // An age of "00" makes the test incomplete even though a percent is present, while the row
        // named "below 0" shows that a plain "0" does not.
        QTest::newRow("an age of 00") << Test::ThreePointB << "40"
                                      << "00"
                                      << "24.8" << false << "";
        // Zeros written in another script's digits are treated like "00", so comparing with the
        // Latin text alone would not be enough.
        QTest::newRow("an age of 00 in Persian digits") << Test::ThreePointB << "40"
                                                        << "\u06F0\u06F0"
                                                        << "24.8" << false << "";
        QTest::newRow("a sum of 00.0") << Test::SevenPointC << "00.0"
                                       << "30"
                                       << "5.2" << false << "";
        QTest::newRow("no sum") << Test::ThreePointA << ""
                                << "30"
                                << "20.8" << true << blankA;
        QTest::newRow("a sum of blanks, 3 Point B") << Test::ThreePointB << "   "
                                                    << "30"
                                                    << "19.5" << true << blankB;
        QTest::newRow("an age of blanks, 7 Point C") << Test::SevenPointC << "100"
                                                     << "  "
                                                     << "21.2" << true << blankC;
        // The percent of -4.9 is what the equations give for zeros. The calculation shows it, and
        // this is the step that stops it.
        QTest::newRow("below 0") << Test::SevenPointC << "0"
                                 << "0"
                                 << "-4.9" << true << kOutOfRange;
        QTest::newRow("100 is a bound") << Test::ThreePointA << "1"
                                        << "1"
                                        << "100" << true << "";
        // Bio impedance has no sum, so the empty box is not held against it, and blanks around the
        // typed percent are accepted.
        QTest::newRow("bio impedance") << Test::BioImpedance << ""
                                       << "34"
                                       << " 22.5 " << true << "";
        QTest::newRow("bio impedance, 0 is a bound") << Test::BioImpedance << ""
                                                     << "34"
                                                     << "0" << true << "";
        QTest::newRow("bio impedance, empty") << Test::BioImpedance << ""
                                              << "34"
                                              << "" << false << blankBio;
        QTest::newRow("bio impedance, blanks") << Test::BioImpedance << ""
                                               << "34"
                                               << "    " << false << blankBio;
        // A percent that cannot be read is treated as a blank one: the entry is incomplete and
        // gets the blank message, not an exception.
        QTest::newRow("bio impedance, no number") << Test::BioImpedance << ""
                                                  << "34"
                                                  << "2x" << false << blankBio;
        QTest::newRow("bio impedance, above 100") << Test::BioImpedance << ""
                                                  << "34"
                                                  << "101" << true << kOutOfRange;
        // "nan" can be read as a floating-point value, and every ordering comparison with it is
        // false. A check written as "below 0 or above 100" would let it through, so the range has
        // to be tested as being inside the bounds.
        QTest::newRow("bio impedance, not a number at all") << Test::BioImpedance << ""
                                                            << "34"
                                                            << "nan" << true << kOutOfRange;
    }

    void saveChecksTheTest()
    {
        QFETCH(Test, test);
        QFETCH(QString, sum);
        QFETCH(QString, age);
        QFETCH(QString, percent);
        QFETCH(bool, complete);
        QFETCH(QString, refusal);
        for (Sex sex : {Sex::Women, Sex::Men}) {
            const BodyFat::Entry entry{sex, test, sum, age, percent};
            QCOMPARE(BodyFat::complete(entry), complete);
            QCOMPARE(BodyFat::refusal(entry), refusal);
        }
    }

    void editedTestTakesTheRowsPlace_data()
    {
        QTest::addColumn<bool>("fails");
        QTest::addColumn<QStringList>("stored");
        // Row 802 disappears and the new test gets the next key, 804. An edit is an insert plus a
        // removal, so the key changes.
        QTest::newRow("stored") << false << QStringList{"801:50:20.8", "803:50:20.8", "804:44:18.5"};
        QTest::newRow("a failed insert keeps the row")
            << true << QStringList{"801:50:20.8", "802:50:20.8", "803:50:20.8"};
    }

    void editedTestTakesTheRowsPlace()
    {
        QFETCH(bool, fails);
        QFETCH(QStringList, stored);
        Testing::Sandbox sandbox;
        Testing::addDana();
        Testing::addUser(6, QStringLiteral("kim"), QStringLiteral("Kim"), QStringLiteral("Park"));
        // Three equal tests of user 5; another user's row with the key the edit names is not touched.
        Sql::exec(
            QStringLiteral("INSERT INTO BodyFat_Women (BodyFatW_Id, BodyFatW_TraineeId, BodyFatW_X1, "
                           "BodyFatW_Percent) VALUES (801, 5, 50, 20.8), (802, 5, 50, 20.8), (803, 5, 50, 20.8)"));
        if (fails) {
            // Makes each insert into this table fail. SQLite's ABORT undoes only the failing
            // statement, so the store itself has to see to it that row 802 is still there
            // afterwards.
            Sql::exec(QStringLiteral("CREATE TRIGGER broken BEFORE INSERT ON BodyFat_Women BEGIN "
                                     "SELECT RAISE(ABORT, 'disk full'); END"));
        }
        const TestOwner owner{5, QStringLiteral("Dana"), QStringLiteral("Lee")};
        BodyFat::Store store(sandbox.db());
        try {
            // The last argument is the key of the row that the new test replaces.
            store.add(owner, record(Test::ThreePointA, QStringLiteral("44"), QStringLiteral("18.5")), 802);
            // Reached only if add() returned, so the row with the broken insert has to arrive in
            // the catch block instead.
            QVERIFY(!fails);
        } catch (const AppError&) {
            QVERIFY(fails);
        }
        QCOMPARE(womensRows(), stored);
        // A key of another user's row removes nothing.
        if (!fails) {
            // Here user 6 names key 801, which belongs to user 5. The removal has to match the
            // owner as well as the key.
            store.add({6, QString(), QString()},
                      record(Test::ThreePointA, QStringLiteral("44"), QStringLiteral("18.5")), 801);
            QCOMPARE(Sql::scalar(QStringLiteral("SELECT count(*) FROM BodyFat_Women WHERE BodyFatW_Id = 801")).toInt(),
                     1);
        }
    }

    void refusedTestStoresNothing_data()
    {
        QTest::addColumn<QString>("sum");
        QTest::addColumn<bool>("userStored");
        QTest::addColumn<qint32>("error");
        // The sum is a 4 followed by the letter O, which looks like 40 but is no number.
        QTest::newRow("a sum that is no number") << "4O" << true << ErrorNumber::UnexpectedFailure;
        QTest::newRow("a user another instance removed") << "40" << false << ErrorNumber::UserGone;
    }

    void refusedTestStoresNothing()
    {
        QFETCH(QString, sum);
        QFETCH(bool, userStored);
        QFETCH(qint32, error);
        // The call is handed over as a function, so the helper can run it against a database with
        // or without the user and report the error numbers and whether the data changed.
        const Testing::Refusals refusals = Testing::refusalsOf(
            userStored, {[&] {
                // No key to replace is passed, so this is a plain new test. The record is
                // otherwise valid, which leaves the bad sum or the absent user as the reason for
                // the refusal.
                BodyFat::Store(Database::connection())
                    .add({5, QString(), QString()}, record(Test::ThreePointB, sum, QStringLiteral("19.5")));
            }});
        QCOMPARE(refusals.errors, QList<qint32>{error});
        QVERIFY(refusals.unchanged);
    }
};

// Starts a core application without a GUI, so nothing used here may create a widget.
QTEST_GUILESS_MAIN(TestBodyFatLogic)

#include "tst_bodyfatlogic.moc"
