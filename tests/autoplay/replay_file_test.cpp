// Replay files: what a recording writes reads back exactly, and a file that
// is not a replay of this version, or has a faulty line, is refused with a
// message naming the line and what is wrong.
#include "autoplay/ReplayFile.h"
#include "support/HeadlessEngine.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using autoplay::Replay;
using autoplay::ReplayTouch;
using engine::TouchPhase;

// The stream is a temporary, destroyed at the end of its statement, so the text is flushed and
// closed before the path is returned. Binary mode keeps "\r\n" and NUL bytes as given. Writing a
// name again truncates the earlier file, which lets the loops below reuse one name.
std::string writeFile(const std::string& name, const std::string& text) {
    const std::string path = testsupport::tempDir() + "/" + name;
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

const char* const kGoodStart = "brawltide-replay 1\n"
                               "seed 42\n"
                               "screen 960 640\n"
                               "start 2 3 1\n";

TEST(ReplayFile, WhatARecordingWritesReadsBackExactly) {
    Replay written;
    // The largest seed 32 bits hold; the table of faulty files has 4294967296, one more, refused.
    written.seed = 4294967295u;
    written.screenWidth = 1920;
    written.screenHeight = 1080;
    // Stage, mission and hero get three different numbers, so that two fields swapped in writing
    // or reading would show.
    written.stage = 6;
    written.mission = 5;
    written.hero = 3;
    written.stored = {{"role3_life", 2600, false}, {"money", -7, false}, {"isPlayBMG", 0, true}};
    // Places no short decimal spells exactly.
    const ReplayTouch touches[] = {
        {1, TouchPhase::Began, 1, {336.0f, 76.8f}},      {1, TouchPhase::Began, 2, {0.1f / 3.0f, 639.99994f}},
        {7, TouchPhase::Moved, 1, {-12.345678f, 1e-7f}}, {9, TouchPhase::Ended, 1, {921.6f, 0}},
        {9, TouchPhase::Cancelled, 2, {480, 320}},
    };
    // The writer lives in a block of its own, so it is destroyed before readReplay opens the file.
    // close() is not called here: the test rests on what writeEnd and the destructor leave on
    // disk.
    const std::string path = testsupport::tempDir() + "/round-trip.replay";
    {
        autoplay::ReplayWriter writer;
        std::string error;
        ASSERT_TRUE(writer.open(path, error)) << error;
        writer.writeStart(written);
        for (const ReplayTouch& t : touches)
            writer.writeTouch(t);
        // The end must not come before the last touch, here at frame 9, or the reader would refuse
        // the file.
        writer.writeEnd(12);
    }
    Replay read;
    std::string error;
    ASSERT_TRUE(autoplay::readReplay(path, read, error)) << error;
    EXPECT_EQ(read.seed, written.seed);
    EXPECT_EQ(read.screenWidth, 1920);
    EXPECT_EQ(read.screenHeight, 1080);
    EXPECT_EQ(read.stage, 6);
    EXPECT_EQ(read.mission, 5);
    EXPECT_EQ(read.hero, 3);
    // An ASSERT, since the loop indexes both lists by the size of the one read; the same holds for
    // the touches below.
    ASSERT_EQ(read.stored.size(), written.stored.size());
    for (std::size_t i = 0; i < read.stored.size(); ++i) {
        EXPECT_EQ(read.stored[i].key, written.stored[i].key);
        EXPECT_EQ(read.stored[i].value, written.stored[i].value);
        EXPECT_EQ(read.stored[i].flag, written.stored[i].flag);
    }
    ASSERT_EQ(read.touches.size(), std::size(touches));
    // Compared by position: frames 1 and 9 have two touches apiece, and those must come back in
    // the order they were written.
    for (std::size_t i = 0; i < read.touches.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(read.touches[i].frame, touches[i].frame);
        EXPECT_EQ(read.touches[i].phase, touches[i].phase);
        EXPECT_EQ(read.touches[i].finger, touches[i].finger);
        // Bit for bit: a replay must touch exactly where the recording did.
        EXPECT_EQ(read.touches[i].at.x, touches[i].at.x);
        EXPECT_EQ(read.touches[i].at.y, touches[i].at.y);
    }
    EXPECT_EQ(read.endFrame, 12u);
}

TEST(ReplayFile, CommentsBlankLinesAndAMissingEndAreFine) {
    const std::string path =
        writeFile("commented.replay", std::string(kGoodStart) + "# a note\n\n"
                                                                "store role1_attack 140\n"
                                                                "touch 3 down 1 10 20\r\n"
                                                                "touch 3 up 1 10 20\n");
    Replay read;
    std::string error;
    ASSERT_TRUE(autoplay::readReplay(path, read, error)) << error;
    // The first touch line ends in "\r\n" and the second in "\n"; both count, so a carriage return
    // at the end of a line does not spoil its last number.
    EXPECT_EQ(read.touches.size(), 2u);
    EXPECT_EQ(read.endFrame, 0u); // a recording cut short has no end
    ASSERT_EQ(read.stored.size(), 1u);
    EXPECT_EQ(read.stored[0].value, 140);
}

TEST(ReplayFile, AFaultyFileIsRefusedWithTheLineAndWhy) {
    struct Case {
        const char* name;
        // A std::string and not a C string, because the "binary inside" row has a NUL within it:
        // 18 characters of touch, the NUL and the newline make the length of 20 given there.
        std::string text;
        const char* complaint;
    };
    const std::string start = kGoodStart;
    const Case cases[] = {
        {"empty file", "", "the file is empty"},
        {"another program's file", "PK\x03\x04 zip\n", "not a replay"},
        {"a later version", "brawltide-replay 2\nseed 1\n", "version 2 is not one this game reads"},
        {"a version that is no number", "brawltide-replay one\n", "line 1: version \"one\""},
        {"no start", "brawltide-replay 1\nseed 1\nscreen 960 640\n", "no \"seed\", \"screen\" and \"start\""},
        {"a seed too big", "brawltide-replay 1\nseed 4294967296\n", "line 2: \"seed N\""},
        {"a screen too small", "brawltide-replay 1\nscreen 10 10\n", "line 2: \"screen W H\""},
        {"no such stage", "brawltide-replay 1\nstart 7 1 1\n", "line 2: \"start STAGE MISSION HERO\""},
        {"two seeds", start + "seed 3\n", "line 5: a second \"seed\""},
        {"a key no battle reads", start + "store role2_life 10\n", "\"role2_life\" is not a value"},
        {"a flag spelled as a number", start + "store isPlayEffect 1\n", "\"isPlayEffect\" is true or false"},
        {"a value with junk", start + "store money 12x\n", "\"money\" needs a whole number"},
        {"frame 0", start + "touch 0 down 1 1 1\n", "line 5: frame \"0\""},
        {"frames going back", start + "touch 5 down 1 1 1\ntouch 4 up 1 1 1\n",
         "line 6: frame 4 comes after frame 5"},
        {"an unknown verb", start + "touch 5 tap 1 1 1\n", "unknown touch \"tap\""},
        {"a finger out of range", start + "touch 5 down 1001 1 1\n", "finger \"1001\""},
        {"a place that is no number", start + "touch 5 down 1 nan 1\n", "\"nan 1\" is not a place"},
        {"a place far off", start + "touch 5 down 1 1e9 1\n", "\"1e9 1\" is not a place"},
        {"a missing field", start + "touch 5 down 1 1\n", "needs five fields"},
        {"an end long before the last touch", start + "touch 5 down 1 1 1\nend 3\n", "\"end FRAME\""},
        {"a line after the end", start + "end 4\ntouch 5 down 1 1 1\n", "nothing may follow \"end\""},
        {"an unknown line", start + "jump 5\n", "line 5: unknown line \"jump\""},
        {"a touch before the start", "brawltide-replay 1\nseed 1\ntouch 1 down 1 1 1\n", "a touch before"},
        {"binary inside", start + std::string("touch 1 down 1 1 1\0\n", 20), "line 5: not text"},
        // A battle lasts far less than an hour of play: a replay may not run longer.
        {"a touch past an hour", start + "touch 108001 down 1 1 1\n", "line 5: frame \"108001\""},
        {"an end past an hour", start + "touch 100 down 1 1 1\nend 100000000\n", "line 6: \"end FRAME\""},
        {"an end one past an hour", start + "end 108001\n", "line 5: \"end FRAME\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = writeFile("faulty.replay", c.text);
        Replay read;
        // A mark that no row uses as its seed. Rows built on the good start have a valid "seed 42"
        // ahead of their fault, so a reader that filled the result while still parsing would leave
        // 42 here instead of 99.
        read.seed = 99;
        std::string error;
        EXPECT_FALSE(autoplay::readReplay(path, read, error));
        EXPECT_NE(error.find(c.complaint), std::string::npos) << error;
        EXPECT_EQ(read.seed, 99u); // nothing of a refused file is taken
    }
    std::string error;
    Replay read;
    EXPECT_FALSE(autoplay::readReplay(testsupport::tempDir() + "/no-such.replay", read, error));
    EXPECT_NE(error.find("cannot read"), std::string::npos) << error;
}

// The accepted side of the limit: 108000 frames are an hour at 30 a second, and the table above
// refuses 108001. The end may fall on the same frame as the last touch.
TEST(ReplayFile, AReplayOfAnHourEndsInTimeAndIsRead) {
    const std::string path =
        writeFile("hour.replay", std::string(kGoodStart) + "touch 108000 down 1 1 1\nend 108000\n");
    Replay read;
    std::string error;
    EXPECT_TRUE(autoplay::readReplay(path, read, error)) << error;
    // Ties the numbers spelled out in these texts to the reader's constant; if that changes, the
    // texts must follow.
    EXPECT_EQ(read.endFrame, autoplay::kLongestReplayFrames);
}

// A faulty line of megabytes or with terminal escapes is quoted short and
// escaped: the message stays a line a terminal shows as it is.
TEST(ReplayFile, AFaultyLineIsQuotedShortAndEscaped) {
    const std::string start = kGoodStart;
    const std::string huge(10 * 1024 * 1024, 'x');
    const std::string cases[] = {
        start + huge + "\n",
        start + "\x1b]0;owned\x07\x1b[2J" + huge + "\n",
        start + "touch " + huge + " down 1 1 1\n",
        start + "touch 5 \x1b[31mdown 1 1 1\n",
        start + "touch 5 down 1 " + huge + " 1\n",
        start + "store " + huge + " 5\n",
    };
    for (const std::string& text : cases) {
        // Names the case by the first 24 characters after the good start, which keeps megabytes
        // out of a failure's output.
        SCOPED_TRACE(text.substr(start.size(), 24));
        Replay read;
        std::string error;
        EXPECT_FALSE(autoplay::readReplay(writeFile("loud.replay", text), read, error));
        EXPECT_LT(error.size(), 300u) << error.substr(0, 300);
        EXPECT_EQ(error.find('\x1b'), std::string::npos) << error;
        // Position 0, not merely found: the message has to begin with the line's number.
        EXPECT_EQ(error.find("line 5"), 0u) << error.substr(0, 300);
    }
}

// A recording the disk refuses (here /dev/full, a disk always full) does not
// end as if it were written: closing says why.
TEST(ReplayFile, AReplayTheDiskRefusesIsReportedWhenItIsClosed) {
    autoplay::ReplayWriter writer;
    std::string error;
    // Either outcome of opening is accepted. If open succeeds, the writes may sit in a buffer and
    // fail later, so close must return false. Both ways lead to the same two checks of the message
    // below.
    if (writer.open("/dev/full", error)) {
        writer.writeStart(Replay());
        writer.writeTouch(ReplayTouch());
        writer.writeEnd(2);
        EXPECT_FALSE(writer.close(error));
    }
    EXPECT_NE(error.find("/dev/full"), std::string::npos) << error;
    // The reason is compared with strerror's own text, so the test does not depend on how the C
    // library words it.
    EXPECT_NE(error.find(std::strerror(ENOSPC)), std::string::npos) << error;

    // The same writer is used again on purpose: a failure on one file must not carry over to the
    // next. With no start written this is not a complete replay, but here closing is all that
    // matters.
    const std::string path = testsupport::tempDir() + "/whole.replay";
    ASSERT_TRUE(writer.open(path, error)) << error;
    writer.writeEnd(2);
    EXPECT_TRUE(writer.close(error)) << error;
}

// Whether reading `path` is refused with a message naming it, in a child
// process the system stops after five seconds (a pipe nobody writes to would
// otherwise block the test for ever).
bool refusedInTime(const std::string& path) {
    pid_t child = fork();
    if (child == 0) {
        // SIGALRM's default action kills the child, so a blocked read ends without a normal exit
        // and the parent counts it as not refused.
        alarm(5);
        Replay read;
        std::string error;
        const bool refused =
            !autoplay::readReplay(path, read, error) && error.find(path) != std::string::npos;
        // _exit skips the exit handlers and the flushing of stdio buffers copied by fork, so the
        // child does not repeat the test runner's output.
        _exit(refused ? 0 : 1);
    }
    int status = 0;
    // child > 0 is checked first: after a failed fork, waitpid(-1) would wait for any child at
    // all. A crash or a signal fails WIFEXITED and gives false too.
    return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(ReplayFile, OnlyARegularFileOfAReplaysSizeIsRead) {
    const std::string pipe = testsupport::tempDir() + "/pipe.replay";
    // mkfifo fails if the name exists, so the folder must not hold a pipe from an earlier run.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const std::string big = writeFile("big.replay", std::string(kGoodStart));
    // Extends the small file with zero bytes to one byte past the limit, without building a text
    // of that size in memory.
    std::filesystem::resize_file(big, autoplay::kLargestReplayBytes + 1);
    EXPECT_TRUE(refusedInTime(pipe));
    EXPECT_TRUE(refusedInTime(big));
}

} // namespace
