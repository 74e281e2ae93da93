// The hero's creation and its motions other than attacks: waiting, running,
// the hurt reaction and its return to waiting on the ground line, the
// knock-down that stays down, hero 1's anchor shift, the hurt and defeat
// sounds under the sound switch, and the hop along an arc.
#include "engine/actions/Actions.h"
#include "hero_fixture.h"

#include <cmath>

namespace {

// Drives a hero step by step and reads the result from its public fields, its sprite and the
// recorded audio requests. The tests make heroes with makeHero, call an action, step frames at 30
// a second and compare what is shown. Precedence between actions links the cases: a running,
// attacking or fallen hero turns down a new run, while a hurt or a knock-down cuts into an action
// under way. roleState does not tell a hurt or fallen hero, since both leave the earlier code
// standing. The effects switch and the request list outlive a hero, so the sound test sets and
// clears them itself.
class HeroMotionsTest : public HeroTest {
  protected:
    // The effect sounds asked for since the test began.
    static std::vector<std::string> effectsPlayed() {
        // Keeps the order of the requests and drops other kinds, such as music, so a test can
        // compare the whole list: one sound too many fails it just as a missing one does.
        std::vector<std::string> paths;
        for (const auto& r : engine::AudioPlayer::shared().requests())
            if (r.kind == engine::AudioRequest::Kind::PlayEffect) paths.push_back(r.path);
        return paths;
    }
};

} // namespace

TEST_F(HeroMotionsTest, CreationPlacesTheBodyAndItsShadow) {
    auto f = makeHero(1);
    const engine::Size visible = engine::Director::shared().getVisibleSize();
    EXPECT_EQ(f->roleLife, 2000);
    EXPECT_EQ(f->roleMaxLife, 100);
    EXPECT_EQ(f->roleType, 1);
    EXPECT_EQ(f->roleState, RoleState::Waiting);
    EXPECT_FALSE(f->isBusy);
    EXPECT_FLOAT_EQ(f->visibleWidth, visible.width);
    EXPECT_FLOAT_EQ(f->visibleHeight, visible.height);
    EXPECT_FLOAT_EQ(roleVisibleSize.width, visible.width);
    EXPECT_FLOAT_EQ(f->roleX, 0.5f * visible.width);
    EXPECT_FLOAT_EQ(f->roleY, 0.38f * visible.height);
    EXPECT_EQ(f->roleSprite->getParent(), f.get());
    EXPECT_FLOAT_EQ(f->roleSprite->getScale(), 2.5f);
    EXPECT_FALSE(f->roleSprite->isFlippedX());
    EXPECT_EQ(f->roleSprite->getPosition(), (engine::Vec2{f->roleX, f->roleY}));
    EXPECT_EQ(f->roleShadow->getParent(), f.get());
    EXPECT_EQ(f->roleShadow->getLocalZOrder(), -1);
    EXPECT_FLOAT_EQ(f->roleShadow->getScale(), 1.0f);
    EXPECT_FLOAT_EQ(f->roleShadow->getPositionX(), f->roleX);
    // The shadow lies 0.13 of the view height below the body, at 0.38 - 0.13 = 0.25 of it: in a
    // view 640 high the body is at 243.2 and the shadow at 160.
    EXPECT_FLOAT_EQ(f->roleShadow->getPositionY(), f->roleY - 0.13f * visible.height);
}

TEST_F(HeroMotionsTest, RunningRightOrLeftLoopsTheWalkUntilWaiting) {
    struct Case {
        int hero, direction; // hero number, RoleRun's argument
        bool left;           // runs left (mirrored, state 62)
        std::string walk1;   // first walk frame
    };
    // Direction 1 runs right, while 0 and 2 both run left. Hero 3 goes both ways, so the mirroring
    // is seen to follow the direction and not the hero.
    const Case cases[] = {{1, 1, false, "Taluve_Walk_01.png"},
                          {2, 0, true, "Yul_Walk_01.png"},
                          {3, 2, true, "Durno_Walk_01.png"},
                          {3, 1, false, "Durno_Walk_01.png"}};
    for (const Case& c : cases) {
        auto f = makeHero(c.hero);
        f->RoleRun(c.direction);
        EXPECT_EQ(f->roleState, c.left ? RoleState::RunningLeft : RoleState::RunningRight);
        EXPECT_EQ(f->isFaceLeft, c.left);
        EXPECT_EQ(f->roleSprite->isFlippedX(), c.left);
        EXPECT_TRUE(f->isBusy);
        EXPECT_EQ(shown(*f), c.walk1);
        // Running moves nothing by itself and loops for good (six frames, several rounds).
        const engine::Vec2 at = f->roleSprite->getPosition();
        testsupport::stepFrames(90);
        EXPECT_TRUE(f->isBusy);
        EXPECT_EQ(f->roleSprite->getPosition(), at);
        EXPECT_NE(shown(*f).find("_Walk_"), std::string::npos);
        // A second run request while running is refused: the facing stays.
        f->RoleRun(c.left ? 1 : 2);
        // The refused request asked for the opposite side, because a repeat of the current one
        // would look the same whether refused or accepted.
        EXPECT_EQ(f->isFaceLeft, c.left);

        // The walk has no end of its own, so waiting has to be asked for.
        f->RoleToWait();
        EXPECT_FALSE(f->isBusy);
        EXPECT_EQ(f->roleState, RoleState::Waiting);
        EXPECT_NE(shown(*f).find("_Idle_"), std::string::npos);
        EXPECT_EQ(f->roleSprite->isFlippedX(), c.left) << "waiting keeps the facing";
        // Two more seconds show that the idle pictures keep looping and the walk does not come
        // back.
        testsupport::stepFrames(60);
        EXPECT_NE(shown(*f).find("_Idle_"), std::string::npos);
        f->removeFromParent();
    }
}

TEST_F(HeroMotionsTest, RunningIsRefusedDuringAnAttack) {
    auto f = makeHero(1);
    f->RoleFighterAttack3();
    testsupport::stepFrames(2);
    const std::string during = shown(*f);
    // Asks for the left while the hero faces right, so an accepted run would show in the facing,
    // the mirroring, the state and the picture. No frame is stepped between the two readings, so
    // the attack itself cannot change the picture.
    f->RoleRun(2);
    EXPECT_FALSE(f->isFaceLeft);
    EXPECT_FALSE(f->roleSprite->isFlippedX());
    EXPECT_EQ(f->roleState, 3);
    EXPECT_EQ(shown(*f), during);
}

TEST_F(HeroMotionsTest, HurtPlaysOnceThenWaitsAgainOnTheGroundLine) {
    for (int hero = 1; hero <= 3; ++hero) {
        auto f = makeHero(hero);
        // Being busy with a run does not refuse a hurt. The run also gives roleState a value other
        // than Waiting, so the check below can tell that the hurt left it alone.
        f->RoleRun(1);
        f->roleSprite->setPositionY(f->roleY + 40); // a hop left it in the air
        f->RoleBehit();
        EXPECT_TRUE(f->isBusy);
        EXPECT_TRUE(f->isBehit);
        EXPECT_EQ(f->roleState, RoleState::RunningRight) << "a hurt leaves the state code";
        EXPECT_NE(shown(*f).find("_Hurt_01.png"), std::string::npos) << shown(*f);
        // A second blow during the hurt is refused: the animation does not restart.
        testsupport::stepFrames(3);
        // After 3 steps (0.1 s) the second picture is up. A restarted hurt would show _Hurt_01
        // again and need 6 more steps instead of 3.
        const std::string second = shown(*f);
        EXPECT_NE(second.find("_Hurt_02.png"), std::string::npos) << second;
        f->RoleBehit();
        EXPECT_EQ(shown(*f), second);
        // Two frames of 0.1 s: 6 frames from the first blow, 3 left.
        EXPECT_EQ(framesUntilWaiting(*f), 3) << "hero " << hero;
        EXPECT_FALSE(f->isBehit);
        // The hurt began 40 above the line; its end has to bring the body down, or the hero would
        // wait in the air.
        EXPECT_FLOAT_EQ(f->roleSprite->getPositionY(), f->roleY);
        EXPECT_NE(shown(*f).find("_Idle_"), std::string::npos);
        f->removeFromParent();
    }
}

TEST_F(HeroMotionsTest, AHurtDuringAnAttackEndsItAndClearsItsHitFramesAfterwards) {
    auto f = makeHero(1);
    f->RoleFighterAttack3();
    testsupport::stepFrames(3);
    // Has to hold first: with an empty slot here, the clearing checked at the end would prove
    // nothing.
    ASSERT_NE(f->hitSpriteFrames[0], nullptr);
    f->RoleBehit();
    EXPECT_EQ(f->roleState, 3);
    EXPECT_NE(f->hitSpriteFrames[0], nullptr) << "kept until the hurt ends";
    // The hurt's own full length, 2 x 0.1 s; what was left of the attack adds nothing to it.
    EXPECT_EQ(framesUntilWaiting(*f), 6);
    for (const auto& slot : f->hitSpriteFrames)
        EXPECT_EQ(slot, nullptr);
}

TEST_F(HeroMotionsTest, OnlyHeroOneShiftsItsAnchorWhileHurtOrDown) {
    // A picture is placed by its anchor, so 0.55 in place of 0.5 draws it lower by 5% of its
    // height: 10 units for one drawn 200 high.
    const engine::Vec2 centre{0.5f, 0.5f}, low{0.5f, 0.55f};
    for (int hero = 1; hero <= 3; ++hero) {
        const engine::Vec2 shifted = hero == 1 ? low : centre;
        auto f = makeHero(hero);
        f->RoleBehit();
        EXPECT_EQ(f->roleSprite->getAnchorPoint(), shifted) << "hero " << hero;
        // Runs the hurt to its end, where the return to waiting puts the anchor back; a shift left
        // in place would draw the idle pictures too low.
        framesUntilWaiting(*f);
        EXPECT_EQ(f->roleSprite->getAnchorPoint(), centre) << "hero " << hero;
        f->RoleFalldown();
        EXPECT_EQ(f->roleSprite->getAnchorPoint(), shifted) << "hero " << hero;
        testsupport::stepFrames(60);
        EXPECT_EQ(f->roleSprite->getAnchorPoint(), shifted) << "hero " << hero << " stays down";
        f->removeFromParent();
    }
}

TEST_F(HeroMotionsTest, AKnockDownDuringAnyActionStaysDownForGood) {
    // Each hero falls out of a different action: a special attack, an attack and a hurt. The
    // member pointer lets one loop start them all alike.
    struct Case {
        int hero;                      // hero number
        void (RoleFighter::*before)(); // the action running when the hero falls
        std::string lastFrame;         // knock-down frame it stays on
    };
    const Case cases[] = {
        {1, &RoleFighter::RoleFighterSpecialAttack4, "Taluve_KnockDown_06.png"},
        {2, &RoleFighter::RoleFighterAttack2, "Yul_KnockDown_006.png"},
        {3, &RoleFighter::RoleBehit, "Durno_KnockDown_07.png"},
    };
    for (const Case& c : cases) {
        auto f = makeHero(c.hero);
        ((*f).*c.before)();
        // Two steps keep hero 3 inside its 6-step hurt; much later it would be waiting, and the
        // fall would cut nothing off.
        testsupport::stepFrames(2);
        ASSERT_TRUE(f->isBusy);
        // Read once the action has begun, because an attack sets its own code and the knock-down
        // must leave that one standing.
        const int stateBefore = f->roleState;
        f->RoleFalldown();
        EXPECT_TRUE(f->isBusy);
        // 5 s give a leftover callback of the interrupted action, which could set the hero
        // waiting, time to show itself.
        testsupport::stepFrames(150);
        EXPECT_TRUE(f->isBusy) << "hero " << c.hero << " got up";
        EXPECT_EQ(shown(*f), c.lastFrame);
        EXPECT_EQ(f->roleState, stateBefore) << "a knock-down leaves the state code";
        // Down for good: no run, no attack.
        f->RoleRun(1);
        f->RoleFighterAttack1();
        EXPECT_EQ(shown(*f), c.lastFrame);
        f->removeFromParent();
    }
}

TEST_F(HeroMotionsTest, HurtAndDefeatSoundsFollowTheEffectsSwitch) {
    for (bool effectsOn : {true, false}) {
        DateSave::isPlayEffect = effectsOn;
        // Each round starts with an empty list, or the second would also find the sounds of the
        // first.
        engine::AudioPlayer::shared().clearRequests();
        std::vector<std::string> expected;
        for (int hero = 1; hero <= 3; ++hero) {
            auto f = makeHero(hero);
            f->RoleBehit();
            f->RoleBehit(); // refused: no second sound
            framesUntilWaiting(*f);
            f->RoleFalldown();
            // Hero 2 gives sound/role2/role2_behit.mp3, then sound/role2/role2_dead.mp3.
            const std::string dir = "sound/role" + std::to_string(hero) + "/role" + std::to_string(hero);
            expected.push_back(dir + "_behit.mp3");
            expected.push_back(dir + "_dead.mp3");
            f->removeFromParent();
        }
        if (!effectsOn) expected.clear();
        EXPECT_EQ(effectsPlayed(), expected) << "effects " << (effectsOn ? "on" : "off");
    }
    // The loop ended with the switch off. It is a static, so turning it on here serves the check
    // below and also the tests that run later in the same process.
    DateSave::isPlayEffect = true;
    engine::AudioPlayer::shared().clearRequests();
    makeHero(2)->RoleBehit();
    const auto& r = engine::AudioPlayer::shared().requests().back();
    EXPECT_FALSE(r.loop);
    EXPECT_FLOAT_EQ(r.pitch, 1);
    EXPECT_FLOAT_EQ(r.pan, 0);
    EXPECT_FLOAT_EQ(r.gain, 1);
}

TEST_F(HeroMotionsTest, AHopFollowsAnArcPeakingAboveTheStraightLine) {
    auto f = makeHero(1);
    auto stone = engine::Sprite::create("emptySprite.png");
    f->addChild(stone);
    // Both ends are at height 200, so the straight line is level and whatever rises above 200 is
    // the arc's own height.
    const engine::Vec2 from{100, 200}, to{400, 200};
    f->jumpLittleWithParabola(stone, from, to, 120, 0.6f);
    EXPECT_EQ(stone->getPosition(), from);
    float highest = 0;
    // 0.6 s is 18 steps. The twelfth falls on t = 12/18 = 2/3, the top of the curve, at 200 + 53.3
    // = 253.3, so looking once a step does not miss the peak.
    for (int i = 0; i < 18; ++i) {
        testsupport::stepFrames(1);
        highest = std::max(highest, stone->getPositionY());
        EXPECT_GE(stone->getPositionX(), from.x - 0.01f);
        EXPECT_LE(stone->getPositionX(), to.x + 0.01f);
    }
    EXPECT_NEAR(stone->getPositionX(), to.x, 0.01f);
    EXPECT_NEAR(stone->getPositionY(), to.y, 0.01f);
    // Control points `from` and (mid-x, line + 120): the cubic rises
    // 3 (1 - t) t² · 120 above the line, at most 4/9 of it (t = 2/3).
    EXPECT_NEAR(highest, from.y + 120.0f * 4 / 9, 0.5f);
}
