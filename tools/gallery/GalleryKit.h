// GalleryKit: what the review galleries share — the headless screen they
// render on, the start of the engine on it (silent, 30 frames a second), the
// caption text drawn onto their strips and the frame names shown in it.
//
// Header only: every .cpp in this folder is a program of its own.
// Depends on the engine (file search, director, headless view), the game's
// DateSave (the effects switch) and SDL2_ttf.
#pragma once

#include "engine/base/FileUtils.h"
#include "engine/director/Director.h"
#include "engine/director/View.h"
#include "state/DateSave.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <string>
#include <vector>

namespace gallery {

constexpr int kScreenWidth = 960;  // headless screen, pixels (= design units)
constexpr int kScreenHeight = 640; // headless screen, pixels (= design units)

// Starts SDL and the director on the headless screen, resources looked up in
// `searchPaths`, with the sound effects switched off.
inline void startHeadlessEngine(const std::vector<std::string>& searchPaths) {
    SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    SDL_Init(SDL_INIT_EVENTS | SDL_INIT_TIMER);
    engine::FileUtils::shared().setSearchPaths(searchPaths);
    engine::View::setHeadless(true, kScreenWidth, kScreenHeight);
    engine::Director& d = engine::Director::shared();
    d.setView(engine::View::createHeadless(kScreenWidth, kScreenHeight));
    d.getView()->setDesignResolutionSize(kScreenWidth, kScreenHeight, engine::ResolutionPolicy::FixedHeight);
    d.setAnimationInterval(1.0 / 30.0);
    d.startAnimation();
    DateSave::isPlayEffect = false; // a gallery is silent
}

// Draws `text` in `font` and `colour` onto `onto` with its top left at
// (`x`, `y`) pixels; nothing without a font or text.
inline void drawText(SDL_Surface* onto, TTF_Font* font, const std::string& text, int x, int y,
                     SDL_Color colour) {
    if (!font || text.empty()) return;
    SDL_Surface* line = TTF_RenderUTF8_Blended(font, text.c_str(), colour);
    if (!line) return;
    SDL_Rect at{x, y, line->w, line->h};
    SDL_BlitSurface(line, nullptr, onto, &at);
    SDL_FreeSurface(line);
}

// A frame name as the captions show it: without a trailing ".png".
inline std::string withoutExtension(std::string name) {
    if (name.size() > 4 && name.ends_with(".png")) name.resize(name.size() - 4);
    return name;
}

} // namespace gallery
