// Enemies: the nine enemy kinds, told apart by build, colour, head and weapon,
// and their one attack each. Kinds, from the first stage to the last:
//   1 street thug (green vest, big fists)      2 knife punk (thin, purple, green crest)
//   3 gunner (short, orange vest, blaster)     4 brawler (fat, red vest, bald and bearded)
//   5 ninja (navy, sword)                      6 knight (steel armour, mace and shield)
//   7 fire shaman (orange robe, hood, staff)   8 wolf beast (hunched, fur, claws, tail)
//   9 ogre chief (the biggest: green, horns, spiked club)
// Enemies are drawn unscaled. Their shadow is placed by the game at (240, 128)
// inside the body picture, so the frames are 480 wide with the feet at the
// centre, 128 pixels above the bottom edge, whichever way the enemy faces.
#include "Fighters.h"

#include <algorithm>
#include <cmath>

namespace resgen {

namespace {

// Key poses of one kind's attack: wind-up and blow of its first strike, and of
// its second strike where its hit frames have a gap.
struct AttackPoses {
    Pose windup;           // drawing back before the first blow
    Pose strike;           // the first blow at full reach
    Pose strike2;          // variation of the first blow (the hit frames that follow it)
    Pose windup2;          // drawing back before the late blow
    Pose late;             // the late blow at full reach (kinds with a gap in their hit frames)
    Pose late2;            // follow-through of the late blow (hit frames right after it)
    bool hasLate2 = false; // late2 is set; otherwise the late blow is held
    // The wind-up is reached within three frames and then held, rising a little,
    // until the blow: for a weapon that would cross the face on a slow raise.
    bool quickWindup = false;
    // With a quick wind-up, the poses of the frames between the guard and the
    // wind-up (one a frame, at most two): the weapon taken the low way round,
    // down past the hip and up behind the back, instead of up before the face.
    // Their weapon angles count on from the guard's the same way round, so they
    // end a full turn below the wind-up's.
    std::vector<Pose> raise;
};

AttackPoses posesFor(int kind, const Pose& g) {
    AttackPoses a;
    switch (kind) {
    case 1: // haymaker
        a.windup = PB(g).hip(-3, 44).lean(-0.05).hn(-12, 2).hf(14, 4);
        a.strike = PB(g).hip(5, 43).lean(0.32).hn(30, 6).hf(6, 2).fn(14, 4).lead(Lead::HandNear);
        a.strike2 = PB(a.strike).hip(6, 43).hn(30, 4);
        break;
    case 2: // knife lunge
        a.windup = PB(g).hip(-4, 38).lean(0.3).hn(-4, -6).fn(11, 4).ff(-11, 4);
        a.strike = PB(g).hip(8, 38).lean(0.5).hn(30, -2).prop(0.02).fn(22, 4).ff(-12, 4).tf(-0.5).lead(
            Lead::PropTip);
        a.strike2 = PB(a.strike).hn(30, 2).prop(0.1);
        break;
    case 3: // hip shot: the muzzle sits 0.12 w ahead and 0.08 h below the body centre
        a.windup = PB(g).hn(10, -20).prop(-0.45);
        a.strike = PB(g).hip(-2, 44).lean(-0.04).hn(19, -23).prop(0.0).fx(0, 1, 0, 0.9).lead(Lead::PropTip);
        a.strike2 = PB(a.strike).hip(-3, 44).lean(-0.1).prop(0.08).fx(0, 0.8, 0, 0.5);
        break;
    case 4: // double-fist smash, then a belly bump with a two-handed shove
        a.windup = PB(g).hip(-3, 45).lean(-0.2).hn(4, 30).hf(6, 30);
        a.strike = PB(g).hip(6, 40).lean(0.5).hn(26, -4).hf(26, -2).fn(14, 4).lead(Lead::HandNear);
        a.strike2 = PB(a.strike).hn(26, -8).hf(25, -6);
        // The bump: hunched over with both palms drawn in to the chest, then the
        // belly thrown forward behind a two-handed shove at full reach.
        a.windup2 = PB(g).hip(-7, 43).lean(0.22).hn(2, 4).hf(0, 6);
        a.late = PB(g)
                     .hip(12, 42)
                     .lean(-0.12)
                     .hn(30, 6)
                     .hf(29, 9)
                     .fn(22, 4)
                     .ff(-8, 4)
                     .fx(0, 0, 0.6, 0.9)
                     .lead(Lead::HandNear);
        break;
    case 5: // sword slash, then a lunging thrust
        a.windup = PB(g).hip(-3, 44).lean(-0.05).hn(-4, 14).prop(2.0);
        a.strike =
            PB(g).hip(6, 42).lean(0.3).hn(28, 2).prop(-0.1).fn(16, 4).fx(0, 0, 0.8, 0).lead(Lead::PropTip);
        a.strike2 = PB(a.strike).hn(27, -4).prop(-0.45);
        a.windup2 = PB(g).hip(-2, 44).hn(6, 18).prop(1.2);
        a.late = PB(g).hip(10, 40).lean(0.42).hn(30, 4).prop(0.0).fn(22, 4).ff(-12, 4).lead(Lead::PropTip);
        break;
    case 6: // mace smash, then a shield bash (the shield stays before the body throughout:
            // lowered under the swinging arm, drawn in before the bash)
        a.windup = PB(g).hip(-2, 44).lean(-0.08).hn(0, 22).prop(1.8);
        a.strike = PB(g).hip(5, 42).lean(0.3).hn(24, 0).hf(15, -9).prop(-0.3).fn(14, 4).lead(Lead::PropTip);
        a.strike2 = PB(a.strike).prop(-0.5).hn(23, -4);
        a.windup2 = PB(g).hip(-3, 44).lean(-0.1).hf(13, 2).hn(2, 8).prop(1.3);
        a.late = PB(g).hip(8, 42).lean(0.36).hf(28, 6).hn(4, 6).prop(1.2).fn(18, 4).lead(Lead::HandFar);
        break;
    case 7: // staff jab that calls up the flames ahead of him, then a fire cast. His body
            // glows while the flames burn (their sheet starts with the attack and burns
            // out by about frame 18) and is dark again before the cast.
        a.windup = PB(g).hip(-3, 44).hn(-2, 0).prop(0.6).fx(0.5, 0, 0, 0);
        a.strike = PB(g).hip(5, 43).lean(0.25).hn(26, 0).prop(0.05).fx(0.9, 1, 0, 0.5).lead(Lead::PropTip);
        a.strike2 = PB(a.strike).hn(27, 2);
        a.windup2 = PB(g).hip(-2, 45).lean(-0.15).hn(10, 18).prop(1.3).fx(0, 1, 0, 0).lead(Lead::PropTip);
        a.late = PB(g).hip(4, 43).lean(0.2).hn(28, 8).prop(0.35).fx(0, 1, 0, 1).lead(Lead::PropTip);
        break;
    case 8: // leaping claw swipe, then the other paw
        a.windup = PB(g).hip(-4, 32).lean(0.6).hn(-4, -10).hf(-2, -10);
        // The swipe lands in mid-leap (both feet off the ground), the follow-through on landing.
        a.strike = PB(g)
                       .hip(12, 50)
                       .lean(0.32)
                       .hn(30, 10)
                       .prop(0.35)
                       .fn(20, 11)
                       .ff(-4, 13)
                       .tn(0.2)
                       .tf(-0.6)
                       .fx(0, 0, 0.8, 0)
                       .lead(Lead::PropTip);
        a.strike2 = PB(a.strike).hip(12, 42).hn(30, 2).prop(-0.2).fn(22, 4).ff(-4, 4).tn(0).tf(-0.3);
        a.windup2 = PB(g).hip(4, 40).lean(0.3).hn(-6, 4).hf(-8, 8);
        a.late = PB(g).hip(8, 40).lean(0.4).hf(31, 0).hn(-6, -6).lead(Lead::HandFar);
        break;
    default: // 9: overhead club slam with a quake, then a sweeping swing
        // The wind-up takes the club back over his shoulder, clear of his face: he
        // swings it down past his hip, back behind him and up over his shoulder.
        a.windup = PB(g).hip(-4, 40).lean(-0.2).hn(-17, 0).prop(2.0);
        a.quickWindup = true;
        a.raise = {PB(g).hip(-2, 40).lean(0.16).hn(4, -22).prop(-1.75),
                   PB(g).hip(-4, 40).lean(-0.06).hn(-16, -12).prop(-3.2)};
        // The slam drives the club head down onto the ground ahead of him.
        a.strike =
            PB(g).hip(2, 37).lean(0.44).hn(20, -16).prop(-1.1).shock(46).fx(0, 0, 0, 1).lead(Lead::PropTip);
        a.strike2 = PB(g).hip(4, 40).lean(0.3).hn(26, 2).prop(0.0).fx(0, 0, 1, 0).lead(Lead::PropTip);
        // The sweep: the club dragged back low behind him, its head near the ground,
        // then swung forward underhand and up to sweep level at chest height, so it
        // stays below his hands, well under his face, all the way.
        a.windup2 = PB(g).hip(-3, 39).lean(0.16).hn(-14, -20).prop(-2.5);
        a.late = PB(g).hip(2, 40).lean(0.28).hn(21, 0).prop(-0.05).fx(0, 0, 1, 0.4).lead(Lead::PropTip);
        a.late2 = PB(a.late).hip(3, 40).lean(0.32).hn(23, -3).prop(-0.3).fx(0, 0, 1, 0.25);
        a.hasLate2 = true;
        break;
    }
    return a;
}

int kindOf(const FighterDef& def);

Anim attack(const FighterDef& def, const MoveRequest& r) {
    if (r.move != Move::Attack1) return idleMotion(def, r);
    const Pose g = def.stance.guard;
    const AttackPoses a = posesFor(kindOf(def), g);
    // Hit frames: the first ones in a row (h0, h0+1, ...) and at most one late run.
    std::vector<int> hits = r.hits;
    const double f = r.first, l = r.last;
    std::vector<std::pair<double, Pose>> k = {{f, g}};
    int h0 = hits.empty() ? static_cast<int>(f + (l - f) / 2) : hits[0];
    // Half a frame before a blow the swing is three quarters through, without its
    // flash or quake yet: the frames before a hit show the swing, the hit shows the impact.
    auto approach = [](const Pose& from, const Pose& to) {
        Pose p = blend(from, to, 0.75);
        p.burst = p.shock = 0;
        return p;
    };
    if (a.quickWindup && h0 - 2.0 > f + 3) {
        for (size_t i = 0; i < a.raise.size() && i < 2; ++i)
            k.push_back({f + 1 + static_cast<double>(i), a.raise[i]});
        if (!a.raise.empty()) {
            // The low way round ends on the wind-up a full turn below it: the same
            // picture, from which the blow swings on from the wind-up's own angle.
            Pose turned = a.windup;
            turned.prop -= 2 * M_PI;
            k.push_back({f + 3, turned});
        }
        k.push_back({f + 3, a.windup});
        k.push_back(
            {h0 - 2.0, PB(a.windup).hip(a.windup.hip.x - 1, a.windup.hip.y - 1).prop(a.windup.prop + 0.12)});
    } else {
        k.push_back({std::max(f + 1, h0 - 2.0), a.windup});
    }
    if (h0 - 0.5 > k.back().first) k.push_back({h0 - 0.5, approach(k.back().second, a.strike)});
    k.push_back({static_cast<double>(h0), a.strike});
    int lastRun = h0;
    size_t i = 1;
    while (i < hits.size() && hits[i] == lastRun + 1) {
        k.push_back({static_cast<double>(hits[i]), a.strike2});
        lastRun = hits[i];
        ++i;
    }
    if (i < hits.size()) {
        int late = hits[i];
        double back = std::max(lastRun + 1.0, late - 3.0);
        k.push_back({back, a.windup2});
        if (late - 0.5 > back) k.push_back({late - 0.5, approach(a.windup2, a.late)});
        k.push_back({static_cast<double>(late), a.late});
        lastRun = late;
        for (++i; i < hits.size() && hits[i] == lastRun + 1; ++i) {
            k.push_back({static_cast<double>(hits[i]), a.hasLate2 ? a.late2 : a.late});
            lastRun = hits[i];
        }
    }
    if (lastRun < l) {
        // Settling back: the body eases towards the guard, the blow's effects die out fast.
        Pose settle = blend(k.back().second, g, 0.3);
        for (double* fx : {&settle.aura, &settle.glow, &settle.trail, &settle.burst, &settle.beam,
                           &settle.ghost, &settle.shock})
            *fx *= 0.3;
        // The last frame is always the guard, so the wait loop follows without a jump.
        const double at = std::min(l - 1, lastRun + 2.0);
        if (at > lastRun) k.push_back({at, settle});
    }
    if (k.back().first < l) k.push_back({l, g});
    // Half a frame after the last hit of a run the flash is nearly out and the quake
    // over, so they do not hang on the swing back.
    for (size_t j = 0; j + 1 < k.size(); ++j) {
        const double t = k[j].first;
        const bool hit =
            std::find(hits.begin(), hits.end(), static_cast<int>(t)) != hits.end() && t == std::floor(t);
        if (!hit || k[j + 1].first <= t + 0.5) continue;
        if (std::find(hits.begin(), hits.end(), static_cast<int>(t) + 1) != hits.end()) continue;
        Pose after = blend(k[j].second, k[j + 1].second, 0.25);
        after.burst *= 0.3;
        after.shock = 0;
        k.insert(k.begin() + static_cast<long>(j) + 1, {t + 0.5, after});
        ++j;
        // Where a long swing back follows, the weapon's trail is gone two frames after
        // the blow instead of fading all the way to the next wind-up.
        const double gone = t + 2;
        if (k[j].second.trail > 0 && k[j + 1].first > gone + 0.5) {
            Pose p = keyed(k).at(gone);
            p.trail = 0;
            k.insert(k.begin() + static_cast<long>(j) + 1, {gone, p});
            ++j;
        }
    }
    // A key without effects keeps the lead part of the key before it, so a fading
    // glow, trail or flash does not jump to another part halfway between them.
    for (size_t j = 1; j < k.size(); ++j) {
        const Pose& q = k[j].second;
        if (q.aura + q.glow + q.trail + q.burst + q.beam + q.ghost + q.shock <= 0)
            k[j].second.lead = k[j - 1].second.lead;
    }
    return keyed(k);
}

Look baseLook(double scale) {
    Look L;
    L.scale = scale;
    L.outline = 2.6;
    return L;
}

FighterDef define(int kind) {
    FighterDef d;
    Pose guard = PB(Pose{}).hip(0, 44).lean(0.12).hn(9, 5).hf(12, 2).fn(9, 4).ff(-9, 4);
    Look L;
    switch (kind) {
    case 1:
        L = baseLook(2.0);
        L.skin = hex(0xdb9a6b);
        L.hair = hex(0x1e1614);
        L.top = hex(0x4f9a3a);
        L.sleeve = L.skin;
        L.cuff = L.skin;
        L.hand = L.skin;
        L.pants = hex(0x3c5a8a);
        L.boots = hex(0x26222a);
        L.belt = hex(0x7a4a22);
        L.handR = 4.6;
        L.head = Head::Spiky;
        break;
    case 2:
        L = baseLook(2.05);
        L.chestW = 16;
        L.waistW = 11;
        L.hipW = 13;
        L.thighW = 8;
        L.shinW = 6.5;
        L.armW = 5.5;
        L.foreW = 5;
        L.headR = 9;
        L.skin = hex(0xf0c9a8);
        L.top = hex(0x6b3fa0);
        L.sleeve = L.top;
        L.cuff = L.top;
        L.hand = L.skin;
        L.pants = hex(0x2a2a33);
        L.boots = hex(0x8a2a2a);
        L.belt = hex(0xc0c0c8);
        L.accent = hex(0xb6f03c);
        L.head = Head::Mohawk;
        L.prop = Prop::Knife;
        L.propLen = 16;
        guard = PB(guard).lean(0.18).hn(12, -2).prop(0.1);
        break;
    case 3:
        L = baseLook(1.7);
        L.chestW = 22;
        L.waistW = 19;
        L.hipW = 17;
        L.thighW = 11;
        L.shinW = 9;
        L.headR = 10.5;
        L.thigh = 20;
        L.shin = 18;
        L.skin = hex(0xc98a5e);
        L.top = hex(0xe8892a);
        L.sleeve = hex(0x3a3a40);
        L.cuff = hex(0x3a3a40);
        L.hand = hex(0x2a2a2e);
        L.pants = hex(0x8a7a4a);
        L.boots = hex(0x3a2a1e);
        L.accent = hex(0x2f5fd0);
        L.propColour = hex(0x5b6678);
        L.glowColour = pal::blaster;
        L.head = Head::Cap;
        L.prop = Prop::Blaster;
        L.propLen = 44;
        guard = PB(guard).hip(0, 40).hn(12, -20).hf(18, -21).prop(-0.3);
        break;
    case 4:
        L = baseLook(2.1);
        L.belly = 9;
        L.chestW = 26;
        L.waistW = 25;
        L.hipW = 22;
        L.armW = 10;
        L.foreW = 9;
        L.handR = 5.6;
        L.thighW = 13;
        L.shinW = 10;
        L.headR = 10;
        L.skin = hex(0xf0a88a);
        L.hair = hex(0xb8562a);
        L.top = hex(0xc8302c);
        L.sleeve = L.skin;
        L.cuff = L.skin;
        L.hand = L.skin;
        L.pants = hex(0x5a3a2a);
        L.boots = hex(0x2a1e18);
        L.head = Head::Bald;
        guard = PB(guard).lean(0.05).hn(12, 0).hf(14, -2).fn(10, 4).ff(-10, 4);
        break;
    case 5:
        L = baseLook(2.0);
        L.chestW = 18;
        L.waistW = 12;
        L.top = hex(0x2a3050);
        L.sleeve = L.top;
        L.cuff = L.top;
        L.hand = hex(0x1e2238);
        L.pants = L.top;
        L.boots = hex(0x15182a);
        L.belt = hex(0xc02030);
        L.accent = hex(0xc02030);
        L.skin = hex(0xe8b890);
        L.head = Head::Ninja;
        L.prop = Prop::Sword;
        L.propLen = 40;
        guard = PB(guard).hip(0, 40).lean(0.2).hn(10, 0).prop(0.9).fn(11, 4).ff(-11, 4);
        break;
    case 6:
        L = baseLook(2.2);
        L.chestW = 24;
        L.waistW = 18;
        L.hipW = 18;
        L.armW = 9;
        L.foreW = 8;
        L.thighW = 11;
        L.top = hex(0x8d99a8);
        L.sleeve = L.top;
        L.cuff = L.top;
        L.hand = hex(0x5b6678);
        L.pants = hex(0x6c7788);
        L.boots = hex(0x4c5666);
        L.belt = hex(0x5a3a22);
        L.accent = hex(0x2f6fd0);
        L.propColour = hex(0xaab6c4);
        L.eye = hex(0xff5a3a);
        L.head = Head::Knight;
        L.prop = Prop::Mace;
        L.propLen = 18;
        L.shield = true;
        L.pads = true;
        // The shield is held well out before the chest, clear of the mace arm and the helm.
        guard = PB(guard).hn(6, 6).prop(1.2).hf(21, 3);
        break;
    case 7:
        L = baseLook(2.0);
        L.robe = true;
        L.top = hex(0xd0562a);
        L.sleeve = L.top;
        L.cuff = hex(0x8a5a3a);
        L.hand = hex(0x8a5a3a);
        L.pants = hex(0x5a2a1e);
        L.boots = hex(0x3a1e14);
        L.belt = hex(0xffc928);
        L.eye = hex(0xffe14a);
        L.glowColour = hex(0xff9a2a);
        L.head = Head::Hood;
        L.prop = Prop::Staff;
        L.propLen = 70;
        guard = PB(guard).hn(10, -4).prop(1.45).hf(10, -6);
        break;
    case 8:
        L = baseLook(2.15);
        L.chestW = 22;
        L.armW = 8;
        L.foreW = 7;
        L.headR = 9.5;
        L.hair = hex(0x7a5234);
        L.skin = hex(0x8a6040);
        L.top = hex(0x8a6040);
        L.sleeve = L.hair;
        L.cuff = L.hair;
        L.hand = darker(L.hair, 0.2);
        L.pants = hex(0x4a3a5a);
        L.boots = darker(L.hair, 0.3);
        L.belt = hex(0x3a2a1e);
        L.eye = hex(0xd8a020);
        L.propColour = hex(0xefe6d0);
        L.glowColour = hex(0xffe6a0);
        L.head = Head::Wolf;
        L.tail = true;
        L.prop = Prop::Claws;
        L.propLen = 12;
        guard = PB(guard).hip(0, 40).lean(0.42).hn(14, -12).hf(16, -8).prop(-0.3).fn(11, 4).ff(-11, 4);
        break;
    default:
        L = baseLook(2.8);
        L.torso = 30;
        L.thigh = 21;
        L.shin = 19;
        L.headR = 11;
        L.chestW = 28;
        L.belly = 6;
        L.waistW = 24;
        L.hipW = 22;
        L.armW = 11;
        L.foreW = 10;
        L.handR = 6;
        L.thighW = 14;
        L.shinW = 11;
        L.upperArm = 16;
        L.foreArm = 15;
        L.skin = hex(0x6f9a4a);
        L.hair = hex(0x2a3a1a);
        L.top = hex(0x5d8a3e);
        L.sleeve = L.skin;
        L.cuff = hex(0x6a4a2a);
        L.hand = L.skin;
        L.pants = hex(0x6a4a2a);
        L.boots = darker(L.skin, 0.2);
        L.belt = hex(0x4a2f1e);
        L.eye = hex(0xc81e1e);
        L.head = Head::Ogre;
        L.prop = Prop::Club;
        L.propLen = 60;
        L.twoHanded = true;
        L.gripGap = 12;
        L.emblem = false;
        // The club is held low and out before him, its head well clear of his face.
        guard = PB(guard).hip(0, 41).lean(0.12).hn(15, -11).prop(0.72).fn(11, 4).ff(-11, 4);
        break;
    }
    d.look = L;
    d.stance.guard = guard;
    d.stance.bob = 1.3;
    d.stance.stride = kind == 9 ? 10 : 12;
    d.stance.lieShift = kind == 9 ? 11 : 0;
    // Lying, the ogre's heavy club rests tipped up on his legs instead of sinking under the ground.
    if (kind == 9) d.stance.lieProp = 0.3;
    // Falling back, the ninja's sword arm and the ogre's club arm are flung out before
    // them, so the weapon stays off the face.
    if (kind == 5 || kind == 9) d.stance.fallHand = {10, -12};
    d.frameW = 480;
    d.frameH = 512;
    d.ground = {240, 512 - 128};
    d.attack = attack;
    d.kind = kind;
    giveOwnGait(d);
    return d;
}

int kindOf(const FighterDef& def) {
    return def.kind;
}

} // namespace

FighterDef makeEnemy(int kind) {
    return define(kind);
}

} // namespace resgen
