#pragma once

#include "ReportViewer.h"

#include <QMainWindow>
#include <QScopedPointer>

#include <memory>

class QMenu;

namespace Ui {
class frmVantorReports;
}

namespace Korvane {

class ReportViewerControl;

// The window that shows every report: the signed-in user and the report's name above the report's
// pages, from whose toolbar the report is printed or exported. One window serves all reports: a
// later report takes the place of the one shown.
class frmVantorReports : public QMainWindow, public ReportViewer
{
    Q_OBJECT

public:
    static constexpr int HelpContextId = 1027;

    // The window, loaded (not shown) at its first use.
    static frmVantorReports* instance();
    // Makes this window the viewer of every printed report.
    static void installAsReportViewer();
    // The loaded window; nullptr when none is.
    static frmVantorReports* loaded();

    ~frmVantorReports() override;

    // Shows the report and its name.
    void giveReport(std::shared_ptr<const Reporting::RenderedReport> report, const QString& title);
    // The pages shown, and the report with every page (the rest laid out first where it is not yet).
    std::shared_ptr<const Reporting::RenderedReport> report() const;
    std::shared_ptr<const Reporting::RenderedReport> wholeReport() const;
    ReportViewerControl* viewer() const;

    // The viewer's part: the report shown maximized, the window shown beside the others or modal.
    void loadReport(std::shared_ptr<const Reporting::RenderedReport> report, const QString& title) override;
    // The report's first pages shown at once, the rest laid out while they are read.
    void loadPages(std::shared_ptr<Reporting::PageLayout> layout, const QString& title) override;
    void showModeless() override;
    void showModal() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    explicit frmVantorReports(QWidget* parent = nullptr);
    void Form_Load();
    void Form_Resize();
    // Sizes the header's captions and values by their texts in the window's font (a long name, a
    // large font), and moves what lies beside and below them along.
    void showHeaderWhole();
    void popUpHelp(const QPoint& globalPosition);

    const QScopedPointer<Ui::frmVantorReports> m_ui;
    QMenu* m_helpMenu = nullptr;
    int m_headerGrowth = 0; // how much taller the header is than the form draws it
};

} // namespace Korvane
