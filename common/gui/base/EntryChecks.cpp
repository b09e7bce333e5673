/*
 * Shows hints on a panel, bringing the lasting one back when the outermost Scope ends, and runs a
 * box's check when the focus leaves it.
 */
#include "EntryChecks.h"

#include <QFocusEvent>
#include <QLabel>
#include <QWidget>

namespace Korvane {

void HintLine::set(const QString& text)
{
    m_panel->setText(text);
    if (m_depth > 0) {
        m_own = text;
    }
}

void HintLine::post(const QString& text)
{
    m_panel->setText(text);
}

QString HintLine::text() const
{
    return m_panel->text();
}

HintLine::Scope::Scope(HintLine& line) : m_line(line)
{
    ++m_line.m_depth;
}

HintLine::Scope::~Scope()
{
    // Inside a Scope set() is remembered while post() changes only the panel, so after set A and
    // post B the panel returns to A.
    if (--m_line.m_depth == 0 && m_line.m_own) {
        m_line.m_panel->setText(*m_line.m_own);
        m_line.m_own.reset();
    }
}

void LeaveChecks::add(QWidget* box, std::function<void()> check)
{
    m_checks.insert(box, std::move(check));
    box->installEventFilter(this);
}

void LeaveChecks::park(QWidget* park)
{
    const auto check = m_checks.constFind(park->window()->focusWidget());
    if (check != m_checks.constEnd()) {
        (*check)();
    }
    // The check has just run, so the flag keeps the FocusOut that setFocus() causes from running
    // it again.
    m_parking = true;
    park->setFocus(Qt::OtherFocusReason);
    m_parking = false;
}

bool LeaveChecks::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut && !m_parking) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        const auto check = m_checks.constFind(watched);
        // Switching windows or opening a popup does not count as leaving the box.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason && check != m_checks.constEnd()) {
            (*check)();
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace Korvane
