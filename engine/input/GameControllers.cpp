// GameControllers: SDL's game controllers turned into the engine's input events.
#include "engine/input/GameControllers.h"

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/input/InputDispatcher.h"
#include "engine/store/KeyValueStore.h"

#include <SDL.h>

#include <filesystem>
#include <vector>

namespace engine {

namespace {

// Turns SDL's controller events into pad events on the InputDispatcher's queue. After start has
// brought up SDL's controller layer, translate takes each SDL event: an added device is opened and
// gets an entry in pads_, and button and stick events are then matched to that entry by instance
// id. Buttons and directions pass through announce, which queues an event only when the state last
// told to the game changes. The d-pad and the left stick keep separate states that updateDirection
// merges into one button. Removal and stop both go through detach, which queues the releases,
// closes the controller and drops the entry.
constexpr const char* kMappingFileName = "gamecontrollerdb.txt";
constexpr int kStickPress = 16384;   // a stick direction goes down past this (of 32767)
constexpr int kStickRelease = 10923; // and comes up under this

// A function-local static is built on first use, so the path can be set at any time, even while
// other statics are being initialised.
std::string& mappingFile() {
    static std::string path;
    return path;
}

// SDL's game-controller buttons the game hears of (the rest are left out).
bool toPadButton(int sdlButton, PadButton& out) {
    switch (sdlButton) {
    case SDL_CONTROLLER_BUTTON_A:
        out = PadButton::A;
        return true;
    case SDL_CONTROLLER_BUTTON_B:
        out = PadButton::B;
        return true;
    case SDL_CONTROLLER_BUTTON_X:
        out = PadButton::X;
        return true;
    case SDL_CONTROLLER_BUTTON_Y:
        out = PadButton::Y;
        return true;
    case SDL_CONTROLLER_BUTTON_BACK:
        out = PadButton::Back;
        return true;
    case SDL_CONTROLLER_BUTTON_GUIDE:
        out = PadButton::Guide;
        return true;
    case SDL_CONTROLLER_BUTTON_START:
        out = PadButton::Start;
        return true;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK:
        out = PadButton::LeftStick;
        return true;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
        out = PadButton::RightStick;
        return true;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
        out = PadButton::LeftShoulder;
        return true;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
        out = PadButton::RightShoulder;
        return true;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
        out = PadButton::DpadUp;
        return true;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
        out = PadButton::DpadDown;
        return true;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
        out = PadButton::DpadLeft;
        return true;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
        out = PadButton::DpadRight;
        return true;
    default:
        // `out` is left unwritten here, so a caller may read it only after a true result.
        return false;
    }
}

// The mapping database to read: the file set, else the first found of the search.
std::string findMappingFile() {
    // A file set by hand is returned unchecked; start deals with one that is absent or not a
    // regular file. The searched places below are checked here instead.
    if (!mappingFile().empty()) return mappingFile();
    namespace fs = std::filesystem;
    std::vector<fs::path> candidates;
    // With an empty base directory the candidate would be the bare file name, looked up in the
    // working directory.
    if (!FileUtils::shared().baseDirectory().empty())
        candidates.push_back(fs::path(FileUtils::shared().baseDirectory()) / kMappingFileName);
    candidates.push_back(fs::path(KeyValueStore::filePath()).parent_path() / kMappingFileName);
    for (const auto& p : candidates) {
        std::error_code ec;
        // The error_code overload does not throw for a path it cannot examine; it gives false and
        // the search moves on.
        if (fs::is_regular_file(p, ec)) return p.string();
    }
    return {};
}

} // namespace

GameControllers& GameControllers::shared() {
    static GameControllers instance;
    return instance;
}

// Takes effect only before the first successful start, as the database is not read again.
void GameControllers::setMappingFile(const std::string& path) {
    mappingFile() = path;
}

bool GameControllers::start() {
    if (started_) return true;
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        logWarning("controllers: SDL's game-controller layer does not start: %s", SDL_GetError());
        return false;
    }
    // Set before the database is looked for: a missing or unreadable one still leaves the layer
    // started, and start returns true.
    started_ = true;
    const std::string file = findMappingFile();
    std::error_code ec;
    // Only a path that exists and is something other than a regular file stops here. An absent one
    // goes on to SDL, whose failure below supplies the reason for the log.
    if (!file.empty() && std::filesystem::exists(file, ec) && !std::filesystem::is_regular_file(file, ec)) {
        // SDL would take a folder's or a device's size for the file's.
        logWarning("controllers: the mapping database %s is not a regular file; SDL's own mappings serve",
                   quoteForLog(file).c_str());
    } else if (!file.empty()) {
        const int added = SDL_GameControllerAddMappingsFromFile(file.c_str());
        if (added < 0)
            logWarning("controllers: cannot read the mapping database %s (%s); SDL's own mappings serve",
                       file.c_str(), SDL_GetError());
        else
            log("controllers: %d mappings read from %s", added, file.c_str());
    }
    // Controllers attached before the start arrive as device-added events.
    return true;
}

void GameControllers::stop() {
    // The ids are copied first because detach erases from pads_, which would invalidate the
    // iterator of a loop running over the map itself.
    std::vector<int> ids;
    for (const auto& [id, pad] : pads_)
        ids.push_back(id);
    for (int id : ids)
        detach(id);
}

void GameControllers::attach(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) return;
    // The device index is only a position in SDL's current list and can shift as devices come and
    // go; the instance id stays with the controller while it is attached, so it is the key of
    // pads_.
    const int id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    // SDL gives a negative id on failure. A pad already open is skipped, so a repeated added event
    // neither opens it twice nor queues a second PadAdded.
    if (id < 0 || pads_.count(id)) return;
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller) {
        logWarning("controllers: cannot open controller %d: %s", deviceIndex, SDL_GetError());
        return;
    }
    pads_[id].controller = controller;
    // SDL may give no name, and a null pointer must not reach %s.
    const char* name = SDL_GameControllerName(controller);
    log("controllers: \"%s\" attached (controller %d)", name ? name : "?", id);
    InputEvent e;
    e.kind = InputKind::PadAdded;
    e.pad = id;
    InputDispatcher::shared().queue(e);
}

void GameControllers::detach(int id) {
    auto it = pads_.find(id);
    if (it == pads_.end()) return;
    Pad& pad = it->second;
    // Every button still down comes up first, as a finger lifted from the screen.
    for (int b = 0; b < kPadButtonCount; ++b)
        if (pad.held[static_cast<std::size_t>(b)])
            InputDispatcher::shared().queue(padEvent(static_cast<PadButton>(b), false, id));
    SDL_GameControllerClose(pad.controller);
    // `pad` refers into this entry, so the held buttons and the controller pointer have to be used
    // before the erase.
    pads_.erase(it);
    log("controllers: controller %d detached", id);
    InputEvent e;
    e.kind = InputKind::PadRemoved;
    e.pad = id;
    InputDispatcher::shared().queue(e);
}

void GameControllers::announce(int id, Pad& pad, PadButton button, bool down) {
    // A reference into the pad's state, so the assignment below records what the game has now been
    // told.
    bool& held = pad.held[static_cast<std::size_t>(button)];
    if (held == down) return;
    held = down;
    InputDispatcher::shared().queue(padEvent(button, down, id));
}

void GameControllers::updateDirection(int id, Pad& pad, Direction d) {
    // Indexed by Direction, so the order must stay that of the enum: Up, Down, Left, Right.
    static constexpr PadButton kButtons[] = {PadButton::DpadUp, PadButton::DpadDown, PadButton::DpadLeft,
                                             PadButton::DpadRight};
    announce(id, pad, kButtons[d], pad.dpad[d] || pad.stick[d]);
}

void GameControllers::stickAxis(int id, Pad& pad, int value, Direction negative, Direction positive) {
    // `along` is how far the stick is pushed towards `d`, negative when it points the other way.
    // On the x axis, -20000 gives Left 20000, which presses it, and Right -20000, which releases
    // it. A following -12000 gives Left 12000, between the two thresholds, so Left stays down.
    auto settle = [&](Direction d, int along) {
        if (along >= kStickPress)
            pad.stick[d] = true;
        else if (along < kStickRelease)
            pad.stick[d] = false;
        updateDirection(id, pad, d);
    };
    // Both directions are settled on every motion, so a jump from one side to the other also
    // releases the side it left. The value is an int, so negating SDL's lowest, -32768, does not
    // overflow.
    settle(negative, -value);
    settle(positive, value);
}

bool GameControllers::translate(const SDL_Event& e) {
    switch (e.type) {
    case SDL_CONTROLLERDEVICEADDED:
        // For an added device SDL puts a device index in `which`; in the removal, button and axis
        // events it is the instance id.
        attach(e.cdevice.which);
        return true;
    case SDL_CONTROLLERDEVICEREMOVED:
        detach(e.cdevice.which);
        return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
        auto it = pads_.find(e.cbutton.which);
        PadButton button;
        // An event of a pad that is not open, or of a button left out, is still a controller's: it
        // counts as handled but queues nothing.
        if (it == pads_.end() || !toPadButton(e.cbutton.button, button)) return true;
        const bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
        Pad& pad = it->second;
        // D-pad buttons only record their own state and let updateDirection decide, so letting go
        // of the d-pad does not release a direction the stick still holds. The other buttons have
        // a single source and are announced directly.
        switch (button) {
        case PadButton::DpadUp:
            pad.dpad[Up] = down;
            updateDirection(it->first, pad, Up);
            break;
        case PadButton::DpadDown:
            pad.dpad[Down] = down;
            updateDirection(it->first, pad, Down);
            break;
        case PadButton::DpadLeft:
            pad.dpad[Left] = down;
            updateDirection(it->first, pad, Left);
            break;
        case PadButton::DpadRight:
            pad.dpad[Right] = down;
            updateDirection(it->first, pad, Right);
            break;
        default:
            announce(it->first, pad, button, down);
            break;
        }
        return true;
    }
    case SDL_CONTROLLERAXISMOTION: {
        auto it = pads_.find(e.caxis.which);
        if (it == pads_.end()) return true;
        // SDL's y grows downwards.
        if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX)
            stickAxis(it->first, it->second, e.caxis.value, Left, Right);
        // A negative y is the stick pushed up, hence Up as the negative direction. Other axes,
        // such as the right stick and the triggers, match neither test and are ignored.
        if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY)
            stickAxis(it->first, it->second, e.caxis.value, Up, Down);
        return true;
    }
    default:
        return false;
    }
}

} // namespace engine
