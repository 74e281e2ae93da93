// SceneFlow: every change of page of the game, as one table. A row names the
// page built next (its scene factory), the transition with its duration, and
// what is done before the change (a sound, the music stopped, the effects
// stopped, the game state saved). Pages ask for a change by its name and never
// include each other; the first page and the program's end are here too.
//
// Depends on the pages' scene factories, PageFocus, DateSave, GameSound and
// the director.
#pragma once

#include <memory>

namespace engine {
class Scene;
}

namespace sceneFlow {

// The page changes, named from → to.
enum class Change {
    TitleToHeroSelection,  // title's start button: radial wipe 1.0 s
    TitleExit,             // title's exit button: the director ends
    HeroSelectionToTitle,  // hero page's back button: move in from the left 0.2 s
    HeroSelectionToMap,    // hero page's play button: cross fade 1.0 s
    MapToHeroSelection,    // map's back button: move in from the left 0.2 s
    MapToBattle,           // map's play button: radial wipe 1.0 s
    BattleToHeroSelection, // battle's "UPGRADE" and "MENU": progress out-in 1.0 s
    BattleToMap,           // battle's "CONTINUE": progress out-in 1.0 s
    BattleRetry,           // battle's "RETRY": a new battle, progress out-in 1.0 s
};

// Does what the change's row asks before the change, then replaces the
// running scene with the new page through the row's transition. False (and
// logged) when the next page could not be built: the running page stays.
bool change(Change which);

// The pages a run can start on without walking the menus.
enum class Page { Title, HeroSelection, Map, Battle };

// A new scene of `page`, built by its factory (no transition, nothing done
// before), with its focus plan for keys and controllers (PageFocus). Null
// when the page cannot be built.
std::shared_ptr<engine::Scene> build(Page page);

} // namespace sceneFlow
