// HeadlessBench: the benchmarks' shared headless engine.
#include "HeadlessBench.h"

#include "app/GamePages.h"
#include "engine/base/FileUtils.h"
#include "engine/director/Director.h"

#include <SDL.h>

namespace benchsupport {

// Does its work only while the director has no view, so any benchmark may call it first and later
// calls return at once.
void ensureHeadlessEngine() {
    using namespace engine;
    Director& director = Director::shared();
    if (director.getView()) return;
    // The final 0 keeps a driver already set in the environment; SDL reads both variables when its
    // subsystems start, hence before SDL_Init.
    SDL_setenv("SDL_VIDEODRIVER", "offscreen", 0);
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
    SDL_Init(SDL_INIT_EVENTS | SDL_INIT_TIMER);
    FileUtils::shared().setSearchPaths({BT_RES_DIR});
    View::setHeadless(true, 960, 640);
    auto view = View::createHeadless(960, 640);
    view->setDesignResolutionSize(960, 640, ResolutionPolicy::FixedHeight);
    director.setView(view);
    director.setAnimationInterval(1.0 / 30.0);
    gamePages::registerAll();
}

} // namespace benchsupport
