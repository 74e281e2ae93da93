// TouchDispatcher: routes touches to the running scene. Touch takers (UI
// buttons, TouchTaker.h) take the touches that begin inside them while they
// and all their ancestors are visible and the taker is enabled, front-most
// first; a touch a taker takes goes to no other receiver. The rest go, as one
// list per event, to the all-at-once listeners, front-most node first.
// Touches are queued as they arrive, in the frame's one input queue
// (InputDispatcher.h), and dispatched from there at the start of the next
// frame; during a scene transition they are dropped.
#pragma once

#include "engine/input/Touch.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace engine {

class Node;

class TouchDispatcher {
  public:
    static TouchDispatcher& shared();

    // An event from the platform (or a test), in design units, into the
    // frame's input queue.
    void queue(TouchPhase phase, int id, Vec2 location);
    // Sees every event as it is queued, before it is dispatched (a recorder
    // of the input); an empty function sees nothing.
    using QueueObserver = std::function<void(TouchPhase phase, int id, Vec2 location)>;
    void setQueueObserver(QueueObserver observer) { observer_ = std::move(observer); }
    // One touch of an event, as the input queue hands it over.
    struct Event {
        TouchPhase phase;
        int id;
        Vec2 location;
    };
    // Sends one event of several touches of one phase to `scene`.
    void dispatch(TouchPhase phase, const std::vector<Event>& events, Node* scene);
    // A touch of its own id that begins and ends at `location` at once, sent
    // through the dispatch of `scene` as a finger's would be: what the focus
    // ring does for a target that is not a button.
    void tap(Node* scene, Vec2 location);
    static constexpr int kTapTouchId = 1 << 20; // the tap's touch id, never a finger's or the mouse's
    // Forgets every touch in progress (the scene they belonged to is gone).
    void forgetTouches() { touches_.clear(); }
    // The same, and drops the touches queued for the next frame (a page change).
    void reset();
    std::size_t touchesInProgress() const { return touches_.size(); }

  private:
    struct Active {
        std::shared_ptr<Touch> touch;
        std::weak_ptr<Node> button; // the taker that took it, if any
        bool taken = false;         // a taker took it (even if that taker is gone now)
    };

    std::map<int, Active> touches_;
    QueueObserver observer_;
};

} // namespace engine
