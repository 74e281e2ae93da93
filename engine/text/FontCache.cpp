// FontCache: SDL_ttf faces, and the system fonts that stand in for missing ones.
#include "engine/text/FontCache.h"

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"

#include <SDL_ttf.h>

namespace engine {

namespace {

// System fonts with Latin letters, best first, that stand in for a face that
// cannot be opened: the game's own face is DejaVu Sans Condensed Bold, and
// fonts-dejavu-core (which the setup installs) brings DejaVu Sans Bold; the
// last ones are the phone's. The fallback face is for other scripts and has
// no Latin letters, so without a stand-in every letter would be a box.
constexpr const char* kLatinStandIns[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf",
    "/usr/share/fonts/truetype/freefont/FreeSansBold.ttf",
    "/system/fonts/Roboto-Bold.ttf",
    "/system/fonts/Roboto-Regular.ttf",
};

} // namespace

FontCache& FontCache::shared() {
    static FontCache instance;
    return instance;
}

FontCache::~FontCache() {
    clear();
}

TTF_Font* FontCache::font(const std::string& fontFile, int pixelSize, int outline) {
    if (pixelSize < 1) pixelSize = 1;
    auto key = std::make_tuple(fontFile, pixelSize, outline);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    if (!TTF_WasInit()) {
        if (TTF_Init() != 0) {
            logOnce("text: cannot start SDL_ttf: %s", TTF_GetError());
            return nullptr;
        }
        startedTtf_ = true;
    }
    TTF_Font* f = nullptr;
    std::string path = FileUtils::shared().fullPathFor(fontFile);
    if (path.empty()) {
        logOnce("text: missing font \"%s\"", fontFile.c_str());
    } else {
        f = TTF_OpenFont(path.c_str(), pixelSize);
        if (!f) logOnce("text: cannot read font %s: %s", path.c_str(), TTF_GetError());
    }
    for (const char* standIn : kLatinStandIns) {
        if (f) break;
        f = TTF_OpenFont(standIn, pixelSize);
        if (f) logOnce("text: drawing font \"%s\" with %s instead", fontFile.c_str(), standIn);
    }
    if (!f) logOnce("text: no font for \"%s\" and no system font with Latin letters", fontFile.c_str());
    if (f && outline > 0) TTF_SetFontOutline(f, outline);
    if (f) TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    fonts_[key] = f; // a failure is remembered too: asked again, it stays quiet
    return f;
}

void FontCache::shutdown() {
    clear();
    if (startedTtf_ && TTF_WasInit()) TTF_Quit();
    startedTtf_ = false;
}

void FontCache::clear() {
    for (auto& [key, f] : fonts_)
        if (f && TTF_WasInit()) TTF_CloseFont(f);
    fonts_.clear();
}

} // namespace engine
