// BattleWatch: follows one battle to its end and sums it up in one line. The
// result is the dialog that ends the battle (victory or defeat), taken in the
// frame it appears; after a victory the watch waits until the coins still on
// their way are counted (the battle's frame update stops by itself once the
// last one is), at most kSettleFrames, so that the coins of the battle are
// all in the summary. The same frames and touches give the same summary: it
// reads the screen only, as FieldView does, never the clock.
//
// The summary line (stdout of --autoplay and --replay), one line:
//   result=victory stage=1 mission=1 hero=1 frames=2345 kills=41 coins=312 hp=1234/2000 fps=45678
// frames: the battle's frames until the result dialog appeared (counted from
// the frame the battle was first on screen, so in a run of its own the
// director's frame number); kills: enemies
// defeated; coins: coins counted in this battle; hp: hit points left of the
// full bar. The frame rate (frames stepped per wall second) is added by the
// caller and is the only part that differs between two runs of one game.
//
// Depends on FieldView and the battle on screen (BattleScene::running).
#pragma once

#include "autoplay/FieldView.h"

#include <string>

namespace autoplay {

enum class Result { Unfinished, Victory, Defeat };

struct BattleSummary {
    Result result = Result::Unfinished;
    int stage = 0, mission = 0, hero = 0; // the mission played and its hero
    unsigned frames = 0;                  // frames of the battle until its result (or until now, unfinished)
    int kills = 0;                        // enemies defeated
    int coins = 0;                        // coins counted in this battle
    int life = 0;                         // hit points left (0 once fallen)
    int maxLife = 0;                      // a full bar, hit points
};

// "victory", "defeat" or "unfinished".
const char* resultName(Result result);

// The summary line without the frame rate ("result=... hp=L/M").
std::string summaryLine(const BattleSummary& summary);

class BattleWatch {
  public:
    // A victory's coins have this many frames to arrive.
    static constexpr unsigned kSettleFrames = 300;

    // Follows the battle `view` shows, after the director's frame `frame`;
    // a new battle on screen starts a new summary. True once the battle has
    // ended and its coins are counted.
    bool look(const FieldView& view, unsigned frame);

    bool started() const { return battle_ != nullptr; }
    bool settled() const { return settled_; }
    const BattleSummary& summary() const { return summary_; }

  private:
    const void* battle_ = nullptr; // the battle followed
    unsigned firstFrame_ = 0;      // the director's frame when it was first seen
    unsigned resultFrame_ = 0;     // the director's frame of its result (0: none yet)
    int moneyAtStart_ = 0;         // the coin counter when it was first seen
    bool settled_ = false;
    BattleSummary summary_;
};

} // namespace autoplay
