#include "frmActivityGroups.h"
#include "ui_frmActivityGroups.h"

#include "activity/logic/ActivityCatalogue.h"

#include "WindowParts.h"
#include "dialogs/HelpWindow.h"
#include "dialogs/frmMessageBox.h"
#include "look/PictureButtons.h"

#include "core/Database.h"
#include "core/ErrorFrame.h"
#include "core/SignIn.h"

#include <QLabel>
#include <QMenuBar>
#include <QPointer>

namespace Korvane {
namespace {

const QString kModule = QStringLiteral("frmActivityGroups");
const QString kCaption = QStringLiteral("Korvane");
const QString kReady = QStringLiteral("Ready");

ActivityCatalogue catalogue()
{
    return ActivityCatalogue(Database::connection());
}

} // namespace

frmActivityGroups::frmActivityGroups(QWidget* parent) : QDialog(parent), m_ui(new Ui::frmActivityGroups)
{
    m_ui->setupUi(this);
    WindowParts::furnishClassicWindow(this, this);
    auto* bar = new QMenuBar(this);
    layout()->setMenuBar(bar);
    const WindowParts::Furniture furniture =
        WindowParts::furnish(this, bar, m_ui->sbStatusBar, HelpContextId, m_ui->imgExit);
    m_status = furniture.statusPanel;
    QListWidget* list = m_ui->lstExersiseGroups;
    furniture.pictures->addHelpSurfaces({list, list->viewport()});
    // F1 on the name box and on the list opens their own topics.
    modInterfaceGlobals::installControlHelp(m_ui->txtAddGroup, NameHelpId);
    modInterfaceGlobals::installControlHelp(list, ListHelpId);
    connect(m_ui->cmdAdd, &QToolButton::clicked, this, &frmActivityGroups::cmdAdd_Click);
    connect(m_ui->cmdDelete, &QToolButton::clicked, this, &frmActivityGroups::cmdDelete_Click);
    Form_Load();
}

frmActivityGroups::~frmActivityGroups() = default;

void frmActivityGroups::showModal(QWidget* parent)
{
    QPointer<frmActivityGroups> window = new frmActivityGroups(parent);
    window->exec();
}

QString frmActivityGroups::statusText() const
{
    return m_status->text();
}

void frmActivityGroups::Form_Load()
{
    ErrorFrame frame(kModule, QStringLiteral("Form_Load"));
    frame.run([&] {
        m_status->setText(QStringLiteral("Loading records"));
        QListWidget* list = m_ui->lstExersiseGroups;
        list->clear();
        const QList<ActivityCatalogue::Group> groups = frame.step([] { return catalogue().groups(g().glngTrainerId); });
        for (const ActivityCatalogue::Group& group : groups) {
            auto* item = new QListWidgetItem(group.shown, list);
            item->setData(KeyRole, group.stored);
        }
        m_status->setText(QStringLiteral("Add or delete groups"));
    });
}

void frmActivityGroups::cmdAdd_Click()
{
    ErrorFrame frame(kModule, QStringLiteral("cmdAdd_Click"));
    frame.run([&] {
        m_status->setText(QStringLiteral("Adding records"));
        const QString name = m_ui->txtAddGroup->text();
        const ActivityCatalogue::Added added =
            frame.step([&] { return catalogue().addGroup(g().glngTrainerId, name); });
        switch (added) {
        case ActivityCatalogue::Added::Empty:
            frmMessageBox::DisplayMessage(QStringLiteral("Please add a group to the new group text box and press add."),
                                          kCaption);
            break;
        case ActivityCatalogue::Added::Duplicate:
            frmMessageBox::DisplayMessage(QStringLiteral("There is currently a group with the name you are trying to "
                                                         "enter. There cannot be two groups with the same name. "),
                                          kCaption);
            break;
        case ActivityCatalogue::Added::Added:
            m_ui->txtAddGroup->clear();
            Form_Load();
            break;
        }
        m_status->setText(kReady);
    });
}

void frmActivityGroups::cmdDelete_Click()
{
    ErrorFrame frame(kModule, QStringLiteral("cmdDelete_Click"));
    frame.run([&] {
        m_status->setText(QStringLiteral("Deleting records"));
        if (!frmMessageBox::DisplayMyMessage(
                QStringLiteral("You are about to delete a activity group and all activities in that group. ") +
                    QStringLiteral("Please be sure that you no longer need this group before deleting this group. ") +
                    QStringLiteral("If you no longer need this group and all its associated activities press Ok. "),
                kCaption)) {
            m_status->setText(kReady);
            return;
        }
        QVariantList groups;
        QListWidget* list = m_ui->lstExersiseGroups;
        for (int row = list->count() - 1; row >= 0; --row) {
            if (list->item(row)->isSelected()) {
                groups << list->item(row)->data(KeyRole);
            }
        }
        // All the groups go, or, on a failure, none: the list still shows what is stored.
        frame.step([&] { catalogue().removeGroups(g().glngTrainerId, groups); });
        m_ui->txtAddGroup->clear();
        Form_Load();
        m_status->setText(kReady);
    });
}

} // namespace Korvane
