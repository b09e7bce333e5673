// Every window of every deliverable, opened at its default size over a database of long names,
// shows its texts whole.
#include "EveryWindow.h"

#include "ComboWidths.h"
#include "DesignerWindow.h"
#include "FitCheck.h"
#include "GridDialog.h"
#include "GridOfKind.h"
#include "frmCardioGrid.h"
#include "frmExersiseGrid.h"
#include "schedule/frmProgramSchedule.h"

#include "core/Database.h"
#include "core/Deliverable.h"
#include "core/SignIn.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTest>
#include <QWidget>

#include <functional>
#include <tuple>
#include <utility>

using namespace Korvane;

namespace {

// The long-named workouts the fixture schedules for today.
const WorkoutNames kWeights{QStringLiteral("Spring Strength O'Brien"), QStringLiteral("Health / Fitness Program"),
                            QStringLiteral("Jambes & Fessiers Lourds")};
// The braces fill program, type and workout, in that order, while the load calls below take the
// type first. Passing the members by name, as in names.type, names.program, names.workout, keeps
// the two orders from being mixed up.
const WorkoutNames kCardio{QStringLiteral("Spring Strength O'Brien"), QStringLiteral("Aerobic Cross Training"),
                           QStringLiteral("Long Slow Distance Rides")};

} // namespace

// The rows carry functions that build a window, not windows. Qt Test runs a data function before
// init(), so nothing may be opened there; the test body calls the opener once the row's own
// database exists.
class TestWindowFit : public QObject
{
    Q_OBJECT

private:
    // Null while the data function builds its rows. The openers therefore capture this and ask for
    // databasePath() when they run; a path read while building the rows would go through a null
    // pointer.
    std::unique_ptr<Testing::Sandbox> m_sandbox;

private slots:
    void initTestCase()
    {
        Testing::prepareWindowTests();
        ComboWidths::install();
    }

    // Closing the main window closes the database: each window gets its own.
    void init()
    {
        // The order counts: the script needs the sandbox's database, and the file copied at the
        // end has to be taken after it, or the login window would open a database without the long
        // names.
        m_sandbox = Testing::signedInSandbox();
        QVERIFY(Testing::runFixtureScript(QStringLiteral("long_names.sql")));
        g().gstrFirstName = QStringLiteral("Marie-Thérèse");
        g().gstrLastName = QStringLiteral("O'Sullivan-Brontë");
        // The login window opens the database where an installation keeps it.
        QVERIFY(QDir(m_sandbox->folder()).mkpath(QStringLiteral("Data")));
        // QFile::copy makes no folders and refuses to replace a file, so it relies on the mkpath
        // before it and on the fresh sandbox each row gets.
        QVERIFY(QFile::copy(m_sandbox->databasePath(), m_sandbox->path(QStringLiteral("Data/Pacewell-Data.mdb"))));
    }

    void cleanup()
    {
        // The windows go first, while the deliverable kind and the database they were opened with
        // are still in place; the sandbox goes last.
        Testing::closeWindowsAfterTest();
        Deliverable::setKind(DeliverableKind::MainProgram);
        m_sandbox.reset();
    }

    void everyWindowShowsItsTextsWhole_data()
    {
        Testing::everyWindowRows();
        // The grids again, holding the long-named workouts scheduled for today.
        for (const auto& [kind, name, names, time] :
             {std::tuple{WorkoutKind::Weights, "weights", kWeights, QTime(18, 30)},
              std::tuple{WorkoutKind::Cardio, "cardio", kCardio, QTime(7, 0)}}) {
            // The captures copy the loop's values, because the opener runs long after the loop has
            // ended. They are written as kind = kind since a structured binding can't be captured
            // directly in C++17. The empty list fills the row's second column, which the test
            // doesn't read.
            QTest::addRow("%s grid, scheduled workout", name)
                << Testing::Opener([kind = kind, names = names, time = time] {
                       GridDialog* grid = showGridOfKind(kind);
                       grid->LoadExercisesToEdit(names.type, names.program, names.workout, QDate::currentDate(), time,
                                                 g().gstrLastName, g().gstrFirstName, 5);
                       return grid;
                   })
                << QStringList();
        }
        // The designers listing the long-named designs, as the design program opens them.
        const auto designing = [this](WorkoutKind kind) {
            // The kind is set before the database is opened, and both before the window is built,
            // so that the designer finds the design program's connection when it loads its lists.
            return Testing::Opener([this, kind] {
                Deliverable::setKind(DeliverableKind::ProgramDesign);
                Database::open(m_sandbox->databasePath());
                return showDesigner(kind);
            });
        };
        for (const auto& [kind, name] :
             {std::pair{WorkoutKind::Weights, "weights"}, std::pair{WorkoutKind::Cardio, "cardio"},
              std::pair{WorkoutKind::Stretching, "stretching"}}) {
            QTest::addRow("%s designer, listing the designs", name) << designing(kind) << QStringList();
        }
        QTest::newRow("schedule workouts, combining designs") << Testing::Opener([] {
            frmProgramSchedule* schedule = frmProgramSchedule::WizardShowForm(false);
            schedule->LoadFindWorkout(WorkoutKind::Cardio, kCardio);
            schedule->LoadFindWorkout(WorkoutKind::Weights, kWeights);
            return schedule;
        }) << QStringList();
        // And as the logging program opens them on those workouts, over its own connection.
        const auto logging = [this](const std::function<QWidget*()>& load) {
            return Testing::Opener([this, load] {
                Deliverable::setKind(DeliverableKind::ExerciseEntry);
                Database::open(m_sandbox->databasePath());
                return load();
            });
        };
        QTest::newRow("weights grid, logging the scheduled workout") << logging([] {
            auto* grid = new frmExersiseGrid;
            grid->LoadSelectedWeightWorkout(kWeights.type, kWeights.program, kWeights.workout, QDate::currentDate(),
                                            QTime(18, 30), true);
            return grid;
        }) << QStringList();
        QTest::newRow("cardio grid, logging the scheduled workout") << logging([] {
            auto* grid = new frmCardioGrid;
            grid->LoadSelectedCardioWorkout(kCardio.type, kCardio.program, kCardio.workout, QDate::currentDate(),
                                            QTime(7, 0), true);
            return grid;
        }) << QStringList();
    }

    void everyWindowShowsItsTextsWhole()
    {
        QFETCH(Testing::Opener, open);
        QPointer<QWidget> window = open();
        QVERIFY(window);
        // A grid of another deliverable works over that deliverable's own connection.
        if (!Database::connection().isOpen()) {
            Database::open(m_sandbox->databasePath());
        }
        window->show();
        // Layouts settle through events, so the widths are measured after the window is exposed
        // and the pending events are handled. Measured earlier, a text could be compared with a
        // width its widget doesn't keep.
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCoreApplication::processEvents();
        const QList<FitCheck::CutText> cut = FitCheck::cutTexts(window);
        QVERIFY2(cut.isEmpty(), qPrintable(FitCheck::describe(cut)));
    }
};

QTEST_MAIN(TestWindowFit)
#include "tst_windowfit.moc"
