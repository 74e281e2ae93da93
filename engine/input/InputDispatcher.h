// InputDispatcher: the frame's one input queue. Touches, keys and controller
// events are queued as they arrive and dispatched at the start of the next
// frame in the order they came; during a scene transition they are dropped
// (and the touches in progress forgotten).
//
// Touches go to the touch dispatch (TouchDispatcher.h: buttons, then the
// all-at-once listeners), consecutive touches of one phase as one event of
// several touches. A key or controller event goes first to the input
// listeners of nodes in the running scene, the listener added last first; a
// listener that uses the event (returns true) ends its road. An event no
// node listener used goes on to the application's listeners (the focus ring
// is one), which also hear every touch as it is dispatched (to notice that a
// finger is in use; a touch is not theirs to use). Once a page change has
// been asked for, the rest of the frame's keys and controller events belong
// to no page and are dropped. After the frame's events every listener in the
// scene hears once from the frame (onFrame), to act on what is held down.
//
// Depends on the scene graph and the touch dispatch.
#pragma once

#include "engine/input/InputEvent.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

class Node;

struct InputListener {
    // An input event; true when it was used (nobody else hears it). A node's
    // listener hears keys and controllers; the application's hear touches too.
    std::function<bool(const InputEvent&)> onInput;
    // Once a frame, after the frame's events (an empty one is skipped; node listeners only).
    std::function<void()> onFrame;
};

class InputDispatcher {
  public:
    static InputDispatcher& shared();

    // An event from the platform (or a test); touches come through
    // TouchDispatcher::queue.
    void queue(const InputEvent& event);
    // Attaches `listener` to `node`: it hears while the node is in the
    // running scene, and is forgotten when the node is gone.
    void addListener(const std::shared_ptr<Node>& node, std::shared_ptr<InputListener> listener);
    // A listener of the application: it hears on every page, after the
    // page's own listeners, for the whole run (reset keeps it).
    void addApplicationListener(std::shared_ptr<InputListener> listener);
    // Sends everything queued to `scene`; with `blocked` it is dropped
    // instead. `pageChangeAsked` says whether an event has asked for another
    // page (the rest of the keys is then dropped).
    void dispatchQueued(Node* scene, bool blocked, const std::function<bool()>& pageChangeAsked);
    // Drops the queued touches (keys and controllers stay queued).
    void dropQueuedTouches();
    // Drops the queue and every node's listener (between tests, at the program's end).
    void reset();
    std::size_t queued() const { return queue_.size(); }

  private:
    struct Attached {
        std::weak_ptr<Node> node;
        std::shared_ptr<InputListener> listener;
    };
    std::vector<InputEvent> queue_;
    std::vector<Attached> listeners_;
    std::vector<std::shared_ptr<InputListener>> applicationListeners_;
    // The snapshot of the frame's end (see dispatchQueued), kept for its room:
    // taken every frame, it then allocates nothing.
    std::vector<std::pair<std::shared_ptr<Node>, std::shared_ptr<InputListener>>> frameSnapshot_;
    bool frameSnapshotInUse_ = false; // a call-back of the frame's end dispatches again
};

} // namespace engine
