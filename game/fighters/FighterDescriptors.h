// FighterDescriptors: the plain records that name a fighter's animations —
// which sheet, which frames, how fast, where its blows land — shared by the
// hero, the enemies, their catalogues and the battle. Records only: no code
// beyond constructors, no engine objects.
//
// The texts are literals (or strings the catalogues keep for the whole run),
// never freed.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

// Hit-frame slots of a hero's attack and of an enemy's attack.
constexpr std::size_t kHeroHitSlots = 16;
constexpr int kEnemyHitSlots = 3;

// A looping motion (wait, run, hurt, knock-down): frames 1..frameCount.
struct LoopAnimDesc {
    const char* plist = "";       // sheet description file, ".plist" path under "res"
    const char* png = "";         // sheet texture, ".png" path under "res"
    const char* framePrefix = ""; // frame-name prefix
    std::int32_t frameCount = 0;  // number of frames, numbered from 1
    float delay = 0;              // seconds per frame
};

// The body animation of an attack: frames firstFrame..lastFrame.
struct BodyAnimDesc {
    const char* plist = "";       // sheet description file, ".plist" path under "res"
    const char* png = "";         // sheet texture, ".png" path under "res"
    const char* framePrefix = ""; // frame-name prefix
    std::int32_t firstFrame = 0;  // first frame number, inclusive
    std::int32_t lastFrame = 0;   // last frame number, inclusive; 0 means the attack does not exist
    float delay = 0;              // seconds per frame
};

// The effect animation beside a hero's attack: frames 0..lastFrame, the first
// blankFrames of them blank.
struct EffectAnimDesc {
    const char* plist = "";       // sheet description file, ".plist" path under "res"
    const char* png = "";         // sheet texture, ".png" path under "res"
    const char* framePrefix = ""; // frame-name prefix
    std::int32_t blankFrames = 0; // frames 0..blankFrames-1 are shown blank (a delayed start)
    std::int32_t lastFrame = 0;   // last frame number; 0 means the attack has no effect
    float delay = 0;              // seconds per frame
    float offsetX = 0;            // x from the body sprite, design units, towards the facing side
    float offsetY = 0;            // y from the body sprite, design units, up
    // Slot of the run from which the drawn frames show, the blank ones filling
    // the rest of the run (its length stays); -1: the blank frames lead.
    std::int32_t showFrom = -1;
};

// One normal attack of a hero.
struct NormalAttackDesc {
    std::array<std::int32_t, 6> hitFrames{}; // frame numbers at which a blow lands, in slot order (0: free)
    BodyAnimDesc body;                       // the hero's animation
    EffectAnimDesc effect;                   // effect beside the hero (none in the catalogue)
};

// One special attack of a hero.
struct SpecialAttackDesc {
    std::array<std::int32_t, kHeroHitSlots>
        hitFrames{};       // frame numbers at which a blow lands, in slot order (0 or -1: free)
    BodyAnimDesc body;     // the hero's animation
    EffectAnimDesc effect; // effect sprite beside the hero
};

// The attack effect (and, for a kind that shoots, the projectile) of an enemy.
struct EnemyEffectDesc {
    const char* plist = "";       // sheet description file, ".plist" path under "res"
    const char* png = "";         // sheet texture, ".png" path under "res"
    const char* framePrefix = ""; // frame-name prefix (body naming rule)
    std::int32_t firstFrame = 0;  // first frame number, inclusive
    std::int32_t lastFrame = 0;   // last frame number, inclusive; 0 means no effect
    float delay = 0;              // seconds per frame
    float offsetX = 0;            // x from the body sprite towards the facing side, design units
    float offsetY = 0;            // y from the body sprite, design units (negative = lower)
};

// A straight move of the body sprite towards the facing side that goes with
// an attack (hero 2's lunges).
struct AttackLunge {
    float widthShare = 0; // distance, share of the visible width; 0 means no lunge
    float seconds = 0;    // duration of the move, seconds
};

// Frame numbers at which a blow lands, in slot order (at most 16).
struct HitFrameList {
    std::array<int, kHeroHitSlots> numbers{}; // frame numbers, slot order; unused entries 0
    std::size_t count = 0;                    // entries in use
    constexpr HitFrameList() = default;
    constexpr HitFrameList(std::initializer_list<int> list) {
        for (int n : list)
            numbers[count++] = n;
    }
};
