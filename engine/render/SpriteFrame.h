// SpriteFrame: one picture of a sprite sheet — a rectangle of a texture, maybe
// rotated, maybe trimmed, with the size the picture had before trimming.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/render/Texture.h"

#include <memory>
#include <string>

namespace engine {

class SpriteFrame {
  public:
    // A frame of a whole picture file, or of a rectangle (pixels, y down from
    // the top-left of the texture) of it.
    static std::shared_ptr<SpriteFrame> create(const std::string& textureFile, const Rect& rect);
    static std::shared_ptr<SpriteFrame> createWithTexture(std::shared_ptr<Texture> texture, const Rect& rect,
                                                          bool rotated = false, Vec2 offset = {},
                                                          Size originalSize = {});

    const std::shared_ptr<Texture>& getTexture() const { return texture_; }
    // Rectangle in the texture, pixels from its top-left, in the picture's own
    // (unrotated) orientation: for a rotated frame the texture holds it as h × w.
    const Rect& getRect() const { return rect_; }
    bool isRotated() const { return rotated_; }
    // Centre of the trimmed picture relative to the centre of the original, y up.
    Vec2 getOffset() const { return offset_; }
    // Size of the picture before trimming: the content size of a sprite showing it.
    Size getOriginalSize() const { return originalSize_; }
    void setName(std::string n) { name_ = std::move(n); }
    const std::string& getName() const { return name_; }

  private:
    std::shared_ptr<Texture> texture_;
    Rect rect_;
    bool rotated_ = false;
    Vec2 offset_;
    Size originalSize_;
    std::string name_;
};

} // namespace engine
