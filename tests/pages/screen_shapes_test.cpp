// The menu pages on every screen shape from 4:3 to 21:9, on a 1080-pixel-high
// screen: backdrops cover the whole visible width, the map's stages (their
// islands drawn into their icons) and the panel stay on the screen, and on the
// hero pages the hero never stands over the left panel's rows, the unlock
// price clears its coin, the coming-soon badge is whole and the hero's head
// stays on the screen on the upgrade page. Everything is read from the scene
// graph; the hero's figure is the opaque part of the frame on display.
#include "MenuTestKit.h"

#include "engine/render/SpriteFrame.h"
#include "fighters/RoleFighter.h"
#include "pages/FirstPage.h"
#include "pages/MissionChoosePage.h"
#include "pages/RoleChoosePage.h"

#include <SDL.h>

#include <cmath>
#include <string>
#include <vector>

using namespace engine;
using menutest::pictureOf;
using menutest::Stored;
using menutest::tapNode;
using testsupport::stepFrames;

namespace {

// A screen shape: its pixels (1080 high) and the visible width they give.
struct Shape {
    int pixelsWide;   // screen width, pixels
    float visibleW;   // ceil(pixels / (1080 / 640)), design units
    const char* name; // for messages
};
const Shape kShapes[] = {
    {1441, 854, "4:3"}, {1620, 960, "3:2"}, {1920, 1138, "16:9"}, {2401, 1423, "20:9"}, {2521, 1494, "21:9"},
};

constexpr float kH = 640; // visible height, design units

// The box of `local` (in `node`'s content coordinates) on the screen.
Rect worldBox(const Node* node, Rect local) {
    const Vec2 a = node->convertToWorldSpace(local.origin);
    const Vec2 b =
        node->convertToWorldSpace({local.origin.x + local.size.width, local.origin.y + local.size.height});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}
Rect worldBox(const Node* node) {
    const Size s = node->getContentSize();
    return worldBox(node, {0, 0, s.width, s.height});
}

bool inside(Rect inner, Rect outer, float slack = 0.5f) {
    return inner.getMinX() >= outer.getMinX() - slack && inner.getMaxX() <= outer.getMaxX() + slack &&
           inner.getMinY() >= outer.getMinY() - slack && inner.getMaxY() <= outer.getMaxY() + slack;
}
bool overlap(Rect a, Rect b) {
    return a.getMinX() < b.getMaxX() && b.getMinX() < a.getMaxX() && a.getMinY() < b.getMaxY() &&
           b.getMinY() < a.getMaxY();
}
std::string text(Rect r) {
    char out[96];
    std::snprintf(out, sizeof out, "[%.0f..%.0f x %.0f..%.0f]", r.getMinX(), r.getMaxX(), r.getMinY(),
                  r.getMaxY());
    return out;
}

// The opaque part of what `sprite` shows, on the screen: the box of the
// pixels with alpha inside the texture rectangle of its frame (a sheet
// frame's trimmed rectangle, or the whole picture), placed as the frame's
// offset puts it in the sprite's content. The rectangle is read in texture
// pixels and scaled down by the frame's resolution factor to design units.
Rect figureBox(const Sprite* sprite) {
    const auto& frame = sprite->getSpriteFrame();
    if (!frame || frame->isRotated()) return worldBox(sprite);
    // The texture keeps no pixels once drawn: a copy read for the test.
    SDL_Surface* rgba = frame->getTexture() ? frame->getTexture()->copyPixels() : nullptr;
    if (!rgba) return worldBox(sprite);
    const Rect source = frame->getRectInPixels();
    const Vec2 offset = frame->getOffset();
    const Size original = frame->getOriginalSize();
    const float factor = frame->getResolutionFactor();
    const int x0 = static_cast<int>(source.origin.x), y0 = static_cast<int>(source.origin.y);
    const int w = static_cast<int>(source.size.width), h = static_cast<int>(source.size.height);
    int minX = w, minY = h, maxX = -1, maxY = -1;
    for (int y = 0; y < h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + (y0 + y) * rgba->pitch;
        for (int x = 0; x < w; ++x)
            if (row[4 * (x0 + x) + 3] > 32) {
                minX = std::min(minX, x), maxX = std::max(maxX, x);
                minY = std::min(minY, y), maxY = std::max(maxY, y);
            }
    }
    SDL_FreeSurface(rgba);
    if (maxX < 0) return {};
    // The source rectangle's bottom-left corner in the sprite's content, design units.
    const float left = 0.5f * original.width + offset.x - 0.5f * w / factor;
    const float bottom = 0.5f * original.height + offset.y - 0.5f * h / factor;
    return worldBox(sprite, {left + minX / factor, bottom + (h - 1 - maxY) / factor,
                             (maxX - minX + 1) / factor, (maxY - minY + 1) / factor});
}

class ScreenShapesTest : public menutest::MenuPageTest {
  protected:
    static void useShape(const Shape& shape) { testsupport::setScreenPixels(shape.pixelsWide, 1080); }
    static Rect screen(const Shape& shape) { return {0, 0, shape.visibleW, kH}; }
    // The first child of `layer` showing `picture`.
    static const Sprite* childShowing(const Node* layer, const std::string& picture) {
        for (const auto& c : layer->getChildren())
            if (pictureOf(c.get()) == picture) return dynamic_cast<const Sprite*>(c.get());
        return nullptr;
    }
    static void expectCovers(const Node* backdrop, const Shape& shape, const char* what) {
        ASSERT_NE(backdrop, nullptr) << what;
        const Rect box = worldBox(backdrop);
        EXPECT_TRUE(inside(screen(shape), box)) << what << " on " << shape.name << ": " << text(box);
    }
};

} // namespace

TEST_F(ScreenShapesTest, EveryBackdropCoversTheWholeScreen) {
    for (const Shape& shape : kShapes) {
        useShape(shape);
        ASSERT_FLOAT_EQ(Director::shared().getVisibleSize().width, shape.visibleW) << shape.name;
        auto* title = show<FirstPage>(&FirstPage::createFirstPageScene);
        expectCovers(childShowing(title, "firstbg.jpg"), shape, "title");

        auto* heroPage = show<RoleChoosePage>(&RoleChoosePage::createRoleChooseScene);
        expectCovers(childShowing(heroPage, "chooseRoleBg.png"), shape, "hero page");

        auto* map = show<MissionChoosePage>(&MissionChoosePage::createRMissionChooseScene);
        expectCovers(childShowing(map, "mission_choose_bg.png"), shape, "map");
        expectCovers(childShowing(map, "mission_choose_sun.png"), shape, "map light");
        tapNode(missionChoose::bigStageIcon(1));
        const auto& panel = missionChoose::values().secondMissionBg;
        ASSERT_TRUE(panel);
        const auto* veil =
            dynamic_cast<const Sprite*>(panel->getChildByName(missionChoose::kPanelVeilName).get());
        expectCovers(veil, shape, "panel veil");
        // The veil's piece of the panel picture (design units, at any
        // resolution factor) lies inside that picture.
        const Size picture = panel->getContentSize();
        ASSERT_NE(veil, nullptr);
        EXPECT_TRUE(inside(veil->getTextureRect(), {0, 0, picture.width, picture.height}, 0))
            << text(veil->getTextureRect());
    }
}

TEST_F(ScreenShapesTest, MapStagesAndPanelStayWholeOnTheScreen) {
    for (const Shape& shape : kShapes) {
        useShape(shape);
        store({{{"unlockBigStageNumber", 1}}, {}});
        auto* map = show<MissionChoosePage>(&MissionChoosePage::createRMissionChooseScene);
        std::vector<Rect> stages;
        for (int k = 1; k <= 6; ++k) {
            const Sprite* icon = missionChoose::bigStageIcon(k);
            ASSERT_NE(icon, nullptr);
            // The island is drawn into the icon: a whole icon is a whole island under its medallion.
            const Rect box = worldBox(icon);
            EXPECT_TRUE(inside(box, screen(shape)))
                << "stage " << k << " on " << shape.name << ": " << text(box);
            for (const Rect& other : stages)
                EXPECT_FALSE(overlap(box, other)) << "stage " << k << " on " << shape.name;
            stages.push_back(box);
            // A locked stage's lock leaves the icon's top band, where its number stands, clear.
            if (k >= 2) {
                ASSERT_EQ(icon->getChildrenCount(), 1u) << k;
                const Rect lock = icon->getChildren()[0]->getBoundingBox();
                EXPECT_LE(lock.getMaxY(), 0.78f * icon->getContentSize().height) << "stage " << k;
            }
        }
        for (const auto& c : map->getChildren()) {
            if (pictureOf(c.get()) != "big_mission_text_bg.png" && pictureOf(c.get()) != "btn_map_back.png")
                continue;
            EXPECT_TRUE(inside(worldBox(c.get()), screen(shape))) << pictureOf(c.get()) << " " << shape.name;
        }

        tapNode(missionChoose::bigStageIcon(1));
        const auto& v = missionChoose::values();
        for (const Node* n : {static_cast<const Node*>(v.btn_closeSmallMission.get()),
                              static_cast<const Node*>(v.btn_playSmallMission.get())})
            EXPECT_TRUE(inside(worldBox(n), screen(shape))) << shape.name << " " << text(worldBox(n));
        for (int k = 1; k <= 6; ++k)
            EXPECT_TRUE(inside(worldBox(missionChoose::littleMissionIcon(k)), screen(shape)))
                << k << shape.name;
    }
}

namespace {

// The left panel's rows, on the screen.
std::vector<std::pair<std::string, Rect>> leftRows() {
    const auto& v = roleChoose::values();
    std::vector<std::pair<std::string, Rect>> rows = {{"name", worldBox(v.label_roleName.get())},
                                                      {"intro", worldBox(v.label_roleIntro.get())}};
    for (int k = 1; k <= 6; ++k)
        if (const Sprite* icon = roleChoose::roleIntroIcon(k))
            rows.push_back({"skill picture " + std::to_string(k), worldBox(icon)});
    return rows;
}

} // namespace

TEST_F(ScreenShapesTest, TheHeroNeverStandsOverTheLeftPanelsRows) {
    for (const Shape& shape : kShapes)
        for (int hero = 1; hero <= 3; ++hero)
            for (bool unlocked : {false, true}) {
                useShape(shape);
                store({{{"roleNumber", hero}},
                       {{"isRole1_unlock", unlocked},
                        {"isRole2_unlock", unlocked},
                        {"isRole3_unlock", unlocked}}});
                show<RoleChoosePage>(&RoleChoosePage::createRoleChooseScene);
                const auto& v = roleChoose::values();
                const Rect panel = worldBox(v.left_bg.get());
                // Every idle frame of the hero's stance.
                for (int frame = 0; frame < 30; frame += 3) {
                    const Rect figure = figureBox(roleChoose::heroPicture());
                    for (const auto& [what, box] : leftRows()) {
                        EXPECT_FALSE(overlap(figure, box))
                            << what << " under hero " << hero << " on " << shape.name << ": " << text(box)
                            << " figure " << text(figure);
                        EXPECT_TRUE(inside(box, panel))
                            << what << " of hero " << hero << " on " << shape.name;
                        EXPECT_TRUE(inside(box, screen(shape))) << what << " on " << shape.name;
                    }
                    stepFrames(3);
                }
                // The name ends clear of the panel's frame.
                EXPECT_LE(worldBox(v.label_roleName.get()).getMaxX(),
                          panel.getMaxX() - 0.1f * panel.size.width)
                    << "name of hero " << hero << " on " << shape.name;
                // The name passes under the coin counter's plate, the hero's head under the name.
                EXPECT_LE(worldBox(v.label_roleName.get()).getMaxY(),
                          worldBox(v.top_bg.get()).getMinY() + 0.5f)
                    << shape.name;
                EXPECT_FALSE(overlap(worldBox(v.left_bg.get()), worldBox(v.right_bg.get()))) << shape.name;
                EXPECT_TRUE(inside(worldBox(v.right_bg.get()), screen(shape))) << shape.name;
                if (!unlocked) {
                    EXPECT_FALSE(
                        overlap(worldBox(v.unLockHeroNeedMoney.get()), worldBox(v.unLockHeroMoneyIcon.get())))
                        << "unlock price over its coin on " << shape.name;
                    // The figures he would bring stand clear of the price and of UNLOCK.
                    for (const Node* row : {static_cast<const Node*>(v.label_roleDefence.get()),
                                            static_cast<const Node*>(v.label_roleDefence_titel.get())})
                        for (const Node* n : {static_cast<const Node*>(v.unLockHeroNeedMoney.get()),
                                              static_cast<const Node*>(v.unLockHeroMoneyIcon.get()),
                                              static_cast<const Node*>(v.btn_upgrade.get())})
                            EXPECT_FALSE(overlap(worldBox(row), worldBox(n))) << shape.name;
                    EXPECT_FALSE(
                        overlap(worldBox(v.unLockHeroNeedMoney.get()), worldBox(v.btn_upgrade.get())))
                        << shape.name;
                }
            }
}

TEST_F(ScreenShapesTest, TheComingSoonBadgeIsWholeBesideTheStill) {
    for (const Shape& shape : kShapes) {
        useShape(shape);
        store({{{"roleNumber", 3}}, {}});
        show<RoleChoosePage>(&RoleChoosePage::createRoleChooseScene);
        tapNode(roleChoose::values().btn_right.get());
        stepFrames(40);
        const auto& v = roleChoose::values();
        ASSERT_EQ(v.roleIndex, 4);
        const Node* badge = v.left_bg->getChildByName("coming_soon").get();
        ASSERT_NE(badge, nullptr);
        const Rect box = worldBox(badge);
        EXPECT_TRUE(inside(box, screen(shape))) << shape.name << " " << text(box);
        EXPECT_TRUE(inside(box, worldBox(v.left_bg.get()))) << shape.name;
        const Rect still = figureBox(roleChoose::heroPicture());
        EXPECT_FALSE(overlap(box, still)) << shape.name << " badge " << text(box) << " still " << text(still);
        // Nothing to buy or play: the right panel holds only its words, whole on it.
        for (const auto& c : v.right_bg->getChildren()) {
            EXPECT_EQ(c->isVisible(), c->getName() == "coming_soon_words") << shape.name;
            if (c->isVisible()) {
                EXPECT_TRUE(inside(worldBox(c.get()), worldBox(v.right_bg.get()))) << shape.name;
            }
        }
    }
}

TEST_F(ScreenShapesTest, OnTheUpgradePageTheHeroStandsWholeAboveTheBanner) {
    for (const Shape& shape : kShapes)
        for (int hero = 1; hero <= 3; ++hero) {
            useShape(shape);
            store({{{"roleNumber", hero}},
                   {{"isRole1_unlock", true}, {"isRole2_unlock", true}, {"isRole3_unlock", true}}});
            show<RoleChoosePage>(&RoleChoosePage::createRoleChooseScene);
            const auto& v = roleChoose::values();
            const float carouselScale = roleChoose::heroPicture()->getScale();
            tapNode(v.btn_upgrade.get());
            stepFrames(20);
            const Rect figure = figureBox(roleChoose::heroPicture());
            EXPECT_TRUE(inside(figure, screen(shape)))
                << "hero " << hero << " on " << shape.name << " " << text(figure);
            EXPECT_FALSE(overlap(figure, worldBox(v.upgrade_banner_bg.get()))) << hero << " " << shape.name;
            // What stands in the stretched banner keeps its proportions.
            for (const Node* n : {static_cast<const Node*>(v.topBannerBg.get()),
                                  static_cast<const Node*>(v.bottomBannerBg.get()),
                                  static_cast<const Node*>(v.btn_upgrade_close.get())}) {
                const Rect b = worldBox(n);
                const Size s = n->getContentSize();
                EXPECT_NEAR(b.size.width / b.size.height, s.width / s.height, 0.01f) << shape.name;
                EXPECT_TRUE(inside(b, screen(shape))) << shape.name;
            }
            // Closing brings him back to the carousel's size.
            tapNode(v.btn_upgrade_close.get());
            stepFrames(20);
            EXPECT_FLOAT_EQ(roleChoose::heroPicture()->getScale(), carouselScale) << shape.name;
        }
}

namespace {

// The hero's soles rest on his stand's disc: the bottom of his figure lies in
// the stand's picture between its lower fifth and its upper sixth, and he
// stands over its middle.
void expectOnTheStand(const char* when, const Shape& shape) {
    const auto& v = roleChoose::values();
    const Rect figure = figureBox(roleChoose::heroPicture());
    const Rect stand = worldBox(v.role_roof.get());
    EXPECT_GE(figure.getMinY(), stand.getMinY() + 0.2f * stand.size.height)
        << when << " on " << shape.name << ": figure " << text(figure) << " stand " << text(stand);
    EXPECT_LE(figure.getMinY(), stand.getMaxY() - 0.15f * stand.size.height)
        << when << " on " << shape.name << ": figure " << text(figure) << " stand " << text(stand);
    EXPECT_TRUE(figure.getMinX() < stand.getMidX() && stand.getMidX() < figure.getMaxX())
        << when << " on " << shape.name << ": figure " << text(figure) << " stand " << text(stand);
}

} // namespace

TEST_F(ScreenShapesTest, TheHeroStandsOnHisStandAfterEveryTurnAndOnTheUpgradePage) {
    for (const Shape& shape : kShapes) {
        useShape(shape);
        store({{{"roleNumber", 1}},
               {{"isRole1_unlock", true}, {"isRole2_unlock", true}, {"isRole3_unlock", false}}});
        show<RoleChoosePage>(&RoleChoosePage::createRoleChooseScene);
        const auto& v = roleChoose::values();
        expectOnTheStand("at the start", shape);
        tapNode(v.btn_right.get());
        stepFrames(45);
        ASSERT_EQ(v.roleIndex, 2);
        expectOnTheStand("after a turn to the next hero", shape);
        tapNode(v.btn_right.get());
        stepFrames(45);
        expectOnTheStand("beside a locked hero's panel", shape);
        tapNode(v.btn_left.get());
        stepFrames(45);
        ASSERT_EQ(v.roleIndex, 2);
        expectOnTheStand("after a turn back", shape);
        const float carouselScale = roleChoose::heroPicture()->getScale();

        tapNode(v.btn_upgrade.get());
        stepFrames(20);
        expectOnTheStand("on the upgrade page", shape);
        // The upgrade page shows him as large as the carousel does.
        EXPECT_FLOAT_EQ(roleChoose::heroPicture()->getScale(), carouselScale) << shape.name;
        tapNode(v.btn_upgrade_close.get());
        stepFrames(20);
        expectOnTheStand("back from the upgrade page", shape);
    }
}

// At every width the game fills, from 4:3 (854) to 21:9 (1494), the hero's
// figure stands between the two panels' plates, neither plate drawn under
// him, both whole on the screen; so also after a turn, once the panels are
// back. (A 640-pixel-high screen shows as many design units as pixels.)
TEST_F(ScreenShapesTest, TheHeroStandsClearOfBothPanelsAtEveryWidth) {
    // From the narrowest through where each rule takes over (the panels drawn
    // smaller up to about 900, moved out up to about 1300) to the widest.
    const int widths[] = {854, 880, 920, 960, 1024, 1138, 1280, 1366, 1423, 1494};
    for (int width : widths)
        for (int hero = 1; hero <= 3; ++hero) {
            testsupport::setScreenPixels(width, 640);
            ASSERT_FLOAT_EQ(Director::shared().getVisibleSize().width, static_cast<float>(width));
            store({{{"roleNumber", hero}},
                   {{"isRole1_unlock", true}, {"isRole2_unlock", true}, {"isRole3_unlock", true}}});
            show<RoleChoosePage>(&RoleChoosePage::createRoleChooseScene);
            const auto& v = roleChoose::values();
            const Rect shown{0, 0, static_cast<float>(width), kH};
            auto expectClear = [&](const char* when) {
                const Rect left = figureBox(v.left_bg.get()), right = figureBox(v.right_bg.get());
                const Rect figure = figureBox(roleChoose::heroPicture());
                EXPECT_FALSE(overlap(figure, left)) << "hero " << hero << " over the left panel at " << width
                                                    << " " << when << ": " << text(figure) << text(left);
                EXPECT_FALSE(overlap(figure, right))
                    << "hero " << hero << " over the right panel at " << width << " " << when << ": "
                    << text(figure) << text(right);
                EXPECT_TRUE(inside(left, shown)) << width << " " << text(left);
                EXPECT_TRUE(inside(right, shown)) << width << " " << text(right);
            };
            for (int frame = 0; frame < 24; frame += 6) { // the idle loop's frames
                expectClear("at rest");
                stepFrames(6);
            }
            if (hero == 1) {
                tapNode(v.btn_right.get());
                stepFrames(45);
                ASSERT_EQ(v.roleIndex, 2);
                expectClear("after a turn");
            }
        }
}
