// The plain pictures: every file the pages and the battle name loads as a real
// picture, and the sizes their layouts rely on hold (battlefields wide enough
// to scroll, the little-mission panel narrow enough for a 4:3 screen, digit strips of
// ten equal cells, centred backdrops covering every screen from 4:3 to 21:9).
// Sizes are the design units a sprite shows the picture at, whatever
// resolution factor the picture is drawn at (a hand-made replacement at
// factor 1 included).
#include "engine/render/Texture.h"
#include "engine/scene/Sprite.h"
#include "support/HeadlessEngine.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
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
    // The size a sprite shows the picture at, design units.
    static engine::Size shown(const std::string& name) {
        return engine::Sprite::create(name)->getContentSize();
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
        "result_quit.png",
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
        // Named pictures are sized from their headers: their pixels must decode too.
        SDL_Surface* pixels = tex->copyPixels();
        EXPECT_NE(pixels, nullptr) << name;
        SDL_FreeSurface(pixels);
    }
}

TEST_F(Pictures, SizesFitTheirLayouts) {
    // Battlefields: the design height, and three screens wide so the battle can scroll.
    for (int stage = 1; stage <= 6; ++stage) {
        const engine::Size bg = shown("battlescene" + std::to_string(stage) + ".jpg");
        EXPECT_EQ(bg.height, 640) << stage;
        EXPECT_GE(bg.width, 3 * 960) << stage;
    }
    // The map places the panel's play button at 0.86 of its width (180 wide):
    // it stays on a 4:3 screen (854 wide) when the panel is at most 936 wide.
    const engine::Size panel = shown("choose_level_little_bg.png");
    EXPECT_LE(panel.width, 936);
    EXPECT_EQ(panel.height, 640);
    // Digit d is the tenth of the strip from 0.1 d of its width, in texture
    // pixels too: the cells must not split a pixel.
    for (const char* strip : {"roleBeHitNum.png", "monster_harm_num.png"}) {
        EXPECT_EQ(std::fmod(shown(strip).width, 10.0f), 0) << strip;
        EXPECT_EQ(load(strip)->pixelsWide() % 10, 0) << strip;
    }
    // The pictures the pages centre on the screen cover the widest screen the
    // game fills (21:9 at the 640 height: 1494 design units) and the full height.
    for (const char* full :
         {"firstbg.jpg", "mission_choose_bg.png", "mission_choose_sun.png", "chooseRoleBg.png"}) {
        EXPECT_GE(shown(full).width, 1494) << full;
        EXPECT_GE(shown(full).height, 640) << full;
    }
    // Dialogs fit on the screen; their buttons hold a title like "CONTINUE" at size 32.
    for (const char* dialog : {"result_pasue.png", "result_win.png", "result_loose.png", "result_quit.png"}) {
        EXPECT_LE(shown(dialog).width, 960) << dialog;
        EXPECT_LE(shown(dialog).height, 640) << dialog;
    }
    EXPECT_GE(shown("btn_mission_bg.png").width, 170);
    EXPECT_GE(shown("btn_bg.png").width, 170);
}

TEST_F(Pictures, EachPictureHoldsAWholeNumberOfPixelsPerDesignUnit) {
    // A picture drawn at factor k is k pixels for each design unit each way: its
    // design size is whole, so it lines up with the layouts as the design-size
    // picture did.
    for (const std::string& name : namedPictures()) {
        auto tex = load(name);
        const float k = tex->resolutionFactor();
        EXPECT_EQ(std::fmod(static_cast<float>(tex->pixelsWide()), k), 0) << name;
        EXPECT_EQ(std::fmod(static_cast<float>(tex->pixelsHigh()), k), 0) << name;
    }
}

// The damage digits read on a phone: each digit fills its cell (no wide gaps
// between the digits of a number), stands nearly the strip's height, and is
// a bright face in a dark outline, so it reads over any field.
TEST_F(Pictures, DamageDigitsAreBoldTightAndOutlined) {
    for (const char* strip : {"monster_harm_num.png", "roleBeHitNum.png"}) {
        SCOPED_TRACE(strip);
        const std::string path = (std::filesystem::path(testsupport::resourceDir()) / strip).string();
        std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> loaded(IMG_Load(path.c_str()), SDL_FreeSurface);
        ASSERT_TRUE(loaded);
        std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> rgba(
            SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
        ASSERT_TRUE(rgba);
        const int cell = rgba->w / 10, height = rgba->h;
        const auto* pixels = static_cast<const std::uint8_t*>(rgba->pixels);
        for (int d = 0; d < 10; ++d) {
            SCOPED_TRACE("digit " + std::to_string(d));
            int left = cell, right = -1, top = height, bottom = -1, dark = 0, bright = 0, opaque = 0;
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < cell; ++x) {
                    const std::uint8_t* p = pixels + y * rgba->pitch + (d * cell + x) * 4;
                    if (p[3] < 160) continue;
                    ++opaque;
                    left = std::min(left, x), right = std::max(right, x);
                    top = std::min(top, y), bottom = std::max(bottom, y);
                    const int luma = (p[0] * 3 + p[1] * 6 + p[2]) / 10;
                    dark += luma < 70;
                    bright += luma > 130;
                }
            ASSERT_GT(opaque, 0);
            // "1" is the narrow one; every other digit fills at least 70 % of its cell.
            if (d != 1) {
                EXPECT_GE(right - left + 1, 0.7 * cell);
            }
            EXPECT_GE(bottom - top + 1, 0.75 * height);
            EXPECT_GE(dark, opaque / 10) << "a dark outline";
            EXPECT_GE(bright, opaque / 5) << "a bright face";
        }
    }
}

} // namespace
