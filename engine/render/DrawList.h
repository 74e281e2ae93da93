// DrawList: what one visit of the scene graph asks to draw, in order, as
// axis-aligned textured quads already mapped to pixels; then issued to an SDL
// renderer in one pass. Building the list touches no pixels, so the scene
// graph's own cost can be measured apart from rasterising.
#pragma once

#include "engine/base/Geometry.h"

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace engine {

class Texture;

struct DrawCommand {
    Texture* texture = nullptr; // alive for the frame: the tree holds it
    SDL_Rect source{};          // texture pixels, as stored (rotated frames are h × w)
    SDL_FRect target{};         // screen pixels, y down, before rotation
    double angle = 0;           // degrees clockwise: −90 turns a rotated frame upright
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    std::uint8_t alpha = 255;
    Color3B color;
};

class DrawList {
  public:
    // Design units → pixels: pixel = design × scale, y flipped inside pixelHeight.
    void begin(float scale, float pixelHeight);
    // A picture `source` (texture pixels, top-left origin, picture orientation)
    // drawn over `target` (design units, world space).
    void addQuad(Texture* texture, const Rect& source, bool rotated, const Rect& target, bool flipX,
                 bool flipY, std::uint8_t alpha, Color3B color);
    void submit(SDL_Renderer* renderer) const;
    const std::vector<DrawCommand>& commands() const { return commands_; }
    std::size_t size() const { return commands_.size(); }
    float scale() const { return scale_; }
    float pixelHeight() const { return pixelHeight_; }

  private:
    std::vector<DrawCommand> commands_;
    float scale_ = 1;
    float pixelHeight_ = 640;
};

} // namespace engine
