// The mouse wheel and Escape on a real X server, sent as a mouse and a keyboard send them: a notch over
// a box steps it only once the person clicked into it, a stepped list runs nothing that a pick from it
// runs, and the saved row holds what the window showed; Escape cancels an open cell editor and
// otherwise leaves a workout grid open with all it holds, its closing check left to its own closing.
#include "RealXTable.h"
#include "TestSupport.h"
#include "desktop/WindowSystem.h"

#include "GridDialog.h"
#include "WorkoutGrid.h"
#include "activity/frmActivityItems.h"
#include "activity/frmCardioLog.h"
#include "frmCardioGrid.h"
#include "frmExersiseGrid.h"
#include "frmStretchingGrid.h"
#include "logic/WorkoutValues.h"

#include "core/Clock.h"
#include "core/Database.h"
#include "core/Deliverable.h"
#include "core/SignIn.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTimeEdit>
#include <QToolButton>

using namespace Korvane;

namespace {

constexpr qint32 kUser = 7; // the grids' user, with a workout scheduled
constexpr qint32 kDana = 5; // the activity windows' user, with the starter activities
const WorkoutNames kScheduled{QStringLiteral("Spring Base"), QStringLiteral("Strength"), QStringLiteral("Day A")};
const QDate kDate(2024, 3, 5);
const QTime kTime(18, 30);

// What differs between the kinds: the window, where it logs a workout and the word of its groups.
struct Kind
{
    const char* name;
    WorkoutKind kind;
    GridDialog* (*open)();
    const char* table;
    const char* prefix; // of the log's date and time columns
    const char* category;
    const char* typedName;
};

const Kind kKinds[] = {
    {"weights", WorkoutKind::Weights, Testing::openGrid<frmExersiseGrid>, "ExersiseLog", "Exersise", "Weights",
     "Goblet Squat"},
    {"cardio", WorkoutKind::Cardio, Testing::openGrid<frmCardioGrid>, "CardioLog", "Cardio", "Cardio", "Jump Rope"},
    {"stretching", WorkoutKind::Stretching, Testing::openGrid<frmStretchingGrid>, "StretchingLog", "Stretching",
     "Stretching", "Quad Stretch"},
};

// The grids' purposes: the deliverable that opens them so.
const std::pair<DeliverableKind, const char*> kPurposes[] = {
    {DeliverableKind::ExerciseEntry, "entry"},
    {DeliverableKind::MainProgram, "scheduled workout edit"},
    {DeliverableKind::ProgramDesign, "design"},
};

QString cellText(const WorkoutGrid* grid, int row, int column)
{
    return grid->model()->index(row, column).data().toString();
}

} // namespace

Q_DECLARE_METATYPE(DeliverableKind)

class TestRealGestures : public QObject
{
    Q_OBJECT

private:
    Testing::RealXTable m_table;

    // The test goes on as the deliverable, over its own connection to the sandbox's database.
    void actAs(DeliverableKind deliverable)
    {
        Database::close();
        Deliverable::setKind(deliverable);
        Database::open(m_table.sandbox().databasePath());
        Sql::exec(QStringLiteral("PRAGMA synchronous = OFF"));
    }

    // The kind's grid holding the scheduled workout in the deliverable's purpose: logged from the
    // entry, edited in the main program, or a design of the same names not saved yet.
    static GridDialog* openGrid(const Kind& kind, DeliverableKind deliverable)
    {
        if (deliverable == DeliverableKind::ProgramDesign) {
            gw().setNamesOf(kind.kind, kScheduled);
            gw().designIdOf(kind.kind) = 3;
        }
        GridDialog* window = kind.open();
        if (deliverable == DeliverableKind::ExerciseEntry) {
            window->loadSelectedWorkout(kScheduled.type, kScheduled.program, kScheduled.workout, kDate, kTime, true);
        } else if (deliverable == DeliverableKind::MainProgram) {
            window->LoadExercisesToEdit(kScheduled.type, kScheduled.program, kScheduled.workout, kDate, kTime,
                                        QStringLiteral("Lee"), QStringLiteral("Ann"), kUser);
        }
        Testing::RealXTable::activate(window);
        return window;
    }

    // A notch up over the box's first part, clicked there first when asked; false when a box not to
    // be clicked has the focus already.
    [[nodiscard]] bool turnWheelOver(QWidget* box, bool clicked)
    {
        auto* text = box->findChild<QLineEdit*>();
        const QPoint firstPart = Testing::partPosition(text, 0);
        if (clicked) {
            m_table.input().click(text, firstPart);
        } else {
            m_table.input().deliver();
            if (box->hasFocus() || box->isAncestorOf(QApplication::focusWidget())) {
                return false;
            }
        }
        m_table.input().wheel(text, firstPart, 1);
        m_table.input().deliver();
        return true;
    }

    void typeInto(QLineEdit* box, const QString& text)
    {
        m_table.input().click(box, box->rect().center());
        m_table.input().type(text);
    }

private slots:
    void initTestCase()
    {
        // One database with both users, copied afresh for each test.
        QVERIFY(m_table.start(kUser, [] { Testing::addDana(); }));
    }

    void cleanupTestCase() { m_table.end(); }

    void init()
    {
        QVERIFY(m_table.restore());
        Testing::signIn(kUser, QStringLiteral("Ann"), QStringLiteral("Lee"));
        g().gdtmCurrentDate = kDate;
        gw() = WorkoutValues();
        gw().gintPersonId = kUser;
    }

    void cleanup()
    {
        m_table.endTest();
        Clock::reset();
        Deliverable::setKind(DeliverableKind::MainProgram);
    }

    void wheelStepsTheGridHeaderOnlyOnceClicked_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("clicked");
        QTest::addColumn<QStringList>("stored"); // the logged date and time
        for (int kind = 0; kind < 3; ++kind) {
            const char* name = kKinds[kind].name;
            QTest::addRow("%s, date, not clicked", name)
                << kind << "dtWorkOutDate" << false << QStringList{"2024-03-05", "18:30:00"};
            QTest::addRow("%s, date, clicked", name)
                << kind << "dtWorkOutDate" << true << QStringList{"2024-04-05", "18:30:00"};
            QTest::addRow("%s, time, not clicked", name)
                << kind << "dtWorkOutTime" << false << QStringList{"2024-03-05", "18:30:00"};
            QTest::addRow("%s, time, clicked", name)
                << kind << "dtWorkOutTime" << true << QStringList{"2024-03-05", "19:30:00"};
        }
    }

    void wheelStepsTheGridHeaderOnlyOnceClicked()
    {
        QFETCH(int, kind);
        QFETCH(QString, box);
        QFETCH(bool, clicked);
        QFETCH(QStringList, stored);
        const Kind& of = kKinds[kind];
        actAs(DeliverableKind::ExerciseEntry);
        GridDialog* window = openGrid(of, DeliverableKind::ExerciseEntry);
        if (!clicked) {
            // The person works in the grid, away from the header.
            auto* grid = window->findChild<WorkoutGrid*>();
            m_table.clickCell(grid, 0, 0);
        }
        QVERIFY(turnWheelOver(Testing::child<QWidget>(window, box), clicked));
        window->mnuSave_Click();
        QCOMPARE(window->statusText(), QStringLiteral("Workout saved successfully. "));
        QCOMPARE(Testing::firstRow(QStringLiteral("SELECT DISTINCT %1_Date, %1_Time FROM %2")
                                       .arg(QLatin1String(of.prefix), QLatin1String(of.table))),
                 stored);
    }

    void wheelStepsTheActivityEntryOnlyOnceClicked_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("clicked");
        QTest::addColumn<QStringList>("stored"); // the activity's date, end, R.P.E. and MET
        QTest::addColumn<bool>("nextActivity");  // the activity after the one picked, else the one picked
        const QStringList asEntered{"2004-01-10", "07:45:00", "0", "3.5"};
        for (const char* locale : {"en_US", "de_DE"}) {
            for (const auto& [box, word] :
                 {std::pair{"dtWorkOutDate", "date"}, std::pair{"dtmEndTime", "end"},
                  std::pair{"cboIntensity", "R.P.E."}, std::pair{"cboActivity", "activity"}}) {
                QTest::addRow("%s, %s, not clicked", locale, word) << locale << box << false << asEntered << false;
            }
            QTest::addRow("%s, end, clicked", locale)
                << locale << "dtmEndTime" << true << QStringList{"2004-01-10", "08:45:00", "0", "3.5"} << false;
            QTest::addRow("%s, R.P.E., clicked", locale)
                << locale << "cboIntensity" << true << QStringList{"2004-01-10", "07:45:00", "6", "3.5"} << false;
            // The stepped activity is saved as shown; its MET is filled only by a pick.
            QTest::addRow("%s, activity, clicked", locale) << locale << "cboActivity" << true << asEntered << true;
        }
        // The first part of the date: the month, or the day in German.
        QTest::newRow("en_US, date, clicked")
            << "en_US"
            << "dtWorkOutDate" << true << QStringList{"2004-02-10", "07:45:00", "0", "3.5"} << false;
        QTest::newRow("de_DE, date, clicked")
            << "de_DE"
            << "dtWorkOutDate" << true << QStringList{"2004-01-11", "07:45:00", "0", "3.5"} << false;
    }

    void wheelStepsTheActivityEntryOnlyOnceClicked()
    {
        QFETCH(QString, locale);
        QFETCH(QString, box);
        QFETCH(bool, clicked);
        QFETCH(QStringList, stored);
        QFETCH(bool, nextActivity);
        QLocale::setDefault(QLocale(locale));
        actAs(DeliverableKind::MainProgram);
        Testing::signIn(kDana, QStringLiteral("Dana"), QStringLiteral("Lee"));
        g().gdtmCurrentDate = QDate(2004, 1, 10);
        Clock::setFixed(QDateTime(QDate(2004, 1, 20), QTime(19, 5)));
        frmCardioLog* window = frmCardioLog::showActivityLog();
        Testing::RealXTable::activate(window);
        Testing::child<QAction>(window, QStringLiteral("mnuNewEntry"))->trigger();
        // Walking for pleasure picked from the Walking group, 7:00 to 7:45.
        window->GetGroups(QStringLiteral("Walking"));
        auto* activities = Testing::child<QComboBox>(window, QStringLiteral("cboActivity"));
        const int picked = activities->findText(QStringLiteral("Walking for pleasure"));
        QVERIFY(picked >= 0 && picked + 1 < activities->count());
        Testing::WindowSystem::pick(activities, QStringLiteral("Walking for pleasure"));
        Testing::child<QTimeEdit>(window, QStringLiteral("dtmBegTime"))->setTime(QTime(7, 0));
        Testing::child<QTimeEdit>(window, QStringLiteral("dtmEndTime"))->setTime(QTime(7, 45));
        typeInto(Testing::child<QLineEdit>(window, QStringLiteral("txtOption")), QStringLiteral("Park"));

        auto* stepped = Testing::child<QWidget>(window, box);
        if (auto* list = qobject_cast<QComboBox*>(stepped); list != nullptr && !list->isEditable() && clicked) {
            // A click opens the list and Escape closes it again, the box keeping the focus.
            m_table.input().click(list, list->rect().center());
            m_table.input().deliver();
            QTRY_VERIFY(list->view()->isVisible());
            m_table.input().key(QStringLiteral("Escape"));
            m_table.input().deliver();
            QTRY_VERIFY(!list->view()->isVisible());
            QVERIFY(window->isVisible());
            m_table.input().wheel(list, list->rect().center(), -1);
            m_table.input().deliver();
        } else if (auto* list = qobject_cast<QComboBox*>(stepped)) {
            // A notch towards the person, over the box's text, clicked there first when asked.
            if (clicked) {
                m_table.input().click(list->lineEdit(), list->lineEdit()->rect().center());
            }
            m_table.input().deliver();
            QCOMPARE(list->hasFocus(), clicked);
            m_table.input().wheel(list, list->rect().center(), -1);
            m_table.input().deliver();
        } else {
            QVERIFY(turnWheelOver(stepped, clicked));
        }

        const QString name = activities->itemText(nextActivity ? picked + 1 : picked);
        m_table.input().click(Testing::child<QToolButton>(window, QStringLiteral("imgSaveTest")), {4, 4});
        m_table.input().deliver();
        QTRY_COMPARE(window->statusText(), QStringLiteral("New record has been added successfully. "));
        QCOMPARE(
            Testing::firstRow(QStringLiteral("SELECT Activity_Name, Activity_Date, Activity_End_Time, Activity_Rpe, "
                                             "Activity_Met FROM Activity_Log")),
            QStringList{name} + stored);
    }

    void wheelStepsTheActivityGroupOnlyOnceClicked_data()
    {
        QTest::addColumn<bool>("clicked");
        QTest::addColumn<QString>("filed"); // the group the new activity is filed in
        QTest::newRow("not clicked") << false << "Bicycling";
        QTest::newRow("clicked") << true << "Conditioning Exercise";
    }

    void wheelStepsTheActivityGroupOnlyOnceClicked()
    {
        QFETCH(bool, clicked);
        QFETCH(QString, filed);
        actAs(DeliverableKind::MainProgram);
        Testing::signIn(kDana, QStringLiteral("Dana"), QStringLiteral("Lee"));
        frmActivityItems* window = frmActivityItems::showWindow();
        Testing::RealXTable::activate(window);
        auto* groups = Testing::child<QComboBox>(window, QStringLiteral("cboActivityGroup"));
        const int bicycling = groups->findText(QStringLiteral("Bicycling"));
        QVERIFY(bicycling >= 0);
        Testing::WindowSystem::pick(groups, QStringLiteral("Bicycling"));
        auto* listed = Testing::child<QListWidget>(window, QStringLiteral("lstActivities"));
        const QString firstListed = listed->item(0)->text();
        typeInto(Testing::child<QLineEdit>(window, QStringLiteral("txtActivities")), QStringLiteral("Tandem ride"));
        typeInto(Testing::child<QLineEdit>(window, QStringLiteral("txtMets")), QStringLiteral("4"));
        if (clicked) {
            m_table.input().click(groups->lineEdit(), groups->lineEdit()->rect().center());
        }
        m_table.input().deliver();
        QCOMPARE(groups->hasFocus(), clicked);
        m_table.input().wheel(groups, groups->rect().center(), -1);
        m_table.input().deliver();
        // The step lists nothing: the group's activities are listed by a pick.
        QCOMPARE(listed->item(0)->text(), firstListed);

        m_table.input().click(Testing::child<QToolButton>(window, QStringLiteral("cmdAdd")), {4, 4});
        m_table.input().deliver();
        QTRY_COMPARE(Testing::firstRow(QStringLiteral("SELECT Activity_Group FROM Activity_Values WHERE "
                                                      "Activity_TraineeNum = ? AND Activity_Exercise = 'Tandem ride'"),
                                       {kDana}),
                     QStringList{filed});
    }

    void escapeLeavesTheGridOpenWithAllItHolds_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<DeliverableKind>("deliverable");
        QTest::addColumn<int>("groupsKept"); // the loaded groups of the workout once the window closed
        for (const auto& [deliverable, purpose] : kPurposes) {
            for (int kind = 0; kind < 3; ++kind) {
                // Closing drops the groups of a workout neither logged nor designed; the scheduled
                // workout's edit keeps them.
                QTest::addRow("%s, %s", kKinds[kind].name, purpose)
                    << kind << deliverable << (deliverable == DeliverableKind::MainProgram ? 1 : 0);
            }
        }
    }

    void escapeLeavesTheGridOpenWithAllItHolds()
    {
        QFETCH(int, kind);
        QFETCH(DeliverableKind, deliverable);
        QFETCH(int, groupsKept);
        const Kind& of = kKinds[kind];
        actAs(deliverable);
        GridDialog* window = openGrid(of, deliverable);
        auto* grid = window->findChild<WorkoutGrid*>();
        int typedRow = 0; // the first row without an exercise
        while (!cellText(grid, typedRow, 0).isEmpty()) {
            ++typedRow;
        }
        const QString first = cellText(grid, 0, 0);
        // A name typed into the free row, then a typing over it cancelled.
        m_table.clickCell(grid, typedRow, 0);
        m_table.input().type(QLatin1String(of.typedName));
        m_table.input().key(QStringLiteral("Return"));
        m_table.clickCell(grid, typedRow, 1);
        m_table.clickCell(grid, typedRow, 0);
        m_table.input().type(QStringLiteral("Zz"));
        m_table.input().deliver();
        QTRY_VERIFY(QApplication::focusWidget() != grid); // the cell's editor is open
        m_table.input().key(QStringLiteral("Escape"));
        m_table.input().deliver();
        QTRY_COMPARE(QApplication::focusWidget(), grid);
        QVERIFY(window->isVisible());
        // With no editor open, Escape closes nothing either.
        m_table.input().key(QStringLiteral("Escape"));
        m_table.input().deliver();
        QVERIFY(window->isVisible());
        QCOMPARE(cellText(grid, typedRow, 0), QLatin1String(of.typedName));
        if (typedRow > 0) {
            QCOMPARE(cellText(grid, 0, 0), first);
        }
        const QString groups = QStringLiteral("SELECT count(*) FROM SaveGroupsLoaded WHERE LoadGroups_Category = ?");
        QCOMPARE(Sql::scalar(groups, {QLatin1String(of.category)}).toInt(), 1);

        // The window's own closing runs its closing check.
        QVERIFY(window->close());
        QCOMPARE(Sql::scalar(groups, {QLatin1String(of.category)}).toInt(), groupsKept);
    }
};

QTEST_MAIN(TestRealGestures)
#include "tst_realgestures.moc"
