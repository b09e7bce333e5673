#pragma once

#include "paint/ReportPainter.h"

#include <QWidget>

#include <functional>
#include <map>
#include <memory>

class QAction;
class QComboBox;
class QLabel;
class QPrinter;
class QSpinBox;
class QTimer;
class QToolBar;

namespace Korvane {

class PageView;

namespace Reporting {
class PageLayout;
struct RenderedReport;
} // namespace Reporting

// Shows a printed report's pages, with a toolbar to turn the pages, zoom, print on the system's
// printers and export the report as a PDF file. Which of the toolbar's parts show is set by its
// display switches. A report still being laid out shows its first pages at once; the rest is laid out
// while they are read, as far as a page turned to when it is turned to, and printing or exporting lays
// them all out first; each shows its progress and can be cancelled when it takes a while.
class ReportViewerControl : public QWidget
{
    Q_OBJECT

public:
    enum class Switch
    {
        Toolbar,
        PrintButton,
        ExportButton,
        FirstPageButton,
        PreviousPageButton,
        NextPageButton,
        LastPageButton,
        PageNumberBox,
        ZoomBox,
        FitWidthButton,
        FitPageButton,
        ZoomInButton,
        ZoomOutButton,
        FacingPagesButton,
        AllPagesButton,
    };

    explicit ReportViewerControl(QWidget* parent = nullptr);
    ~ReportViewerControl() override;

    void setDisplaySwitch(Switch which, bool on);

    // The report shown, every page held; nullptr for none.
    void setReport(std::shared_ptr<const Reporting::RenderedReport> report);
    // The report being laid out, its whole pages shown and the rest laid out as the person reads. Only
    // the pages being shown are held; the layout lays out again a page it let go.
    void setLayout(std::shared_ptr<Reporting::PageLayout> layout);
    // Whether every page of the report is laid out (and so the number of pages known).
    bool laidOut() const;
    // The report shown with the pages laid out, the first one at least, every one of them held (for the
    // tests and tools that read a report whole); nullptr for none.
    std::shared_ptr<const Reporting::RenderedReport> report() const;
    // The same with every page: the rest laid out first where it is not yet.
    std::shared_ptr<const Reporting::RenderedReport> wholeReport();

    // The pages shown: all of the report's once it is laid out.
    int pageCount() const;
    int currentPage() const; // from 1
    void showPage(int page);
    double zoomFactor() const;

    void printReport();
    void exportReport();

    // The toolbar command behind a switch (the toolbar and the page box have none).
    QAction* command(Switch which) const;

    // Asks for the printer to print on; true to print. A test sets its own instead of the dialog.
    using PrinterChooser = std::function<bool(QPrinter& printer, QWidget* parent)>;
    static void setPrinterChooser(PrinterChooser chooser);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    // The right mouse button on the pages: the window offers its help there.
    void helpRequested(const QPoint& globalPosition);

private:
    // Shows the report from its first page, as wide as the window.
    void showReport();
    // Lays out the report for a moment, and shows the pages laid out when they are twice those shown
    // or all of them.
    void layOutMore();
    // Lays out the pages up to the page (all for -1), and shows them.
    void layOutUntil(int page);
    // The same, the window answering meanwhile and showing how far it has come; false where Cancel
    // was chosen (the pages laid out stay) or the layout failed.
    bool layOutWithProgress(int page, const QString& title);
    void showLaidOut();
    void showPageState();
    // The report's pages, to print or export.
    Reporting::ReportPainter::Pages pages() const;
    void zoomChosen(int index);

    std::shared_ptr<const Reporting::RenderedReport> m_report;        // a report given whole
    std::shared_ptr<Reporting::PageLayout> m_layout;                  // or one laid out as it is read
    bool m_layoutFailed = false;                                      // the pages laid out stay, and no more
    mutable std::shared_ptr<const Reporting::RenderedReport> m_whole; // report(), as last asked for
    mutable bool m_wholeFinished = false;
    QTimer* m_layOutLater = nullptr;
    QToolBar* m_toolbar = nullptr;
    PageView* m_preview = nullptr;
    QSpinBox* m_pageBox = nullptr;
    QLabel* m_pageTotal = nullptr;
    QComboBox* m_zoomBox = nullptr;
    std::map<Switch, QAction*> m_commands;
    QAction* m_pageBoxAction = nullptr;
    QAction* m_pageTotalAction = nullptr;
    QAction* m_zoomBoxAction = nullptr;
};

} // namespace Korvane
