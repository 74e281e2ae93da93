// TouchDispatcher: buttons first, then all-at-once listeners.
#include "engine/input/TouchDispatcher.h"

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"

#include <algorithm>

namespace engine {

namespace {

// Nodes in drawing order (back to front). Buttons are collected only where
// the whole chain of ancestors is visible; listeners wherever they are.
void collect(Node* node, bool visibleChain, std::vector<Button*>& buttons, std::vector<Node*>& listeners) {
    visibleChain = visibleChain && node->isVisible();
    const auto& children = node->sortedChildren();
    std::size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i)
        collect(children[i].get(), visibleChain, buttons, listeners);
    if (auto* b = dynamic_cast<Button*>(node); b && visibleChain) buttons.push_back(b);
    if (!node->touchesListeners().empty()) listeners.push_back(node);
    for (; i < children.size(); ++i)
        collect(children[i].get(), visibleChain, buttons, listeners);
}

TouchEventType toButtonEvent(TouchPhase phase) {
    switch (phase) {
    case TouchPhase::Began:
        return TouchEventType::BEGAN;
    case TouchPhase::Moved:
        return TouchEventType::MOVED;
    case TouchPhase::Ended:
        return TouchEventType::ENDED;
    case TouchPhase::Cancelled:
        break;
    }
    return TouchEventType::CANCELED;
}

} // namespace

TouchDispatcher& TouchDispatcher::shared() {
    static TouchDispatcher instance;
    return instance;
}

void TouchDispatcher::queue(TouchPhase phase, int id, Vec2 location) {
    queue_.push_back({phase, id, location});
}

void TouchDispatcher::reset() {
    touches_.clear();
    queue_.clear();
}

void TouchDispatcher::dispatchQueued(Node* scene, bool blocked) {
    std::vector<Event> events;
    events.swap(queue_);
    if (blocked || !scene) {
        touches_.clear();
        return;
    }
    // Consecutive events of one phase are one event of several touches.
    std::size_t i = 0;
    while (i < events.size()) {
        std::size_t j = i;
        std::vector<Event> group;
        while (j < events.size() && events[j].phase == events[i].phase)
            group.push_back(events[j++]);
        dispatch(events[i].phase, group, scene);
        i = j;
    }
}

void TouchDispatcher::dispatch(TouchPhase phase, const std::vector<Event>& events, Node* scene) {
    std::vector<Button*> buttons;
    std::vector<Node*> listenerNodes;
    collect(scene, true, buttons, listenerNodes);

    // Every button, listener node and touch stays alive through the call-backs.
    std::vector<std::shared_ptr<Node>> keep;
    for (Node* n : listenerNodes)
        keep.push_back(n->shared_from_this());

    std::vector<Touch*> forListeners;
    std::vector<std::unique_ptr<Touch>> finished;
    for (const Event& e : events) {
        if (phase == TouchPhase::Began) {
            if (touches_.count(e.id)) continue; // a finger already down cannot begin again
            Active active{std::make_unique<Touch>(e.id, e.location), {}, false};
            std::shared_ptr<Node> button;
            for (auto it = buttons.rbegin(); it != buttons.rend(); ++it) {
                Button* b = *it;
                if (b->isEnabled() && b->isRunning() && b->hitTest(e.location)) {
                    button = b->shared_from_this();
                    break;
                }
            }
            active.button = button;
            active.taken = button != nullptr;
            Touch* touch = active.touch.get();
            touches_[e.id] = std::move(active);
            if (button)
                static_cast<Button*>(button.get())->handleTouch(TouchEventType::BEGAN, e.location);
            else
                forListeners.push_back(touch);
            continue;
        }
        auto it = touches_.find(e.id);
        if (it == touches_.end()) continue; // never began here (e.g. before a page change)
        it->second.touch->moveTo(e.location);
        if (it->second.taken) {
            // A taken touch goes to its button only, even once that button is gone.
            if (std::shared_ptr<Node> button = it->second.button.lock())
                static_cast<Button*>(button.get())->handleTouch(toButtonEvent(phase), e.location);
        } else {
            forListeners.push_back(it->second.touch.get());
        }
        if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) {
            finished.push_back(std::move(it->second.touch));
            touches_.erase(it);
        }
    }

    if (forListeners.empty()) return;
    // Front-most node first.
    for (auto it = listenerNodes.rbegin(); it != listenerNodes.rend(); ++it) {
        Node* node = *it;
        if (!node->isRunning()) continue;
        auto listeners = node->touchesListeners();
        for (const auto& l : listeners) {
            if (!l->enabled) continue;
            const TouchesListener::Handler* h = nullptr;
            switch (phase) {
            case TouchPhase::Began:
                h = &l->onTouchesBegan;
                break;
            case TouchPhase::Moved:
                h = &l->onTouchesMoved;
                break;
            case TouchPhase::Ended:
                h = &l->onTouchesEnded;
                break;
            case TouchPhase::Cancelled:
                h = &l->onTouchesCancelled;
                break;
            }
            if (h && *h) (*h)(forListeners);
        }
    }
}

} // namespace engine
