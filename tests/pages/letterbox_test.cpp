// Screens narrower than 4:3 or wider than 21:9 show the game at the nearest
// shape it lays out, as large as fits and centred between black bars, never
// cut; a point of the window is read inside that area. The shapes between
// are drawn on the whole screen, as before. A resized screen re-lays the
// title, the map and the hero page.
#include "MenuTestKit.h"

#include "engine/director/Director.h"
#include "pages/FirstPage.h"
#include "pages/MissionChoosePage.h"
#include "pages/RoleChoosePage.h"
#include "support/InputKit.h"
#include "ui/PanelSlides.h"

#include <SDL.h>
#include <SDL_image.h>

using namespace engine;

namespace {

class LetterboxTest : public menutest::MenuPageTest {};

// The colour of pixel (x, y) of a PNG.
SDL_Color pixelOf(SDL_Surface* s, int x, int y) {
    SDL_Color c{};
    const auto* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
    SDL_GetRGBA(*reinterpret_cast<const Uint32*>(p), s->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}
bool black(SDL_Color c) {
    return c.r < 8 && c.g < 8 && c.b < 8;
}

} // namespace

TEST_F(LetterboxTest, BeyondTheShapesLaidOutTheGameSitsBetweenBars) {
    struct Case {
        int w, h;           // screen, pixels
        float visibleWidth; // design units laid out
        Rect area;          // where the game is drawn, pixels from the top left
    };
    const Case cases[] = {
        {960, 640, 960, Rect(0, 0, 960, 640)},      // 3:2, the design
        {960, 720, 854, Rect(0, 0, 960, 720)},      // 4:3 exactly: no bars
        {800, 800, 854, Rect(0, 100, 800, 600)},    // square: bars above and below
        {2400, 640, 1494, Rect(453, 0, 1494, 640)}, // 3.75:1: bars left and right
        {1494, 640, 1494, Rect(0, 0, 1494, 640)},   // 21:9: no bars
    };
    const std::string shot = testsupport::tempDir() + "/letterbox.png";
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        testsupport::setScreenPixels(c.w, c.h);
        View* view = Director::shared().getView();
        EXPECT_FLOAT_EQ(view->getVisibleSize().width, c.visibleWidth);
        EXPECT_FLOAT_EQ(view->getVisibleSize().height, 640);
        const Rect area = view->getDrawnArea();
        EXPECT_NEAR(area.origin.x, c.area.origin.x, 0.5);
        EXPECT_NEAR(area.origin.y, c.area.origin.y, 0.5);
        EXPECT_NEAR(area.size.width, c.area.size.width, 0.5);
        EXPECT_NEAR(area.size.height, c.area.size.height, 0.5);
        // The area's corners are the design's corners.
        const Vec2 bottomLeft = view->pixelToDesign(area.origin.x, area.origin.y + area.size.height);
        const Vec2 topRight = view->pixelToDesign(area.origin.x + area.size.width, area.origin.y);
        EXPECT_NEAR(bottomLeft.x, 0, 0.01);
        EXPECT_NEAR(bottomLeft.y, 0, 0.01);
        EXPECT_NEAR(topRight.x, c.visibleWidth, 1);
        EXPECT_NEAR(topRight.y, 640, 0.01);

        // The title drawn: the bars stay black though its picture is wider
        // than the shape laid out; the area is the title.
        show<FirstPage>(FirstPage::createFirstPageScene);
        testsupport::stepFrames(2);
        ASSERT_TRUE(view->saveScreenshot(shot));
        SDL_Surface* png = IMG_Load(shot.c_str());
        ASSERT_NE(png, nullptr);
        EXPECT_FALSE(black(pixelOf(png, c.w / 2, c.h / 2)));
        if (area.origin.y > 0) {
            EXPECT_TRUE(black(pixelOf(png, c.w / 2, 2)));
            EXPECT_TRUE(black(pixelOf(png, c.w / 2, c.h - 3)));
        }
        if (area.origin.x > 0) {
            EXPECT_TRUE(black(pixelOf(png, 2, c.h / 2)));
            EXPECT_TRUE(black(pixelOf(png, c.w - 3, c.h / 2)));
        }
        SDL_FreeSurface(png);
    }
}

// The title re-lays itself when the screen changes size (a window resized,
// full screen): its buttons go to the new edges and its picture still
// covers the screen; an open question stays open, centred.
TEST_F(LetterboxTest, AResizedScreenReLaysTheTitleForItsNewEdges) {
    testsupport::showScene(FirstPage::createFirstPageScene());
    testsupport::stepFrames(1);
    auto* title = dynamic_cast<FirstPage*>(Director::shared().getRunningScene()->getChildren()[0].get());
    ASSERT_NE(title, nullptr);
    title->askToQuit();
    const auto& v = firstPage::values();
    for (const int w : {1494, 854, 1200}) {
        SCOPED_TRACE(w);
        testsupport::pushWindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, w, 640);
        testsupport::stepFrames(1);
        ASSERT_FLOAT_EQ(Director::shared().getVisibleSize().width, static_cast<float>(w));
        EXPECT_FLOAT_EQ(v.btn_exit->getPositionX(), 0.95f * static_cast<float>(w));
        EXPECT_FLOAT_EQ(v.btn_start->getPositionX(), 0.5f * static_cast<float>(w));
        ASSERT_NE(v.quitDialog, nullptr);
        EXPECT_FLOAT_EQ(v.quitDialog->getPositionX(), 0.5f * static_cast<float>(w));
        const Rect picture = v.background.lock()->getBoundingBox();
        EXPECT_LE(picture.getMinX(), 0.0f);
        EXPECT_GE(picture.getMaxX(), static_cast<float>(w));
    }
}

// The map too: its stages stand at their shares of the new width, its back
// button at the new top left, and an open mission panel stays centred with
// its veil over the whole new screen; the stage chosen stays chosen.
TEST_F(LetterboxTest, AResizedScreenReLaysTheMapWithItsPanelOpen) {
    store({{{"unlockBigStageNumber", 2}}, {}});
    testsupport::showScene(MissionChoosePage::createRMissionChooseScene());
    testsupport::stepFrames(1);
    const auto& v = missionChoose::values();
    menutest::tapNode(v.bigStage2.get());
    testsupport::stepFrames(30);
    ASSERT_TRUE(v.isAddSmallMissionUi);
    for (const int w : {1494, 854}) {
        SCOPED_TRACE(w);
        testsupport::pushWindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, w, 640);
        testsupport::stepFrames(1);
        EXPECT_FLOAT_EQ(v.bigStage6->getPositionX(), 0.8f * static_cast<float>(w));
        EXPECT_FLOAT_EQ(v.btn_map_back->getPositionY(), 640 - 0.6f * v.btn_map_back->getContentSize().height);
        EXPECT_FLOAT_EQ(v.secondMissionBg->getPositionX(), 0.5f * static_cast<float>(w));
        const auto veil = v.secondMissionBg->getChildByName(missionChoose::kPanelVeilName);
        ASSERT_NE(veil, nullptr);
        const Rect box = veil->getBoundingBox();
        EXPECT_LE(v.secondMissionBg->convertToWorldSpace({box.getMinX(), box.getMinY()}).x, 0.0f);
        EXPECT_GE(v.secondMissionBg->convertToWorldSpace({box.getMaxX(), box.getMaxY()}).x,
                  static_cast<float>(w));
        EXPECT_EQ(v.bigStageNumber, 2);
        EXPECT_TRUE(v.isAddSmallMissionUi);
    }
}

// The hero page with its upgrade page open: what stands at shares of the
// width goes to the same shares of the new width, the panels slid away
// included, and they come home to the new screen's places when the upgrade
// page closes; the hero and the item chosen stay.
TEST_F(LetterboxTest, AResizedScreenReLaysTheHeroPageWithItsUpgradePageOpen) {
    store({{{"money", 5000}}, {{"isRole1_unlock", true}}});
    testsupport::showScene(RoleChoosePage::createRoleChooseScene());
    testsupport::stepFrames(20);
    auto& v = roleChoose::values();
    v.btn_upgrade->click();
    testsupport::stepFrames(20);
    ASSERT_TRUE(v.isNowUpgradePage);
    v.detailIconIndex = 3;
    testsupport::pushWindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 1494, 640);
    testsupport::stepFrames(1);
    const float w = 1494;
    EXPECT_FLOAT_EQ(v.roleUiVisibleSize.width, w);
    EXPECT_NEAR(v.btn_roleChoose_back->getPositionX(), 0.8f * w, 0.01);
    EXPECT_NEAR(v.right_bg->getPositionX(), panelSlides::kRightAway.x * w, 0.01);
    EXPECT_NEAR(v.upgrade_banner_bg->getBoundingBox().size.width, 0.95f * w, 0.5);
    EXPECT_EQ(v.detailIconIndex, 3);
    v.btn_upgrade_close->click();
    testsupport::stepFrames(30);
    EXPECT_FALSE(v.isNowUpgradePage);
    EXPECT_NEAR(v.right_bg->getPositionX(), RoleChoosePage::panelHomesOn({w, 640}).right.x, 0.01);
    EXPECT_NEAR(v.left_bg->getPositionX(), RoleChoosePage::panelHomesOn({w, 640}).left.x, 0.01);
    EXPECT_EQ(v.roleIndex, 1);
}
