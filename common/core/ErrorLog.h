#pragma once

#include <QString>

#include <functional>

namespace Korvane::ErrorLog {

// One entry of "Error.log": ten lines, each ended by CR LF.
QString entryText(qint32 number, const QString& description, const QString& procedure, const QString& module);

// Appends the entry to the file; false when the file could not be written (the entry is lost).
bool append(const QString& path, const QString& entry);

// The log of the running deliverable.
QString path();

// Opens the error-report window with the number as text, the description, the module and the
// procedure. The windows layer installs it; without one, logging only writes the file.
using ReportOpener = std::function<void(const QString& number, const QString& description, const QString& module,
                                        const QString& procedure)>;
void setReportOpener(ReportOpener opener);
void openReport(const QString& number, const QString& description, const QString& module, const QString& procedure);

} // namespace Korvane::ErrorLog

namespace Korvane::modVtrUtility {

// Writes the log entry and then opens the error-report window. A log that cannot be written
// loses the entry, but the report window opens all the same.
void WriteErrorLog(qint32 number, const QString& description, const QString& procedure, const QString& module);

} // namespace Korvane::modVtrUtility
