// The desktop program: plays the role of the Android glue. It reads its
// command line (the table of options in DesktopOptions.cpp), finds "res"
// beside the program itself (whatever the working folder), or in the share
// folder an install puts it in, creates the delegate through the native
// entry point's work and runs the frame loop in a window, or headless when
// asked or when there is no display.
#include "app/AppDelegate.h"
#include "app/DesktopOptions.h"
#include "app/StartChoice.h"
#include "autoplay/AutoRun.h"
#include "ui/Controls.h"

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/input/GameControllers.h"
#include "engine/store/KeyValueStore.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>

namespace {

// Asks the system for the running binary through its /proc link, so the answer does not depend on
// how the program was called. If the link cannot be read, argv0 is resolved against the working
// folder instead. The error-code overloads keep a failed lookup from throwing.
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

bool haveDisplay() {
#ifdef __EMSCRIPTEN__
    return true; // the page's canvas
#endif
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wayland && *wayland);
}

// A faulty command line: what is wrong, then the usage; status 2.
int usageError(const std::string& complaint) {
    std::fprintf(stderr, "brawltide: %s\n\n%s", complaint.c_str(), usageText().c_str());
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

} // namespace

int main(int argc, char** argv) {
    DesktopOptions line;
    const CommandLineRead read = readCommandLine(argc, argv, line);
    if (read.outcome == CommandLineRead::Outcome::Help) {
        std::fputs(usageText().c_str(), stdout);
        return 0;
    }
    if (read.outcome == CommandLineRead::Outcome::Refused) return usageError(read.complaint);
    engine::RunOptions& options = line.run;
    autoplay::AutoRunOptions& play = line.play;
    StartChoice& start = line.start;
    std::uint32_t& seed = line.seed;
    bool& seeded = line.seeded;
    if (!line.saveFile.empty()) engine::KeyValueStore::setFilePath(line.saveFile);
    if (!line.controllerDb.empty()) engine::GameControllers::setMappingFile(line.controllerDb);
    startLog(line.logFile, line.verbose);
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
    if (!play.draw && !options.headless) return usageError("--no-draw runs headless only (add --headless)");
    if (!options.headless && !haveDisplay()) {
        std::fprintf(stderr, "brawltide: no display found; running headless for %u frames instead\n",
                     options.frames);
        options.headless = true;
        if (options.screenshotPath.empty()) options.screenshotPath = "brawltide-screenshot.png";
    }

    auto& files = engine::FileUtils::shared();
    files.setBaseDirectory(resourceBase(programDirectory(argv[0])));
    if (!line.resDir.empty()) files.addSearchPath(std::filesystem::absolute(line.resDir).string());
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
