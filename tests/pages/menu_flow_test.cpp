// The flow between the menu pages through real presses: title, hero
// selection, mission map and back again, each change through its transition,
// with what each step saves and forgets.
#include "MenuTestKit.h"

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
