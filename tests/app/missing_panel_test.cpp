// Panels whose picture is missing from the resource folder (the hero page's
// information, attribute and top panels, the upgrade page's banners and the
// map's mission panel) keep their contents where the pictures would have
// them: the page is built with every picture, then without the panels', and
// each panel's size and its contents' places must match.
#include "engine/base/FileUtils.h"
#include "pages/MenuTestKit.h"
#include "pages/MissionChoosePage.h"
#include "pages/RoleChoosePage.h"

#include <filesystem>
#include <set>
#include <string>
#include <vector>

using namespace engine;
namespace fs = std::filesystem;

namespace {

// The panel pictures left out.
const std::set<std::string> kPanelPictures = {"choose_leftbg.png",           "choose_rightbg.png",
                                              "role_upgrade_top_banner.png", "role_upgrade_banner_bg.png",
                                              "upgrade_banner_top_bg.png",   "upgrade_banner_bottom_bg.png",
                                              "choose_level_little_bg.png"};

// A resource folder holding everything but the panel pictures: links to the
// real folder's entries.
std::string folderWithoutPanels() {
    fs::path folder = fs::path(testsupport::tempDir()) / "res-without-panels";
    if (fs::exists(folder)) return folder.string();
    fs::create_directories(folder);
    for (const auto& entry : fs::directory_iterator(testsupport::resourceDir()))
        if (!kPanelPictures.count(entry.path().filename().string()))
            fs::create_symlink(fs::absolute(entry.path()), folder / entry.path().filename());
    return folder.string();
}

// A panel as the page left it: its size, whether the stand-in shows, and
// where each of its contents stands on it.
struct PanelLayout {
    Size size;                // content size, design units
    bool standIn = false;     // the placeholder shows instead of the picture
    std::vector<Vec2> places; // the contents' positions, in order
};

PanelLayout layoutOf(const Sprite* panel) {
    PanelLayout layout;
    if (!panel) return layout;
    layout.size = panel->getContentSize();
    layout.standIn = panel->getTexture() && panel->getTexture()->isPlaceholder();
    for (const auto& child : panel->getChildren())
        layout.places.push_back(child->getPosition());
    return layout;
}

class MissingPanelTest : public menutest::MenuPageTest {
  protected:
    void TearDown() override {
        FileUtils::shared().setSearchPaths({testsupport::resourceDir()});
        TextureCache::shared().clear();
        MenuPageTest::TearDown();
    }
    // The hero page (hero 1 unlocked, the upgrade page opened) and the map
    // (stage 1's panel opened), built from `resources`.
    std::vector<PanelLayout> buildPages(const std::string& resources) {
        FileUtils::shared().setSearchPaths({resources});
        TextureCache::shared().clear();
        KeyValueStore::setFilePath(testsupport::tempDir() + "/panels-" + std::to_string(++counter()) +
                                   ".sqlite");
        store({{}, {{"isRole1_unlock", true}}});
        show<RoleChoosePage>(&RoleChoosePage::createRoleChooseScene);
        testsupport::stepFrames(30);
        auto& hero = roleChoose::values();
        menutest::tapNode(hero.btn_upgrade.get());
        testsupport::stepFrames(30);
        std::vector<PanelLayout> layouts = {
            layoutOf(hero.left_bg.get()),     layoutOf(hero.right_bg.get()),
            layoutOf(hero.top_bg.get()),      layoutOf(hero.upgrade_banner_bg.get()),
            layoutOf(hero.topBannerBg.get()), layoutOf(hero.bottomBannerBg.get())};
        show<MissionChoosePage>(&MissionChoosePage::createRMissionChooseScene);
        menutest::tapNode(missionChoose::bigStageIcon(1));
        layouts.push_back(layoutOf(missionChoose::values().secondMissionBg.get()));
        return layouts;
    }
};

} // namespace

TEST_F(MissingPanelTest, APanelWithoutItsPictureKeepsItsSizeAndItsContentsInPlace) {
    const std::vector<PanelLayout> real = buildPages(testsupport::resourceDir());
    const std::vector<PanelLayout> without = buildPages(folderWithoutPanels());
    const char* names[] = {"information panel", "attribute panel",    "top panel",    "upgrade banner",
                           "upgrade item row",  "upgrade detail row", "mission panel"};
    ASSERT_EQ(real.size(), without.size());
    for (std::size_t i = 0; i < real.size(); ++i) {
        SCOPED_TRACE(names[i]);
        EXPECT_FALSE(real[i].standIn);
        EXPECT_TRUE(without[i].standIn); // the picture was indeed missing
        EXPECT_EQ(without[i].size, real[i].size);
        ASSERT_EQ(without[i].places.size(), real[i].places.size());
        EXPECT_FALSE(real[i].places.empty());
        for (std::size_t k = 0; k < real[i].places.size(); ++k) {
            EXPECT_NEAR(without[i].places[k].x, real[i].places[k].x, 0.01f) << "content " << k;
            EXPECT_NEAR(without[i].places[k].y, real[i].places[k].y, 0.01f) << "content " << k;
        }
    }
}
