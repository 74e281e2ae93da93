// EnemyFighter: creation, the state machine and the attack of one enemy.
#include "fighters/EnemyFighter.h"

#include "audio/GameSound.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "fighters/FighterAnimation.h"

#include <climits>
#include <string>

namespace {

// Before the kind's row is read: attack power, and reach as a share of the visible width.
constexpr float kDefaultAttack = 100;
constexpr float kDefaultRangeOfWidth = 0.1f;
// The shadow under the feet, in the body's own coordinates (design units),
// drawn behind the body. Every enemy frame is 480 wide with the feet at its
// middle, 128 above its bottom edge, whatever the screen's width: the shadow
// follows its owner's picture, never the visible width.
constexpr float kShadowX = 240;
constexpr float kShadowY = 128;
constexpr int kShadowZ = -1;
// Knock-back distance, share of the visible width.
constexpr float kKnockBackOfWidth = 0.1f;
// The fall's arc lasts this share of the knock-down animation; its second
// control point rises this share of the visible height.
constexpr float kFallArcShareOfDown = 0.6f;
constexpr float kArcRiseOfHeight = 0.5f;
// The death blink: seconds, blinks.
constexpr float kDeathBlinkSeconds = 2.0f;
constexpr int kDeathBlinks = 20;
constexpr const char* kAttackSound = "sound/enemy_attack.mp3";

// Frame numbers arrive unsigned from the waves; a value past int's range is
// bad input and gives no frames rather than a wrapped range.
int frameNumber(unsigned n) {
    return n > static_cast<unsigned>(INT_MAX) ? -1 : static_cast<int>(n);
}

// A loop descriptor holds a count and no first frame, so numbering starts at 1: a run loop with a
// count of 24 asks for frames 1 to 24.
FighterAnimation::FrameList loopFrames(const LoopAnimDesc& desc) {
    return FighterAnimation::buildFrames({desc.plist, desc.png, desc.framePrefix, 1, desc.frameCount});
}

} // namespace

std::shared_ptr<EnemyFighter> EnemyFighter::create() {
    return engine::makeNode<EnemyFighter>();
}

EnemyFighter::~EnemyFighter() = default;

void EnemyFighter::playKindSound(const char* what) const {
    // For example, kind 4 being hurt plays "sound/enemy_hited_1.mp3" and kind 7 dying plays
    // "sound/enemy_dead_2.mp3".
    gameSound::playEffect(std::string("sound/enemy_") + what + (enemyType % 2 == 0 ? "_1.mp3" : "_2.mp3"));
}

// Callers stop the body's actions first; otherwise two animations would set frames on the same
// sprite. With `forever` set, `then` is dropped, because a loop has no end to report.
void EnemyFighter::runLoop(const LoopAnimDesc& desc, bool forever, std::function<void()> then) {
    auto frames = loopFrames(desc);
    if (forever)
        enemySprite->runAction(FighterAnimation::playForever(frames, desc.delay));
    else
        enemySprite->runAction(FighterAnimation::playOnce(frames, desc.delay, std::move(then)));
}

// --- creation -----------------------------------------------------------------

void EnemyFighter::InitEnemyFighterFirst(float x, float y, const std::string& plist, const std::string& png,
                                         const std::string& framePrefix, unsigned firstFrame,
                                         unsigned lastFrame, bool /*flag*/, int enemyType_, int /*extra*/,
                                         float delay) {
    enemyVisibleSize = captureVisibleSize();
    enemyType = enemyType_;
    enemyAttack = kDefaultAttack;
    attackRange = kDefaultRangeOfWidth * visibleWidth;

    if (const EnemyKindRow* row = enemyKindRow(enemyType)) {
        enemyLife = row->life;
        enemyAttack = row->attack;
        attackRange = row->rangeOfWidth * visibleWidth;
    } else {
        engine::logWarning("EnemyFighter: no catalogue row for kind %d; it has no life and blinks out",
                           enemyType);
    }
    initStringOfPicName(enemyType);

    enemySprite = engine::Sprite::create("emptySprite.png");
    if (!isBusy) {
        enemyState = EnemyState::Waiting;
        enemySprite->setFlippedX(isFaceLeft);
        enemySprite->stopAllActions();
        enemyX = x;
        enemyY = y;
        enemySprite->setPosition(x, y);
        addChild(enemySprite);
    }

    auto shadow = engine::Sprite::create("shadow.png");
    shadow->setName("shadow");
    shadow->setPosition(kShadowX, kShadowY);
    enemySprite->addChild(shadow, kShadowZ);

    auto frames = FighterAnimation::buildFrames(
        {plist, png, framePrefix, frameNumber(firstFrame), frameNumber(lastFrame)});
    enemySprite->runAction(FighterAnimation::playOnce(
        frames, delay, FighterAnimation::whileAlive(*this, &EnemyFighter::EnemyAttackEnd)));
}

void EnemyFighter::initStringOfPicName(int kind) {
    if (const EnemyKindRow* found = enemyKindRow(kind)) useRow(*found);
}

void EnemyFighter::useRow(const EnemyKindRow& row) {
    kindRow = &row;
}

LoopAnimDesc EnemyFighter::standAnim() const {
    return enemyLoopAnim(row(), EnemyMotion::Stand);
}
LoopAnimDesc EnemyFighter::runAnim() const {
    return enemyLoopAnim(row(), EnemyMotion::Run);
}
LoopAnimDesc EnemyFighter::hitAnim() const {
    return enemyLoopAnim(row(), EnemyMotion::Hit);
}
LoopAnimDesc EnemyFighter::downAnim() const {
    return enemyLoopAnim(row(), EnemyMotion::Down);
}
LoopAnimDesc EnemyFighter::upAnim() const {
    return enemyLoopAnim(row(), EnemyMotion::Up);
}
BodyAnimDesc EnemyFighter::attackBodyAnim() const {
    return enemyAttackBody(row());
}
EnemyEffectDesc EnemyFighter::attackEffectAnim() const {
    return enemyAttackEffect(row(), visibleWidth, visibleHeight);
}

// --- states -------------------------------------------------------------------

void EnemyFighter::EnemyToWait() {
    isBusy = false;
    enemyState = EnemyState::Waiting;
    enemySprite->stopAllActions();
    runLoop(standAnim(), true);
}

void EnemyFighter::EnemyRun(int direction) {
    if (isBusy) return;
    enemySprite->stopAllActions();
    setFacing(direction != 1);
    enemyState = EnemyState::Running;
    runLoop(runAnim(), true);
}

void EnemyFighter::EnemyBehit() {
    if (isBehit) return;
    enemySprite->stopAllActions();
    // A blow during a fall stops its arc as well: the enemy lands on its
    // ground line now, or it would hang in the air for good (the battle
    // places only its x).
    if (isFalldown) enemySprite->setPositionY(enemyY);
    enemyState = EnemyState::Waiting;
    playKindSound("hited");
    runLoop(hitAnim(), false, FighterAnimation::whileAlive(*this, &EnemyFighter::EnemyAttackEnd));
    isBusy = true;
    isBehit = true;
}

void EnemyFighter::EnemyFalldown(bool knockBack) {
    if (isFalldown) return;
    enemySprite->stopAllActions();
    enemyState = EnemyState::Waiting;
    const LoopAnimDesc down = downAnim();
    auto frames = loopFrames(down);
    isBusy = true;
    isFalldown = true;
    playKindSound(enemyLife > 0 ? "hited" : "dead");

    engine::Vec2 from = enemySprite->getPosition();
    engine::Vec2 to{from.x, enemyY};
    if (knockBack) {
        // Away from the side it faces.
        float away = (isFaceLeft ? 1.0f : -1.0f) * kKnockBackOfWidth * visibleWidth;
        enemyX += away;
        to.x = from.x + away;
    }
    moveLittleWithParabola(enemySprite, from, to,
                           kFallArcShareOfDown * static_cast<float>(down.frameCount) * down.delay);
    enemySprite->runAction(FighterAnimation::playOnce(
        frames, down.delay, FighterAnimation::whileAlive(*this, &EnemyFighter::EnemyAttackEnd)));
}

void EnemyFighter::EnemyGetUp() {
    if (isBusy) return;
    enemySprite->stopAllActions();
    runLoop(upAnim(), false, FighterAnimation::whileAlive(*this, &EnemyFighter::EnemyAttackEnd));
    isBusy = true;
    isFalldown = false;
}

void EnemyFighter::EnemyAttackEnd() {
    if (enemyLife > 0) {
        isBehit = false;
        isBusy = false;
        if (isFalldown) {
            engine::logDebug("EnemyGetUp");
            EnemyGetUp();
        } else {
            EnemyToWait();
        }
        return;
    }
    isBehit = true;
    isFalldown = false;
    enemySprite->runAction(engine::Sequence::create(
        {engine::Blink::create(kDeathBlinkSeconds, kDeathBlinks),
         engine::CallFunc::create(FighterAnimation::whileAlive(*this, &EnemyFighter::EnemyRemove))}));
}

void EnemyFighter::EnemyRemove() {
    isRemove = true;
}

void EnemyFighter::moveLittleWithParabola(const std::shared_ptr<engine::Node>& sprite, engine::Vec2 from,
                                          engine::Vec2 to, float duration) {
    throwAlongArc(sprite, from, to, kArcRiseOfHeight * visibleHeight, duration);
}

// --- attack -------------------------------------------------------------------

void EnemyFighter::EnemyFighterAttack1() {
    if (isBusy) return;
    enemyState = EnemyState::Attacking;
    enemySprite->stopAllActions();
    if (!attacksSilently()) gameSound::playEffect(kAttackSound);

    const BodyAnimDesc attack = attackBodyAnim();
    auto frames = FighterAnimation::buildFrames(
        {attack.plist, attack.png, attack.framePrefix, attack.firstFrame, attack.lastFrame});
    playAttackFrames(frames, row().attackRow.hits, hitSpriteFrames, attack.delay,
                     FighterAnimation::whileAlive(*this, &EnemyFighter::EnemyAttackEnd));
}

void EnemyFighter::addAttack1Effect() {
    const EnemyEffectDesc effect = attackEffectAnim();
    if (effect.lastFrame == 0) return;
    auto frames = FighterAnimation::buildFrames(
        {effect.plist, effect.png, effect.framePrefix, effect.firstFrame, effect.lastFrame});
    showEffect(frames, effect.delay, effectScale, effect.offsetX, effect.offsetY);
}
