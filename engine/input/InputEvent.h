// InputEvent: what a keyboard, a game controller or a finger did, in the
// engine's own terms, so that the game binds keys and buttons without SDL: a
// key or a controller button pressed or released, a controller attached or
// detached, the window losing the player's attention, and a touch (one
// finger's began, moved, ended or cancelled: the frame's one input queue
// holds them all in the order they came).
//
// Keys are named by the place they have on a US keyboard (SDL's scancodes),
// so a binding such as "A, D, J, K, L, U, I" keeps its shape on any layout.
// Controller buttons are SDL's game-controller buttons, named by where they
// sit on an Xbox-style pad: A the bottom face button, B the right, X the
// left, Y the top. A controller's left stick arrives as its d-pad: pushing
// the stick past half way presses the d-pad direction, bringing it back
// under a third releases it, and a direction held by the stick and the pad
// together is one press (see GameControllers.h).
//
// Depends on the touch phases (Touch.h).
#pragma once

#include "engine/input/Touch.h"

namespace engine {

enum class Key {
    Unknown,
    Left,
    Right,
    Up,
    Down,
    Space,
    Enter,
    KeypadEnter,
    Escape,
    Backspace,
    Tab,
    F11,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Num0,
    Num1,
    Num2,
    Num3,
    Num4,
    Num5,
    Num6,
    Num7,
    Num8,
    Num9,
};

enum class PadButton {
    A,
    B,
    X,
    Y,
    Back,
    Guide,
    Start,
    LeftStick,
    RightStick,
    LeftShoulder,
    RightShoulder,
    DpadUp,
    DpadDown,
    DpadLeft,
    DpadRight,
};
inline constexpr int kPadButtonCount = 15;

enum class InputKind {
    KeyDown,    // a key went down (or repeats while held: `repeat`)
    KeyUp,      // a key came up
    PadDown,    // a controller button (or a stick direction) went down
    PadUp,      // it came up; also sent for every held button of a controller that leaves
    PadAdded,   // a controller was attached
    PadRemoved, // a controller was detached (after the releases of its held buttons)
    FocusLost,  // the window lost the keyboard focus (the player looked away)
    Touch,      // a finger (or the mouse, touch 0): `phase`, `touchId`, `location`
    Resized,    // the visible size changed (a resized window, full screen): pages re-lay themselves
};

struct InputEvent {
    InputKind kind = InputKind::KeyDown;
    Key key = Key::Unknown;               // key events
    PadButton button = PadButton::A;      // controller button events
    int pad = -1;                         // the controller (its id while attached); -1 for the keyboard
    bool repeat = false;                  // the system's repeat of a key held down
    bool shift = false;                   // a shift key was held
    bool alt = false;                     // an alt key was held
    TouchPhase phase = TouchPhase::Began; // touch events
    int touchId = 0;                      // touch events: stable from began to ended
    Vec2 location;                        // touch events: design units

    bool isKey() const { return kind == InputKind::KeyDown || kind == InputKind::KeyUp; }
    bool isPadButton() const { return kind == InputKind::PadDown || kind == InputKind::PadUp; }
    // A key or button press (not its release, nor a repeat).
    bool isPress() const { return (kind == InputKind::KeyDown && !repeat) || kind == InputKind::PadDown; }
};

// A key event of `key` going down (or up).
inline InputEvent keyEvent(Key key, bool down) {
    InputEvent e;
    e.kind = down ? InputKind::KeyDown : InputKind::KeyUp;
    e.key = key;
    return e;
}

// A touch event of finger `id` at `location`.
inline InputEvent touchEvent(TouchPhase phase, int id, Vec2 location) {
    InputEvent e;
    e.kind = InputKind::Touch;
    e.phase = phase;
    e.touchId = id;
    e.location = location;
    return e;
}

// A button event of controller `pad`.
inline InputEvent padEvent(PadButton button, bool down, int pad) {
    InputEvent e;
    e.kind = down ? InputKind::PadDown : InputKind::PadUp;
    e.button = button;
    e.pad = pad;
    return e;
}

} // namespace engine
