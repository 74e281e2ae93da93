// Hero 3, Durno (sheet names also "quelra"), the "Girl fighter": a quick kicker
// in a pink fighting dress with gold trim, violet leggings and a long ponytail;
// pink energy in her specials. Long legs give her the longest normal reach.
#include "Fighters.h"

#include <cmath>

namespace resgen {

namespace {

// Foot positions are set apart from the hip while the hands follow the shoulders, so raising the
// hip alone does not lift the feet. The other poses start as copies of this one and keep whatever
// they do not set.
Pose guardPose() {
    return PB(Pose{}).hip(0, 45).lean(0.06).hn(9, 10).hf(12, 6).fn(8, 4).ff(-9, 4).tf(-0.25);
}

// From hip (-4, 47) to foot (37, 42) is about 41.3 units, inside the 46 of thigh plus shin.
Pose snapKick(const Pose& g) {
    return PB(g).hip(-4, 47).lean(-0.25).fn(37, 42).tn(0.2).ff(-6, 4).hn(4, 10).hf(2, 4).lead(Lead::FootNear);
}
Pose highKick(const Pose& g) {
    return PB(g).hip(-6, 47).lean(-0.5).fn(31, 64).tn(0.3).ff(-7, 4).hn(0, 8).hf(-6, 0).lead(Lead::FootNear);
}
Pose roundhouse(const Pose& g) {
    return PB(g).hip(-5, 47).lean(-0.4).fn(37, 52).tn(0.35).ff(-7, 4).hn(2, 10).hf(-4, 2).lead(
        Lead::FootNear);
}
// The far leg kicks here, so the lead moves to FootFar; otherwise the glow and trail would follow
// the wrong foot.
Pose backKick(const Pose& g) {
    return PB(g).hip(-3, 46).lean(-0.3).ff(38, 44).tf(0.1).fn(-4, 4).hn(-4, 6).hf(6, 8).lead(Lead::FootFar);
}
Pose palm(const Pose& g) {
    return PB(g).hip(4, 43).lean(0.26).hn(30, 5).hf(6, 8).fn(13, 4).lead(Lead::HandNear);
}
// Sets no lead and moves neither the hands nor the far foot, so those stay as in the guard.
Pose chamber(const Pose& g) {
    return PB(g).hip(-2, 46).lean(0.0).fn(10, 26).tn(-0.3);
}
Pose sweep(const Pose& g) {
    return PB(g).hip(-2, 20).lean(0.55).fn(38, 6).tn(0.2).ff(-4, 4).hn(10, -22).hf(6, -22).lead(
        Lead::FootNear);
}
// The far foot is raised to 40 as well, or she would seem to stand on it during the leap.
Pose flyingKick(const Pose& g) {
    return PB(g).hip(4, 58).lean(-0.35).fn(37, 50).tn(0.2).ff(-2, 40).hn(4, 10).hf(-6, 6).lead(
        Lead::FootNear);
}
Pose axeUp(const Pose& g) {
    return PB(g).hip(-4, 47).lean(-0.45).fn(22, 68).tn(0.3).lead(Lead::FootNear);
}
Pose axeDown(const Pose& g) {
    return PB(g).hip(3, 46).lean(0.05).fn(36, 30).tn(-0.2).lead(Lead::FootNear);
}
Pose crouch(const Pose& g) {
    return PB(g).hip(-1, 36).lean(0.3).fn(11, 4).ff(-11, 4);
}
Pose twoPalms(const Pose& g) {
    return PB(g).hip(2, 42).lean(0.2).hn(28, 4).hf(29, 7).fn(13, 4).ff(-12, 4).lead(Lead::HandNear);
}

// Keys are absolute frame numbers counted from r.first, so a request starting at 5 has its second
// key at 6.
Anim attack(const FighterDef& def, const MoveRequest& r) {
    const Pose g = def.stance.guard;
    const double f = r.first;
    switch (r.move) {
    case Move::Attack1: // frames 1-4: chamber, snap kick 2-3, palm 4
        return keyed({{f, chamber(g)}, {f + 1, snapKick(g)}, {f + 2, highKick(g)}, {f + 3, palm(g)}});
    case Move::Attack2: // frames 5-8: step, roundhouse 6, back kick 7, roundhouse 8
        return keyed({{f, chamber(g)}, {f + 1, roundhouse(g)}, {f + 2, backKick(g)}, {f + 3, snapKick(g)}});
    case Move::Attack3: // frames 9-14: crouch, rising kick 10, flying kick 11, axe kick 12, sweep 13
        // The closing key sits on r.last, which must come after f + 4 to keep the keys in order;
        // for frames 9-14 they fall on each frame.
        return keyed({{f, crouch(g)},
                      {f + 1, highKick(g)},
                      {f + 2, flyingKick(g)},
                      {f + 3, axeDown(g)},
                      {f + 4, sweep(g)},
                      {r.last, blend(crouch(g), g, 0.5)}});
    case Move::Special1: { // hurricane kick: turning in the air, a leg out on every hit
        std::vector<std::pair<double, Pose>> k = {{f, lit(crouch(g), 0.7, 0.5, 0, 0)}};
        for (int i = 1; i <= r.last - r.first; ++i) {
            Pose p = (i % 2) ? flyingKick(g) : PB(backKick(g)).hip(0, 56).ff(36, 48);
            // This overrides the height from either pose: odd steps get 56, even steps 54, a
            // slight bob in the air.
            p.hip.y = 54 + 2 * (i % 2);
            k.push_back({f + i, PB(lit(p, 1, 1, 1, 0.5)).ghost(0.6)});
        }
        return keyed(k);
    }
    // lit sets only aura, glow, trail and burst, so ghost and the lower hip are added around its
    // result.
    case Move::Special2: { // flash slide: low, fast, after-images
        return keyed({{f, PB(lit(sweep(g), 1, 1, 1, 0.4)).ghost(1)},
                      {f + 1, PB(lit(sweep(g), 1, 1, 1, 0.8)).ghost(1).hip(0, 18)},
                      {f + 2, PB(lit(snapKick(g), 1, 1, 1, 0.6)).ghost(1)},
                      {r.last, PB(lit(roundhouse(g), 1, 1, 0.8, 0.8)).ghost(0.8)}});
    }
    case Move::Special3: { // spirit palm: a burst of pink force
        return keyed({{f, lit(crouch(g), 0.8, 0.8, 0, 0)},
                      {f + 1, lit(twoPalms(g), 1, 1, 0, 1)},
                      {f + 2, PB(lit(twoPalms(g), 1, 1, 0, 0.7)).beam(22)},
                      {r.last, PB(lit(palm(g), 1, 1, 0.6, 0.9)).beam(14)}});
    }
    // The fixed keys run to f + 8, so r.last has to be at least f + 9 for the closing crouch to
    // follow them.
    case Move::Special4: { // lotus storm: she rises turning, then strikes down on 7-9
        std::vector<std::pair<double, Pose>> k = {{f, lit(crouch(g), 0.6, 0.4, 0, 0)}};
        for (int i = 1; i <= 5; ++i) {
            Pose p = (i % 2) ? highKick(g) : roundhouse(g);
            // The climb goes from 50 at i = 1 to 58 at i = 5, while shock grows from 16 to 40; the
            // next key holds the hip at 58 before the drop to 50.
            p.hip.y = 48 + i * 2;
            k.push_back({f + i, PB(lit(p, 1, 0.8, 0.8, 0)).shock(10 + i * 6)});
        }
        k.push_back({f + 6, PB(lit(axeUp(g), 1, 1, 1, 0.6)).hip(-2, 58)});
        k.push_back({f + 7, PB(lit(axeDown(g), 1, 1, 1, 1)).hip(2, 50).shock(40)});
        k.push_back({f + 8, PB(lit(twoPalms(g), 1, 1, 0, 1)).beam(30).shock(48)});
        k.push_back({r.last, lit(crouch(g), 0.6, 0.5, 0, 0)});
        return keyed(k);
    }
    // Attack4 has no case here, so it plays the idle motion.
    default:
        return idleMotion(def, r);
    }
}

} // namespace

FighterDef makeDurno() {
    FighterDef d;
    Look& L = d.look;
    L.scale = 0.8;
    L.outline = 1.05;
    L.headR = 9.9;
    L.torso = 27;
    L.thigh = 24;
    L.shin = 22;
    L.chestW = 16.5;
    L.waistW = 11;
    L.hipW = 14.5;
    L.armW = 5.6;
    L.foreW = 5.0;
    L.handR = 3.3;
    L.thighW = 9;
    L.shinW = 6.6;
    L.footLen = 10;
    L.skin = hex(0xf7cfae);
    L.hair = hex(0x3b1f2e);
    L.top = hex(0xe23d82);
    L.sleeve = hex(0xe23d82);
    // Copies the skin colour, so it must come after L.skin is set.
    L.cuff = L.skin;
    L.hand = L.skin;
    L.pants = hex(0x40306a);
    L.boots = hex(0xf3eef7);
    L.belt = hex(0xffc928);
    L.accent = hex(0xffc928);
    L.glowColour = hex(0xff74d6);
    L.head = Head::Ponytail;
    L.sash = true;
    d.stance.guard = guardPose();
    d.stance.bob = 1.2;
    // Gives a 160 x 144 frame with the ground point at (80, 105).
    heroFrame(d, 160);
    // run and knockDown stay null, which selects the shared motions.
    d.attack = attack;
    return d;
}

} // namespace resgen
