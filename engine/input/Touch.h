// Touch: one finger (or the mouse, touch 0) from began to ended, what a
// button hears of a touch it took, and the all-at-once listener that
// receives the touches no button took.
#pragma once

#include "engine/base/Geometry.h"

#include <functional>
#include <vector>

namespace engine {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

// What a touch taker (a button) hears of a touch it took: began, moved, ended
// (lifted inside) or cancelled (lifted outside, or by the system).
enum class TouchEventType { BEGAN, MOVED, ENDED, CANCELED };

class Touch {
  public:
    Touch(int id, Vec2 location) : id_(id), location_(location), previous_(location), start_(location) {}
    // Stable from began to ended; the mouse is 0.
    int getId() const { return id_; }
    // Design units, origin bottom left.
    Vec2 getLocation() const { return location_; }
    Vec2 getPreviousLocation() const { return previous_; }
    Vec2 getStartLocation() const { return start_; }
    void moveTo(Vec2 p) {
        previous_ = location_;
        location_ = p;
    }

  private:
    int id_;
    Vec2 location_, previous_, start_;
};

// Receives the remaining touches of each event as one list, on the node it is
// attached to (front-most node first). An empty handler is skipped.
struct TouchesListener {
    using Handler = std::function<void(const std::vector<Touch*>& touches)>;
    Handler onTouchesBegan;
    Handler onTouchesMoved;
    Handler onTouchesEnded;
    Handler onTouchesCancelled;
    bool enabled = true;
};

} // namespace engine
