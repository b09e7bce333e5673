#pragma once

class QObject;

namespace Korvane::MemoryReturn {

// Sets the allocator up, first thing at start. A large block (a history's text, a report's rows and
// pages) is mapped apart from the allocator's heap and goes back to the system as soon as it is freed:
// the allocator's own threshold would grow to the largest block freed and keep the later ones in its
// heap, where the small blocks beside them keep its pages from going back. What is freed at the top of
// a heap stays there for the work that follows, instead of going back after each free to be taken
// again page by page: a window's work frees and takes its many small blocks in turn, and the window
// gives them back when it closes (afterDeletion()).
void setUpAtStart();

// Hands the memory the allocator keeps free back to the system (glibc's malloc_trim, over every
// arena, those of threads that have ended among them). A large window's rows, text and pages are
// freed when it closes, but the allocator keeps freed memory for the process to use again, so that
// without this each window opened grows the program by what it held.
void giveBack();

// Gives the memory back once `window` is gone and the event loop is back, when what it held has
// been freed.
void afterDeletion(QObject* window);

} // namespace Korvane::MemoryReturn
