/*
 * Serves typed values from an in-memory map and mirrors them to an SQLite file. Setters go through
 * put(), which changes the map at once and queues the same change in pending; commit() later
 * replays that queue in one transaction. open() takes the locks, reads the file and moves an
 * unreadable one aside before starting afresh; close() commits, closes and unlocks. All state sits
 * in the single Store behind store(), with no mutex, so callers must not use it from several
 * threads at once.
 */
#include "engine/platform/PreferenceStore.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <ctime>
#include <map>
#include <optional>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/StringMap.h"

namespace engine {
namespace {

// The numbers are written to the kind column, so renumbering them would change the meaning of
// stored rows; a new kind also needs the range check in openAndRead() widened.
enum class Kind { Int = 0, Float = 1, String = 2 };

struct Value {
  Kind kind = Kind::Int;
  int i = 0;
  float f = 0.0f;
  std::string s;
  static Value ofInt(int v) { Value x; x.kind = Kind::Int; x.i = v; return x; }
  static Value ofFloat(float v) { Value x; x.kind = Kind::Float; x.f = v; return x; }
  static Value ofString(std::string v) { Value x; x.kind = Kind::String; x.s = std::move(v); return x; }
};

// An entry in pending is the key's latest change, so several writes to one key cost one row at
// commit. clearAllPending means that the table is emptied before those entries are applied.
struct Store {
  StringMap<Value> values;
  std::map<std::string, std::optional<Value>, std::less<>> pending;  // nullopt: delete
  bool clearAllPending = false;
  sqlite3* db = nullptr;
  int lockFd = -1;
  int folderLockFd = -1;
  std::filesystem::path file;
  int batchDepth = 0;
  bool saveAtBatchEnd = false;
};

Store& store() {
  static Store s;
  return s;
}

bool exec(sqlite3* db, const char* sql) {
  char* err = nullptr;
  if (sqlite3_exec(db, sql, nullptr, nullptr, &err) != SQLITE_OK) {
    Log::error(fmt::format("preference store: {} in: {}", err ? err : "unknown error", sql));
    sqlite3_free(err);
    return false;
  }
  return true;
}

// Opens the file and reads every row; false when the file is not a readable store.
bool openAndRead(const std::filesystem::path& file, sqlite3** out, std::unordered_map<std::string, Value>& values) {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
    Log::error(fmt::format("preference store: cannot open {}: {}", file.string(), db ? sqlite3_errmsg(db) : "out of memory"));
    sqlite3_close(db);
    return false;
  }
  sqlite3_busy_timeout(db, 2000);
  bool ok = exec(db, "PRAGMA journal_mode=DELETE") && exec(db, "PRAGMA synchronous=FULL") &&
            exec(db,
                 "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, "
                 "ival INTEGER, fval REAL, sval TEXT)");
  if (ok) {
    sqlite3_stmt* st = nullptr;
    // quick_check gives a single row reading "ok" for a sound file and descriptions of the damage
    // otherwise, so the first row is enough.
    ok = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &st, nullptr) == SQLITE_OK &&
         sqlite3_step(st) == SQLITE_ROW &&
         std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)) ?: "") == "ok";
    sqlite3_finalize(st);
  }
  if (ok) {
    sqlite3_stmt* st = nullptr;
    ok = sqlite3_prepare_v2(db, "SELECT key, kind, ival, fval, sval FROM prefs", -1, &st, nullptr) == SQLITE_OK;
    int rc = SQLITE_ROW;
    while (ok && (rc = sqlite3_step(st)) == SQLITE_ROW) {
      const char* k = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
      int kind = sqlite3_column_int(st, 1);
      if (!k || kind < 0 || kind > 2) {
        Log::warning("preference store: skipped a row of unknown kind");
        continue;
      }
      Value v;
      v.kind = static_cast<Kind>(kind);
      if (v.kind == Kind::Int) {
        sqlite3_int64 raw = sqlite3_column_int64(st, 2);
        // Clamps instead of letting the cast drop the high bits: a stored 3000000000 is read as
        // 2147483647.
        v.i = raw > INT32_MAX ? INT32_MAX : (raw < INT32_MIN ? INT32_MIN : static_cast<int>(raw));
      } else if (v.kind == Kind::Float) {
        v.f = static_cast<float>(sqlite3_column_double(st, 3));
      } else {
        const char* s = reinterpret_cast<const char*>(sqlite3_column_text(st, 4));
        v.s = s ? s : "";
      }
      values[k] = std::move(v);
    }
    // The loop also ends on a read error; only SQLITE_DONE proves that every row was seen, and a
    // partly read profile counts as unreadable.
    if (ok && rc != SQLITE_DONE) ok = false;
    sqlite3_finalize(st);
  }
  if (!ok) {
    sqlite3_close(db);
    values.clear();
    return false;
  }
  *out = db;
  return true;
}

std::string stamp() {
  std::time_t t = std::time(nullptr);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", std::gmtime(&t));
  return buf;
}

// A name beside `file` that no earlier copy set aside has taken.
std::filesystem::path freeAsideName(const std::filesystem::path& file) {
  std::filesystem::path base = file;
  base += ".unreadable-" + stamp();
  std::filesystem::path aside = base;
  std::error_code ec;
  // The journal name is tested too, because open() moves a leftover journal to aside plus
  // "-journal", and a rename would replace a file already there. Further tries append to base,
  // giving "-2", then "-3", not "-2-3".
  for (int n = 2; std::filesystem::exists(aside, ec) || std::filesystem::exists(aside.string() + "-journal", ec); ++n)
    aside = base.string() + "-" + std::to_string(n);
  return aside;
}

enum class Lock { Taken, Held, Impossible };

// Takes an exclusive lock on `fd` (closed unless taken).
Lock lockFd(int& fd) {
  if (fd < 0) return Lock::Impossible;
  if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return Lock::Taken;
  // errno is read before close() can overwrite it. EWOULDBLOCK means that someone else holds the
  // lock; any other error is treated as a file that cannot be locked here.
  const bool held = errno == EWOULDBLOCK;
  ::close(fd);
  fd = -1;
  return held ? Lock::Held : Lock::Impossible;
}

// The profile's locks: the folder itself, which can be locked even where it is read-only,
// and the lock file beside the profile where it can be made or opened.
Lock takeLocks(const std::filesystem::path& dir, const std::filesystem::path& lockPath, int& folderFd, int& fileFd) {
  folderFd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  fileFd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fileFd < 0) fileFd = ::open(lockPath.c_str(), O_RDONLY | O_CLOEXEC);
  const Lock folder = lockFd(folderFd);
  const Lock file = lockFd(fileFd);
  // One lock is enough when the other cannot be had: folder Taken with file Impossible gives Taken
  // and leaves fileFd at -1. A Held on either side outweighs a lock just taken, which is given
  // back: folder Taken with file Held ends as Held with both descriptors at -1.
  if (folder == Lock::Held || file == Lock::Held || (folder == Lock::Impossible && file == Lock::Impossible)) {
    for (int* fd : {&folderFd, &fileFd})
      if (*fd >= 0) {
        ::close(*fd);
        *fd = -1;
      }
    return folder == Lock::Held || file == Lock::Held ? Lock::Held : Lock::Impossible;
  }
  return Lock::Taken;
}

// Writes the queue to the file as one transaction. On a failure it leaves pending and
// clearAllPending as they were, so a later save() tries the same changes again.
bool commit() {
  Store& s = store();
  if (!s.db) return true;  // memory only
  if (s.pending.empty() && !s.clearAllPending) return true;
  if (!exec(s.db, "BEGIN IMMEDIATE")) return false;
  bool ok = true;
  // Comes before the queued rows: those were written after deleteAll() and must survive it.
  if (s.clearAllPending) ok = exec(s.db, "DELETE FROM prefs");
  sqlite3_stmt* put = nullptr;
  sqlite3_stmt* del = nullptr;
  ok = ok &&
       sqlite3_prepare_v2(s.db, "INSERT OR REPLACE INTO prefs (key, kind, ival, fval, sval) VALUES (?, ?, ?, ?, ?)",
                          -1, &put, nullptr) == SQLITE_OK &&
       sqlite3_prepare_v2(s.db, "DELETE FROM prefs WHERE key = ?", -1, &del, nullptr) == SQLITE_OK;
  for (auto it = s.pending.begin(); ok && it != s.pending.end(); ++it) {
    const auto& [key, v] = *it;
    sqlite3_stmt* st = v ? put : del;
    sqlite3_reset(st);
    // Bindings outlive a reset. Without this, an Int row of 7 followed by a String row would store
    // the 7 in the second row's ival as well; cleared parameters are stored as NULL.
    sqlite3_clear_bindings(st);
    sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (v) {
      sqlite3_bind_int(st, 2, static_cast<int>(v->kind));
      if (v->kind == Kind::Int) sqlite3_bind_int(st, 3, v->i);
      else if (v->kind == Kind::Float) sqlite3_bind_double(st, 4, v->f);
      else sqlite3_bind_text(st, 5, v->s.data(), static_cast<int>(v->s.size()), SQLITE_TRANSIENT);
    }
    if (sqlite3_step(st) != SQLITE_DONE) {
      Log::error(fmt::format("preference store: write failed: {}", sqlite3_errmsg(s.db)));
      ok = false;
    }
  }
  sqlite3_finalize(put);
  sqlite3_finalize(del);
  if (ok && exec(s.db, "COMMIT")) {
    s.pending.clear();
    s.clearAllPending = false;
    return true;
  }
  exec(s.db, "ROLLBACK");
  return false;
}

// A key already known is written without building a key string.
void put(std::string_view key, Value v) {
  Store& s = store();
  if (auto it = s.values.find(key); it != s.values.end()) it->second = v;
  else s.values.emplace(std::string(key), v);
  if (auto it = s.pending.find(key); it != s.pending.end()) it->second = std::move(v);
  else s.pending.emplace(std::string(key), std::move(v));
}

}  // namespace

PreferenceStore::OpenResult PreferenceStore::open(const std::filesystem::path& dir, const std::string& fileName) {
  Store& s = store();
  // Reopening first closes the earlier store and frees its locks, which would otherwise make
  // takeLocks() find the same profile held by this very process.
  if (s.db) close();
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) {
    Log::error(fmt::format("preference store: cannot create {}: {}; progress will not be kept", dir.string(), ec.message()));
    return OpenResult::Failed;
  }
  std::filesystem::path lockPath = dir / (fileName + ".lock");
  switch (takeLocks(dir, lockPath, s.folderLockFd, s.lockFd)) {
    case Lock::Held:
      Log::error("another copy of the game is already using the profile in " + dir.string());
      return OpenResult::Locked;
    case Lock::Impossible:
      // Without a lock a second copy could write the same profile: keep it out of reach.
      Log::error("preference store: cannot lock the profile in " + dir.string() + "; progress will not be kept");
      return OpenResult::Failed;
    case Lock::Taken: break;
  }
  s.file = dir / fileName;

  std::unordered_map<std::string, Value> loaded;
  sqlite3* db = nullptr;
  OpenResult result = OpenResult::Ok;
  if (!openAndRead(s.file, &db, loaded)) {
    const std::filesystem::path aside = freeAsideName(s.file);
    std::filesystem::rename(s.file, aside, ec);
    if (ec) {
      // Never start over an unreadable store: it may hold a profile that can still be saved.
      Log::error(fmt::format("preference store: {} could not be read and could not be moved aside ({}); progress will not "
                             "be kept",
                             s.file.string(), ec.message()));
      return OpenResult::Failed;
    }
    // SQLite would take a journal left under the old name for the fresh database's own, and the
    // copy set aside may need it for repair, so the two move together under matching names.
    std::filesystem::path journal = s.file;
    journal += "-journal";
    if (std::filesystem::exists(journal, ec)) {
      std::filesystem::path journalAside = aside;
      journalAside += "-journal";
      std::filesystem::rename(journal, journalAside, ec);
    }
    Log::error(fmt::format("preference store: {} could not be read; it was kept as {} and the game starts on defaults",
                           s.file.string(), aside.string()));
    result = OpenResult::RecoveredFromCorrupt;
    loaded.clear();
    if (!openAndRead(s.file, &db, loaded)) {
      Log::error("preference store: cannot create a fresh store; progress will not be kept");
      return OpenResult::Failed;
    }
  }
  s.db = db;
  // Values written before the file was open (defaults) yield to the stored ones.
  for (auto& [k, v] : loaded) s.values[k] = std::move(v);
  return result;
}

void PreferenceStore::close() {
  Store& s = store();
  if (s.db) {
    // Commit, then close, then unlock: another process can get the profile only when this one has
    // finished with it. A failed commit leaves its changes in pending.
    commit();
    sqlite3_close(s.db);
    s.db = nullptr;
  }
  for (int* fd : {&s.lockFd, &s.folderLockFd})
    if (*fd >= 0) {
      ::close(*fd);
      *fd = -1;
    }
}

bool PreferenceStore::isOpen() { return store().db != nullptr; }
std::filesystem::path PreferenceStore::path() { return store().file; }

// Unlike close(), drops pending changes without writing them. Must not run while a Batch lives:
// the depth returns to 0, and the end of that Batch would take it to -1.
void PreferenceStore::reset() {
  Store& s = store();
  if (s.db) sqlite3_close(s.db);
  if (s.lockFd >= 0) ::close(s.lockFd);
  if (s.folderLockFd >= 0) ::close(s.folderLockFd);
  s = Store{};
}

// A value of another kind counts as absent: a key stored by setFloat() gives def here, without
// conversion.
int PreferenceStore::getInt(std::string_view key, int def) {
  auto& m = store().values;
  auto it = m.find(key);
  return it != m.end() && it->second.kind == Kind::Int ? it->second.i : def;
}

float PreferenceStore::getFloat(std::string_view key, float def) {
  auto& m = store().values;
  auto it = m.find(key);
  return it != m.end() && it->second.kind == Kind::Float ? it->second.f : def;
}

std::string PreferenceStore::getString(std::string_view key, std::string_view def) {
  auto& m = store().values;
  auto it = m.find(key);
  return it != m.end() && it->second.kind == Kind::String ? it->second.s : std::string(def);
}

void PreferenceStore::setInt(std::string_view key, int value) { put(key, Value::ofInt(value)); }
void PreferenceStore::setFloat(std::string_view key, float value) { put(key, Value::ofFloat(value)); }
void PreferenceStore::setString(std::string_view key, std::string_view value) {
  put(key, Value::ofString(std::string(value)));
}

bool PreferenceStore::hasKey(std::string_view key) { return store().values.count(key) > 0; }

void PreferenceStore::deleteKey(std::string_view key) {
  Store& s = store();
  std::string k(key);
  s.values.erase(k);
  s.pending[k] = std::nullopt;
}

void PreferenceStore::deleteAll() {
  Store& s = store();
  s.values.clear();
  s.pending.clear();
  s.clearAllPending = true;
}

bool PreferenceStore::save() {
  Store& s = store();
  if (s.batchDepth > 0) {
    s.saveAtBatchEnd = true;
    return true;
  }
  return commit();
}

// Counts keys, not calls: deleteAll() followed by two writes to one key gives 2.
size_t PreferenceStore::pendingWrites() { return store().pending.size() + (store().clearAllPending ? 1 : 0); }

PreferenceStore::Batch::Batch() { ++store().batchDepth; }

PreferenceStore::Batch::~Batch() {
  Store& s = store();
  // Commits when the outermost Batch ends, whether or not save() was called inside. With two
  // nested, the inner end takes the depth from 2 to 1 and writes nothing. A destructor cannot
  // return the commit's result, so a failure shows only in the log and in pendingWrites().
  if (--s.batchDepth == 0) {
    s.saveAtBatchEnd = false;
    commit();
  }
}

}  // namespace engine
