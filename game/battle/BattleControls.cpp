// BattleControls: touches turned into hero commands. One all-at-once touch
// handler finds the finger on the attack picture (the chain of four normal
// attacks) or on the move pad (run, slide to turn, stop on release); the four
// skill buttons fire the special attacks on the press, for energy.
//
// Depends on the engine's touches and buttons, the hero, the energy bar,
// DateSave's hero number, GameSound and the delayed dash of BattleSpecials.
#include "battle/BattleScene.h"

#include "audio/GameSound.h"
#include "battle/BattleValues.h"
#include "battle/ProgressView.h"
#include "fighters/RoleFighter.h"
#include "state/DateSave.h"

#include <array>
#include <cstdio>

using namespace engine;
using battle::values;

namespace {

constexpr int kNoMoveTouch = -100; // moveTouchId when no finger holds the move pad

// What a skill costs: the energy it needs to start and the energy it spends.
struct SkillCost {
    int need;  // energy at least
    int spent; // energy taken
};
constexpr std::array<SkillCost, 4> kSkillCosts = {{{20, 20}, {20, 20}, {20, 20}, {35, 35}}};

// Below these the buttons go dark after a skill.
constexpr int kSkills123Floor = 20; // skills 1..3
constexpr int kSkill4Floor = 35;    // skill 4

// The delayed dashes that follow specials 1 and 2.
constexpr float kHero1DashSeconds = 0.3f;     // Taluve's skills 1 and 2
constexpr float kHero2Skill2Seconds = 0.2f;   // Yul's skill 2
constexpr float kImmediateDashSeconds = 0.2f; // Yul's skills 1 and 3 glide at once

// The touch in the battle layer's own space (the scene may be shaken).
Vec2 locationIn(const Node& layer, const Touch& touch) {
    return layer.convertToNodeSpace(touch.getLocation());
}

bool isOn(const std::shared_ptr<Sprite>& picture, Vec2 at) {
    return picture && picture->getBoundingBox().containsPoint(at);
}

bool isHeroRunning(const RoleFighter& hero) {
    return hero.roleState == RoleState::RunningRight || hero.roleState == RoleState::RunningLeft;
}

// Turns a running hero to run right (or left) without a new run animation.
void turnWhileRunning(RoleFighter& hero, bool right) {
    const int wanted = right ? RoleState::RunningRight : RoleState::RunningLeft;
    if (hero.roleState == wanted) return;
    hero.roleState = wanted;
    hero.isFaceLeft = !right;
    hero.roleSprite->setFlippedX(!right);
}

} // namespace

// --- the touch handler -----------------------------------------------------------------

void BattleScene::addTouchListener() {
    auto listener = std::make_shared<TouchesListener>();
    listener->onTouchesBegan = [this](const std::vector<Touch*>& touches) { onTouchesBegan(touches); };
    listener->onTouchesMoved = [this](const std::vector<Touch*>& touches) { onTouchesMoved(touches); };
    listener->onTouchesEnded = [this](const std::vector<Touch*>& touches) { onTouchesEnded(touches); };
    // A cancelled touch changes nothing.
    listener->onTouchesCancelled = [](const std::vector<Touch*>&) {};
    addTouchesListener(listener);
}

void BattleScene::onTouchesBegan(const std::vector<Touch*>& touches) {
    if (!isCurrentBattle()) return;
    RoleFighter& hero = *values().roleFighter;
    for (const Touch* touch : touches) {
        const Vec2 at = locationIn(*this, *touch);
        // Only the first picture under the finger counts.
        if (isOn(values().btn_attackNormor, at)) {
            if (hero.isBusy) continue;
            switch (normorAttackStep) {
            case 0: {
                hero.RoleFighterAttack1();
                normorAttackStep = 1;
                char sound[48];
                std::snprintf(sound, sizeof sound, "sound/role%d/role%d_attack_1.mp3", DateSave::roleNumber,
                              DateSave::roleNumber);
                gameSound::playEffect(sound);
                break;
            }
            case 1:
                hero.RoleFighterAttack2();
                normorAttackStep = 2;
                break;
            case 2:
                hero.RoleFighterAttack3();
                normorAttackStep = 3;
                break;
            default:
                hero.RoleFighterAttack4();
                hero.addAttack4Effect();
                normorAttackStep = 0;
                break;
            }
        } else if (isOn(values().btn_to_right, at)) {
            if (hero.isBusy) continue;
            moveTouchId = touch->getId();
            hero.RoleRun(1);
        } else if (isOn(values().btn_to_left, at)) {
            if (hero.isBusy) continue;
            moveTouchId = touch->getId();
            hero.RoleRun(2);
        }
    }
}

void BattleScene::onTouchesMoved(const std::vector<Touch*>& touches) {
    if (!isCurrentBattle()) return;
    RoleFighter& hero = *values().roleFighter;
    // The attack picture is not looked at: sliding onto it does not attack.
    for (const Touch* touch : touches) {
        const Vec2 at = locationIn(*this, *touch);
        const bool right = isOn(values().btn_to_right, at);
        if (!right && !isOn(values().btn_to_left, at)) continue;
        if (isHeroRunning(hero)) {
            turnWhileRunning(hero, right);
        } else if (!hero.isBusy) {
            moveTouchId = touch->getId();
            hero.RoleRun(right ? 1 : 2);
        }
    }
}

void BattleScene::onTouchesEnded(const std::vector<Touch*>& touches) {
    if (!isCurrentBattle()) return;
    RoleFighter& hero = *values().roleFighter;
    for (const Touch* touch : touches) {
        if (touch->getId() != moveTouchId) continue;
        moveTouchId = kNoMoveTouch;
        // A hurt hero gets back to waiting by himself when the hurt ends, and
        // a fallen one stays down: standing him up here would leave the hurt
        // flag set for good (no blow could stagger him again) or raise him
        // from the floor of a lost battle.
        if (hero.isBehit || hero.roleLife < 1) continue;
        hero.RoleToWait();
    }
}

// --- the skill buttons -----------------------------------------------------------------

namespace {

// Spends the energy of skill k (1..4) when the hero may fire it; false when
// he may not (busy, or too little energy), which changes nothing.
bool payForSkill(int k) {
    RoleFighter& hero = *values().roleFighter;
    const SkillCost cost = kSkillCosts[static_cast<std::size_t>(k - 1)];
    if (hero.isBusy || hero.roleEnergy < cost.need) return false;
    hero.roleEnergy -= cost.spent;
    values().blueEnegy_pProgressView->setCurrentProgress(static_cast<float>(hero.roleEnergy));
    if (hero.roleEnergy < kSkills123Floor) {
        values().btn_skill1->setEnabled(false);
        values().btn_skill2->setEnabled(false);
        values().btn_skill3->setEnabled(false);
    }
    if (hero.roleEnergy < kSkill4Floor) values().btn_skill4->setEnabled(false);
    return true;
}

// The effect sprite of special k (1, 2 or 4), for a special that has one.
void addSpecialEffect(RoleFighter& hero, int k) {
    const auto slot = static_cast<std::size_t>(k - 1);
    if (hero.specialAttack[slot].effect.lastFrame <= 0) return;
    const float scale = hero.specialEffectScale[slot];
    if (k == 1) hero.addSpecialAttack1Effect(scale);
    if (k == 2) hero.addSpecialAttack2Effect(scale);
    if (k == 4) hero.addSpecialAttack4Effect(scale);
}

} // namespace

// Each special's effect sprite is added for every hero whose special has one
// (the guard above): Durno's fourth special has the only effect on button 4.

void BattleScene::btn_Skill1_Callback(Node*, TouchEventType type) {
    if (type != TouchEventType::BEGAN || !isCurrentBattle() || !payForSkill(1)) return;
    RoleFighter& hero = *values().roleFighter;
    hero.RoleFighterSpecialAttack1();
    addSpecialEffect(hero, 1);
    if (hero.roleType == 1) startDelayedDash(kHero1DashSeconds, 1);
    if (hero.roleType == 2) dashHero(kImmediateDashSeconds);
}

void BattleScene::btn_Skill2_Callback(Node*, TouchEventType type) {
    if (type != TouchEventType::BEGAN || !isCurrentBattle() || !payForSkill(2)) return;
    RoleFighter& hero = *values().roleFighter;
    hero.RoleFighterSpecialAttack2();
    addSpecialEffect(hero, 2);
    if (hero.roleType == 1) startDelayedDash(kHero1DashSeconds, 2);
    if (hero.roleType == 2) startDelayedDash(kHero2Skill2Seconds, 2);
}

void BattleScene::btn_Skill3_Callback(Node*, TouchEventType type) {
    if (type != TouchEventType::BEGAN || !isCurrentBattle() || !payForSkill(3)) return;
    RoleFighter& hero = *values().roleFighter;
    hero.RoleFighterSpecialAttack3();
    if (hero.roleType == 2) dashHero(kImmediateDashSeconds);
}

void BattleScene::btn_Skill4_Callback(Node*, TouchEventType type) {
    if (type != TouchEventType::BEGAN || !isCurrentBattle() || !payForSkill(4)) return;
    RoleFighter& hero = *values().roleFighter;
    hero.RoleFighterSpecialAttack4();
    addSpecialEffect(hero, 4);
}
