// A scripted campaign killed with SIGKILL at random moments: whatever the
// moment, the save file opens as the game's store and is never behind the
// last save the game reported ("game saved: money M, frontier B,L" on its
// log). The default test kills a few runs; the long run (scripts/
// long-killed-saves.sh) sets BT_KILL_RUNS=100.
#include "program_kit.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <regex>
#include <string>
#include <thread>
#include <vector>

namespace {

struct ReportedSave {
    bool any = false;
    int money = 0, big = 0, little = 0;
};

// The last save the log reports.
ReportedSave lastReportedSave(const std::string& log) {
    static const std::regex line("game saved: money (-?[0-9]+), frontier ([0-9]+),([0-9]+)");
    ReportedSave last;
    for (auto it = std::sregex_iterator(log.begin(), log.end(), line); it != std::sregex_iterator(); ++it) {
        last.any = true;
        last.money = std::stoi((*it)[1]);
        last.big = std::stoi((*it)[2]);
        last.little = std::stoi((*it)[3]);
    }
    return last;
}

int runsAsked() {
    const char* text = std::getenv("BT_KILL_RUNS");
    const int runs = text ? std::atoi(text) : 0;
    return runs > 0 ? runs : 5;
}

TEST(KilledRuns, TheSaveAlwaysOpensAndIsNeverBehindTheLastSaveReported) {
    const std::vector<std::string> campaign = {"--headless",
                                               "--no-draw",
                                               "--autoplay-campaign",
                                               "--campaign-heroes",
                                               "1",
                                               "--campaign-missions",
                                               "3",
                                               "--seed",
                                               "17"};
    auto withSave = [&](const std::string& save) {
        std::vector<std::string> args = campaign;
        args.push_back("--save-file");
        args.push_back(save);
        return args;
    };

    // One whole run first: how long the campaign lasts on this machine, and
    // that it reports its saves at all.
    const auto begin = std::chrono::steady_clock::now();
    const programkit::ProgramRun whole =
        programkit::run(withSave(programkit::freshPath("whole") + ".sqlite"));
    const auto length =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - begin);
    ASSERT_EQ(whole.status, 0) << whole.out;
    ASSERT_TRUE(lastReportedSave(whole.log).any);

    const int runs = runsAsked();
    std::mt19937 random(20240611u + static_cast<unsigned>(runs));
    std::uniform_int_distribution<long> moment(0, static_cast<long>(length.count()));
    int killed = 0, withSaves = 0;
    for (int i = 0; i < runs; ++i) {
        const std::string save = programkit::freshPath("killed") + ".sqlite";
        const long at = moment(random);
        SCOPED_TRACE("run " + std::to_string(i) + ", killed after " + std::to_string(at) + " us");
        const programkit::Started started = programkit::start(withSave(save));
        ASSERT_GT(started.pid, 0);
        std::this_thread::sleep_for(std::chrono::microseconds(at));
        const programkit::ProgramRun r = programkit::finish(started, true);
        ASSERT_TRUE(r.killed || r.status == 0) << "the run died of something else: " << r.status;
        killed += r.killed ? 1 : 0;

        const ReportedSave reported = lastReportedSave(r.log);
        const auto onDisk =
            programkit::readSave(save, {"money", "unlockBigStageNumber", "unlockLittleMissionNumber"});
        EXPECT_FALSE(onDisk.movedAside) << "the save did not open as the game's store";
        if (!reported.any) continue;
        ++withSaves;
        const int money = onDisk.values.at("money");
        const int big = onDisk.values.at("unlockBigStageNumber");
        const int little = onDisk.values.at("unlockLittleMissionNumber");
        // Coins and the frontier only grow in a campaign: a save on disk
        // behind the reported one would hold less.
        EXPECT_GE(money, reported.money);
        EXPECT_TRUE(big > reported.big || (big == reported.big && little >= reported.little))
            << "frontier " << big << "," << little << " behind the reported " << reported.big << ","
            << reported.little;
    }
    std::printf("killed runs: %d of %d killed mid-run, %d after a reported save; a whole run lasts %.2f s\n",
                killed, runs, withSaves, static_cast<double>(length.count()) / 1e6);
    EXPECT_GT(killed, 0) << "no run was killed before it ended";
}

} // namespace
