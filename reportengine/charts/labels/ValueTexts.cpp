/*
 * Stores label texts as a dynamic property on the series object, so they last as long as it does,
 * and picks each value's text from them.
 */
#include "charts/labels/ValueTexts.h"

#include "template/ReportExpression.h"

#include <QObject>
#include <QVariant>

namespace Korvane::Reporting::ChartLabels {
namespace {

// The property of a series that keeps its value labels' texts.
constexpr const char* kValueTexts = "valueTexts";

} // namespace

void setValueTexts(QObject& series, const QStringList& texts)
{
    series.setProperty(kValueTexts, texts);
}

QStringList valueTexts(const QObject& series)
{
    // An unset property gives an empty list, so every value falls back to its entered text.
    return series.property(kValueTexts).toStringList();
}

QString valueText(const QStringList& texts, qsizetype index, double value, EnteredTexts& entered)
{
    return index < texts.size() ? texts.at(index) : entered.of(value);
}

QString valueText(const QObject& series, qsizetype index, double value)
{
    // Fresh for each call, so nothing carries over between values.
    EnteredTexts entered;
    return valueText(valueTexts(series), index, value, entered);
}

} // namespace Korvane::Reporting::ChartLabels
