#include "charts/labels/ChartLabelSizes.h"

namespace Korvane::Reporting {

namespace {

// A letter that may add up: a digit, letter, sign, mark of punctuation or space of the Latin or the
// common script, drawn by the font itself. Marks that combine, controls, line breaks and other scripts
// (whose shaping joins or reorders letters) are always shaped with their text.
bool mayAddUp(QChar letter, const QFontMetricsF& metrics)
{
    const QChar::Script script = letter.script();
    const bool plain = letter.isLetterOrNumber() || letter.isPunct() || letter.isSymbol() || letter == u' ';
    return plain && !letter.isSurrogate() && (script == QChar::Script_Common || script == QChar::Script_Latin) &&
           metrics.inFont(letter);
}

quint64 keyOf(std::initializer_list<QChar> letters)
{
    quint64 key = 0;
    for (const QChar letter : letters) {
        key = key << 16 | letter.unicode();
    }
    return key;
}

// The font at a size where every adjustment its pairs of letters make shows whole: at a small size, and
// hinted, a kerned pair may measure as wide as its letters apart and still narrow a longer text.
QFont unrounded(QFont font)
{
    font.setPixelSize(2048);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

} // namespace

ChartLabelSizes::ChartLabelSizes(const QFont& font)
    : m_metrics(font), m_unrounded(unrounded(font)), m_tabledPairs(kTabled * kTabled, 0)
{
    m_measure.setFont(font);
}

QSizeF ChartLabelSizes::of(const QString& text)
{
    auto known = m_sizes.constFind(text);
    if (known != m_sizes.constEnd()) {
        return *known;
    }
    return *m_sizes.insert(text, once(text));
}

QSizeF ChartLabelSizes::once(const QString& text)
{
    const double width = addedUp(text);
    return width >= 0 ? QSizeF(width, m_height) : shaped(text);
}

double ChartLabelSizes::addedUp(const QString& text)
{
    // A line's width leaves out the spaces that end it; one that starts with spaces is shaped too.
    if (text.isEmpty() || text.front() == u' ' || text.back() == u' ') {
        return -1;
    }
    double width = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const double alone = letter(text.at(i)).advance;
        if (alone < 0 || (i > 0 && !addsUp(text.at(i - 1), text.at(i))) ||
            (i > 1 && !addsUp(text.at(i - 2), text.at(i - 1), text.at(i)))) {
            return -1;
        }
        width += alone;
    }
    // A line is as wide as its letters' advances, and as far as its last letter reaches beyond its own.
    const Letter& last = letter(text.back());
    return width - last.advance + last.reach;
}

const ChartLabelSizes::Letter& ChartLabelSizes::letter(QChar letter)
{
    Letter& found = letter.unicode() < kTabled ? m_tabled[letter.unicode()] : m_letters[letter.unicode()];
    if (!found.known) {
        found = learn(letter);
    }
    return found;
}

ChartLabelSizes::Letter ChartLabelSizes::learn(QChar letter)
{
    Letter learnt;
    learnt.known = true;
    if (mayAddUp(letter, m_metrics)) {
        // A line of letters of the font is as high as any one of them (a space alone is no line).
        const QSizeF alone = letter == u' ' ? QSizeF(0, m_height) : shaped(QString(letter));
        if (m_height < 0 || alone.height() == m_height) {
            m_height = alone.height();
            learnt.advance = m_metrics.horizontalAdvance(QString(letter));
            learnt.reach = alone.width();
        }
    }
    return learnt;
}

bool ChartLabelSizes::addsUp(QChar first, QChar second)
{
    if (first.unicode() < kTabled && second.unicode() < kTabled) {
        signed char& known = m_tabledPairs[first.unicode() * kTabled + second.unicode()];
        if (known == 0) {
            known = measuredAddsUp(QString(first) + second) ? 1 : -1;
        }
        return known > 0;
    }
    return rememberedAddsUp(keyOf({first, second}), QString(first) + second);
}

bool ChartLabelSizes::addsUp(QChar first, QChar second, QChar third)
{
    if (!first.isLetter() && !second.isLetter() && !third.isLetter()) {
        return true; // digits and signs kern in pairs, and join in no ligature
    }
    return rememberedAddsUp(keyOf({first, second, third}), QString(first) + second + third);
}

bool ChartLabelSizes::rememberedAddsUp(quint64 key, const QString& letters)
{
    auto known = m_runs.constFind(key);
    if (known == m_runs.constEnd()) {
        known = m_runs.insert(key, measuredAddsUp(letters));
    }
    return *known;
}

bool ChartLabelSizes::measuredAddsUp(const QString& letters)
{
    double alone = 0;
    for (const QChar each : letters) {
        alone += m_unrounded.horizontalAdvance(QString(each));
    }
    return m_unrounded.horizontalAdvance(letters) == alone;
}

QSizeF ChartLabelSizes::shaped(const QString& text)
{
    m_measure.setText(text);
    return m_measure.boundingRect().size();
}

} // namespace Korvane::Reporting
