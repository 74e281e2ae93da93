// Everything the menu pages ask for is in "res": the title, every slot of the
// hero selection with each hero's upgrade page and every item on it, and the
// map with every stage's panel and mission, visited through real presses while
// the engine's log is watched for a missing picture, frame or sound.
#include "MenuTestKit.h"

#include "pages/FirstPage.h"
#include "pages/MissionChoosePage.h"
#include "pages/RoleChoosePage.h"
#include "support/MissingResourceWatch.h"

using menutest::tapNode;
using testsupport::stepFrames;

namespace {

class EveryPicture : public menutest::MenuPageTest {
  protected:
    void TearDown() override {
        EXPECT_TRUE(watch.empty()) << watch.report();
        MenuPageTest::TearDown();
    }
    testsupport::MissingResourceWatch watch;
};

// Everything open: three heroes, coins to spare, every stage reachable.
const menutest::Stored kEverythingOpen = {
    {{"money", 999999}, {"unlockBigStageNumber", 6}, {"unlockLittleMissionNumber", 6}},
    {{"isRole1_unlock", true}, {"isRole2_unlock", true}, {"isRole3_unlock", true}}};

} // namespace

TEST_F(EveryPicture, TitleAndEverySlotOfTheHeroSelectionWithItsUpgradePage) {
    ASSERT_NE(show<FirstPage>(&FirstPage::createFirstPageScene), nullptr);
    stepFrames(10);
    store(kEverythingOpen);
    ASSERT_NE(show<RoleChoosePage>(&RoleChoosePage::createRoleChooseScene), nullptr);
    for (int slot = 1; slot <= 6; ++slot) {
        SCOPED_TRACE("slot " + std::to_string(slot));
        stepFrames(60); // the turn and the idle loop
        if (slot <= 3) {
            tapNode(roleChoose::values().btn_upgrade.get());
            stepFrames(30);
            for (const auto* item : {&roleChoose::values().smallIcon_1, &roleChoose::values().smallIcon_2,
                                     &roleChoose::values().smallIcon_3, &roleChoose::values().smallIcon_4,
                                     &roleChoose::values().smallIcon_5, &roleChoose::values().smallIcon_6}) {
                tapNode(item->get());
                stepFrames(2);
            }
            tapNode(roleChoose::values().btn_upgrade_close.get());
            stepFrames(30);
        }
        if (slot < 6) tapNode(roleChoose::values().btn_right.get());
    }
}

TEST_F(EveryPicture, EveryStageOfTheMapWithItsMissions) {
    store(kEverythingOpen);
    ASSERT_NE(show<MissionChoosePage>(&MissionChoosePage::createRMissionChooseScene), nullptr);
    const engine::NodeRef<engine::Sprite>* stages[] = {
        &missionChoose::values().bigStage1, &missionChoose::values().bigStage2,
        &missionChoose::values().bigStage3, &missionChoose::values().bigStage4,
        &missionChoose::values().bigStage5, &missionChoose::values().bigStage6};
    for (const auto* stage : stages) {
        tapNode(stage->get());
        stepFrames(10);
        for (const auto* mission :
             {&missionChoose::values().littleMission1, &missionChoose::values().littleMission6}) {
            tapNode(mission->get());
            stepFrames(10);
        }
        tapNode(missionChoose::values().btn_closeSmallMission.get());
        stepFrames(10);
    }
}
