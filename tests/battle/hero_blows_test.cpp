// The hero's blows on enemies: the damage with its random spread, an enemy
// knocked down losing nothing yet showing the full power, a staggered enemy
// ignoring blows, a blow that defeats floored with a shake, and the reaction
// each hero and attack causes.
#include "battle_fixture.h"
#include "hit_kit.h"

#include "fighters/EnemyFighter.h"

#include <gtest/gtest.h>

using namespace battletest;

namespace {

class HeroBlows : public BattleTest {
  protected:
    // A battle of `heroNumber` with one waiting kind-1 enemy in front of the hero.
    std::shared_ptr<EnemyFighter> battleWithOneEnemy(int heroNumber = 1, const Stored& extra = {}) {
        startBattle(1, 1, heroNumber, extra);
        clearEnemies();
        auto enemy = placeEnemy(1, heroX() + 40 - layer()->field.scrollOffset, -1, 1);
        testsupport::stepFrames(1);
        return enemy;
    }
    static std::size_t shakesRunning() { return layer()->getParent()->getNumberOfRunningActions(); }
};

TEST_F(HeroBlows, ABlowCostsThePowerLessUpToAFifthAndShowsWhatItCost) {
    auto enemy = battleWithOneEnemy();
    for (int i = 0; i < 40; ++i) {
        enemy->isBehit = false;
        enemy->isFalldown = false;
        enemy->enemyLife = 1000;
        layer()->hitJudge.doSometingWithHitEnemy(1, hero(), *enemy, 250);
        const float lost = 1000 - enemy->enemyLife;
        ASSERT_GE(lost, 200.0f);
        ASSERT_LE(lost, 250.0f);
        const auto numbers = numbersOn(*layer());
        ASSERT_FALSE(numbers.empty());
        EXPECT_NEAR(numbers.back().value, lost, 1.0f) << "the number is the damage, truncated";
        EXPECT_TRUE(numbers.back().onEnemy);
    }
}

TEST_F(HeroBlows, AKnockedDownEnemyLosesNothingButShowsTheFullPowerAndStillReacts) {
    auto enemy = battleWithOneEnemy();
    enemy->EnemyFalldown(true);
    ASSERT_TRUE(enemy->isFalldown);
    const float life = enemy->enemyLife;
    hero().roleState = 1; // normal attack 1: a stagger
    layer()->hitJudge.doSometingWithHitEnemy(1, hero(), *enemy, 123);
    EXPECT_EQ(enemy->enemyLife, life);
    const auto numbers = numbersOn(*layer());
    ASSERT_EQ(numbers.size(), 1u);
    EXPECT_EQ(numbers[0].value, 123);
    EXPECT_TRUE(enemy->isBehit) << "the stagger still follows";
    EXPECT_EQ(sparksOn(*layer()), 1);
}

TEST_F(HeroBlows, AStaggeredEnemyIgnoresBlowsUntilItsHurtEnds) {
    auto enemy = battleWithOneEnemy();
    enemy->EnemyBehit();
    ASSERT_TRUE(enemy->isBehit);
    const float life = enemy->enemyLife;
    layer()->hitJudge.doSometingWithHitEnemy(1, hero(), *enemy, 300);
    EXPECT_EQ(enemy->enemyLife, life);
    EXPECT_TRUE(numbersOn(*layer()).empty());
    EXPECT_EQ(sparksOn(*layer()), 0);
    EXPECT_EQ(layer()->hitShow.comboCount, 0);

    ASSERT_NE(stepUntil([&] { return !enemy->isBehit; }, 60), -1);
    layer()->hitJudge.doSometingWithHitEnemy(1, hero(), *enemy, 300);
    EXPECT_LT(enemy->enemyLife, life);
}

TEST_F(HeroBlows, AnEnemyOfTenHitPointsHitForAHundredIsFlooredWithAShake) {
    auto enemy = battleWithOneEnemy();
    enemy->enemyLife = 10;
    hero().roleState = 1;
    ASSERT_EQ(shakesRunning(), 0u);
    layer()->hitJudge.doSometingWithHitEnemy(1, hero(), *enemy, 100);
    EXPECT_LE(enemy->enemyLife, 0);
    EXPECT_TRUE(enemy->isFalldown);
    EXPECT_FALSE(enemy->isBehit) << "floored, not staggered";
    EXPECT_EQ(shakesRunning(), 1u);
    const auto numbers = numbersOn(*layer());
    ASSERT_EQ(numbers.size(), 1u);
    EXPECT_GE(numbers[0].value, 80);
    EXPECT_LE(numbers[0].value, 100);

    // The shake is 0.05 s long and leaves the scene where it was.
    testsupport::stepFrames(3);
    EXPECT_EQ(shakesRunning(), 0u);
    EXPECT_EQ(layer()->getParent()->getPosition(), engine::Vec2(0, 0));
}

struct ReactionCase {
    const char* what;
    int hero;        // roleType
    int state;       // roleState
    int sweepLevel;  // DateSave::role2_specialAttack_1_level
    bool startsDown; // the enemy lies knocked down before the blow
    bool floored;    // the enemy ends knocked down
    bool staggered;  // the enemy ends staggered
    bool shakes;     // the scene shakes
};

const ReactionCase kReactions[] = {
    {"hero 1 normal attack 1 staggers", 1, 1, 1, false, false, true, false},
    {"hero 3 normal attack 3 staggers", 3, 3, 1, false, false, true, false},
    {"any hero's normal attack 4 floors", 3, 4, 1, false, true, false, true},
    {"hero 1 normal attack 4 floors", 1, 4, 1, false, true, false, true},
    {"hero 1 special 2 floors", 1, 6, 1, false, true, false, true},
    {"hero 1 special 2 lifts a fallen enemy and floors it again", 1, 6, 1, true, true, false, true},
    {"hero 2 special 1 at level 1 floors", 2, 5, 1, false, true, false, true},
    {"hero 2 special 1 at level 2 staggers", 2, 5, 2, false, false, true, false},
    {"hero 2 special 1 at level 4 staggers", 2, 5, 4, false, false, true, false},
    {"hero 1 special 1 staggers", 1, 5, 1, false, false, true, false},
    {"hero 2 special 2 staggers", 2, 6, 1, false, false, true, false},
    {"hero 3 special 4 staggers", 3, 8, 1, false, false, true, false},
};

TEST_F(HeroBlows, EachHeroAndAttackCausesItsReaction) {
    for (const ReactionCase& c : kReactions) {
        SCOPED_TRACE(c.what);
        auto enemy = battleWithOneEnemy(c.hero, {{{"role2_specialAttack_1_level", c.sweepLevel}}, {}});
        ASSERT_EQ(DateSave::role2_specialAttack_1_level, c.sweepLevel);
        if (c.startsDown) {
            enemy->EnemyFalldown(false);
            testsupport::stepFrames(framesFor(0.3));
            ASSERT_TRUE(enemy->isFalldown);
        }
        hero().roleState = c.state;
        const float life = enemy->enemyLife;
        layer()->hitJudge.doSometingWithHitEnemy(1, hero(), *enemy, 50);
        EXPECT_EQ(enemy->isFalldown, c.floored);
        EXPECT_EQ(enemy->isBehit, c.staggered);
        EXPECT_EQ(shakesRunning(), c.shakes ? 1u : 0u);
        EXPECT_EQ(numbersOn(*layer()).size(), 1u) << "one number";
        EXPECT_EQ(sparksOn(*layer()), 1) << "one spark";
        if (c.startsDown) {
            EXPECT_EQ(enemy->enemyLife, life) << "a fallen enemy loses nothing";
        } else {
            EXPECT_LT(enemy->enemyLife, life);
        }
    }
}

// In the frame update: an attack's hit frame on display lands on every enemy
// in reach, once per frame, and the search logs the index of each enemy in reach.
TEST_F(HeroBlows, TheFrameUpdateLandsTheBlowOnEveryEnemyInReach) {
    startBattle(1, 1, 1);
    clearEnemies();
    auto near1 = placeEnemy(1, heroX() + 30 - layer()->field.scrollOffset, -1, 1);
    auto near2 = placeEnemy(2, heroX() + 40 - layer()->field.scrollOffset, -1, 1);
    auto far = placeEnemy(1, heroX() + 400 - layer()->field.scrollOffset, -1, 1);
    testsupport::stepFrames(1);
    LogLines log;
    hero().RoleFighterAttack1();
    ASSERT_NE(stepUntil([&] { return near1->isBehit; }, 30), -1);
    EXPECT_TRUE(near2->isBehit);
    EXPECT_FALSE(far->isBehit);
    EXPECT_EQ(far->enemyLife, 500);
    EXPECT_GE(log.count("i = 0"), 1);
    EXPECT_GE(log.count("i = 1"), 1);
    EXPECT_EQ(log.count("i = 2"), 0);
    EXPECT_EQ(numbersOn(*layer()).size(), 2u);
}

} // namespace

namespace {

struct StruckDownCase {
    const char* what;
    float projectilePower; // 0: no projectile
    bool enemyHit;
};

const StruckDownCase kStruckDown[] = {
    {"an attacking hero strikes on the hit frame just begun", 0, true},
    {"a hero hurt in that frame strikes nobody", 100, false},
    {"a hero fallen in that frame strikes nobody", 1e6f, false},
};

// A projectile that hurts or fells the hero in the very frame his attack
// reaches a hit frame replaces the attack: the hit frame it had begun does
// not strike from the hurt or fallen hero.
TEST_F(HeroBlows, AHeroHurtOrFelledInTheFrameOfHisHitFrameStrikesNobody) {
    for (const StruckDownCase& c : kStruckDown) {
        SCOPED_TRACE(c.what);
        startBattle(1, 1, 1);
        clearEnemies();
        hero().RoleFighterAttack1(); // frames 1 and 2 at 0.1 s, both hit frames
        testsupport::stepFrames(2);  // frame 2 begins in the next frame
        auto enemy = placeEnemy(1, heroX() + 30 - layer()->field.scrollOffset, -1, 1);
        enemy->enemySprite->setPositionX(heroX() + 30);
        if (c.projectilePower > 0)
            placeProjectile(heroX(), hero().roleSprite->getPositionY(), c.projectilePower, 0);
        const float life = enemy->enemyLife;
        testsupport::stepFrames(1);
        ASSERT_EQ(hero().roleState, 1) << "a hurt or a fall keeps the attack's state";
        EXPECT_EQ(enemy->enemyLife < life, c.enemyHit);
    }
}

} // namespace
