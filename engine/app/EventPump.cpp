// EventPump: SDL's events turned into touches, keys, controllers and window changes.
#include "engine/app/EventPump.h"

#include "engine/audio/AudioPlayer.h"
#include "engine/director/Director.h"
#include "engine/input/GameControllers.h"
#include "engine/input/InputDispatcher.h"
#include "engine/input/TouchDispatcher.h"

#include <SDL.h>

#ifdef __EMSCRIPTEN__
#include <emscripten/html5.h>
#endif

namespace engine {

namespace {

// Window coordinates of mouse events are in window points, which differ from
// renderer pixels on high-density screens.
Vec2 windowToDesign(View* view, float wx, float wy) {
    // A view without a window has no point size to scale from, so the coordinates are taken as
    // renderer pixels already.
    if (!view->window()) return view->pixelToDesign(wx, wy);
    int ww = 0, wh = 0;
    SDL_GetWindowSize(view->window(), &ww, &wh);
    Size frame = view->getFrameSize();
    // With a window 960 points wide and a frame 1920 pixels wide, sx is 2 and a click at x = 100
    // becomes pixel 200. A size of 0 falls back to a factor of 1, which avoids dividing by zero.
    float sx = ww > 0 ? frame.width / static_cast<float>(ww) : 1.0f;
    float sy = wh > 0 ? frame.height / static_cast<float>(wh) : 1.0f;
    return view->pixelToDesign(wx * sx, wy * sy);
}

// The keys the engine names, by their place on a US keyboard.
Key toKey(SDL_Scancode code) {
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z)
        return static_cast<Key>(static_cast<int>(Key::A) + (code - SDL_SCANCODE_A));
    // SDL numbers the digit row 1..9 then 0.
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9)
        return static_cast<Key>(static_cast<int>(Key::Num1) + (code - SDL_SCANCODE_1));
    switch (code) {
    case SDL_SCANCODE_0:
        return Key::Num0;
    case SDL_SCANCODE_LEFT:
        return Key::Left;
    case SDL_SCANCODE_RIGHT:
        return Key::Right;
    case SDL_SCANCODE_UP:
        return Key::Up;
    case SDL_SCANCODE_DOWN:
        return Key::Down;
    case SDL_SCANCODE_SPACE:
        return Key::Space;
    case SDL_SCANCODE_RETURN:
        return Key::Enter;
    case SDL_SCANCODE_KP_ENTER:
        return Key::KeypadEnter;
    case SDL_SCANCODE_ESCAPE:
    case SDL_SCANCODE_AC_BACK: // Android's back key goes back as Escape does
        return Key::Escape;
    case SDL_SCANCODE_BACKSPACE:
        return Key::Backspace;
    case SDL_SCANCODE_TAB:
        return Key::Tab;
    case SDL_SCANCODE_F11:
        return Key::F11;
    default:
        return Key::Unknown;
    }
}

} // namespace

EventPump& EventPump::shared() {
    static EventPump instance;
    return instance;
}

void EventPump::reset() {
    fingerIds_.clear();
    nextFingerId_ = 1;
    mouseDown_ = false;
    minimised_ = false;
    musicPausedWhileHidden_ = false;
}

// Minimising can arrive both as an app event and as a window event. The flag lets the hook run
// only on the first of them, and it is set even when no hook is given.
void EventPump::toBackground() {
    if (!minimised_ && hooks_.background) hooks_.background();
    minimised_ = true;
}

// Runs the hook only after a toBackground. SDL also sends its restored event when a maximised
// window returns to normal size, and that must not count as coming back.
void EventPump::toForeground() {
    if (minimised_ && hooks_.foreground) hooks_.foreground();
    minimised_ = false;
}

void EventPump::pump() {
    GameControllers& pads = GameControllers::shared();
    if (!pads.isStarted()) {
        // Without a window nothing ever has the keyboard focus, and SDL would
        // hold back every controller event: headless, they always come.
        View* view = Director::shared().getView();
        if (view && view->isHeadless()) SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        pads.start();
    }
    const View* before = Director::shared().getView();
    const Size visibleBefore = before ? before->getVisibleSize() : Size();
    SDL_Event e;
    while (SDL_PollEvent(&e))
        translate(e);
    View* view = Director::shared().getView();
    if (!view) return;
    view->followWindow();
    // One word to the page, whatever changed the size how often this frame.
    if (view->getVisibleSize() != visibleBefore) {
        InputEvent resized;
        resized.kind = InputKind::Resized;
        InputDispatcher::shared().queue(resized);
    }
}

void EventPump::translate(const SDL_Event& e) {
    if (GameControllers::shared().translate(e)) return;
    View* view = Director::shared().getView();
    switch (e.type) {
    case SDL_QUIT:
        if (hooks_.quit)
            hooks_.quit();
        else
            Director::shared().end();
        break;
    // SDL sends WILL then DID on each change; the first is the one that
    // counts, as the app may not run again after the second.
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERBACKGROUND:
        toBackground();
        break;
    case SDL_APP_DIDENTERFOREGROUND:
        toForeground();
        break;
    case SDL_APP_LOWMEMORY:
        if (hooks_.lowMemory) hooks_.lowMemory();
        break;
    case SDL_APP_TERMINATING:
        if (hooks_.terminating) hooks_.terminating();
        break;
    case SDL_WINDOWEVENT:
        switch (e.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
            toBackground();
            break;
        case SDL_WINDOWEVENT_RESTORED:
            toForeground();
            break;
#ifdef __EMSCRIPTEN__
        // The browser's tab hidden and shown again: the page's background and
        // foreground (a browser window has no minimising of its own). A
        // running battle pauses as on a lost focus, and the music, which the
        // browser would go on playing, stops until the tab is shown again.
        case SDL_WINDOWEVENT_HIDDEN: {
            // SDL says "hidden" at other moments too (while it makes the
            // window): only a page the browser really hides counts.
            EmscriptenVisibilityChangeEvent page;
            if (emscripten_get_visibility_status(&page) != EMSCRIPTEN_RESULT_SUCCESS || !page.hidden) break;
            InputEvent lost;
            lost.kind = InputKind::FocusLost;
            InputDispatcher::shared().queue(lost);
            if (!minimised_ && AudioPlayer::shared().isBackgroundMusicPlaying()) {
                AudioPlayer::shared().pauseBackgroundMusic();
                musicPausedWhileHidden_ = true;
            }
            toBackground();
            break;
        }
        case SDL_WINDOWEVENT_SHOWN:
            toForeground();
            if (musicPausedWhileHidden_) AudioPlayer::shared().resumeBackgroundMusic();
            musicPausedWhileHidden_ = false;
            break;
#endif
        case SDL_WINDOWEVENT_FOCUS_LOST: {
            InputEvent lost;
            lost.kind = InputKind::FocusLost;
            InputDispatcher::shared().queue(lost);
            break;
        }
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            if (!view) break;
            if (view->isHeadless())
                view->setFrameSize(static_cast<float>(e.window.data1), static_cast<float>(e.window.data2));
            else
                view->followWindow();
            break;
        default:
            break;
        }
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        const bool down = e.type == SDL_KEYDOWN;
        const Key key = toKey(e.key.keysym.scancode);
        const bool alt = (e.key.keysym.mod & KMOD_ALT) != 0;
        // The window's own keys: F11 and Alt+Enter switch full screen.
        if (key == Key::F11 || ((key == Key::Enter || key == Key::KeypadEnter) && alt)) {
            if (down && !e.key.repeat && view) view->toggleFullScreen();
            break;
        }
        if (key == Key::Unknown) break;
        InputEvent k = keyEvent(key, down);
        k.repeat = e.key.repeat != 0;
        k.shift = (e.key.keysym.mod & KMOD_SHIFT) != 0;
        k.alt = alt;
        InputDispatcher::shared().queue(k);
        break;
    }
    case SDL_MOUSEBUTTONDOWN:
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !view) break;
        mouseDown_ = true;
        TouchDispatcher::shared().queue(
            TouchPhase::Began, 0,
            windowToDesign(view, static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
        break;
    case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_ || !view) break;
        TouchDispatcher::shared().queue(
            TouchPhase::Moved, 0,
            windowToDesign(view, static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
        break;
    case SDL_MOUSEBUTTONUP:
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseDown_ || !view)
            break;
        mouseDown_ = false;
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
            fingerIds_[e.tfinger.fingerId] = nextFingerId_++;
            TouchDispatcher::shared().queue(TouchPhase::Began, fingerIds_[e.tfinger.fingerId], at);
        } else {
            auto it = fingerIds_.find(e.tfinger.fingerId);
            if (it == fingerIds_.end()) break;
            bool up = e.type == SDL_FINGERUP;
            TouchDispatcher::shared().queue(up ? TouchPhase::Ended : TouchPhase::Moved, it->second, at);
            if (up) fingerIds_.erase(it);
        }
        break;
    }
    default:
        break;
    }
}

} // namespace engine

#ifdef __EMSCRIPTEN__
extern "C" void btPressBackKey() {
    if (SDL_WasInit(SDL_INIT_EVENTS) == 0) return; // the game has not started its events yet
    SDL_Window* focus = SDL_GetKeyboardFocus();
    for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
        SDL_Event e{};
        e.type = type;
        e.key.windowID = focus ? SDL_GetWindowID(focus) : 0;
        e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
        e.key.keysym.sym = SDLK_AC_BACK;
        SDL_PushEvent(&e);
    }
}
#endif
