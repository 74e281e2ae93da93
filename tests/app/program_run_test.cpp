// The desktop program itself, run headless from start to end: a tour from the
// title through the hero page (a hero unlocked), the mission map and its
// stage panel, back to the hero page and the title, with a sound at every
// step. It must end with status 0 and nothing left allocated: in the
// sanitizer build LeakSanitizer checks the whole run, so a sound, texture or
// font the shutdown forgets fails here. Malformed options end it at once with
// status 2 and a line naming the option and the value.
#include "engine/store/KeyValueStore.h"
#include "support/HeadlessEngine.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>

using namespace engine;

namespace {

// Design places (960 × 640) of the buttons pressed, at the frame pressed:
// start; unlock (5000 coins); play; stage 1; the panel's play (no battle page
// yet: it saves and stays); the panel's close; the map's back; the hero
// page's back.
constexpr const char* kTour =
    "30:480,64;80:767,245;110:480,102;170:767,180;200:825,68;230:860,550;260:65,602;290:765,602";

// Runs the program with `arguments` (already quoted for the shell); gives its
// exit status and its output.
int runProgram(const std::string& arguments, std::string& output) {
    const std::string log = testsupport::tempDir() + "/program.log";
    std::string command = "'" BT_PROGRAM "' " + arguments + " > '" + log + "' 2>&1";
    int status = std::system(command.c_str());
    std::ifstream in(log);
    std::stringstream text;
    text << in.rdbuf();
    output = text.str();
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string readAll(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

TEST(ProgramRun, ATourOfThePagesWithSoundEndsCleanlyWithNothingLeft) {
    const std::string save = testsupport::tempDir() + "/tour.sqlite";
    const std::string output = testsupport::tempDir() + "/tour.log";
    // Leaks are looked for whatever the caller's sanitizer options say; the
    // release build ignores the variable.
    std::string command = "ASAN_OPTIONS=detect_leaks=1 '" BT_PROGRAM "' --headless --frames 330 --taps '" +
                          std::string(kTour) + "' --save-file '" + save + "' > '" + output + "' 2>&1";
    int status = std::system(command.c_str());
    std::string log = readAll(output);
    ASSERT_TRUE(WIFEXITED(status)) << log;
    EXPECT_EQ(WEXITSTATUS(status), 0) << log;
    EXPECT_EQ(log.find("LeakSanitizer"), std::string::npos) << log;

    // The taps reached the pages: the hero was unlocked with the 5000 coins
    // and the map's play button saved stage 1, mission 1.
    KeyValueStore::setFilePath(save);
    auto& store = KeyValueStore::shared();
    EXPECT_TRUE(store.getBoolForKey("isRole1_unlock", false));
    EXPECT_EQ(store.getIntegerForKey("money", -1), 0);
    EXPECT_EQ(store.getIntegerForKey("nowPlayBigStageNumber", -1), 1);
    EXPECT_EQ(store.getIntegerForKey("nowPlayLittleMissionNumber", -1), 1);
    KeyValueStore::setFilePath(testsupport::tempDir() + "/UserDefault.sqlite");
}

TEST(ProgramRun, MalformedOptionsEndTheProgramWithALineNamingThem) {
    struct Case {
        const char* option; // the option given
        const char* value;  // its malformed value
    };
    const Case cases[] = {
        {"--taps", "30:480,64junk"},     // trailing junk
        {"--taps", "30:480,64;45:1,2x"}, // junk in a later tap
        {"--taps", "-5:480,64"},         // a negative frame
        {"--taps", "0:480,64"},          // frames count from 1
        {"--taps", "30:480"},            // no y
        {"--taps", "30.5:480,64"},       // a frame is whole
        {"--taps", "30:nan,64"},         // a place is a number
        {"--frames", "-3"},
        {"--size", "100000x640"},
        {"--res", "/no/such/resource/folder"}, // even with "res" beside the program
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.option) + " " + c.value);
        std::string output;
        int status =
            runProgram("--headless --frames 1 " + std::string(c.option) + " '" + c.value + "'", output);
        EXPECT_EQ(status, 2) << output;
        EXPECT_NE(output.find(std::string("brawltide: ") + c.option), std::string::npos) << output;
        EXPECT_NE(output.find(c.value), std::string::npos) << output;
    }
    std::string output;
    const std::string save = testsupport::tempDir() + "/options.sqlite";
    EXPECT_EQ(
        runProgram("--headless --frames 3 --taps '1:480,64;;2:1.5,-2' --save-file '" + save + "'", output), 0)
        << output;
}
