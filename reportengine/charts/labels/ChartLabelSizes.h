#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QGraphicsSimpleTextItem>
#include <QHash>
#include <QSizeF>
#include <QString>

#include <array>
#include <vector>

namespace Korvane::Reporting {

// The size of each text as a label in the font bounds it (a QGraphicsSimpleTextItem's bounding
// rectangle), each text measured once. Years of readings bring thousands of different numbers and
// dates, and shaping each one is most of the time their labels take. A line of letters the font draws
// one by one, none of its pairs kerned or joined (nor its threes with a letter among them, which a
// ligature may join), is as wide as its letters' advances added up (and as far as its last letter
// reaches beyond its own), and as high as any one of them: each letter is shaped once alone and each
// such pair and three once together, and only texts with other letters, pairs or threes are shaped
// whole.
class ChartLabelSizes
{
public:
    explicit ChartLabelSizes(const QFont& font);

    QSizeF of(const QString& text);
    // The same, not remembered: for texts each measured once, such as thousands of different dates.
    QSizeF once(const QString& text);

private:
    // A letter's advance, and how far it reaches alone, as its line measures it; a negative advance for
    // a letter shaped with its text.
    struct Letter
    {
        bool known = false;
        double advance = -1;
        double reach = 0;
    };

    // The text's width as its letters add up; negative where they do not.
    double addedUp(const QString& text);
    const Letter& letter(QChar letter);
    Letter learn(QChar letter);
    // Whether the letters (two or three, each of which adds up) side by side are as wide as each alone,
    // measured where the font rounds no adjustment away.
    bool addsUp(QChar first, QChar second);
    bool addsUp(QChar first, QChar second, QChar third);
    // The same for letters not in the tables, measured once by their key.
    bool rememberedAddsUp(quint64 key, const QString& letters);
    bool measuredAddsUp(const QString& letters);
    QSizeF shaped(const QString& text);

    // The letters of the first codes (digits, signs, Latin letters and the space) and their pairs in
    // tables, the others by their codes, each letter 16 bits of a key.
    static constexpr char16_t kTabled = 128;

    QFontMetricsF m_metrics;
    QFontMetricsF m_unrounded; // whose pairs are measured
    QGraphicsSimpleTextItem m_measure;
    QHash<QString, QSizeF> m_sizes;
    std::array<Letter, kTabled> m_tabled;
    QHash<char16_t, Letter> m_letters;
    std::vector<signed char> m_tabledPairs; // 0 not measured, 1 adds up, -1 does not
    QHash<quint64, bool> m_runs;
    double m_height = -1; // that of a line of letters that add up
};

} // namespace Korvane::Reporting
