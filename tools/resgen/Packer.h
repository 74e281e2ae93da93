// Packer: a MaxRects rectangle packer (best short side fit) that places the
// trimmed frames of one sprite sheet into the smallest texture it can, up to
// 2048 x 2048, optionally turning frames a quarter turn to fit; a sheet that
// does not fit one texture is spread over several pages.
#pragma once

#include <vector>

namespace resgen {

// One rectangle to place.
struct PackItem {
    int w = 0;            // width to place, pixels (padding included)
    int h = 0;            // height to place, pixels (padding included)
    int x = 0;            // left edge found, pixels
    int y = 0;            // top edge found, pixels
    bool rotated = false; // placed turned a quarter turn: occupies h x w
    int page = 0;         // page (texture) it was placed on, from 0 (packPages)
};

// Result of packing a set of rectangles.
struct PackResult {
    bool ok = false; // every item found a place
    int width = 0;   // texture width, pixels
    int height = 0;  // texture height, pixels
};

// Packs items (in place: x, y, rotated are written) into the smallest texture of
// the candidate sizes (multiples of 64 up to maxSide) that holds them all. The
// result is the same for the same input on every machine.
PackResult packRects(std::vector<PackItem>& items, int maxSide, bool allowRotation);

// Packs items onto as few maxSide x maxSide pages as the packer's order fills
// (one page, as packRects, when everything fits): writes each item's page and
// place on it, and returns every page's texture size, each as small as
// packRects makes it. Empty when an item is larger than a page. The same input
// gives the same pages on every machine.
std::vector<PackResult> packPages(std::vector<PackItem>& items, int maxSide, bool allowRotation);

} // namespace resgen
