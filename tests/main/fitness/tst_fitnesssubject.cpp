// A test window opened for a user works on that user to the end: another sign-in meanwhile changes
// neither whose rows its saves store nor the metrics it fills in.
#include "TestSupport.h"

#include "fitness/frmRurBodyFat.h"
#include "fitness/frmRurBodyWeight.h"

#include "core/Clock.h"
#include "core/Database.h"
#include "core/SignIn.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTest>

using namespace Korvane;

namespace {

// Differs from the fixed clock's 9 January, so the day handed to a window is not the current one.
const QDate kCalendarDay(2004, 1, 5);

// The signed-in user's metrics that the test windows fill in.
void setMetrics(const char* sex, qint16 age, qint32 height)
{
    g().gstrTraineeSex = QLatin1String(sex);
    g().gintTraineeAge = age;
    g().glngTraineeHeight = height;
}

// Another user signs in while the window stays open.
void signInSam()
{
    // The sign-in comes first and the metrics after it, so that Sam's values are the ones left in
    // the shared state. Each differs from Dana's F, 34 and 66, so a window that read them late
    // would show it.
    Testing::signIn(7, QStringLiteral("Sam"), QStringLiteral("Park"));
    setMetrics("M", 51, 74);
}

template <class T> T* child(QWidget* window, const char* name)
{
    return Testing::child<T>(window, QLatin1String(name));
}

void press(QWidget* window, const char* name)
{
    // Sends the press alone, without a release.
    QTest::mousePress(child<QWidget>(window, name), Qt::LeftButton);
}

} // namespace

// Both tests follow one order: open the window as Dana, sign in Sam, then fill in and save.
// Signing in earlier would leave nothing to tell apart.
class TestFitnessSubject : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<Testing::Sandbox> m_sandbox;

private slots:
    void initTestCase() { Testing::prepareWindowTests(); }

    void init()
    {
        m_sandbox = std::make_unique<Testing::Sandbox>();
        Testing::signInDana();
        setMetrics("F", 34, 66);
        Clock::setFixed(QDateTime(QDate(2004, 1, 9), QTime(9, 15, 0)));
    }

    void cleanup()
    {
        Testing::closeWindowsAfterTest();
        m_sandbox.reset();
    }

    void bodyWeightKeepsItsUser()
    {
        // Stored before the window opens, as the source of the target weight of 150 that the new
        // row must carry. It has no Weight_Pounds, so the query for 182.5 finds the saved row
        // alone.
        Sql::exec(QStringLiteral("INSERT INTO BodyWeight_Log (Weight_TrainerId, Weight_TraineeId, Weight_Date, "
                                 "Weight_Time, Weight_Target) VALUES (5, 5, '2003-12-01', '08:00:00', 150)"));
        QPointer<frmRurBodyWeight> window = frmRurBodyWeight::PassValues(
            QStringLiteral("Dana"), QStringLiteral("Lee"), 5, kCalendarDay, QStringLiteral("Body Weight Entry"));
        signInSam();
        child<QLineEdit>(window, "txtBodyWtLog")->setText(QStringLiteral("182.5"));
        press(window, "imgSave");
        QCOMPARE(Testing::firstRow(QStringLiteral("SELECT Weight_TrainerId, Weight_TraineeId, Weight_Fname, "
                                                  "Weight_Lname, Weight_Target FROM BodyWeight_Log WHERE "
                                                  "Weight_Pounds = 182.5")),
                 (QStringList{"5", "5", "Dana", "Lee", "150"}));

        // The ideal panel fills in the height and sex the window opened with.
        child<QRadioButton>(window, "optTests_0")->click();
        // Sam's height would read 74 here.
        QCOMPARE(child<QLineEdit>(window, "txtRelativeBw_0")->text(), QStringLiteral("66"));
        // For a window opened with the sex F this is the button that must be checked; Sam's M is
        // in the shared state by now.
        QVERIFY(child<QRadioButton>(window, "optGender_1")->isChecked());
    }

    void bodyFatKeepsItsUser()
    {
        QPointer<frmRurBodyFat> window =
            frmRurBodyFat::PassValues(QStringLiteral("Dana"), QStringLiteral("Lee"), 5, kCalendarDay);
        signInSam();
        child<QCheckBox>(window, "chkBioTest")->setChecked(true);
        // Ticking the test fills in the age only now, after Sam's sign-in, yet it must be Dana's
        // 34 and not his 51.
        QCOMPARE(child<QLineEdit>(window, "txtBioAge")->text(), QStringLiteral("34"));
        child<QLineEdit>(window, "txtBioTest")->setText(QStringLiteral("21.5"));
        press(window, "imgSaveTest");
        QCOMPARE(Testing::firstRow(QStringLiteral("SELECT BodyFatW_TrainerNum, BodyFatW_TraineeId, "
                                                  "BodyFatW_FirstName, BodyFatW_Percent FROM BodyFat_Women")),
                 (QStringList{"5", "5", "Dana", "21.5"}));
        // The sex also picks the table: Sam's M would have sent the 21.5 to the men's.
        QCOMPARE(Sql::scalar(QStringLiteral("SELECT count(*) FROM BodyFat_Men")).toInt(), 0);
    }
};

QTEST_MAIN(TestFitnessSubject)

#include "tst_fitnesssubject.moc"
