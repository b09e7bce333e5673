#pragma once

#include <QString>

class QTemporaryDir;

namespace Korvane::PageBreakShift {

// Copies every template of the reports folder into the folder given, each with its page header
// (one is added where a template has none) longer by the points given, so that the body of every
// page is that much shorter and each page break falls that much earlier in the report; a template
// with a section that would no longer fit such a page is copied as it is. Returns the copies'
// folder, or an empty text with the reason in problem.
QString writeShifted(const QString& reportsFolder, double points, const QTemporaryDir& folder, QString& problem);

} // namespace Korvane::PageBreakShift
