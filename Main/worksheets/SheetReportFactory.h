#pragma once

#include "ReportObject.h"

#include <functional>
#include <memory>

// Where the workout-sheet and schedule windows, and the main window's Quick Access, get the report
// object that fills a sheet's table and prints it.
namespace Korvane::SheetReportFactory {

using Factory = std::function<std::unique_ptr<WorkSheets::ReportObject>()>;

// A new report object: the program's own, or what a test put in its place.
std::unique_ptr<WorkSheets::ReportObject> make();

// Puts the factory's objects in place of the program's; an empty factory gives the program's back.
void set(Factory factory);

} // namespace Korvane::SheetReportFactory
