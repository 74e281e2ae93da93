// ScreenVeil: the strip and its rows over the drawn area.
#include "engine/scene/ScreenVeil.h"

#include "engine/base/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/FadedCopy.h"
#include "engine/render/Texture.h"
#include "engine/scene/Screen.h"

#include <SDL.h>

#include <cmath>

namespace engine {

std::shared_ptr<ScreenVeil> ScreenVeil::create(Color3B colour, std::uint8_t opacity) {
    auto veil = makeNode<ScreenVeil>();
    veil->colour_ = colour;
    veil->opacity_ = opacity;
    return veil;
}

Texture* ScreenVeil::stripFor(int pixelsWide, float density) {
    if (strip_ && stripWide_ == pixelsWide && stripDensity_ == density) return strip_.get();
    strip_.reset();
    // Opaque (no alpha channel: BGR888 is XBGR8888, the screen's order), so
    // the veil's opacity is the blend's own: the renderer's plain blend at a
    // surface opacity, the quickest it has.
    SDL_Surface* strip =
        SDL_CreateRGBSurfaceWithFormat(0, pixelsWide, kStripRows, 32, SDL_PIXELFORMAT_BGR888);
    if (!strip) {
        logOnce("screen veil: cannot make a %d x %d strip: %s", pixelsWide, kStripRows, SDL_GetError());
        return nullptr;
    }
    SDL_FillRect(strip, nullptr, SDL_MapRGB(strip->format, colour_.r, colour_.g, colour_.b));
    strip_ = std::make_shared<Texture>(strip, "<screen veil>");
    // Made at the screen's density: uploaded as it is, never scaled down.
    strip_->setResolutionFactor(density);
    stripWide_ = pixelsWide;
    stripDensity_ = density;
    return strip_.get();
}

void ScreenVeil::draw(DrawList& list, const Transform&, std::uint8_t opacity) {
    const auto alpha = static_cast<std::uint8_t>((opacity_ * opacity + 127) / 255);
    const float scale = list.scale();
    if (alpha == 0 || scale <= 0) return;
    // The drawn area, pixels: the letterboxed game's, or the whole screen.
    const float areaWide =
        list.areaWidth() > 0 ? list.areaWidth() : std::ceil(screen::visibleSize().width * scale);
    const float areaHigh = list.pixelHeight();
    const int wide = static_cast<int>(std::ceil(areaWide)) + 1;
    Texture* strip = stripFor(wide, scale);
    if (!strip) return;
    // Rows from the area's top left (pixel rows k × kStripRows, a quarter
    // pixel in, so that cut fractions land on the row's first pixel), given in
    // the design units the draw list maps back: y up from the area's bottom.
    const float rowUnits = unitsCoveringPixels(static_cast<float>(kStripRows), scale);
    const float wideUnits = unitsCoveringPixels(static_cast<float>(wide), scale);
    const Rect source(0, 0, static_cast<float>(wide), static_cast<float>(kStripRows));
    const float x = 0.25f / scale;
    for (int top = 0; static_cast<float>(top) < areaHigh; top += kStripRows) {
        const float bottomUp = (areaHigh - static_cast<float>(top) - 0.25f) / scale; // the row's top, y up
        list.addQuad(strip, source, false, Rect(x, bottomUp - rowUnits, wideUnits, rowUnits), false, false,
                     alpha, Color3B{});
    }
}

} // namespace engine
