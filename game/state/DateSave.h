// DateSave: everything the game remembers between runs (coins, each hero's
// attributes, levels and unlock flag, the mission frontier, the mission and
// hero chosen last, the two sound switches) and the fixed upgrade price
// tables. All static: there is never an instance. Pages and the battle read
// and write the members directly; getData loads the whole set from the
// engine's key-value store, saveData writes it back as one batch, so a save
// is either wholly kept or not at all. Each member is stored under its own
// name as key.
#pragma once

#include "engine/base/Value.h"

#include <string>

class DateSave {
  public:
    DateSave() = delete;

    // Hero attributes (initialisers are the values before the first getData).
    inline static int role1_life = 2000;  // hero 1's maximum hit points
    inline static int role1_attack = 100; // hero 1's attack value
    inline static int role1_defence = 2;  // hero 1's defence value, 1..8 (5 once loaded)
    inline static int role2_life = 2000;  // hero 2's maximum hit points
    inline static int role2_attack = 100; // hero 2's attack value
    inline static int role2_defence = 2;  // hero 2's defence value, 1..8 (5 once loaded)
    inline static int role3_life = 2000;  // hero 3's maximum hit points
    inline static int role3_attack = 100; // hero 3's attack value
    inline static int role3_defence = 2;  // hero 3's defence value, 1..8 (5 once loaded)

    // Coins, choice and progress.
    inline static int money = 1;                // coin balance, 0..9999999 coins (5000 on a first run)
    inline static int roleNumber = 1;           // chosen hero 1..3 (4..6 in memory on a coming-soon slot)
    inline static int unlockBigStageNumber = 1; // highest open big stage, 1..6
    inline static int unlockLittleMissionNumber = 1;  // highest open little mission of that stage, 1..6
    inline static int nowPlayBigStageNumber = 1;      // big stage of the mission to play, 1..6
    inline static int nowPlayLittleMissionNumber = 1; // little mission to play, 1..6

    // Unlock flags and upgrade levels, hero by hero.
    inline static bool isRole1_unlock = false;         // hero 1 may be played
    inline static int role1_power_level = 1;           // hero 1's power level, 1..5
    inline static int role1_normorAttack_level = 1;    // hero 1's normal-attack level, 1..5
    inline static int role1_defence_level = 1;         // hero 1's defence level (never upgraded)
    inline static int role1_specialAttack_1_level = 1; // hero 1's special attack 1 level, 1..4
    inline static int role1_specialAttack_2_level = 1; // hero 1's special attack 2 level, 1..4
    inline static int role1_specialAttack_3_level = 1; // hero 1's special attack 3 level, 1..4
    inline static int role1_specialAttack_4_level = 1; // hero 1's special attack 4 level, 1..4
    inline static bool isRole2_unlock = false;         // hero 2 may be played
    inline static int role2_power_level = 1;           // hero 2's power level, 1..5
    inline static int role2_normorAttack_level = 1;    // hero 2's normal-attack level, 1..5
    inline static int role2_defence_level = 1;         // hero 2's defence level (never upgraded)
    inline static int role2_specialAttack_1_level = 1; // hero 2's special attack 1 level, 1..4
    inline static int role2_specialAttack_2_level = 1; // hero 2's special attack 2 level, 1..4
    inline static int role2_specialAttack_3_level = 1; // hero 2's special attack 3 level, 1..4
    inline static int role2_specialAttack_4_level = 1; // hero 2's special attack 4 level, 1..4
    inline static bool isRole3_unlock = false;         // hero 3 may be played
    inline static int role3_power_level = 1;           // hero 3's power level, 1..5
    inline static int role3_normorAttack_level = 1;    // hero 3's normal-attack level, 1..5
    inline static int role3_defence_level = 1;         // hero 3's defence level (never upgraded)
    inline static int role3_specialAttack_1_level = 1; // hero 3's special attack 1 level, 1..4
    inline static int role3_specialAttack_2_level = 1; // hero 3's special attack 2 level, 1..4
    inline static int role3_specialAttack_3_level = 1; // hero 3's special attack 3 level, 1..4
    inline static int role3_specialAttack_4_level = 1; // hero 3's special attack 4 level, 1..4

    // Sound switches.
    inline static bool isPlayEffect = true; // sound effects on
    inline static bool isPlayBMG = true;    // background music on

    // Upgrade price tables, coins; not persistent, all zero until getData.
    // While an item is at level L below its maximum, entry L-1 prices its next
    // level; the last entry stands at the maximum and is never charged.
    inline static int role1_power_money[5] = {};           // hero 1, power levels 1..5
    inline static int role1_normorAttack_money[5] = {};    // hero 1, normal-attack levels 1..5
    inline static int role1_defence_money[5] = {};         // hero 1, defence levels 1..5 (read by nothing)
    inline static int role1_specialAttack_1_money[4] = {}; // hero 1, special attack 1 levels 1..4
    inline static int role1_specialAttack_2_money[4] = {}; // hero 1, special attack 2 levels 1..4
    inline static int role1_specialAttack_3_money[4] = {}; // hero 1, special attack 3 levels 1..4
    inline static int role1_specialAttack_4_money[4] = {}; // hero 1, special attack 4 levels 1..4
    inline static int role2_power_money[5] = {};           // hero 2, power levels 1..5
    inline static int role2_normorAttack_money[5] = {};    // hero 2, normal-attack levels 1..5
    inline static int role2_defence_money[5] = {};         // hero 2, defence levels 1..5 (read by nothing)
    inline static int role2_specialAttack_1_money[4] = {}; // hero 2, special attack 1 levels 1..4
    inline static int role2_specialAttack_2_money[4] = {}; // hero 2, special attack 2 levels 1..4
    inline static int role2_specialAttack_3_money[4] = {}; // hero 2, special attack 3 levels 1..4
    inline static int role2_specialAttack_4_money[4] = {}; // hero 2, special attack 4 levels 1..4
    inline static int role3_power_money[5] = {};           // hero 3, power levels 1..5
    inline static int role3_normorAttack_money[5] = {};    // hero 3, normal-attack levels 1..5
    inline static int role3_defence_money[5] = {};         // hero 3, defence levels 1..5 (read by nothing)
    inline static int role3_specialAttack_1_money[4] = {}; // hero 3, special attack 1 levels 1..4
    inline static int role3_specialAttack_2_money[4] = {}; // hero 3, special attack 2 levels 1..4
    inline static int role3_specialAttack_3_money[4] = {}; // hero 3, special attack 3 levels 1..4
    inline static int role3_specialAttack_4_money[4] = {}; // hero 3, special attack 4 levels 1..4

    // Fills the price tables, then loads every persistent member from the
    // store: its default when the key is missing; a stored number outside the
    // member's range (hero 9, level 0, more coins than the counter shows) is
    // held to the nearest value of the range and logged with the key and the
    // value. Unsaved changes in memory are lost.
    static void getData();

    // Writes every persistent member under its key in one store batch, and
    // logs "game saved: money M, frontier B,L" once the file has it. A member
    // past its range is held to it (logged) before it is written, so every
    // value saved is one the next load takes back as it is.
    static void saveData();

    // The victory step's frontier rule: winning the mission at the frontier
    // opens the next little mission, and winning little mission 6 at the
    // frontier opens the next big stage; each change is saved at once.
    // Winning behind the frontier, or stage 6 mission 6, changes nothing.
    static void winMission();

    // Stores a list of values as one text entry, the values' texts joined by "|".
    static void setValueVectorForKey(const engine::ValueVector& values, const std::string& key);

    // Cuts the text entry of `key` (empty when missing) at every "|": each
    // piece, empty ones included, is one text value, so an empty entry gives
    // one empty value and a trailing "|" a final empty one.
    static engine::ValueVector getValueVectorByKey(const std::string& key);
};
