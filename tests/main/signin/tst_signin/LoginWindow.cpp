// The login window: signing in, a refused password, the offer of a new account with its confirmation
// and disclaimer, and the start's pictures.
#include "TestSignIn.h"

#include "TestSupport.h"

#include "shell/MainWindowOpener.h"
#include "shell/frmMain.h"
#include "signin/frmLogin.h"
#include "signin/vadOdaZevizaradu.h"
#include "users/frmTraineeEntry.h"

#include "core/Clock.h"
#include "core/Database.h"
#include "core/Prompts.h"
#include "core/SignIn.h"
#include "dialogs/PromptDialogs.h"
#include "look/ProgramPictures.h"
#include "users/logic/Birthdays.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>

#include <QTimer>

// Drives the login window from typed name and password to one of its outcomes: the main window, a
// refusal, a new account or the end of the program. Message answers are queued before the click
// that raises the message, and the log of asked prompts is checked afterwards. The modal
// disclaimer is instead answered by a timer started before the click. Results are read from the
// shared sign-in values in g() and from the fixture's counters of quits and new accounts, which
// add up within a test.
void TestSignIn::knownUserSignsIn_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("typed");
    QTest::newRow("name without regard to case") << "dana"
                                                 << "DANA";
    QTest::newRow("name with an apostrophe") << "O'Neil"
                                             << "O'Neil";
}

// The password holds an apostrophe in both rows, so a quote in either box must reach the user
// lookup as plain text. Signing in then fills g(), hides the login window and emits signedIn,
// which the test connects to the main window as the program's start would need to.
void TestSignIn::knownUserSignsIn()
{
    QFETCH(QString, stored);
    QFETCH(QString, typed);
    ProgramFolder folder;
    folder.addUser(3, stored, QStringLiteral("s3cret'pw"), QStringLiteral("Dana"), QStringLiteral("Smith"));
    frmLogin login;
    connect(&login, &frmLogin::signedIn, &showMainWindow);
    login.Form_Load();
    login.show();
    type(login, typed, QStringLiteral("s3cret'pw"));
    login.cmdOK_Click();

    QVERIFY(asked().isEmpty());
    QCOMPARE(g().glngTrainerId, 3);
    QCOMPARE(g().gstrFirstName, QStringLiteral("Dana"));
    // The age is the one addUser stored with the record.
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

// A known name with a wrong password must stop at one message. Were it treated like an unknown
// name, the window would go on to the password confirmation and could open a second account for
// the same person.
void TestSignIn::wrongPasswordIsRefusedAndOffersNoAccount()
{
    ProgramFolder folder;
    folder.addUser(1, QStringLiteral("dana"), QStringLiteral("right"), QStringLiteral("Dana"), QStringLiteral("Smith"));
    frmLogin login;
    login.Form_Load();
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

void TestSignIn::emptyBoxesOnlyShowTheMessage()
{
    ProgramFolder folder;
    frmLogin login;
    Prompts::queueAnswers({PromptAnswer::Ok}); // the first-run welcome
    login.Form_Load();
    // A value no sign-in here would set: finding 9 again at the end shows that the refused click
    // left the sign-in values alone.
    g().glngTrainerId = 9;
    // Drops the welcome from the log, so that constFirst below is the message about the empty
    // boxes.
    Prompts::clearLog();
    Prompts::queueAnswers({PromptAnswer::Ok});
    type(login, QStringLiteral("dana"), QString());
    login.cmdOK_Click();
    QCOMPARE(asked().constFirst().text, QStringLiteral("Please fill out the user name and the password and press OK!"));
    QCOMPARE(g().glngTrainerId, 9);
}

// Walks one window through its states: the first OK with an unknown name switches it to
// confirming, a mismatch keeps it there, and a match opens the disclaimer, whose acceptance hands
// the name and password to the new-account opener. The same cmdOK_Click serves each step, so the
// order of the clicks matters.
void TestSignIn::unknownNameLeadsThroughConfirmationAndDisclaimer()
{
    ProgramFolder folder;
    frmLogin login;
    // The folder has no users, so Form_Load raises the first-run welcome and needs an answer.
    Prompts::queueAnswers({PromptAnswer::Ok});
    login.Form_Load();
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
    // Differs from the first entry only in the case of its first letter: unlike login names,
    // passwords are compared with regard to case.
    confirm->setText(QStringLiteral("pa55word"));
    login.cmdOK_Click();
    // The log was not cleared since the confirmation request, so the newest entry is the one to
    // read.
    QCOMPARE(asked().constLast().text, QStringLiteral("Passwords do not match. "));
    QVERIFY(confirm->text().isEmpty());
    QVERIFY(login.confirmingPassword());

    confirm->setText(QStringLiteral("Pa55word"));
    bool nextWasDisabled = false;
    // The click below does not return while the modal disclaimer is open. A zero timer started
    // beforehand fires inside the disclaimer's own event loop, where it can be found as the active
    // modal widget and answered; started after the click, it would come too late.
    QTimer::singleShot(0, this, [&] {
        auto* disclaimer = qobject_cast<vadOdaZevizaradu*>(QApplication::activeModalWidget());
        QVERIFY(disclaimer);
        auto* next = disclaimer->findChild<QPushButton*>(QStringLiteral("cmdActions_1"));
        // Read before the box is ticked, since ticking it is what enables the button.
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
    QVERIFY(login.findChild<QLineEdit*>(QStringLiteral("txtPassword"))->text().isEmpty());
    QCOMPARE(g().gstrTraineeMode, QStringLiteral("New"));
}

void TestSignIn::confirmationBoxTakesTheFocusAfterEachMessage()
{
    ProgramFolder folder;
    frmLogin login;
    Prompts::queueAnswers({PromptAnswer::Ok});
    login.Form_Load();
    login.show();
    // Qt gives keyboard focus only within the active window, so focusWidget would prove nothing
    // before this.
    QVERIFY(Testing::waitUntilActive(&login));
    type(login, QStringLiteral("sam"), QStringLiteral("Pa55word"));
    auto* ok = login.findChild<QPushButton*>(QStringLiteral("cmdOK"));
    auto* confirm = login.findChild<QLineEdit*>(QStringLiteral("txtConfirm"));
    // The program's real message window, answered by its buttons.
    Prompts::setBackend(CommonGui::showPrompt);
    const auto restore = qScopeGuard([] { Testing::refuseUnexpectedPrompts(); });

    // Arranged before the click, because the click stays inside the message window until a button
    // closes it.
    pressInNextMessage("cmdOK_0"); // OK to "Please confirm your password..."
    QTest::mouseClick(ok, Qt::LeftButton);
    QVERIFY(login.confirmingPassword());
    // Retries while events run, as focus can move only after the message window has closed.
    QTRY_COMPARE(QApplication::focusWidget(), confirm);

    confirm->setText(QStringLiteral("pa55word"));
    pressInNextMessage("cmdOK_2"); // OK to "Passwords do not match. "
    QTest::mouseClick(ok, Qt::LeftButton);
    QTRY_COMPARE(QApplication::focusWidget(), confirm);
}

void TestSignIn::newAccountIsSavedProvisionedAndSignsIn()
{
    ProgramFolder folder;
    // With one user already present there is no first-run welcome, and the new account must
    // receive a number other than 1.
    folder.addUser(1, QStringLiteral("dana"), QStringLiteral("pw"), QStringLiteral("Dana"), QStringLiteral("Smith"));
    // Opens the real entry window in place of the fixture's counting, so that saving, provisioning
    // and signing in run together.
    frmLogin::setNewAccountOpener([](const QString& loginName, const QString& password) {
        auto* entry = new frmTraineeEntry(loginName, password);
        connect(entry, &frmTraineeEntry::signedIn, &showMainWindow);
        entry->show();
    });
    frmLogin login;
    login.Form_Load();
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
    countNewAccounts();

    // The opener keeps no pointer to its window, so it is sought among the visible top-level
    // windows. QPointer turns null when the window is deleted, which the wait after saving relies
    // on.
    QPointer<frmTraineeEntry> entry;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* candidate = qobject_cast<frmTraineeEntry*>(window); candidate && candidate->isVisible()) {
            entry = candidate;
        }
    }
    QVERIFY(entry);
    // Fills a field by object name, whether it is a line edit or, failing that, a combo box.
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
    QTRY_VERIFY(entry.isNull());
    QVERIFY(frmMain::instance()->isVisible());
    const qint32 number = g().glngTrainerId;
    QVERIFY(number > 1);
    QVERIFY(Sql::scalar(QStringLiteral("SELECT count(*) FROM DefaultExercises WHERE Exercise_TrainerNum = ?"), {number})
                .toInt() > 80);

    // Hiding the main window and resetting g() removes what the first sign-in left, so the checks
    // below can pass only through a fresh sign-in from the database. The name is typed in lower
    // case this time.
    frmMain::instance()->hide();
    g() = SignInValues();
    frmLogin again;
    connect(&again, &frmLogin::signedIn, &showMainWindow);
    again.Form_Load();
    type(again, QStringLiteral("sam lee"), QStringLiteral("run 5k"));
    again.cmdOK_Click();
    QCOMPARE(g().glngTrainerId, number);
    QCOMPARE(g().gstrFirstName, QStringLiteral("Sam"));
    QVERIFY(frmMain::instance()->isVisible());
    QCOMPARE(m_quits, 0);
}

// Covers both ways out: Cancel on the offer itself, then the disclaimer's other button after a
// matching confirmation. The quits are counted rather than carried out, so the test goes on after
// the first, and the count reaches 2.
void TestSignIn::refusingTheOfferOrTheDisclaimerEndsTheProgram()
{
    ProgramFolder folder;
    folder.addUser(1, QStringLiteral("dana"), QStringLiteral("pw"), QStringLiteral("Dana"), QStringLiteral("Smith"));
    frmLogin login;
    login.Form_Load();
    Prompts::queueAnswers({PromptAnswer::Cancel});
    type(login, QStringLiteral("stranger"), QStringLiteral("pw"));
    login.cmdOK_Click();
    QVERIFY(asked().constFirst().text.startsWith(QStringLiteral("The user name and password you have entered")));
    QCOMPARE(m_quits, 1);

    frmLogin second;
    Prompts::queueAnswers({PromptAnswer::Ok});
    type(second, QStringLiteral("stranger"), QStringLiteral("pw"));
    second.cmdOK_Click();
    second.findChild<QLineEdit*>(QStringLiteral("txtConfirm"))->setText(QStringLiteral("pw"));
    QTimer::singleShot(0, this, [] {
        auto* disclaimer = qobject_cast<vadOdaZevizaradu*>(QApplication::activeModalWidget());
        QVERIFY(disclaimer);
        // Ticked here too, so that the quit comes from the button pressed and not from a missing
        // agreement.
        disclaimer->findChild<QCheckBox*>(QStringLiteral("chkShowAtStartup"))->setChecked(true);
        disclaimer->findChild<QPushButton*>(QStringLiteral("cmdActions_0"))->click();
    });
    second.cmdOK_Click();
    QCOMPARE(m_quits, 2);
    QCOMPARE(m_newAccounts, 0);
}

// The pictures of the start are drawn when the program is built: the banner shows its colour and
// its white name at each screen's ratio, and the icon has each of its sizes.
void TestSignIn::picturesOfTheStartAreDrawn_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("ordinary screen") << qreal(1);
    QTest::newRow("dense screen") << qreal(2);
}

void TestSignIn::picturesOfTheStartAreDrawn()
{
    QFETCH(qreal, ratio);
    const QPixmap banner = ProgramPictures::loginBanner(ratio);
    QCOMPARE(banner.deviceIndependentSize(), QSizeF(340, 70));
    // At ratio 2 the banner has 680 by 140 pixels but still takes up 340 by 70 on screen.
    QCOMPARE(banner.size(), QSize(340, 70) * ratio);
    const QImage pixels = banner.toImage();
    QCOMPARE(pixels.pixelColor(2, 2), QColor(0x0b, 0x4f, 0x6c));
    const int middle = pixels.height() / 2;
    // Counts pure white pixels along the middle row, where the name must cross; blended edge
    // pixels do not count. The threshold grows with the ratio: more than 10 at ratio 1, more than
    // 20 at ratio 2.
    int white = 0;
    for (int x = 0; x < pixels.width(); ++x) {
        white += pixels.pixelColor(x, middle) == QColor(Qt::white) ? 1 : 0;
    }
    QVERIFY2(white > 10 * ratio, "the banner shows no name");

    const QIcon icon = ProgramPictures::icon();
    for (const int size : {16, 24, 32, 48, 64, 128}) {
        QVERIFY2(icon.availableSizes().contains(QSize(size, size)), qPrintable(QString::number(size)));
    }
    const QImage small = icon.pixmap(QSize(16, 16), 1).toImage();
    // The corner must be fully transparent and a point near the top centre fully opaque, so
    // neither an empty picture nor a filled square passes.
    QCOMPARE(small.pixelColor(0, 0).alpha(), 0);
    QCOMPARE(small.pixelColor(8, 3).alpha(), 255);

    // Form_Load is not called: the banner must be in place once the window is constructed.
    frmLogin login;
    const QPixmap shown = login.findChild<QLabel*>(QStringLiteral("Image1"))->pixmap();
    QCOMPARE(shown.deviceIndependentSize(), QSizeF(340, 70));
}
