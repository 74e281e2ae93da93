// Motions: the motions every fighter shares, built from its guard stance:
// breathing idle, walk and run cycles, hurt recoil, knock-down to lying, get-up
// and the enemies' entrance. Also the frame painter all fighter sheets use.
#include "Fighters.h"

#include <algorithm>
#include <cmath>

namespace resgen {

// Turns a move request into an Anim, a list of poses keyed at times on the request's own frame
// scale, and draws one frame of it through cairo. motionFor picks the builder, preferring a
// fighter's own run, knock-down or attack function where its definition has one, and
// paintFighterFrame hands the result to drawFighter. The builders start from the guard stance and
// offset or replace single joints, so changing a stance changes the shared motions too. Knock-down
// and get-up meet in the same lying pose, moved by the same lieShift, so one can follow the other
// without a jump.
Anim keyed(std::vector<std::pair<double, Pose>> keys, double period) {
    Anim a;
    a.period = period;
    for (auto& [t, p] : keys)
        a.keys.push_back(Key{t, p, Ease::Smooth});
    return a;
}

// The joints set here are fixed positions that do not depend on the stance; whatever is not set
// keeps the guard's value. The pose is not yet moved sideways: callers pass it through shifted
// with lieShift.
Pose lyingPose(const Pose& g, double propAngle) {
    Pose p = g;
    p.hip = {-12, 9.5};
    p.lean = -1.52;
    p.headTilt = 0.15;
    p.footNear = {24, 4.5};
    p.footFar = {28, 4};
    p.toeNear = 1.3;
    p.toeFar = 1.2;
    p.handNear = {-9, -5};
    p.handFar = {6, 5};
    p.squint = 1;
    p.breath = 0;
    p.aura = p.glow = p.trail = p.burst = p.beam = p.ghost = p.shock = 0;
    // A held prop lies along the body, clear of the face.
    p.prop = propAngle;
    return p;
}

Anim idleMotion(const FighterDef& def, const MoveRequest& req) {
    const Stance& st = def.stance;
    // Both ends of the request count, and the closing key lies one frame past the last. For frames
    // 0 to 7, n is 8 and the keys fall at 0, 4 and 8; key 8 equals key 0, so the loop closes
    // without showing the same pose twice.
    const double n = req.last - req.first + 1;
    Pose a = st.guard, b = st.guard;
    b.hip.y -= st.bob;
    b.breath = 1;
    b.handNear.y += st.bob * 0.8;
    b.handFar.y += st.bob * 0.6;
    b.headTilt += 0.04;
    b.prop += 0.04;
    const double f = req.first;
    return keyed({{f, a}, {f + n * 0.5, b}, {f + n, a}}, n);
}

Anim walkMotion(const FighterDef& def, const MoveRequest& req, bool running) {
    const Stance& st = def.stance;
    const double n = req.last - req.first + 1;
    // A long run holds two full strides: 16 frames give c = 8, with contacts at 0, 4, 8 and 12 and
    // passing poses halfway between them. A walk, or a run under 16 frames, spreads one stride
    // over the whole period.
    const int cycles = running && n >= 16 ? 2 : 1;
    const double c = n / cycles;
    const double s = st.stride * (running ? 1.35 : 1.0);
    const double lift = st.lift * (running ? 1.6 : 1.0);
    Pose base = st.guard;
    if (running) {
        base.lean += 0.22;
        base.hip.y -= 2;
        base.headTilt -= 0.1;
    }
    // Both feet are on the ground at their widest. The rear foot reaches only 0.9 of the stride:
    // with a stride of 10 the walk plants them at 10 and -9, the run at 13.5 and about -12.2. The
    // hip sinks here and rises in passing, which gives the gait its bounce.
    auto contact = [&](bool nearFront) {
        Pose p = base;
        p.footNear = {nearFront ? s : -s * 0.9, 4};
        p.footFar = {nearFront ? -s * 0.9 : s, 4};
        p.toeNear = nearFront ? 0.25 : -0.2;
        p.toeFar = nearFront ? -0.2 : 0.25;
        p.hip.y -= running ? 0.5 : 1.2;
        // The sign is negative when the near foot leads, so the near hand swings against its own
        // foot and the far hand, which subtracts the same value, swings against the other.
        double sw = st.armSwing * (running ? 1.6 : 1.0) * (nearFront ? -1 : 1);
        // A shield arm stays before the body instead of pumping, and the weapon arm
        // beside it only swings back, so it never crosses in front of the shield.
        p.handNear.x += def.look.shield ? std::min(sw, 0.0) * 0.5 : sw;
        if (!def.look.shield) p.handFar.x -= sw;
        p.handNear.y += running ? 4 : 0;
        p.handFar.y += running ? 4 : 0;
        return p;
    };
    // The foot that has just landed in front stays planted while the other swings past it, raised
    // by lift. That is why passing(true) must follow contact(true), and passing(false) must follow
    // contact(false).
    auto passing = [&](bool nearPlanted) {
        Pose p = base;
        Vec planted{1, 4}, swing{2, 4 + lift};
        p.footNear = nearPlanted ? planted : swing;
        p.footFar = nearPlanted ? swing : planted;
        p.toeNear = nearPlanted ? 0 : -0.35;
        p.toeFar = nearPlanted ? -0.35 : 0;
        p.hip.y += running ? 2.5 : 0.8;
        p.handNear.y += running ? 6 : 0;
        p.handFar.y += running ? 6 : 0;
        p.breath = 0.5;
        return p;
    };
    Anim a;
    a.period = n;
    for (int k = 0; k < cycles; ++k) {
        double o = k * c;
        a.keys.push_back({req.first + o, contact(true), Ease::Linear});
        a.keys.push_back({req.first + o + c * 0.25, passing(true), Ease::Smooth});
        a.keys.push_back({req.first + o + c * 0.5, contact(false), Ease::Smooth});
        a.keys.push_back({req.first + o + c * 0.75, passing(false), Ease::Smooth});
    }
    // Repeats the first contact one frame past the end, so the last passing pose has a key to move
    // towards and the cycle joins its own start.
    a.keys.push_back({req.first + n, contact(true), Ease::Smooth});
    return a;
}

// The amount scales the offsets from the guard: 0 leaves the joints alone, 1 is the full blow, and
// knockDownMotion goes beyond it with 1.2. The squint is a switch, not a scale: 0.55 still
// squints, 0.3 does not. Effects are cleared at any amount.
Pose recoil(const Pose& g, double amount, bool shield) {
    Pose p = g;
    p.hip.x -= 4 * amount;
    p.hip.y -= 1.5 * amount;
    p.lean -= 0.4 * amount;
    p.headTilt -= 0.45 * amount;
    p.handNear = lerp(g.handNear, Vec{-8, -12}, amount);
    p.handFar = lerp(g.handFar, shield ? Vec{g.handFar.x - 3, g.handFar.y + 6} : Vec{-12, -6}, amount);
    p.footNear.x -= 2 * amount;
    p.toeNear += 0.3 * amount;
    p.squint = amount > 0.5 ? 1 : 0;
    // The weapon drops forward and away from the face.
    p.prop -= 0.6 * amount;
    p.aura = p.glow = p.trail = p.burst = p.beam = p.ghost = p.shock = 0;
    return p;
}

Anim hurtMotion(const FighterDef& def, const MoveRequest& req) {
    const Pose& g = def.stance.guard;
    const bool sh = def.look.shield;
    const double f = req.first, l = req.last, n = l - f + 1;
    // One or two frames leave no room to recover, so the motion ends in a weaker recoil instead of
    // the guard.
    if (n <= 2) return keyed({{f, recoil(g, 1.0, sh)}, {l, recoil(g, 0.55, sh)}});
    return keyed({{f, recoil(g, 0.3, sh)},
                  {f + n * 0.18, recoil(g, 1.0, sh)},
                  {f + n * 0.55, recoil(g, 0.8, sh)},
                  {l, g}});
}

// Only the hip and feet move. The pose comes in by value, so the caller's copy stays as it was.
Pose shifted(Pose p, double dx) {
    p.hip.x += dx;
    p.footNear.x += dx;
    p.footFar.x += dx;
    return p;
}

// Must stay equal to the last key of knockDownMotion and the first key of getUpMotion, which build
// the same pose for themselves.
Pose lyingAfterFall(const FighterDef& def) {
    return shifted(lyingPose(def.stance.guard, def.stance.lieProp), def.stance.lieShift);
}

Anim knockDownMotion(const FighterDef& def, const MoveRequest& req) {
    const Pose& g = def.stance.guard;
    const bool sh = def.look.shield;
    const double f = req.first, l = req.last, n = l - f + 1;
    Pose hit = recoil(g, 1.2, sh);
    Pose fall = recoil(g, 1.0, sh);
    fall.hip = {-8, 30};
    fall.lean = -0.85;
    fall.footNear = {14, 14};
    fall.footFar = {4, 6};
    fall.toeNear = 0.8;
    fall.handNear = def.stance.fallHand;
    fall.handFar = sh ? Vec{8, 10} : Vec{-4, 12};
    Pose low = lyingPose(g, def.stance.lieProp);
    low.hip = {-12, 12};
    low.lean = -1.25;
    low.footNear = {20, 16};
    low.footFar = {24, 10};
    Pose lie = lyingPose(g, def.stance.lieProp);
    // Copied before lie is shifted; each pose gets the shift once below. Copying it after that
    // step would move the bounce twice as far.
    Pose bounce = lie;
    bounce.hip.y += 3;
    bounce.lean += 0.12;
    bounce.footNear = {20, 12};
    bounce.footFar = {25, 8};
    bounce.handFar = {4, 12};
    const double dx = def.stance.lieShift;
    // Half the shift in mid-fall spreads the slide over the drop instead of making it all at the
    // landing.
    fall = shifted(fall, dx * 0.5);
    low = shifted(low, dx);
    lie = shifted(lie, dx);
    bounce = shifted(bounce, dx);
    if (n <= 7) {
        // Heroes: 6 or 7 frames, held on the last.
        std::vector<std::pair<double, Pose>> k = {{f, hit}, {f + 1, fall}, {f + 2, low}, {f + 3, lie}};
        // The bounce needs a free frame before the last one. Six frames from 0 give hit, fall,
        // low, lie, bounce, lie at 0 to 5; with five, frame 4 is already the last and stays lying.
        if (n >= 6) k.push_back({f + 4, bounce});
        k.push_back({l, lie});
        return keyed(k);
    }
    // Longer falls place the keys by share of the length: 20 frames from 0 put them at 0, 4, 8,
    // 11.6, 13.6, 15.6, 18 and 19.
    return keyed({{f, hit},
                  {f + n * 0.2, recoil(g, 1.0, sh)},
                  {f + n * 0.4, fall},
                  {f + n * 0.58, low},
                  {f + n * 0.68, lie},
                  {f + n * 0.78, bounce},
                  {f + n * 0.9, lie},
                  {l, lie}});
}

Anim getUpMotion(const FighterDef& def, const MoveRequest& req) {
    const Pose& g = def.stance.guard;
    const double f = req.first, l = req.last, n = l - f + 1;
    Pose lie = lyingPose(g, def.stance.lieProp);
    Pose sit = lie;
    sit.hip = {-8, 8};
    sit.lean = -0.45;
    sit.headTilt = 0.1;
    sit.footNear = {16, 4};
    sit.footFar = {12, 4};
    sit.toeNear = sit.toeFar = 0;
    sit.handNear = {-12, -18};
    // A shield arm rests on the knees instead of propping him up behind.
    sit.handFar = def.look.shield ? Vec{10, -8} : Vec{-10, -18};
    sit.squint = 0;
    Pose kneel = g;
    kneel.hip = {-3, 24};
    kneel.lean = 0.35;
    kneel.footNear = {10, 4};
    kneel.footFar = {-16, 3};
    kneel.toeFar = -0.9;
    kneel.handNear = {8, -16};
    if (def.look.shield) {
        // The weapon hangs at his side below the shield while he rises.
        kneel.handNear = {-4, -18};
        kneel.prop = -1.2;
    }
    kneel.handFar = def.look.shield ? Vec{g.handFar.x, g.handFar.y - 6} : Vec{4, -14};
    const double dx = def.stance.lieShift;
    lie = shifted(lie, dx);
    sit = shifted(sit, dx);
    // The fall's shift is taken back in steps: full while lying and sitting, half when kneeling,
    // none in the guard.
    kneel = shifted(kneel, dx * 0.5);
    if (def.look.shield) {
        // Standing up, the weapon is swung up beside the body, behind the shield's edge,
        // before it is raised to the guard.
        Pose rise = blend(kneel, g, 0.6);
        rise.handNear = {-4, -4};
        rise.prop = 1.5;
        return keyed({{f, lie}, {f + n * 0.35, sit}, {f + n * 0.7, kneel}, {f + n * 0.85, rise}, {l, g}});
    }
    return keyed({{f, lie}, {f + n * 0.35, sit}, {f + n * 0.7, kneel}, {l, g}});
}

Anim spawnMotion(const FighterDef& def, const MoveRequest& req) {
    return idleMotion(def, req);
}

Anim motionFor(const FighterDef& def, const MoveRequest& req) {
    switch (req.move) {
    case Move::Idle:
    case Move::Spawn:
        return idleMotion(def, req);
    case Move::Walk:
        return walkMotion(def, req, false);
    case Move::Run:
        return def.run ? def.run(def, req) : walkMotion(def, req, true);
    case Move::Hurt:
        return hurtMotion(def, req);
    case Move::KnockDown:
        return def.knockDown ? def.knockDown(def, req) : knockDownMotion(def, req);
    case Move::GetUp:
        return getUpMotion(def, req);
    default:
        break;
    }
    // Moves without a case above land here. A fighter with no attack function shows its idle
    // instead of failing.
    if (def.attack) return def.attack(def, req);
    return idleMotion(def, req);
}

// The whole Anim is rebuilt for each frame and nothing is kept between calls, so frames can be
// painted in any order. The frame number must be on the same scale as req.first and req.last.
Surface paintFighterFrame(const FighterDef& def, const MoveRequest& req, int frame) {
    Surface s = newSurface(def.frameW, def.frameH);
    Context c = newContext(s.get());
    Anim a = motionFor(def, req);
    drawFighter(c.get(), def.look, a, frame, def.ground);
    return s;
}

// Numbers other than 2 and 3 give the first hero. The definitions are built once, on the first
// call, and the returned reference stays valid until the program ends.
const FighterDef& heroDef(int hero) {
    static const FighterDef h1 = makeTaluve(), h2 = makeYul(), h3 = makeDurno();
    return hero == 2 ? h2 : hero == 3 ? h3 : h1;
}

const FighterDef& enemyDef(int kind) {
    static const std::vector<FighterDef> kinds = [] {
        std::vector<FighterDef> v;
        for (int k = 1; k <= 9; ++k)
            v.push_back(makeEnemy(k));
        return v;
    }();
    // Kinds count from 1 and the vector from 0: kind 9 reads index 8, while 0 or 12 falls back to
    // the first kind.
    return kinds[(kind >= 1 && kind <= 9) ? kind - 1 : 0];
}

} // namespace resgen
