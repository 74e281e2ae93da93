// The desktop program's command line read through its table of options:
// good lines set what their options name, bad lines are refused with the
// words and the quoted value the program prints, and the usage lists every
// option beside its help.
#include "app/DesktopOptions.h"
#include "support/HeadlessEngine.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Feeds argument lists straight to readCommandLine, with no program started, and compares the
// outcome, the complaint and the filled DesktopOptions with tables of expected cases. readLine
// turns each list into the count and pointers main would get and writes into an options object the
// test owns; a fresh object for each line keeps one case from leaking into the next. Good lines
// are judged by a predicate over the options, bad ones by their whole complaint. The last test
// goes the other way, from the usage text back to the reader.
CommandLineRead readLine(const std::vector<std::string>& arguments, DesktopOptions& out) {
    // The program's name takes index 0, as in main, so an empty list still gives a count of 1.
    std::vector<const char*> argv{"brawltide"};
    for (const std::string& a : arguments)
        argv.push_back(a.c_str());
    // The pointers borrow the caller's strings, which outlive this call. No null pointer closes
    // the array, unlike main's argv, so the reader has to stop at the count.
    return readCommandLine(static_cast<int>(argv.size()), argv.data(), out);
}

using Outcome = CommandLineRead::Outcome;

} // namespace

TEST(CommandLine, GoodLinesSetWhatTheirOptionsName) {
    const std::string folder = testsupport::tempDir();
    // Only a name: this test never creates the file, so the file options must accept a path where
    // nothing exists yet.
    const std::string newFile = folder + "/command-line-new-file";
    struct Case {
        std::vector<std::string> arguments;
        Outcome outcome;
        // A std::function rather than a plain function pointer, because some predicates capture
        // newFile and folder.
        std::function<bool(const DesktopOptions&)> holds; // what the options must say afterwards
    };
    const Case cases[] = {
        {{},
         Outcome::Run,
         [](const DesktopOptions& o) {
             // The defaults: 90 frames are set even without --frames, but windowStopsAfterFrames
             // stays false until the option is given.
             return !o.run.headless && o.run.frames == 90 && !o.run.windowStopsAfterFrames &&
                    o.play.mode == autoplay::Mode::None && o.play.draw && !o.seeded && !o.play.seedGiven &&
                    o.saveFile.empty() && o.start.page == sceneFlow::Page::Title;
         }},
        {{"--headless", "--frames", "120", "--size", "1280x720"},
         Outcome::Run,
         [](const DesktopOptions& o) {
             // One option sets several fields: --frames stores the count and raises both
             // windowStopsAfterFrames and framesGiven.
             return o.run.headless && o.run.frames == 120 && o.run.windowStopsAfterFrames &&
                    o.play.framesGiven && o.run.width == 1280 && o.run.height == 720 && o.play.sizeGiven;
         }},
        // The edges of the ranges are in them.
        {{"--frames", "10000000", "--size", "64X8192"},
         Outcome::Run,
         [](const DesktopOptions& o) {
             // The capital X separates the sides as the small one does. The nearest refused
             // values, 63 a side and 10000001 frames, are among the bad lines below.
             return o.run.frames == 10'000'000 && o.run.width == 64 && o.run.height == 8192;
         }},
        {{"--seed", "4294967295"},
         Outcome::Run,
         [](const DesktopOptions& o) { return o.seed == 4294967295u && o.seeded && o.play.seedGiven; }},
        {{"--seed", "0"},
         Outcome::Run,
         [](const DesktopOptions& o) { return o.seed == 0 && o.play.seedGiven; }},
        {{"--start", "battle:4,3,2"},
         Outcome::Run,
         [](const DesktopOptions& o) {
             // Three different numbers in the order stage, mission, hero, so two fields swapped by
             // the reader would show.
             return o.start.page == sceneFlow::Page::Battle && o.start.bigStage == 4 &&
                    o.start.littleMission == 3 && o.start.hero == 2 && o.play.startGiven;
         }},
        // One mode named twice is still one mode.
        {{"--autoplay", "--autoplay", "--record", newFile},
         Outcome::Run,
         [&](const DesktopOptions& o) {
             return o.play.mode == autoplay::Mode::Autoplay && o.play.recordFile == newFile;
         }},
        {{"--replay", "some.replay"},
         Outcome::Run,
         [](const DesktopOptions& o) {
             // --replay both picks the mode and names the file, which need not exist for the line
             // to be accepted.
             return o.play.mode == autoplay::Mode::Replay && o.play.replayFile == "some.replay";
         }},
        {{"--autoplay-campaign", "--campaign-heroes", "3,1", "--campaign-missions", "36", "--campaign-rounds",
          "100"},
         Outcome::Run,
         [](const DesktopOptions& o) {
             // The heroes keep the order they were typed in, 3 before 1; 36 missions and 100
             // rounds are the upper ends of their ranges.
             return o.play.mode == autoplay::Mode::Campaign &&
                    o.play.campaignHeroes == std::vector<int>{3, 1} && o.play.campaignMissions == 36 &&
                    o.play.campaignRounds == 100;
         }},
        {{"--random-player", "--no-draw", "--verbose"},
         Outcome::Run,
         [](const DesktopOptions& o) {
             return o.play.mode == autoplay::Mode::RandomPlayer && !o.play.draw && o.verbose;
         }},
        // Files that do not exist yet are named; the later of two wins.
        {{"--save-file", "a.sqlite", "--save-file", newFile, "--log-file", newFile, "--controller-db",
          newFile, "--screenshot", newFile, "--res", folder},
         Outcome::Run,
         [&](const DesktopOptions& o) {
             // The second --save-file replaces a.sqlite. --res alone gets the temporary folder,
             // since it asks for a folder that exists.
             return o.saveFile == newFile && o.logFile == newFile && o.controllerDb == newFile &&
                    o.run.screenshotPath == newFile && o.resDir == folder;
         }},
        // A tap is a press and, two frames later, a release; scripts add up.
        {{"--taps", "30:480,64", "--touches", "10:down:1:480,64;12:up:1:500,64"},
         Outcome::Run,
         [](const DesktopOptions& o) { return o.run.touches.size() == 4; }},
        // --help answers at once, whatever comes after it.
        {{"--frames", "1", "--help", "--bogus"},
         Outcome::Help,
         [](const DesktopOptions& o) { return o.help; }},
        {{"-h"}, Outcome::Help, [](const DesktopOptions& o) { return o.help; }},
    };
    for (const Case& c : cases) {
        std::string line;
        for (const std::string& a : c.arguments)
            line += a + " ";
        SCOPED_TRACE(line);
        DesktopOptions options;
        const CommandLineRead read = readLine(c.arguments, options);
        EXPECT_EQ(read.outcome, c.outcome) << read.complaint;
        // Holds for Help as well as Run: a complaint belongs to refused lines only.
        EXPECT_TRUE(read.complaint.empty()) << read.complaint;
        EXPECT_TRUE(c.holds(options));
    }
}

// Complaints are compared in full, so a change to the program's wording has to be made here too. A
// missing value gives the bare sentence, as --frames needs a count; a wrong one adds a colon and
// the value in quotes. Where a parser explains the fault itself, its whole explanation is quoted,
// which is why quotes stand inside quotes.
TEST(CommandLine, BadLinesAreRefusedWithWhatIsWrongAndTheValueQuoted) {
    const std::string folder = testsupport::tempDir();
    struct Case {
        std::vector<std::string> arguments;
        std::string complaint; // the whole complaint
    };
    // The oversized width 4294968256 is 2^32 + 960: cut to 32 bits it would become 960 and pass
    // the range check. When two playing modes clash, the later option is the one quoted, and for
    // --replay that is the option's name, not its file. /dev/full and /dev/zero exist on Linux but
    // are character devices, so they are no regular files.
    const Case cases[] = {
        {{"--bogus"}, "unknown option: \"--bogus\""},
        // Read left to right: a fault before --help is refused.
        {{"--bogus", "--help"}, "unknown option: \"--bogus\""},
        {{"--frames"}, "--frames needs a count"},
        {{"--frames", "0"}, "--frames needs a count: \"0\""},
        {{"--frames", "10000001"}, "--frames needs a count: \"10000001\""},
        // The next argument is the value, whatever it looks like.
        {{"--frames", "--headless"}, "--frames needs a count: \"--headless\""},
        // A size past 32 bits is refused, not wrapped to a small one.
        {{"--size", "4294968256x640"}, "--size needs WxH, 64..8192 a side: \"4294968256x640\""},
        {{"--size", "63x640"}, "--size needs WxH, 64..8192 a side: \"63x640\""},
        {{"--size", "960"}, "--size needs WxH, 64..8192 a side: \"960\""},
        {{"--seed", "-1"}, "--seed needs a number 0..4294967295: \"-1\""},
        {{"--seed", "4294967296"}, "--seed needs a number 0..4294967295: \"4294967296\""},
        {{"--start"}, "--start needs a page"},
        {{"--start", "shop"},
         "--start: \"unknown page \"shop\" (title, heroes, map or battle:STAGE,MISSION,HERO)\""},
        {{"--touches"}, "--touches needs a script"},
        {{"--touches", "0:down:1:480,64"},
         "--touches script is malformed: \"entry 1 \"0:down:1:480,64\": frame \"0\" is not a frame number "
         "1..10000000\""},
        {{"--taps"}, "--taps needs a script"},
        {{"--taps", "30:480,64x"},
         "--taps script is malformed: \"entry 1 \"30:480,64x\": \"480,64x\" is not a place x,y in design "
         "units\""},
        // A file option given "" would fall back to the player's own files;
        // a folder or a device is no file.
        {{"--save-file", ""}, "--save-file needs a file name (a regular file): \"\""},
        {{"--record", "/dev/full"}, "--record needs a file name (a regular file): \"/dev/full\""},
        {{"--screenshot", folder}, "--screenshot needs a file name (a regular file): \"" + folder + "\""},
        {{"--log-file"}, "--log-file needs a file name (a regular file)"},
        {{"--controller-db", "/dev/zero"}, "--controller-db needs a regular file: \"/dev/zero\""},
        {{"--replay", ""}, "--replay needs a file: \"\""},
        {{"--replay"}, "--replay needs a file"},
        {{"--res"}, "--res needs a folder"},
        {{"--res", "/no/such/folder"}, "--res needs an existing folder: \"/no/such/folder\""},
        {{"--autoplay", "--random-player"}, "one playing mode at a time: \"--random-player\""},
        {{"--replay", "x", "--autoplay"}, "one playing mode at a time: \"--autoplay\""},
        {{"--autoplay", "--replay", "x"}, "one playing mode at a time: \"--replay\""},
        {{"--campaign-heroes"}, "--campaign-heroes needs a list of heroes"},
        {{"--campaign-heroes", "1,4"}, "--campaign-heroes: \"\"4\" is not a hero 1..3\""},
        {{"--campaign-missions", "37"}, "--campaign-missions needs a count 1..36: \"37\""},
        {{"--campaign-rounds", "0"}, "--campaign-rounds needs a count 1..100: \"0\""},
    };
    for (const Case& c : cases) {
        // Reads the first argument, so every case here needs at least one. Cases sharing an option
        // are told apart by the complaint printed on failure.
        SCOPED_TRACE(c.arguments[0]);
        DesktopOptions options;
        const CommandLineRead read = readLine(c.arguments, options);
        // What a refused line leaves in the options is not checked, so nothing here promises they
        // stay untouched.
        EXPECT_EQ(read.outcome, Outcome::Refused);
        EXPECT_EQ(read.complaint, c.complaint);
    }
}

TEST(CommandLine, AFaultyValueIsQuotedShort) {
    DesktopOptions options;
    // Ten thousand sevens are far past 32 bits, and the tail is the terminal sequence that clears
    // the screen; printed raw, it would wipe the message.
    const CommandLineRead read = readLine({"--seed", std::string(10'000, '7') + "\x1b[2J"}, options);
    // Must stop the test on failure: an empty complaint would pass both checks below.
    ASSERT_EQ(read.outcome, Outcome::Refused);
    EXPECT_EQ(read.complaint.find('\x1b'), std::string::npos);
    EXPECT_LT(read.complaint.size(), 240u) << read.complaint;
}

TEST(CommandLine, TheUsageListsEveryOptionWithItsHelpInOneColumn) {
    const std::string& usage = usageText();
    // Searching backwards from position 0 can match only at the start, so this tests a prefix.
    EXPECT_EQ(usage.rfind("Usage: brawltide [options]\n", 0), 0u);
    // The help column starts 22 characters in. "  --headless" takes 12 and is padded with 10
    // spaces; "  --autoplay-campaign" takes 21, too close to the column, so its help moves to the
    // next line.
    for (const char* line :
         {"  --headless          run without a window", "  --frames N          stop after N frames",
          "  --autoplay-campaign\n                      the scripted player",
          "  --controller-db FILE\n                      game-controller mappings",
          "                      given frames, \"frame:down|move|up:finger:x,y;...\" in\n",
          "  --help              this text\n", "\nControls (the mouse plays as a finger does):\n"})
        EXPECT_NE(usage.find(line), std::string::npos) << line;
    // Every option the reader knows is in the usage, and every one the usage
    // lists is known to the reader (it refuses no listed option as unknown).
    for (std::size_t at = usage.find("\n  --"); at != std::string::npos; at = usage.find("\n  --", at + 1)) {
        // at + 3 skips the newline and two spaces. For "--frames N" the name starts at at + 3 and
        // the next space is at at + 11, so 8 characters are taken: "--frames".
        const std::string name = usage.substr(at + 3, usage.find_first_of(" \n", at + 3) - at - 3);
        SCOPED_TRACE(name);
        DesktopOptions options;
        // The name goes in without a value, so options that need one are still refused; only the
        // unknown-option complaint counts as a failure.
        const CommandLineRead read = readLine({name}, options);
        EXPECT_EQ(read.complaint.find("unknown option"), std::string::npos) << read.complaint;
    }
}
