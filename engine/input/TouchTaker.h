// TouchTaker: a node that takes the touches beginning on it (a UI button),
// as the touch dispatch sees it: whether it takes new touches now, whether a
// point lies on it, and the events of a touch it took. The dispatch finds
// takers among the scene's nodes by this interface alone, so it knows
// nothing of what a taker is; a node that is one answers Node::asTouchTaker
// with itself.
//
// Depends on the geometry types and the touch event names.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/input/Touch.h"

namespace engine {

class TouchTaker {
  public:
    virtual ~TouchTaker() = default;
    // Takes touches at all (a button: enabled); visibility and the scene are
    // the dispatch's to check.
    virtual bool isEnabled() const = 0;
    // The point (world) lies on the taker.
    virtual bool hitTest(Vec2 world) const = 0;
    // A touch it took; `world` is where it is now.
    virtual void handleTouch(TouchEventType type, Vec2 world) = 0;
};

} // namespace engine
