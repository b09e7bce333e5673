#include "charts/ChartBuilder.h"

#include "charts/ChartData.h"
#include "charts/ChartKinds.h"
#include "charts/ChartValues.h"
#include "charts/axes/ValueAxes.h"
#include "charts/labels/ValueTexts.h"
#include "charts/look/ChartBars.h"
#include "charts/look/ChartDepth.h"
#include "charts/look/ChartPalette.h"
#include "charts/look/ChartPie.h"
#include "template/ReportExpression.h"

#include "core/SystemFormats.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QLegend>
#include <QLineSeries>
#include <QPen>
#include <QPieSeries>
#include <QPieSlice>
#include <QPolarChart>
#include <QScatterSeries>
#include <QValueAxis>

#include <algorithm>

namespace Korvane::Reporting {

QFont chartFont(double points, bool bold)
{
    QFont font;
    font.setPixelSize(std::max(1, qRound(points)));
    font.setBold(bold);
    return font;
}

namespace ReportPainter {
namespace {

using ChartKinds::isBar;
using ChartKinds::isPie;
using ChartValues::Combined;
using ChartValues::perCategory;

void styleAxis(QAbstractAxis* axis, const ChartSettings& settings, const QString& title)
{
    axis->setLabelsFont(chartFont(settings.fontSize));
    axis->setTitleFont(chartFont(settings.fontSize, true));
    axis->setTitleText(title);
}

// Whether the series' points stand closer together across than its pen is wide in a chart of the width
// (0: any, never so): its joints are then covered by the stretches beside them, whatever their ends.
bool denserThanItsPen(const QXYSeries& series, double penWidth, double width)
{
    return width > 0 && series.count() > 1 && width / static_cast<double>(series.count() - 1) < penWidth;
}

// The series' own colour with the template's line width on it, and its own marker where markers
// show. Made once the series is in its chart, whose theme would otherwise colour it. Qt draws a line
// stretch by stretch, each with the pen's ends: round ends join the stretches of a line of few points
// smoothly, and in a chart of the width where the points are denser than the pen, square ones look
// the same and draw in a tenth of the time (years of daily readings are tens of thousands of stretches).
void dressPoints(QXYSeries& series, int index, const ChartSettings& settings, bool markers, double width = 0)
{
    const QColor colour = ChartPalette::colour(index);
    const Qt::PenCapStyle ends = denserThanItsPen(series, settings.lineWidth, width) ? Qt::SquareCap : Qt::RoundCap;
    series.setPen(QPen(colour, settings.lineWidth, Qt::SolidLine, ends, Qt::RoundJoin));
    series.setColor(colour);
    if (markers) {
        series.setLightMarker(ChartPalette::marker(ChartPalette::shape(index), colour));
    }
}

void dressBars(QBarSet& set, int index)
{
    const QColor colour = ChartPalette::colour(index);
    set.setColor(colour);
    set.setBorderColor(colour.darker(140));
    set.setLabelColor(colour.lightness() < 140 ? Qt::white : Qt::black);
}

QChart* pieChart(const ChartData& data)
{
    const ChartSettings& settings = data.settings;
    auto* chart = new QChart;
    auto* series = new QPieSeries;
    const Combined combined = data.values.isEmpty() ? Combined() : perCategory(data, 0);
    const QVector<double>& values = combined.values;
    double total = 0;
    for (double value : values) {
        total += value;
    }
    // A legend names the slices; the slices' own labels then carry their numbers alone. Without a
    // legend each slice is named beside it. Each slice's label carries its value, whether or not the
    // template asks for value labels, so that no slice is left without its number.
    QList<QPieSlice*> slices;
    for (int i = 0; i < values.size(); ++i) {
        const double value = values.at(i);
        QStringList label;
        if (!settings.legend) {
            label << data.categories.at(i);
        }
        label << combined.texts.at(i);
        if (settings.percentLabels && total != 0) {
            label << QStringLiteral("(%1%)").arg(Expression::written(100.0 * value / total, 1));
        }
        auto* slice = new QPieSlice(label.join(QLatin1Char(' ')), value);
        slice->setLabelFont(chartFont(settings.fontSize));
        slice->setColor(ChartPalette::sliceColour(i, static_cast<int>(values.size())));
        slice->setBorderColor(Qt::white);
        slices << slice;
    }
    if (settings.style == ChartStyle::Donut3D) {
        series->setHoleSize(0.35);
    }
    ChartPie::addTo(*chart, series, slices, data.categories);
    return chart;
}

// A point for each row of a series, at the place of its category.
void appendRows(const ChartData& data, int series, QXYSeries& into)
{
    const QVector<double>& values = data.values.at(series);
    for (int row = 0; row < values.size(); ++row) {
        into.append(data.rowCategories.at(row), values.at(row));
    }
}

QChart* polarChart(const ChartData& data)
{
    const ChartSettings& settings = data.settings;
    auto* chart = new QPolarChart;
    auto* angular = new QValueAxis;
    styleAxis(angular, settings, settings.groupAxisTitle);
    angular->setRange(0, std::max<qsizetype>(1, data.categories.size()));
    angular->setLabelsVisible(false);
    QValueAxis* radial = ValueAxes::make(data, settings.dataAxisTitle);
    chart->addAxis(angular, QPolarChart::PolarOrientationAngular);
    chart->addAxis(radial, QPolarChart::PolarOrientationRadial);
    for (int s = 0; s < data.values.size(); ++s) {
        auto* series = new QLineSeries;
        series->setName(data.seriesNames.value(s));
        appendRows(data, s, *series);
        if (!data.values[s].isEmpty()) {
            series->append(data.categories.size(), data.values[s].first()); // closes the shape
        }
        chart->addSeries(series);
        series->attachAxis(angular);
        series->attachAxis(radial);
        dressPoints(*series, s, settings, settings.markerShape > 0);
    }
    return chart;
}

// A chart of the width (0: any) whose bars, side by side, would be too narrow to tell one series'
// bars from the other's: its first series stands in bars, the others as lines over them, hiding none
// of the bars' tops.
bool othersAsLines(const ChartData& data, double width)
{
    const qsizetype bars = data.categories.size() * data.values.size();
    return isBar(data.settings.style) && data.values.size() > 1 && width > 0 && bars > 0 &&
           0.8 * width / static_cast<double>(bars) < ChartDepth::NarrowestBar;
}

QChart* axisChart(const ChartData& data, double width, const QStringList& labels)
{
    const ChartSettings& settings = data.settings;
    auto* chart = new QChart;
    auto* categories = new QBarCategoryAxis;
    categories->append(labels);
    styleAxis(categories, settings, settings.groupAxisTitle);
    // The series are named in the legend, not on an axis of their own: a series axis' title, the
    // unit of the values, names the value axis where the template leaves that unnamed.
    QValueAxis* values = ValueAxes::make(data, settings.dataAxisTitle.isEmpty() ? settings.seriesAxisTitle.trimmed()
                                                                                : settings.dataAxisTitle);
    chart->addAxis(categories, Qt::AlignBottom);
    chart->addAxis(values, Qt::AlignLeft);
    QValueAxis* second = nullptr;
    if (!settings.secondDataAxisTitle.isEmpty()) {
        second = ValueAxes::make(data, settings.secondDataAxisTitle);
        chart->addAxis(second, Qt::AlignRight);
    }
    QList<QAbstractSeries*> added;
    const bool linesOver = othersAsLines(data, width);
    // Only value labels print the values' texts.
    const ChartValues::Texts labelTexts = settings.valueLabels ? ChartValues::Texts::With : ChartValues::Texts::Without;
    if (isBar(settings.style)) {
        auto* series = new QBarSeries;
        series->setBarWidth(qBound(0.05, (100 - settings.barGap) / 100.0, 1.0));
        for (int s = 0; s < (linesOver ? 1 : data.values.size()); ++s) {
            auto* set = new QBarSet(data.seriesNames.value(s));
            const Combined combined = perCategory(data, s, labelTexts);
            ChartBars::setValues(*set, combined.values);
            ChartLabels::setValueTexts(*set, combined.texts);
            series->append(set);
        }
        series->setLabelsVisible(settings.valueLabels);
        ChartBars::addTo(*chart, series); // first: the lines stand over the bars
        const QList<QBarSet*> sets = series->barSets();
        for (int s = 0; s < sets.size(); ++s) {
            dressBars(*sets.at(s), s);
            sets.at(s)->setLabelFont(chartFont(settings.fontSize));
        }
        added << series;
    }
    if (!isBar(settings.style) || linesOver) {
        const bool bubbles = settings.style == ChartStyle::Bubble;
        const bool markers = bubbles || settings.style == ChartStyle::LineWithMarkers || settings.markerShape > 0;
        for (int s = linesOver ? 1 : 0; s < data.values.size(); ++s) {
            QXYSeries* series = bubbles ? static_cast<QXYSeries*>(new QScatterSeries) : new QLineSeries;
            series->setName(data.seriesNames.value(s));
            if (linesOver) {
                const Combined combined = perCategory(data, s, labelTexts);
                for (int at = 0; at < combined.values.size(); ++at) {
                    series->append(at, combined.values.at(at));
                }
                ChartLabels::setValueTexts(*series, combined.texts);
            } else {
                appendRows(data, s, *series);
            }
            // A line of one reading has no stretch to draw: its point shows as a marker.
            const bool marked = markers || series->count() == 1;
            series->setMarkerSize(bubbles ? 12 : 7);
            series->setPointsVisible(marked);
            series->setPointLabelsVisible(settings.valueLabels);
            series->setPointLabelsFont(chartFont(settings.fontSize));
            series->setPointLabelsFormat(QStringLiteral("@yPoint"));
            chart->addSeries(series);
            dressPoints(*series, s, settings, marked, width);
            added << series;
        }
    }
    for (QAbstractSeries* series : added) {
        series->attachAxis(categories);
        series->attachAxis(values);
        if (second != nullptr) {
            series->attachAxis(second);
        }
    }
    return chart;
}

} // namespace

std::unique_ptr<QChart> buildChart(const ChartData& data, double width, const QStringList& labels)
{
    const ChartSettings& settings = data.settings;
    std::unique_ptr<QChart> chart(isPie(settings.style)                 ? pieChart(data)
                                  : settings.style == ChartStyle::Radar ? polarChart(data)
                                                                        : axisChart(data, width, labels));
    chart->setAnimationOptions(QChart::NoAnimation);
    // The axes' numbers as the windows write them (the user's locale, no group separators).
    chart->setLocale(SystemFormats::numberLocale());
    chart->setLocalizeNumbers(true);
    chart->setTitle(settings.title);
    chart->setTitleFont(chartFont(settings.fontSize + 2, true));
    // A pie's slices are named by a column of ours or beside it (ChartLabels::placeSliceLabels), never by
    // the chart's legend.
    chart->legend()->setVisible(settings.legend && !isPie(settings.style));
    chart->legend()->setFont(chartFont(settings.fontSize));
    // The legend stands at the chart's right, one entry a line, where each name has room.
    chart->legend()->setAlignment(Qt::AlignRight);
    chart->setMargins(QMargins(2, 2, 2, 2));
    chart->legend()->setContentsMargins(0, 0, 0, 0);
    return chart;
}

std::unique_ptr<QChart> buildChart(const ChartData& data, double width)
{
    return buildChart(data, width, data.categories);
}

} // namespace ReportPainter
} // namespace Korvane::Reporting
