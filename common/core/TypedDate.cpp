#include "TypedDate.h"

#include <QList>
#include <QStringList>

#include <algorithm>
#include <array>
#include <utility>

namespace Korvane::TypedDate {
namespace {

// The parts of a display format, in the format's order.
enum class Part
{
    Day,
    Month,
    MonthName,
    Year,
    WeekDay,
    Hour,
    Minute,
    Second,
    Millisecond,
    HalfDay,
    Zone,
};

struct Format
{
    QList<Part> parts;
    QStringList words; // the letters the format writes as text ("de", "um"), case-folded
};

// The part a run of one letter of a format stands for, if any.
std::optional<Part> partOf(QChar letter, qsizetype run)
{
    switch (letter.unicode()) {
    case u'd':
        return run <= 2 ? Part::Day : Part::WeekDay;
    case u'M':
        return run <= 2 ? Part::Month : Part::MonthName;
    case u'y':
        return run >= 2 ? std::optional<Part>(Part::Year) : std::nullopt;
    case u'h':
    case u'H':
        return Part::Hour;
    case u'm':
        return Part::Minute;
    case u's':
        return Part::Second;
    case u'z':
        return Part::Millisecond;
    case u'a':
    case u'A':
        return Part::HalfDay;
    case u't':
        return Part::Zone;
    default:
        return std::nullopt;
    }
}

// The parts of a format and the words of its text, as QDateTime reads a format: runs of one letter,
// quoted text, "AP" or "ap" as one part.
Format formatOf(const QString& format)
{
    Format read;
    QString word;
    const auto endWord = [&] {
        if (!word.isEmpty()) {
            read.words.append(word.toCaseFolded());
            word.clear();
        }
    };
    qsizetype at = 0;
    while (at < format.size()) {
        const QChar letter = format.at(at);
        if (letter == QLatin1Char('\'')) {
            const qsizetype end = format.indexOf(QLatin1Char('\''), at + 1);
            const QString quoted = format.mid(at + 1, end < 0 ? -1 : end - at - 1);
            for (const QChar character : quoted) {
                if (character.isLetter()) {
                    word += character;
                } else {
                    endWord();
                }
            }
            endWord();
            at = end < 0 ? format.size() : end + 1;
            continue;
        }
        qsizetype run = 1;
        while (at + run < format.size() && format.at(at + run) == letter) {
            ++run;
        }
        const std::optional<Part> part = partOf(letter, run);
        if (part == Part::HalfDay && run == 1 && at + 1 < format.size() &&
            format.at(at + 1).toLower() == QLatin1Char('p')) {
            run = 2; // "AP" or "ap"
        }
        if (part) {
            endWord();
            read.parts.append(*part);
        } else if (letter.isLetter()) {
            word += format.mid(at, run);
        } else {
            endWord();
        }
        at += run;
    }
    endWord();
    return read;
}

// A run of digits or of letters of the typed text.
struct Token
{
    QString text; // letters case-folded
    bool number = false;
    int value = 0;
    bool joined = false; // follows the run before it with nothing between them ("1月")
};

// A run of digits as a token.
Token numberToken(const QString& digits)
{
    Token token{digits, true, 0};
    for (const QChar digit : digits) {
        token.value = token.value * 10 + digit.digitValue();
    }
    return token;
}

// The runs of digits and of letters of a typed text; anything else only separates them.
QList<Token> tokensOf(const QString& typed)
{
    QList<Token> tokens;
    std::optional<bool> inNumber; // none between runs
    for (const QChar character : typed) {
        const bool digit = character.isDigit();
        if (!digit && !character.isLetter() && !character.isMark()) {
            inNumber.reset();
            continue;
        }
        if (!character.isMark() && inNumber != digit) {
            tokens.append({{}, digit, 0, inNumber.has_value()});
            inNumber = digit;
        }
        if (tokens.isEmpty()) {
            continue; // a lone mark before any letter
        }
        Token& token = tokens.last();
        token.text += character;
        if (digit && token.text.size() <= 9) { // longer runs are read as no part; their value is kept in range
            token.value = token.value * 10 + character.digitValue();
        }
    }
    for (Token& token : tokens) {
        if (!token.number) {
            token.text = token.text.toCaseFolded();
        }
    }
    return tokens;
}

// The names of a locale's months or weekdays, each in its long and short forms, as they are written
// in a date and as they stand alone, case-folded and without their full stops.
QList<QStringList> namesOf(const QLocale& locale, bool months)
{
    QList<QStringList> names;
    for (int number = 1; number <= (months ? 12 : 7); ++number) {
        QStringList forms;
        for (const auto form : {QLocale::LongFormat, QLocale::ShortFormat}) {
            forms << (months ? locale.monthName(number, form) : locale.dayName(number, form))
                  << (months ? locale.standaloneMonthName(number, form) : locale.standaloneDayName(number, form));
        }
        for (QString& name : forms) {
            name = name.remove(QLatin1Char('.')).toCaseFolded();
        }
        forms.removeDuplicates();
        names.append(forms);
    }
    return names;
}

// The number (from 1) of the name the word spells: the whole of one of its forms, or the start, of
// at least `shortest` letters, of a form of this name and of no other.
std::optional<int> nameNumber(const QList<QStringList>& names, const QString& word, qsizetype shortest)
{
    std::optional<int> started;
    for (int index = 0; index < names.size(); ++index) {
        if (names.at(index).contains(word)) {
            return index + 1;
        }
        const bool starts =
            word.size() >= shortest && std::any_of(names.at(index).cbegin(), names.at(index).cend(),
                                                   [&](const QString& name) { return name.startsWith(word); });
        if (starts) {
            if (started) {
                return std::nullopt; // the start of two names
            }
            started = index + 1;
        }
    }
    return started;
}

// The half of the day a word names: 0 for the morning, 12 for the afternoon.
std::optional<int> halfDayOf(const QLocale& locale, const QString& word)
{
    const auto spells = [&word](const QString& am, const QString& pm) -> std::optional<int> {
        if (word == am.toCaseFolded()) {
            return 0;
        }
        if (word == pm.toCaseFolded()) {
            return 12;
        }
        return std::nullopt;
    };
    for (const auto& [am, pm] :
         std::array<std::pair<QString, QString>, 3>{{{locale.amText(), locale.pmText()},
                                                     {QStringLiteral("am"), QStringLiteral("pm")},
                                                     {QStringLiteral("a"), QStringLiteral("p")}}}) {
        if (const std::optional<int> half = spells(am, pm)) {
            return half;
        }
    }
    return std::nullopt;
}

// The values read for the parts of a format, -1 where a part was not typed.
struct Values
{
    int day = -1;
    int month = -1;
    int year = -1;
    int yearDigits = 0;
    int hour = -1;
    int minute = -1;
    int second = -1;
    int millisecond = -1;
};

// Reads the tokens into the parts of a format, all of them and in its order; the weekday, the
// seconds, the milliseconds and the zone may be left out, and the minutes of an hour with AM or PM.
class Reader
{
public:
    Reader(const QList<Part>& parts, const QList<Token>& tokens, const QLocale& locale, bool minutesMayLack)
        : m_parts(parts), m_tokens(tokens), m_locale(locale), m_minutesMayLack(minutesMayLack)
    {}

    std::optional<Values> read() { return readFrom(0, 0, {}); }

private:
    std::optional<Values> readFrom(qsizetype part, qsizetype token, Values values)
    {
        if (part == m_parts.size()) {
            return token == m_tokens.size() ? std::optional<Values>(values) : std::nullopt;
        }
        const Part kind = m_parts.at(part);
        const bool optional = kind == Part::WeekDay || kind == Part::Second || kind == Part::Millisecond ||
                              kind == Part::HalfDay || kind == Part::Zone || (kind == Part::Minute && m_minutesMayLack);
        Values taken = values;
        if (token < m_tokens.size() && take(kind, m_tokens.at(token), taken)) {
            if (std::optional<Values> read = readFrom(part + 1, token + 1, taken)) {
                return read;
            }
        }
        if (kind == Part::MonthName) {
            if (std::optional<Values> read = readJoinedName(part, token, values)) {
                return read;
            }
        }
        if (kind == Part::Hour) {
            if (std::optional<Values> read = readTimeRun(part, token, values)) {
                return read;
            }
        }
        return optional ? readFrom(part + 1, token, values) : std::nullopt;
    }

    // A month's name written with digits and letters together, as "1月", taken as one word.
    std::optional<Values> readJoinedName(qsizetype part, qsizetype token, Values values)
    {
        QString word = token < m_tokens.size() ? m_tokens.at(token).text : QString();
        for (qsizetype end = token + 1; end < m_tokens.size() && m_tokens.at(end).joined; ++end) {
            word += m_tokens.at(end).text;
            if (const std::optional<int> month = nameNumber(monthNames(), word, 3)) {
                values.month = *month;
                if (std::optional<Values> read = readFrom(part + 1, end + 1, values)) {
                    return read;
                }
            }
        }
        return std::nullopt;
    }

    // A time typed without separators: the hour's one or two digits, then two for the minutes and two
    // more for the seconds, where the format's parts follow in that order ("0630", "630", "183045").
    std::optional<Values> readTimeRun(qsizetype part, qsizetype token, const Values& values)
    {
        if (token >= m_tokens.size() || !m_tokens.at(token).number) {
            return std::nullopt;
        }
        const QString& digits = m_tokens.at(token).text;
        for (const qsizetype hourDigits : {1, 2}) {
            const qsizetype rest = digits.size() - hourDigits;
            if (rest != 2 && rest != 4) {
                continue;
            }
            const qsizetype count = 1 + rest / 2;
            if (part + count > m_parts.size()) {
                continue;
            }
            Values taken = values;
            bool read = take(Part::Hour, numberToken(digits.left(hourDigits)), taken);
            for (qsizetype piece = 1; read && piece < count; ++piece) {
                const Part following = piece == 1 ? Part::Minute : Part::Second;
                read = m_parts.at(part + piece) == following &&
                       take(following, numberToken(digits.mid(hourDigits + 2 * (piece - 1), 2)), taken);
            }
            if (read) {
                if (std::optional<Values> whole = readFrom(part + count, token + 1, taken)) {
                    return whole;
                }
            }
        }
        return std::nullopt;
    }

    // Whether the token can be the part, with its value set.
    bool take(Part kind, const Token& token, Values& values)
    {
        const auto number = [&token](int minimum, int maximum, qsizetype fewest, qsizetype most, int& value) {
            if (!token.number || token.text.size() < fewest || token.text.size() > most || token.value < minimum ||
                token.value > maximum) {
                return false;
            }
            value = token.value;
            return true;
        };
        switch (kind) {
        case Part::Day:
            return number(1, 31, 1, 2, values.day);
        case Part::MonthName:
            if (!token.number) {
                const std::optional<int> month = nameNumber(monthNames(), token.text, 3);
                values.month = month.value_or(-1);
                return month.has_value();
            }
            return number(1, 12, 1, 2, values.month);
        case Part::Month:
            return number(1, 12, 1, 2, values.month);
        case Part::Year:
            values.yearDigits = static_cast<int>(token.text.size());
            return (token.text.size() == 2 || token.text.size() == 4) && number(0, 9999, 2, 4, values.year);
        case Part::WeekDay:
            return !token.number && nameNumber(dayNames(), token.text, 2).has_value();
        case Part::Hour:
            return number(0, 23, 1, 2, values.hour);
        case Part::Minute:
            return number(0, 59, 2, 2, values.minute);
        case Part::Second:
            return number(0, 59, 2, 2, values.second);
        case Part::Millisecond:
            return number(0, 999, 1, 3, values.millisecond);
        case Part::HalfDay:
        case Part::Zone:
            return false; // the half of the day is read wherever it stands; a zone is never typed
        }
        return false;
    }

    const QList<QStringList>& monthNames()
    {
        if (m_months.isEmpty()) {
            m_months = namesOf(m_locale, true);
        }
        return m_months;
    }

    const QList<QStringList>& dayNames()
    {
        if (m_days.isEmpty()) {
            m_days = namesOf(m_locale, false);
        }
        return m_days;
    }

    const QList<Part>& m_parts;
    const QList<Token>& m_tokens;
    const QLocale& m_locale;
    bool m_minutesMayLack;
    QList<QStringList> m_months;
    QList<QStringList> m_days;
};

} // namespace

std::optional<QDateTime> read(const QString& typed, const QString& format, const QLocale& locale,
                              const QDateTime& shown)
{
    const Format read = formatOf(format);
    QList<Token> tokens = tokensOf(typed);
    tokens.removeIf([&read](const Token& token) { return !token.number && read.words.contains(token.text); });

    // AM or PM may stand before or after the time, in any box with an hour, written "p.m." too.
    std::optional<int> halfDay;
    if (read.parts.contains(Part::Hour)) {
        const auto word = [&tokens](qsizetype at) { return tokens.at(at).number ? QString() : tokens.at(at).text; };
        for (qsizetype at = 0; at < tokens.size(); ++at) {
            const bool spaced = at + 1 < tokens.size() && !word(at + 1).isEmpty() &&
                                halfDayOf(locale, word(at) + word(at + 1)).has_value();
            const std::optional<int> half = halfDayOf(locale, spaced ? word(at) + word(at + 1) : word(at));
            if (!half || word(at).isEmpty()) {
                continue;
            }
            if (halfDay) {
                return std::nullopt;
            }
            halfDay = half;
            tokens.remove(at, spaced ? 2 : 1);
            --at;
        }
    }
    if (tokens.isEmpty()) {
        return std::nullopt;
    }
    // With AM or PM the hour alone is a time: "6 pm".
    const std::optional<Values> values = Reader(read.parts, tokens, locale, halfDay.has_value()).read();
    if (!values) {
        return std::nullopt;
    }

    QDateTime value = shown;
    if (values->day >= 0 || values->month >= 0 || values->year >= 0) {
        const QDate was = shown.date();
        int year = values->year >= 0 ? values->year : was.year();
        if (values->yearDigits == 2) {
            // Two digits of a year mean the century of the date shown.
            year += (was.isValid() ? was.year() / 100 : 20) * 100;
        }
        const QDate date(year, values->month >= 0 ? values->month : was.month(),
                         values->day >= 0 ? values->day : was.day());
        if (!date.isValid()) {
            return std::nullopt;
        }
        value.setDate(date);
    }
    if (values->hour >= 0) {
        int hour = values->hour;
        if (halfDay) {
            if (hour > 12) {
                return std::nullopt;
            }
            hour = hour % 12 + *halfDay;
        }
        value.setTime(QTime(hour, qMax(values->minute, 0), qMax(values->second, 0), qMax(values->millisecond, 0)));
    }
    return value;
}

} // namespace Korvane::TypedDate
