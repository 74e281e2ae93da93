// Call-backs that change the engine's lists while the engine walks them: a
// touch handler removing another button or listener, an action's call-back
// stopping another action or starting one on another node, an update
// unscheduling another node's update. Every receiver stays alive for the
// whole pass, and one that left the scene (or the list) in the pass is skipped.
#include "engine/actions/Actions.h"
#include "engine/director/Director.h"
#include "engine/ui/Button.h"
#include "support/HeadlessEngine.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace engine;
using testsupport::queueTouch;
using testsupport::stepFrames;

namespace {

class DispatchPassTest : public ::testing::Test {
  protected:
    void SetUp() override { scene = testsupport::freshScene(); }
    // A button ("shadow.png" gives it its size) at `at` inside its own holder node.
    std::shared_ptr<Button> addButton(Vec2 at, std::shared_ptr<Node>& holder) {
        holder = Node::create();
        scene->addChild(holder);
        auto b = Button::create("shadow.png");
        b->setPosition(at);
        holder->addChild(b);
        return b;
    }
    std::shared_ptr<Scene> scene;
};

// A node whose per-frame update runs a given call.
class Updating : public Node {
  public:
    std::function<void()> onUpdate;
    int updates = 0;
    void update(float) override {
        ++updates;
        if (onUpdate) onUpdate();
    }
};

} // namespace

// Two fingers begin in the same frame; the first lands on button A, whose
// "began" handler does something to button B, on which the second lands.
TEST_F(DispatchPassTest, ASecondFingerInTheSameFrameSkipsAButtonTheFirstTookAway) {
    struct Case {
        const char* name;
        std::function<void(std::shared_ptr<Button>&, Node& holder)> act; // done to B by A's handler
    };
    const Case cases[] = {
        {"removed and released",
         [](std::shared_ptr<Button>& b, Node&) {
             b->removeFromParent();
             b.reset(); // the scene held the last reference
         }},
        {"removed, still held elsewhere", [](std::shared_ptr<Button>& b, Node&) { b->removeFromParent(); }},
        {"its holder hidden", [](std::shared_ptr<Button>&, Node& holder) { holder.setVisible(false); }},
        {"disabled", [](std::shared_ptr<Button>& b, Node&) { b->setEnabled(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scene = testsupport::freshScene();
        std::vector<int> fieldTouches; // touches no button took
        auto listener = std::make_shared<TouchesListener>();
        listener->onTouchesBegan = [&](const std::vector<Touch*>& ts) {
            for (Touch* t : ts)
                fieldTouches.push_back(t->getId());
        };
        scene->addTouchesListener(listener);
        std::shared_ptr<Node> holderA, holderB;
        auto a = addButton({200, 200}, holderA);
        auto b = addButton({700, 400}, holderB); // in front of A
        std::weak_ptr<Button> weakB = b;
        int bEvents = 0;
        b->addTouchEventListener([&](Node*, TouchEventType) { ++bEvents; });
        std::vector<TouchEventType> aEvents;
        a->addTouchEventListener([&](Node*, TouchEventType t) {
            aEvents.push_back(t);
            if (t == TouchEventType::BEGAN) c.act(b, *holderB);
        });

        queueTouch(TouchPhase::Began, {200, 200}, 1);
        queueTouch(TouchPhase::Began, {700, 400}, 2);
        stepFrames(1);
        queueTouch(TouchPhase::Ended, {200, 200}, 1);
        queueTouch(TouchPhase::Ended, {700, 400}, 2);
        stepFrames(1);

        EXPECT_EQ(aEvents, (std::vector<TouchEventType>{TouchEventType::BEGAN, TouchEventType::ENDED}));
        EXPECT_EQ(bEvents, 0);
        EXPECT_EQ(fieldTouches, std::vector<int>{2});
        if (std::string(c.name) == "removed and released") {
            EXPECT_TRUE(weakB.expired());
        }
    }
}

TEST_F(DispatchPassTest, AButtonTakenAwayDuringATouchHearsNoMoreOfIt) {
    std::shared_ptr<Node> holder;
    auto b = addButton({480, 320}, holder);
    std::vector<TouchEventType> events;
    b->addTouchEventListener([&](Node*, TouchEventType t) { events.push_back(t); });
    testsupport::touchBegin({480, 320}, 1);
    holder->removeChild(b); // the page drops the button while the finger is down; a module value keeps it
    testsupport::touchMove({490, 320}, 1);
    testsupport::touchEnd({490, 320}, 1);
    EXPECT_EQ(events, std::vector<TouchEventType>{TouchEventType::BEGAN});
}

TEST_F(DispatchPassTest, AListenerRemovedByAnEarlierOneInTheSamePassHearsNothing) {
    struct Case {
        const char* name;
        bool sameNode;   // the removed listener sits on the front node too
        bool removeNode; // the back node leaves the scene instead
    };
    for (Case c :
         {Case{"other node's listeners removed", false, false},
          Case{"same node's listeners removed", true, false}, Case{"back node removed", false, true}}) {
        SCOPED_TRACE(c.name);
        scene = testsupport::freshScene();
        auto back = Node::create();
        auto front = Node::create();
        scene->addChild(back, 1);
        scene->addChild(front, 2);
        std::vector<std::string> heard;
        auto second = std::make_shared<TouchesListener>();
        second->onTouchesBegan = [&](const std::vector<Touch*>&) { heard.push_back("second"); };
        auto first = std::make_shared<TouchesListener>();
        first->onTouchesBegan = [&](const std::vector<Touch*>&) {
            heard.push_back("first");
            if (c.removeNode)
                back->removeFromParent();
            else
                (c.sameNode ? front : back)->removeAllTouchesListeners();
        };
        front->addTouchesListener(first);
        (c.sameNode ? front : back)->addTouchesListener(second);
        testsupport::tap({10, 10}, 1);
        EXPECT_EQ(heard, std::vector<std::string>{"first"});
    }
}

// Actions [X, Y, Z] on one node; Y's call-back stops X, so Z moves up in the
// list while the node's actions are being advanced.
TEST_F(DispatchPassTest, StoppingAnEarlierActionOfTheSameNodeDoesNotHoldBackTheOthers) {
    auto node = Node::create();
    scene->addChild(node);
    Action* x = node->runAction(ScaleTo::create(1.0f, 31)); // X: scale up one a frame
    node->runAction(
        Sequence::create({DelayTime::create(0.1f), CallFunc::create([&] { node->stopAction(x); })}));
    node->runAction(MoveBy::create(1.0f, {0, 30})); // Z: one unit up a frame
    stepFrames(3);                                  // Y's call-back runs in the third frame
    EXPECT_FLOAT_EQ(node->getScale(), 4);
    EXPECT_FLOAT_EQ(node->getPositionY(), 3);
    stepFrames(27);
    EXPECT_FLOAT_EQ(node->getScale(), 4);
    EXPECT_FLOAT_EQ(node->getPositionY(), 30);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

// A call-back on node A starts an action on node B: it first advances in the
// next frame, whether B comes before or after A in the engine's list.
TEST_F(DispatchPassTest, AnActionStartedByAnotherNodesCallBackWaitsForTheNextFrame) {
    for (bool bFirst : {true, false}) {
        SCOPED_TRACE(bFirst ? "B before A" : "B after A");
        scene = testsupport::freshScene();
        auto a = Node::create();
        auto b = Node::create();
        scene->addChild(a);
        scene->addChild(b);
        auto startOnB = [&] { b->runAction(MoveBy::create(10.0f / 30.0f, {10, 0})); };
        auto keepBInTheList = [&] { b->runAction(DelayTime::create(5.0f)); };
        if (bFirst) keepBInTheList();
        a->runAction(Sequence::create({DelayTime::create(1.0f / 30.0f), CallFunc::create(startOnB)}));
        if (!bFirst) keepBInTheList();
        stepFrames(1); // the call-back runs
        EXPECT_FLOAT_EQ(b->getPositionX(), 0);
        stepFrames(5);
        EXPECT_FLOAT_EQ(b->getPositionX(), 5);
    }
}

TEST_F(DispatchPassTest, ANodeRemovedByAnotherNodesCallBackStopsAtOnce) {
    auto a = Node::create();
    auto b = Node::create();
    scene->addChild(a);
    scene->addChild(b);
    std::weak_ptr<Node> weakB = b;
    a->runAction(Sequence::create({DelayTime::create(2.0f / 30.0f), CallFunc::create([&] {
                                       b->removeFromParent();
                                       b.reset();
                                   })}));
    int bCalls = 0;
    b->runAction(RepeatForever::create(
        Sequence::create({DelayTime::create(1.0f / 30.0f), CallFunc::create([&] { ++bCalls; })})));
    stepFrames(4);
    EXPECT_TRUE(weakB.expired());
    EXPECT_EQ(bCalls, 1); // frame 1 only: in frame 2 A's call-back came first
}

// A node's call-back takes the node (or the holder that owns it) out of the
// scene and lets go of every other reference: the node stays alive to the
// end of the action pass, its walk ends safely, a node after it in the list
// still advances in that frame, and the node is released once the pass ends.
TEST_F(DispatchPassTest, ANodeThatTakesItselfOutOfTheSceneLivesToTheEndOfThePass) {
    for (bool holderGoes : {false, true}) {
        SCOPED_TRACE(holderGoes ? "the holder goes" : "the node goes");
        scene = testsupport::freshScene();
        auto holder = Node::create();
        auto node = Node::create();
        auto later = Node::create();
        scene->addChild(holder);
        holder->addChild(node);
        scene->addChild(later);
        std::weak_ptr<Node> weakNode = node;
        std::weak_ptr<Node> weakHolder = holder;
        bool aliveAfterTheCallBack = false;
        node->runAction(Sequence::create({DelayTime::create(1.0f / 30.0f), CallFunc::create([&] {
                                              if (holderGoes)
                                                  holder->removeFromParent();
                                              else
                                                  node->removeFromParent();
                                              holder.reset();
                                              node.reset();
                                              aliveAfterTheCallBack = !weakNode.expired();
                                          })}));
        weakNode.lock()->runAction(MoveBy::create(1.0f, {30, 0})); // after the call-back in the node's list
        later->runAction(MoveBy::create(1.0f, {30, 0}));
        stepFrames(2); // the call-back runs in the second frame
        EXPECT_TRUE(aliveAfterTheCallBack);
        EXPECT_TRUE(weakNode.expired());
        EXPECT_EQ(weakHolder.expired(), holderGoes);
        EXPECT_FLOAT_EQ(later->getPositionX(), 2);
        stepFrames(1);
        EXPECT_FLOAT_EQ(later->getPositionX(), 3);
    }
}

TEST_F(DispatchPassTest, AnUpdateThatUnschedulesALaterOneStopsItThisFrame) {
    struct Case {
        const char* name;
        bool reschedule; // unscheduled and scheduled again in the same pass
    };
    for (Case c : {Case{"unscheduled", false}, Case{"removed from the scene", false},
                   Case{"unscheduled and scheduled again", true}}) {
        SCOPED_TRACE(c.name);
        scene = testsupport::freshScene();
        auto first = makeNode<Updating>();
        auto later = makeNode<Updating>();
        scene->addChild(first);
        scene->addChild(later);
        first->scheduleUpdate();
        later->scheduleUpdate();
        stepFrames(1);
        ASSERT_EQ(later->updates, 1);
        bool done = false;
        first->onUpdate = [&] {
            if (done) return;
            done = true;
            if (std::string(c.name) == "removed from the scene") {
                later->removeFromParent();
                return;
            }
            later->unscheduleUpdate();
            if (c.reschedule) later->scheduleUpdate();
        };
        stepFrames(1);
        EXPECT_EQ(later->updates, 1); // not in the frame it was unscheduled
        stepFrames(1);
        EXPECT_EQ(later->updates, c.reschedule ? 2 : 1); // scheduled again: from the next frame on
    }
}
