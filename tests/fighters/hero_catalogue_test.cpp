// The heroes' animation catalogue: frame names, every frame it names present
// in the generated sheets, what an unknown hero gets, effect placement,
// scales and reaches, and the special powers by upgrade level.
#include "fighters/FighterAnimation.h"
#include "hero_fixture.h"

#include <sstream>

namespace {

// Every frame name a fighter's catalogue asks its sheets for, with the sheet.
struct NamedFrame {
    std::string plist; // sheet description file
    std::string png;   // sheet texture
    std::string name;  // frame name
};

std::vector<NamedFrame> catalogueFrames(const RoleFighter& f) {
    std::vector<NamedFrame> out;
    for (const LoopAnimDesc& loop : {f.idleAnim(), f.walkAnim(), f.hurtAnim(), f.knockDownAnim()})
        for (int n = 1; n <= loop.frameCount; ++n)
            out.push_back({loop.plist, loop.png, FrameNames::bodyFrame(loop.framePrefix, n)});
    std::vector<BodyAnimDesc> bodies;
    for (int n = 1; n <= 4; ++n) {
        bodies.push_back(f.normalAttackOf(n).body);
        bodies.push_back(f.specialAttackOf(n).body);
    }
    for (const BodyAnimDesc& body : bodies)
        if (body.lastFrame != 0)
            for (int n = body.firstFrame; n <= body.lastFrame; ++n)
                out.push_back({body.plist, body.png, FrameNames::bodyFrame(body.framePrefix, n)});
    for (int k = 1; k <= 4; ++k)
        if (const SpecialAttackDesc a = f.specialAttackOf(k); a.effect.lastFrame != 0)
            for (int n = a.effect.blankFrames; n <= a.effect.lastFrame; ++n)
                out.push_back(
                    {a.effect.plist, a.effect.png, FrameNames::effectFrame(a.effect.framePrefix, n)});
    return out;
}

// Adds nothing to the base fixture; it only gives these tests a suite name of their own while they
// keep its set-up and restore steps.
class HeroCatalogueTest : public HeroTest {};

} // namespace

// Body names pad the number to two digits, while effect names write it unpadded and end in
// "_effect.png". A prefix that itself ends in 0 therefore yields three digits: "Yul_Idle_0" with 1
// becomes "Yul_Idle_001.png".
TEST(HeroFrameNames, FollowTheTwoDigitAndEffectRules) {
    struct Case {
        std::string prefix; // catalogue prefix
        int number;         // frame number
        bool effect;        // effect naming
        std::string name;   // expected frame name
    };
    // Numbers 9 and 10 of one prefix sit on either side of the point where padding stops, and 0
    // shows that a zero frame is written as 00.
    const Case cases[] = {
        {"Taluve_Idle_", 3, false, "Taluve_Idle_03.png"},
        {"Yul_Idle_0", 1, false, "Yul_Idle_001.png"},
        {"Yul_NAttack_0", 15, false, "Yul_NAttack_015.png"},
        {"bolvanto_normalAttack4_", 0, false, "bolvanto_normalAttack4_00.png"},
        {"Taluve_Skill05_", 43, false, "Taluve_Skill05_43.png"},
        {"Taluve_NAttack_", 9, false, "Taluve_NAttack_09.png"},
        {"Taluve_NAttack_", 10, false, "Taluve_NAttack_10.png"},
        {"bolvanto_attackMethod2_", 7, true, "bolvanto_attackMethod2_7_effect.png"},
        {"quelra_attackMethod4_", 37, true, "quelra_attackMethod4_37_effect.png"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.effect ? FrameNames::effectFrame(c.prefix, c.number)
                           : FrameNames::bodyFrame(c.prefix, c.number),
                  c.name);
}

TEST_F(HeroCatalogueTest, EveryFrameEachHeroNamesIsOnItsSheet) {
    auto& cache = engine::SpriteFrameCache::shared();
    for (int hero = 1; hero <= 3; ++hero) {
        auto f = makeHero(hero);
        const auto frames = catalogueFrames(*f);
        // Guards against an empty or nearly empty list, with which the search below would pass
        // without checking much.
        EXPECT_GT(frames.size(), 50u) << "hero " << hero;
        std::ostringstream missing;
        // Missing names are gathered first and reported together, so one failing run lists all the
        // gaps of a hero instead of one line per frame.
        int missingCount = 0;
        for (const NamedFrame& nf : frames) {
            // The sheet is requested again for each frame, before the lookup, so a repeated
            // request has to succeed too. A sheet that can't be loaded ends the whole test here,
            // as lookups in it would mean nothing.
            ASSERT_TRUE(cache.addSpriteFramesWithFile(nf.plist, nf.png)) << nf.plist;
            if (!cache.findSpriteFrame(nf.name)) {
                missing << " " << nf.name;
                ++missingCount;
            }
        }
        EXPECT_EQ(missingCount, 0) << "hero " << hero << " lacks" << missing.str();
    }
}

TEST_F(HeroCatalogueTest, TheFirstIdleLoopAndTheWaitLoopShowTheIdleFrames) {
    struct Case {
        int hero;                 // hero number
        int framesPerPicture;     // 30 fps frames of one picture of the first loop
        std::string first, later; // idle frame at creation and one picture later
    };
    // The first loop runs at the delay the battle passes (0.1, 0.15, 0.2 s),
    // not at the wait loop's 0.15 s.
    const Case cases[] = {{1, 3, "Taluve_Idle_01.png", "Taluve_Idle_02.png"},
                          {2, 5, "Yul_Idle_001.png", "Yul_Idle_002.png"},
                          {3, 6, "Durno_Idle_01.png", "Durno_Idle_02.png"}};
    // Checking one frame before the change and again at the change pins the delay from both sides.
    // At 30 frames per second 0.1 s is 3 frames and 0.2 s is 6; 0.15 s is 4.5, so the picture is
    // still the first after 4 frames and has changed after 5.
    for (const Case& c : cases) {
        auto f = makeHero(c.hero);
        EXPECT_EQ(shown(*f), c.first) << "hero " << c.hero;
        testsupport::stepFrames(c.framesPerPicture - 1);
        EXPECT_EQ(shown(*f), c.first) << "hero " << c.hero;
        testsupport::stepFrames(1);
        EXPECT_EQ(shown(*f), c.later) << "hero " << c.hero;
    }
}

TEST_F(HeroCatalogueTest, AHeroMadeFromHisRowStandsWhereAskedAndLoopsTheRowsIdleFrames) {
    struct Case {
        int hero;
        const char* prefix;   // the row's idle prefix
        int loopFrames;       // pictures in the first loop (the row's last frame)
        int framesPerPicture; // 30 fps frames of one picture (the row's delay)
    };
    // Hero 2's 5 frames last slightly longer than his 0.15 s picture, but the drift stays harmless
    // over one round: after 20 frames (0.667 s) the 0.6 s loop has restarted and is still within
    // its first picture, which ends at 0.75 s.
    const Case cases[] = {{1, "Taluve_Idle_", 4, 3}, {2, "Yul_Idle_0", 4, 5}, {3, "Durno_Idle_", 6, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hero);
        auto f = createHeroFromCatalogue(c.hero, {300, 200});
        // Fatal on null, because the lines below dereference the fighter.
        ASSERT_NE(f, nullptr);
        scene->addChild(f);
        EXPECT_EQ(f->roleType, c.hero);
        // The place is held by the body sprite, and the y value is kept a second time in roleY, so
        // both are checked.
        EXPECT_EQ(f->roleSprite->getPosition(), engine::Vec2(300, 200));
        EXPECT_FLOAT_EQ(f->roleY, 200);
        // The whole loop, picture by picture, then round again to the first.
        for (int n = 1; n <= c.loopFrames + 1; ++n) {
            // The one extra pass expects picture 1 again; for hero 1 that is the fifth pass, after
            // his 4 pictures.
            const int picture = n > c.loopFrames ? 1 : n;
            EXPECT_EQ(shown(*f), FrameNames::bodyFrame(c.prefix, picture)) << "picture " << n;
            testsupport::stepFrames(c.framesPerPicture);
        }
        f->removeFromParent();
    }
}

TEST_F(HeroCatalogueTest, AHeroMadeAtACallersPaceKeepsTheRowsSheetAndPrefix) {
    // The hero page's stance: frames 1..4 at 0.2 s (6 frames a picture) for every hero.
    for (auto [hero, prefix] : {std::pair{1, "Taluve_Idle_"}, std::pair{3, "Durno_Idle_"}}) {
        SCOPED_TRACE(hero);
        auto f = createHeroFromCatalogue(hero, {480, 320}, {1, 4, 0.2f});
        ASSERT_NE(f, nullptr);
        scene->addChild(f);
        for (int n : {1, 2, 3, 4, 1}) {
            EXPECT_EQ(shown(*f), FrameNames::bodyFrame(prefix, n));
            testsupport::stepFrames(6);
        }
        // The catalogue is the row's all the same.
        EXPECT_EQ(std::string(f->idleAnim().framePrefix), prefix);
        f->removeFromParent();
    }
}

// Covers the numbers on both sides of the rows 1 to 3 and a negative one, with and without a
// caller's pace. The fixture's makeHero relies on this null result to choose its fallback.
TEST_F(HeroCatalogueTest, NoHeroIsMadeForANumberWithoutARow) {
    for (int hero : {0, 4, -1}) {
        EXPECT_EQ(createHeroFromCatalogue(hero, {0, 0}), nullptr);
        EXPECT_EQ(createHeroFromCatalogue(hero, {0, 0}, {1, 4, 0.2f}), nullptr);
    }
}

TEST_F(HeroCatalogueTest, AnUnknownHeroHasAnEmptyCatalogueAndNoMoves) {
    for (int hero : {0, 4, -1, 61}) {
        auto f = makeHero(hero);
        EXPECT_EQ(f->roleType, hero);
        EXPECT_FLOAT_EQ(f->row().normalRange, 0.5f);
        EXPECT_EQ(f->idleAnim().frameCount, 0);
        EXPECT_EQ(f->walkAnim().frameCount, 0);
        for (int n = 1; n <= 4; ++n) {
            const auto k = static_cast<std::size_t>(n - 1);
            EXPECT_EQ(f->normalAttackOf(n).body.lastFrame, 0);
            EXPECT_EQ(f->specialAttackOf(n).body.lastFrame, 0);
            EXPECT_EQ(f->specialEffect(n).lastFrame, 0);
            EXPECT_FLOAT_EQ(f->specialAttackPower[k], 0);
            EXPECT_FLOAT_EQ(f->specialEffectScaleOf(n), 1);
            EXPECT_FLOAT_EQ(f->row().specialRange[k], 0.5f);
        }
        using Move = void (RoleFighter::*)();
        for (Move move : {&RoleFighter::RoleFighterAttack1, &RoleFighter::RoleFighterAttack4,
                          &RoleFighter::RoleFighterSpecialAttack1, &RoleFighter::RoleFighterSpecialAttack4}) {
            ((*f).*move)();
            EXPECT_EQ(f->roleState, RoleState::Waiting) << "hero " << hero;
            EXPECT_FALSE(f->isBusy);
        }
        // Waiting with no idle loop is harmless: nothing to play, nothing breaks.
        f->RoleToWait();
        testsupport::stepFrames(3);
        EXPECT_FALSE(f->isBusy);
        f->removeFromParent();
    }
}

TEST_F(HeroCatalogueTest, ScalesReachesAndFreeHitSlotsPerHero) {
    struct Case {
        int hero;                          // hero number
        std::array<float, 4> effectScale;  // specialEffectScale 1..4
        float normalRange;                 // the row's normal reach
        std::array<float, 4> specialRange; // the row's special reaches 1..4
    };
    const Case cases[] = {
        {1, {1, 1, 0.6f, 1}, 0.5f, {0.5f, 0.5f, 0.5f, 0.5f}},
        {2, {1, 1, 1, 1}, 0.5f, {1, 0.5f, 0.5f, 0.5f}},
        {3, {2, 2.6f, 1, 1.5f}, 0.9f, {1, 1.2f, 0.6f, 0.8f}},
    };
    for (const Case& c : cases) {
        auto f = makeHero(c.hero);
        for (std::size_t k = 0; k < 4; ++k) {
            EXPECT_FLOAT_EQ(f->specialEffectScaleOf(static_cast<int>(k) + 1), c.effectScale[k])
                << "hero " << c.hero << " special " << k + 1;
            EXPECT_FLOAT_EQ(f->row().specialRange[k], c.specialRange[k])
                << "hero " << c.hero << " special " << k + 1;
        }
        EXPECT_FLOAT_EQ(f->row().normalRange, c.normalRange);
    }
    // Free hit entries hold 0, except special attack 3's, which hold -1
    // (Durno's special 3 lists twelve frames).
    auto durno = makeHero(3);
    EXPECT_EQ(durno->specialAttackOf(3).hitFrames[11], 15);
    for (std::size_t k = 12; k < 16; ++k)
        EXPECT_EQ(durno->specialAttackOf(3).hitFrames[k], -1);
    EXPECT_EQ(durno->specialAttackOf(2).hitFrames[6], 0);
    EXPECT_EQ(durno->normalAttackOf(1).hitFrames[3], 0);
}

TEST_F(HeroCatalogueTest, EffectsSitInDesignUnitsOfTheVisibleSize) {
    testsupport::setScreenPixels(1280, 640); // a wider phone: visible width 1280
    auto yul = makeHero(2);
    auto durno = makeHero(3);
    // A row whose effect is moved by shares of the screen (Yul's own stands
    // over his blow's box, with no offset of its own).
    HeroRow shifted = yul->row();
    shifted.specialEffect[1].offsetXOfWidth = 0.09f;
    shifted.specialEffect[1].offsetYOfHeight = 0.05f;
    auto probe = makeHero(2);
    probe->useRow(shifted);
    testsupport::setScreenPixels(960, 640);
    const EffectAnimDesc yulEffect = yul->specialEffect(2);
    EXPECT_EQ(yulEffect.lastFrame, 29);
    EXPECT_EQ(yulEffect.blankFrames, 20);
    EXPECT_TRUE(yul->row().specialEffect[1].overTheBlow);
    EXPECT_FLOAT_EQ(yulEffect.offsetX, 0);
    EXPECT_FLOAT_EQ(yulEffect.offsetY, 0);
    EXPECT_FLOAT_EQ(probe->specialEffect(2).offsetX, 0.09f * 1280);
    EXPECT_FLOAT_EQ(probe->specialEffect(2).offsetY, 0.05f * 640);
    const EffectAnimDesc durnoEffect = durno->specialEffect(4);
    EXPECT_EQ(durnoEffect.lastFrame, 37);
    EXPECT_EQ(durnoEffect.blankFrames, 4);
    EXPECT_FLOAT_EQ(durnoEffect.offsetX, 0);
    EXPECT_FLOAT_EQ(durnoEffect.offsetY, -0.08f * 640);
    // Only these two specials have an effect; no normal attack has one.
    for (int hero = 1; hero <= 3; ++hero) {
        auto f = makeHero(hero);
        for (int n = 1; n <= 4; ++n) {
            EXPECT_EQ(f->normalAttackOf(n).effect.lastFrame, 0);
            const bool inUse = (hero == 2 && n == 2) || (hero == 3 && n == 4);
            EXPECT_EQ(f->specialEffect(n).lastFrame != 0, inUse) << "hero " << hero << " special " << n;
        }
    }
}

TEST_F(HeroCatalogueTest, SpecialPowerFollowsTheStoredUpgradeLevel) {
    // [hero][special][level 1..4]
    const float table[3][4][4] = {
        {{160, 280, 500, 700}, {160, 280, 560, 860}, {500, 600, 860, 960}, {100, 200, 300, 500}},
        {{160, 280, 500, 700}, {160, 280, 560, 760}, {200, 300, 360, 660}, {600, 800, 1060, 1260}},
        {{160, 280, 500, 800}, {160, 280, 560, 960}, {200, 300, 360, 660}, {600, 900, 1560, 1860}},
    };
    // Pointers to the stored levels, in the same hero and special order as the table, so one pair
    // of indexes serves both. The base fixture puts the levels back after the test.
    int* levels[3][4] = {
        {&DateSave::role1_specialAttack_1_level, &DateSave::role1_specialAttack_2_level,
         &DateSave::role1_specialAttack_3_level, &DateSave::role1_specialAttack_4_level},
        {&DateSave::role2_specialAttack_1_level, &DateSave::role2_specialAttack_2_level,
         &DateSave::role2_specialAttack_3_level, &DateSave::role2_specialAttack_4_level},
        {&DateSave::role3_specialAttack_1_level, &DateSave::role3_specialAttack_2_level,
         &DateSave::role3_specialAttack_3_level, &DateSave::role3_specialAttack_4_level},
    };
    for (int hero = 0; hero < 3; ++hero) {
        // Round 1 stores levels 1, 2, 3, 4 for the four specials, round 2 stores 2, 3, 4, 1, and
        // so on, so after four rounds each special has been tried at each level.
        for (int level = 1; level <= 4; ++level) {
            // Each special at its own level, so a mixed-up column shows.
            for (int k = 0; k < 4; ++k)
                *levels[hero][k] = (level - 1 + k) % 4 + 1;
            // Made only after the levels are stored, because the powers are read from them on
            // creation. Hero 1 in round 2 gets 280, 560, 960 and 100.
            auto f = makeHero(hero + 1);
            for (int k = 0; k < 4; ++k)
                EXPECT_FLOAT_EQ(f->specialAttackPower[static_cast<std::size_t>(k)],
                                table[hero][k][(level - 1 + k) % 4])
                    << "hero " << hero + 1 << " special " << k + 1;
        }
    }
}

TEST_F(HeroCatalogueTest, ALevelOutsideOneToFourLeavesThePowerAsItWas) {
    // The values just below and just above the valid range, and a negative one.
    for (int outside : {0, 5, -1}) {
        DateSave::role2_specialAttack_1_level = outside;
        DateSave::role2_specialAttack_4_level = 3;
        auto f = makeHero(2);
        // With no valid level nothing is written, so a new fighter shows the starting power of 0,
        // while special 4 at level 3 gets its 1060 in the same call. One bad level does not stop
        // the others.
        EXPECT_FLOAT_EQ(f->specialAttackPower[0], 0) << "level " << outside << " on a new fighter";
        EXPECT_FLOAT_EQ(f->specialAttackPower[3], 1060);

        // A power set before stays when the catalogue is written again.
        DateSave::role2_specialAttack_1_level = 2;
        // Writing the catalogue again rereads the stored levels, so special 1 moves from 0 to the
        // 280 of level 2 on the same fighter.
        f->initStringOfPicName(2);
        EXPECT_FLOAT_EQ(f->specialAttackPower[0], 280);
        DateSave::role2_specialAttack_1_level = outside;
        // Now both levels are out of range, and the next call must keep 280 and 1060 instead of
        // resetting them to 0.
        DateSave::role2_specialAttack_4_level = outside;
        f->initStringOfPicName(2);
        EXPECT_FLOAT_EQ(f->specialAttackPower[0], 280) << "level " << outside;
        EXPECT_FLOAT_EQ(f->specialAttackPower[3], 1060) << "level " << outside;
    }
}
