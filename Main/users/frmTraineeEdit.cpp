/*
 * Loads one stored user into the shared record form, and on Save checks the required boxes, stores
 * the record and closes the window. The values behind g() choose the user: glngTraineeId names the
 * record, and only the mode "Edit" makes Form_Load read it. m_editing links the two ends, since
 * Process runs only after a record was loaded. A finished save writes values back to g() and
 * clears the mode, so the mode must be set again before the next editor is built to load a record.
 */
#include "frmTraineeEdit.h"
#include "ui_UserRecordWindow.h"
#include "users/UserMetrics.h"

#include "dialogs/frmMessageBox.h"
#include "users/logic/EditUser.h"

#include "base/SingleWindow.h"
#include "core/Clock.h"
#include "core/Database.h"
#include "core/ErrorFrame.h"
#include "core/SignIn.h"

#include <QPointer>
#include <QScopedValueRollback>

namespace Korvane {
namespace {

const QString kModule = QStringLiteral("frmTraineeEdit");
const QString kNoRecord = QStringLiteral("There are no user records matching your criteria....");

} // namespace

frmTraineeEdit::frmTraineeEdit(QWidget* parent)
    : UserRecordWindow({kModule, QStringLiteral("Edit User Information"),
                        QStringLiteral("Saves your user information."), UserRecordChecks::CheckRules::editUser(), true,
                        EditHelpContextId},
                       parent)
{
    Form_Load();
}

frmTraineeEdit::~frmTraineeEdit() = default;

frmTraineeEdit* frmTraineeEdit::showEditor()
{
    SingleWindow<frmTraineeEdit>::forgetClosed();
    return SingleWindow<frmTraineeEdit>::present([] { return new frmTraineeEdit; });
}

// Built at the first call and kept for the program's life, so listeners can attach before an
// editor exists.
Notice& frmTraineeEdit::loginNamesChanged()
{
    static Notice notice;
    return notice;
}

void frmTraineeEdit::Form_Load()
{
    ErrorFrame frame(kModule, QStringLiteral("Form_Load"));
    frame.run([&] {
        m_ui->txtTraineeID->clear();
        setTinted(m_ui->txtTraineeID, true);
        if (g().gstrTraineeMode != QLatin1String("Edit")) {
            return;
        }
        setStatus(UserRecordChecks::CheckRules::editUser().ready);
        const qint32 user = g().glngTraineeId;
        const std::optional<UserRecord> stored =
            frame.step([user] { return UserRecordStore::load(Database::connection(), user); });
        if (!stored) {
            setStatus(kNoRecord);
            return;
        }
        showRecord(*stored);
        m_ui->txtTraineeID->setEnabled(false);
        m_ui->mnuSave->setEnabled(true);
        m_ui->imgExit->setEnabled(true);
        // This enables the gender list too, so it has to run before the line that may disable that
        // list.
        EnableControls();
        // The stored sex is shown but not changed here; a record without one can be completed.
        m_ui->cboTraineeSex->setEnabled(!UserRecordChecks::isGender(stored->sex));
        m_editing = true;
    });
}

void frmTraineeEdit::imgExit_Click()
{
    // A second save during a running one is dropped. While m_saving is up, mnuExit_Click and the
    // title bar cannot close the window; closeNow still can, because it raises m_closing first.
    if (m_saving) {
        return;
    }
    QScopedValueRollback<bool> saving(m_saving, true);
    if (!checkRequiredFields()) {
        return;
    }
    g().gblnDeleteTrainee = false;
    // A window that loaded no record has nothing to store.
    if (!m_editing || Process()) {
        closeNow();
    }
}

bool frmTraineeEdit::Process()
{
    const UserRecord user = record();
    const qint32 signedIn = g().glngTrainerId;
    ErrorFrame frame(kModule, QStringLiteral("Process"));
    EditUserStore::Outcome outcome;
    const bool stored = frame.run([&] {
        outcome =
            frame.step([&] { return EditUserStore::save(Database::connection(), user, signedIn, Clock::today()); });
    });
    if (!stored) {
        return false; // nothing was stored; the window keeps the edits
    }
    if (!outcome.recordFound) {
        frmMessageBox::DisplayMessage(kNoRecord, QStringLiteral("Korvane"));
        return false;
    }
    // Only a warning: the save still counts as done, so the steps below go on.
    if (!outcome.birthdaysSet) {
        frmMessageBox::DisplayMessage(QStringLiteral("There was a problem with setting your birthdates. Please return "
                                                     "and edit your birthdate."),
                                      QStringLiteral("Korvane"));
    }
    g().gintTraineeAge = static_cast<qint16>(user.age);
    g().gstrTraineeSex = user.sex;
    // The names are replaced before the notice is raised, so listeners that read g() get the new
    // ones; GetUserMetrics then reads age, sex and height back from the database.
    if (outcome.loginFound) {
        g().gstrFirstName = user.firstName;
        g().gstrLastName = user.lastName;
        loginNamesChanged().raise();
        GetUserMetrics(kModule);
    }
    frmMessageBox::DisplayMessage(QStringLiteral(" You have successfully edited  ") + user.firstName +
                                      QStringLiteral(" ") + user.lastName +
                                      QStringLiteral("  user information in the Korvane database!"),
                                  QStringLiteral("Korvane"));
    g().glngCustTraineeId = user.userNumber;
    DisableControls();
    g().gstrTraineeMode.clear();
    return true;
}

void frmTraineeEdit::mnuExit_Click()
{
    if (!m_saving) {
        closeNow();
    }
}

} // namespace Korvane
