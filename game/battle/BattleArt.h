// BattleArt: the art a battle draws after its first frame, named while it is
// built so that the engine decodes and uploads it while the page changes,
// never inside a battle frame: the enemy kinds its waves can send (every
// motion, attack and effect sheet), the heroes' special effects, the hit
// sparks, the coins, the damage-number strips, the go hint and the dialogs.
//
// Depends on the enemy and hero catalogues, the battle's rules (the kinds a
// mission sends), DateSave and the engine's PageArt.
#pragma once

namespace battleArt {

// Names the art of the mission DateSave says is played, with hero `roleType`.
void nameAhead(int roleType);

} // namespace battleArt
