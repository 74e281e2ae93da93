// EnemyFighter: creation, the state machine and the attack of one enemy.
#include "fighters/EnemyFighter.h"

#include "audio/GameSound.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "fighters/FighterAnimation.h"

#include <climits>
#include <string>

namespace {

// Before the kind's row is read: attack power, and reach as a share of the visible width.
constexpr float kDefaultAttack = 100;
constexpr float kDefaultRangeOfWidth = 0.1f;
// The shadow in the body's own coordinates, shares of the visible width and
// height, drawn behind the body.
constexpr float kShadowXOfWidth = 0.25f;
constexpr float kShadowYOfHeight = 0.2f;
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

// Kinds whose attack plays no sound.
bool attacksSilently(int kind) {
    return kind == 2 || kind == 4 || kind == 8;
}

// Frame numbers arrive unsigned from the waves; a value past int's range is
// bad input and gives no frames rather than a wrapped range.
int frameNumber(unsigned n) {
    return n > static_cast<unsigned>(INT_MAX) ? -1 : static_cast<int>(n);
}

FighterAnimation::FrameList loopFrames(const LoopAnimDesc& desc) {
    return FighterAnimation::buildFrames({desc.plist, desc.png, desc.framePrefix, 1, desc.frameCount});
}

} // namespace

std::shared_ptr<EnemyFighter> EnemyFighter::create() {
    return engine::makeNode<EnemyFighter>();
}

EnemyFighter::~EnemyFighter() = default;

void EnemyFighter::playKindSound(const char* what) const {
    gameSound::playEffect(std::string("sound/enemy_") + what + (enemyType % 2 == 0 ? "_1.mp3" : "_2.mp3"));
}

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
    engine::Size visible = engine::Director::shared().getVisibleSize();
    visibleWidth = visible.width;
    visibleHeight = visible.height;
    enemyVisibleSize = visible;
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
    shadow->setPosition(kShadowXOfWidth * visibleWidth, kShadowYOfHeight * visibleHeight);
    enemySprite->addChild(shadow, kShadowZ);

    auto frames = FighterAnimation::buildFrames(
        {plist, png, framePrefix, frameNumber(firstFrame), frameNumber(lastFrame)});
    enemySprite->runAction(FighterAnimation::playOnce(
        frames, delay, FighterAnimation::whileAlive(*this, &EnemyFighter::EnemyAttackEnd)));
}

void EnemyFighter::initStringOfPicName(int kind) {
    if (!enemyKindRow(kind)) return;
    standAnim = enemyLoopAnim(kind, EnemyMotion::Stand);
    runAnim = enemyLoopAnim(kind, EnemyMotion::Run);
    hitAnim = enemyLoopAnim(kind, EnemyMotion::Hit);
    downAnim = enemyLoopAnim(kind, EnemyMotion::Down);
    upAnim = enemyLoopAnim(kind, EnemyMotion::Up);
    attackBody = enemyAttackBody(kind);
    hitFrames = enemyKindRow(kind)->attackRow.hits;
    attackEffect = enemyAttackEffect(kind, visibleWidth, visibleHeight);
}

// --- states -------------------------------------------------------------------

void EnemyFighter::EnemyToWait() {
    isBusy = false;
    enemyState = EnemyState::Waiting;
    enemySprite->stopAllActions();
    runLoop(standAnim, true);
}

void EnemyFighter::EnemyRun(int direction) {
    if (isBusy) return;
    enemySprite->stopAllActions();
    isFaceLeft = direction != 1;
    enemySprite->setFlippedX(isFaceLeft);
    enemyState = EnemyState::Running;
    runLoop(runAnim, true);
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
    runLoop(hitAnim, false, FighterAnimation::whileAlive(*this, &EnemyFighter::EnemyAttackEnd));
    isBusy = true;
    isBehit = true;
}

void EnemyFighter::EnemyFalldown(bool knockBack) {
    if (isFalldown) return;
    enemySprite->stopAllActions();
    enemyState = EnemyState::Waiting;
    auto frames = loopFrames(downAnim);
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
                           kFallArcShareOfDown * static_cast<float>(downAnim.frameCount) * downAnim.delay);
    enemySprite->runAction(FighterAnimation::playOnce(
        frames, downAnim.delay, FighterAnimation::whileAlive(*this, &EnemyFighter::EnemyAttackEnd)));
}

void EnemyFighter::EnemyGetUp() {
    if (isBusy) return;
    enemySprite->stopAllActions();
    runLoop(upAnim, false, FighterAnimation::whileAlive(*this, &EnemyFighter::EnemyAttackEnd));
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
    FighterAnimation::runArc(sprite, from, to, kArcRiseOfHeight * visibleHeight, duration);
}

void EnemyFighter::effectEnd(engine::Node* node) {
    if (node) node->removeFromParent();
}

// --- attack -------------------------------------------------------------------

void EnemyFighter::EnemyFighterAttack1() {
    if (isBusy) return;
    enemyState = EnemyState::Attacking;
    enemySprite->stopAllActions();
    if (!attacksSilently(enemyType)) gameSound::playEffect(kAttackSound);

    auto frames = FighterAnimation::buildFrames({attackBody.plist, attackBody.png, attackBody.framePrefix,
                                                 attackBody.firstFrame, attackBody.lastFrame});
    FighterAnimation::fillHitFrames(frames, hitFrames, hitSpriteFrames);
    auto attack = FighterAnimation::playOnce(
        frames, attackBody.delay, FighterAnimation::whileAlive(*this, &EnemyFighter::EnemyAttackEnd));
    isBusy = true;
    enemySprite->runAction(attack);
}

void EnemyFighter::addAttack1Effect() {
    if (attackEffect.lastFrame == 0) return;
    auto effect = engine::Sprite::create("emptySprite.png");
    effect->setFlippedX(isFaceLeft);
    effect->stopAllActions();
    effect->setScale(effectScale);
    engine::Vec2 body = enemySprite->getPosition();
    float dx = isFaceLeft ? -attackEffect.offsetX : attackEffect.offsetX;
    effect->setPosition(body.x + dx, body.y + attackEffect.offsetY);
    addChild(effect);

    auto frames =
        FighterAnimation::buildFrames({attackEffect.plist, attackEffect.png, attackEffect.framePrefix,
                                       attackEffect.firstFrame, attackEffect.lastFrame});
    auto play = FighterAnimation::playOnce(
        frames, attackEffect.delay, FighterAnimation::whileAlive(*this, effect, &EnemyFighter::effectEnd));
    isBusy = true;
    effect->runAction(play);
}
