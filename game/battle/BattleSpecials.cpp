// BattleSpecials: the two moves that start a moment after the frame that
// decides them — the dash that follows Taluve's first two specials and Yul's
// second (0.2 s after the button), and a kind-3 enemy's projectile (0.12 s
// after it starts its attack). Each delay is an invisible timer sprite on the
// battle layer whose end calls back into the battle; the timer takes itself
// off the layer once it has called back.
//
// Depends on the engine's actions, the hero, the enemies, the projectile and
// GameSound.
#include "battle/BattleScene.h"

#include "audio/GameSound.h"
#include "battle/BattleValues.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "fighters/EnemyFighter.h"
#include "fighters/EnemySkill.h"
#include "fighters/RoleFighter.h"

#include <memory>

using namespace engine;
using battle::values;

namespace {

constexpr float kDashDelay = 0.2f;   // seconds from the skill button to the dash
constexpr float kDashReach = 0.15f;  // the dash's length, share of w
constexpr float kShotDelay = 0.12f;  // seconds from the attack to the projectile
constexpr float kShotSpeed = 0.015f; // the projectile's flight per frame, share of w
constexpr int kShotSkillType = 1;    // the enemy shots' skill type
constexpr int kProjectileZ = 31;     // drawing order of enemy projectiles
constexpr const char* kShotSound = "sound/role1/role1_special_3_1.mp3";

// An invisible sprite on `layer` that calls `then` after `seconds` and then
// leaves the layer.
void startTimer(BattleScene& layer, float seconds, std::function<void(Node*)> then) {
    auto timer = Sprite::create("emptySprite.png");
    layer.addChild(timer);
    timer->runAction(Sequence::create(
        {DelayTime::create(seconds), CallFuncN::create(std::move(then)), RemoveSelf::create()}));
}

} // namespace

// --- the hero's delayed dash -------------------------------------------------------------

void BattleScene::startDelayedDash(float seconds, int number) {
    specialMoveTime = seconds;
    specialMoveNumber = number;
    std::weak_ptr<Node> self = weak_from_this();
    startTimer(*this, kDashDelay, [self](Node* timer) {
        if (auto layer = self.lock())
            static_cast<BattleScene&>(*layer).addRoleSpecialMoveEffectByTime_1(timer);
    });
}

void BattleScene::addRoleSpecialMoveEffectByTime_1(Node*) {
    if (!isCurrentBattle()) return;
    logDebug("addBullt");
    const int hero = values().roleFighter->roleType;
    const bool dashes = (hero == 1 && (specialMoveNumber == 1 || specialMoveNumber == 2)) ||
                        (hero == 2 && specialMoveNumber == 2);
    if (dashes) dashHero(specialMoveTime);
}

void BattleScene::dashHero(float seconds) {
    RoleFighter& hero = *values().roleFighter;
    // The body alone glides: roleX and the scroll stay where they are.
    const float reach = (hero.isFaceLeft ? -kDashReach : kDashReach) * values().visibleSize.width;
    const Vec2 at = hero.roleSprite->getPosition();
    hero.roleSprite->runAction(MoveTo::create(seconds, {at.x + reach, at.y}));
}

// --- a kind-3 enemy's shot -----------------------------------------------------------------

void BattleScene::startEnemyShot(EnemyFighter& enemy) {
    std::weak_ptr<Node> self = weak_from_this();
    std::weak_ptr<Node> shooter = enemy.weak_from_this();
    startTimer(*this, kShotDelay, [self, shooter](Node* timer) {
        auto layer = self.lock();
        auto fighter = shooter.lock();
        if (layer && fighter)
            static_cast<BattleScene&>(*layer).addEnemySpecialMoveEffectByTime_1(
                timer, static_cast<EnemyFighter&>(*fighter));
    });
}

void BattleScene::addEnemySpecialMoveEffectByTime_1(Node*, EnemyFighter& enemy) {
    if (!isCurrentBattle()) return;
    gameSound::playEffect(kShotSound);
    // Position and facing as they are now: a shooter that turned meanwhile
    // shoots the new way.
    const EnemyEffectDesc& effect = enemy.attackEffect;
    const float side = enemy.isFaceLeft ? -1.0f : 1.0f;
    const Vec2 body = enemy.enemySprite->getPosition();
    auto skill = EnemySkill::create();
    skill->initEnemyAnimationSkill(body.x + side * effect.offsetX, body.y + effect.offsetY, effect.plist,
                                   effect.png, effect.framePrefix, effect.lastFrame, kShotSkillType, true,
                                   side * kShotSpeed * values().visibleSize.width, 0, enemy.effectScale,
                                   enemy.enemyAttack, enemy.attackBody.delay);
    if (enemy.isFaceLeft) skill->skillSprite->setFlippedX(true);
    addChild(skill, kProjectileZ);
    values().enemySkillList.push_back(skill);
}
