#pragma once

#include "WorkoutKind.h"

#include <QDate>
#include <QString>
#include <QTime>

#include <functional>

namespace Korvane {

// A grid that takes a workout chosen in the logged workout finder.
class WorkoutTarget
{
public:
    virtual ~WorkoutTarget() = default;

    // Puts the workout of the names, date and time into the grid (the logged one, or else the
    // scheduled one) and shows it; in edit mode the names cannot be changed.
    virtual void loadSelectedWorkout(const QString& type, const QString& program, const QString& workout,
                                     const QDate& date, const QTime& time, bool editMode) = 0;
};

// The export window, which takes a logged workout chosen in the finder to write it to a file.
class ExportTarget
{
public:
    virtual ~ExportTarget() = default;

    virtual void PassValues(const QString& type, const QString& program, const QString& workout,
                            const QString& kindWord, const QDate& date, const QTime& time) = 0;
};

// Where the finder hands a chosen workout. Each grid window registers how it is reached for its kind,
// opening it when it is closed; the export window registers itself the same way. What has not
// registered cannot take a workout.
namespace FinderTargets {

using GridOpener = std::function<WorkoutTarget*()>;
using ExportOpener = std::function<ExportTarget*()>;

void setGridOpener(WorkoutKind kind, GridOpener opener);
// The grid of the kind, opened when it is closed; nullptr when none has registered.
WorkoutTarget* openGrid(WorkoutKind kind);

// An empty opener removes the export window.
void setExportOpener(ExportOpener opener);
bool exportAvailable();
// The export window, opened when it is closed; nullptr when none has registered.
ExportTarget* openExport();

} // namespace FinderTargets

} // namespace Korvane
