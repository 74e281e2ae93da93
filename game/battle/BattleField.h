// BattleField: what is on one battle's field and what every part of the
// battle works on: the visible size read at the build, the hero, the living
// enemies and the enemy projectiles, in the order they came, and the scroll
// of the field. It belongs to its battle layer (BattleScene::field) and goes
// with it when the page is replaced; each list holds its object until the
// battle removes it from the field.
//
// Depends on the engine's geometry and on the fighter classes (declared only).
#pragma once

#include "engine/base/Geometry.h"

#include <memory>
#include <vector>

class EnemyFighter;
class EnemySkill;
class RoleFighter;

struct BattleField {
    engine::Size visibleSize;                                // visible size read at the build, design units
    std::shared_ptr<RoleFighter> roleFighter;                // the hero
    std::vector<std::shared_ptr<EnemyFighter>> enemyList;    // living enemies, spawn order
    std::vector<std::shared_ptr<EnemySkill>> enemySkillList; // enemy projectiles
    // Screen x = world x + scrollOffset; 0 at the start, negative once scrolled.
    float scrollOffset = 0;
};
