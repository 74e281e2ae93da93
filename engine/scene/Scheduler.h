// Scheduler: the per-frame updates of nodes, called once per frame after the
// actions, in the order they were scheduled. An update scheduled during the
// pass (also one unscheduled and scheduled again) first runs in the next
// frame; one unscheduled during the pass, or whose node left the scene, does
// not run in it.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Node;

class Scheduler {
  public:
    static Scheduler& shared();
    void update(float dt);
    void add(Node* node);
    void clear() { nodes_.clear(); }
    // Number of the pass under way (counting from 1), 0 outside update().
    std::uint64_t currentPass() const { return inPass_ ? passes_ : 0; }

  private:
    std::vector<std::weak_ptr<Node>> nodes_;
    std::uint64_t passes_ = 0; // passes started so far
    bool inPass_ = false;
};

} // namespace engine
