// The allocator's memory kept while a window reloads its data, and handed back by the threads kept from one load to
// the next once it is no longer kept.
#include "core/MemoryReturn.h"

#include <QFile>
#include <QTest>

#include <cstdlib>
#include <cstring>
#include <future>
#include <optional>
#include <thread>
#include <vector>

#include <unistd.h>

using namespace Korvane;

namespace {

// The process's resident memory, in megabytes.
double residentMegabytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly)) {
        return -1;
    }
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() < 2 ? -1 : fields.at(1).toDouble() * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// As much as a history's entries: small blocks, all freed.
void makeAndFreeSmallBlocks()
{
    constexpr std::size_t kBlocks = 120000;
    constexpr std::size_t kBytes = 200;
    std::vector<void*> blocks;
    blocks.reserve(kBlocks);
    for (std::size_t block = 0; block < kBlocks; ++block) {
        void* made = std::malloc(kBytes);
        std::memset(made, 1, kBytes); // resident, as a written text is
        blocks.push_back(made);
    }
    for (void* block : blocks) {
        std::free(block);
    }
}

} // namespace

class TestMemoryReturn : public QObject
{
    Q_OBJECT

private slots:
    void aKeptThreadHandsBackWhatItsHeapKeptOnceNoLongerKept();
};

// A thread kept beside the window frees what a load made while the memory is kept: it stays with the process for the
// next load. Once the window no longer keeps it, the thread hands it back, beside what giveBack() hands back for the
// process.
void TestMemoryReturn::aKeptThreadHandsBackWhatItsHeapKeptOnceNoLongerKept()
{
#if !defined(__GLIBC__)
    QSKIP("Only glibc's allocator keeps a heap for each thread.");
#endif
    if (residentMegabytes() < 0) {
        QSKIP("The system tells no resident memory.");
    }
    const double before = residentMegabytes();
    std::optional<MemoryReturn::KeepingFreedMemory> keeping(std::in_place);
    std::promise<void> freed;
    std::promise<void> handBack;
    std::promise<void> handedBack;
    std::thread kept([&] {
        makeAndFreeSmallBlocks();
        freed.set_value();
        handBack.get_future().wait();
        MemoryReturn::giveBackThisThreadsHeap();
        handedBack.set_value();
    });
    freed.get_future().wait();
    const double whileKept = residentMegabytes();
    keeping.reset();
    MemoryReturn::giveBack();
    handBack.set_value();
    handedBack.get_future().wait();
    const double afterTheThreadGaveBack = residentMegabytes();
    kept.join();

    QVERIFY2(whileKept - before > 15, qPrintable(QStringLiteral("kept %1 MB").arg(whileKept - before)));
    QVERIFY2(afterTheThreadGaveBack - before < 5,
             qPrintable(QStringLiteral("%1 MB still held").arg(afterTheThreadGaveBack - before)));
}

QTEST_GUILESS_MAIN(TestMemoryReturn)
#include "tst_memoryreturn.moc"
