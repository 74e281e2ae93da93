// Hero 2, Yul (sheet names also "bolvanto"), the "Soldier fighter": a helmeted
// spearman in a teal tunic with steel shoulder plates; electric blue energy in
// his specials. His reach is the spear: every hit frame shows the point at full
// length, thrusts, sweeps and overhead smashes, except the first normal
// attack's wind-up, which draws the spear back for the thrust.
#include "Fighters.h"

#include <cmath>

namespace resgen {

namespace {

Pose guardPose() {
    return PB(Pose{}).hip(0, 44).lean(0.1).hn(12, -7).prop(0.14).fn(10, 4).ff(-10, 4).tf(-0.1);
}

Pose thrust(const Pose& g, double height) {
    return PB(g)
        .hip(5, 43)
        .lean(0.26)
        .hn(27, -2 + height)
        .prop(0.02 + height * 0.02)
        .fn(15, 4)
        .ff(-9, 4)
        .tf(-0.4)
        .lead(Lead::PropTip);
}
// The first normal attack's three frames. Wind-up: his weight rocks back onto
// the rear foot and both hands draw the spear back past his hip, the point
// level and ready, the front foot lifting to step in.
Pose jabWindUp(const Pose& g) {
    return PB(g)
        .hip(-4, 44)
        .lean(-0.06)
        .head(0.08)
        .hn(-9, -9)
        .prop(0.1)
        .fn(11, 6)
        .tn(0.35)
        .ff(-11, 4)
        .tf(-0.05)
        .lead(Lead::PropTip);
}
// Strike: he steps in and drives the spear out at full length, a streak behind the point.
Pose jabStrike(const Pose& g) {
    return PB(thrust(g, 0)).hip(7, 42).lean(0.34).hn(30, -1).prop(0.0).fn(18, 4).ff(-10, 4).fx(0, 0, 0.7, 0);
}
// Follow-through: his weight carries on over the front foot, the rear foot
// dragged after it, the point still out and dipping.
Pose jabFollow(const Pose& g) {
    return PB(thrust(g, 0))
        .hip(10, 41)
        .lean(0.44)
        .head(-0.05)
        .hn(30, -5)
        .prop(-0.1)
        .fn(20, 4)
        .ff(-5, 4)
        .tf(-0.7)
        .fx(0, 0, 0.2, 0);
}
Pose pullBack(const Pose& g) {
    return PB(g).hip(-3, 44).lean(0.02).hn(-2, -8).prop(0.1).lead(Lead::PropTip);
}
// A cut at full reach: the arms out, the spear at `angle` (radians above level).
// Every slash is a hit frame, so the angles used stay low enough to read as the
// blow landing, not as the spear raised for it.
Pose slash(const Pose& g, double angle) {
    return PB(g)
        .hip(5, 43)
        .lean(0.24)
        .hn(26, 1 + angle * 9)
        .prop(angle)
        .fn(15, 4)
        .ff(-9, 4)
        .lead(Lead::PropTip);
}
Pose overhead(const Pose& g) {
    return PB(g).hip(-2, 45).lean(-0.1).hn(6, 16).prop(2.3).lead(Lead::PropTip);
}
Pose smash(const Pose& g) {
    return PB(g).hip(5, 41).lean(0.35).hn(24, -4).prop(-0.22).fn(15, 4).ff(-10, 4).lead(Lead::PropTip);
}
Pose low(const Pose& g) {
    return PB(g).hip(3, 36).lean(0.4).hn(22, -12).prop(-0.3).fn(16, 4).ff(-12, 4).lead(Lead::PropTip);
}
Pose twirl(const Pose& g, double angle) {
    return PB(g).hip(0, 45).lean(0.05).hn(16 * std::cos(angle * 0.5) + 6, 5).prop(angle).lead(Lead::PropTip);
}

Anim attack(const FighterDef& def, const MoveRequest& r) {
    const Pose g = def.stance.guard;
    const double f = r.first;
    switch (r.move) {
    case Move::Attack1: // frames 1-3: wind-up, the thrust, the follow-through
        return keyed({{f, jabWindUp(g)}, {f + 1, jabStrike(g)}, {f + 2, jabFollow(g)}});
    case Move::Attack2: // frames 4-6: a sweep from high to low, every frame at full reach
        return keyed({{f, slash(g, 0.34)}, {f + 1, slash(g, 0.0)}, {f + 2, slash(g, -0.42)}});
    case Move::Attack3: // frames 8-15: thrust, spin up, smash 11-13, final thrust 15
        return keyed({{f, thrust(g, 2)},
                      {f + 1, pullBack(g)},
                      {f + 2, overhead(g)},
                      {f + 3, slash(g, 0.34)},
                      {f + 4, smash(g)},
                      {f + 5, low(g)},
                      {f + 6, pullBack(g)},
                      {f + 7, thrust(g, 0)}});
    case Move::Attack4: { // frames 00-11: wind-up, two thrusts, a spinning sweep 5-8, recover
        return keyed({{f, pullBack(g)},
                      {f + 1, PB(pullBack(g)).hn(-6, -6).prop(0.3)},
                      {f + 2, thrust(g, 2)},
                      {f + 3, thrust(g, -2)},
                      {f + 4, twirl(g, 1.6)},
                      {f + 5, slash(g, 0.32)},
                      {f + 6, slash(g, -0.1)},
                      {f + 7, PB(low(g)).lead(Lead::PropTip)},
                      {f + 8, slash(g, 0.25)},
                      {f + 9, twirl(g, 0.9)},
                      {f + 10, blend(twirl(g, 0.5), g, 0.5)},
                      {r.last, g}});
    }
    case Move::Special1: { // lightning charge: five thrusts at full reach, then a held pose
        std::vector<std::pair<double, Pose>> k;
        for (int i = 0; i < 5; ++i)
            k.push_back({f + i, PB(lit(thrust(g, (i % 2 ? 3 : -2)), 1, 1, 0.8, 0.5)).ghost(0.8)});
        k.push_back({f + 6, PB(lit(thrust(g, 0), 0.8, 0.8, 0, 0)).hip(8, 42)});
        k.push_back({f + 9, lit(pullBack(g), 0.4, 0.4, 0, 0)});
        k.push_back({r.last, g});
        return keyed(k);
    }
    case Move::Special2: { // spear whirl before him, then the spear driven down (the bolt strikes ahead)
        std::vector<std::pair<double, Pose>> k;
        for (int i = 0; i < 8; ++i) {
            Pose p = (i % 2 == 0) ? slash(g, 0.36 - i * 0.11) : thrust(g, (i % 4) - 2);
            k.push_back({f + i, lit(p, 1, 1, 1, i % 2 ? 0.5 : 0)});
        }
        k.push_back({r.last, PB(lit(smash(g), 1, 1, 0, 1)).hn(22, -12).prop(-0.7)});
        return keyed(k);
    }
    case Move::Special3: { // whirlwind: three turns of the spear with a hop
        std::vector<std::pair<double, Pose>> k = {{f, lit(pullBack(g), 0.6, 0.5, 0, 0)}};
        double n = r.last - r.first;
        for (int i = 1; i <= static_cast<int>(n); ++i) {
            double a = i * 1.45;
            Pose p = twirl(g, a);
            // A small hop; the hand drops while the spear points up, so the tip stays in the frame.
            p.hip.y += 3 * std::sin(i * 0.45);
            p.handNear = {18 * std::cos(a * 0.5) + 8, -1 - 8 * std::sin(a)};
            k.push_back({f + i, PB(lit(p, 1, 1, 1, 0)).lead(Lead::PropTip)});
        }
        k.back().second = lit(thrust(g, 0), 0.6, 0.8, 0.4, 0.8);
        return keyed(k);
    }
    case Move::Special4: { // meteor lunge: low, fast, every frame a thrust, after-images behind
        std::vector<std::pair<double, Pose>> k;
        for (int i = 0; i <= r.last - r.first; ++i) {
            Pose p = PB(thrust(g, i % 2 ? 1 : -1)).hip(6, 40).lean(0.4);
            k.push_back({f + i, PB(lit(p, 1, 1, 1, i % 2 ? 0.7 : 0.3)).ghost(1)});
        }
        return keyed(k);
    }
    default:
        return idleMotion(def, r);
    }
}

} // namespace

FighterDef makeYul() {
    FighterDef d;
    Look& L = d.look;
    L.scale = 0.84;
    L.outline = 1.1;
    L.chestW = 21;
    L.waistW = 15;
    L.hipW = 16;
    L.armW = 7.5;
    L.skin = hex(0xdca079);
    L.hair = hex(0x3a2418);
    L.top = hex(0x2d7a8c);
    L.sleeve = hex(0x2d7a8c);
    L.cuff = hex(0x6b4a2e);
    L.hand = hex(0x6b4a2e);
    L.pants = hex(0x3a3f55);
    L.boots = hex(0x4a2f1e);
    L.belt = hex(0x6b4a2e);
    L.accent = hex(0xd8322e);
    L.propColour = hex(0xc3ced9);
    L.glowColour = hex(0x74d4ff);
    L.head = Head::Helmet;
    L.prop = Prop::Spear;
    L.propLen = 64;
    L.twoHanded = true;
    L.gripGap = 13;
    L.pads = true;
    L.emblem = true;
    d.stance.guard = guardPose();
    d.stance.bob = 0.9;
    d.stance.armSwing = 2;
    // Lying, the spear rests along him tilted up a little, its head clear of the floor.
    d.stance.lieProp = 0.1;
    // A little wider than the other heroes: the spear is his reach.
    heroFrame(d, 176);
    d.attack = attack;
    return d;
}

} // namespace resgen
