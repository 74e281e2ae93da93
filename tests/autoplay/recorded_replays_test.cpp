// The game's regression record: every mission of the six stages played by
// each of the three heroes, recorded once as the scripted player played it
// (scripts/record-replays.sh), replays to the very result line it gave then
// (result, frame, kills, coins and hit points; only the frame rate may
// differ). A change that alters none of the game's rules keeps every line;
// one that alters them on purpose records the replays again and says why.
// One test per stage and hero, so that CTest runs them side by side. Built
// with the sanitizers the game runs about twenty times slower, so there
// each stage and hero replays one mission, a different one for each hero
// and stage (mission (stage + hero) % 6 + 1): every mission and every hero
// is still played.
#include "program_kit.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace {

using programkit::linesStartingWith;
using programkit::ProgramRun;
using programkit::withoutFrameRate;

// The line a replay gave when it was recorded: its "# result=..." line.
std::string recordedLine(const std::string& replayText) {
    const auto lines = linesStartingWith(replayText, "# result=");
    return lines.size() == 1 ? lines[0].substr(2) : std::string();
}

std::vector<int> missionsToReplay(int stage, int hero) {
#ifdef BT_SANITIZED
    return {(stage + hero) % 6 + 1};
#else
    (void)stage;
    (void)hero;
    return {1, 2, 3, 4, 5, 6};
#endif
}

class RecordedReplays : public testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(RecordedReplays, GiveTheLinesTheyWereRecordedWith) {
    const auto [stage, hero] = GetParam();
    for (int mission : missionsToReplay(stage, hero)) {
        const std::string name = "battle-" + std::to_string(stage) + "-" + std::to_string(mission) + "-" +
                                 std::to_string(hero) + ".replay";
        SCOPED_TRACE(name);
        const std::string path = std::string(BT_RECORDED_REPLAYS_DIR) + "/" + name;
        const std::string expected = recordedLine(programkit::readAll(path));
        ASSERT_FALSE(expected.empty()) << path << " is missing or has no single \"# result=\" line";
        const ProgramRun replayed = programkit::run({"--replay", path, "--no-draw"});
        EXPECT_LE(replayed.status, 1) << replayed.err.substr(0, 2000);
        const auto lines = linesStartingWith(replayed.out, "result=");
        ASSERT_EQ(lines.size(), 1u) << replayed.out << replayed.err.substr(0, 2000);
        EXPECT_EQ(withoutFrameRate(lines[0]), expected);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryStageAndHero, RecordedReplays,
                         testing::Combine(testing::Range(1, 7), testing::Range(1, 4)),
                         [](const testing::TestParamInfo<std::tuple<int, int>>& info) {
                             return "Stage" + std::to_string(std::get<0>(info.param)) + "Hero" +
                                    std::to_string(std::get<1>(info.param));
                         });

} // namespace
