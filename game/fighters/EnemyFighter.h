// EnemyFighter: one enemy on the battlefield. A Fighter (body sprite with its
// shadow as a child, facing, busy flags, effects, arc) with its combat values,
// the row of its kind (EnemyCatalogue), which it holds and plays, and the
// state machine of waiting, running, attacking, being hurt, being knocked
// down, getting up and dying.
//
// The battle creates enemies, reads and writes their public members, asks
// them about their state (canDealBlow, isRunning, ...) and their kind
// (shoots, coins), turns them toward the hero, moves and places them, and
// calls the operations below; the enemy plays its own animations and reports back through
// EnemyAttackEnd, the end call-back of every action but the loops:
//
//   created      InitEnemyFighterFirst   spawn animation, then waiting
//   waiting/run  EnemyRun (not busy)     running (state 11)
//   waiting/run  EnemyFighterAttack1     attacking (1), then EnemyAttackEnd
//   not hurt     EnemyBehit              hurt (0), then EnemyAttackEnd → waiting
//   not down     EnemyFalldown           down (0), then EnemyAttackEnd → get-up → waiting
//   any          EnemyAttackEnd, life≤0  dying: blinks 2 s, then isRemove
//
// A refused call (busy, already hurt, already down) changes nothing and plays
// no sound. Sounds go through GameSound (so they follow the effects switch);
// which one depends on the parity of the kind.
//
// A frame the sheet lacks is left out (the frame cache logs its name once):
// the animation is a frame shorter. An animation left with no frame at all
// still hands control back through its call-back, so the enemy never stays
// busy. Kinds outside 1..9 have no catalogue row: they are logged, keep life
// 0 and so blink out and mark themselves removed after their spawn.
//
// Depends on the engine (sprites, frame cache, actions, director), GameSound,
// Fighter, FighterAnimation, EnemyCatalogue and the descriptor records.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Sprite.h"
#include "fighters/EnemyCatalogue.h"
#include "fighters/Fighter.h"
#include "fighters/FighterDescriptors.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

// --- state codes (`enemyState`) ---------------------------------------------

namespace EnemyState {
constexpr std::int32_t Waiting = 0;        // waiting, hurt or knocked down
constexpr std::int32_t Attacking = 1;      // its attack plays
constexpr std::int32_t Running = 11;       // run loop; the battle moves it
constexpr std::int32_t LastBlowState = 12; // states 1..12 (attacking, running) can deal a blow
} // namespace EnemyState

// The director's visible size captured by the latest InitEnemyFighterFirst,
// design units. Overwritten by the next enemy built.
inline engine::Size enemyVisibleSize;

class EnemyFighter : public Fighter {
  public:
    static std::shared_ptr<EnemyFighter> create();
    ~EnemyFighter() override;

    // --- members the battle reads and writes ---------------------------------
    // (isBusy, isBehit, isFaceLeft, visibleWidth, visibleHeight: Fighter.
    // isBehit is also set for good once the enemy has died.)
    // Body sprite, child of the fighter (the shadow is its child); every animation runs on it.
    std::shared_ptr<engine::Sprite>& enemySprite = body;
    bool isRemove = false;                         // the death blink has ended: the battle removes the enemy
    bool isFalldown = false;                       // knocked down and not yet up again
    std::int32_t aiTick = 0;                       // frame counter of the battle's decisions, frames
    std::int32_t enemyState = EnemyState::Waiting; // state code (EnemyState)
    float enemyLife = 0;                           // hit points; dead at 0 or less
    float enemyX = 0; // world x, design units: the body stands at enemyX + the battle's scroll offset
    float enemyY = 0; // ground line y of the body, design units
    std::int32_t enemyType = 0; // kind 1..9
    float attackRange = 0;      // reach of its attack, design units
    float effectScale = 1.0f;   // scale of its attack effect and projectile
    float enemyAttack = 10;     // attack power, hit points before the hero's defence
    // Frames of the latest attack at which its blow lands (cache frame
    // objects, compared by identity with enemySprite->getSpriteFrame()); null
    // until an attack fills them.
    std::array<std::shared_ptr<engine::SpriteFrame>, kEnemyHitSlots> hitSpriteFrames{};

    // --- creation ------------------------------------------------------------
    // Captures the visible size, sets the kind's life, attack and reach, fills
    // the catalogue, makes the body at (x, y) with its shadow and plays frames
    // first..last of `framePrefix` from the given sheet once, `delay` seconds
    // each, followed by EnemyAttackEnd (which leads to waiting). `flag` and
    // `extra` are accepted and ignored. Called once.
    void InitEnemyFighterFirst(float x, float y, const std::string& plist, const std::string& png,
                               const std::string& framePrefix, unsigned firstFrame, unsigned lastFrame,
                               bool flag, int enemyType, int extra, float delay);
    // Takes the row of kind 1..9 (useRow); any other kind changes nothing.
    void initStringOfPicName(int enemyType);
    // Plays `row` from now on (it must outlive the enemy: the catalogue's rows
    // live for the whole run); visible size already captured.
    void useRow(const EnemyKindRow& row);
    const EnemyKindRow& row() const { return *kindRow; }

    // --- the row's animations as descriptors (visible size applied) ----------
    LoopAnimDesc standAnim() const;           // wait loop
    LoopAnimDesc runAnim() const;             // run loop
    LoopAnimDesc hitAnim() const;             // hurt reaction, played once
    LoopAnimDesc downAnim() const;            // knock-down, played once
    LoopAnimDesc upAnim() const;              // get-up, played once
    BodyAnimDesc attackBodyAnim() const;      // attack animation
    EnemyEffectDesc attackEffectAnim() const; // attack effect; for a kind that shoots also its projectile

    // --- questions about its state and its kind ------------------------------
    bool isWaiting() const { return enemyState == EnemyState::Waiting; }
    bool isAttacking() const { return enemyState == EnemyState::Attacking; }
    bool isRunning() const { return enemyState == EnemyState::Running; }
    // Attacking or running: its blow can meet the hero.
    bool canDealBlow() const {
        return enemyState >= EnemyState::Attacking && enemyState <= EnemyState::LastBlowState;
    }
    // Knocked down and not yet up again.
    bool isLying() const { return isFalldown; }
    // Out of hit points (falling, blinking or gone).
    bool isDying() const { return enemyLife <= 0; }
    // Standing and alive: it turns to face the hero.
    bool canTurn() const { return !isFalldown && !isBehit && enemyLife > 0; }
    // Its kind's attack plays no sound.
    bool attacksSilently() const { return row().attacksSilently; }
    // Its kind fires a projectile from afar instead of striking in reach.
    bool shoots() const { return row().shoots; }
    // Coins it drops when defeated.
    std::int32_t coins() const { return row().coins; }
    // The hit entry (1..3) of its attack on display, or passed over this
    // frame (hitEntryShownOf); 0 for none.
    int hitEntryShown() const { return hitEntryShownOf(hitSpriteFrames, true); }

    // --- states --------------------------------------------------------------
    // Clears isBusy and plays the wait loop (state 0).
    void EnemyToWait();
    // Direction 1 runs right, any other value left (mirrored); state 11. Refused while busy.
    void EnemyRun(int direction);
    // The hurt reaction, then EnemyAttackEnd. Refused while isBehit. A hurt
    // during a fall cuts the arc short and sets the body on its ground line.
    void EnemyBehit();
    // The knock-down along a little arc back to the ground line, 0.1 of the
    // visible width away from the facing side with knock-back; then
    // EnemyAttackEnd. Refused while isFalldown.
    void EnemyFalldown(bool knockBack);
    // The get-up, then EnemyAttackEnd. Refused while busy.
    void EnemyGetUp();
    // End of every action but the loops: alive, back to waiting (or up from
    // the ground); dead, the 2 s death blink followed by EnemyRemove.
    void EnemyAttackEnd();
    // Marks the enemy for removal by the battle.
    void EnemyRemove();
    // Places `sprite` at `from` and moves it to `to` in `duration` seconds
    // along a Bézier arc rising half the visible height above the straight line.
    void moveLittleWithParabola(const std::shared_ptr<engine::Node>& sprite, engine::Vec2 from,
                                engine::Vec2 to, float duration);

    // --- attack (state 1) ----------------------------------------------------
    // Plays the kind's attack once and records its hit frames; silent for
    // the kinds whose row says so (2, 4 and 8). Refused while busy.
    void EnemyFighterAttack1();
    // The effect beside the enemy (kinds whose effect has frames: 3 and 7), mirrored like it.
    void addAttack1Effect();

  private:
    const EnemyKindRow* kindRow = &noEnemyKindRow(); // the row played; never null

    // Builds the frames of a loop descriptor and runs them on the body, for
    // ever or once followed by `then`. Does not stop the body's actions.
    void runLoop(const LoopAnimDesc& desc, bool forever, std::function<void()> then = {});
    // Plays "sound/enemy_<what>_1.mp3" for an even kind, "_2" for an odd one
    // (through GameSound, under the effects switch).
    void playKindSound(const char* what) const;
};
