/*
 * Lists one day's tasks in a grid and lets the user reword, save and delete them, with a calendar
 * to choose the day. m_taskDate is the day that loading and marking work from, and m_editing tells
 * whether the texts can be changed. Each task cell carries its stored text beside the shown one,
 * and the difference between the two is what counts as an unsaved edit. Loading, picking a day,
 * changing the month and closing go through settleEdits() first, and stop if it returns false.
 */
#include "frmRurTasking.h"
#include "ui_frmRurTasking.h"

#include "tasks/frmAddTask.h"
#include "tasks/logic/TaskText.h"

#include "WindowParts.h"
#include "accessibility/Accessibility.h"
#include "dialogs/frmMessageBox.h"
#include "look/ClassicColours.h"
#include "look/PictureButtons.h"
#include "widths/FontChanges.h"
#include "widths/ListTabStops.h"

#include "base/SingleWindow.h"
#include "core/Clock.h"
#include "core/Database.h"
#include "core/ErrorFrame.h"
#include "core/SignIn.h"
#include "core/SystemFormats.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QSignalBlocker>
#include <QStyle>
#include <QTextCharFormat>

namespace Korvane {
namespace {

const QString kModule = QStringLiteral("frmRurTasking");

// One handler for the whole program, not one per window: it is kept while the window is closed and
// destroyed, and serves the next one opened. A static inside the function is built on first use,
// so it does not depend on the start-up order of other globals.
std::function<void()>& closedHandler()
{
    static std::function<void()> handler;
    return handler;
}
// Columns 0 and 1 hold the date and the time; this is the one column that setEditing() opens for
// typing.
constexpr int kDescriptionColumn = 2;
// On the date cell: the task's database id, by which saving and deleting find the record.
constexpr int kIdRole = Qt::UserRole;
constexpr int kStoredTextRole = Qt::UserRole + 1; // on the Task cell: its text as stored

} // namespace

frmRurTasking::frmRurTasking(QWidget* parent) : QMainWindow(parent), m_ui(new Ui::frmRurTasking)
{
    m_ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    const WindowParts::Furniture furniture =
        WindowParts::furnish(this, m_ui->menubar, m_ui->sbStatusBar, HelpContextId, m_ui->imgExit);
    m_status = furniture.statusPanel;
    PictureButtons* pictures = furniture.pictures;
    pictures->add(m_ui->cmdAddTask, [this] { frmAddTask::showAddTask(); });
    pictures->add(m_ui->cmdUpdateTask, [this] { cmdUpdateTask_Click(); });
    pictures->add(m_ui->cmdRefreshTask, [this] { cmdRefreshTask_Click(); });
    pictures->add(m_ui->cmdSave, [this] { cmdSave_Click(); });
    pictures->addHelpSurface(m_ui->Frame2);
    pictures->addHelpSurface(m_ui->SSDBTaskGrid->viewport());

    QTableWidget* grid = m_ui->SSDBTaskGrid;
    grid->horizontalHeader()->setStretchLastSection(true);
    fitDateAndTime();
    FontChanges::layOutAgain(grid, [this] { fitDateAndTime(); });
    // These triggers work only on cells flagged as editable, so outside edit mode, where
    // setEditing() has removed the flag, they open no editor.
    grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                          QAbstractItemView::AnyKeyPressed);
    // The row's selector deletes it.
    connect(grid->verticalHeader(), &QHeaderView::sectionClicked, this, &frmRurTasking::DeleteRow);
    ClassicColours::paintInRoles(grid, QPalette::ToolTipBase, QPalette::ToolTipText);

    m_status->setText(QStringLiteral("Click 'Add' to enter a new task..."));
    const QDate today = Clock::today();
    m_shownMonth = today.month();
    m_shownYear = today.year();
    // A valid date in the shared state decides which day opens first; otherwise it is today.
    m_taskDate = g().gdtmCurrentDate.isValid() ? g().gdtmCurrentDate : today;
    m_ui->dtTaskDate->setSelectedDate(m_taskDate);
    m_ui->dtTaskDate->setCurrentPage(m_taskDate.year(), m_taskDate.month());
    Accessibility::nameCalendarArrows(m_ui->dtTaskDate);
    // Connected after the date and the page are set, so that setting them up does not run
    // pickDay() or changeMonth(). The first list comes from LoadTaskGrid() below.
    connect(m_ui->dtTaskDate, &QCalendarWidget::selectionChanged, this, &frmRurTasking::pickDay);
    connect(m_ui->dtTaskDate, &QCalendarWidget::currentPageChanged, this, &frmRurTasking::changeMonth);
    setEditing(false);
    LoadTaskGrid();
}

frmRurTasking::~frmRurTasking() = default;

frmRurTasking* frmRurTasking::showTasks()
{
    return SingleWindow<frmRurTasking>::present([] { return new frmRurTasking; });
}

void frmRurTasking::setClosedHandler(std::function<void()> handler)
{
    // Replaces an earlier handler; an empty function switches the call off, since closeEvent()
    // tests for it.
    closedHandler() = std::move(handler);
}

frmRurTasking* frmRurTasking::openInstance()
{
    return SingleWindow<frmRurTasking>::pointer();
}

TaskStore frmRurTasking::store() const
{
    return TaskStore(Database::connection());
}

QString frmRurTasking::statusText() const
{
    return m_status->text();
}

// Switches the window between viewing and editing. While editing, the exit picture is disabled and
// Save enabled. Flags are set on the cells that exist at the time of the call, so it must run
// again after rows are added, and each cell needs an item because item() is used without a null
// test.
void frmRurTasking::setEditing(bool editing)
{
    m_editing = editing;
    m_ui->imgExit->setEnabled(!editing);
    m_ui->cmdSave->setEnabled(editing);
    QTableWidget* grid = m_ui->SSDBTaskGrid;
    for (int row = 0; row < grid->rowCount(); ++row) {
        for (int column = 0; column < grid->columnCount(); ++column) {
            QTableWidgetItem* cell = grid->item(row, column);
            const bool editable = editing && column == kDescriptionColumn;
            cell->setFlags(editable ? cell->flags() | Qt::ItemIsEditable : cell->flags() & ~Qt::ItemIsEditable);
            // An empty brush removes the white and lets the grid's own colour show again.
            cell->setBackground(editable ? QBrush(Qt::white) : QBrush());
        }
    }
}

void frmRurTasking::commitCellEdit()
{
    // Moving the current cell away makes the grid take over the text of an open editor and close
    // it. Afterwards no cell is current, so currentRow() is -1 until the user picks one again.
    m_ui->SSDBTaskGrid->setCurrentItem(nullptr);
}

bool frmRurTasking::hasUnsavedEdits()
{
    if (!m_editing) {
        return false;
    }
    // Text still in an open editor is not in the cell yet; without this step the comparison would
    // miss the edit being typed.
    commitCellEdit();
    const QTableWidget* grid = m_ui->SSDBTaskGrid;
    for (int row = 0; row < grid->rowCount(); ++row) {
        const QTableWidgetItem* text = grid->item(row, kDescriptionColumn);
        // Compares texts and does not track typing, so a text changed and then typed back to its
        // stored form counts as unedited.
        if (text->text() != text->data(kStoredTextRole).toString()) {
            return true;
        }
    }
    return false;
}

// Gives callers leave to replace the rows. With nothing edited it returns true without asking; on
// OK the answer is that of cmdSave_Click(), so a failed save holds the caller back; on Cancel the
// stored texts return and the answer is true.
bool frmRurTasking::settleEdits()
{
    if (!hasUnsavedEdits()) {
        return true;
    }
    if (frmMessageBox::DisplayMyMessage(QStringLiteral("You have edited tasks that are not saved yet. Click OK to "
                                                       "save them first, or Cancel to let the edits go."),
                                        QStringLiteral("Korvane"))) {
        return cmdSave_Click();
    }
    QTableWidget* grid = m_ui->SSDBTaskGrid;
    for (int row = 0; row < grid->rowCount(); ++row) {
        QTableWidgetItem* text = grid->item(row, kDescriptionColumn);
        // Puts the stored text back from the cell's own data, without reading the database.
        // hasUnsavedEdits() then finds no difference, so pickDay(), which settles and then calls
        // LoadTaskGrid(), asks the user only once.
        text->setText(text->data(kStoredTextRole).toString());
    }
    setEditing(false);
    return true;
}

bool frmRurTasking::LoadTaskGrid()
{
    // Must come before the rows are removed, because the edits exist nowhere but in the grid.
    if (!settleEdits()) {
        return false;
    }
    ErrorFrame frame(kModule, QStringLiteral("LoadTaskGrid"));
    frame.run([&] {
        // Refreshes the day marks together with the list, so a task added or deleted elsewhere
        // shows in both.
        PopulateCalendar();
        QTableWidget* grid = m_ui->SSDBTaskGrid;
        grid->setRowCount(0);
        const QList<Task> tasks = frame.step([&] { return store().tasksOn(g().glngTrainerId, m_taskDate); });
        for (const Task& task : tasks) {
            const int row = grid->rowCount();
            grid->insertRow(row);
            auto* date = new QTableWidgetItem(SystemFormats::shortDate(task.date));
            date->setData(kIdRole, task.id);
            grid->setItem(row, 0, date);
            grid->setItem(row, 1, new QTableWidgetItem(TaskText::time(task.time)));
            auto* text = new QTableWidgetItem(task.description);
            // The same text twice at first: this copy stays as the yardstick for hasUnsavedEdits()
            // while the visible one may change.
            text->setData(kStoredTextRole, task.description);
            grid->setItem(row, kDescriptionColumn, text);
        }
        grid->resizeRowsToContents();
        fitDateAndTime();
        // Comes after the loop because new table items are editable by default; this takes the
        // flag off them.
        setEditing(false);
        m_status->setText(QStringLiteral("Listed are the tasks that are scheduled on this day. "));
    });
    return true;
}

void frmRurTasking::fitDateAndTime()
{
    QTableWidget* grid = m_ui->SSDBTaskGrid;
    const QFontMetrics metrics(grid->font());
    // Room around the text for the cell's focus frame: a style margin of 2 gives 2 * (2 + 1) + 4 =
    // 10 pixels.
    const int margin = 2 * (grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1) + 4;
    // The widest date and time a person may type, with every digit as wide as the widest.
    const QStringList longest{SystemFormats::shortDate(QDate(2000, 12, 28)), TaskText::time(QTime(22, 58))};
    const int least[] = {90, 80};
    for (int column = 0; column < 2; ++column) {
        modInterfaceGlobals::ColumnMeasure measure(metrics);
        // The largest of four widths wins: the fixed minimum, the cells' own hint, the header's
        // hint and the longest text with its margin. For a minimum of 90, hints of 70 + 4 and 60,
        // and a text of 85 + 10, the column becomes 95 wide. The cast is needed because QTableView
        // declares sizeHintForColumn() protected while its base class has it public.
        const int width =
            std::max({least[column], static_cast<QAbstractItemView*>(grid)->sizeHintForColumn(column) + 4,
                      grid->horizontalHeader()->sectionSizeHint(column), measure(longest.at(column)) + margin});
        grid->setColumnWidth(column, width);
    }
}

void frmRurTasking::PopulateCalendar()
{
    ErrorFrame frame(kModule, QStringLiteral("PopulateCalendar"));
    frame.run([&] {
        // Both the query and the marking go by m_taskDate, so a caller that moves to another month
        // sets that field first, as changeMonth() does.
        const QSet<int> days = frame.step([&] { return store().taskDays(g().glngTrainerId, m_taskDate); });
        WindowParts::markDays(m_ui->dtTaskDate, m_taskDate, days, QStringLiteral("a task"));
    });
}

void frmRurTasking::pickDay()
{
    const QDate picked = m_ui->dtTaskDate->selectedDate();
    if (picked.month() != m_shownMonth || picked.year() != m_shownYear) {
        m_shownMonth = picked.month();
        m_shownYear = picked.year();
        return;
    }
    // m_taskDate still names the listed day here. If the edits could not be saved, the calendar
    // goes back to that day so that it agrees with the list.
    if (!settleEdits()) {
        // Without the blocker, setting the date back would emit selectionChanged and enter this
        // method again, with the same question to the user.
        const QSignalBlocker blocker(m_ui->dtTaskDate);
        m_ui->dtTaskDate->setSelectedDate(m_taskDate);
        return;
    }
    m_taskDate = picked;
    LoadTaskGrid();
}

void frmRurTasking::changeMonth(int year, int month)
{
    if (!settleEdits()) {
        // Keeps the return to the old page from emitting currentPageChanged and calling this
        // method again.
        const QSignalBlocker blocker(m_ui->dtTaskDate);
        m_ui->dtTaskDate->setCurrentPage(m_taskDate.year(), m_taskDate.month());
        return;
    }
    // Keeps the day of the month where the new month has it and otherwise takes its last day: from
    // 31 January to February 2023, qMin(31, 28) gives the 28th. Without the limit the date would
    // be invalid. The shorter day then stays, so going on to March gives the 28th.
    m_taskDate = QDate(year, month, qMin(m_taskDate.day(), QDate(year, month, 1).daysInMonth()));
    // The old month's tasks are cleared and none are loaded, so just the calendar marks are read
    // here; Refresh would list the tasks of m_taskDate.
    m_ui->SSDBTaskGrid->setRowCount(0);
    setEditing(false);
    PopulateCalendar();
}

void frmRurTasking::cmdRefreshTask_Click()
{
    // The text replaces the one LoadTaskGrid() has set. When the load was held back, the status
    // line keeps what the failed save left there.
    if (LoadTaskGrid()) {
        m_status->setText(QStringLiteral("The tasks for this day have been refreshed. "));
    }
}

void frmRurTasking::cmdUpdateTask_Click()
{
    // Without rows there is nothing to type into, and edit mode would only lock the exit picture.
    if (m_ui->SSDBTaskGrid->rowCount() == 0) {
        m_status->setText(QStringLiteral("There are no tasks to edit on this date. "));
        return;
    }
    if (!frmMessageBox::DisplayMyMessage(QStringLiteral("You are about to edit tasks that have already been "
                                                        "scheduled.  ") +
                                             QStringLiteral("To edit tasks that are displayed click OK. You can "
                                                            "then change the task you want to edit and re-save."),
                                         QStringLiteral("Korvanek Dialogue"))) {
        return;
    }
    // The stored tasks stay as they are until Save replaces their texts.
    setEditing(true);
    m_status->setText(QStringLiteral("Edit the scheduled tasks and then press the save button. "));
}

// Sends the grid's texts to the store in one call and leaves edit mode when that succeeds. After a
// failure, edit mode and the typed texts stay, so the user can try again; settleEdits() passes the
// same answer on to its callers.
bool frmRurTasking::cmdSave_Click()
{
    QTableWidget* grid = m_ui->SSDBTaskGrid;
    // Brings the text of an open editor into its cell, so that the checks and the loop below see
    // it.
    commitCellEdit();
    if (grid->rowCount() == 0 ||
        (grid->rowCount() == 1 && grid->item(0, kDescriptionColumn)->text().trimmed().isEmpty())) {
        m_status->setText(QStringLiteral("There must be at lease one task that is scheduled to save it. "));
        return false;
    }
    m_status->setText(QStringLiteral("Saving records"));
    QList<Task> edited;
    for (int row = 0; row < grid->rowCount(); ++row) {
        // Just the id and the description are filled in, as the call is there to replace texts;
        // date and time keep their default values and must not be relied on.
        Task task;
        task.id = grid->item(row, 0)->data(kIdRole).toLongLong();
        task.description = grid->item(row, kDescriptionColumn)->text();
        edited << task;
    }
    ErrorFrame frame(kModule, QStringLiteral("cmdSave_Click"));
    // Receives the ids of the tasks the store no longer found; declared out here because it is
    // read after the lambda ends.
    QList<qint64> gone;
    const bool saved = frame.run([&] { gone = frame.step([&] { return store().updateDescriptions(edited); }); });
    if (!saved) {
        return false;
    }
    for (int row = 0; row < grid->rowCount(); ++row) {
        QTableWidgetItem* text = grid->item(row, kDescriptionColumn);
        // What was just sent becomes the new yardstick, so these texts no longer count as unsaved.
        // This includes the rows of gone tasks, which would otherwise bring up the question about
        // unsaved edits again and again.
        text->setData(kStoredTextRole, text->text());
    }
    setEditing(false);
    if (gone.isEmpty()) {
        m_status->setText(QStringLiteral("Your edited items have been saved to the Korvane database."));
    } else {
        // Gone tasks do not make the save fail: the user is told of them, and the caller may still
        // go on to change the list.
        reportGoneTasks(gone);
    }
    return true;
}

// Finds the gone tasks by matching their ids with the grid's rows, so it must run before the list
// is loaded again, while those rows still hold the typed texts. The message repeats the texts,
// which gives the user a last look at them.
void frmRurTasking::reportGoneTasks(const QList<qint64>& gone)
{
    const QTableWidget* grid = m_ui->SSDBTaskGrid;
    QStringList tasks;
    for (int row = 0; row < grid->rowCount(); ++row) {
        if (gone.contains(grid->item(row, 0)->data(kIdRole).toLongLong())) {
            tasks << QStringLiteral("%1   %2").arg(grid->item(row, 1)->text(),
                                                   grid->item(row, kDescriptionColumn)->text());
        }
    }
    m_status->setText(QStringLiteral("Some edited tasks were no longer in the Korvane database and were not saved. "));
    // With 3 rows and 1 task gone the sentence about the others is added; with all 3 gone it is
    // left out, as nothing else was saved.
    const QString others =
        tasks.size() < grid->rowCount() ? QStringLiteral(" The other edited tasks were saved.") : QString();
    frmMessageBox::DisplayMessage(QStringLiteral("These tasks were no longer in the Korvane database, so their edited "
                                                 "texts were not saved.") +
                                      others + QStringLiteral("\n\n") + tasks.join(QLatin1Char('\n')),
                                  QStringLiteral("Korvane"));
}

void frmRurTasking::DeleteRow(int row)
{
    QTableWidget* grid = m_ui->SSDBTaskGrid;
    // A row of -1 arrives from the Delete key when no cell is current, for instance right after
    // commitCellEdit().
    if (row < 0 || row >= grid->rowCount()) {
        frmMessageBox::DisplayMessage(QStringLiteral("You have not selected a task for deletion. If you wish to delete "
                                                     "a task, put the arrow on the left side of the task to delete."),
                                      QStringLiteral("Korvane"));
        return;
    }
    // Marks the row before the question, so the user sees which task is meant.
    grid->selectRow(row);
    if (!frmMessageBox::DisplayMyMessage(QStringLiteral("Are you sure you want to delete this task? Click OK to "
                                                        "delete."),
                                         QStringLiteral("Korvane"))) {
        return;
    }
    const qint64 id = grid->item(row, 0)->data(kIdRole).toLongLong();
    ErrorFrame frame(kModule, QStringLiteral("DeleteSavedRecords"));
    const bool deleted = frame.run([&] {
        m_status->setText(QStringLiteral("Deleting records"));
        frame.step([&] { store().remove(id); });
        m_status->setText(QStringLiteral("Ready"));
    });
    // The row leaves the grid only after the record is deleted, so a failure keeps the task in
    // view. Taking out the single row, without a reload, leaves unsaved edits in the other rows
    // alone. The calendar is marked afresh because the day may have lost its last task.
    if (deleted) {
        grid->removeRow(row);
        PopulateCalendar();
    }
}

void frmRurTasking::keyPressEvent(QKeyEvent* event)
{
    // A cell being edited keeps its keys; Delete reaches the window only from the grid's rows.
    if (event->key() == Qt::Key_Delete) {
        DeleteRow(m_ui->SSDBTaskGrid->currentRow());
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void frmRurTasking::closeEvent(QCloseEvent* event)
{
    // Edit mode disables only the exit picture; a close that comes another way ends up here, and
    // ignoring the event keeps the window and its edits when they could not be saved.
    if (!settleEdits()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
    // Calling an empty std::function throws, hence the test. The handler runs after the edits are
    // settled, so whatever it reads from the database includes them.
    if (closedHandler()) {
        closedHandler()();
    }
}

} // namespace Korvane
