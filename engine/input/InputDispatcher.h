// InputDispatcher: routes keyboard and controller events to the running
// scene. Events are queued as they arrive and dispatched at the start of the
// next frame, right after the touches; during a scene transition they are
// dropped, as touches are. Each event goes first to the input listeners of
// nodes in the running scene, the listener added last first; a listener that
// uses the event (returns true) ends its road. An event no listener used
// goes to the focus ring (FocusRing.h), which walks the page's buttons.
// After the frame's events every listener in the scene hears once from the
// frame (onFrame), to act on what is held down.
//
// Depends on the scene graph, the director (a page change asked for stops
// the rest of the frame's events) and the focus ring.
#pragma once

#include "engine/input/InputEvent.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Node;

struct InputListener {
    // A key or controller event; true when it was used (nobody else hears it).
    std::function<bool(const InputEvent&)> onInput;
    // Once a frame, after the frame's events (an empty one is skipped).
    std::function<void()> onFrame;
};

class InputDispatcher {
  public:
    static InputDispatcher& shared();

    // An event from the platform (or a test).
    void queue(const InputEvent& event);
    // Attaches `listener` to `node`: it hears while the node is in the
    // running scene, and is forgotten when the node is gone.
    void addListener(const std::shared_ptr<Node>& node, std::shared_ptr<InputListener> listener);
    // Sends everything queued to `scene`; with `blocked` it is dropped instead.
    void dispatchQueued(Node* scene, bool blocked);
    // Drops the queue and every listener (between tests, at the program's end).
    void reset();
    std::size_t queued() const { return queue_.size(); }

  private:
    struct Attached {
        std::weak_ptr<Node> node;
        std::shared_ptr<InputListener> listener;
    };
    std::vector<InputEvent> queue_;
    std::vector<Attached> listeners_;
};

} // namespace engine
