// BattleUpdate: the battle's frame, the game loop of a mission. In this order:
// the combo timer, the coins, the enemy projectiles, the hero's shadow, the
// hero (blows searched while he attacks, walking and scrolling while he
// runs), every enemy's turn, the background. Distances are shares of the
// visible width w; speeds are per frame (the engine's fixed step), so the
// frame time passed in is not used.
//
// Depends on the fighters, the energy bar and skill buttons, and the hits,
// coins, numbers, waves and special moves of the battle's other files.
#include "battle/BattleScene.h"

#include "battle/BattleValues.h"
#include "battle/ProgressView.h"
#include "fighters/EnemyFighter.h"
#include "fighters/RoleFighter.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

using namespace engine;
using battle::values;

namespace {

constexpr float kWalkStep = 0.006f;      // hero's walk and the field's scroll per frame, share of w
constexpr float kEnemyRunStep = 0.005f;  // a running enemy's step per frame, share of w
constexpr float kScrollSlack = 0.015f;   // slack of the scroll at both ends, share of w
constexpr float kEdgeMargin = 0.2f;      // hero's margin from the screen edges, share of his body width
constexpr float kMiddle = 0.5f;          // the hero stands here while the field scrolls, share of w
constexpr int kDecisionPeriod = 200;     // frames of an enemy's own counter between its decisions
constexpr int kComboPeriod = 100;        // the combo ends when hitTimer reaches a multiple of this
constexpr int kEnergyPerEnemy = 6;       // energy for each defeated enemy
constexpr float kShooterDistance = 0.3f; // a kind-3 enemy shoots closer than this, share of w
constexpr int kShooterKind = 3;          // the one kind that shoots instead of striking
constexpr int kCoinsPerKind = 2;         // coins dropped: this times the enemy's kind

// Energy needed for each skill button to light up again after a kill.
constexpr int kSkill12Lights = 20;
constexpr int kSkill3Lights = 30;
constexpr int kSkill4Lights = 50;

// The muzzle spark of a kind-3 shot.
constexpr const char* kMuzzleSheet = "mon3/meffect_3_1.plist";
constexpr const char* kMuzzleTexture = "mon3/meffect_3_1.png";
constexpr const char* kMuzzlePrefix = "meffect3_01";
constexpr int kMuzzleFrames = 26;
constexpr float kMuzzleScale = 0.5f;
constexpr float kMuzzleDelay = 0.03f; // seconds per frame

bool isAttacking(const RoleFighter& hero) {
    return hero.roleState >= RoleState::NormalAttack1 && hero.roleState <= RoleState::SpecialAttack1 + 3;
}

bool isOnField(const std::shared_ptr<EnemyFighter>& enemy) {
    const auto& list = values().enemyList;
    return std::find(list.begin(), list.end(), enemy) != list.end();
}

// Turns an enemy to face left (or right) unless it already does.
void face(EnemyFighter& enemy, bool left) {
    if (enemy.isFaceLeft == left) return;
    enemy.isFaceLeft = left;
    enemy.enemySprite->setFlippedX(left);
}

} // namespace

void BattleScene::update(float) {
    if (!isCurrentBattle()) return;
    RoleFighter& hero = *values().roleFighter;

    // 1. The combo ends 99 frames after its last spark (every spark sets hitTimer to 1).
    ++hitTimer;
    if (hitTimer % kComboPeriod == 0) comboCount = 0;

    // 2. Coins picked up and counted.
    updateCoins();

    // 3. Enemy projectiles fly, meet the hero, and vanish once spent.
    testEnemySkillsOnHero();

    // 4. The shadow follows the body.
    hero.roleShadow->setPositionX(hero.roleSprite->getPositionX());

    // 5. The hero.
    if (isAttacking(hero)) {
        findBeHitedEnemy(hero);
    } else if (hero.roleState == RoleState::RunningRight || hero.roleState == RoleState::RunningLeft) {
        runHero();
    }

    // 6. Every enemy's turn.
    updateEnemies();

    // 7. The field scrolls under everything.
    const auto& bg = values().mainBg;
    bg->setPositionX(bg->getContentSize().width * 0.5f + scrollOffset);
}

// --- walking and scrolling -------------------------------------------------------------

void BattleScene::walkHero(float d) {
    RoleFighter& hero = *values().roleFighter;
    const float from = hero.roleSprite->getPositionX();
    hero.roleX += d;
    hero.roleSprite->setPositionX(from + d);
    hero.roleShadow->setPositionX(from + d);
}

void BattleScene::runHero() {
    const RoleFighter& hero = *values().roleFighter;
    const float w = values().visibleSize.width;
    const float step = kWalkStep * w;
    const float x = hero.roleSprite->getPositionX();
    const float margin = kEdgeMargin * hero.roleSprite->getContentSize().width;

    if (hero.roleState == RoleState::RunningRight) {
        // How far the field may scroll in this wave (negative for a field
        // wider than the screen): a larger share opens with every wave.
        const float limit = (w - values().mainBg->getContentSize().width) * scrollFraction + kScrollSlack * w;
        if (scrollOffset >= limit) {
            // The field moves left under a hero standing at the middle.
            if (x >= kMiddle * w) {
                scrollOffset -= step;
            } else {
                walkHero(step);
            }
        } else if (x < w - margin) {
            // The wave's part of the field is scrolled through: on to the edge.
            walkHero(step);
        }
    } else {
        if (scrollOffset > -kScrollSlack * w) {
            // The field is at its left end: walk to the left margin.
            if (x > margin) walkHero(-step);
        } else if (x > kMiddle * w) {
            walkHero(-step);
        } else {
            scrollOffset += step;
        }
    }
}

// --- the enemies -------------------------------------------------------------------------

void BattleScene::updateEnemies() {
    // The pass walks a snapshot of the shared references, taken at its start:
    //  - an enemy defeated in its own turn leaves enemyList at once, but the
    //    snapshot keeps every later entry in its place, so none is skipped and
    //    none has two turns;
    //  - an entry no longer in enemyList when its turn comes (taken off the
    //    field earlier in this pass) is skipped;
    //  - enemies spawned during the pass (a wave cleared by a kill) are not in
    //    the snapshot: their first turn is in the next frame.
    const std::vector<std::shared_ptr<EnemyFighter>> snapshot = values().enemyList;
    for (const auto& enemy : snapshot)
        if (isOnField(enemy)) updateEnemy(*enemy);
}

void BattleScene::updateEnemy(EnemyFighter& e) {
    const RoleFighter& hero = *values().roleFighter;
    const float w = values().visibleSize.width;
    // Screen positions from before this frame's move.
    const float x = e.enemySprite->getPositionX();
    const float y = e.enemySprite->getPositionY();
    const float heroX = hero.roleSprite->getPositionX();
    const int dx = std::abs(static_cast<int>(x - heroX));

    // 1. The enemy's own frame counter.
    ++e.aiTick;

    // 2. A standing, living enemy faces the hero.
    if (!e.isFalldown && !e.isBehit && e.enemyLife > 0) face(e, x >= heroX);

    // 3. Its decision, every 200 frames of its counter: strike when in reach,
    //    run toward the hero when out of reach and standing.
    if (e.aiTick % kDecisionPeriod == 0) {
        if (dx < e.attackRange || e.enemyState == EnemyState::Running) {
            if (e.enemyType != kShooterKind && dx <= e.attackRange) {
                e.EnemyFighterAttack1();
                e.addAttack1Effect();
            }
        } else {
            e.EnemyRun(x < heroX ? 1 : 0);
        }
    }

    // 4. Its blow meets the hero while it attacks (or runs).
    if (e.enemyState >= 1 && e.enemyState <= 12) testEnemyBlowOnHero(e);

    // 5. A running enemy closes in, and strikes (or shoots) once near enough.
    if (e.enemyState == EnemyState::Running && !e.isRemove) {
        e.enemyX += (e.isFaceLeft ? -kEnemyRunStep : kEnemyRunStep) * w;
        if (e.enemyType != kShooterKind) {
            if (dx <= e.attackRange) {
                e.EnemyFighterAttack1();
                e.addAttack1Effect();
            }
        } else if (dx < kShooterDistance * w) {
            e.EnemyFighterAttack1();
            startEnemyShot(e);
            const float side = e.isFaceLeft ? -1.0f : 1.0f;
            setHitAnimation(x + side * e.attackEffect.offsetX, y + e.attackEffect.offsetY, kMuzzleSheet,
                            kMuzzleTexture, kMuzzlePrefix, kMuzzleFrames, false, e.isFaceLeft, kMuzzleScale,
                            kMuzzleDelay);
        }
    }

    // 6. Placed on the scrolled field (a falling enemy flies its own arc).
    if (!e.isFalldown && !e.isRemove) e.enemySprite->setPositionX(e.enemyX + scrollOffset);

    // 7. Its death blink has ended.
    if (e.isRemove) defeatEnemy(e);
}

void BattleScene::defeatEnemy(EnemyFighter& e) {
    RoleFighter& hero = *values().roleFighter;
    // Keeps the enemy alive until it is off the list and the layer.
    const auto keep = std::static_pointer_cast<EnemyFighter>(e.shared_from_this());

    hero.roleEnergy = std::min(hero.roleEnergy + kEnergyPerEnemy, hero.roleMaxEnergy);
    values().blueEnegy_pProgressView->setCurrentProgress(static_cast<float>(hero.roleEnergy));
    updateSkillButtons();

    addCoin(e.enemySprite->getPositionX(), e.enemySprite->getPositionY(), e.enemyX, e.enemyY,
            kCoinsPerKind * e.enemyType);

    ++hasKillEnemyNumber;
    if (hasKillEnemyNumber == needKillEnemyNumber) waveStep();

    e.removeFromParent();
    auto& list = values().enemyList;
    list.erase(std::remove(list.begin(), list.end(), keep), list.end());
}

void BattleScene::updateSkillButtons() {
    const int energy = values().roleFighter->roleEnergy;
    // Buttons already lit stay lit; none goes dark here.
    if (energy >= kSkill12Lights) {
        values().btn_skill1->setEnabled(true);
        values().btn_skill2->setEnabled(true);
    }
    if (energy >= kSkill3Lights) values().btn_skill3->setEnabled(true);
    if (energy >= kSkill4Lights) values().btn_skill4->setEnabled(true);
}
