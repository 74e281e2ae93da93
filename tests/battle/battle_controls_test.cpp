// The battle's controls through real touches: the chain of normal attacks and
// its sound, taps refused while the hero is busy, two fingers on the pad and
// the attack picture, sliding from one move picture to the other, lifting the
// move finger while hurt or fallen, and the skill buttons' energy rules and
// effect sprites.
#include "battle_fixture.h"

#include "battle/ProgressView.h"

using namespace engine;
using namespace battletest;
using testsupport::stepFrames;

namespace {

class BattleControlsTest : public BattleTest {
  protected:
    BattleScene* startQuiet(int heroNumber) { return startWithoutEnemies(1, 1, heroNumber); }
    // Steps until the hero waits again; false when he still acts after `limit` frames.
    static bool waitUntilIdle(int limit = 300) {
        for (int i = 0; i < limit; ++i) {
            if (!hero().isBusy && hero().roleState == RoleState::Waiting) return true;
            stepFrames(1);
        }
        return false;
    }
    // The attack sounds asked since the last clear.
    static std::vector<std::string> attackSounds() {
        std::vector<std::string> out;
        for (const auto& path : effectsPlayed())
            if (path.find("_attack_") != std::string::npos) out.push_back(path);
        return out;
    }
};

} // namespace

TEST_F(BattleControlsTest, TheAttackPictureChainsFourAttacksAndOnlyTheFirstSounds) {
    struct Row {
        int hero;
        std::vector<int> states; // roleState right after each of five taps
    };
    // Durno has no fourth attack: his fourth tap plays nothing and ends the chain.
    const Row rows[] = {{1, {1, 2, 3, 4, 1}}, {2, {1, 2, 3, 4, 1}}, {3, {1, 2, 3, 0, 1}}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.hero);
        BattleScene* battle = startQuiet(row.hero);
        AudioPlayer::shared().clearRequests();
        std::vector<int> states;
        for (int tap = 0; tap < 5; ++tap) {
            ASSERT_TRUE(waitUntilIdle());
            press(layer()->controls.btn_attackNormor.get(), kAttackFinger);
            states.push_back(hero().roleState);
            lift(layer()->controls.btn_attackNormor.get(), kAttackFinger);
        }
        EXPECT_EQ(states, row.states);
        EXPECT_EQ(battle->controls.normorAttackStep, 1);
        const std::string sound =
            "sound/role" + std::to_string(row.hero) + "/role" + std::to_string(row.hero) + "_attack_1.mp3";
        EXPECT_EQ(attackSounds(), (std::vector<std::string>{sound, sound}));
    }
}

TEST_F(BattleControlsTest, ATapWhileTheHeroIsBusyNeitherAttacksNorAdvancesTheChain) {
    BattleScene* battle = startQuiet(1);
    tapAttack();
    ASSERT_EQ(hero().roleState, 1);
    ASSERT_TRUE(hero().isBusy);
    tapAttack();
    EXPECT_EQ(hero().roleState, 1);
    EXPECT_EQ(battle->controls.normorAttackStep, 1);
    // Nor does a tap while running.
    ASSERT_TRUE(waitUntilIdle());
    holdRight();
    tapAttack();
    EXPECT_EQ(hero().roleState, RoleState::RunningRight);
    EXPECT_EQ(battle->controls.normorAttackStep, 1);
}

TEST_F(BattleControlsTest, OnlyTheFingerOnTheMovePadStopsTheHero) {
    BattleScene* battle = startQuiet(1);
    holdRight(kMoveFinger);
    EXPECT_EQ(battle->controls.moveTouchId, kMoveFinger);
    EXPECT_EQ(hero().roleState, RoleState::RunningRight);

    tapAttack(kAttackFinger); // refused: the hero runs
    EXPECT_EQ(battle->controls.moveTouchId, kMoveFinger);
    EXPECT_EQ(hero().roleState, RoleState::RunningRight);

    liftRight(kMoveFinger);
    EXPECT_EQ(battle->controls.moveTouchId, -100);
    EXPECT_EQ(hero().roleState, RoleState::Waiting);
    EXPECT_FALSE(hero().isBusy);
}

TEST_F(BattleControlsTest, SlidingOntoTheOtherMovePictureTurnsTheRunningHeroAtOnce) {
    BattleScene* battle = startQuiet(1);
    holdLeft();
    ASSERT_EQ(hero().roleState, RoleState::RunningLeft);
    ASSERT_TRUE(hero().roleSprite->isFlippedX());
    const auto actionsBefore = hero().roleSprite->getNumberOfRunningActions();

    slideOnto(layer()->controls.btn_to_right.get(), kMoveFinger);
    EXPECT_EQ(hero().roleState, RoleState::RunningRight);
    EXPECT_FALSE(hero().isFaceLeft);
    EXPECT_FALSE(hero().roleSprite->isFlippedX());
    EXPECT_TRUE(hero().isBusy);
    EXPECT_EQ(hero().roleSprite->getNumberOfRunningActions(), actionsBefore);

    slideOnto(layer()->controls.btn_to_left.get(), kMoveFinger);
    EXPECT_EQ(hero().roleState, RoleState::RunningLeft);
    EXPECT_TRUE(hero().isFaceLeft);
    EXPECT_TRUE(hero().roleSprite->isFlippedX());

    // Sliding onto the attack picture does not attack.
    slideOnto(layer()->controls.btn_attackNormor.get(), kMoveFinger);
    EXPECT_EQ(hero().roleState, RoleState::RunningLeft);
    EXPECT_EQ(battle->controls.normorAttackStep, 0);

    // The finger lifted away from the pad still stops the hero.
    lift(layer()->controls.btn_attackNormor.get(), kMoveFinger);
    EXPECT_EQ(hero().roleState, RoleState::Waiting);
}

TEST_F(BattleControlsTest, AFingerSlidingOntoThePadStartsARunWhenTheHeroStands) {
    BattleScene* battle = startQuiet(1);
    testsupport::touchBegin({0.5f * w(), 0.5f * h()}, 7);
    EXPECT_EQ(hero().roleState, RoleState::Waiting);
    slideOnto(layer()->controls.btn_to_right.get(), 7);
    EXPECT_EQ(hero().roleState, RoleState::RunningRight);
    EXPECT_EQ(battle->controls.moveTouchId, 7);
    liftRight(7);
    EXPECT_EQ(hero().roleState, RoleState::Waiting);
}

TEST_F(BattleControlsTest, LiftingTheMoveFingerDuringAHurtLetsTheHurtEndByItself) {
    BattleScene* battle = startQuiet(1);
    holdRight();
    hero().RoleBehit(); // an enemy blow staggers the running hero
    ASSERT_TRUE(hero().isBehit);
    liftRight();
    EXPECT_EQ(battle->controls.moveTouchId, -100);
    EXPECT_TRUE(hero().isBehit);
    ASSERT_TRUE(waitUntilIdle());
    EXPECT_FALSE(hero().isBehit);
    // The next blow staggers him again.
    hero().RoleBehit();
    EXPECT_TRUE(hero().isBehit);
}

TEST_F(BattleControlsTest, AFallenHeroStaysDownWhenTheMoveFingerLifts) {
    startQuiet(1);
    holdRight();
    hero().roleLife = 0;
    hero().RoleFalldown();
    liftRight();
    EXPECT_TRUE(hero().isBusy);
    stepFrames(60);
    EXPECT_TRUE(hero().isBusy);
    tapAttack();
    EXPECT_EQ(hero().roleState, RoleState::RunningRight) << "no attack from the floor";
}

TEST_F(BattleControlsTest, SkillButtonsSpendEnergyAndDarkenBelowTheirNeed) {
    struct Row {
        int energy;                // before the press
        int button;                // 1..4
        int left;                  // energy after it
        std::vector<bool> enabled; // the four buttons after it
        bool fires;                // the special starts
    };
    const Row rows[] = {
        {25, 1, 5, {false, false, false, false}, true},  {40, 4, 5, {false, false, false, false}, true},
        {54, 4, 19, {false, false, false, false}, true}, {55, 4, 20, {true, true, true, false}, true},
        {100, 2, 80, {true, true, true, true}, true},    {39, 3, 19, {false, false, false, false}, true},
        {19, 1, 19, {true, true, true, true}, false},    {34, 4, 34, {true, true, true, true}, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("energy " + std::to_string(row.energy) + " skill " + std::to_string(row.button));
        startQuiet(1);
        hero().roleEnergy = row.energy;
        press(skill(row.button), kButtonFinger);
        EXPECT_EQ(hero().roleEnergy, row.left);
        EXPECT_FLOAT_EQ(layer()->controls.blueEnegy_pProgressView->getCurrentProgress(),
                        row.fires ? row.left : 100);
        EXPECT_EQ(skillsEnabled(), row.enabled);
        EXPECT_EQ(hero().roleState,
                  row.fires ? RoleState::SpecialAttack1 + row.button - 1 : RoleState::Waiting);
        lift(skill(row.button), kButtonFinger);
    }
}

TEST_F(BattleControlsTest, ADarkSkillButtonIgnoresItsPressAndABusyHeroSpendsNothing) {
    startQuiet(1);
    hero().roleEnergy = 25;
    pressSkill(1);
    ASSERT_EQ(hero().roleEnergy, 5);
    ASSERT_TRUE(waitUntilIdle());
    hero().roleEnergy = 60; // energy back, but no kill has lit the buttons
    pressSkill(2);
    EXPECT_EQ(hero().roleEnergy, 60);
    EXPECT_EQ(hero().roleState, RoleState::Waiting);

    startQuiet(1);
    tapAttack();
    pressSkill(1);
    EXPECT_EQ(hero().roleEnergy, 100);
    EXPECT_EQ(hero().roleState, 1);
}

TEST_F(BattleControlsTest, EverySpecialWithAnEffectShowsItsEffectSprite) {
    struct Row {
        int hero, button;
        bool effect; // an effect sprite joins the hero, or his body in front of it
    };
    // The hero's children and his body's in front of it (a special's light
    // stands behind the body: it is no effect sprite).
    auto sprites = [] {
        std::size_t n = hero().getChildrenCount();
        for (const auto& child : hero().roleSprite->getChildren())
            if (child->getLocalZOrder() >= 0) ++n;
        return n;
    };
    // Yul's second special and Durno's fourth have effects; no other special does.
    const Row rows[] = {{1, 1, false}, {1, 2, false}, {1, 4, false}, {2, 2, true},
                        {2, 4, false}, {3, 2, false}, {3, 4, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE("hero " + std::to_string(row.hero) + " skill " + std::to_string(row.button));
        startQuiet(row.hero);
        const std::size_t before = sprites();
        press(skill(row.button), kButtonFinger);
        EXPECT_EQ(sprites(), before + (row.effect ? 1 : 0));
        lift(skill(row.button), kButtonFinger);
    }
}
