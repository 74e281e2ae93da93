// Screens of every shape the headless view accepts: a larger one is made the
// largest; each of the four page changes runs to its end at every size
// without reading outside its pictures, and the clockwise wipe uncovers the
// new page from twelve o'clock round, pixel for pixel.
#include "engine/director/Director.h"
#include "engine/director/Transition.h"
#include "engine/scene/Sprite.h"
#include "support/HeadlessEngine.h"

#include <SDL.h>
#include <SDL_image.h>

#include "support/TransitionKinds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace engine;

namespace {

using Kind = testsupport::TransitionKind;
const auto& kKinds = testsupport::kTransitionKinds;

struct Screen {
    int width, height; // pixels
};

// Wide, tall, square, odd and the extremes of what the view accepts.
const Screen kScreens[] = {{960, 640},  {5120, 2880}, {4096, 4096}, {3000, 3000}, {2160, 3840},
                           {1001, 667}, {64, 8192},   {8192, 64},   {64, 64},     {8192, 8192}};

// A small picture of one colour, written once to the test's folder.
std::string solidPicture(const char* name, Uint8 r, Uint8 g, Uint8 b) {
    std::string path = testsupport::tempDir() + "/" + name + ".png";
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, r, g, b, 255));
    IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
    return path;
}

// A page covered by one colour.
std::shared_ptr<Scene> solidPage(const std::string& picture) {
    auto scene = Scene::create();
    auto fill = Sprite::create(picture);
    Size visible = Director::shared().getVisibleSize();
    fill->setPosition(visible.width / 2, visible.height / 2);
    fill->setScale(visible.width / 8 * 1.01f, visible.height / 8 * 1.01f);
    scene->addChild(fill);
    return scene;
}

// The colour of one screen pixel as last drawn.
SDL_Color pixelAt(int x, int y) {
    Uint32 value = 0;
    SDL_Rect one{x, y, 1, 1};
    SDL_RenderReadPixels(Director::shared().getView()->renderer(), &one, SDL_PIXELFORMAT_RGBA32, &value, 4);
    SDL_Color c;
    SDL_memcpy(&c, &value, 4);
    return c;
}

class ScreenSizes : public ::testing::Test {
  protected:
    void SetUp() override {
        testsupport::startHeadlessEngine();
        red_ = solidPicture("red", 255, 0, 0);
        blue_ = solidPicture("blue", 0, 0, 255);
    }
    void TearDown() override {
        testsupport::freshScene();
        testsupport::setScreenPixels(960, 640);
    }
    std::string red_, blue_;
};

} // namespace

TEST_F(ScreenSizes, EveryKindRunsToItsEndOnEveryScreenShape) {
    for (const Screen& screen : kScreens) {
        testsupport::setScreenPixels(screen.width, screen.height);
        for (const Kind& kind : kKinds) {
            SCOPED_TRACE(std::string(kind.name) + " at " + std::to_string(screen.width) + "x" +
                         std::to_string(screen.height));
            testsupport::showScene(solidPage(red_));
            auto next = solidPage(blue_);
            Director::shared().replaceScene(kind.make(0.1f, next));
            testsupport::stepFrames(4);
            EXPECT_FALSE(Director::shared().isInTransition());
            EXPECT_EQ(Director::shared().getRunningScene(), next.get());
        }
    }
}

// Angles are clockwise from twelve o'clock; after `frames` of a wipe of ten
// frames the sweep stands at frames / 10 of the full turn.
TEST_F(ScreenSizes, RadialWipeShowsTheNewPageBehindTheSweepAndTheOldOneAhead) {
    struct Probe {
        int frames;    // frames stepped since the change was asked
        float degrees; // direction of the probed pixel from the centre
        bool showsNew; // the new page shows there
    };
    const Probe probes[] = {{3, 30, true},   {3, 100, true},  {3, 115, false}, {3, 150, false},
                            {3, 210, false}, {3, 330, false}, {5, 30, true},   {5, 170, true},
                            {5, 190, false}, {5, 330, false}, {8, 200, true},  {8, 280, true},
                            {8, 295, false}, {8, 350, false}};
    for (const Screen& screen : kScreens) {
        testsupport::setScreenPixels(screen.width, screen.height);
        int shown = 0;
        for (const Probe& p : probes) {
            SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height) + " frame " +
                         std::to_string(p.frames) + " at " + std::to_string(p.degrees) + " degrees");
            if (p.frames < shown || shown == 0) {
                testsupport::showScene(solidPage(red_));
                Director::shared().replaceScene(
                    TransitionProgressRadialCW::create(10 / 30.0f, solidPage(blue_)));
                shown = 0;
            }
            testsupport::stepFrames(p.frames - shown);
            shown = p.frames;
            ASSERT_TRUE(Director::shared().isInTransition());
            // A point a third of the way from the centre to the nearer edge.
            float reach = 0.3f * static_cast<float>(std::min(screen.width, screen.height));
            float a = p.degrees * static_cast<float>(M_PI) / 180.0f;
            int x = static_cast<int>(screen.width / 2.0f + reach * std::sin(a));
            int y = static_cast<int>(screen.height / 2.0f - reach * std::cos(a));
            SDL_Color c = pixelAt(x, y);
            if (p.showsNew) {
                EXPECT_EQ(c.b, 255);
                EXPECT_EQ(c.r, 0);
            } else {
                EXPECT_EQ(c.r, 255);
                EXPECT_EQ(c.b, 0);
            }
        }
        testsupport::stepFrames(3);
        EXPECT_FALSE(Director::shared().isInTransition());
    }
}

TEST_F(ScreenSizes, AHeadlessScreenBeyondTheLargestIsMadeTheLargestOnThatSide) {
    struct Case {
        Screen asked, made; // pixels
    };
    const int most = View::kMaxHeadlessPixels;
    const Case cases[] = {{{9000, 640}, {most, 640}},
                          {{640, 100000}, {640, most}},
                          {{most + 1, most + 1}, {most, most}},
                          {{most, 64}, {most, 64}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.asked.width) + "x" + std::to_string(c.asked.height));
        testsupport::setScreenPixels(c.asked.width, c.asked.height);
        View* view = Director::shared().getView();
        EXPECT_EQ(view->getFrameSize(), Size(c.made.width, c.made.height));
        int w = 0, h = 0;
        ASSERT_NE(view->renderer(), nullptr);
        SDL_GetRendererOutputSize(view->renderer(), &w, &h);
        EXPECT_EQ(w, c.made.width);
        EXPECT_EQ(h, c.made.height);

        auto made = View::createHeadless(c.asked.width, c.asked.height);
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->getFrameSize(), Size(c.made.width, c.made.height));
    }
}
