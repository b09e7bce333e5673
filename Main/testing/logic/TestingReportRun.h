#pragma once

#include "testing/logic/TestingReportOptions.h"

#include <QString>

#include <functional>
#include <memory>

namespace Korvane::TestingReports {

// What a run of "Testing Reports" came to.
enum class RunResult
{
    Refused,    // a choice was refused, its text in the status
    NoRecords,  // nothing to report, the work table as it was
    Printed,    // the viewer window shows the report
    NotPrinted, // the report could not be printed: no viewer
    Cancelled,  // an error was cancelled in the error frame
};

// Fills Cardio_Target_WorkFile for the user's workouts of the period under its own error frame:
// true once the table holds exactly them; false when there are none or the fill failed or was
// cancelled, the table then as it was.
bool BuildCardioWorkFile(qint32 user, HeartMethod method, const Period& period);

// The View command of "Testing Reports": checks the choices before any row is read (each refusal
// a status text), fills the report's work table for the signed-in user, sets the report's options
// and prints it. The report object is made on the first
// run that reaches the options and kept for every later run, so that an option a run leaves alone
// keeps what an earlier run set.
class ReportRun
{
public:
    using Status = std::function<void(const QString&)>;
    using ObjectFactory = std::function<std::unique_ptr<ReportObject>()>;

    explicit ReportRun(ObjectFactory factory);

    RunResult run(const Choices& choices, const Reader& reader, const Status& status);

    // The object runs set their options on; nullptr before the first run that reached them.
    ReportObject* object() const { return m_object.get(); }

private:
    ObjectFactory m_factory;
    std::unique_ptr<ReportObject> m_object;
};

} // namespace Korvane::TestingReports
