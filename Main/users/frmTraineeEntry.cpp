#include "frmTraineeEntry.h"
#include "ui_UserRecordWindow.h"

#include "frmMessageBox.h"
#include "signin/MainWindowOpener.h"
#include "users/NewTraineeSetup.h"

#include "core/Clock.h"
#include "core/Database.h"
#include "core/ErrorFrame.h"
#include "core/Shutdown.h"
#include "core/SignIn.h"

#include <QScopedValueRollback>

namespace Korvane {
namespace {

const QString kModule = QStringLiteral("frmtraineeEntry");

} // namespace

frmTraineeEntry::frmTraineeEntry(QWidget* parent)
    : UserRecordWindow({QStringLiteral("frmTraineeEntry"), QStringLiteral("New User Information"),
                        QStringLiteral("Saves your new user information and opens Korvane for you."),
                        UserRecordChecks::CheckRules::newUser(), false},
                       parent)
{
    Form_Load();
}

frmTraineeEntry::~frmTraineeEntry() = default;

void frmTraineeEntry::Form_Load()
{
    ErrorFrame frame(kModule, QStringLiteral("Form_Load"));
    frame.run([&] {
        m_ui->txtTraineeID->clear();
        setTinted(m_ui->txtTraineeID, true);
        setStatus(QStringLiteral("Please enter your new user information and press save....."));
        ClearForm();
        EnableControls();
        if (GenerateWorkOutId()) {
            showUserNumber();
        }
        m_ui->mnuSave->setEnabled(true);
        m_ui->txtTraineeID->setEnabled(false);
    });
}

bool frmTraineeEntry::GenerateWorkOutId()
{
    ErrorFrame frame(QStringLiteral("frmTraineeEntry"), QStringLiteral("GenerateWorkOutId"));
    return frame.run([&] {
        m_userNumber = frame.step([] { return NewUserStore::nextUserNumber(Database::connection()); });
        g().glngTrainerId = m_userNumber;
    });
}

void frmTraineeEntry::showUserNumber()
{
    m_ui->txtTraineeID->setText(m_userNumber > 0 ? QString::number(m_userNumber) : QString());
}

NewUserRecord frmTraineeEntry::newUser() const
{
    NewUserRecord user;
    static_cast<UserRecord&>(user) = record();
    user.userNumber = m_userNumber;
    user.loginName = g().gstrLoginUserId;
    user.password = g().gstrLoginPassword;
    return user;
}

void frmTraineeEntry::imgExit_Click()
{
    if (m_saving) {
        return;
    }
    QScopedValueRollback<bool> saving(m_saving, true);
    // Without a user number nothing may be stored: choose it again, and stop when that fails too.
    if (m_userNumber <= 0) {
        if (!GenerateWorkOutId()) {
            return;
        }
        showUserNumber();
    }
    if (!checkRequiredFields()) {
        return;
    }
    g().gblnDeleteTrainee = false;
    Process();
}

void frmTraineeEntry::Process()
{
    const NewUserRecord user = newUser();
    const QSqlDatabase db = Database::connection();

    ErrorFrame frame(kModule, QStringLiteral("Process"));
    NewUserStore::Outcome outcome = NewUserStore::Outcome::Saved;
    if (!frame.run([&] { outcome = frame.step([&] { return NewUserStore::save(db, user, Clock::today()); }); })) {
        return; // nothing was stored; the window keeps what was typed
    }
    switch (outcome) {
    case NewUserStore::Outcome::LoginNameTaken:
        frmMessageBox::DisplayMessage(
            QStringLiteral("Another user already signs in with this user name. Please choose Close from the File menu "
                           "and start again with a different user name."),
            QStringLiteral("Korvane"));
        return;
    case NewUserStore::Outcome::NameTaken:
        frmMessageBox::DisplayMessage(QStringLiteral("There is already a trainee with this First and last name"),
                                      QStringLiteral("Korvane"));
        return;
    case NewUserStore::Outcome::Saved:
        break;
    }

    const SignInValues before = g();
    g().glngTrainerId = user.userNumber;
    g().gstrFirstName = user.firstName.trimmed();
    g().gstrLastName = user.lastName.trimmed();
    g().gintTraineeAge = static_cast<qint16>(user.age);
    g().gstrTraineeSex = user.sex;
    g().glngTraineeHeight = user.heightFeet * 12 + user.heightInches;
    const std::optional<Provisioning::Switches> switches =
        NewTraineeSetup(this, user.userNumber, g().gstrFirstName, g().gstrLastName);
    if (!switches) {
        // The user's own rows were stored before the copies failed: take them back, so that the
        // new user is either complete or not there at all.
        g().glngTrainerId = before.glngTrainerId;
        g().gstrFirstName = before.gstrFirstName;
        g().gstrLastName = before.gstrLastName;
        g().gintTraineeAge = before.gintTraineeAge;
        g().gstrTraineeSex = before.gstrTraineeSex;
        g().glngTraineeHeight = before.glngTraineeHeight;
        ErrorFrame undo(kModule, QStringLiteral("Process"));
        if (undo.run([&] { undo.step([&] { NewUserStore::remove(db, user.userNumber); }); })) {
            frmMessageBox::DisplayMessage(QStringLiteral("Your new user could not be set up, so nothing was saved. "
                                                         "Please press save to try again."),
                                          QStringLiteral("Korvane"));
        }
        return;
    }

    g().gstrTraineeMode.clear();
    g().gstrLoginPassword.clear();
    showMainWindow(*switches);
    closeNow();
}

void frmTraineeEntry::mnuExit_Click()
{
    if (m_saving) {
        return;
    }
    g().gstrLoginPassword.clear();
    closeNow();
    Shutdown::quitProgram();
}

} // namespace Korvane
