// TextFit: labels kept inside the room a page gives them — a text broken into
// lines at its spaces so no line runs past a width, and a one-line text
// scaled down evenly when it is wider than its room. Used where a panel holds
// text at a place and size of its own (the hero page's name and intro).
//
// Depends on the engine's labels only.
#pragma once

#include "engine/scene/Label.h"

#include <string>

namespace textFit {

// Sets `label` to `text` broken at spaces into lines no wider than
// `maxWidth` design units (a single word wider than that keeps its own line).
void wrapToWidth(engine::Label& label, const std::string& text, float maxWidth);

// Scales `label` evenly down (never up) so its width is at most `maxWidth`.
void fitToWidth(engine::Label& label, float maxWidth);

} // namespace textFit
