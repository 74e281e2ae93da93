// Scheduler: the per-frame updates of nodes, called once per frame after the
// actions, in the order they were scheduled. An update scheduled during the
// pass first runs in the next frame.
#pragma once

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

  private:
    std::vector<std::weak_ptr<Node>> nodes_;
};

} // namespace engine
