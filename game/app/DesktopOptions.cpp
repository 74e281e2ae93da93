// DesktopOptions: the table of the desktop program's options, the reader
// that walks the arguments through it and the usage text written from it.
//
// Depends on the engine's number reader, touch scripts and log quoting,
// StartChoice and the scripted player's hero lists.
#include "app/DesktopOptions.h"

#include "engine/app/TouchScript.h"
#include "engine/base/Log.h"
#include "engine/base/Numbers.h"

#include <cstring>
#include <filesystem>
#include <string_view>

namespace {

// The kind of value an option takes.
enum class Takes {
    Nothing, // a switch: the option alone
    Text,    // the next argument, read by the option's own rule
    File,    // the next argument names a file: not "" (it would quietly fall back
             // to the player's own files) and, where one exists, a regular file,
             // not a folder, a pipe or a device (one that does not exist yet is
             // the option's own concern: made, or logged as missing)
};

// A handler's word on a value it refuses, when the row's own complaint
// ("<name> <needs>: <value>") does not say it.
struct Refusal {
    std::string what;  // what is wrong ("--start", "one playing mode at a time")
    std::string shown; // quoted after it: the value, or the parser's word on it
};

// One option.
struct OptionRow {
    const char* name;  // "--frames"
    const char* alias; // another spelling ("-h"), or nullptr
    Takes takes;       // the value it takes
    const char* value; // the value's placeholder in the help ("N", "FILE"), or "" for a switch
    const char* needs; // what a missing or refused value lacks ("needs a count"), after the name
    const char* help;  // the help text, its lines split by '\n'
    // Sets what the option sets from `value` (nullptr for a switch); false
    // refuses it, in `refusal`'s words when it fills them.
    bool (*take)(DesktopOptions& into, const char* value, Refusal& refusal);
};

constexpr unsigned kMostFrames = 10'000'000; // --frames and the counts: 1 .. this
constexpr int kFewestPixels = 64;            // --size: each side at least this
constexpr int kMostPixels = 8192;            // --size: each side at most this
constexpr int kMostMissions = 36;            // --campaign-missions: the map's missions
constexpr int kMostRounds = 100;             // --campaign-rounds

// WIDTHxHEIGHT in pixels, each 64..8192.
bool parseSize(std::string_view s, int& w, int& h) {
    const std::size_t x = s.find_first_of("xX");
    return x != std::string_view::npos && engine::parseWhole(s.substr(0, x), kFewestPixels, kMostPixels, w) &&
           engine::parseWhole(s.substr(x + 1), kFewestPixels, kMostPixels, h);
}

// A count 1..`most`.
bool parseCount(const char* text, int most, int& out) {
    unsigned n = 0;
    if (!engine::parseWhole(text, 1u, static_cast<unsigned>(most), n)) return false;
    out = static_cast<int>(n);
    return true;
}

bool namesAFile(const char* value) {
    if (!value || !*value) return false;
    std::error_code ec;
    const auto status = std::filesystem::status(value, ec);
    return !std::filesystem::exists(status) || std::filesystem::is_regular_file(status);
}

// One playing mode at most: a second, other one is refused.
bool chooseMode(DesktopOptions& into, autoplay::Mode mode, const char* name, Refusal& refusal) {
    if (into.play.mode != autoplay::Mode::None && into.play.mode != mode) {
        refusal = {"one playing mode at a time", name};
        return false;
    }
    into.play.mode = mode;
    return true;
}

// A touch or tap script, read by `parse`.
bool takeScript(DesktopOptions& into, const char* value, const char* name, Refusal& refusal,
                bool (*parse)(const std::string&, std::vector<engine::ScriptedTouch>&, std::string&)) {
    std::string error;
    if (parse(value, into.run.touches, error)) return true;
    refusal = {std::string(name) + " script is malformed", error};
    return false;
}

// The options, in the order the usage lists them.
const OptionRow kOptions[] = {
    {"--headless", nullptr, Takes::Nothing, "", "", "run without a window: offscreen drawing, no sound",
     [](DesktopOptions& o, const char*, Refusal&) {
         o.run.headless = true;
         return true;
     }},
    {"--frames", nullptr, Takes::Text, "N", "needs a count",
     "stop after N frames at 30 a second (headless default 90)",
     [](DesktopOptions& o, const char* v, Refusal&) {
         if (!engine::parseWhole(v, 1u, kMostFrames, o.run.frames)) return false;
         o.run.windowStopsAfterFrames = true;
         o.play.framesGiven = true;
         return true;
     }},
    {"--screenshot", nullptr, Takes::File, "FILE", "needs a file name (a regular file)",
     "write a PNG of the last frame (in a window: with --frames)",
     [](DesktopOptions& o, const char* v, Refusal&) {
         o.run.screenshotPath = v;
         return true;
     }},
    {"--size", nullptr, Takes::Text, "WxH", "needs WxH, 64..8192 a side",
     "headless: screen size in pixels, 64..8192 a side (default 960x640)",
     [](DesktopOptions& o, const char* v, Refusal&) {
         if (!parseSize(v, o.run.width, o.run.height)) return false;
         o.play.sizeGiven = true;
         return true;
     }},
    {"--touches", nullptr, Takes::Text, "SCRIPT", "needs a script",
     "headless: press, move and release numbered fingers at\n"
     "given frames, \"frame:down|move|up:finger:x,y;...\" in\n"
     "design units (960x640, origin bottom left), frames from 1\n"
     "at 30 a second, entries of one frame fed in their order;\n"
     "e.g. \"10:down:1:480,64;12:move:1:500,64;15:up:1:500,64\"",
     [](DesktopOptions& o, const char* v, Refusal& r) {
         return takeScript(o, v, "--touches", r, engine::parseTouchScript);
     }},
    {"--taps", nullptr, Takes::Text, "SCRIPT", "needs a script",
     "headless: taps \"frame:x,y;frame:x,y\" (touch 0 down at\n"
     "the frame, up two frames later)",
     [](DesktopOptions& o, const char* v, Refusal& r) {
         return takeScript(o, v, "--taps", r, engine::parseTapScript);
     }},
    {"--seed", nullptr, Takes::Text, "N", "needs a number 0..4294967295",
     "seed of the game's random numbers (default: the clock;\n"
     "the seed used is logged)",
     [](DesktopOptions& o, const char* v, Refusal&) {
         if (!engine::parseWhole(v, o.seed)) return false;
         o.seeded = true;
         return true;
     }},
    {"--start", nullptr, Takes::Text, "PAGE", "needs a page",
     "start on a page without walking the menus: title,\n"
     "heroes, map, or battle:STAGE,MISSION,HERO (1..6, 1..6,\n"
     "1..3; saved as the mission and hero to play)",
     [](DesktopOptions& o, const char* v, Refusal& r) {
         std::string error;
         if (!parseStartChoice(v, o.start, error)) {
             r = {"--start", error};
             return false;
         }
         o.play.startGiven = true;
         return true;
     }},
    {"--autoplay", nullptr, Takes::Nothing, "", "",
     "a scripted player plays the battle of --start\n"
     "battle:S,M,H to its end through the controls, prints\n"
     "one line (result=... frames= kills= coins= hp= fps=)\n"
     "and exits (status 0 when the battle was finished)",
     [](DesktopOptions& o, const char*, Refusal& r) {
         return chooseMode(o, autoplay::Mode::Autoplay, "--autoplay", r);
     }},
    {"--record", nullptr, Takes::File, "FILE", "needs a file name (a regular file)",
     "with a battle start: write a replay of the battle (seed,\n"
     "start, stored values, every touch with its frame)",
     [](DesktopOptions& o, const char* v, Refusal&) {
         o.play.recordFile = v;
         return true;
     }},
    {"--replay", nullptr, Takes::Text, "FILE", "needs a file",
     "play a replay back headless, on a store in memory, and\n"
     "print the same line as the recorded run",
     [](DesktopOptions& o, const char* v, Refusal& r) {
         if (!*v) return false;
         if (!chooseMode(o, autoplay::Mode::Replay, "--replay", r)) return false;
         o.play.replayFile = v;
         return true;
     }},
    {"--autoplay-campaign", nullptr, Takes::Nothing, "", "",
     "the scripted player plays mission after mission (each\n"
     "hero of --campaign-heroes, the first --campaign-missions\n"
     "of the map), one line each, then checks the save",
     [](DesktopOptions& o, const char*, Refusal& r) {
         return chooseMode(o, autoplay::Mode::Campaign, "--autoplay-campaign", r);
     }},
    {"--campaign-heroes", nullptr, Takes::Text, "LIST", "needs a list of heroes",
     "heroes of the campaign, e.g. 1,3 (default 1,2,3)",
     [](DesktopOptions& o, const char* v, Refusal& r) {
         std::string error;
         if (autoplay::parseHeroList(v, o.play.campaignHeroes, error)) return true;
         r = {"--campaign-heroes", error};
         return false;
     }},
    {"--campaign-missions", nullptr, Takes::Text, "N", "needs a count 1..36",
     "missions of the map per hero, 1..36 (default 36)",
     [](DesktopOptions& o, const char* v, Refusal&) {
         return parseCount(v, kMostMissions, o.play.campaignMissions);
     }},
    {"--campaign-rounds", nullptr, Takes::Text, "N", "needs a count 1..100",
     "play the campaign N times (1..100, default 1), each\n"
     "round from the same seed; the memory after the last must\n"
     "be within 10 % of the memory after the first round",
     [](DesktopOptions& o, const char* v, Refusal&) {
         return parseCount(v, kMostRounds, o.play.campaignRounds);
     }},
    {"--random-player", nullptr, Takes::Nothing, "", "",
     "random taps, holds and slides of several fingers on\n"
     "every page for --frames frames (default 100000)",
     [](DesktopOptions& o, const char*, Refusal& r) {
         return chooseMode(o, autoplay::Mode::RandomPlayer, "--random-player", r);
     }},
    {"--no-draw", nullptr, Takes::Nothing, "", "", "headless: step frames without drawing them (faster)",
     [](DesktopOptions& o, const char*, Refusal&) {
         o.play.draw = false;
         return true;
     }},
    {"--save-file", nullptr, Takes::File, "FILE", "needs a file name (a regular file)",
     "the save file (default: the user's data folder,\n"
     "$XDG_DATA_HOME/BrawlTideChampion/UserDefault.sqlite)",
     [](DesktopOptions& o, const char* v, Refusal&) {
         o.saveFile = v;
         return true;
     }},
    {"--res", nullptr, Takes::Text, "DIR", "needs a folder",
     "the resource folder (default: \"res\" beside the program,\n"
     "or PREFIX/share/brawltide/res when installed)",
     [](DesktopOptions& o, const char* v, Refusal& r) {
         std::error_code ec;
         if (!std::filesystem::is_directory(v, ec)) {
             r = {"--res needs an existing folder", v};
             return false;
         }
         o.resDir = v;
         return true;
     }},
    {"--controller-db", nullptr, Takes::File, "FILE", "needs a regular file",
     "game-controller mappings in SDL's format (default:\n"
     "gamecontrollerdb.txt beside the program or beside the\n"
     "save file, if there; SDL's own mappings always serve)",
     [](DesktopOptions& o, const char* v, Refusal&) {
         o.controllerDb = v;
         return true;
     }},
    {"--verbose", nullptr, Takes::Nothing, "", "",
     "every log line on the terminal too (else warnings and\n"
     "errors only)",
     [](DesktopOptions& o, const char*, Refusal&) {
         o.verbose = true;
         return true;
     }},
    {"--log-file", nullptr, Takes::File, "FILE", "needs a file name (a regular file)",
     "the log file (default: the user's state folder,\n"
     "$XDG_STATE_HOME/BrawlTideChampion/brawltide.log, the\n"
     "four runs before kept as brawltide.1.log .. .4.log)",
     [](DesktopOptions& o, const char* v, Refusal&) {
         o.logFile = v;
         return true;
     }},
    {"--help", "-h", Takes::Nothing, "", "", "this text",
     [](DesktopOptions& o, const char*, Refusal&) {
         o.help = true;
         return true;
     }},
};

const char* const kAbout = "Usage: brawltide [options]\n"
                           "Brawl Tide Champion, a side-scrolling fighting game.\n"
                           "\n"
                           "Options:\n";

const char* const kControls =
    "\n"
    "Controls (the mouse plays as a finger does):\n"
    "  battle, keys        move: Left/Right arrows or A/D (hold to run); attack:\n"
    "                      J or Space; skills 1-4: K, L, U, I or 1, 2, 3, 4;\n"
    "                      pause: Escape or P\n"
    "  battle, controller  move: d-pad or left stick; attack: A; skills 1-4: X, Y,\n"
    "                      B, right shoulder; pause: Start\n"
    "  pages and dialogs   arrows, d-pad or stick move the focus, Tab walks it;\n"
    "                      Enter, Space or A press; Escape, Backspace or B go back\n"
    "                      (on the title they ask before quitting)\n"
    "  window              F11 or Alt+Enter: full screen; the window's size and\n"
    "                      full screen are kept in the save file for the next start\n"
    "  your own keys       $XDG_CONFIG_HOME/BrawlTideChampion/controls.txt\n"
    "                      (~/.config/BrawlTideChampion/controls.txt), written with\n"
    "                      the defaults at the first start: one command a line,\n"
    "                      \"attack = J Space | A\" (keys | controller buttons)\n";

// The column the help text starts in.
constexpr std::size_t kHelpColumn = 22;

const OptionRow* findOption(const char* arg) {
    for (const OptionRow& row : kOptions)
        if (std::strcmp(arg, row.name) == 0 || (row.alias && std::strcmp(arg, row.alias) == 0)) return &row;
    return nullptr;
}

CommandLineRead refused(const std::string& what, const char* value) {
    return {CommandLineRead::Outcome::Refused, usageComplaint(what, value)};
}

} // namespace

std::string usageComplaint(const std::string& what, const char* value) {
    constexpr std::size_t kShownCharacters = 160;
    return value ? what + ": " + engine::quoteForLog(value, kShownCharacters) : what;
}

CommandLineRead readCommandLine(int argc, const char* const* argv, DesktopOptions& out) {
    for (int i = 1; i < argc; ++i) {
        const OptionRow* row = findOption(argv[i]);
        if (!row) return refused("unknown option", argv[i]);
        const std::string needs = std::string(row->name) + " " + row->needs;
        const char* value = nullptr;
        if (row->takes != Takes::Nothing) {
            if (i + 1 >= argc) return refused(needs, nullptr);
            value = argv[++i];
            if (row->takes == Takes::File && !namesAFile(value)) return refused(needs, value);
        }
        Refusal refusal;
        if (!row->take(out, value, refusal))
            return refusal.what.empty() ? refused(needs, value)
                                        : refused(refusal.what, refusal.shown.c_str());
        // --help answers at once, whatever follows it.
        if (out.help) return {CommandLineRead::Outcome::Help, ""};
    }
    out.play.seedGiven = out.seeded;
    return {};
}

const std::string& usageText() {
    static const std::string text = [] {
        std::string t = kAbout;
        for (const OptionRow& row : kOptions) {
            std::string left = std::string("  ") + row.name;
            if (*row.value) left += std::string(" ") + row.value;
            // Two spaces at least between the option and its help; an
            // option too wide for that has its help on the lines below.
            if (left.size() + 2 > kHelpColumn)
                left += "\n";
            else
                left.resize(kHelpColumn, ' ');
            t += left;
            for (const char* line = row.help; *line;) {
                const char* end = std::strchr(line, '\n');
                const std::size_t length = end ? static_cast<std::size_t>(end - line) : std::strlen(line);
                if (t.back() == '\n') t += std::string(kHelpColumn, ' '); // a line below the first
                t.append(line, length);
                t += '\n';
                line += length + (end ? 1 : 0);
            }
        }
        return t + kControls;
    }();
    return text;
}
