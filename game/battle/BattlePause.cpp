// BattlePause: the pause button clicked for the player.
#include "battle/BattlePause.h"

#include "battle/BattleScene.h"
#include "battle/BattleValues.h"

#include "engine/ui/Button.h"

bool pauseRunningBattle() {
    const auto layer = battle::values().layer.lock();
    if (!layer || !layer->isCurrentBattle() || layer->isStopped || !battle::values().btn_pause) return false;
    battle::values().btn_pause->click();
    return true;
}
