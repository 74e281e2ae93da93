// EventPump: every event SDL has received, taken from its queue once a frame
// (before the frame is stepped) and turned into the engine's own input, the
// same in a window and headless:
//  - the mouse (touch 0, left button) and fingers (touches 1, 2, ...) to the
//    TouchDispatcher, in design units; SDL's synthetic mouse of a finger and
//    synthetic finger of the mouse are dropped, so one finger is one touch;
//  - keys and game controllers (GameControllers.h, started on the first
//    pump) to the InputDispatcher;
//  - the window: a new size makes the view follow its window (the running
//    page is drawn at the new scale, the next page lays out for it), F11 or
//    Alt+Enter switches full screen (neither reaches the game), losing the
//    keyboard focus is announced to the game (FocusLost), minimising and
//    restoring call the background and foreground hooks, closing the window
//    calls the quit hook. A headless view has no window: a size-change event
//    sent to the queue (by a test) gives the offscreen screen that size;
//  - the app's life on the phone: SDL_APP_WILLENTERBACKGROUND (or, should it
//    come alone, SDL_APP_DIDENTERBACKGROUND) calls the background hook once,
//    SDL_APP_DIDENTERFOREGROUND the foreground hook, SDL_APP_LOWMEMORY the
//    low-memory hook and SDL_APP_TERMINATING the terminating hook; Android's
//    back key (SDL_SCANCODE_AC_BACK) is the Escape key, so it does whatever
//    Escape does on the page. In a browser the page's back (the browser's
//    back button, a phone's back gesture) comes as that key too, through
//    btPressBackKey below.
// After the events the view reads its window's size afresh, so a resize
// whose event came late, or never, is followed all the same; when the
// visible size changed, the running page hears it once (Resized) and may lay
// itself out again for the new edges.
//
// Depends on SDL's events, the director's view, the touch and input
// dispatchers and the game controllers.
#pragma once

#include <functional>
#include <map>

union SDL_Event;

namespace engine {

class EventPump {
  public:
    // What the application does when the platform asks.
    struct Hooks {
        std::function<void()> quit;        // the window was closed (default: the director ends)
        std::function<void()> background;  // minimised, or the app left the screen
        std::function<void()> foreground;  // restored, or the app came back
        std::function<void()> lowMemory;   // the system is short of memory
        std::function<void()> terminating; // the system is ending the app
    };

    static EventPump& shared();
    void setHooks(Hooks hooks) { hooks_ = std::move(hooks); }
    // Takes every event SDL holds and hands it on (see above).
    void pump();
    // Forgets fingers, the mouse button and the minimised state (between tests).
    void reset();

  private:
    void translate(const SDL_Event& event);
    void toBackground();
    void toForeground();

    Hooks hooks_;
    std::map<long long, int> fingerIds_; // SDL finger → touch id 1, 2, ...
    int nextFingerId_ = 1;
    bool mouseDown_ = false;
    bool minimised_ = false;
    bool musicPausedWhileHidden_ = false; // the browser tab hid playing music (paused it)
};

} // namespace engine

#ifdef __EMSCRIPTEN__
// Called by the browser page (web/index.html) when the browser goes back: one
// press and one release of the back key, pushed into SDL's queue as SDL's own
// keyboard puts a key there, so the next pump hands them on like any key.
extern "C" void btPressBackKey();
#endif
