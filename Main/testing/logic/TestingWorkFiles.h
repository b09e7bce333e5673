#pragma once

#include "testing/logic/TestingReportOptions.h"

#include <QString>

namespace Korvane::TestingReports::WorkFiles {

// Each fill reads the user's rows of the period. With none it returns false and leaves its work
// table as it was. Otherwise it empties the work table (every user's rows) and fills it with these
// rows in one transaction: a failure leaves the table as it was and passes the AppError on. The work
// table is the shared connection's own (Sql::ownWorkTable), which the reports read on it: another
// instance printing the same report at once fills and reads its own.

// BodyWeight_Workfile: the user's weighings (a row holding only a target is no weighing), each with
// the mean weight of all of them, rounded to one decimal, half to even.
bool fillBodyWeight(qint32 user, const Period& period);

enum class Sex
{
    Men,
    Women,
};
// BodyFat_MWorkfile or BodyFat_FWorkfile: the user's tests from BodyFat_Men or BodyFat_Women.
bool fillBodyFat(qint32 user, Sex sex, const Period& period);

// What the measurements report found of the user's measurements in the period and targets.
enum class MeasurementsFound
{
    Both, // the work table was filled
    Neither,
    NoTargets,
    NoMeasurements,
};
// Measurements_WorkFile: the user's measurements, each beside the user's first row of targets.
MeasurementsFound fillMeasurements(qint32 user, const Period& period);
// The status text of a finding that runs no report; empty for Both.
QString measurementsMessage(MeasurementsFound found);

// Relative_Workfile: the user's ideal-weight results.
bool fillIdealWeight(qint32 user, const Period& period);

// HeartRate_Workfile: the user's heart-rate-reserve tests.
bool fillHeartRateReserve(qint32 user, const Period& period);

// Cardio_Target_WorkFile: every exercise of the user's logged cardio workouts with the workout's
// notes, its running minutes within the workout and the user's target range by the method: for
// HRR the range of the earliest test on or after the workout's day (the latest test when none
// follows it), for % Max 60 and 80 percent of 220 less the latest test's age; 0 to 0 without a test.
bool fillCardioTargets(qint32 user, HeartMethod method, const Period& period);

} // namespace Korvane::TestingReports::WorkFiles
