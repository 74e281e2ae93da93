// Mockups: review pictures that put the generated art together the way the
// game's layouts place it (battle with its HUD, the mission map with its open
// panel), so sizes, alignment and the art direction can be judged as a whole.
// Depends on Pictures, Fighters, Effects, Paint and Canvas.
#pragma once

#include "Pictures.h"

#include <string>
#include <vector>

namespace resgen {

// Writes <dir>/mockup_battle.png (stage 1), mockup_battle5.png and
// mockup_battle6.png (stages 5 and 6), mockup_map_closed.png (the map) and
// mockup_map.png (with a stage's panel open), mockup_heroes.png and mockup_upgrade.png. False on failure
// (logged).
bool writeMockups(const std::string& dir, const std::vector<PictureRow>& pictures);

} // namespace resgen
