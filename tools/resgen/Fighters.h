// Fighters: what every fighter family offers the sheet writer. A fighter is a
// Look, its untrimmed frame size with the ground point inside it, and one
// animation per motion the catalogue names. The shared motions (wait, walk, run,
// hurt, knock-down, get-up) come from Motions; each family adds its attacks,
// and the heavier and stranger enemy kinds their own run and knock-down (EnemyGaits).
#pragma once

#include "Canvas.h"
#include "Rig.h"

#include <vector>

namespace resgen {

// The motions the catalogue asks a fighter for.
enum class Move {
    Idle,      // waiting, breathing (enemies: standing)
    Walk,      // walk cycle (heroes)
    Run,       // run cycle (enemies)
    Hurt,      // recoil from a hit
    KnockDown, // falls and ends lying on the ground
    GetUp,     // from lying back to standing
    Spawn,     // enemies: the entrance played once on creation (same frames as Idle)
    Attack1,   // normal attacks 1..4 (enemies: their one attack)
    Attack2,
    Attack3,
    Attack4,
    Special1, // special attacks 1..4
    Special2,
    Special3,
    Special4,
};

// One animation the catalogue asks for: its frame numbers and hit frames.
struct MoveRequest {
    Move move = Move::Idle; // which motion
    int first = 1;          // first frame number
    int last = 1;           // last frame number
    std::vector<int> hits;  // frame numbers at which a blow lands (attacks)
};

// Shared style of the common motions.
struct Stance {
    Pose guard;          // the fighting stance every motion starts and ends in
    double bob = 1.0;    // idle rise and fall, figure units
    double stride = 11;  // walk half-stride, figure units
    double lift = 7;     // foot lift while stepping, figure units
    double armSwing = 5; // arm swing while walking, figure units
    double lieShift =
        0; // lying poses moved forward by this, figure units (keeps a tall body inside its frame)
    double lieProp = -0.15; // prop angle while lying and sitting up, radians (0 = towards the feet)
    Vec fallHand{-14, 4};   // near hand while falling back, from its shoulder, figure units
};

// A fighter family member.
struct FighterDef {
    Look look;        // appearance
    Stance stance;    // shared motion style
    int frameW = 160; // untrimmed frame width, pixels (one size for all its motions)
    int frameH = 128; // untrimmed frame height, pixels
    Ground ground;    // ground point under the pelvis in the frame, pixels
    int kind = 0;     // enemy kind 1..9 (0 for heroes)
    // The animation for one request; keys are in frame numbers.
    Anim (*attack)(const FighterDef& def, const MoveRequest& req) = nullptr;
    // A run cycle and a knock-down of its own (kinds that move with their own
    // weight); the shared ones when empty.
    Anim (*run)(const FighterDef& def, const MoveRequest& req) = nullptr;
    Anim (*knockDown)(const FighterDef& def, const MoveRequest& req) = nullptr;
};

// The shared motions, timed to the request's frame numbers.
Anim idleMotion(const FighterDef& def, const MoveRequest& req);
Anim walkMotion(const FighterDef& def, const MoveRequest& req, bool running);
Anim hurtMotion(const FighterDef& def, const MoveRequest& req);
Anim knockDownMotion(const FighterDef& def, const MoveRequest& req);
Anim getUpMotion(const FighterDef& def, const MoveRequest& req);
Anim spawnMotion(const FighterDef& def, const MoveRequest& req);
// Any request: the shared motions here, attacks from the family.
Anim motionFor(const FighterDef& def, const MoveRequest& req);

// Key poses the families share.
Pose lyingPose(const Pose& guard, double propAngle = -0.15);
// The recoil from a hit, amount 0..1 (more overshoots); a shield is pulled up
// before the face instead of flung back with the arm.
Pose recoil(const Pose& guard, double amount, bool shield);
// The pose moved forward by dx figure units (pelvis and feet; the hands follow the shoulders).
Pose shifted(Pose p, double dx);
// Where every knock-down ends and the get-up begins: lying on the back, moved
// forward by the stance's lieShift.
Pose lyingAfterFall(const FighterDef& def);
// Builds an animation from (frame, pose) keys; `period` > 0 makes it loop.
Anim keyed(std::vector<std::pair<double, Pose>> keys, double period = 0);

// Draws frame `frame` of the request into a new untrimmed picture.
Surface paintFighterFrame(const FighterDef& def, const MoveRequest& req, int frame);

// Fluent pose editing for the families' key poses: PB(guard).hip(2, 44).hn(29, 3) ...
struct PB {
    Pose p; // the pose being edited
    explicit PB(const Pose& g) : p(g) {}
    PB& hip(double x, double y) {
        p.hip = {x, y};
        return *this;
    }
    PB& lean(double v) {
        p.lean = v;
        return *this;
    }
    PB& head(double v) {
        p.headTilt = v;
        return *this;
    }
    PB& hn(double x, double y) {
        p.handNear = {x, y};
        return *this;
    }
    PB& hf(double x, double y) {
        p.handFar = {x, y};
        return *this;
    }
    PB& fn(double x, double y) {
        p.footNear = {x, y};
        return *this;
    }
    PB& ff(double x, double y) {
        p.footFar = {x, y};
        return *this;
    }
    PB& tn(double v) {
        p.toeNear = v;
        return *this;
    }
    PB& tf(double v) {
        p.toeFar = v;
        return *this;
    }
    PB& prop(double v) {
        p.prop = v;
        return *this;
    }
    PB& spin(double v) {
        p.spin = v;
        return *this;
    }
    PB& lead(Lead l) {
        p.lead = static_cast<double>(l);
        return *this;
    }
    // Effects: aura, glow on the lead part, its trail, an impact flash.
    PB& fx(double aura, double glowAmount, double trail, double burst) {
        p.aura = aura, p.glow = glowAmount, p.trail = trail, p.burst = burst;
        return *this;
    }
    PB& beam(double v) {
        p.beam = v;
        return *this;
    }
    PB& ghost(double v) {
        p.ghost = v;
        return *this;
    }
    PB& shock(double v) {
        p.shock = v;
        return *this;
    }
    PB& squint(double v) {
        p.squint = v;
        return *this;
    }
    operator Pose() const { return p; }
};

// A key pose of a special move with its light: the aura, the glow on the lead
// part, its trail and the impact flash (0..1 each).
inline Pose lit(const Pose& p, double aura, double glowAmount, double trail, double burst) {
    return PB(p).fx(aura, glowAmount, trail, burst);
}

// Gives a hero the heroes' frame: `width` x 144 pixels with the feet 33 pixels
// below the frame's centre on its vertical centre line (the battle places
// heroes by that point).
inline void heroFrame(FighterDef& d, int width) {
    d.frameW = width;
    d.frameH = 144;
    d.ground = {width / 2.0, 72 + 33};
}

// The families. Heroes 1..3 and enemy kinds 1..9; other numbers give hero 1 and kind 1.
const FighterDef& heroDef(int hero);
const FighterDef& enemyDef(int kind);
FighterDef makeTaluve();
FighterDef makeYul();
FighterDef makeDurno();
FighterDef makeEnemy(int kind);
// Gives the kinds that move with a weight of their own (knight, fire shaman,
// wolf beast, ogre chief) their run cycle and knock-down; others keep the shared ones.
void giveOwnGait(FighterDef& def);

} // namespace resgen
