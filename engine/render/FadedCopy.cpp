// FadedCopy: drawn into a target picture, read back.
#include "engine/render/FadedCopy.h"

#include "engine/base/Log.h"
#include "engine/render/Texture.h"

#include <SDL.h>

#include <cmath>
#include <limits>

namespace engine {

// Renders the picture's renderer copy into a temporary target texture, reads the result back into
// a surface and wraps that surface in a new Texture. The render target and the source's blend and
// alpha settings are state shared with other drawing, so they are changed only around the copy and
// then put back. The second function widens a length so that scaling it in floats does not land
// short of a pixel count.
std::shared_ptr<Texture> makeFadedCopy(SDL_Renderer* renderer, Texture& picture, int pixelsWide,
                                       int pixelsHigh, std::uint8_t opacity, float density) {
    if (!renderer || pixelsWide <= 0 || pixelsHigh <= 0) return nullptr;
    SDL_Texture* source = picture.sdlTexture(renderer);
    if (!source) return nullptr;
    SDL_Texture* target = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_TARGET,
                                            pixelsWide, pixelsHigh);
    if (!target) {
        logOnce("faded copy: no %d x %d target for %s: %s", pixelsWide, pixelsHigh, picture.path().c_str(),
                SDL_GetError());
        return nullptr;
    }
    SDL_Surface* pixels =
        SDL_CreateRGBSurfaceWithFormat(0, pixelsWide, pixelsHigh, 32, SDL_PIXELFORMAT_RGBA32);
    // Null here means the default target, and setting null again restores it.
    SDL_Texture* previous = SDL_GetRenderTarget(renderer);
    bool made = pixels && SDL_SetRenderTarget(renderer, target) == 0;
    if (made) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
        SDL_RenderClear(renderer);
        // Replacing, not blending: the copy keeps the picture's own colours
        // with its alpha faded, as a faded draw would blend them.
        SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
        // At opacity 128, a texel of alpha 200 is stored with about 100.
        SDL_SetTextureAlphaMod(source, opacity);
        // A tint left by an earlier draw would otherwise be baked into the copy.
        SDL_SetTextureColorMod(source, 255, 255, 255);
        // The read must come before the target is switched back, since it reads whichever target
        // is current.
        made = SDL_RenderCopy(renderer, source, nullptr, nullptr) == 0 &&
               SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels->pixels,
                                    pixels->pitch) == 0;
        SDL_SetRenderTarget(renderer, previous);
        // Every draw sets these again; left as the picture's upload left them.
        SDL_SetTextureBlendMode(source, SDL_BLENDMODE_BLEND);
        SDL_SetTextureAlphaMod(source, 255);
    }
    SDL_DestroyTexture(target);
    if (!made) {
        logOnce("faded copy: cannot draw %s at %d x %d: %s", picture.path().c_str(), pixelsWide, pixelsHigh,
                SDL_GetError());
        if (pixels) SDL_FreeSurface(pixels);
        return nullptr;
    }
    auto copy = std::make_shared<Texture>(pixels, picture.path() + " (faded copy)");
    copy->setResolutionFactor(density);
    return copy;
}

float unitsCoveringPixels(float pixels, float scale) {
    // With a negative scale, raising the units would lower the product, and the loop below might
    // not end.
    if (scale <= 0) return pixels;
    float units = pixels / scale;
    // 90 pixels at scale 1.5 give 60 units and no step; a product rounded to just under 90 would
    // be cut to 89, so units rise one float at a time.
    while (units * scale < pixels)
        units = std::nextafter(units, std::numeric_limits<float>::max());
    return units;
}

} // namespace engine
