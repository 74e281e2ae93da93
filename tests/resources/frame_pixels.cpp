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

namespace {

// One page of a sheet: its frames and its texture decoded to RGBA.
struct DecodedPage {
    engine::AtlasDescription atlas; // the page's property list
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> pixels{nullptr, SDL_FreeSurface}; // RGBA32
};

bool decodePage(const std::filesystem::path& plist, DecodedPage& page) {
    if (!readAtlas(plist, page.atlas)) return false;
    const std::filesystem::path texture = plist.parent_path() / page.atlas.textureFileName;
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> loaded(IMG_Load(texture.c_str()), SDL_FreeSurface);
    if (!loaded) return false;
    page.pixels.reset(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    return page.pixels != nullptr;
}

// The frame `entry` of a decoded page painted back into its untrimmed frame.
FramePicture cutFrame(const DecodedPage& page, const engine::AtlasFrameEntry& entry) {
    const SDL_Surface* surface = page.pixels.get();
    FramePicture out;
    out.factor = page.atlas.resolutionFactor;
    out.width = static_cast<int>(entry.sourceSize.width);
    out.height = static_cast<int>(entry.sourceSize.height);
    out.rgba.assign(static_cast<std::size_t>(out.width) * out.height * 4, 0);
    const int w = static_cast<int>(entry.rect.size.width), h = static_cast<int>(entry.rect.size.height);
    // Where the trimmed picture sits in the untrimmed frame (offset is y up).
    const int left = static_cast<int>(std::lround((out.width - w) / 2.0 + entry.offset.x));
    const int top = static_cast<int>(std::lround((out.height - h) / 2.0 - entry.offset.y));
    const auto* pixels = static_cast<const std::uint8_t*>(surface->pixels);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // A rotated frame is stored a quarter turn clockwise: h wide, w high.
            const int tx = static_cast<int>(entry.rect.origin.x) + (entry.rotated ? h - 1 - y : x);
            const int ty = static_cast<int>(entry.rect.origin.y) + (entry.rotated ? x : y);
            const int ox = left + x, oy = top + y;
            if (tx < 0 || ty < 0 || tx >= surface->w || ty >= surface->h) continue;
            if (ox < 0 || oy < 0 || ox >= out.width || oy >= out.height) continue;
            const std::uint8_t* src = pixels + static_cast<std::size_t>(ty) * surface->pitch + tx * 4;
            std::copy(src, src + 4,
                      out.rgba.begin() + (static_cast<std::ptrdiff_t>(oy) * out.width + ox) * 4);
        }
    return out;
}

} // namespace

std::vector<std::optional<FramePicture>> untrimmedFrames(const std::filesystem::path& res,
                                                         const std::string& plist,
                                                         const std::vector<std::string>& names) {
    std::vector<std::optional<FramePicture>> out(names.size());
    const std::filesystem::path folder = (res / plist).parent_path();
    DecodedPage first;
    if (!decodePage(res / plist, first)) return out;
    // A sheet spread over pages: a frame may lie on a later one. Each page is
    // decoded once, and only while frames are still missing.
    std::vector<std::string> pages = first.atlas.pages;
    std::size_t found = 0;
    auto take = [&](const DecodedPage& page) {
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (out[i]) continue;
            if (const engine::AtlasFrameEntry* entry = findEntry(page.atlas, names[i])) {
                out[i] = cutFrame(page, *entry);
                ++found;
            }
        }
    };
    take(first);
    for (std::size_t p = 0; found < names.size() && p < pages.size(); ++p) {
        DecodedPage page;
        if (!decodePage(folder / pages[p], page)) break;
        take(page);
    }
    return out;
}

std::optional<FramePicture> untrimmedFrame(const std::filesystem::path& res, const std::string& plist,
                                           const std::string& name) {
    return untrimmedFrames(res, plist, {name}).front();
}

double meanDifference(const FramePicture& a, const FramePicture& b) {
    if (a.rgba.size() != b.rgba.size() || a.rgba.empty()) return 255.0;
    double sum = 0.0;
    for (std::size_t i = 0; i < a.rgba.size(); ++i)
        sum += std::abs(static_cast<int>(a.rgba[i]) - static_cast<int>(b.rgba[i]));
    return sum / static_cast<double>(a.rgba.size());
}

} // namespace arttest
