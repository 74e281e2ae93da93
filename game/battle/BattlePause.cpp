// BattlePause: the pause button clicked for the player.
#include "battle/BattlePause.h"

#include "battle/BattleScene.h"

#include "engine/ui/Button.h"

bool pauseRunningBattle() {
    BattleScene* battle = BattleScene::running();
    if (!battle || battle->battleEnd.isStopped || !battle->controls.btn_pause) return false;
    battle->controls.btn_pause->click();
    return true;
}
