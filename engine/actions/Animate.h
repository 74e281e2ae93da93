// Animation and Animate: frame-by-frame animation of a sprite. An Animate shows
// its first frame the moment it starts, frame i from i × delay on, and ends
// after frames × delay × loops, leaving its last frame shown.
#pragma once

#include "engine/actions/Action.h"
#include "engine/render/SpriteFrame.h"

#include <memory>
#include <vector>

namespace engine {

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

  private:
    void show(int index);
    std::shared_ptr<Animation> animation_;
    int shown_ = -1;
};

} // namespace engine
