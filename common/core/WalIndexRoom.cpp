#include "WalIndexRoom.h"

#include "SqliteLibrary.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include <fcntl.h>
#include <unistd.h>

namespace Korvane::WalIndexRoom {
namespace {

// The index's regions as SQLite maps them, and the log's frames each one indexes: the first region
// holds the index's header too, and so fewer; counted low here, so that the room is never too little.
constexpr sqlite3_int64 kRegion = 32768;
constexpr sqlite3_int64 kFramesInRegion = 4096;
constexpr sqlite3_int64 kFramesInFirstRegion = 4000;
// The log's header, and each frame's before its page.
constexpr sqlite3_int64 kLogHeader = 32;
constexpr sqlite3_int64 kFrameHeader = 24;

int fallocateRoom(int fd, off_t offset, off_t length)
{
    return ::fallocate(fd, 0, offset, length) == 0 ? 0 : errno;
}

std::atomic<Allocate> allocateRoom{&fallocateRoom};

// An index file of this process, while a connection maps it. The descriptor is the layer's own: it is
// closed only once no connection of the process maps the file, since closing any descriptor of a file
// lets go of every lock the process holds on it, SQLite's among them.
struct IndexFile
{
    int fd = -1;
    int users = 0;               // the connections that map it, or began to
    sqlite3_int64 allocated = 0; // the bytes from the start given room
    bool cannotAllocate = false; // a file system without fallocate: left as SQLite makes it
};

std::mutex indexMutex;

// By path. Never destroyed: connections that the process leaves open close after every global is gone.
std::map<std::string, IndexFile>& indexFiles()
{
    static auto* files = new std::map<std::string, IndexFile>;
    return *files;
}

// Gives the index file room for its first `bytes`: SQLITE_OK, SQLITE_FULL on a full disk, or `failed`.
int giveRoom(IndexFile& index, const std::string& path, sqlite3_int64 bytes, int failed)
{
    if (index.cannotAllocate || bytes <= index.allocated) {
        return SQLITE_OK;
    }
    if (index.fd < 0) {
        index.fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
        if (index.fd < 0) {
            // Not made yet: SQLite makes it, and the room is given once it maps it. One that cannot be written
            // is not made longer by SQLite either.
            index.cannotAllocate = errno != ENOENT;
            return SQLITE_OK;
        }
    }
    int error = 0;
    do {
        error = allocateRoom.load()(index.fd, off_t(index.allocated), off_t(bytes - index.allocated));
    } while (error == EINTR);
    switch (error) {
    case 0:
        index.allocated = bytes;
        return SQLITE_OK;
    case ENOSPC:
    case EDQUOT:
        return SQLITE_FULL;
    case EOPNOTSUPP:
    case ENOSYS:
        index.cannotAllocate = true;
        return SQLITE_OK;
    default:
        return failed;
    }
}

// The file as SQLite holds it: the layer's part, followed by the wrapped layer's file.
struct File
{
    sqlite3_file base;
    std::string* indexPath; // the index file's of a database or a log; else none
    bool isLog;
    bool mapsIndex;            // counted among the index file's users
    sqlite3_int64 logPageSize; // 0 until known

    sqlite3_file* wrapped() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};
static_assert(sizeof(File) % 8 == 0, "the wrapped file follows, aligned");

File* of(sqlite3_file* file)
{
    return reinterpret_cast<File*>(file);
}

sqlite3_vfs* wrappedLayer = nullptr;
sqlite3_vfs layer;

void stopMapping(File* file)
{
    if (!file->mapsIndex) {
        return;
    }
    file->mapsIndex = false;
    const std::lock_guard lock(indexMutex);
    const auto found = indexFiles().find(*file->indexPath);
    if (found != indexFiles().end() && --found->second.users == 0) {
        if (found->second.fd >= 0) {
            ::close(found->second.fd);
        }
        indexFiles().erase(found);
    }
}

int fileClose(sqlite3_file* file)
{
    File* self = of(file);
    const int result = self->wrapped()->pMethods->xClose(self->wrapped());
    stopMapping(self);
    delete self->indexPath;
    self->indexPath = nullptr;
    return result;
}

int fileRead(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset)
{
    return of(file)->wrapped()->pMethods->xRead(of(file)->wrapped(), buffer, amount, offset);
}

// The index's room for the log's frames up to `end`: before the frames are written, so that a disk
// without it fails the write, not the commit's entries in the index after its frames are in the log.
int roomForLog(File* self, const void* buffer, int amount, sqlite3_int64 offset)
{
    if (offset == 0 && amount >= int(kLogHeader)) {
        const auto* header = static_cast<const unsigned char*>(buffer);
        self->logPageSize = (sqlite3_int64(header[8]) << 24) | (header[9] << 16) | (header[10] << 8) | header[11];
    } else if (self->logPageSize == 0) {
        unsigned char size[4] = {};
        if (self->wrapped()->pMethods->xRead(self->wrapped(), size, 4, 8) == SQLITE_OK) {
            self->logPageSize = (sqlite3_int64(size[0]) << 24) | (size[1] << 16) | (size[2] << 8) | size[3];
        }
    }
    const sqlite3_int64 frame = kFrameHeader + self->logPageSize;
    const sqlite3_int64 end = offset + amount;
    if (self->logPageSize <= 0 || end <= kLogHeader) {
        return SQLITE_OK;
    }
    const sqlite3_int64 frames = (end - kLogHeader + frame - 1) / frame;
    const sqlite3_int64 regions =
        frames <= kFramesInFirstRegion ? 1 : 2 + (frames - kFramesInFirstRegion - 1) / kFramesInRegion;
    const std::lock_guard lock(indexMutex);
    const auto found = indexFiles().find(*self->indexPath);
    return found == indexFiles().end() ? SQLITE_OK
                                       : giveRoom(found->second, found->first, regions * kRegion, SQLITE_IOERR_WRITE);
}

int fileWrite(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset)
{
    File* self = of(file);
    if (self->isLog) {
        const int room = roomForLog(self, buffer, amount, offset);
        if (room != SQLITE_OK) {
            return room;
        }
    }
    return self->wrapped()->pMethods->xWrite(self->wrapped(), buffer, amount, offset);
}

int fileTruncate(sqlite3_file* file, sqlite3_int64 size)
{
    return of(file)->wrapped()->pMethods->xTruncate(of(file)->wrapped(), size);
}

int fileSync(sqlite3_file* file, int flags)
{
    return of(file)->wrapped()->pMethods->xSync(of(file)->wrapped(), flags);
}

int fileSize(sqlite3_file* file, sqlite3_int64* size)
{
    return of(file)->wrapped()->pMethods->xFileSize(of(file)->wrapped(), size);
}

int fileLock(sqlite3_file* file, int level)
{
    return of(file)->wrapped()->pMethods->xLock(of(file)->wrapped(), level);
}

int fileUnlock(sqlite3_file* file, int level)
{
    return of(file)->wrapped()->pMethods->xUnlock(of(file)->wrapped(), level);
}

int fileCheckReservedLock(sqlite3_file* file, int* reserved)
{
    return of(file)->wrapped()->pMethods->xCheckReservedLock(of(file)->wrapped(), reserved);
}

int fileControl(sqlite3_file* file, int operation, void* argument)
{
    return of(file)->wrapped()->pMethods->xFileControl(of(file)->wrapped(), operation, argument);
}

int fileSectorSize(sqlite3_file* file)
{
    return of(file)->wrapped()->pMethods->xSectorSize(of(file)->wrapped());
}

int fileDeviceCharacteristics(sqlite3_file* file)
{
    return of(file)->wrapped()->pMethods->xDeviceCharacteristics(of(file)->wrapped());
}

int shmMap(sqlite3_file* file, int region, int regionSize, int extend, void volatile** mapped)
{
    File* self = of(file);
    const sqlite3_int64 needed = (sqlite3_int64(region) + 1) * regionSize;
    const bool joining = !self->mapsIndex && self->indexPath != nullptr;
    if (joining) {
        // Counted before SQLite opens the file, so that the layer's descriptor outlives SQLite's. The first
        // connection of all to map the file empties it: its room is given anew.
        const std::lock_guard lock(indexMutex);
        IndexFile& index = indexFiles()[*self->indexPath];
        ++index.users;
        index.allocated = 0;
        self->mapsIndex = true;
    } else if (extend && self->mapsIndex) {
        const std::lock_guard lock(indexMutex);
        IndexFile& index = indexFiles()[*self->indexPath];
        const int room = giveRoom(index, *self->indexPath, needed, SQLITE_IOERR_SHMSIZE);
        if (room != SQLITE_OK) {
            *mapped = nullptr;
            return room;
        }
    }
    const int result = self->wrapped()->pMethods->xShmMap(self->wrapped(), region, regionSize, extend, mapped);
    if (result != SQLITE_OK || *mapped == nullptr || !self->mapsIndex) {
        return result;
    }
    const std::lock_guard lock(indexMutex);
    IndexFile& index = indexFiles()[*self->indexPath];
    if (joining) {
        index.allocated = 0;
    }
    if (extend) {
        const int room = giveRoom(index, *self->indexPath, needed, SQLITE_IOERR_SHMSIZE);
        if (room != SQLITE_OK) {
            // Not kept by SQLite, so that it maps the region again, and the room is asked for again.
            *mapped = nullptr;
            return room;
        }
    }
    return result;
}

int shmLock(sqlite3_file* file, int offset, int count, int flags)
{
    return of(file)->wrapped()->pMethods->xShmLock(of(file)->wrapped(), offset, count, flags);
}

void shmBarrier(sqlite3_file* file)
{
    of(file)->wrapped()->pMethods->xShmBarrier(of(file)->wrapped());
}

int shmUnmap(sqlite3_file* file, int deleteFile)
{
    File* self = of(file);
    const int result = self->wrapped()->pMethods->xShmUnmap(self->wrapped(), deleteFile);
    stopMapping(self);
    return result;
}

int fileFetch(sqlite3_file* file, sqlite3_int64 offset, int amount, void** pages)
{
    return of(file)->wrapped()->pMethods->xFetch(of(file)->wrapped(), offset, amount, pages);
}

int fileUnfetch(sqlite3_file* file, sqlite3_int64 offset, void* pages)
{
    return of(file)->wrapped()->pMethods->xUnfetch(of(file)->wrapped(), offset, pages);
}

// The layer's methods for the wrapped layer's methods of a file: of the same version, with the same
// methods missing.
const sqlite3_io_methods* methodsFor(const sqlite3_io_methods* wrapped)
{
    static std::mutex mutex;
    static std::map<const sqlite3_io_methods*, std::unique_ptr<sqlite3_io_methods>> made;
    const std::lock_guard lock(mutex);
    std::unique_ptr<sqlite3_io_methods>& methods = made[wrapped];
    if (!methods) {
        methods = std::make_unique<sqlite3_io_methods>(
            sqlite3_io_methods{wrapped->iVersion, &fileClose, &fileRead, &fileWrite, &fileTruncate, &fileSync,
                               &fileSize, &fileLock, &fileUnlock, &fileCheckReservedLock, &fileControl, &fileSectorSize,
                               &fileDeviceCharacteristics, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr});
        if (wrapped->iVersion >= 2 && wrapped->xShmMap != nullptr) {
            methods->xShmMap = &shmMap;
            methods->xShmLock = &shmLock;
            methods->xShmBarrier = &shmBarrier;
            methods->xShmUnmap = &shmUnmap;
        }
        if (wrapped->iVersion >= 3 && wrapped->xFetch != nullptr) {
            methods->xFetch = &fileFetch;
            methods->xUnfetch = &fileUnfetch;
        }
    }
    return methods.get();
}

// The index file's path of a database (its path and "-shm") or of its log (in place of "-wal").
std::string* indexPathOf(const char* name, int flags)
{
    if (name == nullptr) {
        return nullptr;
    }
    std::string path(name);
    if (flags & SQLITE_OPEN_WAL) {
        const std::string log = "-wal";
        if (path.size() < log.size() || path.compare(path.size() - log.size(), log.size(), log) != 0) {
            return nullptr;
        }
        path.resize(path.size() - log.size());
    } else if (!(flags & SQLITE_OPEN_MAIN_DB)) {
        return nullptr;
    }
    return new std::string(path + "-shm");
}

int fileOpen(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags)
{
    File* self = of(file);
    self->base.pMethods = nullptr;
    self->indexPath = nullptr;
    self->isLog = false;
    self->mapsIndex = false;
    self->logPageSize = 0;
    const int result = wrappedLayer->xOpen(wrappedLayer, name, self->wrapped(), flags, outFlags);
    if (self->wrapped()->pMethods == nullptr) {
        return result;
    }
    self->base.pMethods = methodsFor(self->wrapped()->pMethods);
    self->indexPath = indexPathOf(name, flags);
    self->isLog = self->indexPath != nullptr && (flags & SQLITE_OPEN_WAL);
    return result;
}

} // namespace

int install()
{
    static const int installed = [] {
        const SqliteLibrary::Functions& sqlite = SqliteLibrary::functions();
        wrappedLayer = sqlite.vfs_find(nullptr);
        if (wrappedLayer == nullptr) {
            return SQLITE_ERROR;
        }
        layer = *wrappedLayer;
        layer.pNext = nullptr;
        layer.zName = "korvane-room";
        layer.szOsFile = int(sizeof(File)) + wrappedLayer->szOsFile;
        layer.xOpen = &fileOpen;
        return sqlite.vfs_register(&layer, 1);
    }();
    return installed;
}

void setAllocate(Allocate allocate)
{
    allocateRoom = allocate != nullptr ? allocate : &fallocateRoom;
}

} // namespace Korvane::WalIndexRoom
