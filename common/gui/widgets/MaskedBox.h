#pragma once

#include <QLineEdit>

namespace Korvane {

// An entry box with an input mask whose prompt character is a blank: an untouched or emptied box
// shows only blanks (and the mask's fixed characters). The box counts as filled as soon as any
// place of the mask holds a character, so one digit typed into a two-digit box fills it and reads
// as that digit. A box emptied by code (an empty text) is not filled either.
class MaskedBox : public QLineEdit
{
    Q_OBJECT

public:
    explicit MaskedBox(QWidget* parent = nullptr);

    // A mask of `digits` digit places with a blank prompt: "99; " for two.
    void setDigits(int digits);

    bool isFilled() const;
    // What is typed, without the blanks of the places left open.
    QString value() const;

    // The same test for any masked text box (a box without a mask is filled when it holds more
    // than blanks).
    static bool isFilled(const QLineEdit* box);
};

} // namespace Korvane
