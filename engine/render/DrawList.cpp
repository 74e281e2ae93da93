// DrawList: quad mapping and submission to SDL.
#include "engine/render/DrawList.h"

#include "engine/render/PictureLoader.h"
#include "engine/render/Texture.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace engine {

static_assert(static_cast<int>(QuadFlip::Horizontal) == SDL_FLIP_HORIZONTAL &&
                  static_cast<int>(QuadFlip::Vertical) == SDL_FLIP_VERTICAL,
              "quad flips are SDL's flip bits");

void DrawList::begin(float scale, float pixelHeight, float originX, float originY, float areaWidth) {
    commands_.clear();
    scale_ = scale;
    pixelHeight_ = pixelHeight;
    originX_ = originX;
    originY_ = originY;
    areaWidth_ = areaWidth;
}

void DrawList::addQuad(Texture* texture, const Rect& source, bool rotated, const Rect& target, bool flipX,
                       bool flipY, std::uint8_t alpha, Color3B color) {
    if (!texture || alpha == 0 || target.size.width <= 0 || target.size.height <= 0) return;
    DrawCommand c;
    c.texture = texture;
    int sw = static_cast<int>(std::lround(rotated ? source.size.height : source.size.width));
    int sh = static_cast<int>(std::lround(rotated ? source.size.width : source.size.height));
    c.source = {static_cast<int>(std::lround(source.origin.x)),
                static_cast<int>(std::lround(source.origin.y)), sw, sh};
    float x = originX_ + target.origin.x * scale_;
    float y = originY_ + pixelHeight_ - (target.origin.y + target.size.height) * scale_;
    float w = target.size.width * scale_;
    float h = target.size.height * scale_;
    if (rotated) {
        // The texture holds the picture turned 90° clockwise: draw it into a box
        // of swapped sides around the same centre, turned back 90° the other way.
        // Mirroring the upright picture is mirroring the stored one on the other axis.
        float cx = x + w * 0.5f, cy = y + h * 0.5f;
        c.target = {cx - h * 0.5f, cy - w * 0.5f, h, w};
        c.angle = -90.0;
        c.flip = static_cast<QuadFlip>((flipX ? SDL_FLIP_VERTICAL : 0) | (flipY ? SDL_FLIP_HORIZONTAL : 0));
    } else {
        c.target = {x, y, w, h};
        c.flip = static_cast<QuadFlip>((flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0));
    }
    c.alpha = alpha;
    c.color = color;
    commands_.push_back(c);
}

namespace {

// The time a frame of a page change may spend decoding the new page's
// pictures on the game's thread, seconds.
constexpr double kDecodeBudgetSeconds = 0.008;

// A rectangle of picture pixels in the pixels of a renderer copy that was
// scaled down to fit the renderer (edges rounded, at least one pixel).
SDL_Rect inUploadedPixels(const PixelRect& r, const Texture& texture) {
    const double sx = static_cast<double>(texture.uploadedPixelsWide()) / texture.pixelsWide();
    const double sy = static_cast<double>(texture.uploadedPixelsHigh()) / texture.pixelsHigh();
    const int x0 = static_cast<int>(std::lround(r.x * sx)),
              x1 = static_cast<int>(std::lround((r.x + r.w) * sx));
    const int y0 = static_cast<int>(std::lround(r.y * sy)),
              y1 = static_cast<int>(std::lround((r.y + r.h) * sy));
    return {x0, y0, std::max(1, x1 - x0), std::max(1, y1 - y0)};
}

} // namespace

PixelRect DrawList::sourceInRendererCopy(const DrawCommand& c) {
    if (!c.texture->isUploadedSmaller()) return c.source;
    const SDL_Rect r = inUploadedPixels(c.source, *c.texture);
    return {r.x, r.y, r.w, r.h};
}

void DrawList::submit(SDL_Renderer* renderer) const {
    if (!renderer) return;
    if (areaWidth_ > 0) {
        // Letterboxed: the bars stay bare, whatever reaches past the game's area.
        const SDL_Rect area{static_cast<int>(std::lround(originX_)), static_cast<int>(std::lround(originY_)),
                            static_cast<int>(std::lround(areaWidth_)),
                            static_cast<int>(std::lround(pixelHeight_))};
        SDL_RenderSetClipRect(renderer, &area);
    }
    PictureLoader& loader = PictureLoader::shared();
    const bool loading = loader.isBusy();
    const Uint64 start = loading ? SDL_GetPerformanceCounter() : 0;
    const Uint64 budget =
        static_cast<Uint64>(kDecodeBudgetSeconds * static_cast<double>(SDL_GetPerformanceFrequency()));
    for (const DrawCommand& c : commands_) {
        // During a page change, the pictures the loader has not decoded yet
        // are decoded here for this frame's time budget; beyond it one waits
        // for the loader (a frame or two: the wipe shows little of the new
        // page at first) rather than make the frame a hitch.
        if (loading && !c.texture->hasRendererCopy(renderer) &&
            SDL_GetPerformanceCounter() - start > budget && loader.isPending(c.texture))
            continue;
        SDL_Texture* t = c.texture->sdlTexture(renderer);
        SDL_Rect source{c.source.x, c.source.y, c.source.w, c.source.h};
        if (!t) {
            // A picture the renderer cannot take shows as the checkered
            // stand-in over its place, never as nothing.
            const auto placeholder = TextureCache::shared().placeholder();
            t = placeholder->sdlTexture(renderer);
            if (!t) continue;
            source = {0, 0, placeholder->pixelsWide(), placeholder->pixelsHigh()};
        } else if (c.texture->isUploadedSmaller()) {
            source = inUploadedPixels(c.source, *c.texture);
        }
        // An opaque picture drawn at full opacity (a backdrop) covers what is
        // behind it: copied without blending.
        SDL_SetTextureBlendMode(t, c.alpha == 255 && c.texture->isOpaque() ? SDL_BLENDMODE_NONE
                                                                           : SDL_BLENDMODE_BLEND);
        SDL_SetTextureAlphaMod(t, c.alpha);
        SDL_SetTextureColorMod(t, c.color.r, c.color.g, c.color.b);
        // One call for every draw: with filtered scaling the software renderer's
        // plain copy takes a slower stretch than its general path.
        const SDL_FRect target{c.target.x, c.target.y, c.target.w, c.target.h};
        SDL_RenderCopyExF(renderer, t, &source, &target, c.angle, nullptr,
                          static_cast<SDL_RendererFlip>(c.flip));
    }
    if (areaWidth_ > 0) SDL_RenderSetClipRect(renderer, nullptr);
}

} // namespace engine
