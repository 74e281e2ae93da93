// BattlePause: the battle paused from outside its own controls, as its pause
// button pauses it: when the window loses the focus and when the app leaves
// the screen (another app, the home key, a call), so the player comes back
// to the pause dialog instead of a fight that went on unseen.
//
// Depends on the battle scene (the one running, its pause button).
#pragma once

// Clicks the pause button of the battle on screen when it is running (not
// paused, won or lost); true when it did. Does nothing on the other pages.
bool pauseRunningBattle();
