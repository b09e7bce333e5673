#include "DesignPreview.h"

#include "core/Database.h"

#include <QStringList>

namespace Korvane::DesignPreview {
namespace {

// A column of the work table and the design column it copies; a missing number becomes 0, a
// missing text an empty text.
struct Copied
{
    const char* target;
    const char* source;
    bool number = false;
};

// How one kind of design reaches the work table.
struct Kind
{
    const char* table;
    const char* user;
    const char* type;
    const char* program;
    const char* workout;
    const char* order;
    const char* orderTarget;
    const char* notesTarget;
    int showOrder; // 3 weights, 2 cardio, 1 stretching
    int notesKind; // the kind code of its notes: 1 weights, 2 cardio, 3 stretching
    QVector<Copied> columns;
};

const Kind kWeights{"WeightDesign",
                    "WorkOut_TrainerNum",
                    "WorkOut_Type",
                    "WorkOut_Program",
                    "WorkOut_Name",
                    "WorkOut_Log",
                    "Preview_Order",
                    "Weights_Notes",
                    3,
                    1,
                    {{"Preview_Type", "WorkOut_Type"},
                     {"Preview_Program", "WorkOut_Program"},
                     {"Preview_Name", "WorkOut_Name"},
                     {"Preview_Exersise", "WorkOut_Exersise"},
                     {"Preview_Sets", "WorkOut_Sets", true},
                     {"Preview_Reps", "WorkOut_Reps", true},
                     {"Preview_Weight", "WorkOut_Weight", true},
                     {"Preview_Tempo", "WorkOut_Tempo"},
                     {"Preview_Rest", "WorkOut_Rest", true},
                     {"Preview_Max", "WorkOut_Max", true}}};

const Kind kCardio{"CardioDesign",
                   "Cardio_TrainerNum",
                   "Cardio_Type",
                   "Cardio_Program",
                   "Cardio_Name",
                   "Cardio_Log",
                   "CardioPreview_Order",
                   "Cardio_Notes",
                   2,
                   2,
                   {{"CardioPreview_Type", "Cardio_Type"},
                    {"CardioPreview_Program", "Cardio_Program"},
                    {"CardioPreview_WorkOut", "Cardio_Name"},
                    {"CardioPreview_Exersise", "Cardio_Exersise"},
                    {"CardioPreview_Duration", "Cardio_Duration", true},
                    {"CardioPreview_Intensity", "Cardio_Intensity", true},
                    {"CardioPreview_HRH", "Cardio_Hr", true},
                    {"CardioPreview_Rest", "Cardio_Rest", true},
                    {"CardioPreview_Options", "Cardio_Options"}}};

const Kind kStretching{"StretchingDesign",
                       "Stretching_TrainerNum",
                       "Stretching_Type",
                       "Stretching_Program",
                       "Stretching_Name",
                       "Stretching_Log",
                       "StretchingPreview_Order",
                       "Stretching_Notes",
                       1,
                       3,
                       {{"StretchingPreview_Type", "Stretching_Type"},
                        {"StretchingPreview_Program", "Stretching_Program"},
                        {"StretchingPreview_Workout", "Stretching_Name"},
                        {"StretchingPreview_Exersise", "Stretching_Exersise"},
                        {"StretchingPreview_WarmUp", "Stretching_WarmUp", true},
                        {"StretchingPreview_Hold", "Stretching_Hold", true},
                        {"StretchingPreview_Rest", "Stretching_Rest", true},
                        {"StretchingPreview_Part", "Stretching_Part"}}};

QString trimmed(const char* column, bool number)
{
    return QStringLiteral("coalesce(trim(d.%1), %2)").arg(QLatin1String(column), number ? "0" : "''");
}

// The design's note: matched on the user and the trimmed names; the kind's own note before one
// stored without a kind.
QString noteOf(const Kind& kind)
{
    return QStringLiteral("coalesce((SELECT trim(n.Notes_Text) FROM Workout_Notes n WHERE n.Notes_Trainer = d.%1 "
                          "AND trim(n.Notes_Workout) = %2 COLLATE NOCASE AND trim(n.Notes_Type) = %3 COLLATE NOCASE "
                          "AND trim(n.Notes_Program) = %4 COLLATE NOCASE "
                          "AND (n.Notes_Workout_Type = %5 OR n.Notes_Workout_Type IS NULL) "
                          "ORDER BY n.Notes_Workout_Type IS NULL, n.rowid LIMIT 1), '')")
        .arg(QLatin1String(kind.user), trimmed(kind.workout, false), trimmed(kind.type, false),
             trimmed(kind.program, false))
        .arg(kind.notesKind);
}

void copy(const QSqlDatabase& db, qint32 user, const Kind& kind, const DesignName& design)
{
    if (design.isEmpty()) {
        return;
    }
    QStringList targets;
    QStringList sources;
    for (const Copied& column : kind.columns) {
        targets << QLatin1String(column.target);
        sources << trimmed(column.source, column.number);
    }
    targets << QLatin1String(kind.notesTarget) << QLatin1String(kind.orderTarget)
            << QStringLiteral("Preview_ShowOrder");
    sources << noteOf(kind) << QStringLiteral("d.") + QLatin1String(kind.order) << QString::number(kind.showOrder);
    Sql::exec(QStringLiteral("INSERT INTO PreviewWorkoutWorkfile (%1) SELECT %2 FROM %3 d WHERE d.%7 = ? "
                             "AND trim(d.%4) = trim(?) COLLATE NOCASE AND trim(d.%5) = trim(?) COLLATE NOCASE "
                             "AND trim(d.%6) = trim(?) COLLATE NOCASE ORDER BY d.%8")
                  .arg(targets.join(QStringLiteral(", ")), sources.join(QStringLiteral(", ")),
                       QLatin1String(kind.table), QLatin1String(kind.type), QLatin1String(kind.program),
                       QLatin1String(kind.workout), QLatin1String(kind.user), QLatin1String(kind.order)),
              {user, design.type, design.program, design.workout}, db);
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
