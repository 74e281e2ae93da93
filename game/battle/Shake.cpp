// Shake: random jolts around (0, 0) for a short time; fgRangeRand on lrand48.
#include "battle/Shake.h"

#include "engine/scene/Node.h"

#include <cstdlib>

namespace {
// lrand48 yields a non-negative 31-bit value; this scales it into [0, 1).
constexpr double kLrand48Scale = 1.0 / 2147483648.0; // 2⁻³¹
} // namespace

float fgRangeRand(float min, float max) {
    double r = static_cast<double>(lrand48()) * kLrand48Scale;
    return static_cast<float>(min + (max - min) * r);
}

std::shared_ptr<Shake> Shake::create(float duration, float strength) {
    return create(duration, strength, strength);
}

std::shared_ptr<Shake> Shake::create(float duration, float strengthX, float strengthY) {
    return std::make_shared<Shake>(duration, strengthX, strengthY);
}

Shake::Shake(float duration, float strengthX, float strengthY)
    : ActionInterval(duration), strengthX_(strengthX), strengthY_(strengthY) {}

engine::ActionPtr Shake::clone() const {
    return create(duration_, strengthX_, strengthY_);
}

engine::ActionPtr Shake::reverse() const {
    return create(duration_, -strengthX_, -strengthY_);
}

void Shake::update(float) {
    if (!target_) return;
    float dx = fgRangeRand(-strengthX_, strengthX_);
    float dy = fgRangeRand(-strengthY_, strengthY_);
    target_->setPosition(dx, dy);
}

void Shake::stop() {
    // Back at (0, 0), not the target's position at start: see the header.
    if (target_) target_->setPosition(0, 0);
    ActionInterval::stop();
}
