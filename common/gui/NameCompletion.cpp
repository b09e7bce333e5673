#include "NameCompletion.h"

#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>

namespace Korvane::NameCompletion {

void attach(QComboBox* box)
{
    auto* completer = new QCompleter(box->model(), box);
    completer->setCompletionMode(QCompleter::InlineCompletion);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    box->setCompleter(completer);
    QObject::connect(box->lineEdit(), &QLineEdit::editingFinished, box, [box] {
        const int entry = box->findText(box->currentText(), Qt::MatchFixedString);
        if (entry >= 0 && box->itemText(entry) != box->currentText()) {
            box->setCurrentIndex(entry);
            box->setEditText(box->itemText(entry));
        }
    });
}

QString listed(const QComboBox* box, const QString& text)
{
    const int entry = box->findText(text, Qt::MatchFixedString);
    return entry >= 0 ? box->itemText(entry) : text;
}

} // namespace Korvane::NameCompletion
