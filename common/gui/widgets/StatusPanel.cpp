#include "StatusPanel.h"

#include <QLabel>
#include <QStatusBar>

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
    return panel != nullptr && panel->isVisible() ? panel : nullptr;
}

} // namespace Korvane::StatusPanel
