// TouchDispatcher: routes touches to the running scene. UI buttons take the
// touches that begin inside them while they and all their ancestors are
// visible and the button is enabled, front-most button first; a touch a button
// takes goes to no other receiver. The rest go, as one list per event, to the
// all-at-once listeners, front-most node first. Touches are queued as they
// arrive and dispatched at the start of the next frame; during a scene
// transition they are dropped.
#pragma once

#include "engine/input/Touch.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace engine {

class Node;
class Button;

class TouchDispatcher {
  public:
    static TouchDispatcher& shared();

    // An event from the platform (or a test), in design units.
    void queue(TouchPhase phase, int id, Vec2 location);
    // Sees every event as it is queued, before it is dispatched (a recorder
    // of the input); an empty function sees nothing.
    using QueueObserver = std::function<void(TouchPhase phase, int id, Vec2 location)>;
    void setQueueObserver(QueueObserver observer) { observer_ = std::move(observer); }
    // Sends everything queued to `scene`; with `blocked` it is dropped instead.
    // A touch that begins hides the focus ring (a finger or the mouse is in use).
    void dispatchQueued(Node* scene, bool blocked);
    // A touch of its own id that begins and ends at `location` at once, sent
    // through the dispatch of `scene` as a finger's would be: what the focus
    // ring does for a target that is not a button.
    void tap(Node* scene, Vec2 location);
    static constexpr int kTapTouchId = 1 << 20; // the tap's touch id, never a finger's or the mouse's
    // Forgets every touch in progress (the scene they belonged to is gone).
    void reset();
    std::size_t touchesInProgress() const { return touches_.size(); }

  private:
    struct Event {
        TouchPhase phase;
        int id;
        Vec2 location;
    };
    struct Active {
        std::shared_ptr<Touch> touch;
        std::weak_ptr<Node> button; // the button that took it, if any
        bool taken = false;         // a button took it (even if that button is gone now)
    };
    void dispatch(TouchPhase phase, const std::vector<Event>& events, Node* scene);

    std::vector<Event> queue_;
    std::map<int, Active> touches_;
    QueueObserver observer_;
};

} // namespace engine
