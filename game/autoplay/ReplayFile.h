// ReplayFile: a recorded battle as a small text file, and its reading. A
// replay holds what makes a battle play the same again: the seed of the
// random numbers, the screen size, the mission and hero, the stored values
// the battle reads (the hero's hit points, attack, defence and levels, the
// coins, the frontier, the sound switches) and every touch with the frame it
// was dispatched in. Lines, in this order ('#' lines and blank lines are
// skipped):
//
//   brawltide-replay 1                  the format and its version
//   seed 1798103885                     seed of the game's random numbers
//   screen 960 640                      screen size, pixels
//   start 1 3 2                         big stage, little mission, hero
//   store role2_life 2000               a stored value (integer or true/false)
//   touch 15 down 1 288 76.8            frame, down|move|up, finger, x, y
//   end 2400                            frame the recording ended at (optional, last)
//
// Touches come in frame order, and within a frame in the order they were
// queued; x and y are design units, the shortest text that reads back exactly.
// A file that is not of this form, or of another version, is refused with a
// message naming the line and quoting at most a short, escaped part of it.
//
// Depends on the engine's touch phases and geometry.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/input/Touch.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace autoplay {

constexpr const char* kReplayFormat = "brawltide-replay";
constexpr int kReplayVersion = 1;

// The longest a replay runs, frames: an hour of play at 30 frames a second,
// the most the program gives one battle (a won battle lasts a few minutes).
// A touch or an end past it is refused with its line, so no file makes a
// replay play for days.
constexpr unsigned kLongestReplayFrames = 60 * 60 * 30;

// The largest replay file read, bytes: a battle is about 10 KB. Only a
// regular file is read (a pipe or a device may never end).
constexpr std::uintmax_t kLargestReplayBytes = 16u << 20;

struct ReplayTouch {
    unsigned frame = 1; // director frame it is dispatched in, from 1
    engine::TouchPhase phase = engine::TouchPhase::Began;
    int finger = 0;  // touch id
    engine::Vec2 at; // design units
};

struct StoredValue {
    std::string key;   // the store's key (a DateSave member's name)
    int value = 0;     // the integer, or 0 / 1 for a flag
    bool flag = false; // written as true / false
};

struct Replay {
    std::uint32_t seed = 0;
    int screenWidth = 960;  // pixels
    int screenHeight = 640; // pixels
    int stage = 1;          // big stage 1..6
    int mission = 1;        // little mission 1..6
    int hero = 1;           // hero 1..3
    std::vector<StoredValue> stored;
    std::vector<ReplayTouch> touches;
    // The frame the recording ended at (frames stepped when it last looked at
    // the battle); 0 when not known (cut short).
    unsigned endFrame = 0;
};

// The stored values a replay of a battle of `hero` holds, as (key, is a flag).
std::vector<std::pair<std::string, bool>> replayedKeys(int hero);

// Reads a replay; false with `error` saying what and where when the file
// cannot be read, is not a replay, is of another version or is malformed.
bool readReplay(const std::string& path, Replay& out, std::string& error);

// Writes a replay as the battle goes: the start when it is known, each touch
// as it is queued, the end when the run ends. Each line is flushed, so a run
// cut short leaves every touch it had.
class ReplayWriter {
  public:
    ReplayWriter() = default;
    ~ReplayWriter();
    ReplayWriter(const ReplayWriter&) = delete;
    ReplayWriter& operator=(const ReplayWriter&) = delete;

    // False with `error` when the file cannot be written.
    bool open(const std::string& path, std::string& error);
    bool isOpen() const { return file_ != nullptr; }
    // The lines before the touches (seed, screen, start, stored values).
    void writeStart(const Replay& start);
    void writeTouch(const ReplayTouch& touch);
    void writeEnd(unsigned frames);
    // Closes the file; false with `error` when any line could not be written
    // (a full disk, /dev/full), so a run never ends as if it had recorded.
    bool close(std::string& error);

  private:
    // Notes the first write that failed.
    void check(int written);

    std::FILE* file_ = nullptr;
    std::string path_;    // the file written
    std::string failure_; // why a write failed, "" while all went well
};

} // namespace autoplay
