/*
 * Breaks label texts into lines and measures them. Both ways of breaking first collapse runs of
 * white space, then leave the break points to TextBreaks; packedLines caps the number of lines,
 * while wrappedName lets it grow. Sizes come from a graphics text item and the letters' extent
 * from glyph outlines, so the two can differ for one text.
 */
#include "charts/labels/LabelText.h"

#include "text/TextBreaks.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QGraphicsSimpleTextItem>
#include <QRawFont>
#include <QTextLayout>

namespace Korvane::Reporting::ChartLabels {

QStringList packedLines(const QString& text, const QFontMetricsF& metrics, double width, int maxLines, bool* whole)
{
    QStringList lines;
    *whole = true;
    for (const QString& piece : TextBreaks::pieces(text.simplified())) {
        const QString joined = lines.isEmpty() ? piece : lines.last() + piece;
        // Measured without blanks at its ends, so that a trailing blank alone does not send a
        // piece to the next line.
        if (!lines.isEmpty() && metrics.horizontalAdvance(joined.trimmed()) <= width) {
            lines.last() = joined;
        } else if (lines.size() < maxLines) {
            lines << piece;
            *whole = *whole && metrics.horizontalAdvance(piece.trimmed()) <= width;
        } else {
            // There must be a line to run on in, so maxLines has to be at least 1.
            lines.last() = joined;
            *whole = false;
        }
    }
    for (QString& line : lines) {
        line = line.trimmed();
    }
    return lines;
}

QString wrappedName(const QString& name, const QFontMetricsF& metrics, double width)
{
    return TextBreaks::wrap(name.simplified(), metrics, width).join(QLatin1Char('\n'));
}

QSizeF shownSize(const QString& text, const QFont& font)
{
    QGraphicsSimpleTextItem shown(text);
    shown.setFont(font);
    return shown.boundingRect().size();
}

QRectF lettersOf(const QTextLayout& layout)
{
    QRectF letters;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QRawFont font = run.rawFont();
        const QVector<quint32> glyphs = run.glyphIndexes();
        const QVector<QPointF> positions = run.positions();
        for (int g = 0; g < glyphs.size(); ++g) {
            const QRectF glyph = font.boundingRect(glyphs.at(g));
            if (!glyph.isEmpty()) {
                // A glyph's box is relative to its own origin on the baseline, so the glyph's
                // place in the run and the layout's position are added.
                letters |= glyph.translated(positions.at(g) + layout.position());
            }
        }
    }
    return letters;
}

QRectF lettersOf(const QGraphicsSimpleTextItem& item)
{
    QString text = item.text();
    // QTextLayout breaks at a line separator, not at a newline character.
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(text, item.font());
    layout.beginLayout();
    double y = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout.endLayout();
    return lettersOf(layout);
}

} // namespace Korvane::Reporting::ChartLabels
