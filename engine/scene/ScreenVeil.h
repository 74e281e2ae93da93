// ScreenVeil: a flat colour laid over the whole screen at an opacity (the dark
// veil behind a dialog). Wherever the node stands, it covers the area the game
// is drawn in (a shake or a resized window never shows its edge); its content
// size is only what it says it covers to layout and tests.
//
// It draws as rows of one opaque strip made at the screen's own pixels, each
// row copied pixel for pixel, blended at the veil's opacity: a small picture
// stretched over the screen costs the software renderer a filtered stretch
// into temporary surfaces for every draw (about 3 ms a frame at 960 x 640,
// twice a whole battle frame), the rows about a sixth of it. The strip is
// made at the first draw (a run without drawing makes nothing) and again
// when the screen's width or density changes.
//
// Depends on the node, the draw list and the texture.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"

#include <cstdint>
#include <memory>

namespace engine {

class Texture;

class ScreenVeil : public Node {
  public:
    // Rows of the strip, pixels: a few draws a screen, a small texture.
    static constexpr int kStripRows = 64;

    static std::shared_ptr<ScreenVeil> create(Color3B colour, std::uint8_t opacity);

    Color3B colour() const { return colour_; }
    std::uint8_t veilOpacity() const { return opacity_; }

    void draw(DrawList& list, const Transform& nodeToWorld, std::uint8_t opacity) override;

  private:
    // The strip for a drawn area `pixelsWide` across at `density` pixels a
    // design unit (made again when either changed); null when it cannot be made.
    Texture* stripFor(int pixelsWide, float density);

    Color3B colour_;
    std::uint8_t opacity_ = 255;
    std::shared_ptr<Texture> strip_;
    int stripWide_ = 0;
    float stripDensity_ = 0;
};

} // namespace engine
