// KeyValueStore: the game's small persistent store of integers, booleans and
// texts by key, kept in one SQLite database file ("UserDefault.sqlite").
//
// Offers typed reads with a default for a missing key, typed writes, and
// batches: the writes between beginBatch and commitBatch form one transaction,
// so a save is either wholly on disk or not at all.
//
// Durability. The database runs in write-ahead-log mode (journal_mode=WAL)
// with synchronous=FULL:
//  - A commit appends the batch's pages to the "-wal" file, closed by a commit
//    frame whose checksum covers every frame before it, and syncs the log to
//    disk (one fsync) before commitBatch returns. On reopening, SQLite replays
//    only the frames up to the last complete commit, so a crash, a kill or a
//    power cut in the middle of a save leaves the whole previous save: a save
//    is never torn, and the file is never corrupted by a cut.
//  - What a power cut (or a kernel crash) can cost: only the save that was
//    being written when it struck, which is lost whole; every save whose
//    commitBatch had returned is on the disk. A process crash costs the same.
//  Why: FULL costs one fsync of the log per save, about 0.2 ms for a 60-entry
//  batch on the development machine (0.08 ms without it, see
//  bench/store_bench.cpp), far inside the 5 ms a save may take, and saves
//  happen only at button presses and at the end of a battle, never per frame.
//  synchronous=NORMAL would skip that fsync and keep saves atomic too, but a
//  power cut could then roll the store back by every save the system had not
//  yet written back (up to half a minute of play); a player's progress is
//  worth the fraction of a millisecond. The rollback-journal modes need two
//  to three fsyncs per commit and gain nothing here.
//
// A file that is not a readable database of this store (garbage bytes, a
// truncated file, another program's database) is moved aside to
// "<file>.corrupt-N" (kept, never deleted), logged with both paths, and
// replaced by a fresh store. A store that cannot be opened at all (no
// permission, disk full) is logged and replaced by one in memory for this run,
// so the game goes on without persistence.
//
// Types. Each entry remembers the type it was written with. A read of another
// type converts sensibly: an integer read as a bool is "not zero", a bool read
// as an integer is 0 or 1, a text read as an integer must be a whole decimal
// number (else the default), and integers and bools read as text give their
// decimal form or "true"/"false".
//
// Keys are data: they are always bound as SQL parameters, never spliced into
// SQL. A null key is logged and treated as missing.
//
// Only the engine's main thread uses the store. Depends on SQLite 3 and the
// engine log.
#pragma once

#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class KeyValueStore {
  public:
    // The one store, opened lazily at filePath() on its first use.
    static KeyValueStore& shared();

    // Points the store at another file. When a database is open it is closed
    // (an unfinished batch is dropped); the next use opens the new path.
    static void setFilePath(const std::string& path);

    // The file the store uses: the path last set, else the user's data folder,
    // $XDG_DATA_HOME/BrawlTideChampion/UserDefault.sqlite (or
    // ~/.local/share/BrawlTideChampion/UserDefault.sqlite). Its folder is
    // created when the store opens.
    static std::string filePath();

    int getIntegerForKey(const char* key, int defaultValue = 0);
    bool getBoolForKey(const char* key, bool defaultValue = false);
    std::string getStringForKey(const char* key, const std::string& defaultValue = "");

    void setIntegerForKey(const char* key, int value);
    void setBoolForKey(const char* key, bool value);
    void setStringForKey(const char* key, const std::string& value);

    // Writes until the matching commitBatch form one transaction. Batches nest:
    // only the outermost commit writes. commitBatch is true when it wrote the
    // batch into the store (its file synced, or the store in memory); false
    // for an inner commit and for a batch that could not be written (logged;
    // the previous save stays whole).
    void beginBatch();
    bool commitBatch();

    // Closes the database (the next use reopens it). An unfinished batch is
    // dropped, so a half-made save never reaches the file.
    void close();

    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

  private:
    KeyValueStore() = default;

    // The type tag stored beside each value.
    enum class Type : int { Integer = 1, Bool = 2, Text = 3 };

    bool ensureOpen();
    bool openAt(const std::string& path, bool& unreadable);
    void openInMemory();
    void moveAside(const std::string& path);
    void finalizeStatements();
    bool exec(const char* sql);
    void write(const char* key, Type type, long long number, const std::string* text);
    // Reads the entry of `key`; false when missing. Sets `type` and either
    // `number` or `text`.
    bool read(const char* key, Type& type, long long& number, std::string& text);

    sqlite3* db_ = nullptr;              // open database, or null before first use / after close
    sqlite3_stmt* selectStmt_ = nullptr; // "SELECT type, value ... WHERE key = ?1"
    sqlite3_stmt* upsertStmt_ = nullptr; // "INSERT OR REPLACE ... VALUES (?1, ?2, ?3)"
    int batchDepth_ = 0;                 // number of beginBatch calls not yet committed
    bool batchOpen_ = false;             // a transaction was begun for the current batch
    std::string openPath_;               // the path db_ was opened at (":memory:" for the fallback)
};

} // namespace engine
