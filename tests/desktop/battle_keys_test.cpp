// A battle played with the keyboard, through real SDL key events: holding a
// direction runs and scrolls, letting go stands, the other direction turns a
// running hero at once; the attack keys chain the four attacks; each skill
// key fires its special for its energy and a dark button refuses its key;
// Escape and P pause, and the pause dialog is closed by its back key or by
// confirming "RESUME"; the keyboard and a finger hold the move pad by the
// same rule; the window losing the focus pauses.
#include "battle/battle_fixture.h"

#include "battle/BattleKeys.h"
#include "battle/ProgressView.h"
#include "engine/ui/FocusRing.h"
#include "fighters/Coin.h"
#include "support/InputKit.h"

using namespace engine;
using namespace battletest;
using testsupport::holdKey;
using testsupport::releaseKey;
using testsupport::stepFrames;
using testsupport::tapKey;

namespace {

class BattleKeysTest : public BattleTest {
  protected:
    void SetUp() override {
        BattleTest::SetUp();
        FocusRing::shared().reset();
    }
    BattleScene* startQuiet(int heroNumber = 1, const Stored& extra = {}) {
        BattleScene* battle = startBattle(1, 1, heroNumber, extra);
        clearEnemies();
        return battle;
    }
    // Steps until the hero waits again; false when he still acts after `limit` frames.
    static bool waitUntilIdle(int limit = 300) {
        for (int i = 0; i < limit; ++i) {
            if (!hero().isBusy && hero().roleState == RoleState::Waiting) return true;
            stepFrames(1);
        }
        return false;
    }
    static bool paused() { return layer()->battleEnd.isStopped && layer()->battleEnd.gamePasue != nullptr; }
};

} // namespace

TEST_F(BattleKeysTest, HoldingADirectionRunsAndScrollsAndLettingGoStands) {
    for (SDL_Scancode key : {SDL_SCANCODE_RIGHT, SDL_SCANCODE_D}) {
        SCOPED_TRACE(SDL_GetScancodeName(key));
        BattleScene* battle = startQuiet();
        const float startX = heroX();
        holdKey(key);
        EXPECT_EQ(hero().roleState, RoleState::RunningRight);
        EXPECT_EQ(battle->controls.moveTouchId, battleKeys::kKeyboardHolder);
        // The hero starts at the middle: the field scrolls under him.
        stepFrames(30);
        EXPECT_LT(battle->field.scrollOffset, 0);
        EXPECT_NEAR(heroX(), startX, 1);
        releaseKey(key);
        EXPECT_EQ(hero().roleState, RoleState::Waiting);
        EXPECT_EQ(battle->controls.moveTouchId, -100);
        const float stoppedAt = battle->field.scrollOffset;
        stepFrames(10);
        EXPECT_EQ(battle->field.scrollOffset, stoppedAt);
    }
    // Left walks the hero away from the middle (the field is at its left end).
    startQuiet();
    const float startX = heroX();
    holdKey(SDL_SCANCODE_A);
    stepFrames(10);
    EXPECT_EQ(hero().roleState, RoleState::RunningLeft);
    EXPECT_LT(heroX(), startX);
    releaseKey(SDL_SCANCODE_A);
}

TEST_F(BattleKeysTest, TheOtherDirectionTurnsARunningHeroAtOnceAndLettingGoTurnsBack) {
    BattleScene* battle = startQuiet();
    holdKey(SDL_SCANCODE_LEFT);
    ASSERT_EQ(hero().roleState, RoleState::RunningLeft);
    const auto actionsBefore = hero().roleSprite->getNumberOfRunningActions();
    holdKey(SDL_SCANCODE_RIGHT);
    EXPECT_EQ(hero().roleState, RoleState::RunningRight);
    EXPECT_FALSE(hero().roleSprite->isFlippedX());
    // No new run animation: the one running goes on.
    EXPECT_EQ(hero().roleSprite->getNumberOfRunningActions(), actionsBefore);
    releaseKey(SDL_SCANCODE_RIGHT);
    EXPECT_EQ(hero().roleState, RoleState::RunningLeft);
    EXPECT_TRUE(hero().roleSprite->isFlippedX());
    releaseKey(SDL_SCANCODE_LEFT);
    EXPECT_EQ(hero().roleState, RoleState::Waiting);
    EXPECT_EQ(battle->controls.moveTouchId, -100);
}

TEST_F(BattleKeysTest, TheAttackKeysChainFourAttacksAndOnlyTheFirstSounds) {
    BattleScene* battle = startQuiet();
    AudioPlayer::shared().clearRequests();
    std::vector<int> states;
    for (SDL_Scancode key :
         {SDL_SCANCODE_J, SDL_SCANCODE_SPACE, SDL_SCANCODE_J, SDL_SCANCODE_SPACE, SDL_SCANCODE_J}) {
        ASSERT_TRUE(waitUntilIdle());
        testsupport::pushKey(key, true);
        stepFrames(1);
        states.push_back(hero().roleState);
        // A key held down repeating is still one press.
        testsupport::pushKey(key, true, KMOD_NONE, true);
        stepFrames(1);
        releaseKey(key);
    }
    EXPECT_EQ(states, (std::vector<int>{1, 2, 3, 4, 1}));
    EXPECT_EQ(battle->controls.normorAttackStep, 1);
    EXPECT_EQ(countEffect("sound/role1/role1_attack_1.mp3"), 2);
    // A press while the hero is busy neither attacks nor moves the chain on.
    tapKey(SDL_SCANCODE_J);
    EXPECT_EQ(hero().roleState, 1);
    EXPECT_EQ(battle->controls.normorAttackStep, 1);
}

TEST_F(BattleKeysTest, ADirectionHeldThroughAnAttackRunsOnOnceTheHeroIsFree) {
    startQuiet();
    tapKey(SDL_SCANCODE_J);
    ASSERT_TRUE(hero().isBusy);
    holdKey(SDL_SCANCODE_RIGHT); // refused: the hero attacks
    EXPECT_EQ(hero().roleState, RoleState::NormalAttack1);
    ASSERT_TRUE(waitUntilIdle() || hero().roleState == RoleState::RunningRight);
    stepFrames(2);
    EXPECT_EQ(hero().roleState, RoleState::RunningRight);
    releaseKey(SDL_SCANCODE_RIGHT);
    EXPECT_EQ(hero().roleState, RoleState::Waiting);
}

TEST_F(BattleKeysTest, EachSkillKeyFiresItsSpecialForItsEnergy) {
    struct Row {
        SDL_Scancode key;
        int special;     // roleState of the special
        int energyAfter; // from 100
    };
    const Row rows[] = {
        {SDL_SCANCODE_K, RoleState::SpecialAttack1, 80},
        {SDL_SCANCODE_L, RoleState::SpecialAttack1 + 1, 80},
        {SDL_SCANCODE_U, RoleState::SpecialAttack1 + 2, 80},
        {SDL_SCANCODE_I, RoleState::SpecialAttack1 + 3, 65},
        {SDL_SCANCODE_1, RoleState::SpecialAttack1, 80},
        {SDL_SCANCODE_4, RoleState::SpecialAttack1 + 3, 65},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(SDL_GetScancodeName(row.key));
        startQuiet();
        holdKey(row.key);
        EXPECT_EQ(hero().roleState, row.special);
        EXPECT_EQ(hero().roleEnergy, row.energyAfter);
        EXPECT_FLOAT_EQ(layer()->controls.blueEnegy_pProgressView->getCurrentProgress(),
                        static_cast<float>(row.energyAfter));
        releaseKey(row.key);
    }
}

TEST_F(BattleKeysTest, ADarkSkillButtonRefusesItsKeyAsItRefusesAFinger) {
    startQuiet();
    // 25 energy: skill 1 leaves 5 and darkens every button.
    hero().roleEnergy = 25;
    tapKey(SDL_SCANCODE_K);
    ASSERT_EQ(hero().roleEnergy, 5);
    ASSERT_FALSE(skill(2)->isEnabled());
    ASSERT_TRUE(waitUntilIdle());
    // Energy enough for skill 2 again, but its button is still dark.
    hero().roleEnergy = 40;
    tapKey(SDL_SCANCODE_L);
    EXPECT_EQ(hero().roleEnergy, 40);
    EXPECT_EQ(hero().roleState, RoleState::Waiting);
}

TEST_F(BattleKeysTest, EscapeOrPPausesAndTheBackKeyOrConfirmingResumeResumes) {
    struct Row {
        SDL_Scancode pause;  // opens the pause dialog
        SDL_Scancode resume; // closes it
    };
    const Row rows[] = {{SDL_SCANCODE_ESCAPE, SDL_SCANCODE_ESCAPE},
                        {SDL_SCANCODE_P, SDL_SCANCODE_P},
                        {SDL_SCANCODE_P, SDL_SCANCODE_BACKSPACE},
                        {SDL_SCANCODE_ESCAPE, SDL_SCANCODE_RETURN}}; // the ring starts on "RESUME"
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(SDL_GetScancodeName(row.pause)) + " / " + SDL_GetScancodeName(row.resume));
        BattleScene* battle = startQuiet();
        tapKey(row.pause);
        ASSERT_TRUE(paused());
        EXPECT_FALSE(battle->isUpdateScheduled());
        // Pausing twice opens one dialog.
        EXPECT_EQ(layerPictures("result_pasue.png").size(), 1u);
        // While paused the attack key does not attack: the keys work the dialog.
        tapKey(SDL_SCANCODE_J);
        EXPECT_EQ(hero().roleState, RoleState::Waiting);
        tapKey(row.resume);
        EXPECT_FALSE(battle->battleEnd.isStopped);
        EXPECT_EQ(layer()->battleEnd.gamePasue, nullptr);
        EXPECT_TRUE(battle->isUpdateScheduled());
    }
}

TEST_F(BattleKeysTest, TheKeyboardAndAFingerHoldTheMovePadByOneRule) {
    BattleScene* battle = startQuiet();
    holdRight(kMoveFinger);
    ASSERT_EQ(battle->controls.moveTouchId, kMoveFinger);
    // The key cannot take a pad the finger holds; it only turns the runner.
    holdKey(SDL_SCANCODE_LEFT);
    EXPECT_EQ(battle->controls.moveTouchId, kMoveFinger);
    EXPECT_EQ(hero().roleState, RoleState::RunningLeft);
    // Letting go of the key does not stand a hero the finger holds...
    releaseKey(SDL_SCANCODE_LEFT);
    EXPECT_EQ(hero().roleState, RoleState::RunningLeft);
    // ...lifting the finger does.
    liftRight(kMoveFinger);
    EXPECT_EQ(hero().roleState, RoleState::Waiting);
    EXPECT_EQ(battle->controls.moveTouchId, -100);
}

TEST_F(BattleKeysTest, LosingTheWindowFocusPausesARunningBattleAndOnlyThat) {
    BattleScene* battle = startQuiet();
    AudioPlayer::shared().clearRequests();
    testsupport::pushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    stepFrames(1);
    EXPECT_TRUE(paused());
    // A second loss while paused opens no second dialog.
    testsupport::pushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    stepFrames(1);
    EXPECT_EQ(layerPictures("result_pasue.png").size(), 1u);
    tapKey(SDL_SCANCODE_ESCAPE);
    EXPECT_FALSE(battle->battleEnd.isStopped);
}

TEST_F(BattleKeysTest, LettingGoOfADirectionWhilePausedStandsTheHeroAsALiftedFingerDoes) {
    BattleScene* battle = startQuiet();
    holdKey(SDL_SCANCODE_RIGHT);
    tapKey(SDL_SCANCODE_P);
    ASSERT_TRUE(paused());
    releaseKey(SDL_SCANCODE_RIGHT);
    EXPECT_EQ(hero().roleState, RoleState::Waiting);
    EXPECT_EQ(battle->controls.moveTouchId, -100);
}

TEST_F(BattleKeysTest, AfterAWinADirectionStillWalksTheHeroOverTheCoinsLeftAndWalksTheDialog) {
    startQuiet();
    // A coin still in its arc at the victory waits to be walked over.
    layer()->coinField.addCoin(200, 0.38f * h(), 200 - layer()->field.scrollOffset, 0.38f * h(), 1);
    layer()->battleEnd.victoryStep();
    ASSERT_TRUE(layer()->battleEnd.isStopped);
    stepFrames(10); // it lands
    ASSERT_EQ(layer()->coinField.coinList.size(), 1u);
    ASSERT_TRUE(layer()->coinField.coinList[0]->canCollect);

    const float x = heroX();
    holdKey(SDL_SCANCODE_LEFT);
    EXPECT_EQ(hero().roleState, RoleState::RunningLeft);
    // The same key walked the dialog: the ring shows on one of its buttons.
    auto* focused = dynamic_cast<Button*>(FocusRing::shared().focused(scene.get()));
    ASSERT_NE(focused, nullptr);
    EXPECT_TRUE(focused->getTitleText() == "UPGRADE" || focused->getTitleText() == "CONTINUE");
    EXPECT_TRUE(FocusRing::shared().isShown());
    for (int i = 0; i < 300 && !layer()->coinField.coinList.empty(); ++i)
        stepFrames(1);
    EXPECT_TRUE(layer()->coinField.coinList.empty());
    EXPECT_LT(heroX(), x);
    releaseKey(SDL_SCANCODE_LEFT);
    EXPECT_EQ(hero().roleState, RoleState::Waiting);
    // The last coin counted, the field stops; a direction then only walks the dialog.
    EXPECT_FALSE(layer()->isUpdateScheduled());
    holdKey(SDL_SCANCODE_RIGHT);
    EXPECT_EQ(hero().roleState, RoleState::Waiting);
    releaseKey(SDL_SCANCODE_RIGHT);
}
