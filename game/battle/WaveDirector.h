// WaveDirector: the ten waves of a mission. addEnemy spawns enemies of the
// mission's kinds just off the left or right edge of the screen and sends
// them running; every defeated enemy is counted (enemyDefeated), and the wave
// step sends the next wave when the last enemy of a wave falls, opens more of
// the field to scrolling and points the player on at waves 3 and 6. When
// wave 10 is cleared it reports onLastWaveCleared, which the scene wires to
// the battle's end.
//
// Depends on the engine's nodes and the battle's field.
#pragma once

#include "engine/scene/Label.h"
#include "engine/scene/Node.h"

#include <functional>
#include <memory>

struct BattleField;

class WaveDirector {
  public:
    WaveDirector(engine::Node& layer, BattleField& field) : layer_(layer), field_(field) {}

    float scrollFraction = 0.1f; // share of the scrollable background width open to scrolling
    int waveSize1 = 3;           // enemies per wave in waves 1..3
    int waveSize2 = 4;           // enemies per wave in waves 4..6
    int waveSize3 = 5;           // enemies per wave in waves 7..10
    int waveNumber = 1;          // current wave, 1..10
    int needKillEnemyNumber = 3; // kills that clear the current wave, counted from the battle's start
    int hasKillEnemyNumber = 0;  // enemies defeated since the battle's start
    std::function<void()> onLastWaveCleared; // wave 10 is cleared: the victory
    // The wave count on the portrait plate's third row ("WAVE 3/10"), held
    // weakly (the plate holds it); shown again with every new wave.
    std::weak_ptr<engine::Label> waveLabel;
    void showWaveCount();

    void addEnemy(int count); // spawns count enemies just off the screen's edges
    void enemyDefeated();     // one more kill; the wave step when it clears the wave
    void waveStep();          // the wave is cleared: the next wave, or the victory after wave 10
    void showGoHint();        // the swaying pointer to the right at waves 3 and 6
    void addGoToLeft(engine::Node* node);
    void addGoToRight(engine::Node* node);

  private:
    engine::Node& layer_;
    BattleField& field_;
};
