// Application: the base of the game's one application delegate, and the
// frame loop that drives it on the desktop — in a window, or headless
// (offscreen software rendering, dummy audio) for a given number of frames
// with scripted touches and a screenshot at the end.
//
// The engine calls the delegate before the drawing surface is made (surface
// attributes), when launching has finished, when the app goes to the
// background and when it comes back (on the desktop: the window minimised and
// restored; on the phone: SDL's life-cycle events), and when the system ends
// the app (the phone). Around the delegate's own work the engine itself, on
// going to the background, pauses the music that plays and stops every sound
// effect, and brings that music back on return; when the system is short of
// memory it lets go of every picture no page holds. The application installs
// these on the event pump when it is made, for the window, headless runs and
// tests alike.
#pragma once

#include "engine/app/TouchScript.h"
#include "engine/base/Geometry.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

struct RunOptions {
    bool headless = false;
    int width = 960;  // headless screen, pixels
    int height = 640; // headless screen, pixels
    // Headless: frames to step before stopping (the program may end sooner).
    unsigned frames = 90;
    // In a window: stop after `frames` frames too (else run until closed).
    bool windowStopsAfterFrames = false;
    // The PNG written after the last frame ("" for none).
    std::string screenshotPath;
    // Headless: further screenshots, each after the frame given.
    std::vector<std::pair<unsigned, std::string>> screenshotsAt;
    // Headless: touches fed at the start of their frames, in this order
    // within a frame (see TouchScript.h).
    std::vector<ScriptedTouch> touches;
    // Called before each frame is stepped, with that frame's number (from 1),
    // after its scripted touches were queued: a player program looks at the
    // running scene and queues its own touches here. Returning false ends the
    // run before that frame. Empty: no such player.
    std::function<bool(unsigned frame)> beforeFrame;
    // Headless: draw every frame. Off, frames are only stepped (as fast as the
    // game's rules run); the last one is still drawn for a screenshot.
    bool drawEachFrame = true;
};

class Application {
  public:
    Application();
    virtual ~Application();
    static Application* getInstance();

    // Before the drawing surface is made: the delegate picks its bits per
    // channel, depth and stencil (View::setSurfaceAttributes).
    virtual void chooseSurfaceAttributes() {}
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
    // The system is ending the app (SDL_APP_TERMINATING): the last moment to save.
    virtual void applicationWillTerminate() {}

    // Runs the frame loop until the program ends; returns the exit status.
    int run(const RunOptions& options);

  private:
    int runWindow(const RunOptions& options);
    int runHeadless(const RunOptions& options);
    // The event pump's life-cycle hooks (see the header comment).
    void enterBackground();
    void enterForeground();
    void lowMemory();

    bool musicHeldBack_ = false; // music was paused by going to the background
};

} // namespace engine
