#include "checks/MissingGlyphs.h"

#include <QFont>
#include <QGlyphRun>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QStringList>
#include <QTextBoundaryFinder>
#include <QTextLayout>

#include <algorithm>

namespace Korvane::Reporting::MissingGlyphs {
namespace {

bool invisible(char32_t character)
{
    switch (QChar::category(character)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Separator_Space:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        return QChar::isSpace(character);
    }
}

// True where the letter with its marks (a grapheme cluster), set alone in the font, prints glyphs
// the font or a fallback has, as the shaper lays it out: a mark the font composes with its letter is
// drawn, one it drops is not. Glyph 0 is a font's empty box.
bool drawn(const QString& cluster, const QFont& font)
{
    QTextLayout layout(cluster, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    for (const QGlyphRun& run : runs) {
        const QList<quint32> glyphs = run.glyphIndexes();
        if (std::find(glyphs.begin(), glyphs.end(), 0u) != glyphs.end()) {
            return false;
        }
    }
    return !runs.isEmpty();
}

bool allInvisible(const QString& cluster)
{
    const QList<uint> characters = cluster.toUcs4();
    return std::all_of(characters.begin(), characters.end(), invisible);
}

// The text's letters with their marks, each once (a grapheme cluster each).
QStringList clustersOf(const QString& text)
{
    QStringList clusters;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    for (qsizetype end = finder.toNextBoundary(); end >= 0; end = finder.toNextBoundary()) {
        if (end > start) {
            clusters << text.mid(start, end - start);
        }
        start = end;
    }
    return clusters;
}

// What is known of each font (by its key) and character; a page's texts share a few of each.
struct Known
{
    QMutex mutex;
    QHash<QString, QHash<QString, bool>> drawn;
};

Known& known()
{
    static Known kept;
    return kept;
}

} // namespace

QString in(const QString& text, const QFont& font)
{
    Known& cache = known();
    QMutexLocker lock(&cache.mutex);
    QHash<QString, bool>& ofFont = cache.drawn[font.key()];
    QStringList missing;
    for (const QString& cluster : clustersOf(text)) {
        if (allInvisible(cluster)) {
            continue;
        }
        auto found = ofFont.find(cluster);
        if (found == ofFont.end()) {
            found = ofFont.insert(cluster, drawn(cluster, font));
        }
        if (!found.value() && !missing.contains(cluster)) {
            missing << cluster;
        }
    }
    return missing.join(QString());
}

QString named(const QString& missing)
{
    QStringList names;
    for (const QString& cluster : clustersOf(missing)) {
        QStringList points;
        for (const char32_t character : cluster.toUcs4()) {
            points
                << QStringLiteral("U+") +
                       QString::number(static_cast<uint>(character), 16).toUpper().rightJustified(4, QLatin1Char('0'));
        }
        names << QStringLiteral("\"%1\" (%2)").arg(cluster, points.join(QLatin1Char(' ')));
    }
    return names.join(QStringLiteral(", "));
}

} // namespace Korvane::Reporting::MissingGlyphs
