// View: the drawing surface — a resizable window, or headless an offscreen
// picture drawn by SDL's software renderer — and the design resolution that
// maps design units to its pixels. Fixed-height policy: scale = pixel height ÷
// design height, visible height = design height, visible width = ceil(pixel
// width ÷ scale).
#pragma once

#include "engine/base/Geometry.h"

#include <memory>
#include <string>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

enum class ResolutionPolicy { FixedHeight };

// Bits per channel of the drawing surface the game asks for.
struct SurfaceAttributes {
    int red = 8, green = 8, blue = 8, alpha = 8, depth = 24, stencil = 8;
};

class View {
  public:
    // A window named `name` of the rectangle's size × zoom, or — when headless
    // running was chosen (setHeadless) — an offscreen surface of the headless size.
    static std::shared_ptr<View> createWithRect(const std::string& name, const Rect& rect,
                                                float frameZoomFactor = 1.0f);
    static std::shared_ptr<View> createHeadless(int pixelWidth, int pixelHeight);
    ~View();
    View(const View&) = delete;
    View& operator=(const View&) = delete;

    // The largest headless screen, pixels on each side. A larger one asked for
    // (here, in createHeadless or in setFrameSize) is made this size on that
    // side, and logged; every page and page change draws safely up to it.
    static constexpr int kMaxHeadlessPixels = 8192;

    // Chooses headless running for views made from now on, at this pixel size.
    static void setHeadless(bool headless, int pixelWidth = 960, int pixelHeight = 640);
    static bool headlessChosen();
    static void setSurfaceAttributes(const SurfaceAttributes& a);
    static const SurfaceAttributes& surfaceAttributes();

    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    Size getDesignResolutionSize() const { return design_; }
    // Pixels of the drawing surface.
    Size getFrameSize() const { return frame_; }
    // The window was resized (or a test wants another screen): recomputes the
    // visible size; pages built from now on use it.
    void setFrameSize(float pixelWidth, float pixelHeight);
    Size getVisibleSize() const { return visible_; }
    Vec2 getVisibleOrigin() const { return {0, 0}; }
    // Pixels per design unit.
    float getScale() const { return scale_; }
    // A point in window pixels (y down) in design units (y up).
    Vec2 pixelToDesign(float px, float py) const;

    bool isHeadless() const { return window_ == nullptr; }
    const std::string& getName() const { return name_; }
    SDL_Renderer* renderer() const { return renderer_; }
    SDL_Window* window() const { return window_; }
    void present();
    // Writes what was last drawn as a PNG; false (logged) on failure.
    bool saveScreenshot(const std::string& path) const;

  private:
    View() = default;
    void recompute();

    std::string name_;
    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr; // headless target
    SDL_Renderer* renderer_ = nullptr;
    Size frame_{960, 640};
    Size design_{960, 640};
    Size visible_{960, 640};
    float scale_ = 1;
};

} // namespace engine
