// KeyValueStore: typed entries in one SQLite table, written through prepared
// statements, with batches as transactions and a moved-aside unreadable file.
#include "engine/store/KeyValueStore.h"

#include "engine/base/Log.h"
#include "engine/base/Numbers.h"
#include "engine/platform/PersistentStorage.h"

#include <sqlite3.h>

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

#ifdef __ANDROID__
#include <SDL.h>
#endif

namespace engine {

namespace fs = std::filesystem;

namespace {

// The store's own file name and its folder under the user's data folder.
constexpr const char* kFileName = "UserDefault.sqlite";
constexpr const char* kAppFolder = "BrawlTideChampion";

// One table, one row per key. WITHOUT ROWID keeps each entry in the key's own
// b-tree, so a 60-entry save touches a couple of pages.
constexpr const char* kCreateTable = "CREATE TABLE IF NOT EXISTS entries ("
                                     " key TEXT PRIMARY KEY NOT NULL,"
                                     " type INTEGER NOT NULL,"
                                     " value) WITHOUT ROWID";
constexpr const char* kSelect = "SELECT type, value FROM entries WHERE key = ?1";
constexpr const char* kUpsert = "INSERT OR REPLACE INTO entries (key, type, value) VALUES (?1, ?2, ?3)";

// The files SQLite keeps beside a database: its write-ahead log, the log's
// shared-memory index and a rollback journal.
const char* const kCompanions[] = {"-wal", "-shm", "-journal"};

// The lock file beside the store that one copy of the game holds while it
// plays on that store.
constexpr const char* kLockSuffix = ".lock";

std::string& configuredPath() {
    static std::string path;
    return path;
}

std::string defaultPath() {
#ifdef __ANDROID__
    const char* internal = SDL_AndroidGetInternalStoragePath();
    if (internal) return (fs::path(internal) / kFileName).string();
#endif
    // XDG: a relative XDG_DATA_HOME is invalid and ignored.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    fs::path base;
    if (xdg && *xdg && fs::path(xdg).is_absolute()) {
        base = xdg;
    } else if (const char* home = std::getenv("HOME"); home && *home) {
        base = fs::path(home) / ".local" / "share";
    } else {
        base = fs::current_path();
    }
    return (base / kAppFolder / kFileName).string();
}

// True when an SQLite result code says the file is not a readable database.
bool isUnreadable(int code) {
    int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// Runs `sql` and gives its first column of the first row as text ("" when no
// row); returns the SQLite result code.
int queryText(sqlite3* db, const char* sql, std::string& out) {
    out.clear();
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(stmt);
        if (rc == SQLITE_ROW) {
            const unsigned char* text = sqlite3_column_text(stmt, 0);
            if (text) out = reinterpret_cast<const char*>(text);
            rc = SQLITE_OK;
        } else if (rc == SQLITE_DONE) {
            rc = SQLITE_OK;
        }
    }
    sqlite3_finalize(stmt);
    return rc;
}

// Runs `sql`; on failure gives SQLite's message in `failure`.
bool run(sqlite3* db, const char* sql, std::string& failure) {
    char* message = nullptr;
    int rc = sqlite3_exec(db, sql, nullptr, nullptr, &message);
    if (rc != SQLITE_OK) failure = message ? message : sqlite3_errstr(rc);
    sqlite3_free(message);
    return rc == SQLITE_OK;
}

// A store file comes from outside the game (a copy, a download, a damaged
// disk): SQLite reads it as data only. Defensive mode refuses writes that
// could damage the file's structure; triggers and views never run, functions
// named in the file's schema are not trusted, and no extension is loaded.
void openDefensively(sqlite3* db) {
    const int off[] = {SQLITE_DBCONFIG_ENABLE_TRIGGER, SQLITE_DBCONFIG_ENABLE_VIEW,
                       SQLITE_DBCONFIG_TRUSTED_SCHEMA, SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION};
    for (int option : off)
        sqlite3_db_config(db, option, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_exec(db, "PRAGMA trusted_schema=OFF", nullptr, nullptr, nullptr);
}

// The one schema object of this store: its table (a WITHOUT ROWID table keeps
// its primary key inside itself, so there is no index beside it).
constexpr const char* kOnlyObject = "table entries";

// The table's columns exactly as kCreateTable makes them, one per row of
// PRAGMA table_xinfo: name, declared type, not null, default, primary key,
// hidden.
constexpr const char* kColumns = "key TEXT 1 - 1 0|type INTEGER 1 - 0 0|value  0 - 0 0";

// Whether the file's schema is exactly this store's: its one table, WITHOUT
// ROWID, its three columns with their types and key, the key compared byte
// by byte. `detail` says what differs.
bool hasStoreLayout(sqlite3* db, std::string& detail) {
    std::string objects, columns, table, key;
    queryText(db,
              "SELECT group_concat(type || ' ' || name, ', ') FROM"
              " (SELECT type, name FROM main.sqlite_master ORDER BY type, name)",
              objects);
    if (objects != kOnlyObject) {
        detail = "another layout (" + quoteForLog(objects) + ")";
        return false;
    }
    queryText(db,
              "SELECT group_concat(name || ' ' || type || ' ' || \"notnull\" || ' ' ||"
              " ifnull(dflt_value, '-') || ' ' || pk || ' ' || hidden, '|') FROM"
              " (SELECT * FROM pragma_table_xinfo('entries', 'main') ORDER BY cid)",
              columns);
    // A plain table (not a virtual one); it is WITHOUT ROWID, since the key of
    // a rowid table would have an index object of its own, refused above.
    queryText(db, "SELECT sql LIKE 'CREATE TABLE %' FROM main.sqlite_master WHERE name = 'entries'", table);
    queryText(db,
              "SELECT coll || ' ' || \"desc\" FROM pragma_index_xinfo('sqlite_autoindex_entries_1', 'main')"
              " WHERE key = 1",
              key);
    if (columns != kColumns || table != "1" || key != "BINARY 0") {
        detail = "another layout of the table (" + quoteForLog(columns) + ")";
        return false;
    }
    return true;
}

// Reads every page once and looks for this store's table: garbage fails as
// "not a database", a truncated or damaged file as a failed check, another
// program's database or any schema but this store's as "another layout"; an
// empty database is a fresh store. A file up to kThoroughCheckBytes gets the
// full integrity check, which also compares every entry with the order of
// its key (a flipped bit in a key is seen), larger ones the quick check.
// Returns the SQLite result code; `detail` says more on a failed check.
int checkStore(sqlite3* db, bool thorough, const char*& step, std::string& detail) {
    step = "layout";
    std::string objects;
    int rc = queryText(db, "SELECT count(*) FROM main.sqlite_master", objects);
    if (rc != SQLITE_OK) return rc;
    if (objects != "0" && !hasStoreLayout(db, detail)) return SQLITE_NOTADB;
    step = "integrity check";
    rc = queryText(db, thorough ? "PRAGMA integrity_check(1)" : "PRAGMA quick_check(1)", detail);
    if (rc == SQLITE_OK && detail != "ok") {
        detail = quoteForLog(detail);
        rc = SQLITE_CORRUPT;
    }
    if (rc == SQLITE_OK) detail.clear();
    return rc;
}

// The largest store file (with its log) that gets the full integrity check
// when it is opened: a save of the game is a few pages (8 KiB), and a check
// of 4 MiB takes some milliseconds once per run.
constexpr std::uintmax_t kThoroughCheckBytes = 4u << 20;

// Whether the store at `path` is small enough for the full check.
bool smallEnoughForFullCheck(const std::string& path) {
    std::error_code ec;
    std::uintmax_t bytes = 0;
    for (const char* suffix : {"", "-wal"}) {
        std::uintmax_t size = fs::file_size(path + suffix, ec);
        if (!ec) bytes += size;
    }
    return bytes <= kThoroughCheckBytes;
}

bool hasLogOrJournal(const std::string& path);

// A "file:" URI that reads `path` without writing to it or beside it. With no
// log nor journal beside it the file alone is the whole store, read as
// immutable (no locks, nothing created); otherwise with a read-only log
// index, which SQLite neither creates nor writes.
std::string readOnlyUri(const std::string& path) {
    std::error_code ec;
    std::string absolute = fs::absolute(path, ec).string();
    if (ec) absolute = path;
    std::string uri = "file:";
    static const char* hex = "0123456789ABCDEF";
    for (unsigned char c : absolute) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            uri += hex[c >> 4];
            uri += hex[c & 15];
        }
    }
    return uri + (hasLogOrJournal(path) ? "?mode=ro&readonly_shm=1" : "?mode=ro&immutable=1");
}

// True when `path` has a write-ahead log or a rollback journal beside it.
bool hasLogOrJournal(const std::string& path) {
    std::error_code ec;
    return fs::exists(path + "-wal", ec) || fs::exists(path + "-journal", ec);
}

// Opens `target` with `flags`, checks it and closes it again: whether it holds
// this store, a fresh one, or something else.
int checkAt(const std::string& target, int flags, bool thorough) {
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(target.c_str(), &db, flags, nullptr);
    if (rc == SQLITE_OK) {
        openDefensively(db);
        sqlite3_extended_result_codes(db, 1);
        sqlite3_busy_timeout(db, KeyValueStore::kLockWaitMs);
        const char* step = nullptr;
        std::string detail;
        rc = checkStore(db, thorough, step, detail);
    }
    sqlite3_close_v2(db);
    return rc;
}

// Copies `path` and its companions into a private temporary folder, hands the
// copy's path to `use`, then removes the folder; false when no copy could be
// made. For files SQLite cannot read where they are without writing there.
bool withPrivateCopy(const std::string& path, const std::function<void(const std::string&)>& use) {
    static int copies = 0;
    std::error_code ec;
    fs::path folder =
        fs::temp_directory_path(ec) /
        ("bt-store-copy-" + std::to_string(static_cast<long>(getpid())) + "-" + std::to_string(++copies));
    fs::create_directories(folder, ec);
    fs::path copy = folder / kFileName;
    bool copied = !ec && fs::copy_file(path, copy, ec);
    for (const char* suffix : kCompanions) {
        std::error_code missing;
        if (copied && fs::exists(path + suffix, missing))
            copied = fs::copy_file(path + suffix, copy.string() + suffix, ec);
    }
    if (copied) use(copy.string());
    fs::remove_all(folder, ec);
    return copied;
}

// The first of `path` and its companions that exists and is not a regular
// file (a folder, a named pipe, a device, or a link to one), or "". SQLite
// would open and read it as a file: a pipe would block the start for ever.
std::string notRegularFile(const std::string& path) {
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        std::error_code ec;
        fs::file_status status = fs::status(path + suffix, ec);
        if (fs::exists(status) && !fs::is_regular_file(status)) return path + suffix;
    }
    return "";
}

// Why the store cannot write `path` or make its log beside it (the system's
// own answer, so the superuser and a read-only disk are judged rightly), or
// "" when it can.
std::string writeDenied(const std::string& path) {
    std::error_code ec;
    if (fs::exists(path, ec) && access(path.c_str(), W_OK) != 0)
        return std::string("the file: ") + std::strerror(errno);
    fs::path folder = fs::path(path).parent_path();
    if (folder.empty()) folder = ".";
    if (access(folder.c_str(), W_OK) != 0) return std::string("its folder: ") + std::strerror(errno);
    return "";
}

// The kind of an SQLite value, in words.
const char* kindOfValue(int sqliteType) {
    switch (sqliteType) {
    case SQLITE_INTEGER:
        return "an integer";
    case SQLITE_FLOAT:
        return "a real number";
    case SQLITE_TEXT:
        return "text";
    case SQLITE_BLOB:
        return "bytes";
    default:
        return "nothing (null)";
    }
}

// Logs an entry whose value is not of the kind its type tag names (or whose
// tag names none): what the tag says, what the value is, and the value
// itself, quoted short.
void logWrongKind(const char* key, int tag, sqlite3_stmt* row) {
    // The tags KeyValueStore::Type gives: 1 integer, 2 bool, 3 text.
    const char* tagged = tag == 1 ? "an integer" : tag == 2 ? "a bool" : tag == 3 ? "text" : nullptr;
    int valueType = sqlite3_column_type(row, 1);
    std::string value;
    if (valueType == SQLITE_TEXT || valueType == SQLITE_BLOB) {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, 1));
        value =
            quoteForLog(std::string(bytes ? bytes : "", static_cast<size_t>(sqlite3_column_bytes(row, 1))));
    } else if (valueType != SQLITE_NULL) {
        const unsigned char* text = sqlite3_column_text(row, 1);
        value = text ? reinterpret_cast<const char*>(text) : "";
    }
    std::string holds = std::string(kindOfValue(valueType)) + (value.empty() ? "" : " " + value);
    if (tagged) {
        logWarning("KeyValueStore: entry \"%s\" should hold %s but holds %s; using the default", key, tagged,
                   holds.c_str());
    } else {
        logWarning("KeyValueStore: entry \"%s\" has an unknown type tag %d and holds %s; using the default",
                   key, tag, holds.c_str());
    }
}

} // namespace

KeyValueStore& KeyValueStore::shared() {
    static KeyValueStore instance;
    return instance;
}

void KeyValueStore::setFilePath(const std::string& path) {
    shared().close();
    memoryOnly() = false;
    configuredPath() = path;
}

std::string KeyValueStore::filePath() {
    if (memoryOnly()) return "(a store in memory)";
    return configuredPath().empty() ? defaultPath() : configuredPath();
}

bool& KeyValueStore::memoryOnly() {
    static bool inMemory = false;
    return inMemory;
}

void KeyValueStore::useMemoryOnly() {
    shared().close();
    configuredPath().clear();
    memoryOnly() = true;
}

KeyValueStore::~KeyValueStore() {
    close();
}

void KeyValueStore::finalizeStatements() {
    sqlite3_finalize(selectStmt_);
    sqlite3_finalize(upsertStmt_);
    selectStmt_ = nullptr;
    upsertStmt_ = nullptr;
}

void KeyValueStore::close() {
    if (batchDepth_ > 0)
        logWarning("KeyValueStore: closing \"%s\" inside an unfinished batch; the batch is dropped",
                   filePath().c_str());
    batchDepth_ = 0;
    batch_.clear();
    if (db_) flush();
    unsaved_.clear();
    saveFailing_ = false;
    if (!db_) return;
    finalizeStatements();
    // The last connection's close checkpoints the log into the database file.
    sqlite3_close_v2(db_);
    db_ = nullptr;
    openPath_.clear();
    releaseLock();
}

KeyValueStore::Lock KeyValueStore::takeLock(const std::string& path) {
    if (lockFd_ >= 0) return Lock::Held;
    // In the browser the lock file's flock locks nothing: another tab of the
    // page holds the page's own save lock.
    if (saveFolderHeldElsewhere()) return Lock::TakenByAnother;
    const std::string lockPath = path + kLockSuffix;
    int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
    struct stat info {};
    if (fd >= 0 && (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))) {
        ::close(fd);
        fd = -1;
        errno = EINVAL;
    }
    if (fd < 0) {
        logWarning("KeyValueStore: cannot use the lock file \"%s\" (%s); saving without it", lockPath.c_str(),
                   std::strerror(errno));
        return Lock::Unavailable;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const bool taken = errno == EWOULDBLOCK;
        if (!taken)
            logWarning("KeyValueStore: cannot lock \"%s\" (%s); saving without it", lockPath.c_str(),
                       std::strerror(errno));
        ::close(fd);
        return taken ? Lock::TakenByAnother : Lock::Unavailable;
    }
    lockFd_ = fd;
    return Lock::Held;
}

void KeyValueStore::releaseLock() {
    if (lockFd_ < 0) return;
    ::close(lockFd_); // closing the last descriptor drops the lock
    lockFd_ = -1;
}

bool KeyValueStore::openAt(const std::string& path, int flags, bool& unreadable, std::string& failure) {
    unreadable = false;
    const char* step = "open";
    std::string detail;
    int rc = sqlite3_open_v2(path.c_str(), &db_, flags, nullptr);
    if (rc == SQLITE_OK) {
        openDefensively(db_);
        sqlite3_busy_timeout(db_, kLockWaitMs);
        sqlite3_extended_result_codes(db_, 1);
        // The file was checked whole before (inspect); here the quick check.
        rc = checkStore(db_, false, step, detail);
    }
    if (rc == SQLITE_OK && (flags & SQLITE_OPEN_READWRITE) && sqlite3_db_readonly(db_, "main") == 0) {
        struct Step {
            const char* what; // label in the log line
            const char* sql;  // statement run
        };
        const Step setup[] = {
            {"journal mode", "PRAGMA journal_mode=WAL"},
            {"synchronous", "PRAGMA synchronous=FULL"},
            {"table", kCreateTable},
        };
        for (const Step& s : setup) {
            step = s.what;
            rc = sqlite3_exec(db_, s.sql, nullptr, nullptr, nullptr);
            if (rc != SQLITE_OK) break;
        }
    }
    if (rc == SQLITE_OK) {
        step = "statements";
        rc = sqlite3_prepare_v2(db_, kSelect, -1, &selectStmt_, nullptr);
        if (rc == SQLITE_OK) rc = sqlite3_prepare_v2(db_, kUpsert, -1, &upsertStmt_, nullptr);
    }
    if (rc == SQLITE_OK) return true;

    unreadable = isUnreadable(rc);
    std::string reason = !detail.empty() ? std::string(sqlite3_errstr(rc)) + ", " + detail
                         : db_           ? std::string(sqlite3_errmsg(db_))
                                         : std::string(sqlite3_errstr(rc));
    failure = std::string(step) + ": " + reason;
    finalizeStatements();
    sqlite3_close_v2(db_);
    db_ = nullptr;
    return false;
}

// Reads an existing file without writing to it or its companions: through
// SQLite's read-only modes, else through a private copy of every file.
KeyValueStore::Verdict KeyValueStore::inspect(const std::string& path) {
    std::error_code ec;
    if (!fs::exists(path, ec)) return Verdict::Fresh;
    if (!fs::is_regular_file(path, ec)) return Verdict::Unknown;
    if (fs::file_size(path, ec) == 0 && !hasLogOrJournal(path)) return Verdict::Fresh;
    auto verdictOf = [](int rc) {
        return rc == SQLITE_OK    ? Verdict::Readable
               : isUnreadable(rc) ? Verdict::Unreadable
                                  : Verdict::Unknown;
    };
    const bool thorough = smallEnoughForFullCheck(path);
    Verdict verdict = verdictOf(checkAt(readOnlyUri(path), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, thorough));
    if (verdict == Verdict::Unknown)
        withPrivateCopy(path, [&](const std::string& copy) {
            verdict = verdictOf(checkAt(copy, SQLITE_OPEN_READWRITE, thorough));
        });
    return verdict;
}

// Copies the entries of the store file `source` (a path or a read-only URI)
// into the open database; false when it cannot be read.
bool KeyValueStore::importEntries(const std::string& source) {
    sqlite3_stmt* attach = nullptr;
    sqlite3_prepare_v2(db_, "ATTACH DATABASE ?1 AS saved", -1, &attach, nullptr);
    sqlite3_bind_text(attach, 1, source.c_str(), -1, SQLITE_TRANSIENT);
    bool attached = sqlite3_step(attach) == SQLITE_DONE;
    sqlite3_finalize(attach);
    if (!attached) return false;
    std::string tables, failure;
    bool read =
        queryText(db_, "SELECT count(*) FROM saved.sqlite_master WHERE name = 'entries'", tables) ==
            SQLITE_OK &&
        (tables == "0" ||
         run(db_, "INSERT OR REPLACE INTO entries SELECT key, type, value FROM saved.entries", failure));
    run(db_, "DETACH DATABASE saved", failure);
    return read;
}

// A store in memory holding what the file holds: read where it is if SQLite
// can without writing there, else from a private copy.
bool KeyValueStore::openSnapshot(const std::string& path) {
    bool unreadable = false;
    std::string failure;
    if (!openAt(":memory:", SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI, unreadable,
                failure))
        return false;
    bool read = importEntries(readOnlyUri(path));
    if (!read) withPrivateCopy(path, [&](const std::string& copy) { read = importEntries(copy); });
    if (read) return true;
    finalizeStatements();
    sqlite3_close_v2(db_);
    db_ = nullptr;
    return false;
}

void KeyValueStore::openInMemory(const std::string& why) {
    bool unreadable = false;
    std::string failure;
    if (!openAt(":memory:", SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, unreadable, failure)) {
        logWarning(
            "KeyValueStore: cannot use \"%s\" (%s) and no store at all (%s); every read gives its default",
            filePath().c_str(), why.c_str(), failure.c_str());
        return;
    }
    openPath_ = ":memory:";
    logWarning(
        "KeyValueStore: cannot use \"%s\" (%s); using a store in memory, nothing is kept after this run",
        filePath().c_str(), why.c_str());
}

// Renames the unreadable file and each of its companions that exists to the
// first free "<file>.corrupt-N" (and "-wal", "-shm", "-journal"), as they are:
// the log is never replayed into the fresh store, and nothing is lost.
std::string KeyValueStore::moveAside(const std::string& path, const char* why) {
    std::error_code ec;
    std::string aside;
    for (int n = 1;; ++n) {
        aside = path + ".corrupt-" + std::to_string(n);
        bool taken = fs::exists(aside, ec);
        for (const char* suffix : kCompanions)
            taken = taken || fs::exists(aside + suffix, ec);
        if (!taken) break;
    }
    if (fs::exists(fs::symlink_status(path, ec))) fs::rename(path, aside, ec);
    if (ec) {
        logWarning("KeyValueStore: cannot move unreadable \"%s\" aside to \"%s\": %s", path.c_str(),
                   aside.c_str(), ec.message().c_str());
        return "";
    }
    for (const char* suffix : kCompanions) {
        std::error_code missing;
        if (!fs::exists(fs::symlink_status(path + suffix, missing))) continue;
        fs::rename(path + suffix, aside + suffix, ec);
        if (ec)
            logWarning("KeyValueStore: cannot move \"%s%s\" aside: %s", path.c_str(), suffix,
                       ec.message().c_str());
    }
    if (why)
        logWarning("KeyValueStore: \"%s\" %s; moved it aside to \"%s\"", path.c_str(), why, aside.c_str());
    else
        logWarning(
            "KeyValueStore: \"%s\" is not a readable store; moved it aside to \"%s\" and started a fresh one",
            path.c_str(), aside.c_str());
    saveFolderChanged();
    return aside;
}

bool KeyValueStore::ensureOpen() {
    if (db_) return true;
    if (memoryOnly()) {
        // SQLite's own in-memory database: no name of the file system reaches it.
        bool unreadable = false;
        std::string failure;
        if (!openAt(":memory:", SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_MEMORY, unreadable,
                    failure)) {
            logWarning("KeyValueStore: no store in memory (%s); every read gives its default",
                       failure.c_str());
            return false;
        }
        openPath_ = ":memory:";
        return true;
    }
    std::string path = filePath();
    std::error_code ec;
    fs::path folder = fs::path(path).parent_path();
    if (!folder.empty() && !fs::exists(folder, ec)) {
        fs::create_directories(folder, ec);
        if (ec)
            logWarning("KeyValueStore: cannot create folder \"%s\": %s", folder.c_str(),
                       ec.message().c_str());
    }
    // Only regular files are opened. The store itself in another kind of file
    // is left as it is; a companion of another kind is no log or journal this
    // store wrote, and goes aside with the store it came with.
    if (std::string odd = notRegularFile(path); !odd.empty()) {
        if (odd == path) {
            openInMemory("it is not a regular file");
            return db_ != nullptr;
        }
        logWarning("KeyValueStore: \"%s\" beside the store is not a regular file", odd.c_str());
        if (takeLock(path) == Lock::TakenByAnother) {
            openInMemory("another copy of the game is playing on it");
            return db_ != nullptr;
        }
        moveAside(path);
    }
    // Not opened for writing where that is denied: SQLite would make its log
    // files beside the file, or read it quietly read-only.
    std::string failure = writeDenied(path);
    // One copy of the game at a time saves to a store: a second one would
    // write the state it read at its start over the first one's progress.
    // It reads what the store holds and plays on, saving nothing, and never
    // moves the first one's file aside.
    if (failure.empty() && takeLock(path) == Lock::TakenByAnother) {
        if (inspect(path) == Verdict::Readable && openSnapshot(path)) {
            openPath_ = ":memory:";
            logWarning(
                "KeyValueStore: another copy of the game is playing on \"%s\"; this copy reads its progress "
                "but saves nothing until it is started again",
                path.c_str());
            return true;
        }
        openInMemory("another copy of the game is playing on it");
        return db_ != nullptr;
    }
    Verdict verdict = inspect(path);
    if (verdict == Verdict::Unreadable) moveAside(path);

    bool unreadable = false;
    if (failure.empty() && openAt(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, unreadable, failure)) {
        if (sqlite3_db_readonly(db_, "main") != 1) {
            openPath_ = path;
            return true;
        }
        finalizeStatements();
        sqlite3_close_v2(db_);
        db_ = nullptr;
        // The file and its folder may be written, yet SQLite opened it
        // read-only: its header asks for a later SQLite to write it, which no
        // game wrote (a damaged byte). It goes aside, kept, and its progress
        // goes on in a fresh store.
        if (verdict == Verdict::Readable && carryIntoFreshStore(path)) return true;
        failure = "its header asks for a later SQLite to write it";
    }
    if (verdict == Verdict::Readable && openSnapshot(path)) {
        releaseLock();
        openPath_ = ":memory:";
        logWarning(
            "KeyValueStore: \"%s\" cannot be written (%s); progress is read from it but will not be kept",
            path.c_str(), failure.c_str());
        return true;
    }
    if (unreadable && verdict != Verdict::Unreadable) {
        // Found unreadable only now (it could not be read apart beforehand).
        moveAside(path);
        if (openAt(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, unreadable, failure)) {
            openPath_ = path;
            return true;
        }
    }
    releaseLock(); // nothing is written to the file: no need to hold it
    openInMemory(failure);
    return db_ != nullptr;
}

bool KeyValueStore::carryIntoFreshStore(const std::string& path) {
    const std::string aside =
        moveAside(path, "has a damaged header (it asks for a later SQLite to write it)");
    bool unreadable = false;
    std::string failure;
    if (aside.empty() || !openAt(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, unreadable, failure))
        return false;
    bool carried = importEntries(readOnlyUri(aside));
    if (!carried) withPrivateCopy(aside, [&](const std::string& copy) { carried = importEntries(copy); });
    openPath_ = path;
    if (carried)
        logWarning("KeyValueStore: the progress in \"%s\" goes on in a fresh \"%s\"", aside.c_str(),
                   path.c_str());
    else
        logWarning("KeyValueStore: cannot read the progress in \"%s\"; started a fresh \"%s\"", aside.c_str(),
                   path.c_str());
    return true;
}

void KeyValueStore::write(const char* key, Type type, long long number, const std::string* text) {
    if (!key) {
        logWarning("KeyValueStore: write with a null key ignored");
        return;
    }
    Unwritten value{type, number, text ? *text : std::string()};
    if (batchDepth_ > 0) {
        batch_[key] = std::move(value);
        return;
    }
    unsaved_[key] = std::move(value);
    flush();
}

bool KeyValueStore::upsert(const std::string& key, const Unwritten& value, std::string& failure) {
    sqlite3_bind_text(upsertStmt_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_int(upsertStmt_, 2, static_cast<int>(value.type));
    if (value.type == Type::Text) {
        sqlite3_bind_text(upsertStmt_, 3, value.text.data(), static_cast<int>(value.text.size()),
                          SQLITE_STATIC);
    } else {
        sqlite3_bind_int64(upsertStmt_, 3, value.number);
    }
    int rc = sqlite3_step(upsertStmt_);
    if (rc != SQLITE_DONE) failure = "writing \"" + key + "\": " + sqlite3_errmsg(db_);
    sqlite3_reset(upsertStmt_);
    sqlite3_clear_bindings(upsertStmt_);
    return rc == SQLITE_DONE;
}

bool KeyValueStore::readsBack(std::string& failure) {
    for (const auto& [key, value] : unsaved_) {
        sqlite3_bind_text(selectStmt_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        bool same = sqlite3_step(selectStmt_) == SQLITE_ROW &&
                    sqlite3_column_int(selectStmt_, 0) == static_cast<int>(value.type);
        if (same && value.type == Type::Text) {
            const auto* bytes = static_cast<const char*>(sqlite3_column_blob(selectStmt_, 1));
            same = sqlite3_column_type(selectStmt_, 1) == SQLITE_TEXT &&
                   std::string(bytes ? bytes : "",
                               static_cast<size_t>(sqlite3_column_bytes(selectStmt_, 1))) == value.text;
        } else if (same) {
            same = sqlite3_column_type(selectStmt_, 1) == SQLITE_INTEGER &&
                   sqlite3_column_int64(selectStmt_, 1) == value.number;
        }
        sqlite3_reset(selectStmt_);
        sqlite3_clear_bindings(selectStmt_);
        if (!same) {
            failure = "\"" + key + "\" does not read back as written";
            return false;
        }
    }
    return true;
}

bool KeyValueStore::flush() {
    if (unsaved_.empty()) return true;
    if (!ensureOpen()) return false;
    std::string failure;
    bool written = run(db_, "BEGIN IMMEDIATE", failure);
    for (auto it = unsaved_.begin(); written && it != unsaved_.end(); ++it)
        written = upsert(it->first, it->second, failure);
    if (written) written = run(db_, "COMMIT", failure);
    if (written) written = readsBack(failure);
    if (!written) {
        std::string ignored;
        if (!sqlite3_get_autocommit(db_)) run(db_, "ROLLBACK", ignored);
        if (!saveFailing_)
            logWarning(
                "KeyValueStore: cannot save to \"%s\" (%s); the game goes on and writes everything at the "
                "next save",
                openPath_.c_str(), failure.c_str());
        saveFailing_ = true;
        return false;
    }
    if (openPath_ != ":memory:") saveFolderChanged();
    unsaved_.clear();
    if (saveFailing_)
        log("KeyValueStore: saved to \"%s\" again, with what earlier saves could not write",
            openPath_.c_str());
    saveFailing_ = false;
    return true;
}

bool KeyValueStore::read(const char* key, Type& type, long long& number, std::string& text) {
    if (!key) {
        logWarning("KeyValueStore: read with a null key gives the default");
        return false;
    }
    // Values not yet in the file are the newest.
    for (const auto* newer : {&batch_, &unsaved_}) {
        auto found = newer->find(key);
        if (found == newer->end()) continue;
        type = found->second.type;
        number = found->second.number;
        text = found->second.text;
        return true;
    }
    if (!ensureOpen()) return false;
    sqlite3_bind_text(selectStmt_, 1, key, -1, SQLITE_TRANSIENT);
    bool found = false;
    int rc = sqlite3_step(selectStmt_);
    if (rc == SQLITE_ROW) {
        int tag = sqlite3_column_int(selectStmt_, 0);
        int valueType = sqlite3_column_type(selectStmt_, 1);
        if (tag == static_cast<int>(Type::Text) && valueType == SQLITE_TEXT) {
            const unsigned char* bytes = sqlite3_column_text(selectStmt_, 1);
            text.assign(reinterpret_cast<const char*>(bytes),
                        static_cast<size_t>(sqlite3_column_bytes(selectStmt_, 1)));
            type = Type::Text;
            found = true;
        } else if ((tag == static_cast<int>(Type::Integer) || tag == static_cast<int>(Type::Bool)) &&
                   valueType == SQLITE_INTEGER) {
            number = sqlite3_column_int64(selectStmt_, 1);
            type = static_cast<Type>(tag);
            found = true;
        } else {
            logWrongKind(key, tag, selectStmt_);
        }
    } else if (rc != SQLITE_DONE) {
        logWarning("KeyValueStore: reading \"%s\" failed: %s", key, sqlite3_errmsg(db_));
    }
    sqlite3_reset(selectStmt_);
    sqlite3_clear_bindings(selectStmt_);
    return found;
}

bool KeyValueStore::hasKey(const char* key) {
    if (!key) return false;
    for (const auto* newer : {&batch_, &unsaved_})
        if (newer->count(key)) return true;
    if (!ensureOpen()) return false;
    sqlite3_bind_text(selectStmt_, 1, key, -1, SQLITE_TRANSIENT);
    bool found = sqlite3_step(selectStmt_) == SQLITE_ROW;
    sqlite3_reset(selectStmt_);
    sqlite3_clear_bindings(selectStmt_);
    return found;
}

int KeyValueStore::getIntegerForKey(const char* key, int defaultValue) {
    Type type;
    long long number = 0;
    std::string text;
    if (!read(key, type, number, text)) return defaultValue;
    if (type == Type::Text) {
        int parsed = 0;
        if (parseWhole(text, parsed)) return parsed;
        logWarning("KeyValueStore: text %s of \"%s\" is not an integer; using %d", quoteForLog(text).c_str(),
                   key, defaultValue);
        return defaultValue;
    }
    if (number < INT_MIN || number > INT_MAX) {
        logWarning("KeyValueStore: %lld of \"%s\" does not fit an integer; using %d", number, key,
                   defaultValue);
        return defaultValue;
    }
    return static_cast<int>(number);
}

bool KeyValueStore::getBoolForKey(const char* key, bool defaultValue) {
    Type type;
    long long number = 0;
    std::string text;
    if (!read(key, type, number, text)) return defaultValue;
    if (type != Type::Text) return number != 0;
    if (text == "true" || text == "1") return true;
    if (text == "false" || text == "0") return false;
    logWarning("KeyValueStore: text %s of \"%s\" is not a bool; using %s", quoteForLog(text).c_str(), key,
               defaultValue ? "true" : "false");
    return defaultValue;
}

std::string KeyValueStore::getStringForKey(const char* key, const std::string& defaultValue) {
    Type type;
    long long number = 0;
    std::string text;
    if (!read(key, type, number, text)) return defaultValue;
    if (type == Type::Text) return text;
    if (type == Type::Bool) return number != 0 ? "true" : "false";
    return std::to_string(number);
}

void KeyValueStore::setIntegerForKey(const char* key, int value) {
    write(key, Type::Integer, value, nullptr);
}

void KeyValueStore::setBoolForKey(const char* key, bool value) {
    write(key, Type::Bool, value ? 1 : 0, nullptr);
}

void KeyValueStore::setStringForKey(const char* key, const std::string& value) {
    write(key, Type::Text, 0, &value);
}

void KeyValueStore::beginBatch() {
    ++batchDepth_;
}

bool KeyValueStore::commitBatch() {
    if (batchDepth_ == 0) {
        logWarning("KeyValueStore: commitBatch without beginBatch ignored");
        return false;
    }
    if (--batchDepth_ > 0) return false;
    for (auto& [key, value] : batch_)
        unsaved_[key] = std::move(value);
    batch_.clear();
    // Written, and into the file (a store in memory keeps nothing).
    return flush() && openPath_ != ":memory:";
}

} // namespace engine
