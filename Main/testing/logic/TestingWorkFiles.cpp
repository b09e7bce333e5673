#include "TestingWorkFiles.h"

#include "logic/GridTables.h"
#include "logic/WorkoutRows.h"

#include "core/Database.h"
#include "core/Helpers.h"
#include "core/SystemFormats.h"

#include <QSet>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <limits>

namespace Korvane::TestingReports::WorkFiles {
namespace {

// What a null source value becomes in the work table; any other value is copied with the blanks
// around a text removed.
enum class Null
{
    Zero,
    Empty,
    Blank,    // a number left out: stored NULL, printed blank
    ZeroText, // the text "0"
};

struct Column
{
    QString target;
    QString source; // a column of the source, or "?" for a value bound first
    Null null = Null::Zero;
};

// One copy of a user's rows of a period into a work table.
struct Copy
{
    QString workTable;
    QString from;       // the source table, or a join
    QStringList where;  // conditions with a "?" for each value, after the period's
    QString dateColumn; // compared with the period
    QString order;      // the order in which the rows are added
    QVector<Column> columns;
};

QString expression(const Column& column)
{
    const QString& source = column.source;
    if (source == QLatin1String("?")) {
        return source;
    }
    switch (column.null) {
    case Null::Zero:
        return QStringLiteral("COALESCE(%1, 0)").arg(source);
    case Null::Empty:
        return QStringLiteral("COALESCE(TRIM(%1), '')").arg(source);
    case Null::ZeroText:
        return QStringLiteral("COALESCE(TRIM(%1), '0')").arg(source);
    case Null::Blank:
        break;
    }
    return source;
}

QString condition(const Copy& copy)
{
    QStringList parts{QStringLiteral("%1 BETWEEN ? AND ?").arg(copy.dateColumn)};
    parts << copy.where;
    return parts.join(QStringLiteral(" AND "));
}

QVariantList periodValues(const Period& period)
{
    return {SystemFormats::isoDate(period.first), SystemFormats::isoDate(period.last)};
}

// Empties the work table and copies the rows, in one transaction; a copy that finds no row leaves
// the table as it was. The values bind the "?" in the order they stand in the statement: the
// columns', the source's, the period's, the conditions'.
bool refill(const Copy& copy, const QVariantList& values)
{
    QStringList targets;
    QStringList sources;
    for (const Column& column : copy.columns) {
        targets << column.target;
        sources << expression(column);
    }
    Sql::ownWorkTable(copy.workTable);
    return Sql::refill(copy.workTable,
                       QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %4 WHERE %5 ORDER BY %6")
                           .arg(copy.workTable, targets.join(QStringLiteral(", ")), sources.join(QStringLiteral(", ")),
                                copy.from, condition(copy), copy.order),
                       values) > 0;
}

bool copyRows(const Copy& copy, qint32 user, const Period& period)
{
    return refill(copy, periodValues(period) << user);
}

// Rounds to the nearest whole number, a half to the even one.
double roundEven(double value)
{
    const int mode = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double rounded = std::nearbyint(value);
    std::fesetround(mode);
    return rounded;
}

qint16 checked16(double value)
{
    if (value > std::numeric_limits<qint16>::max() || value < std::numeric_limits<qint16>::min()) {
        throw AppError(ErrorNumber::Overflow, QStringLiteral("Overflow"));
    }
    return static_cast<qint16>(value);
}

double numberOf(const QVariant& value)
{
    if (value.isNull()) {
        return 0;
    }
    if (modVtrUtility::isNumberType(value)) {
        return value.toDouble();
    }
    const std::optional<double> number = modVtrUtility::readNumber(value.toString());
    if (!number) {
        throw AppError(ErrorNumber::TypeMismatch, QStringLiteral("Type mismatch"));
    }
    return *number;
}

// The men's and the women's tests and work tables share their columns under their own prefixes.
Copy bodyFatCopy(Sex sex)
{
    const QString prefix = sex == Sex::Men ? QStringLiteral("BodyFatM_") : QStringLiteral("BodyFatW_");
    QVector<Column> columns;
    const std::pair<const char*, Null> copied[] = {
        {"TraineeId", Null::Zero}, {"TrainerNum", Null::Zero}, {"LastName", Null::Empty}, {"FirstName", Null::Empty},
        {"X1", Null::Zero},        {"X2", Null::Zero},         {"X3", Null::Zero},        {"X4", Null::Zero},
        {"Percent", Null::Zero},   {"Date", Null::Empty},      {"Time", Null::Empty},     {"ChkTest", Null::Zero},
        {"Notes", Null::Empty},    {"Test", Null::Empty}};
    for (const auto& [suffix, null] : copied) {
        const QString source = prefix + QLatin1String(suffix);
        // The percentage has one column for both sexes.
        columns << Column{qstrcmp(suffix, "Percent") == 0 ? QStringLiteral("BodyFat_Percent") : source, source, null};
    }
    return {sex == Sex::Men ? QStringLiteral("BodyFat_MWorkfile") : QStringLiteral("BodyFat_FWorkfile"),
            sex == Sex::Men ? QStringLiteral("BodyFat_Men") : QStringLiteral("BodyFat_Women"),
            {prefix + QStringLiteral("TraineeId = ?")},
            prefix + QStringLiteral("Date"),
            QStringLiteral("%1Date, %1Time").arg(prefix),
            columns};
}

} // namespace

bool fillBodyWeight(qint32 user, const Period& period)
{
    static const Copy copy{"BodyWeight_Workfile",
                           QStringLiteral("BodyWeight_Log"),
                           {QStringLiteral("Weight_TrainerId = ?"), QStringLiteral("Weight_TraineeId = ?"),
                            QStringLiteral("Weight_Pounds <> 0")},
                           "Weight_Date",
                           "Weight_Date, Weight_Time",
                           {{"Weight_TrainerId", "Weight_TrainerId"},
                            {"Weight_Date", "Weight_Date", Null::Empty},
                            {"Weight_Time", "Weight_Time", Null::Empty},
                            {"Weight_Pounds", "Weight_Pounds"},
                            {"Weight_Target", "Weight_Target"},
                            {"Weight_Notes", "Weight_Notes", Null::Empty},
                            {"Weight_Fname", "Weight_Fname", Null::Empty},
                            {"Weight_Lname", "Weight_Lname", Null::Empty},
                            {"Weight_Average", "?"}}};
    const QVariantList values = periodValues(period) << user << user;
    Sql::Query total =
        Sql::exec(QStringLiteral("SELECT SUM(COALESCE(Weight_Pounds, 0)), COUNT(*) FROM BodyWeight_Log WHERE %1")
                      .arg(condition(copy)),
                  values);
    total.next();
    const qint64 count = total.value(1).toLongLong();
    if (count == 0) {
        return false;
    }
    const double mean = total.value(0).toDouble() / static_cast<double>(count);
    refill(copy, QVariantList{roundEven(mean * 10) / 10} + values);
    return true;
}

bool fillBodyFat(qint32 user, Sex sex, const Period& period)
{
    static const Copy men = bodyFatCopy(Sex::Men);
    static const Copy women = bodyFatCopy(Sex::Women);
    return copyRows(sex == Sex::Men ? men : women, user, period);
}

MeasurementsFound fillMeasurements(qint32 user, const Period& period)
{
    // The user's first row of targets stands beside every measurement.
    static const Copy copy{
        "Measurements_WorkFile",
        QStringLiteral("Measurements CROSS JOIN (SELECT * FROM TargetValues WHERE Target_TraineeId = ? "
                       "ORDER BY rowid LIMIT 1) AS Targets"),
        {QStringLiteral("TraineeId = ?")},
        "Date",
        "Date, Time, Measurements_Id",
        {{"TraineeId", "TraineeId"},
         {"LastName", "LastName", Null::ZeroText},
         {"FirstName", "FirstName", Null::Empty},
         {"Date", "Date", Null::Empty},
         {"Notes", "Notes", Null::ZeroText},
         {"LeftUpperArm", "LeftUpperArm"},
         {"RightUpperArm", "RightUpperArm"},
         {"LeftForeArm", "LeftForeArm"},
         {"RightForeArm", "RightForeArm"},
         {"LeftQuadricep", "LeftQuad", Null::Blank},
         {"RightQuadricep", "RightQuad", Null::Blank},
         {"LeftCalf", "LeftGastroc"},
         {"RightCalf", "RightGastroc", Null::Blank},
         {"LeftSoleus", "LeftSoleus", Null::Blank},
         {"RightSoleus", "RightSoleus", Null::Blank},
         {"Waist", "Measurements.Umbilicus", Null::Blank},
         {"Hips", "Measurements.Hips", Null::Blank},
         {"Shoulders", "Measurements.Shoulders", Null::Blank},
         {"Chest", "Measurements.Chest", Null::Blank},
         {"Trainer", "Trainer", Null::Empty},
         {"TrainerNum", "TrainerNum", Null::Blank},
         {"Time", "Time", Null::Empty},
         {"UpperArm_Target", "Targets.UpperArm", Null::Blank},
         {"ForeArm_Target", "Targets.ForeArm", Null::Blank},
         {"Quadricep_Target", "Targets.Quad", Null::Blank},
         {"Calf_Target", "Targets.Gastroc", Null::Blank},
         {"Soleus_Target", "Targets.Soleus", Null::Blank},
         {"Waist_Target", "Targets.Umbilicus", Null::Blank},
         {"Hips_Target", "Targets.Hips", Null::Blank},
         {"Shoulders_Target", "Targets.Shoulders", Null::Blank},
         {"Chest_Target", "Targets.Chest", Null::Blank}}};
    const bool measured =
        Sql::scalar(
            QStringLiteral("SELECT EXISTS (SELECT 1 FROM Measurements WHERE TraineeId = ? AND Date BETWEEN ? AND ?)"),
            QVariantList{user} + periodValues(period))
            .toInt() == 1;
    const bool targets =
        Sql::scalar(QStringLiteral("SELECT EXISTS (SELECT 1 FROM TargetValues WHERE Target_TraineeId = ?)"), {user})
            .toInt() == 1;
    if (!measured || !targets) {
        return measured  ? MeasurementsFound::NoTargets
               : targets ? MeasurementsFound::NoMeasurements
                         : MeasurementsFound::Neither;
    }
    refill(copy, QVariantList{user} + periodValues(period) << user);
    return MeasurementsFound::Both;
}

QString measurementsMessage(MeasurementsFound found)
{
    switch (found) {
    case MeasurementsFound::Neither:
        return QStringLiteral("Return to the measurements test and enter target and body measurements. ");
    case MeasurementsFound::NoTargets:
        return QStringLiteral("Return to the measurements test and enter your target values. ");
    case MeasurementsFound::NoMeasurements:
        return QStringLiteral("Return to the measurements test and enter your measurements. ");
    case MeasurementsFound::Both:
        break;
    }
    return {};
}

bool fillIdealWeight(qint32 user, const Period& period)
{
    static const Copy copy{"Relative_Workfile",
                           QStringLiteral("Relative_Weight"),
                           {QStringLiteral("Weight_TraineeId = ?")},
                           "Weight_Date",
                           "Weight_Date, Weight_Time",
                           {{"Weight_TrainerId", "Weight_TrainerId"},
                            {"Weight_TraineeId", "Weight_TraineeId"},
                            {"Weight_Fname", "Weight_Fname", Null::Empty},
                            {"Weight_Lname", "Weight_Lname", Null::Empty},
                            {"Weight_Date", "Weight_Date", Null::Empty},
                            {"Weight_Time", "Weight_Time", Null::Empty},
                            {"Weight_Pounds", "Weight_Pounds"},
                            {"Weight_Height", "Weight_Height"},
                            {"Percent_Weight", "Percent_Weight"},
                            {"Lower_Weight", "Lower_Weight"},
                            {"Weight_Notes", "Weight_Notes", Null::Empty},
                            {"Weight_Gender", "Weight_Gender", Null::Empty},
                            {"Weight_Frame", "Weight_Frame", Null::Empty},
                            {"Upper_Weight", "Upper_Weight"}}};
    return copyRows(copy, user, period);
}

bool fillHeartRateReserve(qint32 user, const Period& period)
{
    static const Copy copy{"HeartRate_Workfile",
                           QStringLiteral("HeartRateReserve"),
                           {QStringLiteral("Heart_TraineeId = ?")},
                           "Heart_Date",
                           "Heart_Date, Heart_Time",
                           {{"Heart_TraineeId", "Heart_TraineeId"},
                            {"Heart_LName", "Heart_LName", Null::Empty},
                            {"Heart_FName", "Heart_FName", Null::Empty},
                            {"Heart_Date", "Heart_Date", Null::Empty},
                            {"Heart_Time", "Heart_Time", Null::Empty},
                            {"Heart_TrainerId", "Heart_TrainerId"},
                            {"Heart_age", "Heart_age"},
                            {"Heart_Resting", "Heart_Resting"},
                            {"Heart_Intensity", "Heart_Intensity"},
                            {"Target_HR", "Target_HR"},
                            {"Heart_Notes", "Heart_Notes", Null::Empty},
                            {"Lower_Range", "Lower_Range"},
                            {"Upper_Range", "Upper_Range"}}};
    return copyRows(copy, user, period);
}

namespace {

struct Range
{
    qint16 lower = 0;
    qint16 upper = 0;
};

// The user's heart-rate tests of a method, as the cardio target report takes their ranges.
class TargetRanges
{
public:
    TargetRanges(qint32 user, HeartMethod method) : m_method(method)
    {
        if (method == HeartMethod::Reserve) {
            Sql::Rows tests(QStringLiteral("SELECT Heart_Date, Lower_Range, Upper_Range FROM HeartRateReserve "
                                           "WHERE Heart_TraineeId = ? ORDER BY Heart_Date, Heart_Time, Heart_Id"),
                            {user});
            while (tests.next()) {
                m_tests << Test{tests.text(0),
                                {checked16(numberOf(tests.value(1))), checked16(numberOf(tests.value(2)))}};
            }
            if (!m_tests.isEmpty()) {
                m_latest = m_tests.constLast().range;
            }
            // In the order of their days as forDay() compares them (as SQLite orders dates), each day's
            // tests as they came, so that a day's range is found by halving rather than a look through
            // years of tests for each workout.
            std::stable_sort(m_tests.begin(), m_tests.end(),
                             [](const Test& a, const Test& b) { return a.day < b.day; });
            return;
        }
        const QVariant age = Sql::scalar(QStringLiteral("SELECT Heart_age FROM PercentMaxHeartRate WHERE "
                                                        "Heart_TraineeId = ? ORDER BY Heart_Date DESC, "
                                                        "Heart_Time DESC, Heart_Id DESC LIMIT 1"),
                                         {user});
        if (age.isValid()) {
            const qint16 maximum = checked16(220 - checked16(numberOf(age)));
            m_latest = {checked16(roundEven(maximum * 0.6)), checked16(roundEven(maximum * 0.8))};
        }
    }

    // The range for a workout of the day: for HRR the earliest test on or after it.
    Range forDay(const QString& day) const
    {
        if (m_method == HeartMethod::Reserve) {
            const auto test = std::lower_bound(m_tests.cbegin(), m_tests.cend(), day,
                                               [](const Test& t, const QString& d) { return t.day < d; });
            if (test != m_tests.cend()) {
                return test->range;
            }
        }
        return m_latest;
    }

private:
    struct Test
    {
        QString day;
        Range range;
    };
    HeartMethod m_method;
    QVector<Test> m_tests;
    Range m_latest;
};

} // namespace

bool fillCardioTargets(qint32 user, HeartMethod method, const Period& period)
{
    // The fourteen columns copied, in the order of the work table; those after the numeric ones'
    // positions are texts.
    static const QStringList copied{
        QStringLiteral("Cardio_TraineeID"),   QStringLiteral("Cardio_Date"),        QStringLiteral("Cardio_Time"),
        QStringLiteral("Cardio_Type"),        QStringLiteral("Cardio_LastName"),    QStringLiteral("Cardio_FirstName"),
        QStringLiteral("Cardio_ProgramName"), QStringLiteral("Cardio_WorkOutName"), QStringLiteral("Cardio_Name"),
        QStringLiteral("Cardio_Duration"),    QStringLiteral("Cardio_Intensity"),   QStringLiteral("Cardio_Hr"),
        QStringLiteral("Cardio_Options"),     QStringLiteral("Cardio_Rest")};
    static const QSet<int> numeric{0, 9, 10, 11, 13};
    enum : int
    {
        Date = 1,
        Time = 2,
        Duration = 9,
        Note = 14, // the workout's note, after the copied columns
    };

    const TargetRanges ranges(user, method);
    const LogRows log(Database::connection(), *GridKind::of(WorkoutKind::Cardio));
    const QList<QVariantList> rows = log.inPeriod(user, period.first, period.last);
    if (rows.isEmpty()) {
        return false;
    }

    QSqlDatabase db = Database::connection();
    Sql::ownWorkTable(QStringLiteral("Cardio_Target_WorkFile"), db);
    Transaction transaction(db);
    Sql::exec(QStringLiteral("DELETE FROM Cardio_Target_WorkFile"));
    Sql::Prepared insert(QStringLiteral("INSERT INTO Cardio_Target_WorkFile (%1, Cardio_Notes, Cardio_Lower, "
                                        "Cardio_Upper, Cardio_Counter) VALUES (%2?, ?, ?, ?)")
                             .arg(copied.join(QStringLiteral(", ")), QStringLiteral("?, ").repeated(copied.size())),
                         db);

    QString workoutDate;
    QString workoutTime;
    double total = 0;
    QVariantList values;
    for (int index = 0; index < rows.size(); ++index) {
        const QVariantList& row = rows.at(index);
        const QString date = row.at(Date).toString();
        const QString time = row.at(Time).toString();
        // A workout is a run of rows with the same day and time.
        if (index == 0 || date != workoutDate || time != workoutTime) {
            workoutDate = date;
            workoutTime = time;
            total = 0;
        }
        values.clear();
        for (int column = 0; column < copied.size(); ++column) {
            values << modInterfaceGlobals::ConvertNull(row.at(column), numeric.contains(column));
        }
        const Range range = ranges.forDay(date);
        total = checked16(roundEven(total + numberOf(row.at(Duration))));
        values << row.at(Note) << range.lower << range.upper << static_cast<int>(total);
        insert.run(values);
    }
    transaction.commit();
    return true;
}

} // namespace Korvane::TestingReports::WorkFiles
