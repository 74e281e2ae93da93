// Hero 1, Taluve, the "White fighter": a bare-handed karate fighter in a white
// jacket with a black sash and a red headband; golden energy in his specials.
// Normal attacks: jab and cross, a one-two, and a kick chain whose frames 9..12
// (every one a blow at full reach) also make the fast fourth attack.
#include "Fighters.h"

#include <cmath>

namespace resgen {

namespace {

Pose guardPose() {
    return PB(Pose{}).hip(0, 44).lean(0.1).hn(10, 7).hf(13, 3).fn(9, 4).ff(-9, 4).tf(-0.15);
}

// The blows, each at full reach.
Pose jab(const Pose& g) {
    return PB(g).hip(3, 44).lean(0.2).hn(29, 4).hf(10, 4).fn(12, 4).lead(Lead::HandNear);
}
Pose cross(const Pose& g) {
    return PB(g).hip(5, 43).lean(0.3).hf(30, 5).hn(6, 7).fn(13, 4).ff(-8, 4).tf(-0.5).lead(Lead::HandFar);
}
Pose hook(const Pose& g) {
    return PB(g).hip(3, 44).lean(0.24).hn(24, 9).hf(8, 5).lead(Lead::HandNear);
}
Pose uppercut(const Pose& g) {
    return PB(g).hip(3, 47).lean(-0.06).hn(13, 27).hf(8, 3).fn(11, 4).lead(Lead::HandNear);
}
Pose chamber(const Pose& g) {
    return PB(g).hip(-2, 45).lean(-0.02).fn(9, 24).tn(-0.3).hn(8, 9).hf(10, 4);
}
Pose frontKick(const Pose& g) {
    return PB(g).hip(-3, 46).lean(-0.2).fn(34, 38).tn(0.15).ff(-6, 4).hn(6, 9).hf(3, 4).lead(Lead::FootNear);
}
Pose highKick(const Pose& g) {
    return PB(g).hip(-6, 46).lean(-0.45).fn(29, 60).tn(0.2).ff(-7, 4).hn(2, 8).hf(-4, 0).lead(Lead::FootNear);
}
Pose backKick(const Pose& g) {
    return PB(g).hip(-2, 45).lean(-0.28).ff(36, 40).tf(0.1).fn(-4, 4).hn(-2, 4).hf(8, 8).lead(Lead::FootFar);
}
Pose roundhouse(const Pose& g) {
    return PB(g).hip(-4, 46).lean(-0.34).fn(35, 50).tn(0.3).ff(-6, 4).hn(4, 10).hf(-2, 2).lead(
        Lead::FootNear);
}
Pose knee(const Pose& g) {
    return PB(g).hip(2, 46).lean(0.1).fn(12, 30).tn(-0.6).hn(16, 10).hf(18, 8).lead(Lead::FootNear);
}
Pose crouch(const Pose& g) {
    return PB(g).hip(-2, 37).lean(0.3).fn(11, 4).ff(-11, 4).hn(-4, -6).hf(-2, -8);
}
Pose palms(const Pose& g) {
    return PB(g).hip(-2, 42).lean(0.16).hn(26, 3).hf(27, 5).fn(12, 4).ff(-12, 4).lead(Lead::HandNear);
}

Anim attack(const FighterDef& def, const MoveRequest& r) {
    const Pose g = def.stance.guard;
    const double f = r.first;
    switch (r.move) {
    case Move::Attack1: // frames 1-2: jab, cross
        return keyed({{f, jab(g)}, {f + 1, cross(g)}});
    case Move::Attack2: // frames 3-5: hook, cross, recover
        return keyed({{f, hook(g)}, {f + 1, cross(g)}, {f + 2, blend(cross(g), g, 0.6)}});
    case Move::Attack3: // frames 6-12: chamber, front kick 8, high kick 9, back kick 10, roundhouse 11-12
        return keyed({{f, chamber(g)},
                      {f + 1, blend(chamber(g), frontKick(g), 0.4)},
                      {f + 2, frontKick(g)},
                      {f + 3, highKick(g)},
                      {f + 4, backKick(g)},
                      {f + 5, blend(roundhouse(g), highKick(g), 0.2)},
                      {f + 6, roundhouse(g)}});
    case Move::Special1: { // rushing golden flurry, then a rising finisher
        std::vector<std::pair<double, Pose>> k = {{f, lit(crouch(g), 0.7, 0.6, 0, 0)}};
        for (int i = 0; i < 8; ++i) {
            Pose b = (i % 2 == 0) ? jab(g) : cross(g);
            b.hip.y += (i % 3) - 1;
            b.handNear.y += (i % 2 == 0) ? (i % 4 == 0 ? 3 : -3) : 0;
            k.push_back({f + 1 + i, PB(lit(b, 1, 1, 1, 0.55)).ghost(0.7)});
        }
        k.push_back({f + 9, lit(crouch(g), 0.9, 0.8, 0, 0)});
        k.push_back({f + 10, PB(lit(uppercut(g), 1, 1, 1, 1)).hip(4, 52)});
        k.push_back({f + 12, PB(lit(uppercut(g), 0.8, 0.9, 0.6, 0.3)).hip(4, 55)});
        k.push_back({f + 15, lit(crouch(g), 0.4, 0.3, 0, 0)});
        k.push_back({r.last, g});
        return keyed(k);
    }
    case Move::Special2: { // rising dragon uppercut with a mid-air spin
        Pose up = lit(uppercut(g), 1, 1, 1, 0.8);
        return keyed({{f, lit(crouch(g), 0.6, 0.5, 0, 0)},
                      {f + 1, PB(lit(crouch(g), 0.9, 1, 0, 0)).hip(-3, 34)},
                      {f + 2, PB(up).hip(3, 50)},
                      {f + 3, PB(up).hip(3, 56).fx(1, 1, 1, 0)},
                      {f + 4, PB(up).hip(2, 58).spin(-0.6)},
                      {f + 5, PB(lit(highKick(g), 1, 1, 1, 0.8)).hip(0, 58).spin(-1.2)},
                      {f + 6, PB(up).hip(2, 54).spin(-0.2)},
                      {r.last, PB(lit(uppercut(g), 0.6, 0.6, 0.5, 0.6)).hip(3, 48)}});
    }
    case Move::Special3: { // gathering and releasing a golden beam that grows
        std::vector<std::pair<double, Pose>> k;
        Pose charge =
            PB(g).hip(-4, 41).lean(-0.05).hn(-8, -6).hf(-6, -7).fn(12, 4).ff(-12, 4).lead(Lead::HandNear);
        k.push_back({f, lit(charge, 0.2, 0.3, 0, 0)});
        k.push_back({f + 3, lit(charge, 1, 1, 0, 0)});
        k.push_back({f + 4, PB(lit(palms(g), 1, 1, 0, 0.8)).beam(8)});
        for (int i = 5; i <= 12; ++i)
            k.push_back(
                {f + i, PB(lit(palms(g), 1, 1, 0, 0)).beam(10 + (i - 4) * 4.8).hip(-2 - (i - 4) * 0.3, 42)});
        k.push_back({r.last, PB(lit(palms(g), 0.5, 0.6, 0, 0)).beam(24)});
        return keyed(k);
    }
    case Move::Special4: { // a long golden combo: a blow at full reach on every hit frame
        const std::vector<Pose (*)(const Pose&)> blows = {jab,      cross, frontKick, hook,    roundhouse,
                                                          uppercut, knee,  backKick,  highKick};
        std::vector<std::pair<double, Pose>> k = {{f, lit(crouch(g), 0.8, 0.6, 0, 0)}};
        double prev = f;
        for (size_t i = 0; i < r.hits.size(); ++i) {
            double h = r.hits[i];
            if (h < r.first || h > r.last || h <= prev) continue;
            if (h - prev >= 2) {
                Pose c = (i % 3 == 2) ? chamber(g) : g;
                k.push_back({h - 1, lit(c, 0.85, 0.7, 0, 0)});
            }
            Pose b = (h == r.last) ? PB(lit(palms(g), 1, 1, 0, 1)).beam(36)
                                   : PB(lit(blows[i % blows.size()](g), 1, 1, 0.9, 0.55)).ghost(0.5);
            k.push_back({h, b});
            prev = h;
        }
        return keyed(k);
    }
    default:
        return idleMotion(def, r);
    }
}

} // namespace

FighterDef makeTaluve() {
    FighterDef d;
    Look& L = d.look;
    L.scale = 0.82;
    L.outline = 1.1;
    L.headR = 9.6;
    L.chestW = 19.5;
    L.skin = hex(0xf2bd8d);
    L.hair = hex(0x2b1a14);
    L.top = hex(0xf5f2ea);
    L.sleeve = hex(0xf5f2ea);
    L.cuff = L.skin;
    L.hand = hex(0xf7f4ee);
    L.pants = hex(0xefebe2);
    L.boots = L.skin;
    L.belt = hex(0x1d1a1f);
    L.accent = hex(0xd9262b);
    L.glowColour = hex(0xffd34d);
    L.head = Head::Headband;
    L.sash = true;
    L.lapel = true;
    d.stance.guard = guardPose();
    d.stance.bob = 1.1;
    d.stance.stride = 11;
    // The hero is drawn 2.5 times larger and his shadow lies 83.2 units below the
    // body's centre: the feet stand 33 pixels below the frame's centre.
    heroFrame(d, 160);
    d.attack = attack;
    return d;
}

} // namespace resgen
