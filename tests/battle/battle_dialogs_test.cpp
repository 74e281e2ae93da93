// How a battle ends: the pause dialog and its sound switch, the defeat and
// the victory with their dialogs and saves, the next mission opened by a win,
// and the pages the dialogs' buttons lead to, a retry included.
#include "battle_fixture.h"

#include "engine/scene/Label.h"
#include "fighters/Coin.h"
#include "fighters/EnemySkill.h"
#include "pages/MissionChoosePage.h"
#include "pages/RoleChoosePage.h"

using namespace engine;
using namespace battletest;
using testsupport::stepFrames;

namespace {

class BattleDialogsTest : public BattleTest {
  protected:
    BattleScene* startQuiet(int stage = 1, int mission = 1, const Stored& extra = {}) {
        return startWithoutEnemies(stage, mission, 1, extra);
    }
    static Node* pauseDialog() { return layer()->battleEnd.gamePasue.get(); }
    static void openPause() { tapButton(layer()->controls.btn_pause.get()); }
    static Node* onlyDialog(const std::string& picture) {
        auto found = layerPictures(picture);
        return found.size() == 1 ? found[0] : nullptr;
    }
    // The hero falls to an enemy blow of `damage`.
    static void loseBattle() {
        hero().roleLife = 1;
        layer()->hitJudge.hurtHero(hero(), 500);
    }
    // The last enemy of wave 10 finishes its death blink.
    static void winBattle() {
        BattleScene* battle = layer();
        battle->waveDirector.waveNumber = 10;
        battle->waveDirector.hasKillEnemyNumber = 40;
        battle->waveDirector.needKillEnemyNumber = 41;
        placeEnemy(1, 0.9f * w())->EnemyRemove();
        stepFrames(1);
    }
    static int storedInt(const char* key) { return KeyValueStore::shared().getIntegerForKey(key, -1); }
};

} // namespace

TEST_F(BattleDialogsTest, PausingTwiceOpensOneDialogAndResumeGoesOn) {
    BattleScene* battle = startQuiet();
    openPause();
    ASSERT_NE(pauseDialog(), nullptr);
    EXPECT_EQ(pictureOf(pauseDialog()), "result_pasue.png");
    EXPECT_EQ(pauseDialog()->getLocalZOrder(), 1300);
    EXPECT_EQ(pauseDialog()->getPosition(), Vec2(0.5f * w(), 0.5f * h()));
    EXPECT_TRUE(battle->battleEnd.isStopped);
    EXPECT_FALSE(battle->isUpdateScheduled());
    for (const char* title : {"MENU", "RETRY", "SOUND OFF", "RESUME"})
        EXPECT_NE(dialogButton(pauseDialog(), title), nullptr) << title;
    EXPECT_EQ(layer()->battleEnd.btn_sound->getName(), "soundbtn");

    openPause();
    EXPECT_EQ(layerPictures("result_pasue.png").size(), 1u);

    // Nobody walks while paused.
    holdRight();
    stepFrames(5);
    EXPECT_FLOAT_EQ(battle->field.scrollOffset, 0);
    liftRight();

    tapButton(dialogButton(pauseDialog(), "RESUME"));
    EXPECT_TRUE(layerPictures("result_pasue.png").empty());
    EXPECT_FALSE(battle->battleEnd.isStopped);
    EXPECT_TRUE(battle->isUpdateScheduled());
    openPause();
    EXPECT_EQ(layerPictures("result_pasue.png").size(), 1u);
}

TEST_F(BattleDialogsTest, TheSoundSwitchSilencesBothAndSavesThem) {
    startQuiet();
    openPause();
    Button* sound = dialogButton(pauseDialog(), "SOUND OFF");
    ASSERT_NE(sound, nullptr);
    AudioPlayer::shared().clearRequests();
    tapButton(sound);
    EXPECT_EQ(sound->getTitleText(), "SOUND ON");
    EXPECT_FALSE(DateSave::isPlayEffect);
    EXPECT_FALSE(DateSave::isPlayBMG);
    EXPECT_FALSE(KeyValueStore::shared().getBoolForKey("isPlayEffect", true));
    EXPECT_FALSE(KeyValueStore::shared().getBoolForKey("isPlayBMG", true));
    EXPECT_EQ(countRequests(AudioRequest::Kind::StopAllEffects), 1);
    EXPECT_EQ(countRequests(AudioRequest::Kind::PauseMusic), 1);

    tapButton(sound);
    EXPECT_EQ(sound->getTitleText(), "SOUND OFF");
    EXPECT_TRUE(KeyValueStore::shared().getBoolForKey("isPlayEffect", false));
    EXPECT_TRUE(KeyValueStore::shared().getBoolForKey("isPlayBMG", false));
    EXPECT_EQ(countRequests(AudioRequest::Kind::ResumeMusic), 1);
    EXPECT_TRUE(layer()->battleEnd.isStopped) << "still paused";

    // With sound off the pause dialog offers to turn it on.
    startQuiet(1, 1, {{}, {{"isPlayEffect", false}, {"isPlayBMG", false}}});
    openPause();
    EXPECT_NE(dialogButton(pauseDialog(), "SOUND ON"), nullptr);
}

TEST_F(BattleDialogsTest, MenuGoesToTheHeroPageAndKeepsTheSoundPlaying) {
    startQuiet(1, 1, {{{"money", 4321}}, {}});
    DateSave::money = 4330; // nine coins counted in this battle
    openPause();
    AudioPlayer::shared().clearRequests();
    tapButton(dialogButton(pauseDialog(), "MENU"));
    EXPECT_EQ(storedInt("money"), 4330);
    finishTransition();
    EXPECT_NE(runningPage<RoleChoosePage>(), nullptr);
    EXPECT_EQ(runningPage<MissionChoosePage>(), nullptr);
    EXPECT_EQ(countRequests(AudioRequest::Kind::StopAllEffects), 0);
}

TEST_F(BattleDialogsTest, ADefeatSavesShowsItsDialogAndStops) {
    BattleScene* battle = startQuiet(1, 1, {{{"money", 100}}, {}});
    DateSave::money = 112;
    placeEnemy(1, 0.6f * w()); // still standing when the hero falls
    AudioPlayer::shared().clearRequests();
    loseBattle();
    EXPECT_EQ(storedInt("money"), 112);
    EXPECT_EQ(countEffect("sound/gameloose.mp3"), 1);
    EXPECT_EQ(countRequests(AudioRequest::Kind::StopMusic), 1);
    Node* dialog = onlyDialog("result_loose.png");
    ASSERT_NE(dialog, nullptr);
    // In front of every fighter and coin still on the field, behind the
    // portrait, the coin counter and the buttons.
    for (const auto& child : battle->getChildren()) {
        if (child.get() == dialog || child->getLocalZOrder() > 640) continue;
        EXPECT_LT(child->getLocalZOrder(), dialog->getLocalZOrder());
    }
    EXPECT_LT(dialog->getLocalZOrder(), 1000);
    EXPECT_NE(dialogButton(dialog, "UPGRADE"), nullptr);
    EXPECT_NE(dialogButton(dialog, "RETRY"), nullptr);
    EXPECT_TRUE(battle->battleEnd.isStopped);
    EXPECT_FALSE(battle->isUpdateScheduled());
    openPause();
    EXPECT_EQ(pauseDialog(), nullptr);
}

TEST_F(BattleDialogsTest, RetryAfterADefeatStartsAFreshBattleWithTheSavedCoins) {
    startQuiet(2, 3, {{{"money", 200}, {"role1_life", 2500}}, {}});
    BattleScene* first = layer();
    first->waveDirector.waveNumber = 4;
    first->field.scrollOffset = -250;
    DateSave::money = 230; // coins counted before the fall
    loseBattle();
    tapButton(dialogButton(onlyDialog("result_loose.png"), "RETRY"));
    EXPECT_EQ(countRequests(AudioRequest::Kind::StopAllEffects), 1);
    finishTransition();

    BattleScene* retry = runningPage<BattleScene>();
    ASSERT_NE(retry, nullptr);
    EXPECT_NE(retry, first);
    EXPECT_EQ(layer(), retry);
    EXPECT_EQ(retry->coinField.moneyLabel->getString(), "230");
    EXPECT_EQ(retry->waveDirector.waveNumber, 1);
    EXPECT_FLOAT_EQ(retry->field.scrollOffset, 0);
    EXPECT_EQ(hero().roleLife, 2500);
    EXPECT_FALSE(retry->battleEnd.isStopped);
    EXPECT_EQ(layer()->field.enemyList.size(), 3u);
    EXPECT_EQ(DateSave::nowPlayBigStageNumber, 2);
    EXPECT_EQ(DateSave::nowPlayLittleMissionNumber, 3);
    EXPECT_EQ(musicStarted().back(), "sound/bmg_fight3.mp3");
}

TEST_F(BattleDialogsTest, AVictoryCollectsSavesShowsItsDialogAndOpensTheNextMission) {
    struct Row {
        int stage, mission;              // the mission won
        int frontierBig, frontierLittle; // the frontier before
        int afterBig, afterLittle;       // and after
    };
    const Row rows[] = {
        {2, 5, 2, 5, 2, 6}, {2, 6, 2, 6, 3, 1}, {1, 3, 2, 5, 2, 5}, {6, 6, 6, 6, 6, 6}, {1, 1, 1, 1, 1, 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.stage) + "-" + std::to_string(row.mission));
        BattleScene* battle = startQuiet(
            row.stage, row.mission,
            {{{"unlockBigStageNumber", row.frontierBig}, {"unlockLittleMissionNumber", row.frontierLittle}},
             {}});
        AudioPlayer::shared().clearRequests();
        winBattle();
        EXPECT_EQ(storedInt("unlockBigStageNumber"), row.afterBig);
        EXPECT_EQ(storedInt("unlockLittleMissionNumber"), row.afterLittle);
        EXPECT_EQ(countEffect("sound/gamewin.mp3"), 1);
        Node* dialog = onlyDialog("result_win.png");
        ASSERT_NE(dialog, nullptr);
        EXPECT_NE(dialogButton(dialog, "UPGRADE"), nullptr);
        EXPECT_NE(dialogButton(dialog, "CONTINUE"), nullptr);
        EXPECT_TRUE(battle->battleEnd.isStopped);
    }
}

TEST_F(BattleDialogsTest, AfterAVictoryTheUpdateCountsTheLastCoinsAndStops) {
    BattleScene* battle = startQuiet(1, 1, {{{"money", 0}}, {}});
    winBattle();
    // The dialog's summary follows the coins home.
    const auto* summary =
        dynamic_cast<const Label*>(onlyDialog("result_win.png")->getChildByName("victory_summary").get());
    ASSERT_NE(summary, nullptr);
    const std::string enemies = "Enemies defeated " + std::to_string(battle->waveDirector.hasKillEnemyNumber);
    EXPECT_EQ(summary->getString(), "Coins +0    " + enemies);
    ASSERT_FALSE(layer()->coinField.coinList.empty());
    ASSERT_TRUE(battle->isUpdateScheduled());
    // The dropped coins land; the hero steps onto each to pick it up.
    for (int i = 0; i < 400 && battle->isUpdateScheduled(); ++i) {
        const auto& coins = layer()->coinField.coinList;
        if (!coins.empty() && coins.front()->canCollect)
            hero().roleSprite->setPositionX(coins.front()->coinSprite->getPositionX());
        stepFrames(1);
    }
    EXPECT_TRUE(layer()->coinField.coinList.empty());
    EXPECT_FALSE(battle->isUpdateScheduled());
    EXPECT_EQ(DateSave::money, 2);
    EXPECT_EQ(summary->getString(), "Coins +2    " + enemies);
}

TEST_F(BattleDialogsTest, ContinueGoesToTheMapWithTheSoundStopped) {
    startQuiet();
    winBattle();
    AudioPlayer::shared().clearRequests();
    tapButton(dialogButton(onlyDialog("result_win.png"), "CONTINUE"));
    EXPECT_EQ(countRequests(AudioRequest::Kind::StopAllEffects), 1);
    EXPECT_GE(countRequests(AudioRequest::Kind::StopMusic), 1);
    finishTransition();
    EXPECT_NE(runningPage<MissionChoosePage>(), nullptr);
}

TEST_F(BattleDialogsTest, OnTheMapAfterABattleNoneOfTheBattlesPicturesIsHeld) {
    // Pictures only a battle shows: the field, the hero's and an enemy's
    // sheets, the portrait with its bar, a skill button, the result dialog.
    const char* const battleOnly[] = {"battlescene1.jpg", "role1/Taluve.png",    "mon1/mstand_1.png",
                                      "role_icon_bg.png", "hero_life_red.png",   "btn_role1_skill_1.png",
                                      "result_win.png",   "gamesceneMoneyBg.png"};
    startBattle(1, 1, 1);
    placeEnemy(1, 0.9f * w());
    winBattle();
    for (const char* picture : battleOnly)
        ASSERT_NE(TextureCache::shared().find(picture), nullptr)
            << picture << " is not a picture of the battle";
    scene.reset(); // the test's own hold on the battle's scene
    tapButton(dialogButton(onlyDialog("result_win.png"), "CONTINUE"));
    finishTransition();
    ASSERT_NE(runningPage<MissionChoosePage>(), nullptr);
    for (const char* picture : battleOnly)
        EXPECT_EQ(TextureCache::shared().find(picture), nullptr) << picture << " is still held on the map";
}

TEST_F(BattleDialogsTest, AHeroWhoFallsInTheFrameOfTheLastKillHasLost) {
    BattleScene* battle =
        startQuiet(1, 1, {{{"unlockBigStageNumber", 1}, {"unlockLittleMissionNumber", 1}}, {}});
    battle->waveDirector.waveNumber = 10;
    battle->waveDirector.hasKillEnemyNumber = 40;
    battle->waveDirector.needKillEnemyNumber = 41;
    placeEnemy(1, 0.9f * w())->EnemyRemove();
    // In the same frame a projectile fells the hero, before the enemies' turns.
    auto shot = EnemySkill::create();
    shot->initEnemyAnimationSkill(heroX(), hero().roleSprite->getPositionY(), "mon3/meffect_3_2.plist",
                                  "mon3/meffect_3_2.png", "meffect3_02", 1, 1, true, 0, 0, 1, 100000, 0.03f);
    battle->addChild(shot, 31);
    layer()->field.enemySkillList.push_back(shot);
    stepFrames(1);
    EXPECT_EQ(battle->waveDirector.hasKillEnemyNumber, 41);
    EXPECT_EQ(layerPictures("result_win.png").size(), 0u);
    EXPECT_EQ(layerPictures("result_loose.png").size(), 1u);
    EXPECT_EQ(storedInt("unlockLittleMissionNumber"), 1);
}

// Every button of every dialog takes the touches that begin anywhere on it,
// on the narrowest, the design's and the widest screen: no skill button,
// attack picture or move picture lies over it and takes them instead (skill
// button 2 stands where a result dialog's second button is).
TEST_F(BattleDialogsTest, EveryDialogButtonTakesTouchesAnywhereOnItAtEveryScreenWidth) {
    enum class Ending { Paused, Lost, Won };
    struct DialogCase {
        const char* what;
        Ending ending;
        const char* picture;
        std::vector<const char*> titles;
    };
    const DialogCase dialogs[] = {
        {"pause", Ending::Paused, "result_pasue.png", {"MENU", "SOUND OFF", "RETRY", "RESUME"}},
        {"defeat", Ending::Lost, "result_loose.png", {"UPGRADE", "RETRY"}},
        {"victory", Ending::Won, "result_win.png", {"UPGRADE", "CONTINUE"}},
    };
    // Where on a button the finger comes down, as shares of its size.
    const float shares[] = {0.03f, 0.25f, 0.5f, 0.75f, 0.97f};
    for (const int width : {854, 960, 1494}) {
        testsupport::setScreenPixels(width, 640);
        for (const DialogCase& d : dialogs) {
            SCOPED_TRACE(std::string(d.what) + " at width " + std::to_string(width));
            startQuiet();
            ASSERT_FLOAT_EQ(w(), static_cast<float>(width));
            if (d.ending == Ending::Paused) openPause();
            if (d.ending == Ending::Lost) loseBattle();
            if (d.ending == Ending::Won) winBattle();
            Node* dialog = onlyDialog(d.picture);
            ASSERT_NE(dialog, nullptr);
            const int energy = hero().roleEnergy;
            for (const char* title : d.titles) {
                Button* button = dialogButton(dialog, title);
                ASSERT_NE(button, nullptr) << title;
                const Size size = button->getContentSize();
                for (const float sx : shares)
                    for (const float sy : shares) {
                        const Vec2 at = button->convertToWorldSpace({sx * size.width, sy * size.height});
                        testsupport::touchBegin(at, kButtonFinger);
                        EXPECT_TRUE(button->isHighlighted())
                            << title << " at (" << at.x << ", " << at.y << ")";
                        // Lifted away from the button: cancelled, nothing happens.
                        testsupport::touchEnd({1, 1}, kButtonFinger);
                    }
            }
            EXPECT_EQ(hero().roleEnergy, energy) << "no skill fired";
            EXPECT_EQ(layer()->controls.normorAttackStep, 0) << "no attack started";
            EXPECT_EQ(layer()->controls.moveTouchId, -100) << "nobody set out to walk";
        }
    }
}

// Once the battle is won or lost the skill buttons and the attack picture are
// put away and take no touch; after a win the move pad still walks the hero
// over the coins that were dropping at the victory.
TEST_F(BattleDialogsTest, AnEndedBattlePutsAwayItsSkillsAndAttackButKeepsTheMovePadAfterAWin) {
    for (const bool won : {true, false}) {
        SCOPED_TRACE(won ? "won" : "lost");
        BattleScene* battle = startQuiet();
        EXPECT_TRUE(layer()->controls.btn_attackNormor->isVisible());
        if (won) {
            winBattle();
        } else {
            loseBattle();
        }
        for (int k = 1; k <= 4; ++k)
            EXPECT_FALSE(skill(k)->isVisible()) << "skill " << k;
        EXPECT_FALSE(layer()->controls.btn_attackNormor->isVisible());
        EXPECT_TRUE(layer()->controls.btn_to_left->isVisible());
        EXPECT_TRUE(layer()->controls.btn_to_right->isVisible());

        // Skill button 2 stands on the dialog's second button (which would
        // now take the touch and leave the page); the other three are clear.
        const int energy = hero().roleEnergy;
        for (const int k : {1, 3, 4})
            pressSkill(k);
        tapAttack();
        EXPECT_EQ(hero().roleEnergy, energy);
        EXPECT_EQ(battle->controls.normorAttackStep, 0);
        if (won) {
            const float x = heroX();
            holdRight();
            stepFrames(5);
            EXPECT_TRUE(heroX() > x || battle->field.scrollOffset < 0) << "the hero walks on after a win";
            liftRight();
        }
    }
}
