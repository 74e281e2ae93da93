// The game in a real window under an X server: this test program starts its
// own Xvfb (or uses the display it was given when Xvfb cannot be started,
// and skips only when neither works), opens the game's window through SDL's
// X11 driver and steps the real engine with real SDL events.
//  - A window resized mid-battle (and on the map) keeps drawing the running
//    page at the new scale; the next page is laid out for the new size and
//    drawn wholly inside the window, the renderer's viewport the whole window.
//  - F11 and Alt+Enter switch full screen and back (Alt+Enter does not reach
//    the page); the choice and the windowed size are remembered in the store.
//  - The window is titled with the game's name and carries its minimum size.
//  - A new window opens at the remembered size; a remembered size out of
//    bounds gives the default.
#include "app/AppDelegate.h"
#include "app/GamePages.h"
#include "battle/BattleScene.h"
#include "engine/base/FileUtils.h"
#include "engine/director/Director.h"
#include "engine/director/WindowMemory.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/FocusRing.h"
#include "flow/SceneFlow.h"
#include "pages/MissionChoosePage.h"
#include "pages/RoleChoosePage.h"
#include "state/DateSave.h"
#include "support/HeadlessEngine.h"
#include "support/InputKit.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

using namespace engine;
using testsupport::stepFrames;

namespace {

// --- the X server --------------------------------------------------------------------

pid_t gXvfb = -1;         // the Xvfb this program started, or -1
std::string gWhyNoWindow; // why no window could be opened ("" when one was)

// Starts Xvfb on a free display with a 1600 x 1000 screen; its display name, or "".
std::string startXvfb() {
    int fds[2];
    if (pipe(fds) != 0) return {};
    const pid_t child = fork();
    if (child < 0) return {};
    if (child == 0) {
        close(fds[0]);
        const std::string fd = std::to_string(fds[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1600x1000x24", "-nolisten", "tcp",
               "-noreset", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    std::string number;
    pollfd p{fds[0], POLLIN, 0};
    // Xvfb writes its display number once it accepts connections.
    while (poll(&p, 1, 10000) > 0) {
        char c;
        if (read(fds[0], &c, 1) != 1 || c == '\n') break;
        number += c;
    }
    close(fds[0]);
    if (number.empty()) {
        kill(child, SIGTERM);
        waitpid(child, nullptr, 0);
        return {};
    }
    gXvfb = child;
    return ":" + number;
}

void stopXvfb() {
    if (gXvfb <= 0) return;
    kill(gXvfb, SIGTERM);
    waitpid(gXvfb, nullptr, 0);
    gXvfb = -1;
}

// --- the fixture ---------------------------------------------------------------------

class WindowTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        std::string display = startXvfb();
        if (display.empty()) {
            const char* given = std::getenv("DISPLAY");
            display = given ? given : "";
        }
        if (display.empty()) {
            gWhyNoWindow = "no X server: Xvfb does not start and no DISPLAY is given";
            return;
        }
        setenv("DISPLAY", display.c_str(), 1);
        SDL_setenv("SDL_VIDEODRIVER", "x11", 1);
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        if (SDL_Init(SDL_INIT_EVENTS | SDL_INIT_TIMER | SDL_INIT_VIDEO) != 0) {
            gWhyNoWindow = std::string("SDL's X11 video does not start: ") + SDL_GetError();
            return;
        }
        FileUtils::shared().setSearchPaths({testsupport::resourceDir()});
        KeyValueStore::setFilePath(testsupport::tempDir() + "/window.sqlite");
        View::setHeadless(false);
        auto view = View::createWithRect(appconfig::kViewName, Rect(0, 0, 960, 640));
        if (!view || !view->window()) {
            gWhyNoWindow = "no window opens";
            return;
        }
        Director& d = Director::shared();
        d.setView(view);
        view->setDesignResolutionSize(960, 640, ResolutionPolicy::FixedHeight);
        d.setAnimationInterval(1.0 / 30.0);
        // The pages and the focus ring, as the launch registers them.
        gamePages::registerAll();
        FocusRing::shared().install();
    }
    static void TearDownTestSuite() {
        // The view and the pages go; SDL's video stays loaded to the end, so
        // the leak check can name the system libraries it holds (see lsan.supp).
        Director::shared().purge();
        stopXvfb();
    }
    void SetUp() override {
        if (!gWhyNoWindow.empty()) GTEST_SKIP() << gWhyNoWindow;
        FocusRing::shared().reset();
        // A fresh save with the first hero unlocked, and a 960 x 640 window.
        KeyValueStore::setFilePath(testsupport::tempDir() + "/window-" + std::to_string(++runs) + ".sqlite");
        KeyValueStore::shared().setBoolForKey("isRole1_unlock", true);
        setWindow(960, 640);
    }

    static View* view() { return Director::shared().getView(); }
    // Steps frames (each after SDL's events, as the program's loop) until
    // `done` holds, giving the X server time between them; false after 3 s.
    template <class Done> static bool stepUntil(Done done) {
        for (int i = 0; i < 300; ++i) {
            if (done()) return true;
            SDL_Delay(10);
            stepFrames(1);
        }
        return done();
    }
    static bool frameIs(int w, int h) {
        return view()->getFrameSize().width == static_cast<float>(w) &&
               view()->getFrameSize().height == static_cast<float>(h);
    }
    static void setWindow(int w, int h) {
        if (view()->isFullScreen()) view()->setFullScreen(false);
        SDL_SetWindowSize(view()->window(), w, h);
        ASSERT_TRUE(stepUntil([=] { return frameIs(w, h); })) << "the window never became " << w << "x" << h;
    }
    static void show(sceneFlow::Page page) {
        testsupport::showScene(sceneFlow::build(page));
        stepFrames(1);
    }
    static void finishTransition() {
        stepFrames(1);
        for (int i = 0; i < 100 && Director::shared().isInTransition(); ++i)
            stepFrames(1);
        stepFrames(1);
    }
    static void tapNode(const Node* node) {
        const Size s = node->getContentSize();
        testsupport::tap(node->convertToWorldSpace({0.5f * s.width, 0.5f * s.height}));
    }
    template <class Page> static Page* running() {
        Scene* scene = Director::shared().getRunningScene();
        return scene && scene->getChildrenCount() ? dynamic_cast<Page*>(scene->getChildren()[0].get())
                                                  : nullptr;
    }
    // The pixel boxes of the last frame's quads drawn from `picture`.
    static std::vector<ScreenRect> drawnBoxes(const std::string& picture) {
        std::vector<ScreenRect> out;
        for (const DrawCommand& c : Director::shared().lastDrawList().commands())
            if (c.texture && c.texture->path().find(picture) != std::string::npos) out.push_back(c.target);
        return out;
    }
    // The hero page on screen is laid out for visible width `w` and drawn
    // inside the window of `pixelsWide` x `pixelsHigh`, which the renderer's
    // viewport covers wholly.
    static void expectHeroPageFits(float w, int pixelsWide, int pixelsHigh) {
        ASSERT_NE(running<RoleChoosePage>(), nullptr);
        const auto& v = roleChoose::values();
        EXPECT_FLOAT_EQ(v.roleUiVisibleSize.width, w);
        EXPECT_FLOAT_EQ(v.btn_roleChoose_back->getPositionX(), 0.8f * w);
        int outW = 0, outH = 0;
        SDL_GetRendererOutputSize(view()->renderer(), &outW, &outH);
        EXPECT_EQ(outW, pixelsWide);
        EXPECT_EQ(outH, pixelsHigh);
        SDL_Rect viewport;
        SDL_RenderGetViewport(view()->renderer(), &viewport);
        EXPECT_EQ(viewport.x, 0);
        EXPECT_EQ(viewport.y, 0);
        EXPECT_EQ(viewport.w, pixelsWide);
        EXPECT_EQ(viewport.h, pixelsHigh);
        for (const char* picture : {"btn_map_back.png", "choose_rightbg.png"}) {
            const auto boxes = drawnBoxes(picture);
            ASSERT_FALSE(boxes.empty()) << picture;
            for (const ScreenRect& r : boxes) {
                EXPECT_GE(r.x, 0) << picture;
                EXPECT_LE(r.x + r.w, static_cast<float>(pixelsWide)) << picture;
            }
        }
        const auto backdrop = drawnBoxes("chooseRoleBg.png");
        ASSERT_FALSE(backdrop.empty());
        EXPECT_LE(backdrop[0].x, 0.5f); // no black strip at the left
        EXPECT_GE(backdrop[0].x + backdrop[0].w, static_cast<float>(pixelsWide) - 0.5f);
    }

    static inline int runs = 0;
};

} // namespace

TEST_F(WindowTest, AWindowResizedMidBattleDrawsOnAndTheNextPageLaysOutForIt) {
    DateSave::getData();
    DateSave::nowPlayBigStageNumber = 1;
    DateSave::nowPlayLittleMissionNumber = 1;
    DateSave::roleNumber = 1;
    DateSave::saveData();
    show(sceneFlow::Page::Battle);
    auto* battle = running<BattleScene>();
    ASSERT_NE(battle, nullptr);

    setWindow(1120, 700);
    EXPECT_FLOAT_EQ(Director::shared().getVisibleSize().width, 1024);
    // The battle goes on, drawn at 700 / 640: the field fills the window's height.
    stepFrames(2);
    const auto field = drawnBoxes("battlescene1.jpg");
    ASSERT_FALSE(field.empty());
    EXPECT_NEAR(field[0].h, 700, 0.5);
    EXPECT_TRUE(battle->isUpdateScheduled());

    // Out through the pause dialog's "MENU" (keys: Escape, down, left, Enter).
    testsupport::tapKey(SDL_SCANCODE_ESCAPE);
    ASSERT_NE(BattleScene::running()->battleEnd.gamePasue, nullptr);
    testsupport::tapKey(SDL_SCANCODE_DOWN);
    testsupport::tapKey(SDL_SCANCODE_LEFT);
    testsupport::tapKey(SDL_SCANCODE_RETURN);
    finishTransition();
    expectHeroPageFits(1024, 1120, 700);
}

TEST_F(WindowTest, TheMapBackButtonAfterAResizeBringsAHeroPageThatFitsTheWindow) {
    show(sceneFlow::Page::Map);
    ASSERT_NE(running<MissionChoosePage>(), nullptr);
    setWindow(1120, 700);
    tapNode(missionChoose::values().btn_map_back.get());
    finishTransition();
    expectHeroPageFits(1024, 1120, 700);
}

TEST_F(WindowTest, F11AndAltEnterSwitchFullScreenAndTheChoiceIsRemembered) {
    show(sceneFlow::Page::HeroSelection);
    setWindow(1000, 625);
    EXPECT_EQ(KeyValueStore::shared().getIntegerForKey(windowMemory::kWidthKey, 0), 1000);
    EXPECT_EQ(KeyValueStore::shared().getIntegerForKey(windowMemory::kHeightKey, 0), 625);

    testsupport::tapKey(SDL_SCANCODE_F11);
    ASSERT_TRUE(stepUntil([] { return view()->isFullScreen() && frameIs(1600, 1000); }));
    EXPECT_TRUE(KeyValueStore::shared().getBoolForKey(windowMemory::kFullScreenKey, false));
    EXPECT_FLOAT_EQ(Director::shared().getVisibleSize().width, 1024);
    // The windowed size stays remembered while full screen.
    EXPECT_EQ(KeyValueStore::shared().getIntegerForKey(windowMemory::kWidthKey, 0), 1000);

    testsupport::tapKey(SDL_SCANCODE_F11);
    ASSERT_TRUE(stepUntil([] { return !view()->isFullScreen() && frameIs(1000, 625); }));
    EXPECT_FALSE(KeyValueStore::shared().getBoolForKey(windowMemory::kFullScreenKey, true));

    // Alt+Enter switches too, and does not confirm the focused button.
    auto* page = running<RoleChoosePage>();
    testsupport::tapKey(SDL_SCANCODE_RETURN, KMOD_LALT);
    ASSERT_TRUE(stepUntil([] { return view()->isFullScreen(); }));
    stepFrames(40);
    EXPECT_EQ(running<RoleChoosePage>(), page);
    EXPECT_FALSE(Director::shared().isInTransition());
    testsupport::tapKey(SDL_SCANCODE_KP_ENTER, KMOD_RALT);
    EXPECT_TRUE(stepUntil([] { return !view()->isFullScreen() && frameIs(1000, 625); }));
}

TEST_F(WindowTest, TheWindowCarriesTheGamesNameAndAMinimumSize) {
    EXPECT_STREQ(SDL_GetWindowTitle(view()->window()), "Brawl Tide Champion");
    int w = 0, h = 0;
    SDL_GetWindowMinimumSize(view()->window(), &w, &h);
    EXPECT_EQ(w, windowMemory::kMinWidth);
    EXPECT_EQ(h, windowMemory::kMinHeight);
}

TEST_F(WindowTest, ANewWindowOpensAtTheRememberedSizeOrTheDefaultWhenItIsOutOfBounds) {
    struct Case {
        int storedW, storedH; // remembered (0, 0: nothing)
        int opensW, opensH;   // the window that opens
    };
    const Case cases[] = {
        {0, 0, 960, 640}, {1200, 700, 1200, 700}, {100, 50, 960, 640}, {99999, 700, 960, 640}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.storedW) + "x" + std::to_string(c.storedH));
        KeyValueStore::setFilePath(testsupport::tempDir() + "/window-open-" + std::to_string(++runs) +
                                   ".sqlite");
        if (c.storedW) {
            KeyValueStore::shared().setIntegerForKey(windowMemory::kWidthKey, c.storedW);
            KeyValueStore::shared().setIntegerForKey(windowMemory::kHeightKey, c.storedH);
        }
        auto second = View::createWithRect("second", Rect(0, 0, 960, 640));
        ASSERT_NE(second, nullptr);
        int w = 0, h = 0;
        SDL_GetWindowSize(second->window(), &w, &h);
        EXPECT_EQ(w, c.opensW);
        EXPECT_EQ(h, c.opensH);
        EXPECT_FLOAT_EQ(second->getFrameSize().width, static_cast<float>(c.opensW));
    }
}
