#include "MissingGlyphs.h"

#include <QFont>
#include <QGlyphRun>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QStringList>
#include <QTextLayout>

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

// True where the character, set alone in the font, prints a glyph the font or a fallback has: glyph
// 0 is a font's empty box.
bool drawn(char32_t character, const QFont& font)
{
    QTextLayout layout(QString::fromUcs4(&character, 1), font);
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

// What is known of each font (by its key) and character; a page's texts share a few of each.
struct Known
{
    QMutex mutex;
    QHash<QString, QHash<char32_t, bool>> drawn;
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
    QHash<char32_t, bool>& ofFont = cache.drawn[font.key()];
    QString missing;
    for (const char32_t character : text.toUcs4()) {
        if (invisible(character)) {
            continue;
        }
        auto found = ofFont.find(character);
        if (found == ofFont.end()) {
            found = ofFont.insert(character, drawn(character, font));
        }
        const QString letter = QString::fromUcs4(&character, 1);
        if (!found.value() && !missing.contains(letter)) {
            missing += letter;
        }
    }
    return missing;
}

QString named(const QString& missing)
{
    QStringList names;
    for (const char32_t character : missing.toUcs4()) {
        names << QStringLiteral("\"%1\" (U+%2)")
                     .arg(QString::fromUcs4(&character, 1), QString::number(static_cast<uint>(character), 16)
                                                                .toUpper()
                                                                .rightJustified(4, QLatin1Char('0')));
    }
    return names.join(QStringLiteral(", "));
}

} // namespace Korvane::Reporting::MissingGlyphs
