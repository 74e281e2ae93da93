// A game controller in a battle — SDL's virtual joystick, attached and
// pulled out while the battle runs: the d-pad and the left stick run and
// turn the hero, A chains the attacks, X fires the first skill, Start pauses
// and B closes the pause dialog; a controller pulled out while it holds a
// direction stops the hero as a lifted finger would, and only the holder of
// the move pad stands him.
#include "battle/battle_fixture.h"

#include "battle/BattleKeys.h"
#include "engine/ui/FocusRing.h"
#include "support/InputKit.h"

#include <memory>

using namespace engine;
using namespace battletest;
using testsupport::stepFrames;
using testsupport::VirtualPad;

namespace {

class BattleControllerTest : public BattleTest {
  protected:
    void SetUp() override {
        BattleTest::SetUp();
        FocusRing::shared().reset();
        battle = startBattle(1, 1, 1);
        clearEnemies();
        // Plugged in while the battle runs.
        pad = std::make_unique<VirtualPad>();
        ASSERT_TRUE(pad->attached()) << SDL_GetError();
        stepFrames(1);
    }
    void TearDown() override {
        pad.reset();
        stepFrames(1);
        BattleTest::TearDown();
    }
    void press(SDL_GameControllerButton b, bool down) {
        pad->setButton(b, down);
        stepFrames(1);
    }
    static bool waitUntilIdle(int limit = 300) {
        for (int i = 0; i < limit; ++i) {
            if (!hero().isBusy && hero().roleState == RoleState::Waiting) return true;
            stepFrames(1);
        }
        return false;
    }

    BattleScene* battle = nullptr;
    std::unique_ptr<VirtualPad> pad;
};

} // namespace

TEST_F(BattleControllerTest, TheDpadAndStickRunAndTurnTheHeroAndTheFaceButtonsFight) {
    press(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
    EXPECT_EQ(hero().roleState, RoleState::RunningRight);
    EXPECT_EQ(battle->controls.moveTouchId, battleKeys::controllerHolder(pad->id()));
    // The stick pushed left while the d-pad holds right: a turn at once.
    pad->setAxis(SDL_CONTROLLER_AXIS_LEFTX, -30000);
    stepFrames(1);
    EXPECT_EQ(hero().roleState, RoleState::RunningLeft);
    press(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, false);
    EXPECT_EQ(hero().roleState, RoleState::RunningLeft); // the stick still holds left
    pad->setAxis(SDL_CONTROLLER_AXIS_LEFTX, 0);
    stepFrames(1);
    EXPECT_EQ(hero().roleState, RoleState::Waiting);
    EXPECT_EQ(battle->controls.moveTouchId, -100);

    AudioPlayer::shared().clearRequests();
    press(SDL_CONTROLLER_BUTTON_A, true);
    EXPECT_EQ(hero().roleState, RoleState::NormalAttack1);
    EXPECT_EQ(countEffect("sound/role1/role1_attack_1.mp3"), 1);
    press(SDL_CONTROLLER_BUTTON_A, false);
    ASSERT_TRUE(waitUntilIdle());
    press(SDL_CONTROLLER_BUTTON_X, true);
    EXPECT_EQ(hero().roleState, RoleState::SpecialAttack1);
    EXPECT_EQ(hero().roleEnergy, 80);
    press(SDL_CONTROLLER_BUTTON_X, false);

    press(SDL_CONTROLLER_BUTTON_START, true);
    press(SDL_CONTROLLER_BUTTON_START, false);
    ASSERT_TRUE(battle->battleEnd.isStopped);
    ASSERT_NE(layer()->battleEnd.gamePasue, nullptr);
    // In the dialog B is the back button: "RESUME".
    press(SDL_CONTROLLER_BUTTON_B, true);
    press(SDL_CONTROLLER_BUTTON_B, false);
    EXPECT_FALSE(battle->battleEnd.isStopped);
    EXPECT_EQ(layer()->battleEnd.gamePasue, nullptr);
}

TEST_F(BattleControllerTest, AControllerPulledOutWhileHoldingADirectionStopsTheHero) {
    pad->setAxis(SDL_CONTROLLER_AXIS_LEFTX, 32767);
    stepFrames(5);
    ASSERT_EQ(hero().roleState, RoleState::RunningRight);
    const float scroll = battle->field.scrollOffset;
    ASSERT_LT(scroll, 0);
    pad->detach();
    stepFrames(1);
    EXPECT_EQ(hero().roleState, RoleState::Waiting);
    EXPECT_FALSE(hero().isBusy);
    EXPECT_EQ(battle->controls.moveTouchId, -100);
    stepFrames(10);
    EXPECT_EQ(battle->field.scrollOffset, scroll);
}

TEST_F(BattleControllerTest, AControllerPulledOutDoesNotStandAHeroAFingerHolds) {
    holdLeft(kMoveFinger);
    ASSERT_EQ(battle->controls.moveTouchId, kMoveFinger);
    press(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true); // turns the runner, takes nothing
    ASSERT_EQ(hero().roleState, RoleState::RunningRight);
    pad->detach();
    stepFrames(1);
    EXPECT_EQ(hero().roleState, RoleState::RunningRight);
    EXPECT_EQ(battle->controls.moveTouchId, kMoveFinger);
    liftLeft(kMoveFinger);
    EXPECT_EQ(hero().roleState, RoleState::Waiting);
}
