// Plist: writes a sprite-sheet description as an XML property list in the
// "format 2" layout of the common sprite-sheet packers, which the engine loads.
// Every number is in texture pixels; a sheet drawn at a resolution factor other
// than 1 says so in its metadata ("resolutionFactor"), and the first page of a
// sheet spread over several textures names the others ("pages"), as the
// engine's AtlasPlist reads them.
#pragma once

#include <string>
#include <vector>

namespace resgen {

// Where one frame lies in the texture and how it sits in its untrimmed picture.
struct PlistFrame {
    std::string name;     // frame name as the game asks for it
    int x = 0;            // left of the frame in the texture, pixels
    int y = 0;            // top of the frame in the texture, pixels
    int w = 0;            // trimmed width (as displayed, before any rotation), pixels
    int h = 0;            // trimmed height (as displayed), pixels
    bool rotated = false; // stored turned 90 degrees clockwise: occupies h x w in the texture
    int srcX = 0;         // left of the trimmed picture in the untrimmed picture, pixels
    int srcY = 0;         // top of the trimmed picture in the untrimmed picture, pixels
    int srcW = 0;         // untrimmed width, pixels
    int srcH = 0;         // untrimmed height, pixels
};

// The XML text of a sheet: frames in the given order, then the metadata naming
// the texture file (its bare file name) and its size, the resolution factor
// (pixels per design unit, 0.5 for a sheet kept at half a pixel per unit;
// written when not 1: an <integer> when whole, a <real> otherwise) and the further pages' sheet
// files (bare file names beside this one; written when there are any).
std::string plistText(const std::vector<PlistFrame>& frames, const std::string& textureFileName, int textureW,
                      int textureH, double resolutionFactor = 1, const std::vector<std::string>& pages = {});

} // namespace resgen
