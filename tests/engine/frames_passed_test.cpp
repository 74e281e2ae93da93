// Frame animations report the frames they passed: at 0.03 s a frame, stepped
// at 1/30 s, an animation jumps over some frames that are then never drawn;
// the sprite still lists them for the director frame in which they went by.
#include "engine/actions/Actions.h"
#include "engine/actions/Animate.h"
#include "engine/director/Director.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Sprite.h"
#include "support/HeadlessEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace engine;
using testsupport::stepFrames;
using Frames = std::vector<std::shared_ptr<SpriteFrame>>;

namespace {

class FramesPassedTest : public ::testing::Test {
  protected:
    void SetUp() override {
        scene = testsupport::freshScene();
        sprite = Sprite::create();
        scene->addChild(sprite);
    }
    // Enemy kind 2's run, "m20201.png" .. "m20224.png", played at 0.03 s a frame.
    static Frames enemyRun() {
        SpriteFrameCache::shared().addSpriteFramesWithFile("mon2/mrun_2.plist", "mon2/mrun_2.png");
        Frames frames;
        for (int i = 1; i <= 24; ++i) {
            char name[32];
            std::snprintf(name, sizeof name, "m202%02d.png", i);
            frames.push_back(SpriteFrameCache::shared().getSpriteFrameByName(name));
        }
        return frames;
    }
    // The reports of successive director frames, a frame held over from one
    // to the next counted once.
    static Frames collapsed(const Frames& reports) {
        Frames out;
        for (const auto& f : reports)
            if (out.empty() || out.back() != f) out.push_back(f);
        return out;
    }
    static bool contains(const Frames& list, const std::shared_ptr<SpriteFrame>& frame) {
        return std::find(list.begin(), list.end(), frame) != list.end();
    }
    std::shared_ptr<Scene> scene;
    std::shared_ptr<Sprite> sprite;
};

} // namespace

TEST_F(FramesPassedTest, AFrameJumpedOverIsReportedInTheFrameItWentBy) {
    Frames run = enemyRun();
    for (const auto& f : run)
        ASSERT_NE(f, nullptr);
    auto animate = Animate::create(Animation::createWithSpriteFrames(run, 0.03f));
    sprite->runAction(animate);
    EXPECT_EQ(animate->framesPassedInLastUpdate(), std::vector<int>{0}); // at the start: frame 0
    EXPECT_EQ(sprite->framesPassedThisFrame(), Frames{run[0]});

    Frames everyReport = sprite->framesPassedThisFrame();
    std::vector<bool> drawn(run.size(), false);
    drawn[0] = true;
    Frames passedWhenTenWentBy;
    for (int step = 0; step < 30; ++step) {
        stepFrames(1);
        const Frames& passed = sprite->framesPassedThisFrame();
        for (std::size_t i = 0; i < run.size(); ++i)
            if (sprite->getSpriteFrame() == run[i]) drawn[i] = true;
        if (!passed.empty()) {
            EXPECT_EQ(passed.back(), sprite->getSpriteFrame()) << "after frame " << step + 1;
        }
        if (contains(passed, run[9])) passedWhenTenWentBy = passed;
        everyReport.insert(everyReport.end(), passed.begin(), passed.end());
    }
    // "m20210.png" and "m20220.png" are never drawn, yet reported with their neighbours.
    EXPECT_FALSE(drawn[9]);
    EXPECT_FALSE(drawn[19]);
    EXPECT_EQ(passedWhenTenWentBy, (Frames{run[9], run[10]}));
    // Over the whole run every frame is reported, in play order.
    EXPECT_EQ(collapsed(everyReport), run);
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);
}

TEST_F(FramesPassedTest, OnlyFramesOfTheCurrentDirectorFrameAreReported) {
    Frames run = enemyRun();
    auto animate = Animate::create(Animation::createWithSpriteFrames(run, 0.03f));
    sprite->runAction(animate);
    stepFrames(9); // slot 10 is reached: frames 9 and 10 went by in this director frame
    ASSERT_EQ(sprite->framesPassedThisFrame(), (Frames{run[9], run[10]}));
    EXPECT_EQ(animate->framesPassedInLastUpdate(), (std::vector<int>{9, 10}));
    // Frames the animation has not reached yet are not in the list.
    for (std::size_t i = 11; i < run.size(); ++i)
        EXPECT_FALSE(contains(sprite->framesPassedThisFrame(), run[i])) << "frame index " << i;
    stepFrames(1);
    // Those of the frame before are gone.
    EXPECT_EQ(sprite->framesPassedThisFrame(), Frames{run[11]});
    stepFrames(30); // the animation ended frames ago
    EXPECT_TRUE(sprite->framesPassedThisFrame().empty());
    EXPECT_EQ(sprite->getSpriteFrame(), run.back());
}

TEST_F(FramesPassedTest, AFrameHeldOverSeveralDirectorFramesIsReportedInEachOfThem) {
    Frames run = enemyRun();
    Frames three(run.begin(), run.begin() + 3);
    // 0.1 s a frame: each frame is on display for three director frames.
    auto animate = Animate::create(Animation::createWithSpriteFrames(three, 0.1f));
    sprite->runAction(animate);
    const int expected[] = {0, 0, 1, 1, 1, 2, 2, 2, 2};
    for (int step = 0; step < 9; ++step) {
        stepFrames(1);
        EXPECT_EQ(sprite->framesPassedThisFrame(), Frames{three[expected[step]]})
            << "after frame " << step + 1;
    }
    stepFrames(1);
    EXPECT_TRUE(sprite->framesPassedThisFrame().empty());
}

TEST_F(FramesPassedTest, ALoopingAnimationReportsEveryFrameOfEveryRoundInOrder) {
    Frames run = enemyRun();
    Frames four(run.begin(), run.begin() + 4);
    // 0.02 s a frame: 1⅔ frames per director frame, a round every 0.08 s.
    sprite->runAction(RepeatForever::create(Animate::create(Animation::createWithSpriteFrames(four, 0.02f))));
    Frames everyReport = sprite->framesPassedThisFrame();
    for (int step = 0; step < 24; ++step) { // 0.8 s: ten rounds
        stepFrames(1);
        const Frames& passed = sprite->framesPassedThisFrame();
        ASSERT_FALSE(passed.empty());
        everyReport.insert(everyReport.end(), passed.begin(), passed.end());
    }
    Frames order = collapsed(everyReport);
    ASSERT_GE(order.size(), 40u); // ten rounds
    for (std::size_t i = 0; i < order.size(); ++i)
        EXPECT_EQ(order[i], four[i % 4]) << "report " << i;
}

TEST_F(FramesPassedTest, ASpriteWithoutARunningAnimationReportsNothing) {
    Frames run = enemyRun();
    sprite->setSpriteFrame(run[3]);
    sprite->runAction(MoveBy::create(1.0f, {10, 0})); // other actions are not frame animations
    stepFrames(2);
    EXPECT_TRUE(sprite->framesPassedThisFrame().empty());
    auto animate = Animate::create(Animation::createWithSpriteFrames(run, 0.03f));
    sprite->runAction(animate);
    stepFrames(2);
    EXPECT_FALSE(sprite->framesPassedThisFrame().empty());
    sprite->stopAction(animate.get());
    stepFrames(1);
    EXPECT_TRUE(sprite->framesPassedThisFrame().empty());
}
