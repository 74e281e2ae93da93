// FieldView: what a player sees of the battle page in one frame — the hero
// and his two bars, the enemies, the coins lying on the field, the enemy
// shots, the controls (move pad, attack picture, skill buttons lit or dark,
// pause button), the go hint and an open dialog with its buttons. Places are
// screen places in design units (origin bottom left), where a finger would
// touch. What a player tells by looking is read from the battle's own
// objects, not from pixels: an enemy's kind (its number), whether it strikes,
// lies or dies (the fighters' state queries), the hero's life and energy
// (the bars' values), the kills and the money; a dialog and the go hint by
// the picture they show.
//
// The scripted player decides from it, the battle watch reads the result from
// it. Depends on the battle layer and its parts, the fighters and the engine's
// nodes (read only).
#pragma once

#include "engine/base/Geometry.h"

#include <array>
#include <string>
#include <vector>

namespace autoplay {

// An enemy on the field.
struct SeenEnemy {
    engine::Vec2 at;        // where it stands on screen, design units
    int kind = 0;           // which of the nine kinds it looks like, 1..9
    bool dying = false;     // felled for good: it lies and blinks before it vanishes
    bool down = false;      // knocked down (lying, it gets up again)
    bool attacking = false; // its strike (or shot) plays
    bool inSight = false;   // some of its body shows on screen
};

// A button or picture a finger can press.
struct SeenControl {
    engine::Vec2 at;     // centre on screen, design units
    bool enabled = true; // lit (a dark skill button ignores touches)
    std::string title;   // its title text ("" for a picture)
};

// Which dialog covers the field.
enum class Dialog { None, Pause, Victory, Defeat };

struct FieldView {
    bool battle = false; // a battle page is on screen and no page change is under way
    engine::Size screen; // visible size, design units

    // --- the hero -------------------------------------------------------------------
    int heroNumber = 0;         // which hero fights (his portrait), 1..3
    engine::Vec2 hero;          // body centre on screen, design units
    bool heroFacesLeft = false; // his picture is mirrored
    bool heroRunning = false;   // the run loop plays
    bool heroBusy = false;      // a move plays that the controls cannot break (run, blow, skill, hurt, fall)
    bool heroHurt = false;      // the hurt reaction plays
    bool heroDown = false;      // he has fallen for good
    int heroLife = 0;           // the hit-point bar, hit points
    int heroMaxLife = 0;        // a full hit-point bar, hit points
    int heroEnergy = 0;         // the energy bar
    int heroMaxEnergy = 0;      // a full energy bar

    // --- the field ------------------------------------------------------------------
    std::vector<SeenEnemy> enemies;  // in the order they came
    std::vector<engine::Vec2> coins; // coins lying on the field, ready to be picked up
    std::vector<engine::Vec2> shots; // enemy shots in flight
    bool goHint = false;             // the pointer to the right shows

    // --- the controls ---------------------------------------------------------------
    SeenControl attackPicture;         // the attack picture, bottom right
    SeenControl leftPad, rightPad;     // the move pad
    std::array<SeenControl, 4> skills; // skill buttons 1..4
    SeenControl pauseButton;

    // --- a dialog -------------------------------------------------------------------
    Dialog dialog = Dialog::None;
    std::vector<SeenControl> dialogButtons; // the open dialog's buttons, with their titles

    // --- counters on screen ---------------------------------------------------------
    int kills = 0; // enemies defeated so far in this battle
    int money = 0; // the coin counter

    // The open dialog's button titled `title`, or null.
    const SeenControl* dialogButton(const std::string& title) const;
};

// Reads the battle on screen into `view`; false (view.battle false) when no
// battle page is on screen or a page change is under way.
bool lookAtBattle(FieldView& view);

// An identity of the battle on screen (a new one for every battle built), or
// null when there is none.
const void* battleOnScreen();

} // namespace autoplay
