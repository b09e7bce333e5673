#pragma once

#include <sys/types.h>

// SQLite keeps the index of a write-ahead log in a file beside the database (its "-shm") that every
// connection maps into memory. SQLite's own file layer makes that file longer by writing one byte into
// each page of memory it adds, so that on a disk of blocks smaller than a page the rest of the page has
// no room on the disk until the memory is first written; on a full disk that write kills the process
// (SIGBUS) in the middle of a commit. The file layer installed here gives the index its room on the disk
// before SQLite uses it: when a connection maps more of it, and before a commit writes into the log the
// pages whose entries need more of it. A disk without that room fails the map or the log's write as a
// full disk (SQLITE_FULL), before the commit is in the log, and the program tells it as it tells any
// full disk.
namespace Korvane::WalIndexRoom {

// Makes the file layer SQLite's default, wrapping the default one: before the first connection opens.
// Returns SQLite's result code.
int install();

// The call that gives an open file room on its disk for the bytes from offset on: 0, or the errno.
using Allocate = int (*)(int fd, off_t offset, off_t length);
// Replaces the call (fallocate(2)), for a test that finds the disk full; nullptr puts it back.
void setAllocate(Allocate allocate);

} // namespace Korvane::WalIndexRoom
