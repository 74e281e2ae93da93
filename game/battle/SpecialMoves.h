// SpecialMoves: the two moves that start a moment after the frame that
// decides them — the dash that follows Taluve's first two specials and Yul's
// second (0.2 s after the button), and a kind-3 enemy's projectile (0.12 s
// after it starts its attack). Each delay is an invisible timer sprite on the
// battle layer whose end calls back here; the timer takes itself off the
// layer once it has called back. Yul's immediate dashes glide at once
// (dashHero).
//
// Depends on the engine's nodes and the battle's field.
#pragma once

#include "engine/scene/Node.h"

class EnemyFighter;
class RoleFighter;
struct BattleField;

class SpecialMoves {
  public:
    SpecialMoves(engine::Node& layer, BattleField& field) : layer_(layer), field_(field) {}

    float specialMoveTime = 0; // duration of the pending special-move dash, seconds
    int specialMoveNumber = 0; // which special move is pending (0 none, 1 or 2)

    // Sets specialMoveTime and specialMoveNumber and dashes 0.2 s later.
    void startDelayedDash(float seconds, int number);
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
