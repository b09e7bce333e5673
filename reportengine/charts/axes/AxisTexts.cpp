/*
 * Wraps axis texts onto narrower lines until the laid-out chart no longer cuts them. fitWrapped()
 * tries a width, hands the lines to the caller's setter, lays the chart out and asks showsCut() to
 * look for ellipses among the scene's text items. The chart itself is thus the judge of fit, and
 * the setter may run several times in one call.
 */
#include "charts/axes/AxisTexts.h"

#include "charts/labels/LabelText.h"

#include <QChart>
#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QGraphicsTextItem>

#include <algorithm>

namespace Korvane::Reporting::AxisTexts {

QString axisText(QStringList lines)
{
    // Escaped before joining, so that a "<" in a name stays text while the "<br>" put between
    // lines stays markup.
    for (QString& line : lines) {
        line = line.toHtmlEscaped();
    }
    return lines.join(QStringLiteral("<br>"));
}

QString wrapped(const QString& text, const QFontMetricsF& metrics, double width, int maxLines)
{
    bool whole = false;
    const QStringList lines = ChartLabels::packedLines(text, metrics, width, maxLines, &whole);
    return whole ? axisText(lines) : QString();
}

bool showsCut(const QChart& chart, const QStringList& texts)
{
    const QLatin1String ellipsis("...");
    for (const QGraphicsItem* item : chart.scene()->items()) {
        const auto* shown = qgraphicsitem_cast<const QGraphicsTextItem*>(item);
        const QString text = shown == nullptr || !shown->isVisible() ? QString() : shown->toPlainText();
        if (!text.endsWith(ellipsis)) {
            continue;
        }
        // An ellipsis alone is a number of a squeezed value axis, not what is left of a text.
        const QString start = text.chopped(ellipsis.size()).simplified();
        if (start.isEmpty()) {
            continue;
        }
        // simplified() has made line breaks spaces, so "North" over "Reg..." still matches "North
        // Region".
        if (std::any_of(texts.begin(), texts.end(), [&start](const QString& t) { return t.startsWith(start); })) {
            return true;
        }
    }
    return false;
}

bool fitWrapped(QChart& chart, const QStringList& texts, const QFont& font, double width, int maxLines,
                const std::function<void(const QStringList&)>& set)
{
    const QFontMetricsF metrics(font);
    bool changed = false;
    for (; width >= metrics.height(); width *= 0.85) {
        QStringList lines;
        for (const QString& text : texts) {
            lines << wrapped(text, metrics, width, maxLines);
            if (lines.last().isEmpty()) {
                break;
            }
        }
        // Narrower lines cannot help a text that already fails at this width.
        if (lines.last().isEmpty()) {
            break;
        }
        set(lines);
        // showsCut() reads the scene's items, which must first take up the new lines.
        chart.layout()->activate();
        changed = true;
        if (!showsCut(chart, texts)) {
            return true;
        }
    }
    if (changed) {
        set(texts);
        chart.layout()->activate();
    }
    return false;
}

} // namespace Korvane::Reporting::AxisTexts
