// TaluveShow: the frames of hero 1's four specials' light (the sheet
// "role1/taluve_show"), one run per special, as big as the battle shows them.
#pragma once

#include "Canvas.h"
#include "Catalogue.h"

namespace resgen {

// Every frame of the sheet is this size, in pixels of design units.
inline constexpr int kTaluveShowWidth = 720;
inline constexpr int kTaluveShowHeight = 400;

// Draws frame `frame` of the run (Art::TaluveFlurry .. Art::TaluveCombo).
void paintTaluveShow(cairo_t* cr, Art art, int frame, const FrameRun& run);

} // namespace resgen
