// TouchScript: the scripted touches of a headless run, read from the
// program's options. Two spellings:
//  - a touch script, entries "frame:verb:finger:x,y" separated by ";": the
//    verb is down, move or up, the finger a number (0 is the mouse), the
//    frame counted from 1 (30 a second), x and y in design units (960 × 640,
//    origin bottom left). Several entries may name one frame; they are fed
//    in the order written, e.g.
//    "10:down:1:480,64;12:move:1:500,64;15:up:1:500,64;11:down:2:800,60"
//  - taps, entries "frame:x,y": touch 0 down at that frame and up two frames
//    later at the same place.
// Blanks around an entry and an empty entry (a ";" at the end) are allowed;
// anything else that is not of the form is refused with a message naming the
// entry and what is wrong, and nothing of the script is kept.
//
// Depends on the engine's touch phases and geometry only.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/input/Touch.h"

#include <string>
#include <vector>

namespace engine {

// A touch fed to the headless loop at the start of a given frame.
struct ScriptedTouch {
    unsigned frame = 1; // 1 = the first frame
    TouchPhase phase = TouchPhase::Began;
    int id = 0;    // finger; 0 is the mouse
    Vec2 location; // design units
};

// Frames a script may name: 1 .. this (about four days at 30 a second).
constexpr unsigned kLastScriptFrame = 10'000'000;

// Appends the touches of a touch script to `out`; false with `error` set
// when the script is malformed (then `out` is left as it was).
bool parseTouchScript(const std::string& script, std::vector<ScriptedTouch>& out, std::string& error);

// Appends the touches of a tap script to `out`; false with `error` set when
// the script is malformed (then `out` is left as it was).
bool parseTapScript(const std::string& script, std::vector<ScriptedTouch>& out, std::string& error);
inline bool parseTapScript(const std::string& script, std::vector<ScriptedTouch>& out) {
    std::string ignored;
    return parseTapScript(script, out, ignored);
}

} // namespace engine
