// Hits on the hero: enemy projectiles (moved, tested, absorbed during a
// special attack, removed), enemy blows on their hit frames with the damage
// formula, the hero's fall and the defeat inside the frame of the blow, and a
// hit frame that the fixed 1/30 s step carries the animation over still
// landing in the frame in which it was passed.
#include "battle_fixture.h"
#include "hit_kit.h"

#include "battle/ProgressView.h"
#include "fighters/EnemySkill.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <vector>

using namespace battletest;

namespace {

class HeroHurt : public BattleTest {
  protected:
    void SetUp() override {
        BattleTest::SetUp();
        startBattle(1, 1, 1);
        clearEnemies();
    }
    // A kind-`kind` enemy just in front of the hero, its decisions 199 frames away.
    static std::shared_ptr<EnemyFighter> enemyBesideHero(int kind, float attack) {
        auto enemy = placeEnemy(kind, heroX() + 30 - layer()->field.scrollOffset, -1, 1);
        enemy->enemyAttack = attack;
        return enemy;
    }
    // The numbers cut from the hero's strip.
    static int heroNumbers() {
        const auto numbers = numbersOn(*layer());
        return static_cast<int>(
            std::count_if(numbers.begin(), numbers.end(), [](const ShownNumber& n) { return !n.onEnemy; }));
    }
    static bool onList(const std::shared_ptr<EnemySkill>& skill) {
        const auto& list = layer()->field.enemySkillList;
        return std::find(list.begin(), list.end(), skill) != list.end();
    }
    // Whether a child of the layer shows `picture`.
    static bool dialogShown(const char* picture) {
        for (const auto& child : layer()->getChildren())
            if (pictureOf(child.get()) == picture) return true;
        return false;
    }
};

TEST_F(HeroHurt, AProjectileMovesByItsSpeedEachFrameUntilItMeetsTheHero) {
    auto skill = placeProjectile(heroX() - 300, hero().roleSprite->getPositionY(), 100, 15);
    const float startX = skill->skillSprite->getPositionX();
    testsupport::stepFrames(1);
    EXPECT_FLOAT_EQ(skill->skillSprite->getPositionX(), startX + 15);
    const int life = hero().roleLife;
    const int frames = stepUntil([&] { return !onList(skill); }, 60);
    ASSERT_NE(frames, -1);
    EXPECT_LT(hero().roleLife, life);
    EXPECT_EQ(skill->getParent(), nullptr) << "it vanished from the field";
    EXPECT_TRUE(hero().isBehit);
    EXPECT_EQ(heroNumbers(), 1);
}

struct ProjectileCase {
    const char* what;
    int heroState; // roleState when it arrives
    bool stopped;  // the battle is over (isStopped)
    bool hurts;    // the hero loses hit points
};

const ProjectileCase kProjectiles[] = {
    {"waiting: hurt", 0, false, true},
    {"in normal attack 2: hurt", 2, false, true},
    {"in special attack 1: absorbed", 5, false, false},
    {"in special attack 4: absorbed", 8, false, false},
    {"running: hurt", 61, false, true},
    {"battle over: harmless", 0, true, false},
};

TEST_F(HeroHurt, AProjectileMeetingTheHeroVanishesAndHurtsHimOutsideSpecialAttacks) {
    for (const ProjectileCase& c : kProjectiles) {
        SCOPED_TRACE(c.what);
        hero().isBehit = false;
        hero().roleLife = 1000;
        hero().roleState = c.heroState;
        layer()->battleEnd.isStopped = c.stopped;
        auto skill = placeProjectile(heroX(), hero().roleSprite->getPositionY(), 100, 0);
        layer()->hitJudge.testEnemySkillsOnHero(hero());
        EXPECT_EQ(hero().roleLife < 1000, c.hurts);
        EXPECT_TRUE(skill->isRemove);
        EXPECT_FALSE(onList(skill));
        EXPECT_EQ(skill->getParent(), nullptr);
    }
    layer()->battleEnd.isStopped = false;
}

TEST_F(HeroHurt, AProjectilePassingWideOfTheHeroFliesOn) {
    auto skill = placeProjectile(heroX(), hero().roleSprite->getPositionY() + 0.6f * h(), 100, 0);
    layer()->hitJudge.testEnemySkillsOnHero(hero());
    EXPECT_TRUE(onList(skill));
    EXPECT_FALSE(skill->isRemove);
    EXPECT_EQ(hero().roleLife, hero().roleMaxLife);
}

// A projectile that misses flies on past the screen's edge and is taken off
// the field and its list once it is more than one visible width beyond it,
// to either side.
TEST_F(HeroHurt, AProjectileThatMissedLeavesTheFieldWellBeyondTheScreenEdge) {
    for (const float speed : {15.0f, -15.0f}) {
        SCOPED_TRACE(speed > 0 ? "to the right" : "to the left");
        const float overhead = hero().roleSprite->getPositionY() + 0.6f * h(); // passes over the hero
        auto skill = placeProjectile(heroX(), overhead, 100, speed);
        const float edge = speed > 0 ? 2 * w() : -w(); // one visible width beyond the edge
        // Flown to just short of it: still on its way.
        const int framesToEdge = static_cast<int>(std::abs(edge - heroX()) / 15.0f) - 1;
        testsupport::stepFrames(framesToEdge);
        EXPECT_TRUE(onList(skill));
        EXPECT_EQ(skill->getParent(), layer());
        testsupport::stepFrames(3);
        EXPECT_FALSE(onList(skill));
        EXPECT_EQ(skill->getParent(), nullptr);
        EXPECT_EQ(hero().roleLife, hero().roleMaxLife);
    }
}

// With defence 5, a hit of power 100 costs between 30 and 50 hit points, by
// blow and by projectile alike, with the whole spread used.
TEST_F(HeroHurt, DefenceFiveAgainstAHundredCostsThirtyToFifty) {
    hero().roleDefence = 5;
    auto enemy = enemyBesideHero(1, 100);
    enemy->EnemyFighterAttack1();
    ASSERT_NE(
        stepUntil([&] { return enemy->enemySprite->getSpriteFrame() == enemy->hitSpriteFrames[0]; }, 30), -1);
    LogLines log;
    int lowest = 100, highest = 0;
    for (int i = 0; i < 200; ++i) {
        const bool byBlow = i % 2 == 0;
        hero().isBehit = false;
        hero().roleLife = 1000;
        if (byBlow) {
            layer()->hitJudge.testEnemyBlowOnHero(*enemy, hero());
        } else {
            placeProjectile(heroX(), hero().roleSprite->getPositionY(), 100, 0);
            layer()->hitJudge.testEnemySkillsOnHero(hero());
        }
        const int lost = 1000 - hero().roleLife;
        ASSERT_GE(lost, 30) << (byBlow ? "blow" : "projectile");
        ASSERT_LE(lost, 50) << (byBlow ? "blow" : "projectile");
        lowest = std::min(lowest, lost);
        highest = std::max(highest, lost);
        if (byBlow) {
            const auto lines = log.startingWith("enemyHitDam = ");
            ASSERT_FALSE(lines.empty());
            EXPECT_EQ(lines.back(), "enemyHitDam = " + std::to_string(lost));
        }
    }
    EXPECT_LE(lowest, 32);
    EXPECT_GE(highest, 48);
    EXPECT_EQ(layer()->hitJudge.redBlood_pProgressView->getCurrentProgress(),
              static_cast<float>(hero().roleLife));
}

// Defence takes a tenth of a blow per point: a hero whose defence is past
// what the formula is made for (a save the game did not write) loses
// nothing to a blow or a projectile, and is never healed by one.
TEST_F(HeroHurt, ABlowNeverHealsWhateverTheDefence) {
    auto enemy = enemyBesideHero(1, 100);
    enemy->EnemyFighterAttack1();
    ASSERT_NE(
        stepUntil([&] { return enemy->enemySprite->getSpriteFrame() == enemy->hitSpriteFrames[0]; }, 30), -1);
    for (const float defence : {8.0f, 9.0f, 10.0f, 25.0f, 9999.0f}) {
        SCOPED_TRACE(defence);
        hero().roleDefence = defence;
        for (int i = 0; i < 40; ++i) {
            const bool byBlow = i % 2 == 0;
            hero().isBehit = false;
            hero().roleLife = 1000;
            if (byBlow) {
                layer()->hitJudge.testEnemyBlowOnHero(*enemy, hero());
            } else {
                placeProjectile(heroX(), hero().roleSprite->getPositionY(), 100, 0);
                layer()->hitJudge.testEnemySkillsOnHero(hero());
            }
            ASSERT_LE(hero().roleLife, 1000) << (byBlow ? "blow" : "projectile");
        }
    }
}

struct BlowCase {
    const char* what;
    int heroState; // roleState
    bool behit;    // the hero's hurt animation plays
    bool stopped;  // the battle is over
    bool lands;
};

const BlowCase kBlows[] = {
    {"waiting", 0, false, false, true},
    {"in normal attack 3", 3, false, false, true},
    {"hurt already", 0, true, false, false},
    {"in special attack 2", 6, false, false, false},
    {"in special attack 3", 7, false, false, false},
    {"battle over", 0, false, true, false},
};

TEST_F(HeroHurt, AnEnemyBlowLandsOnlyOnAHeroNeitherHurtNorInASpecialWhileTheBattleGoesOn) {
    auto enemy = enemyBesideHero(2, 100);
    enemy->EnemyFighterAttack1();
    ASSERT_NE(
        stepUntil([&] { return enemy->enemySprite->getSpriteFrame() == enemy->hitSpriteFrames[0]; }, 30), -1);
    for (const BlowCase& c : kBlows) {
        SCOPED_TRACE(c.what);
        hero().roleLife = 1000;
        hero().roleState = c.heroState;
        hero().isBehit = c.behit;
        layer()->battleEnd.isStopped = c.stopped;
        layer()->hitJudge.testEnemyBlowOnHero(*enemy, hero());
        EXPECT_EQ(hero().roleLife < 1000, c.lands);
    }
    layer()->battleEnd.isStopped = false;
}

TEST_F(HeroHurt, AnEnemyBlowNeedsAHitFrameAndReach) {
    auto enemy = enemyBesideHero(2, 100);
    enemy->EnemyFighterAttack1();
    testsupport::stepFrames(2); // frame 3 of the attack: not a hit frame
    layer()->hitJudge.testEnemyBlowOnHero(*enemy, hero());
    EXPECT_EQ(hero().roleLife, hero().roleMaxLife);

    ASSERT_NE(
        stepUntil([&] { return enemy->enemySprite->getSpriteFrame() == enemy->hitSpriteFrames[0]; }, 30), -1);
    const int life = hero().roleLife; // the frame update may have landed it already
    hero().isBehit = false;
    enemy->enemySprite->setPositionX(heroX() + 0.6f * w()); // out of reach
    layer()->hitJudge.testEnemyBlowOnHero(*enemy, hero());
    EXPECT_EQ(hero().roleLife, life);
}

// The hero at 40 hit points is hit for 45: he falls and the defeat dialog
// opens in that very frame, and the second enemy striking in the same frame
// finds the battle stopped. (The first blow's draw is the first random draw
// of its frame; the enemies' power is chosen so that it costs exactly 45.)
TEST_F(HeroHurt, AFatalBlowDefeatsTheHeroInItsFrameAndLaterHitsAreIgnored) {
    hero().roleLife = 40;
    hero().roleDefence = 0;
    auto first = enemyBesideHero(1, 0);
    auto second = enemyBesideHero(1, 0);
    first->EnemyFighterAttack1();
    second->EnemyFighterAttack1();
    testsupport::stepFrames(5); // the blows land on frame 7, in the next frame
    ASSERT_EQ(hero().roleLife, 40);
    engine::seedRandom(kSeed);
    const float r = engine::random0To1();
    engine::seedRandom(kSeed);
    first->enemyAttack = second->enemyAttack = 45.5f / (1 - 0.2f * r);
    testsupport::stepFrames(1);
    EXPECT_EQ(hero().roleLife, 40 - 45);
    EXPECT_TRUE(layer()->battleEnd.isStopped);
    EXPECT_TRUE(dialogShown("result_loose.png"));
    EXPECT_FALSE(layer()->isUpdateScheduled());
    EXPECT_EQ(heroNumbers(), 1) << "one blow only";
    EXPECT_TRUE(hero().isBusy);
    EXPECT_FALSE(hero().isBehit) << "fallen, not hurt";
    EXPECT_EQ(layer()->hitJudge.redBlood_pProgressView->getCurrentProgress(), 0.0f);

    const int life = hero().roleLife;
    testsupport::stepFrames(10);
    EXPECT_EQ(hero().roleLife, life);
}

struct SkippedFrameCase {
    const char* what;
    int kind;
    std::array<int, 3> hitFrames; // 0 for the kind's own
    std::vector<int> landsAfter;  // frames stepped after the attack starts, at each blow
};

// At 0.03 s a frame the 1/30 s step carries an attack over its frames 10 and
// 20. Kinds 4, 5 and 7 land their blow on frame 20 in the frame that shows
// frame 21 (their blow on frame 7 lands first; frame 8 finds the hero hurt).
const SkippedFrameCase kSkipped[] = {
    {"kind 4, frame 20", 4, {0, 0, 0}, {6, 18}},
    {"kind 5, frame 20", 5, {0, 0, 0}, {6, 18}},
    {"kind 7, frame 20", 7, {0, 0, 0}, {6, 18}},
    {"kind 1 striking on frame 10 alone", 1, {10, 0, 0}, {9}},
};

TEST_F(HeroHurt, AHitFrameTheStepSkipsLandsInTheFrameThatPassedIt) {
    for (const SkippedFrameCase& c : kSkipped) {
        SCOPED_TRACE(c.what);
        startBattle(1, 1, 1);
        clearEnemies();
        hero().roleLife = 100000;
        auto enemy = enemyBesideHero(c.kind, 100);
        static std::deque<EnemyKindRow> rows; // outlive their enemies, as the catalogue's rows do
        if (c.hitFrames[0] != 0) {
            rows.push_back(*enemyKindRow(c.kind));
            rows.back().attackRow.hits = c.hitFrames;
            enemy->useRow(rows.back());
        }
        enemy->EnemyFighterAttack1();
        std::vector<int> landed;
        int life = hero().roleLife;
        for (int frame = 1; enemy->enemyState == EnemyState::Attacking && frame < 40; ++frame) {
            testsupport::stepFrames(1);
            if (hero().roleLife < life) landed.push_back(frame);
            life = hero().roleLife;
        }
        EXPECT_EQ(landed, c.landsAfter);
    }
}

} // namespace
