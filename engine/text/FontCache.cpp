// FontCache: SDL_ttf faces.
#include "engine/text/FontCache.h"

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"

#include <SDL_ttf.h>

namespace engine {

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
        if (!f)
            logOnce("text: cannot read font %s: %s", path.c_str(), TTF_GetError());
        else if (outline > 0)
            TTF_SetFontOutline(f, outline);
        if (f) TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    }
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
