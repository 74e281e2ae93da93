// PageFocus: what the focus ring walks on each page, so every page can be
// played without a mouse. Each plan lists the page's targets as a finger
// finds them: buttons are pressed through their own call-backs, the map's
// stages and missions and the upgrade page's items are touched at their
// centres through the page's own touch handler. The back keys (Escape,
// Backspace, a controller's B or Back) press what the page's back or close
// button is; on the title they ask before quitting ("LEAVE THE GAME?"),
// while the exit button itself quits at once:
//
//   page                  targets                                   back          starts on
//   title                 start, exit                               asks (below)  start
//   title, asking to quit QUIT, STAY                                STAY          STAY
//   hero selection        arrows, play, unlock/upgrade, back        back          play (else unlock/upgrade)
//   upgrade page (open)   the six items, confirm, close             close         the selected item
//                         (an item reached by the ring is selected: its details show; confirm
//                         is reached even when dark, and then says why as a touch does:
//                         "not enough coins" above it)
//   map                   the six stages, back                      back          the frontier's stage
//   map, panel open       the open missions, play, close            close         play
//                         (locked missions are passed over)
//   battle, a dialog      the dialog's buttons                      "RESUME"      "RESUME", "CONTINUE" or
//   "RETRY"
//
// (The battle itself is played with its own keys, BattleKeys.h; its plan has
// targets only while a dialog is open.) Targets hidden, disabled or off the
// screen are left out by the ring, so the plans follow the pages as panels
// slide and buttons come and go.
//
// Depends on the pages' module values, DateSave's frontier and the engine's
// focus ring.
#pragma once

#include "flow/SceneFlow.h"

#include <memory>

namespace engine {
class Scene;
}

namespace pageFocus {

// Gives the page in `scene` (built by its factory, `page`) its focus plan.
void attach(sceneFlow::Page page, const std::shared_ptr<engine::Scene>& scene);

} // namespace pageFocus
