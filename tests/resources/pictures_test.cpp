// The plain pictures: every file the pages and the battle name loads as a real
// picture, and the sizes their layouts rely on hold (battlefields wide enough
// to scroll, the little-mission panel exactly the design area, digit strips of
// ten equal cells, centred backdrops covering every screen from 4:3 to 21:9).
#include "engine/render/Texture.h"
#include "support/HeadlessEngine.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

class Pictures : public ::testing::Test {
  protected:
    void SetUp() override { testsupport::startHeadlessEngine(); }

    static std::shared_ptr<engine::Texture> load(const std::string& name) {
        return engine::TextureCache::shared().addImage(name);
    }
};

std::vector<std::string> namedPictures() {
    std::vector<std::string> v = {
        "firstbg.jpg",
        "btn_first.png",
        "select_mission_close.png",
        "mission_choose_bg.png",
        "mission_choose_sun.png",
        "big_mission_text_bg.png",
        "state_lock.png",
        "btn_map_back.png",
        "choose_level_little_bg.png",
        "little_mission_front.png",
        "little_mission_lock_front.png",
        "btn_mission_play.png",
        "emptySprite.png",
        "shadow.png",
        "gamesceneMoneyBg.png",
        "money_icon_little.png",
        "btn_role1_attack.png",
        "role_icon_bg.png",
        "hero_life_red.png",
        "hero_enegy_blue.png",
        "btn_to_left.png",
        "btn_to_right.png",
        "pasuebtn.png",
        "roleBeHitNum.png",
        "monster_harm_num.png",
        "reduce1.png",
        "finger_go.png",
        "sprite_go.png",
        "result_pasue.png",
        "result_loose.png",
        "result_win.png",
        "btn_mission_bg.png",
        "chooseRoleBg.png",
        "role_upgrade_top_banner.png",
        "btn_add_more.png",
        "choose_leftbg.png",
        "choose_rightbg.png",
        "btn_bg.png",
        "choose_role_under.png",
        "choose_to_left.png",
        "choose_to_right.png",
        "btn_mission_play_2.png",
        "role_upgrade_banner_bg.png",
        "sprite_coming_soon.png",
        "wen2.png",
        "upgrade_banner_top_bg.png",
        "upgrade_banner_bottom_bg.png",
        "upgrade_small_icon_bg.png",
        "skill_upgrade_empty.png",
        "skill_upgrade_fill.png",
    };
    char name[64];
    for (int i = 1; i <= 6; ++i) {
        std::snprintf(name, sizeof name, "big_mission_point_%d.png", i);
        v.push_back(name);
        std::snprintf(name, sizeof name, "role_%d.png", i);
        v.push_back(name);
        for (int m = 1; m <= 6; ++m) {
            std::snprintf(name, sizeof name, "little_mission%d_%d.png", i, m);
            v.push_back(name);
        }
        std::snprintf(name, sizeof name, "nobg_small_icon_1_%d.png", i);
        v.push_back(name);
    }
    for (int hero = 1; hero <= 3; ++hero) {
        std::snprintf(name, sizeof name, "role%d_icon.png", hero);
        v.push_back(name);
        for (int k = 1; k <= 4; ++k) {
            std::snprintf(name, sizeof name, "btn_role%d_skill_%d.png", hero, k);
            v.push_back(name);
            if (hero > 1) {
                std::snprintf(name, sizeof name, "nobg_small_icon_%d_%d.png", hero, k + 2);
                v.push_back(name);
            }
        }
    }
    for (int stage = 1; stage <= 6; ++stage) {
        std::snprintf(name, sizeof name, "battlescene%d.jpg", stage);
        v.push_back(name);
    }
    return v;
}

TEST_F(Pictures, EveryNamedPictureLoads) {
    for (const std::string& name : namedPictures()) {
        auto tex = load(name);
        EXPECT_FALSE(tex->isPlaceholder()) << name;
        EXPECT_GT(tex->pixelsWide(), 0) << name;
    }
}

TEST_F(Pictures, SizesFitTheirLayouts) {
    // Battlefields: the design height, and three screens wide so the battle can scroll.
    for (int stage = 1; stage <= 6; ++stage) {
        auto bg = load("battlescene" + std::to_string(stage) + ".jpg");
        EXPECT_EQ(bg->pixelsHigh(), 640) << stage;
        EXPECT_GE(bg->pixelsWide(), 3 * 960) << stage;
    }
    // The mission test compares page coordinates with panel coordinates.
    auto panel = load("choose_level_little_bg.png");
    EXPECT_EQ(panel->pixelsWide(), 960);
    EXPECT_EQ(panel->pixelsHigh(), 640);
    // Digit d is the tenth of the strip from 0.1 d of its width.
    for (const char* strip : {"roleBeHitNum.png", "monster_harm_num.png"})
        EXPECT_EQ(load(strip)->pixelsWide() % 10, 0) << strip;
    // The pictures the pages centre on the screen cover the widest screen the
    // game fills (21:9 at the 640 height: 1494 design units) and the full height.
    for (const char* full :
         {"firstbg.jpg", "mission_choose_bg.png", "mission_choose_sun.png", "chooseRoleBg.png"}) {
        auto t = load(full);
        EXPECT_GE(t->pixelsWide(), 1494) << full;
        EXPECT_GE(t->pixelsHigh(), 640) << full;
    }
    // Dialogs fit on the screen; their buttons hold a title like "CONTINUE" at size 32.
    for (const char* dialog : {"result_pasue.png", "result_win.png", "result_loose.png"}) {
        auto t = load(dialog);
        EXPECT_LE(t->pixelsWide(), 960) << dialog;
        EXPECT_LE(t->pixelsHigh(), 640) << dialog;
    }
    EXPECT_GE(load("btn_mission_bg.png")->pixelsWide(), 170);
    EXPECT_GE(load("btn_bg.png")->pixelsWide(), 170);
}

} // namespace
