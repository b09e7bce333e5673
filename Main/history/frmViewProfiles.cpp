/*
 * Lets the user pick a profile and a span of dates, then has frmRurHistory load and show that
 * history. The constructor sets the all-dates state and fills the list, and from then on the
 * window reacts to clicks. The Load picture and the View menu item both end in imgLoad_Click,
 * which reads its choices straight from the controls, so no selection is kept in fields.
 * LoadProfiles and imgLoad_Click do their work inside an ErrorFrame, which is given the module and
 * method name.
 */
#include "frmViewProfiles.h"
#include "ui_frmViewProfiles.h"

#include "frmRurHistory.h"
#include "history/logic/ProfileViewer.h"

#include "WindowParts.h"
#include "base/SingleWindow.h"
#include "dialogs/HelpWindow.h"
#include "dialogs/frmMessageBox.h"
#include "look/PictureButtons.h"

#include "core/Database.h"
#include "core/ErrorFrame.h"
#include "core/SignIn.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>

namespace Korvane {
namespace {

const QString kModule = QStringLiteral("frmViewProfiles");
const QString kDialogue = QStringLiteral("Korvane Dialogue");
const QString kPrompt = QStringLiteral("Select a profile to view and press 'Load'....");

} // namespace

frmViewProfiles::frmViewProfiles(QWidget* parent) : QMainWindow(parent), m_ui(new Ui::frmViewProfiles)
{
    m_ui->setupUi(this);
    WindowParts::furnishClassicWindow(this, m_ui->centralwidget);
    const WindowParts::Furniture furniture =
        WindowParts::furnish(this, m_ui->menubar, m_ui->sbStatusBar, HelpContextId, m_ui->imgExit);
    m_status = furniture.statusPanel;
    furniture.pictures->add(m_ui->imgLoad, [this] { imgLoad_Click(); });
    furniture.pictures->addHelpSurfaces(
        {m_ui->centralwidget, m_ui->Frame1, m_ui->optDateRange_0, m_ui->optDateRange_1, m_ui->sbStatusBar});
    // The list and the pickers keep their mouse presses: the frame around them does not see them.
    for (QWidget* choice : std::initializer_list<QWidget*>{m_ui->cboProfile, m_ui->dtFrom, m_ui->dtTo}) {
        choice->setAttribute(Qt::WA_NoMousePropagation);
    }

    // File, "View" above "Close": the Load picture's command.
    QMenu* file = furniture.fileMenu;
    QAction* view = new QAction(QStringLiteral("View"), file);
    view->setObjectName(QStringLiteral("mnuView"));
    view->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
    connect(view, &QAction::triggered, this, [this] { imgLoad_Click(); });
    // The first action already in the menu is the anchor for View and the separator. In an empty
    // menu value(0) gives null, and Qt then appends instead of inserting.
    QAction* close = file->actions().value(0);
    file->insertAction(close, view);
    file->insertSeparator(close);

    // The help's contents for this window are the history's topic.
    QAction* contents = WindowParts::helpContents(furniture.helpMenu);
    // Drops the action's existing connections to this window first; otherwise one click would run
    // the earlier handler as well as the one connected below.
    contents->disconnect(this);
    connect(contents, &QAction::triggered, this, [this] { modInterfaceGlobals::ShowHelpTopic(this, HelpContentsId); });

    // Qt emits clicked for the user's action but not for setChecked, so optDateRange_Click can
    // check a button itself without being called again.
    connect(m_ui->optDateRange_0, &QRadioButton::clicked, this, [this] { optDateRange_Click(0); });
    connect(m_ui->optDateRange_1, &QRadioButton::clicked, this, [this] { optDateRange_Click(1); });

    m_status->setText(kPrompt);
    // Checks all dates and hides the pickers, so a first load needs nothing but a profile.
    optDateRange_Click(1);
    const QDate today = g().gdtmCurrentDate;
    m_ui->dtFrom->setDate(today);
    m_ui->dtTo->setDate(today);
    LoadProfiles();
}

frmViewProfiles::~frmViewProfiles() = default;

frmViewProfiles* frmViewProfiles::showWindow()
{
    return SingleWindow<frmViewProfiles>::presentAnew([] { return new frmViewProfiles; });
}

QString frmViewProfiles::statusText() const
{
    return m_status->text();
}

void frmViewProfiles::LoadProfiles()
{
    ErrorFrame frame(kModule, QStringLiteral("LoadProfiles"));
    frame.run([&] {
        // Emptied before the query, so calling this again replaces the names instead of adding
        // them twice, and a user without profiles is left with an empty list.
        m_ui->cboProfile->clear();
        const QStringList names =
            frame.step([] { return ProfileViewer::profileNames(Database::connection(), g().glngTrainerId); });
        if (names.isEmpty()) {
            frmMessageBox::DisplayMessage(QStringLiteral("There are no History Profiles to load.  Please go to History "
                                                         "options to creat a new profile"),
                                          kDialogue);
            return;
        }
        m_ui->cboProfile->addItems(names);
        // Adding items to an empty combo box makes Qt select the first one. Taking the selection
        // away leaves currentText empty, which is how imgLoad_Click tells that nothing has been
        // picked yet.
        m_ui->cboProfile->setCurrentIndex(-1);
    });
}

void frmViewProfiles::optDateRange_Click(int index)
{
    // Index 0 is the range and any other value means all dates. The pickers and their labels are
    // shown for the range only.
    const bool range = index == 0;
    if (range) {
        m_ui->dtFrom->setEnabled(true);
    } else {
        m_ui->optDateRange_1->setChecked(true);
    }
    for (QWidget* rangeControl :
         std::initializer_list<QWidget*>{m_ui->dtFrom, m_ui->dtTo, m_ui->Label2_0, m_ui->Label2_1}) {
        rangeControl->setVisible(range);
    }
}

void frmViewProfiles::imgLoad_Click()
{
    ErrorFrame frame(kModule, QStringLiteral("imgLoad_Click"));
    frame.run([&] {
        const QString profile = m_ui->cboProfile->currentText();
        if (profile.isEmpty()) {
            frmMessageBox::DisplayMessage(QStringLiteral("Please select a profile for viewing. "), kDialogue);
            return;
        }
        m_status->setText(kPrompt);
        // The pickers' dates are handed over even when all dates is checked; the range flag of the
        // span that comes back decides how the rest of this method goes on.
        const History::Span span =
            ProfileViewer::span(m_ui->optDateRange_1->isChecked(), m_ui->dtFrom->date(), m_ui->dtTo->date());
        if (span.range) {
            const SignInValues& user = g();
            // The user's name, number and current date are passed for a range only, and before the
            // load is started.
            frmRurHistory::PassValues(user.gstrFirstName, user.gstrLastName, user.glngTrainerId,
                                      QLocale().toString(user.gdtmCurrentDate, QLocale::ShortFormat));
        }
        QApplication::setOverrideCursor(Qt::WaitCursor);
        frmRurHistory::LoadSelectedProfile(profile, span.from, span.to, span.range);
        QApplication::restoreOverrideCursor();
    });
}

} // namespace Korvane
