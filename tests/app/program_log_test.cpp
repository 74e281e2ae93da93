// The desktop program's log: every line, time-stamped, in a file of the state
// folder ($XDG_STATE_HOME/BrawlTideChampion/brawltide.log, the four runs
// before kept beside it) or of --log-file; the terminal shows warnings and
// errors only, everything with --verbose.
#include "support/HeadlessEngine.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <sys/wait.h>

namespace {

namespace fs = std::filesystem;

std::string readAll(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

struct GameRun {
    int status = -1;
    std::string terminal; // standard error
};

// Runs two headless frames with `arguments`, the state folder `state`.
GameRun runGame(const fs::path& state, const std::string& arguments) {
    static int n = 0;
    const std::string base = testsupport::tempDir() + "/log-run-" + std::to_string(++n);
    const std::string command = "XDG_STATE_HOME=\"" + state.string() + "\" \"" + BT_GAME_PROGRAM +
                                "\" --headless --frames 2 --save-file \"" + base + ".sqlite\" " + arguments +
                                " > /dev/null 2> \"" + base + ".err\"";
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, readAll(base + ".err")};
}

fs::path freshFolder(const std::string& stem) {
    static int n = 0;
    fs::path folder = fs::path(testsupport::tempDir()) / (stem + "-" + std::to_string(++n));
    fs::remove_all(folder);
    return folder;
}

// A missing controller database: a warning, with a fallback.
const std::string kMissingDb = "--controller-db /no/such/gamecontrollerdb.txt";
const char* const kWarning = "controllers: cannot read the mapping database /no/such/gamecontrollerdb.txt";

} // namespace

TEST(ProgramLog, TheTerminalShowsWarningsAndTheLogFileEveryLineWithItsTime) {
    struct Case {
        const char* name;
        std::string options;
        bool infoOnTerminal; // "random seed 5" on the terminal too
        bool inStateFolder;  // the log is the state folder's brawltide.log (else --log-file's)
    };
    const fs::path chosen = fs::path(testsupport::tempDir()) / "chosen-folder" / "game.log";
    const Case cases[] = {
        {"plain", "", false, true},
        {"verbose", "--verbose", true, true},
        {"a log file of one's own", "--log-file \"" + chosen.string() + "\"", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(chosen);
        const fs::path state = freshFolder("state");
        const GameRun r = runGame(state, "--seed 5 " + kMissingDb + " " + c.options);
        ASSERT_EQ(r.status, 0) << r.terminal;
        EXPECT_NE(r.terminal.find(kWarning), std::string::npos) << r.terminal;
        EXPECT_EQ(r.terminal.find("random seed 5") != std::string::npos, c.infoOnTerminal) << r.terminal;
        const fs::path file = c.inStateFolder ? state / "BrawlTideChampion" / "brawltide.log" : chosen;
        EXPECT_EQ(fs::exists(state / "BrawlTideChampion" / "brawltide.log"), c.inStateFolder);
        const std::string log = readAll(file);
        static const std::regex seedLine(
            "(^|\n)[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2}\\.[0-9]{3} info  random seed 5\n");
        EXPECT_TRUE(std::regex_search(log, seedLine)) << log;
        EXPECT_NE(log.find(std::string("warn  ") + kWarning), std::string::npos) << log;
    }
}

TEST(ProgramLog, TheStateFolderKeepsTheLastFiveRuns) {
    const fs::path state = freshFolder("runs");
    for (int seed = 1; seed <= 7; ++seed)
        ASSERT_EQ(runGame(state, "--seed " + std::to_string(seed)).status, 0);
    const fs::path folder = state / "BrawlTideChampion";
    // brawltide.log is the last run's (seed 7), brawltide.4.log the fifth from the end's.
    const std::string files[] = {"brawltide.log", "brawltide.1.log", "brawltide.2.log", "brawltide.3.log",
                                 "brawltide.4.log"};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(files[i]);
        EXPECT_NE(readAll(folder / files[i]).find("random seed " + std::to_string(7 - i) + "\n"),
                  std::string::npos);
    }
    EXPECT_FALSE(fs::exists(folder / "brawltide.5.log"));
}
