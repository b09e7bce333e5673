#pragma once

#include "ReportObject.h"

#include <QString>

#include <array>

namespace Korvane {

class clsVantorReports;

// What the program asks of its report library (libKorvaneReports.so in the program folder): the
// report engine, its charts and the viewer window with its print preview. The program opens the
// library when a report, a chart or a print is first asked for, so that the chart, OpenGL and print
// libraries are loaded only then. The library has no shared services of its own: it works with the
// program's database connection, sign-in values, error frame, prompts and settings, which the program
// exports to it.
class ReportLibrary
{
public:
    virtual ~ReportLibrary() = default;

    // The report class's printing (clsVantorReports), run in the library on the options of `reports`.
    virtual bool PrintReport(clsVantorReports& reports, const QString& key) = 0;
    virtual bool ShowReport(clsVantorReports& reports, const QString& key) = 0;
    virtual FilledReport ShowFilled(clsVantorReports& reports, const QString& key, const SheetFill& fill,
                                    ViewerMode mode) = 0;
    virtual void ShowResultsWorksheet(clsVantorReports& reports) = 0;
    // The ten texts of clsVantorReports::BuildPreview, in its order.
    using PreviewNames = std::array<QString, 10>;
    virtual bool BuildPreview(clsVantorReports& reports, const PreviewNames& names) = 0;
    // Shows the viewer window, modeless.
    virtual void showViewer() = 0;
};

// The library's one entry: its service for the program built with the same interface version, the
// viewer window installed; null for any other version.
constexpr int kReportLibraryVersion = 1;
using ReportLibraryEntry = ReportLibrary* (*)(int version);
constexpr char kReportLibraryEntryName[] = "korvaneReportLibrary";

// Program side: the library file the program opens, by default libKorvaneReports.so beside the
// program. A test points it elsewhere.
void setReportLibraryFile(const QString& path);

} // namespace Korvane
