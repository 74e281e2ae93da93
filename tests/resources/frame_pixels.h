// Test helpers that look at the pixels of generated sheets: one frame of a
// sheet (on whichever of its pages it lies) painted back into its untrimmed
// frame, as the game shows it, with the sheet's resolution factor so design
// units can be turned into its pixels.
// Depends on the engine's atlas reader and SDL_image.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace arttest {

// One untrimmed frame, RGBA, 8 bits a channel, rows from the top.
struct FramePicture {
    int width = 0;                  // untrimmed width, pixels
    int height = 0;                 // untrimmed height, pixels
    std::vector<std::uint8_t> rgba; // width * height * 4 bytes
    float factor = 1;               // pixels per design unit of its sheet
    std::uint8_t alphaAt(int x, int y) const {
        return rgba[(static_cast<std::size_t>(y) * width + x) * 4 + 3];
    }
};

// Frame `name` of the sheet `plist` (relative to the resource folder `res`),
// looked for on its first page and the pages that one names; empty when the
// sheet, its texture or the frame cannot be read.
std::optional<FramePicture> untrimmedFrame(const std::filesystem::path& res, const std::string& plist,
                                           const std::string& name);

// Frames `names` of the sheet `plist`, each page decoded once; an entry is
// empty when its frame (or the sheet) cannot be read.
std::vector<std::optional<FramePicture>> untrimmedFrames(const std::filesystem::path& res,
                                                         const std::string& plist,
                                                         const std::vector<std::string>& names);

// Mean absolute difference of two same-sized pictures over all channels, 0..255.
double meanDifference(const FramePicture& a, const FramePicture& b);

} // namespace arttest
