// Sheets: draws the untrimmed frames of one catalogue sheet (fighter poses or
// effect frames) and writes plain pictures to their files (PNG or JPEG), each
// at the resolution factor that suits how large the game shows it.
// Depends on Catalogue, Fighters, Effects, Atlas and Pictures.
#pragma once

#include "Atlas.h"
#include "Catalogue.h"
#include "Pictures.h"

#include <string>
#include <vector>

namespace resgen {

// How finely the art is drawn: pixels per design unit.
struct ArtFactors {
    int base = 2; // every picture and sheet not named below
    int hero = 3; // the heroes' own sheets and the carousel's stills, shown at 2.5 and 2.8 times
};
// The factors of a set drawn at `base`: the heroes half a step finer (2 -> 3),
// as they are shown enlarged, capped at 4 (a hero sheet at 4 already takes
// seven textures); base 1 draws everything at 1, the set for small devices.
ArtFactors artFactorsFor(int base);

// The factor a sheet or picture is drawn at.
int factorFor(const SheetRow& sheet, const ArtFactors& factors);
int factorFor(const PictureRow& picture, const ArtFactors& factors);

// Every frame of the sheet, named as the game asks for it, in catalogue order,
// at the drawing factor in force (Canvas).
std::vector<AtlasFrame> drawSheetFrames(const SheetRow& sheet);

// Draws and writes one sheet (<outDir>/<path>.plist and .png, and its further
// pages) at its factor. False on failure (logged).
bool writeSheet(const std::string& outDir, const SheetRow& sheet, const ArtFactors& factors);

// Draws and writes one plain picture to <outDir>/<path> at its factor. False on failure (logged).
bool writePicture(const std::string& outDir, const PictureRow& picture, const ArtFactors& factors);

} // namespace resgen
