#include "NameCompletion.h"

#include <QComboBox>
#include <QCompleter>
#include <QKeyEvent>
#include <QLineEdit>

#include <optional>

namespace Korvane::NameCompletion {

namespace {

// The list's entry of a name typed whole, in any case; -1 for any other text.
int entryOf(const QComboBox* box, const QString& text)
{
    return box->findText(text, Qt::MatchFixedString);
}

// Keeps the completions out of the box's undo: Ctrl+Z takes a completion shown back to the text as
// typed, and typed text back to what the box held, and how it was selected, before the typing began
// (since the box got the focus). The completions the typing went through are never brought back.
class UndoTyping : public QObject
{
public:
    explicit UndoTyping(QComboBox* box) : QObject(box), m_box(box)
    {
        box->installEventFilter(this);
        box->lineEdit()->installEventFilter(this);
        connect(box->lineEdit(), &QLineEdit::textEdited, this, [this](const QString& text) { m_typed = text; });
    }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason) {
                m_before.reset();
                m_typed.reset();
            }
            return false;
        }
        if (event->type() != QEvent::KeyPress) {
            return false;
        }
        QLineEdit* text = m_box->lineEdit();
        if (!m_before) {
            m_before = Shown{text->text(), text->selectionStart(), text->selectionLength(), text->cursorPosition()};
        }
        if (!static_cast<QKeyEvent*>(event)->matches(QKeySequence::Undo)) {
            return false;
        }
        if (m_typed && text->text() != *m_typed) {
            show({*m_typed, -1, 0, static_cast<int>(m_typed->size())});
        } else {
            show(*m_before);
        }
        m_typed.reset();
        return true;
    }

private:
    struct Shown
    {
        QString text;
        int selectionStart; // -1 without a selection
        int selectionLength;
        int cursor;
    };

    void show(const Shown& shown)
    {
        QLineEdit* text = m_box->lineEdit();
        if (text->text() != shown.text) {
            text->setText(shown.text);
        }
        // Enter takes the completion of a text selected to its end: the text is left selected only where
        // it completes to nothing but itself.
        QCompleter* completer = m_box->completer();
        completer->setCompletionPrefix(shown.text);
        const bool completes = completer->currentCompletion().compare(shown.text, Qt::CaseInsensitive) != 0 &&
                               !completer->currentCompletion().isEmpty();
        if (shown.selectionStart >= 0 && !completes) {
            text->setSelection(shown.selectionStart, shown.selectionLength);
        } else {
            text->setCursorPosition(shown.cursor);
        }
    }

    QComboBox* m_box;
    std::optional<Shown> m_before;  // the box before the typing began
    std::optional<QString> m_typed; // the text as typed since then, completions left out
};

} // namespace

void attach(QComboBox* box)
{
    auto* completer = new QCompleter(box->model(), box);
    completer->setCompletionMode(QCompleter::InlineCompletion);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    box->setCompleter(completer);
    new UndoTyping(box);
    QObject::connect(box->lineEdit(), &QLineEdit::editingFinished, box, [box] {
        const int entry = entryOf(box, box->currentText());
        if (entry >= 0 && box->itemText(entry) != box->currentText()) {
            box->setCurrentIndex(entry);
            box->setEditText(box->itemText(entry));
        }
    });
}

void keepTyped(QComboBox* box)
{
    // An editable box completes inline from its list unless it is told otherwise.
    box->setCompleter(nullptr);
}

QString listed(const QComboBox* box)
{
    const QString text = box->currentText();
    const int entry = entryOf(box, text);
    return entry >= 0 ? box->itemText(entry) : text;
}

} // namespace Korvane::NameCompletion
