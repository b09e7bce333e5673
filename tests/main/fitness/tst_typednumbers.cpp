// Hostile numbers typed into every number box of the entry windows' stores: each is refused with a
// message or stored as the number it means, and the database never holds NaN, an infinity or a value
// outside the column's range.
#include "TestSupport.h"

#include "fitness/logic/BodyFat.h"
#include "fitness/logic/BodyWeight.h"
#include "fitness/logic/HeartRateTests.h"
#include "fitness/logic/Measurements.h"
#include "logic/GridTables.h"
#include "logic/WorkoutStore.h"

#include "core/AppError.h"
#include "core/Database.h"

#include <QLocale>
#include <QSqlQuery>
#include <QTest>

#include <functional>
#include <limits>
#include <memory>

using namespace Korvane;

namespace {

// The owner passed to each save below. The workout entry needs only the id, which it takes as
// kDana.user.
const TestOwner kDana{5, QStringLiteral("Dana"), QStringLiteral("Lee")};
const QDate kDay(2004, 1, 5);
const QTime kTime(19, 5);

// A number box of a store: what its column holds, how a text is saved, and the table and column it
// lands in.
struct Field
{
    // Names the box. The text under test goes into this one box, while the other boxes of the same
    // save get fixed entries or stay empty.
    const char* name;
    Testing::NumberColumn limits;
    // Saves the text through the real store. A refusal has to arrive as an AppError, because the
    // test catches nothing else.
    std::function<void(const QString&)> save;
    // Goes into a DELETE statement as it stands, so it must be a plain table name and not a
    // subquery.
    const char* table;
    const char* column;
};

// Asked for at each save instead of being kept in the table of fields, which is static and would
// otherwise hold on to one connection.
QSqlDatabase db()
{
    return Database::connection();
}

// Puts the text under test first and fills the remaining MeasurementCount - 1 places with "1", so
// the list has exactly one entry for each girth.
QStringList girths(const QString& first)
{
    return QStringList{first} + QStringList(GirthBoxes::MeasurementCount - 1, QStringLiteral("1"));
}

// Takes both texts because two fields share this record: one varies the percentage with the age at
// 30, the other varies the age with the percentage at 20. The sex is fixed to Women, which is why
// both look in BodyFat_Women.
BodyFat::Record bioImpedance(const QString& age, const QString& percent)
{
    return {{BodyFat::Sex::Women, BodyFat::Test::BioImpedance, {}, age, percent}, kDay, kTime, {}};
}

// A double holds each 32-bit integer exactly, so these limits are not rounded.
const double kInt32Low = std::numeric_limits<qint32>::min();
const double kInt32High = std::numeric_limits<qint32>::max();

// Built once and returned by reference. The data function and the test therefore see the same
// order, and a row's box number finds the same field in both.
const QList<Field>& fields()
{
    static const QList<Field> table{
        {"resting heart rate",
         {kInt32Low, kInt32High, true, std::nullopt},
         [](const QString& text) {
             HeartRateStore(db()).add(kDana, ReserveTest{kDay,
                                                         kTime,
                                                         QStringLiteral("30"),
                                                         text,
                                                         QStringLiteral("70"),
                                                         QStringLiteral("150"),
                                                         QStringLiteral("120"),
                                                         QStringLiteral("140"),
                                                         {}});
         },
         "HeartRateReserve",
         "Heart_Resting"},
        {"age of the percent-of-maximum test",
         {kInt32Low, kInt32High, true, std::nullopt},
         [](const QString& text) {
             HeartRateStore(db()).add(
                 kDana, PercentMaxTest{kDay, kTime, text, QStringLiteral("70"), QStringLiteral("130"), {}});
         },
         "PercentMaxHeartRate",
         "Heart_age"},
        {"body weight",
         {0, BodyWeight::MostPounds, false, std::nullopt},
         [](const QString& text) {
             BodyWeight::Store(db()).addWeight(kDana, {kDay, kTime, text, {}});
         },
         "BodyWeight_Log",
         "Weight_Pounds"},
        {"target weight",
         {0, BodyWeight::MostPounds, false, std::nullopt},
         [](const QString& text) {
             // The text goes in as the separate target argument; the entry's own weight, third in
             // the braces, stays empty, unlike in the weighing above.
             BodyWeight::Store(db()).setTarget(kDana, {kDay, kTime, {}, {}}, text);
         },
         "BodyWeight_Log",
         "Weight_Target"},
        {"bio-impedance body fat",
         {0, 100, false, std::nullopt},
         [](const QString& text) { BodyFat::Store(db()).add(kDana, bioImpedance(QStringLiteral("30"), text)); },
         "BodyFat_Women",
         "BodyFatW_Percent"},
        {"body-fat age",
         {0, std::numeric_limits<qint16>::max(), true, std::nullopt},
         [](const QString& text) { BodyFat::Store(db()).add(kDana, bioImpedance(text, QStringLiteral("20"))); },
         "BodyFat_Women",
         "BodyFatW_X2"},
        {"girth",
         {0, GirthBoxes::MostInches, false, std::nullopt, true},
         [](const QString& text) {
             MeasurementStore(db()).addMeasurement(kDana, {kDay, kTime, girths(text), {}});
         },
         "Measurements",
         "LeftUpperArm"},
        {"workout grid weight",
         {kInt32Low, kInt32High, false, 0.0},
         [](const QString& text) {
             const WorkoutStore store(db(), *GridKind::of(WorkoutKind::Weights));
             WorkoutToSave workout;
             workout.key = {
                 kDana.user, {QStringLiteral("Mine"), QStringLiteral("Strength"), QStringLiteral("Legs")}, kDay, kTime};
             // A single row with the text in its fourth cell, so the table, emptied beforehand,
             // can only gain the weight under test.
             workout.rows = {{QStringLiteral("Squat"),
                              QStringLiteral("3"),
                              QStringLiteral("5"),
                              text,
                              {},
                              QStringLiteral("60"),
                              {}}};
             store.save(workout, [] { return 77; });
         },
         "ExersiseLog",
         "Exersise_Weight"},
    };
    return table;
}

} // namespace

class TestTypedNumbers : public QObject
{
    Q_OBJECT

private slots:
    // One sandbox serves all the rows, so what one row stores is still there for the next unless
    // the test deletes it.
    void initTestCase()
    {
        Testing::refuseUnexpectedPrompts();
        // A locale whose decimal separator is not the point.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        m_sandbox = std::make_unique<Testing::Sandbox>();
        Testing::addDana();
    }

    void cleanupTestCase() { m_sandbox.reset(); }

    void everyBoxRefusesOrStoresWhatIsMeant_data() { Testing::addHostileNumberRows(fields()); }

    // Runs once for each row of the data function: empties the field's table, saves the text, then
    // hands the refusal and the column's limits to the shared check.
    void everyBoxRefusesOrStoresWhatIsMeant()
    {
        QFETCH(int, box);
        QFETCH(QString, text);
        QFETCH(QVariant, stored);
        const Field& field = fields().at(box);
        // Without this, a number stored by an earlier row could pass for the result of a save that
        // was refused.
        Sql::exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(field.table)), {}, db());
        // Stays empty when the save goes through, which is how the check can tell a stored number
        // from a refused one.
        QString refusal;
        try {
            // Any exception other than AppError leaves the test function and counts as a failure,
            // not as a refusal.
            field.save(text);
        } catch (const AppError& error) {
            refusal = error.description();
        }
        Testing::verifyStoredNumber(QLatin1String(field.table), QLatin1String(field.column), field.limits, stored,
                                    refusal);
    }

private:
    std::unique_ptr<Testing::Sandbox> m_sandbox;
};

// The stores are called directly and no window is opened, so a core application without a GUI is
// enough.
QTEST_GUILESS_MAIN(TestTypedNumbers)
#include "tst_typednumbers.moc"
