// One-repetition maximums: the estimator's calculation and save, and the max-weight list in each
// deliverable, which hands a maximum to a weights grid or deletes stored ones.
#include "TestSupport.h"

#include "fitness/frmEstimates.h"
#include "frmLoadGroup.h"
#include "widgets/MaskedBox.h"

#include "core/Clock.h"
#include "core/Database.h"
#include "core/Deliverable.h"
#include "core/SignIn.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QSqlQuery>
#include <QTest>

using namespace Korvane;

// Lets the enum travel through QVariant as a test data column. It has to stand outside any
// namespace and before the first addColumn<DeliverableKind>().
Q_DECLARE_METATYPE(Korvane::DeliverableKind)

namespace {

// One character longer than the 30 that are saved, so the stored name must end in "Neutra".
const QString kLongName = QStringLiteral("Incline Dumbbell Press, Neutral"); // 31 characters

// Reduces each line to its first and fourth tab-separated fields, giving for instance "Bench Press
// 225". A line with fewer fields would end in a bare blank, since section() returns an empty
// string for a missing field.
QStringList listed(const QListWidget* list)
{
    QStringList lines;
    for (int row = 0; row < list->count(); ++row) {
        lines << list->item(row)->text().section(QLatin1Char('\t'), 0, 0) + QLatin1Char(' ') +
                     list->item(row)->text().section(QLatin1Char('\t'), 3, 3);
    }
    return lines;
}

} // namespace

// Each test starts with user 5 signed in, the clock fixed and the estimator open. The estimator
// tests work on that window through estimate() and the save handler. The list tests store their
// own rows with addEstimates() and open frmLoadGroup beside it.
class TestMaxWeights : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<Testing::Sandbox> m_sandbox;
    // A QPointer, so it turns null when cleanup() destroys the window instead of dangling until
    // the next init().
    QPointer<frmEstimates> m_window;

    template <class T> T* control(QWidget* window, const char* name) const
    {
        return Testing::child<T>(window, QLatin1String(name));
    }

    // Enters reps and weight and runs the calculation. Reps go in as free text, so values such as
    // "13" or " 5" can be tried. An empty weight sends no keys and leaves the box cleared.
    void estimate(const QString& reps, const QString& weight)
    {
        control<QComboBox>(m_window, "cboReps")->setEditText(reps);
        auto* box = control<MaskedBox>(m_window, "fpEstimates");
        box->clear();
        // The box is masked, so the cursor goes to the start first and the digits fill the mask
        // from its first position.
        QTest::keyClick(box, Qt::Key_Home);
        QTest::keyClicks(box, weight);
        m_window->imgCalculate_Click();
    }

    // Rows 3 and 4 are identical but for their id, row 5 belongs to user 6, and row 6 has no
    // weight. The 300 squat goes in before the 280 one, yet the list is expected to show 280
    // first, so insertion order is not enough.
    static void addEstimates()
    {
        Sql::exec(QStringLiteral(
            "INSERT INTO Max_Weight (WorkOut_Id, WorkOut_TraineeNum, Workout_Method, WorkOut_Date, WorkOut_Time, "
            "WorkOut_Exercise, WorkOut_Weight) VALUES (1, 5, 5, '2004-01-05', '19:00:00', 'Squat', 300), "
            "(2, 5, 1, '2004-01-05', '08:00:00', 'Squat', 280), (3, 5, 1, '2004-01-02', '08:00:00', 'Bench Press', "
            "225), (4, 5, 1, '2004-01-02', '08:00:00', 'Bench Press', 225), (5, 6, 1, '2004-01-02', '08:00:00', "
            "'Bench Press', 225), (6, 5, 1, '2004-01-03', '08:00:00', 'Curl', NULL)"));
    }

private slots:
    void initTestCase() { Testing::refusePromptsAndShutdowns(); }

    void init()
    {
        m_sandbox = std::make_unique<Testing::Sandbox>();
        Testing::signInDana();
        g().gdtmCurrentDate = QDate(2004, 1, 9);
        // Saved rows take their date and time from here: the save test expects exactly 2004-01-09
        // and 19:05:40.
        Clock::setFixed(QDateTime(QDate(2004, 1, 9), QTime(19, 5, 40)));
        m_window = frmEstimates::showEstimates();
    }

    void cleanup()
    {
        Testing::closeLeftoverWindows();
        // Deferred deletions wait for an event loop, and none is running here. Sending them by
        // hand destroys the closed windows before the sandbox goes.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // listPicksForItsGrid changes this process-wide setting, and its last row would otherwise
        // leave the delete test running as exercise entry.
        Deliverable::setKind(DeliverableKind::MainProgram);
        m_sandbox.reset();
    }

    void oneRepMax_data()
    {
        QTest::addColumn<QString>("reps");
        QTest::addColumn<QString>("weight");
        QTest::addColumn<QString>("result"); // empty: refused with the status
        QTest::addColumn<QString>("status");
        // The trailing blanks are part of the status text and are compared too.
        const QString done = QStringLiteral("Press the save button to save this test.  ");
        const QString noReps = QStringLiteral("Please select a number from the reps drop down");
        QTest::newRow("200 x 5") << "5"
                                 << "200"
                                 << "233" << done;
        QTest::newRow("100 x 12") << "12"
                                  << "100"
                                  << "143" << done;
        // This row and the next fit weight times 1.25: 212.5 goes down to 212 and 187.5 up to 188,
        // each to the even neighbour. Rounding halves always up would give 213 here, and always
        // down 187 there.
        QTest::newRow("170 x 7, half to even") << "7"
                                               << "170"
                                               << "212" << done;
        QTest::newRow("150 x 7, half to even") << "7"
                                               << "150"
                                               << "188" << done;
        QTest::newRow("99 x 4, half to even") << "4"
                                              << "99"
                                              << "112" << done;
        QTest::newRow("225 x 1") << "1"
                                 << "225"
                                 << "225" << done;
        // A three-digit weight can give a four-digit maximum, so the result must not be cut to the
        // width of the input.
        QTest::newRow("999 x 12") << "12"
                                  << "999"
                                  << "1427" << done;
        // Reps are matched as text, not as a number: "05" and " 5" are refused although both would
        // convert to 5.
        QTest::newRow("reps 05") << "05"
                                 << "200"
                                 << "" << noReps;
        QTest::newRow("reps with a blank") << " 5"
                                           << "200"
                                           << "" << noReps;
        QTest::newRow("reps 13") << "13"
                                 << "200"
                                 << "" << noReps;
        // With both fields empty the reps message is expected, so reps are checked before the
        // weight.
        QTest::newRow("no reps, no weight") << ""
                                            << ""
                                            << "" << noReps;
        QTest::newRow("no weight") << "5"
                                   << ""
                                   << ""
                                   << "Please enter a weight...";
    }

    void oneRepMax()
    {
        QFETCH(QString, reps);
        QFETCH(QString, weight);
        QFETCH(QString, result);
        QFETCH(QString, status);
        estimate(reps, weight);
        QCOMPARE(control<QLabel>(m_window, "lblMaxCalc")->text(), result);
        QCOMPARE(m_window->statusText(), status);
    }

    void saveStoresTheEstimateOnce()
    {
        Sql::exec(
            QStringLiteral("INSERT INTO Weights_Groups (Exercise_TrainerNum, Exercise_Group) VALUES (5, 'Chest')"));
        Sql::exec(QStringLiteral("INSERT INTO DefaultExercises (Exercise_TrainerNum, Exercise_Group, Exercise) "
                                 "VALUES (5, 'Chest', ?)"),
                  {kLongName});
        // Hands the estimator its group, after which the exercise box offers that group's
        // exercises with none chosen yet. The first save is therefore refused.
        m_window->PassBackValue(QStringLiteral("Chest"));
        auto* exercises = control<QComboBox>(m_window, "cboExercises");
        QCOMPARE(exercises->currentText(), QString());
        m_window->Image1_Click();
        QCOMPARE(m_window->statusText(), QStringLiteral("Please fill in all boxes....."));
        // Searching by the first 30 characters finds the item whether the box holds the full or
        // the shortened name.
        exercises->setCurrentIndex(exercises->findText(kLongName.left(30), Qt::MatchStartsWith));
        estimate(QStringLiteral("5"), QStringLiteral("200"));
        m_window->Image1_Click();
        QCOMPARE(m_window->statusText(), QStringLiteral("New max weight saved successfully. "));
        // The weight column holds the estimate of 233, not the 200 that was entered.
        QCOMPARE(Testing::firstRow(QStringLiteral("SELECT WorkOut_TraineeNum, Workout_Method, WorkOut_Date, "
                                                  "WorkOut_Time, WorkOut_Exercise, WorkOut_Weight FROM Max_Weight")),
                 (QStringList{"5", "5", "2004-01-09", "19:05:40", kLongName.left(30), "233"}));
        // A second save straight after the first is refused as incomplete, so a repeated click
        // cannot store the same estimate twice.
        m_window->Image1_Click();
        QCOMPARE(m_window->statusText(), QStringLiteral("Please fill in all boxes....."));
        QCOMPARE(Sql::scalar(QStringLiteral("SELECT COUNT(*) FROM Max_Weight")).toInt(), 1);
    }

    // Once the weight changes, the 233 no longer belongs to it. Emptying the label keeps an
    // outdated maximum from standing beside a new weight.
    void changedWeightEmptiesTheResult()
    {
        estimate(QStringLiteral("5"), QStringLiteral("200"));
        QTest::keyClicks(control<MaskedBox>(m_window, "fpEstimates"), QStringLiteral("1"));
        QCOMPARE(control<QLabel>(m_window, "lblMaxCalc")->text(), QString());
    }

    void listPicksForItsGrid_data()
    {
        QTest::addColumn<DeliverableKind>("deliverable");
        QTest::addColumn<QString>("caption");
        // True where a single click must pick nothing and only a double click hands the weight
        // over.
        QTest::addColumn<bool>("doubleClick");
        QTest::newRow("main program") << DeliverableKind::MainProgram << "Max Weight" << false;
        QTest::newRow("program design") << DeliverableKind::ProgramDesign << "Max Weight" << true;
        QTest::newRow("exercise entry") << DeliverableKind::ExerciseEntry << "Max Weights" << true;
    }

    void listPicksForItsGrid()
    {
        QFETCH(DeliverableKind, deliverable);
        QFETCH(QString, caption);
        QFETCH(bool, doubleClick);
        addEstimates();
        Deliverable::setKind(deliverable);
        if (deliverable != DeliverableKind::MainProgram) {
            Database::open(m_sandbox->databasePath()); // the library's own connection
        }
        QList<qint16> picked;
        // The callback writes to a local list by reference, so it may only run while this test
        // function does.
        QPointer<frmLoadGroup> list = frmLoadGroup::showForPick([&picked](qint16 weight) { picked << weight; });
        QVERIFY(QTest::qWaitForWindowExposed(list));
        QCOMPARE(list->windowTitle(), caption);
        auto* lines = control<QListWidget>(list, "lstWorkouts");
        // Both equal bench presses are listed, the missing curl weight reads as 0, and the row of
        // user 6 is left out.
        QCOMPARE(listed(lines),
                 (QStringList{"Bench Press 225", "Bench Press 225", "Curl 0", "Squat 280", "Squat 300"}));
        // visualItemRect() gives viewport coordinates, which is why the mouse events go to the
        // viewport and not to the list itself.
        const QPoint first = lines->visualItemRect(lines->item(0)).center();
        QTest::mouseClick(lines->viewport(), Qt::LeftButton, {}, first);
        QCOMPARE(picked.isEmpty(), doubleClick);
        if (doubleClick) {
            QTest::mouseDClick(lines->viewport(), Qt::LeftButton, {}, first);
        }
        // Comparing the whole list also fails if one pick hands the weight over twice.
        QCOMPARE(picked, QList<qint16>{225});
        // The list may be hidden or already destroyed at this point, and either can take a turn of
        // the event loop, so the check retries.
        QTRY_VERIFY(!list || !list->isVisible());
    }

    void deleteRemovesOnlyTheClickedRow()
    {
        addEstimates();
        QPointer<frmLoadGroup> list = frmLoadGroup::ViewRecords();
        auto* lines = control<QListWidget>(list, "lstWorkouts");
        lines->setCurrentRow(0);
        list->lstWorkouts_Click();
        QCOMPARE(lines->count(), 5); // viewing changes nothing

        // Switches the list that is already open to deleting: the same window now shows the
        // prompt, and the next click removes a row.
        frmLoadGroup::DeleteRecord();
        QCOMPARE(list->statusText(), QStringLiteral("Click a entry you wish to delete.   "));
        // Picks the second of two identical lines, so a delete that matched on exercise and weight
        // instead of the single row would remove both.
        lines->setCurrentRow(1);
        list->lstWorkouts_Click();
        QCOMPARE(listed(lines), (QStringList{"Bench Press 225", "Curl 0", "Squat 280", "Squat 300"}));
        QCOMPARE(Sql::scalar(QStringLiteral("SELECT COUNT(*) FROM Max_Weight WHERE WorkOut_Exercise = 'Bench Press'"))
                     .toInt(),
                 2); // one of the user's two, and the other user's
        QVERIFY(list->isVisible());
        list->close();
        QVERIFY(list); // closed, and not deleted before the events are processed
        QCOMPARE(list->mode(), QString());

        // Opened again by a grid it is in pick mode: a click hands the weight over and deletes nothing.
        const QByteArray before = Testing::databaseDigest();
        QList<qint16> picked;
        // The closed list has not been destroyed yet, so this covers opening again while the old
        // window still exists. A delete mode left over from it would change the digest.
        QPointer<frmLoadGroup> again = frmLoadGroup::showForPick([&picked](qint16 weight) { picked << weight; });
        control<QListWidget>(again, "lstWorkouts")->setCurrentRow(0);
        again->lstWorkouts_Click();
        QCOMPARE(picked, QList<qint16>{225});
        QCOMPARE(Testing::databaseDigest(), before);
    }
};

// Test functions run in the order they are declared, with init() and cleanup() around each data
// row, so every oneRepMax row starts with a fresh estimator.
QTEST_MAIN(TestMaxWeights)
#include "tst_maxweights.moc"
