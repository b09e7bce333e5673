// A list that loads its line on a double click loads it from the keys too: Return or keypad Enter on
// the current line, and Space where the list has no other use for it, in the windows of the weekly
// loop (the design lookup, the scheduled workouts lookup for editing and for deleting) as in a bare
// list; the key presses no default button of the window.
#include "ScheduleFixture.h"
#include "TestSupport.h"

#include "GridDialog.h"
#include "WindowParts.h"
#include "frmExersiseGrid.h"
#include "schedule/frmFindScheduledWorkout.h"
#include "schedule/frmScheduleLookup.h"

#include "core/Clock.h"
#include "core/Deliverable.h"
#include "core/Prompts.h"
#include "core/SignIn.h"

#include <QApplication>
#include <QDialog>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <functional>
#include <memory>

using namespace Korvane;

namespace {

// A key by its name: "Return", "Enter" (the keypad's), "Space", "Shift+Return".
void press(QWidget* list, const QString& key)
{
    if (key == QLatin1String("Return")) {
        QTest::keyClick(list, Qt::Key_Return);
    } else if (key == QLatin1String("Enter")) {
        QTest::keyClick(list, Qt::Key_Enter, Qt::KeypadModifier);
    } else if (key == QLatin1String("Space")) {
        QTest::keyClick(list, Qt::Key_Space);
    } else if (key == QLatin1String("Shift+Return")) {
        QTest::keyClick(list, Qt::Key_Return, Qt::ShiftModifier);
    } else {
        QTest::keyClicks(list, key);
    }
}

// What one window's list loads, from the keys alone: the list, once the window holds its lines, and
// whether the line it was given has been loaded.
struct Loading
{
    QAbstractItemView* list;
    std::function<bool()> loaded;
};
using Opener = std::function<Loading()>;

int count(const QString& sql)
{
    return Sql::scalar(sql).toInt();
}

void scheduleLegs()
{
    Sql::exec(QStringLiteral(
        "INSERT INTO WorkOutSchedule (Schedule_Log, Schedule_TraineeID, Schedule_TrainerNum, Schedule_Type, "
        "Schedule_Program, Schedule_Name, Schedule_Date, Schedule_Time, Schedule_Exersise) VALUES "
        "(11, 7, 7, 'Strength', 'Spring', 'Legs', '2024-04-09', '07:30:00', 'Squat')"));
}

} // namespace

Q_DECLARE_METATYPE(Opener)

class TestLineKeys : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<Testing::Sandbox> m_sandbox;

private slots:
    void initTestCase() { Testing::refusePromptsAndShutdowns(); }

    void init()
    {
        m_sandbox = std::make_unique<Testing::Sandbox>();
        Deliverable::setKind(DeliverableKind::MainProgram);
        Clock::setFixed(QDateTime(QDate(2024, 4, 2), QTime(9, 0)));
        Testing::signIn(7, QStringLiteral("Ann"), QStringLiteral("Lee"));
        Testing::addScheduleDesigns();
    }

    void cleanup()
    {
        Testing::closeLeftoverWindows();
        QCOMPARE(Prompts::queuedAnswers(), 0);
        Prompts::clearLog();
        Clock::reset();
        m_sandbox.reset();
    }

    // In a bare list of a dialog with a default button: which keys load which line.
    void keysLoadTheCurrentLine_data()
    {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<bool>("many"); // the list chooses many lines at a time
        QTest::addColumn<QStringList>("loaded");
        QTest::addColumn<bool>("defaultPressed");
        QTest::newRow("Return on the line the focus shows")
            << QStringList{"Return"} << false << QStringList{"Ann"} << false;
        QTest::newRow("keypad Enter after an arrow")
            << QStringList{"Down", "Enter"} << false << QStringList{"Bob"} << false;
        QTest::newRow("Space") << QStringList{"Down", "Space"} << false << QStringList{"Bob"} << false;
        QTest::newRow("a line found by typing, Return")
            << QStringList{"Cy", "Return"} << false << QStringList{"Cy Ray"} << false;
        // A blank typed while a search goes on is part of the search.
        QTest::newRow("blank within a search") << QStringList{"Cy", "Space"} << false << QStringList{} << false;
        QTest::newRow("Return twice") << QStringList{"Return", "Down", "Return"} << false << QStringList{"Ann", "Bob"}
                                      << false;
        // Space chooses lines in a list of many; Return loads all the same.
        QTest::newRow("Space in a list of many") << QStringList{"Space"} << true << QStringList{} << false;
        QTest::newRow("Return in a list of many") << QStringList{"Return"} << true << QStringList{"Ann"} << false;
        // A key with Shift is no load.
        QTest::newRow("Shift+Return") << QStringList{"Shift+Return"} << false << QStringList{} << false;
    }

    void keysLoadTheCurrentLine()
    {
        QFETCH(QStringList, keys);
        QFETCH(bool, many);
        QFETCH(QStringList, loaded);
        QFETCH(bool, defaultPressed);
        QDialog window;
        auto* layout = new QVBoxLayout(&window);
        auto* list = new QListWidget(&window);
        list->addItems({QStringLiteral("Ann"), QStringLiteral("Bob"), QStringLiteral("Cy Ray")});
        list->setSelectionMode(many ? QAbstractItemView::MultiSelection : QAbstractItemView::SingleSelection);
        auto* ok = new QPushButton(QStringLiteral("OK"), &window);
        ok->setDefault(true);
        layout->addWidget(list);
        layout->addWidget(ok);
        bool pressed = false;
        connect(ok, &QPushButton::clicked, &window, [&pressed] { pressed = true; });
        QStringList picks;
        WindowParts::onDoubleClick(list, [&] {
            const QListWidgetItem* chosen = list->selectedItems().value(0);
            // The line loaded is the current one, and the chosen one.
            picks << (chosen != nullptr && chosen == list->currentItem() ? chosen->text() : QStringLiteral("?"));
        });
        window.show();
        QVERIFY(Testing::waitUntilActive(&window));
        list->setFocus(Qt::TabFocusReason);
        for (const QString& key : keys) {
            if (key == QLatin1String("Down")) {
                QTest::keyClick(list, Qt::Key_Down);
            } else {
                press(list, key);
            }
        }
        QCOMPARE(picks, loaded);
        QCOMPARE(pressed, defaultPressed);
    }

    // The lists of the weekly loop that load by a double click, each with its line loaded from the keys.
    void windowsLoadFromTheKeys_data()
    {
        QTest::addColumn<Opener>("open");
        QTest::addColumn<QString>("key");
        const Opener designLookup = [] {
            auto handed = std::make_shared<WorkoutNames>();
            frmScheduleLookup* lookup = frmScheduleLookup::LoadWorkOutDesigns(
                QStringLiteral("All Weights"), [handed](WorkoutKind, const WorkoutNames& names) { *handed = names; });
            return Loading{lookup->findChild<QTreeWidget*>(QStringLiteral("lstWorkouts")), [handed] {
                               return handed->workout == QLatin1String("Legs") &&
                                      frmScheduleLookup::openInstance() == nullptr;
                           }};
        };
        const Opener editLookup = [] {
            scheduleLegs();
            frmFindScheduledWorkout* lookup =
                frmFindScheduledWorkout::EditScheduledWorkouts(QStringLiteral("All Weights"), g().glngTrainerId);
            return Loading{lookup->findChild<QTreeWidget*>(QStringLiteral("lstWorkouts")), [] {
                               const QPointer<frmExersiseGrid> grid = SingleWindow<frmExersiseGrid>::pointer();
                               return frmFindScheduledWorkout::openInstance() == nullptr && grid && grid->isVisible();
                           }};
        };
        const Opener deleteLookup = [] {
            scheduleLegs();
            Prompts::queueAnswers({PromptAnswer::Ok});
            frmFindScheduledWorkout* lookup =
                frmFindScheduledWorkout::DeleteScheduledWorkouts(QStringLiteral("All Weights"));
            return Loading{lookup->findChild<QTreeWidget*>(QStringLiteral("lstWorkouts")),
                           [] { return count(QStringLiteral("SELECT COUNT(*) FROM WorkOutSchedule")) == 0; }};
        };
        for (const char* key : {"Return", "Enter", "Space"}) {
            QTest::addRow("design lookup, %s", key) << designLookup << key;
            QTest::addRow("scheduled workouts to edit, %s", key) << editLookup << key;
            QTest::addRow("scheduled workouts to delete, %s", key) << deleteLookup << key;
        }
    }

    void windowsLoadFromTheKeys()
    {
        QFETCH(Opener, open);
        QFETCH(QString, key);
        const Loading loading = open();
        QWidget* window = loading.list->window();
        window->activateWindow();
        QVERIFY(Testing::waitUntilActive(window));
        // The focus reaches the list from the keys: it shows its first line as the current one.
        loading.list->setFocus(Qt::TabFocusReason);
        QVERIFY(loading.list->currentIndex().isValid());
        press(loading.list, key);
        QTRY_VERIFY(loading.loaded());
    }
};

QTEST_MAIN(TestLineKeys)
#include "tst_linekeys.moc"
