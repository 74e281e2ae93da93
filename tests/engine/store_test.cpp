// Key-value store: typed values that survive a restart, defaults for missing
// keys, unreadable files moved aside and replaced, and batches that a kill
// never tears.
#include "engine/store/KeyValueStore.h"
#include "support/KillDuringSaves.h"
#include "support/LogLines.h"
#include "support/Unprivileged.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <sqlite3.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using engine::KeyValueStore;
using testsupport::LogLines;

// Reads the whole file in binary, so a byte-for-byte comparison sees exactly what is on disk. A
// file that cannot be opened gives an empty string rather than an error.
std::string readBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Truncation matters when a shorter text replaces a longer one: no tail of the old bytes stays
// behind. The stream closes when the function returns, so the bytes are in the file before the
// store next opens it.
void writeBytes(const fs::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// Each test gets its own empty folder and store file.
class StoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp replaces the six X's in place, so it needs a writable buffer, and afterwards the
        // string holds the real folder name. A shared fixed name would let two test runs meet in
        // the same folder.
        std::string pattern = (fs::path(::testing::TempDir()) / "bt_store_XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        file_ = folder_ / "UserDefault.sqlite";
        KeyValueStore::setFilePath(file_.string());
    }
    // The store is one object for the whole process, so what a test leaves open would reach the
    // next test. It is closed first, then its path is reset, and then the folder goes. The error
    // code overload keeps a failed removal from throwing.
    void TearDown() override {
        KeyValueStore::shared().close();
        KeyValueStore::setFilePath("");
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }

    KeyValueStore& store() { return KeyValueStore::shared(); }

    // Closes the store; the next read opens the file again, as a new run would.
    void restart() { store().close(); }

    // Closes the store and empties the folder, so the next case of a table
    // begins as the test did.
    void startOverWithAnEmptyFolder() {
        store().close();
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(folder_))
            fs::remove_all(entry.path(), ec);
    }

    // Tests may add further files and folders below it; they all go with it in TearDown.
    fs::path folder_; // this test's folder
    fs::path file_;   // the store file in it
};

// --- values and defaults ---------------------------------------------------

TEST_F(StoreTest, ValuesOfEveryTypeSurviveClosingAndReopening) {
    store().setIntegerForKey("money", 5000);
    // The smallest 32-bit int is written as a subtraction because 2147483648 does not fit an int,
    // so negating that literal would not give an int constant.
    store().setIntegerForKey("negative", -2147483647 - 1);
    store().setBoolForKey("isPlayBMG", false);
    store().setBoolForKey("isRole1_unlock", true);
    store().setStringForKey("list", "1|two|");
    store().setStringForKey("empty", "");
    restart();
    // Each default passed here differs from the value stored, so a lost key cannot pass by luck:
    // money would read 1 instead of 5000, and isPlayBMG would read true instead of false.
    EXPECT_EQ(store().getIntegerForKey("money", 1), 5000);
    EXPECT_EQ(store().getIntegerForKey("negative", 1), -2147483647 - 1);
    EXPECT_FALSE(store().getBoolForKey("isPlayBMG", true));
    EXPECT_TRUE(store().getBoolForKey("isRole1_unlock", false));
    EXPECT_EQ(store().getStringForKey("list", "x"), "1|two|");
    // An empty string is a stored value, not a missing key, so the default "x" must not appear.
    EXPECT_EQ(store().getStringForKey("empty", "x"), "");
}

TEST_F(StoreTest, ValuesWrittenByAnotherProcessAreReadAfterItExits) {
    // An SQLite connection must not be carried across fork, so the parent closes its own first and
    // the child opens the file for itself.
    store().close();
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        KeyValueStore::shared().setIntegerForKey("roleNumber", 3);
        KeyValueStore::shared().setBoolForKey("isPlayEffect", false);
        // _exit also skips static destructors and exit handlers, so nothing can write the values
        // late, and the child does not go on to run the rest of the test program.
        _exit(0); // no close: the process just ends
    }
    int status = 0;
    waitpid(child, &status, 0);
    // Waiting comes before the first read, so the parent opens the file after the child has ended.
    // Both halves of the check are needed: a child killed by a signal has no exit code to look at.
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(store().getIntegerForKey("roleNumber", 1), 3);
    EXPECT_FALSE(store().getBoolForKey("isPlayEffect", true));
}

TEST_F(StoreTest, MissingKeysGiveTheirDefaults) {
    // One real entry makes the lookups below miss in a store that holds data, rather than in one
    // with nothing in it.
    store().setIntegerForKey("present", 7);
    EXPECT_EQ(store().getIntegerForKey("absent"), 0);
    EXPECT_EQ(store().getIntegerForKey("absent", 2000), 2000);
    EXPECT_FALSE(store().getBoolForKey("absent"));
    EXPECT_TRUE(store().getBoolForKey("absent", true));
    EXPECT_EQ(store().getStringForKey("absent"), "");
    EXPECT_EQ(store().getStringForKey("absent", "fallback"), "fallback");
    // A null key counts as missing and gives the default.
    EXPECT_EQ(store().getIntegerForKey(nullptr, 9), 9);
}

TEST_F(StoreTest, AWriteReplacesTheValueAndItsType) {
    store().setIntegerForKey("k", 12);
    store().setStringForKey("k", "twelve");
    EXPECT_EQ(store().getStringForKey("k"), "twelve");
    // One key holds one value with one type. After the third write the text read gives "true", so
    // neither the number 12 nor the text "twelve" is left behind.
    store().setBoolForKey("k", true);
    EXPECT_EQ(store().getStringForKey("k"), "true");
}

// A read of another type than the one written converts sensibly.
struct Conversion {
    const char* what;                          // case name
    std::function<void(KeyValueStore&)> write; // writes key "k"
    // The default of -99 is a value no case stores, so -99 in this field means the stored value
    // has no integer reading.
    int asInt;                                 // getIntegerForKey("k", -99)
    bool asBool;                               // getBoolForKey("k", default below)
    bool boolDefault;                          // default given to the bool read
    std::string asText;                        // getStringForKey("k", "default")
};

TEST_F(StoreTest, ReadsOfAnotherTypeConvertSensibly) {
    // Text converts to an integer as a whole or not at all: "42" gives 42, but "12abc" gives the
    // default -99 and not 12. The two ways to say true differ as well: a stored bool true reads as
    // 1, while the text "true" has no integer reading. Where text has no bool reading, as with
    // "abc", the expected bool equals the default given.
    const std::vector<Conversion> cases = {
        {"int 0", [](KeyValueStore& s) { s.setIntegerForKey("k", 0); }, 0, false, true, "0"},
        {"int 5", [](KeyValueStore& s) { s.setIntegerForKey("k", 5); }, 5, true, false, "5"},
        {"int -3", [](KeyValueStore& s) { s.setIntegerForKey("k", -3); }, -3, true, false, "-3"},
        {"bool true", [](KeyValueStore& s) { s.setBoolForKey("k", true); }, 1, true, false, "true"},
        {"bool false", [](KeyValueStore& s) { s.setBoolForKey("k", false); }, 0, false, true, "false"},
        {"text 42", [](KeyValueStore& s) { s.setStringForKey("k", "42"); }, 42, true, true, "42"},
        {"text true", [](KeyValueStore& s) { s.setStringForKey("k", "true"); }, -99, true, false, "true"},
        {"text 0", [](KeyValueStore& s) { s.setStringForKey("k", "0"); }, 0, false, true, "0"},
        {"text abc", [](KeyValueStore& s) { s.setStringForKey("k", "abc"); }, -99, true, true, "abc"},
        {"text 12abc", [](KeyValueStore& s) { s.setStringForKey("k", "12abc"); }, -99, false, false, "12abc"},
        {"empty text", [](KeyValueStore& s) { s.setStringForKey("k", ""); }, -99, false, false, ""},
    };
    // All cases write the same key without clearing it, so each also depends on a write fully
    // replacing the value and type the previous case left.
    for (const Conversion& c : cases) {
        SCOPED_TRACE(c.what);
        c.write(store());
        EXPECT_EQ(store().getIntegerForKey("k", -99), c.asInt);
        EXPECT_EQ(store().getBoolForKey("k", c.boolDefault), c.asBool);
        EXPECT_EQ(store().getStringForKey("k", "default"), c.asText);
    }
}

// Puts a row into the store file as another program (or a damaged save)
// could: any type tag, any value.
void putRawEntry(const fs::path& file, const char* key, int tag,
                 const std::function<void(sqlite3_stmt*)>& bind) {
    // This connection is separate from the store's, so it passes by the store's own type handling.
    // The entries table must exist already, because the INSERT cannot be prepared without it.
    // Replacing on a duplicate key lets one key be used for case after case.
    sqlite3* db = nullptr;
    sqlite3_open(file.string().c_str(), &db);
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO entries (key, type, value) VALUES (?1, ?2, ?3)", -1, &stmt,
                       nullptr);
    sqlite3_bind_text(stmt, 1, key, -1, SQLITE_TRANSIENT);
    sqlite3_bind_int(stmt, 2, tag);
    // The caller fills parameter 3 here, after key and tag are bound and before the step. That
    // leaves it free to choose any SQLite type, whatever the tag says.
    bind(stmt);
    sqlite3_step(stmt);
    sqlite3_finalize(stmt);
    sqlite3_close(db);
}

TEST_F(StoreTest, AStoredValueOfTheWrongKindIsLoggedShortAndByItsKind) {
    const std::string huge(10 * 1024 * 1024, 'x');
    // The log is expected to quote the first 64 bytes, then an ellipsis (three bytes in UTF-8),
    // then the full size: 10 * 1024 * 1024 = 10485760 bytes.
    const std::string quotedHuge = "\"" + std::string(64, 'x') + "\xE2\x80\xA6\" (10485760 bytes)";
    auto text = [&](sqlite3_stmt* s) {
        // SQLITE_STATIC spares a copy of the 10 MiB text. It requires the text to outlive the
        // statement, which holds because putRawEntry finalizes the statement while huge is still
        // in scope.
        sqlite3_bind_text(s, 3, huge.data(), static_cast<int>(huge.size()), SQLITE_STATIC);
    };
    struct Case {
        const char* what;                         // case name
        int tag;                                  // type tag stored
        std::function<void(sqlite3_stmt*)> value; // binds the value stored
        bool readAsBool;                          // read with getBoolForKey, else getIntegerForKey
        std::string said;                         // what the one log line says
    };
    // The first two cases have a tag that agrees with the value, so the complaint is about the
    // conversion asked for. The next two have a tag that contradicts the value, and the last has a
    // tag the store does not know. The message must tell these apart.
    const Case cases[] = {
        {"huge text read as an integer", 3, text, false,
         "text " + quotedHuge + " of \"k\" is not an integer"},
        {"huge text read as a bool", 3, text, true, "text " + quotedHuge + " of \"k\" is not a bool"},
        {"huge text under an integer tag", 1, text, false,
         "should hold an integer but holds text " + quotedHuge},
        {"real number under a bool tag", 2, [](sqlite3_stmt* s) { sqlite3_bind_double(s, 3, 2.5); }, true,
         "should hold a bool but holds a real number 2.5"},
        {"unknown tag", 7, [](sqlite3_stmt* s) { sqlite3_bind_int(s, 3, 5); }, false,
         "unknown type tag 7 and holds an integer 5"},
    };
    store().setIntegerForKey("k", 1); // the table exists
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The store is closed before the row is changed behind its back, so the read below opens
        // the file afresh and meets the new row.
        restart();
        putRawEntry(file_, "k", c.tag, c.value);
        // Capturing starts after the raw write and just before the read, so the counts below cover
        // what this one read logs.
        LogLines log;
        if (c.readAsBool) {
            // The default is true here and -9 in the other branch. A value of the wrong kind must
            // act like a missing key, so 2.5 under a bool tag gives the default and not a
            // converted number.
            EXPECT_TRUE(store().getBoolForKey("k", true));
        } else {
            EXPECT_EQ(store().getIntegerForKey("k", -9), -9);
        }
        EXPECT_EQ(log.count(""), 1) << log.all();
        EXPECT_EQ(log.count(c.said), 1) << log.all();
        // The limit holds for the huge texts too: 64 quoted characters and a short sentence stay
        // far below 200, where logging the value itself would take ten million.
        EXPECT_LT(log.longest(), 200u);
    }
}

TEST_F(StoreTest, KeysAreDataNotSql) {
    // Pasted into a statement, this key would end the string literal and drop the table. Passed as
    // a bound value it is an ordinary key.
    const char* hostile = "x'); DROP TABLE entries; --";
    store().setIntegerForKey("money", 77);
    store().setStringForKey(hostile, "still here");
    store().setIntegerForKey("quote\"and'apostrophe", 5);
    restart();
    EXPECT_EQ(store().getStringForKey(hostile), "still here");
    EXPECT_EQ(store().getIntegerForKey("quote\"and'apostrophe"), 5);
    EXPECT_EQ(store().getIntegerForKey("money"), 77);
    // The part of the hostile key before its quote was never stored, so finding a value under "x"
    // would mean the key had been cut there.
    EXPECT_EQ(store().getIntegerForKey("x"), 0);
}

TEST_F(StoreTest, TheFolderIsCreatedOnOpen) {
    // Two folder levels are missing, so creating just the last one would not be enough.
    fs::path nested = folder_ / "deep" / "er" / "UserDefault.sqlite";
    KeyValueStore::setFilePath(nested.string());
    store().setIntegerForKey("k", 1);
    restart();
    EXPECT_TRUE(fs::is_regular_file(nested));
    EXPECT_EQ(store().getIntegerForKey("k"), 1);
}

TEST_F(StoreTest, SettingThePathWhileOpenSwitchesFiles) {
    store().setIntegerForKey("k", 1);
    fs::path other = folder_ / "other.sqlite";
    KeyValueStore::setFilePath(other.string());
    EXPECT_EQ(KeyValueStore::filePath(), other.string());
    // The new file starts empty, so -1 shows that the value 1 did not follow the store from the
    // first file. Going back below finds 1 again and not 2, so neither file received the other's
    // write.
    EXPECT_EQ(store().getIntegerForKey("k", -1), -1);
    store().setIntegerForKey("k", 2);
    KeyValueStore::setFilePath(file_.string());
    EXPECT_EQ(store().getIntegerForKey("k", -1), 1);
}

// Restores one environment variable at the end of a test.
class EnvGuard {
  public:
    // The name is kept as a pointer and must outlive the guard, as a string literal does. The
    // value is copied, because the pointer from getenv may stop being valid once the test calls
    // setenv.
    explicit EnvGuard(const char* name) : name_(name) {
        const char* v = std::getenv(name);
        had_ = v != nullptr;
        if (had_) value_ = v;
    }
    // A variable that was unset is removed again rather than set to an empty string, since
    // programs can treat the two differently.
    ~EnvGuard() {
        if (had_) {
            setenv(name_, value_.c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }

  private:
    const char* name_;  // variable name
    bool had_ = false;  // it was set before the test
    std::string value_; // its value then
};

TEST_F(StoreTest, TheDefaultFileLivesInTheUsersDataFolder) {
    // Both guards are made before the first setenv, so they record the values from outside the
    // test, and they restore them even if the test leaves early.
    EnvGuard xdg("XDG_DATA_HOME");
    EnvGuard home("HOME");
    KeyValueStore::setFilePath("");
    setenv("HOME", "/home/player", 1);
    setenv("XDG_DATA_HOME", "/data/xdg", 1);
    // The path follows the environment at each call: an absolute XDG_DATA_HOME wins, and a
    // relative or unset one falls back to .local/share under HOME. The test asks for the path
    // alone and reads no key, so nothing is opened in these made-up folders.
    EXPECT_EQ(KeyValueStore::filePath(), "/data/xdg/BrawlTideChampion/UserDefault.sqlite");
    setenv("XDG_DATA_HOME", "relative/is/ignored", 1);
    EXPECT_EQ(KeyValueStore::filePath(), "/home/player/.local/share/BrawlTideChampion/UserDefault.sqlite");
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(KeyValueStore::filePath(), "/home/player/.local/share/BrawlTideChampion/UserDefault.sqlite");
    KeyValueStore::setFilePath(file_.string());
}

TEST_F(StoreTest, AStoreThatCannotBeOpenedFallsBackToMemory) {
    // A folder where the file should be: not a database, but not the file's
    // fault either, so nothing is moved aside.
    fs::create_directories(file_);
    ::testing::internal::CaptureStderr();
    // The file is opened at this first use, so capturing has to start before it. Both the write
    // and the read after it must work although there is no file behind them.
    store().setIntegerForKey("money", 12);
    EXPECT_EQ(store().getIntegerForKey("money"), 12);
    std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("in memory"), std::string::npos) << log;
    EXPECT_TRUE(fs::is_directory(file_));
    EXPECT_FALSE(fs::exists(file_.string() + ".corrupt-1"));
}

// --- unreadable files --------------------------------------------------------

// A store file made unreadable in one way.
struct BadFile {
    const char* what;                          // case name
    std::function<void(const fs::path&)> make; // writes the bad file at the path
};

void makeGarbage(const fs::path& p) {
    // The fixed seed gives the same bytes on every run, so a failure can be repeated.
    std::mt19937 rng(7);
    std::string bytes(4096, '\0');
    for (char& c : bytes)
        c = static_cast<char>(rng());
    writeBytes(p, bytes);
}

// A real store of several pages, cut in half.
void makeTruncated(const fs::path& p) {
    KeyValueStore::setFilePath(p.string());
    // 400 values of 200 characters come to 80000 bytes, so half the file still holds a valid
    // header and whole pages, and the damage shows further in.
    for (int i = 0; i < 400; ++i) {
        KeyValueStore::shared().setStringForKey(("key_" + std::to_string(i)).c_str(),
                                                std::string(200, 'a' + i % 26));
    }
    // The store must let go of the file before it is cut, or the open connection could still write
    // to it.
    KeyValueStore::shared().close();
    fs::resize_file(p, fs::file_size(p) / 2);
}

// Another program's database that happens to have a table of the same name.
void makeForeignDatabase(const fs::path& p) {
    // This is a sound SQLite file, so checking the header is not enough to reject it. Its entries
    // table has neither a key nor a type nor a value column, so the store cannot use it.
    sqlite3* db = nullptr;
    sqlite3_open(p.string().c_str(), &db);
    sqlite3_exec(db, "CREATE TABLE entries (id INTEGER PRIMARY KEY, payload BLOB)", nullptr, nullptr,
                 nullptr);
    sqlite3_close(db);
}

TEST_F(StoreTest, AnUnreadableFileIsMovedAsideKeptAndReplaced) {
    const std::vector<BadFile> cases = {
        {"garbage bytes", makeGarbage},
        {"short text", [](const fs::path& p) { writeBytes(p, "not a database\n"); }},
        {"truncated store", makeTruncated},
        {"another program's database", makeForeignDatabase},
    };
    for (const BadFile& c : cases) {
        SCOPED_TRACE(c.what);
        startOverWithAnEmptyFolder();
        c.make(file_);
        KeyValueStore::setFilePath(file_.string());
        std::string badBytes = readBytes(file_);

        ::testing::internal::CaptureStderr();
        EXPECT_EQ(store().getIntegerForKey("key_1", -1), -1);
        std::string log = ::testing::internal::GetCapturedStderr();

        fs::path aside = file_.string() + ".corrupt-1";
        ASSERT_TRUE(fs::is_regular_file(aside)) << log;
        EXPECT_TRUE(readBytes(aside) == badBytes) << "the file moved aside was changed";
        EXPECT_NE(log.find(file_.string()), std::string::npos) << log;
        EXPECT_NE(log.find(aside.string()), std::string::npos) << log;

        store().setIntegerForKey("money", 42);
        restart();
        EXPECT_EQ(store().getIntegerForKey("money"), 42);
    }
}

// The files SQLite keeps beside a store, each moved aside with it.
const char* const kCompanions[] = {"", "-wal", "-shm", "-journal"};

// Copies a store file with every companion that exists, as they stand.
void copyStoreFiles(const fs::path& from, const fs::path& to) {
    // The empty suffix stands for the store file itself. Companions that do not exist are skipped,
    // since which ones there are depends on the journal mode.
    for (const char* suffix : kCompanions) {
        fs::path f = from.string() + suffix;
        if (fs::exists(f)) fs::copy_file(f, to.string() + suffix, fs::copy_options::overwrite_existing);
    }
}

// The files a kill leaves at `p` while a program is between two states of a
// store of 200 entries: `mode` is its journal mode; the entries are then
// rewritten in place inside a transaction left open (rollback journal: the
// journal is hot, the file half written) or committed to the write-ahead log
// and never folded into the file (WAL: the log holds the entries' pages, not
// the first page with the file's header).
void makeKilledStore(const fs::path& p, const char* mode) {
    // The work is done on a file with another name and copied, so the files at `p` have no
    // connection open on them, just as after a kill.
    fs::path live = p.string() + ".live";
    sqlite3* db = nullptr;
    sqlite3_open(live.string().c_str(), &db);
    // Turning automatic checkpoints off keeps the update in the log. The one-page cache makes
    // SQLite write changed pages to the file before the transaction ends, which is what makes the
    // rollback journal hot.
    std::string setup = std::string("PRAGMA journal_mode=") + mode +
                        "; PRAGMA wal_autocheckpoint=0; PRAGMA cache_size=1;"
                        " CREATE TABLE entries (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)"
                        " WITHOUT ROWID;";
    sqlite3_exec(db, setup.c_str(), nullptr, nullptr, nullptr);
    for (int i = 0; i < 200; ++i) {
        std::string sql = "INSERT INTO entries VALUES ('key_" + std::to_string(i) + "', 3, '" +
                          std::string(100, static_cast<char>('a' + i % 26)) + "')";
        sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
    }
    bool wal = std::string(mode) == "WAL";
    // In WAL mode the checkpoint folds the inserts into the file and empties the log, so the log
    // afterwards holds the update alone. In the other mode BEGIN keeps the update from being
    // committed.
    sqlite3_exec(db, wal ? "PRAGMA wal_checkpoint(TRUNCATE)" : "BEGIN", nullptr, nullptr, nullptr);
    // The case of the letters tells the two states apart: key_1 is 100 times 'b' before this line
    // and 100 times 'B' after it.
    sqlite3_exec(db, "UPDATE entries SET value = upper(value)", nullptr, nullptr, nullptr);
    // The copy must be taken while the connection is open. Closing the last connection folds the
    // log into the file and deletes it, and ending the transaction removes the rollback journal.
    copyStoreFiles(live, p);
    sqlite3_exec(db, wal ? "SELECT 1" : "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    for (const char* suffix : kCompanions)
        fs::remove(live.string() + suffix);
}

// The first sixteen bytes ("SQLite format 3") overwritten.
void damageHeader(const fs::path& p) {
    // Opening for both reading and writing keeps the rest of the file, where opening for writing
    // alone would empty it. The pages behind the header stay as they were.
    std::fstream f(p, std::ios::binary | std::ios::in | std::ios::out);
    f.write("no longer a db!!", 16);
}

TEST_F(StoreTest, ADamagedFileIsMovedAsideUntouchedWithItsLogOrJournal) {
    struct Case {
        const char* what;                    // case name
        const char* mode;                    // journal mode of the program that was killed
        std::vector<const char*> companions; // files it left beside the store
    };
    const Case cases[] = {{"write-ahead log", "WAL", {"-wal", "-shm"}},
                          {"hot rollback journal", "DELETE", {"-journal"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        startOverWithAnEmptyFolder();
        makeKilledStore(file_, c.mode);
        damageHeader(file_);
        std::vector<std::pair<std::string, std::string>> before; // suffix, bytes
        before.emplace_back("", readBytes(file_));
        for (const char* suffix : c.companions) {
            ASSERT_TRUE(fs::exists(file_.string() + suffix)) << suffix;
            before.emplace_back(suffix, readBytes(file_.string() + suffix));
        }
        KeyValueStore::setFilePath(file_.string());

        ::testing::internal::CaptureStderr();
        EXPECT_EQ(store().getStringForKey("key_1", "none"), "none");
        std::string log = ::testing::internal::GetCapturedStderr();

        fs::path aside = file_.string() + ".corrupt-1";
        for (const auto& [suffix, bytes] : before) {
            SCOPED_TRACE("file" + std::string(suffix));
            ASSERT_TRUE(fs::is_regular_file(aside.string() + suffix)) << log;
            EXPECT_TRUE(readBytes(aside.string() + suffix) == bytes) << "moved aside changed";
        }
        EXPECT_NE(log.find(aside.string()), std::string::npos) << log;
        // The fresh store starts without the old log or journal.
        store().setIntegerForKey("money", 42);
        restart();
        EXPECT_EQ(store().getIntegerForKey("money"), 42);
        EXPECT_EQ(store().getStringForKey("key_1", "none"), "none");
    }
}

// A store file made with `schema` (SQL run on a fresh database) holding one
// coin entry, as a save another tool or a hostile download could be.
void makeStoreWithSchema(const fs::path& p, const std::string& schema) {
    sqlite3* db = nullptr;
    sqlite3_open(p.string().c_str(), &db);
    sqlite3_exec(db, schema.c_str(), nullptr, nullptr, nullptr);
    sqlite3_exec(db, "INSERT INTO entries (key, type, value) VALUES ('money', 1, 70)", nullptr, nullptr,
                 nullptr);
    sqlite3_close(db);
}

// The game's own table, as it makes it.
const std::string kGameTable =
    "CREATE TABLE entries (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID;";

TEST_F(StoreTest, AFileWhoseSchemaIsNotExactlyTheStoresIsMovedAsideUntouchedAndNothingInItRuns) {
    struct Case {
        const char* what;   // case name
        std::string schema; // how the file was made
    };
    const Case cases[] = {
        {"value of text affinity, no key",
         "CREATE TABLE entries (key TEXT NOT NULL, type INTEGER NOT NULL, value TEXT);"},
        {"value of text affinity", "CREATE TABLE entries (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT "
                                   "NULL, value TEXT) WITHOUT ROWID;"},
        {"a key without case",
         "CREATE TABLE entries (key TEXT COLLATE NOCASE PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)"
         " WITHOUT ROWID;"},
        {"a rowid table",
         "CREATE TABLE entries (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value);"},
        {"a column more",
         "CREATE TABLE entries (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value, extra DEFAULT 1)"
         " WITHOUT ROWID;"},
        {"a table more", kGameTable + "CREATE TABLE other (x);"},
        // A trigger that leaves its mark: the file moved aside shows it never ran.
        {"a trigger", kGameTable + "CREATE TABLE mark (x); CREATE TRIGGER t AFTER INSERT ON entries"
                                   " BEGIN INSERT INTO mark VALUES (1); END;"},
        {"a trigger on update", kGameTable + "CREATE TABLE mark (x); CREATE TRIGGER t AFTER UPDATE ON entries"
                                             " BEGIN INSERT INTO mark VALUES (1); END;"},
        {"a view in the table's place",
         "CREATE TABLE t (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID;"
         "CREATE VIEW entries AS SELECT * FROM t;"},
        {"an index", kGameTable + "CREATE INDEX by_value ON entries (value);"},
        {"a virtual table", "CREATE VIRTUAL TABLE entries USING fts5(key, type, value);"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        startOverWithAnEmptyFolder();
        makeStoreWithSchema(file_, c.schema);
        KeyValueStore::setFilePath(file_.string());
        const std::string badBytes = readBytes(file_);

        LogLines log;
        EXPECT_EQ(store().getIntegerForKey("money", -1), -1);
        fs::path aside = file_.string() + ".corrupt-1";
        ASSERT_TRUE(fs::is_regular_file(aside)) << log.all();
        EXPECT_TRUE(readBytes(aside) == badBytes) << "the file moved aside was changed";
        EXPECT_EQ(log.count(aside.string()), 1) << log.all();
        // The fresh store keeps what is saved.
        store().beginBatch();
        store().setIntegerForKey("money", 42);
        EXPECT_TRUE(store().commitBatch());
        restart();
        EXPECT_EQ(store().getIntegerForKey("money"), 42);
    }
}

TEST_F(StoreTest, ASaveThatDoesNotReadBackAsWrittenIsNotReportedAsSaved) {
    store().setIntegerForKey("money", 1);
    // Another program puts a table of text affinity in the store's place while
    // the game runs: what the game writes would come back as text.
    sqlite3* other = nullptr;
    sqlite3_open(file_.string().c_str(), &other);
    ASSERT_EQ(sqlite3_exec(other,
                           "DROP TABLE entries; CREATE TABLE entries (key TEXT PRIMARY KEY NOT NULL,"
                           " type INTEGER NOT NULL, value TEXT) WITHOUT ROWID;",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(other);
    LogLines log;
    store().beginBatch();
    store().setIntegerForKey("money", 900);
    EXPECT_FALSE(store().commitBatch());
    EXPECT_EQ(log.count("\"money\" does not read back as written"), 1) << log.all();
}

// Overwrites the first `from` in the file with `to` (of the same length).
void replaceBytes(const fs::path& p, const std::string& from, const std::string& to) {
    std::string bytes = readBytes(p);
    size_t at = bytes.find(from);
    ASSERT_NE(at, std::string::npos);
    bytes.replace(at, to.size(), to);
    writeBytes(p, bytes);
}

TEST_F(StoreTest, AKeyDamagedOutOfItsOrderIsSeenAtOpenAndTheFileMovedAside) {
    // "money" read as "eoney" sorts before "isPlayBMG": the entries are no
    // longer in the order of their keys, which only the full check compares.
    store().setBoolForKey("isPlayBMG", true);
    store().setIntegerForKey("money", 123456);
    store().setIntegerForKey("roleNumber", 2);
    store().close();
    replaceBytes(file_, "money", "eoney");
    const std::string badBytes = readBytes(file_);
    LogLines log;
    EXPECT_EQ(store().getIntegerForKey("money", -1), -1);
    fs::path aside = file_.string() + ".corrupt-1";
    ASSERT_TRUE(fs::is_regular_file(aside)) << log.all();
    EXPECT_TRUE(readBytes(aside) == badBytes);
    EXPECT_EQ(log.count(aside.string()), 1) << log.all();
}

// Runs `use` in a child process that the system stops after `seconds`; true
// when it ended in time and well (a store that blocks would hang the test).
bool endsInTime(const std::function<bool()>& use, unsigned seconds = 10) {
    pid_t child = fork();
    if (child == 0) {
        alarm(seconds);
        _exit(use() ? 0 : 1);
    }
    int status = 0;
    return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST_F(StoreTest, ANamedPipeWhereTheStoreOrItsLogOrJournalBelongsNeitherBlocksNorLosesTheSave) {
    struct Case {
        const char* what;   // case name
        const char* suffix; // which file is a pipe
    };
    const Case cases[] = {
        {"journal", "-journal"}, {"log index", "-shm"}, {"log", "-wal"}, {"the store itself", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        startOverWithAnEmptyFolder();
        if (*c.suffix) {
            store().setIntegerForKey("money", 321);
            store().close();
        }
        const fs::path pipe = file_.string() + c.suffix;
        ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
        EXPECT_TRUE(endsInTime([&] {
            auto& kv = KeyValueStore::shared();
            kv.getIntegerForKey("money", -1);
            kv.setIntegerForKey("roleNumber", 2);
            return kv.getIntegerForKey("roleNumber") == 2;
        })) << "blocked or failed";
        // The save and the pipe beside it were set aside together, untouched.
        if (*c.suffix) {
            EXPECT_TRUE(fs::is_fifo(file_.string() + ".corrupt-1" + c.suffix));
            KeyValueStore::setFilePath(file_.string() + ".corrupt-1");
            fs::remove(file_.string() + ".corrupt-1" + c.suffix);
            EXPECT_EQ(store().getIntegerForKey("money", -1), 321);
            KeyValueStore::setFilePath(file_.string());
        } else {
            EXPECT_TRUE(fs::is_fifo(pipe)) << "left as it is";
        }
    }
}

// The byte of the file's header that names the SQLite able to write it
// (1 or 2; more asks for a later one, and SQLite opens the file read-only).
constexpr std::streamoff kWriteVersionByte = 18;

TEST_F(StoreTest, ADamagedWriteVersionInTheHeaderIsNoWriteProtectedFileAndTheProgressGoesOn) {
    for (const char damaged : {'\x03', '\x12', '\x82'}) {
        SCOPED_TRACE(static_cast<int>(static_cast<unsigned char>(damaged)));
        startOverWithAnEmptyFolder();
        store().setIntegerForKey("money", 4321);
        store().close();
        {
            std::fstream f(file_, std::ios::binary | std::ios::in | std::ios::out);
            f.seekp(kWriteVersionByte);
            f.put(damaged);
        }
        const std::string damagedBytes = readBytes(file_);
        LogLines log;
        EXPECT_EQ(store().getIntegerForKey("money"), 4321);
        store().beginBatch();
        store().setIntegerForKey("money", 4322);
        EXPECT_TRUE(store().commitBatch()) << log.all();
        EXPECT_EQ(log.count("write-protected"), 0) << log.all();
        EXPECT_EQ(log.count("damaged header"), 1) << log.all();
        EXPECT_TRUE(readBytes(file_.string() + ".corrupt-1") == damagedBytes) << "kept as it was";
        restart();
        EXPECT_EQ(store().getIntegerForKey("money"), 4322);
    }
}

// A store kept in memory reaches no file: not even one named like SQLite's
// name for a database in memory, in the current folder.
TEST_F(StoreTest, AStoreInMemoryOnlyTouchesNoFileOfTheCurrentFolder) {
    const fs::path before = fs::current_path();
    fs::current_path(folder_);
    writeBytes(":memory:", "a file of the player's");
    KeyValueStore::useMemoryOnly();
    store().beginBatch();
    store().setIntegerForKey("money", 12);
    EXPECT_FALSE(store().commitBatch()) << "nothing is kept";
    EXPECT_EQ(store().getIntegerForKey("money"), 12);
    store().close();
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_))
        names.push_back(entry.path().filename().string());
    fs::current_path(before);
    KeyValueStore::setFilePath(file_.string());
    EXPECT_EQ(names, std::vector<std::string>{":memory:"});
    EXPECT_EQ(readBytes(folder_ / ":memory:"), "a file of the player's");
}

TEST_F(StoreTest, ASecondUnreadableFileDoesNotOverwriteTheFirstOneMovedAside) {
    writeBytes(file_, "first bad file");
    EXPECT_EQ(store().getIntegerForKey("k", -1), -1);
    // Without this close the store would keep using the file it has open and not look at the
    // second bad one.
    store().close();
    writeBytes(file_, "second bad file");
    EXPECT_EQ(store().getIntegerForKey("k", -1), -1);
    // The number moves on to a free name, so the first file keeps .corrupt-1 with its own text and
    // the second gets .corrupt-2.
    EXPECT_EQ(readBytes(file_.string() + ".corrupt-1"), "first bad file");
    EXPECT_EQ(readBytes(file_.string() + ".corrupt-2"), "second bad file");
}

TEST_F(StoreTest, AnEmptyFileIsAnEmptyStoreNotAFault) {
    // SQLite takes a file of zero bytes as a new database, so there is nothing to move aside.
    writeBytes(file_, "");
    store().setIntegerForKey("k", 3);
    restart();
    EXPECT_EQ(store().getIntegerForKey("k"), 3);
    EXPECT_FALSE(fs::exists(file_.string() + ".corrupt-1"));
}

// --- batches -----------------------------------------------------------------

TEST_F(StoreTest, ABatchClosedBeforeItsCommitLeavesThePreviousValues) {
    // Both keys are first saved as 1 outside a batch, so the reads at the end can tell a dropped
    // batch (1) from a kept one (2) and from lost data (0).
    store().setIntegerForKey("a", 1);
    store().setIntegerForKey("b", 1);
    store().beginBatch();
    store().setIntegerForKey("a", 2);
    store().setIntegerForKey("b", 2);
    store().close();
    EXPECT_EQ(store().getIntegerForKey("a"), 1);
    EXPECT_EQ(store().getIntegerForKey("b"), 1);
}

TEST_F(StoreTest, NestedBatchesCommitAtTheOutermostCommit) {
    store().beginBatch();
    store().setIntegerForKey("a", 1);
    store().beginBatch();
    store().setIntegerForKey("b", 2);
    // This commit closes the inner level alone. Nothing reaches the file yet, which is why b is
    // lost along with a when the store closes.
    store().commitBatch();
    EXPECT_EQ(store().getIntegerForKey("b"), 2); // visible to the writer at once
    store().close();                             // outer batch still open: dropped
    EXPECT_EQ(store().getIntegerForKey("a", -1), -1);
    EXPECT_EQ(store().getIntegerForKey("b", -1), -1);

    // Now both levels are committed: the first commit leaves the outer batch open and the second
    // writes, so a is 1 after the restart.
    store().beginBatch();
    store().beginBatch();
    store().setIntegerForKey("a", 1);
    store().commitBatch();
    store().commitBatch();
    restart();
    EXPECT_EQ(store().getIntegerForKey("a", -1), 1);
}

TEST_F(StoreTest, ACommitWithoutABatchIsHarmless) {
    // An unmatched commit must not upset the count of open batches, or the write after it could be
    // held back and lost at the restart.
    store().commitBatch();
    store().setIntegerForKey("a", 5);
    restart();
    EXPECT_EQ(store().getIntegerForKey("a"), 5);
}

// --- locks ---------------------------------------------------------------------

// Another program holding the store's write lock (a transaction begun and
// not ended) for as long as it lives.
class OtherProgramLock {
  public:
    explicit OtherProgramLock(const fs::path& file) {
        sqlite3_open(file.string().c_str(), &db_);
        // BEGIN IMMEDIATE takes the write lock at once, where a plain BEGIN would wait for the
        // first write. If the lock cannot be had, held() is false, and tests check that before
        // they rely on it.
        held_ = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    ~OtherProgramLock() {
        // Nothing was changed in this transaction, so rolling back just gives up the lock.
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(db_);
    }
    bool held() const { return held_; }
    // The integer the other program sees under `key` (-1 when none).
    int seen(const char* key) {
        // The read goes through the lock holder's own connection, so it shows what the file holds
        // and not what the store under test keeps in memory.
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db_, "SELECT value FROM entries WHERE key = ?1", -1, &stmt, nullptr);
        sqlite3_bind_text(stmt, 1, key, -1, SQLITE_TRANSIENT);
        int value = sqlite3_step(stmt) == SQLITE_ROW ? sqlite3_column_int(stmt, 0) : -1;
        sqlite3_finalize(stmt);
        return value;
    }

  private:
    sqlite3* db_ = nullptr; // the other program's connection
    bool held_ = false;     // it took the write lock
};

// A save of 42 entries, like the game's.
void saveEntries(KeyValueStore& kv, int value) {
    // Entry i gets value + i, so each entry has its own number: a save with 200 puts 205 in
    // entry_5. A mix of two saves or swapped keys would show.
    kv.beginBatch();
    for (int i = 0; i < 42; ++i)
        kv.setIntegerForKey(("entry_" + std::to_string(i)).c_str(), value + i);
    kv.commitBatch();
}

TEST_F(StoreTest, SavesWhileAnotherProgramHoldsTheLockAreLoggedOnceKeptAndWrittenWholeAtTheNextSave) {
    // This save reaches the file before the lock is taken and gives it a known state to keep:
    // entry_5 is 105 there until a later save gets through.
    saveEntries(store(), 100);
    restart();
    {
        OtherProgramLock other(file_);
        ASSERT_TRUE(other.held());
        LogLines log;
        saveEntries(store(), 200);
        store().setIntegerForKey("money", 7); // a write outside a batch is a save too
        saveEntries(store(), 300);
        // Three saves fail here, two batches and one single write, but they share one log line, so
        // a game that saves often does not flood the log.
        EXPECT_EQ(log.count("cannot save"), 1) << log.all();
        EXPECT_EQ(log.count(file_.string()), 1) << log.all();
        // The game goes on with what it saved; the file keeps the last save it took.
        EXPECT_EQ(store().getIntegerForKey("entry_5"), 305);
        EXPECT_EQ(store().getIntegerForKey("money"), 7);
        // The store answers 305 from the last save while the file still has 105 from the first,
        // and money has not reached the file at all.
        EXPECT_EQ(other.seen("entry_5"), 105);
        EXPECT_EQ(other.seen("money"), -1);
    }
    LogLines log;
    // The lock went with the block above, so this small write succeeds and must take the held-back
    // saves with it: all 42 entries from 300 and money, besides label itself. It also logs that
    // saving works again.
    store().setIntegerForKey("label", 1);
    EXPECT_EQ(log.count("again"), 1) << log.all();
    restart();
    for (int i = 0; i < 42; ++i)
        EXPECT_EQ(store().getIntegerForKey(("entry_" + std::to_string(i)).c_str()), 300 + i) << i;
    EXPECT_EQ(store().getIntegerForKey("money"), 7);
    EXPECT_EQ(store().getIntegerForKey("label"), 1);
}

TEST_F(StoreTest, ASaveTheLockStillBarsAtTheEndIsTriedOnceMoreWhenTheStoreCloses) {
    store().setIntegerForKey("money", 1);
    restart();
    // A pointer rather than a plain local, so the lock can be dropped in the middle of the test.
    auto other = std::make_unique<OtherProgramLock>(file_);
    ASSERT_TRUE(other->held());
    saveEntries(store(), 500);
    other.reset(); // the other program ends before this one
    // No write comes between the lock's end and this close, so the close itself has to save the
    // waiting entries. The last one is 500 + 41 = 541.
    restart();
    EXPECT_EQ(store().getIntegerForKey("entry_41"), 541);
}

// Another copy of the game, a process of its own, playing on the same store:
// it opens the store, then does what the test asks, one step at a time.
class OtherCopy {
  public:
    // `steps` are run in turn, each when the test calls next().
    explicit OtherCopy(std::vector<std::function<void()>> steps) {
        if (pipe(toChild_) != 0 || pipe(toTest_) != 0) return;
        pid_ = fork();
        if (pid_ != 0) return;
        char go = 0;
        for (auto& step : steps) {
            if (read(toChild_[0], &go, 1) != 1) _exit(1);
            step();
            if (write(toTest_[1], &go, 1) != 1) _exit(1);
        }
        _exit(0); // no close: the copy just ends
    }
    // Runs the next step and waits until it is done.
    bool next() {
        char go = 1;
        return pid_ > 0 && write(toChild_[1], &go, 1) == 1 && read(toTest_[0], &go, 1) == 1;
    }
    // Waits for the copy to end; true when it ended well.
    bool end() {
        int status = 0;
        return pid_ > 0 && waitpid(pid_, &status, 0) == pid_ && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    ~OtherCopy() {
        for (int fd : {toChild_[0], toChild_[1], toTest_[0], toTest_[1]})
            if (fd >= 0) ::close(fd);
    }

  private:
    pid_t pid_ = -1;            // the copy's process
    int toChild_[2] = {-1, -1}; // the test's "go" to the copy
    int toTest_[2] = {-1, -1};  // the copy's "done" to the test
};

TEST_F(StoreTest, ASecondCopyOnTheSameStoreReadsItsProgressSaysSoAndNeverWritesOverTheFirst) {
    store().setIntegerForKey("money", 100);
    restart();
    // The first copy opens the store, and later wins a battle and saves.
    OtherCopy first({[] { KeyValueStore::shared().getIntegerForKey("money"); },
                     [] {
                         auto& kv = KeyValueStore::shared();
                         kv.beginBatch();
                         kv.setIntegerForKey("money", 900);
                         kv.commitBatch();
                     }});
    ASSERT_TRUE(first.next());
    // This copy, started second, reads what the store holds and is told.
    LogLines log;
    EXPECT_EQ(store().getIntegerForKey("money"), 100);
    EXPECT_EQ(log.count("another copy of the game"), 1) << log.all();
    EXPECT_EQ(log.count(file_.string()), 1) << log.all();
    ASSERT_TRUE(first.next());
    // Its own save of the stale state is not written, and says it is not.
    store().beginBatch();
    store().setIntegerForKey("money", 5);
    EXPECT_FALSE(store().commitBatch());
    EXPECT_EQ(store().getIntegerForKey("money"), 5) << "it plays on with its own values";
    ASSERT_TRUE(first.end());
    restart();
    EXPECT_EQ(store().getIntegerForKey("money"), 900) << "the first copy's progress is kept";
    // Started again once the first copy has ended, it saves as usual.
    store().setIntegerForKey("money", 901);
    restart();
    EXPECT_EQ(store().getIntegerForKey("money"), 901);
}

// --- files that cannot be written ----------------------------------------------

TEST_F(StoreTest, AnIntactFileThatCannotBeWrittenIsReadAndSaysOnceThatProgressIsNotKept) {
    struct Case {
        const char* what;  // case name
        mode_t folderMode; // permissions of the store's folder
        mode_t fileMode;   // permissions of the store file
    };
    const Case cases[] = {{"folder without write permission", 0555, 0666},
                          {"write-protected file", 0777, 0444},
                          {"both", 0555, 0444}};
    fs::permissions(folder_, fs::perms(0755));
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::path locked = folder_ / ("locked-" + std::to_string(++n));
        fs::create_directories(locked);
        fs::path file = locked / "UserDefault.sqlite";
        KeyValueStore::setFilePath(file.string());
        saveEntries(store(), 12345);
        store().close();
        std::string bytes = readBytes(file);
        auto namesIn = [](const fs::path& folder) {
            std::vector<std::string> names;
            for (const auto& entry : fs::directory_iterator(folder))
                names.push_back(entry.path().filename().string());
            std::sort(names.begin(), names.end());
            return names;
        };
        const std::vector<std::string> namesBefore = namesIn(locked);
        chmod(file.c_str(), c.fileMode);
        chmod(locked.c_str(), c.folderMode);

        std::string report, error;
        bool ran = testsupport::runUnprivileged(
            [&] {
                LogLines log;
                KeyValueStore::setFilePath(file.string());
                auto& kv = KeyValueStore::shared();
                std::string r = "read " + std::to_string(kv.getIntegerForKey("entry_0")) + ";";
                saveEntries(kv, 7);
                saveEntries(kv, 8);
                r += " after saves " + std::to_string(kv.getIntegerForKey("entry_0")) + ";";
                r += " not kept " + std::to_string(log.count("will not be kept")) + ";";
                r += " lines " + std::to_string(log.count("")) + ";";
                return r + "\n" + log.all();
            },
            report, error);
        chmod(locked.c_str(), 0755);
        ASSERT_TRUE(ran) << error;
        EXPECT_EQ(report.substr(0, report.find('\n')), "read 12345; after saves 8; not kept 1; lines 1;")
            << report;
        EXPECT_NE(report.find(file.string()), std::string::npos) << report;
        // Nothing was written, moved or made beside it.
        EXPECT_TRUE(readBytes(file) == bytes);
        EXPECT_EQ(namesIn(locked), namesBefore);
    }
}

TEST_F(StoreTest, AFileThatCannotBeWrittenIsReadWithTheSavesStillInItsLog) {
    struct Case {
        const char* what; // case name
        bool keepIndex;   // the log's shared-memory index is there too
    };
    const Case cases[] = {{"log and index", true}, {"log without its index", false}};
    fs::permissions(folder_, fs::perms(0755));
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::path locked = folder_ / ("locked-" + std::to_string(++n));
        fs::create_directories(locked);
        fs::path file = locked / "UserDefault.sqlite";
        makeKilledStore(file, "WAL");
        // SQLite normally builds a missing index itself, but it cannot create the file in a folder
        // without write permission. This is the harder of the two cases.
        if (!c.keepIndex) fs::remove(file.string() + "-shm");
        std::vector<std::pair<std::string, std::string>> before; // name, bytes
        for (const auto& entry : fs::directory_iterator(locked))
            before.emplace_back(entry.path().filename().string(), readBytes(entry.path()));
        // A folder is listed in no fixed order, so both lists are sorted before they are compared.
        std::sort(before.begin(), before.end());
        chmod(locked.c_str(), 0555);

        std::string report, error;
        bool ran = testsupport::runUnprivileged(
            [&] {
                KeyValueStore::setFilePath(file.string());
                return KeyValueStore::shared().getStringForKey("key_1", "none");
            },
            report, error);
        chmod(locked.c_str(), 0755);
        ASSERT_TRUE(ran) << error;
        // The file itself has 100 times 'b' for key_1, so lower case here would mean the log had
        // been ignored.
        EXPECT_EQ(report, std::string(100, 'B')); // the value the log holds
        std::vector<std::pair<std::string, std::string>> after;
        for (const auto& entry : fs::directory_iterator(locked))
            after.emplace_back(entry.path().filename().string(), readBytes(entry.path()));
        std::sort(after.begin(), after.end());
        // Names and bytes together must match, so folding the log into the file, rebuilding the
        // index or leaving a new file behind would each fail.
        EXPECT_TRUE(after == before) << "files changed";
    }
}

// Entries in one save of the kill test, as many as a large save.
constexpr int kBatchEntries = 60;

std::string batchKey(int i) {
    return "entry_" + std::to_string(i);
}

// One save: every entry carries the generation number.
void saveGeneration(int generation) {
    auto& kv = KeyValueStore::shared();
    // The batch is what makes the 60 numbers and the label one unit. Written singly, a kill could
    // leave entries of two generations side by side.
    kv.beginBatch();
    for (int i = 0; i < kBatchEntries; ++i)
        kv.setIntegerForKey(batchKey(i).c_str(), generation);
    kv.setStringForKey("label", "generation " + std::to_string(generation));
    kv.commitBatch();
}

TEST_F(StoreTest, AProcessKilledDuringRepeatedBatchesLeavesOneWholeBatch) {
    // The seed fixes the random numbers, though the point a kill reaches also depends on how fast
    // the child runs.
    std::mt19937 rng(20240611);
    int lastGeneration = 0;
    for (int kill = 0; kill < 6; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        std::string error;
        // Each child starts one above the generation last found, so numbers grow from kill to kill
        // and a batch left by an earlier child cannot pass for a new one.
        ASSERT_TRUE(testsupport::killDuringRepeatedSaves(saveGeneration, lastGeneration + 1, rng, error))
            << error;

        // Entry 0 sets the generation the others must share. If it reads 17, entries 1 to 59 must
        // be 17 and the label "generation 17"; one 16 among them would be a torn batch.
        int generation = store().getIntegerForKey(batchKey(0).c_str(), -1);
        // The first save of this child had finished before the kill.
        EXPECT_GT(generation, lastGeneration);
        for (int i = 1; i < kBatchEntries; ++i) {
            ASSERT_EQ(store().getIntegerForKey(batchKey(i).c_str(), -1), generation) << "entry " << i;
        }
        // The label is the last write of a batch, so it would be the first thing missing from one
        // cut short.
        EXPECT_EQ(store().getStringForKey("label"), "generation " + std::to_string(generation));
        lastGeneration = generation;
    }
}

} // namespace
