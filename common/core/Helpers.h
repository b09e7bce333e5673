#pragma once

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

// True for a number, or a text the user's locale (or the C locale) reads as one, blanks allowed.
bool CheckNumeric(const QVariant& value);
// The number such a text spells; nothing for a text that is none.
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
