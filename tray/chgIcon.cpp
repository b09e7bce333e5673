#include "chgIcon.h"

#include "core/Deliverable.h"
#include "core/ErrorLog.h"
#include "core/Prompts.h"

namespace Korvane::chgIcon {

QString entryText(qint32 number, const QString& description, const QString& procedure, const QString& module)
{
    // The shared entry from its date line on; its first two lines are the main program's header and user.
    const QString shared = ErrorLog::entryText(number, description, procedure, module);
    const int dateLine = shared.indexOf(QStringLiteral("\r\nError Date: ")) + 2;
    return QStringLiteral("Vantor Error Log\r\n") + shared.mid(dateLine);
}

void WriteErrorLog(qint32 number, const QString& description, const QString& procedure, const QString& module)
{
    Prompts::ask(PromptKind::Message, Deliverable::title(),
                 QStringLiteral("Please check the error log in the root of the vantor directory"));
    ErrorLog::append(ErrorLog::path(), entryText(number, description, procedure, module));
}

} // namespace Korvane::chgIcon
