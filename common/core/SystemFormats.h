#pragma once

#include <QDate>
#include <QHash>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QVariant>

namespace Korvane::SystemFormats {

// Dates and times as the user's locale writes them (the short date, the time with seconds), in its digits.
QString shortDate(const QDate& date);
QString time(const QTime& time);
// A time of day as the time boxes and lists show it: "07:15 AM" (the hour on the 12-hour clock, the
// locale's AM or PM).
QString clockTime(const QTime& time);

// The user's locale as the windows write numbers in it: no group separators.
QLocale numberLocale();
// A number in the locale at that many decimals (QLocale::FloatingPointShortest: the fewest that read
// back the same), in positional digits, never an exponent, which some locales write in a form no
// reader takes back. Where the locale's minus sign carries a direction mark, which its reader does not
// take, a negative number has the plain minus sign, which it takes.
QString positional(const QLocale& locale, double value, int decimals);

// A whole number as the windows and pages show a count or a number (a page's, a user's): the user's
// locale and its digits, no group separators.
QString wholeNumber(qlonglong number);
// A whole percentage as the windows show one (a zoom): wholeNumber() and the locale's percent sign.
QString percent(int number);

// A text with each ASCII digit written in the locale's digits ("12" as "۱۲" in Persian), all else as it is:
// a number a box holds as text, as the box shows it.
QString inLocaleDigits(const QString& text, const QLocale& locale);
// A text with each digit of any script written as its ASCII digit, all else as it is.
QString inAsciiDigits(const QString& text);

// A stored number as a box shows it: the user's locale, the shortest digits in positional form (never
// an exponent), no group separators (150, 18.5, 100000, 0.00001), so that the typed-number reader
// takes it back equal; a null as an empty text, and a text that is no number as itself without the blanks
// around it.
QString storedNumber(const QVariant& stored);

// storedNumber() for many numbers: the locale is read once, when it is made.
class StoredNumbers
{
public:
    StoredNumbers();
    // Each number is written once and kept for the next time it comes.
    QString operator()(const QVariant& stored) const;
    // The number written without keeping it.
    QString once(const QVariant& stored) const;

private:
    static constexpr qsizetype kMostWritten = 4096;
    QLocale m_locale;
    mutable QHash<double, QString> m_written;
};

// The stored forms: ISO text.
QString isoDate(const QDate& date);
// A stored value's text without the blanks around it; a null as an empty text.
QString storedText(const QVariant& stored);

// A stored time of day ("HH:mm:ss", or "HH:mm"); invalid when the text is no time.
QTime storedTime(const QString& text);
// A stored date, as QDate::fromString reads an ISO date; the "yyyy-MM-dd" of the many dates of a list
// is read directly.
QDate storedDate(const QString& text);

// A locale's date format, read once for the many dates of a list: the numbers and the names of months
// and days are written from the date's parts, as QLocale::toString(date, format) writes them. A
// format that quotes text, a locale of other digits or a year before 1 is left to the locale.
class DateForm
{
public:
    DateForm(const QLocale& locale, const QString& format);

    QString write(const QDate& date) const;

private:
    // What a token of the format writes: its text, or a part of the date as a number of at least
    // `width` digits (the year of two digits, its last two), or as one of the locale's names.
    enum class Field
    {
        Text,
        Day,
        Month,
        Year,
        DayName,
        MonthName,
    };
    struct Token
    {
        Field field = Field::Text;
        int width = 0;
        QString text;
        QStringList names; // from Monday, or from January
    };

    QLocale m_locale;
    QString m_format;
    bool m_direct = true;
    QList<Token> m_tokens;
};

// Stored dates and times of day as list lines show them: a null as an empty text, a stored date as the
// short date (followed by the time when it carries one), a stored time as "hh:mm AMPM" (the hour on
// the 12-hour clock and the locale's AM or PM), all in the locale's digits, and anything else as its text without the
// blanks around it. The locale's forms are looked up once, for all the lines of a list, and each stored time is written
// once: a list's lines share a few times of day.
class ListedForms
{
public:
    ListedForms();

    QString date(const QVariant& stored) const;
    // A valid date as the short date.
    QString date(const QDate& date) const;
    QString time(const QVariant& stored) const;
    // A time of day as `SystemFormats::time` writes it, the locale's time with seconds.
    QString longTime(const QTime& time) const;

private:
    QLocale m_locale;
    QString m_shortDate;
    DateForm m_dateForm;
    QString m_longTime;
    mutable QHash<QString, QString> m_times;
};

} // namespace Korvane::SystemFormats
