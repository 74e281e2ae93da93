// Game state: first-run defaults, save and reload across a restart, the fixed
// price tables, the mission frontier rule, the "|" value lists, stored values
// the game cannot have written, a save that a kill never tears, a save file
// another program holds locked, and one the game may not write.
#include "state/DateSave.h"

#include "engine/store/KeyValueStore.h"
#include "support/KillDuringSaves.h"
#include "support/LogLines.h"
#include "support/Unprivileged.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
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
using engine::Value;
using engine::ValueVector;

// The persistent members as the game's design lists them, in load order:
// key, member, default, and the highest value the game can store (0: any).
struct Member {
    const char* key;  // store key
    int* number;      // integer member, or null
    bool* flag;       // flag member, or null
    int defaultValue; // value on a first run (0/1 for flags)
    int highest;      // largest value the game stores (from 1); 0 when unbounded
};

// The key is the member's own name turned to text, so renaming a member in DateSave also changes
// the key these tests look for in the store. The null flag pointer marks the row as a number.
#define NUM(m, def, hi)                                                                                      \
    { #m, &DateSave::m, nullptr, def, hi }
// The highest value is 0 here because generationValue tests for a flag first and does not read
// that field for one.
#define FLG(m, def)                                                                                          \
    { #m, nullptr, &DateSave::m, def, 0 }
// Eight rows for one hero: the unlock flag, three levels that run from 1 to 5, and four special
// attack levels that run from 1 to 4.
#define LEVELS(n)                                                                                            \
    FLG(isRole##n##_unlock, 0), NUM(role##n##_power_level, 1, 5), NUM(role##n##_normorAttack_level, 1, 5),   \
        NUM(role##n##_defence_level, 1, 5), NUM(role##n##_specialAttack_1_level, 1, 4),                      \
        NUM(role##n##_specialAttack_2_level, 1, 4), NUM(role##n##_specialAttack_3_level, 1, 4),              \
        NUM(role##n##_specialAttack_4_level, 1, 4)

// The order of the rows is part of the contract. A row's index goes into generationValue, and the
// kill test at the end expects money at index 9, after the nine life, attack and defence rows. A
// row put in before money breaks that test.
const std::vector<Member>& members() {
    static const std::vector<Member> all = {
        NUM(role1_life, 2000, 0),
        NUM(role1_attack, 100, 0),
        NUM(role1_defence, 5, 8),
        NUM(role2_life, 2000, 0),
        NUM(role2_attack, 100, 0),
        NUM(role2_defence, 5, 8),
        NUM(role3_life, 2000, 0),
        NUM(role3_attack, 100, 0),
        NUM(role3_defence, 5, 8),
        NUM(money, 5000, 0),
        NUM(roleNumber, 1, 3),
        NUM(unlockBigStageNumber, 1, 6),
        NUM(unlockLittleMissionNumber, 1, 6),
        NUM(nowPlayBigStageNumber, 1, 6),
        NUM(nowPlayLittleMissionNumber, 1, 6),
        LEVELS(1),
        LEVELS(2),
        LEVELS(3),
        FLG(isPlayEffect, 1),
        FLG(isPlayBMG, 1),
    };
    return all;
}

#undef LEVELS
#undef FLG
#undef NUM

// A value for member number `index` that depends on `generation`, in the
// member's range, so one generation's save can be recognised entry by entry.
int generationValue(const Member& m, size_t index, int generation) {
    // Neighbouring generations flip every flag. isRole1_unlock at index 15 gives (11 + 15) % 2 = 0
    // for generation 11 and 1 for generation 12.
    if (m.flag) return (generation + static_cast<int>(index)) % 2;
    // Money at index 9 gets 7 * 11 + 9 = 86 in generation 11. Life and attack load as 9999 at
    // most, so generation 1427 is the last whose figures all fit: role3_attack at index 7 gets
    // 9996, while in generation 1428 role2_attack would get 10000.
    if (m.highest == 0) return generation * 7 + static_cast<int>(index);
    // The remainder runs from 0 to highest - 1, so adding 1 keeps the value in 1 to highest. For
    // roleNumber, index 10 and highest 3, generation 11 gives 1 + 21 % 3 = 1 and generation 12
    // gives 1 + 22 % 3 = 2.
    return 1 + (generation + static_cast<int>(index)) % m.highest;
}

// Changes only the static members in memory; nothing reaches the store until saveData. The statics
// outlive a test, so a test that needs known values has to call this or getData first.
void setAll(int generation) {
    const auto& all = members();
    for (size_t i = 0; i < all.size(); ++i) {
        int v = generationValue(all[i], i, generation);
        if (all[i].flag) {
            *all[i].flag = v != 0;
        } else {
            *all[i].number = v;
        }
    }
}

// Flags come back as 0 or 1, so one comparison against defaultValue or generationValue serves both
// kinds of member.
int memberValue(const Member& m) {
    return m.flag ? (*m.flag ? 1 : 0) : *m.number;
}

// Each test gets an empty store in its own folder.
class DateSaveTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp replaces the six X characters in place, which is why the path has to be a
        // writable string and is copied to folder_ only after the call.
        std::string pattern = (fs::path(::testing::TempDir()) / "bt_state_XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        // The path is set before the test body touches the store, so the first access opens the
        // file in this test's folder and finds it empty.
        KeyValueStore::setFilePath((folder_ / "UserDefault.sqlite").string());
    }
    void TearDown() override {
        // The store is closed before its folder is deleted, so no connection stays open on a
        // removed file. The error_code form of remove_all keeps a failed clean-up from throwing.
        KeyValueStore::shared().close();
        KeyValueStore::setFilePath("");
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }

    // Ends this "run" of the game: the next getData opens the file anew.
    void restart() { KeyValueStore::shared().close(); }

    // A save of every member at its first-run value, as the game writes one.
    static void saveFirstRun() {
        // Loading first replaces whatever an earlier test left in the statics with the defaults.
        // The save then gives every member an entry, so later loads in the test have no missing
        // key to log.
        DateSave::getData();
        DateSave::saveData();
    }

    // Puts the frontier and the mission being played.
    static void setMissions(int unlockBig, int unlockLittle, int nowBig, int nowLittle) {
        // Sets memory only. winMission compares the second pair with the first, so tests call this
        // just before it.
        DateSave::unlockBigStageNumber = unlockBig;
        DateSave::unlockLittleMissionNumber = unlockLittle;
        DateSave::nowPlayBigStageNumber = nowBig;
        DateSave::nowPlayLittleMissionNumber = nowLittle;
    }

    fs::path folder_; // this test's folder
};

// --- load and save -------------------------------------------------------------

// In a fresh process (statics as the program starts), before any getData.
TEST(DateSaveDeathTest, MembersHoldTheirAtLoadValuesUntilTheFirstLoad) {
    // The threadsafe style runs the test program again for the child instead of only forking. The
    // statics there still have their starting values, even if other tests in this process have
    // already loaded or changed them.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The values at load are not the first-run defaults: money is 1 here and 5000 after getData,
    // and role3_defence is 2 here and 5 after it. The price tables hold zeros until getData fills
    // them.
    auto atLoad = [] {
        bool ok = DateSave::role1_life == 2000 && DateSave::role2_attack == 100 &&
                  DateSave::role3_defence == 2 && DateSave::money == 1 && DateSave::roleNumber == 1 &&
                  DateSave::unlockBigStageNumber == 1 && DateSave::nowPlayLittleMissionNumber == 1 &&
                  !DateSave::isRole1_unlock && DateSave::role2_specialAttack_3_level == 1 &&
                  DateSave::isPlayEffect && DateSave::isPlayBMG;
        for (int price : DateSave::role1_power_money)
            ok = ok && price == 0;
        for (int price : DateSave::role3_specialAttack_4_money)
            ok = ok && price == 0;
        return ok;
    };
    // The check runs in the child, so its result can come back only as the exit code: 0 when all
    // values match, 1 when one does not.
    EXPECT_EXIT(std::exit(atLoad() ? 0 : 1), ::testing::ExitedWithCode(0), "");
}

TEST_F(DateSaveTest, AFirstRunLoadsEveryDefault) {
    // Money becomes 3 * 7 + 9 = 30 here, so the 5000 expected below can only come from the load.
    setAll(3); // whatever was in memory is overwritten
    DateSave::getData();
    for (const Member& m : members()) {
        SCOPED_TRACE(m.key);
        EXPECT_EQ(memberValue(m), m.defaultValue);
    }
    EXPECT_EQ(DateSave::money, 5000);
    EXPECT_FALSE(DateSave::isRole1_unlock || DateSave::isRole2_unlock || DateSave::isRole3_unlock);
}

TEST_F(DateSaveTest, ASavedSetIsLoadedWholeAfterARestart) {
    setAll(11);
    DateSave::saveData();
    restart();
    // Generation 12 differs from 11 in every member: unbounded numbers by 7, bounded ones by one
    // step of their cycle, and flags are flipped. A member that getData left out would therefore
    // show up below.
    setAll(12);
    DateSave::getData();
    const auto& all = members();
    for (size_t i = 0; i < all.size(); ++i) {
        SCOPED_TRACE(all[i].key);
        EXPECT_EQ(memberValue(all[i]), generationValue(all[i], i, 11));
    }
}

TEST_F(DateSaveTest, ASaveMadeByAnEarlierProcessIsLoaded) {
    // The store is closed before the fork because an SQLite connection must not be carried into a
    // child process.
    restart();
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        DateSave::getData();
        DateSave::money = 4321;
        DateSave::roleNumber = 2;
        DateSave::isRole2_unlock = true;
        DateSave::saveData();
        // _exit leaves without running the exit handlers or the rest of the test in the child, so
        // the child does not go on to TearDown and delete the folder the parent still reads.
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // The child changed its own copy of the statics, so the parent can see 4321 only by reading it
    // from the file.
    DateSave::getData();
    EXPECT_EQ(DateSave::money, 4321);
    EXPECT_EQ(DateSave::roleNumber, 2);
    EXPECT_TRUE(DateSave::isRole2_unlock);
    EXPECT_FALSE(DateSave::isRole1_unlock);
}

TEST_F(DateSaveTest, EveryMemberIsStoredUnderItsOwnNameIntegersAsIntegersFlagsAsBools) {
    setAll(5);
    DateSave::saveData();
    const auto& all = members();
    for (size_t i = 0; i < all.size(); ++i) {
        SCOPED_TRACE(all[i].key);
        int v = generationValue(all[i], i, 5);
        // Read as text, a bool entry says "true"/"false" and an integer its digits.
        std::string want = all[i].flag ? (v ? "true" : "false") : std::to_string(v);
        // The fallback text matches neither a flag nor a number, so a key that was not written
        // fails here. In generation 5 money has to read "44" and isRole1_unlock "false".
        EXPECT_EQ(KeyValueStore::shared().getStringForKey(all[i].key, "<missing>"), want);
    }
}

TEST_F(DateSaveTest, LoadingDiscardsChangesThatWereNotSaved) {
    DateSave::getData();
    DateSave::money = 7;
    DateSave::roleNumber = 3;
    // Nothing was saved, so the second load has to give the defaults again and may not keep what
    // is in memory.
    DateSave::getData();
    EXPECT_EQ(DateSave::money, 5000);
    EXPECT_EQ(DateSave::roleNumber, 1);
}

TEST_F(DateSaveTest, LoadingFillsTheFixedPriceTablesOfEveryHero) {
    struct Table {
        const char* name;      // table name
        const int* entries;    // the table
        std::vector<int> want; // its entries
    };
    // The two basic attack tables share one price list, as do special attacks 3 and 4. Power,
    // normorAttack and defence have five entries and the special attacks four, as many as their
    // levels.
    const std::vector<int> power = {50, 250, 2500, 5000, 8000};
    const std::vector<int> defence = {50, 250, 1000, 2000, 3500};
    const std::vector<int> special1 = {500, 2500, 4000, 8000};
    const std::vector<int> special2 = {500, 2000, 4000, 8000};
    const std::vector<int> special34 = {500, 2000, 5000, 8000};
#define HERO_TABLES(n)                                                                                       \
    {"role" #n "_power_money", DateSave::role##n##_power_money, power},                                      \
        {"role" #n "_normorAttack_money", DateSave::role##n##_normorAttack_money, power},                    \
        {"role" #n "_defence_money", DateSave::role##n##_defence_money, defence},                            \
        {"role" #n "_specialAttack_1_money", DateSave::role##n##_specialAttack_1_money, special1},           \
        {"role" #n "_specialAttack_2_money", DateSave::role##n##_specialAttack_2_money, special2},           \
        {"role" #n "_specialAttack_3_money", DateSave::role##n##_specialAttack_3_money, special34}, {        \
        "role" #n "_specialAttack_4_money", DateSave::role##n##_specialAttack_4_money, special34             \
    }
    const std::vector<Table> tables = {HERO_TABLES(1), HERO_TABLES(2), HERO_TABLES(3)};
#undef HERO_TABLES
    // Seven tables for each of three heroes.
    ASSERT_EQ(tables.size(), 21u);
    // The rows hold bare pointers, so the loop below checks values but cannot tell how long an
    // array is. The lengths are checked here on the arrays themselves.
    EXPECT_EQ(std::size(DateSave::role2_power_money), 5u);
    EXPECT_EQ(std::size(DateSave::role2_specialAttack_2_money), 4u);

    // With nothing saved, and again after a save and a restart.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "empty store" : "after a save");
        // The second round starts with the first price set to 1 and a save made in that state.
        // Seeing 50 again shows that the tables are filled on each load and do not come from the
        // store.
        DateSave::getData();
        for (const Table& t : tables) {
            SCOPED_TRACE(t.name);
            for (size_t i = 0; i < t.want.size(); ++i)
                EXPECT_EQ(t.entries[i], t.want[i]) << "entry " << i;
        }
        DateSave::role1_power_money[0] = 1; // not persistent: refilled by the next load
        DateSave::saveData();
        restart();
    }
}

// --- stored values the game cannot have written --------------------------------

// A stored value the game cannot have written, and the nearest one it can.
struct OutOfRange {
    const char* key; // member
    int stored;      // value found in the store
    int held;        // value the member takes
};

// Used for both loading and saving. Only integer members belong here, because the saving test
// writes through the number pointer, which is null for flags. role2_power_level has to stay out
// too, since the loading test uses it as the untouched neighbour.
const OutOfRange kOutOfRange[] = {
    {"roleNumber", 0, 1},
    {"roleNumber", 4, 3}, // coming-soon slots are never saved
    {"roleNumber", -3, 1},
    {"unlockBigStageNumber", 7, 6},
    {"unlockLittleMissionNumber", 0, 1},
    {"nowPlayBigStageNumber", 99, 6},
    {"nowPlayLittleMissionNumber", 7, 6},
    {"role1_power_level", 6, 5},
    {"role2_normorAttack_level", 0, 1},
    {"role3_defence_level", 6, 5},
    {"role1_specialAttack_1_level", 5, 4},
    {"role2_specialAttack_4_level", -1, 1},
    {"role3_specialAttack_2_level", 2147483647, 4},
    {"money", -1, 0},
    {"money", 10000000, 9999999}, // more digits than the coin counter shows
    {"money", 2147483647, 9999999},
    {"role1_life", 0, 1},
    {"role2_life", -2000, 1},
    {"role3_life", 10000, 9999},
    {"role1_attack", -100, 1},
    {"role2_attack", 2147483647, 9999},
    {"role3_defence", 0, 1},
    {"role1_defence", 9, 8}, // from 9 on a blow could heal
    {"role2_defence", 99999, 8},
};

TEST_F(DateSaveTest, AStoredNumberOutOfItsRangeLoadsAsTheNearestValueInItAndIsLogged) {
    // With every key present, the log holds no lines about missing ones. Those also say "using"
    // and a value, and would upset the counts below.
    saveFirstRun();
    for (const OutOfRange& c : kOutOfRange) {
        SCOPED_TRACE(std::string(c.key) + " = " + std::to_string(c.stored));
        KeyValueStore::shared().setIntegerForKey(c.key, c.stored);
        KeyValueStore::shared().setIntegerForKey("role2_power_level", 3); // a good neighbour is kept
        // The log is captured anew for each case, so a count of 1 means this one load reported the
        // value once.
        testsupport::LogLines log;
        DateSave::getData();
        for (const Member& m : members()) {
            if (std::string(m.key) == c.key) {
                EXPECT_EQ(memberValue(m), c.held);
            }
        }
        EXPECT_EQ(DateSave::role2_power_level, 3);
        EXPECT_EQ(log.count(std::string(c.key) + " = " + std::to_string(c.stored)), 1) << log.all();
        EXPECT_EQ(log.count("using " + std::to_string(c.held)), 1) << log.all();
        // 1 is in range for every key in the table. Left as it was, the bad value would be logged
        // again in the following cases, and a second "using 1" could break their counts.
        KeyValueStore::shared().setIntegerForKey(c.key, 1);
    }
}

TEST_F(DateSaveTest, AValuePastItsRangeIsHeldToItWhenSavedSoTheNextRunLoadsItAsSaved) {
    for (const OutOfRange& c : kOutOfRange) {
        SCOPED_TRACE(std::string(c.key) + " = " + std::to_string(c.stored));
        // Each round starts from what the last one saved, which was already held to its range, so
        // the member set next is the only one out of range.
        DateSave::getData();
        for (const Member& m : members())
            if (std::string(m.key) == c.key) *m.number = c.stored;
        testsupport::LogLines saving;
        DateSave::saveData();
        EXPECT_EQ(saving.count(std::string(c.key) + " = " + std::to_string(c.stored)), 1) << saving.all();
        // The held value has to be in the store itself and not be put right only on loading. A
        // role1_defence of 9 is stored as 8.
        EXPECT_EQ(KeyValueStore::shared().getIntegerForKey(c.key), c.held);
        restart();
        testsupport::LogLines loading;
        DateSave::getData();
        for (const Member& m : members()) {
            if (std::string(m.key) == c.key) {
                EXPECT_EQ(*m.number, c.held);
            }
        }
        // After the restart the value comes from the file and is already in range, so the load has
        // nothing to correct. A line here would mean the save let the bad value through.
        EXPECT_EQ(loading.count("outside"), 0) << loading.all();
    }
}

TEST_F(DateSaveTest, AHugeTextWhereACoinCountBelongsCostsOneShortLogLine) {
    // Ten million nines and a letter are not a number, so the load falls back to the default of
    // 5000. It is not held to 9999999 as a number that is too large would be.
    KeyValueStore::shared().setStringForKey("money", std::string(10 * 1024 * 1024, '9') + "x");
    testsupport::LogLines log;
    DateSave::getData();
    EXPECT_EQ(DateSave::money, 5000);
    // Only lines that name money are counted, because it is the one entry in this store and the
    // other members may be logged as missing.
    EXPECT_EQ(log.count("\"money\""), 1) << log.all();
    // The limit applies to the longest line of the whole load, so the stored text cannot be quoted
    // in full.
    EXPECT_LT(log.longest(), 200u);
}

TEST_F(DateSaveTest, EveryValueTheGameCanStoreIsLoadedAsItIs) {
    saveFirstRun();
    for (const Member& m : members()) {
        // Flags have no range to walk through, and the unbounded numbers are tried at chosen ends
        // further down.
        if (m.flag || m.highest == 0) continue;
        // Each member is left at its highest value when its loop ends. That is still in range, so
        // it causes no log line while the next member is tried.
        for (int v = 1; v <= m.highest; ++v) {
            SCOPED_TRACE(std::string(m.key) + " = " + std::to_string(v));
            KeyValueStore::shared().setIntegerForKey(m.key, v);
            ::testing::internal::CaptureStderr();
            DateSave::getData();
            std::string log = ::testing::internal::GetCapturedStderr();
            EXPECT_EQ(*m.number, v);
            EXPECT_EQ(log, "");
        }
    }
    // Coins and the heroes' figures at the ends of their ranges.
    struct Figure {
        const char* key; // member
        int stored;      // value in the store
        int* member;     // where getData puts it
    };
    // Money may be 0, while life, attack and defence start at 1. These rows sit just inside the
    // limits that kOutOfRange steps over.
    const Figure figures[] = {{"money", 0, &DateSave::money},
                              {"money", 9999999, &DateSave::money},
                              {"role2_life", 1, &DateSave::role2_life},
                              {"role2_life", 9999, &DateSave::role2_life},
                              {"role3_attack", 9999, &DateSave::role3_attack},
                              {"role1_defence", 1, &DateSave::role1_defence}};
    for (const Figure& f : figures) {
        SCOPED_TRACE(std::string(f.key) + " = " + std::to_string(f.stored));
        KeyValueStore::shared().setIntegerForKey(f.key, f.stored);
        testsupport::LogLines log;
        DateSave::getData();
        EXPECT_EQ(*f.member, f.stored);
        EXPECT_EQ(log.count(""), 0) << log.all();
    }
}

TEST_F(DateSaveTest, AKeyMissingFromASaveThatHasOthersIsLoggedAndLoadsItsDefault) {
    // A first run has no key at all: nothing to say.
    testsupport::LogLines firstRun;
    DateSave::getData();
    EXPECT_EQ(firstRun.count("the save has no"), 0) << firstRun.all();
    DateSave::money = 777;
    DateSave::saveData();
    // The store lets go of the file before a second connection deletes rows from it, and the next
    // getData has to read what is left.
    restart();
    sqlite3* db = nullptr;
    sqlite3_open((folder_ / "UserDefault.sqlite").c_str(), &db);
    // Deletes one number and one flag straight from the table, so this line depends on the store's
    // table and column names.
    sqlite3_exec(db, "DELETE FROM entries WHERE key IN ('money', 'isRole2_unlock')", nullptr, nullptr,
                 nullptr);
    sqlite3_close(db);
    testsupport::LogLines log;
    DateSave::getData();
    EXPECT_EQ(DateSave::money, 5000);
    EXPECT_EQ(log.count("the save has no \"money\"; using 5000"), 1) << log.all();
    EXPECT_EQ(log.count("the save has no \"isRole2_unlock\"; using 0"), 1) << log.all();
    // Two in total, so no member that is still in the file was reported as missing.
    EXPECT_EQ(log.count("the save has no"), 2) << log.all();
}

// --- the frontier --------------------------------------------------------------

// A won mission: the frontier and the mission played before, the frontier after.
struct Win {
    int unlockBig, unlockLittle; // frontier before
    int nowBig, nowLittle;       // mission won
    int wantBig, wantLittle;     // frontier after
    const char* what;            // case name
};

TEST_F(DateSaveTest, WinningAMissionMovesTheFrontierByTheProgressRule) {
    const Win cases[] = {
        {2, 5, 2, 5, 2, 6, "frontier mission opens the next little mission"},
        {2, 6, 2, 6, 3, 1, "last little mission opens the next big stage"},
        {1, 1, 1, 1, 1, 2, "very first win"},
        {5, 6, 5, 6, 6, 1, "stage 5 opens stage 6"},
        {6, 5, 6, 5, 6, 6, "last stage, mission 5"},
        {6, 6, 6, 6, 6, 6, "the last mission of the last stage changes nothing"},
        {2, 5, 1, 3, 2, 5, "behind the frontier in an earlier stage"},
        {2, 5, 2, 3, 2, 5, "behind the frontier in the frontier stage"},
        {3, 1, 2, 6, 3, 1, "an earlier stage's last mission"},
    };
    for (const Win& c : cases) {
        SCOPED_TRACE(c.what);
        // The store is closed before its folder is emptied. Each case then starts without any
        // entry, which the check for an unsaved frontier below relies on.
        restart();
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        DateSave::getData();
        setMissions(c.unlockBig, c.unlockLittle, c.nowBig, c.nowLittle);
        DateSave::winMission();
        EXPECT_EQ(DateSave::unlockBigStageNumber, c.wantBig);
        EXPECT_EQ(DateSave::unlockLittleMissionNumber, c.wantLittle);
        // Winning does not move on the mission being played. That is left to the caller.
        EXPECT_EQ(DateSave::nowPlayBigStageNumber, c.nowBig);
        EXPECT_EQ(DateSave::nowPlayLittleMissionNumber, c.nowLittle);

        // A moved frontier is saved at once; an unchanged one saves nothing.
        bool moved = c.wantBig != c.unlockBig || c.wantLittle != c.unlockLittle;
        restart();
        auto& store = KeyValueStore::shared();
        // No frontier is ever -1, so reading -1 means the key was not written. For a win at 2-5 on
        // frontier 2-5 the store has to hold 2 and 6; for a win at 1-3 on the same frontier both
        // keys stay missing.
        EXPECT_EQ(store.getIntegerForKey("unlockBigStageNumber", -1), moved ? c.wantBig : -1);
        EXPECT_EQ(store.getIntegerForKey("unlockLittleMissionNumber", -1), moved ? c.wantLittle : -1);
    }
}

TEST_F(DateSaveTest, WinningStageTwoMissionFiveThenSixOpensStageThree) {
    DateSave::getData();
    setMissions(2, 5, 2, 5);
    DateSave::winMission();
    EXPECT_EQ(DateSave::unlockBigStageNumber, 2);
    EXPECT_EQ(DateSave::unlockLittleMissionNumber, 6);
    // winMission leaves this at 5. Without the change the second win would be 2-5 again, behind
    // the frontier of 2-6, and open nothing.
    DateSave::nowPlayLittleMissionNumber = 6;
    DateSave::winMission();
    EXPECT_EQ(DateSave::unlockBigStageNumber, 3);
    EXPECT_EQ(DateSave::unlockLittleMissionNumber, 1);
    // No saveData is called here, so the frontier read after the restart was saved by winMission
    // itself.
    restart();
    DateSave::getData();
    EXPECT_EQ(DateSave::unlockBigStageNumber, 3);
    EXPECT_EQ(DateSave::unlockLittleMissionNumber, 1);
}

// --- value lists ---------------------------------------------------------------

TEST_F(DateSaveTest, AValueListIsStoredAsOneTextJoinedByBars) {
    struct Case {
        const char* what;              // case name
        ValueVector values;            // list stored
        std::string text;              // the one text entry
        std::vector<std::string> read; // what reading it back gives
    };
    // The types are lost on the way: 3 and true come back as the texts "3" and "true". An empty
    // list comes back as one empty text, so a caller cannot know it by a size of 0.
    const std::vector<Case> cases = {
        {"three values", {Value(3), Value("hero"), Value(true)}, "3|hero|true", {"3", "hero", "true"}},
        {"empty list", {}, "", {""}},
        {"one value", {Value(0.5f)}, "0.5", {"0.5"}},
        {"empty last value", {Value("a"), Value("")}, "a|", {"a", ""}},
        {"empty values", {Value(""), Value("")}, "|", {"", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DateSave::setValueVectorForKey(c.values, "list");
        EXPECT_EQ(KeyValueStore::shared().getStringForKey("list", "<missing>"), c.text);
        ValueVector got = DateSave::getValueVectorByKey("list");
        ASSERT_EQ(got.size(), c.read.size());
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_TRUE(got[i].isString());
            EXPECT_EQ(got[i].toString(), c.read[i]) << "element " << i;
        }
    }
}

TEST_F(DateSaveTest, ReadingAValueListCutsAtEveryBar) {
    struct Case {
        const char* stored;            // text entry, or null for a missing key
        std::vector<std::string> read; // elements read
    };
    // A text with n bars gives n + 1 elements, so "a|b|" with two bars gives three, the last one
    // empty. A missing key reads like an empty text and gives one empty element.
    const Case cases[] = {
        {nullptr, {""}},          {"", {""}},
        {"a|b|", {"a", "b", ""}}, {"|a", {"", "a"}},
        {"a||b", {"a", "", "b"}}, {"no bars", {"no bars"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "(missing)");
        // The missing case has a key of its own because "cut" holds a text once any other case has
        // run.
        std::string key = c.stored ? "cut" : "never_written";
        if (c.stored) KeyValueStore::shared().setStringForKey(key.c_str(), c.stored);
        ValueVector got = DateSave::getValueVectorByKey(key);
        ASSERT_EQ(got.size(), c.read.size());
        for (size_t i = 0; i < got.size(); ++i)
            EXPECT_EQ(got[i].toString(), c.read[i]) << "element " << i;
    }
}

// --- a save file held by another program, or not writable ---------------------

TEST_F(DateSaveTest, SavesWhileAnotherProgramHoldsTheFileKeepTheRunGoingAndTheNextSaveWritesEverything) {
    setAll(1);
    DateSave::saveData();
    restart();
    sqlite3* other = nullptr; // the other program, in the middle of a transaction
    sqlite3_open((folder_ / "UserDefault.sqlite").c_str(), &other);
    // BEGIN IMMEDIATE takes SQLite's write lock at once. Others can still read the file, but a
    // save cannot be written until the transaction ends.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    testsupport::LogLines log;
    setAll(2);
    DateSave::saveData();
    setAll(3);
    DateSave::saveData();
    // Two saves failed, but only the first may say so.
    EXPECT_EQ(log.count(""), 1) << log.all();
    // Money is 72 in memory after this and 16 in the file from generation 1. The load has to give
    // 30, the value of generation 3, which was saved but could not be written.
    setAll(9);
    DateSave::getData(); // the next page still sees the last save
    const auto& all = members();
    for (size_t i = 0; i < all.size(); ++i)
        EXPECT_EQ(memberValue(all[i]), generationValue(all[i], i, 3)) << all[i].key;
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    // Only one member is set after the lock is gone, yet this save also has to write what the two
    // blocked ones could not. After the restart money must read 30 from the file.
    DateSave::roleNumber = 2;
    DateSave::saveData();
    restart();
    setAll(9);
    DateSave::getData();
    for (size_t i = 0; i < all.size(); ++i) {
        int expected = std::string(all[i].key) == "roleNumber" ? 2 : generationValue(all[i], i, 3);
        EXPECT_EQ(memberValue(all[i]), expected) << all[i].key;
    }
}

TEST_F(DateSaveTest, ProgressInAFolderTheGameMayNotWriteIsLoadedAndSavingSaysOnceItIsNotKept) {
    DateSave::getData();
    DateSave::money = 12345;
    DateSave::isRole2_unlock = true;
    DateSave::saveData();
    restart();
    // The folder can be read and entered but not written, so SQLite cannot create its journal file
    // beside the database. Root is not bound by these bits, which is why the run below gives up
    // its privileges.
    chmod(folder_.c_str(), 0555);
    std::string report, error;
    bool ran = testsupport::runUnprivileged(
        [] {
            testsupport::LogLines log;
            DateSave::getData();
            std::string r =
                std::to_string(DateSave::money) + (DateSave::isRole2_unlock ? " unlocked" : " locked");
            DateSave::money -= 50; // an upgrade bought
            DateSave::saveData();
            DateSave::saveData();
            // The load after two failed saves has to give 12345 - 50 = 12295, so the purchase
            // lasts for this run although the file does not have it.
            DateSave::getData();
            r += ", " + std::to_string(DateSave::money) + " after saves, " + std::to_string(log.count("")) +
                 " log line, " + std::to_string(log.count("will not be kept")) + " saying so";
            return r;
        },
        report, error);
    // Write permission comes back before the first assertion. A failed ASSERT leaves the test at
    // once, and TearDown could not delete the file from a folder that may not be written.
    chmod(folder_.c_str(), 0700);
    ASSERT_TRUE(ran) << error;
    EXPECT_EQ(report, "12345 unlocked, 12295 after saves, 1 log line, 1 saying so");
    DateSave::getData();
    EXPECT_EQ(DateSave::money, 12345); // the file is as it was
}

// --- a kill during saves -------------------------------------------------------

TEST_F(DateSaveTest, AProcessKilledDuringRepeatedSavesLeavesOneWholeSave) {
    // The seed is fixed, so the helper draws from the same sequence of numbers on every run.
    std::mt19937 rng(4);
    auto save = [](int generation) {
        setAll(generation);
        DateSave::saveData();
    };
    int lastGeneration = 0;
    const auto& all = members();
    for (int kill = 0; kill < 5; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        std::string error;
        // Starting at lastGeneration + 1 keeps each round's saves apart from what the rounds
        // before it left in the file.
        ASSERT_TRUE(testsupport::killDuringRepeatedSaves(save, lastGeneration + 1, rng, error)) << error;
        DateSave::getData();
        // money = generation * 7 + its index: recover the generation it belongs to.
        size_t moneyIndex = 9;
        ASSERT_STREQ(all[moneyIndex].key, "money");
        // Reverses generationValue for an unbounded member: a stored 86 gives (86 - 9) / 7 = 11.
        int generation = (DateSave::money - static_cast<int>(moneyIndex)) / 7;
        // At least one save of this round has to be complete. Without this check, a round whose
        // saves all failed would pass with the old file.
        EXPECT_GT(generation, lastGeneration);
        for (size_t i = 0; i < all.size(); ++i) {
            // All members have to belong to the generation that money shows. A save cut off
            // halfway would mix two generations, and neighbouring ones differ in every member.
            ASSERT_EQ(memberValue(all[i]), generationValue(all[i], i, generation)) << all[i].key;
        }
        lastGeneration = generation;
    }
}

} // namespace
