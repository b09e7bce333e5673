/*
 * Keeps the one installed viewer provider for the whole program, and gives viewers a default that
 * completes a layout before loading it.
 */
#include "ReportViewer.h"
#include "layout/ReportLayout.h"

namespace Korvane {
namespace {

ReportViewer::Provider& provider()
{
    static ReportViewer::Provider instance;
    return instance;
}

} // namespace

void ReportViewer::loadPages(std::shared_ptr<Reporting::PageLayout> layout, const QString& title)
{
    // Must come first, so that pages() covers the whole report.
    layout->finish();
    loadReport(layout->pages(), title);
}

void ReportViewer::setProvider(Provider newProvider)
{
    provider() = std::move(newProvider);
}

ReportViewer* ReportViewer::current()
{
    return provider() ? provider()() : nullptr;
}

} // namespace Korvane
