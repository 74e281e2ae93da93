// PictureFactor: the resolution factor a plain picture file carries. Art may be
// drawn at a resolution factor (2 = twice as many pixels each way as design
// units): the picture's size in design units is its pixel size divided by the
// factor, so a sprite showing it keeps the size the game expects and only the
// texture holds more pixels.
//
// The factor travels inside the file, so a picture copied anywhere (a
// hand-made replacement in tools/resgen/override, say) keeps its own:
//   PNG  — a "tEXt" chunk with the keyword "resolutionFactor" and the factor as
//          text ("2"), before the first IDAT chunk (the generator writes it
//          right after IHDR);
//   JPEG — a comment (COM) segment "resolutionFactor=2" before the scan.
// A file without the mark is at factor 1, which is what every paint program
// writes. Sprite sheets declare their factor in the property list instead
// (AtlasPlist). Offers reading the mark (pure, on bytes), writing it into the
// bytes of a PNG or JPEG (for the generator and the tests), and reading the
// factor of a file with a log line for a bad mark. Depends on the engine's log.
#pragma once

#include <string>
#include <string_view>

namespace engine {

// The keyword of the mark, in both formats.
inline constexpr const char* kResolutionFactorKey = "resolutionFactor";
// Factors outside this range are refused (read as 1) as corrupt.
inline constexpr float kMinResolutionFactor = 0.25f;
inline constexpr float kMaxResolutionFactor = 8.0f;
// How much of a file's start is searched for the mark.
inline constexpr std::size_t kResolutionFactorSearch = 64 * 1024;

// What the start of a picture file says about its factor.
struct PictureFactorReading {
    enum class Mark {
        None,    // no mark: factor 1
        Valid,   // a usable factor
        Invalid, // a mark whose value is not a number within range: factor 1
    };
    Mark mark = Mark::None;
    float factor = 1;  // texture pixels per design unit (1 unless Valid)
    std::string value; // the mark's text as written (for log lines)
};

// Reads the mark from the first bytes of a PNG or JPEG file (any length; a
// truncated chunk or segment ends the search). Other formats have no mark.
PictureFactorReading readPictureFactor(std::string_view fileStart);

// Inserts the mark for `factor` into the bytes of a whole PNG (after IHDR) or
// JPEG (after SOI and a JFIF header) file. False, with the bytes untouched,
// when they are neither or already carry a mark.
bool markPictureFactor(std::string& fileBytes, float factor);

// The factor of the picture file at `path` (a full path): 1 for an unmarked or
// unreadable file; a bad mark is logged once with the path and read as 1.
float pictureFactorOfFile(const std::string& path);

} // namespace engine
