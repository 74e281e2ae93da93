// AutoRun: the desktop program's playing modes, set up from its options.
//  --autoplay            the scripted player plays the battle of --start
//                        battle:S,M,H to its end and prints its summary line
//  --record FILE         writes the battle's replay (with --start battle:...)
//  --replay FILE         plays a replay back headless, on a store in memory
//  --autoplay-campaign   mission after mission (--campaign-heroes,
//                        --campaign-missions), the save checked at the end
//  --random-player       random gestures on every page for --frames frames
//  --no-draw             headless: frames are stepped without drawing
// Headless, every mode runs as fast as the game's frame allows (no waiting
// for the clock); in a window it plays at 30 frames a second.
//
// The program reads its options, calls prepare (which checks that they go
// together and, for a replay, takes the seed, screen, mission and stored
// values from the file), seeds the random numbers, calls install (which
// hooks the runner into the frame loop) and runs the delegate; finish gives
// the exit status.
//
// Depends on StartChoice, the runners (BattleRun, CampaignRun, RandomPlayer),
// ReplayFile, the engine's run options and key-value store.
#pragma once

#include "app/StartChoice.h"
#include "autoplay/ReplayFile.h"
#include "autoplay/Runner.h"
#include "engine/app/Application.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace autoplay {

enum class Mode { None, Autoplay, Campaign, Replay, RandomPlayer };

struct AutoRunOptions {
    Mode mode = Mode::None;
    std::string recordFile;                   // --record FILE ("" for none)
    std::string replayFile;                   // --replay FILE
    bool draw = true;                         // false with --no-draw
    std::vector<int> campaignHeroes{1, 2, 3}; // --campaign-heroes
    int campaignMissions = 36;                // --campaign-missions: the first N of the map
    bool framesGiven = false;                 // --frames was given
    bool startGiven = false;                  // --start was given
    bool sizeGiven = false;                   // --size was given
    bool seedGiven = false;                   // --seed was given
};

// Reads "1,2,3"-like hero lists (each 1..3, no repeats); false with `error`.
bool parseHeroList(const std::string& text, std::vector<int>& out, std::string& error);

class AutoRun {
  public:
    // Checks the options go together and gets the run ready: the frames to
    // allow, headless or not, and for a replay its seed, screen, start and
    // stored values (put into a store in memory: the player's save is never
    // touched). False with `error` for options that do not go together or a
    // replay that cannot be read (the program exits with status 2).
    bool prepare(const AutoRunOptions& options, engine::RunOptions& run, StartChoice& start,
                 std::uint32_t& seed, std::string& error);
    // Hooks the mode's runner into the frame loop (the seed is final now).
    void install(engine::RunOptions& run, std::uint32_t seed, const StartChoice& start);
    // After the run: the runner's report and the exit status (the run's own
    // status when it failed, or when no mode was chosen).
    int finish(int runStatus);

  private:
    AutoRunOptions options_;
    Replay replay_;                        // the replay read by prepare
    std::unique_ptr<ReplayWriter> writer_; // opened by prepare for --record
    std::unique_ptr<Runner> runner_;
};

} // namespace autoplay
