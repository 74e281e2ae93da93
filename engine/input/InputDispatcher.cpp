// InputDispatcher: one queue in arrival order; touches to the touch
// dispatch, keys to the node listeners first and the application's after.
#include "engine/input/InputDispatcher.h"

#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace engine {

InputDispatcher& InputDispatcher::shared() {
    static InputDispatcher instance;
    return instance;
}

void InputDispatcher::queue(const InputEvent& event) {
    queue_.push_back(event);
}

void InputDispatcher::addListener(const std::shared_ptr<Node>& node,
                                  std::shared_ptr<InputListener> listener) {
    if (!node || !listener) return;
    listeners_.push_back({node, std::move(listener)});
}

void InputDispatcher::addApplicationListener(std::shared_ptr<InputListener> listener) {
    if (listener) applicationListeners_.push_back(std::move(listener));
}

void InputDispatcher::dropQueuedTouches() {
    std::erase_if(queue_, [](const InputEvent& e) { return e.kind == InputKind::Touch; });
}

void InputDispatcher::reset() {
    queue_.clear();
    listeners_.clear();
}

// Call-backs run in the middle of this pass and may build a new page (whose
// build adds listeners) or remove nodes. Choice: for every key event a
// snapshot of the listeners, taken as shared references with their nodes
// locked, is walked; each node is checked to be in the scene just before it
// is called. Listeners added during the pass hear from the next event on.
// The application's listeners are walked over a copy for the same reason.
void InputDispatcher::dispatchQueued(Node* scene, bool blocked,
                                     const std::function<bool()>& pageChangeAsked) {
    std::vector<InputEvent> events;
    events.swap(queue_);
    listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(),
                                    [](const Attached& a) { return a.node.expired(); }),
                     listeners_.end());
    if (blocked || !scene) {
        TouchDispatcher::shared().forgetTouches();
        return;
    }

    using Snapshot = std::vector<std::pair<std::shared_ptr<Node>, std::shared_ptr<InputListener>>>;
    auto takeSnapshot = [this](Snapshot& now) {
        for (auto it = listeners_.rbegin(); it != listeners_.rend(); ++it)
            if (auto node = it->node.lock()) now.emplace_back(std::move(node), it->listener);
    };
    auto snapshot = [&] {
        Snapshot now;
        takeSnapshot(now);
        return now;
    };
    auto toApplication = [this](const InputEvent& event) {
        const auto listeners = applicationListeners_;
        for (const auto& listener : listeners)
            if (listener->onInput && listener->onInput(event) && event.kind != InputKind::Touch) return;
    };
    std::size_t i = 0;
    while (i < events.size()) {
        const InputEvent& event = events[i];
        if (event.kind == InputKind::Touch) {
            // Consecutive touches of one phase are one event of several touches.
            std::size_t j = i;
            std::vector<TouchDispatcher::Event> group;
            while (j < events.size() && events[j].kind == InputKind::Touch &&
                   events[j].phase == event.phase) {
                toApplication(events[j]);
                group.push_back({events[j].phase, events[j].touchId, events[j].location});
                ++j;
            }
            TouchDispatcher::shared().dispatch(event.phase, group, scene);
            i = j;
            continue;
        }
        ++i;
        // A page change asked for by an earlier event: the rest belongs to no page.
        if (pageChangeAsked && pageChangeAsked()) continue;
        bool used = false;
        for (const auto& [node, listener] : snapshot()) {
            if (!listener->onInput || !node->isInScene(scene)) continue;
            if (listener->onInput(event)) {
                used = true;
                break;
            }
        }
        if (!used) toApplication(event);
    }
    if (pageChangeAsked && pageChangeAsked()) return;
    // The frame's end, every frame: the snapshot goes into the room kept for
    // it (a fresh one when a call-back here dispatches again).
    Snapshot fresh;
    Snapshot& now = frameSnapshotInUse_ ? fresh : frameSnapshot_;
    const bool kept = !frameSnapshotInUse_;
    frameSnapshotInUse_ = true;
    takeSnapshot(now);
    for (const auto& [node, listener] : now)
        if (listener->onFrame && node->isInScene(scene)) listener->onFrame();
    now.clear();
    if (kept) frameSnapshotInUse_ = false;
}

} // namespace engine
