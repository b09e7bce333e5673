// The body-weight tools without their window: the target weight, the ideal-weight table, the checks
// of the number boxes, and the stores of the weight log with its standing target, of target
// calculations and of ideal-weight results, with the edited row that a save replaces.
#include "TestSupport.h"

#include "fitness/logic/BodyWeight.h"

#include "core/AppError.h"
#include "core/Database.h"

#include <QFile>
#include <QLocale>
#include <QSqlQuery>
#include <QTest>

using namespace Korvane;
using BodyWeight::Event;
using BodyWeight::Field;
using BodyWeight::IdealOutcome;

// QTest can only use these enums as data columns once they are registered as metatypes. The macro
// has to stand outside any namespace, so it comes before the anonymous one below.
Q_DECLARE_METATYPE(Field)
Q_DECLARE_METATYPE(Event)
Q_DECLARE_METATYPE(IdealOutcome)

namespace {

// The user id 5 is repeated as a plain number in logRows(), in the calls of standingTarget() and
// idealResult(), and in the SQL below. Changing it here alone would make those look at another
// user.
const TestOwner kDana{5, QStringLiteral("Dana"), QStringLiteral("Lee")};
const QDate kDay(2004, 1, 5);
// The seconds are deliberately not zero: weightCarriesTheStandingTarget expects 19:05:42 to be
// stored as 19:05:00, which a time on the full minute could not show.
const QTime kTime(19, 5, 42);

// The weight is passed on as the text typed, not as a number, so that a test can hand the store
// blank or malformed input. Tests that only set a target pass an empty weight.
BodyWeight::LogEntry entry(const QString& pounds, const QString& notes = {})
{
    return {kDay, kTime, pounds, notes};
}

// The user's log rows in key order: "pounds/target".
QStringList logRows(qint32 user = 5)
{
    // Ordering by key lists the rows as they were added, so a test can compare the whole log with
    // one list and also notice a row too many or too few.
    Sql::Query rows = Sql::exec(QStringLiteral("SELECT Weight_Pounds, Weight_Target FROM BodyWeight_Log WHERE "
                                               "Weight_TraineeId = ? ORDER BY Weight_Id"),
                                {user});
    QStringList listed;
    while (rows.next()) {
        listed << rows.value(0).toString() + QLatin1Char('/') + rows.value(1).toString();
    }
    return listed;
}

} // namespace

// QTest runs each private slot as a test and pairs it by name with the slot ending in _data, whose
// rows it repeats the test for. The tests of the calculations and checks need no database. Those
// that store something build their own sandbox and users, so none depends on rows left by another
// and they can run singly or in any order.
class TestBodyWeightLogic : public QObject
{
    Q_OBJECT

private slots:
    // QTest calls this once, before the first test.
    void initTestCase()
    {
        Testing::refuseUnexpectedPrompts();
        // Pins the default locale, so that text formatted or parsed through it has a decimal point
        // on every machine and 158.8 cannot turn into 158,8.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    void targetWeightRoundsHalfUp_data()
    {
        QTest::addColumn<double>("pounds");
        QTest::addColumn<double>("percent");
        QTest::addColumn<double>("desired");
        // The expected text also carries the refusal: an empty string means that targetWeight()
        // must return no value at all.
        QTest::addColumn<QString>("shown"); // empty: refused
        // The lean share of the present weight is divided by the lean share wanted: 180 * (100 -
        // 25) / (100 - 15) = 158.82, shown with one decimal as 158.8.
        QTest::newRow("180, 25, 15") << 180.0 << 25.0 << 15.0 << "158.8";
        // 150 * 70 / 80 is exactly 131.25, a true tie in binary as well. Rounding half to even
        // would show 131.2, so this row tells the two ways of rounding apart.
        QTest::newRow("a half rounds up") << 150.0 << 30.0 << 20.0 << "131.3";
        QTest::newRow("a whole result") << 200.0 << 20.0 << 20.0 << "200";
        // 165 * 78 / 82 = 156.95 rounds to 157.0, and the zero after the point is dropped from the
        // text.
        QTest::newRow("165, 22, 18") << 165.0 << 22.0 << 18.0 << "157";
        // With 100 the divisor 100 - desired is zero. With 120, in the next row, it is -20 and
        // would give a negative weight, so both must be refused.
        QTest::newRow("a desired 100 leaves no lean share") << 180.0 << 25.0 << 100.0 << "";
        QTest::newRow("a desired above 100") << 180.0 << 25.0 << 120.0 << "";
    }

    void targetWeightRoundsHalfUp()
    {
        QFETCH(double, pounds);
        QFETCH(double, percent);
        QFETCH(double, desired);
        QFETCH(QString, shown);
        const std::optional<float> target = BodyWeight::targetWeight(pounds, percent, desired);
        // Checked first, so that a missing result fails here and the value is read only when there
        // is one.
        QCOMPARE(target.has_value(), !shown.isEmpty());
        if (target) {
            QCOMPARE(BodyWeight::shown(*target), shown);
        }
    }

    void idealRangeLooksTheTableUp_data()
    {
        QTest::addColumn<QString>("sex");
        QTest::addColumn<QString>("frame");
        QTest::addColumn<double>("height");
        QTest::addColumn<IdealOutcome>("outcome");
        QTest::addColumn<int>("lower");
        QTest::addColumn<int>("upper");
        // Adds a row that must hit the table. The plain C strings become QString values in the
        // row, which matches the column types declared above.
        const auto found = [](const char* name, const char* sex, const char* frame, double height, int lower,
                              int upper) {
            QTest::newRow(name) << sex << frame << height << IdealOutcome::Found << lower << upper;
        };
        // Adds a row that must miss. Both limits are then expected to be 0, so a miss may not
        // leave numbers from a neighbouring entry in the range.
        const auto none = [](const char* name, const char* sex, const char* frame, double height,
                             IdealOutcome outcome) {
            QTest::newRow(name) << sex << frame << height << outcome << 0 << 0;
        };
        found("woman, Small, 69", "Female", "Small", 69, 126, 135);
        found("man, Medium, 70", "Male", "Medium", 70, 146, 160);
        found("man, Large, 72", "Male", "Large", 72, 164, 184);
        found("woman, Medium, 58", "Female", "Medium", 58, 96, 107);
        found("man, Large, 76", "Male", "Large", 76, 182, 204);
        found("62.0 is 62", "Male", "Small", 62.0, 112, 120);
        // Every cell of the published table: sex, height, then lower and upper of each frame.
        QFile table(QStringLiteral(KORVANE_TEST_FIXTURES "/ideal-weights-1959.csv"));
        // QVERIFY and QCOMPARE return from this function when they fail, so a missing or malformed
        // fixture shows up as a failure and not as a shorter list of rows.
        QVERIFY(table.open(QIODevice::ReadOnly | QIODevice::Text));
        // Skips the heading line of the fixture.
        table.readLine();
        int cells = 0;
        const QStringList frames{"Small", "Medium", "Large"};
        while (!table.atEnd()) {
            const QStringList fields = QString::fromLatin1(table.readLine()).trimmed().split(QLatin1Char(','));
            // Eight fields are the sex, the height and three pairs of limits. The check also
            // guards the indexing below against a short line.
            QCOMPARE(fields.size(), 8);
            for (int frame = 0; frame < frames.size(); ++frame) {
                const QString name = QStringLiteral("%1 %2 %3").arg(fields[0], frames[frame], fields[1]);
                // The limits of a frame start at column 2 + 2 * frame: Small reads columns 2 and
                // 3, Medium 4 and 5, Large 6 and 7.
                QTest::newRow(qPrintable(name))
                    << fields[0] << frames[frame] << fields[1].toDouble() << IdealOutcome::Found
                    << fields[2 + 2 * frame].toInt() << fields[3 + 2 * frame].toInt();
                ++cells;
            }
        }
        // Fifteen heights for men (62 to 76) and fifteen for women (58 to 72), with three frames
        // each, make 90 cells. Without the count an empty or cut-off fixture would pass unnoticed.
        QCOMPARE(cells, 90);
        // This height lies between two entries. It counts as outside the table, since the lookup
        // neither rounds nor interpolates.
        none("a man of 65.5", "Male", "Medium", 65.5, IdealOutcome::OutsideTable);
        // A height of 73 exists for men only, and 58, in the next row, for women only. The two
        // rows show that each sex is held to its own heights.
        none("a woman of 73", "Female", "Small", 73, IdealOutcome::OutsideTable);
        none("a man of 58", "Male", "Small", 58, IdealOutcome::OutsideTable);
        none("a woman of 76", "Female", "Large", 76, IdealOutcome::OutsideTable);
        none("a woman of 57", "Female", "Medium", 57, IdealOutcome::OutsideTable);
        none("a man of 61", "Male", "Large", 61, IdealOutcome::OutsideTable);
        none("a man of 77", "Male", "Small", 77, IdealOutcome::OutsideTable);
        // The height of 69 is in the table for women, so only the frame can cause the miss. Frame
        // names are matched with their case, and an unknown frame or sex gives Nothing, which
        // comes without a message.
        none("small", "Female", "small", 69, IdealOutcome::Nothing);
        none("the blank frame", "Female", "   ", 69, IdealOutcome::Nothing);
        none("no sex", "", "Small", 69, IdealOutcome::Nothing);
    }

    void idealRangeLooksTheTableUp()
    {
        QFETCH(QString, sex);
        QFETCH(QString, frame);
        QFETCH(double, height);
        QFETCH(IdealOutcome, outcome);
        QFETCH(int, lower);
        QFETCH(int, upper);
        // Any weight gives the same range: the lookup takes none.
        const BodyWeight::IdealRange range = BodyWeight::idealRange(frame, sex, height);
        QCOMPARE(range.outcome, outcome);
        QCOMPARE(range.lower, lower);
        QCOMPARE(range.upper, upper);
        // The text is compared character by character, including the two spaces after "re-save."
        const QString men = QStringLiteral("The range for this test is 62 inches to 76 inches in height only. Please "
                                           "re-enter your height values and re-save.  If you are outside this range, "
                                           "you cannot use this test.");
        const QString women =
            QString(men).replace(QStringLiteral("62 inches to 76"), QStringLiteral("58 inches to 72"));
        // Only a height outside the table brings a message, and its wording depends on the sex.
        // Found and Nothing both leave it empty.
        QCOMPARE(range.message, outcome != IdealOutcome::OutsideTable ? QString()
                                : sex == QLatin1String("Male")        ? men
                                                                      : women);
    }

    // Compares every entry with every other of the same sex, which catches a mistyped limit even
    // where the fixture held the same mistake.
    void idealEntriesRiseWithHeightAndFrame()
    {
        const QStringList frames{"Small", "Medium", "Large"};
        for (const BodyWeight::IdealEntry& entry : BodyWeight::idealEntries()) {
            QVERIFY2(entry.lower < entry.upper, entry.frame);
            for (const BodyWeight::IdealEntry& other : BodyWeight::idealEntries()) {
                if (qstrcmp(entry.sex, other.sex) != 0) {
                    continue;
                }
                // The position in the list serves as the order of the frames: Small 0, Medium 1,
                // Large 2.
                const int frame = frames.indexOf(QLatin1String(entry.frame));
                const int otherFrame = frames.indexOf(QLatin1String(other.frame));
                // Only pairs that differ in one direction are judged: taller with the same frame,
                // or a larger frame at the same height. A taller person with a smaller frame has
                // no fixed order, so such pairs are passed over.
                const bool above = (other.height > entry.height && otherFrame == frame) ||
                                   (other.height == entry.height && otherFrame > frame);
                if (above) {
                    QVERIFY(other.lower > entry.lower && other.upper > entry.upper);
                }
            }
        }
    }

    void boxChecksFollowTheirTable_data()
    {
        QTest::addColumn<Field>("field");
        QTest::addColumn<Event>("event");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("empties");
        // The dash stands for a check that returns no status, which differs from one that sets an
        // empty text.
        QTest::addColumn<QString>("status"); // "-": unchanged
        // The hints are compared exactly, so the space at their end and the double space in the
        // target hint are part of the expected text.
        const QString weightHint = QStringLiteral("Fill in a bodyweight value and press save. ");
        const QString targetHint = QStringLiteral("Fill in the %BF,  %BFD,  and Weight. Then press calc. ");
        const QString idealHint = QStringLiteral("Fill in the Height, Weight, and Frame Type. Then press calc. ");
        const QString weightNumeric = QStringLiteral("Weight must be numeric.");
        const QString toContinue = QStringLiteral("This field must be numeric to continue");
        const auto row = [](const char* name, Field field, Event event, const char* text, bool empties,
                            const QString& status) {
            QTest::newRow(name) << field << event << text << empties << status;
        };
        // Emptying this box while typing is accepted silently, so that a user can clear it and
        // start again. Leaving it empty, four rows down, does bring the message. The log target
        // differs: it already complains on the change.
        row("log weight emptied", Field::LogWeight, Event::Change, "", false, "-");
        row("log weight 7", Field::LogWeight, Event::Change, "7", false, weightHint);
        row("log weight 7a", Field::LogWeight, Event::Change, "7a", true, weightNumeric);
        row("log weight left at 150", Field::LogWeight, Event::Leave, "150", false, "-");
        row("log weight left empty", Field::LogWeight, Event::Leave, "", true, weightNumeric);
        row("log target 150", Field::LogTarget, Event::Change, "150", false,
            "Enter a value for your target weight and press save. ");
        row("log target emptied", Field::LogTarget, Event::Change, "", true,
            "Target weight must be numeric then press save.");
        row("log target left at 150", Field::LogTarget, Event::Leave, "150", false, "-");
        row("log target left empty", Field::LogTarget, Event::Leave, "", true, "Target weight must be numeric.");
        row("percent 23.4", Field::Percent, Event::Change, "23.4", false, targetHint);
        row("percent 99", Field::Percent, Event::Change, "99", false, targetHint);
        row("percent -5", Field::Percent, Event::Change, "-5", false, targetHint);
        row("percent 100", Field::Percent, Event::Change, "100", true, "This field must be numeric and less than 100");
        row("percent a lone sign", Field::Percent, Event::Change, "-", true,
            "This field must be numeric and less than 100");
        // The limit of 100 belongs to the Change event. On leaving, the text only has to be a
        // number, so 150 passes here while 100 is refused during typing.
        row("percent left at 150", Field::Percent, Event::Leave, "150", false, targetHint);
        row("percent left empty", Field::Percent, Event::Leave, "", true, toContinue);
        row("present weight 150.5", Field::PresentWeight, Event::Change, "150.5", false, targetHint);
        row("present weight emptied", Field::PresentWeight, Event::Change, "", true, weightNumeric);
        // Spaces around a number are accepted, whereas a space inside one, as in the ideal weight
        // "1 2", makes it no number.
        row("present weight left at 150", Field::PresentWeight, Event::Leave, " 150 ", false, targetHint);
        row("present weight left blank", Field::PresentWeight, Event::Leave, "  ", true, weightNumeric);
        // The height is not judged while it is being typed, so neither a letter nor 1e20 has an
        // effect until the box is left.
        row("height typed with a letter", Field::Height, Event::Change, "6x", false, "-");
        row("height left at 65", Field::Height, Event::Leave, "65", false, idealHint);
        row("height left with a letter", Field::Height, Event::Leave, "6x", true, toContinue);
        row("ideal weight 1 2", Field::IdealWeight, Event::Change, "1 2", true, weightNumeric);
        row("ideal weight 150", Field::IdealWeight, Event::Change, "150", false, idealHint);
        row("ideal weight left at 150", Field::IdealWeight, Event::Leave, "150", false, idealHint);
        row("ideal weight left empty", Field::IdealWeight, Event::Leave, "", true, weightNumeric);

        // Weights and heights a person could have; anything past them is emptied with the range.
        const QString weightRange = QStringLiteral("Weight must be a number from 0 to 1500.");
        row("log weight 0", Field::LogWeight, Event::Change, "0", false, weightHint);
        row("log weight 1500", Field::LogWeight, Event::Change, "1500", false, weightHint);
        // Both ends of the range belong to it: 0 and 1500 pass above, 1500.5 does not. As the text
        // is a valid number, the message names the range and not the numeric rule.
        row("log weight 1500.5", Field::LogWeight, Event::Change, "1500.5", true, weightRange);
        row("log weight 1e20", Field::LogWeight, Event::Change, "1e20", true, weightRange);
        row("log weight left at 99999", Field::LogWeight, Event::Leave, "99999", true, weightRange);
        row("log target 2000", Field::LogTarget, Event::Change, "2000", true,
            "Target weight must be a number from 0 to 1500.");
        row("log target left at -1", Field::LogTarget, Event::Leave, "-1", true,
            "Target weight must be a number from 0 to 1500.");
        row("present weight 1e20", Field::PresentWeight, Event::Change, "1e20", true, weightRange);
        row("present weight left at -5", Field::PresentWeight, Event::Leave, "-5", true, weightRange);
        row("ideal weight 1e20", Field::IdealWeight, Event::Change, "1e20", true, weightRange);
        row("height typed as 1e20", Field::Height, Event::Change, "1e20", false, "-");
        row("height left at 120", Field::Height, Event::Leave, "120", false, idealHint);
        row("height left at 1e20", Field::Height, Event::Leave, "1e20", true, "Height must be a number from 0 to 120.");
        // A percentage has no range message of its own. A huge number gets the same text as 100 or
        // a lone sign.
        row("percent 1e20 is over 100", Field::Percent, Event::Change, "1e20", true,
            "This field must be numeric and less than 100");
    }

    void boxChecksFollowTheirTable()
    {
        QFETCH(Field, field);
        QFETCH(Event, event);
        QFETCH(QString, text);
        QFETCH(bool, empties);
        QFETCH(QString, status);
        const BodyWeight::CheckOutcome outcome = BodyWeight::check(field, event, text);
        QCOMPARE(outcome.empty, empties);
        // A missing status is turned into the dash of the data table, so one comparison covers
        // both an unchanged and a changed status.
        QCOMPARE(outcome.status.value_or(QStringLiteral("-")), status);
    }

    void theCheckTableHasItsTwentyThreeRules()
    {
        // Each field and event ends in a rule that takes every text.
        QCOMPARE(BodyWeight::checkRules().size(), 23);
        for (const BodyWeight::CheckRule& rule : BodyWeight::checkRules()) {
            // A rule is the last of its group if the list ends or the next rule has another field
            // or event. The end is tested first, so that the rule after it is never read. This
            // relies on the rules of one field and event standing together, and on checkRules()
            // giving out the same list at each call.
            const bool last = &rule == &BodyWeight::checkRules().constLast() || (&rule + 1)->field != rule.field ||
                              (&rule + 1)->event != rule.event;
            if (last) {
                QVERIFY(rule.condition == BodyWeight::Condition::Otherwise);
            }
        }
    }

    void weightCarriesTheStandingTarget()
    {
        // Declared before the store, so the sandbox is destroyed after it and the database
        // outlives its user.
        Testing::Sandbox sandbox;
        Testing::addDana();
        Testing::addUser(6, QStringLiteral("kim"), QStringLiteral("Kim"), QStringLiteral("Park"));
        BodyWeight::Store store(sandbox.db());
        // The apostrophes in the note must reach the table unchanged; the comparison of the first
        // row further down checks that.
        store.addWeight(kDana, entry(QStringLiteral("182.5"), QStringLiteral("O'Neil's scale")));
        // The row just added holds a target of 0, which the store reads as no target at all.
        QVERIFY(!store.standingTarget(5));
        QCOMPARE(logRows(), QStringList{"182.5/0"});

        // The first target adds one row without a weight.
        const BodyWeight::TargetSaved first = store.setTarget(kDana, entry({}), QStringLiteral("165.4"));
        QVERIFY(first.first);
        QCOMPARE(logRows(), (QStringList{"182.5/0", "0/165.4"}));
        QCOMPARE(store.standingTarget(5), QStringLiteral("165.4"));
        store.addWeight(kDana, entry(QStringLiteral("180")));
        // A new weight takes over the target in force: 165.4 was set before it, so the row reads
        // 180/165.4 without the caller passing a target.
        QCOMPARE(logRows().constLast(), QStringLiteral("180/165.4"));

        // Another user's rows keep their own target.
        store.setTarget({6, {}, {}}, entry({}), QStringLiteral("140"));
        // A change of target adds no row and rewrites every row of the user, storing the number typed.
        const BodyWeight::TargetSaved changed = store.setTarget(kDana, entry({}), QStringLiteral("131.3"));
        QVERIFY(!changed.first);
        // The three rows are two weights and the row that the first target added. Kim's row is not
        // counted.
        QCOMPARE(changed.rows, 3);
        QCOMPARE(logRows(), (QStringList{"182.5/131.3", "0/131.3", "180/131.3"}));
        // Read as a number to show that the target was not narrowed to a float on its way, which
        // would give about 131.300003.
        QCOMPARE(Sql::scalar(QStringLiteral("SELECT Weight_Target FROM BodyWeight_Log WHERE Weight_TraineeId = 5"))
                     .toDouble(),
                 131.3);
        QCOMPARE(logRows(6), QStringList{"0/140"});
        // The first row by key is Dana's first weight. It shows the owner's id and names copied
        // into the row, the seconds cut from the time and the note intact.
        QCOMPARE(Testing::firstRow(QStringLiteral("SELECT Weight_TrainerId, Weight_Fname, Weight_Lname, Weight_Date, "
                                                  "Weight_Time, Weight_Notes FROM BodyWeight_Log ORDER BY Weight_Id")),
                 (QStringList{"5", "Dana", "Lee", "2004-01-05", "19:05:00", "O'Neil's scale"}));

        // A target of 0 leaves the user without one.
        store.setTarget(kDana, entry({}), QStringLiteral("0"));
        QVERIFY(!store.standingTarget(5));
    }

    void failedChangeOfTargetKeepsEveryOldTarget()
    {
        Testing::Sandbox sandbox;
        Testing::addDana();
        BodyWeight::Store store(sandbox.db());
        store.setTarget(kDana, entry({}), QStringLiteral("165"));
        // Together with the row added by setTarget() the log holds 0, 182, 181 and 180 in key
        // order, which makes 181 the third row.
        for (const char* pounds : {"182", "181", "180"}) {
            store.addWeight(kDana, entry(QLatin1String(pounds)));
        }
        // The third row refuses the change, after two have taken it.
        Sql::exec(QStringLiteral("CREATE TRIGGER broken BEFORE UPDATE ON BodyWeight_Log WHEN OLD.Weight_Pounds = 181 "
                                 "BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
        const QStringList before = logRows();
        QVERIFY_THROWS_EXCEPTION(AppError, store.setTarget(kDana, entry({}), QStringLiteral("150")));
        // Every row must still show 165, with no mix of old and new targets.
        QCOMPARE(logRows(), before);
    }

    void refusedSaveStoresNothing_data()
    {
        QTest::addColumn<QString>("pounds");
        QTest::addColumn<bool>("userStored");
        QTest::addColumn<qint32>("error");
        QTest::newRow("a blank weight") << "  " << true << ErrorNumber::UnexpectedFailure;
        // The last character is the letter O, not a zero.
        QTest::newRow("a weight that is no number") << "18O" << true << ErrorNumber::UnexpectedFailure;
        QTest::newRow("a weight no one weighs") << "1e20" << true << ErrorNumber::UnexpectedFailure;
        QTest::newRow("a weight just past the range") << "1500.1" << true << ErrorNumber::UnexpectedFailure;
        QTest::newRow("a negative weight") << "-180" << true << ErrorNumber::UnexpectedFailure;
        // The weight is valid here, so the missing user is the only reason to refuse, and it must
        // be reported with its own error number.
        QTest::newRow("a user another instance removed") << "180" << false << ErrorNumber::UserGone;
    }

    void refusedSaveStoresNothing()
    {
        QFETCH(QString, pounds);
        QFETCH(bool, userStored);
        QFETCH(qint32, error);
        // The store is built inside each save, so the connection is looked up when that save runs
        // and not while the list of saves is put together.
        const auto store = [] { return BodyWeight::Store(Database::connection()); };
        // Runs all four saving methods with the same bad text, which is the weight in three of
        // them and the target in setTarget(). The other values are valid, so they cannot be the
        // cause of a refusal.
        const Testing::Refusals refusals = Testing::refusalsOf(
            userStored,
            {[&] { store().addWeight(kDana, entry(pounds)); }, [&] { store().setTarget(kDana, entry({}), pounds); },
             [&] {
                 store().addTargetCalculation(
                     kDana,
                     {kDay, kTime, QStringLiteral("25"), QStringLiteral("15"), pounds, QStringLiteral("158.8"), {}});
             },
             [&] {
                 store().addIdealResult(kDana, {kDay,
                                                kTime,
                                                QStringLiteral("69"),
                                                pounds,
                                                QStringLiteral("126"),
                                                QStringLiteral("135"),
                                                QStringLiteral("Small"),
                                                1,
                                                {}});
             }});
        // The parentheses matter: they make a list of four equal errors, one for each save, while
        // braces would make a list of the two numbers 4 and error.
        QCOMPARE(refusals.errors, QList<qint32>(4, error));
        QVERIFY(refusals.unchanged);
    }

    void editedRecordTakesTheRowsPlace_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<bool>("fails");
        for (const char* table : {"BodyWeight_Log", "Target_Weight", "Relative_Weight"}) {
            QTest::addRow("%s", table) << table << false;
            QTest::addRow("%s, a failed save keeps the row", table) << table << true;
        }
    }

    void editedRecordTakesTheRowsPlace()
    {
        QFETCH(QString, table);
        QFETCH(bool, fails);
        Testing::Sandbox sandbox;
        Testing::addDana();
        Testing::addUser(6, QStringLiteral("kim"), QStringLiteral("Kim"), QStringLiteral("Park"));
        BodyWeight::Store store(sandbox.db());
        // Two flags choose among three tables; when neither is set, the test works on
        // Relative_Weight.
        const bool log = table == QLatin1String("BodyWeight_Log");
        const bool targets = table == QLatin1String("Target_Weight");
        const QString key = targets ? QStringLiteral("Target_Id") : QStringLiteral("Weight_Id");
        const QString notes = targets ? QStringLiteral("Target_Notes") : QStringLiteral("Weight_Notes");
        // Gives the three saving methods one shape, so the steps below serve every table. Without
        // a key in replacing the record is added; with one it takes the place of that row.
        const auto save = [&](const TestOwner& owner, const QString& text, std::optional<qint64> replacing) {
            if (log) {
                store.addWeight(owner, entry(QStringLiteral("180"), text), replacing);
            } else if (targets) {
                store.addTargetCalculation(owner,
                                           {kDay, kTime, QStringLiteral("25"), QStringLiteral("15"),
                                            QStringLiteral("180"), QStringLiteral("158.8"), text},
                                           replacing);
            } else {
                store.addIdealResult(owner,
                                     {kDay, kTime, QStringLiteral("69"), QStringLiteral("150"), QStringLiteral("126"),
                                      QStringLiteral("135"), QStringLiteral("Small"), std::nullopt, text},
                                     replacing);
            }
        };
        save(kDana, QStringLiteral("first"), std::nullopt);
        save(kDana, QStringLiteral("second"), std::nullopt);
        save({6, {}, {}}, QStringLiteral("Kim's"), std::nullopt);
        // Table and column names cannot be bound as query values, so they are put into the text.
        // They come only from the fixed names in this test.
        const auto notesInOrder = [&] {
            Sql::Query rows = Sql::exec(QStringLiteral("SELECT %1 FROM %2 ORDER BY %3").arg(notes, table, key));
            QStringList listed;
            while (rows.next()) {
                listed << rows.value(0).toString();
            }
            return listed;
        };
        // Dana's first record was saved first and Kim's last, so the lowest and highest keys
        // belong to them. Both are read before the edit, after which the highest key is that of
        // the edited record.
        const qint64 first = Sql::scalar(QStringLiteral("SELECT min(%1) FROM %2").arg(key, table)).toLongLong();
        const qint64 kims = Sql::scalar(QStringLiteral("SELECT max(%1) FROM %2").arg(key, table)).toLongLong();
        if (fails) {
            // Blocks the insert half of the replacement. Whichever order the store works in, the
            // old row has to be there again afterwards.
            Sql::exec(QStringLiteral("CREATE TRIGGER broken BEFORE INSERT ON %1 BEGIN SELECT RAISE(ABORT, 'disk "
                                     "full'); END")
                          .arg(table));
            QVERIFY_THROWS_EXCEPTION(AppError, save(kDana, QStringLiteral("edited"), first));
            QCOMPARE(notesInOrder(), (QStringList{"first", "second", "Kim's"}));
            // The trigger still refuses every insert, so the steps below cannot run in this
            // variant.
            return;
        }
        save(kDana, QStringLiteral("edited"), first);
        // The edited record gets a new key and moves to the end; it does not keep the position of
        // the row it replaces.
        QCOMPARE(notesInOrder(), (QStringList{"second", "Kim's", "edited"}));
        // The key of another user's row removes nothing.
        save(kDana, QStringLiteral("again"), kims);
        // The record is still saved, as a new row, although the key given belongs to Kim. Only the
        // removal is limited to the owner's rows.
        QCOMPARE(notesInOrder(), (QStringList{"second", "Kim's", "edited", "again"}));
    }

    void storedRecordsReadBackAsShown()
    {
        Testing::Sandbox sandbox;
        Testing::addDana();
        BodyWeight::Store store(sandbox.db());
        // Written with plain SQL and not through the store, since the test needs a frame with
        // spaces around it, a missing sex and a height given as 62.0.
        Sql::exec(QStringLiteral(
            "INSERT INTO Relative_Weight (Weight_Id, Weight_TrainerId, Weight_TraineeId, Weight_Date, Weight_Height, "
            "Weight_Pounds, Lower_Weight, Upper_Weight, Weight_Frame, Weight_Gender, Weight_Notes) VALUES "
            "(41, 5, 5, '2003-11-02', 69, 150.5, 126, 135, ' Medium ', NULL, 'after'), "
            "(42, 5, 5, '2003-11-03', 62.0, 150, 112, 120, 'Small', 1, NULL)"));
        const std::optional<BodyWeight::IdealResult> nullSex = store.idealResult(5, 41);
        // Stops the test before the lines below read a result that is not there.
        QVERIFY(nullSex);
        QCOMPARE(nullSex->date, QDate(2003, 11, 2));
        QCOMPARE(nullSex->height, QStringLiteral("69"));
        QCOMPARE(nullSex->pounds, QStringLiteral("150.5"));
        QCOMPARE(nullSex->frame, QStringLiteral("Medium"));
        // A missing sex reads back as 0, which keeps it apart from the stored 1 of the second row.
        QCOMPARE(nullSex->sex, 0);
        QCOMPARE(store.idealResult(5, 42)->sex, 1);
        QCOMPARE(store.idealResult(5, 42)->height, QStringLiteral("62"));
        // Row 42 exists but belongs to user 5. A key alone is not enough to read a record; the
        // user has to match too.
        QVERIFY(!store.idealResult(6, 42));
        // The key 42 was used in Relative_Weight only, so the log and the target calculations must
        // not find it.
        QVERIFY(!store.weight(5, 42));
        QVERIFY(!store.targetCalculation(5, 42));
    }
};

// Starts the tests with a core application and no GUI, so the code under test has to work without
// windows. The .moc file is included below because the class with Q_OBJECT is defined in a source
// file.
QTEST_GUILESS_MAIN(TestBodyWeightLogic)

#include "tst_bodyweightlogic.moc"
