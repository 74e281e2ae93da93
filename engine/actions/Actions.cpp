// Actions: moves, scaling, fading, blinking, composition and call-backs.
#include "engine/actions/Actions.h"

#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
template <class T, class... A> std::shared_ptr<T> make(A&&... a) {
    return std::make_shared<T>(std::forward<A>(a)...);
}

// An action that is no ActionInterval reports 0, so its repeats carry no time over. An interval
// with 0.52 s elapsed of a 0.5 s duration reports 0.02 s.
double leftoverOf(const Action& a) {
    auto* interval = dynamic_cast<const ActionInterval*>(&a);
    if (!interval) return 0;
    return std::max(0.0, interval->getElapsed() - interval->getDuration());
}
} // namespace

// --- moves -------------------------------------------------------------------

std::shared_ptr<MoveTo> MoveTo::create(float d, Vec2 p) {
    return make<MoveTo>(d, p);
}
void MoveTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Read when the action starts, not when it is created, so a move placed later in a sequence
    // sets out from where the earlier members left the node.
    start_ = target->getPosition();
}
void MoveTo::update(float t) {
    if (target_) target_->setPosition(start_ + (end_ - start_) * t);
}
ActionPtr MoveTo::clone() const {
    return create(duration_, end_);
}

std::shared_ptr<MoveBy> MoveBy::create(float d, Vec2 delta) {
    return make<MoveBy>(d, delta);
}
void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}
void MoveBy::update(float t) {
    // Computed from start_ each time rather than added to the current position, so rounding does
    // not pile up. Two position actions running on one node therefore do not add up: the last to
    // write wins. Under a repeat, each round begins where the last one ended.
    if (target_) target_->setPosition(start_ + delta_ * t);
}
ActionPtr MoveBy::clone() const {
    return create(duration_, delta_);
}
ActionPtr MoveBy::reverse() const {
    return create(duration_, delta_ * -1.0f);
}

std::shared_ptr<BezierTo> BezierTo::create(float d, const BezierConfig& c) {
    return make<BezierTo>(d, c);
}
void BezierTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}
void BezierTo::update(float t) {
    if (!target_) return;
    float u = 1 - t;
    // The four weights sum to 1; at t = 0.5 they are 0.125, 0.375, 0.375 and 0.125. At t = 1 only
    // d is left, so the node lands on endPosition. Control points and end are positions like
    // start_, not offsets from it.
    float a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
    Vec2 p = start_ * a + config_.controlPoint1 * b + config_.controlPoint2 * c + config_.endPosition * d;
    target_->setPosition(p);
}
ActionPtr BezierTo::clone() const {
    return create(duration_, config_);
}

// --- scale, fade, blink, delay -----------------------------------------------

std::shared_ptr<ScaleTo> ScaleTo::create(float d, float s) {
    return make<ScaleTo>(d, s, s);
}
std::shared_ptr<ScaleTo> ScaleTo::create(float d, float sx, float sy) {
    return make<ScaleTo>(d, sx, sy);
}
void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
}
void ScaleTo::update(float t) {
    if (target_) target_->setScale(startX_ + (endX_ - startX_) * t, startY_ + (endY_ - startY_) * t);
}
ActionPtr ScaleTo::clone() const {
    return create(duration_, endX_, endY_);
}

std::shared_ptr<FadeTo> FadeTo::create(float d, std::uint8_t o) {
    return make<FadeTo>(d, o);
}
void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getOpacity();
}
void FadeTo::update(float t) {
    if (!target_) return;
    float v = static_cast<float>(start_) + (static_cast<float>(end_) - static_cast<float>(start_)) * t;
    // Rounds to the nearest step: fading 255 to 0 gives 127.5 at half time, set as 128. The clamp
    // keeps the cast in range should t leave 0..1.
    target_->setOpacity(static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 255.0f))));
}
ActionPtr FadeTo::clone() const {
    return create(duration_, end_);
}

std::shared_ptr<Blink> Blink::create(float d, int blinks) {
    return make<Blink>(d, blinks);
}
void Blink::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    originalVisible_ = target->isVisible();
}
void Blink::update(float t) {
    if (!target_) return;
    // The end is handled apart because the slice formula would hide the node there: with 2 blinks,
    // fmod(1, 0.5) is 0, which falls in the hidden half.
    if (t >= 1.0f) {
        target_->setVisible(originalVisible_);
        return;
    }
    // Each blink is one slice: hidden in its first half, shown in its second.
    float slice = 1.0f / static_cast<float>(blinks_);
    // With 2 blinks a slice is 0.5: t = 0.2 is hidden, t = 0.3 shown, and t = 0.6 leaves m = 0.1,
    // hidden again.
    float m = std::fmod(t, slice);
    target_->setVisible(m > slice * 0.5f);
}
void Blink::stop() {
    // A blink cut short in a hidden half must not leave the node hidden. This comes before the
    // base stop, which clears target_.
    if (target_) target_->setVisible(originalVisible_);
    ActionInterval::stop();
}
ActionPtr Blink::clone() const {
    return create(duration_, blinks_);
}

std::shared_ptr<DelayTime> DelayTime::create(float d) {
    return make<DelayTime>(d);
}
ActionPtr DelayTime::clone() const {
    return create(duration_);
}

// --- sequence ----------------------------------------------------------------

std::shared_ptr<Sequence> Sequence::create(std::vector<ActionPtr> actions) {
    auto s = make<Sequence>();
    // Null members are dropped here, since the loops below and the later steps use each member
    // unchecked.
    actions.erase(std::remove(actions.begin(), actions.end(), nullptr), actions.end());
    // Endless members have a negative duration and count as 0, so 0.5 s, a call-back and an
    // endless repeat total 0.5 s.
    float total = 0;
    for (auto& a : actions)
        total += std::max(0.0f, a->getDuration());
    s->actions_ = std::move(actions);
    s->duration_ = total;
    return s;
}

void Sequence::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    current_ = 0;
    startCurrent();
}

// The members are named by plain pointers: the sequence owns them and never
// changes its list, and it is alive while it steps (its node, or the action
// holding it, keeps it to the end of the step even when a call-back stops
// it), so no member can go while it runs.
void Sequence::startCurrent() {
    // Runs on through all members that finish at once: two call-backs before a move both run here,
    // then the move is started and waits for the next step. A call-back may stop the whole
    // sequence, which clears target_, so stopped_ is checked before going on to another member.
    while (current_ < actions_.size() && !stopped_) {
        Action* a = actions_[current_].get();
        a->startWithTarget(target_);
        if (stopped_) return;
        // Instants and zero-length members happen now, in the same frame.
        if (a->getDuration() == 0) a->step(0);
        if (stopped_ || !a->isDone()) return;
        a->stop();
        ++current_;
    }
}

void Sequence::step(float dt) {
    if (stopped_ || current_ >= actions_.size()) return;
    Action* a = actions_[current_].get();
    a->step(dt);
    if (stopped_) return;
    // Time past the end of the finished member is not handed on; the next one starts from zero and
    // first advances on the following step.
    if (a->isDone()) {
        a->stop();
        ++current_;
        startCurrent();
    }
}

void Sequence::stop() {
    // Only the current member can be under way: earlier ones were stopped as they finished, later
    // ones have not started.
    if (current_ < actions_.size() && !actions_[current_]->wasStopped()) actions_[current_]->stop();
    Action::stop();
}

ActionPtr Sequence::clone() const {
    // Members hold the state of their own run, such as start values and progress, so a copy needs
    // its own members.
    std::vector<ActionPtr> copies;
    for (auto& a : actions_)
        copies.push_back(a->clone());
    return create(std::move(copies));
}

// --- spawn -------------------------------------------------------------------

std::shared_ptr<Spawn> Spawn::create(std::vector<ActionPtr> actions) {
    auto s = make<Spawn>();
    actions.erase(std::remove(actions.begin(), actions.end(), nullptr), actions.end());
    // Starting from 0 leaves endless members out: a 0.5 s move beside an endless repeat gives 0.5
    // s, although isDone still waits for every member.
    float longest = 0;
    for (auto& a : actions)
        longest = std::max(longest, a->getDuration());
    s->actions_ = std::move(actions);
    s->duration_ = longest;
    return s;
}

void Spawn::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    // Every member is started before the first instant one is stepped, so the others read their
    // start values before a call-back can alter the node. Starting a nested sequence can already
    // run call-backs, hence the check for a stop in this loop too.
    for (auto& a : actions_) {
        a->startWithTarget(target);
        if (stopped_) return;
    }
    // Instant members happen at once.
    for (auto& a : actions_) {
        if (a->getDuration() == 0) a->step(0);
        if (stopped_) return;
    }
}

void Spawn::step(float dt) {
    // Plain pointers, as in Sequence: the spawn owns its unchanging list.
    for (std::size_t i = 0; i < actions_.size() && !stopped_; ++i) {
        Action* a = actions_[i].get();
        // A finished member is left alone while longer ones go on, so an instant one does not act
        // twice.
        if (!a->isDone()) a->step(dt);
    }
}

bool Spawn::isDone() const {
    if (stopped_) return true;
    for (auto& a : actions_)
        if (!a->isDone()) return false;
    return true;
}

void Spawn::stop() {
    // Members that finished early were not stopped then, unlike in Sequence, so they are released
    // here with the rest.
    for (auto& a : actions_)
        if (!a->wasStopped()) a->stop();
    Action::stop();
}

ActionPtr Spawn::clone() const {
    std::vector<ActionPtr> copies;
    for (auto& a : actions_)
        copies.push_back(a->clone());
    return create(std::move(copies));
}

// --- repeats -----------------------------------------------------------------

std::shared_ptr<Repeat> Repeat::create(ActionPtr action, unsigned times) {
    auto r = make<Repeat>();
    r->inner_ = std::move(action);
    r->times_ = times;
    // Three rounds of 0.5 s give 1.5 s; an endless inner action keeps the product negative.
    r->duration_ = r->inner_ ? r->inner_->getDuration() * static_cast<float>(times) : 0;
    return r;
}

void Repeat::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    done_ = 0;
    if (inner_ && times_ > 0)
        inner_->startWithTarget(target);
    else
        done_ = times_;
}

void Repeat::step(float dt) {
    if (stopped_ || done_ >= times_) return;
    inner_->step(dt);
    if (stopped_ || !inner_->isDone()) return;
    // At most one round is counted per step, so a call-back repeated 3 times takes three steps.
    ++done_;
    if (done_ >= times_) return;
    // The time past the end of one round carries into the next.
    double leftover = leftoverOf(*inner_);
    // The leftover is read before this restart because elapsed time counts from the start. A 0.5 s
    // round that reached 0.52 s gives the next one 0.02 s at once.
    inner_->stop();
    inner_->startWithTarget(target_);
    if (leftover > kTimeEpsilon) inner_->step(static_cast<float>(leftover));
}

void Repeat::stop() {
    if (inner_ && !inner_->wasStopped()) inner_->stop();
    Action::stop();
}

ActionPtr Repeat::clone() const {
    return create(inner_ ? inner_->clone() : nullptr, times_);
}

std::shared_ptr<RepeatForever> RepeatForever::create(ActionPtr action) {
    auto r = make<RepeatForever>();
    r->inner_ = std::move(action);
    // Being non-zero, this also keeps Sequence and Spawn from giving it the zero-length step meant
    // for instant members.
    r->duration_ = -1;
    return r;
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    if (inner_) inner_->startWithTarget(target);
}

void RepeatForever::step(float dt) {
    if (stopped_ || !inner_) return;
    inner_->step(dt);
    // One restart per step at most, so an inner action of zero length runs once per step instead
    // of looping here without end.
    if (stopped_ || !inner_->isDone()) return;
    double leftover = leftoverOf(*inner_);
    inner_->stop();
    inner_->startWithTarget(target_);
    if (leftover > kTimeEpsilon) inner_->step(static_cast<float>(leftover));
}

void RepeatForever::stop() {
    if (inner_ && !inner_->wasStopped()) inner_->stop();
    Action::stop();
}

ActionPtr RepeatForever::clone() const {
    return create(inner_ ? inner_->clone() : nullptr);
}

// --- call-backs --------------------------------------------------------------

std::shared_ptr<CallFunc> CallFunc::create(std::function<void()> fn) {
    auto c = make<CallFunc>();
    c->fn_ = std::move(fn);
    return c;
}
void CallFunc::execute() {
    if (fn_) fn_();
}
ActionPtr CallFunc::clone() const {
    return create(fn_);
}

std::shared_ptr<CallFuncN> CallFuncN::create(std::function<void(Node*)> fn) {
    auto c = make<CallFuncN>();
    c->fn_ = std::move(fn);
    return c;
}
void CallFuncN::execute() {
    // A stopped action has no target, and the function is then not called.
    if (fn_ && target_) fn_(target_);
}
ActionPtr CallFuncN::clone() const {
    return create(fn_);
}

std::shared_ptr<CallFuncND> CallFuncND::create(std::function<void(Node*, const std::any&)> fn,
                                               std::any datum) {
    auto c = make<CallFuncND>();
    c->fn_ = std::move(fn);
    c->datum_ = std::move(datum);
    return c;
}
void CallFuncND::execute() {
    if (fn_ && target_) fn_(target_, datum_);
}
ActionPtr CallFuncND::clone() const {
    // Copying the std::any copies the value it holds; if that is a plain pointer, both actions
    // refer to the same object.
    return create(fn_, datum_);
}

std::shared_ptr<RemoveSelf> RemoveSelf::create() {
    return make<RemoveSelf>();
}
void RemoveSelf::execute() {
    // During a manager pass the removed node is kept alive until the pass ends, so the sequence
    // holding this action can finish its step.
    if (target_) target_->removeFromParent();
}
ActionPtr RemoveSelf::clone() const {
    return create();
}

} // namespace engine
