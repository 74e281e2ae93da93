// AppDelegate: the game's one application delegate. The engine calls it before
// the drawing surface is made (surface attributes), when launching has
// finished (view, design resolution 960 × 640 with the fixed-height policy,
// 1/30 s frames, "res" on the search paths, the pages registered with the
// scene flow (GamePages), the focus ring installed, the title page — or the
// page chosen by StartChoice before the run), when the app goes to the
// background (a running battle pauses as its pause button does, the game
// state is saved, since the system may end a phone app it does not show
// without a word, and the frame loop stops), when it returns (the frame loop
// starts again; a paused battle waits for the player) and when the system
// ends it (the game state is saved). The engine quiets and restores the sound
// around these (Application.h). Exactly one is created per process and never freed.
#pragma once

#include "engine/app/Application.h"

class AppDelegate : private engine::Application {
  public:
    AppDelegate() = default;
    ~AppDelegate() override = default;

    // The desktop program's frame loop (window or headless).
    int runDesktop(const engine::RunOptions& options) { return run(options); }
    // The phone program's frame loop (android_main.cpp): SDL's window, until the game ends.
    int runOnPhone() { return run(engine::RunOptions{}); }

  private:
    void chooseSurfaceAttributes() override;
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    void applicationWillTerminate() override;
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
