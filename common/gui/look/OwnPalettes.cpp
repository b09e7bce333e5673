#include "look/OwnPalettes.h"

#include "base/ApplicationFilter.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace Korvane::OwnPalettes {
namespace {

// The program's own colours of a widget (its palette with only the roles it set), and the mark of a
// widget whose palette a theme laid over them.
const char* const kOwn = "korvaneOwnPalette";
const char* const kOverlaid = "korvanePaletteOverlaid";

// Every role the application's palette sets set on the widget too: the theme's scheme laid over the
// widget whole, as no control of the program sets its own, perhaps with a rule's colours over it since.
bool overlaidByTheme(const QWidget* widget)
{
    const QPalette::ResolveMask scheme = QGuiApplication::palette().resolveMask();
    return widget->testAttribute(Qt::WA_SetPalette) && scheme != 0 &&
           (widget->palette().resolveMask() & scheme) == scheme;
}

// A palette set over the theme's (the program's own again, or what a control makes of its own for its
// parts) is the widget's own from then on.
void keep(QWidget* widget)
{
    if (overlaidByTheme(widget)) {
        widget->setProperty(kOverlaid, true);
        return;
    }
    widget->setProperty(kOverlaid, QVariant());
    widget->setProperty(kOwn, widget->testAttribute(Qt::WA_SetPalette) ? QVariant(widget->palette()) : QVariant());
}

class Keeper : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::PaletteChange && watched->isWidgetType()) {
            keep(static_cast<QWidget*>(watched));
        }
        return false;
    }
};

} // namespace

void restoreOverlaid()
{
    for (QWidget* widget : QApplication::allWidgets()) {
        // A widget whose palette a control it belongs to set again while the others were given theirs
        // has its own already.
        if (!widget->property(kOverlaid).toBool()) {
            continue;
        }
        widget->setProperty(kOverlaid, QVariant());
        const QVariant own = widget->property(kOwn);
        // A palette with none of its roles set leaves the widget to inherit every colour again.
        widget->setPalette(own.isValid() ? own.value<QPalette>() : QPalette());
    }
}

void install()
{
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr) {
        installApplicationFilter<Keeper>();
    }
}

} // namespace Korvane::OwnPalettes
