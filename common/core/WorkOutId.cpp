#include "WorkOutId.h"

#include "AppError.h"
#include "Database.h"
#include "Deliverable.h"
#include "ErrorFrame.h"

#include <QRandomGenerator>
#include <QSqlQuery>

#include <array>

namespace Korvane {
namespace {

struct IdColumn
{
    const char* table;
    const char* column;
};

// Every table that holds occurrence numbers: the three schedules and the three logs.
constexpr std::array<IdColumn, 6> kIdColumns{{
    {"WorkOutSchedule", "Schedule_Log"},
    {"CardioSchedule", "CardioSchedule_Log"},
    {"StretchingSchedule", "StretchingSchedule_Log"},
    {"ExersiseLog", "Exersise_WorkOutId"},
    {"CardioLog", "Cardio_WorkOutId"},
    {"StretchingLog", "Stretching_WorkOutId"},
}};

// Random draws tried before the free numbers are counted out.
constexpr int kRandomAttempts = 64;

bool isWorkoutKind(const QString& kind)
{
    for (const char* known : {"Weights", "Cardio", "Stretching"}) {
        if (kind.compare(QLatin1String(known), Qt::CaseInsensitive) == 0) {
            return true;
        }
    }
    return false;
}

// The numbers the six tables of a connection hold.
class TableNumbers : public WorkOutIdGenerator::NumbersInUse
{
public:
    explicit TableNumbers(const QSqlDatabase& db) : m_db(db) {}

    bool holds(qint32 id) const override
    {
        for (const IdColumn& c : kIdColumns) {
            const QString sql = QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ? LIMIT 1")
                                    .arg(QLatin1String(c.table), QLatin1String(c.column));
            if (Sql::exec(sql, {id}, m_db).next()) {
                return true;
            }
        }
        return false;
    }

    void mark(std::vector<bool>& taken) const override
    {
        for (const IdColumn& c : kIdColumns) {
            Sql::Query used = Sql::exec(QStringLiteral("SELECT DISTINCT %1 FROM %2 WHERE %1 BETWEEN 1 AND ?")
                                            .arg(QLatin1String(c.column), QLatin1String(c.table)),
                                        {WorkOutIdGenerator::Largest}, m_db);
            while (used.next()) {
                taken[used.value(0).toInt()] = true;
            }
        }
    }

private:
    QSqlDatabase m_db;
};

} // namespace

WorkOutIdGenerator::WorkOutIdGenerator(RandomSource random) : m_random(std::move(random))
{
    if (!m_random) {
        m_random = [] { return static_cast<qint32>(QRandomGenerator::global()->bounded(1, Largest + 1)); };
    }
}

WorkOutIdGenerator& WorkOutIdGenerator::shared()
{
    static WorkOutIdGenerator generator;
    return generator;
}

qint32 WorkOutIdGenerator::next(const QString& workoutKind, const QSqlDatabase& db)
{
    return next(workoutKind, TableNumbers(db));
}

qint32 WorkOutIdGenerator::next(const QString& workoutKind, const NumbersInUse& inUse)
{
    if (!isWorkoutKind(workoutKind)) {
        throw AppError(
            ErrorNumber::InvalidPropertyValue,
            QStringLiteral("'%1' is not a kind of workout (Weights, Cardio or Stretching).").arg(workoutKind));
    }
    if (m_issued.empty()) {
        m_issued.assign(Largest + 1, false);
    }
    for (int attempt = 0; attempt < kRandomAttempts; ++attempt) {
        const qint32 id = m_random();
        if (id >= 1 && id <= Largest && !m_issued[id] && !inUse.holds(id)) {
            issue(id);
            return id;
        }
    }
    const qint32 id = drawFromFree(inUse);
    issue(id);
    return id;
}

qint32 WorkOutIdGenerator::drawFromFree(const NumbersInUse& inUse)
{
    std::vector<bool> taken = m_issued;
    inUse.mark(taken);
    std::vector<qint32> free;
    for (qint32 id = 1; id <= Largest; ++id) {
        if (!taken[id]) {
            free.push_back(id);
        }
    }
    if (free.empty()) {
        throw AppError(ErrorNumber::OutOfIdentifiers,
                       QStringLiteral("Every workout number from 1 to 999999 is in use. Delete scheduled or logged "
                                      "workouts that are no longer needed, then try again."));
    }
    return free[static_cast<size_t>(m_random() - 1) % free.size()];
}

void WorkOutIdGenerator::issue(qint32 id)
{
    m_issued[id] = true;
    // A full round of numbers has been issued: the next round starts with none, and the tables alone
    // guard the numbers in use.
    if (++m_issuedCount == Largest) {
        m_issued.assign(Largest + 1, false);
        m_issuedCount = 0;
    }
}

} // namespace Korvane

namespace Korvane::modInterfaceGlobals {

QVariant WorkOutId(const QString& workoutKind)
{
    ErrorFrame frame(Deliverable::pick(QStringLiteral("modInterfaceGlobals"),
                                       QStringLiteral("modInterfaceGlobals(Des.dll)"),
                                       QStringLiteral("modInterfaceGlobals(Ent.dll)")),
                     QStringLiteral("WorkOutId"));
    QVariant id;
    frame.run([&] {
        id = frame.step([&] { return WorkOutIdGenerator::shared().next(workoutKind, Database::connection()); });
    });
    return id;
}

} // namespace Korvane::modInterfaceGlobals
