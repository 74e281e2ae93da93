// HitJudge: the boxes, the hit frames, the damage formulas and the reactions.
//
// A hit is an overlap of two boxes (isRectCollision: centre, width, height;
// shared edges count) and, for blows, one of the attack's hit frames. A hit
// frame counts when it is on display, or when the fixed 1/30 s step carried
// the animation over it during this frame: an enemy attack at 0.03 s a frame
// never shows its frames 10 and 20 on screen, yet its blow on frame 20 must
// land (see Fighter::hitEntryShownOf). What a blow does, how far it reaches
// and how hard it hits are the hero's to say (his row); the judge asks him.
//
// Depends on the fighters (hero, enemy, projectile), Shake, ProgressView and
// the hit show.
#include "battle/HitJudge.h"

#include "battle/BattleField.h"
#include "battle/BattleRules.h"
#include "battle/HitShow.h"
#include "battle/ProgressView.h"
#include "battle/Shake.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "fighters/EnemyFighter.h"
#include "fighters/EnemySkill.h"
#include "fighters/RoleFighter.h"

#include <algorithm>
#include <cstddef>

namespace {

// --- constants ---------------------------------------------------------------

constexpr double kHeroBodyShare =
    0.5; // hero body box: share of the body's width and height (times its scale)
constexpr double kAttackAheadShare =
    RoleFighter::kBlowAheadOfBodyWidth;      // hero attack box centre ahead of the body, share of its width
constexpr double kEnemyBodyShare = 0.5;      // enemy body box width, share of the body's width
constexpr double kEnemyReachFactor = 1.5;    // enemy attack box width, times its attackRange
constexpr float kShakeSeconds = 0.05f;       // screen shake of a floored or defeated enemy, seconds
constexpr float kShakeOfWidth = 0.005f;      // its strength, share of the visible width
constexpr float kNumberAboveOfHeight = 0.1f; // damage number above the fighter, share of the visible height

// The hit spark on any fighter hit.
constexpr const char* kSparkSheet = "AttackHit.plist";
constexpr const char* kSparkTexture = "AttackHit.png";
constexpr const char* kSparkPrefix = "hit00";
constexpr int kSparkFrames = 19;
constexpr float kSparkScale = 0.5f;
constexpr float kHeavySparkScale = 0.65f; // the spark of a heavy blow
constexpr float kSparkDelay = 0.03f;      // seconds per frame
// The spark stands on the struck body's face: this share of the body's
// width in from its edge toward the blow.
constexpr double kContactInShare = 0.25;

// A projectile that missed is spent once it is this many visible widths
// beyond either edge of the screen: it flies straight on at its own speed
// and never comes back.
constexpr float kProjectileSpentBeyondWidths = 1.0f;

// --- boxes -------------------------------------------------------------------

// Hero body against enemy blows and projectiles: half the scaled body.
HitBox heroBodyBox(const RoleFighter& hero) {
    const engine::Sprite& body = *hero.roleSprite;
    const engine::Size size = body.getContentSize();
    return {body.getPositionX(), body.getPositionY(), size.width * kHeroBodyShare * body.getScaleX(),
            size.height * kHeroBodyShare * body.getScaleY()};
}

HitBox enemyBodyBox(const EnemyFighter& enemy) {
    const engine::Sprite& body = *enemy.enemySprite;
    const engine::Size size = body.getContentSize();
    return {body.getPositionX(), body.getPositionY(), size.width * kEnemyBodyShare, size.height};
}

HitBox enemyAttackBox(const EnemyFighter& enemy) {
    const engine::Sprite& body = *enemy.enemySprite;
    return {body.getPositionX(), body.getPositionY(), enemy.attackRange * kEnemyReachFactor,
            body.getContentSize().height};
}

HitBox projectileBox(const EnemySkill& skill) {
    const engine::Sprite& sprite = *skill.skillSprite;
    const engine::Size size = sprite.getContentSize();
    return {sprite.getPositionX(), sprite.getPositionY(), size.width, size.height};
}

// What a hit of power `attack` costs a hero of `defence`, with its random spread.
int damageToHero(float attack, float defence) {
    return battleRules::damageToHero(attack, defence, engine::random0To1());
}

} // namespace

HitBox heroAttackBox(const RoleFighter& hero, double reach) {
    const engine::Sprite& body = *hero.roleSprite;
    const engine::Size size = body.getContentSize();
    const double ahead = (hero.isFaceLeft ? -kAttackAheadShare : kAttackAheadShare) * size.width;
    return {body.getPositionX() + ahead, body.getPositionY(), size.width * reach, size.height};
}

bool isRectCollision(const HitBox& a, const HitBox& b) {
    const double aLeft = a.x - a.width * 0.5, aRight = a.x + a.width * 0.5;
    const double bLeft = b.x - b.width * 0.5, bRight = b.x + b.width * 0.5;
    const double aBottom = a.y - a.height * 0.5, aTop = a.y + a.height * 0.5;
    const double bBottom = b.y - b.height * 0.5, bTop = b.y + b.height * 0.5;
    if (aRight < bLeft || bRight < aLeft) return false;
    if (aTop < bBottom || bTop < aBottom) return false;
    return true;
}

engine::Vec2 contactPoint(const HitBox& blow, const HitBox& body) {
    // The part of the body the blow covers (an empty one: the edge nearest it).
    const double left = std::max(blow.x - blow.width * 0.5, body.x - body.width * 0.5);
    const double right = std::min(blow.x + blow.width * 0.5, body.x + body.width * 0.5);
    const double bottom = std::max(blow.y - blow.height * 0.5, body.y - body.height * 0.5);
    const double top = std::min(blow.y + blow.height * 0.5, body.y + body.height * 0.5);
    const double side = blow.x <= body.x ? -1.0 : 1.0; // the blow comes from this side
    const double face = body.x + side * (0.5 - kContactInShare) * body.width;
    const double x = left <= right ? std::clamp(face, left, right)
                                   : (side < 0 ? body.x - body.width * 0.5 : body.x + body.width * 0.5);
    const double y = bottom <= top
                         ? 0.5 * (bottom + top)
                         : std::clamp(blow.y, body.y - body.height * 0.5, body.y + body.height * 0.5);
    return {static_cast<float>(x), static_cast<float>(y)};
}

// --- the hero's blows ----------------------------------------------------------

void HitJudge::findBeHitedEnemy(RoleFighter& hero) {
    if (!hero.roleSprite) return;
    const int entry = hero.hitEntryShown();
    const HitBox attackBox = heroAttackBox(hero, hero.blowReach(entry));

    // Walked by index over the live list: a blow stops and starts the enemy's
    // animations but runs no call-back, so nothing joins or leaves the list
    // during this pass. Each enemy is held by a shared reference meanwhile.
    auto& enemies = field_.enemyList;
    for (std::size_t i = 0; i < enemies.size(); ++i) {
        std::shared_ptr<EnemyFighter> enemy = enemies[i];
        if (!enemy->enemySprite || !isRectCollision(attackBox, enemyBodyBox(*enemy))) continue;
        engine::logDebug("i = %d", static_cast<int>(i));
        if (entry > 0) doSometingWithHitEnemy(entry, hero, *enemy, hero.blowPower());
    }
}

void HitJudge::doSometingWithHitEnemy(int hitFrame, const RoleFighter& hero, EnemyFighter& enemy,
                                      float power) {
    if (enemy.isBehit) return;

    // A knocked-down enemy loses nothing, yet the full power is shown.
    float damage = power;
    if (!enemy.isFalldown) {
        damage = battleRules::heroBlowDamage(power, engine::random0To1());
        enemy.enemyLife -= damage;
    }

    const float w = field_.visibleSize.width, h = field_.visibleSize.height;
    // A blow that shakes the field, or a special, lands heavy: a larger spark
    // and a stronger flash (what it shows only; its damage is the same).
    bool heavy = hero.inSpecial();
    auto shake = [&] {
        heavy = true;
        if (engine::Node* scene = layer_.getParent())
            scene->runAction(Shake::create(kShakeSeconds, kShakeOfWidth * w));
    };
    // Where the enemy stands once the reaction has begun (a stagger during a
    // fall sets it on its ground line); the spark where the blow meets its
    // body, between the two fighters.
    auto numberAndSpark = [&] {
        const float x = enemy.enemySprite->getPositionX(), y = enemy.enemySprite->getPositionY();
        const engine::Vec2 contact =
            contactPoint(heroAttackBox(hero, hero.blowReach(hitFrame)), enemyBodyBox(enemy));
        show_.setHitNumber(x, y + kNumberAboveOfHeight * h, static_cast<int>(damage), true);
        show_.setHitFlash(x, y, heavy);
        show_.setHitAnimation(contact.x, contact.y, kSparkSheet, kSparkTexture, kSparkPrefix, kSparkFrames,
                              false, enemy.isFaceLeft, heavy ? kHeavySparkScale : kSparkScale, kSparkDelay);
    };

    if (enemy.enemyLife <= 0) {
        shake();
        numberAndSpark();
        enemy.EnemyFalldown(true);
        return;
    }

    // The reaction his row gives the attack being played.
    const HitReaction reaction = hero.blowReaction();
    if (reaction == HitReaction::Juggle) {
        enemy.isFalldown = false; // lifted off the ground to be floored again
        shake();
        numberAndSpark();
        enemy.EnemyFalldown(false);
        return;
    }
    if (reaction == HitReaction::Floor) {
        shake();
        enemy.EnemyFalldown(true);
    } else {
        enemy.EnemyBehit();
    }
    numberAndSpark();
}

// --- the enemies' projectiles and blows --------------------------------------------

void HitJudge::testEnemySkillsOnHero(RoleFighter& hero) {
    if (!hero.roleSprite) return;

    // Walked by index over the live list, erasing in place; each projectile is
    // held by a shared reference while it is moved and tested, so a defeat of
    // the hero inside the pass cannot leave it dangling.
    auto& skills = field_.enemySkillList;
    for (std::size_t i = 0; i < skills.size();) {
        std::shared_ptr<EnemySkill> skill = skills[i];
        if (skill->skillSprite) {
            skill->skillSprite->setPositionX(skill->skillSprite->getPositionX() + skill->speedX);
            if (isRectCollision(projectileBox(*skill), heroBodyBox(hero))) {
                // Absorbed unharmed during a special attack, and once the battle is over.
                if (!hero.inSpecial() && !stopped())
                    hurtHero(hero, damageToHero(skill->skillPower, hero.roleDefence), projectileBox(*skill));
                skill->isRemove = true;
            }
            // One that missed would otherwise fly on for ever.
            const float x = skill->skillSprite->getPositionX();
            const float beyond = kProjectileSpentBeyondWidths * field_.visibleSize.width;
            if (x < -beyond || x > field_.visibleSize.width + beyond) skill->isRemove = true;
        }
        if (skill->isRemove) {
            skill->removeFromParent();
            skills.erase(skills.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
}

void HitJudge::testEnemyBlowOnHero(EnemyFighter& enemy, RoleFighter& hero) {
    if (!hero.roleSprite || !enemy.enemySprite) return;
    if (!enemy.canDealBlow()) return;
    if (!isRectCollision(enemyAttackBox(enemy), heroBodyBox(hero))) return;
    if (enemy.hitEntryShown() == 0) return;
    if (hero.isBehit || hero.inSpecial() || stopped()) return;

    const int damage = damageToHero(enemy.enemyAttack, hero.roleDefence);
    engine::logDebug("enemyHitDam = %d", damage);
    hurtHero(hero, damage, enemyAttackBox(enemy));
}

void HitJudge::hurtHero(RoleFighter& hero, int damage) {
    if (!hero.roleSprite) return;
    const HitBox body = heroBodyBox(hero);
    hurtHero(hero, damage, {body.x + (hero.isFaceLeft ? -body.width : body.width), body.y, 0, body.height});
}

void HitJudge::hurtHero(RoleFighter& hero, int damage, const HitBox& blow) {
    const float x = hero.roleSprite->getPositionX(), y = hero.roleSprite->getPositionY();
    const engine::Vec2 contact = contactPoint(blow, heroBodyBox(hero));
    show_.setHitNumber(x, y + kNumberAboveOfHeight * field_.visibleSize.height, damage, false);
    show_.setHitFlash(x, y, false);
    show_.setHitAnimation(contact.x, contact.y, kSparkSheet, kSparkTexture, kSparkPrefix, kSparkFrames, false,
                          hero.isFaceLeft, kSparkScale, kSparkDelay);
    hero.roleLife -= damage;
    if (redBlood_pProgressView) redBlood_pProgressView->setCurrentProgress(static_cast<float>(hero.roleLife));
    if (hero.hasFallen()) {
        hero.RoleFalldown();
        // The defeat at once, inside this frame: later hits of the frame find the battle stopped.
        if (onHeroFell) onHeroFell();
    } else {
        hero.RoleBehit();
    }
}
