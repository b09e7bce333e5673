/*
 * Reads, adds and deletes users' named display profiles in Display_Options. Lookups by name go
 * through rowOf, so find, save and remove agree on which row a name means, and find and remove
 * then work on that rowid alone. The section flags are read and written by position, with
 * sectionColumns as the shared order. No state is kept between calls; each one works on the
 * connection it is given.
 */
#include "DisplayProfiles.h"

#include "core/Database.h"
#include "core/UserPresence.h"

#include <QSqlQuery>

namespace Korvane::DisplayProfiles {
namespace {

// The user's own rows: both user columns hold the number.
const QString kOwnRows = QStringLiteral("Option_TrainerId = ? AND Option_TraineeId = ?");
// A row of the name: stored names may carry blanks, which the list does not show.
const QString kNamed = QStringLiteral(" AND TRIM(Option_Profile) = ? COLLATE NOCASE");

// Gives the lowest rowid among the rows matching the name, or nothing. Both sides are trimmed and
// NOCASE ignores the case of ASCII letters, so " Night " finds a row stored as "night".
std::optional<qint64> rowOf(const QSqlDatabase& db, qint32 user, const QString& name)
{
    const QVariant row = Sql::scalar(QStringLiteral("SELECT rowid FROM Display_Options WHERE ") + kOwnRows + kNamed +
                                         QStringLiteral(" ORDER BY rowid"),
                                     {user, user, name.trimmed()}, db);
    if (!row.isValid() || row.isNull()) {
        return std::nullopt;
    }
    return row.toLongLong();
}

} // namespace

const std::array<const char*, SectionCount>& sectionColumns()
{
    // The position here is the index into Profile::sections: entry 2, Option_BodyWeight, belongs
    // to sections[2]. Reordering one without the other would attach flags to the wrong sections.
    static const std::array<const char*, SectionCount> columns{
        "Option_BodyFat", "Option_Body_Measure", "Option_BodyWeight", "Option_Relative_Weight", "Option_Target_Weight",
        "Option_HeartRR", "Option_PercentMaxHR", "Option_Tasks",      "Option_Schedule"};
    return columns;
}

QStringList names(const QSqlDatabase& db, qint32 user)
{
    // Names differing only in case or blanks sort as equal, so rowid settles their order and keeps
    // the list the same from call to call.
    Sql::Query rows = Sql::exec(QStringLiteral("SELECT Option_Profile FROM Display_Options WHERE ") + kOwnRows +
                                    QStringLiteral(" ORDER BY TRIM(Option_Profile) COLLATE NOCASE, rowid"),
                                {user, user}, db);
    QStringList listed;
    while (rows.next()) {
        listed << rows.value(0).toString().trimmed();
    }
    return listed;
}

std::optional<Profile> find(const QSqlDatabase& db, qint32 user, const QString& name)
{
    const std::optional<qint64> row = rowOf(db, user, name);
    if (!row) {
        return std::nullopt;
    }
    QStringList columns{QStringLiteral("Option_Profile"), QStringLiteral("Option_Order")};
    for (const char* column : sectionColumns()) {
        columns << QLatin1String(column);
    }
    Sql::Query found = Sql::exec(
        QStringLiteral("SELECT %1 FROM Display_Options WHERE rowid = ?").arg(columns.join(QStringLiteral(", "))),
        {*row}, db);
    if (!found.next()) {
        return std::nullopt;
    }
    Profile profile;
    profile.name = found.value(0).toString().trimmed();
    profile.chronological = found.value(1).toInt() != 0;
    for (int section = 0; section < SectionCount; ++section) {
        // The name and the order take columns 0 and 1, so section 0 is read from column 2 and
        // section 8 from column 10. Only a stored 1 turns a section on; 2 or null leaves it off.
        profile.sections.at(static_cast<std::size_t>(section)) = found.value(section + 2).toInt() == 1;
    }
    return profile;
}

Saved save(const QSqlDatabase& db, qint32 user, const Profile& profile)
{
    const QString name = profile.name.trimmed();
    if (name.isEmpty()) {
        return Saved::EmptyName;
    }
    // The check for an existing name and the insert belong to one transaction, and commit is
    // reached only once the row has been inserted.
    Transaction transaction(db);
    UserPresence::require(db, user);
    if (rowOf(db, user, name)) {
        return Saved::Exists;
    }
    QStringList columns{QStringLiteral("Option_TrainerId"), QStringLiteral("Option_TraineeId"),
                        QStringLiteral("Option_Profile"),   QStringLiteral("Option_Order"),
                        QStringLiteral("Option_FName"),     QStringLiteral("Option_LName")};
    QVariantList values{user, user, name, profile.chronological ? 1 : 0, QStringLiteral(""), QStringLiteral("")};
    for (int section = 0; section < SectionCount; ++section) {
        columns << QLatin1String(sectionColumns().at(static_cast<std::size_t>(section)));
        values << (profile.sections.at(static_cast<std::size_t>(section)) ? 1 : 0);
    }
    // One mark for each column: the six fixed ones and the nine sections give 15, matching the
    // values, which were appended in the same order.
    QStringList marks;
    for (int column = 0; column < columns.size(); ++column) {
        marks << QStringLiteral("?");
    }
    Sql::exec(QStringLiteral("INSERT INTO Display_Options (%1) VALUES (%2)")
                  .arg(columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
              values, db);
    transaction.commit();
    return Saved::Stored;
}

bool remove(const QSqlDatabase& db, qint32 user, const QString& name)
{
    const std::optional<qint64> row = rowOf(db, user, name);
    if (!row) {
        return false;
    }
    // Deleting by rowid takes away one row even when several hold the name; the next call would
    // then find the following one.
    Sql::exec(QStringLiteral("DELETE FROM Display_Options WHERE rowid = ?"), {*row}, db);
    return true;
}

} // namespace Korvane::DisplayProfiles
