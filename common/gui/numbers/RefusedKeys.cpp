#include "numbers/RefusedKeys.h"

#include "base/ApplicationFilter.h"
#include "numbers/NumberText.h"
#include "widgets/StatusPanel.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>

namespace Korvane::RefusedKeys {
namespace {

// The box's refusals are heard once it has been typed into.
constexpr char kHeard[] = "korvaneRefusalsHeard";

class RefusalFilter : public WidgetEventFilter
{
public:
    using WidgetEventFilter::WidgetEventFilter;

protected:
    bool widgetEvent(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
            pressed(watched, static_cast<const QKeyEvent*>(event));
            return false;
        case QEvent::KeyRelease:
        case QEvent::FocusOut:
            m_typing = nullptr;
            return false;
        default:
            return false;
        }
    }

private:
    // The box a character is typed into, while the box takes or refuses it.
    void pressed(QObject* watched, const QKeyEvent* key)
    {
        m_typing = nullptr;
        const bool typing = (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) == 0;
        if (!typing || key->text().isEmpty() || !key->text().at(0).isPrint()) {
            return;
        }
        QLineEdit* box = NumberText::boxOf(watched);
        if (box == nullptr || box->isReadOnly() || !NumberText::ruleOf(box)) {
            return;
        }
        if (!box->property(kHeard).toBool()) {
            box->setProperty(kHeard, true);
            connect(box, &QLineEdit::inputRejected, this, [this, box] { refused(box); });
        }
        m_typing = box;
        m_typed = key->text();
    }

    // The box refused the character typed: it says why, as it would of the character pasted.
    void refused(QLineEdit* box) const
    {
        const std::optional<NumberText::Rule> rule = NumberText::ruleOf(box);
        if (m_typing != box || !rule) {
            return;
        }
        const NumberText::Arrival arrival = NumberText::arriving(box, m_typed, *rule);
        StatusPanel::tell(box, arrival.words.isEmpty() ? NumberText::numbersOnlyWords(box, *rule) : arrival.words);
    }

    QPointer<QLineEdit> m_typing;
    QString m_typed;
};

} // namespace

void install()
{
    installApplicationFilter<RefusalFilter>();
}

} // namespace Korvane::RefusedKeys
