// DateSave: the table of persistent members (key, member, default, allowed
// range) that getData reads and saveData writes in one order, the price
// tables, the frontier rule and the "|"-joined value lists.
#include "state/DateSave.h"

#include "engine/base/Log.h"
#include "engine/store/KeyValueStore.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace {

// One persistent member. Exactly one of intMember and flagMember is set.
struct Entry {
    const char* key;  // store key, the member's own name
    int* intMember;   // the integer member, or null for a flag
    bool* flagMember; // the flag member, or null for an integer
    int defaultValue; // value when the key is missing (0 or 1 for a flag)
    int lowest;       // smallest value the game can store (integers with a range)
    int highest;      // largest value the game can store; lowest > highest: any value
};

// Every integer has the range the game can store: levels, stages and heroes
// index the game's tables; hit points and attack are at least 1 and fit their
// four-digit labels (the game's largest is 5600 hit points); coins are never
// negative and fit the seven-digit coin counter. Defence takes a tenth of a
// blow per point, less a random fifth: from 9 points on a blow could come out
// below nothing, so 8 is the most a hero can hold.
#define INT_IN(member, def, lo, hi)                                                                          \
    { #member, &DateSave::member, nullptr, def, lo, hi }
#define FLAG(member, def)                                                                                    \
    { #member, nullptr, &DateSave::member, def, 1, 0 }

// Hero number 1..3: the carousel's coming-soon slots (4..6) have no play
// button, so no save happens while roleNumber holds them. The defence level
// is never upgraded; 1..5 are the levels its price table covers.
#define HERO_LEVELS(n)                                                                                       \
    FLAG(isRole##n##_unlock, 0), INT_IN(role##n##_power_level, 1, 1, 5),                                     \
        INT_IN(role##n##_normorAttack_level, 1, 1, 5), INT_IN(role##n##_defence_level, 1, 1, 5),             \
        INT_IN(role##n##_specialAttack_1_level, 1, 1, 4), INT_IN(role##n##_specialAttack_2_level, 1, 1, 4),  \
        INT_IN(role##n##_specialAttack_3_level, 1, 1, 4), INT_IN(role##n##_specialAttack_4_level, 1, 1, 4)

constexpr int kMostFigure = 9999;   // hit points, attack and defence: four digits
constexpr int kMostCoins = 9999999; // coins: seven digits
constexpr int kMostDefence = 8;     // defence: every blow still costs something

// The read and write order.
const Entry kEntries[] = {
    INT_IN(role1_life, 2000, 1, kMostFigure),
    INT_IN(role1_attack, 100, 1, kMostFigure),
    INT_IN(role1_defence, 5, 1, kMostDefence),
    INT_IN(role2_life, 2000, 1, kMostFigure),
    INT_IN(role2_attack, 100, 1, kMostFigure),
    INT_IN(role2_defence, 5, 1, kMostDefence),
    INT_IN(role3_life, 2000, 1, kMostFigure),
    INT_IN(role3_attack, 100, 1, kMostFigure),
    INT_IN(role3_defence, 5, 1, kMostDefence),
    INT_IN(money, 5000, 0, kMostCoins),
    INT_IN(roleNumber, 1, 1, 3),
    INT_IN(unlockBigStageNumber, 1, 1, 6),
    INT_IN(unlockLittleMissionNumber, 1, 1, 6),
    INT_IN(nowPlayBigStageNumber, 1, 1, 6),
    INT_IN(nowPlayLittleMissionNumber, 1, 1, 6),
    HERO_LEVELS(1),
    HERO_LEVELS(2),
    HERO_LEVELS(3),
    FLAG(isPlayEffect, 1),
    FLAG(isPlayBMG, 1),
};

#undef HERO_LEVELS
#undef FLAG
#undef INT_IN

// Price tables, coins, the same for every hero.
constexpr int kPowerPrices[5] = {50, 250, 2500, 5000, 8000};
constexpr int kNormorAttackPrices[5] = {50, 250, 2500, 5000, 8000};
constexpr int kDefencePrices[5] = {50, 250, 1000, 2000, 3500};
constexpr int kSpecialAttack1Prices[4] = {500, 2500, 4000, 8000};
constexpr int kSpecialAttack2Prices[4] = {500, 2000, 4000, 8000};
constexpr int kSpecialAttack3Prices[4] = {500, 2000, 5000, 8000};
constexpr int kSpecialAttack4Prices[4] = {500, 2000, 5000, 8000};

template <size_t N> void fill(int (&table)[N], const int (&prices)[N]) {
    std::copy(prices, prices + N, table);
}

void fillPriceTables() {
#define HERO_PRICES(n)                                                                                       \
    fill(DateSave::role##n##_power_money, kPowerPrices);                                                     \
    fill(DateSave::role##n##_normorAttack_money, kNormorAttackPrices);                                       \
    fill(DateSave::role##n##_defence_money, kDefencePrices);                                                 \
    fill(DateSave::role##n##_specialAttack_1_money, kSpecialAttack1Prices);                                  \
    fill(DateSave::role##n##_specialAttack_2_money, kSpecialAttack2Prices);                                  \
    fill(DateSave::role##n##_specialAttack_3_money, kSpecialAttack3Prices);                                  \
    fill(DateSave::role##n##_specialAttack_4_money, kSpecialAttack4Prices)
    HERO_PRICES(1);
    HERO_PRICES(2);
    HERO_PRICES(3);
#undef HERO_PRICES
}

// A member's value held to its range (any value when it has none).
int heldToRange(const Entry& e, int value) {
    if (e.lowest > e.highest) return value;
    return std::clamp(value, e.lowest, e.highest);
}

// Reads one integer member. A stored value outside the member's range is a
// fault of the file (the game never writes one): it is held to the nearest
// value of the range, which keeps what it can of the player's progress (a
// coin count past the counter keeps the most coins the counter shows).
int readInteger(engine::KeyValueStore& store, const Entry& e) {
    int value = store.getIntegerForKey(e.key, e.defaultValue);
    int held = heldToRange(e, value);
    if (held != value)
        engine::logWarning("DateSave: stored %s = %d is outside %d..%d; using %d", e.key, value, e.lowest,
                           e.highest, held);
    return held;
}

// Logs each key of the save that a store holding others lacks: a save the
// game wrote has every key, so a missing one (a damaged file, another tool)
// loads its default, and the player's log says which. A first run has none.
void logMissingKeys(engine::KeyValueStore& store) {
    std::vector<const Entry*> missing;
    for (const Entry& e : kEntries)
        if (!store.hasKey(e.key)) missing.push_back(&e);
    if (missing.empty() || missing.size() == std::size(kEntries)) return;
    for (const Entry* e : missing)
        engine::logWarning("DateSave: the save has no \"%s\"; using %d", e->key, e->defaultValue);
}

} // namespace

void DateSave::getData() {
    fillPriceTables();
    engine::KeyValueStore& store = engine::KeyValueStore::shared();
    logMissingKeys(store);
    for (const Entry& e : kEntries) {
        if (e.intMember) {
            *e.intMember = readInteger(store, e);
        } else {
            *e.flagMember = store.getBoolForKey(e.key, e.defaultValue != 0);
        }
    }
}

void DateSave::saveData() {
    engine::KeyValueStore& store = engine::KeyValueStore::shared();
    store.beginBatch();
    for (const Entry& e : kEntries) {
        if (e.intMember) {
            // Only what the next load takes back is written: a value past its
            // range (coins beyond the counter) is held to the range in the
            // store; the member keeps its value until the next load.
            int held = heldToRange(e, *e.intMember);
            if (held != *e.intMember)
                engine::logWarning("DateSave: %s = %d is outside %d..%d; saving %d", e.key, *e.intMember,
                                   e.lowest, e.highest, held);
            store.setIntegerForKey(e.key, held);
        } else {
            store.setBoolForKey(e.key, *e.flagMember);
        }
    }
    // One line per save that reached the file, with what a player would
    // check first: coins and the frontier (tools that kill the game read it).
    // A save the file refused is the store's to tell, once.
    if (store.commitBatch())
        engine::log("game saved: money %d, frontier %d,%d", money, unlockBigStageNumber,
                    unlockLittleMissionNumber);
}

void DateSave::winMission() {
    // Step 1: the frontier mission of the frontier stage was won.
    if (unlockLittleMissionNumber <= 5 && nowPlayLittleMissionNumber == unlockLittleMissionNumber &&
        nowPlayBigStageNumber == unlockBigStageNumber) {
        unlockLittleMissionNumber = nowPlayLittleMissionNumber + 1;
        saveData();
    }
    // Step 2: the last mission of the frontier stage was won: open the next
    // big stage at its first mission (big stage 6 is the last).
    if (nowPlayLittleMissionNumber == 6 && unlockLittleMissionNumber == 6 &&
        nowPlayBigStageNumber == unlockBigStageNumber && nowPlayBigStageNumber <= 5) {
        unlockLittleMissionNumber = 1;
        unlockBigStageNumber = nowPlayBigStageNumber + 1;
        saveData();
    }
}

void DateSave::setValueVectorForKey(const engine::ValueVector& values, const std::string& key) {
    std::string joined;
    for (size_t i = 0; i < values.size(); ++i) {
        if (i > 0) joined += '|';
        joined += values[i].toString();
    }
    engine::KeyValueStore::shared().setStringForKey(key.c_str(), joined);
}

engine::ValueVector DateSave::getValueVectorByKey(const std::string& key) {
    std::string text = engine::KeyValueStore::shared().getStringForKey(key.c_str(), "");
    engine::ValueVector pieces;
    size_t start = 0;
    for (;;) {
        size_t bar = text.find('|', start);
        if (bar == std::string::npos) {
            pieces.emplace_back(text.substr(start));
            return pieces;
        }
        pieces.emplace_back(text.substr(start, bar - start));
        start = bar + 1;
    }
}
