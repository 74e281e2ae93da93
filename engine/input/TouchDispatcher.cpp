// TouchDispatcher: touch takers first, then all-at-once listeners.
#include "engine/input/TouchDispatcher.h"

#include "engine/input/InputDispatcher.h"
#include "engine/input/TouchTaker.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace engine {

namespace {

// A node that takes touches, with the taker it is.
struct Taker {
    std::shared_ptr<Node> node;
    TouchTaker* taker;
};

// Nodes in drawing order (back to front). Takers are collected only where
// the whole chain of ancestors is visible; listeners wherever they are.
void collect(const std::shared_ptr<Node>& node, bool visibleChain, std::vector<Taker>& takers,
             std::vector<std::shared_ptr<Node>>& listeners) {
    visibleChain = visibleChain && node->isVisible();
    const auto& children = node->sortedChildren();
    std::size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i)
        collect(children[i], visibleChain, takers, listeners);
    if (visibleChain)
        if (auto* taker = node->asTouchTaker()) takers.push_back({node, taker});
    if (!node->touchesListeners().empty()) listeners.push_back(node);
    for (; i < children.size(); ++i)
        collect(children[i], visibleChain, takers, listeners);
}

// The taker may take a touch beginning now: enabled, still in the scene,
// and it and all its ancestors visible (as they were when it was collected,
// unless a call-back earlier in the pass changed that).
bool takesNewTouches(const Taker& t, const Node* scene) {
    return t.taker->isEnabled() && t.node->isShownIn(scene);
}

bool attached(const Node& node, const std::shared_ptr<TouchesListener>& listener) {
    const auto& now = node.touchesListeners();
    return std::find(now.begin(), now.end(), listener) != now.end();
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
    if (observer_) observer_(phase, id, location);
    InputDispatcher::shared().queue(touchEvent(phase, id, location));
}

void TouchDispatcher::reset() {
    forgetTouches();
    InputDispatcher::shared().dropQueuedTouches();
}

void TouchDispatcher::tap(Node* scene, Vec2 location) {
    if (!scene) return;
    // Kept alive through both halves, whatever the call-backs remove.
    std::shared_ptr<Node> root = scene->shared_from_this();
    dispatch(TouchPhase::Began, {{TouchPhase::Began, kTapTouchId, location}}, scene);
    dispatch(TouchPhase::Ended, {{TouchPhase::Ended, kTapTouchId, location}}, scene);
}

// Call-backs run in the middle of this pass and may remove any button,
// listener or node of the scene (or the scene's content altogether). Choice:
// shared references, not raw pointers, for the whole pass — every button,
// listener node, listener and touch collected at the start stays alive until
// the pass ends — and each receiver is checked again just before it is
// called, so one that left the scene (or its node's listeners) earlier in
// the pass is skipped. Receivers added during the pass hear from the next
// event on.
//
// The walk of the scene that collects the receivers is made at the start of
// the pass when a receiver may be needed: always for touches beginning (a
// taker may take them), and for the others only when one of them goes to the
// listeners (a touch no taker took). A touch a taker took goes to that taker
// alone, so a move or a lift of a finger on a button walks nothing.
void TouchDispatcher::dispatch(TouchPhase phase, const std::vector<Event>& events, Node* scene) {
    std::shared_ptr<Node> root = scene->shared_from_this();
    std::vector<Taker> takers;
    std::vector<std::shared_ptr<Node>> listenerNodes;
    bool collected = false;
    auto collectOnce = [&] {
        if (collected) return;
        collected = true;
        collect(root, true, takers, listenerNodes);
    };
    bool listenersHear = phase == TouchPhase::Began;
    for (const Event& e : events) {
        if (listenersHear) break;
        auto it = touches_.find(e.id);
        listenersHear = it != touches_.end() && !it->second.taken;
    }
    if (listenersHear) collectOnce();

    std::vector<std::shared_ptr<Touch>> forListeners;
    for (const Event& e : events) {
        if (phase == TouchPhase::Began) {
            if (touches_.count(e.id)) continue; // a finger already down cannot begin again
            Active active{std::make_shared<Touch>(e.id, e.location), {}, false};
            const Taker* taker = nullptr;
            for (auto it = takers.rbegin(); it != takers.rend(); ++it) {
                if (takesNewTouches(*it, scene) && it->taker->hitTest(e.location)) {
                    taker = &*it;
                    break;
                }
            }
            if (taker) active.button = taker->node;
            active.taken = taker != nullptr;
            std::shared_ptr<Touch> touch = active.touch;
            touches_[e.id] = std::move(active);
            if (taker)
                taker->taker->handleTouch(TouchEventType::BEGAN, e.location);
            else
                forListeners.push_back(std::move(touch));
            continue;
        }
        auto it = touches_.find(e.id);
        if (it == touches_.end()) continue; // never began here (e.g. before a page change)
        std::shared_ptr<Touch> touch = it->second.touch;
        touch->moveTo(e.location);
        const bool taken = it->second.taken;
        std::shared_ptr<Node> button = it->second.button.lock();
        if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) touches_.erase(it);
        if (taken) {
            // A taken touch goes to its taker only, and to nobody once that
            // taker has left the scene.
            if (button && button->isInScene(scene))
                if (auto* taker = button->asTouchTaker())
                    taker->handleTouch(toButtonEvent(phase), e.location);
        } else {
            forListeners.push_back(std::move(touch));
        }
    }

    if (forListeners.empty()) return;
    // (Reached without the walk only when a call-back gave a touch of this
    // event to the listeners after the pass began: they are collected now.)
    collectOnce();
    std::vector<Touch*> touches;
    for (const auto& t : forListeners)
        touches.push_back(t.get());
    // Front-most node first.
    for (auto it = listenerNodes.rbegin(); it != listenerNodes.rend(); ++it) {
        Node& node = **it;
        if (!node.isInScene(scene)) continue;
        auto listeners = node.touchesListeners(); // shared references, for the call-backs
        for (const auto& l : listeners) {
            if (!l->enabled || !attached(node, l)) continue;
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
            if (h && *h) (*h)(touches);
        }
    }
}

} // namespace engine
