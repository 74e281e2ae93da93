// Enemy gaits: the run cycles and knock-downs of the four kinds that move with a
// weight of their own, instead of the shared skeleton's light jog and fall:
//   6 knight       armoured trot, one stride per leg a loop, sinking on every step;
//                  crashes down on his back and bounces on his armour
//   7 fire shaman  glides on short quick steps under a swinging robe, his body and
//                  staff steady; is blown back light as cloth and floats down, the
//                  robe billowing
//   8 wolf beast   lopes in bounds, leaning far forward, both feet off the ground in
//                  mid-leap and the claws reaching ahead; flung off his feet, he
//                  lands sprawled with his legs kicking up
//   9 ogre chief   lumbers with long heavy strides and a deep bob; teeters on his
//                  heels, topples stiffly like a felled tree and bounces once
// Every frame count and timing stays as the catalogue asks: only the poses differ.
// Each knock-down lands on the floor as the game's throw-back arc ends and ends
// on the shared lying pose, where the get-up begins.
// Depends on the shared motions (Motions.cpp) for the guard, recoil and lying poses.
#include "Fighters.h"

#include <cmath>

namespace resgen {

namespace {

// How one kind steps in its run: figure units and radians.
struct Gait {
    int steps = 2;         // footfalls per loop
    double stride = 12;    // half-stride: the front foot's reach ahead of the pelvis
    double sink = 3;       // how far the pelvis sinks as the weight lands on a step
    double rise = 1;       // how far it rises over the planted foot (passing)
    double lift = 8;       // height the swinging foot is lifted
    double lean = 0.15;    // extra forward lean while running
    double dip = 0.06;     // extra lean at the bottom of a step (the weight carried forward)
    double armSwing = 4;   // how far the weapon hand swings with the legs
    double handDrop = 2;   // how far the hands drop as a step lands (their weight)
    double propBounce = 0; // the weapon's tilt as a step lands, radians
    bool carry = false;    // the weapon is carried as below instead of held as in the guard
    Vec carryHand;         // weapon hand from its shoulder while carrying
    double carryProp = 0;  // weapon angle while carrying, radians
};

// One step of a heavy trot, from the landing of the front foot to the next one.
// `nearFront`: the near leg reaches forward on this step.
struct StepPoses {
    Pose contact; // the front heel strikes the ground, the back foot pushes off
    Pose absorb;  // the weight sinks onto the front leg
    Pose passing; // the body rides over the planted leg, the other swings through
};

StepPoses heavyStep(const FighterDef& def, const Gait& w, bool nearFront) {
    const Pose& g = def.stance.guard;
    const bool shield = def.look.shield;
    Pose base = g;
    base.lean += w.lean;
    base.headTilt -= w.lean * 0.6; // the head keeps looking ahead
    if (w.carry) {
        base.handNear = w.carryHand;
        base.prop = w.carryProp;
    }
    const double s = w.stride, side = nearFront ? 1 : -1;
    // The weapon hand swings against the near leg; a shield stays before the body.
    auto arms = [&](Pose& p, double swing, double drop) {
        p.handNear.x += -side * swing;
        p.handNear.y -= drop;
        if (shield) {
            p.handFar.y -= drop * 0.6;
        } else if (!def.look.twoHanded) {
            p.handFar.x += side * swing;
            p.handFar.y -= drop;
        }
    };
    auto feet = [&](Pose& p, Vec front, Vec back, double toeFront, double toeBack) {
        p.footNear = nearFront ? front : back;
        p.footFar = nearFront ? back : front;
        p.toeNear = nearFront ? toeFront : toeBack;
        p.toeFar = nearFront ? toeBack : toeFront;
    };
    StepPoses st;
    st.contact = base;
    st.contact.hip.y -= w.sink * 0.35;
    feet(st.contact, {s, 4}, {-s * 0.9, 4.5}, 0.3, -0.45);
    arms(st.contact, w.armSwing, 0);
    st.absorb = base;
    st.absorb.hip.y -= w.sink;
    st.absorb.lean += w.dip;
    st.absorb.headTilt += 0.06;
    st.absorb.prop -= w.propBounce;
    feet(st.absorb, {s * 0.62, 4}, {-s * 0.95, 4 + w.lift * 0.35}, 0, -0.7);
    arms(st.absorb, w.armSwing * 0.7, w.handDrop);
    st.absorb.breath = 0.2;
    st.passing = base;
    st.passing.hip.y += w.rise;
    st.passing.prop += w.propBounce * 0.5;
    feet(st.passing, {1, 4}, {-1, 4 + w.lift}, 0, -0.4);
    // Passing, the planted foot is the one that was in front.
    arms(st.passing, 0, -w.handDrop * 0.3);
    st.passing.breath = 0.7;
    return st;
}

// A heavy trot: each step lands fast (the drop eases out), rises slowly over the
// planted leg and falls into the next step.
Anim heavyRun(const FighterDef& def, const MoveRequest& req, const Gait& w) {
    const double n = req.last - req.first + 1, step = n / w.steps;
    Anim a;
    a.period = n;
    for (int i = 0; i < w.steps; ++i) {
        const StepPoses st = heavyStep(def, w, i % 2 == 0);
        const double o = req.first + i * step;
        a.keys.push_back({o, st.contact, i == 0 ? Ease::Linear : Ease::In});
        a.keys.push_back({o + step * 0.18, st.absorb, Ease::Out});
        a.keys.push_back({o + step * 0.55, st.passing, Ease::Smooth});
    }
    a.keys.push_back({req.first + n, heavyStep(def, w, true).contact, Ease::In});
    return a;
}

Anim knightRun(const FighterDef& def, const MoveRequest& req) {
    Gait w;
    w.stride = 18.5;
    w.sink = 7;
    w.rise = 1.5;
    w.lift = 9;
    w.lean = 0.1;
    w.armSwing = 3;
    w.handDrop = 2.5;
    w.propBounce = 0.12;
    // The mace hangs at his side, trailing back and down, below the shield and
    // clear of the helm.
    w.carry = true;
    w.carryHand = {-5, -17};
    w.carryProp = -2.2;
    return heavyRun(def, req, w);
}

Anim ogreRun(const FighterDef& def, const MoveRequest& req) {
    Gait w;
    w.stride = 21;
    w.sink = 8;
    w.rise = 1.5;
    w.lift = 8;
    w.lean = 0.1;
    w.dip = 0.08;
    w.armSwing = 3;
    w.handDrop = 3;
    w.propBounce = 0.1;
    return heavyRun(def, req, w);
}

// The wolf beast's lope: two bounds a loop, each landing on the near foot,
// gathering both feet under him, driving off the far one and flying.
Anim wolfRun(const FighterDef& def, const MoveRequest& req) {
    const Pose& g = def.stance.guard;
    const double n = req.last - req.first + 1, bound = n / 2;
    Pose base = g;
    base.lean += 0.4;
    base.headTilt -= 0.45;
    // Landing: the near foot reaches the ground far ahead, the claws strike down.
    Pose land = PB(base).hip(2, 39).fn(15, 4).ff(-12, 13).tn(0.25).tf(-0.6).hn(20, -14).hf(22, -10);
    // Gathered: crouched over both feet, the claws swept back like forelegs.
    Pose gather = PB(base)
                      .hip(0, 33)
                      .lean(base.lean + 0.12)
                      .fn(5, 4)
                      .ff(-6, 4)
                      .tn(0)
                      .tf(-0.2)
                      .hn(-4, -18)
                      .hf(-2, -17)
                      .prop(g.prop - 0.3);
    gather.breath = 0.3;
    // Driving off the far foot, the near knee coming up.
    Pose drive = PB(base).hip(4, 41).fn(12, 12).ff(-14, 4).tn(-0.3).tf(-0.8).hn(8, -10).hf(10, -8);
    // In flight: stretched out, both feet off the ground, the claws reaching ahead.
    Pose fly = PB(base)
                   .hip(4, 49)
                   .lean(base.lean - 0.06)
                   .fn(14, 15)
                   .ff(-15, 17)
                   .tn(0.1)
                   .tf(-0.9)
                   .hn(24, -6)
                   .hf(26, -3)
                   .prop(g.prop + 0.2);
    fly.breath = 1;
    Anim a;
    a.period = n;
    for (int i = 0; i < 2; ++i) {
        const double o = req.first + i * bound;
        a.keys.push_back({o, land, i == 0 ? Ease::Linear : Ease::In});
        a.keys.push_back({o + bound * 0.22, gather, Ease::Out});
        a.keys.push_back({o + bound * 0.45, drive, Ease::Smooth});
        a.keys.push_back({o + bound * 0.72, fly, Ease::Out});
    }
    a.keys.push_back({req.first + n, land, Ease::In});
    return a;
}

// The fire shaman glides: short quick steps hidden under the robe, the pelvis
// and the staff steady, the hem swept back and swinging with every step.
Anim shamanRun(const FighterDef& def, const MoveRequest& req) {
    const Pose& g = def.stance.guard;
    const double n = req.last - req.first + 1;
    const int steps = 6;
    const double step = n / steps, s = 6;
    Pose base = PB(g).lean(g.lean + 0.16).head(g.headTilt - 0.12).hn(13, -4).hf(13, -6).prop(1.3);
    base.hip.y -= 1.5;
    Anim a;
    a.period = n;
    for (int i = 0; i < steps; ++i) {
        const bool nearFront = i % 2 == 0;
        Pose reach = base, pass = base;
        reach.footNear = {nearFront ? s : -s, 4};
        reach.footFar = {nearFront ? -s : s, 4};
        reach.sway = 7;
        // A step barely lifts the foot: the robe hides the legs, the body floats.
        pass.footNear = nearFront ? Vec{0, 4} : Vec{1, 6};
        pass.footFar = nearFront ? Vec{1, 6} : Vec{0, 4};
        pass.toeNear = nearFront ? 0 : -0.25;
        pass.toeFar = nearFront ? -0.25 : 0;
        pass.hip.y += 0.3;
        pass.sway = 4;
        pass.breath = 0.5;
        const double o = req.first + i * step;
        a.keys.push_back({o, reach, Ease::Smooth});
        a.keys.push_back({o + step * 0.5, pass, Ease::Smooth});
    }
    Pose first = a.keys.front().pose;
    a.keys.push_back({req.first + n, first, Ease::Smooth});
    return a;
}

// The frame at which a knocked-down enemy lands: the game throws him back along
// an arc that takes the first 0.6 of the knock-down's frames, so each fall hits
// the floor as the arc ends, not in mid-air.
double landing(const MoveRequest& req) {
    return req.first + 0.6 * (req.last - req.first + 1);
}

// The keys of a knock-down with the easing of the segment that ends at each.
Anim fallKeys(std::vector<Key> keys) {
    Anim a;
    a.keys = std::move(keys);
    return a;
}

// A lying pose a little lifted off the floor (a bounce), the legs and the far arm flung up.
Pose bounced(const Pose& lie, double height, double legs) {
    Pose p = lie;
    p.hip.y += height;
    p.lean += height * 0.03;
    p.footNear.y += legs;
    p.footFar.y += legs * 0.7;
    p.footNear.x -= legs * 0.3;
    p.toeNear -= 0.2;
    p.handFar.y += legs * 0.6;
    return p;
}

// The ogre chief topples: he reels back a step, teeters on his heels with his
// arms thrown out, then falls stiff as a tree, faster and faster, lands flat,
// bounces once and settles.
Anim ogreKnockDown(const FighterDef& def, const MoveRequest& req) {
    const Pose& g = def.stance.guard;
    const double f = req.first, l = req.last;
    const Pose lie = lyingAfterFall(def);
    Pose hit = recoil(g, 1.2, false);
    hit.handNear = def.stance.fallHand;
    hit.prop = 0.5;
    // Reeling back: the far foot steps back to catch him, the club swung out ahead.
    Pose reel = PB(hit).hip(-5, 40).lean(-0.28).ff(-16, 4).fn(8, 4).tn(0.3).hn(14, -6).prop(0.9);
    // Teetering on his heels: toes up, arms and club thrown forward to keep his balance.
    Pose teeter =
        PB(reel).hip(-7, 41).lean(-0.42).head(-0.2).fn(8, 4).ff(-12, 4).tn(0.7).tf(0.5).hn(18, 4).prop(1.15);
    // Past the tipping point: stiff, the legs straight, the feet still planted.
    Pose tip =
        PB(teeter).hip(-16, 33).lean(-0.85).head(-0.1).fn(10, 5).ff(-2, 5).tn(0.9).tf(0.8).hn(20, 6).prop(
            0.9);
    // Nearly down: the back almost on the floor, the feet swinging up with the fall.
    Pose crash = PB(tip).hip(-12, 15).lean(-1.3).fn(20, 14).ff(16, 9).tn(1.1).tf(1.0).hn(8, 4).prop(0.5);
    crash.squint = 1;
    // Flat on the floor: squashed a little lower than lying, the legs slammed down.
    Pose slam = lie;
    slam.hip.y -= 1.5;
    slam.footNear.y = 4;
    slam.footFar.y = 3.5;
    const double down = landing(req);
    return fallKeys({{f, hit, Ease::Smooth},
                     {f + 2.5, reel, Ease::Out},
                     {f + 6, teeter, Ease::Smooth},
                     {down - 3, tip, Ease::In},
                     {down - 1.3, crash, Ease::In},
                     {down, slam, Ease::In},
                     {down + 2, bounced(lie, 5, 9), Ease::Out},
                     {down + 3.5, slam, Ease::In},
                     {down + 4.5, bounced(lie, 1.2, 2), Ease::Out},
                     {down + 6, lie, Ease::Smooth},
                     {l, lie, Ease::Smooth}});
}

// The knight crashes in his armour: his knees give under the blow and he goes
// down hard on his back at once, the shield held before him, and bounces twice
// on the armour before he lies still.
Anim knightKnockDown(const FighterDef& def, const MoveRequest& req) {
    const Pose& g = def.stance.guard;
    const double f = req.first, l = req.last;
    const Pose lie = lyingAfterFall(def);
    Pose hit = recoil(g, 1.2, true);
    // Buckling: the knees give, the body tips back, the mace arm flung out ahead,
    // well clear of the helm.
    Pose buckle = PB(hit).hip(-6, 36).lean(-0.45).fn(10, 4).ff(-4, 4).tn(0.4).hn(14, 2).prop(0.9);
    // Dropping: the seat falls almost straight down, the feet kick forward.
    Pose drop = PB(buckle).hip(-10, 22).lean(-0.8).fn(16, 10).ff(10, 6).tn(0.9).tf(0.6).hn(16, 6).prop(0.7);
    drop.squint = 1;
    Pose low = PB(drop).hip(-12, 10).lean(-1.4).fn(22, 10).ff(24, 7).hn(8, 6).prop(0.1);
    // Thrown back through the air he sags a little further, still on his feet,
    // until he lands and goes down all at once.
    Pose sag = PB(buckle).hip(-6, 38).lean(-0.42).fn(12, 5).tn(0.5);
    Pose slam = lie;
    slam.hip.y -= 1;
    const double down = landing(req);
    return fallKeys({{f, hit, Ease::Smooth},
                     {f + 2.5, buckle, Ease::Out},
                     {down - 3, sag, Ease::Smooth},
                     {down - 1.5, drop, Ease::In},
                     {down - 0.7, low, Ease::In},
                     {down, slam, Ease::In},
                     {down + 2, bounced(lie, 4.5, 8), Ease::Out},
                     {down + 3.5, slam, Ease::In},
                     {down + 4.5, bounced(lie, 1.8, 3), Ease::Out},
                     {down + 5.5, lie, Ease::In},
                     {l, lie, Ease::Smooth}});
}

// The wolf beast is flung off his feet: thrown back with his legs kicking up
// and his claws flailing, he lands sprawled on his back, paws in the air, and
// his legs drop one after the other.
Anim wolfKnockDown(const FighterDef& def, const MoveRequest& req) {
    const Pose& g = def.stance.guard;
    const double f = req.first, l = req.last;
    const Pose lie = lyingAfterFall(def);
    Pose hit = recoil(g, 1.2, false);
    hit.headTilt = -0.7; // the yelp: the muzzle thrown up
    Pose thrown = PB(hit).hip(-6, 42).lean(-0.6).fn(14, 16).ff(6, 10).tn(0.5).tf(0.3).hn(10, 8).hf(-12, 4);
    Pose sprawl =
        PB(thrown).hip(-10, 28).lean(-1.05).fn(20, 28).ff(26, 20).tn(0.9).tf(1.0).hn(12, 14).hf(-14, 10);
    sprawl.squint = 1;
    Pose landed = lie;
    landed.hip.y -= 1;
    // On his back with the paws up: legs bent in the air, claws curled over the chest.
    Pose pawsUp = PB(lie).hip(lie.hip.x, lie.hip.y + 1.5).fn(14, 20).ff(18, 14).tn(0.4).tf(0.6).hn(6, 2);
    Pose oneDown = PB(pawsUp).fn(lie.footNear.x, lie.footNear.y + 2).tn(lie.toeNear);
    const double down = landing(req);
    return fallKeys({{f, hit, Ease::Smooth},
                     {f + 2.5, thrown, Ease::Out},
                     {down - 5, sprawl, Ease::Smooth},
                     {down, landed, Ease::In},
                     {down + 2.5, pawsUp, Ease::Out},
                     {down + 5, oneDown, Ease::Smooth},
                     {l, lie, Ease::In}});
}

// The fire shaman is light: blown back off his feet with his robe billowing
// forward, he floats down folding back slowly and lands softly, and the robe
// settles over his legs after him. The staff stays out before him, clear of
// his face, until it lies along him.
Anim shamanKnockDown(const FighterDef& def, const MoveRequest& req) {
    const Pose& g = def.stance.guard;
    const double f = req.first, l = req.last;
    const Pose lie = lyingAfterFall(def);
    Pose hit = recoil(g, 1.1, false);
    hit.handNear = {14, -10};
    hit.prop = 0.7;
    hit.sway = -3;
    // Blown back: leaning away, the feet swept forward, the robe flaring ahead of him.
    Pose blown = PB(hit).hip(-4, 38).lean(-0.5).fn(14, 8).ff(8, 5).tn(0.3).tf(0.2).hn(16, -8).prop(0.55);
    blown.sway = -4.5;
    blown.squint = 1;
    // Floating down: folded back with his legs raised, arms out.
    Pose floating =
        PB(blown).hip(-8, 26).lean(-0.95).fn(18, 14).ff(22, 10).tn(0.7).tf(0.6).hn(16, -2).prop(0.3);
    floating.sway = -3.5;
    Pose low = PB(floating).hip(-12, 13).lean(-1.3).fn(22, 10).ff(25, 7).hn(6, -4).prop(0.05);
    low.sway = -2.5;
    Pose landed = lie;
    landed.sway = -2;
    const double down = landing(req);
    return fallKeys({{f, hit, Ease::Smooth},
                     {f + 4, blown, Ease::Out},
                     {down - 5, floating, Ease::Smooth},
                     {down - 1.5, low, Ease::Smooth},
                     {down, landed, Ease::Smooth},
                     {down + 3, lie, Ease::Smooth},
                     {l, lie, Ease::Smooth}});
}

} // namespace

void giveOwnGait(FighterDef& def) {
    switch (def.kind) {
    case 6:
        def.run = knightRun;
        def.knockDown = knightKnockDown;
        break;
    case 7:
        def.run = shamanRun;
        def.knockDown = shamanKnockDown;
        break;
    case 8:
        def.run = wolfRun;
        def.knockDown = wolfKnockDown;
        break;
    case 9:
        def.run = ogreRun;
        def.knockDown = ogreKnockDown;
        break;
    default:
        break;
    }
}

} // namespace resgen
