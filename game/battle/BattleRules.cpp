// BattleRules: the constants of the battle's arithmetic and its functions.
#include "battle/BattleRules.h"

#include <algorithm>
#include <cmath>

namespace battleRules {

namespace {

constexpr float kDamageSpread = 0.2f; // a blow loses up to this share of its power at random
constexpr float kDefenceShare = 0.1f; // each point of the hero's defence takes this share off a hit

// Energy needed for each skill button to light up again after a kill.
constexpr int kSkill12Lights = 20;
constexpr int kSkill3Lights = 30;
constexpr int kSkill4Lights = 50;

constexpr int kFirstKind = 1; // kinds with assets of their own: 1..9
constexpr int kLastKind = 9;
constexpr int kLeftStandIn = 1;  // kind entering from the left in place of one without assets
constexpr int kRightStandIn = 2; // the same from the right

constexpr int kComboPeriod = 100; // the combo ends when hitTimer reaches a multiple of this

} // namespace

float heroBlowDamage(float power, float r) {
    return power - kDamageSpread * power * r;
}

int damageToHero(float attack, float defence, float r) {
    const float damage = std::floor(attack - attack * (defence * kDefenceShare) - attack * kDamageSpread * r);
    // A blow never heals: a defence past what the formula is made for costs nothing.
    return static_cast<int>(std::max(0.0f, damage));
}

int energyAfterKill(int energy, int maxEnergy) {
    return std::min(energy + kEnergyPerEnemy, maxEnergy);
}

std::array<bool, 4> skillsLitAt(int energy) {
    return {energy >= kSkill12Lights, energy >= kSkill12Lights, energy >= kSkill3Lights,
            energy >= kSkill4Lights};
}

int waveSizeOf(int wave, int size1, int size2, int size3) {
    return wave <= 3 ? size1 : wave <= 6 ? size2 : size3;
}

WaveState nextWave(const WaveState& cleared, int size1, int size2, int size3) {
    WaveState next;
    next.waveNumber = cleared.waveNumber + 1;
    next.scrollFraction = cleared.scrollFraction + kScrollShareStep;
    next.needKillEnemyNumber = cleared.needKillEnemyNumber + waveSizeOf(next.waveNumber, size1, size2, size3);
    return next;
}

bool opensWithGoHint(int wave) {
    return wave % 3 == 0 && wave <= 6;
}

float baseKind(int bigStage, int littleMission) {
    return static_cast<float>((bigStage - 1) * 2 + littleMission / 3);
}

int enemyKind(float base, float r, bool fromLeft) {
    const int kind = static_cast<int>(std::floor(base + 3.0f * r));
    if (kind < kFirstKind || kind > kLastKind) return fromLeft ? kLeftStandIn : kRightStandIn;
    return kind;
}

Combo comboAfterFrame(Combo combo) {
    ++combo.hitTimer;
    if (combo.hitTimer % kComboPeriod == 0) combo.comboCount = 0;
    return combo;
}

} // namespace battleRules
