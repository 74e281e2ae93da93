// The desktop program's options for playing at a computer: --help lists the
// controls of keys, controllers, pages and the window, and --controller-db
// reads a mapping database, or says it cannot and plays on with SDL's own.
#include "support/HeadlessEngine.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>

namespace {

// Starts the built program through the shell and judges it from outside, by its exit status and
// the text it printed. runProgram waits for the program to end before it reads the log back, and
// the tests search that text for fixed phrases.
struct ProgramRun {
    int status = -1; // exit status
    std::string out; // standard output and standard error (every log line) together
};

// The counter gives each run its own save and log. The arguments go into the shell command as they
// are, so callers must quote paths themselves.
ProgramRun runProgram(const std::string& arguments) {
    static int n = 0;
    const std::string save = testsupport::tempDir() + "/options-" + std::to_string(++n) + ".sqlite";
    const std::string log = save + ".log";
    const std::string command = std::string("\"") + BT_GAME_PROGRAM + "\" --verbose --save-file \"" + save +
                                "\" " + arguments + " > \"" + log + "\" 2>&1";
    const int status = std::system(command.c_str());
    ProgramRun r;
    // system returns a wait status, not the exit code: on Linux an exit with 2 arrives as 512.
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(log);
    std::stringstream text;
    text << in.rdbuf();
    r.out = text.str();
    return r;
}

} // namespace

TEST(DesktopOptionsTest, HelpListsTheControlsOfKeysControllersPagesAndTheWindow) {
    const ProgramRun r = runProgram("--help");
    ASSERT_EQ(r.status, 0);
    for (const char* names :
         {"Left/Right arrows or A/D", "J or Space", "K, L, U, I or 1, 2, 3, 4", "Escape or P",
          "d-pad or left stick", "attack: A", "X, Y,", "right shoulder", "pause: Start", "Enter, Space or A",
          "Escape, Backspace or B", "F11 or Alt+Enter", "--controller-db FILE",
          "$XDG_CONFIG_HOME/BrawlTideChampion/controls.txt"})
        EXPECT_NE(r.out.find(names), std::string::npos) << names;
}

TEST(DesktopOptionsTest, AControllerDatabaseIsReadOrRefusedAndTheGamePlaysOn) {
    const std::string db = testsupport::tempDir() + "/gamecontrollerdb.txt";
    {
        // The inner block closes the stream, so the mapping is on disk before the program opens
        // it.
        std::ofstream out(db);
        out << "# one pad\n"
               "03000000aaaa0000bbbb000000000000,Test Pad,a:b0,b:b1,x:b2,y:b3,start:b7,dpup:h0.1,dpdown:h0.4,"
               "dpleft:h0.8,dpright:h0.2,leftx:a0,lefty:a1,platform:Linux,\n";
    }
    const ProgramRun readIt = runProgram("--headless --frames 3 --controller-db \"" + db + "\"");
    EXPECT_EQ(readIt.status, 0);
    // The comment line is not counted, which leaves one mapping.
    EXPECT_NE(readIt.out.find("controllers: 1 mappings read from " + db), std::string::npos) << readIt.out;

    const std::string missing = testsupport::tempDir() + "/no-such-db.txt";
    const ProgramRun refused = runProgram("--headless --frames 3 --controller-db \"" + missing + "\"");
    // An unreadable database still ends with 0, whereas the option without its value, below, ends
    // with 2.
    EXPECT_EQ(refused.status, 0);
    EXPECT_NE(refused.out.find("controllers: cannot read the mapping database " + missing), std::string::npos)
        << refused.out;

    EXPECT_EQ(runProgram("--controller-db").status, 2);
}
