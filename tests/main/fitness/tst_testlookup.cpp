// The tests-entered lookup: the lines of every lookup mode, and what a double click on a line does:
// a deletion removes exactly the row the line stands for, an edit hands that row to its window.
#include "TestSupport.h"

#include "fitness/frmFindTestsEntered.h"
#include "fitness/logic/TestEditTarget.h"

#include "core/Database.h"
#include "core/Prompts.h"
#include "core/SignIn.h"

#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPointer>
#include <QScopeGuard>
#include <QSqlQuery>
#include <QTest>

using namespace Korvane;

namespace {

// The wordings for editing differ slightly, even in the case of one letter, and are compared
// exactly. Each mode therefore has to be paired with its own text.
const QString kNoRecords = QStringLiteral("There are no records to display");
const QString kToBeEdited = QStringLiteral("Double click the item to be edited.....");
const QString kToEdit = QStringLiteral("Double click the item to Edit.....");
const QString kToEditLower = QStringLiteral("Double click the item to edit.....");
const QString kToDelete = QStringLiteral("Double click the item to delete.....");

// The names under which openers are registered. init and cleanup both walk this list, so a window
// added here is replaced and released without further changes.
const QStringList kWindows{"frmRurMeasurments", "frmRurBodyWeight", "frmHeartRate", "frmParq", "frmRurBodyFat"};

// User 5's tests of every kind, with rows the lists leave out, and user 6's rows beside them. The keys
// are the hundreds of the table's number.
void addTests()
{
    // Each group of adjacent literals is one statement. Rows 101 and 102 are equal but for their
    // keys, and so are 201 and 202 but for the weight, so only the key tells which one a line
    // stands for. 203 to 205 hold zero, a negative and a null weight, 502 has no date or time, and
    // 803 has no percentage.
    for (const char* statement :
         {"INSERT INTO Measurements (Measurements_Id, TraineeId, Date, Time, Chest) VALUES "
          "(101, 5, '2004-01-05', '20:05:00', 38), (102, 5, '2004-01-05', '20:05:00', 38), "
          "(103, 5, '2003-12-31', '08:00:00', 39), (104, 6, '2004-01-05', '20:05:00', 40)",
          "INSERT INTO BodyWeight_Log (Weight_Id, Weight_TraineeId, Weight_Date, Weight_Time, Weight_Pounds) "
          "VALUES (201, 5, '2004-01-02', '07:30:00', 160), (202, 5, '2004-01-02', '07:30:00', 150), "
          "(203, 5, '2004-01-03', '07:30:00', 0), (204, 5, '2004-01-04', '07:30:00', -1), "
          "(205, 5, '2004-01-04', '07:30:00', NULL), (206, 6, '2004-01-02', '07:30:00', 170)",
          "INSERT INTO Target_Weight (Target_Id, Target_TraineeId, Target_Date, Target_Time) VALUES "
          "(301, 5, '2004-01-06', '12:00:00'), (302, 6, '2004-01-06', '12:00:00')",
          "INSERT INTO Relative_Weight (Weight_Id, Weight_TraineeId, Weight_Date, Weight_Time) VALUES "
          "(401, 5, '2004-01-07', '00:15:00')",
          "INSERT INTO HeartRateReserve (Heart_Id, Heart_TraineeId, Heart_Date, Heart_Time) VALUES "
          "(501, 5, '2004-01-08', '06:00:00'), (502, 5, NULL, NULL)",
          "INSERT INTO PercentMaxHeartRate (Heart_Id, Heart_TraineeId, Heart_Date, Heart_Time) VALUES "
          "(601, 5, '2004-01-09', '18:30:00')",
          "INSERT INTO Parq (Parq_Id, Parq_TraineeId, Parq_Date, Parq_Time) VALUES "
          "(701, 5, '2004-01-10', '09:15:42'), (702, 6, '2004-01-10', '09:15:42')",
          "INSERT INTO BodyFat_Women (BodyFatW_Id, BodyFatW_TraineeId, BodyFatW_Date, BodyFatW_Time, "
          "BodyFatW_Percent, BodyFatW_ChkTest, BodyFatW_Test) VALUES "
          "(801, 5, '2004-01-11', '10:00:00', 22.5, 1, '3 Point A'), "
          "(802, 5, '2004-01-11', '10:00:00', 23, 2, '3 Point B'), "
          "(803, 5, '2004-01-11', '10:00:00', NULL, 3, '7 Point C'), "
          "(804, 5, '2004-01-12', '13:45:00', 500, 4, 'Bio Impedance')",
          "INSERT INTO BodyFat_Men (BodyFatM_Id, BodyFatM_TraineeId, BodyFatM_Date, BodyFatM_Time, "
          "BodyFatM_Percent, BodyFatM_ChkTest, BodyFatM_Test) VALUES "
          "(901, 5, '2004-01-13', '11:00:00', 15.25, 1, '3 Point A'), "
          "(902, 5, '2004-01-13', '11:00:00', 16, 2, '3 Point B'), "
          "(903, 5, '2004-01-13', '11:00:00', 17, 3, '7 Point C'), "
          "(904, 5, '2004-01-14', '23:59:00', 480, 4, 'Bio Impedance'), "
          "(905, 6, '2004-01-14', '23:59:00', 490, 4, 'Bio Impedance')"}) {
        Sql::exec(QLatin1String(statement));
    }
}

// An empty text gives a list with one empty string, not an empty list. Tests that expect no lines
// therefore use isEmpty() instead of this.
QStringList lines(const QString& text)
{
    return text.split(QLatin1Char('|'));
}

// A test window that records what the lookup hands it.
struct HandedOver
{
    // The name the opener was registered under, which shows whether the lookup chose the right
    // window.
    QString window;
    TestRecordHandOver record;
};

// Stands in for an editing window. All targets write to one list owned by the test, so its size
// also shows whether a row was handed over twice or to two windows.
class RecordingTarget : public TestEditTarget
{
public:
    RecordingTarget(QString window, QList<HandedOver>* calls) : m_window(std::move(window)), m_calls(calls) {}
    void EditValues(const TestRecordHandOver& record) override { m_calls->append({m_window, record}); }

private:
    QString m_window;
    // Not owned: the list has to outlive the target, which holds as it is a member of the test
    // class and the targets are dropped in cleanup.
    QList<HandedOver>* m_calls;
};

} // namespace

class TestLookupWindow : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<Testing::Sandbox> m_sandbox;
    // Owns the targets, while the registered openers hold plain pointers to them. An opener must
    // therefore be removed before its target is destroyed.
    std::vector<std::unique_ptr<RecordingTarget>> m_targets;
    QList<HandedOver> m_handedOver;

    static QListWidget* list(frmFindTestsEntered* window)
    {
        return window->findChild<QListWidget*>(QStringLiteral("lstWorkouts"));
    }

    // One string for each line, with tabs between the columns: date, time, test name and, where
    // the mode shows one, the value.
    static QStringList shown(frmFindTestsEntered* window) { return Testing::itemTexts(list(window)); }

    static QString valueHeading(frmFindTestsEntered* window)
    {
        return window->findChild<QLabel*>(QStringLiteral("lblValue"))->text();
    }

    // Double-clicks the line with the mouse: its first click chooses the line.
    static void doubleClick(frmFindTestsEntered* window, int row)
    {
        // visualItemRect answers in viewport coordinates, and the viewport is what receives the
        // mouse, so both events go there and not to the list itself. The row must exist, as item()
        // returns null past the end.
        QListWidget* lines = list(window);
        const QPoint line = lines->visualItemRect(lines->item(row)).center();
        QTest::mouseClick(lines->viewport(), Qt::LeftButton, {}, line);
        QTest::mouseDClick(lines->viewport(), Qt::LeftButton, {}, line);
    }

private slots:
    void initTestCase()
    {
        Testing::refuseUnexpectedPrompts();
        // Fixes how numbers are written, so that "22.5" is expected with a point on every machine.
        // The test with German numbers changes this for itself and puts it back.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    void init()
    {
        m_sandbox = std::make_unique<Testing::Sandbox>();
        Testing::signIn(5, QStringLiteral("Dana"), QStringLiteral("Lee"));
        // Every test row gets the full set of records again, so a deletion in one does not affect
        // the next.
        addTests();
        m_handedOver.clear();
        for (const QString& window : kWindows) {
            // Each window name leads to a recorder, so an edit hands its row to the test and opens
            // no real window.
            m_targets.push_back(std::make_unique<RecordingTarget>(window, &m_handedOver));
            // The plain pointer stays good when the vector grows, because only the unique_ptr is
            // moved and not the object it owns.
            RecordingTarget* target = m_targets.back().get();
            TestEditTargets::setOpener(window, [target] { return target; });
        }
    }

    void cleanup()
    {
        Testing::closeLeftoverWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The openers go before the targets they point to, and the lookup windows that could call
        // them are already closed.
        for (const QString& window : kWindows) {
            TestEditTargets::removeOpener(window);
        }
        m_targets.clear();
        m_sandbox.reset();
    }

    void everyModeListsItsRows_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("expected"); // the lines, separated by "|"
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("heading");
        // The oldest date comes first, so row 103 leads although it was inserted last of the
        // three. User 6's row 104 must not appear, and 20:05:00 reads as 08:05 PM.
        const QString measurements = "12/31/03\t08:00 AM\tMeasurements Log|1/5/04\t08:05 PM\tMeasurements Log|"
                                     "1/5/04\t08:05 PM\tMeasurements Log";
        // Only rows 201 and 202 can be edited: the zero, negative and null weights are left out,
        // as is user 6's row.
        const QString weights = "1/2/04\t07:30 AM\tBody Weight Log\t160|1/2/04\t07:30 AM\tBody Weight Log\t150";
        // This time and the next are the edges of the twelve-hour clock: 12:00:00 is 12:00 PM, and
        // 00:15:00 is 12:15 AM.
        const QString target = "1/6/04\t12:00 PM\tTarget Weight";
        const QString ideal = "1/7/04\t12:15 AM\tRelative Weight";
        const QString reserve = "\t\tHeart Rate Reserve|1/8/04\t06:00 AM\tHeart Rate Reserve";
        const QString percentMax = "1/9/04\t06:30 PM\tPercent Max Heart Rate";
        // The seconds of 09:15:42 are dropped, not rounded.
        const QString parq = "1/10/04\t09:15 AM\tPAR-Q (Health Status)";
        QTest::newRow("EditMeasurments") << "EditMeasurments" << measurements << kToBeEdited << "";
        QTest::newRow("DeleteMeasurments") << "DeleteMeasurments" << measurements << kToDelete << "";
        QTest::newRow("EditBodyWeight") << "EditBodyWeight" << weights << kToBeEdited << "Value";
        // Deleting offers the weight of -1 as well, which editing leaves out. The zero and null
        // weights are in neither list.
        QTest::newRow("DeleteBodyWeight")
            << "DeleteBodyWeight" << weights + "|1/4/04\t07:30 AM\tBody Weight Log\t-1" << kToDelete << "Value";
        QTest::newRow("EditTarget") << "EditTarget" << target << kToBeEdited << "";
        QTest::newRow("DeleteTarget") << "DeleteTarget" << target << kToDelete << "";
        QTest::newRow("EditRelative") << "EditRelative" << ideal << kToBeEdited << "";
        QTest::newRow("DeleteRelative") << "DeleteRelative" << ideal << kToDelete << "";
        QTest::newRow("EditHeartRR") << "EditHeartRR" << reserve << kToBeEdited << "";
        QTest::newRow("DeleteHeartRR") << "DeleteHeartRR" << reserve << kToDelete << "";
        QTest::newRow("EditMaxHR") << "EditMaxHR" << percentMax << kToBeEdited << "";
        QTest::newRow("DeleteMaxHR") << "DeleteMaxHR" << percentMax << kToDelete << "";
        QTest::newRow("EditParq") << "EditParq" << parq << kToEdit << "";
        QTest::newRow("DeleteParq") << "DeleteParq" << parq << kToDelete << "";
        // The sixteen body fat modes are put together from parts: two sides, each with three point
        // tests and a bio-impedance test, and each of these to edit and to delete.
        const struct
        {
            const char* side;
            const char* name;
            const char* date;
            const char* time;
            // In the order of the tests array below. The women's third value is "0" because row
            // 803 holds a null percentage.
            const char* percents[3];
            const char* bio;
        } sides[] = {
            {"Wm", "Womens", "1/11/04", "10:00 AM", {"22.5", "23", "0"}, "1/12/04\t01:45 PM\tBio Impedance Test\t500"},
            {"Mn", "Mens", "1/13/04", "11:00 AM", {"15.25", "16", "17"}, "1/14/04\t11:59 PM\tBio Impedance Test\t480"}};
        const char* const tests[] = {"3PointA", "3PointB", "7PointC"};
        const char* const names[] = {"3 Point %1 Test A", "3 Point %1 Test B", "7 Point %1 Test C"};
        for (const auto& side : sides) {
            for (int test = 0; test < 3; ++test) {
                // The side's name goes into the test name first, and the finished name then fills
                // the third column. For the first women's test the line is 1/11/04, 10:00 AM, 3
                // Point Womens Test A, 22.5.
                const QString line = QStringLiteral("%1\t%2\t%3\t%4")
                                         .arg(QLatin1String(side.date), QLatin1String(side.time),
                                              QString::fromLatin1(names[test]).arg(QLatin1String(side.name)),
                                              QLatin1String(side.percents[test]));
                for (const char* action : {"Edit", "Delete"}) {
                    // Side, action and test are simply joined: "Wm", "Edit" and "3PointA" give
                    // WmEdit3PointA.
                    const QString mode = QLatin1String(side.side) + action + tests[test];
                    // QTest copies the row name, so the temporary text behind qPrintable may end
                    // with the statement.
                    QTest::newRow(qPrintable(mode))
                        << mode << line << (action == QLatin1String("Edit") ? kToEdit : kToDelete) << "Value";
                }
            }
            for (const char* action : {"Edit", "Delete"}) {
                const QString mode = QLatin1String(side.side) + action + QStringLiteral("BioTest");
                // The bio-impedance modes use the hint with the small "edit", unlike the point
                // tests above.
                QTest::newRow(qPrintable(mode))
                    << mode << QString::fromLatin1(side.bio)
                    << (action == QLatin1String("Edit") ? kToEditLower : kToDelete) << "Value";
            }
        }
    }

    void everyModeListsItsRows()
    {
        QFETCH(QString, mode);
        QFETCH(QString, expected);
        QFETCH(QString, status);
        QFETCH(QString, heading);
        QPointer<frmFindTestsEntered> window = frmFindTestsEntered::LoadRecords(mode);
        QVERIFY(window->isVisible());
        QCOMPARE(shown(window), lines(expected));
        QCOMPARE(window->statusText(), status);
        QCOMPARE(valueHeading(window), heading);
        QCOMPARE(window->lookupMode(), mode);
        // A mode that has rows must open without a prompt.
        QVERIFY(Prompts::log().isEmpty());
    }

    // A value is written as the locale writes the number it holds; a value the file keeps as a text is
    // shown as that text without its blanks.
    void valuesReadAsTheNumberTheyHold_data()
    {
        // A piece of SQL that goes into the statement as it stands. The inner quotes of some rows
        // therefore make the difference between storing a text and storing a number.
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("value");
        const struct
        {
            const char* name;
            const char* stored;
            const char* value;
        } rows[] = {
            {"a fraction", "150.5", "150,5"},
            {"a whole number", "150", "150"},
            {"a negative fraction", "-0.25", "-0,25"},
            {"a text the file keeps as text", "' 150,5 '", "150,5"},
            {"a text of no number", "' heavy '", "heavy"},
        };
        for (const auto& row : rows) {
            QTest::newRow(row.name) << QString::fromLatin1(row.stored) << QString::fromLatin1(row.value);
        }
    }

    void valuesReadAsTheNumberTheyHold()
    {
        QFETCH(QString, stored);
        QFETCH(QString, value);
        // A default-constructed QLocale takes the default of that moment. The guard brings it back
        // even when a failed comparison leaves the function early, so later tests do not inherit
        // the German format.
        const QLocale before;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const auto restore = qScopeGuard([&] { QLocale::setDefault(before); });
        // Empties the table first, as key 201 is used again and the list should hold this one row
        // only.
        Sql::exec(QStringLiteral("DELETE FROM BodyWeight_Log"));
        Sql::exec(QStringLiteral("INSERT INTO BodyWeight_Log (Weight_Id, Weight_TraineeId, Weight_Date, Weight_Time, "
                                 "Weight_Pounds) VALUES (201, 5, '2004-01-02', '07:30:00', %1)")
                      .arg(stored));
        // The list for deletion is used because it also shows negative values, which the row with
        // -0.25 needs.
        QPointer<frmFindTestsEntered> window = frmFindTestsEntered::LoadRecords(QStringLiteral("DeleteBodyWeight"));
        QCOMPARE(shown(window).size(), 1);
        // Sections count from zero, so this is the fourth column, the value.
        QCOMPARE(shown(window).constFirst().section(QLatin1Char('\t'), 3), value);
    }

    void modeWithoutRowsSaysSoOnce_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("heading");
        QTest::newRow("measurements blank the value heading") << "EditMeasurments" << kToBeEdited << "";
        QTest::newRow("heart rate blanks it") << "DeleteMaxHR" << kToDelete << "";
        // With rows the same mode blanks the heading, but on an empty list it leaves "Value"
        // standing.
        QTest::newRow("the questionnaire keeps it") << "DeleteParq" << kToDelete << "Value";
        QTest::newRow("body fat keeps it") << "WmEdit3PointA" << kToEdit << "Value";
    }

    void modeWithoutRowsSaysSoOnce()
    {
        QFETCH(QString, mode);
        QFETCH(QString, status);
        QFETCH(QString, heading);
        // No record in addTests belongs to user 7, so each mode finds an empty list.
        g().glngTrainerId = 7; // a user without tests
        // Queued before the call because the prompt is raised while LoadRecords is still running.
        Prompts::queueAnswers({PromptAnswer::Ok});
        QPointer<frmFindTestsEntered> window = frmFindTestsEntered::LoadRecords(mode);
        QCOMPARE(Prompts::log().size(), 1);
        QCOMPARE(Prompts::log().constFirst().text, kNoRecords);
        QCOMPARE(Prompts::log().constFirst().title, QStringLiteral("Korvane Dialogue"));
        QVERIFY(window->isVisible());
        QVERIFY(shown(window).isEmpty());
        QCOMPARE(window->statusText(), status);
        QCOMPARE(valueHeading(window), heading);
    }

    void unknownModeQueriesNothing_data()
    {
        QTest::addColumn<QString>("mode");
        // Modes are matched with their exact letter case, so this one counts as unknown although
        // EditMeasurments exists.
        QTest::newRow("other letter case") << "editmeasurments";
        QTest::newRow("no such mode") << "EditEverything";
    }

    void unknownModeQueriesNothing()
    {
        QFETCH(QString, mode);
        Database::close(); // any query would fail and be reported
        QPointer<frmFindTestsEntered> window = frmFindTestsEntered::LoadRecords(mode);
        QVERIFY(window->isVisible());
        QVERIFY(shown(window).isEmpty());
        // An unknown mode gets no further than the opening status: no hint, no prompt, and the
        // heading as it stood.
        QCOMPARE(window->statusText(), QStringLiteral("Loading records"));
        QCOMPARE(window->lookupMode(), mode);
        QCOMPARE(valueHeading(window), QStringLiteral("Value"));
        QVERIFY(Prompts::log().isEmpty());
    }

    void deletionRemovesExactlyTheChosenRow_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("line");
        // Reads the whole table, other users' rows and unlisted ones included, so a deletion that
        // took too much shows up.
        QTest::addColumn<QString>("keys"); // the keys of the table's rows, as a query
        QTest::addColumn<QList<qint64>>("left");
        QTest::addColumn<int>("linesLeft");
        QTest::addColumn<QString>("listedAs");
        QTest::addColumn<QString>("hint");
        QTest::newRow("the second of two equal measurements")
            << "DeleteMeasurments" << 2 << "SELECT Measurements_Id FROM Measurements ORDER BY 1"
            << QList<qint64>{101, 103, 104} << 2 << "DeleteMeasurments" << kToDelete;
        QTest::newRow("the 150 lb line beside 160 lb at the same minute")
            << "DeleteBodyWeight" << 1 << "SELECT Weight_Id FROM BodyWeight_Log ORDER BY 1"
            << QList<qint64>{201, 203, 204, 205, 206} << 2 << "DeleteBodyWeight" << kToDelete;
        // The line shows 09:15 AM but the row holds 09:15:42, so a deletion that went by the time
        // shown would miss it.
        QTest::newRow("a questionnaire stored with its seconds")
            << "DeleteParq" << 0 << "SELECT Parq_Id FROM Parq ORDER BY 1" << QList<qint64>{702} << 0 << "DeleteParq"
            << kToDelete;
        // Once the deletion is done, this mode lists again as MnEditBioTest, so the mode and the
        // hint both change from what was opened.
        QTest::newRow("a bio-impedance test, then listed for editing")
            << "MnDeleteBioTest" << 0 << "SELECT BodyFatM_Id FROM BodyFat_Men ORDER BY 1"
            << QList<qint64>{901, 902, 903, 905} << 0 << "MnEditBioTest" << kToEditLower;
    }

    void deletionRemovesExactlyTheChosenRow()
    {
        QFETCH(QString, mode);
        QFETCH(int, line);
        QFETCH(QString, keys);
        QFETCH(QList<qint64>, left);
        QFETCH(int, linesLeft);
        QFETCH(QString, listedAs);
        QFETCH(QString, hint);
        QPointer<frmFindTestsEntered> window = frmFindTestsEntered::LoadRecords(mode);
        // The list is loaded again after a deletion. When nothing is left, that raises the
        // no-records prompt, and its answer has to be waiting before the double click.
        if (linesLeft == 0) {
            Prompts::queueAnswers({PromptAnswer::Ok}); // the emptied list says so
        }
        doubleClick(window, line);

        QList<qint64> stored;
        Sql::Query rows = Sql::exec(keys);
        while (rows.next()) {
            stored << rows.value(0).toLongLong();
        }
        QCOMPARE(stored, left);
        QCOMPARE(list(window)->count(), linesLeft);
        QCOMPARE(window->lookupMode(), listedAs);
        QCOMPARE(window->statusText(), hint);
        // One prompt if the list became empty and none otherwise, so the deletion itself asks
        // nothing.
        QCOMPARE(Prompts::log().size(), linesLeft == 0 ? 1 : 0);
        QVERIFY(window->isVisible());
    }

    void deletionOfARowAlreadyGoneChangesNothing()
    {
        QPointer<frmFindTestsEntered> window = frmFindTestsEntered::LoadRecords(QStringLiteral("DeleteTarget"));
        // Takes the row away behind the open list, which still shows its line.
        Sql::exec(QStringLiteral("DELETE FROM Target_Weight WHERE Target_Id = 301"));
        // Taken after that removal, so an equal digest later means that the double click itself
        // changed nothing.
        const QByteArray before = Testing::databaseDigest();
        Prompts::queueAnswers({PromptAnswer::Ok});
        doubleClick(window, 0);
        QCOMPARE(Prompts::log().size(), 1);
        QCOMPARE(Prompts::log().constFirst().text, kNoRecords);
        QCOMPARE(Testing::databaseDigest(), before);
        // The line stays, as the list is not loaded again when there was nothing to delete.
        QCOMPARE(shown(window), QStringList{"1/6/04\t12:00 PM\tTarget Weight"});
        QCOMPARE(window->lookupMode(), QStringLiteral("DeleteTarget"));
    }

    void doubleClickWithoutALineIsAProblem()
    {
        QPointer<frmFindTestsEntered> window = frmFindTestsEntered::LoadRecords(QStringLiteral("DeleteMeasurments"));
        const QByteArray before = Testing::databaseDigest();
        list(window)->clearSelection();
        // Called directly, because the mouse clicks of doubleClick would choose a line first.
        window->lstWorkouts_DblClick();
        QCOMPARE(window->statusText(), QStringLiteral("There is a problem with the lookup. "));
        QCOMPARE(Testing::databaseDigest(), before);
        QCOMPARE(list(window)->count(), 3);
    }

    void editModesHandTheRowToItsWindow_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("window");
        QTest::addColumn<qint64>("key");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("time");
        // Tells the window which test the row belongs to. It is empty for measurements and the
        // questionnaire, "BodyWeight" for a logged weight, and the mode itself for the rest.
        QTest::addColumn<QString>("testWord");
        QTest::addColumn<QString>("value");
        QTest::newRow("EditMeasurments") << "EditMeasurments" << 2 << "frmRurMeasurments" << qint64(102) << "1/5/04"
                                         << "08:05 PM"
                                         << ""
                                         << "";
        QTest::newRow("EditBodyWeight") << "EditBodyWeight" << 1 << "frmRurBodyWeight" << qint64(202) << "1/2/04"
                                        << "07:30 AM"
                                        << "BodyWeight"
                                        << "150";
        QTest::newRow("EditTarget") << "EditTarget" << 0 << "frmRurBodyWeight" << qint64(301) << "1/6/04"
                                    << "12:00 PM"
                                    << "EditTarget"
                                    << "";
        QTest::newRow("EditRelative") << "EditRelative" << 0 << "frmRurBodyWeight" << qint64(401) << "1/7/04"
                                      << "12:15 AM"
                                      << "EditRelative"
                                      << "";
        QTest::newRow("EditHeartRR") << "EditHeartRR" << 1 << "frmHeartRate" << qint64(501) << "1/8/04"
                                     << "06:00 AM"
                                     << "EditHeartRR"
                                     << "";
        QTest::newRow("EditMaxHR") << "EditMaxHR" << 0 << "frmHeartRate" << qint64(601) << "1/9/04"
                                   << "06:30 PM"
                                   << "EditMaxHR"
                                   << "";
        QTest::newRow("EditParq") << "EditParq" << 0 << "frmParq" << qint64(701) << "1/10/04"
                                  << "09:15 AM"
                                  << ""
                                  << "";
        // Each of these lists has a single line, goes to the same window and passes its mode as
        // the test word, so only the remaining columns are spelled out. The null percentage of row
        // 803 is handed over as "0".
        const struct
        {
            const char* mode;
            qint64 key;
            const char* date;
            const char* time;
            const char* value;
        } bodyFat[] = {{"WmEdit3PointA", 801, "1/11/04", "10:00 AM", "22.5"},
                       {"WmEdit3PointB", 802, "1/11/04", "10:00 AM", "23"},
                       {"WmEdit7PointC", 803, "1/11/04", "10:00 AM", "0"},
                       {"WmEditBioTest", 804, "1/12/04", "01:45 PM", "500"},
                       {"MnEdit3PointA", 901, "1/13/04", "11:00 AM", "15.25"},
                       {"MnEdit3PointB", 902, "1/13/04", "11:00 AM", "16"},
                       {"MnEdit7PointC", 903, "1/13/04", "11:00 AM", "17"},
                       {"MnEditBioTest", 904, "1/14/04", "11:59 PM", "480"}};
        for (const auto& test : bodyFat) {
            QTest::newRow(test.mode) << test.mode << 0 << "frmRurBodyFat" << test.key << test.date << test.time
                                     << test.mode << test.value;
        }
    }

    void editModesHandTheRowToItsWindow()
    {
        QFETCH(QString, mode);
        QFETCH(int, line);
        QFETCH(QString, window);
        QFETCH(qint64, key);
        QFETCH(QString, date);
        QFETCH(QString, time);
        QFETCH(QString, testWord);
        QFETCH(QString, value);
        QPointer<frmFindTestsEntered> lookup = frmFindTestsEntered::LoadRecords(mode);
        // Checked before the double click, since the lookup and its items are gone once the row is
        // handed over.
        QCOMPARE(list(lookup)->item(line)->data(frmFindTestsEntered::KeyRole).toLongLong(), key);
        const QByteArray before = Testing::databaseDigest();
        doubleClick(lookup, line);

        QCOMPARE(m_handedOver.size(), 1);
        const HandedOver& call = m_handedOver.constFirst();
        QCOMPARE(call.window, window);
        QCOMPARE(call.record.key, key);
        QCOMPARE(call.record.date, date);
        QCOMPARE(call.record.time, time);
        QCOMPARE(call.record.testWord, testWord);
        QCOMPARE(call.record.value, value);
        // The lookup is deleted a little later through the event loop, so the test waits for the
        // pointer to turn null instead of checking at once.
        QTRY_VERIFY(lookup.isNull());
        // Handing a row over only reads it; the record stays in the table.
        QCOMPARE(Testing::databaseDigest(), before);
    }

    void editOfATestWithoutItsWindowKeepsTheRow()
    {
        // Leaves this mode without a window to go to. The next init registers the opener again.
        TestEditTargets::removeOpener(QStringLiteral("frmHeartRate"));
        QPointer<frmFindTestsEntered> lookup = frmFindTestsEntered::LoadRecords(QStringLiteral("EditMaxHR"));
        const QByteArray before = Testing::databaseDigest();
        doubleClick(lookup, 0);
        QVERIFY(m_handedOver.isEmpty());
        QCOMPARE(lookup->statusText(), QStringLiteral("This test cannot be edited yet. "));
        // With nowhere to hand the row, the lookup stays open and explains itself in the status
        // line, and no prompt is raised.
        QVERIFY(lookup->isVisible());
        QCOMPARE(Testing::databaseDigest(), before);
    }
};

QTEST_MAIN(TestLookupWindow)

#include "tst_testlookup.moc"
