#pragma once

#include <QString>

namespace Korvane::chgIcon {

// The tray library's log entry: the shared entry under the header "Vantor Error Log" and without
// the signed-in user's line (the library has no sign-in).
QString entryText(qint32 number, const QString& description, const QString& procedure, const QString& module);

// The tray library's logger: tells the user where to look, then appends the entry to "Error.log" in
// the library's folder. It opens no error report. A log that cannot be written loses the entry.
void WriteErrorLog(qint32 number, const QString& description, const QString& procedure, const QString& module);

} // namespace Korvane::chgIcon
