// Action: a timed change run on a node. The base classes of every action:
// Action (started on a target, stepped once per frame, done, stopped),
// ActionInterval (spread over a duration: update(t) receives the elapsed share
// 0..1) and ActionInstant (happens at once when stepped or when it starts
// inside a sequence). Game code derives its own interval actions (the screen
// shake) from ActionInterval.
//
// Timing: an action started during a frame first advances in the next action
// pass (the same frame when started by a touch, since touches come first).
// Stopping an action never runs call-backs.
#pragma once

#include <memory>

namespace engine {

class Node;

class Action : public std::enable_shared_from_this<Action> {
  public:
    virtual ~Action() = default;
    // Binds the action to its node and sets up its start state.
    virtual void startWithTarget(Node* target) {
        target_ = target;
        stopped_ = false;
    }
    // Ends the action where it stands; no call-back runs.
    virtual void stop() {
        target_ = nullptr;
        stopped_ = true;
    }
    // Advances by dt seconds.
    virtual void step(float dt) = 0;
    virtual bool isDone() const = 0;
    virtual std::shared_ptr<Action> clone() const = 0;
    // The action that undoes this one, where there is one (null otherwise).
    virtual std::shared_ptr<Action> reverse() const { return nullptr; }

    Node* getTarget() const { return target_; }
    // Seconds; 0 for instant actions, negative for endless ones.
    float getDuration() const { return duration_; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    bool wasStopped() const { return stopped_; }

  protected:
    Node* target_ = nullptr; // the node runs and owns the action, so it outlives the binding
    float duration_ = 0;
    int tag_ = -1;
    bool stopped_ = false;
};

class ActionInterval : public Action {
  public:
    explicit ActionInterval(float duration);
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;
    // t is the elapsed share of the duration, 0..1.
    virtual void update(float t) = 0;
    double getElapsed() const { return elapsed_; }

  protected:
    double elapsed_ = 0; // seconds since start
};

class ActionInstant : public Action {
  public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return done_ || stopped_; }
    // What the action does, once.
    virtual void execute() = 0;

  private:
    bool done_ = false;
};

using ActionPtr = std::shared_ptr<Action>;

// Times are compared with this slack so that n steps of 1/30 s reach n/30 s.
constexpr double kTimeEpsilon = 1e-6;

} // namespace engine
