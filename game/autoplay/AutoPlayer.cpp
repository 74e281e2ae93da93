// AutoPlayer: the scripted player's decisions, frame by frame.
#include "autoplay/AutoPlayer.h"

#include <array>
#include <cmath>
#include <cstdlib>

namespace autoplay {

namespace {

// --- how the player judges the field (shares of the visible width) -------------------
// How far ahead of the hero a blow is sure to land, and how far behind his back
// an enemy is still caught by it (a blow reaches a little way behind too).
constexpr float kReachAhead = 0.16f;
constexpr float kReachBehind = 0.10f;
// A lying coin this near is picked up on the way, when no enemy is nearer
// than kSafeDistance.
constexpr float kCoinOnTheWay = 0.15f;
constexpr float kSafeDistance = 0.30f;
// Close enough to a coin to stop walking: the hero's body covers it.
constexpr float kOnTheCoin = 0.01f;
// The holding finger shifts this far (design units) inside the pad to start
// a run again after a blow or a hurt (a slide on the pad starts a run).
constexpr float kNudge = 3.0f;
// A finger taps at most every this many frames (down one frame, up the next).
constexpr unsigned kTapPeriod = 2;
// Enemies that strike this many together in reach are worth a skill.
constexpr int kCrowd = 3;

// What a player learns of each kind by fighting it: how far its blow lands,
// whether it shoots from afar instead, and whether it is best fought up
// close (the shooter does not shoot there; the long club cannot be outreached,
// and a foe knocked back from up close stays within the hero's reach).
struct KindHabits {
    float blowLands; // its blow lands this far from it, share of w
    bool shoots;     // it shoots from afar
    bool upClose;    // fought from up close (kUpClose)
};
constexpr std::array<KindHabits, 10> kHabits = {{
    {0.18f, false, false}, // unknown look: as the common kinds
    {0.18f, false, false}, // 1
    {0.18f, false, false}, // 2
    {0.18f, true, true},   // 3: the shooter, harmless up close
    {0.18f, false, false}, // 4
    {0.18f, false, false}, // 5
    {0.18f, false, false}, // 6
    {0.18f, false, false}, // 7
    {0.20f, false, false}, // 8
    {0.29f, false, true},  // 9: the long club
}};
// How near the hero fights a foe best fought up close.
constexpr float kUpClose = 0.07f;
// The hero cannot walk nearer the screen's edges than about this.
constexpr float kEdgeOfWidth = 0.05f;
// A shot this near is met with a skill, which takes it harmlessly; a shooter
// that begins to shoot this near is met the same way (its shot flies faster
// than the hero walks, and never misses).
constexpr float kShotClose = 0.25f;
constexpr float kShotRange = 0.35f;
// Energy (share of a full bar) the hero keeps for the shots: below it, a
// strike is met with a skill only when the striker is one of the strong.
constexpr float kEnergyToSpare = 0.6f;
constexpr int kStrongKind = 7; // kinds 7..9 hit hardest

const KindHabits& habits(const SeenEnemy& e) {
    return kHabits[e.kind >= 1 && e.kind <= 9 ? static_cast<std::size_t>(e.kind) : 0];
}

// Which lit skill each hero fires first (no blow and no shot hurts a hero
// while a skill plays): those costing 20 before skill 4, whose 35 would buy
// fewer such covers.
constexpr std::array<std::array<int, 4>, 3> kSkillOrder = {{
    {1, 3, 2, 4}, // Taluve: the dash, the beam, the juggle, the long flurry
    {3, 1, 2, 4}, // Yul: the long combo, the sweep that floors, the bolt, the rush
    {1, 2, 3, 4}, // Durno: the wide blows, the quake
}};

// Signed distance from the hero to `x`, positive in the direction he faces.
float ahead(const FieldView& view, float x) {
    return view.heroFacesLeft ? view.hero.x - x : x - view.hero.x;
}

bool inReach(const FieldView& view, const SeenEnemy& e) {
    const float d = ahead(view, e.at.x);
    const float w = view.screen.width;
    return d <= kReachAhead * w && d >= -kReachBehind * w;
}

bool isTarget(const SeenEnemy& e) {
    return e.inSight && !e.dying;
}

// The enemy's strike has begun and its blow would land on the hero.
bool strikes(const FieldView& view, const SeenEnemy& e) {
    const KindHabits& h = habits(e);
    return e.attacking && !h.shoots && !e.down &&
           std::abs(e.at.x - view.hero.x) <= h.blowLands * view.screen.width;
}

// A shooter has begun to shoot at the hero: its shot always flies at him.
bool shoots(const FieldView& view, const SeenEnemy& e) {
    return e.attacking && habits(e).shoots &&
           std::abs(e.at.x - view.hero.x) <= kShotRange * view.screen.width;
}

} // namespace

bool AutoPlayer::tap(Fingers& fingers, int finger, engine::Vec2 at, unsigned frame) {
    if (fingers.isDown(finger)) return false;
    if (tappedAt_[finger] != 0 && frame < tappedAt_[finger] + kTapPeriod) return false;
    fingers.press(finger, at);
    tappedAt_[finger] = frame;
    return true;
}

void AutoPlayer::endTaps(Fingers& fingers, unsigned frame) {
    for (int finger : {kAttackFinger, kSkillFinger, kDialogFinger})
        if (fingers.isDown(finger) && frame > tappedAt_[finger]) fingers.lift(finger);
}

void AutoPlayer::walk(const FieldView& view, Fingers& fingers, int direction) {
    if (direction == 0) {
        fingers.lift(kMoveFinger);
        heldDirection_ = 0;
        return;
    }
    const engine::Vec2 pad = direction > 0 ? view.rightPad.at : view.leftPad.at;
    if (!fingers.isDown(kMoveFinger)) {
        fingers.press(kMoveFinger, pad);
    } else if (heldDirection_ != direction) {
        // Sliding onto the other picture turns a running hero at once.
        fingers.slide(kMoveFinger, pad);
    } else if (!view.heroRunning && !view.heroBusy) {
        // Still holding the pad after a blow or a hurt: a little slide on it
        // starts the run again.
        nudgeRight_ = !nudgeRight_;
        fingers.slide(kMoveFinger, {pad.x + (nudgeRight_ ? kNudge : -kNudge), pad.y});
    }
    heldDirection_ = direction;
}

int AutoPlayer::skillToFire(const FieldView& view) const {
    if (view.heroNumber < 1 || view.heroNumber > 3) return 0;
    for (int k : kSkillOrder[static_cast<std::size_t>(view.heroNumber - 1)])
        if (view.skills[static_cast<std::size_t>(k - 1)].enabled) return k;
    return 0;
}

bool AutoPlayer::goForCoins(const FieldView& view, Fingers& fingers) {
    const engine::Vec2* nearest = nullptr;
    for (const engine::Vec2& coin : view.coins) {
        if (coin.x < 0 || coin.x > view.screen.width) continue;
        if (!nearest || std::abs(coin.x - view.hero.x) < std::abs(nearest->x - view.hero.x)) nearest = &coin;
    }
    if (!nearest) return false;
    const float dx = nearest->x - view.hero.x;
    // Walk on through a coin the body already covers: it is taken this frame.
    if (std::abs(dx) <= kOnTheCoin * view.screen.width && heldDirection_ != 0) {
        walk(view, fingers, heldDirection_);
        return true;
    }
    walk(view, fingers, dx > 0 ? 1 : -1);
    return true;
}

void AutoPlayer::fight(const FieldView& view, Fingers& fingers, unsigned frame) {
    const float w = view.screen.width;
    const SeenEnemy* target = nullptr;
    int inReachCount = 0;
    bool threatened = false;
    const bool energyToSpare = view.heroEnergy >= kEnergyToSpare * view.heroMaxEnergy;
    for (const SeenEnemy& e : view.enemies) {
        if (!isTarget(e)) continue;
        if (inReach(view, e)) ++inReachCount;
        threatened =
            threatened || shoots(view, e) || (strikes(view, e) && (energyToSpare || e.kind >= kStrongKind));
        if (!target || std::abs(e.at.x - view.hero.x) < std::abs(target->at.x - view.hero.x)) target = &e;
    }
    for (const engine::Vec2& shot : view.shots)
        threatened = threatened || std::abs(shot.x - view.hero.x) <= kShotClose * w;
    // A blow or a skill needs the hero standing: the move finger lets go
    // first, in the same frame (its release is dispatched first).
    const bool canAct = !view.heroBusy || view.heroRunning;

    // A strike on its way, or a crowd: a skill covers the hero while it plays.
    if (canAct && (threatened || (inReachCount >= kCrowd && energyToSpare))) {
        if (const int skill = skillToFire(view)) {
            walk(view, fingers, 0);
            tap(fingers, kSkillFinger, view.skills[static_cast<std::size_t>(skill - 1)].at, frame);
            return;
        }
    }
    if (!target) {
        if (goForCoins(view, fingers)) return;
        // Nobody in sight (or the go hint points on): to the right.
        walk(view, fingers, 1);
        return;
    }
    const float dx = target->at.x - view.hero.x;
    // A coin close by is worth the step while the enemies are far.
    if (std::abs(dx) > kSafeDistance * w) {
        for (const engine::Vec2& coin : view.coins)
            if (std::abs(coin.x - view.hero.x) <= kCoinOnTheWay * w && goForCoins(view, fingers)) return;
    }
    // Some are fought from up close (not one standing at the screen's edge,
    // where the hero cannot follow).
    const bool reachable = target->at.x > kEdgeOfWidth * w && target->at.x < (1 - kEdgeOfWidth) * w;
    const bool closeIn = habits(*target).upClose && !target->down && reachable && std::abs(dx) > kUpClose * w;
    if (inReachCount > 0 && !closeIn) {
        if (!canAct) return;
        walk(view, fingers, 0);
        tap(fingers, kAttackFinger, view.attackPicture.at, frame);
        return;
    }
    // Out of reach, or behind his back: walk toward it (a step turns him).
    walk(view, fingers, dx > 0 ? 1 : -1);
}

void AutoPlayer::play(const FieldView& view, Fingers& fingers, unsigned frame) {
    endTaps(fingers, frame);
    if (!view.battle) return;
    switch (view.dialog) {
    case Dialog::Pause:
        walk(view, fingers, 0);
        if (const SeenControl* resume = view.dialogButton("RESUME"))
            tap(fingers, kDialogFinger, resume->at, frame);
        return;
    case Dialog::Defeat:
        walk(view, fingers, 0);
        return;
    case Dialog::Victory:
        // The coins of the last enemy still lie on the field: walk over them.
        if (!view.heroDown && goForCoins(view, fingers)) return;
        walk(view, fingers, 0);
        return;
    case Dialog::None:
        break;
    }
    if (view.heroDown || view.heroHurt) return;
    fight(view, fingers, frame);
}

bool AutoPlayer::pressOnce(const FieldView& view, Fingers& fingers, const SeenControl* control,
                           unsigned frame) {
    endTaps(fingers, frame);
    if (fingers.isDown(kDialogFinger)) return false;
    if (tappedAt_[kDialogFinger] != 0 && frame == tappedAt_[kDialogFinger] + 1)
        return true; // lifted just now
    walk(view, fingers, 0);
    if (control) tap(fingers, kDialogFinger, control->at, frame);
    return false;
}

bool AutoPlayer::pressDialogButton(const FieldView& view, Fingers& fingers, const std::string& title,
                                   unsigned frame) {
    return pressOnce(view, fingers, view.dialogButton(title), frame);
}

bool AutoPlayer::pressPauseButton(const FieldView& view, Fingers& fingers, unsigned frame) {
    return pressOnce(view, fingers, &view.pauseButton, frame);
}

} // namespace autoplay
