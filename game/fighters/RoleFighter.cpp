// RoleFighter: creation, the motion state machine (wait, run, hurt,
// knock-down, end of an action), the normal and special attacks with their
// hit frames, lunges and effect sprites.
#include "fighters/RoleFighter.h"

#include "audio/GameSound.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "fighters/FighterAnimation.h"
#include "fighters/RoleCatalogue.h"

#include <cstdio>
#include <span>

namespace {

// Creation values of the body and its shadow.
constexpr std::int32_t kStartLife = 2000;    // hit points set by InitRoleFighterFirst
constexpr float kBodyScale = 2.5f;           // the sheets are drawn at 1/2.5 of the battle size
constexpr float kShadowDropOfHeight = 0.13f; // shadow below the ground line, share of visible height
constexpr engine::Vec2 kBodyAnchor{0.5f, 0.5f};
constexpr engine::Vec2 kHero1FallenAnchor{0.5f, 0.55f}; // Taluve's frames sit lower while hurt or down
constexpr int kAnchorShiftingHero = 1;

constexpr const char* kBlankPicture = "emptySprite.png";
constexpr const char* kShadowPicture = "shadow.png";

FighterAnimation::FrameRequest requestOf(const LoopAnimDesc& d) {
    return {d.plist, d.png, d.framePrefix, 1, d.frameCount};
}

FighterAnimation::FrameRequest requestOf(const BodyAnimDesc& d, FighterAnimation::MissingFrame missing) {
    return {d.plist, d.png, d.framePrefix, d.firstFrame, d.lastFrame, FighterAnimation::Naming::Body,
            missing};
}

} // namespace

// --- creation ----------------------------------------------------------------

std::shared_ptr<RoleFighter> RoleFighter::create() {
    return engine::makeNode<RoleFighter>();
}

RoleFighter::RoleFighter() {
    // Special attack 3 marks its free hit slots with -1, the others with 0.
    specialAttack[2].hitFrames.fill(-1);
}

RoleFighter::~RoleFighter() = default;

void RoleFighter::InitRoleFighterFirst(float x, float y, const std::string& plist, const std::string& png,
                                       const std::string& framePrefix, unsigned firstFrame,
                                       unsigned lastFrame, bool /*flag*/, int heroNumber, int /*extra*/,
                                       float delay) {
    roleLife = kStartLife;
    roleType = heroNumber;
    engine::logDebug("roleType =%d", roleType);

    const engine::Size visible = engine::Director::shared().getVisibleSize();
    visibleWidth = visible.width;
    visibleHeight = visible.height;
    roleVisibleSize = visible;

    initStringOfPicName(roleType);

    // A second initialisation replaces the body and shadow rather than stacking them.
    if (roleSprite) {
        engine::logDebug("RoleFighter: initialised again, body and shadow replaced");
        roleSprite->removeFromParent();
        if (roleShadow) roleShadow->removeFromParent();
    }
    roleSprite = engine::Sprite::create(kBlankPicture);
    if (!isBusy) {
        roleState = RoleState::Waiting;
        roleSprite->setFlippedX(isFaceLeft);
        roleSprite->stopAllActions();
        roleX = x;
        roleY = y;
        roleSprite->setPosition(x, y);
        roleSprite->setScale(kBodyScale);
        addChild(roleSprite);
    }

    roleShadow = engine::Sprite::create(kShadowPicture);
    roleShadow->setPosition(roleX, roleY - kShadowDropOfHeight * visibleHeight);
    addChild(roleShadow, -1);

    FighterAnimation::FrameRequest first{plist, png, framePrefix, static_cast<int>(firstFrame),
                                         static_cast<int>(lastFrame)};
    if (auto loop = FighterAnimation::playForever(FighterAnimation::buildFrames(first), delay))
        roleSprite->runAction(loop);
}

void RoleFighter::initStringOfPicName(int heroNumber) {
    writeHeroCatalogue(*this, heroNumber);
}

// --- motions -----------------------------------------------------------------

void RoleFighter::playLoop(const LoopAnimDesc& desc, bool forever, std::function<void()> then) {
    if (!roleSprite) return;
    roleSprite->stopAllActions();
    auto frames = FighterAnimation::buildFrames(requestOf(desc));
    auto action = forever ? FighterAnimation::playForever(frames, desc.delay)
                          : FighterAnimation::playOnce(frames, desc.delay, std::move(then));
    if (action) roleSprite->runAction(action);
}

void RoleFighter::playHeroSound(const char* what) const {
    if (roleType < 1 || roleType > 3) return;
    char path[64];
    std::snprintf(path, sizeof path, "sound/role%d/role%d_%s.mp3", roleType, roleType, what);
    gameSound::playEffect(path);
}

void RoleFighter::RoleToWait() {
    isBusy = false;
    playLoop(idleAnim, true);
    roleState = RoleState::Waiting;
    if (roleSprite) roleSprite->setPositionY(roleY);
}

void RoleFighter::RoleRun(int direction) {
    if (isBusy || !roleSprite) return;
    roleSprite->stopAllActions();
    const bool right = direction == 1;
    isFaceLeft = !right;
    roleSprite->setFlippedX(isFaceLeft);
    roleState = right ? RoleState::RunningRight : RoleState::RunningLeft;
    playLoop(walkAnim, true);
    isBusy = true;
}

void RoleFighter::RoleBehit() {
    if (isBehit || !roleSprite) return;
    roleSprite->stopAllActions();
    if (roleType == kAnchorShiftingHero) roleSprite->setAnchorPoint(kHero1FallenAnchor);
    playHeroSound("behit");
    playLoop(hurtAnim, false, FighterAnimation::whileAlive(*this, &RoleFighter::RoleAttackEnd));
    isBusy = true;
    isBehit = true;
}

void RoleFighter::RoleFalldown() {
    if (!roleSprite) return;
    roleSprite->stopAllActions();
    if (roleType == kAnchorShiftingHero) roleSprite->setAnchorPoint(kHero1FallenAnchor);
    playHeroSound("dead");
    playLoop(knockDownAnim, false);
    isBusy = true;
}

void RoleFighter::RoleAttackEnd() {
    if (roleSprite) roleSprite->setAnchorPoint(kBodyAnchor);
    hitSpriteFrames.fill(nullptr);
    isBehit = false;
    RoleToWait();
}

void RoleFighter::effectEnd(engine::Node* node) {
    if (node) node->removeFromParent();
}

void RoleFighter::jumpLittleWithParabola(const std::shared_ptr<engine::Node>& sprite, engine::Vec2 from,
                                         engine::Vec2 to, int height, float duration) {
    FighterAnimation::runArc(sprite, from, to, static_cast<float>(height), duration);
}

// --- attacks -----------------------------------------------------------------

void RoleFighter::runLunge(const AttackLunge& lunge) {
    if (lunge.widthShare == 0 || !roleSprite) return;
    const float step = (isFaceLeft ? -1.0f : 1.0f) * lunge.widthShare * visibleWidth;
    const engine::Vec2 at = roleSprite->getPosition();
    roleSprite->runAction(engine::MoveTo::create(lunge.seconds, {at.x + step, at.y}));
}

void RoleFighter::playAttack(const BodyAnimDesc& body, std::span<const std::int32_t> hits,
                             FighterAnimation::MissingFrame missing, std::int32_t state,
                             const AttackLunge& lunge) {
    roleState = state;
    roleSprite->stopAllActions();
    auto frames = FighterAnimation::buildFrames(requestOf(body, missing));
    // Every attack starts with empty hit slots: an attack cut short (by a
    // release of the move pad, a hurt or a fall) never reached RoleAttackEnd,
    // and its frames must not land blows during the next one.
    hitSpriteFrames.fill(nullptr);
    FighterAnimation::fillHitFrames(frames, hits, hitSpriteFrames);
    auto action = FighterAnimation::playOnce(
        frames, body.delay, FighterAnimation::whileAlive(*this, &RoleFighter::RoleAttackEnd));
    isBusy = true;
    roleSprite->runAction(action);
    runLunge(lunge);
}

void RoleFighter::startNormalAttack(int n) {
    const auto k = static_cast<std::size_t>(n - 1);
    const NormalAttackDesc& attack = normalAttack[k];
    if (attack.body.lastFrame == 0 || isBusy || !roleSprite) return;
    playAttack(attack.body, attack.hitFrames, FighterAnimation::MissingFrame::Skip,
               RoleState::NormalAttack1 + (n - 1), normalAttackLunge[k]);
}

void RoleFighter::startSpecialAttack(int n) {
    const auto k = static_cast<std::size_t>(n - 1);
    const SpecialAttackDesc& attack = specialAttack[k];
    if (attack.body.lastFrame == 0 || isBusy || !roleSprite) return;
    if (n == 3) engine::logDebug("RoleFighterSpecialAttack3");
    if (n == 4) engine::logDebug("RoleFighterSpecialAttack4");
    playAttack(attack.body, attack.hitFrames, FighterAnimation::MissingFrame::Blank,
               RoleState::SpecialAttack1 + (n - 1), specialAttackLunge[k]);
}

void RoleFighter::startEffect(const EffectAnimDesc& effect, float scale, float extraForwardShare,
                              bool specialNaming) {
    if (effect.lastFrame == 0 || !roleSprite) return;
    const float facing = isFaceLeft ? -1.0f : 1.0f;
    auto sprite = engine::Sprite::create(kBlankPicture);
    sprite->setFlippedX(isFaceLeft);
    sprite->stopAllActions();
    const engine::Vec2 body = roleSprite->getPosition();
    sprite->setPosition(body.x + facing * (effect.offsetX + extraForwardShare * visibleWidth),
                        body.y + effect.offsetY);
    sprite->setScale(scale);
    addChild(sprite);

    FighterAnimation::FrameRequest request{effect.plist, effect.png, effect.framePrefix, 0, effect.lastFrame};
    if (specialNaming) {
        request.naming = FighterAnimation::Naming::Effect;
        request.missing = FighterAnimation::MissingFrame::Blank;
        request.blankBelow = effect.blankFrames;
    }
    auto action =
        FighterAnimation::playOnce(FighterAnimation::buildFrames(request), effect.delay,
                                   FighterAnimation::whileAlive(*this, sprite, &RoleFighter::effectEnd));
    isBusy = true;
    if (action) sprite->runAction(action);
}

void RoleFighter::RoleFighterAttack1() {
    startNormalAttack(1);
}
void RoleFighter::RoleFighterAttack2() {
    startNormalAttack(2);
}
void RoleFighter::RoleFighterAttack3() {
    startNormalAttack(3);
}
void RoleFighter::RoleFighterAttack4() {
    startNormalAttack(4);
}

void RoleFighter::addAttack4Effect() {
    startEffect(normalAttack[3].effect, 1.0f, 0, false);
}

void RoleFighter::RoleFighterSpecialAttack1() {
    startSpecialAttack(1);
}
void RoleFighter::RoleFighterSpecialAttack2() {
    startSpecialAttack(2);
}
void RoleFighter::RoleFighterSpecialAttack3() {
    startSpecialAttack(3);
}
void RoleFighter::RoleFighterSpecialAttack4() {
    startSpecialAttack(4);
}

void RoleFighter::addSpecialAttack1Effect(float /*scale*/) {
    startEffect(specialAttack[0].effect, specialEffectScale[0], specialEffectForward[0], true);
}

void RoleFighter::addSpecialAttack2Effect(float /*scale*/) {
    startEffect(specialAttack[1].effect, specialEffectScale[1], specialEffectForward[1], true);
}

void RoleFighter::addSpecialAttack4Effect(float /*scale*/) {
    startEffect(specialAttack[3].effect, specialEffectScale[3], specialEffectForward[3], true);
}
