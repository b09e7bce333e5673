#pragma once

#include "core/AppError.h"

namespace Korvane::Reporting {

// Why the report engine refuses something. The engine reports every failure as an AppError with
// one of these numbers (a missing template file as ErrorNumber::FileNotFound), so that the error
// frame of whoever asked for the report shows it and Retry can try again.
namespace ReportErrorNumber {
constexpr qint32 TemplateFault = 9101; // the template file is not a template we can read
constexpr qint32 NoSuchPart = 9102;    // a subreport, area, section, parameter, table or chart it lacks
constexpr qint32 UnsuitedValue = 9103; // a value that does not suit the parameter or chart setting
constexpr qint32 NoSuchReport = 9104;  // a report key outside the catalogue
} // namespace ReportErrorNumber

[[noreturn]] inline void refuse(qint32 number, const QString& description)
{
    throw AppError(number, description);
}

} // namespace Korvane::Reporting
