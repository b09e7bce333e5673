/*
 * Lists the signed-in user's logged activities and acts on the one that is double-clicked.
 * LoadRecords passes the mode to fill(), which remembers it, sets the prompt and loads the lines,
 * each with its row's key as item data. lstWorkouts_DblClick then goes by the remembered mode: for
 * an edit it reads the whole row and gives it to frmCardioLog, and for a deletion it asks, removes
 * the row and loads the list again.
 */
#include "frmFindActivity.h"
#include "ui_frmFindActivity.h"

#include "activity/frmCardioLog.h"
#include "activity/logic/ActivityLog.h"

#include "WindowParts.h"
#include "base/SingleWindow.h"
#include "dialogs/frmMessageBox.h"
#include "widgets/StatusPanel.h"
#include "widths/ListTabStops.h"

#include "core/Database.h"
#include "core/ErrorFrame.h"
#include "core/SignIn.h"

#include <QLabel>

namespace Korvane {
namespace {

const QString kModule = QStringLiteral("frmFindActivity");
const QString kLoading = QStringLiteral("Loading records");
const QString kEdit = QStringLiteral("Edit");
const QString kDelete = QStringLiteral("Delete");
const QString kDialogue = QStringLiteral("Korvane Dialogue");

// The list's tab stops, and where the columns stand before a line shows them: date, begin time, end
// time, activity name (the times reach beyond their stops).
const QList<int> kTabStops{50, 75, 100};
// Four starts for four columns, while kTabStops needs only three entries, one for each gap between
// columns.
const QList<int> kColumnStarts{0, 50, 100, 164};
constexpr int kListUnits = 280;

ActivityLogStore store()
{
    // Built from the current connection at each use; the window itself holds only keys and line
    // texts.
    return ActivityLogStore(Database::connection());
}

void noRecords()
{
    frmMessageBox::DisplayMessage(QStringLiteral("There are no records to display"), kDialogue);
}

} // namespace

frmFindActivity::frmFindActivity(QWidget* parent) : QMainWindow(parent), m_ui(new Ui::frmFindActivity)
{
    m_ui->setupUi(this);
    WindowParts::furnishClassicWindow(this, m_ui->centralwidget);
    WindowParts::addFileMenu(m_ui->menubar, this, [this] { close(); });
    WindowParts::addHelpMenu(m_ui->menubar, this, HelpContextId);
    m_status = StatusPanel::add(m_ui->sbStatusBar);
    connect(m_ui->imgExit, &QToolButton::clicked, this, &QWidget::close);
    WindowParts::onDoubleClick(m_ui->lstWorkouts, [this] { lstWorkouts_DblClick(); });
    layOutColumns();
    m_status->setText(QStringLiteral("Ready"));
}

// Placed where the Ui class is complete, as m_ui deletes it.
frmFindActivity::~frmFindActivity() = default;

frmFindActivity* frmFindActivity::LoadRecords(const QString& strLookupMode)
{
    return SingleWindow<frmFindActivity>::presentFilled(
        [] { return new frmFindActivity; }, [&](frmFindActivity* window) { return window->fill(strLookupMode); });
}

frmFindActivity* frmFindActivity::openInstance()
{
    return SingleWindow<frmFindActivity>::pointer();
}

QString frmFindActivity::statusText() const
{
    return m_status->text();
}

bool frmFindActivity::fill(const QString& lookupMode)
{
    ErrorFrame frame(kModule, QStringLiteral("LoadRecords"));
    const bool filled = frame.run([&] {
        // Kept before the list is filled, because a later double click has only this member to
        // tell an edit from a deletion.
        m_lookupMode = lookupMode;
        QListWidget* list = m_ui->lstWorkouts;
        modInterfaceGlobals::SetListTabStops(list, kTabStops);
        m_status->setText(kLoading);
        list->clear();
        if (lookupMode == kEdit) {
            m_status->setText(QStringLiteral("Double click the item to be edited....."));
        } else if (lookupMode == kDelete) {
            m_status->setText(QStringLiteral("Double click the item to be deleted....."));
        } else {
            // Any other mode ends with an empty list, and the database is not asked.
            return;
        }
        const QList<ActivityLogStore::Line> lines = frame.step([] { return store().lines(g().glngTrainerId); });
        if (lines.isEmpty()) {
            m_status->setText(QStringLiteral("There is no entry to display"));
            return;
        }
        // Painting is held back while the lines go in. It is switched off only after the query, so
        // a query that fails cannot leave the list frozen.
        list->setUpdatesEnabled(false);
        QList<QListWidgetItem*> items;
        for (const ActivityLogStore::Line& line : lines) {
            auto* item = new QListWidgetItem(line.text);
            item->setData(KeyRole, line.key);
            items << item;
        }
        modInterfaceGlobals::appendLines(list, items);
        list->setUpdatesEnabled(true);
    });
    // Stands outside the frame's work, so the headings are laid out also when that work returned
    // early, for example for a user without entries.
    layOutColumns();
    return filled;
}

void frmFindActivity::layOutColumns()
{
    // The labels are given in the order of kColumnStarts, not of their names: Label1_2 stands
    // first with 0 and lblDate last with 164.
    modInterfaceGlobals::layOutColumns(m_ui->lstWorkouts, m_ui->fraHeadings,
                                       {m_ui->Label1_2, m_ui->Label1_0, m_ui->Label1_1, m_ui->lblDate}, kTabStops,
                                       kColumnStarts, kListUnits, 12);
}

void frmFindActivity::lstWorkouts_DblClick()
{
    ErrorFrame frame(kModule, QStringLiteral("lstWorkouts_DblClick"));
    frame.run([&] {
        m_status->setText(kLoading);
        // value(0) gives a null pointer when nothing is selected, where indexing an empty list
        // would be invalid.
        const QListWidgetItem* line = m_ui->lstWorkouts->selectedItems().value(0);
        // Sections count from 0, so section 3 is the text after the third tab, the activity name.
        // A line with fewer than three tabs, or with nothing after the third, is refused in both
        // modes.
        if (line == nullptr || line->text().section(QLatin1Char('\t'), 3, 3).isEmpty()) {
            m_status->setText(QStringLiteral("Please select an activity. "));
            return;
        }
        const qint64 key = line->data(KeyRole).toLongLong();
        if (m_lookupMode == kEdit) {
            const std::optional<LoggedActivity> activity =
                frame.step([&] { return store().stored(g().glngTrainerId, key); });
            // The list can be older than the table, so the row may be gone by now. The lookup then
            // stays open with its list unchanged.
            if (!activity) {
                noRecords();
                return;
            }
            // Opens the entry window if it was closed in the meantime. The values are handed over
            // before this window closes.
            frmCardioLog::shownInstance()->EditValues(*activity);
            close();
        } else if (m_lookupMode == kDelete) {
            if (!frmMessageBox::DisplayMyMessage(QStringLiteral("You are about to delete a record from the database. "
                                                                "If you wish to continue press OK to delete"),
                                                 kDialogue)) {
                return;
            }
            if (!frame.step([&] { return store().remove(g().glngTrainerId, key); })) {
                noRecords();
                return;
            }
            // Has to be the last step: refilling clears the list and so deletes the item that line
            // points to.
            LoadRecords(kDelete);
        }
    });
}

} // namespace Korvane
