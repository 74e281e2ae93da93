// The nine enemy kinds as the waves create them: life, attack and reach per
// kind, the body and its shadow, every frame the catalogue names present in
// the generated sheets, the pace of the wait loop, and the empty catalogue of
// a kind the game does not have.
#include "enemy_fixture.h"

#include "fighters/FighterAnimation.h"

#include <gtest/gtest.h>

using namespace enemytest;
using testsupport::stepFrames;

namespace {

using EnemyCreation = EnemyFixture;

struct KindValues {
    int kind;           // enemy kind
    float life;         // hit points at creation
    float attack;       // attack power
    float rangeOfWidth; // reach, share of the visible width
};

const KindValues kKindValues[] = {
    {1, 500, 160, 0.10f}, {2, 360, 200, 0.10f}, {3, 400, 300, 0.10f},
    {4, 580, 370, 0.10f}, {5, 700, 360, 0.10f}, {6, 900, 300, 0.10f},
    {7, 800, 320, 0.10f}, {8, 700, 380, 0.12f}, {9, 1500, 380, 0.25f},
};

TEST_F(EnemyCreation, EachKindGetsItsLifeAttackAndReach) {
    for (const KindValues& c : kKindValues) {
        SCOPED_TRACE("kind " + std::to_string(c.kind));
        auto enemy = spawn(c.kind, 300, 250, false);
        EXPECT_EQ(enemy->enemyType, c.kind);
        EXPECT_FLOAT_EQ(enemy->enemyLife, c.life);
        EXPECT_FLOAT_EQ(enemy->enemyAttack, c.attack);
        EXPECT_FLOAT_EQ(enemy->attackRange, c.rangeOfWidth * w);
        EXPECT_FLOAT_EQ(enemy->effectScale, 1.0f);
        EXPECT_FLOAT_EQ(enemy->visibleWidth, w);
        EXPECT_FLOAT_EQ(enemy->visibleHeight, h);
        EXPECT_FLOAT_EQ(enemyVisibleSize.width, w);
    }
}

TEST_F(EnemyCreation, BodyStandsUnscaledAtItsPlaceWithItsShadowBehindIt) {
    auto enemy = spawn(4, 310, 270, false);
    ASSERT_TRUE(enemy->enemySprite);
    EXPECT_EQ(enemy->enemySprite->getParent(), enemy.get());
    EXPECT_FLOAT_EQ(enemy->enemyX, 310);
    EXPECT_FLOAT_EQ(enemy->enemyY, 270);
    EXPECT_FLOAT_EQ(enemy->enemySprite->getPositionX(), 310);
    EXPECT_FLOAT_EQ(enemy->enemySprite->getPositionY(), 270);
    EXPECT_FLOAT_EQ(enemy->enemySprite->getScale(), 1.0f);
    EXPECT_FALSE(enemy->enemySprite->isFlippedX());
    EXPECT_EQ(enemy->enemyState, EnemyState::Waiting);
    EXPECT_FALSE(enemy->isBusy);

    ASSERT_EQ(enemy->enemySprite->getChildrenCount(), 1u);
    auto shadow = std::dynamic_pointer_cast<engine::Sprite>(enemy->enemySprite->getChildren().front());
    ASSERT_TRUE(shadow);
    EXPECT_EQ(shadow->getLocalZOrder(), -1);
    EXPECT_FLOAT_EQ(shadow->getPositionX(), 0.25f * w);
    EXPECT_FLOAT_EQ(shadow->getPositionY(), 0.2f * h);
    ASSERT_TRUE(shadow->getTexture());
    EXPECT_GT(shadow->getContentSize().width, 2.0f) << "the shadow picture is missing";
}

TEST_F(EnemyCreation, SpawnPlaysTheGivenFramesOnceThenWaits) {
    // Kind 2 spawns with its wait frames at 0.05 s but waits at 0.03 s.
    auto enemy = spawn(2, 400, 300, false);
    EXPECT_EQ(shownFrame(*enemy->enemySprite), "m20101.png");
    stepFrames(framesFor(30 * 0.05) - 1); // 1.467 s: frame 30 of the spawn
    EXPECT_EQ(shownFrame(*enemy->enemySprite), "m20130.png");
    stepFrames(1); // 1.5 s: the spawn has ended, the wait loop starts at frame 1
    EXPECT_EQ(shownFrame(*enemy->enemySprite), "m20101.png");
    stepFrames(3); // 0.1 s of the wait loop at 0.03 s: frame 4
    EXPECT_EQ(shownFrame(*enemy->enemySprite), "m20104.png");
    EXPECT_EQ(enemy->enemyState, EnemyState::Waiting);
    EXPECT_FALSE(enemy->isBusy);
}

TEST_F(EnemyCreation, EveryFrameTheCatalogueNamesIsInTheSheets) {
    using FighterAnimation::FrameRequest;
    for (int kind = kFirstKind; kind <= kLastKind; ++kind) {
        SCOPED_TRACE("kind " + std::to_string(kind));
        auto enemy = spawn(kind, 300, 250, false);
        struct Named {
            const char* what;     // motion
            FrameRequest request; // its frames
            int expected;         // frames it should have
        };
        auto loop = [](const LoopAnimDesc& d) {
            return FrameRequest{d.plist, d.png, d.framePrefix, 1, d.frameCount};
        };
        const BodyAnimDesc a = enemy->attackBodyAnim();
        const EnemyEffectDesc e = enemy->attackEffectAnim();
        std::vector<Named> motions = {
            {"stand", loop(enemy->standAnim()), 30},
            {"run", loop(enemy->runAnim()), 24},
            {"hit", loop(enemy->hitAnim()), 15},
            {"down", loop(enemy->downAnim()), 20},
            {"up", loop(enemy->upAnim()), 11},
            {"attack", {a.plist, a.png, a.framePrefix, a.firstFrame, a.lastFrame}, a.lastFrame},
        };
        if (e.lastFrame > 0)
            motions.push_back(
                {"effect", {e.plist, e.png, e.framePrefix, e.firstFrame, e.lastFrame}, e.lastFrame});
        for (const Named& m : motions) {
            auto list = FighterAnimation::buildFrames(m.request);
            EXPECT_EQ(list.missing, 0) << m.what << " of " << m.request.plist;
            EXPECT_EQ(static_cast<int>(list.frames.size()), m.expected) << m.what;
        }
    }
}

TEST_F(EnemyCreation, LoopsFollowOnePatternForEveryKind) {
    for (int kind = kFirstKind; kind <= kLastKind; ++kind) {
        SCOPED_TRACE("kind " + std::to_string(kind));
        auto enemy = spawn(kind, 300, 250, false);
        const std::string k = std::to_string(kind);
        EXPECT_STREQ(enemy->standAnim().plist, ("mon" + k + "/mstand_" + k + ".plist").c_str());
        EXPECT_STREQ(enemy->runAnim().png, ("mon" + k + "/mrun_" + k + ".png").c_str());
        EXPECT_STREQ(enemy->hitAnim().framePrefix, motionPrefix(kind, kHitMotion).c_str());
        EXPECT_STREQ(enemy->downAnim().plist, ("mon" + k + "/mdown_" + k + ".plist").c_str());
        EXPECT_STREQ(enemy->upAnim().framePrefix, motionPrefix(kind, kUpMotion).c_str());
        EXPECT_FLOAT_EQ(enemy->runAnim().delay, 0.03f);
        EXPECT_FLOAT_EQ(enemy->hitAnim().delay, 0.015f);
        EXPECT_FLOAT_EQ(enemy->attackBodyAnim().delay, 0.03f);
    }
}

// The wait loop's pace, read from the frame on display after a number of
// 1/30 s frames: kind 1 loops in 1.5 s, the other kinds in 0.9 s.
TEST_F(EnemyCreation, KindOneWaitsSlowerThanTheOthers) {
    struct Case {
        int framesStepped; // frames after EnemyToWait
        int kindOneFrame;  // frame kind 1 shows (0.05 s each)
        int otherFrame;    // frame kinds 2..9 show (0.03 s each)
    };
    const Case cases[] = {
        {14, 10, 16}, // 0.467 s
        {26, 18, 29}, // 0.867 s
        {28, 19, 2},  // 0.933 s: the others have begun their second loop
        {46, 1, 22},  // 1.533 s: kind 1 has begun its second loop
    };
    for (int kind = kFirstKind; kind <= kLastKind; ++kind) {
        auto enemy = spawn(kind);
        for (const Case& c : cases) {
            SCOPED_TRACE("kind " + std::to_string(kind) + " after " + std::to_string(c.framesStepped) +
                         " frames");
            enemy->EnemyToWait();
            stepFrames(c.framesStepped);
            const int expected = kind == 1 ? c.kindOneFrame : c.otherFrame;
            EXPECT_EQ(shownFrame(*enemy->enemySprite), frameName(motionPrefix(kind, kStandMotion), expected));
        }
    }
}

TEST_F(EnemyCreation, AKindWithoutARowHasAnEmptyCatalogue) {
    for (int kind : {0, 10, -3}) {
        SCOPED_TRACE("kind " + std::to_string(kind));
        auto enemy = EnemyFighter::create();
        enemy->initStringOfPicName(kind);
        EXPECT_EQ(enemy->standAnim().frameCount, 0);
        EXPECT_EQ(enemy->upAnim().frameCount, 0);
        EXPECT_EQ(enemy->attackBodyAnim().lastFrame, 0);
        EXPECT_EQ(enemy->attackEffectAnim().lastFrame, 0);
        EXPECT_EQ(enemy->row().attackRow.hits, (std::array<std::int32_t, 3>{}));
    }
}

TEST_F(EnemyCreation, AKindWithoutARowBlinksOutInsteadOfStayingForever) {
    auto enemy = spawn(12, 300, 250, false);
    EXPECT_FLOAT_EQ(enemy->enemyLife, 0);
    // No sheet to spawn from: the spawn ends at once and the 2 s death blink follows.
    stepFrames(1);
    EXPECT_TRUE(enemy->isBehit);
    stepFrames(framesFor(2.0));
    EXPECT_TRUE(enemy->isRemove);
}

} // namespace
