#pragma once

#include "signin/logic/StartUp.h"
#include "signin/logic/StartUpWork.h"
#include "users/logic/StartUpOptions.h"

#include <QDialog>
#include <QScopedPointer>

#include <functional>
#include <memory>

namespace Ui {
class frmLogin;
}

namespace Korvane {

// The window the program starts at: it settles the settings, compacts the database when due, opens
// the connection and signs a user in, or leads a new person to a new account.
class frmLogin : public QDialog
{
    Q_OBJECT

public:
    static constexpr int HelpContextId = 1101;

    // `work` is the start-up work begun beside the window's construction, which Form_Load takes up;
    // without it, Form_Load does all of it itself.
    explicit frmLogin(QWidget* parent = nullptr, std::unique_ptr<StartUpWork> work = nullptr);
    ~frmLogin() override;

    // Prepares the run: the settings, the compaction when due, the connection. The window runs it
    // itself right after it first shows, so that it appears at once; Login waits until the settings
    // and the hold are done, and a sign-in until the connection is open. When the program cannot go
    // on, it ends the program.
    void Form_Load();

    void cmdOK_Click();
    void cmdCancel_Click();

    bool firstUser() const { return m_firstUser; }
    bool confirmingPassword() const { return m_confirmPassword; }

    // Opens the window that creates the new account with the login name and password typed here;
    // the new-user window installs itself here.
    using NewAccountOpener = std::function<void(const QString& loginName, const QString& password)>;
    static void setNewAccountOpener(NewAccountOpener opener);

signals:
    // A user has signed in and the window has gone: the main window opens with the user's switches.
    void signedIn(const StartUpSwitches& switches);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void reject() override;

private:
    // The load as the window runs it when it first shows: Form_Load up to the database's opening,
    // then Login on while the database opens on the start-up thread.
    void loadAsShown();
    // Form_Load up to the database's opening: the settings, the compaction when due, the hold.
    void beginLoad();
    // The rest of Form_Load, once the load has begun: the connection, and the first user's welcome.
    // False while it runs already (a question it asks is open).
    bool finishLoad();
    StartUpSettings::Compaction MaintainDatabase(const QString& databasePath);
    void signIn(qint32 number, const QString& firstName, const QString& lastName);
    void offerNewAccount();
    void confirmNewAccount();
    void refusePassword();
    bool CheckBirthdate();

    const QScopedPointer<Ui::frmLogin> m_ui;
    std::unique_ptr<StartUpWork> m_work;
    std::unique_ptr<StartUpWork> m_finishing; // taken up, its thread perhaps still writing the settings
    bool m_loaded = false;
    bool m_loadFinished = false;
    bool m_finishingLoad = false;
    bool m_firstUser = false;
    bool m_confirmPassword = false;
};

} // namespace Korvane
