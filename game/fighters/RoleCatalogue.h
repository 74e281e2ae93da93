// RoleCatalogue: the animation catalogue of the three heroes as data. One row
// per hero holds its sheets, loop animations, normal and special attacks with
// their hit frames and lunges, the special effects, effect scales, reach
// factors, the special-attack power by upgrade level and the first idle loop
// a new hero starts with. writeHeroCatalogue plays any row into a
// RoleFighter; createHeroFromCatalogue makes a hero from his row (the hero
// page's figure, the battle's hero); the heroes differ only in their rows.
//
// Depends on RoleFighter's descriptor records and on DateSave (the stored
// upgrade levels of the special attacks).
#pragma once

#include "engine/base/Geometry.h"
#include "fighters/RoleFighter.h"

#include <array>
#include <cstddef>
#include <initializer_list>
#include <memory>

// Frame numbers at which a blow lands, in slot order (at most 16).
struct HitFrameList {
    std::array<int, RoleFighter::kHitSlots> numbers{}; // frame numbers, slot order; unused entries 0
    std::size_t count = 0;                             // entries in use
    constexpr HitFrameList() = default;
    constexpr HitFrameList(std::initializer_list<int> list) {
        for (int n : list)
            numbers[count++] = n;
    }
};

// A loop animation of the hero's main sheet.
struct HeroLoopRow {
    const char* prefix = ""; // frame-name prefix
    int frameCount = 0;      // frames 1..frameCount
    float delay = 0;         // seconds per frame
};

// The body of a normal or special attack, on the hero's main sheet.
struct HeroAttackRow {
    const char* prefix = ""; // frame-name prefix
    int firstFrame = 0;      // first frame number
    int lastFrame = 0;       // last frame number; 0: the hero has no such attack
    float delay = 0;         // seconds per frame
    HitFrameList hits;       // frames at which it lands, slot order
    AttackLunge lunge;       // body move beside the animation (none when zero)
};

// The effect sprite of a special attack.
struct HeroEffectRow {
    const char* plist = "";        // effect sheet description file
    const char* png = "";          // effect sheet texture
    const char* prefix = "";       // effect frame-name prefix ("%s%d_effect.png")
    int blankFrames = 0;           // leading frames shown blank
    int lastFrame = 0;             // frames 0..lastFrame; 0: no effect
    float delay = 0;               // seconds per frame
    float offsetXOfWidth = 0;      // x offset from the body, share of the visible width
    float offsetYOfHeight = 0;     // y offset from the body, share of the visible height
    float extraForwardOfWidth = 0; // further shift towards the facing side, share of the visible width
};

// The idle loop a new hero starts with (InitRoleFighterFirst's arguments).
struct HeroStartRow {
    const char* prefix = ""; // frame-name prefix
    unsigned firstFrame = 1; // first frame number
    unsigned lastFrame = 1;  // last frame number
    float delay = 0;         // seconds per frame
};

// Everything one hero is made of.
struct HeroRow {
    int roleType = 0;                                          // hero number 1..3
    const char* plist = "";                                    // main sheet description file
    const char* png = "";                                      // main sheet texture
    HeroStartRow startIdle;                                    // first idle loop at creation
    HeroLoopRow idle, walk, hurt, knockDown;                   // the loop animations
    std::array<HeroAttackRow, 4> normal;                       // normal attacks 1..4
    std::array<HeroAttackRow, 4> special;                      // special attacks 1..4
    std::array<HeroEffectRow, 4> specialEffect;                // effects of specials 1..4
    std::array<float, 4> effectScale{1, 1, 1, 1};              // specialEffectScale 1..4
    float normalRange = 0.5f;                                  // normalAttackRange
    std::array<float, 4> specialRange{0.5f, 0.5f, 0.5f, 0.5f}; // specialAttackRange 1..4
    std::array<std::array<float, 4>, 4> powerByLevel{};        // [special 1..4][level 1..4], hit points
    std::array<int*, 4> specialLevel{};                        // the stored upgrade level of specials 1..4
};

// The row of hero 1, 2 or 3; null for any other number.
const HeroRow* findHeroRow(int roleType);

// How a first idle loop runs, when a caller wants its own pace for it.
struct HeroIdlePace {
    unsigned firstFrame = 1; // first frame number
    unsigned lastFrame = 1;  // last frame number
    float delay = 0;         // seconds per frame
};

// A new hero `roleType` (1..3), made by InitRoleFighterFirst at `position`
// from his row: the row's sheet and texture and its first idle loop
// (startIdle: prefix, frames and delay; the flag and the extra number are the
// true and 1 every caller passes). Null (logged) for a number that is no hero.
std::shared_ptr<RoleFighter> createHeroFromCatalogue(int roleType, engine::Vec2 position);

// The same, with the first idle loop's frames and delay of the caller's own
// (the hero page's slow four-frame stance); the frame prefix stays the row's.
std::shared_ptr<RoleFighter> createHeroFromCatalogue(int roleType, engine::Vec2 position, HeroIdlePace pace);

// initStringOfPicName's work: the reach default, then the hero's row into the
// fighter's descriptors, hit lists, scales, reaches and lunges (visible size
// already captured), then each special's power from its stored level when
// that level is 1..4. An unknown hero sets only normalAttackRange.
void writeHeroCatalogue(RoleFighter& fighter, int roleType);
