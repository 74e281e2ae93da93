// View: SDL window or offscreen software surface, and design-resolution maths.
#include "engine/director/View.h"

#include "engine/base/Log.h"
#include "engine/director/WindowMemory.h"
#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Keeps the screen the game draws on, either an SDL window or, when headless was chosen, a surface
// in memory with a software renderer, and works out how design units map to its pixels. The static
// settings are stored first and read when createWithRect makes the view. A change of frame or
// design size ends in recompute, which sets the scale, the visible design size and the drawn
// rectangle that pixelToDesign then reads. Window size and full-screen state also go through
// windowMemory, so that a later start can take them up again.
bool gHeadless = false;
int gHeadlessWidth = 960, gHeadlessHeight = 640;
SurfaceAttributes gAttributes;

// A headless side of at most kMaxHeadlessPixels (and at least one pixel).
int headlessSide(int pixels, const char* side) {
    // Zero and negative sides become 1 without a message; only a side above the limit is logged
    // and cut down.
    if (pixels <= View::kMaxHeadlessPixels) return pixels < 1 ? 1 : pixels;
    logWarning("view: a headless screen %d pixels %s is beyond the largest, %d; using %d", pixels, side,
               View::kMaxHeadlessPixels, View::kMaxHeadlessPixels);
    return View::kMaxHeadlessPixels;
}
} // namespace

// Takes effect at the next createWithRect; a view already made keeps its screen. A side of zero or
// less picks the default, 960 or 640, while the upper limit is applied later, in createHeadless.
void View::setHeadless(bool headless, int w, int h) {
    gHeadless = headless;
    gHeadlessWidth = w > 0 ? w : 960;
    gHeadlessHeight = h > 0 ? h : 640;
}
bool View::headlessChosen() {
    return gHeadless;
}
void View::setSurfaceAttributes(const SurfaceAttributes& a) {
    gAttributes = a;
}
const SurfaceAttributes& View::surfaceAttributes() {
    return gAttributes;
}

std::shared_ptr<View> View::createHeadless(int w, int h) {
    w = headlessSide(w, "wide");
    h = headlessSide(h, "high");
    std::shared_ptr<View> v(new View());
    v->name_ = "headless";
    v->surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!v->surface_) {
        logError("view: cannot make a %d x %d offscreen surface: %s", w, h, SDL_GetError());
        return nullptr;
    }
    v->renderer_ = SDL_CreateSoftwareRenderer(v->surface_);
    // A missing renderer is only logged here: the view is still returned, so callers can meet a
    // headless view whose renderer is null.
    if (!v->renderer_) logWarning("view: no software renderer: %s", SDL_GetError());
    v->frame_ = {static_cast<float>(w), static_cast<float>(h)};
    v->recompute();
    return v;
}

std::shared_ptr<View> View::createWithRect(const std::string& name, const Rect& rect, float zoom) {
    if (gHeadless) {
        auto v = createHeadless(gHeadlessWidth, gHeadlessHeight);
        // createHeadless names the view "headless"; the name asked for replaces that.
        if (v) v->name_ = name;
        return v;
    }
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        logError("view: no video: %s", SDL_GetError());
        return nullptr;
    }
    // SDL reads these attributes when it creates a window, so they have to be set before
    // SDL_CreateWindow below.
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, gAttributes.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, gAttributes.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, gAttributes.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, gAttributes.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, gAttributes.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, gAttributes.stencil);
    const int askedW = static_cast<int>(std::lround(rect.size.width * zoom));
    const int askedH = static_cast<int>(std::lround(rect.size.height * zoom));
    // The window the player left, unless it no longer fits the desktop.
    windowMemory::WindowChoice choice = windowMemory::load(askedW, askedH);
    SDL_Rect usable;
    // Only a remembered size is given up for being too large; a size that equals the asked one
    // stays even if it exceeds the desktop. With 960 x 640 asked and 1920 x 1040 usable, a
    // remembered 2560 x 1440 window opens at 960 x 640. The full-screen choice is kept either way.
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0 &&
        (choice.width > usable.w || choice.height > usable.h) &&
        (choice.width != askedW || choice.height != askedH)) {
        logWarning("view: the remembered window %d x %d is larger than the desktop; %d x %d instead",
                   choice.width, choice.height, askedW, askedH);
        choice.width = askedW;
        choice.height = askedH;
    }
    std::shared_ptr<View> v(new View());
    v->name_ = name;
    v->window_ = SDL_CreateWindow(name.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, choice.width,
                                  choice.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!v->window_) {
        logError("view: cannot open a window: %s", SDL_GetError());
        return nullptr;
    }
    SDL_SetWindowMinimumSize(v->window_, windowMemory::kMinWidth, windowMemory::kMinHeight);
    // Kept in window units, not pixels, because setFullScreen hands them back to
    // SDL_SetWindowSize.
    v->windowedWidth_ = choice.width;
    v->windowedHeight_ = choice.height;
    v->renderer_ = SDL_CreateRenderer(v->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!v->renderer_) v->renderer_ = SDL_CreateRenderer(v->window_, -1, SDL_RENDERER_SOFTWARE);
    if (!v->renderer_) {
        logError("view: no renderer: %s", SDL_GetError());
        return nullptr;
    }
    // On a high-density display the renderer's output has more pixels than the window has units,
    // so the frame is measured from the renderer. The window's size stands in if the query fails.
    int pw = choice.width, ph = choice.height;
    SDL_GetRendererOutputSize(v->renderer_, &pw, &ph);
    v->frame_ = {static_cast<float>(pw), static_cast<float>(ph)};
    v->recompute();
    // Comes last because setFullScreen needs the window, and its followWindow call compares
    // against the frame set just above.
    if (choice.fullScreen) v->setFullScreen(true);
    return v;
}

// Order matters: the texture copies belong to the renderer, and the renderer draws into the
// surface or window, so each goes before what it depends on. The early returns of the create
// functions rely on this too, as it copes with parts that were never made.
View::~View() {
    Texture::releaseCopiesFor(renderer_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    if (window_) SDL_DestroyWindow(window_);
}

void View::setDesignResolutionSize(float width, float height, ResolutionPolicy) {
    // recompute divides by the design height, so a size that is not positive is refused and the
    // old one stays.
    if (width <= 0 || height <= 0) return;
    design_ = {width, height};
    recompute();
}

// For a window this only records the new pixel size; a headless view also gets a new surface and
// renderer, but only when its whole-pixel size really changes.
void View::setFrameSize(float w, float h) {
    if (w <= 0 || h <= 0) return;
    if (surface_) {
        w = static_cast<float>(headlessSide(static_cast<int>(w), "wide"));
        h = static_cast<float>(headlessSide(static_cast<int>(h), "high"));
    }
    if (surface_ && (static_cast<int>(w) != surface_->w || static_cast<int>(h) != surface_->h)) {
        // A headless screen of another size: a new surface and renderer.
        Texture::releaseCopiesFor(renderer_);
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(w), static_cast<int>(h), 32,
                                                  SDL_PIXELFORMAT_RGBA32);
        renderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
    }
    frame_ = {w, h};
    recompute();
}

// Returns true only when the pixel size differs from the frame in use.
bool View::followWindow() {
    if (!window_ || !renderer_) return false;
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) return false;
    if (static_cast<float>(w) == frame_.width && static_cast<float>(h) == frame_.height) return false;
    setFrameSize(static_cast<float>(w), static_cast<float>(h));
    // The full-screen size is not recorded, so the last windowed size survives for the way back.
    if (!isFullScreen()) {
        SDL_GetWindowSize(window_, &windowedWidth_, &windowedHeight_);
        windowMemory::saveSize(windowedWidth_, windowedHeight_);
    }
    return true;
}

bool View::isFullScreen() const {
    return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

void View::setFullScreen(bool fullScreen) {
    if (!window_) return;
    if (isFullScreen() != fullScreen) {
        if (SDL_SetWindowFullscreen(window_, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
            logWarning("view: cannot %s full screen: %s", fullScreen ? "go" : "leave", SDL_GetError());
            return;
        }
        // Back in a window, at its windowed size: not every desktop (an X
        // server without a window manager) gives it back by itself.
        if (!fullScreen && windowedWidth_ > 0 && windowedHeight_ > 0)
            SDL_SetWindowSize(window_, windowedWidth_, windowedHeight_);
    }
    // Reached also when the mode already matched, but not after a failed switch, so a mode that
    // was not entered is never remembered.
    windowMemory::saveFullScreen(fullScreen);
    followWindow();
}

void View::recompute() {
    // Fixed height: the whole design height always shows; the width follows
    // the screen between the narrowest and the widest shape laid out (design
    // widths: 853.3, shown as 854, up to 1494).
    const float natural = frame_.width / (frame_.height / design_.height);
    const float narrowest = design_.height * kNarrowestShape;
    // The small subtraction keeps a rounding error from lifting a whole width to the next unit.
    const float widest = std::ceil(design_.height * kWidestShape - 1e-4f);
    letterboxed_ = natural < narrowest - 1e-3f || natural > widest + 1e-3f;
    if (!letterboxed_) {
        // With a design height of 640, a 1920 x 1080 frame gives scale 1.6875 and a width of
        // 1137.8, shown as 1138.
        scale_ = frame_.height / design_.height;
        visible_ = {std::ceil(frame_.width / scale_ - 1e-4f), design_.height};
        drawn_ = Rect(0, 0, frame_.width, frame_.height);
        Texture::setScreenDensity(renderer_, scale_);
        return;
    }
    // The nearest shape laid out, as large as fits, centred between bars.
    const float width = natural < narrowest ? narrowest : widest;
    // With a design height of 640, a 1080 x 1920 frame is too narrow: the width becomes 853.3, the
    // scale 1.2656, and the 810 pixel high picture starts 555 pixels down.
    scale_ = std::min(frame_.width / width, frame_.height / design_.height);
    visible_ = {std::ceil(width - 1e-4f), design_.height};
    const float w = width * scale_, h = design_.height * scale_;
    drawn_ = Rect(std::floor((frame_.width - w) * 0.5f), std::floor((frame_.height - h) * 0.5f), w, h);
    // Pictures are uploaded at the density they are drawn at.
    Texture::setScreenDensity(renderer_, scale_);
}

// Pixels count down from the top and design units up from the bottom, hence the flip. A point on a
// bar gives a coordinate outside the visible area.
Vec2 View::pixelToDesign(float px, float py) const {
    return {(px - drawn_.origin.x) / scale_, (drawn_.origin.y + drawn_.size.height - py) / scale_};
}

void View::present() {
    if (renderer_ && window_) SDL_RenderPresent(renderer_);
}

bool View::saveScreenshot(const std::string& path) const {
    if (surface_) {
        if (IMG_SavePNG(surface_, path.c_str()) != 0) {
            logWarning("view: cannot write screenshot %s: %s", path.c_str(), IMG_GetError());
            return false;
        }
        return true;
    }
    if (!renderer_) return false;
    int w = static_cast<int>(frame_.width), h = static_cast<int>(frame_.height);
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!shot) return false;
    // The file is written only if the pixels could be read; the temporary surface is freed on both
    // outcomes.
    bool ok =
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) == 0 &&
        IMG_SavePNG(shot, path.c_str()) == 0;
    if (!ok) logWarning("view: cannot write screenshot %s: %s", path.c_str(), SDL_GetError());
    SDL_FreeSurface(shot);
    return ok;
}

} // namespace engine
