// StartChoice: the page a run starts on. The game itself always starts on the
// title page; the desktop program's "--start" option may choose the hero
// selection page, the mission map or a battle of a given big stage, little
// mission and hero instead, to see a page without walking the menus. The
// program sets the choice before it runs the delegate, whose launch builds
// the first scene from it (no transition).
//
// Depends on SceneFlow (the pages' factories), DateSave and the engine log.
#pragma once

#include "flow/SceneFlow.h"

#include <memory>
#include <string>

namespace engine {
class Scene;
}

struct StartChoice {
    sceneFlow::Page page = sceneFlow::Page::Title;
    int bigStage = 1;      // a battle's big stage, 1..6
    int littleMission = 1; // a battle's little mission, 1..6
    int hero = 1;          // a battle's hero, 1..3
};

// Reads "title", "heroes", "map" or "battle:STAGE,MISSION,HERO" (1..6, 1..6,
// 1..3). False, with `error` saying what is wrong, for anything else.
bool parseStartChoice(const std::string& text, StartChoice& out, std::string& error);

// The choice the launch runs; the title page until one is set.
void setStartChoice(const StartChoice& choice);
const StartChoice& startChoice();

// The first scene of the run. A battle start loads the game state, puts the
// stage, mission and hero in as the map's play button does (saved, because
// the battle loads the state again when it is built) and builds the battle;
// when the battle cannot be built it logs that and builds the mission map
// instead. Null only when no page at all could be built.
std::shared_ptr<engine::Scene> buildStartScene(const StartChoice& choice);
