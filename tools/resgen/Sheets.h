// Sheets: draws the untrimmed frames of one catalogue sheet (fighter poses or
// effect frames) and writes plain pictures to their files (PNG or JPEG).
// Depends on Catalogue, Fighters, Effects, Atlas and Pictures.
#pragma once

#include "Atlas.h"
#include "Catalogue.h"
#include "Pictures.h"

#include <string>
#include <vector>

namespace resgen {

// Every frame of the sheet, named as the game asks for it, in catalogue order.
std::vector<AtlasFrame> drawSheetFrames(const SheetSpec& sheet);

// Draws and writes one sheet (<outDir>/<path>.plist and .png). False on failure (logged).
bool writeSheet(const std::string& outDir, const SheetSpec& sheet);

// Draws and writes one plain picture to <outDir>/<path>. False on failure (logged).
bool writePicture(const std::string& outDir, const PictureSpec& picture);

} // namespace resgen
