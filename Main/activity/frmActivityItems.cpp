#include "frmActivityItems.h"
#include "ui_frmActivityItems.h"

#include "activity/logic/ActivityCatalogue.h"
#include "activity/logic/ActivityEnergy.h"

#include "WindowParts.h"
#include "base/SingleWindow.h"
#include "boxes/ListPicks.h"
#include "boxes/NameCompletion.h"
#include "dialogs/frmMessageBox.h"
#include "look/PictureButtons.h"
#include "numbers/NumberText.h"
#include "widths/ListTabStops.h"

#include "core/Database.h"
#include "core/ErrorFrame.h"
#include "core/Helpers.h"
#include "core/SignIn.h"
#include "core/TextCut.h"

#include <QLabel>

namespace Korvane {
namespace {

const QString kModule = QStringLiteral("frmActivityItems");
const QString kCaption = QStringLiteral("Korvane");

// The list's one tab stop, where the MET column starts, in dialog units; the room for its lines.
const QList<int> kTabStops{160};
const QList<int> kColumnStarts{0, 160};
constexpr int kListUnits = 200;
// How much of a group's and of an activity's name the box and the list show.
constexpr int kGroupShown = 35;
constexpr int kNameShown = 40;

ActivityCatalogue catalogue()
{
    return ActivityCatalogue(Database::connection());
}

void addLine(QListWidget* list, const ActivityCatalogue::Activity& activity)
{
    auto* item = new QListWidgetItem(cutText(activity.name, kNameShown).trimmed() + QLatin1Char('\t') +
                                         ActivityEnergy::numberText(activity.met),
                                     list);
    item->setData(frmActivityItems::KeyRole, activity.key);
}

} // namespace

frmActivityItems::frmActivityItems(QWidget* parent) : QMainWindow(parent), m_ui(new Ui::frmActivityItems)
{
    m_ui->setupUi(this);
    WindowParts::furnishClassicWindow(this, m_ui->centralwidget);
    const WindowParts::Furniture furniture =
        WindowParts::furnish(this, m_ui->menubar, m_ui->sbStatusBar, HelpContextId, [this] { close(); });
    m_status = furniture.statusPanel;
    // The frame, its captions, the name box and the list offer the Help menu on the right button.
    furniture.pictures->addHelpSurfaces(
        {m_ui->Frame1, m_ui->fraHeadings, m_ui->txtActivities, m_ui->lstActivities, m_ui->lstActivities->viewport()});
    for (QWidget* quiet : std::initializer_list<QWidget*>{m_ui->cmdAdd, m_ui->cmdDelete, m_ui->txtMets}) {
        quiet->setAttribute(Qt::WA_NoMousePropagation);
    }
    NameCompletion::keepTyped(m_ui->cboActivityGroup);
    // The MET is read as any number is (readNumber).
    NumberText::holdNumbers(m_ui->txtMets, modVtrUtility::NumberRange::finite());
    connect(m_ui->imgExit, &QToolButton::clicked, this, &QWidget::close);
    ListPicks::onPick(m_ui->cboActivityGroup, this, [this](int index) { cboActivityGroup_Click(index); });
    connect(m_ui->cmdAdd, &QToolButton::clicked, this, &frmActivityItems::cmdAdd_Click);
    connect(m_ui->cmdDelete, &QToolButton::clicked, this, &frmActivityItems::cmdDelete_Click);
    modInterfaceGlobals::SetListTabStops(m_ui->lstActivities, kTabStops);
    layOutColumns();
    Form_Load();
}

frmActivityItems::~frmActivityItems() = default;

frmActivityItems* frmActivityItems::showWindow()
{
    SingleWindow<frmActivityItems>::forgetClosed();
    return SingleWindow<frmActivityItems>::present([] { return new frmActivityItems; });
}

frmActivityItems* frmActivityItems::openInstance()
{
    return SingleWindow<frmActivityItems>::pointer();
}

QString frmActivityItems::statusText() const
{
    return m_status->text();
}

void frmActivityItems::layOutColumns()
{
    modInterfaceGlobals::layOutColumns(m_ui->lstActivities, m_ui->fraHeadings, {m_ui->Label1_3, m_ui->Label1_4},
                                       kTabStops, kColumnStarts, kListUnits, 14);
}

void frmActivityItems::Form_Load()
{
    ErrorFrame frame(kModule, QStringLiteral("Form_Load"));
    frame.run([&] {
        QComboBox* box = m_ui->cboActivityGroup;
        box->clear();
        const QList<ActivityCatalogue::Group> groups = frame.step([] { return catalogue().groups(g().glngTrainerId); });
        for (const ActivityCatalogue::Group& group : groups) {
            box->addItem(cutText(group.shown, kGroupShown).trimmed(), group.stored);
        }
        box->setCurrentIndex(-1);
        box->clearEditText();
        m_status->setText(QStringLiteral("Click the groups drop down"));
    });
}

QVariant frmActivityItems::currentGroup() const
{
    const QComboBox* box = m_ui->cboActivityGroup;
    const int index = box->currentIndex();
    if (index >= 0 && box->currentText() == box->itemText(index)) {
        return box->itemData(index, KeyRole);
    }
    return box->currentText();
}

void frmActivityItems::cboActivityGroup_Click(int index)
{
    ErrorFrame frame(kModule, QStringLiteral("cboActivityGroup_Click"));
    frame.run([&] {
        QListWidget* list = m_ui->lstActivities;
        list->clear();
        const QVariant group = m_ui->cboActivityGroup->itemData(index, KeyRole);
        const QList<ActivityCatalogue::Activity> activities =
            frame.step([&] { return catalogue().activities(g().glngTrainerId, group); });
        for (const ActivityCatalogue::Activity& activity : activities) {
            addLine(list, activity);
        }
        m_status->setText(QStringLiteral("Add or delete activities"));
    });
    layOutColumns();
}

void frmActivityItems::cmdAdd_Click()
{
    ErrorFrame frame(kModule, QStringLiteral("cmdAdd_Click"));
    frame.run([&] {
        m_status->setText(QStringLiteral("Adding records"));
        const QString name = m_ui->txtActivities->text();
        if (name.trimmed().isEmpty()) {
            frmMessageBox::DisplayMessage(
                QStringLiteral("Please add a activity to the new activity text box and press add."), kCaption);
            m_status->setText(QStringLiteral("Add Activity"));
            return;
        }
        const QString metText = m_ui->txtMets->text();
        const std::optional<double> met = modVtrUtility::readNumber(metText);
        if (!metText.isEmpty() && !met) {
            frmMessageBox::DisplayMessage(QStringLiteral("Met value must be numeric."), kCaption);
            return;
        }
        const QVariant group = currentGroup();
        const ActivityCatalogue::AddedActivity added =
            frame.step([&] { return catalogue().addActivity(g().glngTrainerId, group, name, met); });
        if (added.outcome == ActivityCatalogue::Added::Duplicate) {
            frmMessageBox::DisplayMessage(
                QStringLiteral("There is currently a activity with the name you are trying to enter. There cannot "
                               "be two activities with the same name in a group. "),
                kCaption);
            return;
        }
        m_ui->txtActivities->clear();
        m_ui->txtMets->clear();
        addLine(m_ui->lstActivities, added.activity);
        m_status->setText(QStringLiteral("Activity added"));
    });
    layOutColumns();
}

void frmActivityItems::cmdDelete_Click()
{
    ErrorFrame frame(kModule, QStringLiteral("cmdDelete_Click"));
    frame.run([&] {
        m_status->setText(QStringLiteral("Deleting records"));
        // Taken before any goes: removing a line selects the next one.
        for (QListWidgetItem* line : m_ui->lstActivities->selectedItems()) {
            const qint64 key = line->data(KeyRole).toLongLong();
            if (frame.step([&] { return catalogue().removeActivity(g().glngTrainerId, key); })) {
                delete line;
            }
        }
        m_status->setText(QStringLiteral("Ready"));
    });
}

} // namespace Korvane
