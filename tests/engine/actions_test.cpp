// Timed actions advance in fixed 1/30 s frames: sequences, call-backs,
// animations, Bézier moves, blinking and stopping.
#include "engine/actions/Actions.h"
#include "engine/actions/Animate.h"
#include "engine/director/Director.h"
#include "engine/scene/Sprite.h"
#include "support/HeadlessEngine.h"

#include <gtest/gtest.h>

using namespace engine;
using testsupport::stepFrames;

namespace {

// Gives each test a fresh scene and nodes attached to it. Attachment matters because actions on a
// node outside the running scene wait, as the last test of this group shows. Time passes only
// through stepFrames, so durations turn into exact frame counts, such as 0.1 s into three frames.
class ActionsTest : public ::testing::Test {
  protected:
    void SetUp() override { scene = testsupport::freshScene(); }
    std::shared_ptr<Node> addNode() {
        auto n = Node::create();
        scene->addChild(n);
        return n;
    }
    std::shared_ptr<Scene> scene;
};

// The frames all have the same image and rectangle, so the tests tell them apart by pointer, not
// by content.
std::vector<std::shared_ptr<SpriteFrame>> numberedFrames(int count) {
    std::vector<std::shared_ptr<SpriteFrame>> frames;
    for (int i = 0; i < count; ++i)
        frames.push_back(SpriteFrame::create("emptySprite.png", Rect(0, 0, 2, 2)));
    return frames;
}

} // namespace

TEST_F(ActionsTest, CallBackInSequenceFiresOnceInTheFrameItsPredecessorEnds) {
    auto node = addNode();
    int calls = 0;
    unsigned long firedAt = 0;
    // 0.2 s is six frames at 30 frames per second.
    node->runAction(Sequence::create({DelayTime::create(0.2f), CallFunc::create([&] {
                                          ++calls;
                                          firedAt = Director::shared().frameCount();
                                      })}));
    // The director is shared by the tests, so its frame count is compared with this starting value
    // and not with an absolute number.
    unsigned long start = Director::shared().frameCount();
    stepFrames(5);
    EXPECT_EQ(calls, 0);
    stepFrames(1);
    EXPECT_EQ(calls, 1);
    // The call-back belongs to the frame in which the delay runs out, the sixth, and not to the
    // one after it.
    EXPECT_EQ(firedAt, start + 6);
    stepFrames(30);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionsTest, StoppingActionsRunsNoCallBack) {
    auto node = addNode();
    int calls = 0;
    node->runAction(Sequence::create({DelayTime::create(0.1f), CallFunc::create([&] { ++calls; })}));
    node->runAction(
        Sequence::create({MoveTo::create(0.1f, {10, 0}), CallFuncN::create([&](Node*) { ++calls; })}));
    // Two frames are 0.067 s of the 0.1 s that each first member lasts, so both sequences are
    // stopped before reaching their call-back. The ten frames that follow would carry them well
    // past it if they were still alive.
    stepFrames(2);
    node->stopAllActions();
    stepFrames(10);
    EXPECT_EQ(calls, 0);
}

TEST_F(ActionsTest, RemovingANodeStopsItsActionsWithoutCallBacks) {
    auto node = addNode();
    int calls = 0;
    node->runAction(Sequence::create({DelayTime::create(0.1f), CallFunc::create([&] { ++calls; })}));
    node->removeFromParent();
    // Back in the running scene, an action that had survived the removal would go on and fire.
    // Without this step the zero count would prove little, since actions outside the scene wait
    // anyway.
    scene->addChild(node);
    stepFrames(10);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionsTest, CallBackMayStopAndRestartItsOwnNode) {
    // The way a fighter returns to waiting: the end call-back of an attack
    // stops every action of the sprite and starts a new loop on it.
    auto node = addNode();
    int loops = 0;
    // The function captures itself by reference so that the call-back can start the next round. It
    // must stay alive while frames are stepped, which it does as a local of the test. Each call
    // from the call-back stops the very sequence that is running it, so the engine has to cope
    // with that.
    std::function<void()> restart = [&] {
        node->stopAllActions();
        node->runAction(Sequence::create({DelayTime::create(0.1f), CallFunc::create([&] {
                                              ++loops;
                                              restart();
                                          })}));
    };
    restart();
    // Each round takes three frames, so the call-backs come at frames 3, 6 and 9. The third has
    // just started a fourth round, which is the one action still running.
    stepFrames(9); // 0.3 s
    EXPECT_EQ(loops, 3);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
}

TEST_F(ActionsTest, AnimationShowsFrameIFromIDelayOnAndKeepsTheLastFrame) {
    auto sprite = Sprite::create();
    scene->addChild(sprite);
    auto frames = numberedFrames(4);
    // 0.1 s a frame: three frames each at 30 frames per second.
    sprite->runAction(Animate::create(Animation::createWithSpriteFrames(frames, 0.1f)));
    EXPECT_EQ(sprite->getSpriteFrame(), frames[0]); // shown the moment it starts
    // The index is elapsed time divided by 0.1 s, rounded down and held at 3. Step 2 is at 0.067 s
    // and shows frame 0, step 3 is at 0.1 s and shows frame 1, step 9 shows frame 3. The animation
    // is over at step 12, and the last two entries check that its final frame stays.
    const int expected[] = {0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 3, 3, 3};
    for (int step = 0; step < 14; ++step) {
        stepFrames(1);
        EXPECT_EQ(sprite->getSpriteFrame(), frames[expected[step]]) << "after frame " << step + 1;
    }
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionsTest, AnimationFollowedByCallBackLastsFramesTimesDelay) {
    auto sprite = Sprite::create();
    scene->addChild(sprite);
    unsigned long start = Director::shared().frameCount(), ended = 0;
    sprite->runAction(
        Sequence::create({Animate::create(Animation::createWithSpriteFrames(numberedFrames(7), 0.1f)),
                          CallFunc::create([&] { ended = Director::shared().frameCount(); })}));
    stepFrames(40);
    // Seven frames of three steps each make 21, so the last picture gets its full delay before the
    // call-back runs.
    EXPECT_EQ(ended - start, 21u); // 0.7 s
}

TEST_F(ActionsTest, RepeatedAnimationLoopsOnItsBeat) {
    auto sprite = Sprite::create();
    scene->addChild(sprite);
    auto frames = numberedFrames(2);
    sprite->runAction(
        RepeatForever::create(Animate::create(Animation::createWithSpriteFrames(frames, 0.1f))));
    stepFrames(6); // one whole round
    // Two pictures of 0.1 s fill six steps, and the sixth already shows the first picture of the
    // next round.
    EXPECT_EQ(sprite->getSpriteFrame(), frames[0]);
    stepFrames(3);
    EXPECT_EQ(sprite->getSpriteFrame(), frames[1]);
    // Fifty more rounds must not end the action.
    stepFrames(300);
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 1u);
}

TEST_F(ActionsTest, BezierStartsAtTheNodeAndEndsAtItsEndPoint) {
    auto node = addNode();
    node->setPosition(100, 100);
    node->runAction(BezierTo::create(0.5f, {{100, 100}, {200, 300}, {300, 100}}));
    stepFrames(1);
    // The node is the curve's start and the last point its end. After one of 15 steps, t is 1/15
    // and y is 100 + 3·t²·(1−t)·200, about 102.5.
    EXPECT_GT(node->getPositionY(), 100); // rising toward the control point
    stepFrames(14);
    EXPECT_FLOAT_EQ(node->getPositionX(), 300);
    EXPECT_FLOAT_EQ(node->getPositionY(), 100);
}

TEST_F(ActionsTest, BezierPeakLiesBetweenTheControlPoints) {
    auto node = addNode();
    node->setPosition(0, 0);
    node->runAction(BezierTo::create(1.0f, {{0, 0}, {50, 80}, {100, 0}}));
    float highest = 0;
    for (int i = 0; i < 30; ++i) {
        stepFrames(1);
        highest = std::max(highest, node->getPositionY());
    }
    // Cubic with controls at 0 and 80: the peak is 3·t·(1−t)²·0 + 3·t²·(1−t)·80 at t = 2/3.
    EXPECT_NEAR(highest, 3 * (4.0f / 9) * (1.0f / 3) * 80, 0.5f);
}

TEST_F(ActionsTest, BlinkTogglesAndRestoresVisibility) {
    auto node = addNode();
    // Two blinks over 0.5 s: each blink hidden for its first half, shown for
    // its second; visible again at the end.
    node->runAction(Blink::create(0.5f, 2));
    std::vector<bool> seen;
    for (int i = 0; i < 16; ++i) {
        stepFrames(1);
        seen.push_back(node->isVisible());
    }
    // A blink lasts 0.25 s, or 7.5 frames, and its hidden half 0.125 s. Step 3 at 0.1 s is hidden
    // and step 4 at 0.133 s shown. Step 8 is 0.017 s into the second blink, so hidden again, until
    // step 12.
    const std::vector<bool> expected = {false, false, false, true, true, true, true, false,
                                        false, false, false, true, true, true, true, true};
    EXPECT_EQ(seen, expected);
}

TEST_F(ActionsTest, SpawnRunsMembersTogetherAndFadeReachesZero) {
    auto node = addNode();
    node->runAction(Spawn::create({MoveBy::create(0.2f, {60, 0}), FadeOut::create(0.4f)}));
    stepFrames(6);
    EXPECT_FLOAT_EQ(node->getPositionX(), 60);
    // The move is finished after six frames but the fade is only half way, so the spawn has to
    // last as long as its longest member.
    EXPECT_GT(node->getOpacity(), 0);
    stepFrames(6);
    EXPECT_EQ(node->getOpacity(), 0);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionsTest, CallBackWithDatumReceivesNodeAndDatum) {
    auto node = addNode();
    Node* got = nullptr;
    int datum = 0;
    node->runAction(CallFuncND::create(
        [&](Node* n, const std::any& d) {
            got = n;
            // The cast throws unless the stored type is exactly int, which the literal 42 gives.
            datum = std::any_cast<int>(d);
        },
        42));
    stepFrames(1);
    EXPECT_EQ(got, node.get());
    EXPECT_EQ(datum, 42);
}

TEST_F(ActionsTest, ActionsOutsideTheRunningSceneWaitAndFreezeWithTheAnimation) {
    auto loose = Node::create();
    loose->runAction(MoveTo::create(0.1f, {30, 0}));
    // Five frames exceed the three the move needs, so progress during either wait would show in
    // the position.
    stepFrames(5);
    EXPECT_FLOAT_EQ(loose->getPositionX(), 0);
    scene->addChild(loose);
    Director::shared().stopAnimation();
    stepFrames(5);
    EXPECT_FLOAT_EQ(loose->getPositionX(), 0);
    Director::shared().startAnimation();
    stepFrames(3);
    EXPECT_FLOAT_EQ(loose->getPositionX(), 30);
}
