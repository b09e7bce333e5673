#pragma once

// The chart tests' fixture: charts built and painted as a report builds them, and what is read back of
// them.

#include "charts/ChartLayout.h"
#include "charts/ChartPainting.h"
#include "charts/geometry/ChartGeometry.h"
#include "charts/look/ChartDepth.h"
#include "charts/look/ChartPalette.h"
#include "charts/look/ChartPie.h"
#include "checks/ChartFaults.h"
#include "layout/RenderedReport.h"

#include <QChart>
#include <QDate>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QImage>
#include <QPainter>
#include <QPieSeries>
#include <QValueAxis>

#include <algorithm>
#include <cstdlib>

namespace Korvane::Testing::ChartTests {

using namespace Korvane::Reporting;

// A chart of the style over one row per category: the values of each series, the categories the
// days from 2026-01-01.
inline ChartData chartOf(int style, const QVector<QVector<double>>& values)
{
    ChartData data;
    data.settings.style = style;
    data.settings.lineWidth = 3;
    data.values = values;
    const qsizetype rows = values.isEmpty() ? 0 : values.first().size();
    for (int row = 0; row < rows; ++row) {
        data.categories << QDate(2026, 1, 1).addDays(row).toString(Qt::ISODate);
        data.rowCategories << row;
    }
    for (int s = 0; s < values.size(); ++s) {
        data.seriesNames << QStringLiteral("Series %1").arg(s + 1);
    }
    return data;
}

// How many pixels of the image are exactly of the colour.
inline int pixelsOf(const QImage& image, const QColor& colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            count += qRgb(qRed(line[x]), qGreen(line[x]), qBlue(line[x])) == colour.rgb() ? 1 : 0;
        }
    }
    return count;
}

// The largest difference of any colour channel between two pictures of one size, within the rectangle.
inline int largestDifference(const QImage& one, const QImage& other, const QRect& within)
{
    int most = 0;
    for (int y = within.top(); y <= within.bottom(); ++y) {
        for (int x = within.left(); x <= within.right(); ++x) {
            const QRgb a = one.pixel(x, y);
            const QRgb b = other.pixel(x, y);
            most = std::max(
                {most, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
        }
    }
    return most;
}

inline QImage painted(const ChartData& data)
{
    QImage image(480, 320, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    ReportPainter::paintChart(data, painter, QRectF(0, 0, image.width(), image.height()));
    return image;
}

// The texts a laid-out chart shows, as plain text: the chart's own and those the layout adds.
inline QStringList shownTexts(const ReportPainter::LaidOutChart& laidOut)
{
    QStringList texts;
    for (const QGraphicsItem* item : laidOut.scene->items()) {
        if (const auto* text = qgraphicsitem_cast<const QGraphicsTextItem*>(item); text && text->isVisible()) {
            texts << text->toPlainText();
        } else if (const auto* added = qgraphicsitem_cast<const QGraphicsSimpleTextItem*>(item);
                   added && added->isVisible()) {
            texts << added->text();
        }
    }
    return texts;
}

inline QValueAxis* valueAxis(const QChart& chart)
{
    const QList<QAbstractAxis*> axes = chart.axes(Qt::Vertical);
    return axes.isEmpty() ? nullptr : qobject_cast<QValueAxis*>(axes.constFirst());
}

// The slices of the chart's pie, its first series.
inline QList<QPieSlice*> pieSlices(const QChart& chart)
{
    return ChartPie::slices(*qobject_cast<QPieSeries*>(chart.series().constFirst()));
}

// Minutes by activity as the activity report's 3D pie shows them: values, percentages and a legend.
inline ChartData activityPie(int style, int activities)
{
    static const QStringList names{
        "Jogging, moderate 5 mph", "Cycling, leisurely 10 mph", "Swimming laps, freestyle",
        "Walking the dog",         "Yard work, raking leaves",  "Yoga, hatha",
        "Tennis, doubles",         "Rowing machine, moderate",  "Dancing, ballroom fast",
        "Hiking cross-country",    "Stair climbing machine",    "Basketball, shooting hoops"};
    QVector<double> minutes;
    for (int i = 0; i < activities; ++i) {
        minutes << 30 + 17 * i % 90;
    }
    ChartData data = chartOf(style, {minutes});
    data.categories = names.mid(0, activities);
    data.settings.valueLabels = true;
    data.settings.percentLabels = true;
    data.settings.legend = true;
    data.settings.title = QStringLiteral("Minutes by activity");
    return data;
}

// Body-fat percentages of the readings, one a day.
inline QVector<double> bodyFatReadings(int readings)
{
    QVector<double> percents;
    for (int i = 0; i < readings; ++i) {
        percents << 18 + (i * 37 % 100) / 10.0;
    }
    return percents;
}

// The faults the check finds, but those that say it.
inline QStringList faultsSaying(const QStringList& faults, const QString& saying)
{
    QStringList found;
    for (const QString& fault : faults) {
        if (fault.contains(saying)) {
            found << fault;
        }
    }
    return found;
}

} // namespace Korvane::Testing::ChartTests
