/*
 * Starts a second copy of the program as a detached process, which can outlive this one, or hands
 * the file to a replacement starter when one is set.
 */
#include "ProgramLauncher.h"

#include "core/AppError.h"

#include <QFileInfo>
#include <QProcess>

namespace Korvane::ProgramLauncher {
namespace {
std::function<bool(const QString&)>& starter()
{
    static std::function<bool(const QString&)> s;
    return s;
}
} // namespace

void startNewInstance(const QString& programFile)
{
    // The program file's own folder becomes the working folder of the new process.
    const bool started = starter() ? starter()(programFile)
                                   : QProcess::startDetached(programFile, {}, QFileInfo(programFile).absolutePath());
    if (!started) {
        throw AppError(ErrorNumber::FileNotFound, QStringLiteral("Could not start '%1'.").arg(programFile));
    }
}

// Setting an empty function brings the real start back.
void setStarter(std::function<bool(const QString&)> s)
{
    starter() = std::move(s);
}

} // namespace Korvane::ProgramLauncher
