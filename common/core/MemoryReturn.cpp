#include "MemoryReturn.h"

#include <QCoreApplication>
#include <QObject>
#include <QTimer>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace Korvane::MemoryReturn {

void giveBack()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

void afterDeletion(QObject* window)
{
    QObject::connect(window, &QObject::destroyed, QCoreApplication::instance(),
                     [] { QTimer::singleShot(0, QCoreApplication::instance(), &giveBack); });
}

} // namespace Korvane::MemoryReturn
