// The hit's flash drawn from faded copies: at each size and opacity it takes
// as it swells and fades, it shows as the picture stretched and faded on the
// spot does (over a bright, busy picture, so colours and edges both count),
// its copies are shared by the flashes that need the same step and kept
// few, and without a renderer copy to make them from it still shows.
#include "battle/HitFlash.h"
#include "engine/director/Director.h"
#include "engine/render/Texture.h"
#include "support/HeadlessEngine.h"
#include "support/ScreenPixels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

using namespace engine;
using testsupport::screenPixels;

namespace {

class HitFlashTest : public ::testing::Test {
  protected:
    void SetUp() override { testsupport::startHeadlessEngine(); }
    void TearDown() override { testsupport::setScreenPixels(960, 640); }

    // A page with a backdrop and one flash (or the plain picture) over it.
    void show(const std::shared_ptr<Sprite>& flash, float scale, std::uint8_t opacity) {
        auto scene = testsupport::freshScene();
        auto backdrop = Sprite::create("battlescene1.jpg");
        backdrop->setAnchorPoint({0, 0});
        scene->addChild(backdrop);
        flash->setPosition(301.3f, 222.7f);
        flash->setScale(scale);
        flash->setOpacity(opacity);
        scene->addChild(flash);
        testsupport::stepFrames(1);
    }
};

} // namespace

TEST_F(HitFlashTest, LooksAsThePictureFadedOnTheSpotAtEveryStep) {
    struct Step {
        int screenW, screenH;
        float scale;
        std::uint8_t opacity;
    };
    // The light flash's first and a middle step, the heavy one's largest, on
    // the design's screen and on full HD.
    const Step steps[] = {{960, 640, 0.7f, 170},
                          {960, 640, 0.81f, 94},
                          {960, 640, 1.25f, 20},
                          {1920, 1080, 0.7f, 170},
                          {1920, 1080, 1.17f, 77}};
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << s.screenW << " x " << s.screenH << ", scale " << s.scale
                                        << ", opacity " << int(s.opacity));
        testsupport::setScreenPixels(s.screenW, s.screenH);
        show(Sprite::create("hit_flash.png"), s.scale, s.opacity);
        const auto onTheSpot = screenPixels();
        auto copies = std::make_shared<battle::FlashCopies>();
        show(battle::HitFlash::create("hit_flash.png", copies), s.scale, s.opacity);
        const auto fromCopy = screenPixels();
        ASSERT_EQ(copies->size(), 1u);
        const DrawCommand& drawn = Director::shared().lastDrawList().commands().back();
        EXPECT_EQ(drawn.alpha, 255); // a plain blend
        EXPECT_NE(drawn.texture->path(), "hit_flash.png");
        // A straight copy: as many pixels on screen as the copy holds.
        EXPECT_EQ(static_cast<int>(drawn.target.w), drawn.source.w);
        EXPECT_EQ(static_cast<int>(drawn.target.h), drawn.source.h);
        ASSERT_EQ(onTheSpot.size(), fromCopy.size());
        int largest = 0;
        for (std::size_t i = 0; i < onTheSpot.size(); ++i)
            largest = std::max(largest, std::abs(int(onTheSpot[i]) - int(fromCopy[i])));
        EXPECT_LE(largest, 6); // rounding: the copy is scaled and faded in one pass, the draw in two
        EXPECT_LT(testsupport::meanDifference(onTheSpot, fromCopy), 0.05);
    }
}

TEST_F(HitFlashTest, FlashesAtTheSameStepShareOneCopyAndFewAreKept) {
    auto copies = std::make_shared<battle::FlashCopies>();
    auto scene = testsupport::freshScene();
    std::vector<std::shared_ptr<battle::HitFlash>> flashes;
    for (int i = 0; i < 3; ++i) {
        auto flash = battle::HitFlash::create("hit_flash.png", copies);
        flash->setPosition(100.0f + 200.0f * static_cast<float>(i), 300);
        flash->setScale(0.7f);
        flash->setOpacity(170);
        scene->addChild(flash);
        flashes.push_back(flash);
    }
    testsupport::stepFrames(1);
    EXPECT_EQ(copies->size(), 1u);
    // Ever new steps: the oldest copies go beyond the most kept.
    for (int step = 0; step < 60; ++step) {
        flashes[0]->setOpacity(static_cast<std::uint8_t>(200 - step));
        testsupport::stepFrames(1);
    }
    EXPECT_EQ(copies->size(), battle::FlashCopies::kMostKept);
}

TEST_F(HitFlashTest, AMissingPictureStillShowsAsItsStandIn) {
    auto copies = std::make_shared<battle::FlashCopies>();
    auto scene = testsupport::freshScene();
    auto flash = battle::HitFlash::create("no_such_flash.png", copies);
    flash->setOpacity(120);
    scene->addChild(flash);
    testsupport::stepFrames(1);
    EXPECT_EQ(copies->size(), 0u);
    const auto& commands = Director::shared().lastDrawList().commands();
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_TRUE(commands[0].texture->isPlaceholder());
    EXPECT_EQ(commands[0].alpha, 120);
}
