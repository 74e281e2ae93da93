// DrawList: what one visit of the scene graph asks to draw, in order, as
// axis-aligned textured quads already mapped to pixels; then issued to an SDL
// renderer in one pass. Building the list touches no pixels, so the scene
// graph's own cost can be measured apart from rasterising.
//
// The commands are in the engine's own plain types (laid out as SDL's
// rectangles and flip bits, so submitting copies them field for field), and
// the renderer is only named, so nodes and the game that draw through this
// header need no SDL header.
#pragma once

#include "engine/base/Geometry.h"

#include <cstdint>
#include <vector>

struct SDL_Renderer;

namespace engine {

class Texture;

// Texture pixels, top-left origin.
struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
};

// Screen pixels, top-left origin, y down.
struct ScreenRect {
    float x = 0, y = 0, w = 0, h = 0;
};

// Mirroring of a drawn quad (bits: the renderer's own flip values).
enum class QuadFlip : std::uint8_t { None = 0, Horizontal = 1, Vertical = 2, Both = 3 };

struct DrawCommand {
    Texture* texture = nullptr; // alive for the frame: the tree holds it
    PixelRect source;           // texture pixels, as stored (rotated frames are h × w)
    ScreenRect target;          // screen pixels, y down, before rotation
    double angle = 0;           // degrees clockwise: −90 turns a rotated frame upright
    QuadFlip flip = QuadFlip::None;
    std::uint8_t alpha = 255;
    Color3B color;
};

class DrawList {
  public:
    // Design units → pixels: pixel = origin + design × scale, y flipped inside
    // pixelHeight. With an `areaWidth` (a letterboxed screen: the game drawn
    // at originX, originY, areaWidth × pixelHeight pixels, bars around it)
    // nothing is drawn outside that area.
    void begin(float scale, float pixelHeight, float originX = 0, float originY = 0, float areaWidth = 0);
    // A picture `source` (texture pixels, top-left origin, picture orientation)
    // drawn over `target` (design units, world space).
    void addQuad(Texture* texture, const Rect& source, bool rotated, const Rect& target, bool flipX,
                 bool flipY, std::uint8_t alpha, Color3B color);
    void submit(SDL_Renderer* renderer) const;
    // The rectangle of a command's picture pixels in its texture's renderer
    // copy, which may hold fewer pixels (the screen's density, the
    // renderer's largest texture): what submit() draws from.
    static PixelRect sourceInRendererCopy(const DrawCommand& command);
    const std::vector<DrawCommand>& commands() const { return commands_; }
    std::size_t size() const { return commands_.size(); }
    float scale() const { return scale_; }
    float pixelHeight() const { return pixelHeight_; }
    float originX() const { return originX_; }
    float originY() const { return originY_; }
    float areaWidth() const { return areaWidth_; }

  private:
    std::vector<DrawCommand> commands_;
    float scale_ = 1;
    float pixelHeight_ = 640;
    float originX_ = 0, originY_ = 0; // pixels, top left, of the area the game is drawn in
    float areaWidth_ = 0;             // that area's width, pixels; 0: the whole output, unclipped
};

} // namespace engine
