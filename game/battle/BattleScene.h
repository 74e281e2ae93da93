// BattleScene: the battle page, on which one mission is fought. The layer is
// built for the stored stage, mission and hero (build steps in
// BattleScene.cpp), then lives on its per-frame update (BattleUpdate.cpp),
// its touch handler and skill buttons (BattleControls.cpp), the waves
// (BattleWaves.cpp), the hits (BattleHits.cpp), numbers and sparks
// (BattleNumbers.cpp), coins (BattleCoins.cpp), the delayed special moves
// (BattleSpecials.cpp) and its dialogs (BattleDialogs.cpp). The battle's
// module-level values (fighters, lists, pictures, buttons, bars) are one
// struct in BattleValues.h that every build replaces whole.
//
// Depends on the engine, DateSave, the fighters, ProgressView, Shake, the ad
// bridge, GameSound, PageKit, SheetAnimation and SceneFlow.
#pragma once

#include "engine/input/Touch.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"

#include <memory>
#include <string>
#include <vector>

class EnemyFighter;
class RoleFighter;
class Coin;

// A hit box: centre x, centre y, width, height, design units.
struct HitBox {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

// True when the boxes overlap or touch (shared edges count).
bool isRectCollision(const HitBox& a, const HitBox& b);

class BattleScene : public engine::Layer {
  public:
    // A new scene: the battle's values replaced whole, the scene stored in
    // `scene` first, then the battle layer built into it (the scene stays
    // empty if building fails).
    static std::shared_ptr<engine::Scene> createBattleScene();
    // The build steps, for the stored stage, mission and hero. A battle layer
    // is only ever made by createBattleScene, which has fresh values ready.
    bool init() override;

    // --- members, in the game's order ------------------------------------------------
    std::shared_ptr<engine::Label> moneyLabel;       // coin counter text
    std::shared_ptr<engine::Label> comboNumberLabel; // number of the running combo (hidden)
    std::shared_ptr<engine::Label> comboLabel;       // the word "COMBO" beside it (hidden)
    int normorAttackStep = 0;                        // position in the normal-attack chain, 0..3
    int hitTimer = 0;                                // frames counted since the last hit spark
    int comboCount = 0;                              // hit sparks in the running combo
    float specialMoveTime = 0;                       // duration of the pending special-move dash, seconds
    int specialMoveNumber = 0;                       // which special move is pending (0 none, 1 or 2)
    bool isStopped = false;                          // paused, or the battle is won or lost
    float scrollFraction = 0.1f; // share of the scrollable background width open to scrolling
    int waveSize1 = 3;           // enemies per wave in waves 1..3
    int waveSize2 = 4;           // enemies per wave in waves 4..6
    int waveSize3 = 5;           // enemies per wave in waves 7..10
    int waveNumber = 1;          // current wave, 1..10
    int needKillEnemyNumber = 3; // kills that clear the current wave, counted from the battle's start
    int hasKillEnemyNumber = 0;  // enemies defeated since the battle's start
    int moveTouchId = -100;      // id of the touch holding a move picture; -100: none
    float scrollOffset = 0;      // screen x = world x + scrollOffset; 0 at the start, negative once scrolled

    // True while this layer is the battle built last, whose values
    // battle::values() holds. A battle left behind (its page being replaced
    // by a retry) does nothing more in its update, call-backs and buttons.
    bool isCurrentBattle() const;

    // --- build (BattleScene.cpp), in the order the build runs them ------------------------
    void buildStage();                               // background and music of the stage
    void buildMoneyCounter();                        // coin counter, top right
    void buildComboLabels();                         // the hidden combo labels
    void buildAttackButton();                        // the attack picture, bottom right
    void buildHero();                                // the hero with the stored attributes
    std::shared_ptr<engine::Sprite> buildPortrait(); // portrait frame with the two bars; returns the frame
    void buildControls();                            // move pad, skill and pause buttons
    void buildPortraitIcon(engine::Node& frame);     // the hero's face in the portrait frame

    // --- controls (BattleControls.cpp) ----------------------------------------------------
    void addTouchListener();
    void onTouchesBegan(const std::vector<engine::Touch*>& touches);
    void onTouchesMoved(const std::vector<engine::Touch*>& touches);
    void onTouchesEnded(const std::vector<engine::Touch*>& touches);
    void btn_Skill1_Callback(engine::Node* sender, engine::TouchEventType type);
    void btn_Skill2_Callback(engine::Node* sender, engine::TouchEventType type);
    void btn_Skill3_Callback(engine::Node* sender, engine::TouchEventType type);
    void btn_Skill4_Callback(engine::Node* sender, engine::TouchEventType type);
    // The battle is won or lost: hides the four skill buttons and the attack
    // picture, which take no more touches (the move pad stays usable).
    void retireFightControls();

    // --- frame update (BattleUpdate.cpp) --------------------------------------------------
    void update(float dt) override;
    void walkHero(float d);                // moves the hero's body, ground x and shadow by d
    void runHero();                        // walking and scrolling by roleState
    void updateEnemies();                  // the enemy pass over every enemy on the field
    void updateEnemy(EnemyFighter& enemy); // the enemy pass for one enemy
    void defeatEnemy(EnemyFighter& enemy); // energy, coins, kill count, wave step, removal
    void updateSkillButtons();             // enables the skill buttons the energy pays for

    // --- waves (BattleWaves.cpp) -----------------------------------------------------------
    void addEnemy(int count); // spawns count enemies just off the screen's edges
    void waveStep();          // the wave is cleared: the next wave, or the victory after wave 10
    void showGoHint();        // the swaying pointer to the right at waves 3 and 6
    void addGoToLeft(engine::Node* node);
    void addGoToRight(engine::Node* node);

    // --- hits (BattleHits.cpp) ------------------------------------------------------------
    void findBeHitedEnemy(RoleFighter& hero);
    void doSometingWithHitEnemy(int hitFrame, EnemyFighter& enemy, float power);
    void testEnemySkillsOnHero(); // enemy projectiles against the hero
    void testEnemyBlowOnHero(EnemyFighter& enemy);
    void hurtHero(int damage); // number, spark, bar, and the fall or the stagger

    // --- numbers and sparks (BattleNumbers.cpp) -------------------------------------------
    void setHitNumber(float x, float y, int value, bool isEnemy);
    void setHitAnimation(float x, float y, const std::string& sheet, const std::string& texture,
                         const std::string& framePrefix, int frameCount, bool loop, bool mirrored,
                         float scale, float frameDelay);
    void removeGoSprite(engine::Node* node);
    void setVisibleSprite(engine::Node* node);
    void setLabelnor(engine::Node* node);

    // --- coins (BattleCoins.cpp) ------------------------------------------------------------
    void addCoin(float x, float y, float worldX, float groundY, int count);
    void moveCoinWithParabola(const std::shared_ptr<engine::Sprite>& sprite, engine::Vec2 from,
                              engine::Vec2 to, float duration, const std::shared_ptr<Coin>& coin);
    void coinCanAdd(engine::Node* node, Coin& coin);
    void coinAddToLabel(engine::Node* node, Coin& coin);
    void updateCoins(); // the pickup and counting pass
    // One coin into DateSave::money and the counter label (with its pop and sound).
    void countCoin();
    // Counts now every coin flying to the counter or arrived there, and takes
    // it off coinList (a flying one leaves the field when it arrives): run
    // before the defeat's save and the leaving buttons' saves, since no frame
    // update follows to count them.
    void countPickedUpCoins();
    void collectCoinsAtVictory();

    // --- special-move sequences (BattleSpecials.cpp) ----------------------------------------
    // Sets specialMoveTime and specialMoveNumber and dashes 0.2 s later.
    void startDelayedDash(float seconds, int number);
    void addRoleSpecialMoveEffectByTime_1(engine::Node* node); // end of the dash delay
    // The hero's body glides 0.15 w towards the facing side in `seconds`.
    void dashHero(float seconds);
    // The enemy's projectile leaves 0.12 s from now.
    void startEnemyShot(EnemyFighter& enemy);
    void addEnemySpecialMoveEffectByTime_1(engine::Node* node, EnemyFighter& enemy); // end of the shot delay

    // --- dialogs (BattleDialogs.cpp) -------------------------------------------------------
    void btnGamePasueCallback(engine::Node* sender, engine::TouchEventType type);
    void btnRemuseCallback(engine::Node* sender, engine::TouchEventType type);
    void btnSoundCallback(engine::Node* sender, engine::TouchEventType type);
    void btnGameUpgradeCallback(engine::Node* sender, engine::TouchEventType type);
    void btnGameRetryCallback(engine::Node* sender, engine::TouchEventType type);
    void btnGameContinueCallback(engine::Node* sender, engine::TouchEventType type);
    void defeatStep();  // the hero has fallen: save, sound, advertisement, defeat dialog, stop
    void victoryStep(); // wave 10 is cleared: coins home, save, sound, advertisement, dialog, frontier
    // A result dialog ("result_loose.png" or "result_win.png") with "UPGRADE"
    // and the given second button.
    void showResultDialog(const std::string& picture, const std::string& secondTitle,
                          void (BattleScene::*secondHandler)(engine::Node*, engine::TouchEventType));
};
