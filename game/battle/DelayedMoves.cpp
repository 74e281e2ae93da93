// DelayedMoves: the delayed dash, the immediate dash and a shooting enemy's
// delayed shot.
//
// Depends on the engine's actions, the hero, the enemies, the projectile and
// GameSound.
#include "battle/DelayedMoves.h"

#include "audio/GameSound.h"
#include "battle/BattleField.h"
#include "battle/LayerCall.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "fighters/EnemyFighter.h"
#include "fighters/EnemySkill.h"
#include "fighters/RoleFighter.h"

#include <memory>

using namespace engine;

namespace {

constexpr float kDashReach = 0.15f;  // the dash's length, share of w
constexpr float kShotDelay = 0.12f;  // seconds from the attack to the projectile
constexpr float kShotSpeed = 0.015f; // the projectile's flight per frame, share of w
constexpr int kShotSkillType = 1;    // the enemy shots' skill type
constexpr int kProjectileZ = 31;     // drawing order of enemy projectiles
constexpr const char* kShotSound = "sound/role1/role1_special_3_1.mp3";

// An invisible sprite on `layer` that calls `then` after `seconds` (while the
// layer exists) and then leaves the layer.
void startTimer(Node& layer, float seconds, std::function<void(Node*)> then) {
    auto timer = Sprite::create("emptySprite.png");
    layer.addChild(timer);
    timer->runAction(Sequence::create({DelayTime::create(seconds),
                                       CallFuncN::create(battle::whileLayerLives(layer, std::move(then))),
                                       RemoveSelf::create()}));
}

} // namespace

// --- the hero's delayed dash -------------------------------------------------------------

void DelayedMoves::startDelayedDash(const HeroDash& dash, int number) {
    specialMoveTime = dash.seconds;
    specialMoveNumber = number;
    startTimer(layer_, dash.delay, [this](Node* timer) { addRoleSpecialMoveEffectByTime_1(timer); });
}

void DelayedMoves::addRoleSpecialMoveEffectByTime_1(Node*) {
    logDebug("addBullt");
    dashHero(*field_.roleFighter, specialMoveTime);
}

void DelayedMoves::dashHero(RoleFighter& hero, float seconds) {
    // The body alone glides: roleX and the scroll stay where they are.
    const float reach = (hero.isFaceLeft ? -kDashReach : kDashReach) * field_.visibleSize.width;
    const Vec2 at = hero.roleSprite->getPosition();
    hero.roleSprite->runAction(MoveTo::create(seconds, {at.x + reach, at.y}));
}

// --- a shooting enemy's shot -----------------------------------------------------------------

void DelayedMoves::startEnemyShot(EnemyFighter& enemy) {
    std::weak_ptr<Node> shooter = enemy.weak_from_this();
    startTimer(layer_, kShotDelay, [this, shooter](Node* timer) {
        if (auto fighter = shooter.lock())
            addEnemySpecialMoveEffectByTime_1(timer, static_cast<EnemyFighter&>(*fighter));
    });
}

void DelayedMoves::addEnemySpecialMoveEffectByTime_1(Node*, EnemyFighter& enemy) {
    gameSound::playEffect(kShotSound);
    // Position and facing as they are now: a shooter that turned meanwhile
    // shoots the new way.
    const EnemyEffectDesc effect = enemy.attackEffectAnim();
    const float side = enemy.isFaceLeft ? -1.0f : 1.0f;
    const Vec2 body = enemy.enemySprite->getPosition();
    auto skill = EnemySkill::create();
    skill->initEnemyAnimationSkill(body.x + side * effect.offsetX, body.y + effect.offsetY, effect.plist,
                                   effect.png, effect.framePrefix, effect.lastFrame, kShotSkillType, true,
                                   side * kShotSpeed * field_.visibleSize.width, 0, enemy.effectScale,
                                   enemy.enemyAttack, enemy.attackBodyAnim().delay);
    if (enemy.isFaceLeft) skill->skillSprite->setFlippedX(true);
    layer_.addChild(skill, kProjectileZ);
    field_.enemySkillList.push_back(skill);
}
