// Fighter: the body, facing, arc, attack and effect shared by heroes and enemies.
#include "fighters/Fighter.h"

#include "engine/director/Director.h"

#include <algorithm>

namespace {
constexpr const char* kBlankPicture = "emptySprite.png";
} // namespace

Fighter::Fighter() = default;
Fighter::~Fighter() = default;

engine::Size Fighter::captureVisibleSize() {
    const engine::Size visible = engine::Director::shared().getVisibleSize();
    visibleWidth = visible.width;
    visibleHeight = visible.height;
    return visible;
}

void Fighter::setFacing(bool left) {
    // The flag is kept even without a body, but a body made later is not mirrored until the next
    // call.
    isFaceLeft = left;
    if (body) body->setFlippedX(left);
}

void Fighter::effectEnd(engine::Node* node) {
    if (node) node->removeFromParent();
}

int Fighter::hitEntryShownOf(std::span<const std::shared_ptr<engine::SpriteFrame>> slots,
                             bool acceptPassed) const {
    if (!body) return 0;
    auto shown = [&](const std::shared_ptr<engine::SpriteFrame>& frame, bool orPassed) {
        if (!frame) return false;
        if (body->getSpriteFrame() == frame) return true;
        if (!orPassed) return false;
        const auto& passed = body->framesPassedThisFrame();
        return std::find(passed.begin(), passed.end(), frame) != passed.end();
    };
    // The frame on display wins over one passed by, whatever the slot order. With slots {A, B}, B
    // showing and A passed this frame, the result is 2; a single combined pass would give 1.
    for (std::size_t k = 0; k < slots.size(); ++k)
        if (shown(slots[k], false)) return static_cast<int>(k) + 1;
    if (!acceptPassed) return 0;
    for (std::size_t k = 0; k < slots.size(); ++k)
        if (shown(slots[k], true)) return static_cast<int>(k) + 1;
    return 0;
}

void Fighter::throwAlongArc(const std::shared_ptr<engine::Node>& node, engine::Vec2 from, engine::Vec2 to,
                            float rise, float duration) {
    // The first control point equals `from`, so the curve stays below `rise`: between two points
    // of equal height it peaks at 4/9 of it, 40 units for a rise of 90.
    FighterAnimation::runArc(node, from, to, rise, duration);
}

void Fighter::playAttackFrames(const FighterAnimation::FrameList& frames, std::span<const int> hits,
                               std::span<std::shared_ptr<engine::SpriteFrame>> slots, float delay,
                               std::function<void()> then) {
    // The slots must take their frames from the very list that is played, because hitEntryShownOf
    // compares frame objects, not names.
    FighterAnimation::fillHitFrames(frames, hits, slots);
    auto action = FighterAnimation::playOnce(frames, delay, std::move(then));
    // Nothing here clears the flag; that is left to `then`, which runs even when the list is
    // empty.
    isBusy = true;
    if (action) body->runAction(action);
}

void Fighter::showEffect(const FighterAnimation::FrameList& frames, float delay, float scale, float ahead,
                         float up) {
    const engine::Vec2 at = body->getPosition();
    // With the body at x 300 and `ahead` 40, the effect stands at 340 facing right and at 260
    // facing left.
    playEffectOn(*this, {at.x + (isFaceLeft ? -ahead : ahead), at.y + up}, scale, frames, delay);
}

void Fighter::playEffectOn(engine::Node& parent, engine::Vec2 at, float scale,
                           const FighterAnimation::FrameList& frames, float delay) {
    auto sprite = engine::Sprite::create(kBlankPicture);
    sprite->setFlippedX(isFaceLeft);
    sprite->setPosition(at.x, at.y);
    sprite->setScale(scale);
    parent.addChild(sprite);
    auto action = FighterAnimation::playOnce(
        frames, delay, FighterAnimation::whileAlive<Fighter>(*this, sprite, &Fighter::effectEnd));
    // effectEnd removes the sprite but leaves this flag set, so the action that goes with the
    // effect has to clear it.
    isBusy = true;
    if (action) sprite->runAction(action);
}
