// Node: scene-graph tree, geometry, actions and lifecycle.
#include "engine/scene/Node.h"

#include "engine/actions/Action.h"
#include "engine/actions/ActionManager.h"
#include "engine/scene/Scheduler.h"

#include <algorithm>

namespace engine {

namespace {
std::uint64_t nextArrival = 1;
}

std::shared_ptr<Node> Node::create() {
    return makeNode<Node>();
}

Node::Node() = default;

Node::~Node() {
    ActionManager::shared().forget(this);
    for (auto& child : children_)
        child->parent_ = nullptr;
    for (auto& ra : actions_)
        if (ra.action) ra.action->stop();
}

// --- tree --------------------------------------------------------------------

void Node::addChild(const std::shared_ptr<Node>& child) {
    addChild(child, child ? child->localZOrder_ : 0);
}

void Node::addChild(const std::shared_ptr<Node>& child, int localZOrder) {
    addChild(child, localZOrder, child ? child->tag_ : -1);
}

void Node::addChild(const std::shared_ptr<Node>& child, int localZOrder, int tag) {
    if (!child || child.get() == this || child->parent_) return;
    child->parent_ = this;
    child->localZOrder_ = localZOrder;
    child->tag_ = tag;
    child->arrival_ = nextArrival++;
    children_.push_back(child); // after those in order (see sortedChildren)
    if (running_) child->onEnter();
}

void Node::removeChild(Node* child, bool cleanup) {
    auto it =
        std::find_if(children_.begin(), children_.end(), [&](const auto& c) { return c.get() == child; });
    if (it == children_.end()) return;
    std::shared_ptr<Node> keep = *it; // alive until the removal is complete
    if (keep->running_) keep->onExit();
    if (cleanup) keep->cleanup();
    keep->parent_ = nullptr;
    const auto at = std::find(children_.begin(), children_.end(), keep);
    if (static_cast<std::size_t>(at - children_.begin()) < childrenInOrder_) --childrenInOrder_;
    children_.erase(at);
    // Removed by a call-back of the action pass: alive until the pass ends
    // (see ActionManager::update).
    ActionManager::shared().keepThroughPass(std::move(keep));
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

void Node::removeAllChildren() {
    std::vector<std::shared_ptr<Node>> old;
    old.swap(children_);
    childrenInOrder_ = 0;
    for (auto& child : old) {
        if (child->running_) child->onExit();
        child->cleanup();
        child->parent_ = nullptr;
    }
    ActionManager& actions = ActionManager::shared();
    if (actions.currentPass() != 0)
        for (auto& child : old)
            actions.keepThroughPass(std::move(child));
}

void Node::removeChildByTag(int tag) {
    if (auto child = getChildByTag(tag)) removeChild(child.get());
}

std::shared_ptr<Node> Node::getChildByTag(int tag) const {
    for (const auto& c : children_)
        if (c->tag_ == tag) return c;
    return nullptr;
}

std::shared_ptr<Node> Node::getChildByName(const std::string& name) const {
    for (const auto& c : children_)
        if (c->name_ == name) return c;
    return nullptr;
}

void Node::setLocalZOrder(int z) {
    if (z == localZOrder_) return;
    localZOrder_ = z;
    if (parent_) parent_->childrenInOrder_ = 0;
}

const std::vector<std::shared_ptr<Node>>& Node::sortedChildren() {
    // Draw order, then order of arrival: a total order, so however the
    // children are brought into it the result is the same. The children in
    // order are the first childrenInOrder_; those added since (a battle adds
    // numbers, sparks and coins every few frames) are each put in their place
    // among them, which reads a few of them instead of sorting them all again.
    // Where more came, or a draw order changed, they are all sorted.
    constexpr std::size_t kMostPlacedOneByOne = 8;
    const std::size_t count = children_.size();
    const std::size_t inOrder = std::min(childrenInOrder_, count);
    if (inOrder == count) return children_;
    auto before = [](const std::shared_ptr<Node>& a, const std::shared_ptr<Node>& b) {
        if (a->localZOrder_ != b->localZOrder_) return a->localZOrder_ < b->localZOrder_;
        return a->arrival_ < b->arrival_;
    };
    if (inOrder > 0 && count - inOrder <= kMostPlacedOneByOne) {
        for (std::size_t i = inOrder; i < count; ++i) {
            const auto first = children_.begin();
            const auto place =
                std::upper_bound(first, first + static_cast<std::ptrdiff_t>(i), children_[i], before);
            std::rotate(place, first + static_cast<std::ptrdiff_t>(i),
                        first + static_cast<std::ptrdiff_t>(i) + 1);
        }
    } else {
        std::sort(children_.begin(), children_.end(), before);
    }
    childrenInOrder_ = count;
    return children_;
}

// --- geometry ----------------------------------------------------------------

Transform Node::nodeToParentTransform() const {
    float ax = ignoreAnchor_ ? 0.0f : anchor_.x * contentSize_.width;
    float ay = ignoreAnchor_ ? 0.0f : anchor_.y * contentSize_.height;
    return {scaleX_, scaleY_, position_.x - ax * scaleX_, position_.y - ay * scaleY_};
}

Transform Node::nodeToWorldTransform() const {
    Transform t = nodeToParentTransform();
    for (const Node* p = parent_; p; p = p->parent_)
        t = p->nodeToParentTransform() * t;
    return t;
}

Rect Node::getBoundingBox() const {
    return nodeToParentTransform().applyRect(Rect(0, 0, contentSize_.width, contentSize_.height));
}

// --- actions -----------------------------------------------------------------

Action* Node::runAction(const std::shared_ptr<Action>& action) {
    if (!action) return nullptr;
    // Started during the action pass (or while this node steps), it first
    // advances in the next frame.
    actions_.push_back(
        {action, ActionManager::shared().currentPass(), steppingActions_ ? actionStepCalls_ : 0});
    action->startWithTarget(this);
    if (!weak_from_this().expired()) ActionManager::shared().add(this);
    return action.get();
}

void Node::stopAllActions() {
    std::vector<RunningAction> old;
    old.swap(actions_);
    for (auto& ra : old) {
        ra.action->stop();
        // The walk over this node's actions may be inside one of them.
        if (steppingActions_) retiredActions_.push_back(std::move(ra.action));
    }
}

void Node::stopAction(Action* action) {
    auto it = std::find_if(actions_.begin(), actions_.end(),
                           [&](const auto& ra) { return ra.action.get() == action; });
    if (it == actions_.end()) return;
    std::shared_ptr<Action> keep = std::move(it->action);
    actions_.erase(it);
    keep->stop();
    // The walk over this node's actions may be inside this very action.
    if (steppingActions_) retiredActions_.push_back(std::move(keep));
}

void Node::stopActionByTag(int tag) {
    if (Action* a = getActionByTag(tag)) stopAction(a);
}

Action* Node::getActionByTag(int tag) const {
    for (const auto& ra : actions_)
        if (ra.action->getTag() == tag) return ra.action.get();
    return nullptr;
}

std::size_t Node::getNumberOfRunningActions() const {
    return actions_.size();
}

void Node::stepActions(float dt) {
    stepActionsInPass(dt, ActionManager::shared().currentPass());
}

void Node::stepActionsInPass(float dt, std::uint64_t pass) {
    // Call-backs run inside step() and may stop, start or finish any action
    // of this node, or remove the node. Choice: no snapshot copy and no
    // reference counting per step — the action being stepped is named by a
    // plain pointer, and an action stopped while the walk is under way is
    // kept alive in retiredActions_ until the walk ends, so the pointer
    // stays good (and no new action can take its address). Marks on the
    // list's entries tell which were stepped in this call, so after a
    // call-back the walk goes on from where the action now stands (or from
    // the start, skipping the marked ones, when it was stopped). No entry is
    // stepped twice or left out, and nothing is allocated per frame.
    const bool outermost = !steppingActions_;
    steppingActions_ = true;
    const std::uint64_t call = ++actionStepCalls_;
    // Where `action` stands now (most often still at `i`); the list's size when it is gone.
    auto indexOf = [this](const Action* action, std::size_t i) {
        if (i < actions_.size() && actions_[i].action.get() == action) return i;
        auto it = std::find_if(actions_.begin(), actions_.end(),
                               [&](const auto& ra) { return ra.action.get() == action; });
        return static_cast<std::size_t>(it - actions_.begin());
    };
    std::size_t i = 0;
    while (i < actions_.size()) {
        RunningAction& entry = actions_[i];
        if (entry.steppedInCall == call || (pass != 0 && entry.startedInPass == pass)) {
            ++i;
            continue;
        }
        entry.steppedInCall = call;
        Action* action = entry.action.get();
        action->step(dt);
        std::size_t at = indexOf(action, i);
        if (at == actions_.size()) {
            i = 0; // stopped by a call-back: the list may have moved under the walk
            continue;
        }
        if (action->isDone()) {
            std::shared_ptr<Action> done = std::move(actions_[at].action);
            actions_.erase(actions_.begin() + static_cast<std::ptrdiff_t>(at));
            done->stop();
            i = at;
        } else {
            i = at + 1;
        }
    }
    if (outermost) {
        steppingActions_ = false;
        // Released after the walk: an action's call-back may hold what keeps
        // other nodes alive.
        std::vector<std::shared_ptr<Action>> retired;
        retired.swap(retiredActions_);
        retired.clear();
        if (retiredActions_.empty()) retiredActions_.swap(retired); // keeps the capacity
    }
}

// --- update ------------------------------------------------------------------

void Node::scheduleUpdate() {
    // Scheduled during the update pass (also again after an unschedule), it
    // first runs in the next frame.
    if (!updateScheduled_) updateScheduledInPass_ = Scheduler::shared().currentPass();
    updateScheduled_ = true;
    if (!weak_from_this().expired()) Scheduler::shared().add(this);
}

void Node::unscheduleUpdate() {
    updateScheduled_ = false;
}

void Node::update(float) {}

void Node::addTouchesListener(std::shared_ptr<TouchesListener> listener) {
    if (listener) touchListeners_.push_back(std::move(listener));
}

// --- lifecycle ---------------------------------------------------------------

bool Node::isInScene(const Node* scene) const {
    if (!running_ || !scene) return false;
    for (const Node* n = this; n; n = n->getParent())
        if (n == scene) return true;
    return false;
}

bool Node::isShownIn(const Node* scene) const {
    if (!running_ || !scene) return false;
    for (const Node* n = this; n; n = n->getParent()) {
        if (!n->isVisible()) return false;
        if (n == scene) return true;
    }
    return false;
}

void Node::onEnter() {
    running_ = true;
    // A child may be added or removed by a subclass's onEnter: walk a copy.
    auto children = children_;
    for (auto& c : children)
        c->onEnter();
}

void Node::onExit() {
    running_ = false;
    auto children = children_;
    for (auto& c : children)
        c->onExit();
}

void Node::cleanup() {
    stopAllActions();
    unscheduleUpdate();
    auto children = children_;
    for (auto& c : children)
        c->cleanup();
}

// --- drawing -----------------------------------------------------------------

void Node::visit(DrawList& list, const Transform& parentToWorld, std::uint8_t parentOpacity) {
    if (!visible_) return;
    Transform world = parentToWorld * nodeToParentTransform();
    auto opacity = static_cast<std::uint8_t>(parentOpacity * opacity_ / 255);
    const auto& children = sortedChildren();
    std::size_t i = 0;
    for (; i < children.size() && children[i]->localZOrder_ < 0; ++i)
        children[i]->visit(list, world, opacity);
    draw(list, world, opacity);
    for (; i < children.size(); ++i)
        children[i]->visit(list, world, opacity);
}

void Node::draw(DrawList&, const Transform&, std::uint8_t) {}

} // namespace engine
