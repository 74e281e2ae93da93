// ActionManager: per-frame advance of node actions.
#include "engine/actions/ActionManager.h"

#include "engine/scene/Node.h"

namespace engine {

ActionManager& ActionManager::shared() {
    // Never destroyed: nodes released at the program's exit (held by other
    // static objects) still tell it they go.
    static ActionManager& instance = *new ActionManager();
    return instance;
}

void ActionManager::add(Node* node) {
    if (node->inActionManager_) return;
    node->inActionManager_ = true;
    node->actionEntry_ = nodes_.size();
    nodes_.push_back(node);
}

void ActionManager::forget(Node* node) {
    if (!node->inActionManager_) return;
    node->inActionManager_ = false;
    if (node->actionEntry_ < nodes_.size() && nodes_[node->actionEntry_] == node)
        nodes_[node->actionEntry_] = nullptr;
}

void ActionManager::keepThroughPass(std::shared_ptr<Node> node) {
    if (inPass_ && node) keptThroughPass_.push_back(std::move(node));
}

void ActionManager::clear() {
    for (Node* node : nodes_)
        if (node) node->inActionManager_ = false;
    nodes_.clear();
}

// The nodes, their lists of actions and their first actions lie all over
// memory, and a battle's frame leaves few of them in the cache: while node i
// steps, the memory of the next ones is asked for (node i + 3, the list of
// node i + 2, the first action of node i + 1), each read from an entry the
// walk reads afresh, so a node released in the meantime is never touched.
void ActionManager::prefetchAhead(std::size_t i) const {
    const std::size_t size = nodes_.size();
    if (i + 3 < size)
        if (const Node* n = nodes_[i + 3]) {
            __builtin_prefetch(&n->running_);
            __builtin_prefetch(&n->actions_);
        }
    if (i + 2 < size)
        if (const Node* n = nodes_[i + 2]; n && !n->actions_.empty()) __builtin_prefetch(n->actions_.data());
    if (i + 1 < size)
        if (const Node* n = nodes_[i + 1]; n && !n->actions_.empty())
            __builtin_prefetch(n->actions_.front().action.get());
}

void ActionManager::update(float dt) {
    // Call-backs may remove, release or add nodes and start or stop actions
    // anywhere. Choice: plain addresses, no reference counting per node —
    // a node of the running scene is owned by its parent, and one taken out
    // of its parent during the pass is kept alive here until the pass ends
    // (keepThroughPass, from Node::removeChild), so the node whose actions
    // step, and every node after it, stays alive while it is read; a node
    // released some other way empties its entry (forget). Whether a node
    // runs is read just before it steps. Nodes added during the pass (and
    // actions started in it, see Node::runAction) wait for the next frame;
    // the walk never reads past the list, even if it was cleared.
    ++passes_;
    inPass_ = true;
    const std::size_t count = nodes_.size();
    for (std::size_t i = 0; i < count && i < nodes_.size(); ++i) {
        prefetchAhead(i);
        Node* node = nodes_[i];
        if (!node || !node->running_ || node->actions_.empty()) continue;
        node->stepActionsInPass(dt, passes_);
    }
    inPass_ = false;
    // The nodes removed in the pass go now (their release may empty entries).
    if (!keptThroughPass_.empty()) {
        std::vector<std::shared_ptr<Node>> kept;
        kept.swap(keptThroughPass_);
        kept.clear();
        if (keptThroughPass_.empty()) keptThroughPass_.swap(kept); // keeps the capacity
    }
    // Forget nodes that are gone or have nothing left to run.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < nodes_.size(); ++i) {
        Node* node = nodes_[i];
        if (!node) continue;
        if (node->actions_.empty()) {
            node->inActionManager_ = false;
            continue;
        }
        node->actionEntry_ = kept;
        nodes_[kept++] = node;
    }
    nodes_.resize(kept);
}

} // namespace engine
