// BattleRules: the battle's rules that are plain arithmetic, as functions of
// what they decide on, so that the parts apply them and a test asks them
// without building a battle: the damage of a blow and of a hit on the hero,
// the energy of a kill and the skill buttons it lights, the wave table, the
// kinds a mission sends and the combo timer (the coins a kind drops are its
// row's: EnemyFighter::coins). A random
// value r (uniform in [0, 1]) is passed in, drawn by the caller in the order
// the battle draws them.
//
// Depends on nothing but the standard library.
#pragma once

#include <array>

namespace battleRules {

// --- damage ------------------------------------------------------------------------------

// A hero blow of power P on a standing enemy: P − 0.2 × P × r hit points.
float heroBlowDamage(float power, float r);
// A hit of power A on a hero of defence D: ⌊A − A × (D × 0.1) − A × 0.2 × r⌋,
// never below 0 (a blow never heals).
int damageToHero(float attack, float defence, float r);

// --- energy ------------------------------------------------------------------------------

inline constexpr int kEnergyPerEnemy = 6; // energy for each defeated enemy

// The hero's energy after a kill: +6, at most his maximum.
int energyAfterKill(int energy, int maxEnergy);
// The skill buttons 1..4 (entries 0..3) that `energy` lights after a kill:
// 1 and 2 from 20, 3 from 30, 4 from 50. A lit button stays lit, so false
// means "left as it is", never "darkened".
std::array<bool, 4> skillsLitAt(int energy);

// --- waves -------------------------------------------------------------------------------

inline constexpr int kLastWave = 10;
inline constexpr float kScrollShareStep = 0.1f; // more of the field opens with every wave

// Where the waves stand during one wave.
struct WaveState {
    int waveNumber = 1;          // current wave, 1..10
    int needKillEnemyNumber = 3; // kills that clear it, counted from the battle's start
    float scrollFraction = 0.1f; // share of the scrollable field open during it
};
// The enemies wave `wave` brings: size1 in waves 1..3, size2 in 4..6, size3 after.
int waveSizeOf(int wave, int size1, int size2, int size3);
// The wave that follows a cleared one (wave 10 has none: see kLastWave).
WaveState nextWave(const WaveState& cleared, int size1, int size2, int size3);
// Waves 3 and 6 open with the go hint.
bool opensWithGoHint(int wave);

// The first of a mission's three kinds (a fourth only for r of exactly 1):
// (big stage − 1) × 2 + little mission ÷ 3.
float baseKind(int bigStage, int littleMission);
// The kind an enemy of the mission enters as: ⌊base + 3 × r⌋, or for a kind
// without assets of its own (outside 1..9) kind 1 from the left, 2 from the right.
int enemyKind(float base, float r, bool fromLeft);

// --- the combo ---------------------------------------------------------------------------

// The combo's count and the frames since its last spark.
struct Combo {
    int hitTimer = 0;   // frames since the last spark (a spark sets it to 1)
    int comboCount = 0; // sparks in the running combo
};
// One frame on: the combo ends when hitTimer reaches a multiple of 100.
Combo comboAfterFrame(Combo combo);

} // namespace battleRules
