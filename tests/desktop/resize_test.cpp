// A headless screen resized by a real SDL window event while pages run:
// the running page goes on, drawn at the new scale (a battle with its controls
// at the new edges); the page built next lays
// out for the new visible size (fixed height: 1120 x 700 pixels show
// 1024 x 640 design units), its back button and right panel wholly on the
// screen, where the drawing puts them too. (A real window resized under an
// X server: tests/window.)
#include "battle/battle_fixture.h"

#include "engine/render/DrawList.h"
#include "engine/ui/FocusRing.h"
#include "flow/SceneFlow.h"
#include "pages/MissionChoosePage.h"
#include "pages/RoleChoosePage.h"
#include "support/InputKit.h"

#include <string>

using namespace engine;
using namespace battletest;
using testsupport::stepFrames;

namespace {

class ResizeTest : public BattleTest {
  protected:
    void SetUp() override {
        BattleTest::SetUp();
        FocusRing::shared().reset();
    }
    static void resizeTo(int w, int h) {
        testsupport::pushWindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, w, h);
        stepFrames(1);
    }
    // The pixel boxes of the last frame's quads drawn from `picture`.
    static std::vector<ScreenRect> drawnBoxes(const std::string& picture) {
        std::vector<ScreenRect> out;
        for (const DrawCommand& c : Director::shared().lastDrawList().commands())
            if (c.texture && c.texture->path().find(picture) != std::string::npos) out.push_back(c.target);
        return out;
    }
    // `node`'s box in world space, design units.
    static Rect worldBox(const Node& node) {
        const Size s = node.getContentSize();
        return node.nodeToWorldTransform().applyRect(Rect(0, 0, s.width, s.height));
    }
    // The hero page now on screen is laid out for a visible width of `w`
    // design units and drawn into a screen `pixelsWide` wide.
    static void expectHeroPageLaidOutFor(float w, float pixelsWide) {
        const auto& v = roleChoose::values();
        ASSERT_NE(runningPage<RoleChoosePage>(), nullptr);
        EXPECT_FLOAT_EQ(v.roleUiVisibleSize.width, w);
        EXPECT_FLOAT_EQ(runningPage<RoleChoosePage>()->getContentSize().width, w);
        EXPECT_FLOAT_EQ(v.btn_roleChoose_back->getPositionX(), 0.8f * w);
        EXPECT_FLOAT_EQ(v.right_bg->getPositionX(), RoleChoosePage::panelHomesOn({w, 640}).right.x);
        for (const Node* n : {static_cast<const Node*>(v.btn_roleChoose_back.get()),
                              static_cast<const Node*>(v.right_bg.get())}) {
            const Rect box = worldBox(*n);
            EXPECT_GE(box.getMinX(), 0);
            EXPECT_LE(box.getMaxX(), w);
        }
        for (const char* picture : {"btn_map_back.png", "choose_rightbg.png", "chooseRoleBg.png"}) {
            const auto boxes = drawnBoxes(picture);
            ASSERT_FALSE(boxes.empty()) << picture;
            for (const ScreenRect& r : boxes) {
                if (std::string(picture) == "chooseRoleBg.png") {
                    // The backdrop covers the screen from edge to edge: no black strip.
                    EXPECT_LE(r.x, 0.5f) << picture;
                    EXPECT_GE(r.x + r.w, pixelsWide - 0.5f) << picture;
                } else {
                    EXPECT_GE(r.x, 0) << picture;
                    EXPECT_LE(r.x + r.w, pixelsWide) << picture;
                }
            }
        }
    }
};

} // namespace

TEST_F(ResizeTest, MidBattleTheBattleGoesOnAtTheNewScaleAndTheNextPageLaysOutForIt) {
    BattleScene* battle = startBattle(1, 1, 1);
    clearEnemies();
    const float attackX = layer()->controls.btn_attackNormor->getPositionX();
    resizeTo(1120, 700);
    View* view = Director::shared().getView();
    EXPECT_FLOAT_EQ(view->getFrameSize().width, 1120);
    EXPECT_FLOAT_EQ(Director::shared().getVisibleSize().width, 1024);
    EXPECT_FLOAT_EQ(Director::shared().getVisibleSize().height, 640);

    // The battle runs on as it was built, drawn at 700 / 640, its controls at
    // the new edges (the attack picture 64 units further right).
    testsupport::holdKey(SDL_SCANCODE_RIGHT);
    stepFrames(10);
    EXPECT_LT(battle->field.scrollOffset, 0);
    testsupport::releaseKey(SDL_SCANCODE_RIGHT);
    EXPECT_FLOAT_EQ(layer()->controls.btn_attackNormor->getPositionX(), attackX + (1024 - 960));
    const auto field = drawnBoxes("battlescene1.jpg");
    ASSERT_FALSE(field.empty());
    EXPECT_NEAR(field[0].h, 700, 0.5);

    // Leaving through the pause dialog's "MENU": the hero page is built for 1024.
    testsupport::tapKey(SDL_SCANCODE_ESCAPE);
    tapButton(dialogButton(layer()->battleEnd.gamePasue.get(), "MENU"));
    finishTransition();
    stepFrames(1);
    expectHeroPageLaidOutFor(1024, 1120);
}

TEST_F(ResizeTest, TheMapBackButtonAfterAResizeBringsAHeroPageLaidOutForTheNewSize) {
    struct Case {
        int w, h;      // pixels of the new screen
        float visible; // its visible width, design units
    };
    const Case cases[] = {{1120, 700, 1024}, {1920, 1080, 1138}, {1024, 768, 854}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        testsupport::setScreenPixels(960, 640);
        testsupport::showScene(sceneFlow::build(sceneFlow::Page::Map));
        ASSERT_NE(runningPage<MissionChoosePage>(), nullptr);
        resizeTo(c.w, c.h);
        EXPECT_FLOAT_EQ(Director::shared().getVisibleSize().width, c.visible);
        tapButton(missionChoose::values().btn_map_back.get());
        finishTransition();
        stepFrames(1);
        expectHeroPageLaidOutFor(c.visible, static_cast<float>(c.w));
    }
}
