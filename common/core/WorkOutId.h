#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QVariant>

#include <functional>
#include <vector>

namespace Korvane {

// Draws the occurrence number of a scheduled or logged workout: a random number from 1 to 999,999
// that this run has not issued yet and that no schedule or log table holds. Once every number has
// been issued in the run, a new round begins and only the tables guard the numbers in use. When
// random draws keep meeting numbers in use, the free numbers are counted out and one of them is
// drawn; when none is free, the draw fails with a clear message instead of searching forever.
class WorkOutIdGenerator
{
public:
    static constexpr qint32 Largest = 999999;

    // The random source returns a number from 1 to Largest.
    using RandomSource = std::function<qint32()>;

    // The numbers already in use: asked about one number at a time, and for all of them when
    // random draws keep meeting numbers in use.
    class NumbersInUse
    {
    public:
        virtual ~NumbersInUse() = default;
        virtual bool holds(qint32 id) const = 0;
        // Sets the position of every number in use (1 to Largest) in the list.
        virtual void mark(std::vector<bool>& taken) const = 0;
    };

    explicit WorkOutIdGenerator(RandomSource random = {});

    // The deliverable's one generator: every number the deliverable gives a workout is drawn here,
    // so that no two draws of a run can meet.
    static WorkOutIdGenerator& shared();

    // Over the six schedule and log tables of the connection.
    qint32 next(const QString& workoutKind, const QSqlDatabase& db);
    qint32 next(const QString& workoutKind, const NumbersInUse& inUse);

private:
    qint32 drawFromFree(const NumbersInUse& inUse);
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
