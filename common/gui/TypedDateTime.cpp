#include "TypedDateTime.h"

#include <QApplication>
#include <QDateTimeEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>

namespace Korvane::TypedDateTime {
namespace {

constexpr int kHalfDay = 12 * 60 * 60;

// The date or time box a watched object belongs to: the box itself or its text.
QDateTimeEdit* boxOf(QObject* watched)
{
    if (!watched->isWidgetType()) {
        return nullptr;
    }
    if (auto* box = qobject_cast<QDateTimeEdit*>(watched)) {
        return box;
    }
    auto* text = qobject_cast<QLineEdit*>(watched);
    return text != nullptr ? qobject_cast<QDateTimeEdit*>(text->parentWidget()) : nullptr;
}

// A single A or P typed into the AM/PM part sets it, keeping the hour of the half day and the part
// selected for the next key.
bool setHalfDay(QDateTimeEdit* box, const QKeyEvent* key)
{
    if (box->isReadOnly() || box->currentSection() != QDateTimeEdit::AmPmSection ||
        (key->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) != Qt::NoModifier) {
        return false;
    }
    const QString typed = key->text().toUpper();
    if (typed != QLatin1String("A") && typed != QLatin1String("P")) {
        return false;
    }
    const QTime time = box->time();
    const bool afternoon = time.hour() >= 12;
    const bool wantAfternoon = typed == QLatin1String("P");
    if (afternoon != wantAfternoon) {
        box->setTime(time.addSecs(wantAfternoon ? kHalfDay : -kHalfDay));
    }
    box->setSelectedSection(QDateTimeEdit::AmPmSection);
    return true;
}

// Selects the clicked part of any date or time box, unless the mouse selected some text itself, and
// takes a single letter in the AM/PM part.
class PartSelection : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            QDateTimeEdit* box = boxOf(watched);
            return box != nullptr && setHalfDay(box, static_cast<QKeyEvent*>(event));
        }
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
