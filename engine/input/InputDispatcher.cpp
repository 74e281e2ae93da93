// InputDispatcher: listeners first, the focus ring for the rest.
#include "engine/input/InputDispatcher.h"

#include "engine/director/Director.h"
#include "engine/scene/Node.h"
#include "engine/ui/FocusRing.h"

#include <algorithm>

namespace engine {

namespace {

// The node is in `scene`, which is running.
bool inScene(const Node& node, const Node* scene) {
    if (!node.isRunning()) return false;
    for (const Node* n = &node; n; n = n->getParent())
        if (n == scene) return true;
    return false;
}

} // namespace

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

void InputDispatcher::reset() {
    queue_.clear();
    listeners_.clear();
}

// Call-backs run in the middle of this pass and may build a new page (whose
// build adds listeners) or remove nodes. Choice: for every event a snapshot
// of the listeners, taken as shared references with their nodes locked, is
// walked; each node is checked to be in the scene just before it is called.
// Listeners added during the pass hear from the next event on.
void InputDispatcher::dispatchQueued(Node* scene, bool blocked) {
    std::vector<InputEvent> events;
    events.swap(queue_);
    listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(),
                                    [](const Attached& a) { return a.node.expired(); }),
                     listeners_.end());
    if (blocked || !scene) return;

    auto snapshot = [this] {
        std::vector<std::pair<std::shared_ptr<Node>, std::shared_ptr<InputListener>>> now;
        for (auto it = listeners_.rbegin(); it != listeners_.rend(); ++it)
            if (auto node = it->node.lock()) now.emplace_back(std::move(node), it->listener);
        return now;
    };
    for (const InputEvent& event : events) {
        // A page change asked for by an earlier event: the rest belongs to no page.
        if (Director::shared().hasPendingScene()) return;
        bool used = false;
        for (const auto& [node, listener] : snapshot()) {
            if (!listener->onInput || !inScene(*node, scene)) continue;
            if (listener->onInput(event)) {
                used = true;
                break;
            }
        }
        if (!used) FocusRing::shared().handle(event, scene);
    }
    if (Director::shared().hasPendingScene()) return;
    for (const auto& [node, listener] : snapshot())
        if (listener->onFrame && inScene(*node, scene)) listener->onFrame();
}

} // namespace engine
