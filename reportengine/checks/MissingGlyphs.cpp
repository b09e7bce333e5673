#include "checks/MissingGlyphs.h"

#include <QFont>
#include <QGlyphRun>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QPainterPath>
#include <QRawFont>
#include <QSet>
#include <QStringList>
#include <QTextBoundaryFinder>
#include <QTextLayout>

#include <algorithm>
#include <utility>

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

// The letters written as one character that stand for a letter with marks, by the letter they are
// made on: "ờ", "ớ", "ỡ", "ơ" and "õ" under "o". The Latin, Greek and Cyrillic letters.
const QHash<char32_t, QList<char32_t>>& lettersByBase()
{
    static const QHash<char32_t, QList<char32_t>> letters = [] {
        QHash<char32_t, QList<char32_t>> byBase;
        for (const auto& [first, last] :
             {std::pair<char32_t, char32_t>{0x00C0, 0x024F}, {0x0370, 0x04FF}, {0x1E00, 0x1FFF}}) {
            for (char32_t character = first; character <= last; ++character) {
                const QString decomposed = QString::fromUcs4(&character, 1).normalized(QString::NormalizationForm_D);
                if (decomposed.size() > 1 && QChar::isLetter(character)) {
                    byBase[decomposed.at(0).unicode()] << character;
                }
            }
        }
        return byBase;
    }();
    return letters;
}

// The marks of a letter written as one character: "ờ" has the horn and the grave.
QSet<QChar> marksOf(const QString& decomposed)
{
    QSet<QChar> marks;
    for (qsizetype at = 1; at < decomposed.size(); ++at) {
        marks.insert(decomposed.at(at));
    }
    return marks;
}

// True where the font draws the letter with marks with the glyph, or the very outline, it draws another
// letter of the same base by, one that does not have fewer of its marks: "ỡ" drawn as "õ", which has
// lost the horn, and "ờ" drawn as "ớ", where one of the two prints wrong and both are named. A drawing
// loses marks but makes none up: "õ" drawn as "ỡ" is the fault of "ỡ" alone.
bool drawnAsAnother(const QString& cluster, const QGlyphRun& run)
{
    const QString composed = cluster.normalized(QString::NormalizationForm_C);
    const QList<uint> characters = composed.toUcs4();
    const QList<quint32> glyphs = run.glyphIndexes();
    if (characters.size() != 1 || glyphs.size() != 1) {
        return false;
    }
    const QString decomposed = composed.normalized(QString::NormalizationForm_D);
    const QSet<QChar> marks = marksOf(decomposed);
    const QRawFont font = run.rawFont();
    const QPainterPath outline = font.pathForGlyph(glyphs.constFirst());
    for (const char32_t other : lettersByBase().value(decomposed.at(0).unicode())) {
        if (other == characters.constFirst() || !font.supportsCharacter(other)) {
            continue;
        }
        const QString letter = QString::fromUcs4(&other, 1);
        const QSet<QChar> itsMarks = marksOf(letter.normalized(QString::NormalizationForm_D));
        if (itsMarks.contains(marks)) {
            continue; // the other letter's fault, if any
        }
        const QList<quint32> its = font.glyphIndexesForString(letter);
        if (!its.isEmpty() &&
            (its.constFirst() == glyphs.constFirst() || font.pathForGlyph(its.constFirst()) == outline)) {
            return true;
        }
    }
    return false;
}

// True where the letter with its marks (a grapheme cluster), set alone in the font, prints glyphs
// the font or a fallback has, as the shaper lays it out: a mark the font composes with its letter is
// drawn, one it drops is not, and a letter the font draws as another is not. Glyph 0 is a font's empty
// box.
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
    return !runs.isEmpty() && !(runs.size() == 1 && drawnAsAnother(cluster, runs.constFirst()));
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
