#include "DesignPreview.h"

#include "logic/GridTables.h"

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

QString trimmed(const char* column, bool number)
{
    return QStringLiteral("coalesce(trim(d.%1), %2)").arg(QLatin1String(column), number ? "0" : "''");
}

// The design's note: matched on the user and the trimmed names; the kind's own note before one
// stored without a kind.
QString noteOf(const GridKind& kind)
{
    const WorkoutTable& design = kind.design;
    return QStringLiteral("coalesce((SELECT trim(n.Notes_Text) FROM %1 n WHERE n.Notes_Trainer = d.%2 "
                          "AND trim(n.Notes_Workout) = %3 COLLATE NOCASE AND trim(n.Notes_Type) = %4 COLLATE NOCASE "
                          "AND trim(n.Notes_Program) = %5 COLLATE NOCASE "
                          "AND (n.Notes_Workout_Type = %6 OR n.Notes_Workout_Type IS NULL) "
                          "ORDER BY n.Notes_Workout_Type IS NULL, n.rowid LIMIT 1), '')")
        .arg(QLatin1String(design.notes), QLatin1String(design.user), trimmed(design.name, false),
             trimmed(design.type, false), trimmed(design.program, false))
        .arg(kind.notesCode);
}

void copy(const QSqlDatabase& db, qint32 user, const Kind& target, const DesignName& name)
{
    if (name.isEmpty()) {
        return;
    }
    const GridKind& kind = *GridKind::of(target.kind);
    const WorkoutTable& design = kind.design;
    Q_ASSERT(static_cast<size_t>(target.exercises.size()) == design.exerciseColumns.size());
    QStringList targets{QLatin1String(target.typeTarget), QLatin1String(target.programTarget),
                        QLatin1String(target.workoutTarget)};
    QStringList sources{trimmed(design.type, false), trimmed(design.program, false), trimmed(design.name, false)};
    for (int column = 0; column < target.exercises.size(); ++column) {
        const Copied& copied = target.exercises.at(column);
        targets << QLatin1String(copied.target);
        sources << trimmed(design.exerciseColumns.at(static_cast<size_t>(column)), copied.number);
    }
    targets << QLatin1String(target.notesTarget) << QLatin1String(target.orderTarget)
            << QStringLiteral("Preview_ShowOrder");
    sources << noteOf(kind) << QStringLiteral("d.") + QLatin1String(design.order) << QString::number(target.showOrder);
    Sql::exec(QStringLiteral("INSERT INTO PreviewWorkoutWorkfile (%1) SELECT %2 FROM %3 d WHERE d.%7 = ? "
                             "AND trim(d.%4) = trim(?) COLLATE NOCASE AND trim(d.%5) = trim(?) COLLATE NOCASE "
                             "AND trim(d.%6) = trim(?) COLLATE NOCASE ORDER BY d.%8")
                  .arg(targets.join(QStringLiteral(", ")), sources.join(QStringLiteral(", ")),
                       QLatin1String(design.table), QLatin1String(design.type), QLatin1String(design.program),
                       QLatin1String(design.name), QLatin1String(design.user), QLatin1String(design.order)),
              {user, name.type, name.program, name.workout}, db);
}

} // namespace

void fill(const QSqlDatabase& db, qint32 user, const DesignName& weights, const DesignName& cardio,
          const DesignName& stretching)
{
    Transaction transaction(db);
    Sql::exec(QStringLiteral("DELETE FROM PreviewWorkoutWorkfile"), {}, db);
    copy(db, user, kWeights, weights);
    copy(db, user, kCardio, cardio);
    copy(db, user, kStretching, stretching);
    transaction.commit();
}

} // namespace Korvane::DesignPreview
