// RoleFighter: creation, the row and what it answers, the motion state
// machine (wait, run, hurt, knock-down, end of an action), the normal and
// special attacks with their hit frames, lunges and effect sprites.
#include "fighters/RoleFighter.h"

#include "audio/GameSound.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "fighters/FighterAnimation.h"

#include <algorithm>
#include <cstdio>
#include <span>

namespace {

// Creation values of the body and its shadow.
constexpr std::int32_t kStartLife = 2000;    // hit points set by InitRoleFighterFirst
constexpr float kBodyScale = 2.5f;           // the sheets are drawn at 1/2.5 of the battle size
constexpr float kShadowDropOfHeight = 0.13f; // shadow below the ground line, share of visible height
// The standing anchor. RoleBehit and RoleFalldown replace it with the row's fallenAnchor, and
// RoleAttackEnd puts it back, so a new pose that changes the anchor must also end through
// RoleAttackEnd.
constexpr engine::Vec2 kBodyAnchor{0.5f, 0.5f};
// Upgrade levels that have a power in the row.
constexpr int kLowestLevel = 1;
constexpr int kHighestLevel = 4;
constexpr int kAttacks = 4; // normal attacks, and special attacks, per hero

constexpr const char* kBlankPicture = "emptySprite.png";
constexpr int kLightBehindBody =
    -1; // a special's light draws behind his body (still in front of the enemies)
constexpr const char* kShadowPicture = "shadow.png";

// Naming and missing-frame policy keep their defaults, so loops use body names and skip frames the
// sheet lacks. A frameCount of 0 makes the range 1..0, which is an empty list and not an error.
FighterAnimation::FrameRequest requestOf(const LoopAnimDesc& d) {
    return {d.plist, d.png, d.framePrefix, 1, d.frameCount};
}

FighterAnimation::FrameRequest requestOf(const BodyAnimDesc& d, FighterAnimation::MissingFrame missing) {
    return {d.plist, d.png, d.framePrefix, d.firstFrame, d.lastFrame, FighterAnimation::Naming::Body,
            missing};
}

LoopAnimDesc loopOf(const HeroRow& row, const HeroLoopRow& loop) {
    return {row.plist, row.png, loop.prefix, loop.frameCount, loop.delay};
}

BodyAnimDesc bodyOf(const HeroRow& row, const HeroAttackRow& attack) {
    return {row.plist, row.png, attack.prefix, attack.firstFrame, attack.lastFrame, attack.delay};
}

// The row's hit frames over the first entries of `slots`; the rest keep their default.
template <std::size_t N> void copyHits(const HitFrameList& hits, std::array<std::int32_t, N>& slots) {
    // The smaller of the two counts bounds the copy, because a row can hold 16 hits while a normal
    // attack has only 6 slots. Hits {1, 2, 2} over six zeroed slots give 1, 2, 2, 0, 0, 0.
    std::copy_n(hits.numbers.begin(), std::min(hits.count, N), slots.begin());
}

// The span covers only the entries in use. Passing the whole array would offer its trailing zeros
// as hit numbers, and an attack that starts at frame 0, such as Yul's fourth normal one, would
// then match them. It points into the row, so the row must outlive it.
std::span<const int> hitsOf(const HeroAttackRow& attack) {
    return {attack.hits.numbers.data(), attack.hits.count};
}

bool isAttackNumber(int n) {
    return n >= 1 && n <= kAttacks;
}

// Needs n of at least 1: 0 would wrap round to a huge index. Callers check with isAttackNumber
// first or pass a fixed number 1..4.
std::size_t slotOf(int n) {
    return static_cast<std::size_t>(n - 1);
}

} // namespace

// --- creation ----------------------------------------------------------------

std::shared_ptr<RoleFighter> RoleFighter::create() {
    return engine::makeNode<RoleFighter>();
}

RoleFighter::RoleFighter() {
    // Puts the empty row in place, so the row's questions can be answered before
    // InitRoleFighterFirst has chosen a hero. Its level pointers are all null, so no power is
    // copied.
    useRow(noHeroRow());
}

RoleFighter::~RoleFighter() = default;

void RoleFighter::InitRoleFighterFirst(float x, float y, const std::string& plist, const std::string& png,
                                       const std::string& framePrefix, unsigned firstFrame,
                                       unsigned lastFrame, bool /*flag*/, int heroNumber, int /*extra*/,
                                       float delay) {
    roleLife = kStartLife;
    roleType = heroNumber;
    engine::logDebug("roleType =%d", roleType);

    roleVisibleSize = captureVisibleSize();

    // The row is chosen by hero number alone. For an unknown number it becomes the empty row with
    // a warning, yet creation goes on and the first loop still plays from the sheet passed in.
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
    // The shadow is a child of the fighter and not of the body, so a lunge, which moves only the
    // body sprite, does not carry it along. The negative order draws it behind the body.
    addChild(roleShadow, -1);

    // The first loop comes from the arguments and not from idleAnim, so its pace may differ:
    // Taluve starts at 0.1 s per frame, but RoleToWait later loops him at 0.15 s.
    FighterAnimation::FrameRequest first{plist, png, framePrefix, static_cast<int>(firstFrame),
                                         static_cast<int>(lastFrame)};
    if (auto loop = FighterAnimation::playForever(FighterAnimation::buildFrames(first), delay))
        roleSprite->runAction(loop);
}

void RoleFighter::initStringOfPicName(int heroNumber) {
    const HeroRow* found = findHeroRow(heroNumber);
    if (!found) engine::logWarning("hero catalogue: no hero %d, his catalogue stays empty", heroNumber);
    useRow(found ? *found : noHeroRow());
}

// Copies the power of each special for its stored level: Taluve's second special at level 3 gets
// powerByLevel[1][2], which is 560. The copy is taken now, so a level raised later does not by
// itself change it.
void RoleFighter::useRow(const HeroRow& row) {
    heroRow = &row;
    for (std::size_t k = 0; k < row.specialLevel.size(); ++k) {
        if (!row.specialLevel[k]) continue;
        const int level = *row.specialLevel[k];
        // The level is used as an index, so it must lie in 1..4. With any other value the power
        // keeps what it held before.
        if (level >= kLowestLevel && level <= kHighestLevel)
            specialAttackPower[k] = row.powerByLevel[k][static_cast<std::size_t>(level - 1)];
    }
}

// --- the row's animations -------------------------------------------------------

LoopAnimDesc RoleFighter::idleAnim() const {
    return loopOf(row(), row().idle);
}
LoopAnimDesc RoleFighter::walkAnim() const {
    return loopOf(row(), row().walk);
}
LoopAnimDesc RoleFighter::hurtAnim() const {
    return loopOf(row(), row().hurt);
}
LoopAnimDesc RoleFighter::knockDownAnim() const {
    return loopOf(row(), row().knockDown);
}

// Returns a default record, with last frame 0, both for a number outside 1..4 and for an attack
// the hero lacks. The effect is left at its default in every case.
NormalAttackDesc RoleFighter::normalAttackOf(int n) const {
    NormalAttackDesc desc;
    if (!isAttackNumber(n)) return desc;
    const HeroAttackRow& attack = row().normal[slotOf(n)];
    if (attack.lastFrame == 0) return desc;
    desc.body = bodyOf(row(), attack);
    copyHits(attack.hits, desc.hitFrames);
    return desc;
}

SpecialAttackDesc RoleFighter::specialAttackOf(int n) const {
    SpecialAttackDesc desc;
    // Special attack 3 marks its free hit slots with -1, the others with 0.
    if (n == 3) desc.hitFrames.fill(-1);
    if (!isAttackNumber(n)) return desc;
    const HeroAttackRow& attack = row().special[slotOf(n)];
    if (attack.lastFrame != 0) {
        desc.body = bodyOf(row(), attack);
        // Only the used entries overwrite the fill above. Durno's third special has 12 hits, so
        // its last four slots keep -1.
        copyHits(attack.hits, desc.hitFrames);
    }
    desc.effect = specialEffect(n);
    return desc;
}

// Turns the row's shares of the visible size into design units: a y share of -0.08 with a visible
// height of 1000 puts the effect 80 units lower. The extra forward shift and the over-the-blow
// choice are not part of this record, so addSpecialEffect reads them from the row.
EffectAnimDesc RoleFighter::specialEffect(int n) const {
    if (!isAttackNumber(n)) return {};
    const HeroEffectRow& e = row().specialEffect[slotOf(n)];
    if (e.lastFrame == 0) return {};
    return {e.plist,
            e.png,
            e.prefix,
            e.blankFrames,
            e.lastFrame,
            e.delay,
            e.offsetXOfWidth * visibleWidth,
            e.offsetYOfHeight * visibleHeight,
            e.showFrom};
}

float RoleFighter::specialEffectScaleOf(int n) const {
    return isAttackNumber(n) ? row().effectScale[slotOf(n)] : 1.0f;
}

// --- the blow being dealt ----------------------------------------------------------

float RoleFighter::blowPower() const {
    if (inNormalAttack()) return roleAttack;
    if (inSpecial()) return specialAttackPower[slotOf(specialNumber())];
    return 0;
}

// The hit entry counts from 1, and an entry outside the growth table multiplies by 1. For Taluve's
// third special, entry 5 gives 0.5 × 0.3 = 0.15 and entry 16 gives 0.5 × 0.8 = 0.4, both shares of
// the same base reach of 0.5.
double RoleFighter::blowReach(int hitEntry) const {
    if (inNormalAttack()) return row().normalRange;
    if (!inSpecial()) return 0;
    const std::size_t k = slotOf(specialNumber());
    double reach = row().specialRange[k];
    if (const ReachGrowth* growth = row().specialRules[k].reachGrowth)
        reach *= hitEntry > 0 && hitEntry <= static_cast<int>(growth->size())
                     ? (*growth)[static_cast<std::size_t>(hitEntry - 1)]
                     : 1.0f;
    return reach;
}

HitReaction RoleFighter::blowReaction() const {
    // The state itself serves as the attack number here, so the four normal-attack states must
    // keep the values 1 to 4.
    if (inNormalAttack()) return row().normal[slotOf(roleState)].reaction;
    if (!inSpecial()) return HitReaction::Stagger;
    const std::size_t k = slotOf(specialNumber());
    const HitReaction reaction = row().special[k].reaction;
    if (reaction != HitReaction::FloorAtFirstLevel) return reaction;
    // The level is read at the moment of the blow, unlike the power, which useRow copied earlier.
    // Yul's first special therefore floors at level 1 and staggers at any other level; a missing
    // level pointer also means stagger.
    const int* level = row().specialLevel[k];
    return level && *level == kLowestLevel ? HitReaction::Floor : HitReaction::Stagger;
}

HeroDash RoleFighter::specialDash(int n) const {
    return isAttackNumber(n) ? row().specialRules[slotOf(n)].dash : HeroDash{};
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
    // Sound files exist by hero number, so the empty row and unknown numbers stay silent. For hero
    // 2 and "behit" the path becomes sound/role2/role2_behit.mp3.
    if (roleType < 1 || roleType > 3) return;
    char path[64];
    std::snprintf(path, sizeof path, "sound/role%d/role%d_%s.mp3", roleType, roleType, what);
    gameSound::playEffect(path);
}

// Frees the fighter for the next run or attack by clearing isBusy. It leaves isBehit, the anchor
// and the hit slots alone; RoleAttackEnd resets those before coming here.
void RoleFighter::RoleToWait() {
    isBusy = false;
    playLoop(idleAnim(), true);
    roleState = RoleState::Waiting;
    // Brings the body back to its standing height, which an arc may have changed. Its x stays
    // where a lunge or dash left it.
    if (roleSprite) roleSprite->setPositionY(roleY);
}

// Direction 1 runs right and any other value runs left. Setting isBusy at the end makes repeated
// calls return early, so the walk loop is not restarted, and it also holds off attacks until
// RoleToWait clears it.
void RoleFighter::RoleRun(int direction) {
    if (isBusy || !roleSprite) return;
    roleSprite->stopAllActions();
    const bool right = direction == 1;
    setFacing(!right);
    roleState = right ? RoleState::RunningRight : RoleState::RunningLeft;
    playLoop(walkAnim(), true);
    isBusy = true;
}

// Tests isBehit and not isBusy, so a hurt can interrupt a run or an attack but not another hurt.
// Stopping the actions drops the interrupted attack's end call-back; the hurt animation brings its
// own, which leads to RoleAttackEnd even when its frame list is empty.
void RoleFighter::RoleBehit() {
    if (isBehit || !roleSprite) return;
    roleSprite->stopAllActions();
    roleSprite->setAnchorPoint(row().fallenAnchor);
    playHeroSound("behit");
    playLoop(hurtAnim(), false, FighterAnimation::whileAlive(*this, &RoleFighter::RoleAttackEnd));
    isBusy = true;
    isBehit = true;
}

// Plays once without a call-back, so the body stays on its last frame and isBusy stays set until
// some later call ends the pose. No guard on isBusy or isBehit: a fall overrides every other
// motion.
void RoleFighter::RoleFalldown() {
    if (!roleSprite) return;
    roleSprite->stopAllActions();
    roleSprite->setAnchorPoint(row().fallenAnchor);
    playHeroSound("dead");
    playLoop(knockDownAnim(), false);
    isBusy = true;
}

// The common end of attacks and hurts. Emptying the slots matters because a blow is recognised by
// comparing the shown frame with them.
void RoleFighter::RoleAttackEnd() {
    if (roleSprite) roleSprite->setAnchorPoint(kBodyAnchor);
    hitSpriteFrames.fill(nullptr);
    isBehit = false;
    RoleToWait();
}

void RoleFighter::jumpLittleWithParabola(const std::shared_ptr<engine::Node>& sprite, engine::Vec2 from,
                                         engine::Vec2 to, int height, float duration) {
    throwAlongArc(sprite, from, to, static_cast<float>(height), duration);
}

// --- attacks -----------------------------------------------------------------

void RoleFighter::runLunge(const AttackLunge& lunge) {
    // An exact comparison is enough, since kNoLunge holds a true zero.
    if (lunge.widthShare == 0 || !roleSprite) return;
    // The share becomes design units, negative when he faces left: Yul's jab step of 0.02 with a
    // visible width of 1000 moves him 20 units.
    const float step = (isFaceLeft ? -1.0f : 1.0f) * lunge.widthShare * visibleWidth;
    const engine::Vec2 at = roleSprite->getPosition();
    roleSprite->runAction(engine::MoveTo::create(lunge.seconds, {at.x + step, at.y}));
}

// Expects a body sprite, which both callers check. The old actions are stopped before the new ones
// start, and the lunge runs last as a separate action beside the frames; stopping the actions
// after it would cancel the move.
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
    playAttackFrames(frames, hits, hitSpriteFrames, body.delay,
                     FighterAnimation::whileAlive(*this, &RoleFighter::RoleAttackEnd));
    runLunge(lunge);
}

// Takes n from 1 to 4 without checking it. A hero without the attack, such as Durno with his
// fourth, does nothing and keeps his state.
void RoleFighter::startNormalAttack(int n) {
    const HeroAttackRow& attack = row().normal[slotOf(n)];
    if (attack.lastFrame == 0 || isBusy || !roleSprite) return;
    playAttack(bodyOf(row(), attack), hitsOf(attack), FighterAnimation::MissingFrame::Skip,
               RoleState::NormalAttack1 + (n - 1), attack.lunge);
}

void RoleFighter::startSpecialAttack(int n) {
    const HeroAttackRow& attack = row().special[slotOf(n)];
    if (attack.lastFrame == 0 || isBusy || !roleSprite) return;
    if (n == 3) engine::logDebug("RoleFighterSpecialAttack3");
    if (n == 4) engine::logDebug("RoleFighterSpecialAttack4");
    // Blank frames stand in for missing ones, so the body's run keeps its full length and later
    // frames keep their time, in step with an effect or light played beside it.
    playAttack(bodyOf(row(), attack), hitsOf(attack), FighterAnimation::MissingFrame::Blank,
               RoleState::SpecialAttack1 + (n - 1), attack.lunge);
    showSpecialLight(row().specialShow[slotOf(n)], attack);
}

void RoleFighter::showSpecialLight(const HeroShowRow& show, const HeroAttackRow& attack) {
    if (!show.exists() || !roleSprite) return;
    // The light's frames are numbered from 1 whatever the body's first number is, so only the
    // count is taken over: a body range of 1..18 asks for light frames 1..18.
    const int count = attack.lastFrame - attack.firstFrame + 1;
    auto frames = FighterAnimation::buildFrames({show.plist, show.png, show.prefix, 1, count});
    if (frames.empty()) return;
    // A child of the body, so it follows his dash; drawn at the battle's size
    // (the body's scale undone) and turned with him by hand (a mirrored
    // body leaves its children where they are).
    auto light = engine::Sprite::create(kBlankPicture);
    const engine::Size bodySize = roleSprite->getContentSize();
    // Divided by the body's scale because the child's position is scaled with its parent: 200
    // units ahead become 80 here and show as 200 again.
    const float ahead = (isFaceLeft ? -show.aheadOfBody : show.aheadOfBody) / kBodyScale;
    light->setPosition(0.5f * bodySize.width + ahead, 0.5f * bodySize.height);
    light->setScale(1.0f / kBodyScale);
    light->setFlippedX(isFaceLeft);
    roleSprite->addChild(light, kLightBehindBody);
    // Held weakly because the light's own action keeps the call-back. A shared pointer there would
    // make the light keep itself alive.
    std::weak_ptr<engine::Node> held = light;
    auto action = FighterAnimation::playOnce(frames, attack.delay, [held] {
        if (auto node = held.lock()) node->removeFromParent();
    });
    if (action) light->runAction(action);
}

void RoleFighter::startEffect(const EffectAnimDesc& effect, float scale, float extraForwardShare,
                              bool specialNaming, bool overTheBlow) {
    if (effect.lastFrame == 0 || !roleSprite) return;
    // Effects count from frame 0, so lastFrame 29 means 30 frames.
    FighterAnimation::FrameRequest request{effect.plist, effect.png, effect.framePrefix, 0, effect.lastFrame};
    if (specialNaming) {
        request.naming = FighterAnimation::Naming::Effect;
        request.missing = FighterAnimation::MissingFrame::Blank;
        request.blankBelow = effect.blankFrames;
    }
    FighterAnimation::FrameList frames = FighterAnimation::buildFrames(request);
    // The drawn frames moved forward to their slot, the blank ones after them.
    const int lead = effect.blankFrames - effect.showFrom;
    // For Yul's second special, 20 blank frames and slot 4 give a lead of 16. Rotating the 30
    // frames left by 16 puts blanks 16..19 in slots 0..3, the drawn frames 20..29 in slots 4..13
    // and blanks 0..15 after them. This needs a list without gaps, which the Blank policy gives.
    // The bound on lead keeps the rotation inside the list.
    if (specialNaming && effect.showFrom >= 0 && lead > 0 && lead < static_cast<int>(frames.frames.size())) {
        std::rotate(frames.frames.begin(), frames.frames.begin() + lead, frames.frames.end());
        // The numbers turn with the frames, since each entry names the frame at the same index.
        std::rotate(frames.numbers.begin(), frames.numbers.begin() + lead, frames.numbers.end());
    }
    const float ahead = effect.offsetX + extraForwardShare * visibleWidth;
    if (overTheBlow)
        showEffectOverTheBlow(frames, effect.delay, scale, ahead, effect.offsetY);
    else
        showEffect(frames, effect.delay, scale, ahead, effect.offsetY);
}

void RoleFighter::showEffectOverTheBlow(const FighterAnimation::FrameList& frames, float delay, float scale,
                                        float ahead, float up) {
    // A child of the body, so it follows his dash as his blow's box does;
    // drawn at the battle's size (the body's scale undone) and turned with
    // him by hand (a mirrored body leaves its children where they are). The
    // body's anchor stands at its position, where the box is measured from.
    const engine::Size size = roleSprite->getContentSize();
    const engine::Vec2 anchor = roleSprite->getAnchorPoint();
    const float side = isFaceLeft ? -1.0f : 1.0f;
    const float blow = static_cast<float>(kBlowAheadOfBodyWidth) * size.width;
    // Distances and scale are divided by the body's scale, which the parent multiplies back in: an
    // effect scale of 1 is passed as 0.4 and appears as 1. The anchor terms are not divided, as
    // they are already in the body's own units.
    playEffectOn(*roleSprite,
                 {anchor.x * size.width + side * (blow + ahead) / kBodyScale,
                  anchor.y * size.height + up / kBodyScale},
                 scale / kBodyScale, frames, delay);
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
    startEffect(normalAttackOf(4).effect, 1.0f, 0, false);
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

// Needs n from 1 to 4. It tests neither isBusy nor the state, so the caller decides when the
// effect starts. A special without an effect yields last frame 0, on which startEffect returns.
void RoleFighter::addSpecialEffect(int n) {
    const HeroEffectRow& effect = row().specialEffect[slotOf(n)];
    startEffect(specialEffect(n), specialEffectScaleOf(n), effect.extraForwardOfWidth, true,
                effect.overTheBlow);
}

void RoleFighter::addSpecialAttack1Effect(float /*scale*/) {
    addSpecialEffect(1);
}

void RoleFighter::addSpecialAttack2Effect(float /*scale*/) {
    addSpecialEffect(2);
}

// The scale argument is ignored, as in the two methods above. The size comes from the row's
// effectScale, 1.5 for Durno's fourth special.
void RoleFighter::addSpecialAttack4Effect(float /*scale*/) {
    addSpecialEffect(4);
}

// --- making a hero from his row ------------------------------------------------

std::shared_ptr<RoleFighter> createHeroFromCatalogue(int roleType, engine::Vec2 position) {
    // The row is needed here only for its starting pace; the overload called below looks it up
    // again.
    const HeroRow* row = findHeroRow(roleType);
    if (!row) {
        engine::logWarning("hero catalogue: no hero %d to create", roleType);
        return nullptr;
    }
    return createHeroFromCatalogue(
        roleType, position, {row->startIdle.firstFrame, row->startIdle.lastFrame, row->startIdle.delay});
}

// The pace replaces the row's first idle range and delay, but the prefix still comes from the row,
// so the frame numbers must suit that sheet. Returns null, before anything is created, when the
// number has no hero.
std::shared_ptr<RoleFighter> createHeroFromCatalogue(int roleType, engine::Vec2 position, HeroIdlePace pace) {
    const HeroRow* row = findHeroRow(roleType);
    if (!row) {
        engine::logWarning("hero catalogue: no hero %d to create", roleType);
        return nullptr;
    }
    auto hero = RoleFighter::create();
    hero->InitRoleFighterFirst(position.x, position.y, row->plist, row->png, row->startIdle.prefix,
                               pace.firstFrame, pace.lastFrame, true, roleType, 1, pace.delay);
    return hero;
}
