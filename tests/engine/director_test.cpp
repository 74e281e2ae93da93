// The director: scene replacement through transitions, touch blocking while
// one runs, release of the old page, and stopping the frame loop.
#include "engine/actions/Actions.h"
#include "engine/director/Director.h"
#include "engine/director/Transition.h"
#include "engine/ui/Button.h"
#include "support/HeadlessEngine.h"

#include "support/TransitionKinds.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

using Kind = testsupport::TransitionKind;
const auto& kKinds = testsupport::kTransitionKinds;

} // namespace

TEST(Director, TransitionsFreezeTheOldPageInAPictureReleaseItAndBlockTouches) {
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        // Watched weakly so the test itself does not keep the page alive: once the block below
        // drops `first`, only the engine's own hold decides when this expires.
        std::weak_ptr<Scene> oldScene;
        // Held strongly outside the page, so its position can still be read however long the page
        // lives.
        std::shared_ptr<Node> oldMover = Node::create();
        {
            auto first = testsupport::freshScene();
            oldScene = first;
            first->addChild(oldMover);
        }
        // Two seconds outlast the one-second transition, so a mover that stands still was frozen
        // and had not simply finished its move.
        oldMover->runAction(MoveBy::create(2.0f, {300, 0}));

        auto next = Scene::create();
        auto button = Button::create("shadow.png");
        button->setPosition(480, 320);
        int presses = 0;
        button->addTouchEventListener(
            [&](Node*, TouchEventType t) { presses += t == TouchEventType::ENDED; });
        next->addChild(button);
        auto newMover = Node::create();
        next->addChild(newMover);
        newMover->runAction(MoveBy::create(2.0f, {300, 0}));

        Director::shared().replaceScene(kind.make(1.0f, next));
        // Frames not drawn: the old page is kept, frozen, for the picture
        // the first drawn frame makes of it.
        Director::shared().stepFrame(false);
        EXPECT_TRUE(Director::shared().isInTransition());
        // The incoming page already counts as the running scene while the transition is still
        // under way.
        EXPECT_EQ(Director::shared().getRunningScene(), next.get());
        // Sampled after the first step, so the check covers only the movement between two frames
        // inside the transition.
        float frozenAt = oldMover->getPositionX();
        Director::shared().stepFrame(false);
        EXPECT_FLOAT_EQ(oldMover->getPositionX(), frozenAt); // the outgoing page is frozen
        EXPECT_FALSE(oldScene.expired());
        // Drawn once, its picture stands for it and the page goes.
        testsupport::stepFrames(1);
        EXPECT_TRUE(oldScene.expired());
        EXPECT_TRUE(Director::shared().isInTransition());
        testsupport::tap({480, 320}); // blocked
        testsupport::stepFrames(10);
        EXPECT_EQ(presses, 0);
        EXPECT_GT(newMover->getPositionX(), 0); // the incoming page runs

        testsupport::stepFrames(20);
        EXPECT_FALSE(Director::shared().isInTransition());
        testsupport::tap({480, 320});
        // Exactly one press also shows that the tap made during the transition was dropped, not
        // kept back and delivered at its end.
        EXPECT_EQ(presses, 1);
    }
}

// No frame here is drawn, so no picture ever replaces the old page; it has to stay alive for the
// whole transition and go when that ends.
TEST(Director, ATransitionNeverDrawnReleasesTheOldPageAtItsEnd) {
    std::weak_ptr<Scene> oldScene;
    {
        auto first = testsupport::freshScene();
        oldScene = first;
    }
    Director::shared().replaceScene(TransitionCrossFade::create(0.5f, Scene::create()));
    for (int i = 0; i < 10; ++i) {
        Director::shared().stepFrame(false);
        ASSERT_TRUE(Director::shared().isInTransition());
        EXPECT_FALSE(oldScene.expired());
    }
    // The frame limit makes a transition that never ends fail the check below instead of hanging
    // the test.
    for (int i = 0; i < 10 && Director::shared().isInTransition(); ++i)
        Director::shared().stepFrame(false);
    EXPECT_FALSE(Director::shared().isInTransition());
    EXPECT_TRUE(oldScene.expired());
}

TEST(Director, ReplacingWithoutTransitionSwitchesAtTheNextFrame) {
    auto first = testsupport::freshScene();
    auto second = Scene::create();
    Director::shared().replaceScene(second);
    // The replacement is only queued at this point; the next frame carries it out.
    EXPECT_EQ(Director::shared().getRunningScene(), first.get());
    testsupport::stepFrames(1);
    EXPECT_EQ(Director::shared().getRunningScene(), second.get());
    // `first` still owns the replaced page, which makes it valid to ask it here.
    EXPECT_FALSE(first->isRunning());
}

TEST(Director, StoppedAnimationFreezesUpdatesAndActions) {
    struct Counter : Node {
        int updates = 0;
        void update(float) override { ++updates; }
    };
    auto scene = testsupport::freshScene();
    auto counter = makeNode<Counter>();
    scene->addChild(counter);
    counter->scheduleUpdate();
    testsupport::stepFrames(3);
    EXPECT_EQ(counter->updates, 3);
    Director::shared().stopAnimation();
    testsupport::stepFrames(3);
    EXPECT_EQ(counter->updates, 3);
    // The director is shared by the whole process, so the loop must be started again for later
    // tests. The count then goes from 3 to 4, not to 7: the three stopped frames are not made up.
    Director::shared().startAnimation();
    testsupport::stepFrames(1);
    EXPECT_EQ(counter->updates, 4);
    counter->unscheduleUpdate();
    testsupport::stepFrames(2);
    EXPECT_EQ(counter->updates, 4);
}
