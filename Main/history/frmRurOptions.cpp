/*
 * Lets a user pick, add, save and delete display profiles, each a name with an order and a set of
 * ticked sections. The constructor builds the menus, notes the user number and fills the list
 * through LoadCombo(). Picking a name reads its profile into the order buttons and boxes; saving
 * collects the same controls into a new profile. A new name comes from the add window by its
 * profileNamed signal and stays in the list alone until cmdSave_Click() stores it. Deleting ends
 * by reloading the list from the database.
 */
#include "frmRurOptions.h"
#include "ui_frmRurOptions.h"

#include "frmRurProfile.h"
#include "history/logic/DisplayProfiles.h"

#include "WindowParts.h"
#include "base/SingleWindow.h"
#include "dialogs/HelpWindow.h"
#include "dialogs/frmMessageBox.h"
#include "look/PictureButtons.h"

#include "core/Database.h"
#include "core/ErrorFrame.h"
#include "core/SignIn.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QStyle>

namespace Korvane {
namespace {

const QString kModule = QStringLiteral("frmRurOptions");
const QString kReady = QStringLiteral("Ready");

} // namespace

frmRurOptions::frmRurOptions(QWidget* parent) : QMainWindow(parent), m_ui(new Ui::frmRurOptions)
{
    m_ui->setupUi(this);
    WindowParts::makeFixedWindow(this);
    // Set once and used by the list, find, save and remove calls below, so it must be known before
    // LoadCombo() runs.
    m_user = g().glngTrainerId;
    const WindowParts::Furniture furniture =
        WindowParts::furnish(this, m_ui->menubar, m_ui->sbStatusBar, HelpContextId, m_ui->imgExit);
    m_status = furniture.statusPanel;
    // "Help Contents" opens the history's topic, the contents of what the profiles are for.
    QAction* contents = WindowParts::helpContents(furniture.helpMenu);
    // Drops whatever the action was already connected to, so that one click opens this topic
    // alone.
    disconnect(contents, &QAction::triggered, nullptr, nullptr);
    connect(contents, &QAction::triggered, this, [this] { modInterfaceGlobals::ShowHelpTopic(this, HelpContentsId); });

    auto* profile = new QMenu(QStringLiteral("&Profile"), m_ui->menubar);
    profile->setObjectName(QStringLiteral("mnuProfile"));
    m_ui->menubar->insertMenu(furniture.helpMenu->menuAction(), profile);
    QAction* add = profile->addAction(QStringLiteral("Add"));
    add->setObjectName(QStringLiteral("mnuAdd"));
    connect(add, &QAction::triggered, this, &frmRurOptions::cmdAdd_Click);
    QAction* remove = profile->addAction(QStringLiteral("Delete"));
    remove->setObjectName(QStringLiteral("mnuDelete"));
    connect(remove, &QAction::triggered, this, &frmRurOptions::imgDelete_Click);

    m_ui->imgExit->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    m_ui->imgDelete->setIcon(style()->standardIcon(QStyle::SP_TrashIcon));
    m_ui->cmdAdd->setIcon(style()->standardIcon(QStyle::SP_FileDialogNewFolder));
    m_ui->cmdSave->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    furniture.pictures->add(m_ui->imgDelete, [this] { imgDelete_Click(); });
    connect(m_ui->cmdAdd, &QToolButton::clicked, this, &frmRurOptions::cmdAdd_Click);
    connect(m_ui->cmdSave, &QToolButton::clicked, this, &frmRurOptions::cmdSave_Click);
    for (QWidget* surface :
         std::initializer_list<QWidget*>{m_ui->Frame1, m_ui->Frame2, m_ui->Frame3, m_ui->Frame4, m_ui->Frame6}) {
        furniture.pictures->addHelpSurface(surface);
    }
    for (QCheckBox* box : sectionBoxes()) {
        furniture.pictures->addHelpSurface(box);
    }
    // Without this an editable box completes what is typed, so a new name "Run" could turn into a
    // stored "Running".
    m_ui->cboProfile->setCompleter(nullptr);
    // The activated signal comes from the user's choice and not from setCurrentIndex(), so
    // LoadCombo() and GetProfile() can move the selection without starting a lookup.
    connect(m_ui->cboProfile, &QComboBox::activated, this, &frmRurOptions::cboProfile_Click);

    ErrorFrame frame(kModule, QStringLiteral("Form_Load"));
    frame.run([&] {
        setStatus(QStringLiteral("Click 'Add' to create a new profile....."));
        LoadCombo();
    });
}

frmRurOptions::~frmRurOptions() = default;

frmRurOptions* frmRurOptions::showWindow(QWidget* parent)
{
    return SingleWindow<frmRurOptions>::presentAnew([parent] { return new frmRurOptions(parent); });
}

// The position in this list is the section number: chkData_3 stands for sections.at(3) both when a
// profile is shown and when it is saved. Reordering the boxes would change what stored profiles
// mean.
QList<QCheckBox*> frmRurOptions::sectionBoxes() const
{
    return {m_ui->chkData_0, m_ui->chkData_1, m_ui->chkData_2, m_ui->chkData_3, m_ui->chkData_4,
            m_ui->chkData_5, m_ui->chkData_6, m_ui->chkData_7, m_ui->chkData_8};
}

QString frmRurOptions::statusText() const
{
    return m_status->text();
}

void frmRurOptions::setStatus(const QString& text)
{
    m_status->setText(text);
}

// The order buttons keep their state, so an order picked earlier still counts at the next save.
void frmRurOptions::ClearCheckBoxes()
{
    for (QCheckBox* box : sectionBoxes()) {
        box->setChecked(false);
    }
}

void frmRurOptions::LoadCombo()
{
    ErrorFrame frame(kModule, QStringLiteral("LoadCombo"));
    frame.run([&] {
        ClearCheckBoxes();
        m_ui->cboProfile->clear();
        m_ui->cboProfile->addItems(frame.step([&] { return DisplayProfiles::names(Database::connection(), m_user); }));
        // Filling an empty box selects its first item; this undoes it, as no profile's sections
        // are shown yet.
        m_ui->cboProfile->setCurrentIndex(-1);
        m_ui->cboProfile->clearEditText();
    });
}

void frmRurOptions::cboProfile_Click(int index)
{
    ErrorFrame frame(kModule, QStringLiteral("cboProfile_Click"));
    frame.run([&] {
        setStatus(QStringLiteral("Getting profiles"));
        ClearCheckBoxes();
        const QString name = m_ui->cboProfile->itemText(index);
        const std::optional<DisplayProfiles::Profile> profile =
            frame.step([&] { return DisplayProfiles::find(Database::connection(), m_user, name); });
        // A name added but not yet saved is in the list and not in the database, so picking it
        // ends here with its boxes cleared.
        if (!profile) {
            frmMessageBox::DisplayMessage(QStringLiteral("There are no records with the profile you have entered.  \r"
                                                         "Please re-name the profile and try again "),
                                          QStringLiteral("Pacewell Dialogue"));
        } else {
            (profile->chronological ? m_ui->optOrder_0 : m_ui->optOrder_1)->setChecked(true);
            const QList<QCheckBox*> boxes = sectionBoxes();
            for (int section = 0; section < boxes.size(); ++section) {
                boxes.at(section)->setChecked(profile->sections.at(static_cast<std::size_t>(section)));
            }
        }
        setStatus(kReady);
    });
}

void frmRurOptions::cmdAdd_Click()
{
    // The pointer turns null when the add window is deleted. A window still there is reused, which
    // also keeps the signal connected once.
    if (!m_addWindow) {
        m_addWindow = new frmRurProfile(this);
        connect(m_addWindow, &frmRurProfile::profileNamed, this, &frmRurOptions::GetProfile);
    }
    bringToFront(m_addWindow);
    ClearCheckBoxes();
}

// Puts the new name at the end of the list and selects it: with three names listed it becomes
// index 3. Nothing is stored, and a reload of the list before the save drops it.
void frmRurOptions::GetProfile(const QString& name)
{
    setStatus(QStringLiteral("Now select the items you want to appear with this profile and Press Save"));
    ClearCheckBoxes();
    m_ui->cboProfile->addItem(name);
    m_ui->cboProfile->setCurrentIndex(m_ui->cboProfile->count() - 1);
}

void frmRurOptions::cmdSave_Click()
{
    ErrorFrame frame(kModule, QStringLiteral("cmdSave_Click"));
    frame.run([&] {
        setStatus(QStringLiteral("Saving records"));
        // With neither button set, optOrder_0 alone would read as false and the profile would be
        // saved with the other order.
        if (!m_ui->optOrder_0->isChecked() && !m_ui->optOrder_1->isChecked()) {
            setStatus(QStringLiteral("Please choose a order for the records to be displayed"));
            return;
        }
        DisplayProfiles::Profile profile;
        profile.name = m_ui->cboProfile->currentText();
        profile.chronological = m_ui->optOrder_0->isChecked();
        const QList<QCheckBox*> boxes = sectionBoxes();
        for (int section = 0; section < boxes.size(); ++section) {
            profile.sections.at(static_cast<std::size_t>(section)) = boxes.at(section)->isChecked();
        }
        // The outcomes differ in the status text alone; name, order and ticks stay, so the user
        // can change the name and save again.
        switch (frame.step([&] { return DisplayProfiles::save(Database::connection(), m_user, profile); })) {
        case DisplayProfiles::Saved::Stored:
            setStatus(QStringLiteral("Your new profile has been saved......"));
            break;
        case DisplayProfiles::Saved::Exists:
            setStatus(QStringLiteral("There is already a profile with this name. Please re-name and save......"));
            break;
        case DisplayProfiles::Saved::EmptyName:
            setStatus(QStringLiteral("Please name the profile before you save it......"));
            break;
        }
    });
}

void frmRurOptions::imgDelete_Click()
{
    ErrorFrame frame(kModule, QStringLiteral("imgDelete_Click"));
    frame.run([&] {
        setStatus(QStringLiteral("Deleting records"));
        ClearCheckBoxes();
        const QString name = m_ui->cboProfile->currentText();
        const bool stored =
            frame.step([&] { return DisplayProfiles::find(Database::connection(), m_user, name).has_value(); });
        // A name that is not stored needs no question: the reload below just takes it off the
        // list.
        if (stored) {
            if (frmMessageBox::DisplayMyMessage(
                    QStringLiteral("Are you sure you want to remove this profile from Pacewell ? "
                                   "If you would like to remove this profile click yes."),
                    QStringLiteral("Pacewell Database"))) {
                frame.step([&] { DisplayProfiles::remove(Database::connection(), m_user, name); });
                m_ui->cboProfile->clearEditText();
            } else {
                frmMessageBox::DisplayMessage(QStringLiteral("The database has not been changed"),
                                              QStringLiteral("Pacewell Database"));
            }
        }
        // Runs after a refusal too, so the list is read afresh and nothing is left selected.
        LoadCombo();
        setStatus(kReady);
    });
}

void frmRurOptions::closeEvent(QCloseEvent* event)
{
    // The add window goes with the manager, its name unused.
    if (m_addWindow) {
        // Comes before close(), so that a name sent while the window closes no longer reaches
        // GetProfile().
        disconnect(m_addWindow, nullptr, this, nullptr);
        m_addWindow->close();
    }
    event->accept();
}

} // namespace Korvane
