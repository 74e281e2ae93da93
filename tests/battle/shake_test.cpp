// The screen shake: fgRangeRand's range and its lrand48 stream, jolts never
// farther than the strength, the return to (0, 0) when a shake ends or is
// stopped, two shakes in one frame, and clone / reverse.
#include "battle/Shake.h"

#include "engine/scene/Node.h"
#include "support/HeadlessEngine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

using testsupport::stepFrames;

namespace {

class ShakeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        scene = testsupport::freshScene();
        srand48(20240601); // the shake's own generator, seeded for repeatable jolts
    }
    std::shared_ptr<engine::Scene> scene;
};

// The value fgRangeRand(min, max) must give for the lrand48 draw `r`.
double expectedRange(double min, double max, long r) {
    return min + (max - min) * static_cast<double>(r) / 2147483648.0;
}

} // namespace

TEST(FgRangeRand, DrawsFromTheSeededLrand48Stream) {
    struct Case {
        float min, max; // range asked
    };
    const Case cases[] = {{-4.8f, 4.8f}, {0.0f, 1.0f}, {10.0f, 20.0f}, {-3.0f, -1.0f}};
    for (const Case& c : cases) {
        srand48(99);
        long draws[5];
        for (long& d : draws)
            d = lrand48();
        srand48(99);
        for (long d : draws)
            EXPECT_NEAR(fgRangeRand(c.min, c.max), expectedRange(c.min, c.max, d), 1e-5)
                << "range " << c.min << ".." << c.max;
    }
}

TEST(FgRangeRand, StaysInsideTheHalfOpenRangeAndCoversIt) {
    srand48(7);
    float lowest = 1e9f, highest = -1e9f;
    for (int i = 0; i < 20000; ++i) {
        float v = fgRangeRand(-4.8f, 4.8f);
        ASSERT_GE(v, -4.8f);
        ASSERT_LT(v, 4.8f);
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);
    }
    // Both ends are reached, not a narrow band around the middle.
    EXPECT_LT(lowest, -4.7f);
    EXPECT_GT(highest, 4.7f);
    EXPECT_FLOAT_EQ(fgRangeRand(3.0f, 3.0f), 3.0f);
}

TEST_F(ShakeTest, NeverMovesItsTargetFartherThanItsStrength) {
    // The battle's shake on a 960-wide screen: 0.05 s, 0.005 × 960 = 4.8.
    const float strength = 4.8f;
    bool movedInX = false, movedInY = false;
    for (int round = 0; round < 300; ++round) {
        scene->runAction(Shake::create(0.05f, strength));
        while (scene->getNumberOfRunningActions() > 0) {
            stepFrames(1);
            engine::Vec2 p = scene->getPosition();
            ASSERT_LE(std::fabs(p.x), strength);
            ASSERT_LE(std::fabs(p.y), strength);
            movedInX = movedInX || p.x != 0;
            movedInY = movedInY || p.y != 0;
        }
        ASSERT_EQ(scene->getPosition(), engine::Vec2(0, 0));
    }
    EXPECT_TRUE(movedInX);
    EXPECT_TRUE(movedInY);
}

TEST_F(ShakeTest, KeepsEachAxisWithinItsOwnStrength) {
    bool movedInX = false;
    for (int round = 0; round < 100; ++round) {
        scene->runAction(Shake::create(0.1f, 2.0f, 0.0f));
        while (scene->getNumberOfRunningActions() > 0) {
            stepFrames(1);
            ASSERT_LE(std::fabs(scene->getPositionX()), 2.0f);
            ASSERT_EQ(scene->getPositionY(), 0.0f);
            movedInX = movedInX || scene->getPositionX() != 0;
        }
    }
    EXPECT_TRUE(movedInX);
}

TEST_F(ShakeTest, LastsItsDurationInFramesAndEndsAtTheOrigin) {
    // 0.05 s is two frames at 30 frames per second; 0.2 s is six.
    struct Case {
        float duration; // seconds
        int frames;     // frames until it is done
    };
    for (const Case& c : {Case{0.05f, 2}, Case{0.2f, 6}}) {
        scene->runAction(Shake::create(c.duration, 4.8f));
        stepFrames(c.frames - 1);
        EXPECT_EQ(scene->getNumberOfRunningActions(), 1u) << c.duration;
        stepFrames(1);
        EXPECT_EQ(scene->getNumberOfRunningActions(), 0u) << c.duration;
        EXPECT_EQ(scene->getPosition(), engine::Vec2(0, 0));
    }
}

TEST_F(ShakeTest, ShakesAroundTheOriginNotAroundWhereTheTargetStood) {
    auto node = engine::Node::create();
    scene->addChild(node);
    node->setPosition(100, 50);
    node->runAction(Shake::create(0.1f, 4.8f));
    stepFrames(1);
    EXPECT_LE(std::fabs(node->getPositionX()), 4.8f);
    EXPECT_LE(std::fabs(node->getPositionY()), 4.8f);
    stepFrames(5);
    EXPECT_EQ(node->getPosition(), engine::Vec2(0, 0));
}

TEST_F(ShakeTest, TwoShakesInOneFrameBothJoltAndTheLastToStopLeavesTheOrigin) {
    // Each running shake draws two values per frame; the one updated last
    // decides the position. Replaying the seeded stream predicts it.
    srand48(5);
    long draws[8];
    for (long& d : draws)
        d = lrand48();
    srand48(5);
    const float s = 4.8f;
    scene->runAction(Shake::create(0.05f, s));
    scene->runAction(Shake::create(0.1f, s));
    stepFrames(1);
    // Frame 1: both update; the second shake's draws (3rd and 4th) stand.
    EXPECT_NEAR(scene->getPositionX(), expectedRange(-s, s, draws[2]), 1e-4);
    EXPECT_NEAR(scene->getPositionY(), expectedRange(-s, s, draws[3]), 1e-4);
    stepFrames(1);
    // Frame 2: the short shake updates, ends and puts the scene at (0, 0); the
    // long one, updated after it, jolts it again.
    EXPECT_EQ(scene->getNumberOfRunningActions(), 1u);
    EXPECT_NEAR(scene->getPositionX(), expectedRange(-s, s, draws[6]), 1e-4);
    EXPECT_NEAR(scene->getPositionY(), expectedRange(-s, s, draws[7]), 1e-4);
    stepFrames(1);
    EXPECT_EQ(scene->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(scene->getPosition(), engine::Vec2(0, 0));
}

TEST_F(ShakeTest, StoppedEarlyItStillPutsTheTargetBack) {
    scene->runAction(Shake::create(1.0f, 4.8f));
    stepFrames(3);
    scene->stopAllActions();
    EXPECT_EQ(scene->getPosition(), engine::Vec2(0, 0));
}

TEST(ShakeCopies, CloneKeepsAndReverseNegatesTheStrengths) {
    auto shake = Shake::create(0.05f, 3.0f, -2.0f);
    auto copy = std::dynamic_pointer_cast<Shake>(shake->clone());
    auto back = std::dynamic_pointer_cast<Shake>(shake->reverse());
    ASSERT_TRUE(copy);
    ASSERT_TRUE(back);
    EXPECT_NE(copy.get(), shake.get());
    EXPECT_FLOAT_EQ(copy->getDuration(), 0.05f);
    EXPECT_FLOAT_EQ(copy->getStrengthX(), 3.0f);
    EXPECT_FLOAT_EQ(copy->getStrengthY(), -2.0f);
    EXPECT_FLOAT_EQ(back->getDuration(), 0.05f);
    EXPECT_FLOAT_EQ(back->getStrengthX(), -3.0f);
    EXPECT_FLOAT_EQ(back->getStrengthY(), 2.0f);
    auto even = Shake::create(0.2f, 1.5f);
    EXPECT_FLOAT_EQ(even->getStrengthX(), 1.5f);
    EXPECT_FLOAT_EQ(even->getStrengthY(), 1.5f);
}
