// RoleFighter: the hero on the battlefield (and standing on the hero selection
// page). A Fighter (body sprite, facing, busy flags, effects, arc) with the
// hero's shadow, his combat values (life, energy, attack, defence, the power
// of every special), his catalogue row (RoleCatalogue: every animation, hit
// frame, reach, scale, lunge and rule of his blows), and the motion state
// machine: waiting, running, hurt, knocked down, four normal and four special
// attacks. The fighter holds his row and plays it; it asks the row rather
// than copying it.
//
// The battle creates the fighter, reads and writes its public members, asks
// it about its state (isRunning, inSpecial, ...) and about the blow it deals
// (blowPower, blowReach, blowReaction), and calls its motion operations; the
// fighter plays its own animations and returns to waiting through
// end-of-action call-backs (RoleAttackEnd). Operations guard themselves with
// isBusy / isBehit and refuse silently.
//
// Missing pictures: special attacks and their effects show the 2 × 2 blank
// frame of "emptySprite.png" for a frame the sheet lacks (it keeps its beat
// and may still be a hit frame). The loops (wait, run, hurt, knock-down) and
// the normal attacks leave such a frame out (the frame cache logs its name
// once): the animation is a frame shorter. A motion left with no frame at
// all still ends at once through its call-back, so the hero never stays busy.
//
// Depends on the engine (sprites, frame cache, actions, director), GameSound,
// Fighter, FighterAnimation and RoleCatalogue (which reads DateSave's upgrade
// levels); the catalogue knows nothing of the fighter.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Sprite.h"
#include "fighters/Fighter.h"
#include "fighters/FighterAnimation.h"
#include "fighters/FighterDescriptors.h"
#include "fighters/RoleCatalogue.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>

// --- motion state codes (`roleState`) ----------------------------------------

namespace RoleState {
constexpr std::int32_t Waiting = 0;        // standing, idle loop
constexpr std::int32_t NormalAttack1 = 1;  // normal attacks 1..4 are 1..4
constexpr std::int32_t NormalAttack4 = 4;  // the last normal attack
constexpr std::int32_t SpecialAttack1 = 5; // special attacks 1..4 are 5..8
constexpr std::int32_t SpecialAttack4 = 8; // the last special attack
constexpr std::int32_t RunningRight = 61;  // walk loop, facing right
constexpr std::int32_t RunningLeft = 62;   // walk loop, facing left
} // namespace RoleState

// The director's visible size captured by the latest InitRoleFighterFirst,
// design units. Overwritten by the next hero built.
inline engine::Size roleVisibleSize;

class RoleFighter : public Fighter {
  public:
    // Number of hit-frame slots of an attack.
    static constexpr std::size_t kHitSlots = kHeroHitSlots;

    static std::shared_ptr<RoleFighter> create();
    RoleFighter();
    ~RoleFighter() override;

    // --- members the battle reads and writes ---------------------------------
    // (isBusy, isBehit, isFaceLeft, visibleWidth, visibleHeight: Fighter.)
    std::shared_ptr<engine::Sprite>& roleSprite = body; // body sprite; every animation runs on it
    std::shared_ptr<engine::Sprite> roleShadow;         // shadow sprite, behind the body
    std::int32_t roleMaxLife = 100;                     // life total, hit points
    std::int32_t roleLife = 100;                        // current life, hit points
    std::int32_t roleEnergy = 100;                      // current energy, spent by special attacks
    std::int32_t roleMaxEnergy = 100;                   // energy cap
    std::int32_t roleType = 0;                          // hero number 1, 2 or 3
    std::int32_t roleState = 0;                         // motion state code (RoleState)
    float roleDefence = 0;                              // defence value
    float roleX = 0;                                    // standing position x, design units
    float roleY = 0;                           // ground line y the body sprite returns to, design units
    float roleAttack = 0;                      // power of the normal attacks, hit points
    std::array<float, 4> specialAttackPower{}; // power of specials 1..4 at their stored levels
    // Frames of the running attack at which a blow lands (cache frame objects,
    // compared by identity with roleSprite->getSpriteFrame()); null = free.
    // Emptied when an attack starts and when it ends (RoleAttackEnd).
    std::array<std::shared_ptr<engine::SpriteFrame>, kHitSlots> hitSpriteFrames{};

    // --- creation ------------------------------------------------------------
    // Sets life 2000 and the hero number, captures the visible size, takes the
    // hero's row, makes the body sprite at (x, y) scaled 2.5 and its shadow,
    // and starts the idle loop of frames first..last of `framePrefix` on the
    // given sheet. `flag` and `extra` are accepted and ignored. Called once.
    void InitRoleFighterFirst(float x, float y, const std::string& plist, const std::string& png,
                              const std::string& framePrefix, unsigned firstFrame, unsigned lastFrame,
                              bool flag, int heroNumber, int extra, float delay);
    // Takes the row of hero `heroNumber` (useRow). A number without a row
    // takes the empty row: no animations, no attacks, reach 0.5.
    void initStringOfPicName(int heroNumber);
    // Plays `row` from now on (it must outlive the fighter: the catalogue's
    // rows live for the whole run) and sets each special's power from its
    // stored upgrade level when that level is 1..4.
    void useRow(const HeroRow& row);
    const HeroRow& row() const { return *heroRow; }

    // --- the row's animations as descriptors (visible size applied) ----------
    LoopAnimDesc idleAnim() const;                  // wait loop
    LoopAnimDesc walkAnim() const;                  // run loop
    LoopAnimDesc hurtAnim() const;                  // hurt reaction, played once
    LoopAnimDesc knockDownAnim() const;             // defeat, played once, stays down
    NormalAttackDesc normalAttackOf(int n) const;   // normal attack n (1..4); empty for any other n
    SpecialAttackDesc specialAttackOf(int n) const; // special attack n (1..4); empty for any other n
    EffectAnimDesc specialEffect(int n) const;      // effect of special n; lastFrame 0: none
    float specialEffectScaleOf(int n) const;        // scale of the effect of special n

    // --- questions about the motion state --------------------------------------
    bool isWaiting() const { return roleState == RoleState::Waiting; }
    bool isRunning() const {
        return roleState == RoleState::RunningRight || roleState == RoleState::RunningLeft;
    }
    bool isRunningRight() const { return roleState == RoleState::RunningRight; }
    // In a normal attack (1..4) or a special attack (5..8): his blows can land.
    bool isAttacking() const { return inNormalAttack() || inSpecial(); }
    bool inNormalAttack() const {
        return roleState >= RoleState::NormalAttack1 && roleState <= RoleState::NormalAttack4;
    }
    // In a special attack: enemy blows and projectiles do him no harm.
    bool inSpecial() const {
        return roleState >= RoleState::SpecialAttack1 && roleState <= RoleState::SpecialAttack4;
    }
    // The special attack (1..4) being played; 0 outside them.
    int specialNumber() const { return inSpecial() ? roleState - RoleState::SpecialAttack1 + 1 : 0; }
    // Out of life: knocked down for good (the battle is lost).
    bool hasFallen() const { return roleLife < 1; }
    // The hit entry (1..16) of the running attack on display, or passed over
    // this frame (hitEntryShownOf); 0 for none. A passed frame counts only
    // while he is neither hurt nor down: a hurt or a fall started this frame
    // replaced the attack, and the frames it had passed must not strike.
    int hitEntryShown() const { return hitEntryShownOf(hitSpriteFrames, !isBehit && !hasFallen()); }

    // --- the blow of the attack being played ---------------------------------
    // Power: roleAttack in a normal attack, the special's power in a special, 0 otherwise.
    float blowPower() const;
    // Width of the attack box as a share of the body's width: the row's reach
    // of the attack, times the special's growth at hit entry `hitEntry` (1..16;
    // 0: no hit frame on display); 0 outside the attacks.
    double blowReach(int hitEntry) const;
    // The centre of the attack box ahead of the body's, towards the facing
    // side, as a share of the body's width (unscaled): where the hit judge
    // puts it, and where an effect drawn over the blow stands.
    static constexpr double kBlowAheadOfBodyWidth = 0.1;
    // What the blow does to an enemy it leaves alive.
    HitReaction blowReaction() const;
    // The dash that follows special n (1..4); none for any other n.
    HeroDash specialDash(int n) const;

    // --- motions -------------------------------------------------------------
    // Clears isBusy, plays the idle loop (state 0) and puts the body back on roleY.
    void RoleToWait();
    // Direction 1 runs right (state 61), any other left (62, mirrored). Refused while busy.
    void RoleRun(int direction);
    // The hurt reaction, then RoleAttackEnd. Refused while isBehit.
    void RoleBehit();
    // The knock-down; stays down and busy, no call-back. Works even while busy.
    void RoleFalldown();
    // End of an action: anchor back, hit frames cleared, isBehit cleared, RoleToWait.
    void RoleAttackEnd();
    // Places `sprite` at `from` and hops it to `to` in `duration` seconds along
    // a Bézier arc peaking `height` units above the straight line.
    void jumpLittleWithParabola(const std::shared_ptr<engine::Node>& sprite, engine::Vec2 from,
                                engine::Vec2 to, int height, float duration);

    // --- normal attacks (state 1..4) -----------------------------------------
    void RoleFighterAttack1();
    void RoleFighterAttack2();
    void RoleFighterAttack3();
    void RoleFighterAttack4();
    // Effect sprite of attack 4 (no hero has one: does nothing with the catalogue).
    void addAttack4Effect();

    // --- special attacks (state 5..8) ----------------------------------------
    void RoleFighterSpecialAttack1();
    void RoleFighterSpecialAttack2();
    void RoleFighterSpecialAttack3();
    void RoleFighterSpecialAttack4();
    // Effect sprites of specials 1, 2 and 4. The scale argument is what the
    // callers pass (specialEffectScaleOf the special); the effect always uses
    // the row's scale of its special.
    void addSpecialAttack1Effect(float scale);
    void addSpecialAttack2Effect(float scale);
    void addSpecialAttack4Effect(float scale);

  private:
    const HeroRow* heroRow = &noHeroRow(); // the row played; never null

    // Stops the body's actions and plays a loop descriptor on it, for ever
    // or once followed by `then`.
    void playLoop(const LoopAnimDesc& desc, bool forever, std::function<void()> then = {});
    // Normal attack n (1..4), special attack n (1..4), effect sprites.
    void startNormalAttack(int n);
    void startSpecialAttack(int n);
    // The light his row gives a special, behind his body while it plays.
    void showSpecialLight(const HeroShowRow& show, const HeroAttackRow& attack);
    // What every attack does once it may start: enters `state`, plays `body`
    // once (frames the sheet lacks handled by `missing`) with the frames of
    // `hits` in the hit slots, then RoleAttackEnd; busy meanwhile, with the
    // attack's lunge beside it.
    void playAttack(const BodyAnimDesc& body, std::span<const std::int32_t> hits,
                    FighterAnimation::MissingFrame missing, std::int32_t state, const AttackLunge& lunge);
    // An effect of `effect`'s frames, beside the body where it stands, or
    // (overTheBlow) a child of the body over his blow's box, following it.
    void startEffect(const EffectAnimDesc& effect, float scale, float extraForwardShare, bool specialNaming,
                     bool overTheBlow = false);
    void showEffectOverTheBlow(const FighterAnimation::FrameList& frames, float delay, float scale,
                               float ahead, float up);
    // The effect sprite of special n, from the row.
    void addSpecialEffect(int n);
    // A straight move of the body by `lunge` towards the facing side, beside the animation.
    void runLunge(const AttackLunge& lunge);
    // Plays "sound/role<N>/role<N>_<what>.mp3" for heroes 1..3 (through
    // GameSound, under the effects switch).
    void playHeroSound(const char* what) const;
};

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
