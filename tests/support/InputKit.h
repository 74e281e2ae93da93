// InputKit: real SDL events for tests — keys and window events pushed into
// SDL's own queue (they arrive with the next frame's pump, as the program's
// would), and a game controller made by SDL's virtual joystick, attached,
// pressed and detached while the test runs.
//
// Depends on SDL and the headless test engine.
#pragma once

#include "support/HeadlessEngine.h"

#include <SDL.h>

namespace testsupport {

// A key going down (or up), with modifiers (KMOD_...), into SDL's queue.
inline void pushKey(SDL_Scancode code, bool down, Uint16 mod = KMOD_NONE, bool repeat = false) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.repeat = repeat ? 1 : 0;
    e.key.keysym.scancode = code;
    e.key.keysym.sym = SDL_GetKeyFromScancode(code);
    e.key.keysym.mod = mod;
    SDL_PushEvent(&e);
}

// The key down for one frame, then up for one frame.
inline void tapKey(SDL_Scancode code, Uint16 mod = KMOD_NONE) {
    pushKey(code, true, mod);
    stepFrames(1);
    pushKey(code, false, mod);
    stepFrames(1);
}

// The key down (one frame); holdKey's partner lets it go (one frame).
inline void holdKey(SDL_Scancode code) {
    pushKey(code, true);
    stepFrames(1);
}
inline void releaseKey(SDL_Scancode code) {
    pushKey(code, false);
    stepFrames(1);
}

// A window event (SDL_WINDOWEVENT_...) into SDL's queue.
inline void pushWindowEvent(Uint8 event, int data1 = 0, int data2 = 0, Uint32 windowId = 0) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    e.window.data1 = data1;
    e.window.data2 = data2;
    e.window.windowID = windowId;
    SDL_PushEvent(&e);
}

// A game controller of SDL's virtual joystick, with every button and axis of
// SDL's game-controller layout (so SDL maps it as a known pad). Detached
// when it goes out of scope.
class VirtualPad {
  public:
    VirtualPad() {
        SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = "Test pad";
        index_ = SDL_JoystickAttachVirtualEx(&desc);
        if (index_ >= 0) {
            id_ = SDL_JoystickGetDeviceInstanceID(index_);
            joystick_ = SDL_JoystickOpen(index_);
        }
    }
    ~VirtualPad() { detach(); }
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;

    bool attached() const { return joystick_ != nullptr; }
    // The controller's id, as the engine's input events name it.
    int id() const { return id_; }
    // Sets a button (SDL_CONTROLLER_BUTTON_...) and lets SDL see it (the
    // event arrives with the next frame).
    void setButton(SDL_GameControllerButton button, bool down) {
        if (!joystick_) return;
        SDL_JoystickSetVirtualButton(joystick_, button, down ? 1 : 0);
        SDL_JoystickUpdate();
    }
    void setAxis(SDL_GameControllerAxis axis, Sint16 value) {
        if (!joystick_) return;
        SDL_JoystickSetVirtualAxis(joystick_, axis, value);
        SDL_JoystickUpdate();
    }
    // Pulls the controller out (as a cable unplugged).
    void detach() {
        if (!joystick_) return;
        SDL_JoystickClose(joystick_);
        joystick_ = nullptr;
        // The device index of a virtual joystick is found afresh: others may have come and gone.
        for (int i = 0; i < SDL_NumJoysticks(); ++i)
            if (SDL_JoystickGetDeviceInstanceID(i) == id_) {
                SDL_JoystickDetachVirtual(i);
                break;
            }
    }

  private:
    int index_ = -1;
    int id_ = -1;
    SDL_Joystick* joystick_ = nullptr;
};

} // namespace testsupport
