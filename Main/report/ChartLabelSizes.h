#pragma once

#include <QFont>
#include <QGraphicsSimpleTextItem>
#include <QHash>
#include <QSet>
#include <QSizeF>
#include <QString>

namespace Korvane::Reporting {

// The size of each text as a value label in the font bounds it (a QGraphicsSimpleTextItem's bounding
// rectangle), each text measured once. Years of readings bring thousands of different numbers, and
// shaping each one is most of the time their labels take to place. A text whose letters the font draws
// each at its own advance, whatever stands beside it, is as wide as its letters added up and as high as
// any one of them: such letters are told apart once each, by shaping each alone and beside every other
// one (a font that kerns or joins two of them keeps them out), and only other texts are shaped whole.
class ChartLabelSizes
{
public:
    explicit ChartLabelSizes(const QFont& font);

    QSizeF of(const QString& text);

private:
    // Whether every letter of the text adds up, those not met before told apart now.
    bool addsUp(const QString& text);
    bool learn(QChar letter);
    QSizeF shaped(const QString& text);

    QGraphicsSimpleTextItem m_measure;
    QHash<QString, QSizeF> m_sizes;
    QHash<char16_t, double> m_advances; // the letters that add up, with their advances
    QSet<char16_t> m_apart;             // the letters that do not
    double m_height = -1;               // that of a line of letters that add up
};

} // namespace Korvane::Reporting
