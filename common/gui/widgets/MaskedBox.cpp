#include "MaskedBox.h"

namespace Korvane {

MaskedBox::MaskedBox(QWidget* parent) : QLineEdit(parent) {}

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
    return text().trimmed();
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
