// HeroCommands: the attack chain, the move pad's hold, slide and release,
// and the four skills with their energy.
#include "battle/HeroCommands.h"

#include "audio/GameSound.h"
#include "battle/BattleScene.h"
#include "battle/ProgressView.h"
#include "fighters/RoleFighter.h"
#include "state/DateSave.h"

#include <array>
#include <cstdio>

namespace {

using heroCommands::SkillCost;

constexpr std::array<SkillCost, 4> kSkillCosts = {{{20, 20}, {20, 20}, {20, 20}, {35, 35}}};

// Below these the buttons go dark after a skill.
constexpr int kSkills123Floor = 20; // skills 1..3
constexpr int kSkill4Floor = 35;    // skill 4

// Turns a running hero to run right (or left) without a new run animation.
void turnWhileRunning(RoleFighter& hero, bool right) {
    if (hero.isRunningRight() == right) return;
    hero.roleState = right ? RoleState::RunningRight : RoleState::RunningLeft;
    hero.isFaceLeft = !right;
    hero.roleSprite->setFlippedX(!right);
}

// Spends the energy of skill k (1..4) when the hero may fire it; false when
// he may not (busy, or too little energy), which changes nothing.
bool payForSkill(BattleControls& controls, RoleFighter& hero, int k) {
    const SkillCost cost = heroCommands::skillCost(k);
    if (hero.isBusy || hero.roleEnergy < cost.need) return false;
    hero.roleEnergy -= cost.spent;
    controls.blueEnegy_pProgressView->setCurrentProgress(static_cast<float>(hero.roleEnergy));
    const std::array<engine::Button*, 4> buttons = {controls.btn_skill1.get(), controls.btn_skill2.get(),
                                                    controls.btn_skill3.get(), controls.btn_skill4.get()};
    const std::array<bool, 4> dark = heroCommands::skillsDarkAt(hero.roleEnergy);
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (dark[i]) buttons[i]->setEnabled(false);
    return true;
}

// The effect sprite of special k (1, 2 or 4), for a special that has one.
// It is added for every hero whose special has one: Durno's fourth special
// has the only effect on button 4.
void addSpecialEffect(RoleFighter& hero, int k) {
    if (hero.specialEffect(k).lastFrame <= 0) return;
    const float scale = hero.specialEffectScaleOf(k);
    if (k == 1) hero.addSpecialAttack1Effect(scale);
    if (k == 2) hero.addSpecialAttack2Effect(scale);
    if (k == 4) hero.addSpecialAttack4Effect(scale);
}

} // namespace

namespace heroCommands {

SkillCost skillCost(int k) {
    return kSkillCosts[static_cast<std::size_t>(k - 1)];
}

std::array<bool, 4> skillsDarkAt(int energy) {
    const bool below123 = energy < kSkills123Floor;
    return {below123, below123, below123, energy < kSkill4Floor};
}

void attack(BattleScene& battle) {
    RoleFighter& hero = *battle.field.roleFighter;
    // The chain never resets by itself: the next attack continues where it stood.
    if (hero.isBusy) return;
    switch (battle.controls.normorAttackStep) {
    case 0: {
        hero.RoleFighterAttack1();
        battle.controls.normorAttackStep = 1;
        char sound[48];
        std::snprintf(sound, sizeof sound, "sound/role%d/role%d_attack_1.mp3", DateSave::roleNumber,
                      DateSave::roleNumber);
        gameSound::playEffect(sound);
        break;
    }
    case 1:
        hero.RoleFighterAttack2();
        battle.controls.normorAttackStep = 2;
        break;
    case 2:
        hero.RoleFighterAttack3();
        battle.controls.normorAttackStep = 3;
        break;
    default:
        hero.RoleFighterAttack4();
        hero.addAttack4Effect();
        battle.controls.normorAttackStep = 0;
        break;
    }
}

void takeMovePad(BattleScene& battle, bool right, int holder) {
    RoleFighter& hero = *battle.field.roleFighter;
    if (hero.isBusy) return;
    battle.controls.moveTouchId = holder;
    hero.RoleRun(right ? 1 : 2);
}

void slideMovePad(BattleScene& battle, bool right, int holder) {
    RoleFighter& hero = *battle.field.roleFighter;
    if (hero.isRunning()) {
        turnWhileRunning(hero, right);
    } else if (!hero.isBusy) {
        battle.controls.moveTouchId = holder;
        hero.RoleRun(right ? 1 : 2);
    }
}

void releaseMovePad(BattleScene& battle, int holder) {
    if (holder != battle.controls.moveTouchId) return;
    battle.controls.moveTouchId = kNoMoveHolder;
    RoleFighter& hero = *battle.field.roleFighter;
    // A hurt hero gets back to waiting by himself when the hurt ends, and a
    // fallen one stays down: standing him up here would leave the hurt flag
    // set for good (no blow could stagger him again) or raise him from the
    // floor of a lost battle.
    if (hero.isBehit || hero.hasFallen()) return;
    hero.RoleToWait();
}

// The dash the hero's row gives special k: after its delay, or at once.
void dashAfterSpecial(BattleScene& battle, RoleFighter& hero, int k) {
    const HeroDash dash = hero.specialDash(k);
    if (dash.isDelayed())
        battle.delayedMoves.startDelayedDash(dash, k);
    else if (dash.exists())
        battle.delayedMoves.dashHero(hero, dash.seconds);
}

void fireSkill(BattleScene& battle, int k) {
    RoleFighter& hero = *battle.field.roleFighter;
    if (k < 1 || k > 4 || !payForSkill(battle.controls, hero, k)) return;
    switch (k) {
    case 1:
        hero.RoleFighterSpecialAttack1();
        addSpecialEffect(hero, 1);
        dashAfterSpecial(battle, hero, 1);
        break;
    case 2:
        hero.RoleFighterSpecialAttack2();
        addSpecialEffect(hero, 2);
        dashAfterSpecial(battle, hero, 2);
        break;
    case 3:
        hero.RoleFighterSpecialAttack3();
        dashAfterSpecial(battle, hero, 3);
        break;
    default:
        hero.RoleFighterSpecialAttack4();
        addSpecialEffect(hero, 4);
        break;
    }
}

} // namespace heroCommands
