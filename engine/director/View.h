// View: the drawing surface — a resizable window, or headless an offscreen
// picture drawn by SDL's software renderer — and the design resolution that
// maps design units to its pixels. Fixed-height policy: scale = pixel height ÷
// design height, visible height = design height, visible width = ceil(pixel
// width ÷ scale) — for every screen from 4:3 to 21:9, the shapes the game
// lays out. A screen narrower or wider is letterboxed: the game is drawn at
// the nearest of those shapes, as large as fits, centred, with black bars on
// the two other sides (never cut); touches are read inside that area.
//
// A window opens at the size and full-screen choice the player left
// (WindowMemory), or at the size asked for on a first run; it can be
// resized (at least 320 x 200) and switched to full screen on the desktop's
// own resolution and back. Whatever changes its size, the frame follows the
// renderer's output (followWindow): the running page is drawn at the new
// scale, and pages built from then on lay out for the new visible size.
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
    // The narrowest and widest screen shapes laid out (width ÷ height);
    // beyond them the screen is letterboxed.
    static constexpr float kNarrowestShape = 4.0f / 3.0f;
    static constexpr float kWidestShape = 21.0f / 9.0f;
    // Where the game is drawn, pixels from the top left: the whole frame,
    // or the area between the bars of a letterboxed screen.
    Rect getDrawnArea() const { return drawn_; }
    bool isLetterboxed() const { return letterboxed_; }
    // A point in window pixels (y down) in design units (y up).
    Vec2 pixelToDesign(float px, float py) const;

    // The window's drawing surface, read afresh: when its size differs from
    // the frame's, the frame takes it (as setFrameSize), and a windowed size
    // is remembered for the next start. True when the frame changed. Nothing
    // for a headless view.
    bool followWindow();
    // Full screen at the desktop's own resolution, or back to the window; the
    // choice is remembered for the next start. Nothing for a headless view.
    void setFullScreen(bool fullScreen);
    bool isFullScreen() const;
    void toggleFullScreen() { setFullScreen(!isFullScreen()); }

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
    Rect drawn_{0, 0, 960, 640}; // the game's area in the frame, pixels from the top left
    bool letterboxed_ = false;   // the frame is beyond the shapes laid out: bars around drawn_
    int windowedWidth_ = 0, windowedHeight_ = 0; // the window's last windowed size, points
};

} // namespace engine
