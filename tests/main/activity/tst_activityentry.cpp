// The activity log entry and its lookup: opening from the main window, a group's activities from the
// group list, Calc and Save with their refusals and messages, and a logged activity corrected or
// deleted through the activity log lookup.
#include "DamagedPages.h"
#include "TestSupport.h"
#include "desktop/WindowSystem.h"

#include "activity/frmActivityLookup.h"
#include "activity/frmCardioLog.h"
#include "activity/frmFindActivity.h"
#include "shell/frmMain.h"

#include "core/Clock.h"
#include "core/Database.h"
#include "core/DatabaseDamage.h"
#include "core/Prompts.h"
#include "core/SignIn.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSqlQuery>
#include <QTest>
#include <QTimeEdit>
#include <QToolButton>

using namespace Korvane;

namespace {

// Ten days before kToday, so that a test can tell whether a window took its date from the calendar
// or from the clock.
const QDate kCalendarDay(2004, 1, 10);
const QDate kToday(2004, 1, 20);
// The status after a calculation. Calc also leaves it when the MET value is missing, so the text
// alone does not prove that a figure was worked out.
const QString kPressSave = QStringLiteral("Please click the save button to save this activity.");
// The trailing space is part of the compared text.
const QString kAdded = QStringLiteral("New record has been added successfully. ");
// Compared whole with the prompt, so it has to follow the window's spelling, "at lease" included.
const QString kNoWeight = QStringLiteral("There must be at lease one bodyweight entry in the bodyweight log testing "
                                         "area to finish this calculation. Go to the bodyweight log area and enter "
                                         "your weight in pounds.");
const QString kGoWeigh = QStringLiteral("Go to the bodyweight log and enter your weight.");

// An activity as the lookup hands it over, with a figure shown.
LoggedActivity handedOver(qint64 key, const QString& name, double figure)
{
    // Fields not set here keep the defaults of LoggedActivity. Callers vary the key, the name and
    // the figure; the day and the times are those of the two equal walks.
    LoggedActivity activity;
    activity.key = key;
    activity.name = name;
    activity.date = kCalendarDay;
    activity.begin = QTime(7, 0);
    activity.end = QTime(7, 45);
    activity.calories = figure;
    return activity;
}

int count(const QString& sql)
{
    return Sql::scalar(sql).toInt();
}

// The trainee is fixed to 5, the signed-in Dana. The values are bound, in the order of the
// question marks.
void addWeight(const QString& date, const QString& time, double pounds)
{
    Sql::exec(QStringLiteral("INSERT INTO BodyWeight_Log (Weight_TraineeId, Weight_Date, Weight_Time, Weight_Pounds) "
                             "VALUES (5, ?, ?, ?)"),
              {date, time, pounds});
}

// Logged activities of Dana: two equal walks (101, 102, weighed at 150 pounds), a swim and a bike ride
// on the same morning, and a walk of the day before.
void addActivities()
{
    // The ids are given outright because the tests name rows by them, and the highest, 106, makes
    // 107 the id of the next saved row. The two walks differ in their id alone. The row of user 6
    // must not show up in Dana's lookup, which therefore has five lines, not six.
    Sql::exec(QStringLiteral(
        "INSERT INTO Activity_Log (Activity_Id, Activity_TraineeId, Activity_FName, Activity_LName, Activity_Name, "
        "Activity_Date, Activity_Beg_Time, Activity_End_Time, Activity_Tot_Time, Activity_Notes, Activity_Calories, "
        "Activity_Met, Activity_Distance, Activity_Rpe, Activity_Options, Activity_AvgHr, Activity_Weight) VALUES "
        "(101, 5, 'Dana', 'Lee', 'Farmer''s walk', '2004-01-10', '07:00:00', '07:45:00', 45, 'Windy', 179, 3.5, 2.5, "
        "12, 'Park', 118, 150), "
        "(102, 5, 'Dana', 'Lee', 'Farmer''s walk', '2004-01-10', '07:00:00', '07:45:00', 45, 'Windy', 179, 3.5, 2.5, "
        "12, 'Park', 118, 150), "
        "(103, 5, 'Dana', 'Lee', 'Swim', '2004-01-10', '06:00:00', '06:30:00', 30, '', 0, 0, 0, 0, '', 0, NULL), "
        "(104, 5, 'Dana', 'Lee', 'Bike', '2004-01-10', '07:00:00', '09:00:00', 120, '', 0, 0, 0, 0, '', 0, NULL), "
        "(105, 5, 'Dana', 'Lee', 'Walk', '2004-01-09', '21:00:00', '21:30:00', 30, '', 0, 0, 0, 0, '', 0, NULL), "
        "(106, 6, 'Kim', 'Park', 'Curling', '2004-01-10', '05:00:00', '06:00:00', 60, '', 0, 0, 0, 0, '', 0, NULL)"));
}

// Gives the first line that starts with the text, so a start shared by several lines finds the
// topmost.
int rowOfText(QListWidget* list, const QString& start)
{
    for (int row = 0; row < list->count(); ++row) {
        if (list->item(row)->text().startsWith(start)) {
            return row;
        }
    }
    // qFatal() ends the program, so a missing line stops the run here instead of handing a wrong
    // row to the caller. The return after it merely completes the function.
    qFatal("no line %s", qPrintable(start));
    return -1;
}

} // namespace

// Each test or data row gets its own sandbox, calendar day and fixed clock from init(). A test
// then opens the entry, which sets m_window, and the helpers below read and fill the controls of
// that window. pick() and editSecondWalk() go through the lookup windows, so they cover the
// hand-over of a group or a logged activity to the entry too.
class TestActivityEntry : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<Testing::Sandbox> m_sandbox;
    // Turns null by itself when the window is deleted, which handOverToAClosedEntryOpensIt()
    // relies on. The helpers below need it to be set.
    QPointer<frmCardioLog> m_window;

    // Searches inside m_window by object name, so a test has to open the entry before using this
    // or the helpers built on it.
    template <class T> T* child(const QString& name) const { return Testing::child<T>(m_window, name); }

    QComboBox* activityBox() const { return child<QComboBox>(QStringLiteral("cboActivity")); }
    QString text(const char* box) const { return child<QLineEdit>(QLatin1String(box))->text(); }
    QString calories() const { return child<QLabel>(QStringLiteral("lblCalorie"))->text(); }
    QAction* menu(const char* name) const { return child<QAction>(QLatin1String(name)); }

    void setTimes(const QTime& begin, const QTime& end)
    {
        child<QTimeEdit>(QStringLiteral("dtmBegTime"))->setTime(begin);
        child<QTimeEdit>(QStringLiteral("dtmEndTime"))->setTime(end);
    }

    void open() { m_window = frmCardioLog::showActivityLog(); }

    // Loads the group through the group lookup, with a click on its line, and chooses the activity.
    void pick(const QString& group, const QString& activity)
    {
        // Goes through the real button and list instead of calling GetGroups(), so the way from
        // the lookup back to the entry is tested as well.
        QTest::mouseClick(child<QToolButton>(QStringLiteral("cmdLookup")), Qt::LeftButton);
        QPointer<frmActivityLookup> lookup = frmActivityLookup::openInstance();
        QVERIFY(lookup && lookup->isVisible());
        auto* groups = lookup->findChild<QListWidget*>(QStringLiteral("lstWorkouts"));
        QListWidgetItem* line = groups->item(rowOfText(groups, group));
        // Item views take mouse events in their viewport, and visualItemRect() is given in the
        // viewport's coordinates, so the click must go there and not to the list itself.
        QTest::mouseClick(groups->viewport(), Qt::LeftButton, {}, groups->visualItemRect(line).center());
        // A single click hands the group over and ends the lookup. Whether it is deleted or merely
        // hidden makes no difference here.
        QVERIFY(!lookup || lookup->isHidden());
        // Chosen as a user would, after the group has filled the box. The choice also puts the
        // activity's MET value into fpmets, which setEditText() in other tests does not do.
        Testing::WindowSystem::pick(activityBox(), activity);
    }

    // Edits the second of the two equal walks through Activity Log > Edit Entry and the lookup.
    void editSecondWalk()
    {
        menu("mnuEditEntry")->trigger();
        QPointer<frmFindActivity> lookup = frmFindActivity::openInstance();
        auto* lines = lookup->findChild<QListWidget*>(QStringLiteral("lstWorkouts"));
        // Row 4 is the last line: Walk of the 9th, Swim, Bike, then the two walks 101 and 102.
        lines->setCurrentRow(4);
        // The two walks read the same in the list, so the key stored with the line is what shows
        // that the right one was taken.
        QCOMPARE(lines->currentItem()->data(frmFindActivity::KeyRole).toLongLong(), qint64(102));
        lookup->lstWorkouts_DblClick();
        QVERIFY(!lookup || lookup->isHidden());
    }

private slots:
    void initTestCase() { Testing::prepareWindowTests(); }

    void init()
    {
        m_sandbox = std::make_unique<Testing::Sandbox>();
        Testing::signInDana();
        // The day a newly opened entry starts with. It is set again for each test because g() is
        // shared and tests change it.
        g().gdtmCurrentDate = kCalendarDay;
        // Fixed ten days after the calendar day, so that results do not depend on the day the
        // tests are run.
        Clock::setFixed(QDateTime(kToday, QTime(19, 5, 42)));
    }

    void cleanup()
    {
        // Windows are closed while the sandbox is still there, so that none outlives its database.
        Testing::closeWindowsAfterTest();
        m_sandbox.reset();
    }

    void mainWindowOpensTheEntryOnTheCalendarDay()
    {
        frmMain* main = frmMain::instance();
        main->show();
        // Set once the main window is shown, so that nothing done while it opens can replace the
        // day before the command reads it.
        g().gdtmCurrentDate = kCalendarDay; // the day picked on the main window's calendar
        QAction* command = main->command(QStringLiteral("mnuActivityLog"));
        QVERIFY(command->isEnabled());
        QCOMPARE(command->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
        command->trigger();
        m_window = frmCardioLog::openInstance();
        QVERIFY(m_window && m_window->isVisible());
        QCOMPARE(m_window->windowTitle(), QStringLiteral("Activity Log Entry"));
        QCOMPARE(child<QDateEdit>(QStringLiteral("dtWorkOutDate"))->date(), kCalendarDay);
        // Both times start at 1:00. Equal times are refused, so a new entry cannot be calculated
        // or saved before they are changed.
        QCOMPARE(child<QTimeEdit>(QStringLiteral("dtmBegTime"))->time(), QTime(1, 0));
        QCOMPARE(child<QTimeEdit>(QStringLiteral("dtmEndTime"))->time(), QTime(1, 0));
        QCOMPARE(child<QComboBox>(QStringLiteral("cboIntensity"))->count(), 16);
        QCOMPARE(m_window->statusText(), QStringLiteral("Click the lookup to find an activity group."));

        // The picture opens the same window: only the date changes, the entry stays.
        child<QLineEdit>(QStringLiteral("txtOption"))->setText(QStringLiteral("Hills"));
        g().gdtmCurrentDate = kCalendarDay.addDays(1);
        auto* picture = main->findChild<QToolButton*>(QStringLiteral("imgActivityLog"));
        QVERIFY(picture->isEnabled());
        // Just a press, without a release: the picture reacts as soon as the button goes down.
        QTest::mousePress(picture, Qt::LeftButton);
        QCOMPARE(frmCardioLog::openInstance(), m_window.data());
        QCOMPARE(text("txtOption"), QStringLiteral("Hills"));
        QCOMPARE(child<QDateEdit>(QStringLiteral("dtWorkOutDate"))->date(), kCalendarDay.addDays(1));
        QCOMPARE(main->statusText(), QStringLiteral("Ready"));
        QVERIFY(main->isVisible());
    }

    void datePickerRunsToTheEndOf9999()
    {
        open();
        auto* date = child<QDateEdit>(QStringLiteral("dtWorkOutDate"));
        QCOMPARE(date->maximumDate(), QDate(9999, 12, 31));
        QCOMPARE(date->minimumDate(), QDate(1601, 1, 1));
        m_window = frmCardioLog::PassValues(QDate(2031, 6, 30));
        // Read through the pointer taken before PassValues(), so this also shows that the open
        // window was given the new date and not replaced.
        QCOMPARE(date->date(), QDate(2031, 6, 30));
    }

    void aGroupFromTheLookupFillsTheActivities()
    {
        open();
        pick(QStringLiteral("Running"), QStringLiteral("Jogging, general"));
        QStringList activities;
        for (int index = 0; index < activityBox()->count(); ++index) {
            activities << activityBox()->itemText(index);
        }
        // The box holds as many lines as the user has rows in the group, so nothing is left out or
        // added, such as an empty first line.
        QCOMPARE(activities.size(), count(QStringLiteral("SELECT count(*) FROM Activity_Values WHERE "
                                                         "Activity_TraineeNum = 5 AND Activity_Group = 'Running'")));
        // The order is checked by sorting a copy without regard to case and comparing the two
        // lists.
        QStringList sorted = activities;
        sorted.sort(Qt::CaseInsensitive);
        QCOMPARE(activities, sorted);
        QCOMPARE(text("fpmets"), QStringLiteral("7"));
        QCOMPARE(m_window->statusText(), QStringLiteral("Fill out activity information and press Calc"));

        // A group without activities.
        Sql::exec(QStringLiteral("INSERT INTO Activity_Values (Activity_TraineeNum, Activity_Group, "
                                 "Activity_Exercise) VALUES (5, 'Kids'' games', '')"));
        m_window->GetGroups(QStringLiteral("Kids' games"));
        QCOMPARE(activityBox()->count(), 0);
        // The 7 left by Jogging has to go with the old list, or it could be used for an activity
        // of the new group.
        QCOMPARE(text("fpmets"), QString());
        QCOMPARE(m_window->statusText(), QStringLiteral("No activities loaded"));
    }

    void calcThenSaveStoresOneRow_data()
    {
        QTest::addColumn<bool>("calculated");
        // The figure agrees with MET times kilograms times hours: 150 pounds are about 68.04 kg,
        // and 3.5 x 68.04 x 0.75 = 178.6, rounded to 179.
        QTest::addColumn<QStringList>("stored"); // Calories, Weight
        QTest::newRow("Calc, then Save") << true << QStringList{"179", "150"};
        // Calories become 0 and the weight stays NULL: the weight is stored as part of a
        // calculation, not looked up by Save.
        QTest::newRow("Save without Calc") << false << QStringList{"0", "NULL"};
    }

    void calcThenSaveStoresOneRow()
    {
        QFETCH(bool, calculated);
        QFETCH(QStringList, stored);
        // Entered the day before the activity, so Calc has to accept an earlier weight and not
        // just one of the same day.
        addWeight(QStringLiteral("2004-01-09"), QStringLiteral("07:00:00"), 150);
        open();
        pick(QStringLiteral("Walking"), QStringLiteral("Walking for pleasure"));
        setTimes(QTime(7, 0), QTime(7, 45));
        child<QComboBox>(QStringLiteral("cboIntensity"))->setCurrentText(QStringLiteral("12"));
        child<QLineEdit>(QStringLiteral("fpAvgHeartRate"))->setText(QStringLiteral("118"));
        child<QLineEdit>(QStringLiteral("fpDistance"))->setText(QStringLiteral("2.5"));
        child<QLineEdit>(QStringLiteral("txtOption"))->setText(QStringLiteral("Park"));
        child<QPlainTextEdit>(QStringLiteral("txtNotes"))->setPlainText(QStringLiteral("Windy"));
        if (calculated) {
            // A real click on the button; elsewhere the handler is called directly.
            QTest::mouseClick(child<QToolButton>(QStringLiteral("cmdCalculate")), Qt::LeftButton);
            QCOMPARE(calories(), QStringLiteral("179"));
            QCOMPARE(m_window->statusText(), kPressSave);
        }
        menu("mnuSaveRecord")->trigger();

        QCOMPARE(m_window->statusText(), kAdded);
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM Activity_Log")), 1);
        // The total time is in minutes: 07:00 to 07:45 gives 45. Calories and weight are left to
        // the next check, because they depend on whether Calc was pressed.
        QCOMPARE(Testing::firstRow(
                     QStringLiteral("SELECT Activity_TraineeId, Activity_FName, Activity_LName, Activity_Name, "
                                    "Activity_Date, Activity_Beg_Time, Activity_End_Time, Activity_Tot_Time, "
                                    "Activity_Notes, Activity_Met, Activity_Distance, Activity_Rpe, "
                                    "Activity_Options, Activity_AvgHr FROM Activity_Log")),
                 (QStringList{"5", "Dana", "Lee", "Walking for pleasure", "2004-01-10", "07:00:00", "07:45:00", "45",
                              "Windy", "3.5", "2.5", "12", "Park", "118"}));
        QCOMPARE(Testing::firstRow(QStringLiteral("SELECT Activity_Calories, Activity_Weight FROM Activity_Log")),
                 stored);

        // The entry is emptied; the date, the times and the activity list stay.
        QCOMPARE(activityBox()->currentText(), QString());
        QVERIFY(activityBox()->count() > 0);
        for (const char* box : {"fpmets", "fpDistance", "fpAvgHeartRate", "txtOption"}) {
            QCOMPARE(text(box), QString());
        }
        QCOMPARE(calories(), QString());
        QCOMPARE(child<QPlainTextEdit>(QStringLiteral("txtNotes"))->toPlainText(), QString());
        QCOMPARE(child<QComboBox>(QStringLiteral("cboIntensity"))->currentText(), QString());
        QCOMPARE(child<QDateEdit>(QStringLiteral("dtWorkOutDate"))->date(), kCalendarDay);
        QCOMPARE(child<QTimeEdit>(QStringLiteral("dtmEndTime"))->time(), QTime(7, 45));
    }

    // An activity typed into the activity box is saved under the typed name: nothing completes it, and
    // a listed name typed in another case keeps that case. Typed, even whole, a name is not chosen: the
    // MET box keeps what the last choice put in it.
    void typedActivityIsSavedAsTyped_data()
    {
        // Typed after Ctrl+A; the last element is the key that leaves or ends the input.
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("stored");
        QTest::newRow("start of a name, Enter") << QStringList{"Walking for p", "Enter"} << "Walking for p";
        QTest::newRow("start of a name, Tab") << QStringList{"Walking for p", "Tab"} << "Walking for p";
        QTest::newRow("whole name in another case")
            << QStringList{"WALKING FOR PLEASURE", "Tab"} << "WALKING FOR PLEASURE";
        QTest::newRow("whole name") << QStringList{"Walking for pleasure", "Tab"} << "Walking for pleasure";
        // Backpacking is a listed activity, yet typing it does not choose it: the MET value stays
        // that of Walking for pleasure.
        QTest::newRow("another listed name, Tab") << QStringList{"Backpacking", "Tab"} << "Backpacking";
        QTest::newRow("another listed name, Enter") << QStringList{"Backpacking", "Enter"} << "Backpacking";
        QTest::newRow("a name of its own") << QStringList{"Walking the Dog", "Tab"} << "Walking the Dog";
    }

    void typedActivityIsSavedAsTyped()
    {
        QFETCH(QStringList, keys);
        QFETCH(QString, stored);
        open();
        pick(QStringLiteral("Walking"), QStringLiteral("Walking for pleasure"));
        setTimes(QTime(7, 0), QTime(7, 45));
        QVERIFY(Testing::waitUntilActive(m_window));
        const QString met = text("fpmets");
        // If the box were empty here, the later comparison would hold even when choosing had put
        // nothing in it.
        QVERIFY(!met.isEmpty());
        Testing::WindowSystem::click(activityBox()->lineEdit());
        // Ctrl+A makes the keys replace the picked name. Without it they would be added to that
        // text.
        Testing::WindowSystem::type(QStringList{QStringLiteral("Ctrl+A")} + keys);
        QCOMPARE(text("fpmets"), met);
        menu("mnuSaveRecord")->trigger();
        QCOMPARE(m_window->statusText(), kAdded);
        // The log was empty before, so the first row is the one just saved. The comparison is
        // case-sensitive.
        QCOMPARE(Testing::firstRow(QStringLiteral("SELECT Activity_Name FROM Activity_Log")), QStringList{stored});
    }

    void refusalsStoreNothing_data()
    {
        QTest::addColumn<QString>("activity");
        QTest::addColumn<QTime>("begin");
        QTest::addColumn<QTime>("end");
        QTest::addColumn<QString>("calc");
        QTest::addColumn<QString>("save");
        // Calc and Save say the same, but Calc ends with a full stop, which is why the rows add
        // one in the calc column alone.
        const QString times = QStringLiteral("Begin time must be less than your end time");
        QTest::newRow("no activity") << "" << QTime(7, 0) << QTime(7, 45) << "Please select a activity"
                                     << "Enter an activity in the activity drop down";
        QTest::newRow("equal times") << "Walk" << QTime(1, 0) << QTime(1, 0) << times + QLatin1Char('.') << times;
        // The times are compared within one day, so 23:00 to 00:30 counts as ending before it
        // begins and is refused like equal times.
        QTest::newRow("11:00 PM to 12:30 AM")
            << "Walk" << QTime(23, 0) << QTime(0, 30) << times + QLatin1Char('.') << times;
    }

    void refusalsStoreNothing()
    {
        QFETCH(QString, activity);
        QFETCH(QTime, begin);
        QFETCH(QTime, end);
        QFETCH(QString, calc);
        QFETCH(QString, save);
        // A usable weight is in place, so a missing one cannot be what stops Calc.
        addWeight(QStringLiteral("2004-01-09"), QStringLiteral("07:00:00"), 150);
        open();
        // Set as text and not chosen, so "Walk" brings no MET value. Calc still answers with the
        // message about the times, which means that they are checked before the MET value.
        activityBox()->setEditText(activity);
        setTimes(begin, end);
        const QByteArray before = Testing::databaseDigest();
        m_window->cmdCalculate_Click();
        QCOMPARE(m_window->statusText(), calc);
        QCOMPARE(calories(), QString());
        m_window->imgSaveTest_Click();
        QCOMPARE(m_window->statusText(), save);
        QCOMPARE(Testing::databaseDigest(), before);
        QCOMPARE(activityBox()->currentText(), activity); // the entry stays
    }

    // The prompt comes for all three days. The status differs: up to and including today, 20
    // January, it sends the user to the bodyweight log; for 23 January it does not.
    void calcWithoutAWeight_data()
    {
        QTest::addColumn<QDate>("day");
        QTest::addColumn<QString>("status");
        QTest::newRow("none at all") << kCalendarDay << kGoWeigh;
        QTest::newRow("today") << kToday << kGoWeigh;
        QTest::newRow("a day after today") << kToday.addDays(3) << kPressSave;
    }

    void calcWithoutAWeight()
    {
        QFETCH(QDate, day);
        QFETCH(QString, status);
        // 1 February lies after the 10th, the 20th and the 23rd of January, so a weight is on file
        // but too late for the activity. One taken without looking at the date would give a figure
        // and no prompt.
        addWeight(QStringLiteral("2004-02-01"), QStringLiteral("07:00:00"), 150); // after every day tried
        open();
        // A figure from an earlier calculation stays as it is.
        m_window->EditValues(handedOver(0, QStringLiteral("Walk"), 88));
        // Overwrites what EditValues() left in the status line. The first two rows then prove that
        // Calc put its advice there, and the third that the advice did not come.
        m_window->findChild<QLabel*>(QStringLiteral("pnlStatus"))->setText(kPressSave);
        // Must follow EditValues(), because the activity handed over brings its own date, 10
        // January.
        child<QDateEdit>(QStringLiteral("dtWorkOutDate"))->setDate(day);
        Prompts::queueAnswers({PromptAnswer::Ok});
        m_window->cmdCalculate_Click();
        QCOMPARE(Prompts::log().size(), 1);
        QCOMPARE(Prompts::log().constFirst().text, kNoWeight);
        QCOMPARE(Prompts::log().constFirst().title, QStringLiteral("Korvane Dialogue"));
        QCOMPARE(m_window->statusText(), status);
        QCOMPARE(calories(), QStringLiteral("88"));
    }

    void calcWithoutAMetValue()
    {
        addWeight(QStringLiteral("2004-01-09"), QStringLiteral("07:00:00"), 150);
        open();
        // Text set this way is not a choice, so fpmets stays empty. The weight and the times are
        // in order, which leaves the MET value as the one thing missing.
        activityBox()->setEditText(QStringLiteral("Stone wall building"));
        setTimes(QTime(7, 0), QTime(7, 45));
        Prompts::queueAnswers({PromptAnswer::Ok});
        m_window->cmdCalculate_Click();
        QCOMPARE(Prompts::log().constLast().text,
                 QStringLiteral("There is no MET information to calculate calories with. Please add MET information "
                                "corresponding to the activity you are logging. For more information consult the "
                                "help system under Activity Log. "));
        QCOMPARE(Prompts::log().constLast().title, QStringLiteral("Korvane"));
        // The status asks for Save although no figure was worked out; the empty calorie label is
        // what shows that the calculation stopped.
        QCOMPARE(m_window->statusText(), kPressSave);
        QCOMPARE(calories(), QString());
    }

    // The box is checked on leaving it. Letters are removed and reported, a number moves the
    // status on, and an empty box leaves the opening text in place.
    void milesIsCheckedWhenLeft_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QString>("status");
        QTest::newRow("letters") << "abc"
                                 << ""
                                 << "This box takes numbers only.";
        QTest::newRow("a number") << "2.5"
                                  << "2.5"
                                  << "Fill out activity information and press Calc";
        QTest::newRow("nothing") << ""
                                 << ""
                                 << "Click the lookup to find an activity group.";
    }

    void milesIsCheckedWhenLeft()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QFETCH(QString, status);
        open();
        // The check depends on focus changes, which take place only in an active window.
        QVERIFY(Testing::waitUntilActive(m_window));
        auto* miles = child<QLineEdit>(QStringLiteral("fpDistance"));
        miles->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(miles, typed);
        // Moving the focus to another box is what sets off the check of the Miles box.
        child<QLineEdit>(QStringLiteral("txtOption"))->setFocus(Qt::TabFocusReason);
        QCOMPARE(miles->text(), kept);
        QCOMPARE(m_window->statusText(), status);
    }

    void notesHoldAtMost254Characters()
    {
        open();
        auto* notes = child<QPlainTextEdit>(QStringLiteral("txtNotes"));
        notes->setPlainText(QString(250, QLatin1Char('a')));
        // setPlainText() leaves the cursor at the start, and the typed letters would go in front
        // of the text.
        notes->moveCursor(QTextCursor::End);
        QTest::keyClicks(notes, QStringLiteral("bcdefgh"));
        // 250 + 4 = 254, so of the seven typed letters "bcde" fits and "fgh" is dropped.
        QCOMPARE(notes->toPlainText(), QString(250, QLatin1Char('a')) + QStringLiteral("bcde"));
    }

    void failedSaveStoresNothing_data()
    {
        QTest::addColumn<double>("figure");
        QTest::addColumn<bool>("diskFull");
        // The first figure fails by its own size. The second is an ordinary one, so there the
        // trigger is what refuses the row.
        QTest::newRow("a figure too large for the column") << 32767.5 << false;
        QTest::newRow("the database refuses the row") << 179.0 << true;
    }

    void failedSaveStoresNothing()
    {
        QFETCH(double, figure);
        QFETCH(bool, diskFull);
        addActivities();
        open();
        editSecondWalk();
        // Hands over the same row again, now with the figure under test. The key stays 102, so
        // Save still has a row to replace.
        m_window->EditValues(handedOver(102, QStringLiteral("Farmer's walk"), figure));
        if (diskFull) {
            // An edited activity is saved by inserting a new row in place of the old one, so a
            // trigger on INSERT is enough to make the save of an edit fail.
            Sql::exec(QStringLiteral(
                "CREATE TRIGGER broken BEFORE INSERT ON Activity_Log BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
        }
        const QByteArray before = Testing::databaseDigest();
        // Retry runs the save once more against the same obstacle, and Cancel then gives it up.
        Prompts::queueAnswers({PromptAnswer::Retry, PromptAnswer::Cancel});
        m_window->imgSaveTest_Click();

        QCOMPARE(Prompts::log().constLast().kind, PromptKind::Warning);
        QCOMPARE(Testing::databaseDigest(), before);
        QCOMPARE(m_window->statusText(), QStringLiteral("Please edit your record and re-save"));
        // The row is still under edit after the failure, so a later Save replaces 102 and does not
        // add a second copy.
        QCOMPARE(m_window->rowUnderEdit(), std::optional<qint64>(102));
        QCOMPARE(activityBox()->currentText(), QStringLiteral("Farmer's walk"));
        // A save that ends in an error must also put the pointer back, or the window would go on
        // looking busy.
        QCOMPARE(m_window->cursor().shape(), Qt::ArrowCursor);
        QVERIFY(m_sandbox->readLog().contains(QStringLiteral("imgSaveTest_Click")));
    }

    void rightButtonOffersHelp_data()
    {
        // Object names of controls of several kinds, with and without the Help menu.
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("helps");
        QTest::newRow("the metrics frame") << "Frame2" << true;
        QTest::newRow("the begin picker") << "dtmBegTime" << true;
        QTest::newRow("the heart-rate box") << "fpAvgHeartRate" << true;
        QTest::newRow("the status line") << "pnlStatus" << true;
        QTest::newRow("the Save picture") << "imgSaveTest" << true;
        QTest::newRow("a caption") << "Label4" << false;
        QTest::newRow("the calorie figure") << "lblCalorie" << false;
        QTest::newRow("Calc") << "cmdCalculate" << false;
        QTest::newRow("the Miles box") << "fpDistance" << false;
    }

    void rightButtonOffersHelp()
    {
        QFETCH(QString, control);
        QFETCH(bool, helps);
        open();
        QWidget* target = child<QWidget>(control);
        // A date or time picker is a spin box whose inner line edit lies under the mouse, so the
        // right click has to go to that child.
        if (auto* picker = qobject_cast<QAbstractSpinBox*>(target)) {
            target = picker->findChild<QLineEdit*>();
        }
        // Compares yes with yes and no with no: for a control without help, no menu and some other
        // menu are equally good.
        QCOMPARE(Testing::menuPoppedUpBy(target) == QLatin1String("mnuHelp"), helps);
        // The right button on the Save picture must not act as a click on it and store something.
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM Activity_Log")), 0);
    }

    void lookupListsByDateBeginAndName()
    {
        open();
        menu("mnuEditEntry")->trigger();
        QPointer<frmFindActivity> lookup = frmFindActivity::openInstance();
        QVERIFY(lookup && lookup->isVisible());
        QCOMPARE(lookup->windowTitle(), QStringLiteral("Activity Log Lookup"));
        QCOMPARE(lookup->statusText(), QStringLiteral("There is no entry to display"));

        // Added while the lookup is open, so the next command has to load the list anew to show
        // them.
        addActivities();
        menu("mnuDeleteEntry")->trigger();
        // Edit and Delete share one lookup window; the command that called it last sets what a
        // double click does.
        QCOMPARE(frmFindActivity::openInstance(), lookup.data());
        QCOMPARE(lookup->statusText(), QStringLiteral("Double click the item to be deleted....."));
        QCOMPARE(m_window->statusText(), QStringLiteral("Fill out activity information and press 'Save'"));
        auto* lines = lookup->findChild<QListWidget*>(QStringLiteral("lstWorkouts"));
        // Date first, then begin time, then name. Bike stands before Farmer's walk because both
        // begin at 07:00, although Bike ends later. Curling is missing, as it belongs to user 6.
        QCOMPARE(Testing::itemTexts(lines),
                 (QStringList{"1/9/04\t09:00 PM\t09:30 PM\tWalk", "1/10/04\t06:00 AM\t06:30 AM\tSwim",
                              "1/10/04\t07:00 AM\t09:00 AM\tBike", "1/10/04\t07:00 AM\t07:45 AM\tFarmer's walk",
                              "1/10/04\t07:00 AM\t07:45 AM\tFarmer's walk"}));
    }

    void editedActivityTakesTheRowsPlace_data()
    {
        QTest::addColumn<QString>("then");
        // Saving an edit removes row 102 and adds 107, the id after 106. Without Calc the old 179
        // and 150 are kept although the walk now lasts an hour.
        QTest::addColumn<QStringList>("walks"); // Id, End, Calories, Weight of Dana's walks on the 10th
        QTest::newRow("saved") << "save" << QStringList{"101 07:45:00 179 150", "107 08:00:00 179 150"};
        // With Calc the newer weight counts: 160 pounds are about 72.57 kg, and 3.5 x 72.57 x 1
        // hour = 254.0.
        QTest::newRow("calculated and saved") << "calc" << QStringList{"101 07:45:00 179 150", "107 08:00:00 254 160"};
        QTest::newRow("window closed") << "close" << QStringList{"101 07:45:00 179 150", "102 07:45:00 179 150"};
        // New Entry lets go of the row under edit, so 102 stays and the walk is added beside it,
        // with no figure and no weight.
        QTest::newRow("New Entry saved instead")
            << "new" << QStringList{"101 07:45:00 179 150", "102 07:45:00 179 150", "107 08:00:00 0 NULL"};
    }

    void editedActivityTakesTheRowsPlace()
    {
        QFETCH(QString, then);
        QFETCH(QStringList, walks);
        addActivities();
        // Differs from the 150 stored with the walks, so the saved weight tells whether it was
        // kept from the old row or taken by Calc.
        addWeight(QStringLiteral("2004-01-10"), QStringLiteral("06:00:00"), 160);
        open();
        editSecondWalk();
        QCOMPARE(m_window->rowUnderEdit(), std::optional<qint64>(102));
        QCOMPARE(activityBox()->currentText(), QStringLiteral("Farmer's walk"));
        QCOMPARE(text("fpmets"), QStringLiteral("3.5"));
        QCOMPARE(text("fpDistance"), QStringLiteral("2.5"));
        QCOMPARE(text("fpAvgHeartRate"), QStringLiteral("118"));
        QCOMPARE(child<QComboBox>(QStringLiteral("cboIntensity"))->currentText(), QStringLiteral("12"));
        QCOMPARE(calories(), QStringLiteral("179"));
        QCOMPARE(m_window->statusText(), QStringLiteral("Please edit your record and re-save"));

        if (then == QLatin1String("close")) {
            m_window->close();
        } else {
            if (then == QLatin1String("new")) {
                menu("mnuNewEntry")->trigger();
                QVERIFY(!m_window->rowUnderEdit());
                // New Entry has emptied the box, and Save refuses an entry without an activity.
                activityBox()->setEditText(QStringLiteral("Farmer's walk"));
            }
            setTimes(QTime(7, 0), QTime(8, 0));
            if (then == QLatin1String("calc")) {
                m_window->cmdCalculate_Click();
            }
            m_window->imgSaveTest_Click();
            QCOMPARE(m_window->statusText(), kAdded);
            QVERIFY(!m_window->rowUnderEdit());
        }
        QStringList stored;
        // ifnull() turns a missing weight into text, so it can be told from 0 in the compared
        // strings. Ordering by the id keeps the rows in the order of the expected list.
        Sql::Query rows = Sql::exec(QStringLiteral("SELECT Activity_Id, Activity_End_Time, Activity_Calories, "
                                                   "ifnull(Activity_Weight, 'NULL') FROM Activity_Log WHERE "
                                                   "Activity_Name = 'Farmer''s walk' ORDER BY 1"));
        while (rows.next()) {
            stored << QStringLiteral("%1 %2 %3 %4")
                          .arg(rows.value(0).toString(), rows.value(1).toString(), rows.value(2).toString(),
                               rows.value(3).toString());
        }
        QCOMPARE(stored, walks);
        // The four rows that are not walks must come through every variant untouched.
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM Activity_Log WHERE Activity_Id BETWEEN 103 AND 106")), 4);
    }

    void handOverToAClosedEntryOpensIt()
    {
        addActivities();
        open();
        menu("mnuEditEntry")->trigger();
        m_window->close();
        // A window that deletes itself on closing does so through a deferred event. Sending it
        // here makes the deletion happen now, so that the pointer is null in the next check.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(m_window.isNull());

        QPointer<frmFindActivity> lookup = frmFindActivity::openInstance();
        QVERIFY(lookup && lookup->isVisible());
        // Row 0 is the earliest activity, the Walk of 9 January with id 105.
        lookup->findChild<QListWidget*>(QStringLiteral("lstWorkouts"))->setCurrentRow(0);
        lookup->lstWorkouts_DblClick();
        // The double click had no open entry to hand the activity to, so the instance found here
        // is a new one.
        m_window = frmCardioLog::openInstance();
        QVERIFY(m_window && m_window->isVisible());
        QCOMPARE(m_window->rowUnderEdit(), std::optional<qint64>(105));
        QCOMPARE(activityBox()->currentText(), QStringLiteral("Walk"));
    }

    void editOfARowGoneMeanwhile()
    {
        addActivities();
        open();
        menu("mnuEditEntry")->trigger();
        QPointer<frmFindActivity> lookup = frmFindActivity::openInstance();
        // Removes the row behind the first line while the lookup still shows it. The double click
        // must read the row again and notice that it is gone.
        Sql::exec(QStringLiteral("DELETE FROM Activity_Log WHERE Activity_Id = 105"));
        lookup->findChild<QListWidget*>(QStringLiteral("lstWorkouts"))->setCurrentRow(0);
        Prompts::queueAnswers({PromptAnswer::Ok});
        lookup->lstWorkouts_DblClick();
        QCOMPARE(Prompts::log().constLast().text, QStringLiteral("There are no records to display"));
        QVERIFY(lookup->isVisible());
        QCOMPARE(lookup->statusText(), QStringLiteral("Loading records"));
        // Nothing was handed over, so a Save in the entry could not replace some other row.
        QVERIFY(!m_window->rowUnderEdit());
    }

    // A page that cannot be read among the last lines of a long log: the lookup tells the damaged
    // database in its words and shows no line, never the lines before the damage as though they were all.
    void lookupOverADamagedPageShowsTheDamageNotAShortList()
    {
        // 4000 rows spread the table over many pages, so the lines before the damaged page can be
        // read and could be taken for the whole log.
        Testing::addActivities(Database::connection(), 5, 4000);
        // Asked for while the database is open, since the damage is done to the closed file and
        // needs the place of the table in it.
        const auto [root, pageSize] = Testing::tablePages(Database::connection(), QStringLiteral("Activity_Log"));
        const QString path = m_sandbox->databasePath();
        // Closed before the file is changed, so that no connection goes on working with pages it
        // read earlier, and opened again to meet the damage.
        Database::close();
        Testing::damage(path, root, pageSize, Testing::Damage::UnreadablePage);
        Database::open(path);
        open();
        Prompts::queueAnswers({PromptAnswer::Ok});
        menu("mnuEditEntry")->trigger();
        QPointer<frmFindActivity> lookup = frmFindActivity::openInstance();
        QCOMPARE(Prompts::log().constLast().kind, PromptKind::Warning);
        QCOMPARE(Prompts::log().constLast().text, DatabaseDamage::damaged(path).description());
        // Lines read before the error must be dropped as well, not just the rest left out.
        QCOMPARE(lookup->findChild<QListWidget*>(QStringLiteral("lstWorkouts"))->count(), 0);
        Database::close();
        DatabaseDamage::clear(path);
    }

    void deleteOneOfTwoEqualRows_data()
    {
        QTest::addColumn<PromptAnswer>("answer");
        // Added to the fixed counts below: four rows that are not walks in the table, three of
        // them Dana's in the list.
        QTest::addColumn<int>("left"); // of the two walks
        QTest::newRow("OK") << PromptAnswer::Ok << 1;
        QTest::newRow("Cancel") << PromptAnswer::Cancel << 2;
    }

    void deleteOneOfTwoEqualRows()
    {
        QFETCH(PromptAnswer, answer);
        QFETCH(int, left);
        addActivities();
        open();
        menu("mnuDeleteEntry")->trigger();
        QPointer<frmFindActivity> lookup = frmFindActivity::openInstance();
        auto* lines = lookup->findChild<QListWidget*>(QStringLiteral("lstWorkouts"));
        // The second of the two equal walks. A delete that went by the visible values would remove
        // both and leave none.
        lines->setCurrentRow(4);
        Prompts::queueAnswers({answer});
        lookup->lstWorkouts_DblClick();
        QCOMPARE(Prompts::log().constLast().text, QStringLiteral("You are about to delete a record from the database. "
                                                                 "If you wish to continue press OK to delete"));
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM Activity_Log WHERE Activity_Name = 'Farmer''s walk'")),
                 left);
        // For OK 4 + 1 = 5 rows remain, for Cancel 4 + 2 = 6. The table includes Kim's row, while
        // the list below does not and so starts from 3.
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM Activity_Log")), 4 + left);
        QCOMPARE(lines->count(), 3 + left);
        QVERIFY(lookup->isVisible());
    }
};

// Supplies main() with a QApplication. The .moc included after it holds the meta-object code of
// the class above, which is declared in this .cpp file.
QTEST_MAIN(TestActivityEntry)

#include "tst_activityentry.moc"
