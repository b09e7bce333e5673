/*
 * Takes a task's text, time and date, or a date range with a weekday, and has TaskStore write it
 * for the signed-in user. The date range box decides both which fields show and which way
 * imgSave_Click() stores the task. Input is checked before the database is touched, and a failed
 * check or save leaves the fields as they are. On closing, the window has an open frmRurTasking
 * list its tasks again, which is how a new task appears there.
 */
#include "frmAddTask.h"
#include "ui_frmAddTask.h"

#include "tasks/frmRurTasking.h"
#include "tasks/logic/Tasks.h"

#include "WindowParts.h"
#include "accessibility/Accessibility.h"
#include "dialogs/frmMessageBox.h"
#include "look/PictureButtons.h"

#include "base/SingleWindow.h"
#include "core/Clock.h"
#include "core/Database.h"
#include "core/ErrorFrame.h"
#include "core/SignIn.h"
#include "core/SystemFormats.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPointer>

namespace Korvane {
namespace {

const QString kReady = QStringLiteral("Enter a new task and press save.  ");

QString addedOn(const QString& dates)
{
    return QStringLiteral("A task activity has been ") + QStringLiteral("added on ") + dates;
}

} // namespace

frmAddTask::frmAddTask(QWidget* parent) : QMainWindow(parent), m_ui(new Ui::frmAddTask)
{
    m_ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    // Comes before the lines below because it supplies both the status panel and the
    // PictureButtons object that the pictures are added to.
    const WindowParts::Furniture furniture =
        WindowParts::furnish(this, m_ui->menubar, m_ui->sbStatusBar, HelpContextId, m_ui->imgExit);
    m_status = furniture.statusPanel;
    PictureButtons* pictures = furniture.pictures;
    pictures->add(m_ui->imgNew, [this] { imgNew_Click(); });
    pictures->add(m_ui->imgSave, [this] { imgSave_Click(); });
    // A text edit gets its mouse events through its viewport, so the viewport is named here and
    // not fpHistory itself.
    for (QWidget* surface :
         {static_cast<QWidget*>(m_ui->Frame1), static_cast<QWidget*>(m_ui->Frame4), m_ui->fpHistory->viewport()}) {
        pictures->addHelpSurface(surface);
    }
    connect(m_ui->chkDateRange, &QCheckBox::toggled, this, &frmAddTask::chkDateRange_Click);
    for (QDateEdit* day : {m_ui->fpTaskFrom, m_ui->fpTaskTo}) {
        Accessibility::nameCalendarArrows(day->calendarWidget());
    }

    const QDateTime now = Clock::now();
    m_ui->fpTaskFrom->setDate(now.date());
    m_ui->fpTaskTo->setDate(now.date());
    m_ui->dtTaskTime->setTime(now.time());
    // These names are data as well as labels: imgSave_Click() passes the chosen text on to
    // addWeekly().
    for (const char* day : {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"}) {
        m_ui->cboTaskFreq->addItem(QLatin1String(day));
    }
    m_ui->cboTaskFreq->setCurrentIndex(-1);
    // Called by hand because toggled fires only on a change; without it the range fields would not
    // match the box when the window opens.
    chkDateRange_Click();
    m_status->setText(kReady);
}

frmAddTask::~frmAddTask() = default;

frmAddTask* frmAddTask::showAddTask()
{
    return SingleWindow<frmAddTask>::present([] { return new frmAddTask; });
}

QString frmAddTask::statusText() const
{
    return m_status->text();
}

void frmAddTask::chkDateRange_Click()
{
    const bool range = m_ui->chkDateRange->isChecked();
    for (QWidget* rangeOnly : {static_cast<QWidget*>(m_ui->fpTaskTo), static_cast<QWidget*>(m_ui->Label5_1),
                               static_cast<QWidget*>(m_ui->cboTaskFreq), static_cast<QWidget*>(m_ui->Label5_0)}) {
        // Hidden fields keep their values, which is why imgSave_Click() asks the check box and not
        // the fields whether a range is meant.
        rangeOnly->setVisible(range);
    }
    m_ui->Label6->setText(range ? QStringLiteral("From") : QStringLiteral("Date"));
}

void frmAddTask::imgNew_Click()
{
    m_ui->fpHistory->clear();
    // If the box was ticked, this also runs chkDateRange_Click() through the toggled signal. The
    // dates and the time stay, so several tasks can be entered for one day.
    m_ui->chkDateRange->setChecked(false);
    m_status->setText(QStringLiteral("Enter a new task and then press the save button. "));
}

void frmAddTask::imgSave_Click()
{
    // Taking the focus away from a date or time field makes it settle what was typed there before
    // the values are read below.
    m_ui->imgSave->setFocus();
    m_status->setText(kReady);
    const QString description = m_ui->fpHistory->toPlainText();
    if (description.trimmed().isEmpty()) {
        m_status->setText(QStringLiteral("In order to save this record you must first enter a task. "));
        return;
    }
    const QDate from = m_ui->fpTaskFrom->date();
    const QDate to = m_ui->fpTaskTo->date();
    const bool range = m_ui->chkDateRange->isChecked();
    // Equal dates are refused too; a single day is entered with the range box cleared.
    if (range && from >= to) {
        frmMessageBox::DisplayMessage(QStringLiteral("Please check your date range . ") +
                                          QStringLiteral("The 'From' date must be less than the 'To' date"),
                                      QStringLiteral("Attention"));
        return;
    }
    // Both ends count, hence the + 1: from the 1st to the 7th daysTo() gives 6, but the range
    // covers 7 days.
    if (range && from.daysTo(to) + 1 > TaskStore::LongestRangeDays) {
        frmMessageBox::DisplayMessage(QStringLiteral("Please check your date range . A task can repeat over at most "
                                                     "%1 days.")
                                          .arg(TaskStore::LongestRangeDays),
                                      QStringLiteral("Attention"));
        return;
    }
    const TaskStore::Author author{g().glngTrainerId, g().gstrFirstName, g().gstrLastName};
    const QTime time = m_ui->dtTaskTime->time();
    ErrorFrame frame(QStringLiteral("frmAddTask"), QStringLiteral("imgSave_Click"));
    // Declared outside the lambda because the message after the save still needs it.
    QString dates;
    const bool saved = frame.run([&] {
        TaskStore store(Database::connection());
        if (!range) {
            frame.step([&] { store.addOn(author, from, time, description); });
            dates = SystemFormats::shortDate(from);
            return;
        }
        const QList<QDate> added = frame.step(
            [&] { return store.addWeekly(author, from, to, m_ui->cboTaskFreq->currentText(), time, description); });
        // Lists the dates the store reports back, not the two ends of the range, so the message
        // names the days that received the task.
        for (const QDate& day : added) {
            dates += QStringLiteral("  ") + SystemFormats::shortDate(day);
        }
    });
    if (!saved) {
        return;
    }
    frmMessageBox::DisplayMessage(addedOn(dates), QStringLiteral("Korvane Information"));
    m_status->setText(QStringLiteral("Your task has been saved to the Korvane database.  "));
}

void frmAddTask::closeEvent(QCloseEvent* event)
{
    QMainWindow::closeEvent(event);
    // The pointer is null when no task window is open. The reload may first ask about edits not
    // yet saved there, since LoadTaskGrid() settles them before it replaces the rows.
    if (frmRurTasking* tasks = frmRurTasking::openInstance()) {
        tasks->LoadTaskGrid();
    }
}

} // namespace Korvane
