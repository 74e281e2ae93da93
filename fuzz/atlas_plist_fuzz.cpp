// Fuzzing the sprite-sheet reader: any bytes must parse or be refused, never
// crash, hang or read out of bounds; parsed frames must have sane sizes.
#include "engine/render/AtlasPlist.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::AtlasDescription atlas;
    std::string error;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    if (engine::parseAtlasPlist(text, atlas, error)) {
        for (const auto& f : atlas.frames) {
            // The reader promises positive, finite frame sizes.
            if (!(f.rect.size.width > 0 && f.rect.size.height > 0 && std::isfinite(f.rect.size.width) &&
                  std::isfinite(f.sourceSize.width)))
                std::abort();
        }
    }
    engine::Rect r;
    engine::parsePlistRect(text, r);
    return 0;
}
