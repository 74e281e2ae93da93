// The desktop program run headless as a player's tools run it: a seeded run
// on a chosen page with two fingers at once, each finger routed on its own,
// malformed options refused with exit status 2, and a tour of the pages with
// sound asked for (headless it is silent: no device, no channel runs out) that
// ends with nothing left allocated (in the sanitizer build LeakSanitizer
// checks the whole run, so a texture or font the shutdown forgets fails there).
#include "engine/store/KeyValueStore.h"
#include "support/HeadlessEngine.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>

namespace {

struct ProgramRun {
    int status = -1; // exit status, -1 when the program did not exit normally
    std::string log; // what it wrote to standard error (--verbose: every log line)
};

class ProgramRunTest : public ::testing::Test {
  protected:
    // A fresh save file for the next run, holding `flag` when one is named.
    void freshSave(const char* flag = nullptr) {
        saveFile = testsupport::tempDir() + "/program-" + std::to_string(++counter) + ".sqlite";
        if (!flag) return;
        engine::KeyValueStore::setFilePath(saveFile);
        engine::KeyValueStore::shared().setBoolForKey(flag, true);
        engine::KeyValueStore::setFilePath(testsupport::tempDir() + "/UserDefault.sqlite"); // closes it
    }
    // Runs the game program with `arguments` on the save file of freshSave
    // (a new one if none was made).
    ProgramRun run(const std::string& arguments) {
        if (saveFile.empty()) freshSave();
        const std::string logFile = saveFile + ".log";
        std::string command = std::string("\"") + BT_GAME_PROGRAM + "\" --verbose --save-file \"" + saveFile +
                              "\" " + arguments + " > /dev/null 2> \"" + logFile + "\"";
        int status = std::system(command.c_str());
        ProgramRun r;
        r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        std::ifstream in(logFile);
        std::stringstream text;
        text << in.rdbuf();
        r.log = text.str();
        lastSave = saveFile;
        saveFile.clear();
        return r;
    }
    // An integer the last run saved, or -1 when it saved none under `key`.
    int saved(const char* key) {
        engine::KeyValueStore::setFilePath(lastSave);
        int value = engine::KeyValueStore::shared().getIntegerForKey(key, -1);
        engine::KeyValueStore::setFilePath(testsupport::tempDir() + "/UserDefault.sqlite");
        return value;
    }
    std::string saveFile; // for the next run
    std::string lastSave; // of the last run
    static inline int counter = 0;
};

// The hero page (960 × 640) with hero 1 unlocked: the play button at (480,
// 102), which saves and leads to the map, and an empty stretch of floor at
// (480, 400). The page's panels have slid in by frame 15.
TEST_F(ProgramRunTest, TwoFingersAtOnceAreEachRoutedOnTheirOwn) {
    struct Case {
        const char* name;
        const char* touches;
        bool saves; // the play button's press was completed
    };
    const Case cases[] = {
        {"a finger holds the floor while another taps play",
         "20:down:1:480,400;21:down:2:480,102;23:up:2:480,102;27:up:1:480,400", true},
        {"play pressed and lifted on it while another finger comes and goes",
         "20:down:1:480,102;21:down:2:480,400;23:up:2:480,400;24:move:1:482,104;25:up:1:482,104", true},
        {"play pressed and lifted off it while another finger lifts on it",
         "20:down:1:480,102;21:down:2:480,400;23:move:2:480,102;24:move:1:900,400;25:up:1:900,400;"
         "25:up:2:480,102",
         false},
        {"both fingers down in one frame, play lifted off",
         "20:down:2:480,400;20:down:1:480,102;22:move:1:900,500;23:up:1:900,500;23:up:2:480,400", false},
        {"both fingers down in one frame, play lifted on it",
         "20:down:2:480,400;20:down:1:480,102;23:up:1:480,102;23:up:2:480,400", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshSave("isRole1_unlock");
        ProgramRun r = run(std::string("--headless --seed 4242 --start heroes --frames 40 --touches \"") +
                           c.touches + "\"");
        ASSERT_EQ(r.status, 0) << r.log;
        EXPECT_NE(r.log.find("random seed 4242\n"), std::string::npos) << r.log;
        EXPECT_EQ(saved("money") == 5000, c.saves) << r.log;
    }
}

TEST_F(ProgramRunTest, WithoutASeedTheClocksSeedIsLogged) {
    ProgramRun r = run("--headless --frames 2");
    ASSERT_EQ(r.status, 0) << r.log;
    EXPECT_NE(r.log.find("random seed "), std::string::npos) << r.log;
}

TEST_F(ProgramRunTest, ABattleStartSavesItsMissionAndHeroAndStartsTheirBattle) {
    ProgramRun r = run("--headless --start battle:4,3,2 --frames 5");
    ASSERT_EQ(r.status, 0) << r.log;
    EXPECT_EQ(r.log.find("could not be built"), std::string::npos) << r.log;
    // The battle's hero and its first wave.
    EXPECT_NE(r.log.find("roleType =2"), std::string::npos) << r.log;
    EXPECT_NE(r.log.find("addEnemy"), std::string::npos) << r.log;
    EXPECT_EQ(saved("nowPlayBigStageNumber"), 4);
    EXPECT_EQ(saved("nowPlayLittleMissionNumber"), 3);
    EXPECT_EQ(saved("roleNumber"), 2);
}

TEST_F(ProgramRunTest, MalformedOptionsEndWithStatusTwoAndSayWhy) {
    struct Case {
        const char* arguments;
        const char* complaint;
    };
    const Case cases[] = {
        {"--touches \"10:down:1:480,64;12:mvoe:1:500,64\"", "unknown verb \"mvoe\""},
        {"--touches \"10:down:1:480,64junk\"", "\"480,64junk\" is not a place"},
        {"--touches \"0:down:1:480,64\"", "frame \"0\""},
        {"--touches", "--touches needs a script"},
        {"--taps \"30:480,64x\"", "\"480,64x\" is not a place"},
        {"--seed -1", "--seed needs a number"},
        {"--seed 4294967296", "--seed needs a number"},
        {"--start battle:7,1,1", "big stage 1..6"},
        {"--start shop", "unknown page \"shop\""},
        {"--taps \"-5:480,64\"", "frame \"-5\""},
        // Even with a "res" folder beside the program.
        {"--res /no/such/resource/folder", "--res needs an existing folder: \"/no/such/resource/folder\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        ProgramRun r = run(std::string("--headless --frames 2 ") + c.arguments);
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.log.find(c.complaint), std::string::npos) << r.log;
        EXPECT_NE(r.log.find("Usage: brawltide"), std::string::npos);
    }
}

// A tour at 960 × 640, the buttons pressed at design places: the title's
// start (radial wipe); the hero page's unlock (5000 coins) and play (saves,
// cross-fade); the map's stage 1 and its panel's play (radial wipe into the
// battle); the battle's pause and the pause dialog's menu button (out-in to
// the hero page); the hero page's back (move-in to the title). Every step
// plays a sound, and the title and map play music.
TEST_F(ProgramRunTest, ATourOfThePagesWithSoundEndsCleanlyWithNothingLeft) {
    const char* tour = "30:480,64;80:767,245;110:480,102;170:767,180;200:825,68;262:480,608;290:263,177;"
                       "350:765,602";
    freshSave();
    const std::string logFile = saveFile + ".log";
    // Leaks are looked for whatever the caller's sanitizer options say; the
    // release build ignores the variable.
    std::string command = std::string("ASAN_OPTIONS=detect_leaks=1 \"") + BT_GAME_PROGRAM +
                          "\" --verbose --headless --seed 7 --frames 390 --taps \"" + tour +
                          "\" --save-file \"" + saveFile + "\" > /dev/null 2> \"" + logFile + "\"";
    int status = std::system(command.c_str());
    std::ifstream in(logFile);
    std::stringstream text;
    text << in.rdbuf();
    const std::string log = text.str();
    lastSave = saveFile;
    ASSERT_TRUE(WIFEXITED(status)) << log;
    EXPECT_EQ(WEXITSTATUS(status), 0) << log;
    EXPECT_EQ(log.find("LeakSanitizer"), std::string::npos) << log;
    // Headless sound is silent: no device, so no channel runs out.
    EXPECT_EQ(log.find("no free channel"), std::string::npos) << log;
    // The taps reached the pages: the hero was unlocked with the 5000 coins,
    // the battle began (its hero's hit points logged) and was left.
    EXPECT_NE(log.find("rolelife = "), std::string::npos) << log;
    EXPECT_EQ(saved("isRole1_unlock"), 1);
    EXPECT_EQ(saved("money"), 0);
}

} // namespace
