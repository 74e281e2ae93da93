// The desktop program: plays the role of the Android glue. It finds "res"
// beside the program itself (whatever the working folder), or in the share
// folder an install puts it in, reads the desktop
// options, creates the delegate through the native entry point's work and
// runs the frame loop in a window, or headless when asked or when there is no
// display.
#include "app/AppDelegate.h"
#include "app/StartChoice.h"
#include "autoplay/AutoRun.h"
#include "ui/Controls.h"

#include "engine/app/TouchScript.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/base/Numbers.h"
#include "engine/base/Random.h"
#include "engine/input/GameControllers.h"
#include "engine/store/KeyValueStore.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <string>
#include <string_view>

namespace {

const char* const kUsage =
    "Usage: brawltide [options]\n"
    "Brawl Tide Champion, a side-scrolling fighting game.\n"
    "\n"
    "Options:\n"
    "  --headless          run without a window: offscreen drawing, no sound\n"
    "  --frames N          stop after N frames at 30 a second (headless default 90)\n"
    "  --screenshot FILE   write a PNG of the last frame (in a window: with --frames)\n"
    "  --size WxH          headless: screen size in pixels, 64..8192 a side (default 960x640)\n"
    "  --touches SCRIPT    headless: press, move and release numbered fingers at\n"
    "                      given frames, \"frame:down|move|up:finger:x,y;...\" in\n"
    "                      design units (960x640, origin bottom left), frames from 1\n"
    "                      at 30 a second, entries of one frame fed in their order;\n"
    "                      e.g. \"10:down:1:480,64;12:move:1:500,64;15:up:1:500,64\"\n"
    "  --taps SCRIPT       headless: taps \"frame:x,y;frame:x,y\" (touch 0 down at\n"
    "                      the frame, up two frames later)\n"
    "  --seed N            seed of the game's random numbers (default: the clock;\n"
    "                      the seed used is logged)\n"
    "  --start PAGE        start on a page without walking the menus: title,\n"
    "                      heroes, map, or battle:STAGE,MISSION,HERO (1..6, 1..6,\n"
    "                      1..3; saved as the mission and hero to play)\n"
    "  --autoplay          a scripted player plays the battle of --start\n"
    "                      battle:S,M,H to its end through the controls, prints\n"
    "                      one line (result=... frames= kills= coins= hp= fps=)\n"
    "                      and exits (status 0 when the battle was finished)\n"
    "  --record FILE       with a battle start: write a replay of the battle (seed,\n"
    "                      start, stored values, every touch with its frame)\n"
    "  --replay FILE       play a replay back headless, on a store in memory, and\n"
    "                      print the same line as the recorded run\n"
    "  --autoplay-campaign the scripted player plays mission after mission (each\n"
    "                      hero of --campaign-heroes, the first --campaign-missions\n"
    "                      of the map), one line each, then checks the save\n"
    "  --campaign-heroes LIST   heroes of the campaign, e.g. 1,3 (default 1,2,3)\n"
    "  --campaign-missions N    missions of the map per hero, 1..36 (default 36)\n"
    "  --campaign-rounds N      play the campaign N times (1..100, default 1), each\n"
    "                      round from the same seed; the memory after the last must\n"
    "                      be within 10 % of the memory after the first round\n"
    "  --random-player     random taps, holds and slides of several fingers on\n"
    "                      every page for --frames frames (default 100000)\n"
    "  --no-draw           headless: step frames without drawing them (faster)\n"
    "  --save-file FILE    the save file (default: the user's data folder,\n"
    "                      $XDG_DATA_HOME/BrawlTideChampion/UserDefault.sqlite)\n"
    "  --res DIR           the resource folder (default: \"res\" beside the program,\n"
    "                      or PREFIX/share/brawltide/res when installed)\n"
    "  --controller-db FILE  game-controller mappings in SDL's format (default:\n"
    "                      gamecontrollerdb.txt beside the program or beside the\n"
    "                      save file, if there; SDL's own mappings always serve)\n"
    "  --verbose           every log line on the terminal too (else warnings and\n"
    "                      errors only)\n"
    "  --log-file FILE     the log file (default: the user's state folder,\n"
    "                      $XDG_STATE_HOME/BrawlTideChampion/brawltide.log, the\n"
    "                      four runs before kept as brawltide.1.log .. .4.log)\n"
    "  --help              this text\n"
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

std::string programDirectory(const char* argv0) {
    std::error_code ec;
    auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) self = std::filesystem::absolute(argv0, ec);
    return self.parent_path().string();
}

// Where "res" is: beside the program (the build folder), or where an install
// puts it, <prefix>/share/brawltide/res for <prefix>/bin/brawltide.
std::string resourceBase(const std::string& programDir) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (fs::is_directory(fs::path(programDir) / "res", ec)) return programDir;
    const fs::path installed = fs::path(programDir).parent_path() / "share" / "brawltide";
    if (fs::is_directory(installed / "res", ec)) return installed.string();
    return programDir;
}

bool parseCount(const char* text, unsigned& out) {
    return engine::parseWhole(text, 1u, 10'000'000u, out);
}

// A seed: a whole decimal number 0..4294967295.
bool parseSeed(const char* text, std::uint32_t& out) {
    return engine::parseWhole(text, out);
}

// WIDTHxHEIGHT in pixels, each 64..8192.
bool parseSize(const char* text, int& w, int& h) {
    const std::string_view s(text);
    const std::size_t x = s.find_first_of("xX");
    return x != std::string_view::npos && engine::parseWhole(s.substr(0, x), 64, 8192, w) &&
           engine::parseWhole(s.substr(x + 1), 64, 8192, h);
}

bool haveDisplay() {
#ifdef __EMSCRIPTEN__
    return true; // the page's canvas
#endif
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wayland && *wayland);
}

// The faulty value (or a parser's word on it) is quoted short and escaped: a
// value of megabytes or with terminal escapes costs one plain line.
int usageError(const char* what, const char* value) {
    constexpr std::size_t kShownCharacters = 160;
    const std::string shown = value ? ": " + engine::quoteForLog(value, kShownCharacters) : "";
    std::fprintf(stderr, "brawltide: %s%s\n\n%s", what, shown.c_str(), kUsage);
    return 2;
}

// How many runs' logs the state folder keeps, this one included.
constexpr int kLogRunsKept = 5;

// Every line to the log file (the one asked for, or a new one in the state
// folder); the terminal keeps to warnings and errors unless `verbose`.
void startLog(const std::string& asked, bool verbose) {
    engine::setTerminalLevel(verbose ? engine::LogLevel::Debug : engine::LogLevel::Warning);
    if (!asked.empty()) {
        engine::openLogFile(asked);
        return;
    }
    const std::string folder = engine::defaultLogFolder();
    if (!folder.empty()) engine::openLogFile(engine::rotateLogs(folder, kLogRunsKept));
}

// A file named on the command line: "" names none (it would quietly fall
// back to the player's own files), and where one exists it must be a
// regular file, not a folder, a pipe or a device. (One that does not exist
// yet is each option's own concern: made, or logged as missing.)
bool namesAFile(const char* value) {
    if (!value || !*value) return false;
    std::error_code ec;
    const auto status = std::filesystem::status(value, ec);
    return !std::filesystem::exists(status) || std::filesystem::is_regular_file(status);
}

} // namespace

int main(int argc, char** argv) {
    engine::RunOptions options;
    std::string resDir;
    std::string logFile; // --log-file
    bool verbose = false;
    StartChoice start;
    std::uint32_t seed = 0;
    bool seeded = false;
    autoplay::AutoRunOptions play;
    // One playing mode at most.
    auto chooseMode = [&](autoplay::Mode mode) {
        if (play.mode != autoplay::Mode::None && play.mode != mode) return false;
        play.mode = mode;
        return true;
    };
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        } else if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--frames") {
            const char* v = value();
            if (!v || !parseCount(v, options.frames)) return usageError("--frames needs a count", v);
            options.windowStopsAfterFrames = true;
            play.framesGiven = true;
        } else if (arg == "--screenshot") {
            const char* v = value();
            if (!namesAFile(v)) return usageError("--screenshot needs a file name (a regular file)", v);
            options.screenshotPath = v;
        } else if (arg == "--size") {
            const char* v = value();
            if (!v || !parseSize(v, options.width, options.height))
                return usageError("--size needs WxH, 64..8192 a side", v);
            play.sizeGiven = true;
        } else if (arg == "--touches" || arg == "--taps") {
            const char* v = value();
            std::string error;
            if (!v)
                return usageError(arg == "--taps" ? "--taps needs a script" : "--touches needs a script",
                                  nullptr);
            bool read = arg == "--taps" ? engine::parseTapScript(v, options.touches, error)
                                        : engine::parseTouchScript(v, options.touches, error);
            if (!read) return usageError((arg + " script is malformed").c_str(), error.c_str());
        } else if (arg == "--seed") {
            const char* v = value();
            if (!v || !parseSeed(v, seed)) return usageError("--seed needs a number 0..4294967295", v);
            seeded = true;
        } else if (arg == "--start") {
            const char* v = value();
            std::string error;
            if (!v) return usageError("--start needs a page", nullptr);
            if (!parseStartChoice(v, start, error)) return usageError("--start", error.c_str());
            play.startGiven = true;
        } else if (arg == "--save-file") {
            const char* v = value();
            if (!namesAFile(v)) return usageError("--save-file needs a file name (a regular file)", v);
            engine::KeyValueStore::setFilePath(v);
        } else if (arg == "--autoplay" || arg == "--autoplay-campaign" || arg == "--random-player") {
            const autoplay::Mode mode = arg == "--autoplay"            ? autoplay::Mode::Autoplay
                                        : arg == "--autoplay-campaign" ? autoplay::Mode::Campaign
                                                                       : autoplay::Mode::RandomPlayer;
            if (!chooseMode(mode)) return usageError("one playing mode at a time", arg.c_str());
        } else if (arg == "--replay") {
            const char* v = value();
            if (!v || !*v) return usageError("--replay needs a file", v);
            if (!chooseMode(autoplay::Mode::Replay))
                return usageError("one playing mode at a time", arg.c_str());
            play.replayFile = v;
        } else if (arg == "--record") {
            const char* v = value();
            if (!namesAFile(v)) return usageError("--record needs a file name (a regular file)", v);
            play.recordFile = v;
        } else if (arg == "--campaign-heroes") {
            const char* v = value();
            std::string error;
            if (!v) return usageError("--campaign-heroes needs a list of heroes", nullptr);
            if (!autoplay::parseHeroList(v, play.campaignHeroes, error))
                return usageError("--campaign-heroes", error.c_str());
        } else if (arg == "--campaign-missions") {
            const char* v = value();
            unsigned missions = 0;
            if (!v || !parseCount(v, missions) || missions > 36)
                return usageError("--campaign-missions needs a count 1..36", v);
            play.campaignMissions = static_cast<int>(missions);
        } else if (arg == "--campaign-rounds") {
            const char* v = value();
            unsigned rounds = 0;
            if (!v || !parseCount(v, rounds) || rounds > 100)
                return usageError("--campaign-rounds needs a count 1..100", v);
            play.campaignRounds = static_cast<int>(rounds);
        } else if (arg == "--no-draw") {
            play.draw = false;
        } else if (arg == "--controller-db") {
            const char* v = value();
            if (!namesAFile(v)) return usageError("--controller-db needs a regular file", v);
            engine::GameControllers::setMappingFile(v);
        } else if (arg == "--res") {
            const char* v = value();
            if (!v) return usageError("--res needs a folder", nullptr);
            std::error_code ec;
            if (!std::filesystem::is_directory(v, ec)) return usageError("--res needs an existing folder", v);
            resDir = v;
        } else if (arg == "--verbose") {
            verbose = true;
        } else if (arg == "--log-file") {
            const char* v = value();
            if (!namesAFile(v)) return usageError("--log-file needs a file name (a regular file)", v);
            logFile = v;
        } else {
            return usageError("unknown option", arg.c_str());
        }
    }
    play.seedGiven = seeded;
    startLog(logFile, verbose);
    controls::loadFile(controls::defaultFilePath());
    autoplay::AutoRun autoRun;
    {
        std::string error;
        if (!autoRun.prepare(play, options, start, seed, error)) {
            std::fprintf(stderr, "brawltide: %s\n", error.c_str());
            return 2;
        }
        if (play.mode == autoplay::Mode::Replay) seeded = true;
    }
    if (!options.headless && !haveDisplay() && play.mode != autoplay::Mode::None) {
        // A player program needs no display: it plays headless.
        std::fprintf(stderr, "brawltide: no display found; playing headless\n");
        options.headless = true;
    }
    if (!play.draw && !options.headless)
        return usageError("--no-draw runs headless only (add --headless)", nullptr);
    if (!options.headless && !haveDisplay()) {
        std::fprintf(stderr, "brawltide: no display found; running headless for %u frames instead\n",
                     options.frames);
        options.headless = true;
        if (options.screenshotPath.empty()) options.screenshotPath = "brawltide-screenshot.png";
    }

    auto& files = engine::FileUtils::shared();
    files.setBaseDirectory(resourceBase(programDirectory(argv[0])));
    if (!resDir.empty()) files.addSearchPath(std::filesystem::absolute(resDir).string());
    if (!seeded) seed = static_cast<std::uint32_t>(std::time(nullptr));
    engine::seedRandom(seed);
    // The screen shake draws from the C library's generator: seeded alike,
    // so that one seed plays one game.
    srand48(static_cast<long>(seed));
    engine::log("random seed %u", static_cast<unsigned>(seed));

    setStartChoice(start);
    autoRun.install(options, seed, start);
    const int status = autoRun.finish(createApplicationDelegate().runDesktop(options));
#ifdef __EMSCRIPTEN__
    // The browser's loop waits between frames, so main's return comes after
    // the page has taken over; only exit ends the program there (the page is
    // told through Module.onExit).
    std::exit(status);
#endif
    return status;
}
