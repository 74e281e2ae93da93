// Application: SDL start-up, event translation and the fixed-step loop.
#include "engine/app/Application.h"

#include "engine/audio/AudioPlayer.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/store/KeyValueStore.h"
#include "engine/text/FontCache.h"

#include <SDL.h>

#include <cstdio>
#include <map>

namespace engine {

namespace {
Application* gInstance = nullptr;

// Window coordinates of mouse events are in window points, which differ from
// renderer pixels on high-density screens.
Vec2 windowToDesign(View* view, float wx, float wy) {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(view->window(), &ww, &wh);
    Size frame = view->getFrameSize();
    float sx = ww > 0 ? frame.width / static_cast<float>(ww) : 1.0f;
    float sy = wh > 0 ? frame.height / static_cast<float>(wh) : 1.0f;
    return view->pixelToDesign(wx * sx, wy * sy);
}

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
}

Application::~Application() {
    if (gInstance == this) gInstance = nullptr;
}

Application* Application::getInstance() {
    return gInstance;
}

int Application::run(const RunOptions& options) {
    // One finger is always exactly one touch: no synthetic mouse from fingers
    // and no synthetic fingers from the mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (options.headless) {
        SDL_setenv("SDL_VIDEODRIVER", "offscreen", 0);
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
    }
    if (SDL_Init(SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        log("application: SDL does not start: %s", SDL_GetError());
        return 1;
    }
    View::setHeadless(options.headless, options.width, options.height);
    initGLContextAttrs();
    if (!applicationDidFinishLaunching()) {
        log("application: launch failed");
        shutDownEngine();
        return 1;
    }
    int status = options.headless ? runHeadless(options) : runWindow(options);
    shutDownEngine();
    return status;
}

int Application::runHeadless(const RunOptions& options) {
    Director& director = Director::shared();
    View* view = director.getOpenGLView();
    if (!view) {
        log("application: no view to draw on");
        return 1;
    }
    for (unsigned frame = 1; frame <= options.frames && !director.isEndRequested(); ++frame) {
        for (const ScriptedTouch& t : options.touches)
            if (t.frame == frame) TouchDispatcher::shared().queue(t.phase, t.id, t.location);
        director.stepFrame();
        for (const auto& [at, path] : options.screenshotsAt)
            if (at == frame) view->saveScreenshot(path);
    }
    if (!options.screenshotPath.empty() && director.getOpenGLView()) {
        if (!director.getOpenGLView()->saveScreenshot(options.screenshotPath)) return 1;
        log("screenshot written to %s", options.screenshotPath.c_str());
    }
    return 0;
}

int Application::runWindow(const RunOptions& options) {
    Director& director = Director::shared();
    std::map<SDL_FingerID, int> fingerIds; // SDL finger → touch id 1, 2, …
    int nextFingerId = 1;
    bool mouseDown = false;
    bool minimised = false;
    const Uint64 frequency = SDL_GetPerformanceFrequency();
    Uint64 last = SDL_GetPerformanceCounter();
    double backlog = 0;

    auto toBackground = [&] {
        if (!minimised) applicationDidEnterBackground();
        minimised = true;
    };
    auto toForeground = [&] {
        if (minimised) applicationWillEnterForeground();
        minimised = false;
    };

    while (!director.isEndRequested()) {
        View* view = director.getOpenGLView();
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            switch (e.type) {
            case SDL_QUIT:
                director.end();
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                toBackground();
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                toForeground();
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_MINIMIZED)
                    toBackground();
                else if (e.window.event == SDL_WINDOWEVENT_RESTORED)
                    toForeground();
                else if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED && view && view->renderer()) {
                    int w = 0, h = 0;
                    SDL_GetRendererOutputSize(view->renderer(), &w, &h);
                    view->setFrameSize(static_cast<float>(w), static_cast<float>(h));
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !view) break;
                mouseDown = true;
                TouchDispatcher::shared().queue(
                    TouchPhase::Began, 0,
                    windowToDesign(view, static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown || !view) break;
                TouchDispatcher::shared().queue(
                    TouchPhase::Moved, 0,
                    windowToDesign(view, static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseDown ||
                    !view)
                    break;
                mouseDown = false;
                TouchDispatcher::shared().queue(
                    TouchPhase::Ended, 0,
                    windowToDesign(view, static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                if (!view) break;
                Size frame = view->getFrameSize();
                Vec2 at = view->pixelToDesign(e.tfinger.x * frame.width, e.tfinger.y * frame.height);
                if (e.type == SDL_FINGERDOWN) {
                    fingerIds[e.tfinger.fingerId] = nextFingerId++;
                    TouchDispatcher::shared().queue(TouchPhase::Began, fingerIds[e.tfinger.fingerId], at);
                } else {
                    auto it = fingerIds.find(e.tfinger.fingerId);
                    if (it == fingerIds.end()) break;
                    bool up = e.type == SDL_FINGERUP;
                    TouchDispatcher::shared().queue(up ? TouchPhase::Ended : TouchPhase::Moved, it->second,
                                                    at);
                    if (up) fingerIds.erase(it);
                }
                break;
            }
            default:
                break;
            }
        }

        const Uint64 now = SDL_GetPerformanceCounter();
        backlog += static_cast<double>(now - last) / static_cast<double>(frequency);
        last = now;
        if (!director.isAnimating()) {
            backlog = 0;
            SDL_Delay(16);
            continue;
        }
        // Fixed steps; a slow frame is caught up with more steps (at most
        // five), never with a longer one, and only the last step draws.
        const double interval = director.getAnimationInterval();
        int steps = 0;
        while (backlog >= interval && steps < 5) {
            backlog -= interval;
            ++steps;
            director.stepFrame(backlog < interval || steps == 5);
            if (options.windowStopsAfterFrames && director.frameCount() >= options.frames) {
                if (!options.screenshotPath.empty() && director.getOpenGLView())
                    director.getOpenGLView()->saveScreenshot(options.screenshotPath);
                director.end();
            }
            if (director.isEndRequested()) break;
        }
        if (steps == 5) backlog = 0;
        if (steps == 0) SDL_Delay(1);
    }
    return 0;
}

} // namespace engine
