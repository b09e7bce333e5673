/*
 * Passes a changed desktop font on to the widgets and repeats measurements that depend on a font.
 * One filter compares the application's font with the last one it saw, tells every widget of a
 * difference and asks for the visible windows to be grown. Another filter, one per registered
 * control, asks for that control's lay-out when its font changes.
 */
#include "widths/FontChanges.h"

#include "base/ApplicationFilter.h"
#include "base/OnceLater.h"

#include <QApplication>
#include <QEvent>
#include <QLayout>
#include <QWidget>

namespace Korvane::FontChanges {
namespace {

class Relayer : public QObject
{
public:
    Relayer(QWidget* control, std::function<void()> layOut) : QObject(control), m_layOut(this, std::move(layOut))
    {
        // The control is both parent and watched object, so the filter lives exactly as long as it
        // is needed.
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::FontChange) {
            m_layOut.ask();
        }
        return false;
    }

private:
    OnceLater m_layOut;
};

class ThemeFonts : public QObject
{
public:
    explicit ThemeFonts(QObject* parent) : QObject(parent), m_font(QApplication::font()) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if ((type != QEvent::ThemeChange && type != QEvent::ApplicationFontChange) || QApplication::font() == m_font) {
            return false;
        }
        // Stored before the events go out: they pass through this filter too, and finding the font
        // equal stops them from starting another round.
        m_font = QApplication::font();
        // As the application's own change of font tells them.
        QEvent change(QEvent::ApplicationFontChange);
        for (QWidget* widget : QApplication::allWidgets()) {
            QCoreApplication::sendEvent(widget, &change);
        }
        m_grow.ask();
        return false;
    }

private:
    static void growEveryWindow()
    {
        // What the controls asked for anew reaches their layouts first.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (!window->isVisible() ||
                (window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)) != 0) {
                continue;
            }
            if (QLayout* layout = window->layout()) {
                layout->activate();
            }
            // Each dimension grows on its own: a 400 by 300 window with a hint of 450 by 280
            // becomes 450 by 300.
            const QSize grown = window->size().expandedTo(window->sizeHint());
            if (grown == window->size()) {
                continue;
            }
            // A fixed window would hold resize to its old size, so both its limits are moved.
            if (window->minimumSize() == window->maximumSize()) {
                window->setFixedSize(grown);
            } else {
                window->resize(grown);
            }
        }
    }

    QFont m_font;
    OnceLater m_grow{this, growEveryWindow};
};

} // namespace

void install()
{
    installApplicationFilter<ThemeFonts>();
}

void layOutAgain(QWidget* control, std::function<void()> layOut)
{
    new Relayer(control, std::move(layOut));
}

void sizeByFont(QWidget* control, const std::function<void()>& size)
{
    size();
    layOutAgain(control, size);
}

} // namespace Korvane::FontChanges
