// The rules the fighters' rows carry and the questions the fighters answer:
// what a hero's blow does to an enemy (reaction, power, reach with its
// growth), the dash after each special, each kind's
// silence, shooting and coins, and the state questions of both fighters.
#include "enemy_fixture.h"
#include "hero_fixture.h"

namespace {

// The two empty classes add nothing to their fixtures; they give the hero and enemy rules suite
// names of their own.
class HeroRules : public HeroTest {};
class EnemyRules : public enemytest::EnemyFixture {};

// Its text only goes into failure messages. The switch has no default, so a compiler that warns
// about unhandled enumerators can point out a reaction added later, which would print as "?".
const char* nameOf(HitReaction r) {
    switch (r) {
    case HitReaction::Stagger:
        return "stagger";
    case HitReaction::Floor:
        return "floor";
    case HitReaction::Juggle:
        return "juggle";
    case HitReaction::FloorAtFirstLevel:
        return "floor at first level";
    }
    return "?";
}

} // namespace

TEST_F(HeroRules, EachAttackTellsWhatItsBlowDoesToAnEnemy) {
    struct Case {
        int hero, state, special1Level; // hero, roleState, stored level of hero 2's special 1
        HitReaction reaction;           // what an enemy left alive does
    };
    using enum HitReaction;
    // States 1 to 4 are the normal attacks and 5 to 8 the specials, so {2, 5, ...} is hero 2's
    // special 1: it floors at stored level 1 and only staggers at 2 and 4. States 0 and 61 are no
    // attacks and still answer Stagger.
    const Case cases[] = {
        {1, 1, 1, Stagger}, {1, 3, 1, Stagger}, {1, 4, 1, Floor},    {2, 4, 1, Floor},   {3, 4, 1, Floor},
        {3, 3, 1, Stagger}, {1, 6, 1, Juggle},  {2, 6, 1, Stagger},  {3, 6, 1, Stagger}, {1, 5, 1, Stagger},
        {3, 5, 1, Stagger}, {2, 5, 1, Floor},   {2, 5, 2, Stagger},  {2, 5, 4, Stagger}, {1, 7, 1, Stagger},
        {2, 8, 1, Stagger}, {1, 0, 1, Stagger}, {2, 61, 1, Stagger},
    };
    for (const Case& c : cases) {
        // The level lives outside the fighter and outlasts each case, so every case writes it,
        // even for heroes it does not concern; otherwise a case would run with the level left by
        // the one before.
        DateSave::role2_specialAttack_1_level = c.special1Level;
        auto f = makeHero(c.hero);
        f->roleState = c.state;
        EXPECT_EQ(f->blowReaction(), c.reaction) << "hero " << c.hero << " state " << c.state << " level "
                                                 << c.special1Level << ": " << nameOf(f->blowReaction());
        f->removeFromParent();
    }
}

TEST_F(HeroRules, TheBlowsPowerAndReachFollowTheAttackBeingPlayed) {
    struct Case {
        int hero, state, hitEntry; // hero, roleState, hit entry on display (0: none)
        double reach;              // attack box width, share of the body's width
    };
    // The float literals are deliberate: 0.5 * 0.1f keeps the rounding of 0.1f, and a plain 0.05
    // would miss by far more than EXPECT_DOUBLE_EQ allows. In the growing rows the step is (entry
    // + 1) / 2 in whole numbers: entry 3 gives 2, entries 15 and 16 both give 8. Entry 0 gets the
    // full 0.5, while a state that is no attack reaches 0.
    const Case cases[] = {
        // Taluve's special 3 grows by the entry on display, two entries a step.
        {1, 7, 1, 0.5 * 0.1f},
        {1, 7, 3, 0.5 * 0.2f},
        {1, 7, 15, 0.5 * 0.8f},
        {1, 7, 16, 0.5 * 0.8f},
        {1, 7, 0, 0.5},
        // No other special grows.
        {1, 5, 3, 0.5},
        {2, 7, 3, 0.5},
        {3, 7, 15, 0.6f},
        {2, 5, 1, 1},
        {3, 6, 2, 1.2f},
        {3, 2, 2, 0.9f},
        {1, 4, 5, 0.5},
        {1, 0, 3, 0},
        {3, 62, 1, 0},
    };
    for (const Case& c : cases) {
        auto f = makeHero(c.hero);
        f->roleState = c.state;
        EXPECT_DOUBLE_EQ(f->blowReach(c.hitEntry), c.reach)
            << "hero " << c.hero << " state " << c.state << " entry " << c.hitEntry;
        f->removeFromParent();
    }

    auto f = makeHero(2);
    f->roleAttack = 42;
    // Four different powers, none equal to roleAttack, so reading the wrong slot or the wrong
    // field shows up as a wrong number.
    f->specialAttackPower = {100, 200, 300, 400};
    // Normal attacks hit with roleAttack; special states 5 to 8 read slot state - 5, so 6 gives
    // slot 1, which is 200. Waiting (0) and running (61) have no power.
    const std::pair<int, float> powers[] = {{1, 42}, {4, 42}, {5, 100}, {6, 200}, {8, 400}, {0, 0}, {61, 0}};
    for (auto [state, power] : powers) {
        f->roleState = state;
        EXPECT_FLOAT_EQ(f->blowPower(), power) << "state " << state;
    }
}

TEST_F(HeroRules, TheDashAfterEachSpecialComesFromTheHerosRow) {
    struct Case {
        int hero, special;
        float delay, seconds; // 0 seconds: no dash
    };
    // Specials 0 and 5 lie just outside the valid 1 to 4 and must give an empty dash rather than
    // read past the row.
    const Case cases[] = {
        {1, 1, 0.2f, 0.3f}, {1, 2, 0.2f, 0.3f}, {1, 3, 0, 0}, {1, 4, 0, 0}, {2, 1, 0, 0.2f},
        {2, 2, 0.2f, 0.2f}, {2, 3, 0, 0.2f},    {2, 4, 0, 0}, {3, 1, 0, 0}, {3, 2, 0, 0},
        {3, 4, 0, 0},       {1, 0, 0, 0},       {2, 5, 0, 0},
    };
    for (const Case& c : cases) {
        auto f = makeHero(c.hero);
        const HeroDash dash = f->specialDash(c.special);
        EXPECT_FLOAT_EQ(dash.delay, c.delay) << "hero " << c.hero << " special " << c.special;
        EXPECT_FLOAT_EQ(dash.seconds, c.seconds) << "hero " << c.hero << " special " << c.special;
        // A dash counts as delayed only when it has both a wait and a length: hero 2's special 1
        // dashes for 0.2 s without a wait, so it is not delayed.
        EXPECT_EQ(dash.isDelayed(), c.delay > 0 && c.seconds > 0);
        f->removeFromParent();
    }
}

TEST_F(HeroRules, TheHeroAnswersWhatHisStateCodeMeans) {
    struct Case {
        int state;
        bool running, attacking, normal, special;
        int specialNumber;
    };
    // The rows sit on the edges of the ranges: 4 is the last normal attack and 5 the first
    // special, 8 the last special and 9 nothing, 60 nothing and 61 a run. A special's number is
    // its state less 4, so 8 gives 4, and it is 0 outside the specials.
    const Case cases[] = {
        {0, false, false, false, false, 0},  {1, false, true, true, false, 0},
        {4, false, true, true, false, 0},    {5, false, true, false, true, 1},
        {8, false, true, false, true, 4},    {9, false, false, false, false, 0},
        {61, true, false, false, false, 0},  {62, true, false, false, false, 0},
        {60, false, false, false, false, 0},
    };
    auto f = makeHero(1);
    for (const Case& c : cases) {
        // The code is written straight into the field and no move is played, so one hero can serve
        // all the cases.
        f->roleState = c.state;
        EXPECT_EQ(f->isRunning(), c.running) << "state " << c.state;
        EXPECT_EQ(f->isAttacking(), c.attacking) << "state " << c.state;
        EXPECT_EQ(f->inNormalAttack(), c.normal) << "state " << c.state;
        EXPECT_EQ(f->inSpecial(), c.special) << "state " << c.state;
        EXPECT_EQ(f->specialNumber(), c.specialNumber) << "state " << c.state;
    }
    // Life 1 still stands and exactly 0 has fallen; a life below zero must count as fallen too.
    for (auto [life, fallen] : {std::pair{1, false}, std::pair{0, true}, std::pair{-30, true}}) {
        f->roleLife = life;
        EXPECT_EQ(f->hasFallen(), fallen) << "life " << life;
    }
}

TEST_F(EnemyRules, EachKindsRowTellsItsSoundItsShotAndItsCoins) {
    for (int kind = 1; kind <= 9; ++kind) {
        auto enemy = spawn(kind);
        EXPECT_EQ(enemy->attacksSilently(), kind == 2 || kind == 4 || kind == 8) << "kind " << kind;
        EXPECT_EQ(enemy->shoots(), kind == 3) << "kind " << kind;
        // Coins rise by two a kind: kind 3 drops 6, kind 9 drops 18.
        EXPECT_EQ(enemy->coins(), 2 * kind) << "kind " << kind;
    }
    // A kind without a row drops nothing and neither shoots nor keeps quiet.
    auto stray = EnemyFighter::create();
    // Kind 12 lies beyond the nine kinds looped over above. The fighter is made bare, without
    // spawn, and its answers must hold up when no row is found.
    stray->initStringOfPicName(12);
    EXPECT_EQ(stray->coins(), 0);
    EXPECT_FALSE(stray->shoots());
    EXPECT_FALSE(stray->attacksSilently());
}

TEST_F(EnemyRules, TheEnemyAnswersWhatItsStateAndFlagsMean) {
    struct Case {
        int state;
        bool attacking, running, canDealBlow;
    };
    // State 12 is the telling row: the enemy neither attacks nor runs, yet its blow can land, so
    // canDealBlow is not just the other two answers joined. An unknown code such as -1 answers no
    // to all three.
    const Case cases[] = {{0, false, false, false}, {1, true, false, true},    {11, false, true, true},
                          {12, false, false, true}, {13, false, false, false}, {-1, false, false, false}};
    auto enemy = spawn(1);
    for (const Case& c : cases) {
        enemy->enemyState = c.state;
        EXPECT_EQ(enemy->isAttacking(), c.attacking) << "state " << c.state;
        EXPECT_EQ(enemy->isRunning(), c.running) << "state " << c.state;
        EXPECT_EQ(enemy->canDealBlow(), c.canDealBlow) << "state " << c.state;
    }
    struct Standing {
        bool falldown, behit;
        float life;
        bool lying, dying, turns;
    };
    // Each of the three hindrances stops a turn by itself: lying, being hurt, or life at 0 or
    // less. The last row shows that lying and dying can hold together.
    const Standing standings[] = {{false, false, 10, false, false, true},
                                  {true, false, 10, true, false, false},
                                  {false, true, 10, false, false, false},
                                  {false, false, 0, false, true, false},
                                  {true, true, -5, true, true, false}};
    for (const Standing& s : standings) {
        enemy->isFalldown = s.falldown;
        enemy->isBehit = s.behit;
        enemy->enemyLife = s.life;
        EXPECT_EQ(enemy->isLying(), s.lying);
        EXPECT_EQ(enemy->isDying(), s.dying);
        EXPECT_EQ(enemy->canTurn(), s.turns)
            << "down " << s.falldown << " hurt " << s.behit << " life " << s.life;
    }
}

TEST_F(EnemyRules, TheHitEntryShownIsTheFirstSlotHoldingTheFrameOnDisplay) {
    auto enemy = spawn(1);
    // With the idle animation stopped, only the setSpriteFrame call below decides which frame is
    // on display.
    enemy->enemySprite->stopAllActions();
    // Blank frames are separate objects that share one name, so the cases prove that slots are
    // matched by object: a match by name would find the second frame in slot 1 and the third one
    // in a slot as well.
    const auto a = FighterAnimation::blankFrame(), b = FighterAnimation::blankFrame(),
               other = FighterAnimation::blankFrame();
    using Slots = std::array<std::shared_ptr<engine::SpriteFrame>, 3>;
    struct Case {
        const char* what;
        Slots slots;
        std::shared_ptr<engine::SpriteFrame> shown;
        int entry;
    };
    // Entries count from 1, leaving 0 for no match. An empty slot is passed over but keeps its
    // place: with {nullptr, a, a} the first match is the second slot, so the answer is 2.
    const Case cases[] = {
        {"second slot", {a, b, nullptr}, b, 2},
        {"first of two slots with the frame", {nullptr, a, a}, a, 2},
        {"a frame in no slot", {a, b, nullptr}, other, 0},
        {"free slots match nothing", {nullptr, nullptr, nullptr}, other, 0},
    };
    for (const Case& c : cases) {
        enemy->hitSpriteFrames = c.slots;
        enemy->enemySprite->setSpriteFrame(c.shown);
        EXPECT_EQ(enemy->hitEntryShown(), c.entry) << c.what;
    }
}
