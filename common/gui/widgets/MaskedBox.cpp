#include "MaskedBox.h"

#include "core/SystemFormats.h"

#include <QSignalBlocker>

#include <utility>

namespace Korvane {

MaskedBox::MaskedBox(QWidget* parent) : QLineEdit(parent)
{
    // A person's change is told as edited before it is told as changed; the program's only as changed.
    connect(this, &QLineEdit::textEdited, this, [this] { m_edited = true; });
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (!std::exchange(m_edited, false)) {
            filledIn();
        }
    });
}

void MaskedBox::filledIn()
{
    const QString shown = SystemFormats::inLocaleDigits(text(), locale());
    if (shown != text()) {
        // The change is told once, as the program made it.
        const QSignalBlocker told(this);
        setText(shown);
    }
}

void MaskedBox::setDigits(int digits)
{
    setInputMask(QString(digits, QLatin1Char('9')) + QStringLiteral("; "));
}

bool MaskedBox::isFilled() const
{
    return isFilled(this);
}

QString MaskedBox::value() const
{
    return SystemFormats::inAsciiDigits(text().trimmed());
}

bool MaskedBox::isFilled(const QLineEdit* box)
{
    const QString typed = box->text();
    const QString mask = box->inputMask();
    if (mask.isEmpty()) {
        return !typed.trimmed().isEmpty();
    }
    // The text of a masked box leaves out the blanks of open places but keeps the mask's fixed
    // characters: it is filled when it differs from the text of the same mask with nothing typed.
    QLineEdit empty;
    empty.setInputMask(mask);
    return typed.trimmed() != empty.text().trimmed();
}

} // namespace Korvane
