#pragma once

#include <QString>

#include <functional>
#include <memory>

namespace Korvane {

namespace Reporting {
class PageLayout;
struct RenderedReport;
} // namespace Reporting

// Where printed reports are shown. The report runtime knows the viewer only through this: the
// program's viewer window installs itself as the provider when the program starts.
class ReportViewer
{
public:
    virtual ~ReportViewer() = default;

    // Takes the report and its name in place of any report shown, without showing the viewer.
    virtual void loadReport(std::shared_ptr<const Reporting::RenderedReport> report, const QString& title) = 0;
    // Takes a report whose first page is laid out in place of any report shown: a viewer that shows
    // its pages as they are laid out overrides this; by default the report is laid out whole first.
    virtual void loadPages(std::shared_ptr<Reporting::PageLayout> layout, const QString& title);
    // Shows the viewer and goes on.
    virtual void showModeless() = 0;
    // Shows the viewer and returns when the user has closed it.
    virtual void showModal() = 0;

    // The viewer to use, created by the provider at its first use; nullptr when none is installed.
    using Provider = std::function<ReportViewer*()>;
    static void setProvider(Provider provider);
    static ReportViewer* current();
};

} // namespace Korvane
