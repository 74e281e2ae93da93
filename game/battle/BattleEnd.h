// BattleEnd: how a battle stops — the pause dialog with its sound switch,
// the defeat and the victory, each one row of a table that finish(outcome)
// plays: what happens to the coins, the save, the sound, the advertisement,
// the dialog and its buttons, the frame update, the next mission opened.
// Then the page changes of the dialogs' buttons, each saving on the way out.
//
//   state     entered by            frame update                 isStopped
//   fighting  build, "RESUME"       running                      false
//   paused    pause button          stopped                      true
//   defeated  defeat step           stopped                      true
//   won       victory step          running until coins counted  true
//
// The defeat and the victory come from the hit judge ("the hero fell") and
// the wave director ("wave 10 cleared") through the call-backs the scene
// wires; the fight controls are put away through onFightOver.
//
// Depends on the engine's nodes, sprites and buttons, the battle's field and
// the coin field.
#pragma once

#include "engine/scene/Label.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"

#include <functional>
#include <memory>

class CoinField;
struct BattleField;

class BattleEnd {
  public:
    enum class Outcome { Paused, Defeat, Victory };

    BattleEnd(engine::Node& layer, const BattleField& field, CoinField& coins)
        : layer_(layer), field_(field), coins_(coins) {}

    bool isStopped = false;                    // paused, or the battle is won or lost
    std::shared_ptr<engine::Sprite> gamePasue; // the open pause dialog (null when closed)
    std::shared_ptr<engine::Button> btn_sound; // its sound button
    std::function<void()> onFightOver;         // won or lost: the fight controls go
    std::function<int()> enemiesDefeated;      // the enemies this battle has defeated (the victory's summary)

    // The battle stops as `outcome`'s row says (refused where the row says so).
    void finish(Outcome outcome);
    void defeatStep();  // the hero has fallen: save, sound, advertisement, defeat dialog, stop
    void victoryStep(); // wave 10 is cleared: coins home, save, sound, advertisement, dialog, frontier

    void btnGamePasueCallback(engine::Node* sender, engine::TouchEventType type);
    void btnRemuseCallback(engine::Node* sender, engine::TouchEventType type);
    void btnSoundCallback(engine::Node* sender, engine::TouchEventType type);
    void btnGameUpgradeCallback(engine::Node* sender, engine::TouchEventType type);
    void btnGameRetryCallback(engine::Node* sender, engine::TouchEventType type);
    void btnGameContinueCallback(engine::Node* sender, engine::TouchEventType type);

  private:
    // The victory dialog's summary: the coins the battle brought (counted on
    // as the last ones arrive) and the enemies defeated.
    void showVictorySummary(engine::Sprite& dialog);
    std::weak_ptr<engine::Label> victorySummary_;

    engine::Node& layer_; // the battle layer: dialogs go on it, its update stops and starts
    const BattleField& field_;
    CoinField& coins_;
};
