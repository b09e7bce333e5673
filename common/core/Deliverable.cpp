/*
 * Holds which deliverable this copy of the code serves and derives its title, folder and texts
 * from that. The state starts as the main program, so a library has to call setKind() before
 * anything asks for those. A folder set by setFolder() goes before the one found from the kind.
 */
#include "Deliverable.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <dlfcn.h>

namespace Korvane::Deliverable {
namespace {

struct State
{
    DeliverableKind kind = DeliverableKind::MainProgram;
    QString folderOverride;
};

State& state()
{
    static State s;
    return s;
}

} // namespace

QString loadedFrom()
{
    Dl_info info{};
    // Looks up the address of this very function, which lies in the library or program that this
    // copy was linked into.
    if (dladdr(reinterpret_cast<void*>(&loadedFrom), &info) != 0 && info.dli_fname != nullptr) {
        return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absoluteFilePath();
    }
    return QCoreApplication::applicationFilePath();
}

DeliverableKind kind()
{
    return state().kind;
}

void setKind(DeliverableKind kind)
{
    state().kind = kind;
}

QString title()
{
    switch (state().kind) {
    case DeliverableKind::ProgramDesign:
        return QStringLiteral("ProgramDesign");
    case DeliverableKind::ExerciseEntry:
        return QStringLiteral("ExersiseEntry");
    case DeliverableKind::TrayIcon:
        return QStringLiteral("Glintbay");
    case DeliverableKind::MainProgram:
        break;
    }
    return QStringLiteral("Korvane");
}

QString folder()
{
    if (!state().folderOverride.isEmpty()) {
        return state().folderOverride;
    }
    if (state().kind == DeliverableKind::MainProgram) {
        return QCoreApplication::applicationDirPath();
    }
    return QFileInfo(loadedFrom()).absolutePath();
}

void setFolder(const QString& path)
{
    state().folderOverride = path;
}

QString pick(const QString& mainProgram, const QString& programDesign, const QString& exerciseEntry)
{
    // The explicit <QString> selects the template; without it this overload would be the better
    // match and call itself without end.
    return pick<QString>(mainProgram, programDesign, exerciseEntry);
}

bool reportWindowIsModeless()
{
    return state().kind == DeliverableKind::ProgramDesign;
}

} // namespace Korvane::Deliverable
