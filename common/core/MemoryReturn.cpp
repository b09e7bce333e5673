#include "MemoryReturn.h"

#include <QCoreApplication>
#include <QObject>
#include <QTimer>

#include <cstdint>
#include <cstdlib>
#include <limits>
#include <mutex>

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace Korvane::MemoryReturn {
namespace {

#if defined(__GLIBC__)
// glibc's own: the free memory at the top of a heap beyond it goes back to the system when a block is freed.
constexpr int kTrimThreshold = 128 * 1024;
// The size of a block whose freeing has glibc trim the top of its heap.
constexpr std::size_t kTrimmingBlock = 128 * 1024;
#endif

std::mutex& keepingMutex()
{
    static std::mutex mutex;
    return mutex;
}

int keeping = 0; // the KeepingFreedMemory alive, under keepingMutex()

} // namespace

void mapLargeBlocksApart()
{
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
}

void mapInLargePages(void* block, std::size_t bytes)
{
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    // The large pages of the system's memory manager on x86-64 and arm64: only those wholly inside the block.
    constexpr std::uintptr_t kLargePage = 2 * 1024 * 1024;
    const auto begin = (reinterpret_cast<std::uintptr_t>(block) + kLargePage - 1) & ~(kLargePage - 1);
    const auto end = (reinterpret_cast<std::uintptr_t>(block) + bytes) & ~(kLargePage - 1);
    if (end > begin) {
        // Only advice: where the system maps no large pages, the block is mapped as before.
        madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
    }
#else
    static_cast<void>(block);
    static_cast<void>(bytes);
#endif
}

KeepingFreedMemory::KeepingFreedMemory()
{
    const std::lock_guard lock(keepingMutex());
    if (keeping++ == 0) {
#if defined(__GLIBC__)
        mallopt(M_TRIM_THRESHOLD, std::numeric_limits<int>::max());
#endif
    }
}

KeepingFreedMemory::~KeepingFreedMemory()
{
    const std::lock_guard lock(keepingMutex());
    if (--keeping == 0) {
#if defined(__GLIBC__)
        mallopt(M_TRIM_THRESHOLD, kTrimThreshold);
#endif
    }
}

void giveBackThisThreadsHeap()
{
#if defined(__GLIBC__)
    // malloc_trim() trims the top of the first thread's heap only; another thread's heap is trimmed when a block of it
    // this large is freed. The block goes through a volatile pointer, so that the compiler keeps both steps.
    void* volatile block = std::malloc(kTrimmingBlock);
    std::free(block);
#endif
}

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
