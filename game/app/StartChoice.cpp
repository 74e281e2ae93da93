// StartChoice: reading the start page and building it.
#include "app/StartChoice.h"

#include "engine/base/Log.h"
#include "engine/base/Numbers.h"
#include "engine/scene/Layer.h"
#include "state/DateSave.h"

#include <string_view>

namespace {

StartChoice gChoice; // set by the desktop program before the launch

bool parseBattle(std::string_view numbers, StartChoice& out, std::string& error) {
    const std::string_view names[] = {"big stage", "little mission", "hero"};
    const int highest[] = {6, 6, 3};
    int values[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i) {
        std::size_t comma = numbers.find(',');
        std::string_view field = i < 2 ? numbers.substr(0, comma) : numbers;
        if ((i < 2 && comma == std::string_view::npos) ||
            !engine::parseWhole(field, 1, highest[i], values[i])) {
            error = "battle:STAGE,MISSION,HERO needs a " + std::string(names[i]) + " 1.." +
                    std::to_string(highest[i]) + " at \"" + std::string(field) + "\"";
            return false;
        }
        if (i < 2) numbers.remove_prefix(comma + 1);
    }
    out.page = sceneFlow::Page::Battle;
    out.bigStage = values[0];
    out.littleMission = values[1];
    out.hero = values[2];
    return true;
}

} // namespace

bool parseStartChoice(const std::string& text, StartChoice& out, std::string& error) {
    StartChoice choice;
    if (text == "title") {
        choice.page = sceneFlow::Page::Title;
    } else if (text == "heroes") {
        choice.page = sceneFlow::Page::HeroSelection;
    } else if (text == "map") {
        choice.page = sceneFlow::Page::Map;
    } else if (text.rfind("battle:", 0) == 0) {
        if (!parseBattle(std::string_view(text).substr(7), choice, error)) return false;
    } else {
        error = "unknown page \"" + text + "\" (title, heroes, map or battle:STAGE,MISSION,HERO)";
        return false;
    }
    out = choice;
    return true;
}

void setStartChoice(const StartChoice& choice) {
    gChoice = choice;
}

const StartChoice& startChoice() {
    return gChoice;
}

std::shared_ptr<engine::Scene> buildStartScene(const StartChoice& choice) {
    using sceneFlow::Page;
    if (choice.page != Page::Battle) return sceneFlow::build(choice.page);
    DateSave::getData();
    DateSave::nowPlayBigStageNumber = choice.bigStage;
    DateSave::nowPlayLittleMissionNumber = choice.littleMission;
    DateSave::roleNumber = choice.hero;
    // The battle loads the game state itself while it is built, which would
    // put back the stored mission and hero: like the map's play button, the
    // choice is saved first. Everything else saved is what was just loaded.
    DateSave::saveData();
    if (auto battle = sceneFlow::build(Page::Battle)) return battle;
    engine::logWarning(
        "start page: the battle for stage %d mission %d hero %d could not be built; starting on the map",
        choice.bigStage, choice.littleMission, choice.hero);
    return sceneFlow::build(Page::Map);
}
