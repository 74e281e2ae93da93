// The flow between the menu pages through real presses: title, hero
// selection, mission map and back again, each change through its transition,
// with what each step saves and forgets.
#include "MenuTestKit.h"

#include "flow/SceneFlow.h"
#include "pages/FirstPage.h"
#include "pages/MissionChoosePage.h"
#include "pages/RoleChoosePage.h"
#include "state/DateSave.h"

using namespace engine;
using menutest::tapNode;

namespace {

using MenuFlowTest = menutest::MenuPageTest;
using menutest::finishTransition;
using menutest::running;

} // namespace

TEST_F(MenuFlowTest, TitleToHeroesToMapAndBackAgain) {
    FirstPage* title = show<FirstPage>(&FirstPage::createFirstPageScene);
    ASSERT_NE(title, nullptr);
    // The title's start button is its first button.
    Button* start = nullptr;
    for (const auto& c : title->getChildren())
        if (!start) start = dynamic_cast<Button*>(c.get());
    ASSERT_NE(start, nullptr);
    tapNode(start);
    EXPECT_NEAR(finishTransition(), 31, 2); // radial wipe, 1 s
    ASSERT_NE(running<RoleChoosePage>(), nullptr);

    // Unlock hero 1 and play: saved, cross-fade to the map.
    tapNode(roleChoose::values().btn_upgrade.get());
    tapNode(roleChoose::values().roleChoosePlayBtn.get());
    EXPECT_TRUE(KeyValueStore::shared().getBoolForKey("isRole1_unlock", false));
    EXPECT_NEAR(finishTransition(), 31, 2); // cross-fade, 1 s
    ASSERT_NE(running<MissionChoosePage>(), nullptr);

    // Map back: move-in to the hero selection page.
    tapNode(missionChoose::values().btn_map_back.get());
    EXPECT_NEAR(finishTransition(), 7, 2); // move-in, 0.2 s
    ASSERT_NE(running<RoleChoosePage>(), nullptr);
    EXPECT_EQ(roleChoose::values().btn_upgrade->getTitleText(), "UPGRADE"); // the unlock was saved by play

    // Hero selection back: move-in to the title.
    tapNode(roleChoose::values().btn_roleChoose_back.get());
    EXPECT_NEAR(finishTransition(), 7, 2);
    EXPECT_NE(running<FirstPage>(), nullptr);
}

// A replaced page holds nothing: once the next page is on screen and its
// transition has ended, the pictures only the last page showed are let go —
// its values (buttons, icons, the hero figure and its sheet) went with it.
TEST_F(MenuFlowTest, AReplacedPageLeavesNoneOfItsOwnPicturesHeld) {
    struct Case {
        const char* name;
        std::shared_ptr<Scene> (*from)();
        sceneFlow::Change change;
        std::vector<const char*> pictures; // shown by the page left, by no page it leads to
    };
    const Case cases[] = {
        {"hero page to the map",
         &RoleChoosePage::createRoleChooseScene,
         sceneFlow::Change::HeroSelectionToMap,
         {"chooseRoleBg.png", "role1/Taluve.png"}},
        {"map to the hero page",
         &MissionChoosePage::createRMissionChooseScene,
         sceneFlow::Change::MapToHeroSelection,
         {"mission_choose_bg.png", "big_mission_point_1.png"}},
        {"title to the hero page",
         &FirstPage::createFirstPageScene,
         sceneFlow::Change::TitleToHeroSelection,
         {"firstbg.jpg", "btn_first.png"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store({{}, {{"isRole1_unlock", true}}});
        show<Layer>(c.from);
        testsupport::stepFrames(2);
        for (const char* picture : c.pictures)
            ASSERT_NE(TextureCache::shared().find(picture), nullptr) << picture << " is not the page's";

        ASSERT_TRUE(sceneFlow::change(c.change));
        finishTransition();
        testsupport::stepFrames(1);

        for (const char* picture : c.pictures)
            EXPECT_EQ(TextureCache::shared().find(picture), nullptr) << picture;
    }
}
