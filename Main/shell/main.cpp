/*
 * Makes two process-wide calls before the QApplication exists, then starts the program and runs
 * its event loop.
 */
#include "ProgramStart.h"
#include "core/MemoryReturn.h"
#include "core/OwnerOnly.h"
#include "signin/frmLogin.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    Korvane::OwnerOnly::keepMemoryOutOfFiles();
    Korvane::MemoryReturn::mapLargeBlocksApart();
    QApplication app(argc, argv);
    const auto login = Korvane::startProgram();
    // Without a login the event loop is not entered and the process returns 1.
    if (!login) {
        return 1;
    }
    return QApplication::exec();
}
