// Sprite: picture and frame display.
#include "engine/scene/Sprite.h"

#include "engine/render/DrawList.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Screen.h"

namespace engine {

// Shows a rectangle of a texture as the node's picture. The picture setters lead to
// setSpriteFrame() with a shared frame, which copies the frame's texture and geometry into the
// fields draw() reads; setTextureRect() then replaces the geometry but keeps the texture. Apart
// from this, a sprite keeps a list of frames passed, valid for one screen frame number.
std::shared_ptr<Sprite> Sprite::create() {
    return makeNode<Sprite>();
}

std::shared_ptr<Sprite> Sprite::create(const std::string& pictureFile) {
    auto s = makeNode<Sprite>();
    s->setTexture(pictureFile);
    return s;
}

std::shared_ptr<Sprite> Sprite::createWithSpriteFrameName(const std::string& frameName) {
    auto s = makeNode<Sprite>();
    s->setSpriteFrame(frameName);
    return s;
}

std::shared_ptr<Sprite> Sprite::createWithSpriteFrame(const std::shared_ptr<SpriteFrame>& frame) {
    auto s = makeNode<Sprite>();
    s->setSpriteFrame(frame);
    return s;
}

void Sprite::setSpriteFrame(const std::shared_ptr<SpriteFrame>& frame) {
    // A null frame changes nothing: the former picture and content size stay.
    if (!frame) return;
    frame_ = frame;
    texture_ = frame->getTexture();
    rect_ = frame->getRect();
    pixelRect_ = frame->getRectInPixels();
    factor_ = frame->getResolutionFactor();
    rotated_ = frame->isRotated();
    offset_ = frame->getOffset();
    // The untrimmed size, so layout ignores the trimming; draw() places the smaller rect_ inside
    // it.
    setContentSize(frame->getOriginalSize());
}

const std::vector<std::shared_ptr<SpriteFrame>>& Sprite::framesPassedThisFrame() const {
    static const std::vector<std::shared_ptr<SpriteFrame>> none;
    // Nothing clears the list when a frame ends; an outdated stamp makes it read as empty.
    return passedStamp_ == screen::frameNumber() ? passed_ : none;
}

void Sprite::noteFramePassed(const std::shared_ptr<SpriteFrame>& frame) {
    if (!frame) return;
    const unsigned long now = screen::frameNumber();
    if (passedStamp_ != now) {
        passedStamp_ = now;
        // Most steps show the frame the last one ended on: the list stays
        // as it is then (no reference let go and taken again).
        if (passed_.size() == 1 && passed_.front() == frame) return;
        passed_.clear();
    }
    // Only a repeat in a row is dropped: A, A, B, A is kept as A, B, A.
    if (passed_.empty() || passed_.back() != frame) passed_.push_back(frame);
}

void Sprite::setSpriteFrame(const std::string& frameName) {
    setSpriteFrame(SpriteFrameCache::shared().getSpriteFrameByName(frameName));
}

void Sprite::setTexture(const std::string& pictureFile) {
    auto texture = TextureCache::shared().addImage(pictureFile);
    const Rect whole(0, 0, static_cast<float>(texture->pixelsWide()),
                     static_cast<float>(texture->pixelsHigh()));
    setSpriteFrame(
        SpriteFrame::createWithTexture(texture, whole, false, {}, {}, texture->resolutionFactor()));
}

void Sprite::setTextureRect(const Rect& rect) {
    rect_ = rect;
    // Uses the factor of the last frame set, so the picture must be set first. At factor 2, a 10 x
    // 20 rect at (5, 0) reads 20 x 40 pixels at (10, 0).
    pixelRect_ = Rect(rect.origin.x * factor_, rect.origin.y * factor_, rect.size.width * factor_,
                      rect.size.height * factor_);
    rotated_ = false;
    offset_ = {};
    setContentSize(rect.size);
}

void Sprite::draw(DrawList& list, const Transform& nodeToWorld, std::uint8_t opacity) {
    if (!texture_) return;
    // The trimmed picture's size on screen is its design size; the texture
    // supplies pixelRect_, however many pixels that is.
    const float w = rect_.size.width, h = rect_.size.height;
    if (w <= 0 || h <= 0) return;
    // Where the trimmed picture sits inside the untrimmed content rectangle.
    float x0 = (contentSize_.width - w) * 0.5f + offset_.x;
    float y0 = (contentSize_.height - h) * 0.5f + offset_.y;
    // Mirrors the trimmed margins too: content 100 wide, w 60 and offset 10 give x0 = 30, flipped
    // 100 - 90 = 10.
    if (flippedX_) x0 = contentSize_.width - (x0 + w);
    if (flippedY_) y0 = contentSize_.height - (y0 + h);
    Rect target = nodeToWorld.applyRect(Rect(x0, y0, w, h));
    // A negative axis in the transform mirrors as well, so two mirrorings cancel out.
    bool flipX = flippedX_ != (nodeToWorld.a < 0);
    bool flipY = flippedY_ != (nodeToWorld.d < 0);
    list.addQuad(texture_.get(), pixelRect_, rotated_, target, flipX, flipY, opacity, color_);
}

} // namespace engine
