#include "TestingReportRun.h"

#include "testing/logic/TestingWorkFiles.h"

#include "core/ErrorFrame.h"

namespace Korvane::TestingReports {
namespace {

const QString kModule = QStringLiteral("frmTestingReports");
const QString kNoRecords = QStringLiteral("There are no records to display.....");

// The refusals of a blank report name and of neither chart nor details; "Loading......." shows
// once they pass.
QString blankRefusal(const Choices& choices)
{
    if (choices.reportName.trimmed().isEmpty()) {
        return QStringLiteral("Please select a report in the report drop down.");
    }
    if (choices.showChart == 0 && choices.showDetails == 0) {
        return QStringLiteral("Please select either show chart or show details or both");
    }
    return {};
}

QString rangeRefusal(const Choices& choices)
{
    if (choices.dateRange == 1 && choices.from >= choices.to) {
        return QStringLiteral("Please check your date range.....");
    }
    return {};
}

QString methodRefusal(const Choices& choices)
{
    if (choices.heartMethod == HeartMethod::None) {
        return QStringLiteral("Please select HRR or % Max for your Target Range. ");
    }
    return {};
}

} // namespace

bool BuildCardioWorkFile(qint32 user, HeartMethod method, const Period& period)
{
    bool built = false;
    ErrorFrame frame(kModule, QStringLiteral("BuildCardioWorkFile"));
    frame.run([&] { built = frame.step([&] { return WorkFiles::fillCardioTargets(user, method, period); }); });
    return built;
}

ReportRun::ReportRun(ObjectFactory factory) : m_factory(std::move(factory)) {}

RunResult ReportRun::run(const Choices& choices, const Reader& reader, const Status& status)
{
    const auto refuse = [&status](const QString& text) {
        status(text);
        return RunResult::Refused;
    };
    if (const QString refusal = blankRefusal(choices); !refusal.isEmpty()) {
        return refuse(refusal);
    }
    status(QStringLiteral("Loading......."));
    if (const QString refusal = rangeRefusal(choices); !refusal.isEmpty()) {
        return refuse(refusal);
    }
    const std::optional<Report> report = reportNamed(choices.reportName);
    if (!report) {
        return RunResult::Refused;
    }
    if (*report == Report::CardioTarget) {
        if (const QString refusal = methodRefusal(choices); !refusal.isEmpty()) {
            return refuse(refusal);
        }
    }
    status(QStringLiteral("Checking for records........"));

    const Period period = periodOf(choices);
    const qint32 user = reader.traineeId;
    RunResult result = RunResult::Cancelled;
    ErrorFrame frame(kModule, QStringLiteral("imgNew_Click"));
    frame.run([&] {
        QString missing = kNoRecords;
        const bool found = frame.step([&] {
            switch (*report) {
            case Report::BodyWeight:
                return WorkFiles::fillBodyWeight(user, period);
            case Report::BodyFat:
                // A user of neither sex has no tests to show.
                if (reader.sex == QLatin1String("M") || reader.sex == QLatin1String("F")) {
                    const auto sex = reader.sex == QLatin1String("M") ? WorkFiles::Sex::Men : WorkFiles::Sex::Women;
                    return WorkFiles::fillBodyFat(user, sex, period);
                }
                return false;
            case Report::Measurements: {
                const WorkFiles::MeasurementsFound measurements = WorkFiles::fillMeasurements(user, period);
                missing = WorkFiles::measurementsMessage(measurements);
                return measurements == WorkFiles::MeasurementsFound::Both;
            }
            case Report::IdealWeight:
                return WorkFiles::fillIdealWeight(user, period);
            case Report::HeartRateReserve:
                return WorkFiles::fillHeartRateReserve(user, period);
            case Report::CardioTarget:
                return BuildCardioWorkFile(user, choices.heartMethod, period);
            }
            return false;
        });
        if (!found) {
            status(missing);
            result = RunResult::NoRecords;
            return;
        }
        if (!m_object) {
            m_object = m_factory();
        }
        if (!frame.step([&] { return printReport(choices, *report, reader, *m_object); })) {
            result = RunResult::NotPrinted;
            return;
        }
        m_object->showViewer();
        status(QStringLiteral("Ready....."));
        result = RunResult::Printed;
    });
    return result;
}

} // namespace Korvane::TestingReports
