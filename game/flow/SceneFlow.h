// SceneFlow: every change of page of the game, as one table. A row names the
// page built next (its scene factory), the transition with its duration, and
// what is done before the change (a sound, the music stopped, the effects
// stopped, the game state saved). Pages ask for a change by its name and never
// include each other; the program's end is here too.
//
// The flow knows the pages by name only: the application registers each
// page's factory (app/GamePages.h), so the pages and the battle sit above the
// flow and the flow includes none of them.
//
// Depends on DateSave, GameSound, the director and the engine's late
// resources (engine/platform/LateResources.h).
#pragma once

#include <functional>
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

// Does what the change's row asks before the change (the sound, the music
// stopped, the save), then builds the next page and replaces the running
// scene with it through the row's transition. False (and logged) when the
// next page could not be built: the running page stays, and what was done
// before the change stays done (the page asking decides what comes back,
// e.g. the map plays its music again).
// A change to the battle while its files are still arriving (a browser page
// loads them after the first pages' files) is made whole, row and all, in the
// first frame that finds them there; the page asking stays on meanwhile, and
// the change is dropped if that page is left first. It returns true then.
bool change(Change which);

// Drops a change that waits for late files (the dialog that asked for it was
// closed); nothing when none waits.
void dropWaitingChange();

// The pages of the game (a run may start on any of them).
enum class Page { Title, HeroSelection, Map, Battle };

// Builds a new scene holding the page, or null when the page cannot be built.
using Factory = std::function<std::shared_ptr<engine::Scene>()>;
// Registers the factory of `page`, replacing an earlier one (an empty
// function takes it away).
void setFactory(Page page, Factory factory);

// A new scene of `page` from its registered factory (no transition, nothing
// done before). Null, and logged, when no factory is registered or the
// factory could not build the page.
std::shared_ptr<engine::Scene> build(Page page);

} // namespace sceneFlow
