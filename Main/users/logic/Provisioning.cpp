/*
 * Gives a new user their own copies of the starter data. Template rows are those whose owner
 * column holds 0, and the list in copySteps describes how each template table is copied to its
 * target. For each entry, copy builds one INSERT ... SELECT that puts the user's number in place
 * of the 0. Provisioning first makes sure the number is unused in the targets, then runs the steps
 * in list order and lastly reads or creates the start-up switches, all in one transaction. The
 * check takes its tables from the same list, so an added step is covered by it too.
 */
#include "Provisioning.h"

#include "core/AppError.h"
#include "core/Database.h"

#include <QSqlQuery>
#include <QStringList>

#include <vector>

namespace Korvane {
namespace {

// What a missing template value becomes in the copy.
enum class NullAs
{
    Text, // the empty text
    Zero, // the number 0
};

// One column to copy. Its name is used for both the template and the target, so the two tables
// must share it.
struct Column
{
    // Goes into the SQL text as it stands, not as a bound value, so only constant column names
    // belong here.
    const char* name;
    NullAs nullAs;
    // A row without this value is no entry at all (a nameless exercise, group or list value):
    // it is left out rather than stored as "0" or as an empty name.
    bool required = false;
};

// One copy from a template table to a target table. Both may be the same table, as with
// App_Categories; the rows of owner 0 then live beside the users' own rows.
struct CopyStep
{
    const char* templateTable;
    const char* templateOwner;
    const char* target;
    // Each of these columns receives the new user's number. The first is also the one searched for
    // leftover rows, so the list must not be empty.
    std::vector<const char*> targetOwners;
    std::vector<Column> columns;
    // When false, the copy runs without being reported; only Workout_Notes uses this.
    bool reportsProgress = true;
    // The template column that sets the order of insertion; null means the template's rowid order.
    const char* orderBy = nullptr;
    // Columns filled with the new user's first and last name.
    const char* firstNameColumn = nullptr;
    // Null leaves the name out of the copy. Only Activity_Utility fills both name columns.
    const char* lastNameColumn = nullptr;
};

// Describes a list that holds its templates and the users' values in the same table, with one
// required value column. Since rows with a missing value are left out, the nullAs choice never
// shows in the copied data.
CopyStep valueList(const char* table, const char* valueColumn, const char* owner, NullAs nullAs = NullAs::Zero)
{
    return CopyStep{table, owner, table, {owner}, {{valueColumn, nullAs, true}}};
}

// The copies in the order the new user receives them.
const std::vector<CopyStep>& copySteps()
{
    // Built on the first call and shared afterwards. The entries are filled by position: after the
    // columns come reportsProgress, orderBy and the two name columns. That is why Activity_Utility
    // spells out true and nullptr before its names, and why a new member of CopyStep belongs at
    // the end.
    static const std::vector<CopyStep> steps{
        // The sixteen value lists behind the grids' drop-down columns.
        valueList("DefaultCardio_Duration", "Duration_Time", "Duration_TrainerNum"),
        valueList("DefaultCardio_HRH", "HRH_HeartRate", "HRH_TrainerNum"),
        valueList("DefaultCardio_Intensity", "Intensity_Percent", "Intensity_TrainerNum"),
        valueList("DefaultCardio_Rest", "Rest_Time", "Rest_TrainerNum"),
        valueList("DefaultMax", "Max", "Max_TrainerNum"),
        valueList("DefaultRest", "Rest", "Rest_TrainerNum"),
        valueList("DefaultSets", "Sets", "Sets_TrainerNum"),
        valueList("DefaultTempo", "Tempo", "Tempo_TrainerNum"),
        valueList("DefaultWeight", "Weight", "Weight_TrainerNum"),
        valueList("DefaultReps", "Reps", "Reps_TrainerNum"),
        valueList("DefaultStretch_Degrees", "Stretching_Degree", "Stretching_TrainerNum"),
        valueList("DefaultStretch_Hold", "Stretching_Hold", "Stretching_TrainerNum"),
        valueList("DefaultStretch_Part", "Stretching_Part", "Stretching_TrainerNum", NullAs::Text),
        valueList("DefaultStretch_Rest", "Stretching_Rest", "Stretching_TrainerNum"),
        valueList("DefaultStretch_Warmup", "Stretching_Warmup", "Stretching_TrainerNum"),
        valueList("DefaultCardio_Options", "Options_Values", "Options_TrainerNum"),
        // Wizard categories, activities, notes of the starter designs and display profiles.
        {"App_Categories",
         "Wizard_UserId",
         "App_Categories",
         {"Wizard_UserId"},
         {{"Wizard_Categories", NullAs::Text},
          {"Wizard_Items", NullAs::Text},
          {"Wizard_Order", NullAs::Zero},
          {"Wizard_Finished", NullAs::Zero}}},
        {"Activity_Utility",
         "Activity_TraineeId",
         "Activity_Utility",
         {"Activity_TraineeId"},
         {{"Activity_Name", NullAs::Text, true}},
         true,
         nullptr,
         "Activity_FName",
         "Activity_LName"},
        {"Activity_Values",
         "Activity_TraineeNum",
         "Activity_Values",
         {"Activity_TraineeNum"},
         {{"Activity_Exercise", NullAs::Text}, {"Activity_Met", NullAs::Zero}, {"Activity_Group", NullAs::Text}}},
        {"Workout_Notes",
         "Notes_Trainer",
         "Workout_Notes",
         {"Notes_Trainer"},
         {{"Notes_Program", NullAs::Text},
          {"Notes_Type", NullAs::Text},
          {"Notes_Workout", NullAs::Text},
          {"Notes_Text", NullAs::Text}},
         false},
        {"Display_Options",
         "Option_TraineeId",
         "Display_Options",
         {"Option_TraineeId", "Option_TrainerId"},
         {{"Option_BodyFat", NullAs::Zero},
          {"Option_Body_Measure", NullAs::Zero},
          {"Option_BodyWeight", NullAs::Zero},
          {"Option_Relative_Weight", NullAs::Zero},
          {"Option_Target_Weight", NullAs::Zero},
          {"Option_Profile", NullAs::Text},
          {"Option_Order", NullAs::Zero},
          {"Option_HeartRR", NullAs::Zero},
          {"Option_PercentMaxHR", NullAs::Zero},
          {"Option_Tasks", NullAs::Zero},
          {"Option_Schedule", NullAs::Zero},
          {"Option_FName", NullAs::Text},
          {"Option_LName", NullAs::Text},
          {"Option_First_Use", NullAs::Zero}}},
        // Starter designs: weights in their template order, then cardio and stretching.
        {"Strength_Workouts",
         "WorkOut_TrainerNum",
         "WeightDesign",
         {"WorkOut_TrainerNum"},
         {{"WorkOut_ID", NullAs::Zero},
          {"WorkOut_Type", NullAs::Text},
          {"WorkOut_Program", NullAs::Text},
          {"WorkOut_Name", NullAs::Text},
          {"WorkOut_Exersise", NullAs::Text},
          {"WorkOut_Sets", NullAs::Zero},
          {"WorkOut_Reps", NullAs::Zero},
          {"WorkOut_Weight", NullAs::Zero},
          {"WorkOut_Tempo", NullAs::Text},
          {"WorkOut_Rest", NullAs::Zero},
          {"WorkOut_Max", NullAs::Zero}},
         true,
         "WorkOut_Log"},
        {"Cardio_WorkOuts",
         "Cardio_TrainerNum",
         "CardioDesign",
         {"Cardio_TrainerNum"},
         {// A design without a number gets 0, like the other kinds, rather than failing the copy.
          {"Cardio_ID", NullAs::Zero},
          {"Cardio_Type", NullAs::Text},
          {"Cardio_Program", NullAs::Text},
          {"Cardio_Name", NullAs::Text},
          {"Cardio_Exersise", NullAs::Text},
          {"Cardio_Duration", NullAs::Zero},
          {"Cardio_Intensity", NullAs::Zero},
          {"Cardio_Hr", NullAs::Zero},
          {"Cardio_Options", NullAs::Text},
          {"Cardio_Rest", NullAs::Zero}},
         true,
         "Cardio_Log"},
        {"Stretching_Workouts",
         "Stretching_TrainerNum",
         "StretchingDesign",
         {"Stretching_TrainerNum"},
         {{"Stretching_ID", NullAs::Zero},
          {"Stretching_Type", NullAs::Text},
          {"Stretching_Program", NullAs::Text},
          {"Stretching_Name", NullAs::Text},
          {"Stretching_Exersise", NullAs::Text},
          {"Stretching_WarmUp", NullAs::Zero},
          {"Stretching_Hold", NullAs::Zero},
          {"Stretching_Rest", NullAs::Zero},
          {"Stretching_Part", NullAs::Text}},
         true,
         "Stretching_Log"},
        // Starter groups and the groups the starter designs load.
        {"DefaultWeight_Groups",
         "Exercise_TrainerNum",
         "Weights_Groups",
         {"Exercise_TrainerNum"},
         {{"Exercise_Group", NullAs::Text, true}}},
        {"DefaultCardio_Group",
         "Cardio_TrainerNum",
         "Cardio_Groups",
         {"Cardio_TrainerNum"},
         {{"Cardio_Group", NullAs::Text, true}}},
        {"DefaultStretching_Group",
         "Stretching_TrainerNum",
         "Stretching_Groups",
         {"Stretching_TrainerNum"},
         {{"Stretching_Group", NullAs::Text, true}}},
        {"Default_SavedGroups",
         "LoadGroups_TrainerNum",
         "SaveGroupsLoaded",
         {"LoadGroups_TrainerNum"},
         {{"LoadGroups_Program", NullAs::Text},
          {"LoadGroups_Type", NullAs::Text},
          {"LoadGroups_WorkOut", NullAs::Text},
          {"LoadGroups_Groups", NullAs::Text, true}}},
        // Starter exercises: cardio first.
        {"Default_Cardio",
         "Cardio_TrainerNum",
         "DefaultCardio_Exercise",
         {"Cardio_TrainerNum"},
         {{"Cardio_Exercise", NullAs::Text, true}, {"Cardio_Group", NullAs::Text, true}}},
        {"Default_Exersises",
         "Exercise_TrainerNum",
         "DefaultExercises",
         {"Exercise_TrainerNum"},
         {{"Exercise", NullAs::Zero, true}, {"Exercise_Group", NullAs::Zero, true}}},
        {"Default_Stretch",
         "Stretching_TrainerNum",
         "DefaultStretch_Exercise",
         {"Stretching_TrainerNum"},
         {{"Stretching_Exercise", NullAs::Text, true}, {"Stretching_Group", NullAs::Zero, true}}},
    };
    return steps;
}

// Builds the SELECT expression for one column. Surrounding blanks are trimmed, and only NULL is
// replaced: a Zero column such as Sets becomes COALESCE(TRIM(Sets), 0), a Text column falls back
// to the empty text.
QString converted(const Column& column)
{
    const QString name = QLatin1String(column.name);
    return column.nullAs == NullAs::Zero ? QStringLiteral("COALESCE(TRIM(%1), 0)").arg(name)
                                         : QStringLiteral("COALESCE(TRIM(%1), '')").arg(name);
}

QString templateCondition(const CopyStep& step)
{
    // Owner 0 marks the template rows. Without this condition a table that is its own target would
    // also hand over the other users' rows.
    QStringList conditions{QLatin1String(step.templateOwner) + QStringLiteral(" = 0")};
    for (const Column& column : step.columns) {
        if (column.required) {
            // NULL is turned into the empty text first, so missing and blank values are dropped
            // alike, while a stored 0 still counts as a value.
            conditions << QStringLiteral("TRIM(COALESCE(%1, '')) <> ''").arg(QLatin1String(column.name));
        }
    }
    return conditions.join(QStringLiteral(" AND "));
}

void copy(const QSqlDatabase& db, const CopyStep& step, qint32 user, const QString& firstName, const QString& lastName,
          const Provisioning::Progress& progress)
{
    // Shared by the test for rows and the insert, so both look at exactly the same template rows.
    const QString from =
        QStringLiteral(" FROM %1 WHERE %2").arg(QLatin1String(step.templateTable), templateCondition(step));
    const bool hasRows = Sql::exec(QStringLiteral("SELECT 1") + from + QStringLiteral(" LIMIT 1"), {}, db).next();
    // A step without template rows is skipped entirely and reports no progress either.
    if (!hasRows) {
        return;
    }
    // The callback is optional and an empty one must not be called. The step is reported before
    // its insert runs.
    if (step.reportsProgress && progress) {
        progress(Provisioning::StepSize);
    }
    QStringList targetColumns;
    QStringList sources;
    QVariantList values;
    // The three lists grow in step: each ? added to the sources needs its value added at the same
    // position. Owners and names come first; the copied columns are expressions without a
    // placeholder and bind nothing.
    for (const char* owner : step.targetOwners) {
        targetColumns << QLatin1String(owner);
        sources << QStringLiteral("?");
        values << user;
    }
    for (const auto& [column, name] : {std::pair{step.firstNameColumn, firstName}, {step.lastNameColumn, lastName}}) {
        if (column != nullptr) {
            targetColumns << QLatin1String(column);
            sources << QStringLiteral("?");
            values << name;
        }
    }
    for (const Column& column : step.columns) {
        targetColumns << QLatin1String(column.name);
        sources << converted(column);
    }
    // Rows are inserted in template order, so that the copies follow one another as the templates
    // do.
    const QString order = QStringLiteral(" ORDER BY %1")
                              .arg(step.orderBy != nullptr ? QLatin1String(step.orderBy) : QLatin1String("rowid"));
    // For DefaultMax and user 7 this gives INSERT INTO DefaultMax (Max_TrainerNum, Max) SELECT ?,
    // COALESCE(TRIM(Max), 0) FROM DefaultMax WHERE Max_TrainerNum = 0 AND TRIM(COALESCE(Max, ''))
    // <> '' ORDER BY rowid, with 7 bound to the placeholder.
    Sql::exec(QStringLiteral("INSERT INTO %1 (%2) SELECT %3")
                      .arg(QLatin1String(step.target), targetColumns.join(QStringLiteral(", ")),
                           sources.join(QStringLiteral(", "))) +
                  from + order,
              values, db);
}

void checkNewUserNumber(const QSqlDatabase& db, qint32 user)
{
    // Number 0 owns the templates, so a copy made for it would add to the templates themselves.
    if (user <= 0) {
        throw AppError(ErrorNumber::InvalidPropertyValue,
                       QStringLiteral("User number %1 cannot be given to a new user.").arg(user));
    }
    // Rows left under this number would mix with the fresh copies and show up as the new user's
    // data, so the first one found stops the provisioning.
    for (const auto& [table, owner] : Provisioning::targetTables()) {
        if (Sql::exec(QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ? LIMIT 1").arg(table, owner), {user}, db).next()) {
            throw AppError(ErrorNumber::InvalidPropertyValue,
                           QStringLiteral("User number %1 still owns rows in %2; it cannot be given to a new user.")
                               .arg(user)
                               .arg(table));
        }
    }
}

} // namespace

QList<QPair<QString, QString>> Provisioning::targetTables()
{
    QList<QPair<QString, QString>> tables;
    for (const CopyStep& step : copySteps()) {
        // Only the first owner column is listed; for Display_Options that is Option_TraineeId.
        tables.append({QLatin1String(step.target), QLatin1String(step.targetOwners.front())});
    }
    return tables;
}

Provisioning::Switches Provisioning::provision(const QSqlDatabase& db, qint32 userNumber, const QString& firstName,
                                               const QString& lastName, const Progress& progress)
{
    Transaction transaction(db);
    // Has to run before the copies, since these fill the very tables it expects to hold nothing
    // for this number.
    checkNewUserNumber(db, userNumber);
    const auto& steps = copySteps();
    for (const CopyStep& step : steps) {
        copy(db, step, userNumber, firstName, lastName, progress);
    }
    // Reported whether or not any template rows existed. With the 30 reporting steps in the list,
    // a full run makes 31 reports, and fewer when template tables are empty.
    if (progress) {
        progress(StepSize);
    }
    // Done before the commit, so that the switches belong to the same transaction as the copies.
    const Switches switches = StartUpSwitches::readOrCreate(db, userNumber);
    transaction.commit();
    return switches;
}

} // namespace Korvane
