#include "checks/ChartFaults.h"
#include "checks/MissingGlyphs.h"

#include "charts/ChartLayout.h"
#include "charts/geometry/ChartGeometry.h"
#include "charts/labels/LabelText.h"
#include "charts/labels/PointLabels.h"
#include "charts/look/ChartDepth.h"
#include "charts/look/ChartPalette.h"
#include "charts/look/ChartPie.h"
#include "layout/ChartRoom.h"
#include "layout/RenderedReport.h"
#include "paint/ReportPainter.h"

#include <QAbstractBarSeries>
#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QLocale>
#include <QPieSeries>
#include <QPieSlice>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QValueAxis>
#include <QXYSeries>

#include <algorithm>
#include <tuple>

namespace Korvane::Reporting::ChartFaults {
namespace {

// Overlaps smaller than this, in points, are the texts' leading rather than their letters.
constexpr double kTolerance = 0.5;

// The least share of a slice's face that must show its colour for the slice to be seen.
constexpr double kLeastShown = 0.5;

// A text the chart shows, where its lines stand and where the letters it draws do (some fonts' lines
// are much higher than any of their letters).
struct ShownText
{
    QString text;
    QRectF rect;
    QFont font;
    const QGraphicsItem* item;
    QRectF ink;
};

// Where the letters of a chart's text are drawn, in the chart's coordinates.
QRectF inkOf(const QGraphicsSimpleTextItem& item)
{
    return item.sceneTransform().mapRect(ChartLabels::lettersOf(item));
}

QRectF inkOf(const QGraphicsTextItem& item)
{
    QRectF ink;
    for (QTextBlock block = item.document()->begin(); block.isValid(); block = block.next()) {
        if (const QTextLayout* layout = block.layout()) {
            ink |= ChartLabels::lettersOf(*layout);
        }
    }
    return item.sceneTransform().mapRect(ink);
}

QString plain(QString text)
{
    text.remove(QChar(0x200B)).remove(QChar(0x200C)); // the blank category labels' characters
    return text.simplified();
}

// A text without its blanks and line breaks, so that a label wrapped inside a word (where the text had
// no blank) reads as the text it shows.
QString unbroken(const QString& text)
{
    QString letters;
    letters.reserve(text.size());
    for (const QChar c : text) {
        if (!c.isSpace()) {
            letters += c;
        }
    }
    return letters;
}

QVector<ShownText> shownTexts(const QGraphicsScene& scene)
{
    QVector<ShownText> texts;
    for (const QGraphicsItem* item : scene.items()) {
        if (!item->isVisible()) {
            continue;
        }
        if (const auto* rich = qgraphicsitem_cast<const QGraphicsTextItem*>(item)) {
            const double margin = rich->document()->documentMargin();
            texts.append({plain(rich->toPlainText()),
                          rich->mapRectToScene(rich->boundingRect().adjusted(margin, margin, -margin, -margin)),
                          rich->font(), item, inkOf(*rich)});
        } else if (const auto* simple = qgraphicsitem_cast<const QGraphicsSimpleTextItem*>(item)) {
            texts.append({plain(simple->text()), simple->sceneBoundingRect(), simple->font(), item, inkOf(*simple)});
        }
    }
    texts.erase(std::remove_if(texts.begin(), texts.end(), [](const ShownText& t) { return t.text.isEmpty(); }),
                texts.end());
    return texts;
}

bool overlap(const QRectF& a, const QRectF& b)
{
    const QRectF both = a.intersected(b);
    return both.width() > kTolerance && both.height() > kTolerance;
}

QString quoted(const QString& text)
{
    return QStringLiteral("\"%1\"").arg(text);
}

void findCutAndCrowdedTexts(const QVector<ShownText>& texts, QStringList& found)
{
    for (int i = 0; i < texts.size(); ++i) {
        const QString& text = texts.at(i).text;
        if (text.endsWith(QLatin1String("...")) || text.endsWith(QChar(0x2026))) {
            found << quoted(text) + QStringLiteral(" is cut short");
        }
        for (int j = 0; j < i; ++j) {
            if (overlap(texts.at(i).rect, texts.at(j).rect)) {
                found << quoted(texts.at(j).text) + QStringLiteral(" and ") + quoted(text) + QStringLiteral(" overlap");
            }
        }
    }
}

void findMissingGlyphs(const QVector<ShownText>& texts, QStringList& found)
{
    for (const ShownText& text : texts) {
        if (const QString missing = MissingGlyphs::in(text.text, text.font); !missing.isEmpty()) {
            found << quoted(text.text) + QStringLiteral(" prints ") + MissingGlyphs::named(missing) +
                         QStringLiteral(" without a glyph");
        }
    }
}

void findTextsOutOfFrame(const QVector<ShownText>& texts, const QSizeF& size, QStringList& found)
{
    const QRectF frame = QRectF(QPointF(0, 0), size).adjusted(-kTolerance, -kTolerance, kTolerance, kTolerance);
    for (const ShownText& text : texts) {
        if (!frame.contains(text.ink.isEmpty() ? text.rect : text.ink)) {
            found << quoted(text.text) + QStringLiteral(" stands out of the chart's frame");
        }
    }
}

// A value label on a line, nearer another series' line than its own point and line, or touching
// another value label, so that two numbers read as one.
void findStrayPointLabels(QChart& chart, const ReportPainter::LaidOutChart& laidOut, QStringList& found)
{
    const QVector<ChartGeometry::Stroke> strokes = ChartGeometry::strokes(chart);
    const QVector<std::pair<QPointF, const QAbstractSeries*>> points = ChartLabels::shownPoints(chart);
    const QList<QGraphicsSimpleTextItem*>& labels = laidOut.pointLabels;
    for (int i = 0; i < labels.size(); ++i) {
        const QGraphicsSimpleTextItem* label = labels.at(i);
        const QRectF rect = label->sceneBoundingRect();
        if (std::any_of(strokes.begin(), strokes.end(),
                        [&rect](const ChartGeometry::Stroke& s) { return ChartGeometry::crosses(s, rect); })) {
            found << QStringLiteral("the value label ") + quoted(label->text()) + QStringLiteral(" lies on a line");
        }
        QAbstractSeries* own = ChartLabels::seriesOf(*label);
        double ownDistance = ChartGeometry::nearestOf(strokes, own, rect);
        if (const auto* points = qobject_cast<const QXYSeries*>(own)) {
            for (const QPointF& point : points->points()) {
                ownDistance = std::min(ownDistance, ChartGeometry::distance(chart.mapToPosition(point, own), rect));
            }
        }
        if (ChartGeometry::nearestBesides(strokes, own, rect) < ownDistance - kTolerance) {
            found << QStringLiteral("the value label ") + quoted(label->text()) +
                         QStringLiteral(" stands nearer another series' line than its own");
        }
        const QPointF point = ChartLabels::pointOf(*label);
        if (ChartLabels::nearestOtherPoint(points, own, point, rect) <
            ChartGeometry::distance(point, rect) + kTolerance) {
            found << QStringLiteral("the value label ") + quoted(label->text()) +
                         QStringLiteral(" stands nearer another series' point than its own");
        }
        const QRectF near = rect.adjusted(-kTolerance, -kTolerance, kTolerance, kTolerance);
        for (int j = 0; j < i; ++j) {
            if (near.intersects(labels.at(j)->sceneBoundingRect())) {
                found << QStringLiteral("the value labels ") + quoted(labels.at(j)->text()) + QStringLiteral(" and ") +
                             quoted(label->text()) + QStringLiteral(" touch");
            }
        }
    }
}

// Each category label centred on its category's place: over the bars, under the points; and some of
// them shown. Where the chart numbers its categories, the numbers under the plot stand so, and its key
// names each category whole.
void findStrayCategoryLabels(QChart& chart, const ChartData& data, const QVector<ShownText>& texts,
                             const ReportPainter::LaidOutChart& laidOut, QStringList& found)
{
    const QList<QAbstractAxis*> axes = chart.axes(Qt::Horizontal);
    const auto* axis = axes.isEmpty() ? nullptr : qobject_cast<const QBarCategoryAxis*>(axes.first());
    const QList<QAbstractSeries*> series = chart.series();
    if (axis == nullptr || series.isEmpty() || data.categories.isEmpty()) {
        return;
    }
    const bool keyed = !laidOut.key.isEmpty();
    const auto inKey = [&laidOut](const ShownText& text) {
        return std::any_of(laidOut.key.begin(), laidOut.key.end(),
                           [&text](const QGraphicsSimpleTextItem* item) { return item == text.item; });
    };
    const double plotBottom = chart.plotArea().bottom();
    const double room = chart.plotArea().width() / data.categories.size();
    int shown = 0;
    for (int i = 0; i < data.categories.size(); ++i) {
        const QString category = plain(data.categories.at(i));
        const QString label = keyed ? QString::number(i + 1) : category;
        const QString letters = unbroken(label);
        const double place = chart.mapToPosition(QPointF(i, 0), series.first()).x();
        bool named = false;
        for (const ShownText& text : texts) {
            const QString shownLetters = unbroken(text.text);
            if (keyed && inKey(text)) {
                named = named || shownLetters == unbroken(category);
                continue;
            }
            if (keyed && text.rect.top() < plotBottom - kTolerance) {
                continue; // the numbers stand under the plot
            }
            const bool whole = !letters.isEmpty() && shownLetters == letters;
            const bool shortened = shownLetters.endsWith(QChar(0x2026)) && letters.startsWith(shownLetters.chopped(1));
            shown += whole || shortened ? 1 : 0;
            // Where its letters stand, as a reader sees it, not where its line's box does.
            const double centre = (text.ink.isEmpty() ? text.rect : text.ink).center().x();
            if (whole && std::abs(centre - place) > std::max(2.0, room / 10)) {
                found << QStringLiteral("the category label ") + quoted(label) +
                             QStringLiteral(" stands %1 pt away from its place").arg(centre - place, 0, 'f', 1);
            }
        }
        if (keyed && !named) {
            found << QStringLiteral("the key does not name ") + quoted(category) + QStringLiteral(" whole");
        }
    }
    if (shown == 0) {
        found << QStringLiteral("no category label shows");
    }
}

void findAxesBelowZero(QChart& chart, const ChartData& data, QStringList& found)
{
    double lowest = 0;
    for (const QVector<double>& series : data.values) {
        for (double value : series) {
            lowest = std::min(lowest, value);
        }
    }
    if (!data.settings.automaticScale || lowest < 0) {
        return;
    }
    for (QAbstractAxis* abstract : chart.axes(Qt::Vertical)) {
        const auto* axis = qobject_cast<const QValueAxis*>(abstract);
        if (axis != nullptr && axis->min() < 0) {
            found
                << QStringLiteral("the value axis runs from %1, below zero, with no value below zero").arg(axis->min());
        }
    }
}

QString sharedColour(const QString& one, const QString& other, QRgb colour)
{
    return one + QStringLiteral(" and ") + other + QStringLiteral(" share the colour %1").arg(QColor(colour).name());
}

// Two slices of one colour where the palette has a colour for each, or neighbouring slices (the last
// and the first too) of one colour, which then read as one slice.
void findSharedSliceColours(const QPieSeries& pie, QStringList& found)
{
    const QList<QPieSlice*> slices = ChartPie::slices(pie);
    const auto name = [](const QPieSlice* slice) { return QStringLiteral("the slice ") + quoted(slice->label()); };
    const bool allApart = slices.size() <= ChartPalette::strongColours();
    for (int i = 0; i < slices.size(); ++i) {
        const QRgb colour = slices.at(i)->color().rgb();
        for (int j = 0; j < i; ++j) {
            const bool neighbours = j == i - 1 || (j == 0 && i == slices.size() - 1);
            if ((allApart || neighbours) && slices.at(j)->color().rgb() == colour) {
                found << sharedColour(name(slices.at(j)), name(slices.at(i)), colour);
            }
        }
    }
}

// Slices whose colour hides under the borders round them, as those of a pie of hundreds of readings
// drawn with wide white borders, which then reads as a white disc.
void findHiddenSlices(QChart& chart, QStringList& found)
{
    for (QAbstractSeries* series : chart.series()) {
        const auto* pie = qobject_cast<const QPieSeries*>(series);
        if (pie == nullptr) {
            continue;
        }
        const ChartGeometry::PieDisc disc = ChartGeometry::pieDisc(chart, *pie);
        const QList<QPieSlice*> slices = ChartPie::slices(*pie);
        int hidden = 0;
        for (qsizetype i = 0; i < slices.size(); ++i) {
            hidden += ChartGeometry::sliceShown(disc, slices, i) < kLeastShown ? 1 : 0;
        }
        if (hidden > 0) {
            found << QStringLiteral("%1 of the %2 slices hide under their borders").arg(hidden).arg(slices.size());
        }
    }
}

// A value label printing a number of more decimals than any entry takes (three), such as a mean
// of a day's readings printed as 21.6667: a number nobody entered.
void findUnenteredNumbers(QChart& chart, const ReportPainter::LaidOutChart& laidOut, QStringList& found)
{
    QStringList labels;
    for (const QGraphicsSimpleTextItem* label : laidOut.pointLabels + laidOut.barLabels) {
        labels << label->text();
    }
    for (QAbstractSeries* series : chart.series()) {
        if (const auto* pie = qobject_cast<const QPieSeries*>(series)) {
            for (const QPieSlice* slice : ChartPie::slices(*pie)) {
                labels << slice->label();
            }
        }
    }
    // A number alone, not a part of a date written with points between its numbers ("1.7.2025").
    const QString point = QRegularExpression::escape(QLocale().decimalPoint());
    const QRegularExpression tooFine(QStringLiteral("(?<![\\d%1])\\d+%1\\d{4,}(?!%1?\\d)").arg(point));
    for (const QString& label : std::as_const(labels)) {
        if (label.contains(tooFine)) {
            found << QStringLiteral("the value label ") + quoted(label) +
                         QStringLiteral(" prints more decimals than an entry has");
        }
    }
}

void findSharedColours(QChart& chart, QStringList& found)
{
    QVector<std::pair<QString, QRgb>> coloured;
    for (QAbstractSeries* series : chart.series()) {
        if (auto* pie = qobject_cast<QPieSeries*>(series)) {
            findSharedSliceColours(*pie, found);
        } else if (auto* bars = qobject_cast<QAbstractBarSeries*>(series)) {
            for (QBarSet* set : bars->barSets()) {
                coloured.append({QStringLiteral("the series ") + quoted(set->label()), set->color().rgb()});
            }
        } else if (auto* points = qobject_cast<QXYSeries*>(series)) {
            coloured.append({QStringLiteral("the series ") + quoted(points->name()), points->color().rgb()});
        }
    }
    for (int i = 0; i < coloured.size(); ++i) {
        for (int j = 0; j < i; ++j) {
            if (coloured.at(i).second == coloured.at(j).second) {
                found << sharedColour(coloured.at(j).first, coloured.at(i).first, coloured.at(i).second);
            }
        }
    }
}

void findStrayDepth(QChart& chart, const ChartData& data, const QSizeF& size, const QVector<ShownText>& texts,
                    QStringList& found)
{
    const QRectF depth = ChartDepth::extent(chart, data.settings.style);
    if (depth.isEmpty()) {
        return;
    }
    const QRectF frame = QRectF(QPointF(0, 0), size).adjusted(-kTolerance, -kTolerance, kTolerance, kTolerance);
    if (!frame.contains(depth)) {
        found << QStringLiteral("the depth reaches out of the chart's frame");
    }
    // The bars' own value labels stand in the plot, over the bars and their depth alike.
    const QList<QAbstractSeries*> series = chart.series();
    const bool pie = std::any_of(series.begin(), series.end(),
                                 [](QAbstractSeries* s) { return qobject_cast<QPieSeries*>(s) != nullptr; });
    for (const ShownText& text : texts) {
        if (overlap(depth, text.rect) && (pie || !chart.plotArea().contains(text.rect.center()))) {
            found << QStringLiteral("the depth runs over ") + quoted(text.text);
        }
    }
}

// A chart read for faults, with the room below it on its page.
struct CheckedChart
{
    const PageItem* item;
    double room;
    QStringList faults;
};

// Whether a chart prints as one read already: the same settings over the same values, in a box of
// one size with the same room below it.
bool printsAlike(const PageItem& a, double roomA, const CheckedChart& b)
{
    const ChartData& one = *a.chart;
    const ChartData& other = *b.item->chart;
    const auto settings = [](const ChartSettings& s) {
        return std::make_tuple(s.style, s.title, s.groupAxisTitle, s.dataAxisTitle, s.seriesAxisTitle,
                               s.secondDataAxisTitle, s.automaticScale, s.minimum, s.maximum, s.fontSize, s.legend,
                               s.valueLabels, s.percentLabels, s.markerShape, s.lineWidth, s.barGap, s.combine);
    };
    return a.rect.size() == b.item->rect.size() && roomA == b.room &&
           settings(one.settings) == settings(other.settings) && one.categories == other.categories &&
           one.rowCategories == other.rowCategories && one.seriesNames == other.seriesNames &&
           one.values == other.values;
}

} // namespace

// A label shortened with "…" in a chart that did not take all the room the page had for it.
QStringList shortenedWithRoom(const ReportPainter::LaidOutChart& laidOut, double roomHeight)
{
    QStringList found;
    if (laidOut.scene->sceneRect().height() >= roomHeight - kTolerance) {
        return found;
    }
    for (const ShownText& text : shownTexts(*laidOut.scene)) {
        if (text.text.contains(QChar(0x2026))) {
            found << quoted(text.text) +
                         QStringLiteral(" is shortened while the page has %1 pt of room below the chart")
                             .arg(roomHeight - laidOut.scene->sceneRect().height(), 0, 'f', 0);
        }
    }
    return found;
}

QStringList of(const ReportPainter::LaidOutChart& laidOut, const ChartData& chart)
{
    QChart& laid = *laidOut.chart;
    const QVector<ShownText> texts = shownTexts(*laidOut.scene);
    QStringList found;
    findCutAndCrowdedTexts(texts, found);
    findMissingGlyphs(texts, found);
    findTextsOutOfFrame(texts, laidOut.scene->sceneRect().size(), found);
    findStrayPointLabels(laid, laidOut, found);
    findStrayCategoryLabels(laid, chart, texts, laidOut, found);
    findAxesBelowZero(laid, chart, found);
    findSharedColours(laid, found);
    findHiddenSlices(laid, found);
    findUnenteredNumbers(laid, laidOut, found);
    findStrayDepth(laid, chart, laidOut.scene->sceneRect().size(), texts, found);
    return found;
}

QStringList of(const ChartData& chart, const QSizeF& size)
{
    return of(ReportPainter::layOutChart(chart, size), chart);
}

QStringList of(const RenderedReport& report)
{
    QStringList found;
    QVector<CheckedChart> checked; // a chart printed again alike (a sheet's on every page) is read once
    for (int p = 0; p < report.pages.size(); ++p) {
        for (const PageItem& item : report.pages.at(p).items) {
            if (item.kind != PageItem::Chart) {
                continue;
            }
            const QString where =
                QStringLiteral("page %1: the chart \"%2\": ").arg(p + 1).arg(item.chart->settings.title);
            const double room = ReportLayout::roomBelow(report.pages.at(p), item, report.printable.bottom());
            const qsizetype at =
                std::find_if(checked.cbegin(), checked.cend(),
                             [&](const CheckedChart& chart) { return printsAlike(item, room, chart); }) -
                checked.cbegin();
            if (at == checked.size()) {
                const ReportPainter::LaidOutChart laidOut =
                    ReportPainter::layOutChart(*item.chart, item.rect.size(), room);
                QStringList faults = of(laidOut, *item.chart);
                faults << shortenedWithRoom(laidOut, item.rect.height() + room);
                checked.append({&item, room, faults});
            }
            for (const QString& fault : checked.at(at).faults) {
                found << where + fault;
            }
        }
    }
    return found;
}

} // namespace Korvane::Reporting::ChartFaults
