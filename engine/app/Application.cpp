// Application: SDL start-up and the fixed-step loop; the events of each
// frame come through the EventPump, in a window and headless.
#include "engine/app/Application.h"

#include "engine/app/EventPump.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/UnusedPictures.h"
#include "engine/store/KeyValueStore.h"
#include "engine/text/FontCache.h"

#include <SDL.h>

#include <cstdio>

namespace engine {

namespace {
Application* gInstance = nullptr;

// Ends the engine in the order its parts depend on each other: the pages with
// their nodes, textures and view first; then the decoded sounds and the mixer,
// and the opened fonts, which need SDL to release what they hold; the store
// (its log folded into the file); SDL itself last.
void shutDownEngine() {
    Director::shared().purge();
    AudioPlayer::shared().shutdown();
    FontCache::shared().shutdown();
    KeyValueStore::shared().close();
    SDL_Quit();
}
} // namespace

Application::Application() {
    gInstance = this;
    EventPump::Hooks hooks;
    hooks.background = [this] { enterBackground(); };
    hooks.foreground = [this] { enterForeground(); };
    hooks.lowMemory = [this] { lowMemory(); };
    hooks.terminating = [this] { applicationWillTerminate(); };
    EventPump::shared().setHooks(std::move(hooks));
}

Application::~Application() {
    if (gInstance != this) return;
    gInstance = nullptr;
    EventPump::shared().setHooks({});
}

void Application::enterBackground() {
    // The game first (a pause it opens may sound a click); then the speakers go quiet.
    applicationDidEnterBackground();
    AudioPlayer& audio = AudioPlayer::shared();
    musicHeldBack_ = audio.isBackgroundMusicPlaying();
    if (musicHeldBack_) audio.pauseBackgroundMusic();
    audio.stopAllEffects();
}

void Application::enterForeground() {
    applicationWillEnterForeground();
    // Only the music the background paused comes back: a page that was silent stays so.
    if (musicHeldBack_) AudioPlayer::shared().resumeBackgroundMusic();
    musicHeldBack_ = false;
}

void Application::lowMemory() {
    const ReleasedPictures released = releaseUnusedPictures();
    log("application: short of memory, let go of %zu sheets and %zu pictures no page holds", released.sheets,
        released.textures);
}

Application* Application::getInstance() {
    return gInstance;
}

int Application::run(const RunOptions& options) {
    // One finger is always exactly one touch: no synthetic mouse from fingers
    // and no synthetic fingers from the mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
#ifdef __ANDROID__
    // Android's back key comes to the game (SDL_SCANCODE_AC_BACK, Escape's
    // work) instead of ending the activity.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
#endif
    if (options.headless) {
        SDL_setenv("SDL_VIDEODRIVER", "offscreen", 0);
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
        // Headless plays no sound at all: no device, no channels to run out of.
        AudioPlayer::shared().setSilent(true);
    }
    if (SDL_Init(SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        logError("application: SDL does not start: %s", SDL_GetError());
        return 1;
    }
    View::setHeadless(options.headless, options.width, options.height);
    chooseSurfaceAttributes();
    if (!applicationDidFinishLaunching()) {
        logError("application: launch failed");
        shutDownEngine();
        return 1;
    }
    int status = options.headless ? runHeadless(options) : runWindow(options);
    shutDownEngine();
    return status;
}

int Application::runHeadless(const RunOptions& options) {
    Director& director = Director::shared();
    View* view = director.getView();
    if (!view) {
        logError("application: no view to draw on");
        return 1;
    }
    bool lastDrawn = true; // the picture on the view is the last frame's
    // Headless frames run far faster than the clock (tens of thousands a
    // second without drawing), and each look at SDL's queue polls the
    // devices: the queue is looked at before the first frame and then before
    // the first frame of each new millisecond, so that a quit asked by the
    // system or a controller's press waits about a millisecond at most.
    Uint32 pumpedAt = 0; // SDL_GetTicks of the last look (only compared for a change)
    bool pumped = false;
    for (unsigned frame = 1; frame <= options.frames && !director.isEndRequested(); ++frame) {
        // What SDL received (a quit asked by the system, keys and controllers) comes first.
        const Uint32 now = SDL_GetTicks();
        if (!pumped || now != pumpedAt) {
            EventPump::shared().pump();
            pumped = true;
            pumpedAt = now;
        }
        for (const ScriptedTouch& t : options.touches)
            if (t.frame == frame) TouchDispatcher::shared().queue(t.phase, t.id, t.location);
        if (options.beforeFrame && !options.beforeFrame(frame)) break;
        bool draw = options.drawEachFrame;
        for (const auto& [at, path] : options.screenshotsAt)
            draw = draw || at == frame;
        director.stepFrame(draw);
        lastDrawn = draw;
        for (const auto& [at, path] : options.screenshotsAt)
            if (at == frame) view->saveScreenshot(path);
    }
    if (!options.screenshotPath.empty() && director.getView()) {
        if (!lastDrawn) director.drawFrame();
        if (!director.getView()->saveScreenshot(options.screenshotPath)) return 1;
        log("screenshot written to %s", options.screenshotPath.c_str());
    }
    return 0;
}

namespace {
// Steps one pass of the window loop may take to catch up with the clock.
constexpr int kMostCatchUpSteps = 5;
} // namespace

int Application::runWindow(const RunOptions& options) {
    Director& director = Director::shared();
    const Uint64 frequency = SDL_GetPerformanceFrequency();
    Uint64 last = SDL_GetPerformanceCounter();
    double backlog = 0;

#ifdef __ANDROID__
    // On the phone the game fills the screen with the system bars hidden.
    if (View* view = director.getView()) view->setFullScreen(true);
#endif
    while (!director.isEndRequested()) {
        EventPump::shared().pump();

        const Uint64 now = SDL_GetPerformanceCounter();
        backlog += static_cast<double>(now - last) / static_cast<double>(frequency);
        last = now;
        if (!director.isAnimating()) {
            backlog = 0;
            SDL_Delay(16);
            continue;
        }
        // Fixed steps; a slow frame is caught up with more steps (at most
        // kMostCatchUpSteps), never with a longer one, and only the last step
        // draws. Time behind beyond that is let go.
        const double interval = director.getAnimationInterval();
        int steps = 0;
        while (backlog >= interval && steps < kMostCatchUpSteps) {
            backlog -= interval;
            ++steps;
            if (options.beforeFrame &&
                !options.beforeFrame(static_cast<unsigned>(director.frameCount() + 1))) {
                director.end();
                break;
            }
            director.stepFrame(backlog < interval || steps == kMostCatchUpSteps);
            if (options.windowStopsAfterFrames && director.frameCount() >= options.frames) {
                if (!options.screenshotPath.empty() && director.getView())
                    director.getView()->saveScreenshot(options.screenshotPath);
                director.end();
            }
            if (director.isEndRequested()) break;
        }
        if (steps == kMostCatchUpSteps) backlog = 0;
        if (steps == 0) SDL_Delay(1);
    }
    return 0;
}

} // namespace engine
