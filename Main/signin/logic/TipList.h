#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace Korvane {

// The tips of the day: one tip per line of the tips file beside the program.
class TipList
{
public:
    // Reads every line of the file; false (and nothing read) when there is no such file.
    bool load(const QString& path);

    // Draws a tip at random, every tip equally likely; the number from 1, or 1 with no tips.
    int drawNumber(const std::function<int(int bound)>& random) const;
    // The tip's text; empty for a number without a tip.
    QString tip(int number) const;
    int count() const { return static_cast<int>(m_tips.size()); }

    // What shows instead of a tip when the file is missing.
    static QString missingFileText(const QString& fileName);

private:
    QStringList m_tips;
};

} // namespace Korvane
