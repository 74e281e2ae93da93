// ReasonNote: a short word shown for a moment just above a button that did
// nothing when pressed ("not enough coins"), so the player learns why where
// he is looking. One note at a time on a page: a new one replaces the last.
// Used by the hero page's UNLOCK and the upgrade page's confirm button (the
// same note whether touched or pressed through the focus ring); any page may
// use it for a dark button.
//
// Depends on the engine's scene graph, labels, actions and director, and PageKit.
#pragma once

#include "engine/scene/Node.h"

#include <string>

namespace reasonNote {

// The reason a purchase is refused when the balance is short of the price.
inline constexpr const char* kNotEnoughCoins = "not enough coins";
// The note's node name on the page's layer.
inline constexpr const char* kNoteName = "reason_note";
// How long the note stays whole, then how long it fades, seconds.
inline constexpr float kShownSeconds = 1.2f;
inline constexpr float kFadeSeconds = 0.4f;

// Shows `reason` centred just above `button` (kept on the screen), on the
// top-most layer holding the button, over everything else there; the note
// goes by itself after kShownSeconds + kFadeSeconds. A button outside any
// scene shows nothing.
void showAbove(engine::Node& button, const std::string& reason);

// The note on screen on `button`'s layer, or null.
engine::Node* noteOn(const engine::Node& button);

} // namespace reasonNote
