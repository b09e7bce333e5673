// The body-weight window: its four modes, the checks of its boxes while procedures fill them, the
// saves of each panel with their refusals, the records taken back from the lookup, and the values
// the pick-list hands back.
#include "TestSupport.h"

#include "fitness/frmFindTestsEntered.h"
#include "fitness/frmRestingLookup.h"
#include "fitness/frmRurBodyWeight.h"

#include "core/Clock.h"
#include "core/Database.h"
#include "core/Prompts.h"
#include "core/SignIn.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTest>

using namespace Korvane;

namespace {

// Drives the body-weight window through its named controls and compares the status line, the
// logged messages and the stored rows. Each table row starts with its own database, a signed-in
// trainee and a set clock, and ends by closing the windows before that database goes. Opening,
// pressing and reading go through a few helpers that look controls up by object name. Answers to
// messages have to be queued before the action that brings them up. Later tests bring in two
// further windows, the record lookup and the pick-list, which hand their choice back to this one.
const QDate kCalendarDay(2004, 1, 5);
// Four days after the calendar day, so a saved date shows which source it came from: rows get the
// calendar day as their date and only the time from the clock.
const QDate kToday(2004, 1, 9);
const QString kNoTarget = QStringLiteral(
    "There is no target bodyweight set. Please add a new target bodyweight into the target weight text box and then "
    "press the save button. Your target Body Weight is a body weight that you would desire to weigh.");
// Shown when a weight from the log is loaded. It has no calculated result, so it can be changed
// and saved at once.
const QString kEdit = QStringLiteral("Please edit your record and re-save");
// Shown when a loaded record holds calculated results, which do not follow the boxes until they
// are worked out again.
const QString kPressCalculate =
    QStringLiteral("After you edit your values you must press 'calculate' to change the results......");

// Every entry box and option of the window, as "name:enabled/selected/text".
const QStringList kBoxes{"txtBodyWtLog",   "txtTargetWtLog",  "fpTargetBW_0",     "fpTargetBW_1",
                         "fpTargetWeight", "txtRelativeBw_0", "txtRelativeWeight"};

} // namespace

class TestBodyWeight : public QObject
{
    Q_OBJECT

private:
    // Lives for one table row only: init() makes it and cleanup() drops it.
    std::unique_ptr<Testing::Sandbox> m_sandbox;
    // The test does not own the window. The pointer turns null by itself when the window is
    // deleted, which some tests rely on to see that it is gone.
    QPointer<frmRurBodyWeight> m_window;

    template <class T = QWidget> T* child(const QString& name) const { return Testing::child<T>(m_window, name); }
    QLineEdit* edit(const QString& name) const { return child<QLineEdit>(name); }
    QRadioButton* option(const QString& name) const { return child<QRadioButton>(name); }

    // Opens the window as the main window does, answering the no-target message when it comes.
    void open(const QString& mode, bool answer = false)
    {
        // The message comes up while the window is being opened, so its answer has to be waiting
        // beforehand.
        if (answer) {
            Prompts::queueAnswers({PromptAnswer::Ok});
        }
        m_window = frmRurBodyWeight::PassValues(QStringLiteral("Dana"), QStringLiteral("Lee"), 5, kCalendarDay, mode);
        // A failed check returns from this helper only. The calling test goes on, though it is
        // marked as failed.
        QVERIFY(m_window->isVisible());
    }

    // Sends the press without a release, so the controls have to act when the button goes down. A
    // control that waits for a full click would do nothing here.
    void press(const QString& name) { QTest::mousePress(child(name), Qt::LeftButton); }

    // Stores a log row that has a target but no weight, dated before the calendar day. It has to
    // run before the window opens, because the target is read during the set-up.
    void setTarget(const char* pounds)
    {
        Sql::exec(QStringLiteral("INSERT INTO BodyWeight_Log (Weight_TrainerId, Weight_TraineeId, Weight_Date, "
                                 "Weight_Time, Weight_Target) VALUES (5, 5, '2003-12-01', '08:00:00', ?)"),
                  {QString::fromLatin1(pounds).toDouble()});
    }

    // Which boxes are open (enabled), and the options selected.
    QStringList openBoxes() const
    {
        // The names come out in the order of kBoxes, followed by the notes and the frame size.
        // Expected lists have to keep that order.
        QStringList open;
        for (const QString& name : kBoxes + QStringList{"txtNotes", "cboFrameSize"}) {
            if (child(name)->isEnabled()) {
                open << name;
            }
        }
        return open;
    }

    QStringList selectedOptions() const
    {
        QStringList selected;
        for (QRadioButton* each : m_window->findChildren<QRadioButton*>()) {
            if (each->isChecked()) {
                selected << each->objectName();
            }
        }
        // The search returns the buttons in the order of the widget tree. Sorting makes the result
        // independent of the layout, so expected lists are alphabetical.
        selected.sort();
        return selected;
    }

    qint64 count(const QString& table) const
    {
        // A table name cannot be bound as a parameter, so it is put into the text. Pass only fixed
        // names.
        return Sql::scalar(QStringLiteral("SELECT count(*) FROM %1").arg(table)).toLongLong();
    }

private slots:
    void initTestCase() { Testing::prepareWindowTests(); }

    void init()
    {
        m_sandbox = std::make_unique<Testing::Sandbox>();
        Testing::signInDana();
        // The sex and height are read from these globals when the ideal weight panel is set up:
        // "F" selects optGender_1 and 66 goes into the height box. A test that needs another
        // height has to change it before opening.
        g().gstrTraineeSex = QStringLiteral("F");
        g().glngTraineeHeight = 66;
        g().gdtmCurrentDate = kCalendarDay;
        // Holds the time still so that a saved row can be compared exactly, as "09:15:00".
        Clock::setFixed(QDateTime(kToday, QTime(9, 15, 0)));
    }

    void cleanup()
    {
        // Windows go first, while the database they work on still exists.
        Testing::closeWindowsAfterTest();
        m_sandbox.reset();
    }

    void modesOpenTheirPanel_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("target");
        QTest::addColumn<QStringList>("open");
        QTest::addColumn<QStringList>("selected");
        QTest::addColumn<QString>("status");
        QTest::newRow("body weight entry, target set")
            << "Body Weight Entry" << true << QStringList{"txtBodyWtLog", "txtNotes"}
            << QStringList{"optTests_2", "optWeight_0"} << "Fill in a bodyweight value and press save. ";
        // With no target stored, the panel starts on the target box and the weight box stays shut.
        QTest::newRow("body weight entry, no target")
            << "Body Weight Entry" << false << QStringList{"txtTargetWtLog", "txtNotes"}
            << QStringList{"optTests_2", "optWeight_1"} << "Enter a value for your target weight and press save. ";
        QTest::newRow("relative weight") << "Relative Weight" << false
                                         << QStringList{"txtRelativeBw_0", "txtRelativeWeight", "txtNotes",
                                                        "cboFrameSize"}
                                         << QStringList{"optGender_1", "optTests_0"}
                                         << "Fill in the Height, Weight, and Frame Type. Then press calc. ";
        QTest::newRow("target body weight")
            << "Target BodyWeight" << false << QStringList{"fpTargetBW_0", "fpTargetBW_1", "fpTargetWeight", "txtNotes"}
            << QStringList{"optTests_1"} << "Fill in the %BF,  %BFD,  and Weight. Then press calc. ";
        // The mode words are compared with their case. An unknown word sets up no panel, so all
        // boxes stay open, no option is selected and the status keeps its initial text.
        QTest::newRow("a word in another case")
            << "body weight entry" << false << QStringList{kBoxes + QStringList{"txtNotes", "cboFrameSize"}}
            << QStringList{} << "Status";
    }

    void modesOpenTheirPanel()
    {
        QFETCH(QString, mode);
        QFETCH(bool, target);
        QFETCH(QStringList, open);
        QFETCH(QStringList, selected);
        QFETCH(QString, status);
        if (target) {
            setTarget("150.5");
        }
        // Only the log panel asks for a target, and only when none is stored.
        const bool asks = mode == QLatin1String("Body Weight Entry") && !target;
        // The log is compared by its growth, so entries made before this point do not matter.
        const qsizetype asked = Prompts::log().size();
        this->open(mode, asks);
        QCOMPARE(Prompts::log().size(), asked + (asks ? 1 : 0));
        if (asks) {
            QCOMPARE(Prompts::log().constLast().text, kNoTarget);
        }
        QCOMPARE(openBoxes(), open);
        QCOMPARE(selectedOptions(), selected);
        QCOMPARE(m_window->statusText(), status);
        QCOMPARE(child<QLabel>(QStringLiteral("lblTraineeId"))->text(), QStringLiteral("5"));
        QCOMPARE(child<QDateEdit>(QStringLiteral("dtmTestingDate"))->date(), kCalendarDay);
        QCOMPARE(edit(QStringLiteral("txtTargetWtLog"))->text(), target ? QStringLiteral("150.5") : QString());
        // The height is filled in only for the ideal weight panel and stays empty in the other
        // modes.
        QCOMPARE(edit(QStringLiteral("txtRelativeBw_0"))->text(),
                 mode == QLatin1String("Relative Weight") ? QStringLiteral("66") : QString());
        // Opening the same mode again runs neither set-up and ends as it did.
        if (!asks && !selected.isEmpty()) {
            // Left out where the message would come again and need another answer, and for the
            // unknown word, which has no panel to return to.
            this->open(mode);
            QCOMPARE(selectedOptions(), selected);
            QCOMPARE(m_window->statusText(), status);
        }
    }

    void leavingAPanelEndsWithTheNewPanelsText()
    {
        open(QStringLiteral("Target BodyWeight"));
        // Two boxes are filled so that leaving the panel really has something to empty.
        edit(QStringLiteral("fpTargetBW_0"))->setText(QStringLiteral("25"));
        edit(QStringLiteral("fpTargetWeight"))->setText(QStringLiteral("180"));
        // Emptying the filled boxes posts their complaints meanwhile; the set-up's own text stands.
        option(QStringLiteral("optTests_0"))->click();
        QCOMPARE(edit(QStringLiteral("fpTargetBW_0"))->text(), QString());
        QCOMPARE(m_window->statusText(),
                 QStringLiteral("Fill in the Height, Weight, and Frame Type. Then press calc. "));
        // A letter typed goes into no box of numbers, and the status line says why.
        QLineEdit* weight = edit(QStringLiteral("txtRelativeWeight"));
        // Typed keys are checked one at a time, so only the x is turned away and 15 stays. Text
        // set as a whole, further down, loses all of it.
        QTest::keyClicks(weight, QStringLiteral("15x"));
        QCOMPARE(weight->text(), QStringLiteral("15"));
        QCOMPARE(m_window->statusText(), QStringLiteral("This box takes numbers only."));
        // A text that is no number, put in by other means, empties the whole box as it comes.
        weight->setText(QStringLiteral("15x"));
        QCOMPARE(weight->text(), QString());
        QCOMPARE(m_window->statusText(), QStringLiteral("Weight must be numeric."));
    }

    // The target keeps the lean weight and changes the share of fat: pounds x (100 - percent) /
    // (100 - desired). For the first row that is 150 x 70 / 80 = 131.25, shown as 131.3. With
    // equal percents the weight comes back unchanged, as 200.
    void calculateShowsTheTarget_data()
    {
        QTest::addColumn<QString>("percent");
        QTest::addColumn<QString>("desired");
        QTest::addColumn<QString>("pounds");
        QTest::addColumn<QString>("shown"); // empty: refused with the message
        QTest::newRow("150, 30, 20") << "30"
                                     << "20"
                                     << "150"
                                     << "131.3";
        QTest::newRow("200, 20, 20") << "20"
                                     << "20"
                                     << "200"
                                     << "200";
        QTest::newRow("a blank weight") << "30"
                                        << "20"
                                        << "   "
                                        << "";
    }

    void calculateShowsTheTarget()
    {
        QFETCH(QString, percent);
        QFETCH(QString, desired);
        QFETCH(QString, pounds);
        QFETCH(QString, shown);
        open(QStringLiteral("Target BodyWeight"));
        edit(QStringLiteral("fpTargetBW_0"))->setText(percent);
        edit(QStringLiteral("fpTargetBW_1"))->setText(desired);
        edit(QStringLiteral("fpTargetWeight"))->setText(pounds);
        if (shown.isEmpty()) {
            // The refusal is a message that waits for an answer, so the answer is queued before
            // the press.
            Prompts::queueAnswers({PromptAnswer::Ok});
        }
        // The two calculate buttons differ by their index: 1 belongs to the target panel and 0 to
        // the ideal weight panel.
        press(QStringLiteral("cmdCalculate_1"));
        QCOMPARE(child<QLabel>(QStringLiteral("lblTargetBw"))->text(), shown);
        QCOMPARE(m_window->statusText(),
                 shown.isEmpty() ? QStringLiteral("Please be sure that % BF, % Desired and Weight are filled out.")
                                 : QStringLiteral("Add notes and press the save button to save this record. "));
        // A refused calculation has nothing to save, so the rest applies to the rows with a
        // result.
        if (shown.isEmpty()) {
            return;
        }
        child<QPlainTextEdit>(QStringLiteral("txtNotes"))->setPlainText(QStringLiteral("After Easter"));
        press(QStringLiteral("imgSave"));
        // The result is stored as it was shown, 131.3 and not 131.25. The date is the calendar day
        // given to the window, and the time comes from the clock.
        QCOMPARE(Testing::firstRow(QStringLiteral("SELECT Target_TrainerId, Target_Fname, Target_Date, Target_Time, "
                                                  "Target_Pounds, Target_Percent_Desired, Target_Percent, "
                                                  "Target_Weight, Target_Notes FROM Target_Weight")),
                 (QStringList{"5", "Dana", "2004-01-05", "09:15:00", pounds, desired, percent, shown, "After Easter"}));
        QCOMPARE(m_window->statusText(), QStringLiteral("Record saved successfully. "));
    }

    void idealRangeIsLookedUpAndSaved()
    {
        // Set before the window opens, because the height box is filled during the set-up. The
        // saved row shows 69 without anything being typed there.
        g().glngTraineeHeight = 69;
        open(QStringLiteral("Relative Weight"));
        edit(QStringLiteral("txtRelativeWeight"))->setText(QStringLiteral("140"));
        child<QComboBox>(QStringLiteral("cboFrameSize"))->setCurrentText(QStringLiteral("Small"));
        press(QStringLiteral("cmdCalculate_0"));
        // The range found for height 69 and a small frame is 126 to 135. The entered 140 lies
        // above it, which does not stop the lookup or the save.
        QCOMPARE(child<QLabel>(QStringLiteral("lblRelativeWeight_0"))->text(), QStringLiteral("126"));
        QCOMPARE(child<QLabel>(QStringLiteral("lblRelativeWeight_1"))->text(), QStringLiteral("135"));
        press(QStringLiteral("imgSave"));
        QCOMPARE(Testing::firstRow(QStringLiteral("SELECT Weight_Height, Weight_Pounds, Lower_Weight, Upper_Weight, "
                                                  "Weight_Frame, Weight_Gender FROM Relative_Weight")),
                 (QStringList{"69", "140", "126", "135", "Small", "1"}));
        // A save clears the frame choice back to the blank item, so the next calculation has to
        // choose one again.
        QCOMPARE(child<QComboBox>(QStringLiteral("cboFrameSize"))->currentText(), QStringLiteral("   "));

        // Every height between the ends has its range.
        edit(QStringLiteral("txtRelativeBw_0"))->setText(QStringLiteral("66"));
        // The weight is entered again along with the height and the frame, so the second
        // calculation does not depend on what the save left in the boxes.
        edit(QStringLiteral("txtRelativeWeight"))->setText(QStringLiteral("140"));
        child<QComboBox>(QStringLiteral("cboFrameSize"))->setCurrentText(QStringLiteral("Medium"));
        press(QStringLiteral("cmdCalculate_0"));
        QCOMPARE(child<QLabel>(QStringLiteral("lblRelativeWeight_0"))->text(), QStringLiteral("120"));
        QCOMPARE(child<QLabel>(QStringLiteral("lblRelativeWeight_1"))->text(), QStringLiteral("135"));
    }

    void logSavesAWeightOrATarget()
    {
        // No target is stored yet, so opening asks for one and starts on the target box.
        open(QStringLiteral("Body Weight Entry"), true);
        edit(QStringLiteral("txtTargetWtLog"))->setText(QStringLiteral("165.4"));
        Prompts::queueAnswers({PromptAnswer::Ok});
        press(QStringLiteral("imgSave"));
        QVERIFY(Prompts::log().constLast().text.startsWith(QLatin1String("Your new bodyweight log value")));
        QCOMPARE(Prompts::log().constLast().title, QStringLiteral("Korvane Information"));
        // Once a target is stored, the option for logging a weight can be used.
        QVERIFY(option(QStringLiteral("optWeight_0"))->isEnabled());

        option(QStringLiteral("optWeight_0"))->click();
        edit(QStringLiteral("txtBodyWtLog"))->setText(QStringLiteral("182.5"));
        press(QStringLiteral("imgSave"));
        QCOMPARE(m_window->statusText(), QStringLiteral("Weight record saved successfully. "));
        // The condition leaves out the row that was made for the target alone. The weight row
        // carries a copy of the target in force, 165.4.
        QCOMPARE(Testing::firstRow(QStringLiteral("SELECT Weight_Pounds, Weight_Target FROM BodyWeight_Log WHERE "
                                                  "Weight_Pounds > 0")),
                 (QStringList{"182.5", "165.4"}));

        // A new target, asked for first, rewrites every row and adds none.
        Prompts::queueAnswers({PromptAnswer::Ok});
        // The button asks before it opens the target box, because saving a new target overwrites
        // the one in the existing rows.
        press(QStringLiteral("cmdSetTarget"));
        QVERIFY(edit(QStringLiteral("txtTargetWtLog"))->isEnabled());
        QCOMPARE(m_window->statusText(), QStringLiteral("Fill in a Target Weight value and press save. "));
        edit(QStringLiteral("txtTargetWtLog"))->setText(QStringLiteral("160"));
        Prompts::queueAnswers({PromptAnswer::Ok});
        press(QStringLiteral("imgSave"));
        // One row from saving the first target and one from the weight. Both now hold 160.
        QCOMPARE(count(QStringLiteral("BodyWeight_Log")), 2);
        QCOMPARE(Sql::scalar(QStringLiteral("SELECT count(*) FROM BodyWeight_Log WHERE Weight_Target = 160")).toInt(),
                 2);
    }

    // Each row expects either a message or a status text. Where a message comes, the status column
    // is empty and is not checked.
    void refusedSaveStoresNothing_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("entry"); // the log option chosen
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("status");
        const QString weightBlank = QStringLiteral("Please be sure the Bodyweight text box is not blank.");
        const QString targetBlank = QStringLiteral("Please be sure the target body weight text box is not blank.");
        QTest::newRow("a blank weight") << "Body Weight Entry"
                                        << "optWeight_0"
                                        << "" << weightBlank << "";
        QTest::newRow("a blank target") << "Body Weight Entry"
                                        << "optWeight_1"
                                        << "" << targetBlank << "";
        // The blank between the digits makes this no number, and the save answers as if the box
        // were empty.
        QTest::newRow("a target being typed that is no number") << "Body Weight Entry"
                                                                << "optWeight_1"
                                                                << "1 2" << targetBlank << "";
        QTest::newRow("no calculated target") << "Target BodyWeight"
                                              << ""
                                              << ""
                                              << ""
                                              << "Fill in %BF, %BFD and Weight field then press Calculate. ";
        QTest::newRow("no ideal range") << "Relative Weight"
                                        << ""
                                        << ""
                                        << ""
                                        << "Fill in all required fields, then press Calc. ";
    }

    void refusedSaveStoresNothing()
    {
        QFETCH(QString, mode);
        QFETCH(QString, entry);
        QFETCH(QString, text);
        QFETCH(QString, message);
        QFETCH(QString, status);
        // A stored target keeps the log panel from asking for one on opening, so only the save can
        // add a message.
        setTarget("150");
        open(mode);
        if (!entry.isEmpty()) {
            option(entry)->click();
            // The last digit of the option's name picks the box: 0 for the weight, 1 for the
            // target.
            QLineEdit* box = edit(entry.endsWith(QLatin1Char('0')) ? QStringLiteral("txtBodyWtLog")
                                                                   : QStringLiteral("txtTargetWtLog"));
            // A disabled box cannot take the focus, so it is opened by hand to stand for a text
            // still being typed when the save comes.
            box->setEnabled(true);
            box->setFocus();
            box->setText(text);
        }
        // Taken after the set-up, so a difference can only come from the save.
        const QByteArray stored = Testing::databaseDigest();
        const qsizetype asked = Prompts::log().size();
        if (!message.isEmpty()) {
            Prompts::queueAnswers({PromptAnswer::Ok});
        }
        // Saves through the menu, while other tests press the picture, so both ways in are
        // covered.
        child<QAction>(QStringLiteral("mnuSave"))->trigger();
        QCOMPARE(Prompts::log().size(), asked + (message.isEmpty() ? 0 : 1));
        if (!message.isEmpty()) {
            QCOMPARE(Prompts::log().constLast().text, message);
            QCOMPARE(Prompts::log().constLast().title, QStringLiteral("Korvane Dialogue"));
        } else {
            QCOMPARE(m_window->statusText(), status);
        }
        QCOMPARE(Testing::databaseDigest(), stored);
    }

    void editedRecordIsReplacedBySave_data()
    {
        QTest::addColumn<QString>("lookupMode");
        QTest::addColumn<QString>("table");
        // One box is enough to show that the record's own values were loaded; it is different for
        // each kind of record.
        QTest::addColumn<QString>("box"); // a box the stored record fills
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("status");
        QTest::newRow("a weight") << "EditBodyWeight"
                                  << "BodyWeight_Log"
                                  << "txtBodyWtLog"
                                  << "182.5" << kEdit;
        QTest::newRow("a target calculation") << "EditTarget"
                                              << "Target_Weight"
                                              << "fpTargetBW_1"
                                              << "15" << kPressCalculate;
        QTest::newRow("an ideal weight") << "EditRelative"
                                         << "Relative_Weight"
                                         << "txtRelativeWeight"
                                         << "140" << kPressCalculate;
    }

    void editedRecordIsReplacedBySave()
    {
        QFETCH(QString, lookupMode);
        QFETCH(QString, table);
        QFETCH(QString, box);
        QFETCH(QString, value);
        QFETCH(QString, status);
        setTarget("150");
        // All three tables get a record with key 70, so each lookup mode has one to load and the
        // same key can be checked throughout.
        Sql::exec(QStringLiteral("INSERT INTO BodyWeight_Log (Weight_Id, Weight_TrainerId, Weight_TraineeId, "
                                 "Weight_Date, Weight_Time, Weight_Pounds, Weight_Target, Weight_Notes) VALUES "
                                 "(70, 5, 5, '2003-12-02', '07:30:00', 182.5, 150, 'old')"));
        Sql::exec(QStringLiteral("INSERT INTO Target_Weight (Target_Id, Target_TrainerId, Target_TraineeId, "
                                 "Target_Date, Target_Time, Target_Pounds, Target_Percent_Desired, Target_Percent, "
                                 "Target_Weight, Target_Notes) VALUES (70, 5, 5, '2003-12-02', '07:30:00', 180, 15, "
                                 "25, 158.8, 'old')"));
        Sql::exec(QStringLiteral("INSERT INTO Relative_Weight (Weight_Id, Weight_TrainerId, Weight_TraineeId, "
                                 "Weight_Date, Weight_Time, Weight_Pounds, Weight_Height, Lower_Weight, Upper_Weight, "
                                 "Weight_Frame, Weight_Gender, Weight_Notes) VALUES (70, 5, 5, '2003-12-02', "
                                 "'07:30:00', 140, 69, 126, 135, 'Small', 1, 'old')"));
        const QByteArray before = Testing::databaseDigest();
        // Opens the window on the ideal weight panel whatever the record is, so loading also has
        // to switch panels for the other kinds.
        const auto load = [&] {
            open(QStringLiteral("Relative Weight"));
            frmFindTestsEntered* lookup = frmFindTestsEntered::LoadRecords(lookupMode);
            auto* list = lookup->findChild<QListWidget*>(QStringLiteral("lstWorkouts"));
            QVERIFY(list->count() >= 1);
            // The log also holds the row that was made for the target, so the list can have more
            // than one line. The record wanted is the last, which the check for key 70 confirms.
            list->setCurrentRow(list->count() - 1);
            lookup->lstWorkouts_DblClick();
        };
        // Closing with the record loaded keeps it stored.
        load();
        QCOMPARE(edit(box)->text(), value);
        QCOMPARE(m_window->statusText(), status);
        QCOMPARE(m_window->rowUnderEdit(), 70);
        m_window->close();
        // Closing only schedules the deletion. Delivering it here makes sure the window is really
        // gone before the database is compared and the next one is opened.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(Testing::databaseDigest(), before);

        // A save leaves one row of it, the edited one.
        load();
        child<QPlainTextEdit>(QStringLiteral("txtNotes"))->setPlainText(QStringLiteral("edited"));
        // The two records with results are calculated again first, as their status line asks. The
        // plain weight has nothing to calculate.
        if (table == QLatin1String("Target_Weight")) {
            press(QStringLiteral("cmdCalculate_1"));
        } else if (table == QLatin1String("Relative_Weight")) {
            press(QStringLiteral("cmdCalculate_0"));
        }
        press(QStringLiteral("imgSave"));
        const QString notes =
            table == QLatin1String("Target_Weight") ? QStringLiteral("Target_Notes") : QStringLiteral("Weight_Notes");
        const QString id =
            table == QLatin1String("Target_Weight") ? QStringLiteral("Target_Id") : QStringLiteral("Weight_Id");
        // The old key has to be gone and exactly one row has to carry the new note. Together these
        // rule out an edit that leaves both versions and one that loses the record.
        QCOMPARE(Sql::scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE %2 = 70").arg(table, id)).toInt(), 0);
        QCOMPARE(Sql::scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE %2 = 'edited'").arg(table, notes)).toInt(),
                 1);
        // The save has to forget the key. If it stayed, the next new record would be saved as a
        // replacement too.
        QVERIFY(!m_window->rowUnderEdit());
    }

    void recordHandedToAClosedWindowOpensIt()
    {
        Sql::exec(QStringLiteral("INSERT INTO Target_Weight (Target_Id, Target_TrainerId, Target_TraineeId, "
                                 "Target_Date, Target_Time, Target_Pounds, Target_Percent_Desired, Target_Percent, "
                                 "Target_Weight) VALUES (70, 5, 5, '2003-12-02', '07:30:00', 180, 15, 25, 158.8)"));
        open(QStringLiteral("Relative Weight"));
        // The lookup is opened while the window still exists and is used after it has gone, so it
        // must not hold on to the old window.
        frmFindTestsEntered* lookup = frmFindTestsEntered::LoadRecords(QStringLiteral("EditTarget"));
        m_window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!m_window);
        auto* list = lookup->findChild<QListWidget*>(QStringLiteral("lstWorkouts"));
        list->setCurrentRow(0);
        lookup->lstWorkouts_DblClick();
        // The record brought up a new window, which the test has to fetch because its own pointer
        // went null with the old one.
        m_window = frmRurBodyWeight::openInstance();
        QVERIFY(m_window && m_window->isVisible());
        QCOMPARE(m_window->rowUnderEdit(), 70);
        QCOMPARE(child<QLabel>(QStringLiteral("lblTargetBw"))->text(), QStringLiteral("158.8"));
        QCOMPARE(m_window->statusText(), kPressCalculate);
    }

    void setTargetAnsweredCancelChangesNothing()
    {
        setTarget("150");
        open(QStringLiteral("Body Weight Entry"));
        // Typed but not saved, to show that a cancelled question does not even clear the boxes.
        edit(QStringLiteral("txtBodyWtLog"))->setText(QStringLiteral("180"));
        const QString status = m_window->statusText();
        Prompts::queueAnswers({PromptAnswer::Cancel});
        press(QStringLiteral("cmdSetTarget"));
        QCOMPARE(Prompts::log().constLast().text,
                 QStringLiteral("Changing this field will overwrite your existing target weight.  Click OK to add "
                                "your new target weight."));
        QCOMPARE(edit(QStringLiteral("txtBodyWtLog"))->text(), QStringLiteral("180"));
        QCOMPARE(edit(QStringLiteral("txtTargetWtLog"))->text(), QStringLiteral("150"));
        QVERIFY(!edit(QStringLiteral("txtTargetWtLog"))->isEnabled());
        QCOMPARE(selectedOptions(), (QStringList{"optTests_2", "optWeight_0"}));
        QCOMPARE(m_window->statusText(), status);
    }

    void storedFrameTheListLacksShowsTheBlankItem()
    {
        Sql::exec(QStringLiteral("INSERT INTO Relative_Weight (Weight_Id, Weight_TrainerId, Weight_TraineeId, "
                                 "Weight_Date, Weight_Height, Weight_Pounds, Lower_Weight, Upper_Weight, "
                                 "Weight_Frame, Weight_Gender) VALUES (71, 5, 5, '2003-12-02', 69, 140, 126, 135, "
                                 "'Huge', 7)"));
        open(QStringLiteral("Target BodyWeight"));
        // Chosen beforehand so that the blank item can only come from loading the record, not from
        // a list that was never touched.
        child<QComboBox>(QStringLiteral("cboFrameSize"))->setCurrentText(QStringLiteral("Large"));
        // Calls the loading step directly, without the lookup, giving only the key and the mode
        // word.
        m_window->EditValues({71, QString(), QString(), QStringLiteral("EditRelative"), QString()});
        QCOMPARE(child<QComboBox>(QStringLiteral("cboFrameSize"))->currentText(), QStringLiteral("   "));
        // A sex code other than 0 and 1 leaves the choice the panel made.
        QCOMPARE(selectedOptions(), (QStringList{"optGender_1", "optTests_0"}));
        QCOMPARE(edit(QStringLiteral("txtRelativeBw_0"))->text(), QStringLiteral("69"));
    }

    void goneRecordLoadsNothing()
    {
        open(QStringLiteral("Target BodyWeight"));
        Prompts::queueAnswers({PromptAnswer::Ok});
        // Key 99 is not stored. The date and time are filled in as a list line would have them, so
        // it is the absent row that brings up the message.
        m_window->EditValues(
            {99, QStringLiteral("12/2/03"), QStringLiteral("07:30 AM"), QStringLiteral("EditTarget"), QString()});
        QCOMPARE(Prompts::log().constLast().text, QStringLiteral("There are no records to display"));
        QVERIFY(!m_window->rowUnderEdit());
        // The request to calculate again belongs to a loaded record and must not appear here.
        QVERIFY(m_window->statusText() != kPressCalculate);
    }

    void pickedValuesFillTheirBox_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("box"); // empty: no box takes it
        QTest::addColumn<QString>("shown");
        QTest::newRow("kind 3, 18.3") << "Target BodyWeight" << 18.3 << 3 << "fpTargetBW_0"
                                      << "18.3";
        // With a desired percent of 100 the calculation would divide by 100 - 100 = 0, so the
        // value is kept out of the box.
        QTest::newRow("kind 4, a desired 100 is refused") << "Target BodyWeight" << 100.0 << 4 << "fpTargetBW_1"
                                                          << "";
        QTest::newRow("kind 5") << "Target BodyWeight" << 150.5 << 5 << "fpTargetWeight"
                                << "150.5";
        QTest::newRow("kind 6") << "Relative Weight" << 64.0 << 6 << "txtRelativeBw_0"
                                << "64";
        QTest::newRow("kind 7") << "Relative Weight" << 150.5 << 7 << "txtRelativeWeight"
                                << "150.5";
        // A kind with no box of its own has to be ignored without disturbing the others.
        QTest::newRow("kind 8") << "Relative Weight" << 150.5 << 8 << ""
                                << "";
    }

    void pickedValuesFillTheirBox()
    {
        QFETCH(QString, mode);
        QFETCH(double, value);
        QFETCH(int, kind);
        QFETCH(QString, box);
        QFETCH(QString, shown);
        open(mode);
        // Remembers all boxes first, because the height is already filled in the ideal weight
        // mode. Afterwards the named box must show the new value and the rest their old one.
        QMap<QString, QString> before;
        for (const QString& name : kBoxes) {
            before.insert(name, edit(name)->text());
        }
        m_window->PassBackValue(value, kind);
        for (const QString& name : kBoxes) {
            QCOMPARE(edit(name)->text(), name == box ? shown : before.value(name));
        }
    }

    void pickListHandsTheValueBackAndClosesWithTheWindow()
    {
        // The record goes into the women's table because the signed-in trainee is female, and the
        // percent list is expected to offer it.
        Sql::exec(QStringLiteral("INSERT INTO BodyFat_Women (BodyFatW_TraineeId, BodyFatW_Date, BodyFatW_Time, "
                                 "BodyFatW_Percent) VALUES (5, '2003-12-02', '07:30:00', 18.3)"));
        open(QStringLiteral("Target BodyWeight"));
        press(QStringLiteral("cmdTargLookup_0"));
        QPointer<frmRestingLookup> list = frmRestingLookup::openInstance();
        QVERIFY(list && list->isVisible());
        auto* lines = list->findChild<QListWidget*>(QStringLiteral("lstWorkouts"));
        QCOMPARE(lines->count(), 1);
        lines->setCurrentRow(0);
        // Picking a line hands its value over straight away, with no further confirmation.
        list->lstWorkouts_Click();
        QCOMPARE(edit(QStringLiteral("fpTargetBW_0"))->text(), QStringLiteral("18.3"));
        // After the value arrives, the status is back to the panel's own text rather than the one
        // about the lookup.
        QCOMPARE(m_window->statusText(), QStringLiteral("Fill in the %BF,  %BFD,  and Weight. Then press calc. "));

        // A list left open for the window closes with it.
        press(QStringLiteral("cmdLookup_1"));
        // This button belongs to the ideal weight panel, so pressing it here opens no list. The
        // check also shows that the list used before is no longer on screen.
        QVERIFY(!frmRestingLookup::openInstance() || !frmRestingLookup::openInstance()->isVisible());
        press(QStringLiteral("cmdTargLookup_2"));
        list = frmRestingLookup::openInstance();
        QVERIFY(list && list->isVisible());
        m_window->close();
        // The list may be deleted or only hidden once the window closes; both are accepted.
        QVERIFY(!list || !list->isVisible());
    }

    void rightButtonOffersHelp_data()
    {
        // The helper defines the columns, so the rows below have to keep its order: the control's
        // name, the button, and whether help is expected.
        Testing::helpPressColumns();
        QTest::newRow("the top frame") << "Frame1" << Qt::RightButton << true;
        QTest::newRow("the ideal panel") << "fraIdeal" << Qt::RightButton << true;
        QTest::newRow("the user number") << "lblTraineeId" << Qt::RightButton << true;
        // The picture also saves when pressed with the left button, so the right button has to be
        // told apart from it.
        QTest::newRow("the save picture") << "imgSave" << Qt::RightButton << true;
        QTest::newRow("the status line") << "pnlStatus" << Qt::RightButton << true;
        QTest::newRow("the left button on a frame") << "Frame2" << Qt::LeftButton << false;
    }

    void rightButtonOffersHelp()
    {
        open(QStringLiteral("Target BodyWeight"));
        const auto [popped, expected] = Testing::pressForHelp(m_window);
        QCOMPARE(popped, expected);
        QCOMPARE(count(QStringLiteral("Target_Weight")), 0); // the save picture did not save
    }

    // The lookup buttons can be pressed in all modes but act only on their own panel. The first
    // three rows press a button that belongs to a panel not in use, and the last two press one
    // that belongs to the open panel.
    void lookupsActOnlyOnTheirPanel_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("status"); // empty: nothing happens
        QTest::newRow("the log panel, % BF") << "Body Weight Entry"
                                             << "cmdTargLookup_0"
                                             << "";
        QTest::newRow("the log panel, height") << "Body Weight Entry"
                                               << "cmdLookup_0"
                                               << "";
        QTest::newRow("the ideal panel, % BFD") << "Relative Weight"
                                                << "cmdTargLookup_1"
                                                << "";
        QTest::newRow("the target panel, % BFD")
            << "Target BodyWeight"
            << "cmdTargLookup_1"
            << "This lookup will access all previously entered bodyfat % desired.  ";
        QTest::newRow("the ideal panel, weight") << "Relative Weight"
                                                 << "cmdLookup_1"
                                                 << "This lookup will access all values in your body weight log.  ";
    }

    void lookupsActOnlyOnTheirPanel()
    {
        QFETCH(QString, mode);
        QFETCH(QString, button);
        QFETCH(QString, status);
        // Keeps the log panel from asking for a target, which would need an answer in those rows
        // only.
        setTarget("150");
        open(mode);
        const QString before = m_window->statusText();
        press(button);
        // An ignored press is recognised by a status line that stays exactly as it was after
        // opening.
        QCOMPARE(m_window->statusText(), status.isEmpty() ? before : status);
    }
};

// Needs the full application, unlike the two tests of plain logic, because real widgets are shown
// and pressed.
QTEST_MAIN(TestBodyWeight)

#include "tst_bodyweight.moc"
