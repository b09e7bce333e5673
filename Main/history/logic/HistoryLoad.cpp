#include "HistoryLoad.h"

#include "HistoryWorkTables.h"

#include "core/Database.h"
#include "core/Helpers.h"
#include "core/SystemFormats.h"

#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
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

// Compares two texts as the database compares text: by Unicode code point, which UTF-16 code units
// follow except where a surrogate meets a unit from U+E000 up.
int inCodePointOrder(const QString& a, const QString& b)
{
    const qsizetype common = std::min(a.size(), b.size());
    for (qsizetype at = 0; at < common; ++at) {
        const char16_t left = a.at(at).unicode();
        const char16_t right = b.at(at).unicode();
        if (left == right) {
            continue;
        }
        const auto ranked = [](char16_t unit) {
            return unit < 0xD800 ? unit : unit >= 0xE000 ? char16_t(unit - 0x800) : char16_t(unit + 0x2000);
        };
        return ranked(left) < ranked(right) ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : a.size() < b.size() ? -1 : 1;
}

// The entries of a chronological history by date and time, entries of one date and time in the order
// they were read, as the work table reads them back; nothing when there is no entry.
std::optional<QString> chronologicalText(const std::vector<Run>& runs)
{
    QList<const Entry*> entries;
    qsizetype length = 0;
    for (const Run& run : runs) {
        for (const Entry& entry : run) {
            entries.append(&entry);
            length += entry.text.size();
        }
    }
    if (entries.isEmpty()) {
        return std::nullopt;
    }
    std::stable_sort(entries.begin(), entries.end(), [](const Entry* a, const Entry* b) {
        const int dates = inCodePointOrder(a->date, b->date);
        return dates != 0 ? dates < 0 : inCodePointOrder(a->time, b->time) < 0;
    });
    QString text;
    text.reserve(length);
    for (const Entry* entry : entries) {
        text += entry->text;
    }
    return text;
}

// The entries of a grouped history: each run's, in the order of the runs.
QString groupedText(const std::vector<Run>& runs)
{
    QString text;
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

// The section's entries, from the first of its tables that has records of the user in the span.
Run readSection(const QSqlDatabase& db, const Section& section, qint32 user, const Span& span, Form form,
                ShownForms& forms, PhaseClock& clock)
{
    Run run;
    for (const SectionTable& table : section.tables) {
        clock.to(&Split::queries);
        QSqlQuery rows = records(db, section, table, user, span);
        if (!rows.next()) {
            continue;
        }
        const EntryForm entry(section, table, form, rows.record());
        do {
            clock.to(&Split::text);
            run.append({entry.isoDate(rows, forms), entry.isoTime(rows, forms), entry.text(rows, forms)});
            clock.to(&Split::queries);
        } while (rows.next());
        break;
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
        Entry entry{forms.isoDate(heading.at(0)), forms.isoTime(heading.at(1)),
                    scheduleHeading(heading.at(0), heading.at(1), heading.at(2), forms)};
        const auto group = key(heading);
        qsizetype row = first;
        do {
            entry.text += scheduleLine(rows.at(row).at(3), rows.at(row).at(4), rows.at(row).at(5));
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
    QSqlQuery row = Sql::exec(QStringLiteral("SELECT * FROM Display_Options WHERE Option_TraineeId = ? AND "
                                             "Option_Profile = ? ORDER BY Option_Id LIMIT 1"),
                              {user, profile}, db);
    if (!row.next()) {
        return std::nullopt;
    }
    return row.record();
}

// What a load reads: the runs of the order whose flag the profile has on, and the record sections
// among them.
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
        for (qsizetype run = 0; run < runs.size(); ++run) {
            if (run != scheduleRun) {
                sectionRuns.append(run);
            }
        }
    }

    qint32 user;
    Span span;
    Form form;
    bool chronological;
    QList<const char*> runs;
    qsizetype scheduleRun; // -1: the schedule is not shown
    QList<qsizetype> sectionRuns;
};

// Every run's entries. The record sections are read by turns on `db` and on a connection and thread of
// their own, each given to the writer as soon as it is read when the history's work table takes the
// entries; the schedule's last, from the rows the writer has long given back by then. A failure
// reaches the caller once the other thread is done.
std::vector<Run> readRuns(const QSqlDatabase& db, const LoadPlan& plan, WorkTableWriter* writer, PhaseClock& clock)
{
    std::vector<Run> entries(plan.runs.size());
    const auto taken = [&](qsizetype run) {
        if (plan.chronological) {
            writer->add(run, entries[run]);
        }
    };
    const auto readEveryOther = [&](const QSqlDatabase& on, qsizetype first, PhaseClock& phases) {
        ShownForms forms;
        for (qsizetype at = first; at < plan.sectionRuns.size(); at += 2) {
            const qsizetype run = plan.sectionRuns.at(at);
            entries[run] = readSection(on, section(plan.runs.at(run)), plan.user, plan.span, plan.form, forms, phases);
            taken(run);
        }
    };
    std::future<void> beside;
    if (plan.sectionRuns.size() > 1) {
        beside = std::async(std::launch::async, [&, path = db.databaseName()] {
            const Database::ThreadConnection connection(path);
            PhaseClock untimed(nullptr);
            readEveryOther(connection.db(), 1, untimed);
        });
    }
    readEveryOther(db, 0, clock);
    clock.to(&Split::waits);
    if (beside.valid()) {
        beside.get();
    }
    if (plan.scheduleRun >= 0) {
        const QList<ScheduledRow> scheduled = writer->scheduledRows();
        clock.to(&Split::text);
        ShownForms forms;
        entries[plan.scheduleRun] = scheduleEntries(scheduled, forms);
        taken(plan.scheduleRun);
    }
    return entries;
}

} // namespace

QSqlQuery records(const QSqlDatabase& db, const Section& section, const SectionTable& table, qint32 user,
                  const Span& span)
{
    const QString prefix = QLatin1String(table.prefix);
    const QString date = prefix + QLatin1String(section.date);
    QString sql = QStringLiteral("SELECT * FROM %1 WHERE %2 = ?")
                      .arg(QLatin1String(table.name), prefix + QLatin1String(section.owner));
    QVariantList values{user};
    if (span.range) {
        sql += QStringLiteral(" AND %1 >= ? AND %1 <= ?").arg(date);
        values << SystemFormats::isoDate(span.from) << SystemFormats::isoDate(span.to);
    }
    if (*section.condition != '\0') {
        sql += QStringLiteral(" AND ") + QLatin1String(section.condition);
    }
    sql += QStringLiteral(" ORDER BY rowid");
    return Sql::exec(sql, values, db);
}

Loaded LoadSelectedProfile(const QSqlDatabase& db, qint32 user, const QString& profile, const Span& span, Split* split,
                           const std::function<void(const Loaded&)>& textReady)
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
    std::optional<WorkTableWriter> writer;
    if (plan.scheduleRun >= 0 || plan.chronological) {
        writer.emplace(
            db, WorkTableWriter::Plan{user, span, plan.scheduleRun >= 0, plan.chronological ? plan.runs.size() : -1});
    }
    const std::vector<Run> entries = readRuns(db, plan, writer ? &*writer : nullptr, clock);
    clock.to(&Split::text);
    loaded.text = plan.chronological ? chronologicalText(entries) : std::optional<QString>(groupedText(entries));
    if (textReady && plan.chronological && loaded.text) {
        textReady(loaded);
    }
    clock.to(&Split::afterText);
    if (writer) {
        writer->finish();
        if (split != nullptr) {
            split->workTables += writer->busy();
        }
    }
    clock.to(nullptr);
    return loaded;
}

} // namespace Korvane::History
