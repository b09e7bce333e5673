// The report library's entry (libKorvaneReports.so): the report class's printing and the viewer
// window, for the program that opens the library.
#include "ReportLibrary.h"
#include "ReportViewer.h"
#include "clsVantorReports.h"
#include "viewer/frmVantorReports.h"

namespace Korvane {
namespace {

class ReportLibraryService final : public ReportLibrary
{
public:
    // Reports the program shows from now on show in the viewer window.
    ReportLibraryService() { frmVantorReports::installAsReportViewer(); }

    bool PrintReport(clsVantorReports& reports, const QString& key) override { return reports.PrintReport(key); }
    bool ShowReport(clsVantorReports& reports, const QString& key) override { return reports.ShowReport(key); }
    FilledReport ShowFilled(clsVantorReports& reports, const QString& key, const SheetFill& fill,
                            ViewerMode mode) override
    {
        return reports.ShowFilled(key, fill, mode);
    }
    void ShowResultsWorksheet(clsVantorReports& reports) override { reports.ShowResultsWorksheet(); }
    bool BuildPreview(clsVantorReports& reports, const PreviewNames& names) override
    {
        return reports.BuildPreview(names[0], names[1], names[2], names[3], names[4], names[5], names[6], names[7],
                                    names[8], names[9]);
    }
    void showViewer() override { ReportViewer::current()->showModeless(); }
};

} // namespace
} // namespace Korvane

extern "C" __attribute__((visibility("default"))) Korvane::ReportLibrary* korvaneReportLibrary(int version)
{
    if (version != Korvane::kReportLibraryVersion) {
        return nullptr;
    }
    static Korvane::ReportLibraryService service;
    return &service;
}
