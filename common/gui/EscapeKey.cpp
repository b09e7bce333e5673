#include "EscapeKey.h"

#include "ApplicationFilter.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include <utility>

namespace Korvane::EscapeKey {
namespace {

// The windows of the program are the classes of its own namespace; the toolkit's own dialogs (the
// system message boxes, the file dialogs) and popups keep their Escape.
constexpr char kOwnClasses[] = "Korvane::";

bool ownWindow(const QWidget* window)
{
    for (const QMetaObject* type = window->metaObject(); type != nullptr; type = type->superClass()) {
        if (QByteArray(type->className()).startsWith(kOwnClasses)) {
            return true;
        }
    }
    return false;
}

// Each window that has a cancel button, with that button.
const std::pair<const char*, const char*> kCancelButtons[] = {
    {"Korvane::frmLogin", "cmdCancel"},            // "Exit"
    {"Korvane::vadOdaZevizaradu", "cmdActions_0"}, // "Cancel"
    {"Korvane::frmTip", "cmdOK"},                  // "OK", also the cancel button
    {"Korvane::frmAbout", "cmdOK"},                // "OK", also the cancel button
    {"Korvane::frmMessageBox", "cmdOK_1"},         // "&Cancel", shown with a question
};

// The button that Escape presses in the window; none for a window without one.
QAbstractButton* cancelButtonOf(const QWidget* window)
{
    for (const auto& [windowClass, button] : kCancelButtons) {
        if (window->inherits(windowClass)) {
            return window->findChild<QAbstractButton*>(QLatin1String(button));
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
        if (!key->matches(QKeySequence::Cancel) || !window->isWindow() || !ownWindow(window)) {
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
