// Shake: the battle's screen jolt. A timed action that moves its target to a
// fresh random offset around (0, 0) every frame and puts it back at (0, 0) when
// it ends or is stopped. The battle runs one on its scene whenever a hero blow
// floors or defeats an enemy (0.05 s, strength 0.005 of the visible width).
//
// The origin is (0, 0), not the target's position at start: the battle's scene
// sits at (0, 0), so two shakes started in the same frame both jolt it and the
// one that stops last still leaves it exactly where it was.
//
// fgRangeRand is the shake's own random source, the C library's 48-bit
// generator (lrand48), kept apart from the engine's seedable generator so the
// jolts never disturb the game's other random draws. Seed it with srand48.
//
// Depends on the engine's interval action and node.
#pragma once

#include "engine/actions/Action.h"

#include <memory>

// min + (max − min) × r with r a non-negative 31-bit lrand48 value × 2⁻³¹:
// a value in [min, max).
float fgRangeRand(float min, float max);

class Shake : public engine::ActionInterval {
  public:
    // A shake of `duration` seconds, at most `strength` design units in x and in y.
    static std::shared_ptr<Shake> create(float duration, float strength);
    // A shake of `duration` seconds, at most `strengthX` / `strengthY` design units.
    static std::shared_ptr<Shake> create(float duration, float strengthX, float strengthY);

    Shake(float duration, float strengthX, float strengthY);

    engine::ActionPtr clone() const override;
    // The same duration with both strengths negated.
    engine::ActionPtr reverse() const override;
    void stop() override;
    // Jolts the target, whatever the elapsed share t.
    void update(float t) override;

    float getStrengthX() const { return strengthX_; }
    float getStrengthY() const { return strengthY_; }

  private:
    float strengthX_ = 0; // largest offset in x, design units
    float strengthY_ = 0; // largest offset in y, design units
};
