/*
 * Reads, copies and clears the stored workout designs of one grid kind, with their notes and
 * loaded groups. Statements are put together from the table and column names held in m_table,
 * while the user, the workout names and the kind are mostly bound as values, so the order of each
 * value list must follow the order of the question marks. Notes and loaded groups may be stored
 * without a kind; such rows count for this kind too, and the methods that change them take care of
 * the other kinds.
 */
#include "WorkoutRows.h"

#include "RowConditions.h"
#include "StoredNames.h"

#include "core/Database.h"
#include "core/SystemFormats.h"

namespace Korvane {

using namespace RowSql;
using StoredNames::quoted;

namespace {

// The loaded groups of one workout, of the kind or of no kind.
const QString kGroupRows = QStringLiteral(
    "LoadGroups_TrainerNum = ? AND LoadGroups_Program = ? AND LoadGroups_Type = ? AND LoadGroups_WorkOut = ?");
// The brackets keep the OR inside the other conditions; without them rows of no kind would match
// for every user and workout. Its question mark comes fifth, after the four of kGroupRows.
const QString kOfKind = QStringLiteral(" AND (LoadGroups_Category = ? OR LoadGroups_Category IS NULL)");

// The order is that of the question marks in kGroupRows and also of the first four columns in the
// insert of addLoadedGroup.
QVariantList groupValues(qint32 user, const WorkoutNames& names)
{
    return {user, names.program, names.type, names.workout};
}

} // namespace

DesignRows::DesignRows(QSqlDatabase db, const GridKind& kind) : WorkoutRows(std::move(db), kind, kind.design) {}

QList<WorkoutNames> DesignRows::names(qint32 user) const
{
    const WorkoutTable& t = m_table;
    // The trimmed texts carry no collation of their column, so that DISTINCT keeps names that differ
    // in letter case apart; they are ordered without regard to case first, as the columns are.
    const QString trimmed = QStringLiteral("ifnull(trim(%1), '')");
    // The first three sort terms ignore case and the last three settle ties. Thus "Push " and
    // "Push" become one name, while "Push" and "push" both stay and sort as equals until the later
    // terms.
    Sql::Query query =
        Sql::exec(QStringLiteral("SELECT DISTINCT %1, %2, %3 FROM %4 WHERE %5 = ? "
                                 "ORDER BY 1 COLLATE NOCASE, 2 COLLATE NOCASE, 3 COLLATE NOCASE, 1, 2, 3")
                      .arg(trimmed.arg(quoted(t.type)), trimmed.arg(quoted(t.program)), trimmed.arg(quoted(t.name)),
                           quoted(t.table), quoted(t.user)),
                  {user}, m_db);
    QList<WorkoutNames> found;
    while (query.next()) {
        // The query yields type, program, name, but WorkoutNames takes the program first, hence
        // the values 1, 0, 2.
        found.append({query.value(1).toString(), query.value(0).toString(), query.value(2).toString()});
    }
    return found;
}

// Gives the number and type of the earliest row in the design's order. No value means that no row
// matched, which differs from a row whose number is null.
std::optional<QPair<QVariant, QVariant>> DesignRows::first(qint32 user, const WorkoutNames& names) const
{
    const Condition condition = conditionOf(m_table, RowMatch::named(user, names));
    Sql::Query query = Sql::exec(QStringLiteral("SELECT %1, %2 FROM %3 WHERE %4 ORDER BY %5 LIMIT 1")
                                     .arg(quoted(m_table.id), quoted(m_table.type), quoted(m_table.table),
                                          condition.sql(), quoted(m_table.order)),
                                 condition.values, m_db);
    if (!query.next()) {
        return std::nullopt;
    }
    return QPair<QVariant, QVariant>{query.value(0), query.value(1)};
}

QList<QVariantList> DesignRows::cellsNamed(qint32 user, const WorkoutNames& names) const
{
    return cells(RowMatch::named(user, names));
}

// Null numbers are left out in the query, because toInt would turn them into 0 and report 0 as
// held.
QSet<qint32> DesignRows::heldNumbers(qint32 user) const
{
    Sql::Query query = Sql::exec(QStringLiteral("SELECT DISTINCT %1 FROM %2 WHERE %3 = ? AND %1 IS NOT NULL")
                                     .arg(quoted(m_table.id), quoted(m_table.table), quoted(m_table.user)),
                                 {user}, m_db);
    QSet<qint32> held;
    while (query.next()) {
        held.insert(query.value(0).toInt());
    }
    return held;
}

bool DesignRows::noteOfNoKind(qint64 row) const
{
    return Sql::scalar(
               QStringLiteral("SELECT Notes_Workout_Type IS NULL FROM %1 WHERE rowid = ?").arg(quoted(m_table.notes)),
               {row}, m_db)
        .toBool();
}

// Duplicates the note under the code given and leaves the original row as it is. The code is bound
// before the row because its question mark stands in the select list, ahead of the condition.
void DesignRows::copyNote(qint64 row, int code) const
{
    Sql::exec(QStringLiteral("INSERT INTO %1 (Notes_Trainer, Notes_Workout, Notes_Type, Notes_Program, Notes_Text, "
                             "Notes_Workout_Type) SELECT Notes_Trainer, Notes_Workout, Notes_Type, Notes_Program, "
                             "Notes_Text, ? FROM %1 WHERE rowid = ?")
                  .arg(quoted(m_table.notes)),
              {code, row}, m_db);
}

// Gives the existing row this kind's code, so a note of no kind stops serving the other kinds;
// copyNote can first give them copies of their own.
void DesignRows::claimNote(qint64 row) const
{
    Sql::exec(QStringLiteral("UPDATE %1 SET Notes_Workout_Type = ? WHERE rowid = ?").arg(quoted(m_table.notes)),
              {m_kind.notesCode, row}, m_db);
}

// Fills a work table from one stored design in a single statement. The targets must be listed in
// the order the sources are built: type, program, name, the exercise columns, the note, the order
// column, then the constants. The numbers list has one flag for each exercise column.
void DesignRows::copyInto(const char* workTable, const QStringList& targets, const QList<bool>& numbers,
                          const QStringList& constants, qint32 user, const WorkoutNames& names) const
{
    const WorkoutTable& design = m_table;
    Q_ASSERT(static_cast<size_t>(numbers.size()) == design.exerciseColumns.size());
    // Nulls become 0 in number columns and empty text elsewhere, so the work table receives no
    // null from these columns.
    const auto trimmed = [](const char* column, bool number) {
        return QStringLiteral("coalesce(trim(d.%1), %2)").arg(quoted(column), number ? "0" : "''");
    };
    // The note: matched on the user and the trimmed names; the kind's own note before one stored
    // without a kind.
    const QString note =
        QStringLiteral("coalesce((SELECT trim(n.Notes_Text) FROM %1 n WHERE n.Notes_Trainer = d.%2 "
                       "AND trim(n.Notes_Workout) = %3 COLLATE NOCASE AND trim(n.Notes_Type) = %4 COLLATE NOCASE "
                       "AND trim(n.Notes_Program) = %5 COLLATE NOCASE "
                       "AND (n.Notes_Workout_Type = %6 OR n.Notes_Workout_Type IS NULL) "
                       "ORDER BY n.Notes_Workout_Type IS NULL, n.rowid LIMIT 1), '')")
            .arg(quoted(design.notes), quoted(design.user), trimmed(design.name, false), trimmed(design.type, false),
                 trimmed(design.program, false))
            .arg(m_kind.notesCode);
    QStringList sources{trimmed(design.type, false), trimmed(design.program, false), trimmed(design.name, false)};
    for (int column = 0; column < numbers.size(); ++column) {
        sources << trimmed(design.exerciseColumns.at(static_cast<size_t>(column)), numbers.at(column));
    }
    // The constants enter the statement as SQL text and are not bound, so each must be a complete
    // SQL expression.
    sources << note << QStringLiteral("d.") + quoted(design.order) << constants;
    // The markers are numbered out of sequence, but the question marks run user, type, program,
    // name, as the value list does. Both sides are trimmed and compared without regard to case, so
    // "Legs " finds "legs".
    Sql::exec(QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %4 d WHERE d.%7 = ? "
                             "AND trim(d.%5) = trim(?) COLLATE NOCASE AND trim(d.%6) = trim(?) COLLATE NOCASE "
                             "AND trim(d.%8) = trim(?) COLLATE NOCASE ORDER BY d.%9")
                  .arg(quoted(workTable), joined(targets), joined(sources), quoted(design.table), quoted(design.type),
                       quoted(design.program), quoted(design.user), quoted(design.name), quoted(design.order)),
              {user, names.type, names.program, names.workout}, m_db);
}

// Copies the rows of a design under new names and a new number, for the same user. It returns how
// many rows were inserted, which is 0 when the source has none.
int DesignRows::copyDesign(qint32 user, const WorkoutNames& source, const WorkoutNames& copy, qint32 number) const
{
    const WorkoutTable& t = m_table;
    QStringList targets;
    QStringList sources;
    // These five columns take bound values in place of the source's own. Their order must match
    // the start of the value list below: number, type, program, workout, user.
    for (const char* column : {t.id, t.type, t.program, t.name, t.user}) {
        targets << quoted(column);
        sources << QStringLiteral("?");
    }
    for (size_t column = 0; column < t.exerciseColumns.size(); ++column) {
        const QString name = quoted(t.exerciseColumns.at(column));
        targets << name;
        // Whether a column is a number is looked up in m_kind.columns at the same index, so that
        // list and exerciseColumns must run in parallel. Nulls in the source are stored as 0 or
        // empty text in the copy.
        sources << (m_kind.columns.at(column).number() ? QStringLiteral("coalesce(%1, 0)")
                                                       : QStringLiteral("coalesce(trim(%1), '')"))
                       .arg(name);
    }
    // The condition's values are appended after the five new ones, because its question marks
    // follow those of the select list. The order column is not copied; the rows are only inserted
    // in the source's order.
    const Condition condition = conditionOf(t, RowMatch::named(user, source));
    return Sql::exec(QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %1 WHERE %4 ORDER BY %5")
                         .arg(quoted(t.table), joined(targets), joined(sources), condition.sql(), quoted(t.order)),
                     QVariantList{number, copy.type, copy.program, copy.workout, user} + condition.values, m_db)
        .numRowsAffected();
}

// Returns the groups of this kind and those of no kind together, in log order. Repeated groups are
// kept.
QVariantList DesignRows::loadedGroups(qint32 user, const WorkoutNames& names) const
{
    Sql::Query rows = Sql::exec(QStringLiteral("SELECT LoadGroups_Groups FROM SaveGroupsLoaded WHERE ") + kGroupRows +
                                    kOfKind + QStringLiteral(" ORDER BY LoadGroups_Log"),
                                groupValues(user, names) << kindWord(m_kind.kind), m_db);
    QVariantList groups;
    while (rows.next()) {
        groups << rows.value(0);
    }
    return groups;
}

void DesignRows::removeLoadedGroups(qint32 user, const WorkoutNames& names) const
{
    // The copies and the deletion belong together: if only the first took effect, groups would be
    // doubled, and the deletion alone would lose those of the other kinds.
    Transaction transaction(m_db);
    // Rows of no kind served every kind: the other kinds keep them as their own.
    for (WorkoutKind other : allKinds()) {
        if (other != m_kind.kind) {
            // For weights, a row of no kind is stored once more for cardio and once for stretching
            // before it is deleted below. The new rows carry a kind, so the next turn of the loop
            // does not copy them again. The kind word is bound first, as its question mark stands
            // in the select list.
            Sql::exec(QStringLiteral("INSERT INTO SaveGroupsLoaded (LoadGroups_TrainerNum, LoadGroups_Program, "
                                     "LoadGroups_Type, LoadGroups_WorkOut, LoadGroups_Groups, LoadGroups_Category) "
                                     "SELECT LoadGroups_TrainerNum, LoadGroups_Program, LoadGroups_Type, "
                                     "LoadGroups_WorkOut, LoadGroups_Groups, ? FROM SaveGroupsLoaded WHERE ") +
                          kGroupRows + QStringLiteral(" AND LoadGroups_Category IS NULL ORDER BY LoadGroups_Log"),
                      QVariantList{kindWord(other)} + groupValues(user, names), m_db);
        }
    }
    // Must come after the copying, which reads the rows of no kind that this deletes along with
    // the kind's own.
    Sql::exec(QStringLiteral("DELETE FROM SaveGroupsLoaded WHERE ") + kGroupRows + kOfKind,
              groupValues(user, names) << kindWord(m_kind.kind), m_db);
    transaction.commit();
}

// Stores the group under this kind's word, so rows added here do not serve the other kinds. It
// does not look for an equal row first.
void DesignRows::addLoadedGroup(qint32 user, const WorkoutNames& names, const QString& group) const
{
    Sql::exec(QStringLiteral("INSERT INTO SaveGroupsLoaded (LoadGroups_TrainerNum, LoadGroups_Program, "
                             "LoadGroups_Type, LoadGroups_WorkOut, LoadGroups_Groups, LoadGroups_Category) "
                             "VALUES (?, ?, ?, ?, ?, ?)"),
              groupValues(user, names) << group << kindWord(m_kind.kind), m_db);
}

} // namespace Korvane
