/*
 * Writes dates, times and numbers in the user's locale and reads the stored ISO texts. The free
 * functions look up the default locale at each call, while ListedForms and StoredNumbers fix it
 * when they are made and keep written texts for reuse. DateForm splits a date format into tokens
 * once, then builds each date from them, or leaves it to QLocale where that does not apply. The
 * hashes change inside const methods without a lock, so one such object must not be used by
 * several threads at once.
 */
#include "SystemFormats.h"

#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>
#include <QVarLengthArray>

#include <array>
#include <cmath>

namespace Korvane::SystemFormats {
namespace {

// The long time format carries the seconds; the time zone it may add is left out, with the brackets
// around it (Persian writes "H:mm:ss (t)").
QString timeWithSeconds(const QLocale& locale)
{
    // A bare run of "t" must stand as its own word, so a "t" inside other letters stays. The space
    // put in its place keeps the neighbouring parts apart, and trimmed() drops it at either end.
    static const QRegularExpression zone(QStringLiteral("\\s*(\\(\\s*t+\\s*\\)|\\bt+\\b)\\s*"));
    QString format = locale.timeFormat(QLocale::LongFormat);
    format.replace(zone, QStringLiteral(" "));
    return format.trimmed();
}

// A date's text as it is written, in one buffer.
using Written = QVarLengthArray<QChar, 64>;

// A number of at least `width` digits, with leading zeros.
void appendNumber(Written& text, int number, int width)
{
    std::array<char, 12> digits{};
    int count = 0;
    // The digits come out last first, so they are gathered and then written backwards. The loop
    // runs at least once, which gives 0 a digit; 7 at width 2 becomes "07". The number must not be
    // negative.
    do {
        digits.at(count++) = static_cast<char>('0' + number % 10);
        number /= 10;
    } while (number > 0);
    for (int missing = width - count; missing > 0; --missing) {
        text.append(QLatin1Char('0'));
    }
    while (count > 0) {
        text.append(QLatin1Char(digits.at(--count)));
    }
}

void appendText(Written& text, const QString& part)
{
    text.append(part.constData(), part.size());
}

} // namespace

QString storedText(const QVariant& stored)
{
    return stored.isNull() ? QString() : stored.toString().trimmed();
}

DateForm::DateForm(const QLocale& locale, const QString& format) : m_locale(locale), m_format(format)
{
    // Otherwise the token list stays empty and write() passes every date to QLocale.
    m_direct = locale.zeroDigit() == QLatin1String("0") && !format.contains(QLatin1Char('\''));
    // A run of one letter is one token: "d" and "M" of up to four letters (the day and month, of two
    // digits, or their short or long names), "yy" and "yyyy" (a lone "y" is text); any other
    // character is text.
    qsizetype at = 0;
    while (m_direct && at < format.size()) {
        const QChar letter = format.at(at);
        qsizetype run = 1;
        while (at + run < format.size() && format.at(at + run) == letter) {
            ++run;
        }
        Token token;
        if (letter == QLatin1Char('d') || letter == QLatin1Char('M')) {
            // Longer runs are taken in pieces: "ddddd" is read as "dddd" and then "d".
            run = qMin<qsizetype>(run, 4);
            const bool day = letter == QLatin1Char('d');
            const auto form = run == 3 ? QLocale::ShortFormat : QLocale::LongFormat;
            token.field = run <= 2 ? (day ? Field::Day : Field::Month) : (day ? Field::DayName : Field::MonthName);
            token.width = static_cast<int>(run);
            // Names are looked up only for runs of three or four letters; numeric tokens keep an
            // empty list.
            for (int number = 1; run > 2 && number <= (day ? 7 : 12); ++number) {
                token.names << (day ? locale.dayName(number, form) : locale.monthName(number, form));
            }
        } else if (letter == QLatin1Char('y') && run >= 2) {
            // "yyy" gives a two-digit year, and the third "y" is met again on the next round as
            // text.
            run = run >= 4 ? 4 : 2;
            token.field = Field::Year;
            token.width = static_cast<int>(run);
        } else {
            run = letter == QLatin1Char('y') ? 1 : run;
            // Neighbouring text is joined into one token: the "." and the blank of "d. MMMM"
            // become ". ".
            if (!m_tokens.isEmpty() && m_tokens.constLast().field == Field::Text) {
                m_tokens.last().text += format.mid(at, run);
                at += run;
                continue;
            }
            token.text = format.mid(at, run);
        }
        m_tokens.append(token);
        // Moves on by what the token took, which can be less than the run that was counted.
        at += run;
    }
}

QString DateForm::write(const QDate& date) const
{
    if (!m_direct || !date.isValid() || date.year() < 1) {
        return m_locale.toString(date, m_format);
    }
    int year = 0;
    int month = 0;
    int day = 0;
    date.getDate(&year, &month, &day);
    Written text;
    for (const Token& token : m_tokens) {
        switch (token.field) {
        case Field::Text:
            appendText(text, token.text);
            break;
        case Field::Day:
            appendNumber(text, day, token.width);
            break;
        case Field::Month:
            appendNumber(text, month, token.width);
            break;
        case Field::Year:
            // For "yy", 2005 gives 5, which the width of 2 writes as "05".
            appendNumber(text, token.width == 2 ? year % 100 : year, token.width);
            break;
        case Field::DayName:
            // dayOfWeek() runs from 1 for Monday to 7, the list from 0.
            appendText(text, token.names.at(date.dayOfWeek() - 1));
            break;
        case Field::MonthName:
            appendText(text, token.names.at(month - 1));
            break;
        }
    }
    return QString(text.constData(), text.size());
}

QString shortDate(const QDate& date)
{
    return QLocale().toString(date, QLocale::ShortFormat);
}

QString time(const QTime& time)
{
    const QLocale locale;
    return locale.toString(time, timeWithSeconds(locale));
}

QString clockTime(const QTime& time)
{
    // AP in the pattern puts hh on the 12-hour clock: 19:15 is written as 07:15 with the locale's
    // PM.
    return QLocale().toString(time, QStringLiteral("hh:mm AP"));
}

QString wholeNumber(qlonglong number)
{
    return numberLocale().toString(number);
}

QString percent(int number)
{
    const QLocale locale = numberLocale();
    return locale.toString(number) + locale.percent();
}

QString storedNumber(const QVariant& stored)
{
    // A single number goes through once(), since a temporary object has no use for a kept text.
    return StoredNumbers().once(stored);
}

QString inLocaleDigits(const QString& text, const QLocale& locale)
{
    // The zero is a string, as the digits of some scripts take two UTF-16 units; the reserve below
    // counts with that.
    const QString zero = locale.zeroDigit();
    if (zero == QLatin1String("0")) {
        return text;
    }
    QString written;
    written.reserve(text.size() * zero.size());
    for (const QChar c : text) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            written += locale.toString(c.unicode() - u'0');
        } else {
            written += c;
        }
    }
    return written;
}

QString inAsciiDigits(const QString& text)
{
    QString written = text;
    for (QChar& c : written) {
        // ASCII characters skip the Unicode lookup. The Persian "۴" has the digit value 4 and
        // becomes "4".
        if (c.unicode() >= 0x80 && c.category() == QChar::Number_DecimalDigit) {
            c = QLatin1Char(static_cast<char>('0' + c.digitValue()));
        }
    }
    return written;
}

QLocale numberLocale()
{
    QLocale locale;
    // Changes this copy only; the program's default locale keeps its group separators.
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

QString positional(const QLocale& locale, double value, int decimals)
{
    // A minus sign longer than one character carries a direction mark. The value is then written
    // without its sign, behind a plain "-".
    if (value < 0 && locale.negativeSign().size() > 1) {
        return QLatin1Char('-') + locale.toString(-value, 'f', decimals);
    }
    return locale.toString(value, 'f', decimals);
}

StoredNumbers::StoredNumbers() : m_locale(numberLocale()) {}

QString StoredNumbers::operator()(const QVariant& stored) const
{
    bool isNumber = false;
    // Nulls, texts that are no number and infinities go straight to once(). So does NaN, which
    // equals nothing, not even itself: it would never be found again and would be added each time.
    const double value = stored.isNull() ? 0 : stored.toDouble(&isNumber);
    // Zero is not kept, as its two signs are equal keys.
    if (!isNumber || !std::isfinite(value) || value == 0) {
        return once(stored);
    }
    // The key is the value, not its stored type: the text "150" and the number 150 share one
    // entry, as once() writes both from the same double.
    const auto written = m_written.constFind(value);
    if (written != m_written.constEnd()) {
        return *written;
    }
    // A full hash is emptied whole, which bounds the memory without tracking use. Texts already
    // returned are copies and stay valid.
    if (m_written.size() >= kMostWritten) {
        m_written.clear();
    }
    return *m_written.insert(value, once(stored));
}

QString StoredNumbers::once(const QVariant& stored) const
{
    if (stored.isNull()) {
        return {};
    }
    bool isNumber = false;
    const double value = stored.toDouble(&isNumber);
    if (!isNumber) {
        return storedText(stored);
    }
    return positional(m_locale, value, QLocale::FloatingPointShortest);
}

QString isoDate(const QDate& date)
{
    return date.toString(QStringLiteral("yyyy-MM-dd"));
}

QTime storedTime(const QString& text)
{
    return QTime::fromString(text, Qt::ISODate);
}

QDate storedDate(const QString& text)
{
    // The number of `count` digits from `from`; -1 where a character is no digit.
    const auto number = [&text](qsizetype from, qsizetype count) {
        int value = 0;
        for (qsizetype at = from; at < from + count; ++at) {
            const char16_t character = text.at(at).unicode();
            if (character < u'0' || character > u'9') {
                return -1;
            }
            value = value * 10 + (character - u'0');
        }
        return value;
    };
    // The length is tested first, which keeps every index used here within the text.
    if (text.size() == 10 && text.at(4) == u'-' && text.at(7) == u'-') {
        const int year = number(0, 4);
        const int month = number(5, 2);
        const int day = number(8, 2);
        // A -1 from a character that is no digit, or a year of 0, falls through to Qt's reader.
        // Digits that make no real day, as in "2024-02-30", give an invalid date at once.
        if (year > 0 && month >= 0 && day >= 0) {
            return QDate(year, month, day);
        }
    }
    return QDate::fromString(text, Qt::ISODate);
}

// Members are initialised in the order of their declaration, so m_locale and m_shortDate must stay
// ahead of the members built from them.
ListedForms::ListedForms()
    : m_shortDate(m_locale.dateFormat(QLocale::ShortFormat)), m_dateForm(m_locale, m_shortDate),
      m_longTime(timeWithSeconds(m_locale))
{}

QString ListedForms::date(const QVariant& stored) const
{
    const QString text = storedText(stored);
    const QDate date = storedDate(text);
    if (date.isValid()) {
        return this->date(date);
    }
    const QDateTime moment = QDateTime::fromString(text, Qt::ISODate);
    if (moment.isValid()) {
        return m_dateForm.write(moment.date()) + QLatin1Char(' ') + longTime(moment.time());
    }
    return text;
}

QString ListedForms::date(const QDate& date) const
{
    return m_dateForm.write(date);
}

QString ListedForms::time(const QVariant& stored) const
{
    const QString text = storedText(stored);
    // The key is the trimmed text, so a repeated time is neither parsed nor written again. Text
    // that is no time is returned below without being kept.
    auto written = m_times.constFind(text);
    if (written != m_times.constEnd()) {
        return *written;
    }
    const QTime time = storedTime(text);
    if (!time.isValid()) {
        return text;
    }
    return *m_times.insert(text, m_locale.toString(time, QStringLiteral("hh:mm AP")));
}

QString ListedForms::longTime(const QTime& time) const
{
    return m_locale.toString(time, m_longTime);
}

} // namespace Korvane::SystemFormats
