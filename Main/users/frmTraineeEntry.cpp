/*
 * Runs the window that turns a newly typed login into a stored, signed-in user. Construction
 * prepares the form, draws a provisional user number and hashes the password. A save then checks
 * the boxes, hands record, login name and hash to NewTraineeSetup, and on success copies the
 * user's data into the shared state behind g() before signedIn goes out. The number shown before
 * the save is only a proposal: the store may give another, and the window then adopts it.
 */
#include "frmTraineeEntry.h"
#include "ui_UserRecordWindow.h"

#include "dialogs/frmMessageBox.h"
#include "users/NewTraineeSetup.h"

#include "core/Clock.h"
#include "core/Database.h"
#include "core/ErrorFrame.h"
#include "core/PasswordHash.h"
#include "core/Shutdown.h"
#include "core/SignIn.h"

#include <QScopedValueRollback>

namespace Korvane {
namespace {

const QString kModule = QStringLiteral("frmtraineeEntry");

} // namespace

frmTraineeEntry::frmTraineeEntry(const QString& loginName, const QString& password, QWidget* parent)
    : UserRecordWindow({QStringLiteral("frmTraineeEntry"), QStringLiteral("New User Information"),
                        QStringLiteral("Saves your new user information and opens Korvane for you."),
                        UserRecordChecks::CheckRules::newUser(), false},
                       parent),
      m_loginName(loginName)
{
    Form_Load(password);
}

frmTraineeEntry::~frmTraineeEntry() = default;

void frmTraineeEntry::Form_Load(const QString& password)
{
    ErrorFrame frame(kModule, QStringLiteral("Form_Load"));
    frame.run([&] {
        m_ui->txtTraineeID->clear();
        setTinted(m_ui->txtTraineeID, true);
        setStatus(QStringLiteral("Please enter your new user information and press save....."));
        ClearForm();
        EnableControls();
        // A failed draw does not keep the window from opening: m_userNumber stays 0 and the save
        // draws again.
        if (GenerateWorkOutId()) {
            showUserNumber();
        }
        m_ui->mnuSave->setEnabled(true);
        m_ui->txtTraineeID->setEnabled(false);
        // Only the hash of the typed password is kept.
        m_passwordHash = frame.step([&] { return PasswordHash::hash(password); });
    });
}

bool frmTraineeEntry::GenerateWorkOutId()
{
    ErrorFrame frame(QStringLiteral("frmTraineeEntry"), QStringLiteral("GenerateWorkOutId"));
    return frame.run([&] {
        // The number is only looked up, not reserved, so two windows open at once can be offered
        // the same one.
        m_userNumber = frame.step([] { return NewUserStore::nextUserNumber(Database::connection()); });
        g().glngTrainerId = m_userNumber;
    });
}

void frmTraineeEntry::showUserNumber()
{
    UserRecordWindow::showUserNumber(m_userNumber);
}

NewUserRecord frmTraineeEntry::newUser() const
{
    NewUserRecord user;
    // Assigns the whole UserRecord part at once, userNumber included, so the window's own number
    // has to be set after it.
    static_cast<UserRecord&>(user) = record();
    user.userNumber = m_userNumber;
    user.loginName = m_loginName;
    user.passwordHash = m_passwordHash;
    return user;
}

void frmTraineeEntry::imgExit_Click()
{
    if (m_saving) {
        return;
    }
    // Blocks a second save or an exit while this one runs, and is reset on each return path, so
    // that a refused save can be tried again.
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
    const std::optional<NewUserStore::Created> created = NewTraineeSetup(this, newUser());
    if (!created) {
        return; // nothing was stored; the window keeps what was typed
    }
    // Both refusals leave the window open with its contents and the password hash, so a changed
    // name can be saved without signing in again.
    switch (created->outcome) {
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

    // Another window may have taken the number shown meanwhile: the user has the one given.
    m_userNumber = created->userNumber;
    showUserNumber();
    // The names are trimmed here because the store trims them too; the shared state then matches
    // the stored row.
    const UserRecord user = record();
    g().glngTrainerId = m_userNumber;
    g().gstrFirstName = user.firstName.trimmed();
    g().gstrLastName = user.lastName.trimmed();
    g().gintTraineeAge = static_cast<qint16>(user.age);
    g().gstrTraineeSex = user.sex;
    // The height is kept in inches: 5 feet 10 inches becomes 5 * 12 + 10 = 70.
    g().glngTraineeHeight = user.heightFeet * 12 + user.heightInches;
    g().gstrTraineeMode.clear();
    m_passwordHash.clear();
    // Emitted only after the shared values are set, so that a receiver finds the new user in g(),
    // and before the window closes.
    emit signedIn(created->switches);
    closeNow();
}

void frmTraineeEntry::mnuExit_Click()
{
    // While a save is running the exit is ignored, so the program cannot be ended from here
    // halfway through it.
    if (m_saving) {
        return;
    }
    m_passwordHash.clear();
    closeNow();
    Shutdown::quitProgram();
}

} // namespace Korvane
