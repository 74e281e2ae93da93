// Runner: a program that plays the game frame by frame through its controls
// (the scripted player on one battle, a replay, the campaign of every
// mission, the random player). The desktop loop calls beforeFrame before it
// steps each frame; once the run has ended, finish reports and gives the
// program's exit status.
#pragma once

#include <chrono>

namespace autoplay {

class Runner {
  public:
    virtual ~Runner() = default;
    // Before the director steps frame `frame` (frames counted from 1): look
    // at the screen and queue touches. False ends the run.
    virtual bool beforeFrame(unsigned frame) = 0;
    // After the last frame: the final report and the exit status (0 when
    // the run finished what it was asked to).
    virtual int finish() = 0;
};

// Frames stepped per wall second, from the first frame on.
class FrameRate {
  public:
    // Called before every frame: the first call starts the clock.
    void beforeFrame(unsigned framesStepped);
    double framesPerSecond(unsigned framesStepped) const;

  private:
    bool started_ = false;
    unsigned firstFrame_ = 0; // frames stepped when the clock started
    std::chrono::steady_clock::time_point start_;
};

} // namespace autoplay
