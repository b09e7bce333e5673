#include "numbers/NumberArrivals.h"

#include "base/ApplicationFilter.h"
#include "numbers/LocaleDigits.h"
#include "numbers/NumberText.h"
#include "widgets/StatusPanel.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>

#include <algorithm>

namespace Korvane::NumberArrivals {
namespace {

// The box of numbers a person puts text into, with its rule.
struct NumberBox
{
    QLineEdit* box = nullptr;
    NumberText::Rule rule;
};

std::optional<NumberBox> numberBox(QObject* receiver)
{
    QLineEdit* box = NumberText::boxOf(receiver);
    if (box == nullptr || box->isReadOnly()) {
        return std::nullopt;
    }
    const std::optional<NumberText::Rule> rule = NumberText::ruleOf(box);
    if (!rule) {
        return std::nullopt;
    }
    return NumberBox{box, *rule};
}

void tell(const NumberBox& number, const NumberText::Arrival& arrival)
{
    if (!arrival.words.isEmpty()) {
        StatusPanel::tell(number.box, arrival.words);
    }
}

// Pastes the clipboard's text, or the X selection's, into the box as its rule takes it.
void paste(const NumberBox& number, QClipboard::Mode mode)
{
    const NumberText::Arrival arrival =
        NumberText::arriving(number.box, QGuiApplication::clipboard()->text(mode), number.rule);
    if (mode == QClipboard::Selection) {
        number.box->deselect();
    }
    if (!arrival.text.isEmpty()) {
        number.box->insert(arrival.text);
    }
    tell(number, arrival);
}

// Whether the text needs the rule's hand: the box would not take it as it comes.
bool needsHand(const NumberBox& number, const QString& text)
{
    const NumberText::Arrival arrival = NumberText::arriving(number.box, text, number.rule);
    return arrival.changed || !arrival.words.isEmpty();
}

class ArrivalFilter : public WidgetEventFilter
{
public:
    using WidgetEventFilter::WidgetEventFilter;

protected:
    bool widgetEvent(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
            return keyPressed(watched, static_cast<QKeyEvent*>(event));
        case QEvent::MouseButtonRelease:
            return middleClicked(watched, static_cast<QMouseEvent*>(event));
        case QEvent::Drop:
            return dropped(watched, static_cast<QDropEvent*>(event));
        case QEvent::ContextMenu:
            return menuAsked(watched, static_cast<QContextMenuEvent*>(event));
        case QEvent::InputMethod:
            return committed(watched, static_cast<QInputMethodEvent*>(event));
        default:
            return false;
        }
    }

private:
    static bool keyPressed(QObject* watched, QKeyEvent* key)
    {
        const bool pasting = key->matches(QKeySequence::Paste);
        const bool typing = (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) == 0;
        const QString typed = key->text();
        // Most keys type plain ASCII of a number or nothing: they pass before the box is looked at, but for
        // a digit under a locale that writes its own.
        const bool ownDigits = LocaleDigits::ownDigits();
        const bool plainKey = std::all_of(typed.cbegin(), typed.cend(), [ownDigits](QChar c) {
            return c.unicode() < 0x80 && (c.isDigit() ? !ownDigits : !c.isLetter());
        });
        if (!pasting && (!typing || typed.isEmpty() || plainKey)) {
            return false;
        }
        const std::optional<NumberBox> number = numberBox(watched);
        if (!number) {
            return false;
        }
        if (pasting) {
            if (!needsHand(*number, QGuiApplication::clipboard()->text())) {
                return false;
            }
            paste(*number, QClipboard::Clipboard);
            return true;
        }
        const QString plain =
            typed.trimmed().isEmpty() ? typed : LocaleDigits::shownIn(modVtrUtility::plainNumber(typed, QLocale()));
        if (NumberText::holdsNoNumberCharacter(plain)) {
            StatusPanel::tell(number->box, NumberText::numbersOnlyWords(number->box, number->rule));
            return true;
        }
        if (plain == typed) {
            return false;
        }
        // The key as the character it stands for in the box (ASCII, or the locale's own digit), so that
        // every rule of typed keys sees it so.
        QKeyEvent ascii(QEvent::KeyPress, key->key(), key->modifiers(), plain, key->isAutoRepeat(),
                        static_cast<quint16>(key->count()));
        QCoreApplication::sendEvent(watched, &ascii);
        key->setAccepted(ascii.isAccepted());
        return true;
    }

    // The X selection pasted with the middle button.
    static bool middleClicked(QObject* watched, const QMouseEvent* click)
    {
        if (click->button() != Qt::MiddleButton || !QGuiApplication::clipboard()->supportsSelection() ||
            qobject_cast<QLineEdit*>(watched) == nullptr) {
            return false;
        }
        const std::optional<NumberBox> number = numberBox(watched);
        if (!number || !needsHand(*number, QGuiApplication::clipboard()->text(QClipboard::Selection))) {
            return false;
        }
        paste(*number, QClipboard::Selection);
        return true;
    }

    // A text dropped from elsewhere goes in where it was dropped (at the start of a box that holds no
    // digit yet) as the box's rule takes it; nothing at all where the box takes nothing of it.
    static bool dropped(QObject* watched, QDropEvent* drop)
    {
        if (qobject_cast<QLineEdit*>(watched) == nullptr || !drop->mimeData()->hasText() || drop->source() == watched) {
            return false;
        }
        const std::optional<NumberBox> number = numberBox(watched);
        const QString text = drop->mimeData()->text();
        if (!number || !needsHand(*number, text)) {
            return false;
        }
        QLineEdit* box = number->box;
        const bool holdsDigits =
            std::any_of(box->text().cbegin(), box->text().cend(), [](QChar c) { return c.isDigit(); });
        box->deselect();
        box->setCursorPosition(holdsDigits ? box->cursorPositionAt(drop->position().toPoint()) : 0);
        const NumberText::Arrival arrival = NumberText::arriving(box, text, number->rule);
        tell(*number, arrival);
        if (arrival.text.isEmpty()) {
            drop->ignore();
            return true;
        }
        box->insert(arrival.text);
        drop->setDropAction(Qt::CopyAction);
        drop->accept();
        return true;
    }

    // The box's own menu, its Paste taking the text as the box's rule takes it.
    static bool menuAsked(QObject* watched, const QContextMenuEvent* asked)
    {
        auto* box = qobject_cast<QLineEdit*>(watched);
        const std::optional<NumberBox> number = numberBox(box);
        if (!number || box->contextMenuPolicy() != Qt::DefaultContextMenu) {
            return false;
        }
        QMenu* menu = box->createStandardContextMenu();
        menu->setAttribute(Qt::WA_DeleteOnClose);
        for (QAction* item : menu->actions()) {
            // The toolkit connects its Paste by the slot's name or by the function, as its version has it.
            const bool byName = QObject::disconnect(item, SIGNAL(triggered()), box, SLOT(paste()));
            const bool byFunction = QObject::disconnect(item, &QAction::triggered, box, &QLineEdit::paste);
            if (byName || byFunction) {
                QObject::connect(item, &QAction::triggered, box,
                                 [held = *number] { paste(held, QClipboard::Clipboard); });
            }
        }
        menu->popup(asked->globalPos());
        return true;
    }

    // An input method's committed text, taken as a paste is; its composing text stays as it shows it
    // until it is committed.
    static bool committed(QObject* watched, QInputMethodEvent* method)
    {
        if (method->commitString().isEmpty()) {
            return false;
        }
        const std::optional<NumberBox> number = numberBox(watched);
        if (!number || !needsHand(*number, method->commitString())) {
            return false;
        }
        const NumberText::Arrival arrival = NumberText::arriving(number->box, method->commitString(), number->rule);
        QInputMethodEvent instead(method->preeditString(), method->attributes());
        instead.setCommitString(arrival.text, method->replacementStart(), method->replacementLength());
        QCoreApplication::sendEvent(watched, &instead);
        method->setAccepted(instead.isAccepted());
        tell(*number, arrival);
        return true;
    }
};

} // namespace

void install()
{
    installApplicationFilter<ArrivalFilter>();
}

} // namespace Korvane::NumberArrivals
