/*
 * Puts a thin layer between SQLite and the default system layer, so that writes can be made to
 * fail as if the disk were full and sleeps can be counted. Register copies the system layer's
 * sizes and version into a table of its own functions, which mostly pass the call on. Open lets
 * the system layer open its file in memory behind a FaultFile, then points SQLite at a matching
 * method table. Connections use the layer only when they name it through FaultsVfsName.
 */
#include "platform/SqliteFaults.h"

#include <sqlite3.h>

#include <algorithm>
#include <atomic>

#include "platform/Files.h"

namespace krugl {
namespace {

constexpr char kName[] = "krugl-faults";

// Shared by all connections on this layer, which may run on different threads, hence atomic.
std::atomic<long> sleeps{0};

// Register keeps the wrapped system layer in pAppData.
sqlite3_vfs* Real(sqlite3_vfs* vfs) { return static_cast<sqlite3_vfs*>(vfs->pAppData); }

// The system layer's own file lives right behind ours.
struct FaultFile {
    // It must stay the first member: SQLite passes a sqlite3_file pointer, which is cast back to
    // FaultFile.
    sqlite3_file base;
    // The space past this object exists only because Register adds the system file's size to
    // szOsFile, so a FaultFile must not be created on its own.
    sqlite3_file* Real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

sqlite3_file* Real(sqlite3_file* file) { return reinterpret_cast<FaultFile*>(file)->Real(); }
// Each method calls the system file's table with the system file itself, since that code expects
// its own layout and not ours.
const sqlite3_io_methods& Methods(sqlite3_file* file) { return *Real(file)->pMethods; }

int Close(sqlite3_file* f) { return Methods(f).xClose(Real(f)); }
int Read(sqlite3_file* f, void* out, int amount, sqlite3_int64 offset) {
    return Methods(f).xRead(Real(f), out, amount, offset);
}
int Write(sqlite3_file* f, const void* in, int amount, sqlite3_int64 offset) {
    // The check comes before the system call, so a refused write changes nothing on disk. It is
    // asked at each write, so the fault can begin or end while a file is open.
    if (Files::DiskFullInjected()) return SQLITE_FULL;
    return Methods(f).xWrite(Real(f), in, amount, offset);
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) { return Methods(f).xTruncate(Real(f), size); }
int Sync(sqlite3_file* f, int flags) { return Methods(f).xSync(Real(f), flags); }
int FileSize(sqlite3_file* f, sqlite3_int64* size) { return Methods(f).xFileSize(Real(f), size); }
int Lock(sqlite3_file* f, int level) { return Methods(f).xLock(Real(f), level); }
int Unlock(sqlite3_file* f, int level) { return Methods(f).xUnlock(Real(f), level); }
int CheckReservedLock(sqlite3_file* f, int* out) { return Methods(f).xCheckReservedLock(Real(f), out); }
int FileControl(sqlite3_file* f, int op, void* arg) { return Methods(f).xFileControl(Real(f), op, arg); }
int SectorSize(sqlite3_file* f) { return Methods(f).xSectorSize(Real(f)); }
int DeviceCharacteristics(sqlite3_file* f) { return Methods(f).xDeviceCharacteristics(Real(f)); }
// Version 1 tables end before the shared-memory entries, so this group is reached only when the
// system file declares version 2 or more.
int ShmMap(sqlite3_file* f, int page, int size, int extend, void volatile** out) {
    return Methods(f).xShmMap(Real(f), page, size, extend, out);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) { return Methods(f).xShmLock(Real(f), offset, n, flags); }
void ShmBarrier(sqlite3_file* f) { Methods(f).xShmBarrier(Real(f)); }
int ShmUnmap(sqlite3_file* f, int deleteFlag) { return Methods(f).xShmUnmap(Real(f), deleteFlag); }
// Fetch and Unfetch came with version 3 of the table.
int Fetch(sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
    return Methods(f).xFetch(Real(f), offset, amount, out);
}
int Unfetch(sqlite3_file* f, sqlite3_int64 offset, void* page) { return Methods(f).xUnfetch(Real(f), offset, page); }

// SQLite calls no entry beyond the version a table declares, so our table
// declares the version of the system file it wraps.
constexpr sqlite3_io_methods MethodsOfVersion(int version) {
    return {version, Close, Read, Write, Truncate, Sync, FileSize, Lock, Unlock, CheckReservedLock, FileControl,
            SectorSize, DeviceCharacteristics, ShmMap, ShmLock, ShmBarrier, ShmUnmap, Fetch, Unfetch};
}
// Index is version minus 1. The tables are static because open files keep pointing at them.
constexpr sqlite3_io_methods kMethods[] = {MethodsOfVersion(1), MethodsOfVersion(2), MethodsOfVersion(3)};

int Open(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    sqlite3_file* real = reinterpret_cast<FaultFile*>(file)->Real();
    // The system layer gets its own sqlite3_vfs and its own file, as if SQLite had called it
    // directly.
    const int code = Real(vfs)->xOpen(Real(vfs), name, real, flags, outFlags);
    // SQLite closes a file whose methods are set, even after a failed open.
    file->pMethods = nullptr;
    // A null table here means that the system layer left nothing to close, so ours stays null as
    // well.
    if (real->pMethods != nullptr) {
        // Clamping keeps the index inside kMethods: a system table of version 4 would be presented
        // as version 3.
        const int version = std::clamp(real->pMethods->iVersion, 1, 3);
        file->pMethods = &kMethods[version - 1];
    }
    return code;
}
int Delete(sqlite3_vfs* vfs, const char* name, int syncDir) { return Real(vfs)->xDelete(Real(vfs), name, syncDir); }
int Access(sqlite3_vfs* vfs, const char* name, int flags, int* out) {
    return Real(vfs)->xAccess(Real(vfs), name, flags, out);
}
int FullPathname(sqlite3_vfs* vfs, const char* name, int size, char* out) {
    return Real(vfs)->xFullPathname(Real(vfs), name, size, out);
}
void* DlOpen(sqlite3_vfs* vfs, const char* name) { return Real(vfs)->xDlOpen(Real(vfs), name); }
void DlError(sqlite3_vfs* vfs, int size, char* out) { Real(vfs)->xDlError(Real(vfs), size, out); }
void (*DlSym(sqlite3_vfs* vfs, void* library, const char* symbol))(void) {
    return Real(vfs)->xDlSym(Real(vfs), library, symbol);
}
void DlClose(sqlite3_vfs* vfs, void* library) { Real(vfs)->xDlClose(Real(vfs), library); }
int Randomness(sqlite3_vfs* vfs, int size, char* out) { return Real(vfs)->xRandomness(Real(vfs), size, out); }
int Sleep(sqlite3_vfs* vfs, int microseconds) {
    // Counted before the wait, so a sleep still under way is included.
    ++sleeps;
    return Real(vfs)->xSleep(Real(vfs), microseconds);
}
int CurrentTime(sqlite3_vfs* vfs, double* out) { return Real(vfs)->xCurrentTime(Real(vfs), out); }
int GetLastError(sqlite3_vfs* vfs, int size, char* out) { return Real(vfs)->xGetLastError(Real(vfs), size, out); }
int CurrentTimeInt64(sqlite3_vfs* vfs, sqlite3_int64* out) { return Real(vfs)->xCurrentTimeInt64(Real(vfs), out); }
int SetSystemCall(sqlite3_vfs* vfs, const char* name, sqlite3_syscall_ptr call) {
    return Real(vfs)->xSetSystemCall(Real(vfs), name, call);
}
sqlite3_syscall_ptr GetSystemCall(sqlite3_vfs* vfs, const char* name) {
    return Real(vfs)->xGetSystemCall(Real(vfs), name);
}
const char* NextSystemCall(sqlite3_vfs* vfs, const char* name) { return Real(vfs)->xNextSystemCall(Real(vfs), name); }

sqlite3_vfs* Register() {
    sqlite3_initialize();
    // Null asks for the default layer, which is looked up once and wrapped from then on.
    sqlite3_vfs* real = sqlite3_vfs_find(nullptr);
    // Lives as long as the process, as SQLite's registry expects.
    static sqlite3_vfs vfs{};
    // Version 3 is the newest layout filled in below. A lower system version is passed on, so
    // SQLite does not call entries that the system layer lacks.
    vfs.iVersion = real->iVersion < 3 ? real->iVersion : 3;
    // SQLite allocates this many bytes per file, room for both objects: an 8-byte FaultFile and a
    // 120-byte system file would need 128.
    vfs.szOsFile = int(sizeof(FaultFile)) + real->szOsFile;
    vfs.mxPathname = real->mxPathname;
    vfs.zName = kName;
    vfs.pAppData = real;
    vfs.xOpen = Open;
    vfs.xDelete = Delete;
    vfs.xAccess = Access;
    vfs.xFullPathname = FullPathname;
    vfs.xDlOpen = DlOpen;
    vfs.xDlError = DlError;
    vfs.xDlSym = DlSym;
    vfs.xDlClose = DlClose;
    vfs.xRandomness = Randomness;
    vfs.xSleep = Sleep;
    vfs.xCurrentTime = CurrentTime;
    vfs.xGetLastError = GetLastError;
    vfs.xCurrentTimeInt64 = CurrentTimeInt64;
    vfs.xSetSystemCall = SetSystemCall;
    vfs.xGetSystemCall = GetSystemCall;
    vfs.xNextSystemCall = NextSystemCall;
    // The 0 keeps the system layer as default, so connections opened with a null layer name bypass
    // this one.
    sqlite3_vfs_register(&vfs, 0);
    return &vfs;
}

}  // namespace

const char* FaultsVfsName() {
    // The static runs Register once, on first use, even when several threads arrive together.
    static const sqlite3_vfs* vfs = Register();
    return vfs->zName;
}

// The count runs for the whole process and is never reset, so a caller measures a stretch by
// comparing two readings.
long SleepsSoFar() { return sleeps; }

}  // namespace krugl
