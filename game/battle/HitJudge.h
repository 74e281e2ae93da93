// HitJudge: every hit of a battle is decided here. The hero's blows on the
// enemies (findBeHitedEnemy, doSometingWithHitEnemy), the enemies'
// projectiles on the hero (testEnemySkillsOnHero: the whole projectile pass
// of the frame, move, test and removal) and the enemies' blows on the hero
// (testEnemyBlowOnHero), with the damage formulas and their random spread,
// the hit points taken and the reaction each hit causes: stagger, knock-down,
// screen shake, the hero's hurt or his fall. The fall reaches the battle's
// end through onHeroFell, which the scene wires; hits on the hero are
// refused once the battle is stopped (isBattleStopped, wired likewise).
//
// Depends on the engine's nodes, the battle's field, the hit show and the
// hit-point bar (declared only).
#pragma once

#include "engine/scene/Node.h"

#include <functional>
#include <memory>

class EnemyFighter;
class HitShow;
class ProgressView;
class RoleFighter;
struct BattleField;

// A hit box: centre x, centre y, width, height, design units.
struct HitBox {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

// True when the boxes overlap or touch (shared edges count).
bool isRectCollision(const HitBox& a, const HitBox& b);

class HitJudge {
  public:
    HitJudge(engine::Node& layer, BattleField& field, HitShow& show)
        : layer_(layer), field_(field), show_(show) {}

    std::shared_ptr<ProgressView> redBlood_pProgressView; // hit-point bar, shows every hurt
    std::function<void()> onHeroFell;                     // the hero's life went below 1: the defeat
    std::function<bool()> isBattleStopped;                // paused, won or lost: the hero takes no hits

    void findBeHitedEnemy(RoleFighter& hero);
    void doSometingWithHitEnemy(int hitFrame, const RoleFighter& hero, EnemyFighter& enemy, float power);
    void testEnemySkillsOnHero(RoleFighter& hero); // enemy projectiles against the hero
    void testEnemyBlowOnHero(EnemyFighter& enemy, RoleFighter& hero);
    void hurtHero(RoleFighter& hero, int damage); // number, spark, bar, and the fall or the stagger

  private:
    bool stopped() const { return isBattleStopped && isBattleStopped(); }

    engine::Node& layer_; // the battle layer; its scene is shaken
    BattleField& field_;
    HitShow& show_;
};
