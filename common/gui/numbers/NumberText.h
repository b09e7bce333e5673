#pragma once

#include "core/Helpers.h"

#include <QString>
#include <QValidator>

#include <optional>

class QLineEdit;
class QObject;

// What a box of numbers takes, however the text arrives: the kind of numbers the box holds, and the
// text a paste, a drop or an input method brings made ready for the box's rule.
namespace Korvane::NumberText {

// The numbers a box holds: whole numbers only, or fractions too.
struct Rule
{
    bool whole = false;
};

// The text box a key, a paste or an input method's text is meant for: a text box, or the number box
// or editable list box whose text box it is; none for anything else.
QLineEdit* boxOf(QObject* receiver);

// The rule of a box of numbers; none for a box that takes any text. A box holds whole numbers when it
// is a whole-number spin box, when its input mask holds nothing but digit places, or when its validator
// takes digits and refuses a decimal point, a comma and letters; it holds fractions too when it is a
// spin box of decimals or its validator takes them and refuses letters. A box whose validator is a
// NumberValidator holds what its range holds.
std::optional<Rule> ruleOf(const QLineEdit* box);

// What a text arriving at the box puts in, and what the person is told about it.
struct Arrival
{
    QString text;  // what goes in: nothing when the box refuses the text
    QString words; // why the text was changed or refused; empty when it goes in as it came
    bool changed = false;
};

// The text as it goes into the box of the rule where its cursor is: plain (modVtrUtility::plainNumber),
// its whole part only in a box of whole numbers, its digits those the box shows (LocaleDigits::shownIn),
// and nothing at all, with words that say why, where the plain text is not written as a number (an
// exponent, a middle dot, any character the plain form does not know) or the box would not take it
// whole (a minus sign it has no place for, no room for it).
Arrival arriving(const QLineEdit* box, const QString& text, Rule rule);

// Words for a box of whole numbers that leaves a fraction out.
QString fractionWords();

// Whether the typed text holds a character that no number is typed with (a letter, say).
bool holdsNoNumberCharacter(const QString& typed);
// Words for a box that refused such a character.
QString numbersOnlyWords(const QLineEdit* box, Rule rule);

// The validator of a box of numbers of a range: digits, the locale's decimal separator or the point
// where the range takes fractions, its group separator, a sign where the range takes negative numbers
// (modVtrUtility::typingState); the beginning of a number is taken while it is typed.
class NumberValidator : public QValidator
{
    Q_OBJECT

public:
    NumberValidator(const modVtrUtility::NumberRange& range, QObject* parent);

    const modVtrUtility::NumberRange& range() const { return m_range; }
    State validate(QString& input, int& position) const override;

private:
    modVtrUtility::NumberRange m_range;
};

// Makes the box a box of numbers of the range (a NumberValidator of it): whatever a person types, pastes,
// drops or commits into it is held to the rule of every box of numbers, and its digits show as the
// locale writes them. A window whose own check names a number outside a narrower range gives the
// range it reads numbers in, so that the check still has its word.
void holdNumbers(QLineEdit* box, const modVtrUtility::NumberRange& range);

// Puts a stored number (SystemFormats::storedNumber) into a box, as the box shows a number typed into
// it (LocaleDigits::shownIn), and whole: a box without a mask whose room is shorter than the number has
// room for it while it holds it, since a number cut to the room would be saved as another. The box
// has its own room again once its text fits in it.
void fillStored(QLineEdit* box, const QString& number);

} // namespace Korvane::NumberText
