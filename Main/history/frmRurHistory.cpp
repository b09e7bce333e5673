/*
 * Shows a user's history, read through a display profile, in a single window.
 * LoadSelectedProfile() has SingleWindow supply the window and fill it through load(), whose
 * result tells whether there is something to show. load() reads the signed-in user's data inside
 * an error frame, and the text reaches the memo in one of two ways: already cut into lines, or
 * whole through showHistory(). Closing empties the memo, then gives up the memory kept for further
 * loads.
 */
#include "frmRurHistory.h"
#include "ui_frmRurHistory.h"

#include "history/logic/HistoryLoad.h"

#include "WindowParts.h"
#include "base/SingleWindow.h"
#include "dialogs/HelpWindow.h"
#include "dialogs/frmMessageBox.h"
#include "widgets/LongTextView.h"
#include "widgets/StatusPanel.h"

#include "core/Database.h"
#include "core/ErrorFrame.h"
#include "core/MemoryReturn.h"
#include "core/SignIn.h"

#include <QCloseEvent>
#include <QLabel>

#include <optional>
#include <utility>

namespace Korvane {
namespace {

const QString kModule = QStringLiteral("frmRurHistory");

frmRurHistory* newWindow()
{
    return new frmRurHistory;
}

} // namespace

frmRurHistory::frmRurHistory(QWidget* parent) : QMainWindow(parent), m_ui(new Ui::frmRurHistory)
{
    m_ui->setupUi(this);
    WindowParts::furnishClassicWindow(this, m_ui->centralwidget);
    MemoryReturn::afterDeletion(this); // what it held goes back to the system
    WindowParts::addFileMenu(m_ui->menubar, this, [this] { close(); });
    m_status = StatusPanel::add(m_ui->sbStatusBar);
    connect(m_ui->imgExit, &QToolButton::clicked, this, &QWidget::close);
    modInterfaceGlobals::installHelpKey(this, HelpContextId);
}

frmRurHistory::~frmRurHistory() = default;

frmRurHistory* frmRurHistory::instance()
{
    return SingleWindow<frmRurHistory>::obtainAnew(newWindow);
}

void frmRurHistory::PassValues(const QString& strFname, const QString& strLname, qint32 lngIdnum,
                               const QString& strDate)
{
    Q_UNUSED(strFname);
    Q_UNUSED(strLname);
    Q_UNUSED(lngIdnum);
    Q_UNUSED(strDate);
}

frmRurHistory* frmRurHistory::LoadSelectedProfile(const QString& strProfile, const QDate& dtmBegDate,
                                                  const QDate& dtmEndDate, bool blnDateRange)
{
    return SingleWindow<frmRurHistory>::presentFilled(newWindow, [&](frmRurHistory* window) {
        return window->load(strProfile, dtmBegDate, dtmEndDate, blnDateRange);
    });
}

QString frmRurHistory::historyText() const
{
    return m_ui->fpHistory->toPlainText();
}

QString frmRurHistory::statusText() const
{
    return m_status->text();
}

bool frmRurHistory::load(const QString& profile, const QDate& from, const QDate& to, bool range)
{
    ErrorFrame frame(kModule, QStringLiteral("LoadSelectedProfile"));
    // Stays false unless the body reaches its last line, so a missing profile and a body cut short
    // by an error give the same answer.
    bool shown = false;
    frame.run([&] {
        m_status->setText(QStringLiteral("Loading the selected profile for viewing"));
        const qint32 user = g().glngTrainerId;
        // A chronological history's text is taken and cut into its lines while its work table is written.
        std::optional<TextLines> lines;
        const History::Loaded loaded = frame.step([&] {
            // Drops lines left by an earlier run of this step, so that a repeat which yields none
            // cannot show old ones.
            lines.reset();
            return History::LoadSelectedProfile(
                Database::connection(), user, profile, {range, from, to}, nullptr,
                [&](History::Loaded& ready) { lines.emplace(*std::exchange(ready.text, std::nullopt)); });
        });
        if (!loaded.found) {
            frmMessageBox::DisplayMessage(QStringLiteral("There are no records matching the profile selected. \r"
                                                         "Please select a new profile and try again."),
                                          QStringLiteral("Pacewell Dialogue"));
            return;
        }
        // When the callback made the lines it also took the text out of the result, so
        // showHistory() would find nothing to show; it serves the histories whose text is still
        // whole.
        if (lines) {
            m_ui->fpHistory->setLines(std::move(*lines));
        } else {
            showHistory(loaded);
        }
        m_status->setText(QStringLiteral("History data is displayed based on the profile selected.  "));
        shown = true;
    });
    return shown;
}

void frmRurHistory::showHistory(const History::Loaded& loaded)
{
    // A result without text leaves the memo as it is.
    if (!loaded.text) {
        return;
    }
    // The entries end their lines with CR LF, which the memo takes as one line break.
    LongTextView* memo = m_ui->fpHistory;
    if (loaded.order == History::Order::Chronological) {
        memo->setPlainText(*loaded.text);
    } else {
        memo->insertAtEnd(*loaded.text);
    }
}

void frmRurHistory::closeEvent(QCloseEvent* event)
{
    m_ui->fpHistory->clear();
    QMainWindow::closeEvent(event);
    if (event->isAccepted()) {
        // Only an accepted close gets here, as a window that stays open may load again. The hold
        // on freed memory ends first, then the kept pages go; the rest follows when the window is
        // deleted.
        m_keepingFreed.reset();
        History::LetGoOfKeptPages(); // before what the window held goes back to the system
    }
}

} // namespace Korvane
