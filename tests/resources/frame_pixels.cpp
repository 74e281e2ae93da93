// Test helpers that look at the pixels of generated sheets. See frame_pixels.h.
#include "frame_pixels.h"

#include "engine/render/AtlasPlist.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>

namespace arttest {

namespace {

bool readAtlas(const std::filesystem::path& plist, engine::AtlasDescription& atlas) {
    std::ifstream in(plist, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    return engine::parseAtlasPlist(text.str(), atlas, error);
}

const engine::AtlasFrameEntry* findEntry(const engine::AtlasDescription& atlas, const std::string& name) {
    for (const engine::AtlasFrameEntry& f : atlas.frames)
        if (f.name == name) return &f;
    return nullptr;
}

} // namespace

std::optional<FramePicture> untrimmedFrame(const std::filesystem::path& res, const std::string& plist,
                                           const std::string& name) {
    const std::filesystem::path folder = (res / plist).parent_path();
    engine::AtlasDescription atlas;
    if (!readAtlas(res / plist, atlas)) return std::nullopt;
    const engine::AtlasFrameEntry* entry = findEntry(atlas, name);
    // A sheet spread over pages: the frame may lie on a later one.
    const std::vector<std::string> pages = atlas.pages;
    for (std::size_t i = 0; entry == nullptr && i < pages.size(); ++i) {
        if (!readAtlas(folder / pages[i], atlas)) return std::nullopt;
        entry = findEntry(atlas, name);
    }
    if (entry == nullptr) return std::nullopt;
    const std::filesystem::path texture = folder / atlas.textureFileName;
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> loaded(IMG_Load(texture.c_str()), SDL_FreeSurface);
    if (!loaded) return std::nullopt;
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
        SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!surface) return std::nullopt;
    FramePicture out;
    out.factor = atlas.resolutionFactor;
    out.width = static_cast<int>(entry->sourceSize.width);
    out.height = static_cast<int>(entry->sourceSize.height);
    out.rgba.assign(static_cast<std::size_t>(out.width) * out.height * 4, 0);
    const int w = static_cast<int>(entry->rect.size.width), h = static_cast<int>(entry->rect.size.height);
    // Where the trimmed picture sits in the untrimmed frame (offset is y up).
    const int left = static_cast<int>(std::lround((out.width - w) / 2.0 + entry->offset.x));
    const int top = static_cast<int>(std::lround((out.height - h) / 2.0 - entry->offset.y));
    const auto* pixels = static_cast<const std::uint8_t*>(surface->pixels);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // A rotated frame is stored a quarter turn clockwise: h wide, w high.
            const int tx = static_cast<int>(entry->rect.origin.x) + (entry->rotated ? h - 1 - y : x);
            const int ty = static_cast<int>(entry->rect.origin.y) + (entry->rotated ? x : y);
            const int ox = left + x, oy = top + y;
            if (tx < 0 || ty < 0 || tx >= surface->w || ty >= surface->h) continue;
            if (ox < 0 || oy < 0 || ox >= out.width || oy >= out.height) continue;
            const std::uint8_t* src = pixels + static_cast<std::size_t>(ty) * surface->pitch + tx * 4;
            std::copy(src, src + 4,
                      out.rgba.begin() + (static_cast<std::ptrdiff_t>(oy) * out.width + ox) * 4);
        }
    return out;
}

double meanDifference(const FramePicture& a, const FramePicture& b) {
    if (a.rgba.size() != b.rgba.size() || a.rgba.empty()) return 255.0;
    double sum = 0.0;
    for (std::size_t i = 0; i < a.rgba.size(); ++i)
        sum += std::abs(static_cast<int>(a.rgba[i]) - static_cast<int>(b.rgba[i]));
    return sum / static_cast<double>(a.rgba.size());
}

} // namespace arttest
