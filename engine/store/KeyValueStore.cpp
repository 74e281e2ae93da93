// KeyValueStore: typed entries in one SQLite table, written through prepared
// statements, with batches as transactions and a moved-aside unreadable file.
#include "engine/store/KeyValueStore.h"

#include "engine/base/Log.h"

#include <sqlite3.h>

#include <charconv>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <system_error>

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

// Milliseconds a statement waits for another connection's lock before failing.
constexpr int kBusyTimeoutMs = 2000;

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

} // namespace

KeyValueStore& KeyValueStore::shared() {
    static KeyValueStore instance;
    return instance;
}

void KeyValueStore::setFilePath(const std::string& path) {
    shared().close();
    configuredPath() = path;
}

std::string KeyValueStore::filePath() {
    return configuredPath().empty() ? defaultPath() : configuredPath();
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
    if (!db_) {
        batchDepth_ = 0;
        batchOpen_ = false;
        return;
    }
    if (batchDepth_ > 0) {
        log("KeyValueStore: closing \"%s\" inside an unfinished batch; the batch is dropped",
            openPath_.c_str());
        if (batchOpen_) exec("ROLLBACK");
    }
    batchDepth_ = 0;
    batchOpen_ = false;
    finalizeStatements();
    // The last connection's close checkpoints the log into the database file.
    sqlite3_close_v2(db_);
    db_ = nullptr;
    openPath_.clear();
}

bool KeyValueStore::exec(const char* sql) {
    char* message = nullptr;
    int rc = sqlite3_exec(db_, sql, nullptr, nullptr, &message);
    if (rc != SQLITE_OK) {
        log("KeyValueStore: \"%s\" failed on \"%s\": %s", sql, openPath_.c_str(),
            message ? message : sqlite3_errstr(rc));
    }
    sqlite3_free(message);
    return rc == SQLITE_OK;
}

// Opens `path` and readies it; on failure closes it again. `unreadable` tells
// whether the failure was the file's content (so it should be moved aside)
// rather than the system (permission, disk, locks). Nothing is written to
// the file before it is known to be this store's, so a file moved aside keeps
// its bytes as they were.
bool KeyValueStore::openAt(const std::string& path, bool& unreadable) {
    unreadable = false;
    openPath_ = path;
    const char* step = "open";
    std::string detail;
    int rc = sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_busy_timeout(db_, kBusyTimeoutMs);
        sqlite3_extended_result_codes(db_, 1);
        // Reads every page once: garbage fails here as "not a database", a
        // truncated or damaged file as a failed check. Cheap for a store of a
        // few kilobytes.
        step = "integrity check";
        rc = queryText(db_, "PRAGMA quick_check", detail);
        if (rc == SQLITE_OK && detail != "ok") rc = SQLITE_CORRUPT;
        if (rc == SQLITE_OK) detail.clear();
    }
    if (rc == SQLITE_OK) {
        // A fresh (empty) database becomes this store; any other database must
        // already hold this store's table.
        step = "layout";
        rc = sqlite3_prepare_v2(db_, "SELECT key, type, value FROM entries LIMIT 0", -1, &selectStmt_,
                                nullptr);
        sqlite3_finalize(selectStmt_);
        selectStmt_ = nullptr;
        if (rc != SQLITE_OK) {
            std::string objects;
            rc = queryText(db_, "SELECT count(*) FROM sqlite_master", objects);
            if (rc == SQLITE_OK && objects != "0") {
                detail = "another layout";
                rc = SQLITE_NOTADB;
            }
        }
    }
    if (rc == SQLITE_OK) {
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
    log("KeyValueStore: cannot use \"%s\" (%s: %s)", path.c_str(), step, reason.c_str());
    finalizeStatements();
    sqlite3_close_v2(db_);
    db_ = nullptr;
    openPath_.clear();
    return false;
}

void KeyValueStore::openInMemory() {
    bool unreadable = false;
    if (!openAt(":memory:", unreadable)) {
        log("KeyValueStore: no store at all; every read gives its default");
        return;
    }
    log("KeyValueStore: using a store in memory; nothing is kept after this run");
}

// Renames the unreadable file to the first free "<file>.corrupt-N" and takes
// its write-ahead log along (so it is never replayed into the fresh store).
void KeyValueStore::moveAside(const std::string& path) {
    std::error_code ec;
    std::string aside;
    for (int n = 1;; ++n) {
        aside = path + ".corrupt-" + std::to_string(n);
        if (!fs::exists(aside, ec) && !fs::exists(aside + "-wal", ec)) break;
    }
    fs::rename(path, aside, ec);
    if (ec) {
        log("KeyValueStore: cannot move unreadable \"%s\" aside to \"%s\": %s", path.c_str(), aside.c_str(),
            ec.message().c_str());
        return;
    }
    if (fs::exists(path + "-wal", ec)) fs::rename(path + "-wal", aside + "-wal", ec);
    // The shared-memory index holds no data and is rebuilt from the log.
    fs::remove(path + "-shm", ec);
    log("KeyValueStore: \"%s\" is not a readable store; moved it aside to \"%s\" and started a fresh one",
        path.c_str(), aside.c_str());
}

bool KeyValueStore::ensureOpen() {
    if (db_) return true;
    std::string path = filePath();
    std::error_code ec;
    fs::path folder = fs::path(path).parent_path();
    if (!folder.empty() && !fs::exists(folder, ec)) {
        fs::create_directories(folder, ec);
        if (ec) log("KeyValueStore: cannot create folder \"%s\": %s", folder.c_str(), ec.message().c_str());
    }
    bool unreadable = false;
    if (openAt(path, unreadable)) return true;
    if (unreadable) {
        moveAside(path);
        if (openAt(path, unreadable)) return true;
    }
    openInMemory();
    return db_ != nullptr;
}

void KeyValueStore::write(const char* key, Type type, long long number, const std::string* text) {
    if (!key) {
        log("KeyValueStore: write with a null key ignored");
        return;
    }
    if (!ensureOpen()) return;
    sqlite3_bind_text(upsertStmt_, 1, key, -1, SQLITE_TRANSIENT);
    sqlite3_bind_int(upsertStmt_, 2, static_cast<int>(type));
    if (text) {
        sqlite3_bind_text(upsertStmt_, 3, text->data(), static_cast<int>(text->size()), SQLITE_TRANSIENT);
    } else {
        sqlite3_bind_int64(upsertStmt_, 3, number);
    }
    int rc = sqlite3_step(upsertStmt_);
    if (rc != SQLITE_DONE) log("KeyValueStore: writing \"%s\" failed: %s", key, sqlite3_errmsg(db_));
    sqlite3_reset(upsertStmt_);
    sqlite3_clear_bindings(upsertStmt_);
}

bool KeyValueStore::read(const char* key, Type& type, long long& number, std::string& text) {
    if (!key) {
        log("KeyValueStore: read with a null key gives the default");
        return false;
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
            log("KeyValueStore: entry \"%s\" has an unknown type (%d); using the default", key, tag);
        }
    } else if (rc != SQLITE_DONE) {
        log("KeyValueStore: reading \"%s\" failed: %s", key, sqlite3_errmsg(db_));
    }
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
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), parsed);
        if (ec == std::errc() && end == text.data() + text.size() && !text.empty()) return parsed;
        log("KeyValueStore: text \"%s\" of \"%s\" is not an integer; using %d", text.c_str(), key,
            defaultValue);
        return defaultValue;
    }
    if (number < INT_MIN || number > INT_MAX) {
        log("KeyValueStore: %lld of \"%s\" does not fit an integer; using %d", number, key, defaultValue);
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
    log("KeyValueStore: text \"%s\" of \"%s\" is not a bool; using %s", text.c_str(), key,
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
    if (batchDepth_++ > 0) return;
    if (!ensureOpen()) return;
    // IMMEDIATE takes the write lock now, so the commit cannot fail for a lock
    // another connection took in between.
    batchOpen_ = exec("BEGIN IMMEDIATE");
}

bool KeyValueStore::commitBatch() {
    if (batchDepth_ == 0) {
        log("KeyValueStore: commitBatch without beginBatch ignored");
        return false;
    }
    if (--batchDepth_ > 0) return false;
    if (!batchOpen_ || !db_) return false;
    batchOpen_ = false;
    if (!exec("COMMIT")) {
        // The batch is not written; the previous save stays whole.
        if (!sqlite3_get_autocommit(db_)) exec("ROLLBACK");
        return false;
    }
    return true;
}

} // namespace engine
