#include "NameCompletion.h"

#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>

namespace Korvane::NameCompletion {

namespace {

// The list's entry of a name typed whole, in any case; -1 for any other text.
int entryOf(const QComboBox* box, const QString& text)
{
    return box->findText(text, Qt::MatchFixedString);
}

} // namespace

void attach(QComboBox* box)
{
    auto* completer = new QCompleter(box->model(), box);
    completer->setCompletionMode(QCompleter::InlineCompletion);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    box->setCompleter(completer);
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
