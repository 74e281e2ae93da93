// Hit boxes: boxes that touch count as overlapping, in double precision; and
// the hero's attack box reaches as far as its state says, hero 1's beam
// (special attack 3) growing with the hit entry on display.
#include "battle_fixture.h"
#include "hit_kit.h"

#include <gtest/gtest.h>

using namespace battletest;

namespace {

struct BoxCase {
    const char* what;
    HitBox a, b; // centre x, centre y, width, height
    bool overlap;
};

const BoxCase kBoxes[] = {
    {"sharing the right / left edge", {100, 100, 50, 50}, {150, 100, 50, 50}, true},
    {"sharing the left / right edge", {150, 100, 50, 50}, {100, 100, 50, 50}, true},
    {"sharing the top / bottom edge", {100, 100, 50, 50}, {100, 150, 50, 50}, true},
    {"sharing one corner", {100, 100, 50, 50}, {150, 150, 50, 50}, true},
    {"one inside the other", {100, 100, 80, 80}, {110, 95, 10, 10}, true},
    {"a hair apart in x", {100, 100, 50, 50}, {150.000001, 100, 50, 50}, false},
    {"a hair apart in y", {100, 100, 50, 50}, {100, 150.000001, 50, 50}, false},
    {"apart in y but level in x", {100, 100, 50, 50}, {100, 300, 50, 50}, false},
    {"zero-sized box on an edge", {100, 100, 50, 50}, {125, 100, 0, 0}, true},
    // A billionth apart: in float the second box's edge would round onto the first's.
    {"a billionth apart", {0, 0, 2, 2}, {1.5 + 1e-9, 0, 1, 1}, false},
};

TEST(IsRectCollision, BoxesThatTouchOverlapAndBoxesApartDoNot) {
    for (const BoxCase& c : kBoxes) {
        EXPECT_EQ(isRectCollision(c.a, c.b), c.overlap) << c.what;
        EXPECT_EQ(isRectCollision(c.b, c.a), c.overlap) << c.what << " (swapped)";
    }
}

// The spark of a blow: on the struck body's face toward the blow, a quarter
// of its width in, held inside the part the blow covers, at the middle height
// of the shared part.
struct ContactCase {
    const char* what;
    HitBox blow, body;
    float x, y;
};

const ContactCase kContacts[] = {
    {"from the left, reaching past the face", {100, 100, 60, 80}, {140, 100, 40, 100}, 130, 100},
    {"from the right, reaching past the face", {170, 100, 60, 80}, {140, 100, 40, 100}, 150, 100},
    {"from the left, only grazing the edge", {100, 100, 42, 80}, {140, 100, 40, 100}, 121, 100},
    {"from the left, a high blow", {100, 160, 80, 60}, {140, 100, 40, 100}, 130, 140},
    {"boxes apart: the edge facing the blow", {20, 100, 20, 20}, {140, 300, 40, 100}, 120, 250},
};

TEST(ContactPoint, TheSparkStandsWhereTheBlowMeetsTheBody) {
    for (const ContactCase& c : kContacts) {
        const engine::Vec2 at = contactPoint(c.blow, c.body);
        EXPECT_FLOAT_EQ(at.x, c.x) << c.what;
        EXPECT_FLOAT_EQ(at.y, c.y) << c.what;
    }
}

using HeroReach = BattleTest;

struct ReachCase {
    int entry;     // hit entry (1..16) on display
    float growth;  // share of the full reach it gives hero 1's beam
    bool faceLeft; // the hero faces left
};

const ReachCase kReaches[] = {
    {3, 0.2f, false},
    {15, 0.8f, false},
    {15, 0.8f, true},
};

// Hero 1's special attack 3 on hit entry 3 reaches 0.2 of its full reach and
// on entry 15 0.8: an enemy whose body just touches the attack box is hit, one
// a quarter unit beyond is not.
TEST_F(HeroReach, HeroOnesBeamGrowsWithTheHitEntryOnDisplay) {
    for (const ReachCase& c : kReaches) {
        SCOPED_TRACE("entry " + std::to_string(c.entry) + (c.faceLeft ? ", facing left" : ""));
        startBattle(1, 1, 1);
        clearEnemies();
        RoleFighter& taluve = hero();
        taluve.isFaceLeft = c.faceLeft;
        taluve.roleSprite->setFlippedX(c.faceLeft);
        taluve.RoleFighterSpecialAttack3();
        ASSERT_EQ(taluve.roleState, 7);
        if (c.entry == 3) {
            // The real third hit frame of the beam.
            ASSERT_NE(
                stepUntil([&] { return taluve.roleSprite->getSpriteFrame() == taluve.hitSpriteFrames[2]; },
                          60),
                -1);
        } else {
            // The beam has no fifteenth hit frame: its first frame stands in for one.
            taluve.hitSpriteFrames = {};
            taluve.hitSpriteFrames[static_cast<std::size_t>(c.entry - 1)] =
                taluve.roleSprite->getSpriteFrame();
        }

        const engine::Size body = taluve.roleSprite->getContentSize();
        const double facing = c.faceLeft ? -1 : 1;
        const double centre = heroX() + facing * 0.1 * body.width;
        const double halfReach = 0.5 * body.width * taluve.row().specialRange[2] * c.growth;
        auto touching = placeEnemy(1, 0);
        auto beyond = placeEnemy(1, 0);
        const double enemyHalf = 0.25 * touching->enemySprite->getContentSize().width;
        const double touchX = centre + facing * (halfReach + enemyHalf - 0.25);
        const double beyondX = centre + facing * (halfReach + enemyHalf + 0.25);
        touching->enemySprite->setPosition(static_cast<float>(touchX), taluve.roleSprite->getPositionY());
        beyond->enemySprite->setPosition(static_cast<float>(beyondX), taluve.roleSprite->getPositionY());
        const float life = touching->enemyLife;

        layer()->hitJudge.findBeHitedEnemy(taluve);
        EXPECT_LT(touching->enemyLife, life) << "the enemy within reach is hit";
        EXPECT_EQ(beyond->enemyLife, life) << "the enemy beyond reach is not";
    }
}

// Normal attacks reach the row's normalRange of the body width, whatever the
// entry: an enemy just within it is hit on the first hit frame.
TEST_F(HeroReach, NormalAttacksReachTheirFullRangeFromTheFirstHitFrame) {
    for (int heroNumber : {1, 2, 3}) {
        SCOPED_TRACE("hero " + std::to_string(heroNumber));
        startBattle(1, 1, heroNumber);
        clearEnemies();
        RoleFighter& fighter = hero();
        fighter.RoleFighterAttack1();
        ASSERT_NE(
            stepUntil([&] { return fighter.roleSprite->getSpriteFrame() == fighter.hitSpriteFrames[0]; }, 30),
            -1);
        const engine::Size body = fighter.roleSprite->getContentSize();
        const double halfReach = 0.5 * body.width * fighter.row().normalRange;
        auto touching = placeEnemy(2, 0);
        auto beyond = placeEnemy(2, 0);
        const double enemyHalf = 0.25 * touching->enemySprite->getContentSize().width;
        const double centre = heroX() + 0.1 * body.width;
        touching->enemySprite->setPositionX(static_cast<float>(centre + halfReach + enemyHalf - 0.25));
        beyond->enemySprite->setPositionX(static_cast<float>(centre + halfReach + enemyHalf + 0.25));
        const float life = touching->enemyLife;
        layer()->hitJudge.findBeHitedEnemy(fighter);
        EXPECT_LT(touching->enemyLife, life);
        EXPECT_EQ(beyond->enemyLife, life);
    }
}

} // namespace
