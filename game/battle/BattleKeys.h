// BattleKeys: the battle played with a keyboard or game controllers. Keys
// and buttons end in the hero commands the touches end in (HeroCommands.h),
// with the same rules, and press the skill and pause buttons through their
// own call-backs, as a finger would:
//
//   command      keys (US places)      controller
//   move left    Left arrow, A         d-pad left, left stick left
//   move right   Right arrow, D        d-pad right, left stick right
//   attack       J, Space              A
//   skill 1      K, 1                  X
//   skill 2      L, 2                  Y
//   skill 3      U, 3                  B
//   skill 4      I, 4                  right shoulder
//   pause        Escape, P             Start
//
// (the defaults: a player binds other keys and buttons in the controls file,
// Controls.h)
//
// Moving. A direction pressed while none is held takes the move pad (the
// rule of a finger put down on it); a second direction pressed while the
// first is held is a slide to that side (a running hero turns at once);
// letting go of it slides back to the one still held; letting go of the last
// releases the pad (the rule of a lifted finger). The keyboard is one holder
// of the pad and every controller another, so a finger, the keys and each
// controller hold and release it by the rule of moveTouchId. A direction
// held is a finger resting on the pad, sliding on it every frame: a hero
// that stopped running while it was held (an attack, a hurt) runs on again
// once he is free.
//
// Skills press their button (began on the press, ended on the release), so
// a dark button refuses a key as it refuses a finger; pause clicks the pause
// button. While the battle is stopped (paused, won or lost) the keys and the
// controller's buttons work its dialog instead, through the focus ring
// (Escape, P and Start then press the pause dialog's "RESUME"); lifting a
// key or button still releases what it held, and after a win, whose field
// still runs for the coins, a direction also takes the move pad as a finger
// may. A controller that goes away
// lifts everything it held. The window losing the focus pauses a running
// battle as the pause button does.
//
// Depends on the engine's input events and dispatcher, the focus ring, the
// battle's controls and end (buttons, dialogs) and HeroCommands.
#pragma once

#include "engine/input/InputEvent.h"

#include <memory>

class BattleScene;

namespace battleKeys {

enum class Command { None, MoveLeft, MoveRight, Attack, Skill1, Skill2, Skill3, Skill4, Pause };

// The command an event's key or controller button is bound to (None for the rest).
Command commandOf(const engine::InputEvent& event);

// The move pad's holder id of the keyboard, and of controller `pad`; never a
// touch's id nor the id of nobody (-100).
inline constexpr int kKeyboardHolder = -1;
constexpr int controllerHolder(int pad) {
    return -1000 - pad;
}

// Attaches the battle's listener of keys and controllers to `battle`, and
// gives the focus ring the battle's plan: the open dialog's buttons (the
// pause dialog's, "RESUME" its back key and first target; a result dialog's,
// starting on "CONTINUE" or "RETRY").
void attach(const std::shared_ptr<BattleScene>& battle);

} // namespace battleKeys
