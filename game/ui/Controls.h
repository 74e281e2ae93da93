// Controls: which keys and controller buttons give each command of the
// battle and of the pages, the player's own where they chose them. The
// defaults are the game's (BattleKeys.h, FocusRing.h); a player changes them
// in a small text file, on the desktop
// $XDG_CONFIG_HOME/BrawlTideChampion/controls.txt (~/.config/... by default),
// written with the defaults and a comment on every line at the first start:
//
//   attack = J Space | A        # keys (US places) before "|", controller buttons after
//
// A line that cannot be read (an unknown command, key or button, no "=") is
// reported with its line number and its command keeps its default; a
// command missing from the file keeps its default too.
//
// The pages' commands reach the focus ring through a listener each page (and
// the battle, for its dialogs) gets from attachPageKeys: a key bound to a
// page command works the ring as that command's default key would, and a
// default key the player bound elsewhere no longer does.
//
// Depends on the engine's input events, dispatcher and focus ring, and the log.
#pragma once

#include "engine/input/InputEvent.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Node;
}

namespace controls {

enum class Command {
    MoveLeft,  // battle: walk left (hold to run)
    MoveRight, // battle: walk right
    Attack,    // battle: the chain of four blows
    Skill1,    // battle: skill buttons 1..4
    Skill2,
    Skill3,
    Skill4,
    Pause,       // battle: pause (in a dialog: its "RESUME")
    PageUp,      // pages and dialogs: the focus ring up
    PageDown,    // down
    PageLeft,    // left
    PageRight,   // right
    PageNext,    // the next target in order (with Shift: the one before)
    PageConfirm, // press what the ring is on
    PageBack,    // the page's back or close button (the title: asks before quitting)
};
inline constexpr int kCommandCount = 15;

struct Binding {
    std::vector<engine::Key> keys;          // keyboard keys, by their US places
    std::vector<engine::PadButton> buttons; // controller buttons
};

// What gives `command` now (the defaults until a file is read).
const Binding& bindingOf(Command command);
// Back to the game's defaults.
void useDefaults();

// The first command of `first`..`last` (in the order above) the event's key or
// button gives, or false. Battle commands: MoveLeft..Pause; page commands:
// PageUp..PageBack.
bool commandOf(const engine::InputEvent& event, Command first, Command last, Command& out);

// Reads bindings from the text of a controls file over the defaults: every
// good line binds its command; a bad line adds a message naming its line
// number and leaves its command at its default.
std::vector<std::string> read(const std::string& text);
// The file the defaults are written as: a header saying how, then one line
// per command with its comment.
std::string defaultsText();

// The desktop's controls file ("" when neither XDG_CONFIG_HOME nor HOME is set).
std::string defaultFilePath();
// Reads `path`, or writes the defaults there first when it is missing; bad
// lines are logged as warnings with the file and line. False when it could
// neither be read nor written (the defaults serve).
bool loadFile(const std::string& path);

// Gives `node` (a page's layer, or the battle) the listener that sends the
// page commands' keys and buttons to the focus ring as their defaults.
void attachPageKeys(const std::shared_ptr<engine::Node>& node);

} // namespace controls
