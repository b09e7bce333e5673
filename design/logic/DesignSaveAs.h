#pragma once

#include "logic/DesignNumbers.h"
#include "logic/WorkoutKind.h"

#include <QSqlDatabase>

#include <optional>

namespace Korvane {

// What a Save As came to.
enum class SaveAsResult
{
    Saved,
    MissingNames,  // the copy's program name, workout name or training type is empty
    Exists,        // the user has a design of the kind under the copy's names, letter case not counting
    SourceMissing, // the design to copy has no rows (left unchanged: nothing is written)
    NoNumber,      // every design number of the kind is held
};

struct SaveAsOutcome
{
    SaveAsResult result = SaveAsResult::Saved;
    qint32 number = 0;         // the number the copy was stored under
    bool groupsCopied = false; // the design to copy had groups loaded
};

// Saves a copy of a design under new names and a new number, without windows: the design's rows, the
// groups loaded for it and its note go together in one transaction, or nothing does. The copy's names
// are stored without the blanks around them (a program or workout name cut to its width first), the
// same in its rows,
// groups and note, so that the copy always finds its groups and note.
class DesignSaveAs
{
public:
    static constexpr int NameWidth = 26;
    static constexpr int TypeWidth = 18;

    // The numbers come from the draw of the window that asks.
    DesignSaveAs(QSqlDatabase db, WorkoutKind kind, DesignNumbers& numbers);

    // A number for a copy: one that the user's designs of the kind leave free and that the draw has
    // not given lately; nothing when the user holds all 999.
    std::optional<qint32> drawNumber(qint32 user) const;

    // Copies the user's design of the source names under the copy's names and the number. Should a
    // design have taken the number since it was drawn, another one is drawn.
    SaveAsOutcome save(qint32 user, const WorkoutNames& source, const WorkoutNames& copy, qint32 number) const;

    // The names a copy is stored under.
    static WorkoutNames storedNames(const WorkoutNames& typed);

private:
    QSqlDatabase m_db;
    WorkoutKind m_kind;
    DesignNumbers& m_numbers;
};

} // namespace Korvane
