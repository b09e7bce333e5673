// The change of login: the current password must be typed, a login name another user has is
// refused, the new password is stored as a hash, and the new name and password are the ones that
// sign in afterwards. A refused or cancelled change leaves the login as it was.
#include "TestSupport.h"

#include "signin/logic/SignInLogic.h"
#include "users/frmSetPassword.h"
#include "users/logic/LoginChange.h"

#include "core/Database.h"
#include "core/PasswordHash.h"
#include "core/Prompts.h"
#include "core/SignIn.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QToolButton>

using namespace Korvane;

namespace {

// The test of refused changes compares the first prompt with this text character by character, so
// a change of wording in the window has to be made here too.
const QString kQuestion = QStringLiteral(
    "You are about to permanently change your login name and or password. To change the login name, add a new name "
    "and then fill in the new password and confirm password boxes. Then click OK. To change the passwords only, add a "
    "new password and confirm password and then press OK. The change will take effect the next time you log in to "
    "Korvane.");

// Checks the stored row through the same authentication a sign-in uses, so the result rests on the
// database and not on the signed-in user held in the globals. The number is copied whatever the
// outcome, so callers check for SignedIn before they rely on it.
SignInLogic::Outcome signIn(const QString& name, const QString& password, qint32* number = nullptr)
{
    SignInLogic::Account account;
    const SignInLogic::Outcome outcome = SignInLogic::authenticate(Database::connection(), name, password, &account);
    if (number != nullptr) {
        *number = account.number;
    }
    return outcome;
}

// The stored login row of a user: name and password hash.
QStringList storedLogin(qint32 user)
{
    // Gives two texts, name first and hash second, or an empty list when the user has no row.
    // Callers that use at(0) and at(1) therefore need a user that exists.
    Sql::Query row = Sql::exec(
        QStringLiteral("SELECT Trainer_UserId, Trainer_PassWord FROM TrainerInformation WHERE Trainer_Num = ?"),
        {user});
    return row.next() ? QStringList{row.value(0).toString(), row.value(1).toString()} : QStringList();
}

} // namespace

// Qt Test runs init and cleanup around each data row, so every row starts with users 7 and 8 and a
// newly opened window. Some tests go through the window with save(), another calls LoginChange
// directly; signIn and storedLogin then show what really reached the database.
class TestChangeLogin : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<Testing::Sandbox> m_sandbox;
    // Becomes null by itself when the window is destroyed, so the delete in cleanup does no harm
    // if the window is already gone.
    QPointer<frmSetPassword> m_window;

    // The name must be the object name of a line edit in the window. With any other name findChild
    // gives null and the caller fails on using it.
    QLineEdit* box(const char* name) const { return m_window->findChild<QLineEdit*>(QLatin1String(name)); }

    // Types into the boxes and presses Save, answering the question with OK.
    void save(const QString& login, const QString& current, const QString& newPassword, const QString& confirm)
    {
        box("txtLoginName")->setText(login);
        box("txtPassword")->setText(current);
        box("txtNewPassword")->setText(newPassword);
        box("txtConfirmPassword")->setText(confirm);
        // Emptied just before the click, so that index 0 of the log is the question and index 1
        // the message that follows it.
        Prompts::clearLog();
        // The first answer is for the question, the second for the message about the result, which
        // comes after a refused change as well as after a saved one. Both must be queued before
        // the click, because the prompts are asked while it runs.
        Prompts::queueAnswers({PromptAnswer::Ok, PromptAnswer::Ok});
        m_window->findChild<QToolButton*>(QStringLiteral("imgSave"))->click();
    }

private slots:
    void initTestCase() { Testing::refuseUnexpectedPrompts(); }

    void init()
    {
        // The sandbox has to exist before the insert below, which needs its database.
        m_sandbox = std::make_unique<Testing::Sandbox>();
        // The details of these rows matter to the tests: 'Lee ' ends in a blank that the window
        // must not show, 'Bob' is in mixed case for the check against "BOB", and the passwords are
        // stored as hashes because signIn verifies them as such.
        Sql::exec(QStringLiteral("INSERT INTO TrainerInformation (Trainer_Num, Trainer_UserId, Trainer_PassWord, "
                                 "Trainer_Name, Trainer_LastName) VALUES (7, 'ann', ?, 'Ann', 'Lee '), "
                                 "(8, 'Bob', ?, 'Bob', 'Ray')"),
                  {PasswordHash::hash(QStringLiteral("secret")), PasswordHash::hash(QStringLiteral("bobs"))});
        // Set before the window is opened, since the window loads the login row of this user
        // number.
        g().glngTrainerId = 7;
        g().gstrFirstName = QStringLiteral("Ann");
        m_window = frmSetPassword::showWindow(nullptr);
    }

    void cleanup()
    {
        // The window goes first and the sandbox last, so that no window is left when its database
        // goes.
        delete m_window;
        Testing::closeLeftoverWindows();
        m_sandbox.reset();
    }

    void showsTheLoginButNeverAPassword()
    {
        QCOMPARE(m_window->windowTitle(), QStringLiteral("Password Manager"));
        QCOMPARE(m_window->findChild<QLabel*>(QStringLiteral("lblTrainerNum"))->text(), QStringLiteral("7"));
        // Two blanks stand between the names, and the blank stored after "Lee" is gone.
        QCOMPARE(m_window->findChild<QLabel*>(QStringLiteral("lblName"))->text(), QStringLiteral("Ann  Lee"));
        QCOMPARE(box("txtLoginName")->text(), QStringLiteral("ann"));
        for (const char* name : {"txtPassword", "txtNewPassword", "txtConfirmPassword"}) {
            QVERIFY(box(name)->text().isEmpty());
            QCOMPARE(box(name)->echoMode(), QLineEdit::Password);
            QVERIFY(!box(name)->isReadOnly());
            QCOMPARE(box(name)->maxLength(), 24);
        }
        QCOMPARE(m_window->statusText(), QStringLiteral("Edit information then save."));
        QCOMPARE(frmSetPassword::showWindow(nullptr), m_window.data()); // one window

        // A user without a login row sees an empty window.
        delete m_window;
        // User 99 has no row. The open window had to be deleted first: showWindow would have
        // returned it again, still filled for user 7.
        g().glngTrainerId = 99;
        m_window = frmSetPassword::showWindow(nullptr);
        QVERIFY(box("txtLoginName")->text().isEmpty());
        QCOMPARE(m_window->statusText(), QStringLiteral("Status"));
    }

    // Each row gives the four boxes and the message expected. Several rows break more than one
    // rule on purpose, which fixes the order in which the checks speak.
    void refusedChangeKeepsTheLogin_data()
    {
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("newPassword");
        QTest::addColumn<QString>("confirm");
        QTest::addColumn<QString>("message");
        const QString blank = QStringLiteral("The new password and confirm password text boxes cannot be blank.");
        const QString match =
            QStringLiteral("The new password and confirm password text boxes must match and fields cannot be blank.");
        // The two passwords also differ here, yet the message about blank boxes is expected, so
        // that check comes before the comparison.
        QTest::newRow("new password empty") << "ann"
                                            << "secret"
                                            << ""
                                            << "x" << blank;
        // The login name is blank as well, but the blank password is reported first. Three blanks
        // count as blank, not as a password.
        QTest::newRow("confirm only blanks") << "   "
                                             << "secret"
                                             << "x"
                                             << "   " << blank;
        QTest::newRow("passwords differ") << "ann"
                                          << "secret"
                                          << "one"
                                          << "two" << match;
        // A blank login name gets the same message as differing passwords, although "new" and
        // "new" match.
        QTest::newRow("login name blank") << "  "
                                          << "secret"
                                          << "new"
                                          << "new" << match;
        // Just the capital S differs from the stored "secret", so the current password is compared
        // with regard to case.
        QTest::newRow("wrong current password")
            << "ann"
            << "Secret"
            << "new"
            << "new"
            << "The current password is not correct. Please type the password you sign in with; nothing has been "
               "changed.";
        // An empty current password is treated as a wrong one and gets no message of its own.
        QTest::newRow("no current password")
            << "ann"
            << ""
            << "new"
            << "new"
            << "The current password is not correct. Please type the password you sign in with; nothing has been "
               "changed.";
        // User 8 is stored as "Bob". Names are compared without regard to case, so "BOB" is taken.
        QTest::newRow("another user's login name, other case")
            << "BOB"
            << "secret"
            << "new"
            << "new"
            << "Another user already signs in with this login name. Please choose a different login name; nothing has "
               "been changed.";
    }

    void refusedChangeKeepsTheLogin()
    {
        QFETCH(QString, login);
        QFETCH(QString, current);
        QFETCH(QString, newPassword);
        QFETCH(QString, confirm);
        QFETCH(QString, message);
        const QStringList before = storedLogin(7);
        save(login, current, newPassword, confirm);

        const QList<PromptRequest> asked = Prompts::log();
        // Two prompts even for a refused change: the question is asked first, and the boxes are
        // checked after it is answered with OK.
        QCOMPARE(asked.size(), 2);
        QCOMPARE(asked.at(0).text, kQuestion);
        QCOMPARE(asked.at(1).kind, PromptKind::Message);
        QCOMPARE(asked.at(1).title, QStringLiteral("Korvane"));
        QCOMPARE(asked.at(1).text, message);
        QCOMPARE(storedLogin(7), before);
        // The unchanged row is not taken as enough; the old name and password must still sign in.
        QCOMPARE(signIn(QStringLiteral("ann"), QStringLiteral("secret")), SignInLogic::Outcome::SignedIn);
    }

    // Fills the boxes itself instead of calling save(), which would answer the question with OK.
    // The login box keeps the "ann" it was opened with, so apart from the Cancel this change would
    // be accepted.
    void cancelledChangeKeepsTheLogin()
    {
        const QStringList before = storedLogin(7);
        box("txtPassword")->setText(QStringLiteral("secret"));
        box("txtNewPassword")->setText(QStringLiteral("new"));
        box("txtConfirmPassword")->setText(QStringLiteral("new"));
        Prompts::queueAnswers({PromptAnswer::Cancel});
        m_window->imgSave_Click();
        // Just the question was asked; after Cancel no message follows.
        QCOMPARE(Prompts::log().size(), 1);
        QCOMPARE(storedLogin(7), before);
    }

    // The new password is compared with its confirmation and stored exactly as typed, as the
    // sign-in checks it: whatever the change accepts, the user can sign in with.
    void changedPasswordAlwaysSignsIn_data()
    {
        // The outcome is held as an int, and the test casts the result of LoginChange::save in the
        // same way before comparing.
        QTest::addColumn<QString>("newPassword");
        QTest::addColumn<QString>("confirm");
        QTest::addColumn<int>("outcome");
        const int saved = int(LoginChange::Outcome::Saved);
        const int notMatching = int(LoginChange::Outcome::NotMatching);
        // clang-format off
        QTest::newRow("same")                       << "run fast"   << "run fast"   << saved;
        // Blanks around a password belong to it: both boxes agree, so it is accepted with them.
        QTest::newRow("same, blanks around")        << " run fast " << " run fast " << saved;
        // Trimming before the comparison would make this row and the next one match, and the user
        // would then not know which form had been stored.
        QTest::newRow("blank after the new one")    << "run fast "  << "run fast"   << notMatching;
        QTest::newRow("blank before the confirmed") << "run fast"   << " run fast"  << notMatching;
        QTest::newRow("case differs")               << "Run fast"   << "run fast"   << notMatching;
        // The two boxes agree, but a password of blanks alone is still refused, with the outcome
        // for blank passwords.
        QTest::newRow("blanks only")                << "  "         << "  "         << int(LoginChange::Outcome::PasswordsBlank);
        // clang-format on
    }

    void changedPasswordAlwaysSignsIn()
    {
        QFETCH(QString, newPassword);
        QFETCH(QString, confirm);
        QFETCH(int, outcome);
        // Goes straight to the logic without window or prompts. The request holds user number,
        // login name, current password, new password and confirmation, in that order.
        const LoginChange::Request request{7, QStringLiteral("ann"), QStringLiteral("secret"), newPassword, confirm};
        QCOMPARE(int(LoginChange::save(m_sandbox->db(), request)), outcome);
        // After a refusal the old password must still work, so the expected one depends on the
        // outcome.
        const QString signsIn = outcome == int(LoginChange::Outcome::Saved) ? newPassword : QStringLiteral("secret");
        QCOMPARE(signIn(QStringLiteral("ann"), signsIn), SignInLogic::Outcome::SignedIn);
        // Tries the near misses too. For " run fast " saved, "run fast" and "secret" must fail,
        // while the confirmation equals the new password and is skipped. For "run fast " refused,
        // "secret" signs in and neither form of the new one does.
        for (const QString& other : {newPassword.trimmed(), confirm, QStringLiteral("secret")}) {
            if (other != signsIn) {
                QCOMPARE(signIn(QStringLiteral("ann"), other), SignInLogic::Outcome::WrongPassword);
            }
        }
    }

    void newLoginSignsInAndTheOldDoesNot_data()
    {
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("newPassword");
        QTest::addColumn<QString>("confirm");
        QTest::newRow("name and password with blanks around it") << "annie"
                                                                 << " run fast "
                                                                 << " run fast ";
        // Without regard to case this is the user's own stored name, so the check for a taken name
        // must leave out the user's own row.
        QTest::newRow("own name in capitals") << "ANN"
                                              << "pw"
                                              << "pw";
        // An apostrophe would end a text put straight into an SQL statement, so these values must
        // reach the database intact both when saved and when signing in.
        QTest::newRow("apostrophes") << "o'neil"
                                     << "it's"
                                     << "it's";
    }

    void newLoginSignsInAndTheOldDoesNot()
    {
        QFETCH(QString, login);
        QFETCH(QString, newPassword);
        QFETCH(QString, confirm);
        save(login, QStringLiteral("secret"), newPassword, confirm);

        QCOMPARE(Prompts::log().size(), 2);
        QCOMPARE(Prompts::log().at(1).text, QStringLiteral("Information saved successfully. "));
        qint32 number = 0;
        QCOMPARE(signIn(login, confirm, &number), SignInLogic::Outcome::SignedIn);
        QCOMPARE(number, 7);
        // Asks just for "not signed in", because the reason can differ by row: after "annie" the
        // name "ann" is gone, after "ANN" the name differs in case alone.
        QVERIFY(signIn(QStringLiteral("ann"), QStringLiteral("secret")) != SignInLogic::Outcome::SignedIn);
        QVERIFY(signIn(login, QStringLiteral("secret")) != SignInLogic::Outcome::SignedIn);
        const QStringList stored = storedLogin(7);
        QCOMPARE(stored.at(0), login);
        // The prefix shows that a hash was stored and not the text typed.
        QVERIFY(stored.at(1).startsWith(QStringLiteral("$argon2id$")));
        // Proves that the update was limited to the row of user 7.
        QCOMPARE(signIn(QStringLiteral("Bob"), QStringLiteral("bobs")), SignInLogic::Outcome::SignedIn);
        // The user stays signed in as before; the password boxes are empty again.
        QCOMPARE(g().glngTrainerId, 7);
        QCOMPARE(g().gstrFirstName, QStringLiteral("Ann"));
        for (const char* name : {"txtPassword", "txtNewPassword", "txtConfirmPassword"}) {
            QVERIFY(box(name)->text().isEmpty());
        }
    }
};

// Supplies main with a QApplication, which the windows need. The class is declared in a .cpp file,
// so its moc output has to be included below it.
QTEST_MAIN(TestChangeLogin)
#include "tst_changelogin.moc"
