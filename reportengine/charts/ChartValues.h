#pragma once

#include <QStringList>
#include <QVector>

namespace Korvane::Reporting {

struct ChartData;

// The values a chart shows, read off its data: the rows that share a category combined where the chart
// shows one value per category.
namespace ChartValues {

// A series' values, one per category: the rows that share a category combined as the settings say,
// each with its text where asked. A mean of several rows prints with the chart's decimals for means
// (those of the report's other means), else with the most decimals its rows have; any other value as
// entered. The texts cost more than the sums: the scales ask for the values alone.
struct Combined
{
    QVector<double> values;
    QStringList texts;
};

enum class Texts
{
    With,
    Without
};

Combined perCategory(const ChartData& data, int series, Texts texts = Texts::With);

// The values the chart shows: a bar per category, a point per row.
QVector<QVector<double>> shownValues(const ChartData& data);

} // namespace ChartValues
} // namespace Korvane::Reporting
