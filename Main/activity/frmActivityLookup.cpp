#include "frmActivityLookup.h"
#include "ui_frmActivityLookup.h"

#include "activity/frmCardioLog.h"
#include "activity/logic/ActivityCatalogue.h"

#include "WindowParts.h"
#include "base/SingleWindow.h"
#include "dialogs/HelpWindow.h"
#include "widgets/StatusPanel.h"

#include "core/Database.h"
#include "core/ErrorFrame.h"
#include "core/SignIn.h"

#include <QLabel>

namespace Korvane {
namespace {

const QString kModule = QStringLiteral("frmActivityLookup");

} // namespace

frmActivityLookup::frmActivityLookup(QWidget* parent) : QMainWindow(parent), m_ui(new Ui::frmActivityLookup)
{
    m_ui->setupUi(this);
    WindowParts::furnishClassicWindow(this, m_ui->centralwidget);
    WindowParts::addFileMenu(m_ui->menubar, this, [this] { close(); });
    modInterfaceGlobals::installHelpKey(this, HelpContextId);
    m_status = StatusPanel::add(m_ui->sbStatusBar);
    connect(m_ui->imgExit, &QToolButton::clicked, this, &QWidget::close);
    // A click chooses a group; so does Enter on the keyboard.
    connect(m_ui->lstWorkouts, &QListWidget::itemClicked, this, &frmActivityLookup::lstWorkouts_Click);
    connect(m_ui->lstWorkouts, &QListWidget::itemActivated, this, &frmActivityLookup::lstWorkouts_Click);
}

frmActivityLookup::~frmActivityLookup() = default;

frmActivityLookup* frmActivityLookup::PassValues()
{
    return SingleWindow<frmActivityLookup>::presentFilled([] { return new frmActivityLookup; },
                                                          [](frmActivityLookup* window) { return window->fill(); });
}

bool frmActivityLookup::fill()
{
    ErrorFrame frame(kModule, QStringLiteral("PassValues"));
    return frame.run([&] {
        m_status->setText(QStringLiteral("Single click to Load...."));
        const QList<ActivityCatalogue::Group> groups =
            frame.step([] { return ActivityCatalogue(Database::connection()).groups(g().glngTrainerId); });
        if (groups.isEmpty()) {
            m_status->setText(QStringLiteral("No groups"));
            return;
        }
        QListWidget* list = m_ui->lstWorkouts;
        list->clear();
        for (const ActivityCatalogue::Group& group : groups) {
            auto* item = new QListWidgetItem(group.shown, list);
            item->setData(KeyRole, group.stored);
        }
    });
}

frmActivityLookup* frmActivityLookup::openInstance()
{
    return SingleWindow<frmActivityLookup>::pointer();
}

QString frmActivityLookup::statusText() const
{
    return m_status->text();
}

void frmActivityLookup::lstWorkouts_Click()
{
    if (isHidden()) {
        return; // a group was chosen already
    }
    const QListWidgetItem* chosen = m_ui->lstWorkouts->selectedItems().value(0);
    if (chosen != nullptr && !chosen->text().isEmpty()) {
        frmCardioLog::shownInstance()->GetGroups(chosen->data(KeyRole));
    }
    close();
}

} // namespace Korvane
