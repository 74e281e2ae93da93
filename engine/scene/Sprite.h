// Sprite: a node showing a picture file (through the texture cache) or a named
// frame (through the sprite-frame cache). Its content size is the frame's
// original, untrimmed size in design units, whatever resolution factor the
// picture is drawn at (a factor-2 texture holds twice the pixels each way and
// shows at the same size, only sharper). Mirroring on x flips the sprite's own picture only;
// its children keep their places. The frame on display is the very frame object
// last set, so frames compare by identity.
#pragma once

#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Sprite : public Node {
  public:
    // An empty sprite: draws nothing until a frame or texture is set.
    static std::shared_ptr<Sprite> create();
    // A picture file; a missing one shows the checkered placeholder (logged once).
    static std::shared_ptr<Sprite> create(const std::string& pictureFile);
    // A frame of a loaded sheet; a missing name gives an empty sprite (logged).
    static std::shared_ptr<Sprite> createWithSpriteFrameName(const std::string& frameName);
    static std::shared_ptr<Sprite> createWithSpriteFrame(const std::shared_ptr<SpriteFrame>& frame);

    void setSpriteFrame(const std::shared_ptr<SpriteFrame>& frame);
    void setSpriteFrame(const std::string& frameName);
    // The frame on display (null for an empty sprite).
    const std::shared_ptr<SpriteFrame>& getSpriteFrame() const { return frame_; }
    bool isFrameDisplayed(const SpriteFrame* frame) const { return frame && frame_.get() == frame; }

    // Every frame a frame animation (Animate) on this sprite showed or passed
    // over in the current director frame, in play order, ending with the
    // frame it shows now; empty when no animation advanced on the sprite in
    // this frame. Frames are the very objects of the animation (compare by
    // identity). Missing frames of an animation are not in it.
    const std::vector<std::shared_ptr<SpriteFrame>>& framesPassedThisFrame() const;
    // Animate's report of one frame it showed or passed over (the same frame
    // twice in a row counts once).
    void noteFramePassed(const std::shared_ptr<SpriteFrame>& frame);

    // Shows a whole picture file.
    void setTexture(const std::string& pictureFile);
    const std::shared_ptr<Texture>& getTexture() const { return texture_; }
    // Shows a rectangle (the picture's design units from its top-left: texture
    // pixels ÷ resolution factor) of the current texture, untrimmed; the
    // content size becomes the rectangle's size.
    void setTextureRect(const Rect& rect);
    const Rect& getTextureRect() const { return rect_; }

    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    bool isFlippedX() const { return flippedX_; }
    void setFlippedY(bool flipped) { flippedY_ = flipped; }
    bool isFlippedY() const { return flippedY_; }

    void draw(DrawList& list, const Transform& nodeToWorld, std::uint8_t opacity) override;

  private:
    std::shared_ptr<SpriteFrame> frame_;
    std::shared_ptr<Texture> texture_;
    Rect rect_;        // design units of the picture, picture orientation
    Rect pixelRect_;   // the same rectangle in texture pixels
    float factor_ = 1; // texture pixels per design unit
    bool rotated_ = false;
    Vec2 offset_; // trimmed picture's centre from the content centre, y up
    bool flippedX_ = false;
    bool flippedY_ = false;
    // Frames passed in the director frame `passedStamp_` (the director's
    // frame counter); older ones are stale and dropped at the next report,
    // so nothing needs clearing every frame.
    std::vector<std::shared_ptr<SpriteFrame>> passed_;
    unsigned long passedStamp_ = ~0ul;
};

} // namespace engine
