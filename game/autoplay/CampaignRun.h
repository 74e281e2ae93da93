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
// after it (rss_kb) and how much of it is decoded pictures (pictures_kb).
// The engine keeps every picture, sheet and sound it has loaded, so memory
// grows with each new stage, enemy kind and hero until all have been seen;
// the battle from which on the picture cache grows by less than 1 % is where
// memory has settled (rss_settled_kb, settled_at: its number), and from there
// to the last battle memory must stay flat. One last line says it all:
//   campaign missions=108 victories=.. defeats=.. unfinished=0 frontier=6,6 expected=6,6
//            money=.. expected=.. save=readable rss_first_kb=.. rss_last_kb=..
//            pictures_first_kb=.. pictures_last_kb=.. settled_at=.. rss_settled_kb=.. fps=..
// The exit status is 0 when every battle finished and the save agrees.
//
// Depends on AutoPlayer, BattleWatch, FieldView, Fingers, ProcessMemory,
// SaveCheck, StartChoice (the battle starts), DateSave and the director.
#pragma once

#include "autoplay/AutoPlayer.h"
#include "autoplay/BattleWatch.h"
#include "autoplay/Fingers.h"
#include "autoplay/Runner.h"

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

    // `heroes` 1..3, each playing the first `missions` (1..36) of the map.
    CampaignRun(std::vector<int> heroes, int missions);

    bool beforeFrame(unsigned frame) override;
    int finish() override;

  private:
    struct Mission {
        int hero, stage, mission;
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
    bool checked_ = false;
};

} // namespace autoplay
