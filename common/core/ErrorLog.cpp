/*
 * Writes an error as a block of text to the end of a log file in the deliverable's folder, then
 * hands it to a report window. WriteErrorLog() joins the steps: it builds the entry, appends it
 * and calls the installed opener, if there is one. The opener is shared by the whole copy of this
 * code and stays until another is set.
 */
#include "ErrorLog.h"

#include "Clock.h"
#include "Deliverable.h"
#include "PlainFile.h"
#include "SignIn.h"
#include "SystemFormats.h"

#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Korvane::ErrorLog {
namespace {
ReportOpener& opener()
{
    static ReportOpener o;
    return o;
}
} // namespace

QString entryText(qint32 number, const QString& description, const QString& procedure, const QString& module)
{
    // Read once, so that date and time belong to the same moment even around midnight.
    const QDateTime now = Clock::now();
    const QString crlf = QStringLiteral("\r\n");
    QString entry;
    entry += QStringLiteral("Korvane Error Log") + crlf;
    entry += QStringLiteral("User logged on:  ") + g().gstrFirstName + QStringLiteral("   ") + g().gstrLastName + crlf;
    entry += QStringLiteral("Error Date: ") + SystemFormats::shortDate(now.date()) + QStringLiteral(" Error Time: ") +
             SystemFormats::time(now.time()) + crlf;
    entry += QStringLiteral("Error Number: ") + QString::number(number) + crlf;
    entry += QStringLiteral("Error Source Program: ") + Deliverable::title() + crlf;
    entry += QStringLiteral("Error Source Form: ") + module + crlf;
    entry += QStringLiteral("Error Source: ") + procedure + crlf;
    entry += QStringLiteral("Error Description: ") + description + crlf;
    // The two empty lines set one entry apart from the next; with the eight lines above they make
    // ten.
    entry += crlf + crlf;
    return entry;
}

bool append(const QString& path, const QString& entry)
{
    // A pipe or a link in the log's place is never written through or waited on.
    const PlainFile::Opened log = PlainFile::openOwn(path, O_WRONLY | O_APPEND | O_CREAT,
                                                     S_IRUSR | S_IWUSR | S_IRGRP | S_IWGRP | S_IROTH | S_IWOTH);
    // O_APPEND puts each write at the current end of the file, so earlier entries are kept. The
    // mode asks for reading and writing for everyone, less what the process's umask takes away,
    // and counts only when the file is created.
    if (log.handle < 0) {
        return false;
    }
    QFile file;
    // QFile owns the handle only once open() has succeeded; until then it has to be closed here by
    // hand.
    if (!file.open(log.handle, QIODevice::WriteOnly | QIODevice::Append, QFileDevice::AutoCloseHandle)) {
        ::close(log.handle);
        return false;
    }
    const QByteArray bytes = entry.toUtf8();
    // write() may only fill QFile's buffer, so a full count does not yet mean the bytes have left
    // it. The entry counts as written when the flush succeeds too.
    const bool written = file.write(bytes) == bytes.size();
    return file.flush() && written;
}

QString path()
{
    return QDir(Deliverable::folder()).filePath(QStringLiteral("Error.log"));
}

void setReportOpener(ReportOpener o)
{
    opener() = std::move(o);
}

void openReport(const QString& number, const QString& description, const QString& module, const QString& procedure)
{
    if (opener()) {
        opener()(number, description, module, procedure);
    }
}

} // namespace Korvane::ErrorLog

namespace Korvane::modVtrUtility {

void WriteErrorLog(qint32 number, const QString& description, const QString& procedure, const QString& module)
{
    ErrorLog::append(ErrorLog::path(), ErrorLog::entryText(number, description, procedure, module));
    // Module and procedure change places here: the opener takes the module first, this function
    // the procedure.
    ErrorLog::openReport(QString::number(number), description, module, procedure);
}

} // namespace Korvane::modVtrUtility
