#include "StoredRecordWindows.h"

#include "activity/frmCardioLog.h"
#include "activity/frmFindActivity.h"
#include "fitness/frmFindTestsEntered.h"
#include "fitness/frmHeartRate.h"
#include "fitness/frmParq.h"
#include "fitness/frmRurBodyFat.h"
#include "fitness/frmRurBodyWeight.h"
#include "fitness/frmRurMeasurments.h"
#include "fitness/logic/TestLookup.h"
#include "frmExersiseGrid.h"
#include "frmLoadGroup.h"

#include "core/Database.h"
#include "core/Deliverable.h"
#include "core/Prompts.h"
#include "core/SignIn.h"

#include <QListWidget>
#include <QPointer>
#include <QTest>

#include <map>

namespace Korvane::Testing {
namespace {

// Double-clicks the first line of the lookup's list, as a person picks a record from it; false when the
// list holds none.
bool pickFirstLine(QWidget* lookup)
{
    auto* lines = lookup != nullptr ? lookup->findChild<QListWidget*>(QStringLiteral("lstWorkouts")) : nullptr;
    if (lines == nullptr || lines->count() == 0) {
        return false;
    }
    lines->setCurrentRow(0);
    const QPoint middle = lines->visualItemRect(lines->item(0)).center();
    const QPointer<QWidget> list = lines->viewport();
    QTest::mouseClick(list, Qt::LeftButton, {}, middle);
    // A list that takes a click as the pick has closed.
    if (list != nullptr && list->isVisible()) {
        QTest::mouseDClick(list, Qt::LeftButton, {}, middle);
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
    QTest::newRow("activity log entry, edited") << Opener([]() -> QWidget* {
        QWidget* window = frmCardioLog::showActivityLog();
        return pickFirstLine(frmFindActivity::LoadRecords(QStringLiteral("Edit"))) ? window : nullptr;
    });
}

} // namespace Korvane::Testing
