// BattleValues: the battle's module-level values, side by side: the scene and
// visible size captured at the build, the hero, the three lists of things on
// the field, the pictures and buttons the controls and the update read, the
// two bars and the pause dialog. One struct, replaced whole (resetValues) at
// the start of every build, so that a retry or a second battle can never see
// a fighter, list, bar or button of the battle before it.
//
// Depends on the engine's nodes and on the fighter and gauge classes.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"

#include <memory>
#include <vector>

class BattleScene;
class Coin;
class EnemyFighter;
class EnemySkill;
class ProgressView;
class RoleFighter;

namespace battle {

struct Values {
    std::shared_ptr<engine::Scene> scene;     // the scene holding the battle layer; shakes run on it
    engine::Size visibleSize;                 // visible size read at the build, design units
    std::shared_ptr<RoleFighter> roleFighter; // the hero
    // Things on the field, in the order they came; each holds its object
    // until the battle removes it from the field.
    std::vector<std::shared_ptr<EnemyFighter>> enemyList;    // living enemies, spawn order
    std::vector<std::shared_ptr<EnemySkill>> enemySkillList; // enemy projectiles
    std::vector<std::shared_ptr<Coin>> coinList;             // dropped coins not yet counted
    std::shared_ptr<engine::Sprite> mainBg;                  // the battlefield picture
    std::shared_ptr<engine::Sprite> btn_attackNormor;        // attack picture (found by the touch handler)
    std::shared_ptr<engine::Sprite> btn_to_left;             // move pad, left picture
    std::shared_ptr<engine::Sprite> btn_to_right;            // move pad, right picture
    std::shared_ptr<engine::Button> btn_skill1;              // skill buttons 1..4
    std::shared_ptr<engine::Button> btn_skill2;
    std::shared_ptr<engine::Button> btn_skill3;
    std::shared_ptr<engine::Button> btn_skill4;
    std::shared_ptr<engine::Button> btn_pause;             // pause button
    std::shared_ptr<ProgressView> redBlood_pProgressView;  // hit-point bar
    std::shared_ptr<ProgressView> blueEnegy_pProgressView; // energy bar
    std::shared_ptr<engine::Sprite> gamePasue;             // the open pause dialog (null when closed)
    std::shared_ptr<engine::Button> btn_sound;             // its sound button
    std::weak_ptr<BattleScene> layer;                      // the battle layer built last
};

// The values of the battle built last.
Values& values();

// Replaces every value with a fresh one (called first by every build).
void resetValues();

} // namespace battle
