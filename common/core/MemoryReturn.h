#pragma once

#include <cstddef>

class QObject;

namespace Korvane::MemoryReturn {

// Set first thing at start: a large block (a history's text, a report's rows and pages) is mapped
// apart from the allocator's heap and goes back to the system as soon as it is freed. The allocator's
// own threshold would grow to the largest block freed and keep the later ones in its heap, where the
// small blocks beside them keep its pages from going back.
void mapLargeBlocksApart();

// Asks the system to map the block, newly allocated and not yet written, in large pages where it can (transparent huge
// pages, where the system leaves them to the program): a block of many megabytes written at once, such as a long
// history's text, is then mapped in a few steps rather than in one for each small page it is written into, which
// costs about as much as writing the page. Nothing for a block smaller than a large page.
void mapInLargePages(void* block, std::size_t bytes);

// While one is alive, the memory the program frees stays with the allocator for its next use instead of going back to
// the system at once: for a window that makes and frees as much again each time it shows its data anew (a history
// loaded again), which would otherwise have the system map that memory anew, page by page, at each load. Once the
// last one ends, freed memory goes back as before; what was kept goes back with giveBack() and, for a thread kept
// from one piece of work to the next, giveBackThisThreadsHeap() on that thread.
class KeepingFreedMemory
{
public:
    KeepingFreedMemory();
    ~KeepingFreedMemory();
    KeepingFreedMemory(const KeepingFreedMemory&) = delete;
    KeepingFreedMemory& operator=(const KeepingFreedMemory&) = delete;
};

// Hands the free memory at the top of the calling thread's own heap back to the system, which giveBack() leaves to
// each thread but the first: for a thread kept from one piece of work to the next, once what it held is freed.
void giveBackThisThreadsHeap();

// Hands the memory the allocator keeps free back to the system (glibc's malloc_trim, over every
// arena, those of threads that have ended among them). A large window's rows, text and pages are
// freed when it closes, but the allocator keeps freed memory for the process to use again, so that
// without this each window opened grows the program by what it held.
void giveBack();

// Gives the memory back once `window` is gone and the event loop is back, when what it held has
// been freed.
void afterDeletion(QObject* window);

} // namespace Korvane::MemoryReturn
