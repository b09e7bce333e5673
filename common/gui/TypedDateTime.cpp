#include "TypedDateTime.h"

#include <QDateTimeEdit>
#include <QLineEdit>
#include <QMouseEvent>

namespace Korvane::TypedDateTime {
namespace {

// Selects the clicked part of its box, unless the mouse selected some text itself.
class PartSelection : public QObject
{
public:
    PartSelection(QDateTimeEdit* box, QLineEdit* text) : QObject(box), m_box(box), m_text(text)
    {
        text->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_text && event->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && !m_text->hasSelectedText()) {
            m_box->setSelectedSection(m_box->currentSection());
        }
        return false;
    }

private:
    QDateTimeEdit* m_box;
    QLineEdit* m_text;
};

} // namespace

void enable(QDateTimeEdit* box)
{
    if (auto* text = box->findChild<QLineEdit*>()) {
        new PartSelection(box, text);
    }
}

} // namespace Korvane::TypedDateTime
