// CampaignRun: the scripted player plays mission after mission in one run
// (--autoplay-campaign): for each hero asked for, the first N missions of the
// map in order (big stage 1 mission 1, 1-2, ... 6-6). Each battle starts as
// --start battle:S,M,H starts one (the mission and hero saved, the battle
// built), is played to its end, summed up in one line with the memory the
// program holds, and left through its dialog as a player leaves it
// ("CONTINUE" after a victory, "UPGRADE" after a defeat, both saving); the
// next begins once that page change is over. A battle still unfinished after
// kMissionFrames is summed up as unfinished and given up through the pause
// dialog's "MENU" (which saves too).
//
// At the end the save is read back from its file and checked against the
// results: the frontier must be where the victories moved it (the frontier
// rule applied to them in order) and the coins what the campaign began with
// plus every battle's coins. Each battle's line ends with the memory held
// after it (rss_kb) and how much of it is decoded pictures (pictures_kb):
// the engine lets a page's pictures go when the page is replaced, so memory
// rises and falls with the pictures of the battle on screen (stage 5's
// enemies hold more than stage 1's), and its bounded holdings (the sounds
// decoded once, the last hero page and map that the pages' own values keep
// until they are built again) fill up while new stages and heroes come. To
// compare like with like, the campaign can be played in rounds: each round
// plays the same battles (the first round's seed again), and the memory after
// the last round's last battle must be within 10 % of the memory after the
// first round's. One last line says it all:
//   campaign missions=108 victories=.. defeats=.. unfinished=0 frontier=6,6 expected=6,6
//            money=.. expected=.. save=readable rss_first_kb=.. rss_last_kb=..
//            rss_round_kb=.. pictures_first_kb=.. pictures_last_kb=.. memory_check=passed|failed|off fps=..
// (missions counts every round's; rss_round_kb is the memory after the first
// round's last battle; the check is off for one round).
// The exit status is 0 when every battle finished, the save agrees and the
// memory check (with rounds) passed.
//
// Depends on AutoPlayer, BattleWatch, FieldView, Fingers, ProcessMemory,
// SaveCheck, StartChoice (the battle starts), DateSave and the director.
#pragma once

#include "autoplay/AutoPlayer.h"
#include "autoplay/BattleWatch.h"
#include "autoplay/Fingers.h"
#include "autoplay/Runner.h"

#include <cstdint>
#include <string>
#include <vector>

namespace autoplay {

class CampaignRun : public Runner {
  public:
    // Frames a battle may last (30 minutes of play).
    static constexpr unsigned kMissionFrames = 30 * 60 * 30;
    // Frames a page change after a battle may take before the next battle
    // starts anyway.
    static constexpr unsigned kLeavingFrames = 150;

    // `heroes` 1..3, each playing the first `missions` (1..36) of the map,
    // `rounds` times over; every round starts from `seed`, the run's seed.
    CampaignRun(std::vector<int> heroes, int missions, int rounds, std::uint32_t seed);

    bool beforeFrame(unsigned frame) override;
    int finish() override;

  private:
    struct Mission {
        int hero, stage, mission;
        bool roundBegins; // the first battle of a round (the random numbers start again from the seed)
    };
    enum class Phase { Start, Playing, Leaving, Waiting, Done };

    void startMission(unsigned stepped);
    void endMission(const BattleSummary& summary);
    void expectFrontierAfterVictory(int stage, int mission);
    void checkSave();

    std::vector<Mission> missions_;
    std::size_t next_ = 0; // index of the mission being played or about to start
    Phase phase_ = Phase::Start;
    unsigned phaseFrame_ = 0; // frames stepped when the phase began
    std::string leaveBy_;     // the dialog button that leaves the battle

    AutoPlayer player_;
    Fingers fingers_;
    BattleWatch watch_;
    FrameRate rate_;

    // Tallies and what the save must hold.
    int victories_ = 0, defeats_ = 0, unfinished_ = 0;
    bool begun_ = false;    // the first battle was built (the figures below are known)
    int moneyExpected_ = 0; // coins at the start plus every battle's coins
    int bigExpected_ = 0;   // the frontier the victories lead to
    int littleExpected_ = 0;
    // Memory after each battle: resident kilobytes, and kilobytes of decoded
    // pictures cached.
    struct MemoryAfter {
        long rss, pictures;
    };
    std::vector<MemoryAfter> memory_;
    bool saveAgrees_ = false;
    std::size_t perRound_ = 0; // battles of one round
    bool memoryAgrees_ = true; // the last round ends within 10 % of the first's memory
    std::uint32_t seed_ = 0;   // the run's seed
    bool checked_ = false;
};

} // namespace autoplay
