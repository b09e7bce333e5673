#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QVariant>

#include <functional>
#include <vector>

namespace Korvane {

// Draws the occurrence number of a scheduled or logged workout: a random number from 1 to 999,999
// that this run has not issued yet and that no schedule or log table holds. When random draws keep
// meeting numbers in use, the free numbers are counted out and one of them is drawn; when none is
// free, the draw fails with a clear message instead of searching forever.
class WorkOutIdGenerator
{
public:
    static constexpr qint32 Largest = 999999;

    // The random source returns a number from 1 to Largest.
    using RandomSource = std::function<qint32()>;

    explicit WorkOutIdGenerator(RandomSource random = {});

    qint32 next(const QString& workoutKind, const QSqlDatabase& db);

private:
    bool inUse(qint32 id, const QSqlDatabase& db) const;
    qint32 drawFromFree(const QSqlDatabase& db);
    void issue(qint32 id);

    RandomSource m_random;
    std::vector<bool> m_issued;
    qint32 m_issuedCount = 0;
};

} // namespace Korvane

namespace Korvane::modInterfaceGlobals {

// The deliverable's generator over its shared connection, in the standard error frame; after a
// cancelled failure the result is empty.
QVariant WorkOutId(const QString& workoutKind);

} // namespace Korvane::modInterfaceGlobals
