#include "ShellExecute.h"

#include "dialogs/FileChooser.h"

#include "core/ErrorFrame.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace Korvane::modVtrUtility {
namespace {

struct Handlers
{
    UrlOpener open;
    ProgramStarter start;
};

Handlers& handlers()
{
    static Handlers h;
    return h;
}

bool openUrl(const QUrl& url)
{
    return handlers().open ? handlers().open(url) : QDesktopServices::openUrl(url);
}

bool startProgram(const QString& program, const QStringList& arguments, const QString& folder)
{
    return handlers().start ? handlers().start(program, arguments, folder)
                            : QProcess::startDetached(program, arguments, folder);
}

bool looksLikeAddress(const QString& text)
{
    return text.contains(QStringLiteral("://")) || text.startsWith(QStringLiteral("www."), Qt::CaseInsensitive) ||
           text.startsWith(QStringLiteral("mailto:"), Qt::CaseInsensitive);
}

} // namespace

bool RunShellExecute(const QString& operation, const QVariant& file, const QVariant& parameters,
                     const QVariant& directory, int showCommand)
{
    Q_UNUSED(operation);
    Q_UNUSED(showCommand);
    ErrorFrame frame(QStringLiteral("ModVtrUtility"), QStringLiteral("RunShellExecute"));
    bool opened = false;
    frame.run([&] {
        const QString target = file.toString();
        const QString folder = directory.toString();
        if (looksLikeAddress(target)) {
            opened = openUrl(QUrl::fromUserInput(target));
            return;
        }
        const QFileInfo info(folder.isEmpty() ? target : QDir(folder).filePath(target));
        if (info.isFile() && info.isExecutable()) {
            opened = startProgram(info.absoluteFilePath(), QProcess::splitCommand(parameters.toString()), folder);
            return;
        }
        opened = openUrl(QUrl::fromLocalFile(info.absoluteFilePath()));
        if (opened) {
            return;
        }
        // Nothing is set to open this kind of file: let the user pick a program for it.
        const QString program = FileChooser::openFileName(nullptr, QObject::tr("Open %1 With").arg(info.fileName()),
                                                          QStringLiteral("/usr/bin"), QString());
        if (!program.isEmpty()) {
            opened = startProgram(program, {info.absoluteFilePath()}, folder);
        }
    });
    return opened;
}

void setShellHandlers(UrlOpener opener, ProgramStarter starter)
{
    handlers() = Handlers{std::move(opener), std::move(starter)};
}

} // namespace Korvane::modVtrUtility
