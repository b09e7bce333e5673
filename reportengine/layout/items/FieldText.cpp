/*
 * Turns a field's value into the text it prints. The format decides the route: none goes to
 * storedText, digits or "entered" to a number, "time" or a pattern without day, month or year
 * letters to a time, and the rest to a date. A value that cannot be read the way its format asks
 * falls back to its plain text, so a mismatch still prints something.
 */
#include "layout/items/FieldText.h"

#include "template/ReportTemplate.h"

#include "core/DateOrder.h"
#include "core/SystemFormats.h"

#include <QLocale>
#include <QRegularExpression>
#include <QTime>

#include <algorithm>

namespace Korvane::Reporting::ReportLayout::FieldText {
namespace {

bool isDigits(const QString& text)
{
    // Empty text has to be ruled out first, since all_of holds for an empty range.
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
}

// A time of day as it is stored ("18:30:00", "18:30") or as a time box writes it ("06:30 PM").
QTime timeOf(const QVariant& value)
{
    if (value.typeId() == QMetaType::QTime) {
        return value.toTime();
    }
    const QString text = value.toString().trimmed();
    // The stored form is tried first and the 12-hour forms only while no time has been found. They
    // are read in the C locale and in upper case, so "06:30 pm" is understood whatever the
    // system's language.
    QTime time = SystemFormats::storedTime(text);
    for (const QString& form : {QStringLiteral("h:mm AP"), QStringLiteral("h:mm:ss AP")}) {
        if (!time.isValid()) {
            time = QLocale::c().toTime(text.toUpper(), form);
        }
    }
    return time;
}

} // namespace

QString storedText(const QVariant& value)
{
    if (value.typeId() == QMetaType::QDate) {
        return SystemFormats::shortDate(value.toDate());
    }
    if (value.typeId() != QMetaType::QString) {
        return Expression::toText(value);
    }
    // Both parts are optional and only the digits' places are checked, so a match still has to
    // prove a real date or time below.
    static const QRegularExpression stored(QStringLiteral("^(\\d{4}-\\d\\d-\\d\\d)?[ T]?(\\d\\d:\\d\\d(:\\d\\d)?)?$"));
    const QString text = value.toString();
    const qsizetype length = text.size();
    // The lengths are those of "18:30", "18:30:00", "2026-12-21" and the date followed by either
    // time. Testing them first also keeps at(0) from being reached on empty text.
    if ((length != 5 && length != 8 && length != 10 && length != 16 && length != 19) || !text.at(0).isDigit()) {
        return text; // not the length of a stored date or time: no need to look closer
    }
    const QRegularExpressionMatch match = stored.match(text);
    if (!match.hasMatch()) {
        return text;
    }
    const QString dayPart = match.captured(1);
    const QString timePart = match.captured(2);
    const QDate date = QDate::fromString(dayPart, Qt::ISODate);
    const QTime time = SystemFormats::storedTime(timePart);
    // One bad part leaves the whole text as it was: "2026-13-40" matches the pattern but is no
    // date, so it prints unchanged.
    if ((!dayPart.isEmpty() && !date.isValid()) || (!timePart.isEmpty() && !time.isValid()) ||
        (!dayPart.isEmpty() && !timePart.isEmpty() && text.size() != dayPart.size() + 1 + timePart.size())) {
        return text;
    }
    QStringList shown;
    if (date.isValid()) {
        shown << SystemFormats::shortDate(date);
    }
    if (time.isValid()) {
        shown << QLocale().toString(time, QLocale::ShortFormat);
    }
    return shown.join(QLatin1Char(' '));
}

// A stored number: a column's value that is a number.
std::optional<double> storedNumber(const ReportObject& object, const QVariant& value)
{
    // The expression must be a single column name in braces: "{Total}" qualifies, "{Total} * 2"
    // does not.
    static const QRegularExpression column(QStringLiteral("^\\s*\\{[A-Za-z_]\\w*\\}\\s*$"));
    // The type is tested, not the content, so digits held in a string are not a stored number.
    const int type = value.typeId();
    if ((type != QMetaType::Double && type != QMetaType::Float && type != QMetaType::Int &&
         type != QMetaType::LongLong) ||
        !column.match(object.value.text()).hasMatch()) {
        return std::nullopt;
    }
    return value.toDouble();
}

// A field's value as printed: in the format the template names ("entered": a number with the
// decimals it has), otherwise stored dates and times in the system's forms.
QString shown(const QVariant& value, const QString& format)
{
    if (format.isEmpty()) {
        return storedText(value);
    }
    // Tested before any conversion, so a missing value prints blank rather than as a number or
    // date.
    if (value.isNull()) {
        return {};
    }
    // A format of digits is the number of decimals, so "2" asks for two; numeric text is accepted
    // as well as numbers.
    if (isDigits(format) || format == QLatin1String("entered")) {
        bool isNumber = false;
        const double number = value.toDouble(&isNumber);
        if (!isNumber) {
            return Expression::toText(value);
        }
        return isDigits(format) ? Expression::written(number, format.toInt()) : Expression::entered(number);
    }
    static const QRegularExpression dateLetters(QStringLiteral("[dMy]"));
    // Letters are matched by case: "h:mm" has a small m for minutes and counts as a time, while
    // "MM" makes a pattern a date.
    if (format == QLatin1String("time") || !format.contains(dateLetters)) {
        const QTime time = timeOf(value);
        if (!time.isValid()) {
            return Expression::toText(value);
        }
        return format == QLatin1String("time") ? SystemFormats::clockTime(time) : QLocale().toString(time, format);
    }
    const QDate date = Expression::toDate(value);
    if (!date.isValid()) {
        return Expression::toText(value);
    }
    if (format == QLatin1String("date")) {
        return SystemFormats::shortDate(date);
    }
    // The same locale adapts the pattern and writes the date, so the two agree.
    const QLocale locale;
    return locale.toString(date, DateOrder::inLocale(locale, format));
}

} // namespace Korvane::Reporting::ReportLayout::FieldText
