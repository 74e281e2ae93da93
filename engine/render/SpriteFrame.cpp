// SpriteFrame: construction of frames from textures.
#include "engine/render/SpriteFrame.h"

namespace engine {

std::shared_ptr<SpriteFrame> SpriteFrame::create(const std::string& textureFile, const Rect& rect) {
    return createWithTexture(TextureCache::shared().addImage(textureFile), rect);
}

std::shared_ptr<SpriteFrame> SpriteFrame::createWithTexture(std::shared_ptr<Texture> texture,
                                                            const Rect& rect, bool rotated, Vec2 offset,
                                                            Size originalSize) {
    auto frame = std::make_shared<SpriteFrame>();
    frame->texture_ = std::move(texture);
    frame->rect_ = rect;
    frame->rotated_ = rotated;
    frame->offset_ = offset;
    frame->originalSize_ = (originalSize.width > 0 && originalSize.height > 0) ? originalSize : rect.size;
    return frame;
}

} // namespace engine
