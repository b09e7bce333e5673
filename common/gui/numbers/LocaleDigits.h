#pragma once

#include <QString>

class QLineEdit;
class QObject;
class QValidator;

// The digits a box of numbers shows of what a person puts into it. Under a locale that writes its own
// digits (Persian, Arabic: its zero digit is not '0'), the digits arriving in a box of numbers, of any
// script, show as the locale's, so that a box never mixes the locale's digits with Latin ones; under
// every other locale they stay the ASCII digits the arrival makes of them. A masked box's digit places
// take a digit of any script, so a masked box of numbers shows them so too. The decimal separator and
// the signs stay as the arrival makes them.
namespace Korvane::LocaleDigits {

// Whether the current locale writes digits of its own.
bool ownDigits();

// The text with every digit, of any script, written as a box of numbers shows it: the locale's digit
// under a locale of its own digits, the text as it is otherwise.
QString shownIn(const QString& text);

// A validator of a box of digits only, at most `most` of them (any number where `most` is negative), of
// any script: the box takes the locale's digits it shows as well as ASCII ones.
QValidator* digitsOnly(int most, QObject* parent);

} // namespace Korvane::LocaleDigits
