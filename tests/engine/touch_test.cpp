// Touch routing: buttons take the touches that begin on them; the rest go to
// all-at-once listeners; fingers keep their ids; lifting outside cancels.
#include "engine/input/TouchDispatcher.h"
#include "engine/ui/Button.h"
#include "support/HeadlessEngine.h"

#include <gtest/gtest.h>

using namespace engine;
using testsupport::tap;
using testsupport::touchBegin;
using testsupport::touchEnd;
using testsupport::touchMove;

namespace {

// The listener captures this, so a Recorder must stay alive and at the same address for as long as
// its button can send events.
struct Recorder {
    std::vector<TouchEventType> events;
    void attach(Button& b) {
        b.addTouchEventListener([this](Node*, TouchEventType t) { events.push_back(t); });
    }
};

// The listener sits on the scene itself and notes the ids of touches that no button took, so empty
// lists mean a button kept the touch to itself.
class TouchTest : public ::testing::Test {
  protected:
    void SetUp() override {
        scene = testsupport::freshScene();
        listener = std::make_shared<TouchesListener>();
        listener->onTouchesBegan = [this](const std::vector<Touch*>& ts) {
            for (Touch* t : ts)
                began.push_back(t->getId());
        };
        // Only begins and ends are noted; moves and cancels reaching the scene leave no trace in
        // these lists.
        listener->onTouchesEnded = [this](const std::vector<Touch*>& ts) {
            for (Touch* t : ts)
                ended.push_back(t->getId());
        };
        scene->addTouchesListener(listener);
    }
    std::shared_ptr<Button> addButton(Vec2 at) {
        // "shadow.png" gives the button its size; the title needs none.
        auto b = Button::create("shadow.png");
        b->setPosition(at);
        scene->addChild(b);
        return b;
    }
    std::shared_ptr<Scene> scene;
    std::shared_ptr<TouchesListener> listener;
    std::vector<int> began, ended;
};

} // namespace

TEST_F(TouchTest, ButtonTakesItsTouchAndReportsAPress) {
    auto b = addButton({480, 320});
    Recorder r;
    r.attach(*b);
    tap({480, 320});
    EXPECT_EQ(r.events, (std::vector<TouchEventType>{TouchEventType::BEGAN, TouchEventType::ENDED}));
    EXPECT_TRUE(began.empty());
    EXPECT_TRUE(ended.empty());
}

TEST_F(TouchTest, LiftingOutsideTheButtonCancels) {
    auto b = addButton({480, 320});
    Recorder r;
    r.attach(*b);
    touchBegin({480, 320});
    touchMove({900, 600});
    touchEnd({900, 600});
    // MOVED is reported although the finger is already off the button; the place of the lift
    // decides between ENDED and CANCELED.
    EXPECT_EQ(r.events, (std::vector<TouchEventType>{TouchEventType::BEGAN, TouchEventType::MOVED,
                                                     TouchEventType::CANCELED}));
    EXPECT_TRUE(ended.empty()); // a taken touch goes to no other receiver
}

TEST_F(TouchTest, HiddenOrDisabledButtonsLetTouchesThrough) {
    struct Case {
        bool hideParent, hideButton, disable;
    };
    // Each round switches off one thing only, so a failure points to a single condition.
    for (Case c : {Case{true, false, false}, Case{false, true, false}, Case{false, false, true}}) {
        // The fixture's listener lives through all three rounds, and ids left from the last one
        // would break the comparison below.
        began.clear();
        auto holder = Node::create();
        scene->addChild(holder);
        auto b = Button::create("shadow.png");
        b->setPosition(200, 200);
        holder->addChild(b);
        Recorder r;
        r.attach(*b);
        holder->setVisible(!c.hideParent);
        b->setVisible(!c.hideButton);
        b->setEnabled(!c.disable);
        tap({200, 200});
        EXPECT_TRUE(r.events.empty());
        // A tap without an id uses touch 0, and it must reach the scene exactly once.
        EXPECT_EQ(began, std::vector<int>{0});
        // Clears the spot at 200, 200, so the next round meets only its own button.
        holder->removeFromParent();
    }
}

TEST_F(TouchTest, FrontMostButtonWins) {
    // Both buttons share a place and a z-order, so the one added later is in front until the order
    // changes.
    auto back = addButton({300, 300});
    auto front = addButton({300, 300});
    Recorder rb, rf;
    rb.attach(*back);
    rf.attach(*front);
    tap({300, 300});
    EXPECT_TRUE(rb.events.empty());
    // Two events make one full press, BEGAN and ENDED.
    EXPECT_EQ(rf.events.size(), 2u);
    // Drawn in front by order, not by arrival.
    back->setLocalZOrder(3);
    tap({300, 300});
    // The back button had no events before the reorder, so both of these come from the second tap.
    EXPECT_EQ(rb.events.size(), 2u);
}

TEST_F(TouchTest, TwoFingersKeepTheirIds) {
    auto b = addButton({100, 100});
    Recorder r;
    r.attach(*b);
    touchBegin({100, 100}, 1); // on the button
    // Finger 2 begins while finger 1 still holds the button, so the hold must not capture other
    // fingers.
    touchBegin({700, 500}, 2); // on the field
    touchEnd({100, 100}, 1);
    touchEnd({700, 500}, 2);
    EXPECT_EQ(r.events, (std::vector<TouchEventType>{TouchEventType::BEGAN, TouchEventType::ENDED}));
    EXPECT_EQ(began, std::vector<int>{2});
    EXPECT_EQ(ended, std::vector<int>{2});
}

TEST_F(TouchTest, ListenersInFrontHearFirst) {
    std::vector<std::string> order;
    auto front = Node::create();
    scene->addChild(front, 10);
    auto l = std::make_shared<TouchesListener>();
    l->onTouchesBegan = [&](const std::vector<Touch*>&) { order.push_back("front"); };
    front->addTouchesListener(l);
    // Replaces the fixture's handler, so began stays empty here. Both handlers must run: hearing a
    // touch first does not take it from the listeners behind.
    listener->onTouchesBegan = [&](const std::vector<Touch*>&) { order.push_back("scene"); };
    tap({10, 10});
    EXPECT_EQ(order, (std::vector<std::string>{"front", "scene"}));
}

TEST_F(TouchTest, ACallBackMayRemoveItsOwnButton) {
    auto b = addButton({480, 320});
    // The callback goes through sender because b is already empty when the tap arrives. Removal
    // happens while the button's own event is being delivered, so the button has to survive until
    // that delivery is over.
    b->addTouchEventListener([&](Node* sender, TouchEventType t) {
        if (t == TouchEventType::ENDED) sender->removeFromParent();
    });
    // Once b is reset the test owns no share of the button, so the weak pointer expires only if
    // the scene and the touch routing have also let go by the time tap returns.
    std::weak_ptr<Button> weak = b;
    b.reset();
    tap({480, 320});
    EXPECT_TRUE(weak.expired());
}
