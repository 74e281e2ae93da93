// Atlas: turns the untrimmed frames of one sprite sheet into its texture and its
// property list: each frame is trimmed of its transparent border, packed with
// the rectangle packer and recorded with its offset and original size.
#pragma once

#include "Canvas.h"

#include <string>
#include <vector>

namespace resgen {

// One untrimmed frame, as drawn.
struct AtlasFrame {
    std::string name; // frame name as the game asks for it
    Surface picture;  // the untrimmed picture (its size is the frame's original size)
};

// Largest texture side, pixels.
constexpr int kMaxTextureSide = 2048;

// Writes <outDir>/<sheet>.png and <outDir>/<sheet>.plist (sheet like "role1/Taluve").
// False when the frames cannot fit one 2048 x 2048 texture or a file cannot be
// written (both logged).
bool writeAtlas(const std::string& outDir, const std::string& sheet, const std::vector<AtlasFrame>& frames);

// The opaque bounds of a picture: pixels with any coverage. A fully clear picture
// gives a 1 x 1 box at its centre.
struct Box {
    int x = 0; // left, pixels
    int y = 0; // top, pixels
    int w = 0; // width, pixels
    int h = 0; // height, pixels
};
Box opaqueBounds(cairo_surface_t* s);

} // namespace resgen
