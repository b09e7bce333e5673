#include "HistoryLoad.h"

#include "HistorySchedule.h"
#include "HistoryWorkTables.h"

#include "core/Database.h"
#include "core/Helpers.h"
#include "core/KeptConnection.h"
#include "core/MemoryReturn.h"
#include "core/SystemFormats.h"

#include <QElapsedTimer>
#include <QScopeGuard>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QThread>

#include <algorithm>
#include <array>
#include <atomic>
#include <exception>
#include <future>
#include <vector>

namespace Korvane::History {
namespace {

// Adds the time since its last change of phase to the phase it was in, when it keeps a split.
class PhaseClock
{
public:
    using Phase = qint64 Split::*;

    explicit PhaseClock(Split* split) : m_split(split)
    {
        if (m_split != nullptr) {
            m_timer.start();
        }
    }

    void to(Phase phase)
    {
        if (m_split == nullptr) {
            return;
        }
        const qint64 now = m_timer.nsecsElapsed();
        if (m_phase != nullptr) {
            m_split->*m_phase += now - m_last;
        }
        m_last = now;
        m_phase = phase;
    }

private:
    Split* m_split;
    QElapsedTimer m_timer;
    qint64 m_last = 0;
    Phase m_phase = nullptr;
};

// An entry with the digits of its date and time, which order it quickly.
struct Ordered
{
    const Entry* entry;
    qint64 date;
    qint64 time;
};

Ordered ordered(const Entry& entry)
{
    return {&entry, entry.dateDigits, entry.timeDigits};
}

// Whether `a` comes before `b` in the chronological order: by date, then by time, as the database
// orders texts.
bool comesBefore(const Ordered& a, const Ordered& b)
{
    const int dates = inCodePointOrder(a.entry->date, a.date, b.entry->date, b.date);
    return dates != 0 ? dates < 0 : inCodePointOrder(a.entry->time, a.time, b.entry->time, b.time) < 0;
}

// A run's entries in the chronological order, those of one date and time in the order read.
using EntryOrder = std::vector<Ordered>;

EntryOrder byDateAndTime(const Run& run)
{
    EntryOrder order;
    order.reserve(std::size_t(run.size()));
    for (const Entry& entry : run) {
        order.push_back(ordered(entry));
    }
    if (!std::is_sorted(order.begin(), order.end(), comesBefore)) {
        std::stable_sort(order.begin(), order.end(), comesBefore);
    }
    return order;
}

// An empty text with room for `length` characters: the text of decades of history is many megabytes, written at once.
QString reservedText(qsizetype length)
{
    QString text;
    text.reserve(length);
    MemoryReturn::mapInLargePages(text.data(), std::size_t(text.capacity()) * sizeof(QChar));
    return text;
}

// The entries of a chronological history by date and time, entries of one date and time in the order
// of their runs and in the order read, as the work table reads them back: the runs' orders merged
// pairwise, an earlier run's entries first; nothing when there is no entry.
std::optional<QString> chronologicalText(std::vector<EntryOrder> orders)
{
    while (orders.size() > 1) {
        std::vector<EntryOrder> merged;
        for (std::size_t first = 0; first < orders.size(); first += 2) {
            if (first + 1 == orders.size()) {
                merged.push_back(std::move(orders[first]));
                break;
            }
            EntryOrder both;
            both.reserve(orders[first].size() + orders[first + 1].size());
            std::merge(orders[first].begin(), orders[first].end(), orders[first + 1].begin(), orders[first + 1].end(),
                       std::back_inserter(both), comesBefore);
            merged.push_back(std::move(both));
        }
        orders = std::move(merged);
    }
    if (orders.empty() || orders.front().empty()) {
        return std::nullopt;
    }
    qsizetype length = 0;
    for (const Ordered& each : orders.front()) {
        length += each.entry->text.size();
    }
    QString text = reservedText(length);
    for (const Ordered& each : orders.front()) {
        text += each.entry->text;
    }
    return text;
}

// The entries of a grouped history: each run's, in the order of the runs.
QString groupedText(const std::vector<Run>& runs)
{
    qsizetype length = 0;
    for (const Run& run : runs) {
        for (const Entry& entry : run) {
            length += entry.text.size();
        }
    }
    QString text = reservedText(length);
    for (const Run& run : runs) {
        for (const Entry& entry : run) {
            text += entry.text;
        }
    }
    return text;
}

bool flagOn(const QVariant& flag)
{
    return modInterfaceGlobals::ConvertNull(flag, 1).toDouble() == 1.0;
}

// The SELECT of records(), with its values. The records come as the index of the user's dates gives them, each with
// its place in the order stored, and are put back in that order in memory: an ORDER BY would have SQLite sort every
// record whole, in a temporary file once they outgrow the connection's cache, which decades of records do.
std::pair<QString, QVariantList> recordsSelect(const Section& section, const SectionTable& table, qint32 user,
                                               const Span& span)
{
    const QString prefix = QLatin1String(table.prefix);
    const QString date = prefix + QLatin1String(section.date);
    QString sql =
        QStringLiteral("SELECT rowid AS %1, * FROM %2 WHERE %3 = ?")
            .arg(QLatin1String(StoredOrderColumn), QLatin1String(table.name), prefix + QLatin1String(section.owner));
    QVariantList values{user};
    if (span.range) {
        sql += QStringLiteral(" AND %1 >= ? AND %1 <= ?").arg(date);
        values << SystemFormats::isoDate(span.from) << SystemFormats::isoDate(span.to);
    }
    if (*section.condition != '\0') {
        sql += QStringLiteral(" AND ") + QLatin1String(section.condition);
    }
    return {sql, values};
}

// The run's entries in the order their records were stored, by each one's place (`stored`, in the order read); a run
// read in that order already, as records stored day by day are, is left as it is.
Run inStoredOrder(Run run, const std::vector<qint64>& stored)
{
    if (std::is_sorted(stored.begin(), stored.end())) {
        return run;
    }
    std::vector<std::size_t> order(stored.size());
    for (std::size_t at = 0; at < order.size(); ++at) {
        order[at] = at;
    }
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return stored[a] < stored[b]; });
    Run sorted;
    sorted.reserve(run.size());
    for (const std::size_t at : order) {
        sorted.append(std::move(run[qsizetype(at)]));
    }
    return sorted;
}

// The section's entries, from the first of its tables that has records of the user in the span.
Run readSection(const QSqlDatabase& db, const Section& section, qint32 user, const Span& span, Form form,
                ShownForms& forms, PhaseClock& clock)
{
    Run run;
    for (const SectionTable& table : section.tables) {
        clock.to(&Split::queries);
        const auto [select, values] = recordsSelect(section, table, user, span);
        // Only the columns the entries show are read of each record.
        Sql::Rows rows(select, values, db);
        if (!rows.next()) {
            continue;
        }
        const EntryForm entry(section, table, form, rows);
        std::vector<qint64> stored;
        do {
            stored.push_back(rows.value(0).toLongLong());
            clock.to(&Split::text);
            run.append(entry.entry(rows, forms));
            clock.to(&Split::queries);
        } while (rows.next());
        clock.to(&Split::text);
        return inStoredOrder(std::move(run), stored);
    }
    return run;
}

// The scheduled workouts, one entry per date and time: a heading, a line per workout, an empty line.
Run scheduleEntries(const QList<ScheduledRow>& rows, ShownForms& forms)
{
    Run run;
    const auto key = [](const ScheduledRow& row) {
        return std::pair{row.at(0).toString().trimmed(), row.at(1).toString().trimmed()};
    };
    for (qsizetype first = 0; first < rows.size();) {
        const ScheduledRow& heading = rows.at(first);
        Entry entry = forms.entry(heading.at(0), heading.at(1),
                                  scheduleHeading(heading.at(0), heading.at(1), heading.at(2), forms));
        const auto group = key(heading);
        qsizetype row = first;
        do {
            entry.text += scheduleLine(rows.at(row).at(3), rows.at(row).at(4), rows.at(row).at(5), forms);
            ++row;
        } while (row < rows.size() && key(rows.at(row)) == group);
        entry.text += QLatin1String(LineBreak);
        run.append(std::move(entry));
        first = row;
    }
    return run;
}

// The user's display profile of the name, if there is one.
std::optional<QSqlRecord> profileRow(const QSqlDatabase& db, qint32 user, const QString& profile)
{
    Sql::Query row = Sql::exec(QStringLiteral("SELECT * FROM Display_Options WHERE Option_TraineeId = ? AND "
                                              "Option_Profile = ? ORDER BY Option_Id LIMIT 1"),
                               {user, profile}, db);
    if (!row.next()) {
        return std::nullopt;
    }
    return row.record();
}

// What a load reads: the runs of the order whose flag the profile has on, and the order they are read
// in: the schedule's first, as its rows take longest, then the record sections.
struct LoadPlan
{
    LoadPlan(const QSqlRecord& profile, Order order, qint32 user, const Span& span)
        : user(user), span(span), form(formOf(order, span.range)), chronological(order == Order::Chronological)
    {
        for (const char* flag : runOrder(order)) {
            if (flagOn(profile.value(QLatin1String(flag)))) {
                runs.append(flag);
            }
        }
        scheduleRun = runs.indexOf(ScheduleFlag);
        if (scheduleRun >= 0) {
            readOrder.append(scheduleRun);
        }
        for (qsizetype run = 0; run < runs.size(); ++run) {
            if (run != scheduleRun) {
                readOrder.append(run);
            }
        }
    }

    qint32 user;
    Span span;
    Form form;
    bool chronological;
    QList<const char*> runs;
    qsizetype scheduleRun; // -1: the schedule is not shown
    QList<qsizetype> readOrder;
};

// The connections that read beside the load's own, kept from one load to the next.
std::array<Database::KeptConnection, 3>& readers()
{
    static std::array<Database::KeptConnection, 3> kept;
    return kept;
}

// The threads that read beside the load's own: one for each core the process may run on besides the
// one of the load's thread, up to three. More readers than cores only add work: each connection reads
// its pages and works out its dates anew.
qsizetype threadsBeside()
{
    return std::clamp<qsizetype>(QThread::idealThreadCount() - 1, 0, qsizetype(readers().size()));
}

// What a load read: every run's entries, and for a chronological history each run's chronological order.
struct ReadRuns
{
    std::vector<Run> entries;
    std::vector<EntryOrder> orders;
};

// Every run's entries, read on `db` and on the connections and threads beside it, each
// thread taking the next run not yet taken in the plan's order, and handed to the work tables as soon as
// it is read. In a chronological history each run is ordered on the thread that read it. A failure
// reaches the caller once the other threads are done.
ReadRuns readRuns(const QSqlDatabase& db, const LoadPlan& plan, WorkTables& tables, PhaseClock& clock)
{
    const qsizetype kThreadsBeside = threadsBeside();
    ReadRuns read{std::vector<Run>(plan.runs.size()),
                  std::vector<EntryOrder>(plan.chronological ? plan.runs.size() : 0)};
    std::vector<Run>& entries = read.entries;
    const QList<qsizetype>& queue = plan.readOrder;
    std::atomic<qsizetype> next{0};
    const auto readQueued = [&](const QSqlDatabase& on, PhaseClock& phases) {
        ShownForms forms;
        // A failure leaves the runs not yet taken to nobody.
        const auto stopOnFailure = qScopeGuard([&] {
            if (std::uncaught_exceptions() > 0) {
                next = queue.size();
            }
        });
        for (qsizetype at = next++; at < queue.size(); at = next++) {
            const qsizetype run = queue.at(at);
            if (run == plan.scheduleRun) {
                phases.to(&Split::queries);
                const QList<ScheduledRow> rows = tables.scheduleRows();
                phases.to(&Split::text);
                entries[run] = scheduleEntries(rows, forms);
            } else {
                entries[run] =
                    readSection(on, section(plan.runs.at(run)), plan.user, plan.span, plan.form, forms, phases);
            }
            tables.add(run, entries[run]);
            if (plan.chronological) {
                read.orders[run] = byDateAndTime(entries[run]);
            }
        }
    };
    std::vector<std::future<void>> beside;
    for (int thread = 0; thread < std::min<qsizetype>(kThreadsBeside, queue.size() - 1); ++thread) {
        Database::KeptConnection* reader = &readers().at(std::size_t(thread));
        beside.push_back(reader->run([&, reader, path = db.databaseName()] {
            PhaseClock untimed(nullptr);
            const QSqlDatabase connection = reader->connection(path);
            // Each load's commit leaves the pages read before stale: a small cache serves.
            Sql::exec(QStringLiteral("PRAGMA cache_size=-2048"), {}, connection);
            readQueued(connection, untimed);
        }));
    }
    // Every thread is done with `read` before it is returned or a failure leaves.
    Database::runBeside(
        beside, [&] { readQueued(db, clock); }, [&] { clock.to(&Split::waits); });
    return read;
}

} // namespace

void LetGoOfKeptPages()
{
    WorkTables::letGoOfKeptPages();
    for (Database::KeptConnection& reader : readers()) {
        reader.letGoOfPages();
    }
}

Sql::Query records(const QSqlDatabase& db, const Section& section, const SectionTable& table, qint32 user,
                   const Span& span)
{
    const auto [select, values] = recordsSelect(section, table, user, span);
    return Sql::exec(select, values, db);
}

Loaded LoadSelectedProfile(const QSqlDatabase& db, qint32 user, const QString& profile, const Span& span, Split* split,
                           const std::function<void(Loaded&)>& textReady)
{
    PhaseClock clock(split);
    clock.to(&Split::queries);
    const std::optional<QSqlRecord> found = profileRow(db, user, profile);
    if (!found) {
        return {};
    }
    Loaded loaded;
    loaded.found = true;
    loaded.order = modInterfaceGlobals::ConvertNull(found->value(QStringLiteral("Option_Order")), 1).toDouble() == 0.0
                       ? Order::Grouped
                       : Order::Chronological;
    const LoadPlan plan(*found, loaded.order, user, span);
    WorkTables tables(db, {user, span, plan.scheduleRun >= 0, plan.chronological, plan.runs.size()});
    ReadRuns read = readRuns(db, plan, tables, clock);
    tables.write();
    clock.to(&Split::text);
    loaded.text = plan.chronological ? chronologicalText(std::move(read.orders))
                                     : std::optional<QString>(groupedText(read.entries));
    // The entries, each handed to the work tables as it was read, are freed while the work tables commit rather
    // than after.
    read = {};
    if (textReady && plan.chronological && loaded.text) {
        textReady(loaded);
    }
    clock.to(&Split::afterText);
    const WorkTables::Times times = tables.finish();
    if (split != nullptr) {
        split->workTables += times.writing;
        split->staging += times.staging;
        split->adding += times.adding;
    }
    clock.to(nullptr);
    return loaded;
}

} // namespace Korvane::History
