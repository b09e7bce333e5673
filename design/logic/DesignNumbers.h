#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <optional>

namespace Korvane {

// Draws the number of a new design: from 1 to 999, one that the user's designs of the kind do not
// hold and that this draw has not given in its current round of 999 numbers (a number given to a
// design that was never saved is not given again within the round). When every number the user has
// free was given in the round, a new round begins. Each designer window keeps a draw of its own.
class DesignNumbers
{
public:
    static constexpr qint32 Largest = 999;

    // Returns a whole number from 0 to below the bound, each equally likely.
    using RandomSource = std::function<qint32(qint32 bound)>;

    explicit DesignNumbers(RandomSource random = {});

    // A number the held ones leave free; nothing when the user holds all 999.
    std::optional<qint32> next(const QSet<qint32>& held);

    // What the user is told when every number is held.
    static QString allHeldMessage();

private:
    RandomSource m_random;
    QSet<qint32> m_given; // the numbers given in this round
};

} // namespace Korvane
