// AppDelegate: the game's one application delegate. The engine calls it before
// the drawing surface is made (surface attributes), when launching has
// finished (view, design resolution 960 × 640 with the fixed-height policy,
// 1/30 s frames, "res" on the search paths, the title page — or the page
// chosen by StartChoice before the run), and when the app
// goes to the background and returns (the frame loop stops and starts again;
// nothing else). Exactly one is created per process and never freed.
#pragma once

#include "engine/app/Application.h"

class AppDelegate : private engine::Application {
  public:
    AppDelegate() = default;
    ~AppDelegate() override = default;

    // The desktop program's frame loop (window or headless).
    int runDesktop(const engine::RunOptions& options) { return run(options); }

  private:
    void initGLContextAttrs() override;
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};

// The game's design resolution and frame interval.
namespace appconfig {
constexpr float kDesignWidth = 960;
constexpr float kDesignHeight = 640;
constexpr double kFrameInterval = 1.0 / 30.0;
// The window's title.
constexpr const char* kViewName = "Brawl Tide Champion";
constexpr const char* kResourceFolder = "res";
} // namespace appconfig

// The native entry point's work: creates the one delegate (a second call
// returns the first). Called by the Android glue and by the desktop main.
AppDelegate& createApplicationDelegate();
