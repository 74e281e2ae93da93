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

#include "engine/base/Geometry.h"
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

// The hero's attack box: ahead of his body on the facing side (his
// kBlowAheadOfBodyWidth of the body's width), `reach` body widths wide and
// the body's height.
HitBox heroAttackBox(const RoleFighter& hero, double reach);

// True when the boxes overlap or touch (shared edges count).
bool isRectCollision(const HitBox& a, const HitBox& b);

// Where a blow meets the body it strikes, for its spark: on the side of the
// body that faces the blow (the body's face, a quarter of its width in from
// its edge, held inside the part of the body the blow covers) and at the
// middle height of the part the two boxes share. Boxes apart give the point
// on the body nearest the blow. What the spark shows only: no rule reads it.
engine::Vec2 contactPoint(const HitBox& blow, const HitBox& body);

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
    // Number, spark (where `blow` meets his body), bar, and the fall or the stagger.
    void hurtHero(RoleFighter& hero, int damage, const HitBox& blow);
    // The same for a blow from the side he faces.
    void hurtHero(RoleFighter& hero, int damage);

  private:
    bool stopped() const { return isBattleStopped && isBattleStopped(); }

    engine::Node& layer_; // the battle layer; its scene is shaken
    BattleField& field_;
    HitShow& show_;
};
