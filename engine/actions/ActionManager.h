// ActionManager: the list of nodes that have running actions, advanced once per
// frame in the order the nodes first ran an action. Nodes outside the running
// scene keep their actions frozen until they enter it.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Node;

class ActionManager {
  public:
    static ActionManager& shared();
    // Advances every entered node's actions by dt seconds; call-backs run here.
    void update(float dt);
    void add(Node* node);
    std::size_t nodeCount() const { return nodes_.size(); }
    void clear() { nodes_.clear(); }
    // Number of the pass under way (counting from 1), 0 outside update().
    std::uint64_t currentPass() const { return inPass_ ? passes_ : 0; }

  private:
    // A node that ran an action: a weak reference (the list never keeps a
    // released node) and the node's address, read only while the reference
    // says the node is alive.
    struct Entry {
        std::weak_ptr<Node> ref;
        Node* node = nullptr;
    };
    std::vector<Entry> nodes_;
    std::uint64_t passes_ = 0; // passes started so far
    bool inPass_ = false;
};

} // namespace engine
