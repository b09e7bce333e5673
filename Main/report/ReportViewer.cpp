#include "ReportViewer.h"

namespace Korvane {
namespace {

ReportViewer::Provider& provider()
{
    static ReportViewer::Provider instance;
    return instance;
}

} // namespace

void ReportViewer::setProvider(Provider newProvider)
{
    provider() = std::move(newProvider);
}

ReportViewer* ReportViewer::current()
{
    return provider() ? provider()() : nullptr;
}

} // namespace Korvane
