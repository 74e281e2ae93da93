// HeadlessEngine: engine start-up and stepping helpers for tests.
#include "support/HeadlessEngine.h"

#include "app/GamePages.h"
#include "engine/app/EventPump.h"
#include "engine/base/FileUtils.h"
#include "engine/director/Director.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/FocusRing.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace testsupport {

using namespace engine;

std::string resourceDir() {
    const char* dir = std::getenv("BT_RES_DIR");
    return dir ? dir : "res";
}

std::string tempDir() {
    static std::string dir = [] {
        auto base = std::filesystem::temp_directory_path() /
                    ("bt-test-" + std::to_string(static_cast<long>(getpid())));
        // Process ids come round again: a folder left by an earlier run with
        // this id would hand the tests its old store, so it starts empty.
        std::error_code ignored;
        std::filesystem::remove_all(base, ignored);
        std::filesystem::create_directories(base);
        // Cleared again when the test process ends (not in a forked child,
        // which shares the folder with its parent).
        static const pid_t owner = getpid();
        static const std::string folder = base.string();
        std::atexit([] {
            if (getpid() != owner) return;
            std::error_code ignoredAtExit;
            std::filesystem::remove_all(folder, ignoredAtExit);
        });
        return base.string();
    }();
    return dir;
}

void startHeadlessEngine() {
    static bool started = false;
    if (!started) {
        started = true;
        SDL_setenv("SDL_VIDEODRIVER", "offscreen", 0);
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        SDL_Init(SDL_INIT_EVENTS | SDL_INIT_TIMER);
        FileUtils::shared().setSearchPaths({resourceDir()});
        KeyValueStore::setFilePath(tempDir() + "/UserDefault.sqlite");
        View::setHeadless(true, 960, 640);
        Director& d = Director::shared();
        d.setView(View::createHeadless(960, 640));
        d.getView()->setDesignResolutionSize(960, 640, ResolutionPolicy::FixedHeight);
        d.setAnimationInterval(1.0 / 30.0);
        // The pages the scene flow builds and the focus ring, as the launch
        // registers them.
        gamePages::registerAll();
        FocusRing::shared().install();
    }
    Director::shared().startAnimation();
}

void showScene(const std::shared_ptr<Scene>& scene) {
    // Runs the scene at once when none runs yet; otherwise it comes in this frame.
    Director::shared().replaceScene(scene);
    EventPump::shared().pump();
    Director::shared().stepFrame();
}

std::shared_ptr<Scene> freshScene() {
    startHeadlessEngine();
    auto scene = Scene::create();
    showScene(scene);
    return scene;
}

void stepFrames(int frames) {
    // As the program's loop: what SDL received first, then the frame.
    for (int i = 0; i < frames; ++i) {
        EventPump::shared().pump();
        Director::shared().stepFrame();
    }
}

void queueTouch(TouchPhase phase, Vec2 p, int id) {
    TouchDispatcher::shared().queue(phase, id, p);
}

void touchBegin(Vec2 p, int id) {
    queueTouch(TouchPhase::Began, p, id);
    stepFrames(1);
}

void touchMove(Vec2 p, int id) {
    TouchDispatcher::shared().queue(TouchPhase::Moved, id, p);
    stepFrames(1);
}

void touchEnd(Vec2 p, int id) {
    TouchDispatcher::shared().queue(TouchPhase::Ended, id, p);
    stepFrames(1);
}

void tap(Vec2 p, int id) {
    touchBegin(p, id);
    touchEnd(p, id);
}

void setScreenPixels(int width, int height) {
    startHeadlessEngine();
    Director::shared().getView()->setFrameSize(static_cast<float>(width), static_cast<float>(height));
}

} // namespace testsupport
