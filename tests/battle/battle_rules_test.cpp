// The battle's arithmetic asked directly, without building a battle: the
// damage formulas, a kill's energy and the skill buttons it lights, what a
// skill costs and the buttons it darkens, the wave table, the kinds a
// mission sends and the combo timer (each kind's coins are its row's, asked
// by the fighters' tests). The battle tests show the same rules at work on
// the field.
#include "battle/BattleRules.h"
#include "battle/HeroCommands.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

using namespace battleRules;

TEST(BattleRules, AHeroBlowCostsItsPowerLessUpToAFifth) {
    struct Row {
        float power, r, damage;
    };
    for (const Row& row : {Row{100, 0, 100}, Row{100, 1, 80}, Row{250, 0.5f, 225}, Row{0, 0.7f, 0}}) {
        SCOPED_TRACE(std::to_string(row.power) + " r " + std::to_string(row.r));
        EXPECT_FLOAT_EQ(heroBlowDamage(row.power, row.r), row.damage);
    }
}

TEST(BattleRules, AHitOnTheHeroLosesATenthPerDefencePointAndUpToAFifthMoreRoundedDown) {
    struct Row {
        float attack, defence, r;
        int damage;
    };
    const Row rows[] = {
        {100, 5, 0, 50},                     // the default defence: half of the attack at most
        {100, 5, 1, 30},                     // and 30 % at least
        {100, 0, 0.5f, 90},  {33, 5, 0, 16}, // 16.5 rounded down
        {100, 5, 0.99f, 30},                 // 30.2 rounded down
        {7, 1, 0.5f, 5},                     // 7 − 0.7 − 0.7 = 5.6
        {100, 12, 0.5f, 0},                  // past the formula's defences: no heal
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.attack) + " vs " + std::to_string(row.defence) + " r " +
                     std::to_string(row.r));
        EXPECT_EQ(damageToHero(row.attack, row.defence, row.r), row.damage);
    }
}

TEST(BattleRules, AKillGivesSixEnergyUpToTheMaximumAndLightsWhatItPaysFor) {
    struct Row {
        int before, after;
        std::array<bool, 4> lit;
    };
    const Row rows[] = {
        {45, 51, {true, true, true, true}},   {97, 100, {true, true, true, true}},
        {100, 100, {true, true, true, true}}, {14, 20, {true, true, false, false}},
        {24, 30, {true, true, true, false}},  {43, 49, {true, true, true, false}},
        {0, 6, {false, false, false, false}}, {13, 19, {false, false, false, false}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.before);
        const int after = energyAfterKill(row.before, 100);
        EXPECT_EQ(after, row.after);
        EXPECT_EQ(skillsLitAt(after), row.lit);
    }
}

TEST(BattleRules, ASkillNeedsAndSpendsItsCostAndDarkensTheButtonsTheRestNoLongerPaysFor) {
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(heroCommands::skillCost(k).need, 20) << k;
        EXPECT_EQ(heroCommands::skillCost(k).spent, 20) << k;
    }
    EXPECT_EQ(heroCommands::skillCost(4).need, 35);
    EXPECT_EQ(heroCommands::skillCost(4).spent, 35);
    struct Row {
        int energyLeft;
        std::array<bool, 4> dark;
    };
    const Row rows[] = {
        {5, {true, true, true, true}},      {19, {true, true, true, true}},
        {20, {false, false, false, true}},  {34, {false, false, false, true}},
        {35, {false, false, false, false}}, {80, {false, false, false, false}},
    };
    for (const Row& row : rows)
        EXPECT_EQ(heroCommands::skillsDarkAt(row.energyLeft), row.dark) << row.energyLeft;
}

TEST(BattleRules, TenWavesFollowTheWaveTable) {
    struct Row {
        int wave, size, needKill;
        float scrollShare;
        bool hint;
    };
    const Row rows[] = {
        {2, 3, 6, 0.2f, false},  {3, 3, 9, 0.3f, true},   {4, 4, 13, 0.4f, false},
        {5, 4, 17, 0.5f, false}, {6, 4, 21, 0.6f, true},  {7, 5, 26, 0.7f, false},
        {8, 5, 31, 0.8f, false}, {9, 5, 36, 0.9f, false}, {10, 5, 41, 1.0f, false},
    };
    WaveState wave; // wave 1 as the battle is built
    EXPECT_EQ(wave.waveNumber, 1);
    EXPECT_EQ(wave.needKillEnemyNumber, 3);
    EXPECT_FLOAT_EQ(wave.scrollFraction, 0.1f);
    EXPECT_FALSE(opensWithGoHint(1));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.wave);
        wave = nextWave(wave, 3, 4, 5);
        EXPECT_EQ(wave.waveNumber, row.wave);
        EXPECT_EQ(waveSizeOf(row.wave, 3, 4, 5), row.size);
        EXPECT_EQ(wave.needKillEnemyNumber, row.needKill);
        EXPECT_NEAR(wave.scrollFraction, row.scrollShare, 1e-5f);
        EXPECT_EQ(opensWithGoHint(row.wave), row.hint);
    }
    EXPECT_EQ(wave.waveNumber, kLastWave);
}

TEST(BattleRules, AMissionSendsItsThreeKindsAndStandInsForKindsWithoutAssets) {
    struct Mission {
        int stage, mission;
        float base;
    };
    const Mission missions[] = {{1, 1, 0}, {1, 2, 0}, {1, 3, 1}, {1, 5, 1},  {1, 6, 2},
                                {3, 4, 5}, {4, 6, 8}, {5, 3, 9}, {6, 1, 10}, {6, 6, 12}};
    for (const Mission& m : missions)
        EXPECT_FLOAT_EQ(baseKind(m.stage, m.mission), m.base) << m.stage << "," << m.mission;

    struct Row {
        float base, r;
        bool fromLeft;
        int kind;
    };
    const Row rows[] = {
        {0, 0, true, 1},      {0, 0, false, 2},    // kind 0 has no assets
        {0, 0.5f, false, 1},  {0, 0.9f, true, 2},  // kinds 1 and 2 as computed
        {8, 0, true, 8},      {8, 0.5f, false, 9}, // stage 4 mission 6: 8, 9 ...
        {8, 0.7f, true, 1},   {8, 0.7f, false, 2}, // ... and the stand-in for 10
        {2, 1, true, 5},                           // a fourth kind for r of exactly 1
        {10, 0.2f, false, 2}, {12, 0.9f, true, 1}, // stage 6: stand-ins only
    };
    for (const Row& row : rows)
        EXPECT_EQ(enemyKind(row.base, row.r, row.fromLeft), row.kind)
            << "base " << row.base << " r " << row.r << (row.fromLeft ? " left" : " right");
}

TEST(BattleRules, TheComboEndsNinetyNineFramesAfterTheLastSpark) {
    // A spark leaves hitTimer at 1 with the combo counted.
    Combo combo{1, 3};
    for (int frame = 1; frame < 99; ++frame) {
        combo = comboAfterFrame(combo);
        ASSERT_EQ(combo.comboCount, 3) << "frame " << frame;
    }
    combo = comboAfterFrame(combo);
    EXPECT_EQ(combo.hitTimer, 100);
    EXPECT_EQ(combo.comboCount, 0);

    // Counted from the build (hitTimer 0), the timer ends a combo at every hundredth frame.
    Combo fromBuild{0, 2};
    for (int frame = 1; frame <= 200; ++frame) {
        fromBuild = comboAfterFrame(fromBuild);
        if (frame == 100) {
            EXPECT_EQ(fromBuild.comboCount, 0);
            fromBuild.comboCount = 5;
        }
    }
    EXPECT_EQ(fromBuild.hitTimer, 200);
    EXPECT_EQ(fromBuild.comboCount, 0);
}
