// A benchmark's view of the file calls SQLite makes in this process: a layer
// over the process's default file layer (the cipher's, over the library's
// block reads) that counts and times every call by file (database, journal)
// and kind (read, write, sync, lock...). Installed once, it becomes the default
// for connections opened afterwards; only connections of this module's SQLite
// go through it, not those inside Datavane.dll.
#pragma once

#include <sqlite3.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>

#include "bench_clock.h"

namespace io_tally {

// Totals for one key: how many calls, their summed wall time in milliseconds, and the bytes they
// asked for. Only reads and writes pass a nonzero byte count, so every other key stays at zero
// bytes.
struct Tally {
  int calls = 0;
  double ms = 0;
  long long bytes = 0;
};

inline std::map<std::string, Tally>& Tallies() {
  static std::map<std::string, Tally> tallies;
  return tallies;
}

// base must stay the first member, because SQLite hands the layer a sqlite3_file* that is cast
// straight back to File*. The wrapped layer's own file object sits in the same allocation,
// RealOffset() bytes in, and real points at it.
struct File {
  sqlite3_file base;
  sqlite3_file* real;
  const char* kind;  // "db", "journal" or "other"
};

// The wrapped layer, remembered by Install. A non-null value is also how Install tells that it has
// already run.
inline sqlite3_vfs*& Under() {
  static sqlite3_vfs* under = nullptr;
  return under;
}

// sizeof(File) rounded up to a multiple of 8, so the wrapped file object starts 8-byte aligned.
// For example, a File of 20 bytes gives (20 + 7) & ~7 = 24.
inline int RealOffset() { return static_cast<int>((sizeof(File) + 7) & ~size_t{7}); }

template <class Call>
int Timed(const char* kind, const char* what, long long bytes, Call call) {
  // The time is charged to the key whether or not the call succeeds, and its return code is passed
  // back unchanged.
  const double start = Now();
  const int rc = call();
  // The first use of a key creates its entry with zeroed counters. The key string is built after
  // the timed call, so building it is not timed.
  Tally& tally = Tallies()[std::string(kind) + " " + what];
  ++tally.calls;
  // Now() differences are scaled by 1000 to give milliseconds.
  tally.ms += (Now() - start) * 1000;
  tally.bytes += bytes;
  return rc;
}

inline File* Of(sqlite3_file* f) { return reinterpret_cast<File*>(f); }
inline sqlite3_file* R(sqlite3_file* f) { return Of(f)->real; }

inline const sqlite3_io_methods* Methods() {
  // A version-1 method table, so SQLite uses none of the later members (shared memory, memory
  // mapping). Each entry forwards to the same method of the wrapped file. File control, sector
  // size and device characteristics are forwarded without being tallied.
  static const sqlite3_io_methods methods = {
      1,
      [](sqlite3_file* f) { return Timed(Of(f)->kind, "close", 0, [&] { return R(f)->pMethods->xClose(R(f)); }); },
      [](sqlite3_file* f, void* b, int n, sqlite3_int64 o) {
        // The bytes counted are the n requested, even when the read comes back short.
        return Timed(Of(f)->kind, "read", n, [&] { return R(f)->pMethods->xRead(R(f), b, n, o); });
      },
      [](sqlite3_file* f, const void* b, int n, sqlite3_int64 o) {
        return Timed(Of(f)->kind, "write", n, [&] { return R(f)->pMethods->xWrite(R(f), b, n, o); });
      },
      [](sqlite3_file* f, sqlite3_int64 s) {
        return Timed(Of(f)->kind, "truncate", 0, [&] { return R(f)->pMethods->xTruncate(R(f), s); });
      },
      [](sqlite3_file* f, int flags) {
        return Timed(Of(f)->kind, "sync", 0, [&] { return R(f)->pMethods->xSync(R(f), flags); });
      },
      [](sqlite3_file* f, sqlite3_int64* s) {
        return Timed(Of(f)->kind, "size", 0, [&] { return R(f)->pMethods->xFileSize(R(f), s); });
      },
      [](sqlite3_file* f, int l) {
        return Timed(Of(f)->kind, "lock", 0, [&] { return R(f)->pMethods->xLock(R(f), l); });
      },
      [](sqlite3_file* f, int l) {
        return Timed(Of(f)->kind, "unlock", 0, [&] { return R(f)->pMethods->xUnlock(R(f), l); });
      },
      [](sqlite3_file* f, int* out) {
        return Timed(Of(f)->kind, "reserved?", 0, [&] { return R(f)->pMethods->xCheckReservedLock(R(f), out); });
      },
      [](sqlite3_file* f, int op, void* arg) { return R(f)->pMethods->xFileControl(R(f), op, arg); },
      [](sqlite3_file* f) { return R(f)->pMethods->xSectorSize(R(f)); },
      [](sqlite3_file* f) { return R(f)->pMethods->xDeviceCharacteristics(R(f)); },
  };
  return &methods;
}

// Wraps the default file layer and becomes the default; later calls do nothing.
inline void Install() {
  // Static because SQLite keeps the registered pointer and uses the struct for as long as the
  // process runs.
  static sqlite3_vfs vfs;
  if (Under()) return;
  // A null name asks for the current default layer, whichever layer is installed at that moment.
  sqlite3_vfs* under = sqlite3_vfs_find(nullptr);
  if (!under) return;
  Under() = under;
  // Starting from a copy keeps the wrapped layer's values for the fields not set below, such as
  // the maximum path length.
  vfs = *under;
  vfs.zName = "io-tally";
  // SQLite allocates szOsFile bytes for every open file, so this reserves room for File plus the
  // wrapped layer's object after it.
  vfs.szOsFile = RealOffset() + under->szOsFile;
  vfs.pNext = nullptr;
  vfs.xOpen = [](sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* out) {
    File* file = Of(f);
    // real must be set before the wrapped open, because that open fills in the object real points
    // to.
    file->real = reinterpret_cast<sqlite3_file*>(reinterpret_cast<char*>(f) + RealOffset());
    // The open flags decide which key prefix the file gets. Any file that is neither the main
    // database nor its main journal, such as a temp file, counts as "other".
    file->kind = (flags & SQLITE_OPEN_MAIN_DB) ? "db" : (flags & SQLITE_OPEN_MAIN_JOURNAL) ? "journal" : "other";
    const int rc = Timed(file->kind, "open", 0, [&] { return Under()->xOpen(Under(), name, file->real, flags, out); });
    // If the open fails, or the wrapped layer leaves its methods null, this file's methods are
    // null too, so SQLite will not call close on it.
    f->pMethods = rc == SQLITE_OK && file->real->pMethods ? Methods() : nullptr;
    return rc;
  };
  vfs.xDelete = [](sqlite3_vfs*, const char* name, int syncDir) {
    // Delete and access act on a name, not an open file, so they are tallied under "file".
    return Timed("file", "delete", 0, [&] { return Under()->xDelete(Under(), name, syncDir); });
  };
  vfs.xAccess = [](sqlite3_vfs*, const char* name, int flags, int* out) {
    return Timed("file", "access", 0, [&] { return Under()->xAccess(Under(), name, flags, out); });
  };
  vfs.xFullPathname = [](sqlite3_vfs*, const char* name, int n, char* out) {
    return Under()->xFullPathname(Under(), name, n, out);
  };
  vfs.xRandomness = [](sqlite3_vfs*, int n, char* out) { return Under()->xRandomness(Under(), n, out); };
  vfs.xSleep = [](sqlite3_vfs*, int micros) { return Under()->xSleep(Under(), micros); };
  vfs.xCurrentTime = [](sqlite3_vfs*, double* now) { return Under()->xCurrentTime(Under(), now); };
  vfs.xGetLastError = [](sqlite3_vfs*, int n, char* out) { return Under()->xGetLastError(Under(), n, out); };
  vfs.xCurrentTimeInt64 = [](sqlite3_vfs*, sqlite3_int64* now) { return Under()->xCurrentTimeInt64(Under(), now); };
  vfs.xDlOpen = nullptr;
  vfs.xDlError = nullptr;
  vfs.xDlSym = nullptr;
  vfs.xDlClose = nullptr;
  // Version 2 means SQLite may call xCurrentTimeInt64, which is forwarded above, but none of the
  // version-3 system-call members.
  vfs.iVersion = 2;
  // The second argument, 1, makes this layer the default for connections opened after this point.
  sqlite3_vfs_register(&vfs, 1);
}

// Clearing the map drops every key, so the next Print shows only the calls made since.
inline void Reset() { Tallies().clear(); }

// Prints one line per key, in key order, each prefixed with indent.
inline void Print(const char* indent) {
  for (const auto& entry : Tallies())
    std::printf("%s%-20s %5d calls %8.2f ms %9lld bytes\n", indent, entry.first.c_str(), entry.second.calls,
                entry.second.ms, entry.second.bytes);
}

}  // namespace io_tally
