// EnemyCatalogue: the nine enemy kinds as data. Every kind K has the same five
// loop motions, named by one pattern (sheet "monK/<sheet>_K.plist" / ".png",
// frame prefix "m" K <two-digit motion number>); a row per kind gives what
// differs: life, attack power and reach, the pace of its wait loop, its attack
// (sheet, frames, the three frames at which the blow lands), the effect or
// projectile it shows, whether it attacks without a sound, whether it shoots
// instead of striking, and the coins it drops. An EnemyFighter holds its
// kind's row and plays it; the kinds differ only in their rows.
//
// The texts handed out are owned by the catalogue for the whole run (the
// descriptors keep plain pointers to them).
//
// Depends on the descriptor records (FighterDescriptors) only.
#pragma once

#include "fighters/FighterDescriptors.h"

#include <array>
#include <cstdint>

// The five loop motions every kind has, in catalogue order.
enum class EnemyMotion {
    Stand, // wait loop
    Run,   // run loop
    Hit,   // hurt reaction, played once
    Down,  // knock-down, played once
    Up,    // get-up, played once
};
constexpr int kEnemyMotionCount = 5; // number of EnemyMotion values
constexpr int kEnemyKindCount = 9;   // kinds 1..9 have rows

// A sheet and the frame prefix of one animation in it.
struct EnemySheetRef {
    const char* plist = "";  // sheet description file, ".plist" path under "res"
    const char* png = "";    // sheet texture, ".png" path under "res"
    const char* prefix = ""; // frame-name prefix
};

// A kind's attack animation (frames 1..lastFrame at kEnemyAttackDelay).
struct EnemyAttackRow {
    EnemySheetRef sheet;                             // where its frames are
    std::int32_t lastFrame = 0;                      // frames 1..lastFrame
    std::array<std::int32_t, kEnemyHitSlots> hits{}; // frames at which the blow lands, slot order
};

// A kind's attack effect; offsets are shares of the visible size.
struct EnemyEffectRow {
    EnemySheetRef sheet;        // where its frames are
    std::int32_t lastFrame = 0; // frames 1..lastFrame; 0: no effect
    float delay = 0;            // seconds per frame
    float offsetXOfWidth = 0;   // x offset, share of the visible width
    float offsetYOfHeight = 0;  // y offset, share of the visible height
};

// Everything that tells one kind from another.
struct EnemyKindRow {
    std::int32_t kind = 0;        // 1..9
    float life = 0;               // hit points at creation
    float attack = 0;             // attack power, hit points before the hero's defence
    float rangeOfWidth = 0;       // reach of its attack, share of the visible width
    float standDelay = 0;         // seconds per frame of its wait loop
    EnemyAttackRow attackRow;     // its attack
    EnemyEffectRow effectRow;     // its effect or projectile
    bool attacksSilently = false; // its attack plays no sound
    bool shoots = false;          // fires a projectile from afar instead of striking in reach
    std::int32_t coins = 0;       // coins it drops when defeated
};

// Seconds per frame of every kind's attack.
constexpr float kEnemyAttackDelay = 0.03f;

// The row of kind 1..9, or null for any other kind.
const EnemyKindRow* enemyKindRow(int kind);
// The row an enemy of any other kind gets: no life, no animations, no coins.
const EnemyKindRow& noEnemyKindRow();

// The loop motion of a row's kind (1..9) by the naming pattern, at the row's
// wait pace; an empty descriptor for a row of any other kind.
LoopAnimDesc enemyLoopAnim(const EnemyKindRow& row, EnemyMotion motion);
// A row's attack (frames 1..last at 0.03 s); empty for a row without one.
BodyAnimDesc enemyAttackBody(const EnemyKindRow& row);
// A row's effect with its offsets for a visible size of visibleWidth ×
// visibleHeight; empty for a row without one.
EnemyEffectDesc enemyAttackEffect(const EnemyKindRow& row, float visibleWidth, float visibleHeight);
