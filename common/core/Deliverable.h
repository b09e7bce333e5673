#pragma once

#include <QString>

namespace Korvane {

// Which of the program's deliverables this copy of the shared services is built into. The main
// program and each component library link their own copy, so each keeps its own identity, folder,
// sign-in values and connection.
enum class DeliverableKind
{
    MainProgram,
    ProgramDesign,
    ExerciseEntry,
    TrayIcon,
};

namespace Deliverable {

DeliverableKind kind();
void setKind(DeliverableKind kind);

// The application title shown in warning boxes and written to the error log.
QString title();

// The folder of the running deliverable: the executable's folder for the main program, the
// folder of the library file for a component library.
QString folder();
// The file this copy of the shared services was loaded from (the library or the program).
QString loadedFrom();
// Tests point the deliverable at a temporary folder; an empty path restores the default.
void setFolder(const QString& path);

// Picks this deliverable's entry where the main program and the two libraries differ: a table of
// differences in place of three copies of a window or module.
template <class T> const T& pick(const T& mainProgram, const T& programDesign, const T& exerciseEntry)
{
    switch (kind()) {
    case DeliverableKind::ProgramDesign:
        return programDesign;
    case DeliverableKind::ExerciseEntry:
        return exerciseEntry;
    default:
        return mainProgram;
    }
}

// The same for texts, returned by value so that temporaries can be passed.
QString pick(const QString& mainProgram, const QString& programDesign, const QString& exerciseEntry);

// True where a library's error-report window is shown without blocking its caller.
bool reportWindowIsModeless();

} // namespace Deliverable
} // namespace Korvane
