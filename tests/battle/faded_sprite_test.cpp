// Sprites drawn from faded copies (the hit's flash, the damage digits): at
// each size and opacity they take as they swell and fade, they show as the
// picture stretched and faded on the spot does (over a bright, busy picture,
// so colours and edges both count), a digit cut from its strip included; the
// copies are shared by the sprites that need the same step and kept few;
// a missing picture still shows as its stand-in.
#include "battle/FadedSprite.h"
#include "engine/director/Director.h"
#include "engine/render/Texture.h"
#include "support/HeadlessEngine.h"
#include "support/ScreenPixels.h"
#include "support/ScreenTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

using namespace engine;
using testsupport::screenPixels;

namespace {

class FadedSpriteTest : public testsupport::ScreenTest {
  protected:
    // A page with a backdrop and one sprite over it (`digit` >= 0: that
    // digit of a strip of ten).
    void show(const std::shared_ptr<Sprite>& flash, float scale, std::uint8_t opacity, int digit) {
        if (digit >= 0) {
            const Size whole = flash->getContentSize();
            flash->setTextureRect(
                Rect(whole.width * 0.1f * static_cast<float>(digit), 0, whole.width * 0.1f, whole.height));
        }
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

TEST_F(FadedSpriteTest, LooksAsThePictureFadedOnTheSpotAtEveryStep) {
    struct Step {
        const char* picture;
        int digit; // of a strip of ten; -1: the whole picture
        int screenW, screenH;
        float scale;
        std::uint8_t opacity;
        int largestDifference; // a pixel's from the nearest match a pixel around it
    };
    // The light flash's first and a middle step, the heavy one's largest, on
    // the design's screen and on full HD; digits part way through their fade.
    const Step steps[] = {
        {"hit_flash.png", -1, 960, 640, 0.7f, 170, 6},       {"hit_flash.png", -1, 960, 640, 0.81f, 94, 6},
        {"hit_flash.png", -1, 960, 640, 1.25f, 20, 6},       {"hit_flash.png", -1, 1920, 1080, 0.7f, 170, 6},
        {"hit_flash.png", -1, 1920, 1080, 1.17f, 77, 6},     {"monster_harm_num.png", 7, 960, 640, 1, 119, 6},
        {"monster_harm_num.png", 3, 1920, 1080, 1, 204, 48}, {"roleBeHitNum.png", 0, 2340, 1080, 1, 17, 48}};
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message()
                     << s.picture << " " << s.digit << ", " << s.screenW << " x " << s.screenH << ", scale "
                     << s.scale << ", opacity " << int(s.opacity));
        testsupport::setScreenPixels(s.screenW, s.screenH);
        // Drawn on the spot at the opacity step it is shown at.
        show(Sprite::create(s.picture), s.scale, battle::FadedCopies::shownOpacity(s.opacity), s.digit);
        const auto onTheSpot = screenPixels();
        auto copies = std::make_shared<battle::FadedCopies>();
        show(battle::FadedSprite::create(s.picture, copies), s.scale, s.opacity, s.digit);
        const auto fromCopy = screenPixels();
        ASSERT_EQ(copies->size(), 1u);
        const DrawCommand& drawn = Director::shared().lastDrawList().commands().back();
        EXPECT_EQ(drawn.alpha, 255); // a plain blend
        EXPECT_NE(drawn.texture->path(), s.picture);
        // A straight copy: as many pixels on screen as the copy holds.
        EXPECT_EQ(static_cast<int>(drawn.target.w), drawn.source.w);
        EXPECT_EQ(static_cast<int>(drawn.target.h), drawn.source.h);
        ASSERT_EQ(onTheSpot.size(), fromCopy.size());
        // Each pixel against the nearest match a pixel around it: an enlarged
        // digit's edges may land a pixel apart, its sharp outline sampled at
        // another phase (the copy is cut from the strip enlarged whole, the
        // draw enlarges the digit alone). Over the sprite's box, on average,
        // they agree closely, so.
        int largest = 0;
        double boxSum = 0;
        int boxCount = 0;
        const int bx0 = static_cast<int>(drawn.target.x) - 2, bx1 = bx0 + drawn.source.w + 4;
        const int by0 = static_cast<int>(drawn.target.y) - 2, by1 = by0 + drawn.source.h + 4;
        const int w = s.screenW, h = s.screenH;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int channel = 0; channel < 3; ++channel) {
                    const int mine = fromCopy[(static_cast<std::size_t>(y) * w + x) * 4 + channel];
                    int nearest = 255;
                    for (int dy = -1; dy <= 1; ++dy)
                        for (int dx = -1; dx <= 1; ++dx) {
                            const int nx = std::clamp(x + dx, 0, w - 1), ny = std::clamp(y + dy, 0, h - 1);
                            const int theirs =
                                onTheSpot[(static_cast<std::size_t>(ny) * w + nx) * 4 + channel];
                            nearest = std::min(nearest, std::abs(mine - theirs));
                        }
                    largest = std::max(largest, nearest);
                    if (x >= bx0 && x < bx1 && y >= by0 && y < by1) {
                        boxSum += nearest;
                        ++boxCount;
                    }
                }
        // Rounding besides: the copy is scaled and faded in one pass, the draw in two.
        EXPECT_LE(largest, s.largestDifference);
        ASSERT_GT(boxCount, 0);
        EXPECT_LT(boxSum / boxCount, 1.5);
    }
}

TEST_F(FadedSpriteTest, SpritesAtTheSameStepShareOneCopyAndFewAreKept) {
    auto copies = std::make_shared<battle::FadedCopies>();
    auto scene = testsupport::freshScene();
    std::vector<std::shared_ptr<battle::FadedSprite>> flashes;
    for (int i = 0; i < 3; ++i) {
        auto flash = battle::FadedSprite::create("hit_flash.png", copies);
        flash->setPosition(100.0f + 200.0f * static_cast<float>(i), 300);
        flash->setScale(0.7f);
        flash->setOpacity(170);
        scene->addChild(flash);
        flashes.push_back(flash);
    }
    testsupport::stepFrames(1);
    EXPECT_EQ(copies->size(), 1u);
    // Ever new sizes: the oldest copies go beyond the most kept.
    for (int step = 0; step < static_cast<int>(battle::FadedCopies::kMostKept) + 10; ++step) {
        flashes[0]->setScale(0.5f + 0.01f * static_cast<float>(step)); // a pixel larger each step
        testsupport::stepFrames(1);
    }
    EXPECT_EQ(copies->size(), battle::FadedCopies::kMostKept);
}

TEST_F(FadedSpriteTest, AMissingPictureStillShowsAsItsStandIn) {
    auto copies = std::make_shared<battle::FadedCopies>();
    auto scene = testsupport::freshScene();
    auto flash = battle::FadedSprite::create("no_such_flash.png", copies);
    flash->setOpacity(120);
    scene->addChild(flash);
    testsupport::stepFrames(1);
    EXPECT_EQ(copies->size(), 0u);
    const auto& commands = Director::shared().lastDrawList().commands();
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_TRUE(commands[0].texture->isPlaceholder());
    EXPECT_EQ(commands[0].alpha, 120);
}
