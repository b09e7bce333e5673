/*
 * Puts a toolbar over a page view and shows either a finished report or a layout that is still
 * producing pages; setting one drops the other. An unfinished layout goes on in short turns of a
 * timer, first started by a paint of the page view, and pauses while it waits on a chart. Going
 * past the pages at hand, printing and exporting instead lay pages out in a loop with a progress
 * window. The page box, total and zoom box are refreshed from the page view whenever it reports a
 * change. Work that can fail runs inside an ErrorFrame.
 */
#include "ReportViewerControl.h"

#include "PageProgress.h"
#include "PageView.h"

#include "ReportError.h"
#include "charts/ChartsAhead.h"
#include "dialogs/FileChooser.h"
#include "layout/RenderedReport.h"
#include "layout/ReportLayout.h"
#include "look/ClassicColours.h"
#include "paint/PdfFile.h"
#include "paint/ReportPainter.h"

#include "core/ErrorFrame.h"
#include "core/SystemFormats.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSpinBox>
#include <QStandardPaths>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

namespace Korvane {
namespace {

const QString kModule = QStringLiteral("frmVantorReports");
// Each percentage is also the data of its entry in the zoom box, where showPageState() looks up
// the zoom in force.
const int kZoomPercents[] = {25, 50, 75, 100, 125, 150, 200, 300};
// How long the report is laid out at a time while its first pages are read: short enough that a
// key or a click waits no longer than that.
constexpr qint64 kLayOutMilliseconds = 20;

// One chooser shared by all viewer controls; while it is empty the print dialog is used.
ReportViewerControl::PrinterChooser& printerChooser()
{
    static ReportViewerControl::PrinterChooser chooser;
    return chooser;
}

// False means that nothing is to be printed. An installed chooser takes the place of the dialog
// and settles the printer's options itself.
bool choosePrinter(QPrinter& printer, QWidget* parent)
{
    if (printerChooser()) {
        return printerChooser()(printer, parent);
    }
    QPrintDialog dialog(&printer, parent);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange);
    return dialog.exec() == QDialog::Accepted;
}

void preparePrinter(const Reporting::RenderedReport& report, QPrinter& printer)
{
    printer.setFullPage(true); // the report's pages bring their own margins
    Reporting::ReportPainter::preparePages(report, printer);
}

// The report's pages as the page view asks for them, each kept by the report it is a page of.
PageView::PageSource pagesOf(const std::shared_ptr<const Reporting::RenderedReport>& report)
{
    return [report](int page) -> std::shared_ptr<const Reporting::RenderedPage> {
        if (!report || page < 0 || page >= report->pages.size()) {
            return nullptr;
        }
        // The pointer leads to the page but shares ownership of the whole report, so the page
        // stays valid even if the control moves on to another report while it is painted.
        return std::shared_ptr<const Reporting::RenderedPage>(report, &report->pages.at(page));
    };
}

// The layout's pages as the page view asks for them, a page it let go laid out again. A page that
// cannot be laid out again (its database gone meanwhile) is not to be had: it shows blank.
PageView::PageSource pagesOf(const std::shared_ptr<Reporting::PageLayout>& layout)
{
    return [layout](int page) -> std::shared_ptr<const Reporting::RenderedPage> {
        try {
            return layout->page(page);
        } catch (...) {
            return nullptr;
        }
    };
}

} // namespace

ReportViewerControl::ReportViewerControl(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_toolbar = new QToolBar(this);
    m_toolbar->setObjectName(QStringLiteral("tbrViewer"));
    m_toolbar->setAccessibleName(tr("Report tools"));
    m_preview = new PageView(this);
    m_preview->setObjectName(QStringLiteral("pagPreview"));
    m_preview->setAccessibleName(tr("Report pages"));
    m_preview->setContextMenuPolicy(Qt::CustomContextMenu);
    layout->addWidget(m_toolbar);
    layout->addWidget(m_preview, 1);

    // Creates the toolbar action for a switch and files it in m_commands, through which it is
    // later shown, hidden, enabled and looked up.
    const auto add = [this](Switch which, const QString& text, const QIcon& icon, const QKeySequence& key,
                            const QString& whatsThis, const std::function<void()>& run) {
        QAction* action = m_toolbar->addAction(icon, text);
        action->setShortcut(key);
        action->setToolTip(key.isEmpty() ? text : QStringLiteral("%1 (%2)").arg(text, key.toString()));
        action->setWhatsThis(whatsThis);
        connect(action, &QAction::triggered, this, run);
        m_commands[which] = action;
    };
    QStyle* look = style();
    add(Switch::PrintButton, tr("Print"), QIcon::fromTheme(QStringLiteral("document-print")), QKeySequence::Print,
        tr("Prints the report."), [this] { printReport(); });
    add(Switch::ExportButton, tr("Export to PDF"),
        QIcon::fromTheme(QStringLiteral("document-save-as"), look->standardIcon(QStyle::SP_DialogSaveButton)),
        QKeySequence::Save, tr("Saves the report as a PDF file."), [this] { exportReport(); });
    m_toolbar->addSeparator();
    add(Switch::FirstPageButton, tr("First Page"), look->standardIcon(QStyle::SP_MediaSkipBackward),
        Qt::CTRL | Qt::Key_Home, tr("Shows the first page."), [this] { showPage(1); });
    // On page 1 this asks for page 0, which showPage() brings back to 1.
    add(Switch::PreviousPageButton, tr("Previous Page"), look->standardIcon(QStyle::SP_MediaSeekBackward),
        Qt::Key_PageUp, tr("Shows the page before this one."), [this] { showPage(currentPage() - 1); });
    m_pageBox = new QSpinBox(this);
    m_pageBox->setObjectName(QStringLiteral("txtPage"));
    m_pageBox->setAccessibleName(tr("Page"));
    m_pageBox->setWhatsThis(tr("The page shown. Type a page number to go to that page."));
    m_pageBox->setRange(0, 0);
    m_pageBoxAction = m_toolbar->addWidget(m_pageBox);
    m_pageTotal = new QLabel(this);
    m_pageTotal->setObjectName(QStringLiteral("lblPageTotal"));
    m_pageTotal->setWhatsThis(tr("The number of pages of the report."));
    m_pageTotalAction = m_toolbar->addWidget(m_pageTotal);
    // Past the last page at hand showPage() first lays out more; at the end of a finished report
    // it stays on the last page.
    add(Switch::NextPageButton, tr("Next Page"), look->standardIcon(QStyle::SP_MediaSeekForward), Qt::Key_PageDown,
        tr("Shows the page after this one."), [this] { showPage(currentPage() + 1); });
    add(Switch::LastPageButton, tr("Last Page"), look->standardIcon(QStyle::SP_MediaSkipForward),
        Qt::CTRL | Qt::Key_End, tr("Shows the last page."), [this] {
            // The last page is known only once the layout has ended, so everything is laid out
            // first. After Cancel the view stays where it was.
            if (layOutWithProgress(-1, tr("Last Page"))) {
                showPage(pageCount());
            }
        });
    m_toolbar->addSeparator();
    m_zoomBox = new QComboBox(this);
    m_zoomBox->setObjectName(QStringLiteral("cboZoom"));
    m_zoomBox->setAccessibleName(tr("Zoom"));
    m_zoomBox->setWhatsThis(tr("How large the pages are shown."));
    for (int percent : kZoomPercents) {
        m_zoomBox->addItem(SystemFormats::percent(percent), percent);
    }
    m_zoomBox->setCurrentIndex(-1);
    // A zoom the list does not hold is shown as the box's placeholder; it is the zoom in force, not a
    // hint, so it reads as a chosen entry does.
    ClassicColours::placeholderAsText(m_zoomBox);
    m_zoomBoxAction = m_toolbar->addWidget(m_zoomBox);
    add(Switch::ZoomOutButton, tr("Zoom Out"), QIcon::fromTheme(QStringLiteral("zoom-out")), QKeySequence::ZoomOut,
        tr("Shows the pages smaller."), [this] { m_preview->zoomOut(); });
    add(Switch::ZoomInButton, tr("Zoom In"), QIcon::fromTheme(QStringLiteral("zoom-in")), QKeySequence::ZoomIn,
        tr("Shows the pages larger."), [this] { m_preview->zoomIn(); });
    add(Switch::FitWidthButton, tr("Fit Width"), QIcon::fromTheme(QStringLiteral("zoom-fit-width")), {},
        tr("Shows the pages as wide as the window."), [this] { m_preview->fitToWidth(); });
    add(Switch::FitPageButton, tr("Whole Page"), QIcon::fromTheme(QStringLiteral("zoom-fit-best")), {},
        tr("Shows a whole page in the window."), [this] { m_preview->fitInView(); });
    add(Switch::FacingPagesButton, tr("Facing Pages"), {}, {}, tr("Shows the pages two by two, side by side."),
        [this] { m_preview->setMode(PageView::Mode::Facing); });
    add(Switch::AllPagesButton, tr("All Pages"), {}, {}, tr("Shows all the pages at once."),
        [this] { m_preview->setMode(PageView::Mode::All); });
    for (auto& command : m_commands) {
        command.second->setShortcutContext(Qt::WindowShortcut);
        // The control carries the actions as well as the toolbar, so that their keys still work
        // while the toolbar is hidden.
        addAction(command.second);
    }

    connect(m_preview, &PageView::previewChanged, this, &ReportViewerControl::showPageState);
    connect(m_preview, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { emit helpRequested(m_preview->mapToGlobal(at)); });
    connect(m_pageBox, &QSpinBox::valueChanged, this, [this](int page) {
        // The comparison spares a jump to the top of a page that is already the current one.
        if (page >= 1 && page != m_preview->currentPage()) {
            m_preview->setCurrentPage(page);
        }
    });
    // activated comes only from the user's choice, not from showPageState() setting the index.
    connect(m_zoomBox, &QComboBox::activated, this, &ReportViewerControl::zoomChosen);
    // The paint events that start the layout go to the viewport, not to the page view itself.
    m_preview->viewport()->installEventFilter(this);
    m_layOutLater = new QTimer(this);
    m_layOutLater->setSingleShot(true);
    connect(m_layOutLater, &QTimer::timeout, this, &ReportViewerControl::layOutMore);
    // layOutMore() does not start its timer again while the layout waits on a chart; this signal
    // resumes it. Charts finished for other layouts bring the signal too, hence the check.
    connect(&Reporting::ChartsAhead::notifier(), &Reporting::ChartsAhead::Notifier::chartLaidOut, this, [this] {
        if (m_layout && m_layout->waitingOnCharts()) {
            m_layOutLater->start(0);
        }
    });
    // Comes last, as it uses the page view, the boxes, the commands and the timer created above.
    setReport(nullptr);
}

ReportViewerControl::~ReportViewerControl() = default;

void ReportViewerControl::setPrinterChooser(PrinterChooser chooser)
{
    printerChooser() = std::move(chooser);
}

void ReportViewerControl::setDisplaySwitch(Switch which, bool on)
{
    // The toolbar and the two boxes are no commands and are handled by name. Every other switch
    // must have an action in m_commands, as at() throws for one that has none.
    switch (which) {
    case Switch::Toolbar:
        m_toolbar->setVisible(on);
        break;
    case Switch::PageNumberBox:
        // A widget in a toolbar is shown and hidden through the action that addWidget() returned
        // for it.
        m_pageBoxAction->setVisible(on);
        m_pageTotalAction->setVisible(on);
        break;
    case Switch::ZoomBox:
        m_zoomBoxAction->setVisible(on);
        break;
    default:
        m_commands.at(which)->setVisible(on);
        break;
    }
}

QAction* ReportViewerControl::command(Switch which) const
{
    const auto found = m_commands.find(which);
    return found == m_commands.end() ? nullptr : found->second;
}

void ReportViewerControl::setLayout(std::shared_ptr<Reporting::PageLayout> layout)
{
    m_report.reset();
    m_layout = std::move(layout);
    // A failure belongs to the layout before; left set, it would make laidOut() true and the new
    // layout would never go on.
    m_layoutFailed = false;
    m_whole.reset();
    showReport();
}

// True when no more pages are to be expected: a finished report or none at all, a layout at its
// end, or one that failed. After a failure the pages already laid out are all there are.
bool ReportViewerControl::laidOut() const
{
    return !m_layout || m_layout->finished() || m_layoutFailed;
}

std::shared_ptr<const Reporting::RenderedReport> ReportViewerControl::report() const
{
    if (!m_layout) {
        return m_report;
    }
    m_layout->layOutPages(1); // the first page at least, as the viewer shows it first
    const int count = m_layout->wholePages();
    // The collected pages are kept until the layout has moved on. Its end is compared as well as
    // the count, because a layout can finish without another page being added.
    if (!m_whole || m_whole->pages.size() != count || m_wholeFinished != m_layout->finished()) {
        m_whole = m_layout->pages();
        m_wholeFinished = m_layout->finished();
    }
    return m_whole;
}

std::shared_ptr<const Reporting::RenderedReport> ReportViewerControl::wholeReport()
{
    // A negative page asks for the whole layout.
    layOutUntil(-1);
    return report();
}

// The pages for printing or export, fetched one at a time. A report or a layout must be set, which
// both callers check first.
Reporting::ReportPainter::Pages ReportViewerControl::pages() const
{
    if (!m_layout) {
        return Reporting::ReportPainter::pagesOf(*m_report);
    }
    // The function returned holds the layout itself, so it stays alive if the control is given
    // another report while the pages are being written.
    const std::shared_ptr<Reporting::PageLayout> layout = m_layout;
    return {layout->shape(), layout->wholePages(), [layout](int page) { return layout->page(page); }};
}

// One turn of the timer: lays out pages for about 20 milliseconds, at least one step, shows them
// when enough have gathered, and asks for the next turn.
void ReportViewerControl::layOutMore()
{
    if (laidOut()) {
        return;
    }
    ErrorFrame frame(kModule, QStringLiteral("PrintReport"));
    const bool laid = frame.run([&] {
        QElapsedTimer clock;
        clock.start();
        do {
            m_layout->layOutPagesAhead(m_layout->wholePages() + 1);
        } while (!m_layout->finished() && !m_layout->waitingOnCharts() && clock.elapsed() < kLayOutMilliseconds);
    });
    if (!laid) {
        // laidOut() is now true, so neither the timer nor a paint starts the failed layout again
        // until setLayout() brings a new one.
        m_layoutFailed = true; // the pages shown stay
        showPageState();
        return;
    }
    // Pages are shown when their number has doubled, not at each turn: with 8 shown, the next
    // update comes at 16 or at the end. Placing pages and refreshing the boxes thus happens seldom
    // in a long report.
    if (m_layout->finished() || m_layout->wholePages() >= 2 * pageCount()) {
        showLaidOut();
    }
    if (!laidOut() && !m_layout->waitingOnCharts()) {
        m_layOutLater->start(0); // else on once the chart it waits on is whole
    }
}

// Lays out without a progress window, and the window does not answer meanwhile. Events wait until
// the page is reached or, for a negative page, until the layout ends.
void ReportViewerControl::layOutUntil(int page)
{
    if (laidOut()) {
        return;
    }
    ErrorFrame frame(kModule, QStringLiteral("PrintReport"));
    frame.run([&] {
        if (page < 0) {
            m_layout->finish();
        } else {
            m_layout->layOutPages(page);
        }
    });
    showLaidOut();
}

// Returns true once the page, or for a negative page the end, is reached, and at once when nothing
// is left to lay out. It returns false after Cancel or a failure, and the caller then gives up
// what it was about to do.
bool ReportViewerControl::layOutWithProgress(int page, const QString& title)
{
    // The window goes on answering, a page at a time, with a Cancel button once it takes a moment.
    const std::shared_ptr<Reporting::PageLayout> layout = m_layout; // laid out on as the window answers
    if (laidOut()) {
        return true;
    }
    m_layOutLater->stop();
    PageProgress progress(this, title);
    ErrorFrame frame(kModule, QStringLiteral("PrintReport"));
    bool reached = false;
    const bool laid = frame.run([&] {
        // Each pass asks for one page more than there are, so that Cancel is looked at between
        // pages.
        while (!layout->finished() && (page < 0 || layout->wholePages() < page)) {
            layout->layOutPagesAhead(layout->wholePages() + 1);
            if (layout->waitingOnCharts()) {
                // Sleeps until something happens instead of looping idly; the check of the charts
                // is then made afresh in the next pass.
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents); // until the chart is whole
            }
            if (!progress.laidOut(layout->wholePages())) {
                return;
            }
        }
        reached = true;
    });
    // Events ran during the loop and may have set another report. The view then belongs to that
    // one and is left alone.
    if (m_layout == layout) {
        if (!laid) {
            m_layoutFailed = true; // the pages shown stay
            showPageState();
            return false;
        }
        showLaidOut();
        if (!laidOut()) {
            // After Cancel, or when the page wanted came before the end, the rest is laid out in
            // the background again.
            m_layOutLater->start(0);
        }
    }
    return reached;
}

void ReportViewerControl::showLaidOut()
{
    // Read before the new pages are placed, since placing them and fitting the scale can move the
    // view.
    const int page = currentPage();
    if (laidOut()) {
        m_layOutLater->stop();
    }
    m_preview->setPageCount(m_layout->wholePages());
    if (laidOut()) {
        m_preview->paintPagesAgain(); // "of N" at the end
    }
    // currentPage() is 0 while no page stands; the first pages then open at page 1.
    m_preview->setCurrentPage(std::max(1, page));
    showPageState();
}

void ReportViewerControl::setReport(std::shared_ptr<const Reporting::RenderedReport> report)
{
    m_layout.reset();
    m_whole.reset();
    m_report = std::move(report);
    showReport();
}

// Brings the view and the toolbar in line with the layout or report just set, or with neither.
// Both setters call it after changing the members.
void ReportViewerControl::showReport()
{
    // A turn still pending was meant for the layout before.
    m_layOutLater->stop();
    const bool shown = m_report || m_layout;
    if (m_layout) {
        const Reporting::RenderedReport& shape = m_layout->shape();
        // The size and foot come from the layout's shape, which is at hand before its pages are.
        m_preview->setPages(shape.pageSize, shape.printable.bottom(), pagesOf(m_layout));
    } else if (m_report) {
        m_preview->setPages(m_report->pageSize, m_report->printable.bottom(), pagesOf(m_report));
    } else {
        // Without a report the view keeps a page size, so that the fitting has something to divide
        // by, and has no source.
        m_preview->setPages(QSizeF(612, 792), 0, nullptr);
    }
    for (auto& command : m_commands) {
        command.second->setEnabled(shown);
    }
    m_pageBox->setEnabled(shown);
    m_zoomBox->setEnabled(shown);
    // This must follow setPages(), which marks the count as unknown so that every page is placed
    // anew.
    m_preview->setPageCount(m_layout   ? m_layout->wholePages()
                            : m_report ? static_cast<int>(m_report->pages.size())
                                       : 0);
    m_preview->paintPagesAgain();
    m_preview->fitToWidth(); // a new report opens with its pages as wide as the window, readable
    m_preview->setCurrentPage(1);
}

bool ReportViewerControl::eventFilter(QObject* watched, QEvent* event)
{
    // The rest of the report is laid out once the first pages have been painted, and then a moment
    // at a time.
    if (event->type() == QEvent::Paint && !laidOut() && !m_layOutLater->isActive()) {
        m_layOutLater->start(0);
    }
    // The event is passed on, so the page view still paints.
    return QWidget::eventFilter(watched, event);
}

int ReportViewerControl::pageCount() const
{
    return m_preview->pageCount();
}

int ReportViewerControl::currentPage() const
{
    return m_preview->currentPage();
}

// Accepts any number. A page beyond those at hand is laid out first, and what is then still out of
// range goes to the nearest page: 0 shows page 1, and 9 in a finished report of 5 pages shows page
// 5.
void ReportViewerControl::showPage(int page)
{
    if (page > pageCount() && !layOutWithProgress(page, tr("Page %1").arg(SystemFormats::wholeNumber(page)))) {
        return;
    }
    if (pageCount() > 0) {
        m_preview->setCurrentPage(qBound(1, page, pageCount()));
        showPageState();
    }
}

double ReportViewerControl::zoomFactor() const
{
    return m_preview->zoomFactor();
}

void ReportViewerControl::zoomChosen(int index)
{
    if (index >= 0) {
        // The entry's percentage becomes a factor, 150 giving 1.5.
        m_preview->setZoomFactor(m_zoomBox->itemData(index).toInt() / 100.0);
    }
}

void ReportViewerControl::showPageState()
{
    const int count = pageCount();
    // Without the blocker, setting the box would act as if the user had typed a page and would
    // scroll the view.
    const QSignalBlocker blocker(m_pageBox);
    // The range goes first, or the value would be held to the old one. Without pages both are 0.
    m_pageBox->setRange(count > 0 ? 1 : 0, count);
    m_pageBox->setValue(currentPage());
    // While the report is laid out the number of its pages is not yet known.
    const QString total = SystemFormats::wholeNumber(count);
    // With 12 pages so far it reads "of 12+" until the layout ends, then "of 12".
    m_pageTotal->setText(!laidOut() ? tr(" of %1+ ").arg(total) : tr(" of %1 ").arg(total));
    const int percent = qRound(zoomFactor() * 100);
    // A fitted zoom of 1.333 rounds to 133, which the list lacks. findData() then gives -1, no
    // entry is chosen and the placeholder shows the 133 percent.
    const int shown = m_zoomBox->findData(percent);
    const QSignalBlocker zoomBlocker(m_zoomBox);
    m_zoomBox->setPlaceholderText(SystemFormats::percent(percent)); // a zoom the list does not hold
    m_zoomBox->setCurrentIndex(shown);
}

void ReportViewerControl::printReport()
{
    if (!layOutWithProgress(-1, tr("Print")) || (!m_report && !m_layout)) { // every page prints
        return;
    }
    ErrorFrame frame(kModule, QStringLiteral("PrintReport"));
    frame.run([&] {
        const Reporting::ReportPainter::Pages printed = pages(); // painted one by one, none of them kept
        QPrinter printer(QPrinter::HighResolution);
        preparePrinter(printed.shape, printer);
        printer.setDocName(QFileInfo(printed.shape.sourcePath).completeBaseName());
        // Offers the full range in the dialog before it opens.
        printer.setFromTo(1, printed.count);
        if (!choosePrinter(printer, this)) {
            return;
        }
        frame.step([&] {
            QPainter painter;
            if (!painter.begin(&printer)) {
                Reporting::refuse(ErrorNumber::UnexpectedFailure,
                                  QStringLiteral("The printer %1 cannot print now.").arg(printer.printerName()));
            }
            const bool range = printer.printRange() == QPrinter::PageRange;
            PageProgress progress(this, tr("Print"));
            // The printer counts pages from 1 and paintPages() from 0: a choice of 3 to 5 is
            // passed as 2 and 4. Without a chosen range it gets 0 and -1.
            const bool whole = Reporting::ReportPainter::paintPages(
                printed, painter, printer, range ? printer.fromPage() - 1 : 0, range ? printer.toPage() - 1 : -1,
                [&](int done, int count) { return progress.written(done, count); });
            if (!whole) {
                // Called before the painter ends, since ending it would complete the print job.
                printer.abort(); // cancelled: nothing goes to the printer
            }
            painter.end();
        });
    });
}

void ReportViewerControl::exportReport()
{
    if (!layOutWithProgress(-1, tr("Export to PDF")) || (!m_report && !m_layout)) { // every page is written
        return;
    }
    ErrorFrame frame(kModule, QStringLiteral("ExportReport"));
    frame.run([&] {
        const Reporting::ReportPainter::Pages written = pages(); // written one by one, none of them kept
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        // The suggested name is that of the report's source file with the ending replaced by .pdf,
        // in the user's documents folder.
        QString path = FileChooser::saveFileName(
            this, tr("Export Report"),
            QDir(folder).filePath(QFileInfo(written.shape.sourcePath).completeBaseName() + QStringLiteral(".pdf")),
            tr("PDF files (*.pdf)"));
        if (path.isEmpty()) {
            return;
        }
        // Upper and lower case count alike: "Plan.PDF" stays as it is, while "Plan.v2" becomes
        // "Plan.v2.pdf".
        if (QFileInfo(path).suffix().compare(QLatin1String("pdf"), Qt::CaseInsensitive) != 0) {
            path += QStringLiteral(".pdf");
        }
        frame.step([&] {
            // Written under a working name and moved into place at the end: cancelled, nothing is left.
            PageProgress progress(this, tr("Export to PDF"));
            // The first function is asked as pages are written, the second while the document is
            // completed, so Cancel still works after the last page.
            Reporting::ReportPainter::writePdf(
                written, path, [&](int done, int count) { return progress.written(done, count); },
                [&] { return progress.finishing(); });
        });
    });
}

} // namespace Korvane
