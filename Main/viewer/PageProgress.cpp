/*
 * Wraps a modal progress window that a long run feeds page by page. While the page count is
 * unknown the bar shows only that work goes on; while pages are written it runs to their count.
 * Each step updates the window, lets waiting events through and then tells the caller whether
 * Cancel was chosen, so the caller must stop when it gets false.
 */
#include "PageProgress.h"

#include "core/SystemFormats.h"

#include <QCoreApplication>
#include <QProgressDialog>

namespace Korvane {
namespace {

// How long a print or export goes before its progress shows.
constexpr int kShowAfterMilliseconds = 400;

} // namespace

PageProgress::PageProgress(QWidget* parent, const QString& title) : m_dialog(std::make_unique<QProgressDialog>(parent))
{
    m_dialog->setObjectName(QStringLiteral("dlgPageProgress"));
    m_dialog->setWindowTitle(title);
    m_dialog->setWhatsThis(QCoreApplication::translate(
        "Korvane::PageProgress", "How far the report has come while its pages are laid out and printed or written. "
                                 "Cancel stops it: an export then leaves no file, and a file of that name stays as "
                                 "it was."));
    m_dialog->setWindowModality(Qt::WindowModal);
    m_dialog->setMinimumDuration(kShowAfterMilliseconds);
    // Reaching the maximum neither resets nor hides the window, since finishing() may still follow
    // the last page.
    m_dialog->setAutoReset(false);
    m_dialog->setAutoClose(false);
    m_dialog->setRange(0, 0);
    m_dialog->setValue(0);
}

// Defined here because the unique_ptr needs the complete QProgressDialog, which the header only
// declares.
PageProgress::~PageProgress() = default;

bool PageProgress::laidOut(int pages)
{
    // The label names the page being worked on: with 4 pages laid out it reads page 5.
    m_dialog->setLabelText(QCoreApplication::translate("Korvane::PageProgress", "Laying out page %1…")
                               .arg(SystemFormats::wholeNumber(pages + 1)));
    m_dialog->setRange(0, 0);
    m_dialog->setValue(pages); // a modal progress window lets the events through as it moves
    QCoreApplication::processEvents();
    return !cancelled();
}

bool PageProgress::written(int done, int count)
{
    m_dialog->setLabelText(QCoreApplication::translate("Korvane::PageProgress", "Page %1 of %2")
                               .arg(SystemFormats::wholeNumber(done), SystemFormats::wholeNumber(count)));
    // The range comes first: a value outside it would be ignored.
    m_dialog->setRange(0, count);
    m_dialog->setValue(done);
    QCoreApplication::processEvents();
    return !cancelled();
}

bool PageProgress::finishing()
{
    QCoreApplication::processEvents();
    // Read after the events ran, so a click on Cancel counts at once.
    return !cancelled();
}

bool PageProgress::cancelled() const
{
    return m_dialog->wasCanceled();
}

} // namespace Korvane
