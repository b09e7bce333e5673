#include "DesignSaveAs.h"

#include "logic/GridTables.h"
#include "logic/StoredNames.h"
#include "logic/WorkoutRows.h"

#include "core/Database.h"
#include "core/Helpers.h"

namespace Korvane {

DesignSaveAs::DesignSaveAs(QSqlDatabase db, WorkoutKind kind, DesignNumbers& numbers)
    : m_db(std::move(db)), m_kind(kind), m_numbers(numbers)
{}

WorkoutNames DesignSaveAs::storedNames(const WorkoutNames& typed)
{
    // A training type is a type name of the kind or already cut to its width as typed.
    return {StoredNames::stored(typed.program, NameWidth), typed.type.trimmed(),
            StoredNames::stored(typed.workout, NameWidth)};
}

std::optional<qint32> DesignSaveAs::drawNumber(qint32 user) const
{
    return m_numbers.next(DesignRows(m_db, *GridKind::of(m_kind)).heldNumbers(user));
}

SaveAsOutcome DesignSaveAs::save(qint32 user, const WorkoutNames& source, const WorkoutNames& typed,
                                 qint32 number) const
{
    SaveAsOutcome outcome;
    const WorkoutNames copy = storedNames(typed);
    if (copy.program.isEmpty() || copy.workout.isEmpty() || copy.type.isEmpty()) {
        outcome.result = SaveAsResult::MissingNames;
        return outcome;
    }
    const DesignRows designs(m_db, *GridKind::of(m_kind));
    Transaction transaction(m_db);
    if (designs.any(RowMatch::named(user, copy))) {
        outcome.result = SaveAsResult::Exists;
        return outcome;
    }
    if (!designs.any(RowMatch::named(user, source))) {
        outcome.result = SaveAsResult::SourceMissing;
        return outcome;
    }
    const QSet<qint32> held = designs.heldNumbers(user);
    if (number < 1 || number > DesignNumbers::Largest || held.contains(number)) {
        const std::optional<qint32> another = m_numbers.next(held);
        if (!another) {
            outcome.result = SaveAsResult::NoNumber;
            return outcome;
        }
        number = *another;
    }
    designs.copyDesign(user, source, copy, number);
    const QVariantList groups = designs.loadedGroups(user, source);
    for (const QVariant& group : groups) {
        designs.addLoadedGroup(user, copy, modInterfaceGlobals::ConvertNull(group, 0).toString());
    }
    if (const std::optional<QString> note = designs.noteText({user, source, {}, {}})) {
        designs.insertNote({user, copy, {}, {}}, *note);
    }
    transaction.commit();
    outcome.number = number;
    outcome.groupsCopied = !groups.isEmpty();
    return outcome;
}

} // namespace Korvane
