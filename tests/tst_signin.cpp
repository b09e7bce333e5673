// The login window driven offscreen: signing in, a refused password, the offer of a new account
// with its confirmation and disclaimer, the start beside other running instances; and the
// birthdays and metrics read at sign-in.
#include "TestSupport.h"
#include "WorkerRuns.h"

#include "shell/MainWindowOpener.h"
#include "shell/frmMain.h"
#include "signin/frmLogin.h"
#include "signin/vadOdaZevizaradu.h"
#include "users/frmTraineeEntry.h"

#include "WindowPause.h"
#include "core/Clock.h"
#include "core/Database.h"
#include "core/IniFile.h"
#include "core/PasswordHash.h"
#include "core/Prompts.h"
#include "core/RecordCounters.h"
#include "core/Schema.h"
#include "core/Shutdown.h"
#include "core/SignIn.h"
#include "dialogs/PromptDialogs.h"
#include "look/ProgramPictures.h"
#include "signin/logic/Compaction.h"
#include "signin/logic/InstanceLock.h"
#include "signin/logic/SignInLogic.h"
#include "signin/logic/StartUpWork.h"
#include "users/logic/Birthdays.h"
#include "users/logic/PersonalMetrics.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <QTimer>
#include <atomic>

#include <memory>
#include <sched.h>
#include <sys/stat.h>
#include <thread>

using namespace Korvane;

namespace {

// Stores a user for sign-in over the connection given. The password goes in hashed, so a test
// types the plain one and the sign-in has to match it against the hash. Trainer and trainee get
// the same number, which lets one number find the rows in both tables.
void addUser(const QSqlDatabase& db, qint32 number, const QString& login, const QString& password, const QString& first,
             const QString& last)
{
    // The values are bound, not pasted into the statement, so a name such as O'Neil needs no
    // escaping.
    Sql::exec(QStringLiteral("INSERT INTO TrainerInformation (Trainer_Num, Trainer_UserId, Trainer_PassWord, "
                             "Trainer_Name, Trainer_LastName) VALUES (?, ?, ?, ?, ?)"),
              {number, login, PasswordHash::hash(password), first, last}, db);
    // The age of 40 is relied on elsewhere: knownUserSignsIn reads it back after the sign-in, and
    // the row "the day before" in birthdays_data expects it unchanged.
    Sql::exec(QStringLiteral("INSERT INTO Customers (Cust_TraineeID, Cust_TrainerNum, Cust_TraineeAge, "
                             "Cust_TraineeSex, Cust_Height) VALUES (?, ?, 40, 'F', 65)"),
              {number, number}, db);
}

// A program folder with its database in Data/, as start-up expects it.
struct ProgramFolder
{
    // As a member it is built before the constructor body runs, so the folder exists when Data is
    // made in it, and it lives as long as the struct.
    Testing::Sandbox sandbox{false};
    ProgramFolder()
    {
        // SQLite creates a missing file but not a missing folder, so Data has to be there before
        // the schema is written.
        QDir(sandbox.folder()).mkpath(QStringLiteral("Data"));
        Schema::create(path());
    }

    // The lock, the settings file and the expected message texts take the path from here. The
    // tests compare messages that quote it, so its spelling has to match the one the program
    // builds.
    QString path() const { return sandbox.path(QStringLiteral("Data/Pacewell-Data.mdb")); }

    // Adds a user before start-up opens the database.
    void addUser(qint32 number, const QString& login, const QString& password, const QString& first,
                 const QString& last) const
    {
        // A connection name of its own keeps this apart from the program's default connection,
        // which the start under test has to open itself.
        const QString name = QStringLiteral("fixture");
        {
            // The inner block ends the life of this handle before the connection is closed below,
            // because Qt wants no QSqlDatabase copy alive when a connection is removed. The
            // leading colons in the call are needed: the member function hides the free one of the
            // same name.
            const QSqlDatabase db = Database::open(path(), name);
            ::addUser(db, number, login, password, first, last);
        }
        Database::close(name);
    }
};

// Returns the log as a copy taken now: prompts shown later appear only in a new call. The copy
// lives to the end of the full expression, which is long enough for asked().constFirst().text.
QList<PromptRequest> asked()
{
    return Prompts::log();
}

// Counts the starts up to the next compaction, and keeps the database where the folder has it;
// returns the settings file.
QString dueForCompaction(const ProgramFolder& folder)
{
    // The settings file lies in the program folder itself, beside Data and not in it.
    const QString ini = QDir(folder.sandbox.folder()).filePath(QStringLiteral("JVQUtil.ini"));
    // With this count the next start compacts. A compaction that was done leaves 0 here and one
    // that was put off leaves 41, which is how the tests tell the two apart.
    IniFile::setValue(ini, QStringLiteral("Support"), QStringLiteral("CompData"), QStringLiteral("41"));
    IniFile::setValue(ini, QStringLiteral("Utility"), QStringLiteral("DatabaseLoc"), folder.path());
    return ini;
}

// Creates an empty file; the tests use it for the stop file that ends a writing worker. QVERIFY
// returns only from this function, so after a failure here the caller still goes on.
void writeFile(const QString& path)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
}

} // namespace

// Each private slot is a test, and a slot of the same name with _data supplies its rows. Most
// tests build a ProgramFolder, queue the answers to the prompts they expect, call the window's
// handlers directly and then read the prompt log, the sign-in values and the database. The hooks
// for ending the program and for opening a new account are process-wide, so a test that swaps one
// has to put it back.
class TestSignIn : public QObject
{
    Q_OBJECT

private:
    // How often the program asked to end since init; the handler set in initTestCase counts it.
    int m_quits = 0;
    // How often the login window handed over to the new-account window since init.
    int m_newAccounts = 0;
    QStringList m_offered; // the login name and password the new-account window was opened with

    // The opener is static and holds for every login window. A test that installs another one
    // calls this again afterwards, or later tests would open real windows and count nothing.
    void countNewAccounts()
    {
        frmLogin::setNewAccountOpener([this](const QString& loginName, const QString& password) {
            ++m_newAccounts;
            m_offered = QStringList{loginName, password};
        });
    }

    // Presses a button of the program's message window once it is up.
    void pressInNextMessage(const char* button)
    {
        // Has to be called before the click that opens the message. The message is modal and runs
        // its own event loop, so code after the click waits until it closes, while a timer of 0 ms
        // fires inside that loop. The name is kept as a bare pointer, so pass a literal, which
        // outlives the call.
        QTimer::singleShot(0, this, [button] {
            QWidget* box = QApplication::activeModalWidget();
            QVERIFY(box);
            box->findChild<QPushButton*>(QLatin1String(button))->click();
        });
    }

    // Sets the texts directly without key events, so it works on a window that is neither shown
    // nor active.
    void type(frmLogin& login, const QString& name, const QString& password)
    {
        login.findChild<QLineEdit*>(QStringLiteral("txtUserName"))->setText(name);
        login.findChild<QLineEdit*>(QStringLiteral("txtPassword"))->setText(password);
    }

private slots:
    // Runs once before the first test and sets the process-wide hooks that the tests share.
    void initTestCase()
    {
        Testing::refuseUnexpectedPrompts();
        WindowPause::setScale(0);
        // Another instance gets a short while to let go of the database.
        InstanceLock::setPatience(std::chrono::milliseconds(300));
        // The handler returns instead of ending the process, so a test can go on after the program
        // asked to end. A start that is given up shows as a ProgramEnded exception from Form_Load
        // as well as in the count; a refusal in cmdOK_Click shows in the count and the call
        // returns normally.
        Shutdown::setHandler([this] { ++m_quits; });
        countNewAccounts();
    }

    // Qt Test calls this before each test and before each row of a data-driven one, so an expected
    // count such as 1 belongs to that row alone.
    void init()
    {
        m_quits = 0;
        m_newAccounts = 0;
        m_offered.clear();
    }

    // Runs after each row, also when a check has returned early. A window left open could
    // otherwise be taken for the one the next test looks for among the modal or top-level windows.
    void cleanup() { Testing::closeLeftoverWindows(); }

    void knownUserSignsIn_data()
    {
        // The login name as it is in the database; the other column is the name as the user enters
        // it.
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("typed");
        QTest::newRow("name without regard to case") << "dana"
                                                     << "DANA";
        // Pasted into an SQL text, the apostrophe would end the string early and break the lookup.
        QTest::newRow("name with an apostrophe") << "O'Neil"
                                                 << "O'Neil";
    }

    void knownUserSignsIn()
    {
        QFETCH(QString, stored);
        QFETCH(QString, typed);
        ProgramFolder folder;
        // The password holds an apostrophe in both rows, so it is tried along with the name. The
        // number 3 is the one expected in glngTrainerId below.
        folder.addUser(3, stored, QStringLiteral("s3cret'pw"), QStringLiteral("Dana"), QStringLiteral("Smith"));
        frmLogin login;
        // The login window only signals the sign-in; this connection is what opens the main
        // window, so without it the check on frmMain would fail.
        connect(&login, &frmLogin::signedIn, &showMainWindow);
        login.Form_Load();
        login.show();
        type(login, typed, QStringLiteral("s3cret'pw"));
        // The handler is called directly and has finished the sign-in when it returns, so the
        // checks need no waiting.
        login.cmdOK_Click();

        QVERIFY(asked().isEmpty());
        QCOMPARE(g().glngTrainerId, 3);
        QCOMPARE(g().gstrFirstName, QStringLiteral("Dana"));
        // The cast is needed because QCOMPARE wants both sides of the same type.
        QCOMPARE(g().gintTraineeAge, qint16(40));
        QVERIFY(!login.isVisible());
        QVERIFY(frmMain::instance()->isVisible());
        QCOMPARE(frmMain::instance()->findChild<QLabel*>(QStringLiteral("lblFirstName"))->text(),
                 QStringLiteral("Dana    Smith"));
        // A user without start-up switches gets both switched on.
        QCOMPARE(Sql::scalar(QStringLiteral("SELECT Option_Show_Wizard || Option_Show_Tips FROM Program_Options WHERE "
                                            "Options_TraineeNum = 3"))
                     .toString(),
                 QStringLiteral("11"));
    }

    // A known name with a wrong password takes another path than an unknown name: one message and
    // nothing else. The window does not go over to confirming a password, the trainer number stays
    // 0 and the program does not end.
    void wrongPasswordIsRefusedAndOffersNoAccount()
    {
        ProgramFolder folder;
        folder.addUser(1, QStringLiteral("dana"), QStringLiteral("right"), QStringLiteral("Dana"),
                       QStringLiteral("Smith"));
        frmLogin login;
        login.Form_Load();
        // Answers are queued before the call that asks, because the prompt is answered within
        // cmdOK_Click.
        Prompts::queueAnswers({PromptAnswer::Ok});
        type(login, QStringLiteral("dana"), QStringLiteral("wrong"));
        login.cmdOK_Click();
        QCOMPARE(asked().size(), 1);
        QCOMPARE(asked().constFirst().kind, PromptKind::Message);
        QVERIFY(asked().constFirst().text.startsWith(QStringLiteral("The password you have entered")));
        QCOMPARE(g().glngTrainerId, 0);
        QVERIFY(!login.confirmingPassword());
        QCOMPARE(m_quits, 0);
    }

    // Leaving just the password empty is enough for the message. The check comes before anything
    // touches the sign-in values.
    void emptyBoxesOnlyShowTheMessage()
    {
        ProgramFolder folder;
        frmLogin login;
        Prompts::queueAnswers({PromptAnswer::Ok}); // the first-run welcome
        login.Form_Load();
        // A mark that no sign-in here could produce, since the database has no users. If
        // cmdOK_Click reset or set the number before looking at the boxes, the 9 would be gone.
        g().glngTrainerId = 9;
        // Drops the welcome from the log, so that constFirst below is the message about the empty
        // boxes.
        Prompts::clearLog();
        Prompts::queueAnswers({PromptAnswer::Ok});
        type(login, QStringLiteral("dana"), QString());
        login.cmdOK_Click();
        QCOMPARE(asked().constFirst().text,
                 QStringLiteral("Please fill out the user name and the password and press OK!"));
        QCOMPARE(g().glngTrainerId, 9);
    }

    // Follows three presses of the same OK button, whose effect depends on how far the window has
    // come: the first asks for the password again, the second finds a mismatch and stays in the
    // confirmation, the third shows the disclaimer and hands over to the new-account opener.
    void unknownNameLeadsThroughConfirmationAndDisclaimer()
    {
        ProgramFolder folder;
        frmLogin login;
        Prompts::queueAnswers({PromptAnswer::Ok});
        login.Form_Load();
        // The folder has no row in TrainerInformation, which makes this the first user and brings
        // the welcome instead of silence.
        QVERIFY(login.firstUser());
        QVERIFY(asked().constFirst().text.startsWith(QStringLiteral("This appears to be the first time")));

        Prompts::clearLog();
        Prompts::queueAnswers({PromptAnswer::Ok});
        type(login, QStringLiteral("sam"), QStringLiteral("Pa55word"));
        login.cmdOK_Click();
        QVERIFY(asked().constFirst().text.startsWith(QStringLiteral("Please confirm your password")));
        QVERIFY(login.confirmingPassword());
        auto* confirm = login.findChild<QLineEdit*>(QStringLiteral("txtConfirm"));
        QVERIFY(!confirm->isHidden());

        Prompts::queueAnswers({PromptAnswer::Ok});
        // Differs from the password typed before only in the case of its first letter, so a
        // comparison that ignored case would let it pass.
        confirm->setText(QStringLiteral("pa55word"));
        login.cmdOK_Click();
        QCOMPARE(asked().constLast().text, QStringLiteral("Passwords do not match. "));
        // The box is emptied but the confirmation goes on, so the user can try again without
        // typing the name and the first password anew.
        QVERIFY(confirm->text().isEmpty());
        QVERIFY(login.confirmingPassword());

        confirm->setText(QStringLiteral("Pa55word"));
        // Stays false if the disclaimer never appears or the timer's code returns early, so the
        // check after the click also proves that the code below ran.
        bool nextWasDisabled = false;
        // Set up before the click, because cmdOK_Click does not return until the modal disclaimer
        // is closed. The captures by reference are valid for the same reason: the code runs while
        // this function is still waiting.
        QTimer::singleShot(0, this, [&] {
            auto* disclaimer = qobject_cast<vadOdaZevizaradu*>(QApplication::activeModalWidget());
            QVERIFY(disclaimer);
            auto* next = disclaimer->findChild<QPushButton*>(QStringLiteral("cmdActions_1"));
            // Read before the box is ticked, since ticking it is what enables the button. A click
            // on a disabled button does nothing in Qt, so without the tick the disclaimer would
            // stay open.
            nextWasDisabled = !next->isEnabled();
            disclaimer->findChild<QCheckBox*>(QStringLiteral("chkShowAtStartup"))->setChecked(true);
            next->click();
        });
        login.cmdOK_Click();
        QVERIFY(nextWasDisabled);
        QCOMPARE(m_newAccounts, 1);
        QCOMPARE(m_quits, 0);
        // The new-user window receives the name and password as typed; the login window keeps no copy.
        QCOMPARE(m_offered, (QStringList{QStringLiteral("sam"), QStringLiteral("Pa55word")}));
        // The password box is empty after the hand-over, so the copy passed to the opener is the
        // one that goes on.
        QVERIFY(login.findChild<QLineEdit*>(QStringLiteral("txtPassword"))->text().isEmpty());
        QCOMPARE(g().gstrTraineeMode, QStringLiteral("New"));
    }

    // Uses a shown window, real mouse clicks and the real message window, because the other tests
    // answer prompts without a window and so could not show where the focus goes when one closes.
    void confirmationBoxTakesTheFocusAfterEachMessage()
    {
        ProgramFolder folder;
        frmLogin login;
        Prompts::queueAnswers({PromptAnswer::Ok});
        login.Form_Load();
        login.show();
        // Qt reports a focus widget only for the active window, so the checks below would mean
        // nothing before this.
        QVERIFY(Testing::waitUntilActive(&login));
        type(login, QStringLiteral("sam"), QStringLiteral("Pa55word"));
        auto* ok = login.findChild<QPushButton*>(QStringLiteral("cmdOK"));
        auto* confirm = login.findChild<QLineEdit*>(QStringLiteral("txtConfirm"));
        // The program's real message window, answered by its buttons.
        Prompts::setBackend(CommonGui::showPrompt);
        // The guard puts the testing backend back on every way out, also when a check below
        // returns early; a real modal window in a later test would wait for an answer that nobody
        // gives.
        const auto restore = qScopeGuard([] { Testing::refuseUnexpectedPrompts(); });

        pressInNextMessage("cmdOK_0"); // OK to "Please confirm your password..."
        QTest::mouseClick(ok, Qt::LeftButton);
        QVERIFY(login.confirmingPassword());
        // Tried repeatedly, because the focus can move with events that are handled only after the
        // click has returned.
        QTRY_COMPARE(QApplication::focusWidget(), confirm);

        confirm->setText(QStringLiteral("pa55word"));
        // The OK button has another name here than in the first message, so the name also proves
        // which kind of message is up.
        pressInNextMessage("cmdOK_2"); // OK to "Passwords do not match. "
        QTest::mouseClick(ok, Qt::LeftButton);
        QTRY_COMPARE(QApplication::focusWidget(), confirm);
    }

    // Follows a new account from the login window through the entry form to the main window, and
    // then signs in with it from a second login window as after a fresh start.
    void newAccountIsSavedProvisionedAndSignsIn()
    {
        ProgramFolder folder;
        folder.addUser(1, QStringLiteral("dana"), QStringLiteral("pw"), QStringLiteral("Dana"),
                       QStringLiteral("Smith"));
        // Opens the real entry form instead of counting. The form is made with new and not kept,
        // as it deletes itself once the account is saved; the test waits for that below.
        frmLogin::setNewAccountOpener([](const QString& loginName, const QString& password) {
            auto* entry = new frmTraineeEntry(loginName, password);
            connect(entry, &frmTraineeEntry::signedIn, &showMainWindow);
            entry->show();
        });
        frmLogin login;
        login.Form_Load();
        // One answer is enough: it accepts the offer of an account. The matching confirmation
        // brings no message, and the disclaimer is a window of its own that the timer answers.
        Prompts::queueAnswers({PromptAnswer::Ok});
        type(login, QStringLiteral("Sam Lee"), QStringLiteral("run 5k"));
        login.cmdOK_Click();
        login.findChild<QLineEdit*>(QStringLiteral("txtConfirm"))->setText(QStringLiteral("run 5k"));
        QTimer::singleShot(0, this, [] {
            auto* disclaimer = qobject_cast<vadOdaZevizaradu*>(QApplication::activeModalWidget());
            QVERIFY(disclaimer);
            disclaimer->findChild<QCheckBox*>(QStringLiteral("chkShowAtStartup"))->setChecked(true);
            disclaimer->findChild<QPushButton*>(QStringLiteral("cmdActions_1"))->click();
        });
        login.cmdOK_Click();
        // Put back right after its last use and before the checks, which could return early and
        // leave the real form's opener to later tests.
        countNewAccounts();

        // A QPointer turns null when its object is destroyed, which makes the end of the form
        // something the test can wait for.
        QPointer<frmTraineeEntry> entry;
        // Nobody hands the form back, so it is looked up among the top-level windows. Only a
        // visible one counts, since a window on its way to deletion can still be listed.
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (auto* candidate = qobject_cast<frmTraineeEntry*>(window); candidate && candidate->isVisible()) {
                entry = candidate;
            }
        }
        QVERIFY(entry);
        // Fills a field by name, whether it is a line edit or a combo box: txtFirstName is found
        // by the first search, cboHeight_0 falls through to the second. A name that is neither
        // would give a null pointer in the second. The age entered below is computed from the
        // birth date and the program's clock, so the two fields agree on whatever day the test
        // runs.
        const auto set = [&](const char* name, const QString& text) {
            if (auto* edit = entry->findChild<QLineEdit*>(QLatin1String(name))) {
                edit->setText(text);
            } else {
                entry->findChild<QComboBox*>(QLatin1String(name))->setCurrentText(text);
            }
        };
        set("txtFirstName", QStringLiteral("Sam"));
        set("txtLastName", QStringLiteral("Lee"));
        set("fpMaskBirthDay", QStringLiteral("02/29/2000"));
        set("fpTraineeAge", QString::number(Birthdays::age(QDate(2000, 2, 29), Clock::today())));
        set("cboTraineeSex", QStringLiteral("M"));
        set("cboHeight_0", QStringLiteral("5"));
        set("fpMaskEmergency", QStringLiteral("5551234567"));
        entry->findChild<QAction*>(QStringLiteral("mnuSave"))->trigger();
        // Waits for the form to be destroyed, since its deletion may come only with later events.
        // From here on entry must not be used.
        QTRY_VERIFY(entry.isNull());
        QVERIFY(frmMain::instance()->isVisible());
        // Kept aside because g() is reset below, and compared with the number the second sign-in
        // finds.
        const qint32 number = g().glngTrainerId;
        // Number 1 belongs to dana, so the new account must have got a later one and not taken
        // hers over.
        QVERIFY(number > 1);
        QVERIFY(
            Sql::scalar(QStringLiteral("SELECT count(*) FROM DefaultExercises WHERE Exercise_TrainerNum = ?"), {number})
                .toInt() > 80);

        // Hidden so that its being visible at the end is the work of the second sign-in and not
        // left from the first.
        frmMain::instance()->hide();
        // Empties the sign-in values as at a fresh start, so the number and name checked below can
        // come only from the database.
        g() = SignInValues();
        frmLogin again;
        connect(&again, &frmLogin::signedIn, &showMainWindow);
        again.Form_Load();
        // The name was entered as "Sam Lee"; the lower case shows that an account made by the form
        // is found without regard to case, like the ones addUser writes.
        type(again, QStringLiteral("sam lee"), QStringLiteral("run 5k"));
        again.cmdOK_Click();
        QCOMPARE(g().glngTrainerId, number);
        QCOMPARE(g().gstrFirstName, QStringLiteral("Sam"));
        QVERIFY(frmMain::instance()->isVisible());
        QCOMPARE(m_quits, 0);
    }

    // Two ways to decline end the program: Cancel to the offer of an account, and the disclaimer's
    // other button after accepting the offer. Neither may reach the new-account opener.
    void refusingTheOfferOrTheDisclaimerEndsTheProgram()
    {
        ProgramFolder folder;
        folder.addUser(1, QStringLiteral("dana"), QStringLiteral("pw"), QStringLiteral("Dana"),
                       QStringLiteral("Smith"));
        frmLogin login;
        login.Form_Load();
        Prompts::queueAnswers({PromptAnswer::Cancel});
        type(login, QStringLiteral("stranger"), QStringLiteral("pw"));
        login.cmdOK_Click();
        QVERIFY(asked().constFirst().text.startsWith(QStringLiteral("The user name and password you have entered")));
        QCOMPARE(m_quits, 1);

        // This window gets no Form_Load: the database is still open from the first one. The test
        // can go on at all because the quit handler only counts.
        frmLogin second;
        Prompts::queueAnswers({PromptAnswer::Ok});
        type(second, QStringLiteral("stranger"), QStringLiteral("pw"));
        second.cmdOK_Click();
        second.findChild<QLineEdit*>(QStringLiteral("txtConfirm"))->setText(QStringLiteral("pw"));
        QTimer::singleShot(0, this, [] {
            auto* disclaimer = qobject_cast<vadOdaZevizaradu*>(QApplication::activeModalWidget());
            QVERIFY(disclaimer);
            disclaimer->findChild<QCheckBox*>(QStringLiteral("chkShowAtStartup"))->setChecked(true);
            // The box is ticked before the refusal, so the tick alone does not count as consent;
            // the button decides.
            disclaimer->findChild<QPushButton*>(QStringLiteral("cmdActions_0"))->click();
        });
        second.cmdOK_Click();
        QCOMPARE(m_quits, 2);
        QCOMPARE(m_newAccounts, 0);
    }

    // Due compaction waits for the other instances to let go of the database: the one that started
    // this instance at Log Off ends meanwhile; one that runs on puts the compaction off, and the
    // user is told why.
    void compactionWaitsForTheOtherInstances_data()
    {
        QTest::addColumn<int>("endsAfter"); // milliseconds; -1: it runs on
        // 100 ms is within the 300 ms of patience set in initTestCase, so the other lock is gone
        // before the start stops waiting.
        QTest::newRow("the instance that logged off ends") << 100;
        QTest::newRow("another instance runs on") << -1;
    }

    void compactionWaitsForTheOtherInstances()
    {
        QFETCH(int, endsAfter);
        ProgramFolder folder;
        folder.addUser(1, QStringLiteral("dana"), QStringLiteral("pw"), QStringLiteral("Dana"),
                       QStringLiteral("Smith"));
        const QString ini = dueForCompaction(folder);
        // Held by a pointer so that the thread can destroy it at a chosen moment; destroying the
        // lock is what lets go of the database.
        auto other = std::make_unique<InstanceLock>(folder.path());
        QVERIFY(other->holdShared(std::chrono::milliseconds(0)));
        std::thread ending;
        if (endsAfter >= 0) {
            // The thread refers to a local variable, which is valid because it is joined before
            // the variable goes away.
            ending = std::thread([&other, endsAfter] {
                std::this_thread::sleep_for(std::chrono::milliseconds(endsAfter));
                other.reset();
            });
        }
        // Either outcome brings exactly one message, so one answer serves both rows.
        Prompts::queueAnswers({PromptAnswer::Ok});
        frmLogin login;
        login.Form_Load();
        if (ending.joinable()) {
            // Joined before the checks, because a failing QCOMPARE returns at once and the
            // destructor of a thread still joinable ends the whole test program.
            ending.join();
        }

        QCOMPARE(asked().size(), 1);
        const bool compacted = endsAfter >= 0;
        QCOMPARE(asked().constFirst().text,
                 compacted ? QStringLiteral("Routine maintenance has been performed on the Korvane database.")
                           : QStringLiteral("Routine maintenance of the Korvane database was put off, because Korvane "
                                            "is also running elsewhere on this computer. It will be done at a later "
                                            "start."));
        // A compaction that was put off leaves the counter as it was, so the next start is due
        // again.
        QCOMPARE(IniFile::value(ini, QStringLiteral("Support"), QStringLiteral("CompData")),
                 std::optional<QString>(compacted ? QStringLiteral("0") : QStringLiteral("41")));
        // The name with "Save" added is where a copy of the database would be left; none may
        // remain in either case.
        QVERIFY(!QFile::exists(folder.path() + QStringLiteral("Save")));
        // Either way this instance runs on, holding the database beside the others.
        QVERIFY(Database::connection().isOpen());
        QCOMPARE(InstanceLock::program(folder.path()).hold(), InstanceLock::Hold::Shared);
        QCOMPARE(m_quits, 0);
    }

    // Instance A is signed in and writing when instance B starts with the compaction due: B leaves
    // the file to A and says why, and every task A committed is in the database.
    void instanceStartingBesideAWritingOneLosesNothing()
    {
        ProgramFolder folder;
        folder.addUser(1, QStringLiteral("ann"), QStringLiteral("pw"), QStringLiteral("Ann"), QStringLiteral("Lee"));
        // Makes the start below want the file to itself, which is what brings it into conflict
        // with the writer.
        dueForCompaction(folder);
        // A separate process, given the Data folder and the user's number. It prints "ready", then
        // growing numbers that the test takes as its count of committed tasks, and at the end
        // "done".
        Testing::Worker writer({QStringLiteral("write"), QFileInfo(folder.path()).path(), QStringLiteral("1")});
        QCOMPARE(writer.nextLine(), QByteArray("ready"));
        // Waiting for the first number makes sure that the writer has committed something before
        // the second instance starts.
        QCOMPARE(writer.nextLine(), QByteArray("1"));

        Prompts::queueAnswers({PromptAnswer::Ok});
        frmLogin login;
        login.Form_Load();
        QCOMPARE(asked().size(), 1);
        QVERIFY(asked().constFirst().text.startsWith(QStringLiteral("Routine maintenance of the Korvane database was "
                                                                    "put off")));

        // The stop file goes into the Data folder, the same one the worker was given.
        writeFile(QFileInfo(folder.path()).dir().filePath(QStringLiteral("stop")));
        QByteArray committed;
        for (QByteArray line = writer.nextLine(); !line.isEmpty() && line != "done"; line = writer.nextLine()) {
            committed = line;
        }
        QVERIFY2(writer.finish(), writer.errors().constData());
        // More than the 1 read before the start proves that the writer went on committing while or
        // after this instance started; otherwise nothing would have been put at risk.
        QVERIFY(committed.toInt() > 1);
        QCOMPARE(Sql::scalar(QStringLiteral("SELECT count(*) FROM TaskSchedule WHERE Task_TraineeId = 1")).toInt(),
                 committed.toInt());
        // SQLite's own check of the whole file, which answers with the single word ok when it
        // finds no damage.
        QCOMPARE(Sql::scalar(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
    }

    // A compaction while another program has the file open and writes to it, past the lock the program's
    // instances share: the compaction is refused in words, and what that program writes afterwards is
    // all in the file, which stays sound.
    void compactionBesideAnotherWriterIsRefusedAndLosesNothing()
    {
        ProgramFolder folder;
        folder.addUser(1, QStringLiteral("ann"), QStringLiteral("pw"), QStringLiteral("Ann"), QStringLiteral("Lee"));
        Testing::Worker writer({QStringLiteral("write"), QFileInfo(folder.path()).path(), QStringLiteral("1")});
        QCOMPARE(writer.nextLine(), QByteArray("ready"));
        QCOMPARE(writer.nextLine(), QByteArray("1"));

        try {
            // Called directly and not through a start, so the lock between instances is not asked
            // and the refusal has to come from the database file being in use.
            Compaction::compact(folder.path());
            QFAIL("the file was compacted under the other program");
        } catch (const AppError& error) {
            QCOMPARE(error.description(),
                     QStringLiteral("The database is still in use by another program; it was not compacted."));
        }
        QByteArray committed;
        // Five more numbers after the refusal show that the writer was not disturbed. Following
        // the 1 read above they reach at least 6, which is why the check below asks for more than
        // 5.
        for (int more = 0; more < 5; ++more) {
            committed = writer.nextLine();
        }
        writeFile(QFileInfo(folder.path()).dir().filePath(QStringLiteral("stop")));
        for (QByteArray line = writer.nextLine(); !line.isEmpty() && line != "done"; line = writer.nextLine()) {
            committed = line;
        }
        QVERIFY2(writer.finish(), writer.errors().constData());
        QVERIFY(committed.toInt() > 5);
        // No start has run in this test, so it opens the database itself and passes the connection
        // to each query.
        const QSqlDatabase db = Database::open(folder.path());
        QCOMPARE(
            Sql::scalar(QStringLiteral("SELECT count(*) FROM TaskSchedule WHERE Task_TraineeId = 1"), {}, db).toInt(),
            committed.toInt());
        QCOMPARE(Sql::scalar(QStringLiteral("PRAGMA integrity_check"), {}, db).toString(), QStringLiteral("ok"));
        Database::close();
    }

    // The hold must end with the process that had it, even when that process gets no chance to
    // clean up; otherwise one crash would block compaction from then on.
    void killedInstanceLeavesNoHoldBehind()
    {
        ProgramFolder folder;
        folder.addUser(1, QStringLiteral("ann"), QStringLiteral("pw"), QStringLiteral("Ann"), QStringLiteral("Lee"));
        Testing::Worker writer({QStringLiteral("write"), QFileInfo(folder.path()).path(), QStringLiteral("1")});
        QCOMPARE(writer.nextLine(), QByteArray("ready"));
        InstanceLock alone(folder.path());
        // With no patience the call returns false at once and does not run the function, which
        // shows that the worker really holds the database before it is killed.
        QVERIFY(!alone.whileAlone(std::chrono::milliseconds(0), [] {}));
        writer.kill();
        bool ran = false;
        // whileAlone runs the function before it returns, so the flag can be checked on the next
        // line.
        QVERIFY(alone.whileAlone(std::chrono::milliseconds(0), [&ran] { ran = true; }));
        QVERIFY(ran);
    }

    // While another instance compacts or restores the database, a starting instance waits for it,
    // and gives up with a message when it takes too long.
    void startWaitsWhileAnotherInstanceReplacesTheDatabase()
    {
        ProgramFolder folder;
        InstanceLock replacing(folder.path());
        // The whole start runs inside the function, so the other lock is held alone from before
        // Form_Load until after the checks. The start meets it through its own lock on the same
        // path and gives up after its 300 ms.
        QVERIFY(replacing.whileAlone(std::chrono::milliseconds(0), [this] {
            Prompts::queueAnswers({PromptAnswer::Ok});
            frmLogin login;
            QVERIFY_THROWS_EXCEPTION(Shutdown::ProgramEnded, login.Form_Load());
            QCOMPARE(asked().size(), 1);
            QVERIFY(asked().constFirst().text.startsWith(QStringLiteral("Korvane cannot start now")));
            // Giving up comes before the opening: the file may be half replaced at that moment, so
            // no connection to it may exist.
            QVERIFY(!Database::connection().isOpen());
            QCOMPARE(m_quits, 1);
        }));
    }

    void anotherProgramsDatabaseIsNotCompactedAndTheUserIsTold()
    {
        ProgramFolder folder;
        folder.addUser(1, QStringLiteral("dana"), QStringLiteral("pw"), QStringLiteral("Dana"),
                       QStringLiteral("Smith"));
        QVERIFY(QDir(folder.sandbox.folder()).mkpath(QStringLiteral("Elsewhere")));
        const QString other = folder.sandbox.path(QStringLiteral("Elsewhere/Other.db"));
        Testing::makeDatabase(
            other, {QStringLiteral("CREATE TABLE notes (body TEXT)"), QStringLiteral("PRAGMA user_version = 1")});
        QFile file(other);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The full content is kept for a comparison byte by byte, since a change made and undone
        // in SQL could still leave the file different.
        const QByteArray before = file.readAll();
        // Closed so that the test holds no handle during the start, and so that the same object
        // can be opened again afterwards.
        file.close();
        const QString ini = QDir(folder.sandbox.folder()).filePath(QStringLiteral("JVQUtil.ini"));
        IniFile::setValue(ini, QStringLiteral("Support"), QStringLiteral("CompData"), QStringLiteral("41"));
        // Same settings as dueForCompaction writes, except that the location names the foreign
        // file. A program that trusted the setting would compact that one.
        IniFile::setValue(ini, QStringLiteral("Utility"), QStringLiteral("DatabaseLoc"), other);
        Prompts::queueAnswers({PromptAnswer::Ok, PromptAnswer::Ok});
        frmLogin login;
        login.Form_Load();
        QCOMPARE(asked().size(), 2);
        // The maintenance due is the program's own database's.
        QCOMPARE(asked().constFirst().text, QStringLiteral("Routine maintenance has been performed on the Korvane "
                                                           "database."));
        // The settings, which now name the program's own database, say so and why.
        QVERIFY2(asked().at(1).text.startsWith(QStringLiteral("The settings file named '%1' as the Korvane database. "
                                                              "Korvane works on the database in its own folder, '%2'")
                                                   .arg(other, folder.path())),
                 qPrintable(asked().at(1).text));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
        // Each name is a trace that touching the file would leave: the program's own database made
        // in that folder, a copy for the compaction, and the two files SQLite keeps beside a
        // database in write-ahead mode.
        for (const QString& made : {QStringLiteral("Pacewell-Data.mdb"), QStringLiteral("Other.dbSave"),
                                    QStringLiteral("Other.db-wal"), QStringLiteral("Other.db-shm")}) {
            QVERIFY2(!QFile::exists(folder.sandbox.path(QStringLiteral("Elsewhere/") + made)), qPrintable(made));
        }
        QVERIFY(Database::connection().isOpen()); // the program's own database opens as usual
    }

    // A start that is not due for maintenance examines the file once, before it holds it for the run:
    // another program's database in the database's place ends the start, untouched and with nothing
    // made beside it.
    void anotherProgramsDatabaseEndsTheStartUntouched()
    {
        ProgramFolder folder;
        // Removed first, because makeDatabase runs its statements on a file that is already there,
        // as the counter test below uses it, and the program's tables would remain.
        QVERIFY(QFile::remove(folder.path()));
        Testing::makeDatabase(folder.path(), {QStringLiteral("CREATE TABLE notes (body TEXT)"),
                                              QStringLiteral("PRAGMA user_version = 1")});
        // Opens and closes the file within each call, so no handle is left open while the start
        // runs. A file that cannot be read gives an empty array, which would differ from the
        // content before.
        const auto bytes = [&folder] {
            QFile file(folder.path());
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        const QByteArray before = bytes();
        const QDir data(folder.sandbox.path(QStringLiteral("Data")));
        // Hidden files are listed too, so a temporary file with a leading dot would be noticed.
        // QDir sorts by name, so the two lists can be compared directly.
        const QStringList files = data.entryList(QDir::Files | QDir::Hidden);
        Prompts::queueAnswers({PromptAnswer::Cancel});
        frmLogin login;
        QVERIFY_THROWS_EXCEPTION(Shutdown::ProgramEnded, login.Form_Load());
        QCOMPARE(m_quits, 1);
        QCOMPARE(asked().size(), 1);
        QVERIFY2(asked().constFirst().text.contains(QStringLiteral("is not a Korvane database.")),
                 qPrintable(asked().constFirst().text));
        QVERIFY(!Database::connection().isOpen());
        QCOMPARE(bytes(), before);
        QCOMPARE(data.entryList(QDir::Files | QDir::Hidden), files);
    }

    // The start takes up a database whose counters stand where no more records could be numbered: it
    // sets them to follow the records and says so before the sign-in, or, where records carry the last
    // numbers there are, ends in words that say the file cannot take more records, leaving it untouched.
    void countersAtTheEndAreSetRightOrRefusedAtTheStart_data()
    {
        QTest::addColumn<QString>("statement");
        QTest::addColumn<bool>("refused");
        // 9223372036854775807 is the largest signed 64-bit number and so the last row number
        // SQLite can give. Only the counter stands there in this row; the records are numbered far
        // lower, so the counter can be set back to follow them.
        QTest::newRow("a counter at its end")
            << "UPDATE sqlite_sequence SET seq = 9223372036854775807 WHERE name = 'Strength_Workouts'" << false;
        // Here a record itself carries the last number, so no counter value could make room after
        // it. The statement moves the record with the highest number, so it needs the new database
        // to have one in that table.
        QTest::newRow("a record at the last number")
            << "UPDATE Strength_Workouts SET WorkOut_Log = 9223372036854775807 WHERE WorkOut_Log = (SELECT "
               "max(WorkOut_Log) FROM Strength_Workouts)"
            << true;
    }

    void countersAtTheEndAreSetRightOrRefusedAtTheStart()
    {
        QFETCH(QString, statement);
        QFETCH(bool, refused);
        ProgramFolder folder;
        folder.addUser(1, QStringLiteral("dana"), QStringLiteral("pw"), QStringLiteral("Dana"),
                       QStringLiteral("Smith"));
        // Runs the statement on the database that already exists, before the start opens it.
        Testing::makeDatabase(folder.path(), {statement});
        QFile file(folder.path());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray before = file.readAll();
        file.close();
        Prompts::queueAnswers({refused ? PromptAnswer::Cancel : PromptAnswer::Ok, PromptAnswer::Ok});
        frmLogin login;
        if (refused) {
            QVERIFY_THROWS_EXCEPTION(Shutdown::ProgramEnded, login.Form_Load());
            QCOMPARE(m_quits, 1);
            QVERIFY2(asked().constFirst().text.startsWith(
                         QStringLiteral("The Korvane database '%1' cannot take more records: its records in "
                                        "Strength_Workouts already carry the last numbers there are")
                             .arg(folder.path())),
                     qPrintable(asked().constFirst().text));
            QVERIFY(!Database::connection().isOpen());
            // The file is reread only after the start has given up, and must be the same byte for
            // byte: a refusal may not repair half of it.
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), before);
            return;
        }
        login.Form_Load();
        QCOMPARE(asked().size(), 1);
        // The expected text comes from the program's own function, so this checks which message is
        // shown, for which file and table, and not its wording.
        QCOMPARE(asked().constFirst().text, RecordCounters::mendedWords(folder.path(), {"Strength_Workouts"}));
        // The counter equals the highest number in use, so the next record gets that number plus
        // one.
        QCOMPARE(Sql::scalar(QStringLiteral("SELECT seq FROM sqlite_sequence WHERE name = 'Strength_Workouts'")),
                 Sql::scalar(QStringLiteral("SELECT max(WorkOut_Log) FROM Strength_Workouts")));
        QCOMPARE(m_quits, 0);
    }

    // The pictures of the start are drawn when the program is built: the banner shows its colour and
    // its white name at each screen's ratio, and the icon has each of its sizes.
    void picturesOfTheStartAreDrawn_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("ordinary screen") << qreal(1);
        QTest::newRow("dense screen") << qreal(2);
    }

    void picturesOfTheStartAreDrawn()
    {
        QFETCH(qreal, ratio);
        const QPixmap banner = ProgramPictures::loginBanner(ratio);
        QCOMPARE(banner.deviceIndependentSize(), QSizeF(340, 70));
        // The size in pixels grows with the ratio while the logical size stays the same: at a
        // ratio of 2 the banner has 680 by 140 pixels but still takes up 340 by 70.
        QCOMPARE(banner.size(), QSize(340, 70) * ratio);
        const QImage pixels = banner.toImage();
        QCOMPARE(pixels.pixelColor(2, 2), QColor(0x0b, 0x4f, 0x6c));
        const int middle = pixels.height() / 2;
        // Counts the purely white pixels along the middle row, where the name crosses. Blended
        // pixels at the edges of letters do not count. The limit grows with the ratio: more than
        // 10 on an ordinary screen, more than 20 on a dense one.
        int white = 0;
        for (int x = 0; x < pixels.width(); ++x) {
            white += pixels.pixelColor(x, middle) == QColor(Qt::white) ? 1 : 0;
        }
        QVERIFY2(white > 10 * ratio, "the banner shows no name");

        const QIcon icon = ProgramPictures::icon();
        for (const int size : {16, 24, 32, 48, 64, 128}) {
            QVERIFY2(icon.availableSizes().contains(QSize(size, size)), qPrintable(QString::number(size)));
        }
        // At the smallest size the corner must be transparent and a point near the top middle
        // opaque, so the icon has a shape and is neither a full square nor empty.
        const QImage small = icon.pixmap(QSize(16, 16), 1).toImage();
        QCOMPARE(small.pixelColor(0, 0).alpha(), 0);
        QCOMPARE(small.pixelColor(8, 3).alpha(), 255);

        // The banner is there without Form_Load, so the constructor sets it. Only the logical size
        // is compared, because the pixel size depends on the screen the test runs on.
        frmLogin login;
        const QPixmap shown = login.findChild<QLabel*>(QStringLiteral("Image1"))->pixmap();
        QCOMPARE(shown.deviceIndependentSize(), QSizeF(340, 70));
    }

    // The start-up work begun on a thread while the window is built ends the start as the window's own
    // does: the first user welcomed, a known user's connection usable on the window's thread, another
    // program's file refused untouched with nothing made beside it, a compaction that falls due done
    // and told on the window's thread, a start while another instance replaces the file given up.
    void startBesideTheWindowEndsAsItsOwn_data()
    {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<QString>("told"); // the start of the one message; none when empty
        QTest::addColumn<bool>("ended");
        QTest::addColumn<QString>("counter"); // the start counter written
        // The counter column shows that a start counts itself even when it ends early: 1 for the
        // refused file and for the start given up. Only the compaction brings it to 0.
        QTest::newRow("first user") << "first"
                                    << "This appears to be the first time" << false << "1";
        QTest::newRow("known user") << "known" << QString() << false << "1";
        QTest::newRow("another program's file") << "other"
                                                << "Error# -2147467259" << true << "1";
        QTest::newRow("compaction due") << "due"
                                        << "Routine maintenance has been performed" << false << "0";
        QTest::newRow("another instance replacing the file") << "replacing"
                                                             << "Korvane cannot start now" << true << "1";
    }

    void startBesideTheWindowEndsAsItsOwn()
    {
        QFETCH(QString, situation);
        QFETCH(QString, told);
        QFETCH(bool, ended);
        QFETCH(QString, counter);
        ProgramFolder folder;
        const QString ini = QDir(folder.sandbox.folder()).filePath(QStringLiteral("JVQUtil.ini"));
        if (situation != QLatin1String("first")) {
            folder.addUser(1, QStringLiteral("dana"), QStringLiteral("pw"), QStringLiteral("Dana"),
                           QStringLiteral("Smith"));
        }
        if (situation == QLatin1String("other")) {
            QVERIFY(QFile::remove(folder.path()));
            Testing::makeDatabase(folder.path(), {QStringLiteral("CREATE TABLE notes (body TEXT)"),
                                                  QStringLiteral("PRAGMA user_version = 1")});
        } else if (situation == QLatin1String("due")) {
            dueForCompaction(folder);
        }
        const QDir data(folder.sandbox.path(QStringLiteral("Data")));
        // Taken after the situation is prepared, so the comparison at the end sees only what the
        // start itself did.
        const QStringList files = data.entryList(QDir::Files | QDir::Hidden);
        const QByteArray before = Testing::contentDigest(folder.path());
        // The known user is asked nothing, so in that row the answer stays unused; the check on
        // the number of prompts makes sure of it.
        Prompts::queueAnswers({situation == QLatin1String("other") ? PromptAnswer::Cancel : PromptAnswer::Ok});
        // Kept as a function so that it can run plainly or, for "replacing", while another lock
        // holds the file. The window takes over the work object, which starts on the program
        // folder before the window itself exists.
        const auto start = [&] {
            frmLogin login(nullptr, std::make_unique<StartUpWork>(folder.sandbox.folder()));
            try {
                // An ended start throws and any other returns; both go on to the same checks,
                // where the count of quits tells them apart.
                login.Form_Load();
            } catch (const Shutdown::ProgramEnded&) {
            }
            if (!ended) {
                // Checked while the window still lives and on its thread. Qt allows a connection
                // to be used only in the thread it belongs to, so the query below shows that the
                // one opened by the work was handed over properly.
                QVERIFY(Database::connection().isOpen());
                QCOMPARE(Sql::scalar(QStringLiteral("SELECT count(*) FROM TrainerInformation")).toInt(),
                         situation == QLatin1String("first") ? 0 : 1);
                QCOMPARE(InstanceLock::program(folder.path()).hold(), InstanceLock::Hold::Shared);
            }
        };
        if (situation == QLatin1String("replacing")) {
            InstanceLock replacing(folder.path());
            // The function runs while this lock is held alone, so the work's thread meets the lock
            // and has to give up within its patience.
            QVERIFY(replacing.whileAlone(std::chrono::milliseconds(0), start));
        } else {
            start();
        }
        QCOMPARE(asked().size(), told.isEmpty() ? 0 : 1);
        if (!told.isEmpty()) {
            QVERIFY2(asked().constFirst().text.startsWith(told), qPrintable(asked().constFirst().text));
        }
        QCOMPARE(m_quits, ended ? 1 : 0);
        QCOMPARE(Database::connection().isOpen(), !ended);
        QCOMPARE(IniFile::value(ini, QStringLiteral("Support"), QStringLiteral("CompData")),
                 std::optional<QString>(counter));
        if (situation == QLatin1String("other")) {
            // The digest shows the content unchanged and the list of names shows that nothing was
            // made beside it; one without the other would miss a leftover file or a silent
            // rewrite.
            QCOMPARE(Testing::contentDigest(folder.path()), before);
            QCOMPARE(data.entryList(QDir::Files | QDir::Hidden), files);
            QVERIFY2(asked().constFirst().text.contains(QStringLiteral("is not a Korvane database.")),
                     qPrintable(asked().constFirst().text));
        }
    }

    // A start with the work beside the window, on one core or on several: Login stays off until the
    // window has taken the work's results, and then the known user signs in on the window's thread.
    // A file the opening writes to (here, before its change to the write-ahead log) is open before
    // Login comes on; one that is only read may still be opening then.
    void startBesideTheWindowOnOneCoreOrSeveral_data()
    {
        QTest::addColumn<bool>("oneCore");
        QTest::addColumn<bool>("writeAheadLog");
        // On one core the work and the window take turns, so an order that merely tends to hold on
        // several cores can fail here.
        QTest::newRow("one core") << true << false;
        QTest::newRow("several cores") << false << false;
        QTest::newRow("several cores, the file changed over to the log") << false << true;
    }

    void startBesideTheWindowOnOneCoreOrSeveral()
    {
        QFETCH(bool, oneCore);
        QFETCH(bool, writeAheadLog);
        cpu_set_t every;
        QCOMPARE(sched_getaffinity(0, sizeof every, &every), 0);
        // With a single core allowed, the other rows would only repeat the first, so they are
        // skipped and not counted as passed.
        if (!oneCore && CPU_COUNT(&every) < 2) {
            QSKIP("this machine lets the tests run on one core only");
        }
        // Set before the mask is narrowed, so the old one returns on every way out. Threads
        // started later inherit the mask, and the following tests would otherwise all run on one
        // core.
        const auto restore = qScopeGuard([&] { sched_setaffinity(0, sizeof every, &every); });
        if (oneCore) {
            cpu_set_t one;
            CPU_ZERO(&one);
            // The core in use at this moment is certainly one that the process may run on, which
            // core 0 need not be.
            CPU_SET(sched_getcpu(), &one);
            QCOMPARE(sched_setaffinity(0, sizeof one, &one), 0);
        }
        ProgramFolder folder;
        folder.addUser(2, QStringLiteral("dana"), QStringLiteral("pw"), QStringLiteral("Dana"),
                       QStringLiteral("Smith"));
        if (writeAheadLog) {
            // The file is in write-ahead mode before the start, so the opening has no change of
            // mode to write and may still be going on when Login comes on.
            Testing::makeDatabase(folder.path(), {QStringLiteral("PRAGMA journal_mode=WAL")});
        }
        frmLogin login(nullptr, std::make_unique<StartUpWork>(folder.sandbox.folder()));
        connect(&login, &frmLogin::signedIn, &showMainWindow);
        auto* ok = login.findChild<QPushButton*>(QStringLiteral("cmdOK"));
        login.show();
        // Checked before any event is handled after show, so the window cannot have taken the
        // results yet, however fast the thread was.
        QVERIFY(!ok->isEnabled());
        QTRY_VERIFY(ok->isEnabled());
        if (!writeAheadLog) {
            QVERIFY(Database::connection().isOpen());
            // The file began in another mode, so this shows that the opening made its change
            // before Login came on.
            QCOMPARE(Sql::scalar(QStringLiteral("PRAGMA journal_mode")).toString(), QStringLiteral("wal"));
        }
        type(login, QStringLiteral("dana"), QStringLiteral("pw"));
        QTest::mouseClick(ok, Qt::LeftButton);
        QVERIFY(asked().isEmpty());
        // In the write-ahead row the sign-in may come before the opening is finished; it has to
        // wait for the connection or take it up, and still find the user.
        QCOMPARE(g().glngTrainerId, 2);
        QVERIFY(frmMain::instance()->isVisible());
        // The opening's end, told to the window after the sign-in took it up, loads nothing twice.
        QTest::qWait(50);
        QVERIFY(asked().isEmpty());
    }

    // The start-up work holds the database for the run but opens it only when the window asks, and
    // tells once that its results are all left; work that is never asked never opens it.
    void theWorkOpensTheDatabaseOnlyWhenAsked()
    {
        ProgramFolder folder;
        folder.addUser(2, QStringLiteral("dana"), QStringLiteral("pw"), QStringLiteral("Dana"),
                       QStringLiteral("Smith"));
        // Removes a connection left from an earlier test, since the checks below take the mere
        // existence of the name as a sign that the work opened the database.
        Database::close(Database::connectionName());
        {
            // The block destroys the work without ever asking it to open, so the next check covers
            // its ending as well as its running.
            StartUpWork unasked(folder.sandbox.folder());
            QVERIFY(!unasked.takeUnsettled());
        }
        QVERIFY(!QSqlDatabase::contains(Database::connectionName()));
        StartUpWork work(folder.sandbox.folder());
        QVERIFY(!work.takeUnsettled());
        // The window takes the settled paths and the hold up before it asks for the opening.
        QCOMPARE(work.paths.take([] { return StartUpSettings::Result{}; }).databaseLoc, folder.path());
        // Each take gets a function for the case that the work left no result. The ones here
        // return values that differ from a real result, an empty path, false and a text, so the
        // comparisons prove that the results came from the work.
        QVERIFY(work.held.take([] { return false; }));
        QVERIFY(!QSqlDatabase::contains(Database::connectionName()));
        // Atomic because the call can come from the work's thread while this one goes on.
        std::atomic<int> told{0};
        work.open([&] { ++told; });
        // Waits for the thread before the counter is read; without it the number could still be 0.
        work.wait();
        QCOMPARE(told.load(), 1);
        QCOMPARE(work.opened.take([] { return QStringLiteral("not opened on the thread"); }), QString());
        QVERIFY(Database::connection().isOpen());
        // Asked again once all is left, it tells at once.
        work.open([&] { ++told; });
        // Read without waiting: the second request has to call back before open returns.
        QCOMPARE(told.load(), 2);
    }

    // A start while another program writes to the database says that the database could not be opened
    // now, not that a change was not made.
    void startWhileAnotherProgramWritesSaysSo()
    {
        ProgramFolder folder;
        const QString other = QStringLiteral("another program");
        // A plain Qt connection under its own name stands in for the other program; SQLite keeps
        // two connections apart by their locks even within one process.
        QSqlDatabase writer = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), other);
        writer.setDatabaseName(folder.path());
        QVERIFY(writer.open());
        // The order matters: close the database, drop the last handle, then remove the connection,
        // as Qt warns when a connection is removed while a handle still refers to it. Closing also
        // ends the open transaction.
        const auto close = qScopeGuard([&] {
            writer.close();
            writer = {};
            QSqlDatabase::removeDatabase(other);
        });
        // The transaction outlives the temporary query and lasts until the connection closes, so
        // the file stays locked for the whole start.
        QVERIFY(QSqlQuery(QStringLiteral("BEGIN EXCLUSIVE"), writer).isActive());
        Prompts::queueAnswers({PromptAnswer::Cancel});
        frmLogin login;
        // Returns normally and the program is not ended, unlike with a foreign file: the database
        // itself may be fine once the other program has finished.
        login.Form_Load();
        QCOMPARE(asked().size(), 1);
        QVERIFY2(asked().constFirst().text.startsWith(
                     QStringLiteral("The database could not be opened now, because another program is writing to it.")),
                 qPrintable(asked().constFirst().text));
        QCOMPARE(m_quits, 0);
    }

    // A settings file or a journal of working copies that is a pipe or an endless file is not read: the
    // start says so, goes on as without the file, and leaves it as it is.
    void settingsAndJournalOfAnyKindStartWithWords_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("pipe"); // else a link to an endless device
        QTest::addColumn<QString>("told");
        const QString settings = QStringLiteral("Korvane could not read its settings file: ");
        const QString journal = QStringLiteral("Korvane could not read its list of the working files");
        // Each file is tried both ways, because they stall a reader differently: opening a pipe
        // that nobody writes to blocks, and reading an endless device never reaches its end.
        QTest::newRow("settings file a pipe") << "JVQUtil.ini" << true << settings;
        QTest::newRow("settings file endless") << "JVQUtil.ini" << false << settings;
        QTest::newRow("journal a pipe") << "WorkingCopies.journal" << true << journal;
        QTest::newRow("journal endless") << "WorkingCopies.journal" << false << journal;
    }

    void settingsAndJournalOfAnyKindStartWithWords()
    {
        QFETCH(QString, file);
        QFETCH(bool, pipe);
        QFETCH(QString, told);
        ProgramFolder folder;
        folder.addUser(1, QStringLiteral("dana"), QStringLiteral("pw"), QStringLiteral("Dana"),
                       QStringLiteral("Smith"));
        const QString path = folder.sandbox.path(file);
        // The result is ignored on purpose, since the file need not exist; it only has to be out
        // of the way for the pipe or the link.
        QFile::remove(path);
        if (pipe) {
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else {
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
        }
        Prompts::queueAnswers({PromptAnswer::Ok});
        {
            frmLogin login(nullptr, std::make_unique<StartUpWork>(folder.sandbox.folder()));
            login.Form_Load();
            // Login is on although the file could not be read, so the trouble does not stop the
            // user from signing in.
            QVERIFY(login.findChild<QPushButton*>(QStringLiteral("cmdOK"))->isEnabled());
        }
        QCOMPARE(asked().size(), 1);
        QVERIFY2(asked().constFirst().text.startsWith(told) && asked().constFirst().text.contains(path),
                 qPrintable(asked().constFirst().text));
        QCOMPARE(m_quits, 0);
        QVERIFY(Database::connection().isOpen());
        // QFileInfo follows a link, so isFile is false for the pipe and for the link to the device
        // alike. An ordinary file in that place would mean that the program had replaced what it
        // found there.
        const QFileInfo left(path);
        QCOMPARE(left.isSymLink(), !pipe);
        QCOMPARE(left.isFile(), false);
    }

    // A settings file that is a link is named at each start, once, with what does not happen because
    // of it, and the counter it cannot keep does not make each start compact.
    void linkedSettingsAreNamedAndDoNotCompactEveryStart()
    {
        ProgramFolder folder;
        folder.addUser(1, QStringLiteral("dana"), QStringLiteral("pw"), QStringLiteral("Dana"),
                       QStringLiteral("Smith"));
        const QString ini = dueForCompaction(folder);
        QTemporaryDir elsewhere;
        const QString real = QDir(elsewhere.path()).filePath(QStringLiteral("JVQUtil.ini"));
        // The real file moves to another folder and a link takes its place, so the settings can
        // still be read through the link, with the compaction due at 41.
        QVERIFY(QFile::rename(ini, real));
        QVERIFY(QFile::link(real, ini));
        // Three starts in a row, each with a log of its own. Exactly one message each time means
        // that none of them reported a compaction, although the counter says at each start that
        // one is due.
        for (int start = 0; start < 3; ++start) {
            Prompts::clearLog();
            Prompts::queueAnswers({PromptAnswer::Ok});
            {
                frmLogin login(nullptr, std::make_unique<StartUpWork>(folder.sandbox.folder()));
                login.Form_Load();
                QVERIFY(login.findChild<QPushButton*>(QStringLiteral("cmdOK"))->isEnabled());
            }
            QCOMPARE(asked().size(), 1);
            QVERIFY2(asked().constFirst().text.startsWith(
                         QStringLiteral("Korvane cannot write its settings file: '%1' is a link to another file.")
                             .arg(ini)) &&
                         asked().constFirst().text.contains(QStringLiteral("routine maintenance of the database")),
                     qPrintable(asked().constFirst().text));
            QVERIFY(Database::connection().isOpen());
        }
        // The counter is neither raised nor reset, so the file behind the link was not written to.
        QCOMPARE(IniFile::value(real, QStringLiteral("Support"), QStringLiteral("CompData")),
                 std::optional<QString>(QStringLiteral("41")));
        // Saving by renaming a new file over the old name would have turned the link into an
        // ordinary file.
        QVERIFY(QFileInfo(ini).isSymLink());
        QCOMPARE(m_quits, 0);
    }

    void leftoversOfAKilledRunAreRemovedAtStart()
    {
        ProgramFolder folder;
        folder.addUser(1, QStringLiteral("dana"), QStringLiteral("pw"), QStringLiteral("Dana"),
                       QStringLiteral("Smith"));
        // The working name is the database's path, a dot, six characters and ".part". The two
        // names below lack the middle part or have another ending, so a pattern that is too wide
        // would delete them.
        const QStringList leftovers{folder.path() + QStringLiteral(".a1B2c3.part")};
        // Only the working name every copy has is ours: the name an older compaction gave its copy is not.
        const QStringList notOurs{folder.path() + QStringLiteral(".part"), folder.path() + QStringLiteral("Save")};
        for (const QString& path : leftovers + notOurs) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray(4096, 'x'));
        }
        frmLogin login;
        login.Form_Load();
        // The clearing away is silent; the user has nothing to decide.
        QVERIFY(asked().isEmpty());
        for (const QString& path : leftovers) {
            QVERIFY2(!QFile::exists(path), qPrintable(path));
        }
        for (const QString& path : notOurs) {
            QVERIFY2(QFile::exists(path), qPrintable(path));
        }
    }

    void birthdays_data()
    {
        QTest::addColumn<QDate>("birth");
        // The first of six stored dates; the test fills in the other five a year apart.
        QTest::addColumn<QDate>("firstStored");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<bool>("greeted");
        QTest::addColumn<QDate>("nextBirthday");
        QTest::addColumn<int>("age");
        // The stored date is today, so the user is greeted, the age becomes 2026 - 1980 = 46 and
        // the next date moves on a year.
        QTest::newRow("the birthday itself")
            << QDate(1980, 6, 20) << QDate(2026, 6, 20) << QDate(2026, 6, 20) << true << QDate(2027, 6, 20) << 46;
        // One day short of the stored date nothing is written: the age stays at the 40 that
        // addUser stored, although the birth date would give 45.
        QTest::newRow("the day before") << QDate(1980, 6, 20) << QDate(2026, 6, 20) << QDate(2026, 6, 19) << false
                                        << QDate(2026, 6, 20) << 40;
        // The stored dates begin in 2023 and three birthdays have been missed besides that one's
        // year count: on 1 July 2026 the last was 20 June 2026, so there is a single greeting, the
        // age is 46 and the next date is in 2027.
        QTest::newRow("away for three years")
            << QDate(1980, 6, 20) << QDate(2023, 6, 20) << QDate(2026, 7, 1) << true << QDate(2027, 6, 20) << 46;
        // In 2027 the birthday falls on 28 February, and the user is 27. The next date is 29
        // February 2028, the true day again in a leap year.
        QTest::newRow("29 February in a common year")
            << QDate(2000, 2, 29) << QDate(2027, 2, 28) << QDate(2027, 2, 28) << true << QDate(2028, 2, 29) << 27;
    }

    void birthdays()
    {
        QFETCH(QDate, birth);
        QFETCH(QDate, firstStored);
        QFETCH(QDate, today);
        QFETCH(bool, greeted);
        QFETCH(QDate, nextBirthday);
        QFETCH(int, age);
        Testing::Sandbox sandbox;
        addUser(sandbox.db(), 4, QStringLiteral("kim"), QStringLiteral("pw"), QStringLiteral("Kim"),
                QStringLiteral("Lee"));
        QVariantList values{4, birth.toString(Qt::ISODate)};
        // For the leap-day row this stores 28 February for 2028 as well, because addYears starts
        // from 28 February 2027. The expected 29 February can therefore not be taken from the
        // stored list; it has to be worked out from the birth date.
        for (int k = 0; k < 6; ++k) {
            values << firstStored.addYears(k).toString(Qt::ISODate);
        }
        Sql::exec(QStringLiteral("INSERT INTO Trainee_Dates (Trainee_Num, Trainee_Birthday, Trainee_Log_Date1, "
                                 "Trainee_Log_Date2, Trainee_Log_Date3, Trainee_Log_Date4, Trainee_Log_Date5, "
                                 "Trainee_Log_Date6) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                  values);
        // The day is passed in and not read from the clock, so the rows hold whenever the test
        // runs.
        QCOMPARE(SignInLogic::checkBirthdate(sandbox.db(), 4, today), greeted);
        QCOMPARE(
            Sql::scalar(QStringLiteral("SELECT Trainee_Log_Date1 FROM Trainee_Dates WHERE Trainee_Num = 4")).toString(),
            nextBirthday.toString(Qt::ISODate));
        QCOMPARE(Sql::scalar(QStringLiteral("SELECT Cust_TraineeAge FROM Customers WHERE Cust_TrainerNum = 4")).toInt(),
                 age);
        // A second sign-in on the same day greets no more.
        QVERIFY(!SignInLogic::checkBirthdate(sandbox.db(), 4, today));
    }

    // A half goes to the even neighbour: 70.5 becomes 70 and 71.5 becomes 72. Rounding halves up
    // would give 71 for the first and cutting off would give 71 for the second, so the two rows
    // together rule out both.
    void metricsRoundTheHeightHalfToEven_data()
    {
        QTest::addColumn<double>("height");
        QTest::addColumn<int>("expected");
        QTest::newRow("70.5") << 70.5 << 70;
        QTest::newRow("71.5") << 71.5 << 72;
        QTest::newRow("68.2") << 68.2 << 68;
    }

    void metricsRoundTheHeightHalfToEven()
    {
        QFETCH(double, height);
        QFETCH(int, expected);
        Testing::Sandbox sandbox;
        // The sex is stored with blanks around it, and the value read must come back without them.
        Sql::exec(
            QStringLiteral("INSERT INTO Customers (Cust_TraineeID, Cust_TraineeSex, Cust_Height) VALUES (2, ' M ', ?)"),
            {height});
        const auto metrics = PersonalMetrics::read(sandbox.db(), 2);
        QVERIFY(metrics.has_value());
        QCOMPARE(metrics->height, expected);
        QCOMPARE(metrics->sex, QStringLiteral("M"));
        // A number without a row gives no value at all, not metrics filled with zeros.
        QVERIFY(!PersonalMetrics::read(sandbox.db(), 99).has_value());
    }
};

// Builds a main function with a QApplication, which the widgets need before the first is made. The
// moc output is included below because the class with Q_OBJECT is defined in a source file and not
// in a header.
QTEST_MAIN(TestSignIn)
#include "tst_signin.moc"
