#include "VantorReportObject.h"

#include "report/ReportViewer.h"

namespace Korvane {

void VantorReportObject::showViewer()
{
    ReportViewer::current()->showModeless();
}

} // namespace Korvane
