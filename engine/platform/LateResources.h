// LateResources: resources that may arrive after the game has started. The
// browser page brings the title's and the first pages' files before the game
// starts and the battle's (its enemies, stages and fight music) while the
// player is on the first pages (web/index.html); a page that needs them waits
// for them without holding up a frame. On the desktop and on Android every
// file is there from the start.
#pragma once

namespace engine {

// Whether the files that come late are all there (always true but in a
// browser page still loading them).
bool lateResourcesArrived();

// Asks the platform to show that the game waits for the late files (the
// page's bar with what has arrived of how much); it hides it on arrival.
void showWaitingForLateResources();

} // namespace engine
