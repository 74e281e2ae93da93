// DesktopIcon: the game's icon for the desktop's menus and docks (the
// hicolor icon theme's sizes), drawn in the interface's look: a glossy sea-blue
// plate with gold trim, a gold burst and the letters "BT" over a white wave.
// Written by `resgen --icons DIR` as DIR/<N>x<N>/apps/<name>.png, each size
// drawn afresh at its own pixels (not scaled from the largest).
#pragma once

#include <string>

namespace resgen {

// The icon's file name without extension: the game's desktop id.
inline constexpr const char* kDesktopIconName = "org.brawltide.champion";

// Writes every size; false when one cannot be written (logged).
bool writeDesktopIcons(const std::string& folder);

} // namespace resgen
