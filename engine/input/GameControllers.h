// GameControllers: the game controllers, through SDL's game-controller layer,
// which names the buttons of any known pad the same way (A, B, X, Y, the
// shoulders, the d-pad, Start, Back). The pads SDL knows are its built-in
// mappings plus those of a mapping database file in SDL's text format
// ("gamecontrollerdb.txt"), read once at the start from the first of:
//  - the file given with setMappingFile (the desktop program's
//    "--controller-db FILE"),
//  - "gamecontrollerdb.txt" beside the program,
//  - "gamecontrollerdb.txt" in the folder of the save file (the user's data
//    folder, $XDG_DATA_HOME/BrawlTideChampion).
// A file that cannot be read is logged and the built-in mappings serve alone.
//
// Controllers come and go while the game runs (hot plug): one attached is
// opened and announced (PadAdded); one detached first releases every button
// it held (PadUp, as a lifted finger) and is then announced (PadRemoved).
// The left stick drives the d-pad's directions: past half way (16384 of
// 32767) a direction goes down, back under a third (10923) it comes up, in
// between it stays as it was, so a stick resting near the threshold does not
// chatter; a direction held by the stick and the d-pad together is one press,
// released when both have let go.
//
// Depends on SDL (its game-controller layer), the engine log, FileUtils and
// the key-value store's file path; events go to the InputDispatcher.
#pragma once

#include "engine/input/InputEvent.h"

#include <array>
#include <map>
#include <string>

union SDL_Event;
struct _SDL_GameController;

namespace engine {

class GameControllers {
  public:
    static GameControllers& shared();

    // The mapping database to read at the start ("" for the search above).
    static void setMappingFile(const std::string& path);

    // Starts SDL's game-controller layer and reads the mapping database;
    // once (later calls do nothing). False, logged, when SDL refuses.
    bool start();
    bool isStarted() const { return started_; }
    // Turns one SDL event into input events; true when it was a controller's.
    bool translate(const SDL_Event& event);
    // Controllers open now.
    std::size_t attached() const { return pads_.size(); }
    // Releases every held button of every controller and closes them all.
    void stop();

  private:
    enum Direction { Up, Down, Left, Right };
    struct Pad {
        _SDL_GameController* controller = nullptr;
        std::array<bool, kPadButtonCount> held{}; // as announced to the game
        std::array<bool, 4> dpad{};               // the d-pad's own directions
        std::array<bool, 4> stick{};              // the left stick's directions
    };
    void attach(int deviceIndex);
    void detach(int id);
    // Announces `button` of pad `id` as `down` if that changes what was announced.
    void announce(int id, Pad& pad, PadButton button, bool down);
    // The d-pad direction `d` is down while the d-pad or the stick holds it.
    void updateDirection(int id, Pad& pad, Direction d);
    void stickAxis(int id, Pad& pad, int value, Direction negative, Direction positive);

    bool started_ = false;
    std::map<int, Pad> pads_; // by SDL joystick instance id
};

} // namespace engine
