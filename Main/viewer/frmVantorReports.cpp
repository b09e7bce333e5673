#include "frmVantorReports.h"
#include "ui_frmVantorReports.h"

#include "WindowParts.h"
#include "clsVantorReports.h"
#include "look/ClassicColours.h"
#include "viewer/ReportViewerControl.h"
#include "widths/FontChanges.h"

#include "base/SingleWindow.h"
#include "core/ErrorFrame.h"
#include "core/MemoryReturn.h"
#include "core/SignIn.h"
#include "core/SystemFormats.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>

#include <algorithm>
#include <iterator>

namespace Korvane {
namespace {

const QString kModule = QStringLiteral("frmVantorReports");

// Places and sizes of the layout, in screen pixels (15 twips each).
constexpr int kMargin = 8;              // the frame's and the viewer's left edge, and their right margin
constexpr int kViewerBelowTop = 80;     // the inner height less the viewer's height
constexpr int kLowestToFitViewer = 266; // an inner height up to this keeps the viewer's height

} // namespace

frmVantorReports* frmVantorReports::instance()
{
    return SingleWindow<frmVantorReports>::obtain([] { return new frmVantorReports; });
}

void frmVantorReports::installAsReportViewer()
{
    ReportViewer::setProvider([]() -> ReportViewer* { return instance(); });
}

frmVantorReports* frmVantorReports::loaded()
{
    return SingleWindow<frmVantorReports>::pointer();
}

frmVantorReports::frmVantorReports(QWidget* parent) : QMainWindow(parent), m_ui(new Ui::frmVantorReports)
{
    m_ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose); // closing unloads the window with its report
    MemoryReturn::afterDeletion(this);  // what it held goes back to the system
    ClassicColours::paintSurface(m_ui->centralwidget);
    m_ui->fraUserOptions->setAutoFillBackground(true);
    for (QLabel* caption : {m_ui->Label1, m_ui->Label2, m_ui->Label3}) {
        caption->setAutoFillBackground(true);
        caption->setAttribute(Qt::WA_NoMousePropagation);
    }
    for (QLabel* value : {m_ui->lblTraineeId, m_ui->lblLastName, m_ui->lblReport}) {
        ClassicColours::paintFixed(value, Qt::white);
        value->setAutoFillBackground(true);
        value->setAttribute(Qt::WA_NoMousePropagation);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    }
    connect(m_ui->mnuFileExit, &QAction::triggered, this, &QWidget::close);
    m_helpMenu = WindowParts::addHelpMenu(menuBar(), this, HelpContextId);
    connect(m_ui->rptViewer, &ReportViewerControl::helpRequested, this, &frmVantorReports::popUpHelp);
    m_ui->centralwidget->installEventFilter(this);
    m_ui->fraUserOptions->installEventFilter(this);

    WindowParts::centreWhenFirstShown(this);
    Form_Load();
    // The header's columns are measured in its font, again whenever it changes.
    FontChanges::layOutAgain(m_ui->fraUserOptions, [this] {
        showHeaderWhole();
        Form_Resize();
    });
}

frmVantorReports::~frmVantorReports() = default;

void frmVantorReports::Form_Load()
{
    ErrorFrame frame(kModule, QStringLiteral("Form_Load"));
    frame.run([&] {
        m_ui->lblLastName->setText(g().gstrLastName);
        m_ui->lblTraineeId->setText(SystemFormats::wholeNumber(g().glngTrainerId));
        m_ui->lblReport->setText(gstrReportTitle());
        showHeaderWhole();
        using S = ReportViewerControl::Switch;
        for (S on :
             {S::Toolbar, S::PrintButton, S::ExportButton, S::FirstPageButton, S::PreviousPageButton, S::NextPageButton,
              S::LastPageButton, S::PageNumberBox, S::ZoomBox, S::FitWidthButton, S::FitPageButton}) {
            m_ui->rptViewer->setDisplaySwitch(on, true);
        }
        for (S off : {S::ZoomInButton, S::ZoomOutButton, S::FacingPagesButton, S::AllPagesButton}) {
            m_ui->rptViewer->setDisplaySwitch(off, false);
        }
        setWindowState(windowState() | Qt::WindowMaximized);
    });
}

void frmVantorReports::showHeaderWhole()
{
    // Each column of the header, a caption over its value, is as wide as the form draws it or as its
    // texts need in the window's font, whichever is wider; the columns keep the gaps between them, and
    // the rows and the frame grow to the font's height, the viewer moving down below them.
    struct Column
    {
        QLabel* caption;
        QLabel* value;
    };
    const Column columns[] = {
        {m_ui->Label1, m_ui->lblTraineeId}, {m_ui->Label2, m_ui->lblLastName}, {m_ui->Label3, m_ui->lblReport}};
    // The room a value takes: the label indents its text from the frame by half an "x" where it sets
    // no indent of its own, and the same room stays free after the text.
    const auto needed = [](const QLabel* label) {
        const int indent =
            label->indent() >= 0 ? label->indent() : label->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2;
        return label->fontMetrics().horizontalAdvance(label->text()) + 2 * label->frameWidth() + 2 * label->margin() +
               2 * indent + 2;
    };
    const int captionTop = m_ui->Label1->y();
    const int captionHeight = qMax(m_ui->Label1->height(), m_ui->Label1->sizeHint().height());
    const int valueTop = qMax(m_ui->lblTraineeId->y(), captionTop + captionHeight - 1);
    const int valueHeight = qMax(m_ui->lblTraineeId->height(), m_ui->lblTraineeId->sizeHint().height());
    const int below = m_ui->fraUserOptions->height() - m_ui->lblTraineeId->y() - m_ui->lblTraineeId->height();
    int left = columns[0].caption->x();
    for (std::size_t index = 0; index < std::size(columns); ++index) {
        const Column& column = columns[index];
        const int gap = index + 1 < std::size(columns)
                            ? columns[index + 1].caption->x() - column.caption->x() - column.caption->width()
                            : 0;
        const int width = std::max(
            {column.caption->width(), column.caption->sizeHint().width(), column.value->width(), needed(column.value)});
        column.caption->setGeometry(left, captionTop, width, captionHeight);
        column.value->setGeometry(left, valueTop, width, valueHeight);
        left += width + gap;
    }
    const int frameHeight = valueTop + valueHeight + below;
    const int growth = frameHeight - m_ui->fraUserOptions->height();
    m_headerGrowth += growth;
    m_ui->fraUserOptions->resize(qMax(m_ui->fraUserOptions->width(), left + columns[0].caption->x()), frameHeight);
    m_ui->rptViewer->move(m_ui->rptViewer->x(), m_ui->rptViewer->y() + growth);
}

void frmVantorReports::Form_Resize()
{
    if (isMinimized()) {
        return;
    }
    ErrorFrame frame(kModule, QStringLiteral("Form_Resize"));
    frame.run([&] {
        const QSize inner = m_ui->centralwidget->size();
        m_ui->fraUserOptions->resize(inner.width() - 2 * m_ui->fraUserOptions->x(), m_ui->fraUserOptions->height());
        const int height = inner.height() > kLowestToFitViewer + m_headerGrowth
                               ? inner.height() - kViewerBelowTop - m_headerGrowth
                               : m_ui->rptViewer->height();
        m_ui->rptViewer->resize(inner.width() - 2 * m_ui->rptViewer->x(), height);
    });
}

void frmVantorReports::giveReport(std::shared_ptr<const Reporting::RenderedReport> report, const QString& title)
{
    m_ui->rptViewer->setReport(std::move(report));
    m_ui->lblReport->setText(title); // the name of the report the window now shows
}

void frmVantorReports::loadReport(std::shared_ptr<const Reporting::RenderedReport> report, const QString& title)
{
    giveReport(std::move(report), title);
    setWindowState(windowState() | Qt::WindowMaximized);
}

void frmVantorReports::loadPages(std::shared_ptr<Reporting::PageLayout> layout, const QString& title)
{
    m_ui->rptViewer->setLayout(std::move(layout));
    m_ui->lblReport->setText(title);
    setWindowState(windowState() | Qt::WindowMaximized);
}

void frmVantorReports::showModeless()
{
    show();
    raise();
    activateWindow();
}

std::shared_ptr<const Reporting::RenderedReport> frmVantorReports::report() const
{
    return m_ui->rptViewer->report();
}

std::shared_ptr<const Reporting::RenderedReport> frmVantorReports::wholeReport() const
{
    return m_ui->rptViewer->wholeReport();
}

ReportViewerControl* frmVantorReports::viewer() const
{
    return m_ui->rptViewer;
}

void frmVantorReports::showModal()
{
    hide(); // a window open beside the others becomes modal only when shown again
    setWindowModality(Qt::ApplicationModal);
    show();
    raise();
    activateWindow();
    QEventLoop loop;
    connect(this, &QObject::destroyed, &loop, &QEventLoop::quit);
    if (isVisible()) {
        loop.exec(); // until the window, closed, is gone
    }
}

bool frmVantorReports::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_ui->centralwidget && event->type() == QEvent::Resize) {
        Form_Resize();
    }
    if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        popUpHelp(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void frmVantorReports::closeEvent(QCloseEvent* event)
{
    QMainWindow::closeEvent(event);
    if (event->isAccepted() && SingleWindow<frmVantorReports>::pointer() == this) {
        SingleWindow<frmVantorReports>::pointer().clear(); // the next report loads the window afresh
    }
}

void frmVantorReports::popUpHelp(const QPoint& globalPosition)
{
    m_helpMenu->setDefaultAction(WindowParts::helpContents(m_helpMenu));
    m_helpMenu->popup(globalPosition);
}

} // namespace Korvane
