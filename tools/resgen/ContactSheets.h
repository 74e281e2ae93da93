// ContactSheets: review pictures for the artist: every frame of a sprite sheet
// in a grid with its name (hit frames framed in red, frames the game skips
// greyed), and every plain picture scaled into labelled cells.
// Depends on Sheets, Paint and Canvas.
#pragma once

#include "Catalogue.h"
#include "Pictures.h"

#include <string>
#include <vector>

namespace resgen {

// Writes <dir>/sheet_<path with '/' as '_'>_<page>.png. False on failure (logged).
bool writeSheetContact(const std::string& dir, const SheetRow& sheet);

// Writes <dir>/pictures_<n>.png, a few dozen pictures per page. False on failure (logged).
bool writePictureContacts(const std::string& dir, const std::vector<PictureRow>& pictures);

// Writes <dir>/lineup.png: the three heroes (at their battle scale) and the
// nine enemy kinds standing side by side on one ground line.
bool writeLineup(const std::string& dir);

} // namespace resgen
