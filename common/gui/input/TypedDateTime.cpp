#include "TypedDateTime.h"

#include "TypedDate.h"
#include "base/ApplicationFilter.h"

#include <QApplication>
#include <QDateTimeEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>

#include <algorithm>
#include <optional>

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

// The value a whole typed text spells in the box, or nothing while it spells none. Only the parts the
// box shows are read; a value beyond the box's limits is none.
std::optional<QDateTime> spelled(const QDateTimeEdit* box, const QString& typed)
{
    const std::optional<QDateTime> value = TypedDate::read(typed, box->displayFormat(), box->locale(), box->dateTime());
    if (!value || *value < box->minimumDateTime() || *value > box->maximumDateTime()) {
        return std::nullopt;
    }
    return value;
}

// Whether the text goes beyond one part of a box: it holds a blank or a separator.
bool beyondOnePart(const QString& typed)
{
    return std::any_of(typed.cbegin(), typed.cend(),
                       [](QChar character) { return !character.isLetterOrNumber() && !character.isMark(); });
}

// Keys that type nothing themselves but change what the next key types: Shift before a capital or a
// colon, AltGr, a dead accent.
bool changesNextKey(int key)
{
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Meta:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
    case Qt::Key_Mode_switch:
    case Qt::Key_Multi_key:
        return true;
    default:
        return key >= Qt::Key_Dead_Grave && key <= Qt::Key_Dead_Longsolidusoverlay;
    }
}

// Selects the clicked part of any date or time box, unless the mouse selected some text itself; takes
// a single letter in the AM/PM part; and takes a whole value typed in one go.
class PartSelection : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
            return keyPressed(watched, static_cast<QKeyEvent*>(event));
        case QEvent::FocusIn:
        case QEvent::FocusOut:
        case QEvent::MouseButtonPress:
            if (boxOf(watched) != nullptr) {
                m_typed.clear();
            }
            return false;
        case QEvent::MouseButtonRelease:
            partClicked(watched, static_cast<QMouseEvent*>(event));
            return false;
        default:
            return false;
        }
    }

private:
    bool keyPressed(QObject* watched, QKeyEvent* key)
    {
        QDateTimeEdit* box = boxOf(watched);
        if (box == nullptr || changesNextKey(key->key())) {
            return false;
        }
        const Qt::KeyboardModifiers typingModifiers = Qt::ShiftModifier | Qt::KeypadModifier | Qt::GroupSwitchModifier;
        const bool typing = !key->text().isEmpty() && key->text().at(0).isPrint() &&
                            (key->modifiers() & ~typingModifiers) == Qt::NoModifier;
        if (!typing || box->isReadOnly()) {
            m_typed.clear();
            return setHalfDay(box, key);
        }
        if (m_box != box || m_typed.isEmpty()) {
            m_box = box;
            m_typed.clear();
            m_before = box->dateTime();
        }
        m_typed += key->text();
        if (const std::optional<QDateTime> value = spelled(box, m_typed)) {
            box->setDateTime(*value);
        } else if (beyondOnePart(m_typed)) {
            // Typed across parts but no whole value yet: the box shows what it held before.
            box->setDateTime(m_before);
        } else if (!setHalfDay(box, key)) {
            watched->event(key); // digits or letters into the selected part
        }
        return true;
    }

    static void partClicked(QObject* watched, const QMouseEvent* mouse)
    {
        auto* text = qobject_cast<QLineEdit*>(watched);
        auto* box = text != nullptr ? qobject_cast<QDateTimeEdit*>(text->parentWidget()) : nullptr;
        if (mouse->button() == Qt::LeftButton && box != nullptr && !text->hasSelectedText()) {
            box->setSelectedSection(box->currentSection());
        }
    }

    // What was typed into the box since the typing began (since it got the focus or a click, or since
    // a key that types nothing), and the value it held then.
    QPointer<QDateTimeEdit> m_box;
    QString m_typed;
    QDateTime m_before;
};

} // namespace

void install()
{
    installApplicationFilter<PartSelection>();
}

} // namespace Korvane::TypedDateTime
