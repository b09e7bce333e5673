/*
 * Brings up the provider's viewer without waiting for it to close.
 */
#include "VantorReportObject.h"

#include "ReportViewer.h"

namespace Korvane {

void VantorReportObject::showViewer()
{
    ReportViewer::current()->showModeless();
}

} // namespace Korvane
