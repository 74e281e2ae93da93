// ActionManager: per-frame advance of node actions.
#include "engine/actions/ActionManager.h"

#include "engine/scene/Node.h"

namespace engine {

ActionManager& ActionManager::shared() {
    static ActionManager instance;
    return instance;
}

void ActionManager::add(Node* node) {
    if (node->inActionManager_) return;
    node->inActionManager_ = true;
    nodes_.push_back({node->weak_from_this(), node});
}

void ActionManager::update(float dt) {
    // Call-backs may remove, release or add nodes and start or stop actions
    // anywhere. Choice: shared references — the list holds weak references,
    // each node is locked into a shared one while its actions advance, and
    // whether it still runs is read just before. Nodes added during the pass
    // (and actions started in it, see Node::runAction) wait for the next
    // frame; the walk never reads past the list, even if it was cleared.
    ++passes_;
    inPass_ = true;
    const std::size_t count = nodes_.size();
    for (std::size_t i = 0; i < count && i < nodes_.size(); ++i) {
        Entry& entry = nodes_[i];
        // Whether it runs is read before taking the shared reference, which
        // only the nodes that step need (their call-backs may release them).
        if (entry.ref.expired() || !entry.node->running_ || entry.node->actions_.empty()) continue;
        std::shared_ptr<Node> node = entry.ref.lock();
        if (node) node->stepActionsInPass(dt, passes_);
    }
    inPass_ = false;
    // Forget nodes that are gone or have nothing left to run (no call-back
    // runs here, so a node alive at its check is alive while it is read).
    std::size_t kept = 0;
    for (std::size_t i = 0; i < nodes_.size(); ++i) {
        Entry& entry = nodes_[i];
        if (entry.ref.expired()) continue;
        if (entry.node->actions_.empty()) {
            entry.node->inActionManager_ = false;
            continue;
        }
        if (kept != i) nodes_[kept] = std::move(entry);
        ++kept;
    }
    nodes_.resize(kept);
}

} // namespace engine
