// Fingers: the touches of a player program, put into the engine's real touch
// dispatch exactly as the screen reports a person's fingers: a finger goes
// down, slides and lifts at screen places (design units), each event queued
// for the next frame. Remembers which fingers are down and where, and forgets
// them all when the page they touched is gone (the dispatch does too).
//
// Depends on the engine's touch dispatch.
#pragma once

#include "engine/base/Geometry.h"

#include <map>

namespace autoplay {

class Fingers {
  public:
    // Finger `id` goes down at `at` (nothing if it is down already).
    void press(int id, engine::Vec2 at);
    // Finger `id`, down, slides to `at`.
    void slide(int id, engine::Vec2 at);
    // Finger `id`, down, lifts where it is.
    void lift(int id);
    // Lifts every finger that is down.
    void liftAll();
    // Forgets every finger without lifting (their page was replaced).
    void forgetAll() { down_.clear(); }

    bool isDown(int id) const { return down_.count(id) != 0; }
    // Where finger `id` is (the origin when it is up).
    engine::Vec2 where(int id) const;
    std::size_t downCount() const { return down_.size(); }

  private:
    std::map<int, engine::Vec2> down_; // fingers down, by id, at their places
};

} // namespace autoplay
