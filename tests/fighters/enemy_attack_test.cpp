// The enemy's one attack: its length and hit frames per kind, the frames on
// which a blow can land while it plays, the first-match rule of the hit
// slots, and the effect beside kinds 3 and 7 (placed, mirrored, removed).
#include "enemy_fixture.h"

#include <gtest/gtest.h>

#include <set>

using namespace enemytest;
using testsupport::stepFrames;

namespace {

using EnemyAttack = EnemyFixture;

struct AttackCase {
    int kind;                // enemy kind
    const char* prefix;      // attack frame prefix
    int lastFrame;           // frames 1..lastFrame at 0.03 s
    std::array<int, 3> hits; // frames at which the blow lands, slot order
};

const AttackCase kAttacks[] = {
    {1, "m106", 19, {7, 8, 9}},  {2, "m206", 15, {7, 8, 9}},  {3, "m306", 15, {7, 8, 9}},
    {4, "m406", 22, {7, 8, 20}}, {5, "m506", 22, {7, 8, 20}}, {6, "m606", 20, {7, 8, 15}},
    {7, "m706", 24, {7, 8, 20}}, {8, "m806", 17, {7, 8, 11}}, {9, "m907", 25, {13, 18, 19}},
};

TEST_F(EnemyAttack, PlaysItsFramesOnceWithItsHitFramesThenWaits) {
    for (const AttackCase& c : kAttacks) {
        SCOPED_TRACE("kind " + std::to_string(c.kind));
        auto enemy = spawn(c.kind);
        enemy->EnemyFighterAttack1();
        EXPECT_EQ(enemy->enemyState, EnemyState::Attacking);
        EXPECT_TRUE(enemy->isBusy);
        EXPECT_EQ(shownFrame(*enemy->enemySprite), frameName(c.prefix, 1));
        for (int slot = 0; slot < 3; ++slot) {
            ASSERT_TRUE(enemy->hitSpriteFrames[slot]) << "slot " << slot;
            EXPECT_EQ(enemy->hitSpriteFrames[slot]->getName(), frameName(c.prefix, c.hits[slot]));
        }

        const int length = framesFor(c.lastFrame * 0.03);
        stepFrames(length - 1);
        EXPECT_EQ(enemy->enemyState, EnemyState::Attacking);
        stepFrames(1);
        EXPECT_EQ(enemy->enemyState, EnemyState::Waiting);
        EXPECT_FALSE(enemy->isBusy);
        EXPECT_EQ(shownFrame(*enemy->enemySprite), frameName(motionPrefix(c.kind, kStandMotion), 1));
        EXPECT_TRUE(enemy->hitSpriteFrames[0]) << "the hit frames outlive the attack";
    }
}

// While the attack plays, the frame on display is one of the recorded hit
// frames exactly when its number is one of the kind's hit numbers. (At 30
// frames a second some 0.03 s frames are never on display: frame 20 of kinds
// 4, 5 and 7 is one of them.)
TEST_F(EnemyAttack, ABlowLandsOnlyWhileAHitFrameIsShown) {
    for (const AttackCase& c : kAttacks) {
        SCOPED_TRACE("kind " + std::to_string(c.kind));
        auto enemy = spawn(c.kind);
        enemy->EnemyFighterAttack1();
        std::set<int> landed;
        for (int step = 0; enemy->enemyState == EnemyState::Attacking; ++step) {
            ASSERT_LT(step, 60) << "the attack never ended";
            const auto& shown = enemy->enemySprite->getSpriteFrame();
            for (int slot = 0; slot < 3; ++slot) {
                if (shown && shown == enemy->hitSpriteFrames[slot]) landed.insert(c.hits[slot]);
            }
            const std::string name = shownFrame(*enemy->enemySprite);
            for (int n : c.hits)
                if (name == frameName(c.prefix, n)) {
                    EXPECT_TRUE(landed.count(n)) << name;
                }
            stepFrames(1);
        }
        for (int n : landed)
            EXPECT_TRUE(n == c.hits[0] || n == c.hits[1] || n == c.hits[2]) << n;
        if (c.kind == 9) {
            EXPECT_EQ(landed, (std::set<int>{13, 18, 19}));
        }
    }
}

TEST_F(EnemyAttack, AFrameListedTwiceFillsOnlyItsFirstSlot) {
    auto enemy = spawn(2);
    static EnemyKindRow row = *enemyKindRow(2); // outlives the enemy, as the catalogue's rows do
    row.attackRow.hits = {8, 8, 40};            // 40 is past the attack's 15 frames
    enemy->useRow(row);
    enemy->EnemyFighterAttack1();
    ASSERT_TRUE(enemy->hitSpriteFrames[0]);
    EXPECT_EQ(enemy->hitSpriteFrames[0]->getName(), "m20608.png");
    EXPECT_FALSE(enemy->hitSpriteFrames[1]);
    EXPECT_FALSE(enemy->hitSpriteFrames[2]);
}

TEST_F(EnemyAttack, KindThreeShowsOneEffectFrameInFrontAndLower) {
    auto enemy = spawn(3, 400, 300);
    enemy->EnemyFighterAttack1();
    enemy->addAttack1Effect();
    auto effects = effectSprites(*enemy);
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_FLOAT_EQ(effects[0]->getPositionX(), 400 + 0.12f * w);
    EXPECT_FLOAT_EQ(effects[0]->getPositionY(), 300 - 0.08f * h);
    EXPECT_FALSE(effects[0]->isFlippedX());
    EXPECT_EQ(shownFrame(*effects[0]), "meffect3_0201.png");
    EXPECT_TRUE(enemy->isBusy);
    stepFrames(1); // 0.033 s of its 0.05 s
    EXPECT_EQ(effectSprites(*enemy).size(), 1u);
    stepFrames(1);
    EXPECT_TRUE(effectSprites(*enemy).empty());
    EXPECT_EQ(effects[0]->getParent(), nullptr);
}

TEST_F(EnemyAttack, KindSevenFacingLeftPlaysTwelveMirroredFramesOnItsLeft) {
    auto enemy = spawn(7, 500, 280);
    enemy->EnemyRun(0);
    enemy->effectScale = 1.5f;
    enemy->EnemyFighterAttack1();
    enemy->addAttack1Effect();
    auto effects = effectSprites(*enemy);
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_FLOAT_EQ(effects[0]->getPositionX(), 500 - 0.12f * w);
    EXPECT_FLOAT_EQ(effects[0]->getPositionY(), 280 - 0.08f * h);
    EXPECT_TRUE(effects[0]->isFlippedX());
    EXPECT_FLOAT_EQ(effects[0]->getScale(), 1.5f);
    EXPECT_EQ(shownFrame(*effects[0]), "meffect7_0101.png");
    stepFrames(framesFor(12 * 0.05) - 1); // 0.567 s: the last of its 12 frames
    ASSERT_EQ(effectSprites(*enemy).size(), 1u);
    EXPECT_EQ(shownFrame(*effects[0]), "meffect7_0112.png");
    stepFrames(1); // 0.6 s
    EXPECT_TRUE(effectSprites(*enemy).empty());
}

TEST_F(EnemyAttack, OtherKindsShowNoEffect) {
    for (int kind : {1, 2, 4, 5, 6, 8, 9}) {
        SCOPED_TRACE("kind " + std::to_string(kind));
        auto enemy = spawn(kind);
        enemy->addAttack1Effect();
        EXPECT_TRUE(effectSprites(*enemy).empty());
        EXPECT_FALSE(enemy->isBusy);
    }
}

TEST_F(EnemyAttack, AHurtOrKnockDownCutsTheAttackShort) {
    auto enemy = spawn(9);
    enemy->EnemyFighterAttack1();
    stepFrames(5);
    enemy->EnemyBehit();
    EXPECT_EQ(enemy->enemyState, EnemyState::Waiting);
    EXPECT_EQ(shownFrame(*enemy->enemySprite), "m90501.png");
    stepFrames(framesFor(15 * 0.015));
    EXPECT_FALSE(enemy->isBusy) << "the cut attack's end must not come later";
    stepFrames(30);
    EXPECT_EQ(enemy->enemyState, EnemyState::Waiting);
    EXPECT_FALSE(enemy->isBusy);
}

} // namespace
