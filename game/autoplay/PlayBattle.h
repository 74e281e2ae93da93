// PlayBattle: the scripted player on the battle on screen, stepped right
// here (no program loop around it): each frame the player looks and touches,
// the director steps the frame (drawn or not), and the watch follows the
// battle until it has ended and its coins are counted. For tests and
// benchmarks that run the engine themselves.
//
// Depends on AutoPlayer, BattleWatch, FieldView, Fingers and the director.
#pragma once

#include "autoplay/BattleWatch.h"

#include <functional>

namespace autoplay {

// Plays the battle on screen to its end (at most `maxFrames` frames) and
// returns its summary (unfinished when the frames ran out first).
// `afterFrame`, when given, is called after each frame is stepped (a
// benchmark times the frames with it).
BattleSummary playBattleOnScreen(bool draw, unsigned maxFrames, const std::function<void()>& afterFrame = {});

} // namespace autoplay
