#pragma once

#include <QWidget>

#include <functional>
#include <map>
#include <memory>

class QAction;
class QComboBox;
class QLabel;
class QPrinter;
class QPrintPreviewWidget;
class QSpinBox;
class QToolBar;

namespace Korvane {

namespace Reporting {
struct RenderedReport;
}

// Shows a printed report's pages, with a toolbar to turn the pages, zoom, print on the system's
// printers and export the report as a PDF file. Which of the toolbar's parts show is set by its
// display switches.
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

    // The report shown; nullptr for none.
    void setReport(std::shared_ptr<const Reporting::RenderedReport> report);
    std::shared_ptr<const Reporting::RenderedReport> report() const { return m_report; }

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

signals:
    // The right mouse button on the pages: the window offers its help there.
    void helpRequested(const QPoint& globalPosition);

private:
    void paintRequested(QPrinter* printer);
    void showPageState();
    void zoomChosen(int index);

    std::shared_ptr<const Reporting::RenderedReport> m_report;
    std::unique_ptr<QPrinter> m_printer;
    QToolBar* m_toolbar = nullptr;
    QPrintPreviewWidget* m_preview = nullptr;
    QSpinBox* m_pageBox = nullptr;
    QLabel* m_pageTotal = nullptr;
    QComboBox* m_zoomBox = nullptr;
    std::map<Switch, QAction*> m_commands;
    QAction* m_pageBoxAction = nullptr;
    QAction* m_pageTotalAction = nullptr;
    QAction* m_zoomBoxAction = nullptr;
};

} // namespace Korvane
