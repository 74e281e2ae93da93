// The hero's normal and special attacks on the generated sheets: the frames
// each plays and its length at 30 frames a second, the hit-frame slots (first
// match only, the frames on display at which a blow lands), refusals while an
// action runs, Durno's missing fourth attack, Yul's lunges, the two effect
// sprites, and a frame missing from a sheet (blank but still a hit frame).
#include "hero_fixture.h"

#include <cmath>
#include <deque>

namespace {

using Move = void (RoleFighter::*)();

// Both tables are indexed by attack number minus one, so their order must stay 1 to 4; start()
// relies on that to turn an AttackRef into a method call.
const Move kNormal[4] = {&RoleFighter::RoleFighterAttack1, &RoleFighter::RoleFighterAttack2,
                         &RoleFighter::RoleFighterAttack3, &RoleFighter::RoleFighterAttack4};
const Move kSpecial[4] = {&RoleFighter::RoleFighterSpecialAttack1, &RoleFighter::RoleFighterSpecialAttack2,
                          &RoleFighter::RoleFighterSpecialAttack3, &RoleFighter::RoleFighterSpecialAttack4};

// An attack of a hero: normal 1..4 or special 1..4.
struct AttackRef {
    int hero;     // hero number
    bool special; // a special attack (else normal)
    int n;        // 1..4
};

// Gives failure messages a readable label, since the cases are looped over within one test: {2,
// true, 3} becomes "hero 2 special 3".
std::string describe(const AttackRef& a) {
    return "hero " + std::to_string(a.hero) + (a.special ? " special " : " attack ") + std::to_string(a.n);
}

// Picks the table by kind and calls entry n - 1, so n must lie in 1..4; nothing here checks it.
// The call goes through the fighter's public method and is therefore subject to its busy refusal:
// on a hero in the middle of an action it would change nothing.
void start(RoleFighter& f, const AttackRef& a) {
    (f.*(a.special ? kSpecial : kNormal)[a.n - 1])();
}

// The names "<prefix><first>" .. "<prefix><last>" with the body rule.
std::vector<std::string> bodyNames(const std::string& prefix, int first, int last) {
    std::vector<std::string> names;
    // Both ends are included, and a first greater than last yields an empty list.
    for (int n = first; n <= last; ++n) {
        char digits[16];
        // Numbers up to 9 get one leading zero, larger ones none. Yul's prefixes already end in a
        // 0, so 8 becomes "Yul_NAttack_008.png" and 15 becomes "Yul_NAttack_015.png". Frame 0
        // comes out as "00", which Yul's fourth attack needs.
        std::snprintf(digits, sizeof digits, n <= 9 ? "0%d" : "%d", n);
        names.push_back(prefix + digits + ".png");
    }
    return names;
}

// Sixteen slot names: the given ones first, the rest empty.
std::vector<std::string> slots(std::vector<std::string> named) {
    // resize pads with empty strings, but it would also silently drop names beyond kHitSlots, so
    // an expected list must not be longer than that.
    named.resize(RoleFighter::kHitSlots);
    return named;
}

class HeroAttacksTest : public HeroTest {
  protected:
    // The effect sprite the fighter holds besides its body and shadow, or the
    // one his body holds in front of it (an effect drawn over his blow; a
    // special's light stands behind it); null when none.
    static std::shared_ptr<engine::Sprite> effectOf(const RoleFighter& f) {
        for (const auto& child : f.getChildren())
            if (child != f.roleSprite && child != f.roleShadow)
                return std::dynamic_pointer_cast<engine::Sprite>(child);
        if (f.roleSprite)
            for (const auto& child : f.roleSprite->getChildren())
                if (child->getLocalZOrder() >= 0) return std::dynamic_pointer_cast<engine::Sprite>(child);
        return nullptr;
    }
    static std::string frameName(const std::shared_ptr<engine::Sprite>& s) {
        return s ? fightertest::shownFrame(*s) : "";
    }
};

} // namespace

TEST_F(HeroAttacksTest, EachAttackPlaysItsFramesForItsLength) {
    struct Case {
        AttackRef attack;   // which attack
        std::string prefix; // body prefix
        int first, last;    // frame range
        // Picture count times picture time times 30. Taluve's third attack shows 6..12, seven
        // pictures of 0.1 s, so 7 * 3 = 21. Yul's fourth shows 0..11, twelve pictures in 18
        // frames, which is 0.05 s or one and a half frames each.
        int frames30;       // length in frames at 30 a second
    };
    const Case cases[] = {
        {{1, false, 1}, "Taluve_NAttack_", 1, 2, 6},   {{1, false, 2}, "Taluve_NAttack_", 3, 5, 9},
        {{1, false, 3}, "Taluve_NAttack_", 6, 12, 21}, {{1, false, 4}, "Taluve_NAttack_", 9, 12, 6},
        {{1, true, 1}, "Taluve_Skill04_", 1, 18, 54},  {{1, true, 2}, "Taluve_Skill02_", 1, 8, 24},
        {{1, true, 3}, "Taluve_Skill03_", 1, 14, 42},  {{1, true, 4}, "Taluve_Skill05_", 1, 43, 129},
        {{2, false, 1}, "Yul_NAttack_0", 1, 3, 9},     {{2, false, 2}, "Yul_NAttack_0", 4, 6, 9},
        {{2, false, 3}, "Yul_NAttack_0", 8, 15, 24},   {{2, false, 4}, "bolvanto_normalAttack4_", 0, 11, 18},
        {{2, true, 1}, "Yul_Skill01_0", 1, 13, 39},    {{2, true, 2}, "Yul_Skill02_0", 1, 9, 27},
        {{2, true, 3}, "Yul_Skill03_0", 1, 22, 66},    {{2, true, 4}, "Yul_Skill05_0", 1, 8, 24},
        {{3, false, 1}, "Durno_NAttack_", 1, 4, 12},   {{3, false, 2}, "Durno_NAttack_", 5, 8, 12},
        {{3, false, 3}, "Durno_NAttack_", 9, 14, 18},  {{3, true, 1}, "Durno_Skill01_", 1, 6, 18},
        {{3, true, 2}, "Durno_Skill02_", 2, 5, 6},     {{3, true, 3}, "Durno_Skill03_", 1, 4, 12},
        {{3, true, 4}, "Durno_Skill06_", 1, 10, 30},
    };
    for (const Case& c : cases) {
        // Each case gets a new hero, which starts idle and facing right, and removes it at the
        // end, so no state or running action carries over to the next case.
        auto f = makeHero(c.attack.hero);
        start(*f, c.attack);
        // Normal attacks use state codes 1..4 and specials 5..8: special 2 gives 4 + 2 = 6.
        EXPECT_EQ(f->roleState, (c.attack.special ? 4 : 0) + c.attack.n) << describe(c.attack);
        EXPECT_TRUE(f->isBusy);
        int taken = 0;
        // The recording holds one entry per picture, not per simulated frame, while taken counts
        // the simulated frames. Taluve's first attack gives two names and taken = 6. Checking both
        // catches a wrong picture range as well as a wrong delay.
        const auto seen = recordUntilWaiting(*f, &taken);
        std::vector<std::string> names;
        for (const auto& s : seen)
            names.push_back(s.name);
        EXPECT_EQ(names, bodyNames(c.prefix, c.first, c.last)) << describe(c.attack);
        EXPECT_EQ(taken, c.frames30) << describe(c.attack);
        // RoleAttackEnd: slots cleared, waiting on the ground line.
        EXPECT_EQ(hitSlotNames(*f), slots({})) << describe(c.attack);
        EXPECT_FLOAT_EQ(f->roleSprite->getPositionY(), f->roleY);
        EXPECT_NE(shown(*f).find("_Idle_"), std::string::npos);
        f->removeFromParent();
    }
}

// Slot k belongs to entry k of the attack's hit-frame list. Each picture of the attack goes into
// the first slot whose entry carries its number. For Yul's third attack the list starts 8, 8, 11:
// picture 8 fills slot 0, slot 1 stays empty, and 11 goes to slot 2. Entries outside the picture
// range leave their slots empty as well.
TEST_F(HeroAttacksTest, HitSlotsTakeTheFirstMatchingEntryOnly) {
    struct Case {
        AttackRef attack;              // which attack
        std::vector<std::string> hits; // expected slot names from slot 0 ("" empty)
    };
    const Case cases[] = {
        // hit frames 1, 2, 2: the second 2 fills nothing
        {{1, false, 1}, {"Taluve_NAttack_01.png", "Taluve_NAttack_02.png"}},
        // hit frames 3, 5, 8, 9, 10, 11 over frames 9..12
        {{1, false, 4},
         {"", "", "", "Taluve_NAttack_09.png", "Taluve_NAttack_10.png", "Taluve_NAttack_11.png"}},
        // hit frames 1, 2, 3, 4, 5, 5
        {{2, true, 1},
         {"Yul_Skill01_001.png", "Yul_Skill01_002.png", "Yul_Skill01_003.png", "Yul_Skill01_004.png",
          "Yul_Skill01_005.png", ""}},
        // hit frames 8, 8, 11, 12, 13, 15
        {{2, false, 3},
         {"Yul_NAttack_008.png", "", "Yul_NAttack_011.png", "Yul_NAttack_012.png", "Yul_NAttack_013.png",
          "Yul_NAttack_015.png"}},
        {{2, false, 4},
         {"bolvanto_normalAttack4_02.png", "bolvanto_normalAttack4_03.png", "bolvanto_normalAttack4_05.png",
          "bolvanto_normalAttack4_06.png", "bolvanto_normalAttack4_07.png", "bolvanto_normalAttack4_08.png"}},
        {{1, true, 4},
         {"Taluve_Skill05_02.png", "Taluve_Skill05_05.png", "Taluve_Skill05_06.png", "Taluve_Skill05_08.png",
          "Taluve_Skill05_12.png", "Taluve_Skill05_15.png", "Taluve_Skill05_16.png", "Taluve_Skill05_18.png",
          "Taluve_Skill05_21.png", "Taluve_Skill05_26.png", "Taluve_Skill05_28.png", "Taluve_Skill05_31.png",
          "Taluve_Skill05_36.png", "Taluve_Skill05_38.png", "Taluve_Skill05_41.png",
          "Taluve_Skill05_43.png"}},
        // frames 1..14: hit frames from 15 on fill nothing
        {{1, true, 3},
         {"Taluve_Skill03_06.png", "Taluve_Skill03_08.png", "Taluve_Skill03_09.png", "Taluve_Skill03_11.png",
          "Taluve_Skill03_12.png", "Taluve_Skill03_13.png"}},
        // frames 2..5, hit frames 2..7
        {{3, true, 2},
         {"Durno_Skill02_02.png", "Durno_Skill02_03.png", "Durno_Skill02_04.png", "Durno_Skill02_05.png"}},
    };
    for (const Case& c : cases) {
        auto f = makeHero(c.attack.hero);
        start(*f, c.attack);
        // No frame is stepped between start and this comparison, so the attack call itself must
        // have filled the slots. Waiting until the end would be too late, because the end of the
        // attack clears them.
        EXPECT_EQ(hitSlotNames(*f), slots(c.hits)) << describe(c.attack);
        // The slots hold the cache's own frames, the very objects the body shows.
        for (const auto& frame : f->hitSpriteFrames) {
            if (frame) {
                EXPECT_EQ(frame, frameNamed(frame->getName()));
            }
        }
        f->removeFromParent();
    }
}

TEST_F(HeroAttacksTest, ABlowLandsExactlyWhileAHitFrameIsOnDisplay) {
    struct Case {
        AttackRef attack;                      // which attack
        // The index counts pictures from the start of the attack, not their file numbers. Yul's
        // third attack starts at 008, so picture 11 has index 3 and lands through slot 2; pictures
        // 9, 10 and 14 (indices 1, 2 and 6) are absent because they must not land.
        std::vector<std::pair<int, int>> hits; // (index into the shown frames, slot) at which it lands
    };
    const Case cases[] = {
        // Taluve's attack 4 shows 09..12 and lands on 09, 10, 11 only.
        {{1, false, 4}, {{0, 3}, {1, 4}, {2, 5}}},
        // attack 1 shows 01, 02: slot 0 then slot 1
        {{1, false, 1}, {{0, 0}, {1, 1}}},
        // Yul's special 1: frames 1..5 in slots 0..4, the rest never lands
        {{2, true, 1}, {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}}},
        // Yul's attack 3 shows 008..015: 8 in slot 0, 11, 12, 13 in 2..4, 15 in 5
        {{2, false, 3}, {{0, 0}, {3, 2}, {4, 3}, {5, 4}, {7, 5}}},
    };
    for (const Case& c : cases) {
        auto f = makeHero(c.attack.hero);
        start(*f, c.attack);
        const auto seen = recordUntilWaiting(*f);
        std::vector<std::pair<int, int>> landed;
        // A hitSlot below zero marks a picture that lands no blow. The collected list is compared
        // as a whole, so a surplus landing fails the test just as a missing one does.
        for (std::size_t i = 0; i < seen.size(); ++i)
            if (seen[i].hitSlot >= 0) landed.emplace_back(static_cast<int>(i), seen[i].hitSlot);
        EXPECT_EQ(landed, c.hits) << describe(c.attack);
        f->removeFromParent();
    }
}

TEST_F(HeroAttacksTest, AnAttackCutShortLeavesNoHitFramesToTheNextOne) {
    // Taluve's fourth special fills all sixteen slots; a release of the move
    // pad (RoleToWait) cuts it before RoleAttackEnd could clear them.
    auto f = makeHero(1);
    f->RoleFighterSpecialAttack4();
    testsupport::stepFrames(3);
    // Makes sure the last slot really is occupied before the cut; otherwise the check for
    // leftovers below would pass without proving anything.
    ASSERT_NE(f->hitSpriteFrames[15], nullptr);
    f->RoleToWait();
    f->RoleFighterAttack1();
    EXPECT_EQ(f->hitSpriteFrames[0], frameNamed("Taluve_NAttack_01.png"));
    EXPECT_EQ(f->hitSpriteFrames[1], frameNamed("Taluve_NAttack_02.png"));
    // Attack 1 fills only slots 0 and 1, so a frame found from slot 2 on could only come from the
    // interrupted special. The test does not fix whether RoleToWait or the new attack does the
    // clearing, only that it has happened by now.
    for (std::size_t k = 2; k < RoleFighter::kHitSlots; ++k)
        EXPECT_EQ(f->hitSpriteFrames[k], nullptr) << "slot " << k;
}

TEST_F(HeroAttacksTest, NewMovesAreRefusedWhileTheHeroIsBusy) {
    struct Busy {
        int hero;                                // hero number
        // A std::function rather than the Move pointer used above, because RoleRun takes a
        // direction and Move fits only methods without arguments.
        std::function<void(RoleFighter&)> begin; // puts the hero into the action
        // A hurt hero is busy yet shows Waiting, so roleState alone does not tell whether a new
        // move will be accepted.
        int state;                               // the state code it shows
    };
    const Busy actions[] = {
        {1, [](RoleFighter& f) { f.RoleFighterAttack3(); }, 3},
        {2, [](RoleFighter& f) { f.RoleFighterSpecialAttack2(); }, 6},
        {3, [](RoleFighter& f) { f.RoleRun(1); }, RoleState::RunningRight},
        {3, [](RoleFighter& f) { f.RoleBehit(); }, RoleState::Waiting},
    };
    const std::pair<const char*, std::function<void(RoleFighter&)>> refused[] = {
        {"attack 1", [](RoleFighter& f) { f.RoleFighterAttack1(); }},
        {"attack 2", [](RoleFighter& f) { f.RoleFighterAttack2(); }},
        {"attack 4", [](RoleFighter& f) { f.RoleFighterAttack4(); }},
        {"special 1", [](RoleFighter& f) { f.RoleFighterSpecialAttack1(); }},
        {"special 3", [](RoleFighter& f) { f.RoleFighterSpecialAttack3(); }},
        {"special 4", [](RoleFighter& f) { f.RoleFighterSpecialAttack4(); }},
        {"run left", [](RoleFighter& f) { f.RoleRun(2); }},
    };
    for (const Busy& b : actions) {
        for (const auto& [what, move] : refused) {
            // Every pairing of action and refused move starts from a new hero, so a move wrongly
            // accepted in one pairing cannot disturb the next.
            auto f = makeHero(b.hero);
            b.begin(*f);
            testsupport::stepFrames(2);
            const auto slotsBefore = hitSlotNames(*f);
            const std::string frameBefore = shown(*f);
            const engine::Vec2 at = f->roleSprite->getPosition();
            // The state, slot, picture and facing checks follow without a step in between, so any
            // difference comes from this call and not from the running action moving on.
            move(*f);
            EXPECT_EQ(f->roleState, b.state) << what << " during hero " << b.hero << "'s action";
            EXPECT_EQ(hitSlotNames(*f), slotsBefore) << what;
            EXPECT_EQ(shown(*f), frameBefore) << what;
            EXPECT_FALSE(f->isFaceLeft) << what;
            // A lunge shows only once time passes. Three frames are enough for Yul's attack 1 to
            // finish its whole step, so a wrongly accepted one would be seen here.
            testsupport::stepFrames(3);
            EXPECT_EQ(f->roleSprite->getPosition(), at) << what << " moved the hero";
            f->removeFromParent();
        }
    }
}

TEST_F(HeroAttacksTest, TheNextAttackOfTheChainStartsOnceTheLastHasEnded) {
    auto f = makeHero(3);
    f->RoleFighterAttack1();
    // Four pictures of three frames each. The follow-up below comes without a further step, so the
    // hero must be free in the very frame in which the first attack ends, and the second must show
    // its first picture at once.
    EXPECT_EQ(framesUntilWaiting(*f), 12);
    f->RoleFighterAttack2();
    EXPECT_EQ(f->roleState, 2);
    EXPECT_EQ(shown(*f), "Durno_NAttack_05.png");
}

TEST_F(HeroAttacksTest, DurnoHasNoFourthAttack) {
    auto f = makeHero(3);
    testsupport::stepFrames(4);
    const std::string idle = shown(*f);
    f->RoleFighterAttack4();
    EXPECT_EQ(f->roleState, RoleState::Waiting);
    EXPECT_FALSE(f->isBusy);
    EXPECT_EQ(shown(*f), idle);
    EXPECT_EQ(hitSlotNames(*f), slots({}));
    // The idle loop goes on untouched (frames of 0.2 s: two more pictures in 12 frames).
    testsupport::stepFrames(12);
    EXPECT_NE(shown(*f), idle);
    EXPECT_NE(shown(*f).find("Durno_Idle_"), std::string::npos);
    // Asking for the effect directly must also add nothing, as the caller may request it
    // separately from the attack.
    f->addAttack4Effect();
    EXPECT_EQ(effectOf(*f), nullptr);
}

TEST_F(HeroAttacksTest, YulLungesTowardsTheFacingSide) {
    struct Case {
        int hero;         // hero number
        bool special;     // special 4 (else attack 1)
        bool faceLeft;    // facing left
        // The sign follows the facing: right is positive, left negative. Zero marks heroes who
        // attack on the spot, which shows that the lunge belongs to Yul alone among the cases.
        float widthShare; // expected move, share of the visible width (0: none)
        int frames30;     // frames until the move is done
    };
    const Case cases[] = {
        {2, false, false, 0.02f, 3}, {2, false, true, -0.02f, 3}, {2, true, false, 0.3f, 12},
        {2, true, true, -0.3f, 12},  {1, false, false, 0, 3},     {3, true, true, 0, 12},
        {1, true, false, 0, 12},
    };
    const float w = engine::Director::shared().getVisibleSize().width;
    for (const Case& c : cases) {
        auto f = makeHero(c.hero);
        if (c.faceLeft) {
            // RoleRun(2) turns the hero left, and RoleToWait then ends the run while keeping the
            // facing. Without the second call the attack would be refused, since a running hero
            // counts as busy.
            f->RoleRun(2);
            f->RoleToWait();
        }
        const engine::Vec2 at = f->roleSprite->getPosition();
        if (c.special)
            f->RoleFighterSpecialAttack4();
        else
            f->RoleFighterAttack1();
        testsupport::stepFrames(1);
        // Only for lunging cases; for the others the position is meant to stay equal.
        if (c.widthShare != 0) {
            EXPECT_NE(f->roleSprite->getPositionX(), at.x) << "moving from the first frame";
        }
        testsupport::stepFrames(c.frames30 - 1);
        EXPECT_NEAR(f->roleSprite->getPositionX(), at.x + c.widthShare * w, 0.01f)
            << "hero " << c.hero << (c.special ? " special 4" : " attack 1")
            << (c.faceLeft ? " left" : " right");
        EXPECT_FLOAT_EQ(f->roleSprite->getPositionY(), at.y);
        // Yul's special 4 lasts 24 frames but its lunge is over after 12. Running on to the end
        // shows that neither the rest of the attack nor the return to waiting pulls the body back.
        framesUntilWaiting(*f);
        EXPECT_NEAR(f->roleSprite->getPositionX(), at.x + c.widthShare * w, 0.01f) << "waiting keeps x";
        f->removeFromParent();
    }
}

TEST_F(HeroAttacksTest, YulsJabStepsPastTheScreenEdgeToo) {
    const float w = engine::Director::shared().getVisibleSize().width;
    auto f = makeHero(2);
    f->RoleRun(2);
    f->RoleToWait();
    // Set after the turn and close to the left edge. The expected x is 5 - 0.02 * w, which is
    // negative for any width above 250, so clamping the body at zero would fail.
    f->roleSprite->setPositionX(5);
    f->RoleFighterAttack1();
    testsupport::stepFrames(3);
    EXPECT_NEAR(f->roleSprite->getPositionX(), 5 - 0.02f * w, 0.01f);
}

TEST_F(HeroAttacksTest, YulsSecondSpecialShowsItsLightningAheadWhileItsBlowLands) {
    for (bool left : {false, true}) {
        auto f = makeHero(2);
        if (left) {
            f->RoleRun(2);
            f->RoleToWait();
        }
        f->RoleFighterSpecialAttack2();
        f->addSpecialAttack2Effect(f->specialEffectScaleOf(2));
        auto effect = effectOf(*f);
        ASSERT_NE(effect, nullptr);
        // Held by his body (so it follows his dash), centred where his blow's
        // box is, at the battle's size and turned with him.
        EXPECT_EQ(effect->getParent(), f->roleSprite.get());
        const engine::Size size = effect->getContentSize();
        const engine::Vec2 centre =
            f->convertToNodeSpace(effect->convertToWorldSpace({0.5f * size.width, 0.5f * size.height}));
        const float ahead =
            static_cast<float>(RoleFighter::kBlowAheadOfBodyWidth) * f->roleSprite->getContentSize().width;
        EXPECT_NEAR(centre.x, f->roleSprite->getPositionX() + (left ? -ahead : ahead), 0.01f);
        EXPECT_NEAR(centre.y, f->roleSprite->getPositionY(), 0.01f);
        EXPECT_FLOAT_EQ(effect->getScale() * f->roleSprite->getScale(), 1);
        EXPECT_EQ(effect->isFlippedX(), left);
        EXPECT_TRUE(f->isBusy);
        // The lightning (frames 20..29) strikes while the blow lands, from
        // 0.2 s (6 frames) to 0.7 s (21 frames); blank before and after it.
        for (int i = 0; i < 45; ++i) {
            if (i == 6) {
                EXPECT_EQ(frameName(effect), "bolvanto_attackMethod2_20_effect.png");
            } else if (i == 20) {
                EXPECT_EQ(frameName(effect), "bolvanto_attackMethod2_29_effect.png");
            } else if (i < 6 || i >= 21) {
                EXPECT_EQ(frameName(effect), "emptySprite.png") << "frame " << i;
            }
            testsupport::stepFrames(1);
            if (i == 26) {
                // The body's special (9 frames of 0.1 s) has ended: the hero is free.
                EXPECT_FALSE(f->isBusy);
                EXPECT_EQ(f->roleState, RoleState::Waiting);
            }
            if (i == 43) {
                EXPECT_EQ(effect->getParent(), f->roleSprite.get()) << "the run still lasts 1.5 s";
            }
        }
        // 1.5 s: the effect has removed itself
        EXPECT_EQ(effect->getParent(), nullptr);
        EXPECT_EQ(effectOf(*f), nullptr);
        f->removeFromParent();
    }
}

TEST_F(HeroAttacksTest, DurnosFourthSpecialEffectSitsUnderHimEitherWay) {
    const float h = engine::Director::shared().getVisibleSize().height;
    for (bool left : {false, true}) {
        auto f = makeHero(3);
        if (left) {
            f->RoleRun(2);
            f->RoleToWait();
        }
        f->RoleFighterSpecialAttack4();
        f->addSpecialAttack4Effect(7.0f); // the argument does not change the scale
        auto effect = effectOf(*f);
        ASSERT_NE(effect, nullptr);
        EXPECT_FLOAT_EQ(effect->getPositionX(), f->roleSprite->getPositionX());
        // The effect sits 0.08 of the visible height below the body and has no sideways offset, so
        // facing changes only its flip.
        EXPECT_NEAR(effect->getPositionY(), f->roleSprite->getPositionY() - 0.08f * h, 0.01f);
        EXPECT_FLOAT_EQ(effect->getScale(), 1.5f);
        EXPECT_EQ(effect->isFlippedX(), left);
        testsupport::stepFrames(5);
        EXPECT_EQ(frameName(effect), "emptySprite.png");
        testsupport::stepFrames(1); // 0.2 s
        EXPECT_EQ(frameName(effect), "quelra_attackMethod4_4_effect.png");
        // 6 + 50 = 56 frames are 1.867 s, which is picture 37 at 0.05 s each. Pictures 0..37 last
        // 38 * 0.05 = 1.9 s, or 57 frames.
        testsupport::stepFrames(50);
        EXPECT_EQ(frameName(effect), "quelra_attackMethod4_37_effect.png");
        testsupport::stepFrames(1); // 1.9 s
        EXPECT_EQ(effect->getParent(), nullptr);
        f->removeFromParent();
    }
}

TEST_F(HeroAttacksTest, AttacksWithoutAnEffectAddNone) {
    for (int hero = 1; hero <= 3; ++hero) {
        auto f = makeHero(hero);
        const std::size_t children = f->getChildrenCount();
        f->addAttack4Effect();
        f->addSpecialAttack1Effect(1);
        // Yul's special 2 and Durno's special 4 are left out because those two do have an effect,
        // as the tests above show.
        if (hero != 2) f->addSpecialAttack2Effect(1);
        if (hero != 3) f->addSpecialAttack4Effect(1);
        EXPECT_EQ(f->getChildrenCount(), children) << "hero " << hero;
        EXPECT_FALSE(f->isBusy) << "hero " << hero;
        f->removeFromParent();
    }
}

// The probe sheet lacks frame 02 (and effect frame 2).
class HeroMissingFrameTest : public HeroAttacksTest {
  protected:
    void SetUp() override {
        HeroAttacksTest::SetUp();
        writeProbeSheet();
    }
    // A copy of hero `hero`'s row played from the sheet `plist` / `png`; the
    // copies live for the whole run, as the catalogue's rows do.
    static HeroRow& rowOnSheet(int hero, const char* plist, const char* png) {
        static std::deque<HeroRow> rows;
        rows.push_back(*findHeroRow(hero));
        rows.back().plist = plist;
        rows.back().png = png;
        return rows.back();
    }
    static HeroAttackRow probeAttack() { return {"Probe_", 1, 3, 0.1f, {2, 3}, {}}; }
};

TEST_F(HeroMissingFrameTest, ASpecialShowsAMissingFrameBlankAndItStillLands) {
    auto f = makeHero(1);
    HeroRow& row = rowOnSheet(1, kProbePlist, kProbePng);
    row.special[0] = probeAttack();
    f->useRow(row);
    f->RoleFighterSpecialAttack1();
    int taken = 0;
    const auto seen = recordUntilWaiting(*f, &taken);
    ASSERT_EQ(seen.size(), 3u) << "the blank frame keeps its beat";
    EXPECT_EQ(seen[0].name, "Probe_01.png");
    EXPECT_EQ(seen[1].name, "emptySprite.png");
    EXPECT_EQ(seen[2].name, "Probe_03.png");
    EXPECT_EQ(taken, 9);
    const auto& blank = seen[1].frame;
    EXPECT_EQ(blank->getRect().size, (engine::Size{2, 2}));
    EXPECT_EQ(blank->getRect().origin, (engine::Vec2{0, 0}));
    ASSERT_NE(blank->getTexture(), nullptr);
    // The blank stood in slot 0 while it was on display; frame 03 in slot 1.
    EXPECT_EQ(seen[0].hitSlot, -1);
    EXPECT_EQ(seen[1].hitSlot, 0);
    EXPECT_EQ(seen[2].hitSlot, 1);
}

TEST_F(HeroMissingFrameTest, AnEffectShowsItsLeadAndItsMissingFramesBlank) {
    auto f = makeHero(1);
    HeroRow& row = rowOnSheet(1, findHeroRow(1)->plist, findHeroRow(1)->png);
    row.specialEffect[0] = {kProbePlist, kProbePng, "Probe_", 1, 3, 0.1f, 0, 0, 0};
    f->useRow(row);
    f->addSpecialAttack1Effect(1);
    auto effect = effectOf(*f);
    ASSERT_NE(effect, nullptr);
    std::vector<std::string> names;
    for (int i = 0; i < 4; ++i) {
        names.push_back(frameName(effect));
        testsupport::stepFrames(3);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"emptySprite.png", "Probe_1_effect.png", "emptySprite.png",
                                               "Probe_3_effect.png"}));
    EXPECT_EQ(effect->getParent(), nullptr) << "removed after 0.4 s";
}

TEST_F(HeroMissingFrameTest, ANormalAttackLeavesAMissingFrameOut) {
    auto f = makeHero(2);
    HeroRow& row = rowOnSheet(2, kProbePlist, kProbePng);
    row.normal[1] = probeAttack();
    f->useRow(row);
    f->RoleFighterAttack2();
    EXPECT_EQ(hitSlotNames(*f), slots({"", "Probe_03.png"}));
    int taken = 0;
    const auto seen = recordUntilWaiting(*f, &taken);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].name, "Probe_01.png");
    EXPECT_EQ(seen[1].name, "Probe_03.png");
    EXPECT_EQ(seen[1].hitSlot, 1);
    EXPECT_EQ(taken, 6);
}

TEST_F(HeroMissingFrameTest, AnAttackWhoseSheetIsMissingStillEndsAndFreesTheHero) {
    auto f = makeHero(1);
    HeroRow& row = rowOnSheet(1, "heroprobe/none.plist", "heroprobe/none.png");
    row.special[1] = {"Nowhere_", 1, 2, 0.1f, {1}, {}};
    row.normal[0] = {"Nowhere_", 1, 2, 0.1f, {1, 2, 2}, {}};
    f->useRow(row);
    f->RoleFighterSpecialAttack2();
    EXPECT_EQ(f->roleState, 6);
    EXPECT_EQ(hitSlotNames(*f)[0], "emptySprite.png") << "blank stand-ins, still a hit frame";
    EXPECT_EQ(framesUntilWaiting(*f), 6);
    f->RoleFighterAttack1();
    EXPECT_EQ(f->roleState, 1);
    EXPECT_EQ(framesUntilWaiting(*f), 1) << "nothing to show: it ends at once";
}
