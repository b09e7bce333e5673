#pragma once

#include <QStringList>

class QObject;

namespace Korvane::Reporting {

class EnteredTexts;

namespace ChartLabels {

// The texts a series' value labels print, one per value (a bar set's per category, a line's per
// point), kept with the series (a QBarSet or a QXYSeries). A value without one prints as it was
// entered (Expression::entered).
void setValueTexts(QObject& series, const QStringList& texts);
QString valueText(const QObject& series, qsizetype index, double value);

// The texts the series was given.
QStringList valueTexts(const QObject& series);

// The value text of a point or bar among the texts its series was given.
QString valueText(const QStringList& texts, qsizetype index, double value, EnteredTexts& entered);

} // namespace ChartLabels
} // namespace Korvane::Reporting
