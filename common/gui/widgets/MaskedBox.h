#pragma once

#include <QLineEdit>

namespace Korvane {

// An entry box with an input mask whose prompt character is a blank: an untouched or emptied box
// shows only blanks (and the mask's fixed characters). The box counts as filled as soon as any
// place of the mask holds a character, so one digit typed into a two-digit box fills it and reads
// as that digit. A box emptied by code (an empty text) is not filled either.
// A text the program fills in shows in the locale's digits, as what a person types does (the rule of
// every box of numbers, common/gui/numbers), and the box reads back the same number either way.
class MaskedBox : public QLineEdit
{
    Q_OBJECT

public:
    explicit MaskedBox(QWidget* parent = nullptr);

    // A mask of `digits` digit places with a blank prompt: "99; " for two.
    void setDigits(int digits);

    bool isFilled() const;
    // What is typed or filled in, without the blanks of the places left open, in ASCII digits.
    QString value() const;

    // The same test for any masked text box (a box without a mask is filled when it holds more
    // than blanks).
    static bool isFilled(const QLineEdit* box);

private:
    // The text changed by the program, not by a person: its digits written in the locale's.
    void filledIn();

    bool m_edited = false; // the change under way is a person's
};

} // namespace Korvane
