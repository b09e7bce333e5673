#include "EscapeKey.h"

#include "base/ApplicationFilter.h"
#include "base/OwnWindows.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include <utility>

namespace Korvane::EscapeKey {
namespace {

// Each window that has a cancel button, with that button; a window listed more than once has the
// first of its buttons that it shows.
const std::pair<const char*, const char*> kCancelButtons[] = {
    {"Korvane::frmLogin", "cmdCancel"},            // "Exit"
    {"Korvane::vadOdaZevizaradu", "cmdActions_0"}, // "Cancel"
    {"Korvane::frmTip", "cmdOK"},                  // "OK", also the cancel button
    {"Korvane::frmAbout", "cmdOK"},                // "OK", also the cancel button
    {"Korvane::frmMessageBox", "cmdOK_1"},         // "&Cancel", shown with a question
    {"Korvane::frmMessageBox", "cmdOK_2"},         // "&Ok", the only button of a message
};

// The button that Escape presses in the window; none for a window without one.
QAbstractButton* cancelButtonOf(const QWidget* window)
{
    for (const auto& [windowClass, name] : kCancelButtons) {
        if (window->inherits(windowClass)) {
            auto* button = window->findChild<QAbstractButton*>(QLatin1String(name));
            if (button != nullptr && button->isVisible()) {
                return button;
            }
        }
    }
    return nullptr;
}

class EscapeFilter : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) {
            return false;
        }
        auto* key = static_cast<QKeyEvent*>(event);
        auto* window = static_cast<QWidget*>(watched);
        // The key reaches the window itself only when nothing inside it took it.
        if (!key->matches(QKeySequence::Cancel) || !window->isWindow() || !isOwnWindow(window)) {
            return false;
        }
        QAbstractButton* button = cancelButtonOf(window);
        if (button != nullptr && button->isVisible() && button->isEnabled()) {
            button->click();
        }
        key->accept();
        return true;
    }
};

} // namespace

void install()
{
    installApplicationFilter<EscapeFilter>();
}

} // namespace Korvane::EscapeKey
