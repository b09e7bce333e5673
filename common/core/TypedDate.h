#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

#include <optional>

// Dates and times as a person types them into a box of a given display format: the parts in the
// format's order, each part as people write it rather than as the box shows it.
namespace Korvane::TypedDate {

// The value a whole typed text spells for a box of the format, or nothing when it spells none:
// - the parts stand in the format's order, between any characters other than letters and digits;
// - a day or month of one or two digits, a month also by its name where the format names it (the
//   locale's long or short name, or the start of one that no other month shares, in any case; a name
//   of digits and letters, as "1月", too);
// - a year of four digits, or of two in the century of the value the box shows;
// - an hour of the 24-hour clock, or of the 12-hour clock followed by AM or PM (the locale's or the
//   English words, or their first letter, in any case, with or without a blank before them, "p.m."
//   too);
// - minutes and seconds of two digits; the seconds may be left out, the minutes of an hour with AM or
//   PM too ("6 pm"), and a weekday name is passed over;
// - the hour, minutes and seconds may be typed without separators, the minutes and seconds taking two
//   digits each ("0630PM", "1830");
// - what the format leaves out (the time of a date box, the date of a time box) is the shown value's.
std::optional<QDateTime> read(const QString& typed, const QString& format, const QLocale& locale,
                              const QDateTime& shown);

} // namespace Korvane::TypedDate
