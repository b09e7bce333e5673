/*
 * Finds the status label again by its object name at each message, so no pointer to it is kept,
 * and falls back to a tooltip.
 */
#include "StatusPanel.h"

#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QToolTip>

namespace Korvane::StatusPanel {

constexpr char kStatusPanelName[] = "pnlStatus";

QLabel* add(QStatusBar* bar)
{
    auto* panel = new QLabel(QStringLiteral("Status"), bar);
    panel->setObjectName(QLatin1String(kStatusPanelName));
    panel->setWhatsThis(QObject::tr("The status line: what to do next in this window, and what it has just done."));
    bar->addWidget(panel, 1);
    return panel;
}

QLabel* shown(const QWidget* window)
{
    auto* panel = window->findChild<QLabel*>(QLatin1String(kStatusPanelName));
    // Also null while the status bar or the window itself is hidden, since either hides the panel.
    return panel != nullptr && panel->isVisible() ? panel : nullptr;
}

void tell(QLineEdit* box, const QString& words)
{
    if (QLabel* status = shown(box->window())) {
        status->setText(words);
        return;
    }
    // Just below the box's lower left corner, so the tip leaves its text uncovered.
    QToolTip::showText(box->mapToGlobal(QPoint(0, box->height())), words, box);
}

} // namespace Korvane::StatusPanel
