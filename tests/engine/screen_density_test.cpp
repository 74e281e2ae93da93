// Pictures at the screen's density: art far finer than the screen (factor-2
// art on a screen of one pixel a design unit) is uploaded scaled once to the
// screen's density and shows as the whole picture would, at the same size;
// art the game shows enlarged (the heroes) keeps the pixels that needs; a
// change of density makes again only the copies whose size it changes; an
// opaque backdrop is copied without blending yet still fades.
#include "engine/director/Director.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture.h"
#include "engine/scene/Sprite.h"
#include "support/HeadlessEngine.h"
#include "support/ScreenPixels.h"
#include "support/ScreenTest.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

using namespace engine;
using testsupport::meanDifference;
using testsupport::screenPixels;

namespace {

SDL_Renderer* renderer() {
    return Director::shared().getView()->renderer();
}

// The mean of a screen's colour channels.
double meanLevel(const std::vector<std::uint8_t>& a) {
    double sum = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (i % 4 != 3) sum += a[i];
    return sum / (static_cast<double>(a.size()) * 3 / 4);
}

// A picture, or a frame of a sheet, on a page of its own.
struct Shown {
    const char* picture; // a plain picture, or
    const char* frame;   // a frame of `sheet`
    const char* sheet;
    float scale; // of the sprite
};

std::shared_ptr<Sprite> show(const Shown& s) {
    std::shared_ptr<Sprite> sprite;
    if (s.picture) {
        sprite = Sprite::create(s.picture);
    } else {
        SpriteFrameCache::shared().addSpriteFramesWithFile(s.sheet);
        sprite = Sprite::createWithSpriteFrameName(s.frame);
    }
    sprite->setScale(s.scale);
    sprite->setAnchorPoint({0, 0.5f});
    sprite->setPosition(s.picture ? 0 : 300, 320);
    auto scene = testsupport::freshScene();
    scene->addChild(sprite);
    testsupport::stepFrames(1);
    return sprite;
}

class ScreenDensityTest : public testsupport::ScreenTest {};

} // namespace

TEST_F(ScreenDensityTest, FineArtIsUploadedAtTheScreensDensityAndLooksAsTheWholePictureDoes) {
    struct Case {
        const char* name;
        Shown shown;
        int screenW, screenH;     // pixels
        int uploadedW;            // the renderer copy, pixels
        double largestDifference; // from the whole picture drawn, per channel
    };
    const Case cases[] = {
        // A factor-2 battlefield, 5760 pixels wide: halved on a 640-high
        // screen, to 1.6875 a unit at 1080, whole at 1280.
        {"battlefield at 640", {"battlescene1.jpg", nullptr, nullptr, 1}, 960, 640, 2880, 1.5},
        {"battlefield at 1080", {"battlescene1.jpg", nullptr, nullptr, 1}, 1920, 1080, 4860, 1.5},
        {"battlefield at 1280", {"battlescene1.jpg", nullptr, nullptr, 1}, 1920, 1280, 5760, 0},
        // A hero's factor-3 sheet, shown up to 2.8 times enlarged: 2.8 pixels
        // a unit at 640, whole at 1080.
        {"hero at 640", {nullptr, "Taluve_Idle_01.png", "role1/Taluve.plist", 2.5f}, 960, 640, 1911, 1.5},
        {"hero at 1080", {nullptr, "Taluve_Idle_01.png", "role1/Taluve.plist", 2.5f}, 1920, 1080, 2048, 0},
        // An enemy kind's factor-2 sheet (832 pixels wide), drawn at its design size: halved at 640.
        {"enemy at 640", {nullptr, "m10101.png", "mon1/mstand_1.plist", 1}, 960, 640, 416, 1.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::setScreenPixels(c.screenW, c.screenH);
        const auto sprite = show(c.shown);
        const std::shared_ptr<Texture> texture = sprite->getTexture();
        ASSERT_FALSE(texture->isPlaceholder());
        EXPECT_EQ(texture->uploadedPixelsWide(), c.uploadedW);
        const auto atDensity = screenPixels();
        const DrawCommand drawnAtDensity = Director::shared().lastDrawList().commands().at(0);

        // The same page with the whole picture uploaded.
        Texture::setScreenDensity(renderer(), 0);
        testsupport::stepFrames(1);
        EXPECT_EQ(texture->uploadedPixelsWide(), texture->pixelsWide());
        const DrawCommand drawnWhole = Director::shared().lastDrawList().commands().at(0);
        EXPECT_FLOAT_EQ(drawnAtDensity.target.w, drawnWhole.target.w);
        EXPECT_FLOAT_EQ(drawnAtDensity.target.h, drawnWhole.target.h);
        EXPECT_LE(meanDifference(atDensity, screenPixels()), c.largestDifference);
        Texture::setScreenDensity(renderer(), Director::shared().getView()->getScale());
    }
}

TEST_F(ScreenDensityTest, ADensityChangeMakesAgainOnlyTheCopiesWhoseSizeItChanges) {
    testsupport::setScreenPixels(1920, 1280);
    const auto sprite = show({"battlescene1.jpg", nullptr, nullptr, 1});
    const std::shared_ptr<Texture> texture = sprite->getTexture();
    ASSERT_EQ(texture->uploadedPixelsWide(), 5760);

    // Within a few percent of the art's own factor: the whole copy stays,
    // nothing is decoded again.
    const auto decoded = Texture::decodedFromFiles();
    Texture::setScreenDensity(renderer(), 1.95f);
    testsupport::stepFrames(1);
    EXPECT_EQ(texture->uploadedPixelsWide(), 5760);
    EXPECT_EQ(Texture::decodedFromFiles(), decoded);

    // Half the density: made again once, at half the pixels, for the next draw.
    Texture::setScreenDensity(renderer(), 1.0f);
    testsupport::stepFrames(2);
    EXPECT_EQ(texture->uploadedPixelsWide(), 2880);
    EXPECT_EQ(Texture::decodedFromFiles(), decoded + 1);
    EXPECT_FALSE(texture->holdsPixels());
}

TEST_F(ScreenDensityTest, AnOpaqueBackdropCopiedWithoutBlendingStillFades) {
    testsupport::setScreenPixels(960, 640);
    const auto backdrop = show({"battlescene1.jpg", nullptr, nullptr, 1});
    EXPECT_TRUE(backdrop->getTexture()->isOpaque());
    EXPECT_FALSE(Sprite::create("btn_first.png")->getTexture()->isOpaque());
    const double full = meanLevel(screenPixels());
    ASSERT_GT(full, 40);

    // Half faded over the black screen: half as bright, not drawn whole.
    backdrop->setOpacity(128);
    testsupport::stepFrames(1);
    EXPECT_NEAR(meanLevel(screenPixels()) / full, 128.0 / 255.0, 0.03);
}
