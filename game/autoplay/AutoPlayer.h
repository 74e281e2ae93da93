// AutoPlayer: the scripted player. Every frame it looks at the battle as the
// screen shows it (FieldView) and moves its fingers on the real controls, as
// a person would: it holds the move pad toward the nearest enemy, lets go and
// taps the attack picture to chain blows once the enemy is in reach (the
// shooter and the long club it fights from up close), presses a lit skill
// button when a shot or a strong foe's strike is on its way (and, with
// energy to spare, against a crowd), walks over lying coins when no enemy is
// near, and walks right when the go hint shows or no enemy is in sight. It
// resumes a paused battle, and after a victory walks over the coins still
// lying. It changes no rule and decides only on what the FieldView gives:
// what the screen shows and where (which kind an enemy is, whether it
// strikes, the lit buttons, the two bars), which the view reads from the
// battle's objects rather than from pixels.
//
// Its fingers: 1 holds the move pad, 2 taps the attack picture, 3 presses the
// skill buttons, 4 presses dialog buttons. A tap lasts one frame (down, then
// up in the next frame) and a finger taps at most every other frame.
//
// Depends on FieldView and Fingers.
#pragma once

#include "autoplay/FieldView.h"
#include "autoplay/Fingers.h"

#include <string>

namespace autoplay {

class AutoPlayer {
  public:
    // Finger numbers.
    static constexpr int kMoveFinger = 1;
    static constexpr int kAttackFinger = 2;
    static constexpr int kSkillFinger = 3;
    static constexpr int kDialogFinger = 4;

    // One frame of play on the battle `view` shows; `frame` counts frames.
    void play(const FieldView& view, Fingers& fingers, unsigned frame);
    // Presses and releases the open dialog's button titled `title` (one
    // frame down, the next up). True once it has been released.
    bool pressDialogButton(const FieldView& view, Fingers& fingers, const std::string& title, unsigned frame);
    // Presses and releases the pause button (one frame down, the next up).
    // True once it has been released.
    bool pressPauseButton(const FieldView& view, Fingers& fingers, unsigned frame);
    // Starts afresh for a new battle (its fingers are forgotten by the caller).
    void reset() { *this = AutoPlayer(); }

  private:
    // Presses and releases `control` with the dialog finger.
    bool pressOnce(const FieldView& view, Fingers& fingers, const SeenControl* control, unsigned frame);
    // A tap of `finger` at `at` when the finger may tap in this frame.
    bool tap(Fingers& fingers, int finger, engine::Vec2 at, unsigned frame);
    // Lifts the fingers that tapped in the frame before.
    void endTaps(Fingers& fingers, unsigned frame);
    // Holds the move pad toward `direction` (+1 right, -1 left), or lets go (0).
    void walk(const FieldView& view, Fingers& fingers, int direction);
    void fight(const FieldView& view, Fingers& fingers, unsigned frame);
    // Walks over the nearest lying coin; false when none lies on screen.
    bool goForCoins(const FieldView& view, Fingers& fingers);
    // The lit skill the hero fires first (1..4), or 0.
    int skillToFire(const FieldView& view) const;

    int heldDirection_ = 0;     // the move pad held: +1 right, -1 left, 0 none
    bool nudgeRight_ = false;   // which way the holding finger shifts to start a run again
    unsigned tappedAt_[5] = {}; // frame each finger last went down for a tap (0: never)
};

} // namespace autoplay
