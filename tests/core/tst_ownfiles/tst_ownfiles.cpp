// The files that hold the family's data: readable by their owner alone however they come to be, and
// the working copies a killed run leaves behind removed at the next start, never a file of another
// name or one that a running instance is writing.
#include "TestOwnFiles.h"

#include "TestSupport.h"

#include <QTest>

#include <sys/stat.h>

void TestOwnFiles::initTestCase()
{
    Testing::refusePromptsAndShutdowns();
    // The usual mask, under which a file is readable by everyone unless the program says otherwise.
    ::umask(022);
}

QTEST_GUILESS_MAIN(TestOwnFiles)
