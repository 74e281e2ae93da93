// Action: interval and instant timing.
#include "engine/actions/Action.h"

#include <algorithm>

namespace engine {

// Turns frame times into progress: a negative duration counts as 0, and an interval without
// duration gets update(1) at its first step.
ActionInterval::ActionInterval(float duration) {
    duration_ = std::max(0.0f, duration);
}

void ActionInterval::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    elapsed_ = 0;
}

void ActionInterval::step(float dt) {
    if (stopped_) return;
    elapsed_ += dt;
    float t = duration_ > 0 ? static_cast<float>(std::min(1.0, elapsed_ / duration_)) : 1.0f;
    // Uses the same slack as isDone, so the step that finishes an action also delivers exactly 1.
    if (duration_ > 0 && elapsed_ + kTimeEpsilon >= duration_) t = 1.0f;
    update(t);
}

bool ActionInterval::isDone() const {
    return stopped_ || elapsed_ + kTimeEpsilon >= duration_;
}

void ActionInstant::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    done_ = false;
}

void ActionInstant::step(float) {
    if (done_ || stopped_) return;
    // Set before execute, so a nested step cannot run it twice.
    done_ = true;
    execute();
}

} // namespace engine
