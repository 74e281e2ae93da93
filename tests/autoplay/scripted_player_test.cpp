// The scripted player, in a real battle with real touches: it looks at the
// field and moves its fingers on the move pad, the attack picture and the
// skill buttons, and the battle answers as it answers a person. Each case
// sets up the field, lets the player play a few frames and reads what the
// battle did.
#include "autoplay/AutoPlayer.h"
#include "autoplay/FieldView.h"
#include "autoplay/Fingers.h"
#include "autoplay/PlayBattle.h"
#include "battle/battle_fixture.h"
#include "fighters/Coin.h"

#include <gtest/gtest.h>

namespace {

using battletest::BattleTest;

class ScriptedPlayerTest : public BattleTest {
  protected:
    // The player plays `frames` frames (looking before each, as in a run).
    void play(int frames) {
        for (int i = 0; i < frames; ++i) {
            autoplay::FieldView view;
            autoplay::lookAtBattle(view);
            const auto next = static_cast<unsigned>(engine::Director::shared().frameCount() + 1);
            player.play(view, fingers, next);
            testsupport::stepFrames(1);
        }
    }
    autoplay::AutoPlayer player;
    autoplay::Fingers fingers;
};

TEST_F(ScriptedPlayerTest, WithNobodyInSightItHoldsTheRightPadAndTheFieldScrollsUnderTheHero) {
    startBattle(1, 1, 1);
    clearEnemies();
    play(20);
    EXPECT_EQ(layer()->controls.moveTouchId, autoplay::AutoPlayer::kMoveFinger);
    EXPECT_EQ(hero().roleState, RoleState::RunningRight);
    // The hero stands at the middle: the field moves left under him.
    EXPECT_LT(layer()->field.scrollOffset, 0.0f);
}

TEST_F(ScriptedPlayerTest, AnEnemyInReachGetsTheAttackChainAndTheMovePadIsLetGo) {
    startBattle(1, 1, 1);
    clearEnemies();
    placeEnemy(1, heroX() + 0.12f * w(), -1, 150);
    play(2);
    EXPECT_EQ(hero().roleState, RoleState::NormalAttack1);
    EXPECT_EQ(layer()->controls.normorAttackStep, 1);
    EXPECT_EQ(layer()->controls.moveTouchId, -100);
    // The chain goes on as each blow ends.
    play(40);
    EXPECT_GE(layer()->hitShow.comboCount + layer()->controls.normorAttackStep, 2);
}

TEST_F(ScriptedPlayerTest, AnEnemyFarBehindTheHerosBackTurnsHimAroundBeforeHeStrikes) {
    startBattle(1, 1, 1);
    clearEnemies();
    auto enemy = placeEnemy(2, heroX() - 0.15f * w(), -1, 150);
    ASSERT_FALSE(hero().isFaceLeft);
    play(3);
    EXPECT_TRUE(hero().isFaceLeft);
    play(10);
    EXPECT_GT(layer()->controls.normorAttackStep + layer()->hitShow.comboCount, 0) << "no blow after turning";
}

TEST_F(ScriptedPlayerTest, AShooterBeginningToShootIsMetWithASkillThatTakesTheShot) {
    startBattle(1, 3, 2);
    clearEnemies();
    // Far enough that no blow reaches it, near enough that its shot will.
    auto shooter = placeEnemy(3, heroX() + 0.25f * w(), -1, 150);
    testsupport::stepFrames(1);
    shooter->EnemyFighterAttack1();
    layer()->delayedMoves.startEnemyShot(*shooter);
    const int lifeBefore = hero().roleLife;
    play(1);
    EXPECT_EQ(hero().roleEnergy, 80) << "skill 3 of Yul costs 20";
    EXPECT_GE(hero().roleState, RoleState::SpecialAttack1);
    play(15);
    EXPECT_EQ(hero().roleLife, lifeBefore) << "the shot hurt the hero";
}

TEST_F(ScriptedPlayerTest, ACoinLyingOnTheFieldIsWalkedOverAndCounted) {
    startBattle(1, 1, 3, {{{"money", 100}}, {}});
    clearEnemies();
    layer()->coinField.addCoin(heroX() + 0.3f * w(), hero().roleSprite->getPositionY() + 0.18f * h(),
                               heroX() + 0.3f * w() - layer()->field.scrollOffset, 0.5f * h(), 1);
    ASSERT_EQ(layer()->coinField.coinList.size(), 1u);
    play(120);
    EXPECT_TRUE(layer()->coinField.coinList.empty());
    EXPECT_EQ(DateSave::money, 101);
}

TEST_F(ScriptedPlayerTest, APausedBattleIsResumed) {
    startBattle(1, 1, 1);
    tapButton(layer()->controls.btn_pause.get());
    ASSERT_TRUE(layer()->battleEnd.isStopped);
    play(4);
    EXPECT_FALSE(layer()->battleEnd.isStopped);
    EXPECT_EQ(layer()->battleEnd.gamePasue, nullptr);
}

// The first mission, played to its end by each hero on the first stored
// values: ten waves, the 41st kill, the coins counted, the next mission open.
TEST_F(ScriptedPlayerTest, EachHeroWinsTheFirstMission) {
    for (int number = 1; number <= 3; ++number) {
        SCOPED_TRACE(number);
        startBattle(1, 1, number);
        const int moneyBefore = DateSave::money;
        const autoplay::BattleSummary s = autoplay::playBattleOnScreen(false, 30 * 60 * 10);
        EXPECT_EQ(s.result, autoplay::Result::Victory);
        EXPECT_EQ(s.kills, 41);
        EXPECT_EQ(s.hero, number);
        EXPECT_GT(s.coins, 41) << "every enemy drops at least two coins";
        EXPECT_EQ(DateSave::money, moneyBefore + s.coins);
        EXPECT_EQ(engine::KeyValueStore::shared().getIntegerForKey("money", 0), moneyBefore + s.coins)
            << "the last coin counted is saved";
        EXPECT_EQ(engine::KeyValueStore::shared().getIntegerForKey("unlockLittleMissionNumber", 0), 2);
        EXPECT_EQ(s.life, hero().roleLife);
    }
}

} // namespace
