#pragma once

#include <QLocale>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

namespace Korvane::modVtrUtility {

// Doubles every apostrophe. Kept for texts that are shown as SQL; no query relies on it, since
// every value reaches the database bound.
QString ReplaceQuotes(const QString& text);

// Rounds half up (towards positive infinity) to the given number of decimals, in single precision.
float RoundValue(double value, int decimals);

// True when the value holds a number type (not a text that reads as one).
bool isNumberType(const QVariant& value);

// The values a typed number may take: a column's range, or the limits of what the entry means.
struct NumberRange
{
    double minimum;
    double maximum;
    bool whole = false; // only whole numbers

    static NumberRange finite();    // any finite number (a double column)
    static NumberRange single();    // a single-precision column
    static NumberRange integer16(); // whole numbers of 16 bits
    static NumberRange integer32(); // whole numbers of 32 bits
};

// What a person typed, read as a number. This is the one place user text becomes a number: the
// user's locale form ("1,5" in a German locale, "۱٫۵" in a Persian one) or the "." form (in ASCII
// digits or the locale's own), blanks around allowed, and nothing else: no NaN, no infinity, no
// hexadecimal, nothing after the number, and no value outside the range. A negative zero reads as 0.
struct TypedNumber
{
    enum class Verdict
    {
        Number,
        Blank,
        NotANumber,
        OutOfRange,
        NotWhole
    };

    Verdict verdict = Verdict::Blank;
    double value = 0; // the number when the verdict is Number

    bool isNumber() const { return verdict == Verdict::Number; }
};
TypedNumber readTyped(const QString& text, const NumberRange& range = NumberRange::finite());
// A number as a file writes it, judged as a typed number is: the "." form, or "," as the decimal
// separator of a locale that writes one, whatever the user's locale; no grouping.
TypedNumber readWritten(const QString& text, const NumberRange& range = NumberRange::finite());

// A number as it arrives at a box, plain: the blanks and line ends around it dropped, the digits of
// other scripts and the full-width forms of digits, signs, points and commas (as an input method types
// them) made their ASCII selves, the Arabic decimal separator the locale's, and the group separators of a number
// grouped in the locale's way
// ("1,250" in English, "1.250" in German, every group of three) left out. Any other text stays as it is.
QString plainNumber(const QString& text, const QLocale& locale);

// How far a text being typed is from a number of the range: one already ("12", "-3", "1,250" in
// English, "12,5" in German, blanks around it, or nothing at all); the beginning of one ("-", "12.",
// "1,2"); or neither (a lone plus sign, a letter, a sign the range has no room for, a fraction of a whole range, a
// number the range cannot hold however it goes on). Typed numbers are digits (ASCII, or the locale's own where it
// writes its own), the locale's decimal separator or the point, its group separator, and a sign: no exponent, no
// other text.
enum class TypingState
{
    Number,
    Beginning,
    Refused
};
TypingState typingState(const QString& text, const NumberRange& range);

// Why a field's text is refused, naming the field; an empty text when it is accepted. A blank text
// is accepted unless the field requires a value.
QString refusal(const TypedNumber& typed, const QString& field, const NumberRange& range, bool required);

// The number of a field's text; throws AppError with the refusal's message when it is refused.
double requireNumber(const QString& text, const QString& field, const NumberRange& range);

// True for a number, or a text the user's locale (or the C locale) reads as one, blanks allowed.
bool CheckNumeric(const QVariant& value);
// The number such a text spells (a finite one); nothing for a text that is none.
std::optional<double> readNumber(const QString& text);

} // namespace Korvane::modVtrUtility

namespace Korvane::modInterfaceGlobals {

// A null becomes 0 (numericFlag not 0) or the empty text; anything else its text without the
// blanks around it.
QVariant ConvertNull(const QVariant& value, int numericFlag);

// True when the path names a file or folder, or when a pattern with wildcards matches anything.
bool FileExists(const QString& path);

// True when a network interface other than the loopback is up with an address. A test can replace
// the check.
bool IsInternetConnected();
void setInternetCheck(std::function<bool()> check);

} // namespace Korvane::modInterfaceGlobals
