// BattleRun: one battle played to its end, either by the scripted player
// (--autoplay) or by the touches of a replay (--replay), optionally recorded
// (--record). Every frame it looks at the screen, queues the frame's touches
// (the player's decisions or the replay's), and follows the battle with a
// BattleWatch; once the battle has ended and its coins are counted it prints
// the summary line on stdout, with the frame rate, and ends the run.
//
// Recording: every touch queued into the dispatch (the player's, a --touches
// script's) is written with the frame it is dispatched in, after the seed,
// the screen, the mission and the stored values the battle read.
//
// Depends on AutoPlayer, BattleWatch, FieldView, Fingers, ReplayFile, the
// director and the touch dispatch, and the key-value store (the values the
// battle read, for a recording).
#pragma once

#include "autoplay/AutoPlayer.h"
#include "autoplay/BattleWatch.h"
#include "autoplay/Fingers.h"
#include "autoplay/ReplayFile.h"
#include "autoplay/Runner.h"

#include <cstddef>
#include <memory>

namespace autoplay {

// Exit status of a recorded run whose replay could not be written whole (a
// full disk): the recording is not to be trusted.
constexpr int kReplayNotWritten = 3;

class BattleRun : public Runner {
  public:
    // The scripted player plays the battle on screen.
    static std::unique_ptr<BattleRun> scriptedPlayer();
    // The replay's touches play it.
    static std::unique_ptr<BattleRun> replaying(Replay replay);
    ~BattleRun() override;

    // Records the run into `writer`, starting with `start` (its seed, screen
    // and mission; the stored values are read when the battle is on screen).
    void record(std::unique_ptr<ReplayWriter> writer, Replay start);

    bool beforeFrame(unsigned frame) override;
    int finish() override;

  private:
    BattleRun() = default;
    void writeStartOnce();
    void report(unsigned framesStepped);
    // After a victory the run stopped waiting for: saves the coins counted
    // since the battle's last save.
    void keepCoinsCountedAfterVictory();

    bool playing_ = false;      // the scripted player plays (else the replay's touches)
    Replay replay_;             // the replay played, or the start of the recording
    std::size_t nextTouch_ = 0; // the replay's next touch
    std::unique_ptr<ReplayWriter> writer_;
    bool startWritten_ = false;
    AutoPlayer player_;
    Fingers fingers_;
    BattleWatch watch_;
    FrameRate rate_;
    FieldView view_; // the battle as last looked at (its lists keep their room from frame to frame)
    const void* battleSeen_ = nullptr; // the battle the fingers touch
    bool reported_ = false;
    unsigned lastLooked_ = 0; // frames stepped when the battle was last looked at
};

} // namespace autoplay
