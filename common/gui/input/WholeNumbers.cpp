#include "WholeNumbers.h"

#include "ApplicationFilter.h"
#include "WindowParts.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QSpinBox>
#include <QToolTip>
#include <QValidator>

#include <optional>

namespace Korvane::WholeNumbers {
namespace {

constexpr char kWholeNumbersOnly[] =
    "This box takes whole numbers only: the digits after the decimal point are left out.";

// The characters that part a number's whole from its fraction, in any locale a person may type in.
bool isDecimalSeparator(QStringView typed)
{
    return typed == QLatin1String(".") || typed == QLatin1String(",") || typed == u"\u066B" ||
           typed == QLocale().decimalPoint();
}

bool isDigit(const QString& typed)
{
    return typed.size() == 1 && typed.at(0).isDigit();
}

// The whole part of a number put in: the text before its first decimal separator that a digit follows;
// none when the text holds no fraction.
std::optional<QString> wholePart(const QString& text)
{
    for (qsizetype at = 0; at + 1 < text.size(); ++at) {
        if (text.at(at + 1).isDigit() && isDecimalSeparator(QStringView(text).mid(at, 1))) {
            return text.left(at);
        }
    }
    return std::nullopt;
}

// A mask of digit places only: '9' and '0' (a digit), '#' (a digit or a sign), with the mask's case
// marks and its blank after the semicolon.
bool digitMask(const QString& inputMask)
{
    const qsizetype semicolon = inputMask.lastIndexOf(QLatin1Char(';'));
    const QString places = semicolon < 0 ? inputMask : inputMask.left(semicolon);
    if (places.isEmpty()) {
        return false;
    }
    for (const QChar place : places) {
        if (!QStringLiteral("90#<>!").contains(place)) {
            return false;
        }
    }
    return true;
}

bool takes(const QValidator* validator, const QString& text)
{
    QString probe = text;
    int position = static_cast<int>(probe.size());
    return validator->validate(probe, position) != QValidator::Invalid;
}

bool takesWholeNumbers(const QLineEdit* box)
{
    const QObject* owner = box->parent();
    if (owner != nullptr && owner->inherits("QAbstractSpinBox")) {
        return qobject_cast<const QSpinBox*>(owner) != nullptr;
    }
    if (!box->inputMask().isEmpty()) {
        return digitMask(box->inputMask());
    }
    const QValidator* validator = box->validator();
    return validator != nullptr && takes(validator, QStringLiteral("1")) && !takes(validator, QStringLiteral("1.")) &&
           !takes(validator, QStringLiteral("1,")) && !takes(validator, QStringLiteral("1a"));
}

// The box a key is sent to: a text box, or the spin box whose text it is.
QLineEdit* boxOf(QObject* receiver)
{
    if (auto* box = qobject_cast<QLineEdit*>(receiver)) {
        return box;
    }
    if (qobject_cast<QSpinBox*>(receiver) != nullptr) {
        return receiver->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
    }
    return nullptr;
}

// Tells the person in the window's status line, or at the box.
void say(QLineEdit* box)
{
    const QString words = QObject::tr(kWholeNumbersOnly);
    if (QLabel* status = WindowParts::shownStatusPanel(box->window())) {
        status->setText(words);
        return;
    }
    QToolTip::showText(box->mapToGlobal(QPoint(0, box->height())), words, box);
}

// A box of whole numbers a person puts text into.
QLineEdit* wholeNumberBox(QObject* receiver)
{
    QLineEdit* box = boxOf(receiver);
    return box != nullptr && !box->isReadOnly() && takesWholeNumbers(box) ? box : nullptr;
}

// Pastes the clipboard's text, or the X selection's, into the box as its paste would; its whole part
// only when it holds a fraction.
void paste(QLineEdit* box, QClipboard::Mode mode)
{
    const QString text = QGuiApplication::clipboard()->text(mode);
    const std::optional<QString> whole = wholePart(text);
    if (mode == QClipboard::Selection) {
        box->deselect();
    }
    box->insert(whole.value_or(text));
    if (whole) {
        say(box);
    }
}

class FractionFilter : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The window system hands events to a window first, then to its widgets.
        if (!watched->isWidgetType()) {
            return false;
        }
        switch (event->type()) {
        case QEvent::KeyPress:
            return keyPressed(watched, static_cast<QKeyEvent*>(event));
        case QEvent::MouseButtonRelease:
            return middleClicked(watched, static_cast<QMouseEvent*>(event));
        case QEvent::Drop:
            return dropped(watched, static_cast<QDropEvent*>(event));
        case QEvent::ContextMenu:
            return menuAsked(watched, static_cast<QContextMenuEvent*>(event));
        case QEvent::MouseButtonPress:
        case QEvent::FocusOut:
        case QEvent::FocusIn:
            m_leavingOut = nullptr;
            return false;
        default:
            return false;
        }
    }

private:
    bool keyPressed(QObject* watched, const QKeyEvent* key)
    {
        // Most keys are none of those this rule takes: they pass before the box is looked at.
        const bool pasting = key->matches(QKeySequence::Paste);
        const bool typing = (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) == 0;
        const QString typed = key->text();
        const bool separator = typing && isDecimalSeparator(typed);
        if (!pasting && !separator && !(typing && m_leavingOut != nullptr && isDigit(typed))) {
            m_leavingOut = nullptr;
            return false;
        }
        QLineEdit* box = wholeNumberBox(watched);
        if (box != nullptr && pasting && wholePart(QGuiApplication::clipboard()->text())) {
            m_leavingOut = nullptr;
            paste(box, QClipboard::Clipboard);
            return true;
        }
        if (box == nullptr || !typing) {
            m_leavingOut = nullptr;
            return false;
        }
        if (separator) {
            m_leavingOut = box;
            say(box);
            return true;
        }
        if (isDigit(typed) && m_leavingOut == box) {
            return true;
        }
        m_leavingOut = nullptr;
        return false;
    }

    // The X selection pasted with the middle button.
    static bool middleClicked(QObject* watched, const QMouseEvent* click)
    {
        auto* box = qobject_cast<QLineEdit*>(watched);
        if (click->button() != Qt::MiddleButton || !QGuiApplication::clipboard()->supportsSelection() ||
            wholeNumberBox(box) == nullptr || !wholePart(QGuiApplication::clipboard()->text(QClipboard::Selection))) {
            return false;
        }
        paste(box, QClipboard::Selection);
        return true;
    }

    // The same drop, carrying the whole part of the text only.
    static bool dropped(QObject* watched, QDropEvent* drop)
    {
        auto* box = qobject_cast<QLineEdit*>(watched);
        const std::optional<QString> whole =
            drop->mimeData()->hasText() ? wholePart(drop->mimeData()->text()) : std::nullopt;
        if (!whole || wholeNumberBox(box) == nullptr) {
            return false;
        }
        QMimeData cut;
        cut.setText(*whole);
        QDropEvent instead(drop->position(), drop->possibleActions(), &cut, drop->buttons(), drop->modifiers());
        QCoreApplication::sendEvent(box, &instead);
        drop->setDropAction(instead.dropAction());
        drop->setAccepted(instead.isAccepted());
        say(box);
        return true;
    }

    // The box's own menu, its Paste taking the whole part of a number only.
    static bool menuAsked(QObject* watched, const QContextMenuEvent* asked)
    {
        auto* box = qobject_cast<QLineEdit*>(watched);
        if (wholeNumberBox(box) == nullptr || box->contextMenuPolicy() != Qt::DefaultContextMenu) {
            return false;
        }
        QMenu* menu = box->createStandardContextMenu();
        menu->setAttribute(Qt::WA_DeleteOnClose);
        for (QAction* item : menu->actions()) {
            // The toolkit connects its Paste by the slot's name or by the function, as its version has it.
            const bool byName = QObject::disconnect(item, SIGNAL(triggered()), box, SLOT(paste()));
            const bool byFunction = QObject::disconnect(item, &QAction::triggered, box, &QLineEdit::paste);
            if (byName || byFunction) {
                QObject::connect(item, &QAction::triggered, box, [box] { paste(box, QClipboard::Clipboard); });
            }
        }
        menu->popup(asked->globalPos());
        return true;
    }

    QPointer<QLineEdit> m_leavingOut; // the box whose fraction is being typed
};

} // namespace

void install()
{
    installApplicationFilter<FractionFilter>();
}

} // namespace Korvane::WholeNumbers
