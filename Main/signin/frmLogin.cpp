/*
 * Prepares the settings and the database behind the login window, then signs a user in or leads on
 * to a new account. The load has two halves: beginLoad settles the paths and holds the database,
 * and finishLoad waits for the start-up work and opens the connection. They run from the first
 * show, or in one go through Form_Load, and share m_finishing, which carries the work from one
 * half to the other. Login goes through finishLoad first, so no sign-in is tried before the load
 * is done.
 */
#include "frmLogin.h"
#include "ui_frmLogin.h"

#include "signin/frmSplash.h"
#include "signin/vadOdaZevizaradu.h"
#include "users/UserMetrics.h"

#include "base/SingleWindow.h"
#include "base/WindowPause.h"
#include "boxes/WholeCharacters.h"
#include "dialogs/HelpWindow.h"
#include "dialogs/frmMessageBox.h"
#include "look/ProgramPictures.h"
#include "signin/logic/DatabaseFiles.h"
#include "signin/logic/Maintenance.h"
#include "signin/logic/ProgramInfo.h"
#include "signin/logic/SignInLogic.h"
#include "signin/logic/StartUpWork.h"

#include "core/Clock.h"
#include "core/Connections.h"
#include "core/Database.h"
#include "core/Deliverable.h"
#include "core/ErrorFrame.h"
#include "core/Shutdown.h"
#include "core/SignIn.h"

#include <QDir>
#include <QHideEvent>
#include <QPointer>
#include <QScopeGuard>
#include <QTimer>

namespace Korvane {
namespace {

const QString kModule = QStringLiteral("frmLogin");

// One opener serves every login window, since it is kept outside the instances.
frmLogin::NewAccountOpener& newAccountOpener()
{
    static frmLogin::NewAccountOpener opener;
    return opener;
}

} // namespace

// The work may be null; beginLoad then creates its own and does the steps here.
frmLogin::frmLogin(QWidget* parent, std::unique_ptr<StartUpWork> work)
    : QDialog(parent), m_ui(new Ui::frmLogin), m_work(std::move(work))
{
    m_ui->setupUi(this);
    keepWholeCharacters(this);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    connect(m_ui->cmdOK, &QPushButton::clicked, this, &frmLogin::cmdOK_Click);
    connect(m_ui->cmdCancel, &QPushButton::clicked, this, &frmLogin::cmdCancel_Click);
    m_ui->txtConfirm->hide();
    m_ui->lblNewConfirm->hide();
    // Login stays disabled until beginLoad has run. Before that finishLoad would find no work,
    // return true, and let the sign-in go on without an opened database.
    m_ui->cmdOK->setEnabled(false);
    m_ui->Label1->setText(QStringLiteral("Version ") + ProgramInfo::release());
    modInterfaceGlobals::installHelpKey(this, HelpContextId);
    // The banner's picture, on its colour across the whole width of the window.
    m_ui->Image1->setPixmap(ProgramPictures::loginBanner(devicePixelRatioF()));
    QPalette banner = m_ui->Image1->palette();
    banner.setColor(QPalette::Window, QColor(0x0b, 0x4f, 0x6c));
    m_ui->Image1->setPalette(banner);
}

frmLogin::~frmLogin() = default;

void frmLogin::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Only the first show starts the load. The zero timer lets this handler return before the load
    // runs, as the load may put up message boxes.
    if (!m_loaded) {
        m_loaded = true;
        QTimer::singleShot(0, this, &frmLogin::loadAsShown);
    }
}

void frmLogin::hideEvent(QHideEvent* event)
{
    QDialog::hideEvent(event);
    // The window has gone (a sign-in, or on to a new account): the start-up work ends, once the
    // settings are written.
    if (!event->spontaneous() && m_loadFinished) {
        // A spontaneous hide, such as minimising, comes from the window system and must not end
        // the work. A hide before the load has finished leaves it alone too, because finishLoad
        // still needs it.
        m_finishing.reset();
    }
}

void frmLogin::loadAsShown()
{
    if (m_finishing || m_loadFinished) {
        return; // loaded already, by a direct Form_Load
    }
    beginLoad();
    // When the work may not open the database during typing, the load is completed here, before
    // Login is enabled. The timer below then finds m_loadFinished set and does nothing.
    if (!m_finishing->mayOpenWhileTyping()) {
        finishLoad();
    }
    m_ui->cmdOK->setEnabled(true);
    // Once the window has been painted, the database opens on the start-up thread while the person
    // types; the load ends when it is open, or when Login is pressed before.
    QTimer::singleShot(0, this, [this] {
        if (m_finishing && !m_loadFinished) {
            // The callback only queues finishLoad to the window's own thread, because it may be
            // called from the start-up thread and Qt allows widgets to be used only on the main
            // one.
            m_finishing->open([this] { QMetaObject::invokeMethod(this, &frmLogin::finishLoad, Qt::QueuedConnection); });
        }
    });
}

void frmLogin::setNewAccountOpener(NewAccountOpener opener)
{
    newAccountOpener() = std::move(opener);
}

// Does the whole load in one call. Setting m_loaded first keeps a later show from starting it
// again.
void frmLogin::Form_Load()
{
    m_loaded = true;
    beginLoad();
    finishLoad();
    m_ui->cmdOK->setEnabled(true);
}

// Each take() hands over a value the work already has, or runs its lambda here to compute it. The
// order matters: the paths must be known before the database can be held, and it must be held
// before finishLoad opens it.
void frmLogin::beginLoad()
{
    ErrorFrame frame(kModule, QStringLiteral("Form_Load"));
    const QDir folder(Deliverable::folder());
    // Each step takes what the work begun beside the window did, and does here what it did not.
    std::unique_ptr<StartUpWork> work =
        m_work ? std::move(m_work) : std::make_unique<StartUpWork>(folder.path(), StartUpWork::Where::Here);
    // The document is read only in the fallbacks for the address and the paths, when the work has
    // not supplied them.
    std::optional<IniFile::Document> settings = work->takeUnsettled();
    bool busy = false;
    frame.run([&] {
        frame.step([&] {
            g().gstrServerAddress = work->address.take([&] { return ErrorReportServer::resolveAddress(*settings); });
        });
        g().gstrContextHelpLoc = folder.filePath(QStringLiteral("Help"));
        g().gstrHelpFileLoc = g().gstrContextHelpLoc;
        const QString unreadSettings = work->unreadSettings();
        if (!unreadSettings.isEmpty()) {
            frmMessageBox::DisplayMessage(unreadSettings, QStringLiteral("Korvane"));
        }
        if (const QString unwritable = work->unwritableSettings(); !unwritable.isEmpty()) {
            frmMessageBox::DisplayMessage(unwritable, QStringLiteral("Korvane"));
        }
        // Leftovers are removed before the paths are settled, because settling can call
        // MaintainDatabase, which compacts a database file.
        const QString unreadJournal = work->leftoversRemoved.take(
            [&] { return DatabaseFiles::removeLeftovers(StartUpSettings::databasePath(folder.path())); });
        if (!unreadJournal.isEmpty()) {
            frmMessageBox::DisplayMessage(unreadJournal, QStringLiteral("Korvane"));
        }
        const StartUpSettings::Result paths = frame.step([&] {
            return work->paths.take([&] {
                const StartUpSettings::Result settled = StartUpSettings::settle(
                    *settings, folder.path(), [this](const QString& path) { return MaintainDatabase(path); });
                // Saves what settle() may have changed in the document. This runs only when the
                // paths are settled here and not taken ready from the work.
                settings->save();
                return settled;
            });
        });
        g().gstrDatabaseLoc = paths.databaseLoc;
        g().gstrReportsLoc = paths.reportsLoc;
        if (!paths.namedElsewhere.isEmpty()) {
            frmMessageBox::DisplayMessage(StartUpSettings::elsewhereWords(paths), QStringLiteral("Korvane Data"));
        }
        // This instance holds the database with the others that run, before it opens it.
        busy =
            !frame.step([&] { return work->held.take([&] { return Maintenance::holdForTheRun(paths.databaseLoc); }); });
        if (busy) {
            frmMessageBox::DisplayMessage(
                QStringLiteral("Korvane cannot start now: another Korvane on this computer is maintaining or "
                               "restoring the database. Please start Korvane again in a moment."),
                QStringLiteral("Korvane Data"));
            // Leaves only the lambda; busy carries the result out, and the program is ended after
            // the frame.
            return;
        }
        m_ui->txtConfirm->hide();
        m_ui->lblNewConfirm->hide();
    });
    if (frame.cancelled() || busy) {
        Shutdown::endProgram();
    }
    // The work's thread may still be opening the database and writing the settings: the window takes
    // input meanwhile, and waits for them only when it signs in or goes.
    m_finishing = std::move(work);
}

// Returns true when the load is done or there is none to finish, and false when an earlier call is
// still inside. That can happen when Login is pressed or the queued call arrives while one of the
// messages below is open; the caller must then give up and not sign in.
bool frmLogin::finishLoad()
{
    if (m_finishingLoad) {
        return false;
    }
    if (m_loadFinished || !m_finishing) {
        return true;
    }
    m_finishingLoad = true;
    // Clears the flag on every way out, exceptions included. If it stayed set, each later Login
    // would be turned away.
    const auto finished = qScopeGuard([this] { m_finishingLoad = false; });
    ErrorFrame frame(kModule, QStringLiteral("Form_Load"));
    StartUpWork& work = *m_finishing;
    // The results are taken only after this wait, so the work is no longer filling them in.
    work.wait();
    frame.run([&] {
        // Maintenance examined the file before it held it for this run.
        QString setRight;
        modVtrUtility::OpenConnections([&] {
            setRight = work.opened.take([&] {
                return modVtrUtility::openDatabase(g().gstrDatabaseLoc, modVtrUtility::FileCheck::AlreadyExamined);
            });
        });
        if (!setRight.isEmpty()) {
            frmMessageBox::DisplayMessage(setRight, QStringLiteral("Korvane Data"));
        }
        // The connection is tested first: without an open database the users are not looked up and
        // m_firstUser is left as it was.
        if (Database::connection().isOpen() && frame.step([&] {
                return work.noUsers.take([] { return SignInLogic::noUsers(Database::connection()); });
            })) {
            // Selects the wording of the question in offerNewAccount; the sign-in itself takes the
            // same path.
            m_firstUser = true;
            frmMessageBox::DisplayMessage(
                QStringLiteral("This appears to be the first time you have logged into Korvane. All you have to do is "
                               "add a unique user name and password and click OK.") +
                    QStringLiteral(" The system will then ask you to confirm your password and then just follow the "
                                   "prompts to create your first user account."),
                QStringLiteral("Korvane"));
        }
    });
    if (frame.cancelled()) {
        Shutdown::endProgram();
    }
    m_loadFinished = true;
    return true;
}

StartUpSettings::Compaction frmLogin::MaintainDatabase(const QString& databasePath)
{
    ErrorFrame frame(kModule, QStringLiteral("MaintainDatabase"));
    // This starting value is what remains when the step fails, which is how a failure comes to be
    // returned as Done. Only a compaction that was put off gives Skipped.
    Maintenance::Outcome outcome = Maintenance::Outcome::Compacted;
    frame.run([&] {
        outcome = frame.step([&] { return Maintenance::compact(databasePath); });
        frmMessageBox::DisplayMessage(
            outcome == Maintenance::Outcome::Compacted
                ? QStringLiteral("Routine maintenance has been performed on the Korvane database.")
                : QStringLiteral("Routine maintenance of the Korvane database was put off, because Korvane is also "
                                 "running elsewhere on this computer. It will be done at a later start."),
            QStringLiteral("Korvane Data"));
    });
    // A failed compaction counts as done: the count starts again.
    return outcome == Maintenance::Outcome::Compacted ? StartUpSettings::Compaction::Done
                                                      : StartUpSettings::Compaction::Skipped;
}

// One button serves two stages: the sign-in, and the password confirmation once offerNewAccount
// has set m_confirmPassword.
void frmLogin::cmdOK_Click()
{
    // A sign-in pressed while the database still opens waits for it.
    if (!finishLoad()) {
        return;
    }
    if (m_confirmPassword) {
        confirmNewAccount();
        return;
    }
    ErrorFrame frame(kModule, QStringLiteral("cmdOK_Click"));
    frame.run([&] {
        const QString userName = m_ui->txtUserName->text();
        const QString password = m_ui->txtPassword->text();
        if (userName.isEmpty() || password.isEmpty()) {
            frmMessageBox::DisplayMessage(
                QStringLiteral("Please fill out the user name and the password and press OK!"),
                QStringLiteral("Korvane Security"));
            return;
        }
        // The shared values are emptied before the check, so a refused or unknown name leaves
        // nothing of an earlier user behind.
        g().glngTrainerId = 0;
        g().gstrFirstName.clear();
        g().gstrLastName.clear();
        g().gstrTraineeMode.clear();
        SignInLogic::Account account;
        const SignInLogic::Outcome outcome =
            frame.step([&] { return SignInLogic::authenticate(Database::connection(), userName, password, &account); });
        switch (outcome) {
        case SignInLogic::Outcome::SignedIn:
            signIn(account.number, account.firstName, account.lastName);
            break;
        case SignInLogic::Outcome::WrongPassword:
            refusePassword();
            break;
        case SignInLogic::Outcome::UnknownName:
            offerNewAccount();
            break;
        }
    });
}

void frmLogin::signIn(qint32 number, const QString& firstName, const QString& lastName)
{
    // The number must be set first, because CheckBirthdate and the reading of the switches below
    // take it from the shared values and not from the argument.
    g().glngTrainerId = number;
    g().gstrFirstName = firstName;
    g().gstrLastName = lastName;
    m_ui->txtPassword->clear();
    m_ui->txtConfirm->clear();
    if (CheckBirthdate()) {
        frmMessageBox::DisplayMessage(
            QStringLiteral("Korvane records indicate that you are a year older. Korvane would like to wish you the "
                           "happiest of birthdays. We would") +
                QStringLiteral(
                    " also like to remind you that since you are a year older you should update your testing "
                    "information to reflect this. So") +
                QStringLiteral(" please go to the testing areas and update your information."),
            QStringLiteral("HAPPY BIRTHDAY!!"));
    }
    GetUserMetrics(kModule);

    // The splash could be destroyed during the wait. QPointer then turns null, and deleting a null
    // pointer does nothing.
    QPointer<frmSplash> splash = new frmSplash;
    splash->show();
    splash->repaint();
    WindowPause::wait(splash, frmSplash::ShowMilliseconds);
    delete splash;
    // The load is finished by now, so hiding the window also makes hideEvent release the start-up
    // work.
    hide();

    ErrorFrame frame(kModule, QStringLiteral("cmdOK_Click"));
    StartUpSwitches switches;
    frame.run([&] {
        switches = frame.step([] { return StartUpSwitches::readOrCreate(Database::connection(), g().glngTrainerId); });
    });
    // Emitted even when reading the switches failed; the receiver then gets their default values.
    emit signedIn(switches);
}

void frmLogin::refusePassword()
{
    frmMessageBox::DisplayMessage(QStringLiteral("The password you have entered is not the password of this user name. "
                                                 "Passwords are case sensitive, so be sure that you do not have Cap "
                                                 "Locks turned on. "),
                                  QStringLiteral("Korvane Security"));
    m_ui->txtPassword->setFocus();
    // With the old text selected, the next key typed replaces it.
    m_ui->txtPassword->selectAll();
}

void frmLogin::offerNewAccount()
{
    const QString question =
        m_firstUser
            ? QStringLiteral("Please confirm your password and then follow the prompts to set up your first user "
                             "account. ")
            : QStringLiteral("The user name and password you have entered do not match any user and password in the "
                             "database. ") +
                  QStringLiteral(
                      " Passwords are case sensitive, so be sure that you do not have Cap Locks turned on. ") +
                  QStringLiteral(" If you would like to create a new user account using this user name and password "
                                 "click OK and confirm your password. ");
    // Declining does not lead back to the login box: cmdCancel_Click closes the window and quits
    // the program.
    if (!frmMessageBox::DisplayMyMessage(question, QStringLiteral("Korvane Training"))) {
        cmdCancel_Click();
        return;
    }
    g().gstrTraineeMode = QStringLiteral("New");
    g().gstrFirstName.clear();
    g().gstrLastName.clear();
    // From here on Login runs confirmNewAccount instead of a sign-in, until the two passwords
    // match.
    m_confirmPassword = true;
    m_ui->txtConfirm->show();
    m_ui->lblNewConfirm->show();
    // The question's window has gone: the login window takes the keys again, in the confirmation box.
    bringToFront(this);
    m_ui->txtConfirm->setFocus();
}

void frmLogin::confirmNewAccount()
{
    // The password box is read afresh, so a password changed after the question is the one that
    // counts. On a mismatch only the confirmation is cleared and m_confirmPassword stays set,
    // which lets the user try again.
    if (m_ui->txtConfirm->text() != m_ui->txtPassword->text()) {
        frmMessageBox::DisplayMessage(QStringLiteral("Passwords do not match. "), QStringLiteral("Korvane Fitness"));
        m_ui->txtConfirm->clear();
        activateWindow();
        m_ui->txtConfirm->setFocus();
        return;
    }
    // The typed password goes to the new-user window and leaves no copy here.
    const QString loginName = m_ui->txtUserName->text();
    const QString password = m_ui->txtPassword->text();
    // Back to the sign-in stage, in case this window is shown again.
    m_confirmPassword = false;
    m_ui->txtConfirm->clear();
    m_ui->txtPassword->clear();
    hide();
    // Without acceptance the program quits and the opener is not called.
    if (!vadOdaZevizaradu::accepted()) {
        cmdCancel_Click();
        return;
    }
    if (newAccountOpener()) {
        newAccountOpener()(loginName, password);
    }
}

void frmLogin::cmdCancel_Click()
{
    // The class name is needed: reject() is overridden below to call this method, so an
    // unqualified call would recurse without end.
    QDialog::reject();
    Shutdown::quitProgram();
}

bool frmLogin::CheckBirthdate()
{
    ErrorFrame frame(kModule, QStringLiteral("CheckBirthdate"));
    // Stays false when the check fails, so the sign-in goes on without the greeting.
    bool come = false;
    frame.run([&] {
        come = frame.step(
            [] { return SignInLogic::checkBirthdate(Database::connection(), g().glngTrainerId, Clock::today()); });
    });
    return come;
}

// QDialog calls this for Esc and for the window's close button, so both quit the program just as
// Cancel does.
void frmLogin::reject()
{
    cmdCancel_Click();
}

} // namespace Korvane
