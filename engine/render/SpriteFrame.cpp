// SpriteFrame: construction of frames from textures, and their design-unit rectangle.
#include "engine/render/SpriteFrame.h"

#include <cmath>

namespace engine {

// Builds frames that store their rectangle in texture pixels and report it in design units. The
// file-based factory scales its rectangle up by the texture's factor and hands over to the general
// one, and getRect divides back: a width of 50 at factor 2 is stored as 100 and reported as 50.
std::shared_ptr<SpriteFrame> SpriteFrame::create(const std::string& textureFile, const Rect& rect) {
    std::shared_ptr<Texture> texture = TextureCache::shared().addImage(textureFile);
    const float k = texture->resolutionFactor();
    return createWithTexture(
        texture, Rect(rect.origin.x * k, rect.origin.y * k, rect.size.width * k, rect.size.height * k), false,
        {}, rect.size, k);
}

std::shared_ptr<SpriteFrame> SpriteFrame::createWithTexture(std::shared_ptr<Texture> texture,
                                                            const Rect& rectInPixels, bool rotated,
                                                            Vec2 offset, Size originalSize,
                                                            float resolutionFactor) {
    auto frame = std::make_shared<SpriteFrame>();
    frame->texture_ = std::move(texture);
    frame->rectInPixels_ = rectInPixels;
    // getRect divides by this value, so zero, negative, infinite and NaN factors are replaced by
    // 1.
    frame->factor_ = (resolutionFactor > 0 && std::isfinite(resolutionFactor)) ? resolutionFactor : 1;
    frame->rotated_ = rotated;
    frame->offset_ = offset;
    // getRect reads the rectangle and the factor, so both must be set before this fallback runs.
    frame->originalSize_ =
        (originalSize.width > 0 && originalSize.height > 0) ? originalSize : frame->getRect().size;
    return frame;
}

Rect SpriteFrame::getRect() const {
    const float k = factor_;
    return Rect(rectInPixels_.origin.x / k, rectInPixels_.origin.y / k, rectInPixels_.size.width / k,
                rectInPixels_.size.height / k);
}

} // namespace engine
