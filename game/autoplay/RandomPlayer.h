// RandomPlayer: a player of random gestures on every page (--random-player),
// to shake out faults no scripted path reaches. Each frame it may start a
// gesture with a free finger (at most three down at once, fingers 0..5):
// a tap (one to three frames), a hold (up to three seconds) or a slide (a
// finger dragged over up to a second); it aims at a button the page shows
// (dialog buttons included), at the battle's move pad and attack picture, or
// anywhere on the screen. The one touch it never makes is the title page's
// exit button, which would end the program. A page that has had its share
// of the frames so far (the battle half of them, the map and the hero page a
// fifth each, the title a tenth) aims three gestures in five at what leads onward
// (start, play, a stage, a mission, a stopped battle's dialog), so that a
// long run plays battles. The choices come from its own
// generator, seeded with the game's seed, so a run can be played again.
//
// At the end it reads the save back from its file and prints one line:
//   random-player frames=100000 gestures=.. on_buttons=.. pages=title:..,heroes:..,map:..,battle:..
//                 frames_on=title:..,... shares=title:..%,... save=readable money=.. frontier=B,L fps=..
// (pages: times each page came on screen; frames_on: frames spent on each;
// shares: the same as percentages of all frames).
// In a fight, a gesture aimed at a button picks the pause button only now
// and then, so that battles last long enough to be played.
// The exit status is 0 when the save is readable.
//
// Depends on Fingers, SaveCheck, the pages' and the battle's classes (to
// name the page on screen and find the battle's pictures), the engine's
// nodes and buttons, and the director.
#pragma once

#include "autoplay/Fingers.h"
#include "autoplay/Runner.h"
#include "engine/base/Geometry.h"

#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace engine {
class Button;
class Node;
} // namespace engine

namespace autoplay {

class RandomPlayer : public Runner {
  public:
    explicit RandomPlayer(std::uint32_t seed);

    bool beforeFrame(unsigned frame) override;
    int finish() override;

  private:
    enum class Kind { Tap, Hold, Slide };
    struct Gesture {
        int finger;
        Kind kind;
        engine::Vec2 from, to; // where it starts and ends (the same for a tap or a hold)
        unsigned startFrame;   // frames stepped when it went down
        unsigned endFrame;     // frames stepped when it lifts
    };

    void notePage();
    void startGesture(unsigned stepped);
    void moveGestures(unsigned stepped);
    // Where a new gesture starts: a button, a battle picture or anywhere.
    // `onward`: it aims at what leads onward (then the gesture is a tap).
    engine::Vec2 chooseTarget(bool& onButton, bool& onward);
    // The buttons a touch may aim at (all that take one but the title's exit).
    std::vector<const engine::Button*> liveButtons() const;
    // The page on screen has had its share of the frames and been on screen
    // long enough this time.
    bool hadItsShare() const;
    // What leads onward from the page on screen, or null.
    const engine::Node* onwardTarget(const std::vector<const engine::Button*>& buttons);
    engine::Vec2 anywhere();
    bool isExitButtonAt(engine::Vec2 at) const;

    std::mt19937 random_;
    Fingers fingers_;
    std::vector<Gesture> gestures_;
    FrameRate rate_;
    const void* scene_ = nullptr;            // the page on screen last frame
    std::string page_;                       // its name
    long visitFrames_ = 0;                   // frames it has been on screen this time
    long framesSeen_ = 0;                    // frames played in all
    std::map<std::string, int> pages_;       // times each page came on screen
    std::map<std::string, long> pageFrames_; // frames spent on each page
    long gestureCount_ = 0;
    long onButtons_ = 0; // gestures aimed at a button
};

} // namespace autoplay
