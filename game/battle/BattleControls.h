// BattleControls: the battle's controls and what the player's touches on
// them ask. The attack picture and the move pad are plain pictures found by
// one all-at-once touch handler (the chain of four normal attacks; run,
// slide to turn, stop on release); the four skill buttons fire the special
// attacks on the press, for energy, and light up again as energy comes back
// (updateSkillButtons); the pause button opens the pause dialog. The rules
// of each command are HeroCommands'; the keys and controllers
// (BattleKeys.cpp) end in the same commands. Once the battle is won or lost
// the skill buttons and the attack picture are put away
// (retireFightControls); the move pad stays, for the coins still to be
// walked over after a win.
//
// Depends on the engine's touches, sprites and buttons, the energy bar
// (declared only) and HeroCommands.
#pragma once

#include "engine/input/Touch.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"

#include <memory>
#include <vector>

class BattleScene;
class ProgressView;

class BattleControls {
  public:
    explicit BattleControls(BattleScene& battle) : battle_(battle) {}

    std::shared_ptr<engine::Sprite> btn_attackNormor; // attack picture (found by the touch handler)
    std::shared_ptr<engine::Sprite> btn_to_left;      // move pad, left picture
    std::shared_ptr<engine::Sprite> btn_to_right;     // move pad, right picture
    std::shared_ptr<engine::Button> btn_skill1;       // skill buttons 1..4
    std::shared_ptr<engine::Button> btn_skill2;
    std::shared_ptr<engine::Button> btn_skill3;
    std::shared_ptr<engine::Button> btn_skill4;
    std::shared_ptr<engine::Button> btn_pause;             // pause button
    std::shared_ptr<ProgressView> blueEnegy_pProgressView; // energy bar
    int normorAttackStep = 0;                              // position in the normal-attack chain, 0..3
    int moveTouchId = -100; // id of the touch holding a move picture; -100: none

    void addTouchListener();
    void onTouchesBegan(const std::vector<engine::Touch*>& touches);
    void onTouchesMoved(const std::vector<engine::Touch*>& touches);
    void onTouchesEnded(const std::vector<engine::Touch*>& touches);
    void btn_Skill1_Callback(engine::Node* sender, engine::TouchEventType type);
    void btn_Skill2_Callback(engine::Node* sender, engine::TouchEventType type);
    void btn_Skill3_Callback(engine::Node* sender, engine::TouchEventType type);
    void btn_Skill4_Callback(engine::Node* sender, engine::TouchEventType type);
    // Lights the skill buttons `energy` pays for again (a kill's energy);
    // buttons already lit stay lit, none goes dark here.
    void updateSkillButtons(int energy);
    // The battle is won or lost: hides the four skill buttons and the attack
    // picture, which take no more touches (the move pad stays usable).
    void retireFightControls();

  private:
    BattleScene& battle_;
};
