#include "TypedDateTime.h"

#include <QApplication>
#include <QDateTimeEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>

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

// The value a whole typed text spells in the box's format, or nothing while it spells none yet.
std::optional<QDateTime> spelled(const QDateTimeEdit* box, const QString& typed)
{
    const QString format = box->displayFormat();
    QDateTime value = box->locale().toDateTime(typed, format);
    if (!value.isValid()) {
        return std::nullopt;
    }
    const QDate date = value.date();
    if (!format.contains(QLatin1String("yyyy")) && format.contains(QLatin1String("yy"))) {
        // Two digits of a year mean the box's own century.
        value.setDate({box->date().year() / 100 * 100 + date.year() % 100, date.month(), date.day()});
    }
    const QDateTime shown = box->dateTime();
    const QDateTimeEdit::Sections sections = box->displayedSections();
    if (!(sections & QDateTimeEdit::DateSections_Mask)) {
        value.setDate(shown.date());
    }
    if (!(sections & QDateTimeEdit::TimeSections_Mask)) {
        value.setTime(shown.time());
    }
    if (value < box->minimumDateTime() || value > box->maximumDateTime()) {
        return std::nullopt;
    }
    return value;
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
        if (box == nullptr) {
            return false;
        }
        const bool typing = !key->text().isEmpty() && key->text().at(0).isPrint() &&
                            (key->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) == Qt::NoModifier;
        if (!typing || box->isReadOnly()) {
            m_typed.clear();
            return setHalfDay(box, key);
        }
        if (m_box != box) {
            m_box = box;
            m_typed.clear();
        }
        m_typed += key->text();
        if (!setHalfDay(box, key)) {
            watched->event(key);
        }
        if (const std::optional<QDateTime> value = spelled(box, m_typed)) {
            box->setDateTime(*value);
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

    // What was typed into the box since the typing began: since it got the focus or a click, or since
    // a key that types nothing.
    QPointer<QDateTimeEdit> m_box;
    QString m_typed;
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
