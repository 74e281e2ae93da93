// Atlas: turns the untrimmed frames of one sprite sheet into its texture and its
// property list: each frame is trimmed of its transparent border, packed with
// the rectangle packer and recorded with its offset and original size (in
// pixels, with the frames' resolution factor in the metadata). Frames that do
// not fit one 2048 x 2048 texture are spread over pages: "role3/Durno.plist"
// and "Durno.png" hold the first and name the others, "role3/Durno-2.plist"
// and "Durno-2.png" and so on, each a complete sheet of its own.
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
// Most pages one sheet may take.
constexpr int kMaxSheetPages = 16;

// The path without extension of page 1..kMaxSheetPages of a sheet: the sheet's
// own for page 1 ("role3/Durno"), "<sheet>-<page>" after it ("role3/Durno-2").
std::string sheetPagePath(const std::string& sheet, int page);

// Writes <outDir>/<sheet>.png and <outDir>/<sheet>.plist (sheet like
// "role1/Taluve"), and the further pages the frames need, and removes pages
// an earlier run left beyond them. The frames must share one resolution
// factor. False when they do not, when a frame is larger than a texture, when
// they need more than kMaxSheetPages pages or when a file cannot be written
// (all logged).
//
// With `shrink` 2 each frame is stored at half its drawn pixels each way (each
// 2 x 2 block averaged) and the sheet's factor is half the frames': a soft
// light drawn at factor 1 is kept at half a pixel per design unit, a quarter
// of the texture, with the same design size and offsets. Its frames' pixel
// sizes must then be even (false, logged, when one is not).
bool writeAtlas(const std::string& outDir, const std::string& sheet, const std::vector<AtlasFrame>& frames,
                int shrink = 1);

// The picture at half its pixels each way, each 2 x 2 block of premultiplied
// pixels averaged (rounded to nearest), at factor 1. The picture's pixel size
// must be even.
Surface halvedPicture(cairo_surface_t* s);

// Removes the files of pages firstStale..kMaxSheetPages of a sheet (page 1,
// the sheet's own files, is never removed): what an earlier run at a finer
// factor, or a hand-made sheet of more pages, left behind.
void removeStalePages(const std::string& outDir, const std::string& sheet, int firstStale);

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
