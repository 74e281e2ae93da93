// RoleCatalogue: the three heroes as data. One row per hero holds its
// sheets, loop animations, normal and special attacks with their hit frames
// and lunges, the special effects, effect scales, reach factors, the
// special-attack power by upgrade level, the first idle loop a new hero starts
// with, and the rules of his blows: per attack, how an enemy it hits reacts
// (stagger, floor, juggle); per special, the dash that follows it and whether
// its reach grows as it plays; the anchor of his body while hurt or down. A
// RoleFighter holds his row and plays it; the heroes differ only in their rows.
//
// Depends on the descriptor records (FighterDescriptors) and on DateSave (the
// stored upgrade levels of the special attacks); knows nothing of RoleFighter.
#pragma once

#include "engine/base/Geometry.h"
#include "fighters/FighterDescriptors.h"

#include <array>
#include <cstddef>

// How an enemy hit by a blow of an attack reacts (when the blow leaves it alive).
enum class HitReaction {
    Stagger,           // the hurt reaction
    Floor,             // knocked down and thrown back, with a screen shake
    Juggle,            // lifted off the ground and floored again where it is, with a shake
    FloorAtFirstLevel, // floored while the special's stored level is 1, staggered from level 2 on
};

// The glide of the body sprite that follows a special attack (the body alone
// moves: the standing position and the scroll stay).
struct HeroDash {
    float delay = 0;   // seconds after the button before it starts; 0: at once
    float seconds = 0; // duration of the glide; 0: the special has no dash
    constexpr bool exists() const { return seconds > 0; }
    constexpr bool isDelayed() const { return exists() && delay > 0; }
};

// Growth of a special's reach as it plays: the factor by the hit entry
// (1..16) on display; 1 on any other frame.
using ReachGrowth = std::array<float, kHeroHitSlots>;

// The rules of one special attack beyond its animation and its blows.
struct HeroSpecialRules {
    HeroDash dash;                            // the glide that follows it
    const ReachGrowth* reachGrowth = nullptr; // null: its reach stays the same
};

// A loop animation of the hero's main sheet.
struct HeroLoopRow {
    const char* prefix = ""; // frame-name prefix
    int frameCount = 0;      // frames 1..frameCount
    float delay = 0;         // seconds per frame
};

// The body of a normal or special attack, on the hero's main sheet.
struct HeroAttackRow {
    const char* prefix = "";                     // frame-name prefix
    int firstFrame = 0;                          // first frame number
    int lastFrame = 0;                           // last frame number; 0: the hero has no such attack
    float delay = 0;                             // seconds per frame
    HitFrameList hits;                           // frames at which it lands, slot order
    AttackLunge lunge;                           // body move beside the animation (none when zero)
    HitReaction reaction = HitReaction::Stagger; // what its blows do to an enemy they leave alive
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
    int showFrom = -1;             // slot from which the drawn frames show (-1: after the blank ones)
    // Drawn over the box his blow hurts (RoleFighter::kBlowAheadOfBodyWidth
    // ahead of the body's centre) and following the body through its dash,
    // the offsets counted from there; else beside the body where it stood
    // when the effect began. Where it is drawn only: no rule reads it.
    bool overTheBlow = false;
};

// The light a special shows round the hero while it plays: one frame of its
// own sheet with each frame of the body's animation (same count, same pace),
// behind his body (so he stays in sight in it) and in front of the enemies,
// drawn at the battle's size and turned with him. It only shows: no blow,
// reach or state comes from it.
struct HeroShowRow {
    const char* plist = "";  // sheet description file
    const char* png = "";    // sheet texture
    const char* prefix = ""; // frame-name prefix ("%s0%d.png", "%s%d.png"), frames 1..
    float aheadOfBody = 0;   // its centre ahead of the body's, design units, towards the facing side
    constexpr bool exists() const { return *prefix != 0; }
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
    std::array<HeroShowRow, 4> specialShow{};                  // the light over specials 1..4 (none: empty)
    std::array<float, 4> effectScale{1, 1, 1, 1};              // specialEffectScale 1..4
    float normalRange = 0.5f;                                  // normalAttackRange
    std::array<float, 4> specialRange{0.5f, 0.5f, 0.5f, 0.5f}; // specialAttackRange 1..4
    std::array<std::array<float, 4>, 4> powerByLevel{};        // [special 1..4][level 1..4], hit points
    std::array<int*, 4> specialLevel{};                        // the stored upgrade level of specials 1..4
    std::array<HeroSpecialRules, 4> specialRules{};            // dash and reach growth of specials 1..4
    engine::Vec2 fallenAnchor{0.5f, 0.5f};                     // body anchor while hurt or knocked down
};

// The row of hero 1, 2 or 3; null for any other number.
const HeroRow* findHeroRow(int roleType);

// The row that a number without a hero gets: no animations, no attacks.
const HeroRow& noHeroRow();
