// AtlasPlist: reads the XML property-list atlas that common sprite-sheet
// packers export. Both spellings are understood:
//   frame / offset / rotated / sourceSize                       (format 1-2)
//   textureRect / spriteOffset / textureRotated / spriteSourceSize (format 3)
// plus the "metadata" dictionary's texture file name. Pure parsing: no files,
// no textures, so it can be fuzzed.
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
    Vec2 offset;          // trimmed picture's centre from the original's centre, y up
    Size sourceSize;      // original (untrimmed) size
};

struct AtlasDescription {
    std::string textureFileName; // from metadata; may be empty
    std::vector<AtlasFrameEntry> frames;
};

// Parses an atlas; false (with a reason in `error`) when the text is not a
// property list of frames. Frames with unreadable fields are skipped.
bool parseAtlasPlist(std::string_view xml, AtlasDescription& out, std::string& error);

// "{{x,y},{w,h}}" and "{x,y}" as packers write them; false when malformed.
bool parsePlistRect(std::string_view text, Rect& out);
bool parsePlistPair(std::string_view text, float& a, float& b);

} // namespace engine
