#include "text/TextBreaks.h"

#include <QFontMetricsF>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace Korvane::Reporting::TextBreaks {
namespace {

QVector<int> boundaries(QTextBoundaryFinder::BoundaryType type, const QString& text)
{
    QVector<int> found;
    QTextBoundaryFinder finder(type, text);
    for (qsizetype at = finder.toNextBoundary(); at > 0 && at < text.size(); at = finder.toNextBoundary()) {
        found << static_cast<int>(at);
    }
    return found;
}

// Where a word too long for a line is broken: the furthest place at which what comes before still
// fits, after a hyphen or a slash if one does, else between two letters; at least one letter.
int breakInsideWord(const QString& word, const QFontMetricsF& metrics, double width)
{
    const QVector<int> letters = boundaries(QTextBoundaryFinder::Grapheme, word);
    int fits = letters.isEmpty() ? static_cast<int>(word.size()) : letters.first();
    int afterMark = -1;
    for (const int at : letters) {
        if (metrics.horizontalAdvance(word.left(at)) > width) {
            break;
        }
        fits = at;
        const QChar before = word.at(at - 1);
        if (before == QLatin1Char('-') || before == QLatin1Char('/') || before == QChar(0x2010)) {
            afterMark = at;
        }
    }
    return afterMark > 0 ? afterMark : fits;
}

// The line without the blanks it ends in.
QString withoutTrailingBlanks(QString line)
{
    while (!line.isEmpty() && line.back().isSpace()) {
        line.chop(1);
    }
    return line;
}

void wrapParagraph(const QString& paragraph, const QFontMetricsF& metrics, double width, QStringList& lines)
{
    const auto fits = [&](const QString& line) {
        return metrics.horizontalAdvance(withoutTrailingBlanks(line)) <= width;
    };
    QString line;
    for (QString piece : pieces(paragraph)) {
        if (fits(line + piece)) {
            line += piece;
            continue;
        }
        if (!line.isEmpty()) {
            lines << withoutTrailingBlanks(line);
            line.clear();
        }
        while (!fits(piece)) {
            const int at = breakInsideWord(piece, metrics, width);
            lines << piece.left(at);
            piece = piece.mid(at);
        }
        line = piece;
    }
    if (!line.isEmpty() || lines.isEmpty()) {
        lines << withoutTrailingBlanks(line);
    }
}

} // namespace

QVector<int> opportunities(const QString& text)
{
    return boundaries(QTextBoundaryFinder::Line, text);
}

QStringList pieces(const QString& text)
{
    QStringList cut;
    int start = 0;
    for (const int at : opportunities(text)) {
        cut << text.mid(start, at - start);
        start = at;
    }
    if (start < text.size()) {
        cut << text.mid(start);
    }
    return cut;
}

QStringList wrap(const QString& text, const QFontMetricsF& metrics, double width)
{
    QStringList lines;
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        wrapParagraph(paragraph, metrics, width, lines);
    }
    return lines;
}

double narrowestWidth(const QString& text, const QFontMetricsF& metrics, int lines)
{
    // Wider lines never take more of them: the width is found by halving the span in which it lies,
    // from none to the widest paragraph on a line of its own.
    double fits = 0;
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        fits = std::max(fits, metrics.horizontalAdvance(paragraph));
    }
    double tooNarrow = 0;
    while (fits - tooNarrow > 0.1) {
        const double width = (fits + tooNarrow) / 2;
        (wrap(text, metrics, width).size() <= std::max(1, lines) ? fits : tooNarrow) = width;
    }
    return fits;
}

} // namespace Korvane::Reporting::TextBreaks
