// The saved report options: a user's row found by report name, replaced in one transaction, cleared;
// the rows of other users and other report names never touched.
#include "TestSupport.h"

#include "viewer/logic/ReportPreferences.h"

#include "core/Database.h"

#include <QTest>

using namespace Korvane;

namespace {

const QString kSheets = QStringLiteral("Data Entry WorkSheets");

// Every row as "user/name/measurement/weights/chart", in the table's order; a null shows as "-".
QStringList rows()
{
    QStringList shown;
    // A null shows as "-" and a stored 0 as "0", so the tests can tell an option that was never
    // set from one set to 0.
    Sql::Query query = Sql::exec(QStringLiteral(
        "SELECT Report_TraineeId, Report_Name, coalesce(Report_Measurement, '-'), coalesce(Report_Weights_Log, '-'), "
        "coalesce(Report_Chart_Name, '-') FROM Report_Preferences ORDER BY rowid"));
    while (query.next()) {
        QStringList cells;
        for (int i = 0; i < 5; ++i) {
            cells << query.value(i).toString();
        }
        shown << cells.join(QLatin1Char('/'));
    }
    return shown;
}

void store(qint32 user, const QString& name, int measurement, const QString& chart = QString())
{
    // The weights column is left null, and so is the chart name when it is empty, so store(8,
    // name, 1) shows as "8/name/1/-/-".
    Sql::exec(QStringLiteral("INSERT INTO Report_Preferences (Report_TraineeId, Report_Name, Report_Measurement, "
                             "Report_Chart_Name) VALUES (?, ?, ?, ?)"),
              {user, name, measurement, chart.isEmpty() ? QVariant() : QVariant(chart)});
}

} // namespace

class TestReportPreferences : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<Testing::Sandbox> m_sandbox;

private slots:
    void init()
    {
        m_sandbox = std::make_unique<Testing::Sandbox>();
        // Both users need an account, because saving for a user without a TrainerInformation row
        // is refused, as aRemovedUserSavesNothing shows.
        Testing::addUser(7, QStringLiteral("ann"), QStringLiteral("Ann"), QStringLiteral("O'Neil"));
        Testing::addUser(8, QStringLiteral("bob"), QStringLiteral("Bob"), QStringLiteral("Stone"));
        // Rows that come with the fixture are removed, so rows() lists only what a test has
        // stored.
        Sql::exec(QStringLiteral("DELETE FROM Report_Preferences"));
    }

    void cleanup() { m_sandbox.reset(); }

    void findsTheFirstRowOfTheUserAndName()
    {
        ReportPreferences preferences(Database::connection());
        QVERIFY(!preferences.find(7, kSheets));
        // One row has the right name but another user, the next the right user but another name;
        // neither may be found.
        store(8, kSheets, 5);
        store(7, QStringLiteral("BodyWeight Report"), 6);
        QVERIFY(!preferences.find(7, kSheets));
        // This row differs from kSheets only in case and is stored before the exact match. Finding
        // its 1 and not the 0 of the next row shows that case is ignored and that the first row
        // wins.
        store(7, QStringLiteral("data entry worksheets"), 1);
        store(7, kSheets, 0);
        const auto saved = preferences.find(7, kSheets);
        QVERIFY(saved);
        QCOMPARE(saved->columns.value(QStringLiteral("Report_Measurement")).toInt(), 1);
        QVERIFY(saved->columns.value(QStringLiteral("Report_Weights_Log")).isNull());
        // The result holds the columns that were never given a value too, not just the ones stored
        // here.
        QVERIFY(saved->columns.contains(QStringLiteral("Report_Heart_Method")));
    }

    void replaceAndClear_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("clear");
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("after");
        // The first two rows are every test's: another user's row and another report's.
        QTest::newRow("replace with none saved")
            << kSheets << false << QStringList{} << QStringList{"7/Data Entry WorkSheets/1/0/-"};
        // The chart name Pie is not among the new values, so it must be gone: the old row is
        // replaced as a whole and not merged with the new values.
        QTest::newRow("replace the saved row, other columns unset")
            << kSheets << false << QStringList{"7/Data Entry WorkSheets/0/1/Pie"}
            << QStringList{"7/Data Entry WorkSheets/1/0/-"};
        // The new row comes after the second old one, since it is a new row with a higher rowid
        // and not the first row changed in place.
        QTest::newRow("replace only the first of two")
            << kSheets << false << QStringList{"7/Data Entry WorkSheets/0/1/First", "7/Data Entry WorkSheets/0/1/Next"}
            << QStringList{"7/Data Entry WorkSheets/0/1/Next", "7/Data Entry WorkSheets/1/0/-"};
        // The apostrophe must neither break the statement nor keep the row from being found.
        QTest::newRow("a name with an apostrophe")
            << "Ann's Sheets" << false << QStringList{"7/Ann's Sheets/0/1/-"} << QStringList{"7/Ann's Sheets/1/0/-"};
        QTest::newRow("clear the saved row")
            << kSheets << true << QStringList{"7/Data Entry WorkSheets/1/1/-"} << QStringList{};
        QTest::newRow("clear with none saved") << kSheets << true << QStringList{} << QStringList{};
        QTest::newRow("clear only the first of two")
            << kSheets << true << QStringList{"7/Data Entry WorkSheets/0/1/First", "7/Data Entry WorkSheets/0/1/Next"}
            << QStringList{"7/Data Entry WorkSheets/0/1/Next"};
    }

    void replaceAndClear()
    {
        QFETCH(QString, name);
        QFETCH(bool, clear);
        QFETCH(QStringList, before);
        QFETCH(QStringList, after);
        // These two rows go in first and so have the lowest rowids, which is why untouched comes
        // before after in the expected list.
        store(8, name, 1);
        store(7, QStringLiteral("BodyWeight Report"), 1, QStringLiteral("Line"));
        for (const QString& row : before) {
            // The slash separates the cells, so no value in the data rows may contain one. A "-"
            // is read as null for the chart name alone.
            const QStringList cells = row.split(QLatin1Char('/'));
            Sql::exec(
                QStringLiteral("INSERT INTO Report_Preferences (Report_TraineeId, Report_Name, "
                               "Report_Measurement, Report_Weights_Log, Report_Chart_Name) VALUES (?, ?, ?, ?, ?)"),
                {cells.at(0).toInt(), cells.at(1), cells.at(2).toInt(), cells.at(3).toInt(),
                 cells.at(4) == QLatin1String("-") ? QVariant() : QVariant(cells.at(4))});
        }
        ReportPreferences preferences(Database::connection());
        if (clear) {
            // clear tells whether it removed a row, so it must return false when none was saved.
            QCOMPARE(preferences.clear(7, name), !before.isEmpty());
        } else {
            preferences.replace(7, name,
                                {{QStringLiteral("Report_Measurement"), 1}, {QStringLiteral("Report_Weights_Log"), 0}});
        }
        const QStringList untouched{QStringLiteral("8/%1/1/-/-").arg(name), "7/BodyWeight Report/1/-/Line"};
        QCOMPARE(rows(), untouched + after);
    }

    void aFailedReplaceKeepsTheSavedRow_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<bool>("failingInsert");
        // The column itself is valid here, and it is the trigger set up in the test that makes the
        // insert fail.
        QTest::newRow("the new row cannot be stored") << "Report_Measurement" << true;
        QTest::newRow("a column the table lacks") << "Report_Colour" << false;
        // The report name is already an argument of replace, so it must not come again among the
        // columns.
        QTest::newRow("the report name given again") << "Report_Name" << false;
    }

    void aFailedReplaceKeepsTheSavedRow()
    {
        QFETCH(QString, column);
        QFETCH(bool, failingInsert);
        store(7, kSheets, 1, QStringLiteral("Kept"));
        if (failingInsert) {
            // The trigger is created after the saved row is stored, or that insert would fail too.
            // It stops inserts but not deletions, so a replace that had already deleted the old
            // row must bring it back.
            Sql::exec(QStringLiteral("CREATE TRIGGER broken BEFORE INSERT ON Report_Preferences BEGIN "
                                     "SELECT RAISE(ABORT, 'disk full'); END"));
        }
        const QStringList before = rows();
        try {
            ReportPreferences(Database::connection()).replace(7, kSheets, {{column, 0}});
            // QFAIL is reached only if replace did not throw. An exception of any type but
            // AppError is not caught here and fails the test as well.
            QFAIL("the row was replaced");
        } catch (const AppError&) {
        }
        QCOMPARE(rows(), before);
    }

    void aRemovedUserSavesNothing()
    {
        // Only the account row is deleted, as if the user had been removed elsewhere while the
        // preferences were still in use.
        Sql::exec(QStringLiteral("DELETE FROM TrainerInformation WHERE Trainer_Num = 7"));
        try {
            ReportPreferences(Database::connection()).replace(7, kSheets, {});
            QFAIL("the row was stored");
        } catch (const AppError& error) {
            // The error number is checked too, so that a failure for some other reason does not
            // pass as the refusal.
            QCOMPARE(error.number(), ErrorNumber::UserGone);
        }
        QCOMPARE(rows(), QStringList{});
    }
};

// These tests open no windows, so an application object without a user interface is enough.
QTEST_GUILESS_MAIN(TestReportPreferences)
#include "tst_reportpreferences.moc"
