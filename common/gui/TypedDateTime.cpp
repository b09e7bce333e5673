#include "TypedDateTime.h"

#include <QApplication>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>

namespace Korvane::TypedDateTime {
namespace {

// Selects the clicked part of any date or time box, unless the mouse selected some text itself.
class PartSelection : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::MouseButtonRelease ||
            static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton) {
            return false;
        }
        auto* text = qobject_cast<QLineEdit*>(watched);
        auto* box = text != nullptr ? qobject_cast<QDateTimeEdit*>(text->parentWidget()) : nullptr;
        if (box != nullptr && !text->hasSelectedText()) {
            box->setSelectedSection(box->currentSection());
        }
        return false;
    }
};

} // namespace

void install()
{
    static QPointer<PartSelection> installed;
    if (installed == nullptr) {
        installed = new PartSelection(qApp);
        qApp->installEventFilter(installed);
    }
}

} // namespace Korvane::TypedDateTime
