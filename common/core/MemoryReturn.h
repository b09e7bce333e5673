#pragma once

class QObject;

namespace Korvane::MemoryReturn {

// Hands the memory the allocator keeps free back to the system (glibc's malloc_trim, over every
// arena, those of threads that have ended among them). A large window's rows, text and pages are
// freed when it closes, but the allocator keeps freed memory for the process to use again, so that
// without this each window opened grows the program by what it held.
void giveBack();

// Gives the memory back once `window` is gone and the event loop is back, when what it held has
// been freed.
void afterDeletion(QObject* window);

} // namespace Korvane::MemoryReturn
