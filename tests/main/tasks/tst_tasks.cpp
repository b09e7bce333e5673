// Tasks: adding them on a date or on a weekday across a range, the day's list with its edit, save and
// delete, and the rules that keep stored tasks safe, also when another instance removed the user.
#include "TestSupport.h"

#include "input/TypedDateTime.h"
#include "shell/frmMain.h"
#include "shell/logic/ProgramLauncher.h"
#include "shell/logic/SignOff.h"
#include "tasks/frmAddTask.h"
#include "tasks/frmRurTasking.h"
#include "tasks/logic/Tasks.h"
#include "users/logic/UserRemoval.h"

#include "core/Clock.h"
#include "core/Database.h"
#include "core/Prompts.h"
#include "core/SignIn.h"

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSqlQuery>
#include <QStyle>
#include <QTableWidget>
#include <QTest>
#include <QTimeEdit>

using namespace Korvane;

namespace {

// The condition is pasted into the SQL as it stands, so pass literal text only. The default 1 = 1
// counts the whole table.
int storedTasks(const QString& where = QStringLiteral("1 = 1"))
{
    return Sql::scalar(QStringLiteral("SELECT count(*) FROM TaskSchedule WHERE ") + where).toInt();
}

} // namespace

// Every test starts in a fresh sandbox with user 3 signed in on Monday 1/5/04. Answers to prompts
// are queued before the call that asks, and the prompt log is read afterwards to see what was
// asked.
class TestTasks : public QObject
{
    Q_OBJECT

private:
    // Held by pointer so that cleanup() decides when it goes: after the windows that use its
    // database.
    std::unique_ptr<Testing::Sandbox> m_sandbox;
    // Programs the launcher was asked to start, in order. They are only recorded, so a test can
    // check for a restart without causing one.
    QStringList m_started;

    // The number and names match the row and the session values that init() sets up.
    static TaskStore::Author dana() { return {3, QStringLiteral("Dana"), QStringLiteral("Smith")}; }

    // The tasks window on 1/5/04 with the day's tasks (at 9, 10, 11... o'clock) open for editing,
    // the question of Edit answered.
    static QPointer<frmRurTasking> editTasksOfTheDay(const QStringList& texts)
    {
        for (int hour = 0; hour < texts.size(); ++hour) {
            TaskStore(Database::connection()).addOn(dana(), QDate(2004, 1, 5), QTime(9 + hour, 0), texts.at(hour));
        }
        // The tasks are stored before the window opens, so its first list already holds them in
        // time order: texts.at(0) at 9:00 is row 0, texts.at(1) at 10:00 is row 1.
        QPointer<frmRurTasking> window = frmRurTasking::showTasks();
        Prompts::queueAnswers({PromptAnswer::Ok});
        window->cmdUpdateTask_Click();
        // Forgets the question of Edit, so a test that counts prompts sees only those it causes
        // itself.
        Prompts::clearLog();
        return window;
    }

    // The columns are 0 for the date, 1 for the time and 2 for the description, the one the tests
    // edit.
    static QTableWidget* grid(frmRurTasking* window)
    {
        return window->findChild<QTableWidget*>(QStringLiteral("SSDBTaskGrid"));
    }

private slots:
    void initTestCase()
    {
        Testing::refusePromptsAndShutdowns();
        TypedDateTime::install();
        // Returning true reports a successful start, so the caller goes on as if the program were
        // running.
        ProgramLauncher::setStarter([this](const QString& program) {
            m_started << program;
            return true;
        });
        SignOff::endSessionWhenUserGone(g());
        // The tests compare texts such as "9:00 AM" and "Monday", which must not depend on the
        // language of the machine.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    // The sandbox comes first because the insert below needs its database, and the main window
    // comes last so that it finds the user, the date and the clock already set.
    void init()
    {
        m_sandbox = std::make_unique<Testing::Sandbox>();
        m_started.clear();
        Sql::exec(QStringLiteral("INSERT INTO TrainerInformation VALUES (3, 'dana', 'x', 'Dana', 'Smith')"));
        g().glngTrainerId = 3;
        g().gstrFirstName = QStringLiteral("Dana");
        g().gstrLastName = QStringLiteral("Smith");
        g().gdtmCurrentDate = QDate(2004, 1, 5);
        // The odd 42 seconds show that a task keeps only hours and minutes: the tests expect 19:05
        // to be stored.
        Clock::setFixed(QDateTime(QDate(2004, 1, 5), QTime(19, 5, 42)));
        frmMain::instance(); // the tasks windows open from the main window
    }

    void cleanup()
    {
        // The tasks windows first: closing them returns to the main window, which closes last.
        if (frmRurTasking* tasks = frmRurTasking::openInstance()) {
            tasks->close();
        }
        Testing::closeLeftoverWindows();
        // Objects released with deleteLater() would otherwise wait for an event loop. Deleting
        // them here makes sure none outlives the sandbox or reaches the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_sandbox.reset();
    }

    // The message ends in "on " followed by two spaces and a date for each stored task, which
    // makes three spaces before the first date. Without a matching day it stops after "on ".
    void weeklyTasksFallOnTheChosenWeekday_data()
    {
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<QString>("weekday");
        QTest::addColumn<QString>("message");
        // Both ends of the range are Mondays, so this row fails if either end is left out.
        QTest::newRow("two Mondays") << QDate(2004, 1, 5) << QDate(2004, 1, 12) << "Monday"
                                     << "A task activity has been added on   1/5/04  1/12/04";
        // Tuesday to Sunday, the longest range that can miss a Monday.
        QTest::newRow("no Monday in the range") << QDate(2004, 1, 6) << QDate(2004, 1, 11) << "Monday"
                                                << "A task activity has been added on ";
        QTest::newRow("no weekday chosen") << QDate(2004, 1, 5) << QDate(2004, 1, 12) << ""
                                           << "A task activity has been added on ";
    }

    void weeklyTasksFallOnTheChosenWeekday()
    {
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(QString, weekday);
        QFETCH(QString, message);
        QPointer<frmAddTask> window = frmAddTask::showAddTask();
        window->findChild<QCheckBox*>(QStringLiteral("chkDateRange"))->setChecked(true);
        window->findChild<QDateEdit*>(QStringLiteral("fpTaskFrom"))->setDate(from);
        window->findChild<QDateEdit*>(QStringLiteral("fpTaskTo"))->setDate(to);
        window->findChild<QComboBox*>(QStringLiteral("cboTaskFreq"))->setCurrentText(weekday);
        window->findChild<QPlainTextEdit*>(QStringLiteral("fpHistory"))->setPlainText(QStringLiteral("Gym with Sam"));
        Prompts::queueAnswers({PromptAnswer::Ok});
        window->imgSave_Click();
        QCOMPARE(Prompts::log().constLast().text, message);
        QCOMPARE(window->statusText(), QStringLiteral("Your task has been saved to the Korvane database.  "));
        // The expected count follows from the expected message: only the row whose text ends in
        // 1/12/04 stores tasks, one for each of its two Mondays.
        const int mondays = message.endsWith(QStringLiteral("1/12/04")) ? 2 : 0;
        QCOMPARE(storedTasks(), mondays);
        // Getting the same count with the conditions added proves that every stored row has the
        // right weekday, minute and user.
        QCOMPARE(storedTasks(QStringLiteral("Task_Day = 'Monday' AND Task_Time = '19:05' AND Task_TraineeId = 3")),
                 mondays);
    }

    void oneDateTaskIsCutTo254CharactersWhole_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        // Leaves room for exactly one more UTF-16 unit below the limit of 254.
        const QString x253(253, QLatin1Char('x'));
        QTest::newRow("ascii") << QString(300, QLatin1Char('x')) << QString(254, QLatin1Char('x'));
        // The emoji takes two UTF-16 units, numbers 254 and 255. A plain cut at 254 would keep
        // half of the pair, so the whole emoji has to go and 253 units remain.
        QTest::newRow("emoji across the limit") << x253 + QStringLiteral("\U0001F3C3 and more") << x253;
        // Here the letter is unit 254 and its combining accent is unit 255. Cutting between them
        // would store a different letter, so both are dropped.
        QTest::newRow("letter with its mark across the limit") << x253 + QStringLiteral("e\u0301") << x253;
    }

    // The date range box stays unchecked, so only the From date counts. The weekday name is worked
    // out from that date: 1/7/04 is a Wednesday.
    void oneDateTaskIsCutTo254CharactersWhole()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QPointer<frmAddTask> window = frmAddTask::showAddTask();
        window->findChild<QDateEdit*>(QStringLiteral("fpTaskFrom"))->setDate(QDate(2004, 1, 7));
        window->findChild<QPlainTextEdit*>(QStringLiteral("fpHistory"))->setPlainText(typed);
        Prompts::queueAnswers({PromptAnswer::Ok});
        window->imgSave_Click();
        // No WHERE is needed, since the sandbox is new and this save is the only one.
        Sql::Query row = Sql::exec(QStringLiteral("SELECT Task_Date, Task_Day, Task_Description FROM TaskSchedule"));
        QVERIFY(row.next());
        QCOMPARE(row.value(0).toString(), QStringLiteral("2004-01-07"));
        QCOMPARE(row.value(1).toString(), QStringLiteral("Wednesday"));
        QCOMPARE(row.value(2).toString(), stored);
    }

    void dateAndTimeBoxesTakeTypedDigits_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("time");
        // The boxes start on 1/5/04 and 07:05 PM; the click lands in their first part.
        QTest::newRow("hour") << "dtTaskTime"
                              << "8"
                              << "2004-01-05"
                              << "20:05";
        // The digits run on from part to part without separators: 09 fills the hour, 30 the
        // minutes, and AM replaces the PM the box started with.
        QTest::newRow("whole time") << "dtTaskTime"
                                    << "0930AM"
                                    << "2004-01-05"
                                    << "09:30";
        // No two-digit month starts with 2, so the single digit settles on February. The day, the
        // year and the time keep their values.
        QTest::newRow("month of the date") << "fpTaskFrom"
                                           << "2"
                                           << "2004-02-05"
                                           << "19:05";
    }

    void dateAndTimeBoxesTakeTypedDigits()
    {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, date);
        QFETCH(QString, time);
        QPointer<frmAddTask> window = frmAddTask::showAddTask();
        // The click below can give the box keyboard focus only in an active window.
        QVERIFY(Testing::waitUntilActive(window));
        // QDateEdit and QTimeEdit both derive from QDateTimeEdit, so one lookup serves the date
        // box and the time box.
        auto* edit = window->findChild<QDateTimeEdit*>(box);
        auto* text = edit->findChild<QLineEdit*>();
        // Four pixels from the left edge falls in the first part of the text: the hour or the
        // month. The keys then go to the date-time box itself, which sorts them into its parts.
        QTest::mouseClick(text, Qt::LeftButton, {}, QPoint(4, text->height() / 2));
        QTest::keyClicks(edit, typed);
        window->findChild<QPlainTextEdit*>(QStringLiteral("fpHistory"))->setPlainText(QStringLiteral("Call Sam"));
        Prompts::queueAnswers({PromptAnswer::Ok});
        window->imgSave_Click();
        Sql::Query row = Sql::exec(QStringLiteral("SELECT Task_Date, Task_Time FROM TaskSchedule"));
        QVERIFY(row.next());
        QCOMPARE(row.value(0).toString(), date);
        QCOMPARE(row.value(1).toString(), time);
    }

    // Runs through three refusals in one window: no text, a range that does not span any days, and
    // a range that is too long. The count at the end covers them all.
    void refusedEntriesWriteNothing()
    {
        QPointer<frmAddTask> window = frmAddTask::showAddTask();
        // Spaces alone count as no task. This refusal appears in the status line and asks nothing,
        // so no answer is queued for it.
        window->findChild<QPlainTextEdit*>(QStringLiteral("fpHistory"))->setPlainText(QStringLiteral("   "));
        window->imgSave_Click();
        QCOMPARE(window->statusText(), QStringLiteral("In order to save this record you must first enter a task. "));

        window->findChild<QPlainTextEdit*>(QStringLiteral("fpHistory"))->setPlainText(QStringLiteral("Run"));
        window->findChild<QCheckBox*>(QStringLiteral("chkDateRange"))->setChecked(true);
        // One answer for each of the two refused saves that follow.
        Prompts::queueAnswers({PromptAnswer::Ok, PromptAnswer::Ok});
        window->imgSave_Click(); // both pickers start on today
        QVERIFY(Prompts::log().constLast().text.startsWith(QStringLiteral("Please check your date range . ")));
        // From 1/5/2004 to 1/5/2104 is 36524 days, past the limit of 32767.
        window->findChild<QDateEdit*>(QStringLiteral("fpTaskTo"))->setDate(QDate(2104, 1, 5));
        window->imgSave_Click(); // a century of Mondays is more than a task can repeat over
        QVERIFY(Prompts::log().constLast().text.contains(QStringLiteral("at most 32767 days")));
        QCOMPARE(storedTasks(), 0);
        // Calls the store without the window to show that the limit holds there as well, and that
        // it throws before any row is written.
        QVERIFY_THROWS_EXCEPTION(AppError,
                                 TaskStore(m_sandbox->db())
                                     .addWeekly(dana(), QDate(2004, 1, 5), QDate(2104, 1, 5), QStringLiteral("Monday"),
                                                QTime(9, 0), QStringLiteral("Run")));
        QCOMPARE(storedTasks(), 0);
    }

    void editWithoutSaveKeepsTheTasksAndSaveStoresTheTexts()
    {
        // The later task is stored first, so the order in the grid has to come from the time: Walk
        // at 9:00 is row 0 and Swim at 10:00 is row 1.
        TaskStore store(m_sandbox->db());
        store.addOn(dana(), QDate(2004, 1, 5), QTime(10, 0), QStringLiteral("Swim"));
        store.addOn(dana(), QDate(2004, 1, 5), QTime(9, 0), QStringLiteral("Walk"));
        QPointer<frmRurTasking> window = frmRurTasking::showTasks();
        auto* grid = window->findChild<QTableWidget*>(QStringLiteral("SSDBTaskGrid"));
        QCOMPARE(grid->rowCount(), 2);
        QCOMPARE(grid->item(0, 1)->text(), QStringLiteral("9:00 AM"));
        QCOMPARE(grid->item(0, 2)->text(), QStringLiteral("Walk"));

        Prompts::queueAnswers({PromptAnswer::Ok});
        window->cmdUpdateTask_Click();
        QVERIFY(grid->item(0, 2)->flags().testFlag(Qt::ItemIsEditable));
        QCOMPARE(storedTasks(), 2); // editing deletes nothing
        grid->item(0, 2)->setText(QStringLiteral("Walk the dog"));
        window->cmdSave_Click();
        QCOMPARE(window->statusText(), QStringLiteral("Your edited items have been saved to the Korvane database."));
        QCOMPARE(storedTasks(QStringLiteral("Task_Description = 'Walk the dog'")), 1);
        // A successful save also ends editing, so the cells are read-only until Edit is used
        // again.
        QVERIFY(!grid->item(0, 2)->flags().testFlag(Qt::ItemIsEditable));

        Prompts::queueAnswers({PromptAnswer::Ok, PromptAnswer::Cancel}); // edit, then let the edit go
        window->cmdUpdateTask_Click();
        grid->item(1, 2)->setText(QStringLiteral("never saved"));
        window->close();
        // No answer left over proves that both questions were asked, the one of Edit and the one
        // on closing.
        QCOMPARE(Prompts::queuedAnswers(), 0);
        QCOMPARE(storedTasks(), 2);
        // The text typed into row 1 was let go, so the stored one is unchanged.
        QCOMPARE(storedTasks(QStringLiteral("Task_Description = 'Swim'")), 1);
        QVERIFY(frmMain::instance()->isVisible());
    }

    // The date and time columns hold their texts whole in the grid's font: the desktop's when the
    // window opens, and a much larger one the desktop changes to while it is open.
    void dateAndTimeColumnsHoldTheirTextsInTheGridsFont()
    {
        // Month, day, hour and minutes all have two digits here, 12/28/04 and 10:58 PM, so the
        // texts are about as long as these columns get.
        TaskStore(m_sandbox->db()).addOn(dana(), QDate(2004, 12, 28), QTime(22, 58), QStringLiteral("Swim"));
        g().gdtmCurrentDate = QDate(2004, 12, 28);
        QPointer<frmRurTasking> window = frmRurTasking::showTasks();
        QTableWidget* tasks = grid(window);
        QCOMPARE(tasks->rowCount(), 1);
        // Lists the date and time cells whose text is wider than their column, so an empty list is
        // a pass. Font, style and widths are read on each call, which lets the same check run
        // again after the font changes.
        const auto cut = [tasks] {
            const QFontMetrics metrics(tasks->font());
            // Qt's common style draws item text with the focus frame margin plus one pixel on
            // either side. With a frame margin of 2 that adds 2 * (2 + 1) = 6 pixels to the text
            // width.
            const int margin = 2 * (tasks->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, tasks) + 1);
            QStringList cut;
            for (int column = 0; column < 2; ++column) {
                const QString text = tasks->item(0, column)->text();
                if (metrics.horizontalAdvance(text) + margin > tasks->columnWidth(column)) {
                    cut << QStringLiteral("\"%1\" in %2").arg(text).arg(tasks->columnWidth(column));
                }
            }
            return cut;
        };
        QVERIFY2(cut().isEmpty(), qPrintable(cut().join(QStringLiteral("; "))));
        const QFont desktop = QApplication::font();
        QFont larger = desktop;
        larger.setPointSizeF(desktop.pointSizeF() * 2);
        QApplication::setFont(larger);
        // A change of the application font reaches the widgets through events, so both the font
        // and the new column widths are waited for.
        QTRY_COMPARE(tasks->font().pointSizeF(), larger.pointSizeF());
        QTRY_VERIFY2(cut().isEmpty(), qPrintable(cut().join(QStringLiteral("; "))));
        // The font belongs to the whole application and would otherwise carry over into the tests
        // that follow.
        QApplication::setFont(desktop);
    }

    // Each row is one way to replace or close the list while an edit is pending. The flag says
    // whether the question is answered with OK, which saves, or with Cancel, which lets the edit
    // go.
    void pendingEditsAreSavedOrLetGoBeforeTheListChanges_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("save");
        QTest::newRow("Refresh, saved") << "refresh" << true;
        QTest::newRow("another day, let go") << "day" << false;
        QTest::newRow("another month, saved") << "month" << true;
        QTest::newRow("add-task window closed, let go") << "add" << false;
        QTest::newRow("File Close, saved") << "close" << true;
    }

    void pendingEditsAreSavedOrLetGoBeforeTheListChanges()
    {
        QFETCH(QString, change);
        QFETCH(bool, save);
        QPointer<frmRurTasking> window = editTasksOfTheDay({QStringLiteral("Walk")});
        auto* calendar = window->findChild<QCalendarWidget*>(QStringLiteral("dtTaskDate"));
        grid(window)->item(0, 2)->setText(QStringLiteral("Walk the dog"));
        // Exactly one answer is queued, since the question may come only once for each change.
        Prompts::queueAnswers({save ? PromptAnswer::Ok : PromptAnswer::Cancel});
        if (change == QLatin1String("refresh")) {
            window->cmdRefreshTask_Click();
        } else if (change == QLatin1String("day")) {
            calendar->setSelectedDate(QDate(2004, 1, 6));
        } else if (change == QLatin1String("month")) {
            calendar->setCurrentPage(2004, 2);
        } else if (change == QLatin1String("add")) {
            // Nothing is entered in the add-task window; closing it is enough to raise the
            // question.
            frmAddTask::showAddTask()->close();
        } else {
            window->findChild<QAction*>(QStringLiteral("mnuExit"))->trigger();
        }
        QCOMPARE(Prompts::log().size(), 1);
        QVERIFY(
            Prompts::log().constFirst().text.startsWith(QStringLiteral("You have edited tasks that are not saved")));
        QCOMPARE(Prompts::log().constFirst().kind, PromptKind::Question);
        QCOMPARE(storedTasks(QStringLiteral("Task_Description = 'Walk the dog'")), save ? 1 : 0);
        // Saving updates the existing row, so the count stays at one whichever answer was given.
        QCOMPARE(storedTasks(), 1);
        // Settled once: the list changes without asking again.
        if (window) {
            window->cmdRefreshTask_Click();
            QCOMPARE(Prompts::log().size(), 1);
        }
    }

    void saveNamesTheTasksDeletedMeanwhile()
    {
        QPointer<frmRurTasking> window = editTasksOfTheDay({QStringLiteral("Walk"), QStringLiteral("Swim")});
        grid(window)->item(0, 2)->setText(QStringLiteral("Walk the dog"));
        grid(window)->item(1, 2)->setText(QStringLiteral("Swim a mile"));
        // The stored text is still "Swim" at this point, because the edit exists only in the grid.
        // The window is not told that the row has gone.
        Sql::exec(QStringLiteral("DELETE FROM TaskSchedule WHERE Task_Description = 'Swim'")); // elsewhere
        Prompts::queueAnswers({PromptAnswer::Ok});
        // The save counts as done even though one task was missing: the other text is stored and
        // the message names the one that was not.
        QVERIFY(window->cmdSave_Click());
        QCOMPARE(Prompts::log().size(), 1);
        const QString message = Prompts::log().constFirst().text;
        QVERIFY(message.startsWith(QStringLiteral("These tasks were no longer in the Korvane database")));
        // The lost task is listed with its time and the edited text, so the user can still read
        // what was typed.
        QVERIFY(message.contains(QStringLiteral("10:00 AM   Swim a mile")));
        QVERIFY(!message.contains(QStringLiteral("Walk the dog")));
        QVERIFY(!window->statusText().startsWith(QStringLiteral("Your edited items have been saved")));
        QCOMPARE(storedTasks(QStringLiteral("Task_Description = 'Walk the dog'")), 1);
        QCOMPARE(storedTasks(), 1);

        // The new database has no task 4711. The store reports the numbers it found no row for
        // instead of throwing.
        QCOMPARE(TaskStore(m_sandbox->db()).updateDescriptions({{4711, {}, {}, QStringLiteral("gone")}}),
                 QList<qint64>{4711});
    }

    // The two tasks agree in user, date, time and text, so a delete that matched on those values
    // would remove both. Only the row's own number tells them apart.
    void deletingOneOfTwoEqualTasksDeletesOne()
    {
        TaskStore store(m_sandbox->db());
        store.addOn(dana(), QDate(2004, 1, 5), QTime(7, 30), QStringLiteral("Stretch"));
        store.addOn(dana(), QDate(2004, 1, 5), QTime(7, 30), QStringLiteral("Stretch"));
        QPointer<frmRurTasking> window = frmRurTasking::showTasks();
        auto* grid = window->findChild<QTableWidget*>(QStringLiteral("SSDBTaskGrid"));
        // The first DeleteRow is cancelled and must leave both tasks; the second is confirmed.
        Prompts::queueAnswers({PromptAnswer::Cancel, PromptAnswer::Ok});
        window->DeleteRow(1);
        QCOMPARE(storedTasks(), 2);
        window->DeleteRow(1);
        QCOMPARE(storedTasks(), 1);
        QCOMPARE(grid->rowCount(), 1);
    }

    // A single date and a weekly range are stored by different calls, addOn and addWeekly, so the
    // refusal is checked for both.
    void taskOfAUserRemovedMeanwhileIsRefusedAndSignsOff_data()
    {
        QTest::addColumn<bool>("weekly");
        QTest::newRow("one date") << false;
        QTest::newRow("every Monday") << true;
    }

    void taskOfAUserRemovedMeanwhileIsRefusedAndSignsOff()
    {
        QFETCH(bool, weekly);
        QPointer<frmAddTask> window = frmAddTask::showAddTask();
        window->findChild<QCheckBox*>(QStringLiteral("chkDateRange"))->setChecked(weekly);
        // With the range on, 1/5/04 to 2/5/04 holds five Mondays, and none of them may be stored.
        // In the single-date row the end date and the weekday have no effect.
        window->findChild<QDateEdit*>(QStringLiteral("fpTaskTo"))->setDate(QDate(2004, 2, 5));
        window->findChild<QComboBox*>(QStringLiteral("cboTaskFreq"))->setCurrentText(QStringLiteral("Monday"));
        window->findChild<QPlainTextEdit*>(QStringLiteral("fpHistory"))->setPlainText(QStringLiteral("Gym"));
        // Another instance removes the signed-in user through its own connection.
        {
            // The inner block ends the life of this QSqlDatabase before the connection is closed
            // by name. Qt expects no copies to be in use when a connection is removed.
            const QSqlDatabase other = Database::open(m_sandbox->databasePath(), QStringLiteral("other"));
            UserRemoval::remove(other, 3, {});
        }
        Database::close(QStringLiteral("other"));

        Prompts::queueAnswers({PromptAnswer::Ok});
        window->imgSave_Click();
        QCOMPARE(Prompts::log().size(), 1);
        QCOMPARE(Prompts::log().constFirst().kind, PromptKind::Exclamation);
        QVERIFY(Prompts::log().constFirst().text.startsWith(
            QStringLiteral("Your user account is no longer in the Korvane database")));
        QCOMPARE(storedTasks(), 0);
        QVERIFY(m_sandbox->readLog().isEmpty()); // not an error of the program: nothing to report
        // The session ends as Log Off ends it: a new instance starts at the login window.
        QTRY_COMPARE(m_started, QStringList{QCoreApplication::applicationFilePath()});
        // Zero is the user number of a session with nobody signed in.
        QCOMPARE(g().glngTrainerId, 0);
    }

    void tasksFollowTheUserNumberThroughARename()
    {
        TaskStore(m_sandbox->db()).addOn(dana(), QDate(2004, 1, 5), QTime(8, 0), QStringLiteral("Yoga"));
        // Only the session's name changes, while the task was stored under Smith. It still has to
        // be listed, so the lookup must go by user number 3.
        g().gstrLastName = QStringLiteral("Jones");
        QPointer<frmRurTasking> window = frmRurTasking::showTasks();
        QCOMPARE(window->findChild<QTableWidget*>(QStringLiteral("SSDBTaskGrid"))->rowCount(), 1);
        // The result holds days of the month, so the task on 1/5/04 appears as 5 when January is
        // asked for.
        QCOMPARE(TaskStore(m_sandbox->db()).taskDays(3, QDate(2004, 1, 1)), QSet<int>{5});
    }
};

QTEST_MAIN(TestTasks)
#include "tst_tasks.moc"
