// DelayedMoves: the two moves that start a moment after the frame that
// decides them — the dash that follows a special when the hero's row gives
// it a delay (HeroDash), and a shooting enemy's projectile (0.12 s after it
// starts its attack). Each delay is an invisible timer sprite on the battle
// layer whose end calls back here; the timer takes itself off the layer once
// it has called back. A dash without a delay glides at once (dashHero).
//
// Depends on the engine's nodes, the battle's field and the hero's dash
// record (declared only).
#pragma once

#include "engine/scene/Node.h"

class EnemyFighter;
class RoleFighter;
struct BattleField;
struct HeroDash;

class DelayedMoves {
  public:
    DelayedMoves(engine::Node& layer, BattleField& field) : layer_(layer), field_(field) {}

    float specialMoveTime = 0; // duration of the pending special-move dash, seconds
    int specialMoveNumber = 0; // which special move is pending (0 none, 1 or 2)

    // Sets specialMoveTime (the dash's duration) and specialMoveNumber (the
    // special it follows) and dashes once the dash's delay has passed.
    void startDelayedDash(const HeroDash& dash, int number);
    void addRoleSpecialMoveEffectByTime_1(engine::Node* node); // end of the dash delay
    // The hero's body glides 0.15 w towards the facing side in `seconds`.
    void dashHero(RoleFighter& hero, float seconds);
    // The enemy's projectile leaves 0.12 s from now.
    void startEnemyShot(EnemyFighter& enemy);
    void addEnemySpecialMoveEffectByTime_1(engine::Node* node, EnemyFighter& enemy); // end of the shot delay

  private:
    engine::Node& layer_;
    BattleField& field_;
};
