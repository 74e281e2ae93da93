// Node: the element of the scene graph. A node has a position, an anchor point
// (default centre), a content size, scale, visibility, opacity passed on to its
// children, a local draw order and children, drawn in ascending order (ties in
// order of addition; negative orders behind the parent). A child's position is
// measured from the bottom-left corner of its parent's content rectangle.
//
// Ownership: a parent owns its children (shared references); the parent link is
// a plain back-pointer cleared on removal. Nodes are made with makeNode<T>(),
// which constructs, runs init() and hands the node to shared ownership.
//
// Lifecycle: built → entered (in the running scene: its actions and update run)
// → exited (frozen) → released. Removing a node from its parent stops its
// actions and its per-frame update.
#pragma once

#include "engine/base/Geometry.h"

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Action;
class DrawList;
class TouchTaker;
struct TouchesListener;

class Node : public std::enable_shared_from_this<Node> {
  public:
    static std::shared_ptr<Node> create();
    Node();
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // Second construction step; false means the node is unusable and discarded.
    virtual bool init() { return true; }

    // --- placement -----------------------------------------------------------
    void setPosition(float x, float y) { position_ = {x, y}; }
    void setPosition(Vec2 p) { position_ = p; }
    Vec2 getPosition() const { return position_; }
    void setPositionX(float x) { position_.x = x; }
    void setPositionY(float y) { position_.y = y; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    void setAnchorPoint(Vec2 a) { anchor_ = a; }
    Vec2 getAnchorPoint() const { return anchor_; }
    virtual void setContentSize(Size s) { contentSize_ = s; }
    Size getContentSize() const { return contentSize_; }
    void setScale(float s) { scaleX_ = scaleY_ = s; }
    void setScale(float sx, float sy) { scaleX_ = sx, scaleY_ = sy; }
    void setScaleX(float s) { scaleX_ = s; }
    void setScaleY(float s) { scaleY_ = s; }
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    // Layers and scenes sit at their position's corner whatever their anchor.
    void setIgnoreAnchorPointForPosition(bool ignore) { ignoreAnchor_ = ignore; }
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchor_; }

    // --- appearance ----------------------------------------------------------
    void setVisible(bool v) { visible_ = v; }
    bool isVisible() const { return visible_; }
    // 0..255, multiplied down the tree.
    void setOpacity(std::uint8_t o) { opacity_ = o; }
    std::uint8_t getOpacity() const { return opacity_; }
    // Tint multiplied into the node's own picture.
    void setColor(Color3B c) { color_ = c; }
    Color3B getColor() const { return color_; }

    // --- tree ----------------------------------------------------------------
    void addChild(const std::shared_ptr<Node>& child);
    void addChild(const std::shared_ptr<Node>& child, int localZOrder);
    void addChild(const std::shared_ptr<Node>& child, int localZOrder, int tag);
    // Removes a child; with cleanup (the default) its actions and update stop.
    void removeChild(Node* child, bool cleanup = true);
    void removeChild(const std::shared_ptr<Node>& child, bool cleanup = true) {
        removeChild(child.get(), cleanup);
    }
    void removeFromParent() { removeFromParentAndCleanup(true); }
    void removeFromParentAndCleanup(bool cleanup);
    void removeAllChildren();
    void removeChildByTag(int tag);
    const std::vector<std::shared_ptr<Node>>& getChildren() const { return children_; }
    std::size_t getChildrenCount() const { return children_.size(); }
    Node* getParent() const { return parent_; }
    std::shared_ptr<Node> getChildByTag(int tag) const;
    std::shared_ptr<Node> getChildByName(const std::string& name) const;
    void setLocalZOrder(int z);
    int getLocalZOrder() const { return localZOrder_; }
    void setTag(int t) { tag_ = t; }
    int getTag() const { return tag_; }
    void setName(std::string n) { name_ = std::move(n); }
    const std::string& getName() const { return name_; }
    // Children in drawing order (sorted on demand).
    const std::vector<std::shared_ptr<Node>>& sortedChildren();
    // Order in which this node was added to its parent (ties of draw order).
    std::uint64_t orderOfArrival() const { return arrival_; }

    // --- geometry ------------------------------------------------------------
    // Maps the node's own coordinates into its parent's.
    Transform nodeToParentTransform() const;
    Transform nodeToWorldTransform() const;
    Transform worldToNodeTransform() const { return nodeToWorldTransform().inverse(); }
    Vec2 convertToNodeSpace(Vec2 world) const { return worldToNodeTransform().apply(world); }
    Vec2 convertToWorldSpace(Vec2 local) const { return nodeToWorldTransform().apply(local); }
    // The axis-aligned box of the transformed content rectangle, in the parent's space.
    Rect getBoundingBox() const;

    // --- actions -------------------------------------------------------------
    // Starts an action on this node at once (its first state shows now); it
    // advances whenever the node is in the running scene.
    Action* runAction(const std::shared_ptr<Action>& action);
    // Stops without running call-backs.
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    std::size_t getNumberOfRunningActions() const;
    // Advances this node's actions by one step; called by the action manager.
    void stepActions(float dt);

    // --- per-frame update ----------------------------------------------------
    void scheduleUpdate();
    void unscheduleUpdate();
    bool isUpdateScheduled() const { return updateScheduled_; }
    virtual void update(float dt);

    // --- touch ---------------------------------------------------------------
    // All-at-once listeners receive the touches no button took, front-most node first.
    void addTouchesListener(std::shared_ptr<TouchesListener> listener);
    void removeAllTouchesListeners() { touchListeners_.clear(); }
    const std::vector<std::shared_ptr<TouchesListener>>& touchesListeners() const { return touchListeners_; }
    // The node as a touch taker (a button), or null: asked of every visible
    // node on each touch, so it is a virtual call rather than a cast.
    virtual TouchTaker* asTouchTaker() { return nullptr; }

    // --- lifecycle -----------------------------------------------------------
    // In the running scene (entered and not exited).
    bool isRunning() const { return running_; }
    // Running, and `scene` is this node or one of its ancestors (a call-back
    // may have taken the node, or an ancestor, out of the tree).
    bool isInScene(const Node* scene) const;
    // In `scene` as above, and this node and its ancestors up to the scene
    // all visible: shown to the player (who may touch it or focus it).
    bool isShownIn(const Node* scene) const;
    virtual void onEnter();
    virtual void onExit();
    // Stops actions and update of this node and all its descendants.
    virtual void cleanup();

    // --- drawing -------------------------------------------------------------
    // Draws the subtree: children behind, self, children in front.
    virtual void visit(DrawList& list, const Transform& parentToWorld, std::uint8_t parentOpacity);
    // Draws the node's own picture (nothing for a plain node).
    virtual void draw(DrawList& list, const Transform& nodeToWorld, std::uint8_t opacity);

  protected:
    Vec2 position_;
    Vec2 anchor_{0.5f, 0.5f};
    Size contentSize_;
    float scaleX_ = 1, scaleY_ = 1;
    bool ignoreAnchor_ = false;
    bool visible_ = true;
    std::uint8_t opacity_ = 255;
    Color3B color_;

  private:
    struct RunningAction {
        std::shared_ptr<Action> action;
        std::uint64_t startedInPass = 0; // action pass it was started in (0: outside the pass)
        std::uint64_t steppedInCall = 0; // stepActions call that stepped (or started) it last
    };

    Node* parent_ = nullptr;
    std::vector<std::shared_ptr<Node>> children_;
    std::size_t childrenInOrder_ = 0; // the first children known to be in drawing order (see sortedChildren)
    int localZOrder_ = 0;
    std::uint64_t arrival_ = 0;
    int tag_ = -1;
    std::string name_;

    std::vector<RunningAction> actions_;
    std::uint64_t actionStepCalls_ = 0; // stepActions calls so far (marks of the walk)
    // Actions stopped while the walk over actions_ is under way, alive until it ends.
    std::vector<std::shared_ptr<Action>> retiredActions_;
    // stepActions within action pass `pass` (0: outside any pass).
    void stepActionsInPass(float dt, std::uint64_t pass);
    bool steppingActions_ = false;
    bool inActionManager_ = false;
    std::size_t actionEntry_ = 0; // its place in the action manager's list, while inActionManager_
    bool updateScheduled_ = false;
    std::uint64_t updateScheduledInPass_ = 0; // update pass it was scheduled in (0: outside the pass)
    bool inScheduler_ = false;
    bool running_ = false;
    std::vector<std::shared_ptr<TouchesListener>> touchListeners_;

    friend class ActionManager;
    friend class Scheduler;
};

// Constructs a node of type T, runs its init() and returns it, or null when
// init() fails (the node is discarded).
template <class T, class... Args> std::shared_ptr<T> makeNode(Args&&... args) {
    auto node = std::make_shared<T>(std::forward<Args>(args)...);
    if (!node->init()) return nullptr;
    return node;
}

} // namespace engine
