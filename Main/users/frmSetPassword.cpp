/*
 * Loads the signed-in user's login into the window when it is built, and on Save hands the typed
 * login name and passwords to LoginChange::save in one request. The outcome decides what happens
 * next: the password boxes are emptied, the current password is selected for retyping, or the
 * entries stay for correction, and outcomeMessage supplies the text shown. Both database calls run
 * in an error frame, which is separate from these outcomes: a save given up there shows none of
 * the messages.
 */
#include "frmSetPassword.h"
#include "ui_frmSetPassword.h"

#include "users/logic/LoginChange.h"

#include "WindowParts.h"
#include "boxes/WholeCharacters.h"
#include "dialogs/frmMessageBox.h"
#include "look/PictureButtons.h"

#include "base/SingleWindow.h"
#include "core/Database.h"
#include "core/ErrorFrame.h"
#include "core/SignIn.h"
#include "core/SystemFormats.h"

#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QStyle>

namespace Korvane {
namespace {

const QString kModule = QStringLiteral("frmSetPassword");
const QString kCaption = QStringLiteral("Korvane");

QString outcomeMessage(LoginChange::Outcome outcome)
{
    switch (outcome) {
    case LoginChange::Outcome::Saved:
        return QStringLiteral("Information saved successfully. ");
    case LoginChange::Outcome::PasswordsBlank:
        return QStringLiteral("The new password and confirm password text boxes cannot be blank.");
    case LoginChange::Outcome::NotMatching:
        return QStringLiteral("The new password and confirm password text boxes must match and fields cannot be "
                              "blank.");
    case LoginChange::Outcome::NoLogin:
        return QStringLiteral("There is a problem saving the information to the system database.");
    case LoginChange::Outcome::WrongPassword:
        return QStringLiteral("The current password is not correct. Please type the password you sign in with; "
                              "nothing has been changed.");
    case LoginChange::Outcome::LoginNameTaken:
        return QStringLiteral("Another user already signs in with this login name. Please choose a different login "
                              "name; nothing has been changed.");
    }
    // Reached only by a value outside the cases above; the user would then see an empty message.
    return {};
}

} // namespace

frmSetPassword::frmSetPassword(QWidget* parent) : QMainWindow(parent), m_ui(new Ui::frmSetPassword)
{
    m_ui->setupUi(this);
    keepWholeCharacters(this);
    WindowParts::makeFixedWindow(this);
    const WindowParts::Furniture furniture =
        WindowParts::furnish(this, m_ui->menubar, m_ui->sbStatusBar, HelpContextId, [this] { imgExit_Click(); });
    m_statusPanel = furniture.statusPanel;
    PictureButtons* pictures = furniture.pictures;
    pictures->add(m_ui->imgExit, [this] { imgExit_Click(); });
    pictures->add(m_ui->imgSave, [this] { imgSave_Click(); });
    pictures->addHelpSurfaces({m_ui->centralwidget, m_ui->fraUser, m_ui->fraMetrics, m_ui->lblIdNum, m_ui->lblUserName,
                               m_ui->lblLoginName, m_ui->lblPassword, m_ui->lblNewPassword, m_ui->lblConfirmPassword,
                               m_ui->sbStatusBar});
    m_ui->imgExit->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    m_ui->imgSave->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));

    // Loading comes last because Form_Load writes to the status panel that furnish has returned
    // and to the boxes made by setupUi.
    Form_Load();
}

frmSetPassword::~frmSetPassword() = default;

// A factory is passed rather than a finished window, so that present decides when one is built.
frmSetPassword* frmSetPassword::showWindow(QWidget* parent)
{
    return SingleWindow<frmSetPassword>::present([parent] { return new frmSetPassword(parent); });
}

QString frmSetPassword::statusText() const
{
    return m_statusPanel->text();
}

// Shows the stored login name for editing but leaves the password boxes empty, so a save starts
// with the current password still to be typed.
void frmSetPassword::Form_Load()
{
    ErrorFrame frame(kModule, QStringLiteral("Form Load"));
    frame.run([&] {
        const std::optional<LoginChange::Login> login =
            frame.step([] { return LoginChange::load(Database::connection(), g().glngTrainerId); });
        if (!login) {
            return; // the window stays empty
        }
        m_ui->txtLoginName->setText(login->loginName);
        m_ui->lblTrainerNum->setText(SystemFormats::wholeNumber(login->number));
        m_ui->lblName->setText(login->firstName + QStringLiteral("  ") + login->lastName);
        m_ui->txtPassword->clear();
        m_ui->txtNewPassword->clear();
        m_ui->txtConfirmPassword->clear();
        m_statusPanel->setText(QStringLiteral("Edit information then save."));
    });
}

void frmSetPassword::imgSave_Click()
{
    // Refusing the question ends here, with nothing sent and the boxes as typed.
    if (!frmMessageBox::DisplayMyMessage(
            QStringLiteral("You are about to permanently change your login name and or password. To change the login "
                           "name, add a new name and then fill in the new password and confirm password boxes. Then "
                           "click OK. To change the passwords only, add a new password and confirm password and then "
                           "press OK. The change will take effect the next time you log in to Korvane."),
            kCaption)) {
        return;
    }
    // The fields go by position, and the last four are all strings, so two swapped passwords would
    // still compile. Taking the texts before the frame starts means that a retry sends the same
    // entries.
    const LoginChange::Request request{g().glngTrainerId, m_ui->txtLoginName->text(), m_ui->txtPassword->text(),
                                       m_ui->txtNewPassword->text(), m_ui->txtConfirmPassword->text()};
    ErrorFrame frame(kModule, QStringLiteral("imgSave_Click"));
    // Starts as a failure, so Saved can come only from the save itself.
    LoginChange::Outcome outcome = LoginChange::Outcome::NoLogin;
    if (!frame.run([&] { outcome = frame.step([&] { return LoginChange::save(Database::connection(), request); }); })) {
        return; // nothing was stored
    }
    if (outcome == LoginChange::Outcome::Saved) {
        // Every password box empties: the next change needs the current password again.
        m_ui->txtPassword->clear();
        m_ui->txtNewPassword->clear();
        m_ui->txtConfirmPassword->clear();
    } else if (outcome == LoginChange::Outcome::WrongPassword) {
        // Selecting the refused password lets the next key typed replace it; the login name and
        // the new passwords stay.
        m_ui->txtPassword->setFocus();
        m_ui->txtPassword->selectAll();
    }
    frmMessageBox::DisplayMessage(outcomeMessage(outcome), kCaption);
}

// Closes without asking, so text not yet saved is dropped.
void frmSetPassword::imgExit_Click()
{
    close();
}

} // namespace Korvane
