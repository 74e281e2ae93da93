// BattleValues: the storage of the battle's module-level values and their
// reset. The struct is allocated once and never destroyed: it may hold nodes
// of a battle left behind when the program ends, and those must not be torn
// down after the engine that made them has gone.
#include "battle/BattleValues.h"

#include "battle/BattleScene.h"
#include "battle/ProgressView.h"
#include "fighters/Coin.h"
#include "fighters/EnemyFighter.h"
#include "fighters/EnemySkill.h"
#include "fighters/RoleFighter.h"

namespace battle {

Values& values() {
    static Values* const current = new Values();
    return *current;
}

void resetValues() {
    // Assigning a fresh struct drops every reference of the battle before.
    values() = Values();
}

} // namespace battle
