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
    void clear();
    // Number of the pass under way (counting from 1), 0 outside update().
    std::uint64_t currentPass() const { return inPass_ ? passes_ : 0; }

    // A node taken out of its parent while a pass is under way: kept alive
    // until the pass ends (its own actions may be the ones stepping).
    void keepThroughPass(std::shared_ptr<Node> node);
    // A node being released: its place in the list is emptied.
    void forget(Node* node);

  private:
    // Asks for the memory of the nodes the walk reaches after node i.
    void prefetchAhead(std::size_t i) const;
    // The nodes that ran an action, by address; an entry is emptied (null)
    // by the node's destructor, so the list never reads a released node.
    // Each listed node knows its place (Node::actionEntry_).
    std::vector<Node*> nodes_;
    // Nodes removed from their parents during the pass under way.
    std::vector<std::shared_ptr<Node>> keptThroughPass_;
    std::uint64_t passes_ = 0; // passes started so far
    bool inPass_ = false;
};

} // namespace engine
