/*
 * Folds the rows of a series that share a category into one minimum, maximum, mean or sum: one
 * pass over the rows gathers, a second over the categories divides means and writes the texts. Bar
 * styles show these folded values, one per category. Other styles show the rows' values unchanged,
 * so the lists differ in length between the two.
 */
#include "charts/ChartValues.h"

#include "charts/ChartData.h"
#include "charts/ChartKinds.h"

#include <algorithm>

namespace Korvane::Reporting::ChartValues {

Combined perCategory(const ChartData& data, int series, Texts texts)
{
    const ChartCombine combine = data.settings.combine;
    // Decimals are gathered only where a mean's text will need them; otherwise the list stays
    // empty and must not be indexed.
    const bool rowDecimals = texts == Texts::With && combine == ChartCombine::Average && data.settings.meanDecimals < 0;
    QVector<double> combined(data.categories.size(), 0);
    QVector<int> counts(data.categories.size(), 0);
    QVector<int> decimals(rowDecimals ? data.categories.size() : 0, 0);
    const QVector<double>& values = data.values.at(series);
    for (int row = 0; row < values.size(); ++row) {
        const int at = data.rowCategories.at(row);
        const double value = values.at(row);
        double& into = combined[at];
        if (combine == ChartCombine::Minimum) {
            // The first row sets the value: compared with the starting 0, rows of 5 and 7 would
            // give a minimum of 0.
            into = counts.at(at) == 0 ? value : std::min(into, value);
        } else if (combine == ChartCombine::Maximum) {
            into = counts.at(at) == 0 ? value : std::max(into, value);
        } else {
            into += value;
        }
        ++counts[at];
        if (rowDecimals) {
            decimals[at] = std::max(decimals.at(at), Expression::enteredDecimals(value));
        }
    }
    Combined result{combined, {}};
    EnteredTexts entered;
    for (int at = 0; at < combined.size(); ++at) {
        // A single row is its own mean and keeps its entered text; a category without rows stays
        // 0, never divided by its count.
        const bool mean = combine == ChartCombine::Average && counts.at(at) > 1;
        if (mean) {
            result.values[at] /= counts.at(at);
        }
        if (texts == Texts::Without) {
            continue;
        }
        if (mean) {
            const int places = data.settings.meanDecimals >= 0 ? data.settings.meanDecimals : decimals.at(at);
            result.texts << Expression::written(result.values.at(at), places);
        } else {
            result.texts << entered.of(result.values.at(at));
        }
    }
    return result;
}

QVector<QVector<double>> shownValues(const ChartData& data)
{
    if (!ChartKinds::isBar(data.settings.style)) {
        return data.values;
    }
    QVector<QVector<double>> values;
    for (int s = 0; s < data.values.size(); ++s) {
        values << perCategory(data, s, Texts::Without).values;
    }
    return values;
}

} // namespace Korvane::Reporting::ChartValues
