#include "SheetReportFactory.h"

#include "VantorReportObject.h"

namespace Korvane::SheetReportFactory {
namespace {

Factory& factory()
{
    static Factory current;
    return current;
}

} // namespace

std::unique_ptr<WorkSheets::ReportObject> make()
{
    if (factory()) {
        return factory()();
    }
    return std::make_unique<VantorReportObject>();
}

void set(Factory replacement)
{
    factory() = std::move(replacement);
}

} // namespace Korvane::SheetReportFactory
