#pragma once

#include <QString>
#include <QVariant>

#include <optional>

namespace Korvane::Reporting {

struct ReportObject;

// How a field prints its value: in the format its template names, a stored date or time in the
// system's forms, and the stored number it prints as it was entered.
namespace ReportLayout::FieldText {

// A field's value as printed: in the format the template names ("entered": a number with the
// decimals it has), otherwise stored dates and times in the system's forms.
QString shown(const QVariant& value, const QString& format);

// A stored date ("2026-12-21"), date and time ("2026-12-21 18:30:00") or time of day ("18:30:00")
// in the system's forms; anything else as its text.
QString storedText(const QVariant& value);

// A stored number: the value of a field that prints a column, where it is a number.
std::optional<double> storedNumber(const ReportObject& object, const QVariant& value);

} // namespace ReportLayout::FieldText
} // namespace Korvane::Reporting
