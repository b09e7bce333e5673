#include "StoredRecordWindows.h"

#include "DesignerWindow.h"
#include "activity/frmCardioLog.h"
#include "activity/frmFindActivity.h"
#include "fitness/frmFindTestsEntered.h"
#include "fitness/frmHeartRate.h"
#include "fitness/frmParq.h"
#include "fitness/frmRurBodyFat.h"
#include "fitness/frmRurBodyWeight.h"
#include "fitness/frmRurMeasurments.h"
#include "fitness/logic/TestLookup.h"
#include "frmCardioGrid.h"
#include "frmExcersiseGroup.h"
#include "frmExersiseGrid.h"
#include "frmFindWorkout.h"
#include "frmLoadGroup.h"
#include "frmStretchingGrid.h"

#include "core/Database.h"
#include "core/Deliverable.h"
#include "core/Prompts.h"
#include "core/SignIn.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <functional>
#include <map>
#include <vector>

namespace Korvane::Testing {
namespace {

// The first line of the lookup's list, chosen by a click as a person chooses one; none when the list
// holds no line.
QAbstractItemView* clickFirstLine(QWidget* lookup)
{
    auto* lines = lookup != nullptr ? lookup->findChild<QAbstractItemView*>(QStringLiteral("lstWorkouts")) : nullptr;
    if (lines == nullptr || lines->model()->rowCount() == 0) {
        return nullptr;
    }
    const QModelIndex first = lines->model()->index(0, 0);
    lines->setCurrentIndex(first);
    QTest::mouseClick(lines->viewport(), Qt::LeftButton, {}, lines->visualRect(first).center());
    return lines;
}

// Double-clicks the first line of the lookup's list, as a person picks a record from it; false when the
// list holds none.
bool pickFirstLine(QWidget* lookup)
{
    const QPointer<QAbstractItemView> lines = clickFirstLine(lookup);
    if (lines == nullptr) {
        return false;
    }
    // A list that takes a click as the pick has closed.
    if (lines != nullptr && lines->isVisible()) {
        QTest::mouseDClick(lines->viewport(), Qt::LeftButton, {}, lines->visualRect(lines->currentIndex()).center());
    }
    return true;
}

// Each test window as its own menu opens it.
const std::map<QString, Opener>& testWindows()
{
    static const std::map<QString, Opener> windows{
        {QStringLiteral("frmRurMeasurments"),
         [] {
             Prompts::queueAnswers({PromptAnswer::Ok}); // no targets yet
             return frmRurMeasurments::showMeasurements();
         }},
        {QStringLiteral("frmRurBodyWeight"), [] { return frmRurBodyWeight::showFor(QString()); }},
        {QStringLiteral("frmHeartRate"),
         [] {
             return frmHeartRate::PassValues(g().gstrFirstName, g().gstrLastName, g().glngTrainerId,
                                             g().gdtmCurrentDate, QString());
         }},
        {QStringLiteral("frmParq"), [] { return frmParq::showParq(); }},
        {QStringLiteral("frmRurBodyFat"), [] { return frmRurBodyFat::showBodyFat(); }},
    };
    return windows;
}

// Each grid and designer of a kind of workout.
struct OfKind
{
    const char* name;
    std::function<QWidget*()> grid; // the kind's one grid window, shown
    std::function<DesignerWindow*()> designer;
};

const std::vector<OfKind>& kinds()
{
    static const std::vector<OfKind> all{
        {"weights", [] { return frmExersiseGrid::showWindow(); }, [] { return frmWeightsDesign::showWindow(); }},
        {"cardio", [] { return frmCardioGrid::showWindow(); }, [] { return frmCardioDesign::showWindow(); }},
        {"stretching", [] { return frmStretchingGrid::showWindow(); },
         [] { return frmStretchingDesign::showWindow(); }},
    };
    return all;
}

// The window of a library, over the library's own connection, as its class opens it.
void inLibrary(DeliverableKind kind)
{
    Deliverable::setKind(kind);
    Database::open(g().gstrDatabaseLoc);
}

void storedWorkoutRows()
{
    for (const OfKind& kind : kinds()) {
        // A workout of the kind found through the grid's Workouts menu and picked in the finder.
        for (const auto& [item, what] : {std::pair{"mnuCompletedWorkouts", "a completed workout"},
                                         std::pair{"mnuAllWorkouts", "a scheduled workout"}}) {
            QTest::addRow("%s grid, %s picked", kind.name, what)
                << Opener([grid = kind.grid, item = item]() -> QWidget* {
                       inLibrary(DeliverableKind::ExerciseEntry);
                       QWidget* window = grid();
                       window->findChild<QAction*>(QLatin1String(item))->trigger();
                       return pickFirstLine(frmFindWorkout::openInstance()) ? window : nullptr;
                   });
        }
        // A stored design picked in the designer's list.
        QTest::addRow("%s designer, a design picked", kind.name) << Opener([designer = kind.designer]() -> QWidget* {
            inLibrary(DeliverableKind::ProgramDesign);
            DesignerWindow* window = designer();
            return clickFirstLine(window) != nullptr ? window : nullptr;
        });
        // The design picked by a double click, opened in its grid once the exercise-group chooser it
        // shows first is left.
        QTest::addRow("%s design grid, a design opened", kind.name)
            << Opener([designer = kind.designer, grid = kind.grid]() -> QWidget* {
                   inLibrary(DeliverableKind::ProgramDesign);
                   DesignerWindow* window = designer();
                   QTimer::singleShot(0, window, [] {
                       if (auto* chooser = qobject_cast<frmExcersiseGroup*>(QApplication::activeModalWidget())) {
                           chooser->exitStep();
                       }
                   });
                   return pickFirstLine(window) ? grid() : nullptr;
               });
    }
}

} // namespace

void storedRecordRows()
{
    QTest::addColumn<Opener>("open");
    for (const TestLookup::Mode& mode : TestLookup::modes()) {
        if (!mode.edits()) {
            continue;
        }
        const Opener openWindow = testWindows().at(QLatin1String(mode.editWindow));
        QTest::addRow("%s, %s", mode.editWindow, mode.name) << Opener([openWindow, name = mode.name]() -> QWidget* {
            QWidget* window = openWindow();
            return pickFirstLine(frmFindTestsEntered::LoadRecords(QLatin1String(name))) ? window : nullptr;
        });
    }
    QTest::newRow("weights grid, a maximum weight picked") << Opener([]() -> QWidget* {
        Deliverable::setKind(DeliverableKind::ExerciseEntry);
        Database::open(g().gstrDatabaseLoc); // the library's own connection, as its class opens it
        auto* window = new frmExersiseGrid;
        window->show();
        window->mnuMaxWeight_Click();
        return pickFirstLine(frmLoadGroup::openInstance()) ? window : nullptr;
    });
    storedWorkoutRows();
    QTest::newRow("activity log entry, edited") << Opener([]() -> QWidget* {
        QWidget* window = frmCardioLog::showActivityLog();
        return pickFirstLine(frmFindActivity::LoadRecords(QStringLiteral("Edit"))) ? window : nullptr;
    });
}

} // namespace Korvane::Testing
