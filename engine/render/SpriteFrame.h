// SpriteFrame: one picture of a sprite sheet — a rectangle of a texture, maybe
// rotated, maybe trimmed, with the size the picture had before trimming. The
// texture may hold the picture at a resolution factor (2 = twice as many pixels
// each way): the rectangle is kept in texture pixels for drawing, while the
// offset, the original size and getRect() are in the picture's design units
// (pixels ÷ factor), the units the game places and sizes sprites in.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/render/Texture.h"

#include <memory>
#include <string>

namespace engine {

class SpriteFrame {
  public:
    // A frame of a whole picture file, or of a rectangle of it in the picture's
    // design units (y down from its top-left; at the file's own resolution factor).
    static std::shared_ptr<SpriteFrame> create(const std::string& textureFile, const Rect& rect);
    // A frame of `texture`: `rectInPixels` in texture pixels from its top-left,
    // in the picture's own (unrotated) orientation; `offset` and `originalSize`
    // in design units (an empty original size: the rectangle's own);
    // `resolutionFactor` texture pixels per design unit (not above 0: 1).
    static std::shared_ptr<SpriteFrame> createWithTexture(std::shared_ptr<Texture> texture,
                                                          const Rect& rectInPixels, bool rotated = false,
                                                          Vec2 offset = {}, Size originalSize = {},
                                                          float resolutionFactor = 1);

    const std::shared_ptr<Texture>& getTexture() const { return texture_; }
    // The rectangle in the picture's design units: its size is the size the
    // trimmed picture is shown at.
    Rect getRect() const;
    // The rectangle in texture pixels, from the texture's top-left, in the
    // picture's own (unrotated) orientation: a rotated frame occupies h × w.
    const Rect& getRectInPixels() const { return rectInPixels_; }
    // Texture pixels per design unit.
    float getResolutionFactor() const { return factor_; }
    bool isRotated() const { return rotated_; }
    // Centre of the trimmed picture relative to the centre of the original,
    // design units, y up.
    Vec2 getOffset() const { return offset_; }
    // Size of the picture before trimming, design units: the content size of a
    // sprite showing it.
    Size getOriginalSize() const { return originalSize_; }
    void setName(std::string n) { name_ = std::move(n); }
    const std::string& getName() const { return name_; }

  private:
    std::shared_ptr<Texture> texture_;
    Rect rectInPixels_; // texture pixels, picture orientation
    float factor_ = 1;  // texture pixels per design unit
    bool rotated_ = false;
    Vec2 offset_;       // design units, y up
    Size originalSize_; // design units
    std::string name_;
};

} // namespace engine
