// Actions: the timed actions the game runs on its nodes — moves (straight and
// cubic Bézier), scaling, fading, blinking, delays, sequences, spawns,
// repeats and call-backs (with the node, and with the node and a datum).
#pragma once

#include "engine/actions/Action.h"
#include "engine/base/Geometry.h"

#include <any>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

namespace engine {

// Straight move to an absolute position.
class MoveTo : public ActionInterval {
  public:
    static std::shared_ptr<MoveTo> create(float duration, Vec2 position);
    MoveTo(float duration, Vec2 position) : ActionInterval(duration), end_(position) {}
    void startWithTarget(Node* target) override;
    void update(float t) override;
    ActionPtr clone() const override;

  protected:
    Vec2 start_;
    Vec2 end_;
};

// Straight move by an offset from where the node stands when it starts.
class MoveBy : public ActionInterval {
  public:
    static std::shared_ptr<MoveBy> create(float duration, Vec2 delta);
    MoveBy(float duration, Vec2 delta) : ActionInterval(duration), delta_(delta) {}
    void startWithTarget(Node* target) override;
    void update(float t) override;
    ActionPtr clone() const override;
    ActionPtr reverse() const override;

  private:
    Vec2 start_;
    Vec2 delta_;
};

// Cubic Bézier from the node's position through two control points to an end
// point (all absolute).
struct BezierConfig {
    Vec2 controlPoint1;
    Vec2 controlPoint2;
    Vec2 endPosition;
};

class BezierTo : public ActionInterval {
  public:
    static std::shared_ptr<BezierTo> create(float duration, const BezierConfig& config);
    BezierTo(float duration, const BezierConfig& c) : ActionInterval(duration), config_(c) {}
    void startWithTarget(Node* target) override;
    void update(float t) override;
    ActionPtr clone() const override;

  private:
    BezierConfig config_;
    Vec2 start_;
};

class ScaleTo : public ActionInterval {
  public:
    static std::shared_ptr<ScaleTo> create(float duration, float scale);
    static std::shared_ptr<ScaleTo> create(float duration, float scaleX, float scaleY);
    ScaleTo(float duration, float sx, float sy) : ActionInterval(duration), endX_(sx), endY_(sy) {}
    void startWithTarget(Node* target) override;
    void update(float t) override;
    ActionPtr clone() const override;

  private:
    float startX_ = 1, startY_ = 1, endX_, endY_;
};

// Opacity from its value at start to a target (FadeOut: to 0, FadeIn: to 255).
class FadeTo : public ActionInterval {
  public:
    static std::shared_ptr<FadeTo> create(float duration, std::uint8_t opacity);
    FadeTo(float duration, std::uint8_t opacity) : ActionInterval(duration), end_(opacity) {}
    void startWithTarget(Node* target) override;
    void update(float t) override;
    ActionPtr clone() const override;

  private:
    std::uint8_t start_ = 255, end_;
};

class FadeOut {
  public:
    static std::shared_ptr<FadeTo> create(float duration) { return FadeTo::create(duration, 0); }
};

class FadeIn {
  public:
    static std::shared_ptr<FadeTo> create(float duration) { return FadeTo::create(duration, 255); }
};

// Toggles visibility `blinks` times over the duration; the node's visibility
// at start is restored when it ends or stops.
class Blink : public ActionInterval {
  public:
    static std::shared_ptr<Blink> create(float duration, int blinks);
    Blink(float duration, int blinks) : ActionInterval(duration), blinks_(blinks > 0 ? blinks : 1) {}
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    ActionPtr clone() const override;

  private:
    int blinks_;
    bool originalVisible_ = true;
};

class DelayTime : public ActionInterval {
  public:
    static std::shared_ptr<DelayTime> create(float duration);
    explicit DelayTime(float duration) : ActionInterval(duration) {}
    void update(float) override {}
    ActionPtr clone() const override;
};

// Members one after another; each starts in the frame the one before it ends.
class Sequence : public Action {
  public:
    static std::shared_ptr<Sequence> create(std::vector<ActionPtr> actions);
    static std::shared_ptr<Sequence> create(std::initializer_list<ActionPtr> actions) {
        return create(std::vector<ActionPtr>(actions));
    }
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() const override { return stopped_ || current_ >= actions_.size(); }
    ActionPtr clone() const override;

  private:
    // Starts members from `current_` on until one takes time.
    void startCurrent();
    std::vector<ActionPtr> actions_;
    std::size_t current_ = 0;
};

// Members all at once; done when the longest is.
class Spawn : public Action {
  public:
    static std::shared_ptr<Spawn> create(std::vector<ActionPtr> actions);
    static std::shared_ptr<Spawn> create(std::initializer_list<ActionPtr> actions) {
        return create(std::vector<ActionPtr>(actions));
    }
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() const override;
    ActionPtr clone() const override;

  private:
    std::vector<ActionPtr> actions_;
};

// An action played `times` times in a row.
class Repeat : public Action {
  public:
    static std::shared_ptr<Repeat> create(ActionPtr action, unsigned times);
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() const override { return stopped_ || done_ >= times_; }
    ActionPtr clone() const override;

  private:
    ActionPtr inner_;
    unsigned times_ = 1;
    unsigned done_ = 0;
};

// An action played again and again until stopped.
class RepeatForever : public Action {
  public:
    static std::shared_ptr<RepeatForever> create(ActionPtr action);
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() const override { return stopped_; }
    ActionPtr clone() const override;
    const ActionPtr& getInnerAction() const { return inner_; }

  private:
    ActionPtr inner_;
};

class CallFunc : public ActionInstant {
  public:
    static std::shared_ptr<CallFunc> create(std::function<void()> fn);
    void execute() override;
    ActionPtr clone() const override;

  private:
    std::function<void()> fn_;
};

// Call-back with the node the action runs on.
class CallFuncN : public ActionInstant {
  public:
    static std::shared_ptr<CallFuncN> create(std::function<void(Node*)> fn);
    void execute() override;
    ActionPtr clone() const override;

  private:
    std::function<void(Node*)> fn_;
};

// Call-back with the node and a datum given at creation.
class CallFuncND : public ActionInstant {
  public:
    static std::shared_ptr<CallFuncND> create(std::function<void(Node*, const std::any&)> fn, std::any datum);
    void execute() override;
    ActionPtr clone() const override;

  private:
    std::function<void(Node*, const std::any&)> fn_;
    std::any datum_;
};

// Removes the node from its parent.
class RemoveSelf : public ActionInstant {
  public:
    static std::shared_ptr<RemoveSelf> create();
    void execute() override;
    ActionPtr clone() const override;
};

} // namespace engine
