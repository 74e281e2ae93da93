// Animate: frame selection from elapsed time.
#include "engine/actions/Animate.h"

#include "engine/scene/Sprite.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Turns elapsed time into a frame index and puts that frame on a sprite. The start shows and
// reports frame 0; each update then works out a slot counted over all loops, collects the slots
// begun since the last one, shows the newest and reports the collected frames to the sprite. The
// slot reached carries over between updates, so a start must come first to reset it.
std::shared_ptr<Animation> Animation::createWithSpriteFrames(std::vector<std::shared_ptr<SpriteFrame>> frames,
                                                             float delayPerUnit, unsigned loops) {
    auto a = std::make_shared<Animation>();
    // A missing frame (null) has nothing to show; it keeps its time slot, so
    // the frames after it stay on their beats.
    a->frames_ = std::move(frames);
    a->delay_ = delayPerUnit > 0 ? delayPerUnit : 0.0f;
    a->loops_ = loops;
    return a;
}

std::shared_ptr<Animate> Animate::create(std::shared_ptr<Animation> animation) {
    return std::make_shared<Animate>(std::move(animation));
}

// Four frames of 0.1 s with 2 loops last 0.8 s; a null animation lasts 0. The base is initialised
// before the move empties the parameter.
Animate::Animate(std::shared_ptr<Animation> animation)
    : ActionInterval(animation ? animation->getDuration() * static_cast<float>(animation->getLoops()) : 0),
      animation_(std::move(animation)) {}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    sprite_ = dynamic_cast<Sprite*>(target_);
    shown_ = -1;
    slot_ = 0;
    passed_.assign(1, 0);
    show(0);
    reportPassed();
}

void Animate::show(int index) {
    if (!animation_ || animation_->getFrames().empty() || index == shown_) return;
    // Recorded even when the frame is null, in which case the sprite keeps its earlier picture.
    shown_ = index;
    Sprite* sprite = boundSprite();
    const auto& frame = animation_->getFrames()[static_cast<std::size_t>(index)];
    if (sprite && frame) sprite->setSpriteFrame(frame);
}

void Animate::reportPassed() {
    Sprite* sprite = boundSprite();
    if (!sprite || !animation_) return;
    const auto& frames = animation_->getFrames();
    for (int index : passed_)
        if (index >= 0 && static_cast<std::size_t>(index) < frames.size())
            sprite->noteFramePassed(frames[static_cast<std::size_t>(index)]);
}

void Animate::update(float) {
    if (!animation_ || animation_->getFrames().empty()) return;
    const long count = static_cast<long>(animation_->getFrames().size());
    // Zero loops count as one round here, so the last slot is never negative.
    const long lastSlot = std::max<long>(1, animation_->getLoops()) * count - 1;
    // A finished action takes the last slot whatever the rounding of the elapsed time.
    long slot = lastSlot;
    if (!isDone()) {
        double delay = animation_->getDelayPerUnit();
        slot = delay > 0 ? static_cast<long>(std::floor((elapsed_ + kTimeEpsilon) / delay)) : 0;
        slot = std::min(slot, lastSlot);
    }
    // Every slot begun since the last update, at most one round of them.
    passed_.clear();
    // With 4 frames, going from slot 2 to 9 starts at max(3, 6) and gives frames 2, 3, 0, 1.
    for (long s = std::max(slot_ + 1, slot - count + 1); s <= slot; ++s)
        passed_.push_back(static_cast<int>(s % count));
    slot_ = std::max(slot_, slot);
    show(static_cast<int>(slot_ % count));
    if (passed_.empty()) passed_.push_back(shown_);
    reportPassed();
}

ActionPtr Animate::clone() const {
    return create(animation_);
}

} // namespace engine
