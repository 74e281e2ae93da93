// The desktop program's playing modes, run as a player's tools run them:
// a recorded battle replays to exactly the same end, on a store in memory;
// malformed replays and options that do not go together are refused with
// exit status 2 and a message; a short campaign leaves a save that agrees
// with its results; the random player leaves a readable save.
#include "program_kit.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using programkit::fields;
using programkit::freshPath;
using programkit::linesStartingWith;
using programkit::ProgramRun;
using programkit::withoutFrameRate;

// Put in front of a test's own options. Rows and tests that want a drawn run spell out their
// options instead, without --no-draw.
const std::vector<std::string> kHeadless = {"--headless", "--no-draw"};

// The left list is taken by value, so kHeadless and a case's const arguments stay as they were and
// the sum is a new list. Options keep their order: {"--headless", "--no-draw"} + {"--seed", "9"}
// gives those four in that order.
std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A battle recorded as the scripted player played it, and its replay: the
// same result at the same frame with the same kills, coins and hit points.
// The rows cover the three heroes, a wide screen, a recording drawn and
// replayed without drawing, and (with these seeds) a defeat as well as wins.
TEST(ProgramModes, ARecordedBattleReplaysToExactlyTheSameEnd) {
    struct Case {
        const char* start;
        const char* seed;
        std::vector<std::string> recordOptions; // besides --autoplay and --record
    };
    const Case cases[] = {
        {"battle:1,1,1", "7", kHeadless},
        {"battle:2,3,2", "11", {"--headless", "--size", "1920x1080", "--no-draw"}},
        {"battle:4,5,3", "8", kHeadless},
        {"battle:3,2,3", "5", {"--headless", "--size", "240x160"}}, // drawn, on a small screen
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        const std::string replay = freshPath("battle") + ".replay";
        const ProgramRun recorded = programkit::run(
            c.recordOptions + std::vector<std::string>{"--autoplay", "--start", c.start, "--seed", c.seed,
                                                       "--record", replay, "--save-file",
                                                       freshPath("save") + ".sqlite"});
        ASSERT_EQ(recorded.status, 0) << recorded.err.substr(0, 2000);
        const auto recordedLines = linesStartingWith(recorded.out, "result=");
        ASSERT_EQ(recordedLines.size(), 1u) << recorded.out;
        const auto f = fields(recordedLines[0]);
        EXPECT_TRUE(f.at("result") == "victory" || f.at("result") == "defeat") << recordedLines[0];
        EXPECT_NE(f.at("frames"), "0");

        const ProgramRun replayed = programkit::run({"--replay", replay, "--no-draw"});
        ASSERT_EQ(replayed.status, 0) << replayed.err.substr(0, 2000);
        const auto replayedLines = linesStartingWith(replayed.out, "result=");
        ASSERT_EQ(replayedLines.size(), 1u) << replayed.out;
        EXPECT_EQ(withoutFrameRate(replayedLines[0]), withoutFrameRate(recordedLines[0]));
        EXPECT_NE(replayed.log.find("random seed " + std::string(c.seed) + "\n"), std::string::npos);
    }
}

// The recording stops after 400 frames with the battle undecided. The replay gets no --frames
// option, so it must take its stopping point from the recorded file to print the same line, and it
// must report the same exit status 1.
TEST(ProgramModes, ABattleCutShortByItsFramesReplaysToTheSameUnfinishedLine) {
    const std::string replay = freshPath("cut") + ".replay";
    const ProgramRun recorded = programkit::run(
        kHeadless + std::vector<std::string>{"--autoplay", "--start", "battle:2,1,3", "--seed", "9",
                                             "--frames", "400", "--record", replay, "--save-file",
                                             freshPath("save") + ".sqlite"});
    EXPECT_EQ(recorded.status, 1) << "a battle not finished";
    const auto recordedLines = linesStartingWith(recorded.out, "result=unfinished");
    ASSERT_EQ(recordedLines.size(), 1u) << recorded.out;
    // Some kills within the 400 frames show that the fight was under way, so the comparison below
    // is not between two battles in which nothing happened.
    EXPECT_NE(fields(recordedLines[0]).at("kills"), "0");
    const ProgramRun replayed = programkit::run({"--replay", replay, "--no-draw"});
    EXPECT_EQ(replayed.status, 1);
    const auto replayedLines = linesStartingWith(replayed.out, "result=");
    ASSERT_EQ(replayedLines.size(), 1u) << replayed.out;
    EXPECT_EQ(withoutFrameRate(replayedLines[0]), withoutFrameRate(recordedLines[0]));
}

TEST(ProgramModes, AReplayPlaysOnAStoreInMemoryAndLeavesThePlayersSaveAlone) {
    const std::string replay = freshPath("quiet") + ".replay";
    const ProgramRun recorded =
        programkit::run(kHeadless + std::vector<std::string>{"--autoplay", "--start", "battle:1,2,2",
                                                             "--seed", "3", "--record", replay, "--save-file",
                                                             freshPath("save") + ".sqlite"});
    ASSERT_EQ(recorded.status, 0);
    // Without --save-file the program would use the user's data folder.
    const std::string home = freshPath("home");
    // The folder has to exist beforehand, because building a directory_iterator on a missing
    // folder throws.
    std::filesystem::create_directories(home);
    const ProgramRun replayed = programkit::run({"--replay", replay, "--no-draw"},
                                                {"XDG_DATA_HOME=" + home + "/data", "HOME=" + home});
    ASSERT_EQ(replayed.status, 0) << replayed.err.substr(0, 2000);
    EXPECT_FALSE(std::filesystem::exists(home + "/data")) << "the replay wrote a save";
    // A default-built directory_iterator is the end iterator, so equality means that the folder is
    // empty. This also catches anything written beside "data".
    EXPECT_EQ(std::filesystem::directory_iterator(home), std::filesystem::directory_iterator());
    // Status 0 would allow a defeat too, so the result is checked by name.
    EXPECT_EQ(linesStartingWith(replayed.out, "result=victory").size(), 1u) << replayed.out;
}

// The replay's store is SQLite's own in memory: a file named ":memory:" in
// the folder the program runs in is neither read nor moved.
TEST(ProgramModes, AReplaysStoreInMemoryIsNoFileOfTheFolderItRunsIn) {
    const std::string replay = freshPath("memory") + ".replay";
    const ProgramRun recorded = programkit::run(
        kHeadless + std::vector<std::string>{"--autoplay", "--start", "battle:1,1,1", "--seed", "7",
                                             "--frames", "60", "--record", replay, "--save-file",
                                             freshPath("save") + ".sqlite"});
    ASSERT_EQ(recorded.status, 1) << recorded.err.substr(0, 2000); // cut short by its frames
    const std::string folder = freshPath("cwd");
    std::filesystem::create_directories(folder);
    std::ofstream(folder + "/:memory:") << "a file of the player's";
    const ProgramRun replayed = programkit::run({"--replay", replay, "--no-draw"}, {}, folder);
    EXPECT_EQ(replayed.status, 1) << replayed.err.substr(0, 2000);
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{":memory:"});
    EXPECT_EQ(programkit::readAll(folder + "/:memory:"), "a file of the player's");
}

TEST(ProgramModes, FaultyReplaysAndOptionsThatDoNotGoTogetherAreRefused) {
    const std::string garbage = freshPath("garbage") + ".replay";
    std::ofstream(garbage) << "\x89PNG\r\n\x1a\n";
    const std::string later = freshPath("later") + ".replay";
    std::ofstream(later) << "brawltide-replay 9\nseed 1\n";
    const std::string badTouch = freshPath("bad-touch") + ".replay";
    std::ofstream(badTouch)
        << "brawltide-replay 1\nseed 1\nscreen 960 640\nstart 1 1 1\ntouch 4 press 1 2 3\n";
    struct Case {
        std::vector<std::string> arguments;
        const char* complaint;
    };
    const Case cases[] = {
        {{"--replay", garbage}, "not a replay"},
        {{"--replay", later}, "version 9 is not one this game reads"},
        {{"--replay", badTouch}, "line 5: unknown touch \"press\""},
        {{"--replay", freshPath("missing")}, "cannot read"},
        {{"--replay", badTouch, "--seed", "3"}, "--replay brings its own"},
        {{"--headless", "--autoplay"}, "--autoplay needs --start battle:STAGE,MISSION,HERO"},
        {{"--headless", "--autoplay", "--start", "map"}, "--autoplay needs --start battle"},
        {{"--headless", "--start", "heroes", "--record", freshPath("r")}, "--record needs --start battle"},
        {{"--headless", "--autoplay-campaign", "--record", freshPath("r")}, "--record records one battle"},
        {{"--headless", "--autoplay-campaign", "--start", "battle:1,1,1"}, "chooses its own battles"},
        {{"--headless", "--autoplay", "--random-player"}, "one playing mode at a time"},
        {{"--campaign-heroes", "1,4"}, "\"4\" is not a hero 1..3"},
        {{"--campaign-heroes", "2,2"}, "hero 2 is named twice"},
        {{"--campaign-missions", "37"}, "--campaign-missions needs a count 1..36"},
        {{"--campaign-rounds", "0"}, "--campaign-rounds needs a count 1..100"},
        {{"--no-draw", "--start", "title"}, "--no-draw runs headless only"},
        {{"--headless", "--autoplay", "--start", "battle:1,1,1", "--record", "/no/such/folder/x.replay"},
         "cannot write"},
        // A size past 32 bits is refused, not wrapped to a small one.
        {{"--headless", "--size", "4294968256x640"}, "--size needs WxH"},
        {{"--headless", "--size", "960x4294967936"}, "--size needs WxH"},
        // A file option given "" would fall back to the player's own files.
        {{"--save-file", ""}, "--save-file needs a file name"},
        {{"--headless", "--autoplay", "--start", "battle:1,1,1", "--record", ""},
         "--record needs a file name"},
        {{"--replay", ""}, "--replay needs a file"},
        {{"--headless", "--screenshot", ""}, "--screenshot needs a file name"},
        // Where a file is wanted, a device or a folder is refused.
        {{"--headless", "--autoplay", "--start", "battle:1,1,1", "--record", "/dev/full"},
         "--record needs a file name (a regular file): \"/dev/full\""},
        {{"--headless", "--controller-db", testsupport::tempDir()}, "--controller-db needs a regular file"},
        {{"--headless", "--controller-db", "/dev/zero"}, "--controller-db needs a regular file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.complaint);
        const ProgramRun r =
            programkit::run(c.arguments + std::vector<std::string>{"--save-file", freshPath("s")});
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.err.find(c.complaint), std::string::npos) << r.err;
        EXPECT_TRUE(linesStartingWith(r.out, "result=").empty());
    }
}

// A faulty value of a hundred kilobytes, or with terminal escapes, is quoted short and
// escaped: the message is one plain line beside the usage.
TEST(ProgramModes, AnOptionsFaultyValueIsQuotedShortAndEscaped) {
    // (An argument may be at most 128 KiB.)
    const std::string loud = "\x1b]0;owned\x07\x1b[2J" + std::string(100 * 1024, '7');
    const ProgramRun quiet = programkit::run({"--frames", "x"});
    ASSERT_EQ(quiet.status, 2);
    const std::vector<std::vector<std::string>> cases = {
        {"--frames", loud},          {"--seed", loud},    {"--size", loud}, {"--start", loud},
        {"--campaign-heroes", loud}, {"--touches", loud}, {"--res", loud},  {"--bogus" + loud},
    };
    for (const auto& arguments : cases) {
        SCOPED_TRACE(arguments[0].substr(0, 12));
        const ProgramRun r = programkit::run(arguments);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.err.find('\x1b'), std::string::npos) << r.err.substr(0, 300);
        EXPECT_LT(r.err.size(), quiet.err.size() + 400) << r.err.substr(0, 300);
    }
}

// The frontier rule, applied to a victory in the order played.
void applyVictory(int stage, int mission, int& big, int& little) {
    // A win moves the frontier only when it is won at the frontier: with 1,2 open, winning 1,2
    // opens 1,3, while winning 1,1 again changes nothing.
    if (little <= 5 && mission == little && stage == big) little = mission + 1;
    // Mission 6 closes a stage: winning 2,6 at frontier 2,6 gives 3,1. Stage 6 has no successor,
    // so 6,6 stays. A win of mission 5 raises little to 6 above but does not pass this test, since
    // mission is still 5, so one victory moves the frontier one step at most.
    if (mission == 6 && little == 6 && stage == big && stage <= 5) {
        little = 1;
        big = stage + 1;
    }
}

TEST(ProgramModes, AShortCampaignLeavesASaveThatAgreesWithItsResults) {
    const std::string save = freshPath("campaign") + ".sqlite";
    const ProgramRun r = programkit::run(
        kHeadless + std::vector<std::string>{"--autoplay-campaign", "--campaign-heroes", "2,1",
                                             "--campaign-missions", "3", "--seed", "5", "--save-file", save});
    ASSERT_EQ(r.status, 0) << r.out << r.err.substr(0, 2000);
    const auto results = linesStartingWith(r.out, "result=");
    ASSERT_EQ(results.size(), 6u) << r.out;
    // Hero 2's three missions, then hero 1's, each with its memory figures.
    const char* const order[6][3] = {{"1", "1", "2"}, {"1", "2", "2"}, {"1", "3", "2"},
                                     {"1", "1", "1"}, {"1", "2", "1"}, {"1", "3", "1"}};
    int money = 5000, big = 1, little = 1;
    for (std::size_t i = 0; i < results.size(); ++i) {
        SCOPED_TRACE(results[i]);
        auto f = fields(results[i]);
        EXPECT_EQ(f["stage"], order[i][0]);
        EXPECT_EQ(f["mission"], order[i][1]);
        EXPECT_EQ(f["hero"], order[i][2]);
        EXPECT_NE(f["result"], "unfinished");
        EXPECT_GT(std::stol(f["rss_kb"]), 0);
        // Played without drawing: no picture is decoded, only sized from its header.
        EXPECT_EQ(f["pictures_kb"], "0");
        money += std::stoi(f["coins"]);
        if (f["result"] == "victory")
            applyVictory(std::stoi(f["stage"]), std::stoi(f["mission"]), big, little);
    }
    const auto saved =
        programkit::readSave(save, {"money", "unlockBigStageNumber", "unlockLittleMissionNumber"});
    EXPECT_FALSE(saved.movedAside);
    EXPECT_EQ(saved.values.at("money"), money);
    EXPECT_EQ(saved.values.at("unlockBigStageNumber"), big);
    EXPECT_EQ(saved.values.at("unlockLittleMissionNumber"), little);
    const auto summary = linesStartingWith(r.out, "campaign ");
    ASSERT_EQ(summary.size(), 1u);
    auto f = fields(summary[0]);
    EXPECT_EQ(f["money"], f["expected"]) << summary[0];
    EXPECT_EQ(f["unfinished"], "0");
    EXPECT_EQ(f["save"], "readable");
}

// Every round starts from the seed: the same battles, the same ends, and
// the memory of the last round within 10 % of the first's.
TEST(ProgramModes, ACampaignPlayedInRoundsPlaysTheSameBattlesEachRound) {
    const ProgramRun r = programkit::run(
        kHeadless + std::vector<std::string>{"--autoplay-campaign", "--campaign-heroes", "3",
                                             "--campaign-missions", "2", "--campaign-rounds", "2", "--seed",
                                             "12", "--save-file", freshPath("rounds")});
    ASSERT_EQ(r.status, 0) << r.out << r.err.substr(0, 2000);
    const auto results = linesStartingWith(r.out, "result=");
    ASSERT_EQ(results.size(), 4u) << r.out;
    auto battle = [](const std::string& line) { return line.substr(0, line.find(" rss_kb=")); };
    EXPECT_EQ(battle(results[2]), battle(results[0]));
    EXPECT_EQ(battle(results[3]), battle(results[1]));
    const auto summary = linesStartingWith(r.out, "campaign ");
    ASSERT_EQ(summary.size(), 1u);
    EXPECT_EQ(fields(summary[0])["memory_check"], "passed") << summary[0];
    EXPECT_EQ(fields(summary[0])["missions"], "4");
}

TEST(ProgramModes, TheRandomPlayerGivesTheBattleItsShareAndLeavesAReadableSave) {
    const std::string save = freshPath("random") + ".sqlite";
    // Drawn (on a small screen, for speed), so that every page is drawn as it
    // is touched. Seed 1 is one that, choosing among all it sees alike, spent
    // its coins on the hero page and never fought; a page that has had its
    // share leads onward, so the battle takes a good part of even a short run
    // (its draws are the same with every C++ library).
    const ProgramRun r = programkit::run({"--headless", "--size", "240x160", "--random-player", "--frames",
                                          "3000", "--seed", "1", "--save-file", save});
    ASSERT_EQ(r.status, 0) << r.out << r.err.substr(0, 2000);
    const auto lines = linesStartingWith(r.out, "random-player ");
    ASSERT_EQ(lines.size(), 1u) << r.out;
    auto f = fields(lines[0]);
    EXPECT_EQ(f["frames"], "3000");
    EXPECT_EQ(f["save"], "readable");
    EXPECT_GT(std::stoi(f["gestures"]), 100);
    // page:number pairs of a summary field.
    auto count = [](const std::string& list, const std::string& page) {
        const auto at = list.find(page + ":");
        return at == std::string::npos ? -1 : std::stoi(list.substr(at + page.size() + 1));
    };
    // The title page first, and every other page reached from it by touches.
    for (const char* page : {"title", "heroes", "map", "battle"})
        EXPECT_GT(count(f["pages"], page), 0) << page << " in " << f["pages"];
    // At least three frames in ten are played in a battle, as counted and as shown.
    EXPECT_GE(count(f["frames_on"], "battle"), 900) << lines[0];
    EXPECT_GE(count(f["shares"], "battle"), 30) << lines[0];
    EXPECT_FALSE(programkit::readSave(save, {"money"}).movedAside);
}

} // namespace

// A headless run without drawing steps frames far faster than the clock and
// looks at the system's events only now and then: a quit the system asks
// for (SIGTERM) still ends it at once, cleanly, with its log written out.
TEST(ProgramModes, AFastHeadlessRunStillEndsWhenTheSystemAsksItToQuit) {
    // Ten million frames of the title page: minutes of stepping, unless it ends.
    const programkit::Started started =
        programkit::start({"--headless", "--no-draw", "--frames", "10000000", "--seed", "11"});
    ASSERT_GT(started.pid, 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    ::kill(started.pid, SIGTERM);
    bool ended = false;
    for (int wait = 0; wait < 200 && !ended; ++wait) {
        int status = 0;
        ended = waitpid(started.pid, &status, WNOHANG) == started.pid;
        if (ended) {
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    if (!ended) ::kill(started.pid, SIGKILL);
    ASSERT_TRUE(ended) << "still running two seconds after the quit";
    EXPECT_NE(programkit::readAll(started.logFile).find("random seed 11"), std::string::npos);
}
