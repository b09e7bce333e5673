#include "HistoryLoad.h"

#include "HistorySchedule.h"

#include "core/Database.h"
#include "core/Helpers.h"
#include "core/SystemFormats.h"

#include <QElapsedTimer>
#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <cstring>
#include <numeric>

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

// One entry of the history, with the date and time the chronological order sorts it by.
struct Entry
{
    QString date;
    QString time;
    QString text;
};

// Where a run's entries go: straight into the history text (grouped order), or into the work table
// that the chronological order reads back sorted, all of them at once when the runs are done.
class Entries
{
public:
    Entries(const QSqlDatabase& db, Order order) : m_db(db), m_order(order) {}

    void add(Entry&& entry)
    {
        if (m_order == Order::Grouped) {
            m_text += entry.text;
            return;
        }
        m_length += entry.text.size();
        m_entries.append(std::move(entry));
    }

    // The history: the grouped text, or the entries by date and time (entries of one date and time in
    // the order they were added), as the work table reads them back; nothing when there is no entry.
    std::optional<QString> text() const
    {
        if (m_order == Order::Grouped) {
            return m_text;
        }
        if (m_entries.isEmpty()) {
            return std::nullopt;
        }
        QList<qsizetype> order(m_entries.size());
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(), [this](qsizetype left, qsizetype right) {
            const Entry& a = m_entries.at(left);
            const Entry& b = m_entries.at(right);
            const int dates = inCodePointOrder(a.date, b.date);
            return dates != 0 ? dates < 0 : inCodePointOrder(a.time, b.time) < 0;
        });
        QString text;
        text.reserve(m_length);
        for (const qsizetype entry : order) {
            text += m_entries.at(entry).text;
        }
        return text;
    }

    // The chronological order's work table holds the entries, for what reads it after the load.
    void store()
    {
        if (m_order == Order::Chronological) {
            writeWorkTable();
        }
    }

private:
    // Empties the work table and writes the entries into it, many rows a statement prepared once: far
    // less work than a statement a row, or one statement taking every entry's text at once. Each row is
    // numbered by its entry.
    void writeWorkTable()
    {
        Sql::exec(QStringLiteral("DELETE FROM History_WorkFile"), {}, m_db);
        constexpr qsizetype kRowsAStatement = 64;
        const auto statement = [this](qsizetype rows) {
            QString sql = QStringLiteral(
                "INSERT INTO History_WorkFile (rowid, History_Date, History_Time, History_Memo) VALUES (?, ?, ?, ?)");
            for (qsizetype row = 1; row < rows; ++row) {
                sql += QStringLiteral(", (?, ?, ?, ?)");
            }
            return Sql::Prepared(sql, m_db);
        };
        std::optional<Sql::Prepared> full;
        for (qsizetype first = 0; first < m_entries.size(); first += kRowsAStatement) {
            const qsizetype rows = std::min(kRowsAStatement, m_entries.size() - first);
            QVariantList values;
            values.reserve(rows * 4);
            for (qsizetype entry = first; entry < first + rows; ++entry) {
                const Entry& each = m_entries.at(entry);
                values << entry + 1 << each.date << each.time << each.text;
            }
            if (rows < kRowsAStatement) {
                statement(rows).run(values);
            } else {
                if (!full) {
                    full.emplace(statement(kRowsAStatement));
                }
                full->run(values);
            }
        }
    }

    QSqlDatabase m_db;
    Order m_order;
    QList<Entry> m_entries;
    qsizetype m_length = 0; // of the entries' texts
    QString m_text;
};

bool flagOn(const QVariant& flag)
{
    return modInterfaceGlobals::ConvertNull(flag, 1).toDouble() == 1.0;
}

void runSection(const QSqlDatabase& db, const Section& section, qint32 user, const Span& span, Form form,
                ShownForms& forms, Entries& entries, PhaseClock& clock)
{
    for (const SectionTable& table : section.tables) {
        clock.to(&Split::queries);
        QSqlQuery rows = records(db, section, table, user, span);
        if (!rows.next()) {
            continue;
        }
        const QString prefix = QLatin1String(table.prefix);
        const QSqlRecord columns = rows.record();
        QHash<const char*, int> indexes;
        const std::function<QVariant(const char*)> column = [&](const char* name) {
            auto found = indexes.constFind(name);
            if (found == indexes.constEnd()) {
                found = indexes.insert(name, columns.indexOf(prefix + QLatin1String(name)));
            }
            return rows.value(*found);
        };
        do {
            clock.to(&Split::text);
            entries.add({forms.isoDate(column(section.date)), forms.isoTime(column(section.time)),
                         entryText(section, form, column, forms)});
            clock.to(&Split::queries);
        } while (rows.next());
        return;
    }
}

// The scheduled workouts, one entry per date and time: a heading, a line per workout, an empty line.
void runSchedule(const QSqlDatabase& db, qint32 user, const Span& span, ShownForms& forms, Entries& entries,
                 PhaseClock& clock)
{
    clock.to(&Split::workTables);
    WriteTodaysSchedule(db, user, span);
    QSqlQuery rows = Sql::exec(QStringLiteral("SELECT Schedule_Date, Schedule_Time, Schedule_Day, Schedule_Type, "
                                              "Schedule_Program, Schedule_Name FROM ScheduleWorkFile "
                                              "ORDER BY Schedule_Date, Schedule_Time, Schedule_Counter, rowid"),
                               {}, db);
    const auto key = [&rows] {
        return std::pair{rows.value(0).toString().trimmed(), rows.value(1).toString().trimmed()};
    };
    bool more = rows.next();
    while (more) {
        clock.to(&Split::text);
        const auto group = key();
        Entry entry{forms.isoDate(rows.value(0)), forms.isoTime(rows.value(1)),
                    scheduleHeading(rows.value(0), rows.value(1), rows.value(2), forms)};
        do {
            entry.text += scheduleLine(rows.value(3), rows.value(4), rows.value(5));
            more = rows.next();
        } while (more && key() == group);
        entry.text += QLatin1String(LineBreak);
        entries.add(std::move(entry));
        clock.to(&Split::workTables);
    }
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
    Transaction transaction(db);
    QSqlQuery found = Sql::exec(QStringLiteral("SELECT * FROM Display_Options WHERE Option_TraineeId = ? AND "
                                               "Option_Profile = ? ORDER BY Option_Id LIMIT 1"),
                                {user, profile}, db);
    Loaded loaded;
    if (!found.next()) {
        return loaded;
    }
    loaded.found = true;
    loaded.order = modInterfaceGlobals::ConvertNull(found.value(QStringLiteral("Option_Order")), 1).toDouble() == 0.0
                       ? Order::Grouped
                       : Order::Chronological;
    const Form form = formOf(loaded.order, span.range);
    Entries entries(db, loaded.order);
    ShownForms forms;
    for (const char* flag : runOrder(loaded.order)) {
        if (!flagOn(found.value(QLatin1String(flag)))) {
            continue;
        }
        if (std::strcmp(flag, ScheduleFlag) == 0) {
            runSchedule(db, user, span, forms, entries, clock);
        } else {
            runSection(db, section(flag), user, span, form, forms, entries, clock);
        }
    }
    clock.to(&Split::text);
    loaded.text = entries.text();
    if (textReady && loaded.order == Order::Chronological && loaded.text) {
        textReady(loaded);
    }
    clock.to(&Split::afterText);
    entries.store();
    transaction.commit();
    clock.to(nullptr);
    return loaded;
}

} // namespace Korvane::History
