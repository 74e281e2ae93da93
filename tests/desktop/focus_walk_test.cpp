// The pages walked without a mouse, with real SDL key events: from the title
// through the hero page (unlocking the first hero), the map and its panel
// into a battle, its pause dialog back to the hero page and on to the title;
// the upgrade page's items (reaching one shows its details), purchase, a dark
// confirm button saying why it is dark (the very note a touch shows), and close; the map's panel (locked
// missions passed over) and back button. Every step acts through the page's own handlers, so its sounds,
// saves and page changes are the touches' own.
#include "battle/BattleScene.h"
#include "engine/ui/FocusRing.h"
#include "flow/SceneFlow.h"
#include "pages/FirstPage.h"
#include "pages/MenuTestKit.h"
#include "pages/MissionChoosePage.h"
#include "pages/RoleChoosePage.h"
#include "state/DateSave.h"
#include "support/InputKit.h"
#include "ui/ReasonNote.h"

#include <cstdio>

using namespace engine;
using menutest::effectsPlayed;
using menutest::finishTransition;
using menutest::running;
using menutest::tapNode;
using testsupport::stepFrames;
using testsupport::tapKey;

namespace {

class FocusWalkTest : public menutest::MenuPageTest {
  protected:
    void SetUp() override {
        MenuPageTest::SetUp();
        FocusRing::shared().reset();
        AudioPlayer::shared().clearRequests();
    }
    void TearDown() override {
        FocusRing::shared().reset();
        MenuPageTest::TearDown();
    }
    // Starts on `page` as the program does (no transition).
    static void startOn(sceneFlow::Page page) {
        testsupport::showScene(sceneFlow::build(page));
        stepFrames(1);
    }
    static Node* focused() { return FocusRing::shared().focused(Director::shared().getRunningScene()); }
    // A key, then the page change it started (if any) to its end.
    static void keyAndArrive(SDL_Scancode key) {
        tapKey(key);
        finishTransition();
        stepFrames(1);
    }
    static bool played(const std::string& path) {
        const auto all = effectsPlayed();
        return std::find(all.begin(), all.end(), path) != all.end();
    }
};

} // namespace

TEST_F(FocusWalkTest, FromTheTitleIntoABattleAndBackWithKeysAlone) {
    startOn(sceneFlow::Page::Title);
    // Title: the ring shows on the start button; Enter starts.
    tapKey(SDL_SCANCODE_DOWN);
    ASSERT_TRUE(FocusRing::shared().isShown());
    EXPECT_EQ(focused(), firstPage::values().btn_start.get());
    keyAndArrive(SDL_SCANCODE_RETURN);
    EXPECT_TRUE(played("sound/start_click.mp3"));
    ASSERT_NE(running<RoleChoosePage>(), nullptr);

    // Hero page, first run: hero 1 is locked, the ring stands on "UNLOCK".
    auto& hero = roleChoose::values();
    ASSERT_EQ(focused(), hero.btn_upgrade.get());
    EXPECT_EQ(hero.btn_upgrade->getTitleText(), "UNLOCK");
    tapKey(SDL_SCANCODE_RETURN);
    EXPECT_TRUE(DateSave::isRole1_unlock);
    EXPECT_EQ(DateSave::money, 0);
    EXPECT_EQ(hero.btn_upgrade->getTitleText(), "UPGRADE");
    // Down to the arrows' row, then left onto play.
    tapKey(SDL_SCANCODE_DOWN);
    EXPECT_EQ(focused(), hero.btn_right.get());
    tapKey(SDL_SCANCODE_LEFT);
    ASSERT_EQ(focused(), hero.roleChoosePlayBtn.get());
    keyAndArrive(SDL_SCANCODE_RETURN);
    EXPECT_TRUE(played("sound/star.mp3"));
    // The play button saved the unlock and the hero.
    EXPECT_TRUE(KeyValueStore::shared().getBoolForKey("isRole1_unlock", false));
    ASSERT_NE(running<MissionChoosePage>(), nullptr);

    // Map: the frontier's stage first; Enter opens its panel, whose play starts.
    auto& map = missionChoose::values();
    ASSERT_EQ(focused(), map.bigStage1.get());
    AudioPlayer::shared().clearRequests();
    tapKey(SDL_SCANCODE_RETURN);
    EXPECT_TRUE(map.isAddSmallMissionUi);
    EXPECT_TRUE(played("sound/btn_click.mp3"));
    ASSERT_EQ(focused(), map.btn_playSmallMission.get());
    keyAndArrive(SDL_SCANCODE_RETURN);
    EXPECT_TRUE(played("sound/startmission.mp3"));
    EXPECT_EQ(KeyValueStore::shared().getIntegerForKey("nowPlayBigStageNumber", 0), 1);
    ASSERT_NE(running<BattleScene>(), nullptr);

    // Battle: Escape pauses; the ring starts on "RESUME"; down and left to "MENU".
    tapKey(SDL_SCANCODE_ESCAPE);
    ASSERT_NE(BattleScene::running()->battleEnd.gamePasue, nullptr);
    auto* resume = dynamic_cast<Button*>(focused());
    ASSERT_NE(resume, nullptr);
    EXPECT_EQ(resume->getTitleText(), "RESUME");
    tapKey(SDL_SCANCODE_DOWN);
    tapKey(SDL_SCANCODE_LEFT);
    auto* menu = dynamic_cast<Button*>(focused());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getTitleText(), "MENU");
    keyAndArrive(SDL_SCANCODE_RETURN);
    ASSERT_NE(running<RoleChoosePage>(), nullptr);

    // Hero page: Escape is its back button, to the title.
    AudioPlayer::shared().clearRequests();
    keyAndArrive(SDL_SCANCODE_ESCAPE);
    EXPECT_TRUE(played("sound/btn_click.mp3"));
    EXPECT_NE(running<FirstPage>(), nullptr);
}

TEST_F(FocusWalkTest, TheUpgradePageIsWalkedItemByItemBoughtAndClosed) {
    store({{{"money", 1000}}, {{"isRole1_unlock", true}}});
    startOn(sceneFlow::Page::HeroSelection);
    auto& v = roleChoose::values();
    // Play first for a hero ready to fight; up and right to "UPGRADE".
    ASSERT_EQ(focused(), v.roleChoosePlayBtn.get());
    tapKey(SDL_SCANCODE_RIGHT);
    tapKey(SDL_SCANCODE_UP);
    ASSERT_EQ(focused(), v.btn_upgrade.get());
    tapKey(SDL_SCANCODE_RETURN);
    ASSERT_TRUE(v.isNowUpgradePage);
    stepFrames(20); // the page rises; its items then take touches
    EXPECT_EQ(focused(), v.smallIcon_1.get());

    AudioPlayer::shared().clearRequests();
    tapKey(SDL_SCANCODE_RIGHT);
    EXPECT_EQ(focused(), v.smallIcon_2.get());
    // Reaching the item shows its details, as a touch on it would.
    EXPECT_EQ(v.detailIconIndex, 2);
    EXPECT_EQ(v.label_detailName->getString(), "ATK");
    EXPECT_TRUE(played("sound/btn_click.mp3"));
    tapKey(SDL_SCANCODE_RETURN);
    EXPECT_EQ(v.detailIconIndex, 2);

    // Down onto the confirm button: it buys the attack's next level and saves.
    const int levelBefore = DateSave::role1_normorAttack_level;
    tapKey(SDL_SCANCODE_DOWN);
    ASSERT_EQ(focused(), v.btn_confirmUpgrade.get());
    tapKey(SDL_SCANCODE_SPACE);
    EXPECT_EQ(DateSave::role1_normorAttack_level, levelBefore + 1);
    EXPECT_TRUE(played("sound/skillup.mp3"));
    EXPECT_EQ(KeyValueStore::shared().getIntegerForKey("role1_normorAttack_level", 0), levelBefore + 1);

    // Escape is the page's close button.
    tapKey(SDL_SCANCODE_ESCAPE);
    EXPECT_FALSE(v.isNowUpgradePage);
    EXPECT_TRUE(played("sound/updateclose.mp3"));
    stepFrames(20);
    EXPECT_EQ(focused(), v.roleChoosePlayBtn.get());
}

namespace {

// The note over `button`, now and after each of the next `frames` frames: its
// words, size, colour, outline, box on its layer and opacity, or "none".
std::vector<std::string> noteFrames(const Node& button, int frames) {
    std::vector<std::string> seen;
    for (int f = 0; f <= frames; ++f) {
        if (f > 0) stepFrames(1);
        const auto* note = dynamic_cast<const Label*>(reasonNote::noteOn(button));
        if (!note) {
            seen.emplace_back("none");
            continue;
        }
        const Color4B c = note->getTextColor();
        const Rect box = note->getBoundingBox();
        char line[200];
        std::snprintf(
            line, sizeof line, "'%s' %.1f pt rgb %d,%d,%d outline %d at %.1f,%.1f %.1fx%.1f opacity %d",
            note->getString().c_str(), static_cast<double>(note->getFontSize()), c.r, c.g, c.b,
            note->getOutlineWidth(), static_cast<double>(box.getMinX()), static_cast<double>(box.getMinY()),
            static_cast<double>(box.size.width), static_cast<double>(box.size.height), note->getOpacity());
        seen.emplace_back(line);
    }
    return seen;
}

} // namespace

// The ring's press of the dark confirm button shows the very note a touch on
// it shows: the same words, size and place, shown and faded frame for frame.
TEST_F(FocusWalkTest, ADarkConfirmButtonIsReachedAndSaysThereAreNotEnoughCoinsAsATouchDoes) {
    store({{{"money", 0}}, {{"isRole1_unlock", true}}});
    startOn(sceneFlow::Page::HeroSelection);
    auto& v = roleChoose::values();
    v.btn_upgrade->click();
    ASSERT_TRUE(v.isNowUpgradePage);
    stepFrames(20);
    Button* confirm = v.btn_confirmUpgrade.get();
    ASSERT_FALSE(confirm->isEnabled());
    tapKey(SDL_SCANCODE_DOWN);
    ASSERT_EQ(focused(), confirm);
    const int level = DateSave::role1_power_level, coins = DateSave::money;
    ASSERT_EQ(reasonNote::noteOn(*confirm), nullptr);

    constexpr int kFrames = 60; // 2 s: longer than the note lasts
    tapKey(SDL_SCANCODE_RETURN);
    const std::vector<std::string> byRing = noteFrames(*confirm, kFrames);
    ASSERT_EQ(byRing.back(), "none");
    tapNode(confirm);
    const std::vector<std::string> byTouch = noteFrames(*confirm, kFrames);

    EXPECT_EQ(byRing, byTouch);
    const std::string words = std::string("'") + reasonNote::kNotEnoughCoins + "'";
    ASSERT_EQ(byRing.front().rfind(words, 0), 0u) << byRing.front();
    EXPECT_NE(byRing.front().find("opacity 255"), std::string::npos) << byRing.front();
    EXPECT_EQ(DateSave::role1_power_level, level);
    EXPECT_EQ(DateSave::money, coins);
}

TEST_F(FocusWalkTest, OnTheMapLockedMissionsArePassedOverAndBackClosesThePanelThenLeaves) {
    store({{{"unlockBigStageNumber", 2}, {"unlockLittleMissionNumber", 3}}, {{"isRole1_unlock", true}}});
    startOn(sceneFlow::Page::Map);
    auto& v = missionChoose::values();
    ASSERT_EQ(focused(), v.bigStage2.get()); // the frontier's stage
    tapKey(SDL_SCANCODE_RETURN);
    ASSERT_TRUE(v.isAddSmallMissionUi);
    EXPECT_EQ(v.bigStageNumber, 2);

    struct Step {
        SDL_Scancode key;
        Node* lands;
        int selected; // DateSave::nowPlayLittleMissionNumber after Enter there
    };
    // From play (bottom right) along the open missions 1..3 (the top row);
    // the locked 4..6 below them are passed over.
    const Step walk[] = {
        {SDL_SCANCODE_LEFT, v.littleMission3.get(), 3}, // mission 6 would be nearer
        {SDL_SCANCODE_LEFT, v.littleMission2.get(), 2},
        {SDL_SCANCODE_LEFT, v.littleMission1.get(), 1},
        {SDL_SCANCODE_RIGHT, v.littleMission2.get(), 2},
    };
    for (const Step& s : walk) {
        tapKey(s.key);
        ASSERT_EQ(focused(), s.lands) << SDL_GetScancodeName(s.key);
        AudioPlayer::shared().clearRequests();
        tapKey(SDL_SCANCODE_RETURN);
        EXPECT_TRUE(played("sound/btn_click.mp3"));
        EXPECT_EQ(DateSave::nowPlayLittleMissionNumber, s.selected);
    }
    EXPECT_EQ(v.effectSprite->getPosition().x, v.littleMission2->getPosition().x);
    for (Node* locked : {v.littleMission4.get(), v.littleMission5.get(), v.littleMission6.get()})
        for (int i = 0; i < 6; ++i) {
            tapKey(SDL_SCANCODE_TAB);
            EXPECT_NE(focused(), locked);
        }

    // Escape closes the panel; then it is the map's back button.
    tapKey(SDL_SCANCODE_ESCAPE);
    EXPECT_FALSE(v.isAddSmallMissionUi);
    keyAndArrive(SDL_SCANCODE_ESCAPE);
    EXPECT_NE(running<RoleChoosePage>(), nullptr);
}
