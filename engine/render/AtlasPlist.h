// AtlasPlist: reads the XML property-list atlas that common sprite-sheet
// packers export. Both spellings are understood:
//   frame / offset / rotated / sourceSize                       (format 1-2)
//   textureRect / spriteOffset / textureRotated / spriteSourceSize (format 3)
// plus the "metadata" dictionary's texture file name. Pure parsing: no files,
// no textures, so it can be fuzzed.
//
// Two entries of the metadata go beyond what packers write:
//   resolutionFactor — texture pixels per design unit (<real>, <integer> or
//     <string>); every rectangle, offset and size of the frames is in texture
//     pixels, so a sheet drawn at factor 2 has frames twice the size in pixels
//     and the same size in design units. Absent: 1, as any packer's sheet.
//   pages — an <array> of further sheet files (<string>, relative to this
//     one's folder): a sheet too big for one texture is split into pages, each
//     a complete sheet of its own with its own texture; loading the first loads
//     them all.
#pragma once

#include "engine/base/Geometry.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct AtlasFrameEntry {
    std::string name;     // frame name as the game asks for it
    Rect rect;            // in the texture, pixels from its top-left, unrotated w × h
    bool rotated = false; // stored turned 90° clockwise in the texture
    Vec2 offset;          // trimmed picture's centre from the original's centre, pixels, y up
    Size sourceSize;      // original (untrimmed) size, pixels
};

struct AtlasDescription {
    std::string textureFileName;    // from metadata; may be empty
    float resolutionFactor = 1;     // texture pixels per design unit; 0 when the entry is unreadable
    std::vector<std::string> pages; // further sheet files, relative to this one's folder
    std::vector<AtlasFrameEntry> frames;
};

// Parses an atlas; false (with a reason in `error`) when the text is not a
// property list of frames. Frames with unreadable fields are skipped.
bool parseAtlasPlist(std::string_view xml, AtlasDescription& out, std::string& error);

// "{{x,y},{w,h}}" and "{x,y}" as packers write them; false when malformed.
bool parsePlistRect(std::string_view text, Rect& out);
bool parsePlistPair(std::string_view text, float& a, float& b);

} // namespace engine
