// Animation and Animate: frame-by-frame animation of a sprite. An Animate shows
// its first frame the moment it starts, frame i from i × delay on, and ends
// after frames × delay × loops, leaving its last frame shown.
//
// A step longer than a frame's delay (0.03 s frames stepped at 1/30 s) jumps
// over frames that are then never drawn. So each update records every frame
// whose display time began in it, in play order, and hands them to the
// sprite, which gathers them for the director frame (Sprite::
// framesPassedThisFrame): a blow that lands on a given frame can be tested
// against every frame the animation went through, not only the one drawn.
#pragma once

#include "engine/actions/Action.h"
#include "engine/render/SpriteFrame.h"

#include <memory>
#include <vector>

namespace engine {

class Sprite;

class Animation {
  public:
    // `loops` rounds of the frames; each frame shows for `delayPerUnit` seconds.
    static std::shared_ptr<Animation> createWithSpriteFrames(std::vector<std::shared_ptr<SpriteFrame>> frames,
                                                             float delayPerUnit, unsigned loops = 1);
    const std::vector<std::shared_ptr<SpriteFrame>>& getFrames() const { return frames_; }
    float getDelayPerUnit() const { return delay_; }
    unsigned getLoops() const { return loops_; }
    void setLoops(unsigned loops) { loops_ = loops; }
    // Seconds of one round.
    float getDuration() const { return delay_ * static_cast<float>(frames_.size()); }

  private:
    std::vector<std::shared_ptr<SpriteFrame>> frames_;
    float delay_ = 0.1f;
    unsigned loops_ = 1;
};

class Animate : public ActionInterval {
  public:
    static std::shared_ptr<Animate> create(std::shared_ptr<Animation> animation);
    explicit Animate(std::shared_ptr<Animation> animation);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    ActionPtr clone() const override;
    const std::shared_ptr<Animation>& getAnimation() const { return animation_; }
    // Index of the frame on display, or −1 before the start.
    int currentFrameIndex() const { return shown_; }
    // Indices of the frames whose display time began during the latest update
    // (at the start: frame 0), in play order, ending with the frame now shown;
    // when no new frame began, just the frame still shown. At most one round
    // of the frames, however long the step.
    const std::vector<int>& framesPassedInLastUpdate() const { return passed_; }

  private:
    void show(int index);
    // Gives the sprite the frames of `passed_`.
    void reportPassed();
    std::shared_ptr<Animation> animation_;
    int shown_ = -1;
    long slot_ = -1;          // frame slot reached, counted over all loops (−1 before the start)
    std::vector<int> passed_; // see framesPassedInLastUpdate
    // The target as a sprite (null for another kind), found once at the
    // start: an animation shows a frame on most steps of a battle.
    Sprite* sprite_ = nullptr;
    // The sprite while the action is bound to it, or null.
    Sprite* boundSprite() const { return target_ ? sprite_ : nullptr; }
};

} // namespace engine
