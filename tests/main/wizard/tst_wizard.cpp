// The program wizard: its steps and the questionnaire gate, the step it saves and the start-up switch,
// its page buttons beside the main window, and its openings after sign-in and from the Setup menu.
#include "TestSupport.h"

#include "fitness/frmEstimates.h"
#include "fitness/frmHeartRate.h"
#include "fitness/frmParq.h"
#include "schedule/frmProgramSchedule.h"
#include "shell/MainWindowOpener.h"
#include "shell/WizardOpener.h"
#include "shell/frmMain.h"
#include "viewer/frmVantorReports.h"
#include "wizard/frmAppWizard.h"
#include "worksheets/frmReportOptions.h"

#include "frmExerciseGroups.h"
#include "frmGroupExercises.h"

#include "core/Clock.h"
#include "core/Components.h"
#include "core/Database.h"
#include "core/IniFile.h"
#include "core/Prompts.h"
#include "core/SignIn.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>

using namespace Korvane;

namespace {

// Stands for a missing row in the data tables, both for the saved step and for the start-up
// switch. It has to be negative because 0 is tested as a stored value of each.
constexpr int kNoRow = -1;

// Shown when Next is pressed on step 2 without a questionnaire. The tests compare the whole text,
// so a change of wording in the wizard has to be repeated here.
const QString kNextText = QStringLiteral(
    "Please click the PAR-Q button to fill out a questionnaire about your readiness to start a fitness program or "
    "appraisal. You must complete a Par-Q to continue with this wizard.");
// Shown instead of the longer text when the wizard is opened at a saved step 4 and no
// questionnaire exists.
const QString kResumeText =
    QStringLiteral("There has not been a Par-Q completed. You must complete a Par-Q to continue.");
// The two spaces at the end are part of the message and of the comparison.
const QString kPrintText = QStringLiteral(
    "There are no PAR-Q records to show. Please press the PAR-Q button to the left and fill out a PAR-Q  ");

// Adds a row each time and never updates one, so a second call for the same user would leave two
// rows.
void saveRow(int step, const QString& day = QStringLiteral("2026-01-02"), qint32 user = 7)
{
    Sql::exec(
        QStringLiteral("INSERT INTO App_Wizard (Wizard_UserId, Wizard_Saved_Point, Wizard_Date) VALUES (?, ?, ?)"),
        {user, step, day});
}

// A row that holds nothing but the user's number is enough to pass the gate.
void storeQuestionnaire(qint32 user = 7)
{
    Sql::exec(QStringLiteral("INSERT INTO Parq (Parq_TraineeId) VALUES (?)"), {user});
}

// Everything is returned as text, so the expected rows can be written as plain strings. Rowid
// order puts the row added last at the end, which saveStoresTheStepAndTheDay relies on.
QList<QStringList> wizardRows()
{
    QList<QStringList> rows;
    Sql::Query query = Sql::exec(QStringLiteral("SELECT Wizard_UserId, Wizard_Saved_Point, Wizard_Date FROM App_Wizard "
                                                "ORDER BY rowid"));
    while (query.next()) {
        rows << QStringList{query.value(0).toString(), query.value(1).toString(), query.value(2).toString()};
    }
    return rows;
}

// The messages shown so far, as "caption: text".
QStringList messagesShown()
{
    QStringList shown;
    for (const PromptRequest& request : Prompts::log()) {
        // An error box is reduced to a fixed label, so a test can ask for one without repeating
        // the wording of the failure behind it.
        shown << (request.kind == PromptKind::Warning ? QStringLiteral("error box")
                                                      : request.title + ": " + request.text);
    }
    return shown;
}

// Finds a window by its class for those tests that do not ask the class for its open instance.
// Hidden windows are passed over, and the result is null when none is showing.
template <class T> T* visibleWindow()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* found = qobject_cast<T*>(window); found != nullptr && found->isVisible()) {
            return found;
        }
    }
    return nullptr;
}

} // namespace

// Tests of the steps and of saving open the wizard alone through open(). Tests of the page buttons
// use openWizard with a main window, because those buttons follow its commands. The last test goes
// through the start-up path and the menu. Unless a test signs in someone else, user 7 is signed
// in, and the expected rows depend on that.
class TestWizard : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<Testing::Sandbox> m_sandbox;
    // Turns null by itself when the wizard is deleted, which is how the tests notice that Save or
    // Close has finished with the window.
    QPointer<frmAppWizard> m_wizard;

    frmAppWizard* open()
    {
        // An empty host is enough here, since these tests use only the step buttons and the
        // start-up box. The pointer is replaced on each call, so a test may open the wizard
        // several times.
        m_wizard = new frmAppWizard(WizardHost{});
        m_wizard->show();
        return m_wizard;
    }
    // In the cmdActions buttons 0 closes, 1 goes back, 2 goes on and 3 saves or finishes.
    QPushButton* button(const char* name) const { return Testing::child<QPushButton>(m_wizard, QLatin1String(name)); }
    // Counts from 0, so step 9 is page 8. Step 0, the state without a saved row, shares page 0
    // with step 1.
    int page() const { return Testing::child<QStackedWidget>(m_wizard, QStringLiteral("stkPages"))->currentIndex(); }

private slots:
    void initTestCase() { Testing::prepareWindowTests(); }

    void init()
    {
        m_sandbox = std::make_unique<Testing::Sandbox>();
        // User 8 is needed as well: one test gives that user rows that must not affect user 7, and
        // another signs in as 8.
        for (const qint32 user : {7, 8}) {
            Testing::addLogin(user);
        }
        Testing::signIn(7, QStringLiteral("Ann"), QStringLiteral("Lee"));
        // Comes after the sign-in so that messagesShown() starts with an empty list for each test.
        Prompts::clearLog();
    }

    void cleanup()
    {
        // Some tests fix the date, and without this the next test would still run on that day.
        Clock::reset();
        // The windows close while the sandbox still stands, so whatever they read or write on
        // closing finds its database.
        Testing::closeWindowsAfterTest();
        m_sandbox.reset();
    }

    void stepsAndTheQuestionnaireGate_data()
    {
        QTest::addColumn<int>("saved");
        QTest::addColumn<bool>("questionnaire");
        // The presses are words parted by spaces, "back" and "next", carried out in that order
        // after the wizard has opened.
        QTest::addColumn<QString>("presses");
        QTest::addColumn<int>("shownPage");
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("fourth");
        QTest::addColumn<bool>("nextEnabled");
        QTest::addColumn<QStringList>("messages");
        const QString next = QStringLiteral("Korvane Dialogue: ") + kNextText;
        const QString resumed = QStringLiteral("Korvane Dialogue: ") + kResumeText;
        const auto row = [](const char* name, int saved, bool parq, const char* presses, int shownPage, int step,
                            const char* fourth, bool nextEnabled, const QStringList& messages = {}) {
            QTest::newRow(name) << saved << parq << QString::fromLatin1(presses) << shownPage << step
                                << QString::fromLatin1(fourth) << nextEnabled << messages;
        };
        // With nothing saved the step is 0 although the welcome page is showing. The first press
        // treats it as 1, so Next leads to 2 and Back leads to 1.
        row("no row: the welcome page, step 0", kNoRow, false, "", 0, 0, "Save", true);
        row("no row, Next counts 0 as 1", kNoRow, false, "next", 1, 2, "Save", true);
        row("no row, Back stays on step 1", kNoRow, false, "back", 0, 1, "Save", true);
        row("Next from 2 without PAR-Q stays", kNoRow, false, "next next", 1, 2, "Save", true, {next});
        row("Next from 2 with PAR-Q", kNoRow, true, "next next", 2, 3, "Save", true);
        row("saved 0 opens like no row", 0, false, "", 0, 0, "Save", true);
        row("saved 1", 1, false, "", 0, 1, "Save", true);
        // Step 3 lies behind the gate, yet opening there asks nothing. The check belongs to
        // pressing Next on step 2 and to resuming at step 4.
        row("saved 3 without PAR-Q opens silently", 3, false, "", 2, 3, "Save", true);
        // Back goes from 3 to 2 without a message. Next then meets the gate like any other press
        // on step 2, and the wizard stays on page 1.
        row("Back to 2 and Next checks again", 3, false, "back next", 1, 2, "Save", true, {next});
        row("saved 4 with PAR-Q", 4, true, "", 3, 4, "Save", true);
        // The wizard falls back from the saved 4 to step 3, which is page 2, after showing the
        // message once.
        row("saved 4 without PAR-Q: message, groups page", 4, false, "", 2, 3, "Save", true, {resumed});
        // Next on step 3 has no gate, so the user reaches step 4 with only the message from the
        // opening.
        row("and Next goes on to 4 unchecked", 4, false, "next", 3, 4, "Save", true, {resumed});
        row("saved 5 without PAR-Q opens silently", 5, false, "", 4, 5, "Save", true);
        row("saved 8 without PAR-Q opens silently", 8, false, "", 7, 8, "Save", true);
        // On the last step the fourth button changes its text to Finish and Next is switched off.
        // The row for Back from 9 checks that both are restored.
        row("Next on 8 gives 9", 8, false, "next", 8, 9, "Finish", false);
        row("saved 9", 9, false, "", 8, 9, "Finish", false);
        row("Back from 9", 9, false, "back", 7, 8, "Save", true);
        // A number beyond the nine steps is treated as if nothing had been saved, even when a
        // questionnaire exists.
        row("saved 12 opens like no row", 12, true, "", 0, 0, "Save", true);
    }

    void stepsAndTheQuestionnaireGate()
    {
        QFETCH(int, saved);
        QFETCH(bool, questionnaire);
        QFETCH(QString, presses);
        QFETCH(QStringList, messages);
        if (saved != kNoRow) {
            saveRow(saved);
        }
        if (questionnaire) {
            storeQuestionnaire();
        }
        saveRow(2, QStringLiteral("2026-01-02"), 8); // another user's row decides nothing here
        storeQuestionnaire(8);
        // One answer for each expected message. They must be queued before the wizard opens,
        // because resuming at step 4 shows its message while opening.
        for (int n = 0; n < messages.size(); ++n) {
            Prompts::queueAnswers({PromptAnswer::Ok});
        }
        open();
        // An unknown word would yield 0, the index of the Close button, so a new kind of press has
        // to be added here first.
        const QHash<QString, int> indexes{{QStringLiteral("back"), 1}, {QStringLiteral("next"), 2}};
        for (const QString& press : presses.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            // Calls the handler directly and not through the button, so the enabled state plays no
            // part in the press and is checked separately below.
            m_wizard->cmdActions_Click(indexes.value(press));
        }
        QTEST(page(), "shownPage");
        QTEST(m_wizard->currentStep(), "step");
        QTEST(button("cmdActions_3")->text(), "fourth");
        QTEST(button("cmdActions_2")->isEnabled(), "nextEnabled");
        QVERIFY(button("cmdActions_0")->isEnabled() && button("cmdActions_1")->isEnabled());
        // Compares the full list, so a message too many fails as surely as a missing one.
        QCOMPARE(messagesShown(), messages);
    }

    void aFailedQuestionnaireCheckSaysOnlyThat_data()
    {
        QTest::addColumn<int>("saved");
        QTest::addColumn<QString>("press");
        QTest::addColumn<int>("shownPage");
        QTest::newRow("Next from 2 stays") << 2 << "cmdActions_2" << 1;
        QTest::newRow("Print shows nothing more") << 2 << "cmdPrintParq" << 1;
        // The failed check counts as no questionnaire: the wizard drops to step 3, page 2, but
        // without the message that normally goes with it.
        QTest::newRow("resume at 4 shows 3") << 4 << "" << 2;
    }

    void aFailedQuestionnaireCheckSaysOnlyThat()
    {
        QFETCH(int, saved);
        QFETCH(QString, press);
        saveRow(saved);
        // With the table renamed the query itself fails, which is different from finding no row.
        // The queued Cancel answers the error box that results.
        const auto breakTheCheck = [] {
            Sql::exec(QStringLiteral("ALTER TABLE Parq RENAME TO Parq_Gone"));
            Prompts::queueAnswers({PromptAnswer::Cancel});
        };
        if (press.isEmpty()) {
            // Has to come before opening, since at step 4 the check runs while the wizard opens.
            // In the other branch it comes after opening, so that only the pressed button meets
            // the failure.
            breakTheCheck();
            open();
        } else {
            auto* main = new frmMain;
            main->setAttribute(Qt::WA_DeleteOnClose);
            m_wizard = openWizard(main);
            breakTheCheck();
            QTest::mouseClick(Testing::child<QPushButton>(m_wizard, press), Qt::LeftButton);
        }
        QTEST(page(), "shownPage");
        // One error box and nothing else: the user must not also be told that no questionnaire has
        // been filled out.
        QCOMPARE(messagesShown(), QStringList{QStringLiteral("error box")});
        QVERIFY(m_sandbox->readLog().contains(QStringLiteral("Error Source: CheckForParq")));
    }

    void saveStoresTheStepAndTheDay()
    {
        // A fixed day makes the stored date predictable.
        Clock::setFixed(QDateTime(QDate(2026, 5, 4), QTime(9, 0)));
        open();
        QTest::mouseClick(button("cmdActions_3"), Qt::LeftButton);
        // The window is deleted only once events are processed, so the test has to wait for the
        // pointer to turn null.
        QTRY_VERIFY(!m_wizard);
        // Nothing was saved before, so the wizard stood at step 0, and what it stores is 1.
        QCOMPARE(wizardRows(), (QList<QStringList>{{"7", "1", "2026-05-04"}}));
        // Save writes the start-up switch as well. The box starts ticked, so the value is 1
        // although the user had no options row.
        QCOMPARE(Testing::firstRow(QStringLiteral("SELECT Option_Show_Wizard FROM Program_Options WHERE "
                                                  "Options_TraineeNum = 7")),
                 QStringList{QStringLiteral("1")});

        // Step 6 saved on two days leaves one row, with the later day; Finish stores step 9.
        for (const QDate& day : {QDate(2026, 5, 5), QDate(2026, 5, 9)}) {
            Clock::setFixed(QDateTime(day, QTime(9, 0)));
            // Sets the step behind the wizard's back, so that the next opening resumes at 6. The
            // date is left alone and changes only through Save.
            Sql::exec(QStringLiteral("UPDATE App_Wizard SET Wizard_Saved_Point = 6"));
            open();
            QCOMPARE(m_wizard->currentStep(), 6);
            m_wizard->cmdActions_Click(3);
        }
        // Still one row after three saves, so a save must update the user's row and not add
        // another.
        QCOMPARE(wizardRows(), (QList<QStringList>{{"7", "6", "2026-05-09"}}));
        // Button 3 reads Finish on step 9 but runs the same handler, so this row must keep its
        // step. The row of user 8 was added last and is therefore the last one read.
        saveRow(9, QStringLiteral("2026-05-09"), 8);
        Testing::signIn(8, QStringLiteral("Bo"), QStringLiteral("Lee"));
        open();
        m_wizard->cmdActions_Click(3);
        QCOMPARE(wizardRows().last(), (QStringList{"8", "9", "2026-05-09"}));
    }

    void closeStoresOnlyTheSwitch_data()
    {
        QTest::addColumn<int>("storedSwitch"); // kNoRow: the user has no start-up switches yet
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<QStringList>("options"); // Option_Show_Wizard, Option_Show_Tips afterwards
        QTest::newRow("switch 0, left ticked") << 0 << true << QStringList{"1", "1"};
        QTest::newRow("switch 1, unticked") << 1 << false << QStringList{"0", "1"};
        // The added row fills only the wizard's switch. The tips switch remains NULL, and the
        // wizard must not invent a value for it.
        QTest::newRow("no row, ticked: a row is added") << kNoRow << true << QStringList{"1", "NULL"};
        QTest::newRow("no row, unticked") << kNoRow << false << QStringList{"0", "NULL"};
    }

    void closeStoresOnlyTheSwitch()
    {
        QFETCH(int, storedSwitch);
        QFETCH(bool, ticked);
        if (storedSwitch != kNoRow) {
            // Tips is set to 1 so that a save which rewrites the whole row, and not just the
            // wizard's switch, would be noticed.
            Sql::exec(QStringLiteral("INSERT INTO Program_Options (Options_TraineeNum, Option_Show_Wizard, "
                                     "Option_Show_Tips) VALUES (7, ?, 1)"),
                      {storedSwitch});
        }
        saveRow(5);
        open();
        auto* box = Testing::child<QCheckBox>(m_wizard, QStringLiteral("chkShowAtStartup"));
        QVERIFY(box->isChecked()); // whatever the stored switch says
        box->setChecked(ticked);
        // Moves to step 4 before closing. The saved row must still say 5 with its old date,
        // because only Save stores the step.
        m_wizard->cmdActions_Click(1);
        QTest::mouseClick(button("cmdActions_0"), Qt::LeftButton);
        QTRY_VERIFY(!m_wizard);
        QTEST(Testing::firstRow(QStringLiteral("SELECT Option_Show_Wizard, Option_Show_Tips FROM Program_Options "
                                               "WHERE Options_TraineeNum = 7")),
              "options");
        // Catches a second options row being added for a user who already had one.
        QCOMPARE(Sql::scalar(QStringLiteral("SELECT COUNT(*) FROM Program_Options")).toInt(), 1);
        QCOMPARE(wizardRows(), (QList<QStringList>{{"7", "5", "2026-01-02"}}));
    }

    void componentButtonsSetThePropertiesInOrder_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QStringList>("received");
        // The order is part of the test, since the received list is compared entry by entry. The
        // property that names the form to show comes last.
        const QStringList designStart{"TrainerId=40000", "DatabaseLoc=/data/k.mdb"};
        const QStringList designEnd{"LastName=Lee", "HelpFileLoc=help.qhc", "ContextHelpLoc=context.qhc"};
        // The stretching designer gets the signed-in user's own number, 40000, as the trainee.
        // Cardio and Weights get 12, the separately chosen trainee.
        QTest::newRow("Stretching designer")
            << "cmdDesign_0"
            << designStart + QStringList{"TraineeId=40000"} + designEnd + QStringList{"ProgramForm=Stretching"};
        QTest::newRow("Cardio designer") << "cmdDesign_1"
                                         << designStart + QStringList{"TraineeId=12"} + designEnd +
                                                QStringList{"ProgramForm=Cardio"};
        QTest::newRow("Weights designer")
            << "cmdDesign_2"
            << designStart + QStringList{"TraineeId=12"} + designEnd + QStringList{"ProgramForm=Weights"};
        // The entry library is given the date and the signed-in user's number as PersonID. The
        // chosen trainee 12 does not appear in its list at all.
        const QStringList entry{"CurrentDate=2026-03-03", "TrainerId=40000", "DatabaseLoc=/data/k.mdb",
                                "FirstName=Ann",          "PersonID=40000",  "LastName=Lee"};
        QTest::newRow("Stretching entry") << "cmdEntry_0" << entry + QStringList{"ExersiseStretchingForm=true"};
        QTest::newRow("Cardio entry") << "cmdEntry_1" << entry + QStringList{"ExersiseCardioForm=true"};
        QTest::newRow("Weights entry") << "cmdEntry_2" << entry + QStringList{"ExersiseEntryForm=true"};
    }

    void componentButtonsSetThePropertiesInOrder()
    {
        QFETCH(QString, control);
        // Registers the recording library under both class names. This must happen before the main
        // window is created, since the designer commands stay off without a registered library and
        // the wizard's buttons follow them.
        for (const char* className : {"JVQDES.clsProgramDesign", "JVQENT.clsExersiseEntry"}) {
            IniFile::setValue(Components::registryPath(m_sandbox->folder()), QStringLiteral("Classes"),
                              QLatin1String(className), QStringLiteral(KORVANE_RECORDER_LIBRARY));
        }
        // 40000 does not fit into a signed 16-bit integer, so a number narrowed on its way to the
        // component would show up in the received list.
        Testing::signIn(40000, QStringLiteral("Ann"), QStringLiteral("Lee"));
        SignInValues& user = g();
        user.glngCustTraineeId = 12;
        user.gstrDatabaseLoc = QStringLiteral("/data/k.mdb");
        user.gstrHelpFileLoc = QStringLiteral("help.qhc");
        user.gstrContextHelpLoc = QStringLiteral("context.qhc");
        auto* main = new frmMain;
        main->setAttribute(Qt::WA_DeleteOnClose);
        user.gdtmCurrentDate = QDate(2026, 3, 3); // as if chosen on the main window's calendar
        m_wizard = openWizard(main);
        QPushButton* pressed = Testing::child<QPushButton>(m_wizard, control);
        QVERIFY(pressed->isEnabled());
        // Clears what an earlier click may have left, so the list read next can only come from
        // this one.
        qApp->setProperty("recorderReceived", QVariant());
        pressed->click();
        QTEST(qApp->property("recorderReceived").toStringList(), "received");

        // Without a name or a user number nothing is created.
        for (const auto& unset :
             QList<std::function<void()>>{[&] { user.gstrFirstName.clear(); }, [&] { user.gstrLastName.clear(); },
                                          [&] { user.glngTrainerId = 0; }}) {
            // Restores what the previous round cleared. Without it, the later rounds would run
            // with more than one value missing and would not test each condition alone.
            Testing::signIn(40000, QStringLiteral("Ann"), QStringLiteral("Lee"));
            unset();
            qApp->setProperty("recorderReceived", QVariant());
            pressed->click();
            // The property is still unset, which shows that no component received anything.
            QVERIFY(!qApp->property("recorderReceived").isValid());
        }
    }

    void windowButtonsOpenTheirWindows()
    {
        auto* main = new frmMain;
        main->setAttribute(Qt::WA_DeleteOnClose);
        main->RelogonUser();
        // A fixed day that the heart rate window must take over into its date field, as checked
        // further down.
        g().gdtmCurrentDate = QDate(2026, 3, 3);
        m_wizard = openWizard(main);
        const auto press = [this](const char* name) {
            QPushButton* pressed = button(name);
            // Inside a lambda a failed check returns from the lambda only. The test is still
            // marked as failed, but its next line runs.
            QVERIFY2(pressed->isEnabled(), name);
            pressed->click();
        };
        press("cmdParq");
        QVERIFY(frmParq::openInstance() && frmParq::openInstance()->isVisible());
        press("cmdMaxRep");
        QVERIFY(frmEstimates::openInstance() && frmEstimates::openInstance()->isVisible());
        press("cmdHeartRate");
        QPointer<frmHeartRate> heart = frmHeartRate::openInstance();
        QVERIFY(heart && heart->isVisible());
        QCOMPARE(Testing::child<QDateEdit>(heart, QStringLiteral("dtmHeartDate"))->date(), QDate(2026, 3, 3));
        press("cmdExerciseAction_1");
        QVERIFY(visibleWindow<frmGroupExercises>());
        // Weights groups open modal: the wizard waits until they close. Stretching groups open beside it.
        bool modal = false;
        // The timer has to be set before the click, because a modal window holds up the click
        // until it closes. The timer fires inside that window's own event loop, notes which window
        // it found and closes it. Without the close the test would hang.
        QTimer::singleShot(0, this, [&modal] {
            QWidget* active = QApplication::activeModalWidget();
            modal = qobject_cast<frmExerciseGroups*>(active) != nullptr;
            if (active != nullptr) {
                active->close();
            }
        });
        press("cmdAction_2");
        QVERIFY(modal);
        press("cmdAction_0");
        QVERIFY(visibleWindow<frmExerciseGroups>());
        // Together with the line before, this shows that the same window class is open but does
        // not block the wizard.
        QVERIFY(QApplication::activeModalWidget() == nullptr);

        press("cmdPrint");
        QVERIFY(frmReportOptions::openInstance() && frmReportOptions::openInstance()->isVisible());

        // The scheduling window opened here leaves the main window hidden when it closes.
        main->hide();
        // Pressed while the main window is hidden, so that showing it again on closing the
        // schedule would be seen.
        press("cmdDesign_3");
        QPointer<frmProgramSchedule> schedule = frmProgramSchedule::openInstance();
        QVERIFY(schedule && schedule->isVisible());
        schedule->close();
        QVERIFY(main->isHidden());
    }

    void printWithoutQuestionnaireOnlySaysSo()
    {
        auto* main = new frmMain;
        main->setAttribute(Qt::WA_DeleteOnClose);
        m_wizard = openWizard(main);
        // Removes prompts raised while the windows opened, so only those from the Print button are
        // compared.
        Prompts::clearLog();
        Prompts::queueAnswers({PromptAnswer::Ok});
        button("cmdPrintParq")->click();
        QCOMPARE(messagesShown(), QStringList{QStringLiteral("Korvane: ") + kPrintText});
        // The message must replace the report: the report window is not even loaded.
        QVERIFY(frmVantorReports::loaded() == nullptr);
    }

    void buttonsFollowTheMainWindowsCommands()
    {
        auto* main = new frmMain;
        main->setAttribute(Qt::WA_DeleteOnClose);
        m_wizard = openWizard(main);
        QAction* parq = main->command(QStringLiteral("mnuHealthStatus"));
        QVERIFY(button("cmdParq")->isEnabled());
        // Switching the command after the wizard has opened checks that the button keeps following
        // it and does not just copy its state once.
        parq->setEnabled(false);
        QVERIFY(!button("cmdParq")->isEnabled());
        parq->setEnabled(true);
        QVERIFY(button("cmdParq")->isEnabled());
        // Without the design library registered its commands, and so the designer buttons, stay off.
        QVERIFY(!main->command(QStringLiteral("mnuFlexibilityDesign"))->isEnabled());
        QVERIFY(!button("cmdDesign_0")->isEnabled());
    }

    void openingsAfterSignInAndFromTheMenu_data()
    {
        QTest::addColumn<int>("storedSwitch");
        QTest::addColumn<bool>("shown");
        QTest::newRow("switch 1") << 1 << true;
        QTest::newRow("switch 0") << 0 << false;
        // A user without an options row is treated like switch 1, so the wizard appears at the
        // first sign-in.
        QTest::newRow("a new user without switches") << kNoRow << true;
    }

    void openingsAfterSignInAndFromTheMenu()
    {
        QFETCH(int, storedSwitch);
        QFETCH(bool, shown);
        if (storedSwitch != kNoRow) {
            Sql::exec(QStringLiteral("INSERT INTO Program_Options (Options_TraineeNum, Option_Show_Wizard, "
                                     "Option_Show_Tips) VALUES (7, ?, 0)"),
                      {storedSwitch});
        }
        // The switches are read, or created for a new user, before the main window is shown, and
        // they decide whether the wizard opens with it.
        showMainWindow(StartUpSwitches::readOrCreate(Database::connection(), 7));
        QCOMPARE(frmAppWizard::openInstance() != nullptr, shown);
        if (frmAppWizard::openInstance() != nullptr) {
            // Closes the wizard opened at the start, so that the instance found after the menu
            // command is the one the menu opened.
            frmAppWizard::openInstance()->close();
        }
        QAction* menu = frmMain::instance()->command(QStringLiteral("mnuWizard"));
        QVERIFY(menu->isEnabled());
        // The menu opens the wizard whatever the stored switch says, including the row where
        // start-up did not show it.
        menu->trigger();
        QVERIFY(frmAppWizard::openInstance() && frmAppWizard::openInstance()->isVisible());
        // The box is ticked even when the stored switch is 0: it shows what closing will store,
        // not what is stored now.
        QVERIFY(
            Testing::child<QCheckBox>(frmAppWizard::openInstance(), QStringLiteral("chkShowAtStartup"))->isChecked());
    }
};

// Provides a full QApplication, which the widgets in these tests need.
QTEST_MAIN(TestWizard)
#include "tst_wizard.moc"
