#include "ChartLabelSizes.h"

#include <QFontMetricsF>

#include <algorithm>

namespace Korvane::Reporting {

namespace {

// A letter that may add up: a digit, letter, sign or mark of punctuation of the Latin or the common
// script, drawn by the font itself. Spaces, marks that combine, controls and other scripts (whose
// shaping joins or reorders letters) are always shaped with their text.
bool mayAddUp(QChar letter, const QFontMetricsF& metrics)
{
    const QChar::Script script = letter.script();
    const bool plain = letter.isLetterOrNumber() || letter.isPunct() || letter.isSymbol();
    return plain && !letter.isSurrogate() && (script == QChar::Script_Common || script == QChar::Script_Latin) &&
           metrics.inFont(letter);
}

} // namespace

ChartLabelSizes::ChartLabelSizes(const QFont& font)
{
    m_measure.setFont(font);
}

QSizeF ChartLabelSizes::of(const QString& text)
{
    auto known = m_sizes.constFind(text);
    if (known != m_sizes.constEnd()) {
        return *known;
    }
    QSizeF size;
    if (!text.isEmpty() && addsUp(text)) {
        double width = 0;
        for (const QChar letter : text) {
            width += m_advances.value(letter.unicode());
        }
        size = QSizeF(width, m_height);
    } else {
        size = shaped(text);
    }
    return *m_sizes.insert(text, size);
}

bool ChartLabelSizes::addsUp(const QString& text)
{
    return std::all_of(text.begin(), text.end(), [this](QChar letter) {
        return m_advances.contains(letter.unicode()) || (!m_apart.contains(letter.unicode()) && learn(letter));
    });
}

// Whether the letter adds up, shaped alone and beside each letter known to add up (and itself), on
// either side; remembered either way.
bool ChartLabelSizes::learn(QChar letter)
{
    const char16_t code = letter.unicode();
    bool adds = mayAddUp(letter, QFontMetricsF(m_measure.font()));
    const QSizeF alone = adds ? shaped(QString(letter)) : QSizeF();
    adds = adds && (m_height < 0 || alone.height() == m_height);
    for (auto other = m_advances.constBegin(); adds && other != m_advances.constEnd(); ++other) {
        const QChar beside(other.key());
        const double together = alone.width() + other.value();
        const QSizeF before = shaped(QString(letter) + beside);
        const QSizeF after = shaped(QString(beside) + letter);
        adds = before.width() == together && after.width() == together && before.height() == alone.height() &&
               after.height() == alone.height();
    }
    adds = adds && shaped(QString(letter) + letter).width() == 2 * alone.width();
    if (!adds) {
        m_apart.insert(code);
        return false;
    }
    m_height = alone.height();
    m_advances.insert(code, alone.width());
    return true;
}

QSizeF ChartLabelSizes::shaped(const QString& text)
{
    m_measure.setText(text);
    return m_measure.boundingRect().size();
}

} // namespace Korvane::Reporting
