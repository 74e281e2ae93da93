// The bar gauge: the bar's width for a value out of a total, clamping, the bar
// centred on the gauge and shrinking toward its left edge, a gauge without a
// foreground, and the chosen handling of a total of 0 or less (no bar, no
// division by zero).
#include "battle/ProgressView.h"

#include "engine/base/FileUtils.h"
#include "support/HeadlessEngine.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

// A plain bar picture of a known size, written into the test's folder.
std::string barPicture(int width, int height) {
    std::string path =
        testsupport::tempDir() + "/bar_" + std::to_string(width) + "x" + std::to_string(height) + ".png";
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 200, 30, 30, 255));
    IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
    return path;
}

class ProgressViewTest : public ::testing::Test {
  protected:
    void SetUp() override {
        scene = testsupport::freshScene();
        gauge = ProgressView::create();
        scene->addChild(gauge);
    }
    // The gauge with a 200 × 20 bar picture and a total of 2000.
    void withBar(float total = 2000) {
        gauge->setForegroundTexture(barPicture(200, 20));
        gauge->setTotalProgress(total);
    }
    float barWidth() const { return gauge->getForeground()->getContentSize().width; }
    float textureWidth() const { return gauge->getForeground()->getTextureRect().size.width; }

    std::shared_ptr<engine::Scene> scene;
    std::shared_ptr<ProgressView> gauge;
};

} // namespace

TEST_F(ProgressViewTest, ShowsTheShareOfTheBarForTheValue) {
    withBar();
    struct Case {
        float value;  // asked
        float stored; // getCurrentProgress afterwards
        float width;  // units of bar shown
    };
    const Case cases[] = {
        {500, 500, 50},    {2000, 2000, 200},    {0, 0, 0}, {1000, 1000, 100}, {-30, 0, 0},
        {2500, 2000, 200}, {1999, 1999, 199.9f},
    };
    for (const Case& c : cases) {
        gauge->setCurrentProgress(c.value);
        EXPECT_FLOAT_EQ(gauge->getCurrentProgress(), c.stored) << c.value;
        EXPECT_NEAR(barWidth(), c.width, 1e-3) << c.value;
        EXPECT_NEAR(textureWidth(), c.width, 1e-3) << c.value;
        EXPECT_FLOAT_EQ(gauge->getForeground()->getContentSize().height, 20) << c.value;
    }
    EXPECT_FLOAT_EQ(gauge->getTotalProgress(), 2000);
}

TEST_F(ProgressViewTest, TheFullBarIsCentredAndShrinksTowardItsLeftEdge) {
    withBar();
    auto bar = gauge->getForeground();
    EXPECT_EQ(bar->getAnchorPoint(), engine::Vec2(0.0f, 0.5f));
    EXPECT_EQ(bar->getPosition(), engine::Vec2(-100, 0));
    gauge->setCurrentProgress(2000);
    engine::Rect full = bar->getBoundingBox();
    EXPECT_FLOAT_EQ(full.getMinX(), -100);
    EXPECT_FLOAT_EQ(full.getMaxX(), 100);
    gauge->setCurrentProgress(500);
    engine::Rect quarter = bar->getBoundingBox();
    EXPECT_FLOAT_EQ(quarter.getMinX(), -100);
    EXPECT_FLOAT_EQ(quarter.getMaxX(), -50);
    // The crop keeps the picture's left part.
    EXPECT_FLOAT_EQ(bar->getTextureRect().origin.x, 0);
}

TEST_F(ProgressViewTest, ATotalSetAgainOnACroppedBarKeepsTheFullWidth) {
    withBar(100);
    gauge->setCurrentProgress(25); // 50 units shown
    gauge->setTotalProgress(50);   // the full 200 units now stand for 50
    gauge->setCurrentProgress(25);
    EXPECT_NEAR(barWidth(), 100, 1e-3);
}

TEST_F(ProgressViewTest, ARealBarPictureScalesToItsOwnWidth) {
    ASSERT_TRUE(
        engine::FileUtils::shared().exists("hero_life_red.png")); // the real picture, not a placeholder
    gauge->setForegroundTexture("hero_life_red.png");
    float full = gauge->getForeground()->getContentSize().width;
    gauge->setTotalProgress(2000);
    gauge->setCurrentProgress(500);
    EXPECT_NEAR(barWidth(), full * 0.25f, 1e-3);
}

TEST_F(ProgressViewTest, WithoutAForegroundTheSettersChangeNothing) {
    gauge->setTotalProgress(2000);
    gauge->setCurrentProgress(500);
    EXPECT_FLOAT_EQ(gauge->getTotalProgress(), 0);
    EXPECT_FLOAT_EQ(gauge->getCurrentProgress(), 0);
    EXPECT_EQ(gauge->getForeground(), nullptr);
    EXPECT_EQ(gauge->getChildrenCount(), 0u);
}

TEST_F(ProgressViewTest, ABackgroundSitsCentredBehindTheBar) {
    gauge->setBackgroundTexture(barPicture(220, 30));
    withBar();
    ASSERT_NE(gauge->getBackground(), nullptr);
    EXPECT_EQ(gauge->getBackground()->getPosition(), engine::Vec2(0, 0));
    EXPECT_FLOAT_EQ(gauge->getBackground()->getContentSize().width, 220);
    EXPECT_EQ(gauge->getChildrenCount(), 2u);
}

TEST_F(ProgressViewTest, ATotalOfZeroOrLessShowsNoBarAndDividesByNothing) {
    const float totals[] = {0.0f, -5.0f, -2000.0f, std::numeric_limits<float>::quiet_NaN()};
    for (float total : totals) {
        SCOPED_TRACE(total);
        withBar(2000);
        gauge->setCurrentProgress(2000); // a full bar first
        gauge->setTotalProgress(total);
        EXPECT_FLOAT_EQ(gauge->getTotalProgress(), 0);
        EXPECT_FLOAT_EQ(gauge->getCurrentProgress(), 0);
        EXPECT_FLOAT_EQ(barWidth(), 0);
        for (float value : {0.0f, 10.0f, -10.0f, 5000.0f}) {
            gauge->setCurrentProgress(value);
            EXPECT_FLOAT_EQ(gauge->getCurrentProgress(), 0) << value;
            EXPECT_FLOAT_EQ(barWidth(), 0) << value;
            EXPECT_TRUE(std::isfinite(textureWidth())) << value;
        }
        // A positive total brings the bar back.
        gauge->setTotalProgress(1000);
        gauge->setCurrentProgress(500);
        EXPECT_NEAR(barWidth(), 100, 1e-3);
        gauge->removeAllChildren();
    }
}

TEST_F(ProgressViewTest, AValueThatIsNotANumberShowsAnEmptyBar) {
    withBar();
    gauge->setCurrentProgress(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(gauge->getCurrentProgress(), 0);
    EXPECT_FLOAT_EQ(barWidth(), 0);
}
