// RoleFighter: the hero on the battlefield (and standing on the hero selection
// page). One node owning the hero's body sprite and shadow, the hero's combat
// values (life, energy, attack, defence, power and reach of every attack),
// the catalogue of frame animations of every motion (written from the hero's
// row of RoleCatalogue), and the motion state machine: waiting, running,
// hurt, knocked down, four normal and four special attacks.
//
// The battle creates the fighter, reads and writes its public members and
// calls its motion operations; the fighter plays its own animations and
// returns to waiting through end-of-action call-backs (RoleAttackEnd).
// Operations guard themselves with isBusy / isBehit and refuse silently.
//
// Missing pictures: special attacks and their effects show the 2 × 2 blank
// frame of "emptySprite.png" for a frame the sheet lacks (it keeps its beat
// and may still be a hit frame). The loops (wait, run, hurt, knock-down) and
// the normal attacks leave such a frame out (the frame cache logs its name
// once): the animation is a frame shorter. A motion left with no frame at
// all still ends at once through its call-back, so the hero never stays busy.
//
// Depends on the engine (sprites, frame cache, actions, director), GameSound,
// FighterAnimation and RoleCatalogue (which reads DateSave's upgrade levels).
#pragma once

#include "engine/base/Geometry.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Sprite.h"
#include "fighters/FighterAnimation.h"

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
constexpr std::int32_t SpecialAttack1 = 5; // special attacks 1..4 are 5..8
constexpr std::int32_t RunningRight = 61;  // walk loop, facing right
constexpr std::int32_t RunningLeft = 62;   // walk loop, facing left
} // namespace RoleState

// --- animation descriptors -----------------------------------------------------
// Plain records; the texts are literals owned by the program, never freed.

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

// The effect animation beside an attack: frames 0..lastFrame, the first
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
};

// One normal attack.
struct NormalAttackDesc {
    std::array<std::int32_t, 6> hitFrames{}; // frame numbers at which a blow lands, in slot order (0: free)
    BodyAnimDesc body;                       // the hero's animation
    EffectAnimDesc effect;                   // effect beside the hero (none in the catalogue)
};

// One special attack.
struct SpecialAttackDesc {
    std::array<std::int32_t, 16>
        hitFrames{};       // frame numbers at which a blow lands, in slot order (0 or -1: free)
    BodyAnimDesc body;     // the hero's animation
    EffectAnimDesc effect; // effect sprite beside the hero
};

// A straight move of the body sprite towards the facing side that goes with
// an attack (hero 2's lunges).
struct AttackLunge {
    float widthShare = 0; // distance, share of the visible width; 0 means no lunge
    float seconds = 0;    // duration of the move, seconds
};

// The director's visible size captured by the latest InitRoleFighterFirst,
// design units. Overwritten by the next hero built.
inline engine::Size roleVisibleSize;

class RoleFighter : public engine::Node {
  public:
    // Number of hit-frame slots of an attack.
    static constexpr std::size_t kHitSlots = 16;

    static std::shared_ptr<RoleFighter> create();
    RoleFighter();
    ~RoleFighter() override;

    // --- members the battle reads and writes ---------------------------------
    bool isBusy = false;     // a move-blocking action runs (run, attack, special, hurt, knock-down)
    bool isBehit = false;    // the hurt animation runs; RoleBehit refuses meanwhile
    bool isFaceLeft = false; // body sprite mirrored, hero faces left (false: faces right)
    std::shared_ptr<engine::Sprite> roleSprite; // body sprite; every animation runs on it
    std::shared_ptr<engine::Sprite> roleShadow; // shadow sprite, behind the body
    std::int32_t roleMaxLife = 100;             // life total, hit points
    std::int32_t roleLife = 100;                // current life, hit points
    std::int32_t roleEnergy = 100;              // current energy, spent by special attacks
    std::int32_t roleMaxEnergy = 100;           // energy cap
    std::int32_t roleType = 0;                  // hero number 1, 2 or 3
    std::int32_t roleState = 0;                 // motion state code (RoleState)
    float roleDefence = 0;                      // defence value
    float roleX = 0;                            // standing position x, design units
    float roleY = 0;                            // ground line y the body sprite returns to, design units
    float visibleWidth = 0;                     // visible width at initialisation, design units
    float visibleHeight = 0;                    // visible height at initialisation, design units
    float roleAttack = 0;                       // power of the normal attacks, hit points
    std::array<float, 4> specialAttackPower{};  // power of special attacks 1..4, hit points
    std::array<float, 4> specialEffectScale{1, 1, 1, 1}; // scale of the effect sprite of specials 1..4
    float normalAttackRange = 0.5f;                      // normal-attack hit box width, share of body width
    std::array<float, 4> specialAttackRange{0.5f, 0.5f, 0.5f, 0.5f}; // same for specials 1..4
    LoopAnimDesc idleAnim;                                           // wait loop
    LoopAnimDesc walkAnim;                                           // run loop
    LoopAnimDesc hurtAnim;                                           // hurt reaction, played once
    LoopAnimDesc knockDownAnim;                                      // defeat, played once, stays down
    std::array<NormalAttackDesc, 4> normalAttack;                    // normal attacks 1..4
    std::array<SpecialAttackDesc, 4> specialAttack;                  // special attacks 1..4
    // Frames of the running attack at which a blow lands (cache frame objects,
    // compared by identity with roleSprite->getSpriteFrame()); null = free.
    // Emptied when an attack starts and when it ends (RoleAttackEnd).
    std::array<std::shared_ptr<engine::SpriteFrame>, kHitSlots> hitSpriteFrames{};

    // --- written by the catalogue with the rows above, read by the attacks ---
    std::array<AttackLunge, 4> normalAttackLunge{};  // body move of normal attacks 1..4
    std::array<AttackLunge, 4> specialAttackLunge{}; // body move of special attacks 1..4
    std::array<float, 4> specialEffectForward{};     // extra effect shift of specials 1..4, share of width

    // --- creation ------------------------------------------------------------
    // Sets life 2000 and the hero number, captures the visible size, fills the
    // catalogue, makes the body sprite at (x, y) scaled 2.5 and its shadow, and
    // starts the idle loop of frames first..last of `framePrefix` on the given
    // sheet. `flag` and `extra` are accepted and ignored. Called once.
    void InitRoleFighterFirst(float x, float y, const std::string& plist, const std::string& png,
                              const std::string& framePrefix, unsigned firstFrame, unsigned lastFrame,
                              bool flag, int heroNumber, int extra, float delay);
    // Writes the hero's catalogue row (animations, hit frames, scales,
    // reaches, powers by upgrade level) into the members. Unknown heroes
    // leave the catalogue empty.
    void initStringOfPicName(int heroNumber);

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
    // End of an effect: removes the effect sprite from its parent.
    void effectEnd(engine::Node* node);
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
    // callers pass (the special's specialEffectScale); the effect always uses
    // specialEffectScale of its special.
    void addSpecialAttack1Effect(float scale);
    void addSpecialAttack2Effect(float scale);
    void addSpecialAttack4Effect(float scale);

  private:
    // Stops the body's actions and plays a loop descriptor on it, for ever
    // or once followed by `then`.
    void playLoop(const LoopAnimDesc& desc, bool forever, std::function<void()> then = {});
    // Normal attack n (1..4), special attack n (1..4), effect sprites.
    void startNormalAttack(int n);
    void startSpecialAttack(int n);
    // What every attack does once it may start: enters `state`, plays `body`
    // once (frames the sheet lacks handled by `missing`) with the frames of
    // `hits` in the hit slots, then RoleAttackEnd; busy meanwhile, with the
    // attack's lunge beside it.
    void playAttack(const BodyAnimDesc& body, std::span<const std::int32_t> hits,
                    FighterAnimation::MissingFrame missing, std::int32_t state, const AttackLunge& lunge);
    void startEffect(const EffectAnimDesc& effect, float scale, float extraForwardShare, bool specialNaming);
    // A straight move of the body by `lunge` towards the facing side, beside the animation.
    void runLunge(const AttackLunge& lunge);
    // Plays "sound/role<N>/role<N>_<what>.mp3" for heroes 1..3 (through
    // GameSound, under the effects switch).
    void playHeroSound(const char* what) const;
};
