// Scheduler: per-frame update calls.
#include "engine/scene/Scheduler.h"

#include "engine/scene/Node.h"

namespace engine {

Scheduler& Scheduler::shared() {
    static Scheduler instance;
    return instance;
}

void Scheduler::add(Node* node) {
    if (node->inScheduler_) return;
    node->inScheduler_ = true;
    nodes_.push_back(node->weak_from_this());
}

void Scheduler::update(float dt) {
    // Updates may remove, release or add nodes and schedule or unschedule
    // updates anywhere. Choice: shared references — the list holds weak
    // references, each node is locked into a shared one for its update, and
    // its flags are read just before the call; the walk never reads past the
    // list, even if it was cleared.
    ++passes_;
    inPass_ = true;
    const std::size_t count = nodes_.size();
    for (std::size_t i = 0; i < count && i < nodes_.size(); ++i) {
        std::shared_ptr<Node> node = nodes_[i].lock();
        if (node && node->updateScheduled_ && node->running_ && node->updateScheduledInPass_ != passes_)
            node->update(dt);
    }
    inPass_ = false;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < nodes_.size(); ++i) {
        std::shared_ptr<Node> node = nodes_[i].lock();
        if (!node) continue;
        if (!node->updateScheduled_) {
            node->inScheduler_ = false;
            continue;
        }
        nodes_[kept++] = nodes_[i];
    }
    nodes_.resize(kept);
}

} // namespace engine
