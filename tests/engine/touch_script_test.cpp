// Touch and tap scripts of headless runs: what a well-formed script feeds, in
// its order, and the malformed ones refused with a message naming the entry.
#include "engine/app/TouchScript.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// Holds just the fields a script sets, so a whole script compares in one expression. The defaulted
// == compares floats exactly, which works because values such as -4.5 and 639.25 have exact binary
// forms.
struct Fed {
    unsigned frame;
    TouchPhase phase;
    int id;
    float x, y;
    bool operator==(const Fed&) const = default;
};

// Keeps the input's order, so comparing the result checks order as well as content.
std::vector<Fed> fed(const std::vector<ScriptedTouch>& touches) {
    std::vector<Fed> out;
    for (const ScriptedTouch& t : touches)
        out.push_back({t.frame, t.phase, t.id, t.location.x, t.location.y});
    return out;
}

constexpr TouchPhase Down = TouchPhase::Began;
constexpr TouchPhase Move = TouchPhase::Moved;
constexpr TouchPhase Up = TouchPhase::Ended;

} // namespace

TEST(TouchScript, FeedsEveryEntryInTheOrderWritten) {
    std::vector<ScriptedTouch> out;
    std::string error;
    // Frame 11 is written after frame 15, the last entry has a leading space, and the text ends in
    // a blank entry that must add no touch.
    ASSERT_TRUE(parseTouchScript("10:down:1:480,64;12:move:1:500,64;15:up:1:500,64;11:down:2:800,60;"
                                 "13:up:2:800,60; 13:down:0:-4.5,639.25 ;",
                                 out, error))
        << error;
    // Nothing is sorted by frame: finger 2's down at frame 11 stays behind finger 1's up at frame
    // 15.
    EXPECT_EQ(fed(out), (std::vector<Fed>{{10, Down, 1, 480, 64},
                                          {12, Move, 1, 500, 64},
                                          {15, Up, 1, 500, 64},
                                          {11, Down, 2, 800, 60},
                                          {13, Up, 2, 800, 60},
                                          {13, Down, 0, -4.5f, 639.25f}}));
}

TEST(TouchScript, ATapIsTouchZeroDownAndUpTwoFramesLater) {
    std::vector<ScriptedTouch> out;
    std::string error;
    ASSERT_TRUE(parseTapScript("30:480,64;31:10.5,20", out, error)) << error;
    // Each tap's pair stays together, so the frames run 30, 32, 31, 33 instead of rising steadily.
    EXPECT_EQ(
        fed(out),
        (std::vector<Fed>{
            {30, Down, 0, 480, 64}, {32, Up, 0, 480, 64}, {31, Down, 0, 10.5f, 20}, {33, Up, 0, 10.5f, 20}}));
}

TEST(TouchScript, MalformedScriptsAreRefusedWithTheEntryAndTheFault) {
    struct Case {
        bool taps; // a tap script, else a touch script
        const char* script;
        const char* complaint; // part of the message
    };
    // Entries count from 1 and are quoted as cut at the semicolons: "10:down:1:480;64" splits
    // after 480, so the complaint quotes only "10:down:1:480". Blank entries are skipped, but a
    // script made of nothing else is refused.
    const Case cases[] = {
        {false, "10:down:1:480,64;12:mvoe:1:500,64", "entry 2 \"12:mvoe:1:500,64\": unknown verb \"mvoe\""},
        {false, "0:down:1:480,64", "frame \"0\""},
        {false, "-3:down:1:480,64", "frame \"-3\""},
        {false, "10000001:down:1:480,64", "frame \"10000001\""},
        {false, "1x:down:1:480,64", "frame \"1x\""},
        {false, "10:down:-1:480,64", "finger \"-1\""},
        {false, "10:down:one:480,64", "finger \"one\""},
        {false, "10:down:1:480,64x", "\"480,64x\" is not a place"},
        {false, "10:down:1:480;64", "entry 1 \"10:down:1:480\""},
        {false, "10:down:1:480,64,3", "\"480,64,3\" is not a place"},
        {false, "10:down:1:nan,64", "\"nan,64\" is not a place"},
        {false, "10:down:1:480,64:9", "not of the form"},
        {false, "10:down:1", "not of the form"},
        {false, " ; ;", "no touches"},
        {true, "30:480,64x", "\"480,64x\" is not a place"},
        {true, "30:480,64;x", "entry 2 \"x\""},
        {true, "0:480,64", "frame \"0\""},
        {true, "30:down:0:480,64", "not of the form frame:x,y"},
        {true, "", "no touches"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        std::vector<ScriptedTouch> out(1); // what was there before stays as it was
        std::string error;
        bool read = c.taps ? parseTapScript(c.script, out, error) : parseTouchScript(c.script, out, error);
        EXPECT_FALSE(read);
        // A substring match, so the wording around the expected part may change freely.
        EXPECT_NE(error.find(c.complaint), std::string::npos) << error;
        // The first case has a good entry before its bad one; appending that entry before failing
        // would make the size 2, and clearing the list would make it 0.
        EXPECT_EQ(out.size(), 1u);
    }
}
