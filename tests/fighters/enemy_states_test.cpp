// The enemy's states: running either way, the hurt reaction and the
// knock-down with and without knock-back (in enemyX and on screen), getting up,
// dying with its 2 s blink, the calls a busy, hurt or fallen enemy refuses,
// and which sound each kind makes.
#include "enemy_fixture.h"

#include <gtest/gtest.h>

using namespace enemytest;
using testsupport::stepFrames;

namespace {

using EnemyStates = EnemyFixture;

constexpr double kHurtSeconds = 15 * 0.015; // hurt reaction: 15 frames at 0.015 s
constexpr double kDownSeconds = 20 * 0.03;  // knock-down: 20 frames at 0.03 s
constexpr double kUpSeconds = 11 * 0.03;    // get-up: 11 frames at 0.03 s
constexpr double kArcSeconds = 0.6 * kDownSeconds;
constexpr double kBlinkSeconds = 2.0;

std::string soundOf(const char* what, int kind) {
    return std::string("sound/enemy_") + what + (kind % 2 == 0 ? "_1.mp3" : "_2.mp3");
}

TEST_F(EnemyStates, RunGoesRightOnlyForDirectionOne) {
    struct Case {
        int direction;  // as the battle passes it
        bool facesLeft; // expected facing
    };
    const Case cases[] = {{1, false}, {0, true}, {2, true}, {-1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE("direction " + std::to_string(c.direction));
        auto enemy = spawn(5);
        enemy->EnemyRun(c.direction);
        EXPECT_EQ(enemy->enemyState, EnemyState::Running);
        EXPECT_EQ(enemy->isFaceLeft, c.facesLeft);
        EXPECT_EQ(enemy->enemySprite->isFlippedX(), c.facesLeft);
        EXPECT_FALSE(enemy->isBusy) << "a running enemy may still start its attack";
        EXPECT_EQ(shownFrame(*enemy->enemySprite), "m50201.png");
        stepFrames(30); // a second: 24 frames at 0.03 s loop on
        EXPECT_EQ(enemy->enemyState, EnemyState::Running);
        EXPECT_EQ(shownFrame(*enemy->enemySprite), "m50210.png");
    }
}

TEST_F(EnemyStates, HurtStopsARunAndASecondHurtChangesNothing) {
    auto enemy = spawn(6);
    enemy->EnemyRun(1);
    stepFrames(4);
    enemy->EnemyBehit();
    EXPECT_EQ(enemy->enemyState, EnemyState::Waiting);
    EXPECT_TRUE(enemy->isBusy);
    EXPECT_TRUE(enemy->isBehit);
    EXPECT_EQ(shownFrame(*enemy->enemySprite), "m60501.png");
    stepFrames(3); // 0.1 s at 0.015 s per frame
    EXPECT_EQ(shownFrame(*enemy->enemySprite), "m60507.png");

    enemy->EnemyBehit();
    EXPECT_EQ(shownFrame(*enemy->enemySprite), "m60507.png") << "the hurt must not start again";
    EXPECT_EQ(effectCount("sound/enemy_hited_1.mp3"), 1);

    stepFrames(framesFor(kHurtSeconds) - 3);
    EXPECT_FALSE(enemy->isBehit);
    EXPECT_FALSE(enemy->isBusy);
    EXPECT_EQ(enemy->enemyState, EnemyState::Waiting);
    EXPECT_EQ(shownFrame(*enemy->enemySprite), "m60101.png");
}

// The battle draws the body at enemyX plus its scroll offset; a knock-back
// moves both the world x and the body on screen by a tenth of the width,
// away from the side the enemy faces.
TEST_F(EnemyStates, KnockBackPushesAwayFromTheFacingSide) {
    struct Case {
        bool facesLeft; // facing when knocked down
        bool knockBack; // EnemyFalldown's argument
        float shift;    // expected move, share of the visible width
    };
    const Case cases[] = {{false, true, -0.1f}, {true, true, 0.1f}, {false, false, 0}, {true, false, 0}};
    constexpr float kScroll = 50; // the battle's scroll offset
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.facesLeft ? "facing left" : "facing right") +
                     (c.knockBack ? ", knock-back" : ", no knock-back"));
        auto enemy = spawn(3, 400, 300);
        enemy->EnemyRun(c.facesLeft ? 2 : 1);
        enemy->enemySprite->setPosition(enemy->enemyX + kScroll, enemy->enemyY);
        enemy->EnemyFalldown(c.knockBack);
        EXPECT_FLOAT_EQ(enemy->enemyX, 400 + c.shift * w);
        EXPECT_TRUE(enemy->isBusy);
        EXPECT_TRUE(enemy->isFalldown);
        EXPECT_EQ(enemy->enemyState, EnemyState::Waiting);
        EXPECT_EQ(shownFrame(*enemy->enemySprite), "m30401.png");

        stepFrames(framesFor(kArcSeconds) / 2);
        EXPECT_GT(enemy->enemySprite->getPositionY(), 300.0f) << "the fall is an arc";
        stepFrames(framesFor(kArcSeconds) - framesFor(kArcSeconds) / 2);
        EXPECT_NEAR(enemy->enemySprite->getPositionX(), 400 + kScroll + c.shift * w, 0.01f);
        EXPECT_NEAR(enemy->enemySprite->getPositionY(), 300.0f, 0.01f);
        EXPECT_TRUE(enemy->isFalldown) << "still falling after the arc";
    }
}

// A blow that staggers an enemy still in the air of its fall stops the arc:
// it lands on its ground line at once instead of hanging there for good (the
// battle keeps only its x in place).
TEST_F(EnemyStates, AHurtDuringTheFallLandsTheEnemyOnItsGroundLine) {
    auto enemy = spawn(2, 400, 300);
    enemy->EnemyFalldown(true);
    stepFrames(framesFor(kArcSeconds) / 2);
    ASSERT_GT(enemy->enemySprite->getPositionY(), 300.0f + 0.05f * h) << "in the air";
    enemy->EnemyBehit();
    EXPECT_FLOAT_EQ(enemy->enemySprite->getPositionY(), 300);
    EXPECT_EQ(shownFrame(*enemy->enemySprite), "m20501.png");
    stepFrames(framesFor(kHurtSeconds) + 1);
    EXPECT_EQ(shownFrame(*enemy->enemySprite).substr(0, 4), "m211") << "it gets up";
    stepFrames(framesFor(kUpSeconds) + 1);
    EXPECT_EQ(enemy->enemyState, EnemyState::Waiting);
    EXPECT_FALSE(enemy->isBusy);
    EXPECT_FLOAT_EQ(enemy->enemySprite->getPositionY(), 300);
}

TEST_F(EnemyStates, ASecondKnockDownWhileDownChangesNothing) {
    auto enemy = spawn(8, 400, 300);
    enemy->EnemyFalldown(true);
    stepFrames(4);
    const std::string frame = shownFrame(*enemy->enemySprite);
    engine::AudioPlayer::shared().clearRequests();

    enemy->EnemyFalldown(true);
    EXPECT_TRUE(effectsPlayed().empty());
    EXPECT_FLOAT_EQ(enemy->enemyX, 400 - 0.1f * w);
    EXPECT_EQ(shownFrame(*enemy->enemySprite), frame);
    stepFrames(framesFor(kArcSeconds));
    EXPECT_NEAR(enemy->enemySprite->getPositionX(), 400 - 0.1f * w, 0.01f) << "no second knock-back";
}

TEST_F(EnemyStates, AFallenEnemyGetsUpThenWaits) {
    auto enemy = spawn(1, 400, 300);
    enemy->EnemyFalldown(false);
    stepFrames(framesFor(kDownSeconds) - 1); // 0.567 s: frame 19 of 20
    EXPECT_EQ(shownFrame(*enemy->enemySprite), "m10419.png");
    stepFrames(1);
    EXPECT_EQ(shownFrame(*enemy->enemySprite), "m11101.png");
    EXPECT_FALSE(enemy->isFalldown);
    EXPECT_TRUE(enemy->isBusy);
    EXPECT_FALSE(enemy->isBehit);

    stepFrames(framesFor(kUpSeconds));
    EXPECT_FALSE(enemy->isBusy);
    EXPECT_EQ(enemy->enemyState, EnemyState::Waiting);
    EXPECT_EQ(shownFrame(*enemy->enemySprite), "m10101.png");
}

TEST_F(EnemyStates, AnEnemyKilledWhileDownBlinksInsteadOfGettingUp) {
    auto enemy = spawn(7, 400, 300);
    enemy->EnemyFalldown(true);
    stepFrames(5);
    enemy->enemyLife = 0; // the battle's blow on the fallen enemy

    stepFrames(framesFor(kDownSeconds) - 5);
    EXPECT_TRUE(enemy->isBehit);
    EXPECT_FALSE(enemy->isFalldown);
    EXPECT_FALSE(enemy->isRemove);
    int disappearances = 0; // times it went from shown to hidden
    bool shown = enemy->enemySprite->isVisible();
    for (int i = 0; i < framesFor(kBlinkSeconds) - 1; ++i) {
        stepFrames(1);
        if (shown && !enemy->enemySprite->isVisible()) ++disappearances;
        shown = enemy->enemySprite->isVisible();
        ASSERT_EQ(shownFrame(*enemy->enemySprite), "m70420.png") << "it must not get up";
    }
    // 20 blinks in 2 s, seen at 30 frames a second.
    EXPECT_GE(disappearances, 18);
    EXPECT_LE(disappearances, 20);
    EXPECT_FALSE(enemy->isRemove);
    stepFrames(1);
    EXPECT_TRUE(enemy->isRemove);
    EXPECT_TRUE(enemy->enemySprite->isVisible());
}

TEST_F(EnemyStates, AnEnemyKilledByAHurtStaysHitProof) {
    auto enemy = spawn(2);
    enemy->enemyLife = -40;
    enemy->EnemyBehit();
    stepFrames(framesFor(kHurtSeconds));
    EXPECT_TRUE(enemy->isBehit);
    engine::AudioPlayer::shared().clearRequests();
    enemy->EnemyBehit();
    EXPECT_TRUE(effectsPlayed().empty());
    stepFrames(framesFor(kBlinkSeconds));
    EXPECT_TRUE(enemy->isRemove);
}

// Every action that blocks the enemy: running, attacking and getting up are refused meanwhile.
TEST_F(EnemyStates, BusyEnemiesRefuseToRunAttackOrGetUp) {
    struct Case {
        const char* what;             // the action in progress
        void (*start)(EnemyFighter&); // starts it
        int stepsIn;                  // frames into it when the refused calls come
    };
    const Case cases[] = {
        {"attacking", [](EnemyFighter& e) { e.EnemyFighterAttack1(); }, 3},
        {"hurt", [](EnemyFighter& e) { e.EnemyBehit(); }, 2},
        {"down", [](EnemyFighter& e) { e.EnemyFalldown(true); }, 3},
        {"getting up", [](EnemyFighter& e) { e.EnemyFalldown(false); }, framesFor(kDownSeconds) + 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto enemy = spawn(5, 400, 300); // a kind whose attack is heard
        c.start(*enemy);
        stepFrames(c.stepsIn);
        const std::string frame = shownFrame(*enemy->enemySprite);
        const std::int32_t state = enemy->enemyState;
        const bool fallen = enemy->isFalldown;
        engine::AudioPlayer::shared().clearRequests();

        enemy->EnemyRun(2);
        enemy->EnemyFighterAttack1();
        enemy->EnemyGetUp();
        EXPECT_FALSE(enemy->isFaceLeft);
        EXPECT_FALSE(enemy->enemySprite->isFlippedX());
        EXPECT_EQ(enemy->enemyState, state);
        EXPECT_EQ(enemy->isFalldown, fallen);
        EXPECT_EQ(shownFrame(*enemy->enemySprite), frame);
        EXPECT_TRUE(effectsPlayed().empty());
    }
}

// Even kinds make the first of each pair of sounds, odd kinds the second;
// kinds 2, 4 and 8 attack silently; with effects off nothing plays.
TEST_F(EnemyStates, EachKindSoundsByItsParity) {
    for (int kind = kFirstKind; kind <= kLastKind; ++kind) {
        SCOPED_TRACE("kind " + std::to_string(kind));
        auto enemy = spawn(kind, 400, 300);
        enemy->EnemyFighterAttack1();
        const bool silent = kind == 2 || kind == 4 || kind == 8;
        EXPECT_EQ(effectsPlayed(),
                  silent ? std::vector<std::string>{} : std::vector<std::string>{"sound/enemy_attack.mp3"});
        engine::AudioPlayer::shared().clearRequests();

        enemy->EnemyBehit();
        EXPECT_EQ(effectsPlayed(), std::vector<std::string>{soundOf("hited", kind)});
        engine::AudioPlayer::shared().clearRequests();

        enemy->EnemyFalldown(false);
        EXPECT_EQ(effectsPlayed(), std::vector<std::string>{soundOf("hited", kind)});
        engine::AudioPlayer::shared().clearRequests();

        auto dying = spawn(kind, 500, 300);
        dying->enemyLife = 0;
        dying->EnemyFalldown(true);
        EXPECT_EQ(effectsPlayed(), std::vector<std::string>{soundOf("dead", kind)});
        engine::AudioPlayer::shared().clearRequests();

        DateSave::isPlayEffect = false;
        auto quiet = spawn(kind, 600, 300);
        quiet->EnemyFighterAttack1();
        quiet->EnemyBehit();
        quiet->EnemyFalldown(true);
        EXPECT_TRUE(effectsPlayed().empty());
        DateSave::isPlayEffect = true;
    }
}

// The fall's arc: a cubic Bézier from `from` with its first control point at
// `from` and its second half-way along, raised by half the visible height.
TEST_F(EnemyStates, TheFallArcRisesHalfTheHeightAtItsSecondControlPoint) {
    auto enemy = spawn(1);
    auto marker = engine::Sprite::create();
    enemy->addChild(marker);
    enemy->moveLittleWithParabola(marker, {100, 200}, {300, 200}, 1.0f);
    EXPECT_FLOAT_EQ(marker->getPositionX(), 100);
    stepFrames(15); // half-way: B(0.5) = from/2 + 3/8 control 2 + to/8
    EXPECT_NEAR(marker->getPositionX(), 0.5f * 100 + 0.375f * 200 + 0.125f * 300, 0.01f);
    EXPECT_NEAR(marker->getPositionY(), 200 + 0.375f * 0.5f * h, 0.01f);
    stepFrames(15);
    EXPECT_NEAR(marker->getPositionX(), 300, 0.01f);
    EXPECT_NEAR(marker->getPositionY(), 200, 0.01f);
}

TEST_F(EnemyStates, EffectEndRemovesTheNode) {
    auto enemy = spawn(1);
    auto effect = engine::Sprite::create();
    enemy->addChild(effect);
    enemy->effectEnd(effect.get());
    EXPECT_EQ(effect->getParent(), nullptr);
    enemy->effectEnd(nullptr); // nothing to remove: no harm
}

} // namespace
