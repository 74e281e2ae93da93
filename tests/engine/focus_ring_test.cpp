// The focus ring: a page walked with keys. Arrows move the ring to the
// nearest target that way, passing over what cannot be pressed; confirming
// presses a button through its own call-back and touches any other target
// through the page's touch handler; the back keys press the page's back
// button; a touch hides the ring. Keys are real SDL events.
#include "engine/director/Director.h"
#include "engine/input/InputDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusRing.h"
#include "support/HeadlessEngine.h"
#include "support/InputKit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;
using testsupport::tapKey;

namespace {

class FocusRingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        scene = testsupport::freshScene();
        FocusRing::shared().reset();
        listener = std::make_shared<TouchesListener>();
        listener->onTouchesBegan = [this](const std::vector<Touch*>& ts) {
            for (Touch* t : ts)
                touched.push_back(t->getLocation());
        };
        listener->onTouchesEnded = [this](const std::vector<Touch*>& ts) {
            lifted += static_cast<int>(ts.size());
        };
        scene->addTouchesListener(listener);
        // A B   D(disabled)
        // T C
        a = addButton("A", {200, 400});
        b = addButton("B", {500, 400});
        c = addButton("C", {500, 150});
        d = addButton("D", {800, 400});
        d->setEnabled(false);
        spot = Sprite::create("shadow.png");
        spot->setPosition(200, 150);
        scene->addChild(spot);
        FocusRing::shared().setProvider(scene, [this] {
            FocusPlan plan;
            for (const auto& button : {a, b, d, c})
                plan.targets.push_back(focusButton(button));
            plan.targets.push_back(focusTap(spot));
            plan.back = back;
            plan.first = a;
            return plan;
        });
    }
    void TearDown() override { FocusRing::shared().reset(); }

    std::shared_ptr<Button> addButton(const std::string& name, Vec2 at) {
        auto button = Button::create("shadow.png");
        button->setName(name);
        button->setPosition(at);
        button->addTouchEventListener([this, name](Node*, TouchEventType t) {
            presses.push_back({name, t});
        });
        scene->addChild(button);
        return button;
    }
    std::string focusedName() {
        Node* n = FocusRing::shared().focused(scene.get());
        return n == spot.get() ? "T" : n ? n->getName() : "";
    }

    std::shared_ptr<Scene> scene;
    std::shared_ptr<TouchesListener> listener;
    std::shared_ptr<Button> a, b, c, d, back;
    std::shared_ptr<Sprite> spot;
    std::vector<std::pair<std::string, TouchEventType>> presses;
    std::vector<Vec2> touched;
    int lifted = 0;
};

} // namespace

TEST_F(FocusRingTest, ArrowsMoveToTheNearestTargetThatWayPassingOverADisabledButton) {
    EXPECT_FALSE(FocusRing::shared().isShown());
    EXPECT_EQ(focusedName(), "A"); // where it starts, unseen
    // The first press shows the ring and moves it as every press does.
    tapKey(SDL_SCANCODE_RIGHT);
    EXPECT_TRUE(FocusRing::shared().isShown());
    EXPECT_EQ(focusedName(), "B"); // the nearest to the right
    struct Step {
        SDL_Scancode key;
        const char* lands;
    };
    const Step walk[] = {
        {SDL_SCANCODE_RIGHT, "B"},                           // D is disabled: nothing further right
        {SDL_SCANCODE_DOWN, "C"},  {SDL_SCANCODE_LEFT, "T"}, // the sprite is a target too
        {SDL_SCANCODE_UP, "A"},    {SDL_SCANCODE_TAB, "B"},  // Tab walks the plan's order
    };
    for (const Step& s : walk) {
        tapKey(s.key);
        EXPECT_EQ(focusedName(), s.lands) << SDL_GetScancodeName(s.key);
    }
    EXPECT_TRUE(presses.empty());
    // After a touch (the ring hides) the first key both shows the ring and moves it.
    FocusRing::shared().noteTouch();
    tapKey(SDL_SCANCODE_DOWN);
    EXPECT_TRUE(FocusRing::shared().isShown());
    EXPECT_EQ(focusedName(), "C");
}

TEST_F(FocusRingTest, ConfirmingAButtonPressesItThroughItsOwnCallBackAsAFingerWould) {
    tapKey(SDL_SCANCODE_RIGHT);
    tapKey(SDL_SCANCODE_RIGHT);
    tapKey(SDL_SCANCODE_RETURN);
    ASSERT_EQ(presses.size(), 2u);
    EXPECT_EQ(presses[0], std::make_pair(std::string("B"), TouchEventType::BEGAN));
    EXPECT_EQ(presses[1], std::make_pair(std::string("B"), TouchEventType::ENDED));
    // Space confirms as well; the touch listener heard nothing of either.
    tapKey(SDL_SCANCODE_SPACE);
    EXPECT_EQ(presses.size(), 4u);
    EXPECT_TRUE(touched.empty());
}

TEST_F(FocusRingTest, ConfirmingAnotherNodeTouchesItsCentreThroughThePageTouchHandler) {
    tapKey(SDL_SCANCODE_DOWN); // shows the ring on A
    tapKey(SDL_SCANCODE_DOWN);
    ASSERT_EQ(focusedName(), "T");
    tapKey(SDL_SCANCODE_RETURN);
    ASSERT_EQ(touched.size(), 1u);
    EXPECT_NEAR(touched[0].x, 200, 0.01);
    EXPECT_NEAR(touched[0].y, 150, 0.01);
    EXPECT_EQ(lifted, 1);
    EXPECT_TRUE(presses.empty());
    // The tap's finger is gone again.
    EXPECT_EQ(TouchDispatcher::shared().touchesInProgress(), 0u);
}

TEST_F(FocusRingTest, TheBackKeysPressTheBackButtonAndDoNothingWithoutOne) {
    tapKey(SDL_SCANCODE_ESCAPE);
    EXPECT_TRUE(presses.empty());
    back = addButton("back", {900, 600});
    tapKey(SDL_SCANCODE_ESCAPE);
    tapKey(SDL_SCANCODE_BACKSPACE);
    const std::vector<std::pair<std::string, TouchEventType>> expected = {{"back", TouchEventType::BEGAN},
                                                                          {"back", TouchEventType::ENDED},
                                                                          {"back", TouchEventType::BEGAN},
                                                                          {"back", TouchEventType::ENDED}};
    EXPECT_EQ(presses, expected);
}

TEST_F(FocusRingTest, ATouchHidesTheRingWhichKeepsItsPlace) {
    tapKey(SDL_SCANCODE_RIGHT);
    tapKey(SDL_SCANCODE_RIGHT);
    ASSERT_TRUE(FocusRing::shared().isShown());
    testsupport::tap({50, 50});
    EXPECT_FALSE(FocusRing::shared().isShown());
    EXPECT_EQ(focusedName(), "B");
    // Drawn only while shown: four dark bars and four gold bars around B.
    const std::size_t page = Director::shared().lastDrawList().size();
    tapKey(SDL_SCANCODE_UP);
    EXPECT_EQ(Director::shared().lastDrawList().size(), page + 8);
}

// Keys and touches of one frame go through one queue in the order they came:
// the one that came last decides whether the ring shows.
TEST_F(FocusRingTest, AKeyAndATouchInOneFrameActInTheOrderTheyCame) {
    struct Case {
        const char* name;
        bool keyFirst;
        bool shown;
    };
    const Case cases[] = {{"key, then touch", true, false}, {"touch, then key", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FocusRing::shared().noteTouch();
        auto key = [] { InputDispatcher::shared().queue(keyEvent(Key::Right, true)); };
        auto touch = [] { TouchDispatcher::shared().queue(TouchPhase::Began, 7, {50, 50}); };
        if (c.keyFirst) {
            key();
            touch();
        } else {
            touch();
            key();
        }
        testsupport::stepFrames(1);
        EXPECT_EQ(FocusRing::shared().isShown(), c.shown);
        testsupport::touchEnd({50, 50}, 7);
        InputDispatcher::shared().queue(keyEvent(Key::Right, false));
        testsupport::stepFrames(1);
    }
}

TEST_F(FocusRingTest, HiddenAndOffScreenTargetsAreLeftOutAndTheRingMovesOffThem) {
    tapKey(SDL_SCANCODE_RIGHT);
    tapKey(SDL_SCANCODE_RIGHT);
    ASSERT_EQ(focusedName(), "B");
    b->setVisible(false);
    EXPECT_EQ(focusedName(), "A"); // the plan's first
    a->setPosition(-300, 400);     // off the left edge
    EXPECT_EQ(focusedName(), "C");
    tapKey(SDL_SCANCODE_UP);
    EXPECT_EQ(focusedName(), "C"); // nothing above it any more
}

TEST_F(FocusRingTest, APageWithoutAPlanOffersItsButtonsWithCallBacksInReadingOrder) {
    FocusRing::shared().reset(); // no provider
    auto bare = Button::create("shadow.png");
    bare->setPosition(480, 600);
    scene->addChild(bare);         // no call-back: not a target
    EXPECT_EQ(focusedName(), "A"); // top row, leftmost
    tapKey(SDL_SCANCODE_TAB);
    EXPECT_EQ(focusedName(), "B");
    tapKey(SDL_SCANCODE_TAB);
    EXPECT_EQ(focusedName(), "C"); // D is disabled; the sprite is no button
    testsupport::tapKey(SDL_SCANCODE_TAB, KMOD_LSHIFT);
    EXPECT_EQ(focusedName(), "B");
}
