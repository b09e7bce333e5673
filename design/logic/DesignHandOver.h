#pragma once

#include "logic/WorkoutKind.h"

#include <QString>

#include <functional>

class QObject;

namespace Korvane {

// Where the designers hand a design for copying under new names, for export to a workout file, and
// where they open the import of one. The windows that do the work install themselves here; until one
// has, the designer's command for it stays disabled. Each opener returns the window it showed, whose
// closing makes the designer fill its list again.
namespace DesignHandOver {

using SaveAs =
    std::function<QObject*(WorkoutKind kind, const QString& type, const QString& program, const QString& workout)>;
using Export = std::function<QObject*(const QString& type, const QString& program, const QString& workout,
                                      const QString& category)>;
using Import = std::function<QObject*(const QString& category)>;

// An empty opener removes the window.
void setSaveAs(SaveAs opener);
void setExport(Export opener);
void setImport(Import opener);

const SaveAs& saveAs();
const Export& exportWindow();
const Import& importWindow();

} // namespace DesignHandOver
} // namespace Korvane
