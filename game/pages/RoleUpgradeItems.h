// RoleUpgradeItems: the six things coins improve on a hero — power ("HP"),
// normal attack ("ATK") and special attacks 1..4 ("SK1".."SK4") — as one
// table: name, highest level, the hero's level member and price table in
// DateSave, and the item's picture. Every look-up checks the hero and item
// numbers, and a price entry is read only for a level from 1 to one below the
// item's highest, so no stored or changed value can index outside a table.
// Also the fixed hit points and attack a hero gets at each new power and
// normal-attack level. Depends on DateSave and the engine log.
#pragma once

#include <optional>
#include <string>

namespace roleUpgrade {

constexpr int kHeroCount = 3;        // heroes 1..3 have upgrades
constexpr int kItemCount = 6;        // items 1..6
constexpr int kPowerItem = 1;        // item 1: power, sets the hero's hit points
constexpr int kNormalAttackItem = 2; // item 2: normal attack, sets the hero's attack

// The item's name on the upgrade page ("HP", "ATK", "SK1".."SK4"); "" when k is out of range.
const char* itemName(int item);
// Highest level of item k: 5 for power and normal attack, 4 for each special
// attack; 0 when k is out of range. It is also the item's number of pips.
int maxLevel(int item);
// The level member of item k of hero N in DateSave, or null (logged) when
// either number is out of range.
int* levelOf(int hero, int item);
// The price of the next level of item k of hero N: entry L-1 of its price
// table while its level L is 1 .. maxLevel-1. None at the highest level, and
// none (logged) for numbers or levels out of range.
std::optional<int> nextLevelPrice(int hero, int item);
// The item's picture for hero N: items 1 and 2 use hero 1's pictures for
// every hero, items 3..6 the hero's own ("nobg_small_icon_<N>_<k>.png").
// Out-of-range numbers fall back to hero 1's picture of item 1 (logged).
std::string itemPicture(int hero, int item);

// Hit points of hero N at power level L (2..5), or none (level 1 has no
// figure: the hero keeps what the store holds).
std::optional<int> lifeAtPowerLevel(int hero, int level);
// Attack of hero N at normal-attack level L (2..5), or none.
std::optional<int> attackAtNormalAttackLevel(int hero, int level);

} // namespace roleUpgrade
