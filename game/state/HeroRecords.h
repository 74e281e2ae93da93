// HeroRecords: a hero's own entries in the game state, found by hero number:
// his unlock flag and his attribute members (hit points, attack, defence), and
// the price of unlocking a locked hero. The hero page's carousel, unlock and
// purchase and the battle's build read and write DateSave through these
// look-ups instead of a switch of their own. A number that is no hero (1..3)
// is logged and gives nothing.
//
// Depends on DateSave and the engine log.
#pragma once

#include <optional>

namespace heroRecords {

// Heroes 1..3 have records.
constexpr int kHeroCount = 3;

// Coins a locked hero costs; a balance of exactly this is enough.
constexpr int kHeroUnlockPrice = 5000;

// DateSave's unlock flag of hero N (isRole1_unlock .. isRole3_unlock); null
// (logged) for a number that is no hero.
bool* heroUnlockFlag(int hero);

// True when hero N is unlocked; false (logged) for a number that is no hero.
bool isHeroUnlocked(int hero);

// DateSave's attribute members of one hero; never null inside a record.
struct HeroAttributes {
    int* life;    // maximum hit points (role<N>_life)
    int* attack;  // attack value (role<N>_attack)
    int* defence; // defence value (role<N>_defence)
};

// Hero N's attribute members; none (logged) for a number that is no hero.
std::optional<HeroAttributes> heroAttributes(int hero);

} // namespace heroRecords
