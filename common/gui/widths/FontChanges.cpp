#include "widths/FontChanges.h"

#include "base/ApplicationFilter.h"
#include "base/OnceLater.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace Korvane::FontChanges {
namespace {

class Relayer : public QObject
{
public:
    Relayer(QWidget* control, std::function<void()> layOut) : QObject(control), m_layOut(this, std::move(layOut))
    {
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

// Tells every widget of the application's font once a theme change has brought a new one.
class ThemeFonts : public QObject
{
public:
    explicit ThemeFonts(QObject* parent) : QObject(parent), m_font(QApplication::font()) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::ThemeChange || QApplication::font() == m_font) {
            return false;
        }
        m_font = QApplication::font();
        // As the application's own change of font tells them.
        QEvent change(QEvent::ApplicationFontChange);
        for (QWidget* widget : QApplication::allWidgets()) {
            QCoreApplication::sendEvent(widget, &change);
        }
        return false;
    }

private:
    QFont m_font;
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

} // namespace Korvane::FontChanges
