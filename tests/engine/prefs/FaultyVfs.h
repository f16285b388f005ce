/*
 * Puts a shim between SQLite and the real VFS so that tests can provoke storage errors. Opening a
 * file places a small header in front of the real file object and gives SQLite a method table that
 * forwards to it. Some faults are decided when a file is opened and others at each write, so it
 * matters whether a fault is set before or after the database is opened. The write hook finds the
 * active object through a static pointer, which is why two of these must not overlap.
 */
#pragma once

#include <sqlite3.h>

#include <cstring>
#include <stdexcept>
#include <string>

namespace engine::prefs_testing {

// Makes the machine misbehave under SQLite for as long as the object lives: it becomes the default
// VFS and forwards to the real one, failing the way a full disk, a failing drive, a permission or a
// read-only medium fails. Not thread-safe; one at a time.
class FaultyVfs {
public:
    // OpenFails and ReadOnlyFile act in Open, so they do not touch files that are already open.
    // DiskFull acts in xWrite and reaches open files at once. ReadOnlyMedium acts in both places
    // and in Access.
    enum class Fault {
        None,
        OpenFails,       // opening the database file fails with `code`
        DiskFull,        // every write fails with SQLITE_FULL
        ReadOnlyMedium,  // files open for reading only, and no file can be created
        ReadOnlyFile,    // the database file opens for reading only (its mode); its journals are fine
    };

    FaultyVfs() {
        // A null name asks for the current default VFS, which is the one restored on destruction.
        _real = sqlite3_vfs_find(nullptr);
        _vfs = *_real;
        _vfs.zName = "faulty";
        // SQLite allocates this many bytes for a file, so the size must cover the shim and the
        // real VFS's own file object behind it.
        _vfs.szOsFile = static_cast<int>(sizeof(File)) + _real->szOsFile;
        _vfs.pAppData = this;
        _vfs.xOpen = &FaultyVfs::Open;
        _vfs.xAccess = &FaultyVfs::Access;
        Instance() = this;
        // The 1 makes this the default, so code that opens a database without naming a VFS goes
        // through it unchanged.
        if (sqlite3_vfs_register(&_vfs, 1) != SQLITE_OK) throw std::runtime_error("cannot register the VFS");
    }
    // A connection keeps a pointer to its VFS, so databases opened through this object must be
    // closed before it goes.
    ~FaultyVfs() {
        sqlite3_vfs_unregister(&_vfs);
        sqlite3_vfs_register(_real, 1);
        Instance() = nullptr;
    }
    // SQLite holds the address of _vfs, and pAppData points back at this object; a copy would
    // still refer to the first one.
    FaultyVfs(const FaultyVfs&) = delete;
    FaultyVfs& operator=(const FaultyVfs&) = delete;

    // The code matters only to OpenFails. Leaving it out puts it back to SQLITE_IOERR, whatever an
    // earlier call chose.
    void Set(Fault fault, int code = SQLITE_IOERR) {
        _fault = fault;
        _code = code;
    }
    // A nearly full disk: a write that would make a WAL file longer than `bytes` fails with
    // SQLITE_FULL (0: no limit). The largest WAL seen is kept.
    void SetJournalSpace(sqlite3_int64 bytes) { _journalSpace = bytes; }
    // This is the furthest end offset of a WAL write that passed the space limit, in bytes. It
    // only grows; changing the fault or the limit does not reset it.
    sqlite3_int64 LargestJournal() const { return _largestJournal; }

private:
    // SQLite sees the address of base as its sqlite3_file, so base must stay the first member for
    // the cast in Of to hold.
    struct File {
        sqlite3_file base;
        sqlite3_io_methods methods;
        bool wal;
        // The real file object starts right after this struct, in the extra bytes that szOsFile
        // asked for.
        sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
    };

    // A function-local static keeps the pointer in the header without a separate definition. It is
    // null when no object is alive.
    static FaultyVfs*& Instance() {
        static FaultyVfs* instance = nullptr;
        return instance;
    }
    static File* Of(sqlite3_file* file) { return reinterpret_cast<File*>(file); }

    static int Open(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
        FaultyVfs& self = *static_cast<FaultyVfs*>(vfs->pAppData);
        File* shim = Of(file);
        // Zeroing leaves base.pMethods null, so after an early error return SQLite has no method
        // table and does not try to close the file.
        std::memset(shim, 0, sizeof(File));
        if (self._fault == Fault::OpenFails && (flags & SQLITE_OPEN_MAIN_DB) != 0) return self._code;
        shim->wal = (flags & SQLITE_OPEN_WAL) != 0;
        // Limited to the main database file: its WAL or rollback journal still opens for writing.
        const bool readOnlyFile = self._fault == Fault::ReadOnlyFile && (flags & SQLITE_OPEN_MAIN_DB) != 0;
        if (readOnlyFile && (flags & SQLITE_OPEN_READWRITE) != 0) {
            // CREATE has to go along with READWRITE, since it is not valid with READONLY.
            // READWRITE | CREATE | MAIN_DB becomes READONLY | MAIN_DB.
            flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
        }
        if (self._fault == Fault::ReadOnlyMedium) {
            if ((flags & SQLITE_OPEN_READWRITE) != 0) {
                flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
            }
            // Temporary files may come without a name, and there is nothing to look up for them. A
            // missing main database is left to the real xOpen, which can no longer create it
            // because the CREATE flag was dropped above.
            if (name != nullptr && (flags & SQLITE_OPEN_MAIN_DB) == 0) {
                // A journal that is not there cannot be made on a read-only medium.
                int exists = 0;
                self._real->xAccess(self._real, name, SQLITE_ACCESS_EXISTS, &exists);
                if (exists == 0) return SQLITE_CANTOPEN;
            }
        }
        // The real VFS gets its own pointer and its own part of the allocation, never the shim's,
        // because it keeps its state there.
        int code = self._real->xOpen(self._real, name, shim->real(), flags, outFlags);
        if (code != SQLITE_OK) return code;
        // SQLite learns from outFlags that it got a read-only file, even though it asked for a
        // writable one.
        if ((self._fault == Fault::ReadOnlyMedium || readOnlyFile) && outFlags != nullptr) {
            *outFlags = (*outFlags & ~SQLITE_OPEN_READWRITE) | SQLITE_OPEN_READONLY;
        }
        // The table is copied for this file because the real VFS may use different tables for
        // different files. The copy keeps iVersion; the entries replaced below must pass on the
        // real file object, since the real functions cannot work on a shim.
        shim->methods = *shim->real()->pMethods;
        shim->methods.xClose = [](sqlite3_file* f) {
            int result = Of(f)->real()->pMethods->xClose(Of(f)->real());
            return result;
        };
        shim->methods.xRead = [](sqlite3_file* f, void* buffer, int amount, sqlite3_int64 offset) {
            return Of(f)->real()->pMethods->xRead(Of(f)->real(), buffer, amount, offset);
        };
        // The fault is read at the time of the write, so a test can open a healthy database and
        // break it afterwards. A failing write returns before the real file is touched.
        shim->methods.xWrite = [](sqlite3_file* f, const void* buffer, int amount, sqlite3_int64 offset) {
            FaultyVfs* self = Instance();
            if (self != nullptr && self->_fault == Fault::DiskFull) return SQLITE_FULL;
            if (self != nullptr && self->_fault == Fault::ReadOnlyMedium) return SQLITE_READONLY;
            if (self != nullptr && Of(f)->wal) {
                // The limit is on where the write ends, not on its size. With a limit of 4096, 96
                // bytes at offset 4000 end at 4096 and pass, while 120 bytes there end at 4120 and
                // fail.
                const sqlite3_int64 end = offset + amount;
                if (self->_journalSpace > 0 && end > self->_journalSpace) return SQLITE_FULL;
                if (end > self->_largestJournal) self->_largestJournal = end;
            }
            return Of(f)->real()->pMethods->xWrite(Of(f)->real(), buffer, amount, offset);
        };
        shim->methods.xTruncate = [](sqlite3_file* f, sqlite3_int64 size) {
            return Of(f)->real()->pMethods->xTruncate(Of(f)->real(), size);
        };
        shim->methods.xSync = [](sqlite3_file* f, int flags) {
            return Of(f)->real()->pMethods->xSync(Of(f)->real(), flags);
        };
        shim->methods.xFileSize = [](sqlite3_file* f, sqlite3_int64* size) {
            return Of(f)->real()->pMethods->xFileSize(Of(f)->real(), size);
        };
        shim->methods.xLock = [](sqlite3_file* f, int lock) {
            return Of(f)->real()->pMethods->xLock(Of(f)->real(), lock);
        };
        shim->methods.xUnlock = [](sqlite3_file* f, int lock) {
            return Of(f)->real()->pMethods->xUnlock(Of(f)->real(), lock);
        };
        shim->methods.xCheckReservedLock = [](sqlite3_file* f, int* out) {
            return Of(f)->real()->pMethods->xCheckReservedLock(Of(f)->real(), out);
        };
        shim->methods.xFileControl = [](sqlite3_file* f, int op, void* arg) {
            return Of(f)->real()->pMethods->xFileControl(Of(f)->real(), op, arg);
        };
        shim->methods.xSectorSize = [](sqlite3_file* f) {
            return Of(f)->real()->pMethods->xSectorSize(Of(f)->real());
        };
        shim->methods.xDeviceCharacteristics = [](sqlite3_file* f) {
            return Of(f)->real()->pMethods->xDeviceCharacteristics(Of(f)->real());
        };
        shim->methods.xShmMap = [](sqlite3_file* f, int page, int size, int extend, void volatile** out) {
            return Of(f)->real()->pMethods->xShmMap(Of(f)->real(), page, size, extend, out);
        };
        shim->methods.xShmLock = [](sqlite3_file* f, int offset, int n, int flags) {
            return Of(f)->real()->pMethods->xShmLock(Of(f)->real(), offset, n, flags);
        };
        shim->methods.xShmBarrier = [](sqlite3_file* f) {
            Of(f)->real()->pMethods->xShmBarrier(Of(f)->real());
        };
        shim->methods.xShmUnmap = [](sqlite3_file* f, int deleteFlag) {
            return Of(f)->real()->pMethods->xShmUnmap(Of(f)->real(), deleteFlag);
        };
        shim->methods.xFetch = [](sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
            return Of(f)->real()->pMethods->xFetch(Of(f)->real(), offset, amount, out);
        };
        shim->methods.xUnfetch = [](sqlite3_file* f, sqlite3_int64 offset, void* page) {
            return Of(f)->real()->pMethods->xUnfetch(Of(f)->real(), offset, page);
        };
        // Set last, once the real open has succeeded and the table is filled in.
        shim->base.pMethods = &shim->methods;
        return SQLITE_OK;
    }

    // Under ReadOnlyMedium a question about write permission is answered with no, while questions
    // about existence keep the real answer.
    static int Access(sqlite3_vfs* vfs, const char* name, int flags, int* out) {
        FaultyVfs& self = *static_cast<FaultyVfs*>(vfs->pAppData);
        int code = self._real->xAccess(self._real, name, flags, out);
        if (code == SQLITE_OK && self._fault == Fault::ReadOnlyMedium && flags == SQLITE_ACCESS_READWRITE)
            *out = 0;
        return code;
    }

    sqlite3_vfs* _real = nullptr;
    sqlite3_vfs _vfs{};
    Fault _fault = Fault::None;
    int _code = SQLITE_IOERR;
    sqlite3_int64 _journalSpace = 0;
    sqlite3_int64 _largestJournal = 0;
};

}  // namespace engine::prefs_testing
