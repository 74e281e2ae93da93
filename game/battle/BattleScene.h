// BattleScene: the battle page, on which one mission is fought. The layer
// runs the build (the build steps, for the stored stage, mission and hero)
// and the frame, in the order the frame runs its steps, and owns the parts
// that do the work, each given what it works on:
//  - field: the hero, the enemies and their projectiles, the scroll;
//  - hitShow: damage numbers, sparks and the combo (HitShow.h);
//  - hitJudge: every hit and its damage (HitJudge.h);
//  - coinField: dropped coins and the coin counter (CoinField.h);
//  - waveDirector: spawns and the ten waves (WaveDirector.h);
//  - delayedMoves: the delayed dashes and shots (DelayedMoves.h);
//  - controls: the move pad, attack picture, skill and pause buttons (BattleControls.h);
//  - battleEnd: pause, defeat and victory with their dialogs (BattleEnd.h).
// The scene wires them: the hero's fall (hitJudge) and wave 10 cleared
// (waveDirector) reach battleEnd through call-backs. Everything the battle
// builds belongs to this layer and goes with it when the page is replaced.
//
// Depends on the engine, DateSave, the fighters, ProgressView, the battle's
// parts, the ad bridge, GameSound and PageKit.
#pragma once

#include "battle/BattleControls.h"
#include "battle/BattleEnd.h"
#include "battle/BattleField.h"
#include "battle/CoinField.h"
#include "battle/DelayedMoves.h"
#include "battle/HitJudge.h"
#include "battle/HitShow.h"
#include "battle/WaveDirector.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

#include <memory>

class EnemyFighter;
class RoleFighter;

class BattleScene : public engine::Layer {
  public:
    // A new scene with the battle layer built into it (null when building fails).
    static std::shared_ptr<engine::Scene> createBattleScene();
    // The battle layer of the running scene, or null when no battle runs.
    static BattleScene* running();
    // The build steps, for the stored stage, mission and hero.
    bool init() override;

    // --- the parts, each with its own values -------------------------------------------
    BattleField field;
    HitShow hitShow{*this, field};
    HitJudge hitJudge{*this, field, hitShow};
    CoinField coinField{*this, field};
    WaveDirector waveDirector{*this, field};
    DelayedMoves delayedMoves{*this, field};
    BattleControls controls{*this};
    BattleEnd battleEnd{*this, field, coinField};
    std::shared_ptr<engine::Sprite> mainBg; // the battlefield picture

    // --- build, in the order the build runs them ----------------------------------------
    void buildStage();                               // background and music of the stage
    void buildMoneyCounter();                        // coin counter, top right
    void buildComboLabels();                         // the hidden combo labels
    void buildAttackButton();                        // the attack picture, bottom right
    void buildHero();                                // the hero with the stored attributes
    std::shared_ptr<engine::Sprite> buildPortrait(); // portrait frame with the two bars; returns the frame
    void buildControls();                            // move pad, skill and pause buttons
    void buildPortraitIcon(engine::Node& frame);     // the hero's face in the portrait frame
    void wireParts();                                // the call-backs between the parts

    // --- the frame ------------------------------------------------------------------------
    void update(float dt) override;
    void walkHero(RoleFighter& hero, float d); // moves the hero's body, ground x and shadow by d
    void runHero(RoleFighter& hero);           // walking and scrolling by roleState
    void updateEnemies(RoleFighter& hero);     // the enemy pass over every enemy on the field
    void updateEnemy(EnemyFighter& enemy, RoleFighter& hero); // the enemy pass for one enemy
    void defeatEnemy(EnemyFighter& enemy, RoleFighter& hero); // energy, coins, kill count, removal
};
