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
//  Why: FULL costs one fsync of the log per save; a whole 60-entry save,
//  that fsync included, takes about 0.2 ms on the development machine
//  (BM_StoreBatchOf60 in bench/store_bench.cpp, which measures this mode
//  only), far inside the 5 ms a save may take, and saves happen only at
//  button presses and at the end of a battle, never per frame.
//  synchronous=NORMAL would skip that fsync and keep saves atomic too, but a
//  power cut could then roll the store back by every save the system had not
//  yet written back (up to half a minute of play); a player's progress is
//  worth the fraction of a millisecond. The rollback-journal modes need two
//  to three fsyncs per commit and gain nothing here.
//
// Saves and locks. Every write reaches the file through one transaction: a
// batch's writes at its outermost commit, a write outside a batch at once.
// The transaction takes the file's write lock first and waits for it, once,
// at most kLockWaitMs; inside it nothing waits again. When another program
// holds the lock for longer (or the disk refuses the write), the save is not
// written: that is logged once until a save succeeds again, the game goes on,
// the store keeps the unwritten values (reads return them) and the next save
// writes them all together with its own.
//
// One copy at a time. While the store has its file open for writing it holds
// an exclusive lock (flock) on "<file>.lock" beside it; the system drops it
// when the program ends, however it ends. A second copy of the game started
// on the same file finds the lock taken: it reads the progress the file holds
// into a store in memory, says so once in the log, and plays on without ever
// writing the file (nor moving it aside), so the first copy's progress is
// never overwritten with what the second one read at its start. Why play on
// rather than exit: the second copy is most often a second window opened by
// mistake; it loses nothing the first one keeps, and the player is told.
// SQLite's own locks alone would not do: they are taken per transaction, and
// a second copy's save would still write its stale state over the first's.
// In the browser a second tab of the page is such a second copy: there the
// page holds a lock of its own for the tab's life (saveFolderHeldElsewhere).
//
// Opening. Before anything opens an existing file for writing, it is read
// through a connection that writes nothing, not even SQLite's shared-memory
// index (or, when SQLite cannot read it that way, through a private copy):
//  - A store file comes from outside the game, so every connection reads it
//    defensively: SQLite's defensive mode, no trigger nor view ever runs,
//    functions named in its schema are not trusted, no extension is loaded.
//  - Only this store's exact schema is accepted: the one table "entries",
//    WITHOUT ROWID, its columns key (TEXT, the binary-compared primary key,
//    not null), type (INTEGER, not null) and value (no type), nothing more
//    (no other table, index, trigger or view). A file up to 4 MiB gets
//    SQLite's full integrity check (it also sees entries out of the order of
//    their keys, as a flipped bit in a key leaves them), a larger one the
//    quick check.
//  - A file that is not a readable database of this store (garbage bytes, a
//    truncated or damaged file, another program's database, another schema)
//    is moved aside,
//    untouched, to "<file>.corrupt-N" together with its "-wal", "-shm" and
//    "-journal" files (kept, never deleted), logged with both paths, and
//    replaced by a fresh store.
//  - An intact file that cannot be written (a write-protected file, a folder
//    without write permission, a read-only disk) is still read: its entries
//    are copied into a store in memory for this run, whose writes and reads
//    go on quietly, and the log says once that progress will not be kept.
//  - A store that cannot be opened at all is logged and replaced by one in
//    memory for this run, so the game goes on without persistence.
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

#include <map>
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

    // Keeps the entries in SQLite's own in-memory database for this run, until
    // the next setFilePath: no file is read, written or moved, whatever the
    // current folder holds (a file named ":memory:" included).
    static void useMemoryOnly();

    // The file the store uses: the path last set, else the user's data folder,
    // $XDG_DATA_HOME/BrawlTideChampion/UserDefault.sqlite (or
    // ~/.local/share/BrawlTideChampion/UserDefault.sqlite). Its folder is
    // created when the store opens.
    static std::string filePath();

    int getIntegerForKey(const char* key, int defaultValue = 0);
    bool getBoolForKey(const char* key, bool defaultValue = false);
    std::string getStringForKey(const char* key, const std::string& defaultValue = "");

    // Whether the store holds an entry under `key`, of any type.
    bool hasKey(const char* key);

    void setIntegerForKey(const char* key, int value);
    void setBoolForKey(const char* key, bool value);
    void setStringForKey(const char* key, const std::string& value);

    // Writes until the matching commitBatch form one transaction. Batches nest:
    // only the outermost commit writes. commitBatch is true when it wrote the
    // batch into the store's file (synced) and every value reads back from it
    // as written; false for an inner commit, for a store in memory, and for a
    // batch the file refused or did not keep as written (logged; the store
    // keeps the values and writes them with the next save).
    void beginBatch();
    bool commitBatch();

    // Closes the database (the next use reopens it). An unfinished batch is
    // dropped, so a half-made save never reaches the file; values an earlier
    // save could not write are tried once more first.
    void close();

    // Milliseconds a save waits, once, for another program's lock on the file.
    static constexpr int kLockWaitMs = 250;

    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

  private:
    KeyValueStore() = default;

    // The type tag stored beside each value.
    enum class Type : int { Integer = 1, Bool = 2, Text = 3 };

    // One value written but not yet in the file.
    struct Unwritten {
        Type type = Type::Integer; // type it was written with
        long long number = 0;      // the integer or bool (0/1)
        std::string text;          // the text (Text only)
    };

    // What reading an existing file, without writing to it, found.
    enum class Verdict { Fresh, Readable, Unreadable, Unknown };

    // Whether this copy of the game may write the store's file.
    enum class Lock { Held, TakenByAnother, Unavailable };

    bool ensureOpen();
    // Takes the lock beside `path` (kept until close); Unavailable when the
    // lock file cannot be made, and the store then saves without it (logged).
    Lock takeLock(const std::string& path);
    void releaseLock();
    // Opens `path` (a file name, or a "file:" URI with SQLITE_OPEN_URI among
    // `flags`) and readies it; on failure closes it again and sets `failure`.
    // `unreadable` tells whether the failure was the file's content.
    bool openAt(const std::string& path, int flags, bool& unreadable, std::string& failure);
    Verdict inspect(const std::string& path);
    bool importEntries(const std::string& source);
    bool openSnapshot(const std::string& path);
    void openInMemory(const std::string& why);
    // Moves the file and its companions aside, logged with `why` (null: not
    // a readable store); returns the path it went to, "" when it could not.
    std::string moveAside(const std::string& path, const char* why = nullptr);
    // Moves a file whose header asks for a later SQLite aside and copies its
    // entries into a fresh store at `path`, open for writing; false when the
    // fresh store could not be made.
    bool carryIntoFreshStore(const std::string& path);
    static bool& memoryOnly();
    void finalizeStatements();
    void write(const char* key, Type type, long long number, const std::string* text);
    // Writes every unwritten value in one transaction; false (logged once
    // until a save succeeds) when the file refused it.
    bool flush();
    bool upsert(const std::string& key, const Unwritten& value, std::string& failure);
    // Whether every unwritten value now reads back from the file as it was
    // written; else `failure` names the first that does not.
    bool readsBack(std::string& failure);
    // Reads the entry of `key`; false when missing. Sets `type` and either
    // `number` or `text`.
    bool read(const char* key, Type& type, long long& number, std::string& text);

    sqlite3* db_ = nullptr;                    // open database, or null before first use / after close
    sqlite3_stmt* selectStmt_ = nullptr;       // "SELECT type, value ... WHERE key = ?1"
    sqlite3_stmt* upsertStmt_ = nullptr;       // "INSERT OR REPLACE ... VALUES (?1, ?2, ?3)"
    int batchDepth_ = 0;                       // number of beginBatch calls not yet committed
    std::map<std::string, Unwritten> batch_;   // writes of the unfinished batch, by key
    std::map<std::string, Unwritten> unsaved_; // committed writes the file does not hold yet
    bool saveFailing_ = false;                 // a save failed; logged, quiet until one succeeds
    int lockFd_ = -1;                          // descriptor holding the lock beside the file, or -1
    std::string openPath_; // the file db_ reads ("" before first use, ":memory:" for the fallback)
};

} // namespace engine
