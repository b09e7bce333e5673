#include "Helpers.h"

#include "AppError.h"
#include "Deliverable.h"
#include "ErrorFrame.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>

#include <cmath>
#include <initializer_list>
#include <limits>

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

namespace Korvane::modVtrUtility {

QString ReplaceQuotes(const QString& text)
{
    QString doubled = text;
    return doubled.replace(QLatin1Char('\''), QStringLiteral("''"));
}

float RoundValue(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    return static_cast<float>(std::floor(value * scale + 0.5) / scale);
}

bool isNumberType(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Short:
    case QMetaType::UShort:
        return true;
    default:
        return false;
    }
}

bool CheckNumeric(const QVariant& value)
{
    if (value.isNull() || !value.isValid()) {
        return false;
    }
    if (isNumberType(value)) {
        return true;
    }
    return readNumber(value.toString()).has_value();
}

NumberRange NumberRange::finite()
{
    return {-std::numeric_limits<double>::max(), std::numeric_limits<double>::max()};
}

NumberRange NumberRange::single()
{
    return {-std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
}

NumberRange NumberRange::integer16()
{
    return {std::numeric_limits<qint16>::min(), std::numeric_limits<qint16>::max(), true};
}

NumberRange NumberRange::integer32()
{
    return {std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max(), true};
}

namespace {

// The locale's own digits, as a range of a character class; nothing where it writes ASCII digits.
QString ownDigitRange(const QLocale& locale)
{
    const QString zero = locale.zeroDigit();
    if (zero.size() != 1 || zero.at(0).unicode() < 0x80 || zero.at(0).digitValue() != 0) {
        return {};
    }
    return zero + QLatin1Char('-') + QChar(static_cast<char16_t>(zero.at(0).unicode() + 9));
}

// The text with the locale's own digits written as ASCII ones; any other digit stays as it is.
QString ownDigitsAsAscii(const QString& text, const QLocale& locale)
{
    const QString zero = locale.zeroDigit();
    if (zero.size() != 1 || zero.at(0).unicode() < 0x80) {
        return text;
    }
    QString ascii = text;
    for (QChar& c : ascii) {
        const int offset = c.unicode() - zero.at(0).unicode();
        if (offset >= 0 && offset <= 9) {
            c = QLatin1Char(static_cast<char>('0' + offset));
        }
    }
    return ascii;
}

// A text as a locale reads it.
struct Reading
{
    QLocale locale;
    QString text;
};

// The number the first of the readings reads, judged against the range. A number too large for a
// double reads as refused with an infinite value; NaN and the infinities, which the locales read, are
// no value of any column either.
TypedNumber judged(std::initializer_list<Reading> readings, const NumberRange& range)
{
    bool tooLarge = false;
    std::optional<double> number;
    for (const auto& [locale, text] : readings) {
        bool ok = false;
        const double read = locale.toDouble(text, &ok);
        if (ok) {
            number = read;
            break;
        }
        tooLarge = tooLarge || std::isinf(read);
    }
    if (!number && !tooLarge) {
        return {TypedNumber::Verdict::NotANumber, 0};
    }
    if (!number || !std::isfinite(*number) || *number < range.minimum || *number > range.maximum) {
        return {TypedNumber::Verdict::OutOfRange, 0};
    }
    if (range.whole && std::trunc(*number) != *number) {
        return {TypedNumber::Verdict::NotWhole, 0};
    }
    return {TypedNumber::Verdict::Number, *number == 0 ? 0.0 : *number};
}

} // namespace

TypedNumber readTyped(const QString& text, const NumberRange& range)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) {
        return {TypedNumber::Verdict::Blank, 0};
    }
    // The "." form may be typed in the locale's own digits ("٦٢.٥" in Arabic): the C locale reads them
    // as their ASCII digits.
    const QLocale locale;
    return judged({{locale, trimmed}, {QLocale::c(), ownDigitsAsAscii(trimmed, locale)}}, range);
}

TypedNumber readWritten(const QString& text, const NumberRange& range)
{
    QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) {
        return {TypedNumber::Verdict::Blank, 0};
    }
    // No grouping is written, so a "," can only be a decimal separator.
    trimmed.replace(QLatin1Char(','), QLatin1Char('.'));
    return judged({{QLocale::c(), trimmed}}, range);
}

namespace {

// The ASCII character a character of a number stands for: a digit of any script, and the full-width
// (and mathematical) forms of the signs, the point and the comma; the character itself otherwise.
QChar asciiOf(QChar c)
{
    if (c.unicode() < 0x80) {
        return c;
    }
    if (c.category() == QChar::Number_DecimalDigit) {
        return QLatin1Char(static_cast<char>('0' + c.digitValue()));
    }
    switch (c.unicode()) {
    case 0xFF0B: // full-width plus
    case 0xFE62: // small plus
        return QLatin1Char('+');
    case 0xFF0D: // full-width hyphen-minus
    case 0xFE63: // small hyphen-minus
    case 0x2212: // minus sign
        return QLatin1Char('-');
    case 0xFF0E: // full-width full stop
        return QLatin1Char('.');
    case 0xFF0C: // full-width comma
        return QLatin1Char(',');
    default:
        return c;
    }
}

QString escaped(const QString& text)
{
    return QRegularExpression::escape(text);
}

// A whole part of digits, or of groups of three digits parted by the locale's group separator.
QString groupedDigits(const QLocale& locale)
{
    return QStringLiteral("\\d{1,3}(?:%1\\d{3})+").arg(escaped(locale.groupSeparator()));
}

} // namespace

QString plainNumber(const QString& text, const QLocale& locale)
{
    QString plain = text.trimmed();
    for (QChar& c : plain) {
        c = asciiOf(c);
    }
    // The Arabic decimal separator parts the fraction whatever the locale: it becomes the locale's own
    // where that is one character, the point elsewhere.
    const QString point = locale.decimalPoint().size() == 1 ? locale.decimalPoint() : QStringLiteral(".");
    plain.replace(QChar(0x066B), point);
    // The group separator of a thin or no-break space reads as a blank; it is this locale's all the same.
    const QString group = locale.groupSeparator();
    if (group.isEmpty() || !plain.contains(group)) {
        return plain;
    }
    const QRegularExpression grouped(
        QStringLiteral("^[+-]?%1(?:%2\\d*)?$").arg(groupedDigits(locale), escaped(locale.decimalPoint())));
    if (grouped.match(plain).hasMatch()) {
        plain.remove(group);
    }
    return plain;
}

TypingState typingState(const QString& text, const NumberRange& range)
{
    const QString typed = text.trimmed();
    const QLocale locale;
    QString signs;
    if (range.minimum < 0) {
        signs = QStringLiteral("+\\-") + escaped(locale.negativeSign()) + escaped(locale.positiveSign());
    }
    QString points;
    if (!range.whole) {
        points = QStringLiteral("\\.") + escaped(locale.decimalPoint());
    }
    const QString group = escaped(locale.groupSeparator());
    const QString sign = signs.isEmpty() ? QString() : QStringLiteral("[%1]?").arg(signs);
    // A digit is ASCII, or the locale's own where it writes digits of its own.
    const QString digit = QStringLiteral("[0-9%1]").arg(ownDigitRange(locale));
    const QString fraction = points.isEmpty() ? QString() : QStringLiteral("(?:[%1]%2*)?").arg(points, digit);
    // Digits, or groups of three the last of which may be still being typed.
    const QRegularExpression beginning(
        QStringLiteral("^%1(%2*|%2{1,3}(?:%3%2{0,3})+)%4$").arg(sign, digit, group, fraction));
    const QRegularExpressionMatch match = beginning.match(typed);
    if (!match.hasMatch()) {
        return TypingState::Refused;
    }
    if (readTyped(typed, range).isNumber() || typed.isEmpty()) {
        return TypingState::Number;
    }
    // A lone plus begins no number anyone types (a number is positive without it): it is the slip of a
    // layout whose digit row types it unshifted.
    if (typed == QLatin1String("+") || typed == locale.positiveSign()) {
        return TypingState::Refused;
    }
    // Digits typed on only make the number larger: a whole part past the range is refused now.
    QString whole = match.captured(1);
    whole.remove(locale.groupSeparator());
    whole = ownDigitsAsAscii(whole, locale);
    const double largest = std::max(std::abs(range.minimum), std::abs(range.maximum));
    if (!whole.isEmpty() && QLocale::c().toDouble(whole) > largest) {
        return TypingState::Refused;
    }
    return TypingState::Beginning;
}

QString refusal(const TypedNumber& typed, const QString& field, const NumberRange& range, bool required)
{
    switch (typed.verdict) {
    case TypedNumber::Verdict::Number:
        return {};
    case TypedNumber::Verdict::Blank:
        return required ? QStringLiteral("%1 must be filled in.").arg(field) : QString();
    case TypedNumber::Verdict::NotANumber:
        return QStringLiteral("%1 must be a number.").arg(field);
    case TypedNumber::Verdict::NotWhole:
        return QStringLiteral("%1 must be a whole number.").arg(field);
    case TypedNumber::Verdict::OutOfRange:
        break;
    }
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return QStringLiteral("%1 must be a number from %2 to %3.")
        .arg(field, locale.toString(range.minimum, 'g', 10), locale.toString(range.maximum, 'g', 10));
}

double requireNumber(const QString& text, const QString& field, const NumberRange& range)
{
    const TypedNumber typed = readTyped(text, range);
    const QString problem = refusal(typed, field, range, true);
    if (!problem.isEmpty()) {
        throw AppError(ErrorNumber::UnexpectedFailure, problem);
    }
    return typed.value;
}

std::optional<double> readNumber(const QString& text)
{
    const TypedNumber typed = readTyped(text);
    return typed.isNumber() ? std::optional<double>(typed.value) : std::nullopt;
}

} // namespace Korvane::modVtrUtility

namespace Korvane::modInterfaceGlobals {

QVariant ConvertNull(const QVariant& value, int numericFlag)
{
    if (!value.isValid() || value.isNull()) {
        return numericFlag != 0 ? QVariant(static_cast<qint16>(0)) : QVariant(QString());
    }
    return value.toString().trimmed();
}

bool FileExists(const QString& path)
{
    if (path.contains(QLatin1Char('*')) || path.contains(QLatin1Char('?'))) {
        const QFileInfo pattern(path);
        return !QDir(pattern.path())
                    .entryList({pattern.fileName()},
                               QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
                    .isEmpty();
    }
    return !path.isEmpty() && QFileInfo::exists(path);
}

namespace {
std::function<bool()>& internetCheck()
{
    static std::function<bool()> check;
    return check;
}
} // namespace

bool IsInternetConnected()
{
    if (internetCheck()) {
        return internetCheck()();
    }
    // An interface other than the loopback that is up, running and holds an IP address. Read from
    // the system directly: the network library would be loaded at every start for this alone.
    ifaddrs* addresses = nullptr;
    if (::getifaddrs(&addresses) != 0) {
        return false;
    }
    bool connected = false;
    for (const ifaddrs* entry = addresses; entry != nullptr && !connected; entry = entry->ifa_next) {
        const unsigned flags = entry->ifa_flags;
        const int family = entry->ifa_addr != nullptr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        connected = (flags & IFF_UP) != 0 && (flags & IFF_RUNNING) != 0 && (flags & IFF_LOOPBACK) == 0 &&
                    (family == AF_INET || family == AF_INET6);
    }
    ::freeifaddrs(addresses);
    return connected;
}

void setInternetCheck(std::function<bool()> check)
{
    internetCheck() = std::move(check);
}

} // namespace Korvane::modInterfaceGlobals
