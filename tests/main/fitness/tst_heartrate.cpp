// The target heart-rate window: both calculations, the save of each test, and a stored test taken
// back for correction through the tests-entered lookup.
#include "TestSupport.h"

#include "fitness/frmFindTestsEntered.h"
#include "fitness/frmHeartRate.h"
#include "widgets/MaskedBox.h"

#include "core/Clock.h"
#include "core/Database.h"
#include "core/Prompts.h"
#include "core/SignIn.h"

#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTest>

using namespace Korvane;

namespace {

const QString kReserve = QStringLiteral("Heart Rate Reserve");
const QString kPercentMax = QStringLiteral("Percent Max Heart Rate");
const QString kReserveIncomplete =
    QStringLiteral("Be sure that age,Resting Heart Rate and desired intensity are filled out.......");
const QString kMaxIncomplete = QStringLiteral("Be sure that age and desired intensity are filled out.......");
const QString kSaved = QStringLiteral("Record saved Successfully. Press 'New' to add a new record.......");

} // namespace

// Most tests open the window, type into its masked boxes, calculate and save, then read the
// labels, the status text and the stored rows. Editing goes through the lookup window, which hands
// a stored test back to the open heart-rate window.
class TestHeartRate : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<Testing::Sandbox> m_sandbox;
    // A QPointer, since the window can be destroyed while the test object lives on from one test
    // to the next.
    QPointer<frmHeartRate> m_window;

    template <class T> T* control(const char* name) const { return Testing::child<T>(m_window, QLatin1String(name)); }
    MaskedBox* box(const char* name) const { return control<MaskedBox>(name); }
    QString label(const char* name) const { return control<QLabel>(name)->text(); }

    void open(const QString& test)
    {
        // Names and id are left empty here; the saved rows still carry 5, Lee and Dana, the
        // signed-in user.
        m_window = frmHeartRate::PassValues(QString(), QString(), 0, QDate(2004, 1, 9), test);
        QVERIFY(m_window->isVisible());
    }

    // Types into the box as the user does, over what it holds.
    void type(const char* name, const QString& text)
    {
        MaskedBox* target = box(name);
        target->selectAll();
        QTest::keyClick(target, Qt::Key_Delete);
        QTest::keyClick(target, Qt::Key_Home);
        QTest::keyClicks(target, text);
    }

    void click(const char* name) { QTest::mouseClick(control<QPushButton>(name), Qt::LeftButton); }

    // Leaves the window open with its results showing, so that a test can go on to change or save
    // them.
    void calculateReserve(const QString& age, const QString& resting, const QString& intensity)
    {
        open(kReserve);
        type("txtResAge", age);
        type("txtResRestingHr", resting);
        type("txtResIntensity", intensity);
        click("cmdCalculate_0");
    }

    // The table name is put into the text because SQL cannot bind a name as a parameter.
    static int rows(const QString& table)
    {
        return Sql::scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)).toInt();
    }

    // Edits the user's first stored test of the mode through the lookup.
    void editFirst(const char* mode)
    {
        // The heart-rate window has to be open already, as the callers see to: the test picked
        // here appears in that same window. The double-click slot is called directly on row 0.
        frmFindTestsEntered::LoadRecords(QLatin1String(mode));
        QPointer<frmFindTestsEntered> lookup = frmFindTestsEntered::openInstance();
        lookup->findChild<QListWidget*>(QStringLiteral("lstWorkouts"))->setCurrentRow(0);
        lookup->lstWorkouts_DblClick();
    }

    // The stored results agree with the entries: age 30, resting rate 65 and intensity 50 give
    // 127, with 140 and 165 as the range. The id of 41 lets a test tell this row from one saved
    // later.
    void addStoredReserveTest()
    {
        Sql::exec(QStringLiteral("INSERT INTO HeartRateReserve (Heart_Id, Heart_TraineeId, Heart_Date, Heart_Time, "
                                 "Heart_age, Heart_Resting, Heart_Intensity, Target_HR, Lower_Range, Upper_Range, "
                                 "Heart_Notes) VALUES (41, 5, '2004-01-02', '06:30:00', 30, 65, 50, 127, 140, 165, "
                                 "'Before the run')"));
    }

private slots:
    void initTestCase() { Testing::refusePromptsAndShutdowns(); }

    void init()
    {
        m_sandbox = std::make_unique<Testing::Sandbox>();
        Testing::signInDana();
        // An age of one digit, so that the two-digit box must show it as 07.
        g().gintTraineeAge = 7;
        // The 40 seconds are there to be dropped: a saved test is expected to hold 19:05:00.
        Clock::setFixed(QDateTime(QDate(2004, 1, 9), QTime(19, 5, 40)));
    }

    void cleanup()
    {
        Testing::closeLeftoverWindows();
        // Deferred deletions are carried out now, so that such windows are gone before the sandbox
        // is.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_sandbox.reset();
    }

    // The reserve is 220 minus age minus resting rate; a result is the percentage of it, rounded,
    // plus the resting rate. For 40, 70 and 70 that is 110, then 77, then 147.
    void reserve_data()
    {
        QTest::addColumn<QString>("age");
        QTest::addColumn<QString>("resting");
        QTest::addColumn<QString>("intensity");
        QTest::addColumn<QStringList>("shown"); // target, 60 %, 80 %; empty when refused

        // The reserve is 125 and half of it 62.5, which goes to the even 62 and gives 127.
        // Rounding comes before the resting rate is added: 127.5 rounded as a whole would give
        // 128.
        QTest::newRow("62.5 to the even 62") << "30"
                                             << "65"
                                             << "50" << QStringList{"127", "140", "165"};
        // The reserve is 45, and 70 % of it falls just under 31.5 in doubles, so it rounds to 31
        // and gives 166. Exact arithmetic would round 31.5 to the even 32 and give 167.
        QTest::newRow("31.5 in doubles is below") << "40"
                                                  << "135"
                                                  << "70" << QStringList{"166", "162", "171"};
        QTest::newRow("plain") << "40"
                               << "70"
                               << "70" << QStringList{"147", "136", "158"};
        // An intensity of 0 is a valid entry: the target is then the resting rate itself, and the
        // range does not depend on the intensity.
        QTest::newRow("intensity 0") << "30"
                                     << "65"
                                     << "0" << QStringList{"65", "140", "165"};
        // 220 minus 99 is 121, below the resting rate of 150, so the reserve would be negative and
        // nothing is shown.
        QTest::newRow("no reserve left") << "99"
                                         << "150"
                                         << "70" << QStringList{"", "", ""};
        // A reserve of exactly 0 is refused as well: 220 minus 40 equals the resting rate of 180.
        QTest::newRow("resting at the maximum") << "40"
                                                << "180"
                                                << "70" << QStringList{"", "", ""};
    }

    void reserve()
    {
        QFETCH(QString, age);
        QFETCH(QString, resting);
        QFETCH(QString, intensity);
        QFETCH(QStringList, shown);

        calculateReserve(age, resting, intensity);
        QCOMPARE((QStringList{label("lblResTarget"), label("lblSixtyPercent"), label("lblEightyPercent")}), shown);
        // An empty first result marks a refused row, for which the status must name the limit too.
        if (shown.constFirst().isEmpty()) {
            QVERIFY(m_window->statusText().contains(QStringLiteral("220 minus your age")));
        }
    }

    // The target is the percentage of 220 minus the age, with halves going to the even number: 185
    // gives 92.5 and so 92, while 175 gives 87.5 and so 88.
    void percentOfMaximum_data()
    {
        QTest::addColumn<QString>("age");
        QTest::addColumn<QString>("percent");
        QTest::addColumn<QString>("target");
        QTest::newRow("92.5 to 92") << "35"
                                    << "50"
                                    << "92";
        QTest::newRow("87.5 to 88") << "45"
                                    << "50"
                                    << "88";
        // A single digit in the two-digit box counts as 5 %, not 50: 5 % of 175 is 8.75, which
        // rounds to 9.
        QTest::newRow("one digit of two") << "45"
                                          << "5"
                                          << "9";
    }

    void percentOfMaximum()
    {
        QFETCH(QString, age);
        QFETCH(QString, percent);
        QFETCH(QString, target);
        open(kPercentMax);
        // The box opens with the signed-in user's age, padded to two digits.
        QCOMPARE(box("txtMaxAge")->text(), QStringLiteral("07"));
        type("txtMaxAge", age);
        type("txtMaxPercent", percent);
        click("cmdCalculate_1");
        QCOMPARE(label("lblMaxTarget"), target);
    }

    // Each row names the box to change after a calculation and one label that must be emptied by
    // it.
    void changedEntryEmptiesTheResults_data()
    {
        QTest::addColumn<QString>("test");
        QTest::addColumn<QString>("changed");
        QTest::addColumn<QString>("result");
        QTest::newRow("reserve, resting rate") << kReserve << "txtResRestingHr"
                                               << "lblSixtyPercent";
        QTest::newRow("reserve, age") << kReserve << "txtResAge"
                                      << "lblResTarget";
        QTest::newRow("percent of maximum") << kPercentMax << "txtMaxPercent"
                                            << "lblMaxTarget";
    }

    void changedEntryEmptiesTheResults()
    {
        QFETCH(QString, test);
        QFETCH(QString, changed);
        QFETCH(QString, result);
        const bool reserve = test == kReserve;
        if (reserve) {
            calculateReserve(QStringLiteral("30"), QStringLiteral("65"), QStringLiteral("50"));
        } else {
            // The age is left at the 07 filled in on opening, which is enough for a result.
            open(kPercentMax);
            type("txtMaxPercent", QStringLiteral("60"));
            click("cmdCalculate_1");
        }
        // Makes sure that a result was there, since the empty label expected below would otherwise
        // prove nothing.
        QVERIFY(!label(qPrintable(result)).isEmpty());
        type(qPrintable(changed), QStringLiteral("1"));
        QCOMPARE(label(qPrintable(result)), QString());
        // With the results gone the save must refuse, so a figure worked out from the old entry
        // cannot be stored beside the new one.
        m_window->imgSaveTest_Click();
        QCOMPARE(m_window->statusText(), reserve ? kReserveIncomplete : kMaxIncomplete);
        QCOMPARE(rows(QStringLiteral("HeartRateReserve")) + rows(QStringLiteral("PercentMaxHeartRate")), 0);
    }

    void reserveSaveStoresTheTest()
    {
        calculateReserve(QStringLiteral("30"), QStringLiteral("65"), QStringLiteral("50"));
        control<QPlainTextEdit>("txtNotes")->setPlainText(QStringLiteral("After the stairs"));
        m_window->imgSaveTest_Click();

        // The aggregate makes this a single row whatever the table holds, and the final 1 shows
        // that the test was stored once. 19:05:00 is the fixed clock's time without its seconds.
        QCOMPARE(Testing::firstRow(QStringLiteral(
                     "SELECT Heart_TraineeId, Heart_LName, Heart_FName, Heart_Date, Heart_Time, Heart_age, "
                     "Heart_Resting, Heart_Intensity, Target_HR, Lower_Range, Upper_Range, Heart_Notes, "
                     "COUNT(*) FROM HeartRateReserve")),
                 (QStringList{"5", "Lee", "Dana", "2004-01-09", "19:05:00", "30", "65", "50", "127", "140", "165",
                              "After the stairs", "1"}));
        QCOMPARE(m_window->statusText(), kSaved);
        // After a save the age stays for the next test, while the intensity and the results are
        // cleared and the target label is disabled.
        QCOMPARE(box("txtResAge")->text(), QStringLiteral("30"));
        QVERIFY(!box("txtResIntensity")->isFilled());
        QCOMPARE(label("lblResTarget"), QString());
        QVERIFY(!control<QLabel>("lblResTarget")->isEnabled());
        // Saved again without a calculation, it stores nothing more.
        m_window->imgSaveTest_Click();
        QCOMPARE(m_window->statusText(), kReserveIncomplete);
        QCOMPARE(rows(QStringLiteral("HeartRateReserve")), 1);
    }

    void percentMaxSaveStoresTheTest()
    {
        open(kPercentMax);
        type("txtMaxAge", QStringLiteral("35"));
        type("txtMaxPercent", QStringLiteral("50"));
        click("cmdCalculate_1");
        m_window->imgSaveTest_Click();
        // Half of 185 is 92.5, stored as the even 92 that the label showed.
        QCOMPARE(Testing::firstRow(QStringLiteral("SELECT Heart_FName, Heart_LName, Heart_age, Heart_Intensity, "
                                                  "Heart_Target, COUNT(*) FROM PercentMaxHeartRate")),
                 (QStringList{"Dana", "Lee", "35", "50", "92", "1"}));
        QVERIFY(!box("txtMaxAge")->isEnabled());
        QCOMPARE(label("lblMaxTarget"), QString());
    }

    void incompleteSaveStoresNothing_data()
    {
        QTest::addColumn<QString>("test");
        QTest::addColumn<QString>("status");
        QTest::newRow("reserve without a calculation") << kReserve << kReserveIncomplete;
        QTest::newRow("percent of maximum without one") << kPercentMax << kMaxIncomplete;
        // With no test chosen, the save answers with the message of the percent-of-maximum test.
        QTest::newRow("no test selected") << "" << kMaxIncomplete;
    }

    void incompleteSaveStoresNothing()
    {
        QFETCH(QString, test);
        QFETCH(QString, status);
        open(test);
        m_window->imgSaveTest_Click();
        QCOMPARE(m_window->statusText(), status);
        QCOMPARE(rows(QStringLiteral("HeartRateReserve")) + rows(QStringLiteral("PercentMaxHeartRate")), 0);
    }

    void lookupButtonsAskOnlyForTheReserveTest()
    {
        open(kPercentMax);
        m_window->cmdLookup_Click(1);
        // The hint of the percent-of-maximum test is still there, so the lookup button has changed
        // nothing.
        QCOMPARE(m_window->statusText(), QStringLiteral("Enter intensity %. Then press calculate. "));
        // A value passed back directly is still taken: code 2 puts it into the resting-rate box,
        // although the other test is the one selected.
        m_window->PassBackBeats(70, 2);
        QCOMPARE(box("txtResRestingHr")->text(), QStringLiteral("70"));
    }

    void editedTestKeepsItsRowUntilSaved_data()
    {
        QTest::addColumn<QString>("then");
        QTest::addColumn<QStringList>("stored"); // Heart_Id and Heart_Resting of each row left
        // The row appears without 41, because the re-saved test gets a new id in place of the old
        // row's.
        QTest::newRow("re-saved in its place") << "save" << QStringList{"72"};
        QTest::newRow("closed unsaved") << "close" << QStringList{"41 65"};
        QTest::newRow("New instead") << "new" << QStringList{"41 65"};
    }

    void editedTestKeepsItsRowUntilSaved()
    {
        QFETCH(QString, then);
        QFETCH(QStringList, stored);
        addStoredReserveTest();
        open(kReserve);
        editFirst("EditHeartRR");
        QCOMPARE(m_window->statusText(), QStringLiteral("Please edit your record and re-save"));
        QCOMPARE(box("txtResRestingHr")->text(), QStringLiteral("65"));
        QCOMPARE(label("lblResTarget"), QStringLiteral("127"));
        // The other test cannot be chosen while a stored one is being edited.
        QVERIFY(!control<QRadioButton>("optHeartTest_1")->isEnabled());
        // Taking the test up for editing must not delete it; the row may go only once its
        // replacement is saved.
        QCOMPARE(rows(QStringLiteral("HeartRateReserve")), 1);

        if (then == QLatin1String("save")) {
            type("txtResRestingHr", QStringLiteral("72"));
            click("cmdCalculate_0");
            m_window->imgSaveTest_Click();
        } else if (then == QLatin1String("close")) {
            m_window->close();
        } else {
            // New drops the edited test, so the save that follows has nothing to store and must
            // leave row 41 as it was.
            click("cmdCalculateNew_0");
            m_window->imgSaveTest_Click();
        }
        QStringList left;
        Sql::Query query = Sql::exec(QStringLiteral("SELECT Heart_Id, Heart_Resting FROM HeartRateReserve"));
        while (query.next()) {
            // Only the id 41 is spelled out. A row with another id is written as its resting rate
            // alone, so the test does not depend on which new id is given.
            left << (query.value(0).toInt() == 41 ? QStringLiteral("41 %1").arg(query.value(1).toString())
                                                  : query.value(1).toString());
        }
        QCOMPARE(left, stored);
    }

    // A stored test opened for editing and saved again, its notes changed but nothing worked out
    // again, keeps its results: they are saved as the labels show them, not as the last working-out.
    void editedTestSavedAsLoadedKeepsItsResults()
    {
        addStoredReserveTest();
        open(kReserve);
        editFirst("EditHeartRR");
        control<QPlainTextEdit>("txtNotes")->setPlainText(QStringLiteral("After the run"));
        m_window->imgSaveTest_Click();
        Sql::Query query = Sql::exec(QStringLiteral("SELECT Target_HR, Lower_Range, Upper_Range, Heart_Notes "
                                                    "FROM HeartRateReserve"));
        QVERIFY(query.next());
        QCOMPARE((QStringList{query.value(0).toString(), query.value(1).toString(), query.value(2).toString(),
                              query.value(3).toString()}),
                 (QStringList{"127", "140", "165", "After the run"}));
        // A second row would mean that the edited test was stored beside the old one instead of
        // replacing it.
        QVERIFY(!query.next());
    }

    void failedReplaceKeepsTheEditedRow()
    {
        addStoredReserveTest();
        open(kReserve);
        editFirst("EditHeartRR");
        // 60 % of the reserve of 125 is 75, so the target becomes 140. That differs from the
        // stored 127 and shows at the end whose results the window kept.
        type("txtResIntensity", QStringLiteral("60"));
        click("cmdCalculate_0");
        // Makes the insert of the replacement fail while deletes still work, so a save that had
        // already removed row 41 would lose it unless the deletion is undone.
        Sql::exec(QStringLiteral(
            "CREATE TRIGGER broken BEFORE INSERT ON HeartRateReserve BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
        // Taken after the trigger is created, so that the trigger itself cannot count as a change.
        const QByteArray before = Testing::databaseDigest();
        // The answer has to be queued before the save, for the prompt that the failure brings up.
        Prompts::queueAnswers({PromptAnswer::Cancel});
        m_window->imgSaveTest_Click();
        QCOMPARE(Testing::databaseDigest(), before);
        QVERIFY(m_sandbox->readLog().contains(QStringLiteral("imgSaveTest_Click")));
        // The entries stay, so that the save can be tried again.
        QCOMPARE(label("lblResTarget"), QStringLiteral("140"));
    }
};

QTEST_MAIN(TestHeartRate)
#include "tst_heartrate.moc"
