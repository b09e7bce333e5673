/*
 * Copies up to three chosen workout designs into one preview work table so that a single report
 * can print them together. Three constant descriptions pair each kind's exercise columns with the
 * work table's columns, and one copy routine turns a description into the lists
 * DesignRows::copyInto takes. Filling empties the table first, then runs that routine once per
 * kind, within one transaction.
 */
#include "data/DesignPreview.h"

#include "logic/GridTables.h"
#include "logic/WorkoutRows.h"

#include "core/Database.h"

#include <QStringList>

namespace Korvane::DesignPreview {
namespace {

// A column of the work table that takes one of the design's exercise columns; a missing number
// becomes 0, a missing text an empty text.
struct Copied
{
    const char* target;
    bool number = false;
};

// Where one kind of design lands in the work table; the design's own table and columns are its
// kind's (GridKind::design).
struct Kind
{
    // Chooses the source grid through GridKind::of; the names below are columns of the work table
    // only.
    WorkoutKind kind;
    const char* typeTarget;
    const char* programTarget;
    const char* workoutTarget;
    // One per exercise column of the kind's design, in the same order.
    QVector<Copied> exercises;
    const char* orderTarget;
    const char* notesTarget;
    int showOrder; // 3 weights, 2 cardio, 1 stretching
};

// The exercise entries are matched by position, so adding, dropping or moving one here must follow
// the kind's design columns. An entry with no second value is a text column.
const Kind kWeights{WorkoutKind::Weights,
                    "Preview_Type",
                    "Preview_Program",
                    "Preview_Name",
                    {{"Preview_Exersise"},
                     {"Preview_Sets", true},
                     {"Preview_Reps", true},
                     {"Preview_Weight", true},
                     {"Preview_Tempo"},
                     {"Preview_Rest", true},
                     {"Preview_Max", true}},
                    "Preview_Order",
                    "Weights_Notes",
                    3};

const Kind kCardio{WorkoutKind::Cardio,
                   "CardioPreview_Type",
                   "CardioPreview_Program",
                   "CardioPreview_WorkOut",
                   {{"CardioPreview_Exersise"},
                    {"CardioPreview_Duration", true},
                    {"CardioPreview_Intensity", true},
                    {"CardioPreview_HRH", true},
                    {"CardioPreview_Options"},
                    {"CardioPreview_Rest", true}},
                   "CardioPreview_Order",
                   "Cardio_Notes",
                   2};

const Kind kStretching{WorkoutKind::Stretching,
                       "StretchingPreview_Type",
                       "StretchingPreview_Program",
                       "StretchingPreview_Workout",
                       {{"StretchingPreview_Exersise"},
                        {"StretchingPreview_WarmUp", true},
                        {"StretchingPreview_Hold", true},
                        {"StretchingPreview_Rest", true},
                        {"StretchingPreview_Part"}},
                       "StretchingPreview_Order",
                       "Stretching_Notes",
                       1};

void copy(const QSqlDatabase& db, qint32 user, const Kind& target, const DesignName& name)
{
    // Only three empty texts mean a kind not chosen. A name with just one part filled in still
    // goes on to the copy.
    if (name.isEmpty()) {
        return;
    }
    // The target list is positional: the type, program and workout columns, the exercise columns,
    // then the note, the row order and the show order. For weights that makes 3 + 7 + 3 = 13
    // names.
    QStringList targets{QLatin1String(target.typeTarget), QLatin1String(target.programTarget),
                        QLatin1String(target.workoutTarget)};
    // Holds one flag per exercise column only, so for weights 7 flags stand beside 13 targets.
    QList<bool> numbers;
    for (const Copied& copied : target.exercises) {
        targets << QLatin1String(copied.target);
        numbers << copied.number;
    }
    targets << QLatin1String(target.notesTarget) << QLatin1String(target.orderTarget)
            << QStringLiteral("Preview_ShowOrder");
    // The show order goes along as a constant text, the same on each row of the kind, and belongs
    // to the last target. The design's name is given program first, whereas the targets begin with
    // the type.
    DesignRows(db, *GridKind::of(target.kind))
        .copyInto("PreviewWorkoutWorkfile", targets, numbers, {QString::number(target.showOrder)}, user,
                  {name.program, name.type, name.workout});
}

} // namespace

void fill(const QSqlDatabase& db, qint32 user, const DesignName& weights, const DesignName& cardio,
          const DesignName& stretching)
{
    Sql::ownWorkTable(QStringLiteral("PreviewWorkoutWorkfile"), db);
    Transaction transaction(db);
    // Rows of an earlier preview must go first, since the copies only add rows and a kind not
    // chosen would otherwise keep its old ones.
    Sql::exec(QStringLiteral("DELETE FROM PreviewWorkoutWorkfile"), {}, db);
    copy(db, user, kWeights, weights);
    copy(db, user, kCardio, cardio);
    copy(db, user, kStretching, stretching);
    // Reached only when the delete and the three copies have returned without throwing.
    transaction.commit();
}

} // namespace Korvane::DesignPreview
