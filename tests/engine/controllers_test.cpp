// Game controllers: one attached while the game runs is announced and its
// buttons arrive as the engine's own; the left stick presses and releases the
// d-pad's directions with a gap between the two thresholds; the stick and
// the d-pad holding one direction are one press; a controller pulled out
// lifts what it held, then is announced gone. The controller is SDL's
// virtual joystick, its events real SDL events.
#include "engine/input/GameControllers.h"
#include "engine/input/InputDispatcher.h"
#include "support/HeadlessEngine.h"
#include "support/InputKit.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace engine;
using testsupport::stepFrames;
using testsupport::VirtualPad;

namespace {

// "down DpadRight", "up A", "added", "removed".
std::string describe(const InputEvent& e) {
    static const char* const names[] = {"A",
                                        "B",
                                        "X",
                                        "Y",
                                        "Back",
                                        "Guide",
                                        "Start",
                                        "LeftStick",
                                        "RightStick",
                                        "LeftShoulder",
                                        "RightShoulder",
                                        "DpadUp",
                                        "DpadDown",
                                        "DpadLeft",
                                        "DpadRight"};
    switch (e.kind) {
    case InputKind::PadDown:
        return std::string("down ") + names[static_cast<int>(e.button)];
    case InputKind::PadUp:
        return std::string("up ") + names[static_cast<int>(e.button)];
    case InputKind::PadAdded:
        return "added";
    case InputKind::PadRemoved:
        return "removed";
    default:
        return "other";
    }
}

class ControllersTest : public ::testing::Test {
  protected:
    void SetUp() override {
        scene = testsupport::freshScene();
        auto listener = std::make_shared<InputListener>();
        listener->onInput = [this](const InputEvent& e) {
            if (e.pad >= 0) {
                heard.push_back(describe(e));
                pads.push_back(e.pad);
            }
            return true;
        };
        InputDispatcher::shared().addListener(scene, listener);
        pad = std::make_unique<VirtualPad>();
        ASSERT_TRUE(pad->attached()) << SDL_GetError();
        stepFrames(1);
    }
    // What was heard since the last call.
    std::vector<std::string> take() {
        auto out = heard;
        heard.clear();
        return out;
    }

    std::shared_ptr<Scene> scene;
    std::unique_ptr<VirtualPad> pad;
    std::vector<std::string> heard;
    std::vector<int> pads;
};

} // namespace

TEST_F(ControllersTest, AControllerAttachedWhileRunningIsAnnouncedAndItsButtonsArrive) {
    EXPECT_EQ(take(), (std::vector<std::string>{"added"}));
    EXPECT_EQ(GameControllers::shared().attached(), 1u);
    pad->setButton(SDL_CONTROLLER_BUTTON_A, true);
    pad->setButton(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, true);
    stepFrames(1);
    pad->setButton(SDL_CONTROLLER_BUTTON_A, false);
    stepFrames(1);
    EXPECT_EQ(take(), (std::vector<std::string>{"down A", "down RightShoulder", "up A"}));
    for (int id : pads)
        EXPECT_EQ(id, pad->id());
}

TEST_F(ControllersTest, TheLeftStickPressesADirectionPastHalfWayAndReleasesItUnderAThird) {
    take();
    struct Case {
        Sint16 x;                       // the stick's left-right axis
        std::vector<std::string> heard; // what the game hears of it
    };
    const Case cases[] = {
        {12000, {}},                                // under half way: nothing
        {20000, {"down DpadRight"}},                // past half way
        {14000, {}},                                // back between the thresholds: still held
        {9000, {"up DpadRight"}},                   // under a third
        {-32768, {"down DpadLeft"}},                // all the way left
        {32767, {"up DpadLeft", "down DpadRight"}}, // flicked across
        {0, {"up DpadRight"}},
    };
    for (const Case& c : cases) {
        pad->setAxis(SDL_CONTROLLER_AXIS_LEFTX, c.x);
        stepFrames(1);
        EXPECT_EQ(take(), c.heard) << "stick at " << c.x;
    }
    // SDL's y grows downwards: pushed up is the d-pad's up.
    pad->setAxis(SDL_CONTROLLER_AXIS_LEFTY, -30000);
    stepFrames(1);
    EXPECT_EQ(take(), (std::vector<std::string>{"down DpadUp"}));
}

TEST_F(ControllersTest, StickAndDpadHoldingOneDirectionAreOnePressReleasedWhenBothLetGo) {
    take();
    pad->setButton(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
    stepFrames(1);
    pad->setAxis(SDL_CONTROLLER_AXIS_LEFTX, -30000);
    stepFrames(1);
    pad->setButton(SDL_CONTROLLER_BUTTON_DPAD_LEFT, false);
    stepFrames(1);
    EXPECT_EQ(take(), (std::vector<std::string>{"down DpadLeft"}));
    pad->setAxis(SDL_CONTROLLER_AXIS_LEFTX, 0);
    stepFrames(1);
    EXPECT_EQ(take(), (std::vector<std::string>{"up DpadLeft"}));
}

TEST_F(ControllersTest, AControllerPulledOutLiftsWhatItHeldThenIsAnnouncedGone) {
    take();
    pad->setButton(SDL_CONTROLLER_BUTTON_X, true);
    pad->setAxis(SDL_CONTROLLER_AXIS_LEFTX, 30000);
    stepFrames(1);
    EXPECT_EQ(take(), (std::vector<std::string>{"down X", "down DpadRight"}));
    pad->detach();
    stepFrames(1);
    auto gone = take();
    ASSERT_FALSE(gone.empty());
    EXPECT_EQ(gone.back(), "removed");
    gone.pop_back();
    std::sort(gone.begin(), gone.end());
    EXPECT_EQ(gone, (std::vector<std::string>{"up DpadRight", "up X"}));
    EXPECT_EQ(GameControllers::shared().attached(), 0u);
}
