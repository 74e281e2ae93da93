// Pictures: the table of every plain picture the game loads by file name, with
// the painter that draws it. Rows follow the pages and the battle that place
// them; the painters live in UiPictures, Icons, Backgrounds and HeroStills.
#include "Pictures.h"

#include "UiIds.h"

#include <cstdio>

namespace resgen {

namespace {

// The interface pictures drawn by paintUi, one row per picture.
struct UiRow {
    const char* path; // file name in the resource folder
    ui::Id id;        // painter id
};
constexpr UiRow kUiRows[] = {
    {"gamesceneMoneyBg.png", ui::MoneyBox},
    {"money_icon_little.png", ui::MoneyIcon},
    {"btn_role1_attack.png", ui::AttackButton},
    {"btn_to_left.png", ui::MoveLeft},
    {"btn_to_right.png", ui::MoveRight},
    {"pasuebtn.png", ui::PauseButton},
    {"role_icon_bg.png", ui::PortraitFrame},
    {"hero_life_red.png", ui::LifeBar},
    {"hero_enegy_blue.png", ui::EnergyBar},
    {"roleBeHitNum.png", ui::DigitsHero},
    {"monster_harm_num.png", ui::DigitsEnemy},
    {"reduce1.png", ui::Minus},
    {"finger_go.png", ui::FingerGo},
    {"sprite_go.png", ui::SpriteGo},
    {"emptySprite.png", ui::Empty},
    {"shadow.png", ui::Shadow},
    {"battle_veil.png", ui::Veil},
    {"hit_flash.png", ui::HitFlash},
    {"result_pasue.png", ui::DialogPause},
    {"result_win.png", ui::DialogWin},
    {"result_loose.png", ui::DialogLose},
    {"result_quit.png", ui::DialogQuit},
    {"btn_mission_bg.png", ui::DialogButton},
    {"btn_first.png", ui::StartButton},
    {"select_mission_close.png", ui::CloseButton},
    {"big_mission_text_bg.png", ui::StagePlate},
    {"state_lock.png", ui::Lock},
    {"btn_map_back.png", ui::BackButton},
    {"choose_level_little_bg.png", ui::MissionPanel},
    {"little_mission_front.png", ui::MissionFrame},
    {"little_mission_lock_front.png", ui::MissionLock},
    {"btn_mission_play.png", ui::PlayButton},
    {"role_upgrade_top_banner.png", ui::TopBanner},
    {"btn_add_more.png", ui::AddMore},
    {"choose_leftbg.png", ui::LeftPanel},
    {"choose_rightbg.png", ui::RightPanel},
    {"btn_bg.png", ui::BlankButton},
    {"choose_role_under.png", ui::Stand},
    {"choose_to_left.png", ui::ArrowLeft},
    {"choose_to_right.png", ui::ArrowRight},
    {"btn_mission_play_2.png", ui::PlayButton2},
    {"role_upgrade_banner_bg.png", ui::UpgradeBanner},
    {"sprite_coming_soon.png", ui::ComingSoon},
    {"wen2.png", ui::Question},
    {"upgrade_banner_top_bg.png", ui::UpgradeTop},
    {"upgrade_banner_bottom_bg.png", ui::UpgradeBottom},
    {"upgrade_small_icon_bg.png", ui::SlotFrame},
    {"skill_upgrade_empty.png", ui::PipEmpty},
    {"skill_upgrade_fill.png", ui::PipFull},
};

std::string numbered(const char* format, int a, int b = 0) {
    char buf[64];
    std::snprintf(buf, sizeof buf, format, a, b);
    return buf;
}

} // namespace

std::vector<PictureRow> pictureCatalogue() {
    std::vector<PictureRow> v;
    // Backdrops: the six battlefields, the title, the map and the hero page.
    for (int stage = 1; stage <= 6; ++stage)
        v.push_back({numbered("battlescene%d.jpg", stage), paintBattlefield, stage});
    v.push_back({"firstbg.jpg", paintTitle, 0});
    v.push_back({"mission_choose_bg.png", paintMap, 0});
    v.push_back({"mission_choose_sun.png", paintMapSun, 0});
    v.push_back({"chooseRoleBg.png", paintHeroPageBg, 0});
    // Map: the six stage icons and the six mission icons of every stage.
    for (int stage = 1; stage <= 6; ++stage)
        v.push_back({numbered("big_mission_point_%d.png", stage), paintStageIcon, stage});
    for (int stage = 1; stage <= 6; ++stage)
        for (int mission = 1; mission <= 6; ++mission)
            v.push_back({numbered("little_mission%d_%d.png", stage, mission), paintMissionIcon,
                         stage * 10 + mission});
    // What the title and the map move, and the mission panel's marks.
    v.push_back({"page_cloud.png", paintPageMotionArt, PageArt::Cloud});
    v.push_back({"map_glint.png", paintPageMotionArt, PageArt::Glint});
    v.push_back({"title_sparkle.png", paintPageMotionArt, PageArt::Sparkle});
    v.push_back({"map_path_dot.png", paintPageMotionArt, PageArt::PathDot});
    v.push_back({"map_frontier_marker.png", paintPageMotionArt, PageArt::FrontierMarker});
    v.push_back({"little_mission_cleared.png", paintPageMotionArt, PageArt::ClearedBadge});
    v.push_back({"little_mission_select.png", paintPageMotionArt, PageArt::SelectRing});
    // Interface pictures.
    for (const UiRow& r : kUiRows)
        v.push_back({r.path, paintUi, r.id});
    // Upgrade items: power and attack are shared (hero 1's), skills are each hero's own.
    for (int slot = 1; slot <= 6; ++slot)
        v.push_back({numbered("nobg_small_icon_1_%d.png", slot), paintItemIcon, 10 + slot});
    for (int hero = 2; hero <= 3; ++hero)
        for (int slot = 3; slot <= 6; ++slot)
            v.push_back({numbered("nobg_small_icon_%d_%d.png", hero, slot), paintItemIcon, hero * 10 + slot});
    // The battle's skill buttons of every hero.
    for (int hero = 1; hero <= 3; ++hero)
        for (int k = 1; k <= 4; ++k)
            v.push_back({numbered("btn_role%d_skill_%d.png", hero, k), paintSkillButton, hero * 10 + k});
    // Carousel stills of the six slots and the HUD portraits.
    for (int slot = 1; slot <= 6; ++slot)
        v.push_back({numbered("role_%d.png", slot), paintHeroStill, slot, true});
    for (int hero = 1; hero <= 3; ++hero)
        v.push_back({numbered("role%d_icon.png", hero), paintHeroPortrait, hero});
    return v;
}

} // namespace resgen
