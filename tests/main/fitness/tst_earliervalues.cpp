// The earlier-value list: the rows of each kind for the signed-in user, and where a click on a row
// sends its value.
#include "TestSupport.h"

#include "fitness/frmRestingLookup.h"
#include "fitness/logic/EarlierValueTarget.h"

#include "core/Database.h"
#include "core/SignIn.h"
#include "core/SystemFormats.h"

#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QTest>

using namespace Korvane;

namespace {

// User 5's stored values of every kind, with rows a list leaves out or merges, and user 6's beside.
void addValues()
{
    // The rows hold the cases the expected lists rest on: one test of nulls, the same body fat
    // stored twice at 10:00 and once at 11:00, a weight of 0 and one of null. User 6's values,
    // such as 99 or 150, must not turn up in a list. Changing a row here shifts both the lines in
    // kinds_data and the row numbers in pickGoesToItsBox_data.
    for (const char* statement : {
             "INSERT INTO HeartRateReserve (Heart_TraineeId, Heart_Date, Heart_Time, Heart_Intensity, Heart_Resting) "
             "VALUES (5, '2004-01-08', '07:00:00', 70, 65), (5, '2004-01-08', '08:00:00', 70, 65), "
             "(5, '2004-01-02', '07:00:00', 50, 60), (5, NULL, NULL, NULL, NULL), (6, '2004-01-01', '07:00:00', 90, "
             "99)",
             "INSERT INTO BodyFat_Women (BodyFatW_TraineeId, BodyFatW_Date, BodyFatW_Time, BodyFatW_Percent) "
             "VALUES (5, '2004-01-11', '11:00:00', 22.5), (5, '2004-01-11', '10:00:00', 22.5), "
             "(5, '2004-01-11', '10:00:00', 22.5), (6, '2004-01-11', '10:00:00', 30)",
             "INSERT INTO BodyFat_Men (BodyFatM_TraineeId, BodyFatM_Date, BodyFatM_Time, BodyFatM_Percent) "
             "VALUES (5, '2004-01-12', '10:00:00', 18)",
             "INSERT INTO Target_Weight (Target_TraineeId, Target_Date, Target_Percent_Desired) "
             "VALUES (5, '2004-01-06', 20.0), (5, '2004-01-06', 20), (5, '2004-01-03', 25), (6, '2004-01-06', 9)",
             "INSERT INTO BodyWeight_Log (Weight_TraineeId, Weight_Date, Weight_Time, Weight_Pounds) "
             "VALUES (5, '2004-01-04', '19:00:00', 185.5), (5, '2004-01-04', '07:00:00', 186), "
             "(5, '2004-01-04', '07:00:00', 186), (5, '2004-01-05', '07:00:00', 0), "
             "(5, '2004-01-05', '08:00:00', NULL), (6, '2004-01-04', '07:00:00', 150)",
             "INSERT INTO Relative_Weight (Weight_TraineeId, Weight_Date, Weight_Height) "
             "VALUES (5, '2004-01-07', 72), (5, '2004-01-07', 72), (5, NULL, 70), (6, '2004-01-07', 60)",
             "INSERT INTO Weights_Groups (Exercise_TrainerNum, Exercise_Group) "
             "VALUES (5, 'Legs'), (5, 'Arms'), (5, 'Chest'), (6, 'Back')",
         }) {
        Sql::exec(QLatin1String(statement));
    }
}

// Builds an expected date through SystemFormats, so the comparisons do not hang on one spelling of
// a date. The year is fixed at 2004, the year of every dated row in addValues.
QString day(int month, int dayOfMonth)
{
    return SystemFormats::shortDate(QDate(2004, month, dayOfMonth));
}

// A window that takes picks, as the asking windows do.
struct Receiver : EarlierValueTarget
{
    // The registry is handed the bare pointer, so the entry must not outlive the object: the
    // destructor takes it out under the same name.
    explicit Receiver(const char* window) : name(QLatin1String(window)) { EarlierValueTargets::add(name, this); }
    ~Receiver() override { EarlierValueTargets::remove(name, this); }
    // Every pick is kept, not just the last, so that a value delivered twice shows as two.
    void takeEarlierValue(const EarlierValues::Pick& pick) override { picks << pick; }

    QString name;
    QList<EarlierValues::Pick> picks;
};

// The rows come in list order. A dated row reads as date, tab and value, the form that kinds_data
// spells out.
QStringList listed(frmRestingLookup* window)
{
    return Testing::itemTexts(Testing::child<QListWidget>(window, QStringLiteral("lstWorkouts")));
}

} // namespace

class TestEarlierValues : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<Testing::Sandbox> m_sandbox;

private slots:
    // Runs before each data row as well as each plain test, so a test starts with fresh rows. The
    // sandbox comes first because the sign-in and the inserts need it; user 5 is the one whose
    // rows the lists must show.
    void init()
    {
        m_sandbox = std::make_unique<Testing::Sandbox>();
        Testing::refuseUnexpectedPrompts();
        Testing::signIn(5, QStringLiteral("Dana"), QStringLiteral("Lee"));
        addValues();
    }

    void cleanup()
    {
        Testing::closeLeftoverWindows();
        // A window marked for deferred deletion goes only when that event is delivered. Sending
        // the events here ends such windows while the sandbox still exists, which is why the reset
        // comes after.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_sandbox.reset();
    }

    // Dated lines are expected in date order. A null date sorts first and leaves nothing before
    // the tab, and a null intensity or resting rate reads as 0.
    void kinds_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("sex");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("firstHeading");
        QTest::addColumn<QString>("valueHeading");
        QTest::addColumn<QStringList>("lines");

        const QString tab = QStringLiteral("\t");
        // The two tests of 8 January, both at 70, stay two lines here. Kind 1 reads the same two
        // rows as one line, since both hold a resting rate of 65.
        QTest::newRow("intensities, duplicates kept")
            << 0 << "F"
            << "KVN HRR Intensity"
            << "Date "
            << "Int %"
            << QStringList{tab + "0", day(1, 2) + tab + "50", day(1, 8) + tab + "70", day(1, 8) + tab + "70"};
        QTest::newRow("resting rates, pairs once")
            << 1 << "F"
            << "KVN R.H.R."
            << "Date "
            << "R.H.R." << QStringList{tab + "0", day(1, 2) + tab + "60", day(1, 8) + tab + "65"};
        // Three stored rows give two lines: the two at 10:00 merge, and the one at 11:00 stays
        // apart although the line shows no time.
        QTest::newRow("women's body fat, times apart")
            << 2 << "F"
            << "KVN % BodyFat"
            << "Date "
            << "% BodyFat" << QStringList{day(1, 11) + tab + "22.5", day(1, 11) + tab + "22.5"};
        QTest::newRow("men's body fat") << 2 << "M"
                                        << "KVN % BodyFat"
                                        << "Date "
                                        << "% BodyFat" << QStringList{day(1, 12) + tab + "18"};
        // The sex counts by its exact letter, so a small m gets neither the women's 22.5 nor the
        // men's 18, while the title and headings are set as usual.
        QTest::newRow("body fat, sex not exactly M or F") << 2 << "m"
                                                          << "KVN % BodyFat"
                                                          << "Date "
                                                          << "% BodyFat" << QStringList{};
        // 20.0 and 20 on the same day are one pair and read as 20.
        QTest::newRow("desired percents, pairs once")
            << 3 << "F"
            << "KVN % BodyFat Desired "
            << "Date "
            << "% Desired" << QStringList{day(1, 3) + tab + "25", day(1, 6) + tab + "20"};
        // Shared by kinds 4 and 6. The 0 and the null are left out, the repeated 186 is kept, and
        // 07:00 comes before 19:00 although it was stored after it.
        const QStringList weights{day(1, 4) + tab + "186", day(1, 4) + tab + "186", day(1, 4) + tab + "185.5"};
        QTest::newRow("weights above 0, by date and time") << 4 << "F"
                                                           << "KVN Weight in lbs"
                                                           << "Date "
                                                           << "Weight/lbs" << weights;
        QTest::newRow("heights, pairs once") << 5 << "F"
                                             << "KVN Height in Inches"
                                             << "Date "
                                             << "Height/inch" << QStringList{tab + "70", day(1, 7) + tab + "72"};
        // Title and lines equal those of kind 4; only the blank at the end of the value heading
        // differs. Picks from the two kinds carry different codes, 5 and 7, so that blank matters.
        QTest::newRow("weights for the ideal weight") << 6 << "F"
                                                      << "KVN Weight in lbs"
                                                      << "Date "
                                                      << "Weight/lbs " << weights;
        // A group has no date and no value heading, so its line is the bare name. The order is by
        // name, not Legs, Arms, Chest as stored.
        QTest::newRow("exercise groups") << 7 << "F"
                                         << "KVN Groups"
                                         << "Exercise Groups "
                                         << "" << QStringList{"Arms", "Chest", "Legs"};
        // An unknown number still opens the window, with a general title and an empty list.
        QTest::newRow("no such kind") << 8 << "F"
                                      << "Korvane"
                                      << "Date "
                                      << "HR" << QStringList{};
    }

    void kinds()
    {
        QFETCH(int, kind);
        QFETCH(QString, sex);
        QFETCH(QString, caption);
        QFETCH(QString, firstHeading);
        QFETCH(QString, valueHeading);
        QFETCH(QStringList, lines);

        // Set before the window opens, because kind 2 chooses between the women's and the men's
        // values by it.
        g().gstrTraineeSex = sex;
        frmRestingLookup* window = frmRestingLookup::PassValues(kind);
        QVERIFY(window->isVisible());
        QCOMPARE(window->windowTitle(), caption);
        QCOMPARE(Testing::child<QLabel>(window, QStringLiteral("Label2_2"))->text(), firstHeading);
        QCOMPARE(Testing::child<QLabel>(window, QStringLiteral("lblLookup_0"))->text(), valueHeading);
        QCOMPARE(listed(window), lines);
        QCOMPARE(window->statusText(), QStringLiteral("Single click to Load...."));
    }

    // A row counts from 0 in the lines that kinds_data expects: row 1 of kind 3 is the line of 6
    // January, hence 20.
    void pickGoesToItsBox_data()
    {
        QTest::addColumn<QList<int>>("kinds"); // asked for in turn, the list staying open
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("receiver");
        QTest::addColumn<int>("code");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");

        QTest::newRow("intensity") << QList<int>{0} << 1 << "frmHeartRate" << 1 << 50.0 << day(1, 2);
        QTest::newRow("null intensity as 0") << QList<int>{0} << 0 << "frmHeartRate" << 1 << 0.0 << "";
        QTest::newRow("resting rate") << QList<int>{1} << 2 << "frmHeartRate" << 2 << 65.0 << day(1, 8);
        QTest::newRow("body fat") << QList<int>{2} << 0 << "frmRurBodyWeight" << 3 << 22.5 << day(1, 11);
        QTest::newRow("desired 20.0 as 20") << QList<int>{3} << 1 << "frmRurBodyWeight" << 4 << 20.0 << day(1, 6);
        QTest::newRow("target weight") << QList<int>{4} << 2 << "frmRurBodyWeight" << 5 << 185.5 << day(1, 4);
        QTest::newRow("height") << QList<int>{5} << 1 << "frmRurBodyWeight" << 6 << 72.0 << day(1, 7);
        // The heights are shown first and the same list then asked for weights. Row 0 must now
        // give 186 with code 7, not the height of 70 with code 6.
        QTest::newRow("ideal weight, by the trailing blank")
            << QList<int>{5, 6} << 0 << "frmRurBodyWeight" << 7 << 186.0 << day(1, 4);
        // A group has no number, so code and value stay 0 and the name travels in the text.
        QTest::newRow("group") << QList<int>{7} << 1 << "frmEstimates" << 0 << 0.0 << "Chest";
    }

    void pickGoesToItsBox()
    {
        QFETCH(QList<int>, kinds);
        QFETCH(int, row);
        QFETCH(QString, receiver);
        QFETCH(int, code);
        QFETCH(double, value);
        QFETCH(QString, text);

        g().gstrTraineeSex = QStringLiteral("F");
        // All three possible receivers are registered at once, so that a pick sent to the wrong
        // one is counted too.
        Receiver heartRate("frmHeartRate");
        Receiver bodyWeight("frmRurBodyWeight");
        Receiver estimates("frmEstimates");
        QPointer<frmRestingLookup> window;
        for (int kind : kinds) {
            window = frmRestingLookup::PassValues(kind);
        }
        QVERIFY(QTest::qWaitForWindowExposed(window));
        auto* list = Testing::child<QListWidget>(window, QStringLiteral("lstWorkouts"));
        // Item rectangles are in viewport coordinates and the view takes its mouse events there,
        // so the click goes to the viewport, not to the list itself.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());

        int received = 0;
        for (const Receiver* target : {&heartRate, &bodyWeight, &estimates}) {
            received += int(target->picks.size());
            if (target->name == receiver) {
                QCOMPARE(target->picks.size(), 1);
                QCOMPARE(target->picks.first().code, code);
                QCOMPARE(target->picks.first().value, value);
                QCOMPARE(target->picks.first().text, text);
            }
        }
        // The expected receiver has been checked for its one pick, so a total above 1 means that
        // another window got a value as well.
        QCOMPARE(received, 1);
        // The window may be hidden or already destroyed by now. The QPointer is null in the second
        // case, and either counts as closed.
        QTRY_VERIFY(!window || !window->isVisible());
    }

    // No Receiver is made here, so this test registers nothing to take the group. The click must
    // still close the list.
    void pickForAClosedWindowGoesNowhere()
    {
        frmRestingLookup* window = frmRestingLookup::PassValues(7);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        auto* list = Testing::child<QListWidget>(window, QStringLiteral("lstWorkouts"));
        list->setCurrentRow(0);
        window->lstWorkouts_Click();
        QVERIFY(!window->isVisible());
    }
};

QTEST_MAIN(TestEarlierValues)
#include "tst_earliervalues.moc"
