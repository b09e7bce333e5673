#include "WholeNumbers.h"

#include "base/ApplicationFilter.h"
#include "numbers/LocaleDigits.h"
#include "numbers/NumberText.h"
#include "widgets/StatusPanel.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>

#include <utility>

namespace Korvane::WholeNumbers {
namespace {

// The characters that part a number's whole from its fraction, in any locale a person may type in.
bool isDecimalSeparator(const QString& typed)
{
    return typed == QLatin1String(".") || typed == QLatin1String(",") || typed == QStringView(u"\u066B") ||
           typed == QLocale().decimalPoint();
}

bool isDigit(const QString& typed)
{
    return typed.size() == 1 && typed.at(0).isDigit();
}

// A box of whole numbers a person types into.
QLineEdit* wholeNumberBox(QObject* receiver)
{
    QLineEdit* box = NumberText::boxOf(receiver);
    if (box == nullptr || box->isReadOnly()) {
        return nullptr;
    }
    const std::optional<NumberText::Rule> rule = NumberText::ruleOf(box);
    return rule && rule->whole ? box : nullptr;
}

// Whether the box has room for three more digits where its cursor is.
bool roomForAGroup(const QLineEdit* box)
{
    const NumberText::Arrival group = NumberText::arriving(box, QStringLiteral("000"), NumberText::Rule{true});
    return !group.text.isEmpty();
}

QString groupWords()
{
    return QObject::tr("This box takes whole numbers only: the three digits typed after the thousands separator "
                       "join the number, and fewer are left out as a fraction.");
}

QString noRoomWords(const QLineEdit* box)
{
    const NumberText::Arrival tried = NumberText::arriving(box, QStringLiteral("000"), NumberText::Rule{true});
    return QObject::tr("This box takes whole numbers only, and has no room for another three digits: the digits "
                       "typed after the separator are left out.") +
           (tried.words.isEmpty() ? QString() : QLatin1Char(' ') + tried.words);
}

class FractionFilter : public WidgetEventFilter
{
public:
    using WidgetEventFilter::WidgetEventFilter;

protected:
    bool widgetEvent(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
            return keyPressed(watched, static_cast<QKeyEvent*>(event));
        case QEvent::MouseButtonPress:
        case QEvent::FocusOut:
        case QEvent::FocusIn:
            moveOn();
            return false;
        default:
            return false;
        }
    }

private:
    bool keyPressed(QObject* watched, const QKeyEvent* key)
    {
        // Most keys are none of those this rule takes: they pass before the box is looked at.
        const bool typing = (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) == 0;
        const QString typed = key->text();
        const bool separator = typing && isDecimalSeparator(typed);
        const bool digit = typing && isDigit(typed);
        if (key->key() == Qt::Key_Backspace && m_grouping != nullptr && m_grouping == wholeNumberBox(watched)) {
            // Backspace takes back the last digit held, or else the separator.
            if (m_group.isEmpty()) {
                m_grouping = nullptr;
            } else {
                m_group.chop(1);
            }
            return true;
        }
        if (!separator && !(digit && (m_leavingOut != nullptr || m_grouping != nullptr))) {
            moveOn();
            return false;
        }
        QLineEdit* box = wholeNumberBox(watched);
        if (box == nullptr) {
            moveOn();
            return false;
        }
        if (separator) {
            moveOn();
            const bool afterDigits = box->cursorPosition() > 0 && box->text().at(box->cursorPosition() - 1).isDigit();
            if (typed == QLocale().groupSeparator() && afterDigits) {
                if (roomForAGroup(box)) {
                    m_grouping = box;
                    StatusPanel::tell(box, groupWords());
                    return true;
                }
                m_leavingOut = box;
                StatusPanel::tell(box, noRoomWords(box));
                return true;
            }
            m_leavingOut = box;
            StatusPanel::tell(box, NumberText::fractionWords());
            return true;
        }
        if (m_grouping == box) {
            m_group += typed;
            if (m_group.size() == 3) {
                const QString group = std::exchange(m_group, QString());
                m_grouping = nullptr;
                box->insert(LocaleDigits::shownIn(group));
            }
            return true;
        }
        if (m_leavingOut == box) {
            return true;
        }
        moveOn();
        return false;
    }

    // The person has moved on: digits held after a group separator were a fraction's, left out.
    void moveOn()
    {
        if (m_grouping != nullptr && !m_group.isEmpty()) {
            StatusPanel::tell(m_grouping, NumberText::fractionWords());
        }
        m_grouping = nullptr;
        m_group.clear();
        m_leavingOut = nullptr;
    }

    QPointer<QLineEdit> m_leavingOut; // the box whose fraction is being typed
    QPointer<QLineEdit> m_grouping;   // the box whose digits after a group separator are held
    QString m_group;                  // those digits, until there are three
};

} // namespace

void install()
{
    installApplicationFilter<FractionFilter>();
}

} // namespace Korvane::WholeNumbers
