// FontCache: TrueType faces opened once per (file, pixel size, outline width),
// and the fallback face that draws characters the chosen face lacks. A face
// whose file is missing or unreadable is logged once and replaced by a system
// font with Latin letters (DejaVu on the desktop, Roboto on the phone), so the
// chain of faces always ends in one that draws the game's letters.
#pragma once

#include <map>
#include <string>
#include <tuple>

typedef struct _TTF_Font TTF_Font;

namespace engine {

class FontCache {
  public:
    static FontCache& shared();
    // The face; a missing or unreadable file gives a system stand-in (logged
    // once), and null only when no stand-in opens either.
    TTF_Font* font(const std::string& fontFile, int pixelSize, int outline = 0);
    // The face drawn for characters the chosen one lacks (a resource name).
    void setFallbackFontFile(const std::string& fontFile) { fallback_ = fontFile; }
    const std::string& fallbackFontFile() const { return fallback_; }
    // Closes every face; asked again, a face is opened anew.
    void clear();
    // Closes every face and stops SDL_ttf (when this cache started it), before
    // SDL itself is shut down.
    void shutdown();
    ~FontCache();

  private:
    std::map<std::tuple<std::string, int, int>, TTF_Font*> fonts_; // open faces (null: unreadable)
    bool startedTtf_ = false;                                      // this cache started SDL_ttf
    std::string fallback_ = "font/fallback.ttf";
};

} // namespace engine
