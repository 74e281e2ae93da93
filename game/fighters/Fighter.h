// Fighter: what the hero (RoleFighter) and every enemy (EnemyFighter) are
// made of alike, written once: the body sprite every animation runs on, the
// facing side, the busy and hurt flags, the visible size distances are shares
// of, the attack that records its hit frames while it plays, the effect sprite
// beside the body, and the little arc of a hop or a throw-back.
//
// The body keeps the name each fighter's design gives it (`roleSprite`,
// `enemySprite`); both names refer to the one sprite held here.
//
// Depends on the engine (nodes, sprites, director) and FighterAnimation.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Sprite.h"
#include "fighters/FighterAnimation.h"

#include <functional>
#include <memory>
#include <span>

class Fighter : public engine::Node {
  public:
    ~Fighter() override;

    // --- members the battle reads and writes ---------------------------------
    bool isBusy = false;     // a move-blocking action plays: no run, no new attack
    bool isBehit = false;    // the hurt animation plays (for an enemy also: dead for good)
    bool isFaceLeft = false; // body sprite mirrored, facing left (false: facing right)
    float visibleWidth = 0;  // visible width at initialisation, design units
    float visibleHeight = 0; // visible height at initialisation, design units

    // End of an effect: removes the effect sprite from its parent.
    void effectEnd(engine::Node* node);

    // The entry (1..N) of hit slots `slots` that the body shows: the first
    // slot whose frame is on display; when none is and `acceptPassed`, the
    // first slot whose frame an animation of the body passed over during this
    // director frame (so a hit frame the fixed 1/30 s step skips still lands
    // in the frame that went past it). 0 when there is none; null slots are free.
    int hitEntryShownOf(std::span<const std::shared_ptr<engine::SpriteFrame>> slots, bool acceptPassed) const;

  protected:
    Fighter();

    std::shared_ptr<engine::Sprite> body; // body sprite; every animation runs on it

    // The director's visible size, kept in visibleWidth / visibleHeight.
    engine::Size captureVisibleSize();
    // Faces left (mirrored) or right.
    void setFacing(bool left);
    // Puts `node` at `from` and moves it to `to` in `duration` seconds along a
    // Bézier arc whose second control point rises `rise` design units.
    static void throwAlongArc(const std::shared_ptr<engine::Node>& node, engine::Vec2 from, engine::Vec2 to,
                              float rise, float duration);
    // An attack: `frames` played once on the body at `delay`, followed by
    // `then`; the frames numbered in `hits` go into `slots` (first matching
    // slot; slots no frame matches keep what they held); busy meanwhile.
    void playAttackFrames(const FighterAnimation::FrameList& frames, std::span<const int> hits,
                          std::span<std::shared_ptr<engine::SpriteFrame>> slots, float delay,
                          std::function<void()> then);
    // An effect sprite beside the body, mirrored like it, `ahead` design units
    // towards the facing side and `up` above, scaled by `scale`, playing
    // `frames` once at `delay` and then removing itself; sets isBusy.
    void showEffect(const FighterAnimation::FrameList& frames, float delay, float scale, float ahead,
                    float up);
    // The effect sprite itself: a child of `parent` at `at` (in the parent's
    // space), mirrored like the body, scaled by `scale`, playing `frames` once
    // at `delay` and then removing itself; sets isBusy.
    void playEffectOn(engine::Node& parent, engine::Vec2 at, float scale,
                      const FighterAnimation::FrameList& frames, float delay);
};
