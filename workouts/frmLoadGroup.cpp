/*
 * Shows the signed-in user's stored one-repetition maximums and acts on a chosen line according to
 * the mode. The constructor furnishes the window for the running deliverable and calls Form_Load,
 * which stores each row's key and weight in its list item. The static openers share one instance
 * through obtain: showForPick leaves a callback, while ViewRecords and DeleteRecord set a mode.
 * lstWorkouts_Click then picks, deletes or does nothing, and closing clears both the mode and the
 * callback.
 */
#include "frmLoadGroup.h"
#include "ui_frmLoadGroup.h"

#include "logic/MaxWeights.h"

#include "WindowParts.h"
#include "base/SingleWindow.h"
#include "dialogs/HelpWindow.h"
#include "look/PictureButtons.h"
#include "widgets/StatusPanel.h"
#include "widths/ListTabStops.h"

#include "core/Database.h"
#include "core/Deliverable.h"
#include "core/ErrorFrame.h"
#include "core/SignIn.h"

#include <QCloseEvent>
#include <QLabel>

namespace Korvane {
namespace {

// The tab stops of the list text. kColumnStops repeats them with a leading 0 for the first column,
// giving one start for each of the four headings, so the two lists must be changed together.
const QList<int> kTabStops{117, 165, 219};
const QList<int> kColumnStops{0, 117, 165, 219};
constexpr int kListUnits = 260;
constexpr int kVisibleLines = 14;

const QString kView = QStringLiteral("View");
const QString kDelete = QStringLiteral("Delete");

// How the copy of each deliverable differs.
struct Variant
{
    DeliverableKind deliverable;
    const char* caption;
    const char* frameCaption;
    const char* module;
    bool doubleClickPicks; // else a single click picks (and the modes work)
    bool menus;
    bool navBarHelp; // the right button on the navigation bar pops the Help menu up too
};

// The main program's entry must stay first, because variant() falls back on it.
const Variant kVariants[]{
    {DeliverableKind::MainProgram, "Max Weight", "1 Rep Max Values ", "frmLoadGroup", false, false, false},
    {DeliverableKind::ProgramDesign, "Max Weight", "1 Rep Max Values", "frmLoadgroup(Des.dll)", true, true, false},
    {DeliverableKind::ExerciseEntry, "Max Weights", "1 Rep Max Values", "frmLoadgroup(ENT.dll)", true, true, true},
};

const Variant& variant()
{
    for (const Variant& candidate : kVariants) {
        if (candidate.deliverable == Deliverable::kind()) {
            return candidate;
        }
    }
    // Reached when no entry names the running deliverable; the window then looks and acts as in
    // the main program.
    return kVariants[0];
}

QString module()
{
    return QLatin1String(variant().module);
}

} // namespace

frmLoadGroup::frmLoadGroup(QWidget* parent) : QMainWindow(parent), m_ui(new Ui::frmLoadGroup)
{
    m_ui->setupUi(this);
    WindowParts::furnishClassicWindow(this, m_ui->centralwidget);
    const Variant& copy = variant();
    setWindowTitle(QLatin1String(copy.caption));
    m_ui->Frame1->setTitle(QLatin1String(copy.frameCaption));
    if (copy.menus) {
        const WindowParts::Furniture furniture =
            WindowParts::furnish(this, m_ui->menubar, m_ui->sbStatusBar, HelpContextId, [this] { close(); });
        m_status = furniture.statusPanel;
        furniture.pictures->addHelpSurface(m_ui->lstWorkouts->viewport());
        if (copy.navBarHelp) {
            furniture.pictures->addHelpSurface(m_ui->picNavBar);
        }
        // With menus a double click runs the click handler, so a single click merely selects.
        // Without them, in the other branch, a single click or a key on the line runs it.
        WindowParts::onDoubleClick(m_ui->lstWorkouts, [this] { lstWorkouts_Click(); });
    } else {
        m_ui->menubar->hide();
        modInterfaceGlobals::installHelpKey(this, EstimatesHelpContextId);
        m_status = StatusPanel::add(m_ui->sbStatusBar);
        connect(m_ui->lstWorkouts, &QListWidget::itemClicked, this, &frmLoadGroup::lstWorkouts_Click);
        WindowParts::onLineKey(m_ui->lstWorkouts, [this] { lstWorkouts_Click(); });
    }
    connect(m_ui->imgExit, &QToolButton::clicked, this, &QWidget::close);
    // Comes last because it fills the list and may write to the status panel, which both branches
    // above have set by now.
    Form_Load();
}

frmLoadGroup::~frmLoadGroup() = default;

// The entries are read only in the constructor, so an instance that is handed out again keeps the
// list it has.
frmLoadGroup* frmLoadGroup::obtain()
{
    SingleWindow<frmLoadGroup>::forgetClosed();
    return SingleWindow<frmLoadGroup>::obtain([] { return new frmLoadGroup; });
}

frmLoadGroup* frmLoadGroup::openInstance()
{
    return SingleWindow<frmLoadGroup>::pointer();
}

frmLoadGroup* frmLoadGroup::showForPick(std::function<void(qint16)> pick)
{
    frmLoadGroup* window = obtain();
    // The callback replaces an earlier one, so a single caller at a time waits for a pick. The
    // mode is left alone.
    window->m_pick = std::move(pick);
    bringToFront(window);
    return window;
}

frmLoadGroup* frmLoadGroup::ViewRecords()
{
    frmLoadGroup* window = obtain();
    window->openInMode(kView, QStringLiteral("Completed 1 rep max calculations.  "));
    return window;
}

frmLoadGroup* frmLoadGroup::DeleteRecord()
{
    frmLoadGroup* window = obtain();
    window->openInMode(kDelete, QStringLiteral("Click a entry you wish to delete.   "));
    return window;
}

// Sets the mode before the window comes forward, so the first click already follows it. The status
// text replaces the one Form_Load may have written.
void frmLoadGroup::openInMode(const QString& mode, const QString& status)
{
    m_mode = mode;
    m_status->setText(status);
    bringToFront(this);
}

QString frmLoadGroup::statusText() const
{
    return m_status->text();
}

void frmLoadGroup::Form_Load()
{
    ErrorFrame frame(module(), QStringLiteral("Form_Load"));
    frame.run([&] {
        QListWidget* list = m_ui->lstWorkouts;
        list->clear();
        modInterfaceGlobals::SetListTabStops(list, kTabStops);
        const QList<MaxWeights::Entry> entries =
            frame.step([] { return MaxWeights::entries(Database::connection(), g().glngTrainerId); });
        // The items are gathered first and handed over in one call, each carrying the key that
        // deleteEntry needs and the weight that pick returns.
        QList<QListWidgetItem*> items;
        for (const MaxWeights::Entry& entry : entries) {
            auto* item = new QListWidgetItem(entry.line);
            item->setData(KeyRole, entry.key);
            item->setData(WeightRole, entry.weight);
            items << item;
        }
        modInterfaceGlobals::appendLines(list, items);
        if (variant().menus) {
            m_status->setText(QStringLiteral("Double click a entry you wish to calculate on.   "));
        }
    });
    // The headings get the same stops as the tabs in the list, so each stands above its column:
    // the second starts at 117, where the first tab leads.
    modInterfaceGlobals::layOutColumns(m_ui->lstWorkouts, m_ui->fraHeadings,
                                       {m_ui->Label2_2, m_ui->lblLookup_0, m_ui->lblLookup_1, m_ui->lblLookup_2},
                                       kTabStops, kColumnStops, kListUnits, kVisibleLines);
}

// An empty mode means the window was opened for picking. In View mode neither test holds, so a
// click changes nothing.
void frmLoadGroup::lstWorkouts_Click()
{
    if (m_mode.isEmpty()) {
        pick();
    } else if (m_mode == kDelete) {
        deleteEntry();
    }
}

void frmLoadGroup::pick()
{
    const QListWidgetItem* item = m_ui->lstWorkouts->currentItem();
    if (item != nullptr && m_pick) {
        // The callback must run before close(), because closeEvent drops it. The window closes
        // even when no line was current or no callback was left.
        m_pick(static_cast<qint16>(item->data(WeightRole).toInt()));
    }
    close();
}

// Unlike pick, this leaves the window open and the mode set, so further entries can be deleted one
// after another.
void frmLoadGroup::deleteEntry()
{
    QListWidgetItem* item = m_ui->lstWorkouts->currentItem();
    if (item == nullptr) {
        m_status->setText(QStringLiteral("There is a problem with the lookup. "));
        return;
    }
    ErrorFrame frame(module(), QStringLiteral("lstWorkouts_Click"));
    frame.run([&] {
        // The key is read from the item while it still exists; the item itself is deleted after
        // the stored row.
        const qint64 key = item->data(KeyRole).toLongLong();
        frame.step([&] { MaxWeights::remove(Database::connection(), g().glngTrainerId, key); });
        // The entry leaves the list with its row (or once its row is no longer stored).
        delete item;
    });
}

// Returns the window to its picking state and releases the callback with whatever it captured, so
// a later click cannot reach a caller that is no longer waiting.
void frmLoadGroup::closeEvent(QCloseEvent* event)
{
    m_mode.clear();
    m_pick = nullptr;
    QMainWindow::closeEvent(event);
}

} // namespace Korvane
