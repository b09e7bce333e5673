#pragma once

#include <QFont>
#include <QList>
#include <QStringList>
#include <QVector>

class QChart;
class QGraphicsSimpleTextItem;

// A key under the plot for category labels that do not show whole even standing on end: the category
// axis names its categories by number (1, 2, ...) and the key gives each number's name whole, in the
// labels' font, on as many lines as the name needs, in as many columns as keep the key lowest.
namespace Korvane::Reporting::ChartKey {

// The numbers the axis shows in place of that many categories.
QStringList numbers(qsizetype count);

struct Key
{
    QFont font;
    QStringList names;       // each wrapped on lines of the column's width
    QVector<double> heights; // each entry's
    int columns = 1;
    double columnWidth = 0;
    double numberWidth = 0; // the room of the widest number and its gap
    double height = 0;
};

// The key of the categories over the width, in the font.
Key of(const QStringList& categories, const QFont& font, double width);

// The chart keeps room at its foot for the key while it is laid out.
void reserve(QChart& chart, const Key& key);

// The key in that room, once the plot stands: the numbers and the names made, in the chart.
QList<QGraphicsSimpleTextItem*> place(QChart& chart, const Key& key);

} // namespace Korvane::Reporting::ChartKey
