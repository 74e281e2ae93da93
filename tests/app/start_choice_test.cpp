// The start page of a run: reading "--start" choices, each page built from its
// choice, and a battle start putting its stage, mission and hero through the
// store (the battle loads the state again) without changing anything else.
#include "app/StartChoice.h"
#include "battle/BattleScene.h"
#include "engine/director/Director.h"
#include "engine/store/KeyValueStore.h"
#include "fighters/RoleFighter.h"
#include "pages/FirstPage.h"
#include "pages/MissionChoosePage.h"
#include "pages/RoleChoosePage.h"
#include "state/DateSave.h"
#include "support/HeadlessEngine.h"
#include "support/UnbuildablePage.h"

#include <gtest/gtest.h>

#include <string>

using namespace engine;
using sceneFlow::Page;

// Covers a start choice in two steps: parseStartChoice turns the text into a StartChoice, or
// returns false with a message, and buildStartScene turns that choice into a scene. The first two
// tests only parse and need no engine. The fixture tests run both steps against a headless engine
// and a store file of their own, then look at the page that came out and at what the store and
// DateSave hold. A battle that cannot be built falls back to the map, and when the map fails too
// there is no scene.
TEST(StartChoice, ReadsThePagesAndABattlesNumbers) {
    struct Case {
        const char* text;
        Page page;
        int stage, mission, hero;
    };
    // Pages without numbers must still leave stage, mission and hero at 1. 6,6,3 is the upper end
    // of each range and 1,1,1 the lower.
    const Case cases[] = {
        {"title", Page::Title, 1, 1, 1},
        {"heroes", Page::HeroSelection, 1, 1, 1},
        {"map", Page::Map, 1, 1, 1},
        {"battle:3,2,1", Page::Battle, 3, 2, 1},
        {"battle:6,6,3", Page::Battle, 6, 6, 3},
        {"battle:1,1,1", Page::Battle, 1, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        StartChoice choice;
        std::string error;
        ASSERT_TRUE(parseStartChoice(c.text, choice, error)) << error;
        EXPECT_EQ(choice.page, c.page);
        EXPECT_EQ(choice.bigStage, c.stage);
        EXPECT_EQ(choice.littleMission, c.mission);
        EXPECT_EQ(choice.hero, c.hero);
    }
}

TEST(StartChoice, AnythingElseIsRefusedWithWhatIsWrong) {
    struct Case {
        const char* text;
        const char* complaint; // part of the message
    };
    // The complaint names the first part that fails: "battle:1,1" is refused at the mission, not
    // at the missing hero. The hero takes all the text that is left, so "battle:1,1,1,1" complains
    // about "1,1". Without its colon, "battle" counts as an unknown page.
    const Case cases[] = {
        {"", "unknown page"},
        {"Title", "unknown page"},
        {"hero", "unknown page"},
        {"battle", "unknown page"},
        {"battle:", "big stage"},
        {"battle:7,1,1", "big stage 1..6 at \"7\""},
        {"battle:0,1,1", "big stage"},
        {"battle:1,7,1", "little mission 1..6"},
        {"battle:1,1,4", "hero 1..3 at \"4\""},
        {"battle:1,1,0", "hero"},
        {"battle:1,1", "little mission"},
        {"battle:1,1,1,1", "hero 1..3 at \"1,1\""},
        {"battle:1,1,1x", "hero"},
        {"battle:-1,1,1", "big stage"},
        {"battle:2, 3,1", "little mission"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        StartChoice choice;
        // None of the refused texts names the map, so finding Map afterwards shows that the failed
        // parse did not write the page.
        choice.page = Page::Map;
        std::string error;
        EXPECT_FALSE(parseStartChoice(c.text, choice, error));
        EXPECT_NE(error.find(c.complaint), std::string::npos) << error;
        EXPECT_EQ(choice.page, Page::Map); // left as it was
    }
}

namespace {

class StartSceneTest : public ::testing::Test {
  protected:
    void SetUp() override {
        testsupport::startHeadlessEngine();
        // gtest makes a new fixture object for each test, so the counter is static: every test
        // gets its own file name, and a choice saved by one battle start cannot reach the next
        // test.
        KeyValueStore::setFilePath(testsupport::tempDir() + "/start-" + std::to_string(++counter) +
                                   ".sqlite");
    }
    // The one layer of the scene built for `text`.
    Node* layerOfStart(const char* text) {
        StartChoice choice;
        std::string error;
        // EXPECT, because a gtest ASSERT returns without a value and cannot be used in a function
        // returning Node*.
        EXPECT_TRUE(parseStartChoice(text, choice, error)) << error;
        auto scene = buildStartScene(choice);
        EXPECT_NE(scene, nullptr);
        if (!scene) return nullptr;
        testsupport::showScene(scene);
        EXPECT_EQ(scene->getChildrenCount(), 1u);
        return scene->getChildrenCount() ? scene->getChildren()[0].get() : nullptr;
    }
    static inline int counter = 0;
};

} // namespace

TEST_F(StartSceneTest, EachPageIsBuiltFromItsChoice) {
    EXPECT_NE(dynamic_cast<FirstPage*>(layerOfStart("title")), nullptr);
    EXPECT_NE(dynamic_cast<RoleChoosePage*>(layerOfStart("heroes")), nullptr);
    EXPECT_NE(dynamic_cast<MissionChoosePage*>(layerOfStart("map")), nullptr);
    // The title once more, now built after other pages have been shown.
    EXPECT_NE(dynamic_cast<FirstPage*>(layerOfStart("title")), nullptr);
}

TEST_F(StartSceneTest, ABattleStartStoresItsMissionAndHeroAndKeepsTheRestOfTheSave) {
    auto& store = KeyValueStore::shared();
    // Saved before the start, with values unlike the choice: battle 3,5 lies beyond the frontier
    // 2,4, so a start that moved the frontier would show.
    store.setIntegerForKey("money", 1234);
    store.setIntegerForKey("unlockBigStageNumber", 2);
    store.setIntegerForKey("unlockLittleMissionNumber", 4);
    store.setBoolForKey("isRole2_unlock", true);
    Node* layer = layerOfStart("battle:3,5,2");
    ASSERT_NE(layer, nullptr);
    // A layer alone proves little, since a failed battle gives the map's layer.
    EXPECT_NE(dynamic_cast<BattleScene*>(layer), nullptr);
    // The battle loaded the state when it was built: the choice, and the rest as saved.
    EXPECT_EQ(BattleScene::running()->field.roleFighter->roleType, 2);
    EXPECT_EQ(DateSave::nowPlayBigStageNumber, 3);
    EXPECT_EQ(DateSave::nowPlayLittleMissionNumber, 5);
    EXPECT_EQ(DateSave::roleNumber, 2);
    EXPECT_EQ(DateSave::money, 1234);
    EXPECT_EQ(DateSave::unlockBigStageNumber, 2);
    EXPECT_EQ(DateSave::unlockLittleMissionNumber, 4);
    // The default is false, so a lost key fails here as well.
    EXPECT_TRUE(store.getBoolForKey("isRole2_unlock", false));
}

TEST_F(StartSceneTest, ABattleStartWhoseBattleCannotBeBuiltStartsOnTheMap) {
    // A named object, so it lasts to the end of the test and covers the build below.
    testsupport::UnbuildablePage broken(Page::Battle);
    Node* layer = layerOfStart("battle:2,4,1");
    EXPECT_NE(dynamic_cast<MissionChoosePage*>(layer), nullptr);
    // The choice was saved before the battle was tried: the map's play button plays it.
    EXPECT_EQ(KeyValueStore::shared().getIntegerForKey("nowPlayBigStageNumber", 0), 2);
    // 0 is outside 1..6, so a key that was never written cannot pass for a saved choice.
    EXPECT_EQ(KeyValueStore::shared().getIntegerForKey("nowPlayLittleMissionNumber", 0), 4);
}

TEST_F(StartSceneTest, NoPageAtAllGivesNoScene) {
    testsupport::UnbuildablePage battle(Page::Battle);
    testsupport::UnbuildablePage map(Page::Map);
    StartChoice choice;
    std::string error;
    ASSERT_TRUE(parseStartChoice("battle:1,1,1", choice, error)) << error;
    // Called directly, since layerOfStart expects a scene. The battle fails, then the map it falls
    // back to.
    EXPECT_EQ(buildStartScene(choice), nullptr);
}
