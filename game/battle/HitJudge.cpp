// HitJudge: the boxes, the hit frames, the damage formulas and the reactions.
//
// A hit is an overlap of two boxes (isRectCollision: centre, width, height;
// shared edges count) and, for blows, one of the attack's hit frames. A hit
// frame counts when it is on display, or when the fixed 1/30 s step carried
// the animation over it during this frame: an enemy attack at 0.03 s a frame
// never shows its frames 10 and 20 on screen, yet its blow on frame 20 must
// land (see hitFrameShownOrPassed).
//
// Depends on the fighters (hero, enemy, projectile), DateSave (hero 2's
// special 1 level), Shake, ProgressView and the hit show.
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
#include "state/DateSave.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace {

// --- constants ---------------------------------------------------------------

constexpr double kHeroBodyShare =
    0.5; // hero body box: share of the body's width and height (times its scale)
constexpr double kAttackAheadShare = 0.1;    // hero attack box centre ahead of the body, share of its width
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
constexpr float kSparkDelay = 0.03f;     // seconds per frame

// Hero 1's special attack 3 reaches farther as it plays: growth factor of
// its reach by the hit entry (1..16) on display, two entries per step.
constexpr float kBeamGrowth[RoleFighter::kHitSlots] = {0.1f, 0.1f, 0.2f, 0.2f, 0.3f, 0.3f, 0.4f, 0.4f,
                                                       0.5f, 0.5f, 0.6f, 0.6f, 0.7f, 0.7f, 0.8f, 0.8f};
constexpr float kNoGrowth = 1.0f;  // any other frame
constexpr int kBeamHero = 1;       // the hero whose special 3 grows
constexpr int kJuggleHero = 1;     // hero 1's special 2 lifts a fallen enemy and floors it again
constexpr int kSweepHero = 2;      // hero 2's special 1 floors enemies at its first level
constexpr int kLastBlowState = 12; // enemy states 1..12 (attacking, running) can deal a blow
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

// Hero attack: ahead of the body on the facing side, `reach` body widths wide.
HitBox heroAttackBox(const RoleFighter& hero, double reach) {
    const engine::Sprite& body = *hero.roleSprite;
    const engine::Size size = body.getContentSize();
    const double ahead = (hero.isFaceLeft ? -kAttackAheadShare : kAttackAheadShare) * size.width;
    return {body.getPositionX() + ahead, body.getPositionY(), size.width * reach, size.height};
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

// --- hit frames --------------------------------------------------------------

// True when `frame` (a recorded hit frame; null is a free slot) is on display
// on `body`, or when an animation on `body` showed it or passed over it during
// this director frame. The second half is what lets a hit frame that the fixed
// 1/30 s step skips land in the frame in which the animation went past it.
bool hitFrameShownOrPassed(const engine::Sprite& body, const std::shared_ptr<engine::SpriteFrame>& frame,
                           bool acceptPassed) {
    if (!frame) return false;
    if (body.getSpriteFrame() == frame) return true;
    if (!acceptPassed) return false;
    const auto& passed = body.framesPassedThisFrame();
    return std::find(passed.begin(), passed.end(), frame) != passed.end();
}

// The entry (1..N) of `slots` that the body shows: the first slot whose frame
// is on display; when none is, the first slot whose frame was passed over
// this frame (if `acceptPassed`). 0 when there is none.
template <std::size_t N>
int hitEntryOf(const engine::Sprite& body, const std::array<std::shared_ptr<engine::SpriteFrame>, N>& slots,
               bool acceptPassed) {
    for (std::size_t k = 0; k < N; ++k)
        if (hitFrameShownOrPassed(body, slots[k], false)) return static_cast<int>(k) + 1;
    if (!acceptPassed) return 0;
    for (std::size_t k = 0; k < N; ++k)
        if (hitFrameShownOrPassed(body, slots[k], true)) return static_cast<int>(k) + 1;
    return 0;
}

// The hero's hit entry on display (or passed this frame). A passed frame
// counts only while the hero is neither hurt nor down: a hurt or a fall
// started this frame replaced the attack, and the attack frames it had passed
// before must not strike from the hurt or fallen hero.
int heroHitEntry(const RoleFighter& hero) {
    const bool stillAttacking = !hero.isBehit && hero.roleLife >= 1;
    return hitEntryOf(*hero.roleSprite, hero.hitSpriteFrames, stillAttacking);
}

// --- attack table --------------------------------------------------------------

// Power and reach factor of the attack the hero's roleState plays (0 and 0 outside 1..8).
struct HeroBlow {
    float power = 0; // hit points before the random spread
    float reach = 0; // attack box width, share of the body's width
};

HeroBlow heroBlowOf(const RoleFighter& hero) {
    const int state = hero.roleState;
    if (state >= RoleState::NormalAttack1 && state < RoleState::SpecialAttack1)
        return {hero.roleAttack, hero.normalAttackRange};
    if (state >= RoleState::SpecialAttack1 && state < RoleState::SpecialAttack1 + 4) {
        const auto k = static_cast<std::size_t>(state - RoleState::SpecialAttack1);
        return {hero.specialAttackPower[k], hero.specialAttackRange[k]};
    }
    return {};
}

bool inSpecialAttack(const RoleFighter& hero) {
    return hero.roleState >= RoleState::SpecialAttack1 && hero.roleState < RoleState::SpecialAttack1 + 4;
}

// What a hit of power `attack` costs a hero of `defence`, with its random spread.
int damageToHero(float attack, float defence) {
    return battleRules::damageToHero(attack, defence, engine::random0To1());
}

} // namespace

bool isRectCollision(const HitBox& a, const HitBox& b) {
    const double aLeft = a.x - a.width * 0.5, aRight = a.x + a.width * 0.5;
    const double bLeft = b.x - b.width * 0.5, bRight = b.x + b.width * 0.5;
    const double aBottom = a.y - a.height * 0.5, aTop = a.y + a.height * 0.5;
    const double bBottom = b.y - b.height * 0.5, bTop = b.y + b.height * 0.5;
    if (aRight < bLeft || bRight < aLeft) return false;
    if (aTop < bBottom || bTop < aBottom) return false;
    return true;
}

// --- the hero's blows ----------------------------------------------------------

void HitJudge::findBeHitedEnemy(RoleFighter& hero) {
    if (!hero.roleSprite) return;
    const HeroBlow blow = heroBlowOf(hero);
    const int entry = heroHitEntry(hero);
    double reach = blow.reach;
    if (hero.roleType == kBeamHero && hero.roleState == RoleState::SpecialAttack1 + 2)
        reach *= entry > 0 ? kBeamGrowth[entry - 1] : kNoGrowth;
    const HitBox attackBox = heroAttackBox(hero, reach);

    // Walked by index over the live list: a blow stops and starts the enemy's
    // animations but runs no call-back, so nothing joins or leaves the list
    // during this pass. Each enemy is held by a shared reference meanwhile.
    auto& enemies = field_.enemyList;
    for (std::size_t i = 0; i < enemies.size(); ++i) {
        std::shared_ptr<EnemyFighter> enemy = enemies[i];
        if (!enemy->enemySprite || !isRectCollision(attackBox, enemyBodyBox(*enemy))) continue;
        engine::log("i = %d", static_cast<int>(i));
        if (entry > 0) doSometingWithHitEnemy(entry, hero, *enemy, blow.power);
    }
}

void HitJudge::doSometingWithHitEnemy(int /*hitFrame*/, const RoleFighter& hero, EnemyFighter& enemy,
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
    bool heavy = hero.roleState >= RoleState::SpecialAttack1;
    auto shake = [&] {
        heavy = true;
        if (engine::Node* scene = layer_.getParent())
            scene->runAction(Shake::create(kShakeSeconds, kShakeOfWidth * w));
    };
    // Where the enemy stands once the reaction has begun (a stagger during a
    // fall sets it on its ground line).
    auto numberAndSpark = [&] {
        const float x = enemy.enemySprite->getPositionX(), y = enemy.enemySprite->getPositionY();
        show_.setHitNumber(x, y + kNumberAboveOfHeight * h, static_cast<int>(damage), true);
        show_.setHitFlash(x, y, heavy);
        show_.setHitAnimation(x, y, kSparkSheet, kSparkTexture, kSparkPrefix, kSparkFrames, false,
                              enemy.isFaceLeft, heavy ? kHeavySparkScale : kSparkScale, kSparkDelay);
    };

    if (enemy.enemyLife <= 0) {
        shake();
        numberAndSpark();
        enemy.EnemyFalldown(true);
        return;
    }

    // The reactions, first match wins.
    const int state = hero.roleState;
    if (hero.roleType == kJuggleHero && state == RoleState::SpecialAttack1 + 1) {
        enemy.isFalldown = false; // lifted off the ground to be floored again
        shake();
        numberAndSpark();
        enemy.EnemyFalldown(false);
        return;
    }
    if (state == RoleState::NormalAttack1 + 3) {
        shake();
        enemy.EnemyFalldown(true);
    } else if (hero.roleType == kSweepHero && state == RoleState::SpecialAttack1 &&
               DateSave::role2_specialAttack_1_level == 1) {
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
                if (!inSpecialAttack(hero) && !stopped())
                    hurtHero(hero, damageToHero(skill->skillPower, hero.roleDefence));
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
    if (enemy.enemyState < EnemyState::Attacking || enemy.enemyState > kLastBlowState) return;
    if (!isRectCollision(enemyAttackBox(enemy), heroBodyBox(hero))) return;
    if (hitEntryOf(*enemy.enemySprite, enemy.hitSpriteFrames, true) == 0) return;
    if (hero.isBehit || inSpecialAttack(hero) || stopped()) return;

    const int damage = damageToHero(enemy.enemyAttack, hero.roleDefence);
    engine::log("enemyHitDam = %d", damage);
    hurtHero(hero, damage);
}

void HitJudge::hurtHero(RoleFighter& hero, int damage) {
    const float x = hero.roleSprite->getPositionX(), y = hero.roleSprite->getPositionY();
    show_.setHitNumber(x, y + kNumberAboveOfHeight * field_.visibleSize.height, damage, false);
    show_.setHitFlash(x, y, false);
    show_.setHitAnimation(x, y, kSparkSheet, kSparkTexture, kSparkPrefix, kSparkFrames, false,
                          hero.isFaceLeft, kSparkScale, kSparkDelay);
    hero.roleLife -= damage;
    if (redBlood_pProgressView) redBlood_pProgressView->setCurrentProgress(static_cast<float>(hero.roleLife));
    if (hero.roleLife < 1) {
        hero.RoleFalldown();
        // The defeat at once, inside this frame: later hits of the frame find the battle stopped.
        if (onHeroFell) onHeroFell();
    } else {
        hero.RoleBehit();
    }
}
