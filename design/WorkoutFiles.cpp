#include "WorkoutFiles.h"

#include "frmExportWorkout.h"
#include "frmImportWorkout.h"

#include "logic/DesignHandOver.h"
#include "logic/FinderTargets.h"

namespace Korvane::WorkoutFiles {

void installDesignCommands()
{
    DesignHandOver::setExport(
        [](const QString& type, const QString& program, const QString& workout, const QString& category) -> QObject* {
            frmExportWorkout* window = frmExportWorkout::instance();
            window->PassValues(type, program, workout, category);
            return window;
        });
    DesignHandOver::setImport(
        [](const QString& category) -> QObject* { return frmImportWorkout::PassProgramCategory(category); });
}

void installFinderExport()
{
    FinderTargets::setExportOpener([]() -> ExportTarget* { return frmExportWorkout::instance(); });
}

} // namespace Korvane::WorkoutFiles
