// Effects: the animated effect frames that are not fighters: the hit spark, the
// spinning coin and its sparkle, the mission marker, kind 3's muzzle flash and
// shot, kind 7's fire pillar, kind 9's ground shock, swipe trails, and the two
// hero special effects (hero 2's spear bolt, hero 3's petal storm).
#pragma once

#include "Canvas.h"
#include "Catalogue.h"

#include <cstdint>

namespace resgen {

// Draws frame `frame` of an effect run into a new untrimmed picture.
Surface paintEffectFrame(const FrameRun& run, int frame);

// A small fixed-seed random source, so that every run draws the same sparks.
class Dice {
  public:
    explicit Dice(std::uint32_t seed) : s_(seed * 2654435761u + 1) {}
    // Uniform in [0, 1).
    double next() {
        s_ ^= s_ << 13;
        s_ ^= s_ >> 17;
        s_ ^= s_ << 5;
        return (s_ & 0xffffff) / 16777216.0;
    }
    // Uniform in [a, b).
    double range(double a, double b) { return a + (b - a) * next(); }

  private:
    std::uint32_t s_;
};

} // namespace resgen
