// The battle's frame: the hero walking and the field scrolling with their
// limits, every enemy's decision period, running, striking and shooting, the
// energy and skill buttons a defeated enemy gives back, the combo timer, and
// the enemy pass over a list that loses and gains enemies while it runs.
#include "battle_fixture.h"

#include "battle/ProgressView.h"
#include "fighters/EnemySkill.h"

#include <cmath>

using namespace engine;
using namespace battletest;
using testsupport::stepFrames;

namespace {

class BattleUpdateTest : public BattleTest {
  protected:
    BattleScene* startQuiet(int stage = 1, int mission = 1) { return startWithoutEnemies(stage, mission, 1); }
    static float step() { return 0.006f * w(); }
    static float margin() { return 0.2f * hero().roleSprite->getContentSize().width; }
    static float scrollLimit() {
        return (w() - layer()->mainBg->getContentSize().width) * layer()->waveDirector.scrollFraction +
               0.015f * w();
    }
    // dx as the enemy pass computes it from the positions shown now.
    static int distance(const EnemyFighter& e) { return std::abs(static_cast<int>(screenX(e) - heroX())); }
};

} // namespace

// --- walking and scrolling ---------------------------------------------------------------

TEST_F(BattleUpdateTest, AtTheMiddleTheFieldScrollsUnderTheRunningHero) {
    BattleScene* battle = startQuiet();
    auto enemy = placeEnemy(1, 0.9f * w());
    stepFrames(1);
    const float enemyStart = screenX(*enemy);
    ASSERT_FLOAT_EQ(heroX(), 0.5f * w());

    holdRight();
    for (int frame = 1; frame <= 20; ++frame) {
        EXPECT_FLOAT_EQ(heroX(), 0.5f * w());
        EXPECT_NEAR(battle->field.scrollOffset, -step() * static_cast<float>(frame), 1e-3f);
        EXPECT_NEAR(layer()->mainBg->getPositionX(),
                    0.5f * layer()->mainBg->getContentSize().width + battle->field.scrollOffset, 1e-3f);
        EXPECT_NEAR(screenX(*enemy), enemyStart + battle->field.scrollOffset, 1e-3f);
        stepFrames(1);
    }
    EXPECT_FLOAT_EQ(hero().roleShadow->getPositionX(), heroX());
}

TEST_F(BattleUpdateTest, AtTheWavesLimitTheHeroWalksOnToTheRightEdgeAndStops) {
    BattleScene* battle = startQuiet();
    holdRight();
    stepFrames(300);
    // The field scrolled to the limit of wave 1, not a step further.
    EXPECT_LT(battle->field.scrollOffset, scrollLimit());
    EXPECT_GE(battle->field.scrollOffset, scrollLimit() - step());
    // The hero walked on to the edge margin and stopped there, still running.
    const float edge = w() - margin();
    EXPECT_GE(heroX(), edge);
    EXPECT_LT(heroX(), edge + step());
    EXPECT_EQ(hero().roleState, RoleState::RunningRight);
    EXPECT_NEAR(hero().roleX, heroX(), 1e-2f);
    EXPECT_FLOAT_EQ(hero().roleShadow->getPositionX(), heroX());
    const float stoppedAt = heroX();
    stepFrames(10);
    EXPECT_FLOAT_EQ(heroX(), stoppedAt);
}

TEST_F(BattleUpdateTest, AtTheFieldsLeftEndTheHeroStopsAtTheLeftMargin) {
    BattleScene* battle = startQuiet();
    holdLeft();
    stepFrames(200);
    EXPECT_FLOAT_EQ(battle->field.scrollOffset, 0);
    EXPECT_LE(heroX(), margin());
    EXPECT_GT(heroX(), margin() - step());
    EXPECT_EQ(hero().roleState, RoleState::RunningLeft);
}

TEST_F(BattleUpdateTest, RunningLeftOnAScrolledFieldScrollsBackFromTheMiddle) {
    BattleScene* battle = startQuiet();
    battle->field.scrollOffset = -100;
    holdLeft();
    // From the middle the field scrolls back toward its left end...
    EXPECT_FLOAT_EQ(heroX(), 0.5f * w());
    EXPECT_NEAR(battle->field.scrollOffset, -100 + step(), 1e-3f);
    stepFrames(30);
    // ...until it is within the slack of its end, then the hero walks on.
    EXPECT_GT(battle->field.scrollOffset, -0.015f * w());
    EXPECT_LT(heroX(), 0.5f * w());
}

// --- the enemies' turns ------------------------------------------------------------------

TEST_F(BattleUpdateTest, AnEnemyDecidesEvery200FramesOfItsOwnCounter) {
    for (int start : {0, 37}) {
        SCOPED_TRACE(start);
        startQuiet();
        auto enemy = placeEnemy(1, 0.95f * w(), -1, start);
        // A far enemy at its decision runs toward the hero.
        auto framesUntilRun = [&] {
            for (int frame = 1; frame <= 400; ++frame) {
                stepFrames(1);
                if (enemy->enemyState == EnemyState::Running) return frame;
            }
            return -1;
        };
        EXPECT_EQ(framesUntilRun(), 200 - start);
        EXPECT_TRUE(enemy->isFaceLeft);
        // Stood back where it was, it decides again 200 frames later.
        enemy->EnemyToWait();
        enemy->enemyX = 0.95f * w();
        EXPECT_EQ(framesUntilRun(), 200);
    }
}

TEST_F(BattleUpdateTest, RunningEnemiesStrikeInReachAndKindThreeShootsFromAfar) {
    for (int kind = 1; kind <= 9; ++kind) {
        SCOPED_TRACE(kind);
        startQuiet();
        auto enemy = placeEnemy(kind, 0.5f * w() + 0.6f * w(), -1, 1);
        enemy->EnemyRun(0);
        stepFrames(1);
        // The distance each frame decides from is the one shown before it.
        int before = distance(*enemy);
        int decidedAt = -1;
        for (int frame = 0; frame < 300 && decidedAt < 0; ++frame) {
            const int dx = distance(*enemy);
            stepFrames(1);
            if (enemy->enemyState == EnemyState::Attacking)
                decidedAt = dx;
            else
                before = dx;
        }
        ASSERT_GE(decidedAt, 0) << "it never struck";
        const float reach = kind == 3 ? 0.3f * w() : enemy->attackRange;
        if (kind == 3) {
            EXPECT_LT(decidedAt, reach);
            EXPECT_GE(before, reach);
        } else {
            EXPECT_LE(decidedAt, reach);
            EXPECT_GT(before, reach);
        }
        // Kind 3's shot leaves 0.12 s later; the others shoot nothing.
        stepFrames(4);
        EXPECT_EQ(layer()->field.enemySkillList.size(), kind == 3 ? 1u : 0u);
    }
}

TEST_F(BattleUpdateTest, AWaitingEnemyInReachStrikesAtItsDecision) {
    startQuiet();
    auto enemy = placeEnemy(1, heroX() + 0.05f * w(), -1, 190);
    stepFrames(9);
    EXPECT_EQ(enemy->enemyState, EnemyState::Waiting);
    stepFrames(1);
    EXPECT_EQ(enemy->enemyState, EnemyState::Attacking);
    EXPECT_TRUE(enemy->isFaceLeft); // it turned toward the hero on its left
}

TEST_F(BattleUpdateTest, ADefeatedEnemyGivesSixEnergyAndLightsTheButtonsItPaysFor) {
    struct Row {
        int before, after;
        std::vector<bool> enabled;
    };
    const Row rows[] = {
        {45, 51, {true, true, true, true}},   {97, 100, {true, true, true, true}},
        {14, 20, {true, true, false, false}}, {24, 30, {true, true, true, false}},
        {43, 49, {true, true, true, false}},  {0, 6, {false, false, false, false}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.before);
        startQuiet();
        hero().roleEnergy = row.before;
        for (int k = 1; k <= 4; ++k)
            skill(k)->setEnabled(false);
        auto enemy = placeEnemy(2, 0.9f * w());
        enemy->EnemyRemove();
        stepFrames(1);
        EXPECT_FALSE(onField(enemy));
        EXPECT_EQ(enemy->getParent(), nullptr);
        EXPECT_EQ(hero().roleEnergy, row.after);
        EXPECT_FLOAT_EQ(layer()->controls.blueEnegy_pProgressView->getCurrentProgress(), row.after);
        EXPECT_EQ(skillsEnabled(), row.enabled);
        EXPECT_EQ(layer()->waveDirector.hasKillEnemyNumber, 1);
        EXPECT_EQ(layer()->coinField.coinList.size(), 4u) << "two coins per kind";
    }
}

TEST_F(BattleUpdateTest, EveryEnemyHasOneTurnAFrameWhileOthersLeaveTheField) {
    BattleScene* battle = startQuiet();
    battle->waveDirector.needKillEnemyNumber = 100; // no wave ends here
    auto first = placeEnemy(1, 0.9f * w(), -1, 10);
    auto middle = placeEnemy(2, 0.95f * w(), -1, 20);
    auto last = placeEnemy(1, 1.0f * w(), -1, 30);
    first->EnemyRemove();
    last->EnemyRemove();
    stepFrames(1);
    EXPECT_EQ(middle->aiTick, 21);
    EXPECT_EQ(layer()->field.enemyList, std::vector<std::shared_ptr<EnemyFighter>>{middle});
    EXPECT_EQ(battle->waveDirector.hasKillEnemyNumber, 2);
    stepFrames(1);
    EXPECT_EQ(middle->aiTick, 22);
}

TEST_F(BattleUpdateTest, EnemiesOfAWaveSpawnedDuringThePassTakeTheirFirstTurnNextFrame) {
    BattleScene* battle = startBattle(1, 1, 1);
    ASSERT_EQ(layer()->field.enemyList.size(), 3u);
    const auto wave1 = layer()->field.enemyList;
    for (const auto& enemy : wave1)
        enemy->EnemyRemove();
    stepFrames(1);
    // The third kill cleared wave 1: three newcomers at once.
    ASSERT_EQ(layer()->field.enemyList.size(), 3u);
    for (const auto& enemy : layer()->field.enemyList)
        EXPECT_EQ(std::count(wave1.begin(), wave1.end(), enemy), 0);
    EXPECT_EQ(battle->waveDirector.waveNumber, 2);
    EXPECT_EQ(battle->waveDirector.needKillEnemyNumber, 6);
    EXPECT_FLOAT_EQ(battle->waveDirector.scrollFraction, 0.2f);

    // Not turned yet: each still runs away from the screen, as spawned.
    std::vector<int> ticks;
    for (const auto& enemy : layer()->field.enemyList) {
        EXPECT_EQ(enemy->isFaceLeft, screenX(*enemy) < heroX());
        ticks.push_back(enemy->aiTick);
    }
    stepFrames(1);
    for (std::size_t i = 0; i < layer()->field.enemyList.size(); ++i) {
        const auto& enemy = layer()->field.enemyList[i];
        EXPECT_EQ(enemy->isFaceLeft, screenX(*enemy) >= heroX());
        EXPECT_EQ(enemy->aiTick, ticks[i] + 1);
    }
}

// --- the combo timer -----------------------------------------------------------------------

TEST_F(BattleUpdateTest, ACombo99FramesOldEnds) {
    BattleScene* battle = startQuiet();
    for (int spark = 0; spark < 3; ++spark)
        battle->hitShow.setHitAnimation(0.5f * w(), 0.5f * h(), "AttackHit.plist", "AttackHit.png", "hit00",
                                        19, false, false, 0.5f, 0.03f);
    ASSERT_EQ(battle->hitShow.comboCount, 3);
    stepFrames(98);
    EXPECT_EQ(battle->hitShow.comboCount, 3);
    stepFrames(1);
    EXPECT_EQ(battle->hitShow.comboCount, 0);
}
