#include "DesignNumbers.h"

#include <QRandomGenerator>

namespace Korvane {
namespace {

QList<qint32> freeNumbers(const QSet<qint32>& held, const QSet<qint32>& given)
{
    QList<qint32> numbers;
    for (qint32 number = 1; number <= DesignNumbers::Largest; ++number) {
        if (!held.contains(number) && !given.contains(number)) {
            numbers.append(number);
        }
    }
    return numbers;
}

} // namespace

DesignNumbers::DesignNumbers(RandomSource random) : m_random(std::move(random))
{
    if (!m_random) {
        m_random = [](qint32 bound) { return static_cast<qint32>(QRandomGenerator::global()->bounded(bound)); };
    }
}

std::optional<qint32> DesignNumbers::next(const QSet<qint32>& held)
{
    QList<qint32> candidates = freeNumbers(held, m_given);
    if (candidates.isEmpty()) {
        m_given.clear();
        candidates = freeNumbers(held, m_given);
        if (candidates.isEmpty()) {
            return std::nullopt;
        }
    }
    const qint32 number = candidates.at(m_random(static_cast<qint32>(candidates.size())));
    m_given.insert(number);
    if (m_given.size() == Largest) {
        m_given.clear();
    }
    return number;
}

QString DesignNumbers::allHeldMessage()
{
    return QStringLiteral("All 999 design numbers of this kind of workout are in use. Please delete a design you no "
                          "longer need before you create a new one.");
}

} // namespace Korvane
