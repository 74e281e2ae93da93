// Rig: solving a pose into joints (two-bone IK for arms and legs) and drawing the
// figure part by part, far side first, with lit fills, ink outlines and the
// in-frame effects of special attacks (aura, trails, glows, beams, after-images).
#include "Rig.h"

#include "Paint.h"

#include <algorithm>
#include <cmath>

namespace resgen {

Vec add(Vec a, Vec b) {
    return {a.x + b.x, a.y + b.y};
}
Vec sub(Vec a, Vec b) {
    return {a.x - b.x, a.y - b.y};
}
Vec mul(Vec a, double k) {
    return {a.x * k, a.y * k};
}
// Counter-clockwise for positive angles while y points up. On pixel coordinates, where y points
// down, the same formula turns clockwise on screen.
Vec rotate(Vec v, double a) {
    double c = std::cos(a), s = std::sin(a);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}
double length(Vec v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}
Vec lerp(Vec a, Vec b, double t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

namespace {

double mixd(double a, double b, double t) {
    return a + (b - a) * t;
}

// Maps progress 0..1 to 0..1. Halfway, In gives 0.25, Out 0.75 and Smooth 0.5. Smooth leaves the
// switch and shares the final return, which therefore also catches a value outside the enum.
double eased(double u, Ease e) {
    switch (e) {
    case Ease::Linear:
        return u;
    case Ease::In:
        return u * u;
    case Ease::Out:
        return 1 - (1 - u) * (1 - u);
    case Ease::Smooth:
        break;
    }
    return u * u * (3 - 2 * u);
}

// Two-bone IK: joint between root and the target, bones a and b. `ccw` puts the
// joint on the counter-clockwise side of the root-target line.
void twoBone(Vec root, Vec target, double a, double b, bool ccw, Vec& joint, Vec& end) {
    Vec d = sub(target, root);
    double dist = length(d);
    // A target on top of the root has no direction, so the limb then points straight down; y is up
    // here.
    Vec dir = dist > 1e-6 ? mul(d, 1.0 / dist) : Vec{0, -1};
    // Two bones can span no less than the difference and no more than the sum of their lengths.
    // The small margins keep the limb just short of fully folded or stretched, and keep dist above
    // zero for the division below when both bones are equal.
    double lo = std::fabs(a - b) + 0.01, hi = a + b - 0.001;
    dist = std::clamp(dist, lo, hi);
    // Law of cosines for the angle at the root. With a = b = 10 and dist = 12 the cosine is 144 /
    // 240 = 0.6, which puts the joint 6 along the line and 8 to its side.
    double c = (a * a + dist * dist - b * b) / (2 * a * dist);
    double ang = std::acos(std::clamp(c, -1.0, 1.0));
    joint = add(root, mul(rotate(dir, ccw ? ang : -ang), a));
    // Uses the clamped distance, so a target out of reach is approached but not met. Callers must
    // go on from this end point, not from their target, or the limb would come apart.
    end = add(root, mul(dir, dist));
}

} // namespace

// Fields are copied one by one, so a new Pose field has to be added here too, or blended poses
// fall back to its default.
Pose blend(const Pose& a, const Pose& b, double t) {
    Pose r;
    r.hip = lerp(a.hip, b.hip, t);
    r.lean = mixd(a.lean, b.lean, t);
    r.headTilt = mixd(a.headTilt, b.headTilt, t);
    r.handNear = lerp(a.handNear, b.handNear, t);
    r.handFar = lerp(a.handFar, b.handFar, t);
    r.footNear = lerp(a.footNear, b.footNear, t);
    r.footFar = lerp(a.footFar, b.footFar, t);
    r.toeNear = mixd(a.toeNear, b.toeNear, t);
    r.toeFar = mixd(a.toeFar, b.toeFar, t);
    r.prop = mixd(a.prop, b.prop, t);
    r.spin = mixd(a.spin, b.spin, t);
    r.breath = mixd(a.breath, b.breath, t);
    r.sway = mixd(a.sway, b.sway, t);
    r.aura = mixd(a.aura, b.aura, t);
    r.glow = mixd(a.glow, b.glow, t);
    r.trail = mixd(a.trail, b.trail, t);
    r.burst = mixd(a.burst, b.burst, t);
    r.beam = mixd(a.beam, b.beam, t);
    r.ghost = mixd(a.ghost, b.ghost, t);
    r.shock = mixd(a.shock, b.shock, t);
    // The lead is a choice stored as a number, so it switches halfway. Mixing 0 and 4 would pass
    // through the unrelated leads between them.
    r.lead = t < 0.5 ? a.lead : b.lead;
    r.squint = mixd(a.squint, b.squint, t);
    return r;
}

// Keys must be in rising time order. Without a period, times before the first or after the last
// key hold that key's pose; with no keys the result is a default pose.
Pose Anim::at(double t) const {
    if (keys.empty()) return Pose{};
    if (period > 0) {
        // Loops wrap relative to their first key.
        const double t0 = keys.front().t;
        double u = std::fmod(t - t0, period);
        // fmod keeps the sign of its input, and trails and after-images ask for times before the
        // current one. With the first key at 0 and a period of 12, time -0.9 becomes 11.1.
        if (u < 0) u += period;
        t = t0 + u;
    }
    if (t <= keys.front().t) return keys.front().pose;
    // In a loop this also covers the stretch between the last key and the end of the period. A
    // loop that should close smoothly needs a last key at the period's end that repeats the first
    // pose.
    if (t >= keys.back().t) return keys.back().pose;
    for (size_t i = 1; i < keys.size(); ++i) {
        if (t <= keys[i].t) {
            const Key& a = keys[i - 1];
            const Key& b = keys[i];
            double span = b.t - a.t;
            // The guard avoids dividing by a vanishing span. Two inner keys at the same time make
            // a jump: that exact time shows the earlier pose, and later times blend from the
            // second one.
            double u = span > 1e-9 ? (t - a.t) / span : 1.0;
            // The easing belongs to the key being approached, not the one being left.
            return blend(a.pose, b.pose, eased(u, b.ease));
        }
    }
    return keys.back().pose;
}

// Joints are first worked out in figure units with y up, then turned, scaled and flipped into
// pixels. The order matters: the far hand may depend on the solved near hand, and the toes depend
// on the solved ankles.
Skeleton solve(const Look& L, const Pose& p, Ground g) {
    // World (figure units, y up) first.
    Vec P = p.hip;
    // The trunk direction, with lean measured from upright towards +x. At lean 0 it is (0, 1) and
    // nf below, its quarter turn clockwise, is (1, 0), the front of the body.
    Vec d{std::sin(p.lean), std::cos(p.lean)};
    Vec nf{d.y, -d.x};
    Vec S = add(P, mul(d, L.torso));
    Vec shN = add(S, mul(d, -2.2));
    Vec shF = add(shN, mul(nf, -2.5));
    Vec dh{std::sin(p.lean + p.headTilt), std::cos(p.lean + p.headTilt)};
    Vec neck = add(S, mul(d, L.neck * 0.4));
    Vec head = add(S, mul(dh, L.neck + L.headR * 0.92));
    Vec eN, hN, eF, hF;
    // Hand targets are offsets from their shoulder, so the arms move with the trunk. Foot targets
    // further down are plain figure coordinates, so feet stay planted while the hip moves.
    twoBone(shN, add(shN, p.handNear), L.upperArm, L.foreArm, false, eN, hN);
    Vec pdir{std::cos(p.prop), std::sin(p.prop)};
    Vec farTarget = add(shF, p.handFar);
    // A two-handed grip ignores handFar and places the far hand gripGap back along the shaft. It
    // starts from the solved hN, because the near hand may have stopped short of its target.
    if (L.twoHanded) farTarget = sub(hN, mul(pdir, L.gripGap));
    twoBone(shF, farTarget, L.upperArm, L.foreArm, false, eF, hF);
    Vec hipN = add(P, mul(nf, 1.0)), hipF = add(P, mul(nf, -1.5));
    Vec kN, aN, kF, aF;
    // The true flag bends the knees forward: for a leg pointing down, the counter-clockwise side
    // is +x. The arms pass false, so a hanging elbow bends backward.
    twoBone(hipN, p.footNear, L.thigh, L.shin, true, kN, aN);
    twoBone(hipF, p.footFar, L.thigh, L.shin, true, kF, aF);
    // At toe angle 0 the toe lies ahead of the ankle and slightly below it; a positive angle
    // raises it.
    Vec tN = add(aN, rotate(Vec{L.footLen * 0.72, -L.ankle * 0.6}, p.toeNear));
    Vec tF = add(aF, rotate(Vec{L.footLen * 0.72, -L.ankle * 0.6}, p.toeFar));
    double plen = L.propLen;
    Vec pBase = hN, pTip = add(hN, mul(pdir, plen));
    // These long props are gripped 30% along their length. A length of 40 puts the base 12 behind
    // the hand and the tip 28 ahead; other props start in the hand.
    if (L.prop == Prop::Spear || L.prop == Prop::Club || L.prop == Prop::Staff) {
        pBase = add(hN, mul(pdir, -plen * 0.3));
        pTip = add(hN, mul(pdir, plen * 0.7));
    }
    // Tilt is measured clockwise, like lean, while rotate turns counter-clockwise, hence the
    // minus. The result stays at a right angle to the head direction dh.
    Vec face = rotate(nf, -p.headTilt);

    // Whole-figure turn about the pelvis, then to pixels.
    auto px = [&](Vec w) {
        // The turn comes after the limbs are solved, so it carries the feet along and does not
        // keep them on the ground.
        Vec r = add(P, rotate(sub(w, P), p.spin));
        // Figure height 0 lands on g.y, and the minus flips y to point down. With scale 2 and g at
        // (100, 200), the point (10, 30) becomes (120, 140).
        return Vec{g.x + r.x * L.scale, g.y - r.y * L.scale};
    };
    auto pxDir = [&](Vec v) {
        Vec r = rotate(v, p.spin);
        // Screen angle with y down, so an upright torso gives -pi/2 and a face looking right gives
        // 0.
        return std::atan2(-r.y, r.x);
    };
    Skeleton s;
    s.scale = L.scale;
    s.floorY = g.y;
    s.pelvis = px(P);
    s.chest = px(S);
    s.shoulderNear = px(shN);
    s.shoulderFar = px(shF);
    s.neck = px(neck);
    s.headCentre = px(head);
    s.elbowNear = px(eN);
    s.handNear = px(hN);
    s.elbowFar = px(eF);
    s.handFar = px(hF);
    s.hipNear = px(hipN);
    s.kneeNear = px(kN);
    s.ankleNear = px(aN);
    s.toeNear = px(tN);
    s.hipFar = px(hipF);
    s.kneeFar = px(kF);
    s.ankleFar = px(aF);
    s.toeFar = px(tF);
    s.propBase = px(pBase);
    s.propTip = px(pTip);
    s.headAngle = pxDir(face);
    s.torsoAngle = pxDir(d);
    return s;
}

// A foot leads from 60% of the way between ankle and toe, so effects sit on the boot rather than
// at its tip. A value outside the enum falls back to the near hand.
Vec leadPoint(const Skeleton& s, Lead lead) {
    switch (lead) {
    case Lead::HandNear:
        return s.handNear;
    case Lead::HandFar:
        return s.handFar;
    case Lead::FootNear:
        return lerp(s.ankleNear, s.toeNear, 0.6);
    case Lead::FootFar:
        return lerp(s.ankleFar, s.toeFar, 0.6);
    case Lead::PropTip:
        return s.propTip;
    }
    return s.handNear;
}

// Adds to the current path without clearing it. cairo_arc draws a line from the current point to
// its start, which supplies the first long side, and closing the path completes the outline. If
// both ends coincide, the angle is 0 and the shape is still round.
void capsulePath(cairo_t* cr, Vec a, Vec b, double ra, double rb) {
    double th = std::atan2(b.y - a.y, b.x - a.x);
    cairo_new_sub_path(cr);
    cairo_move_to(cr, a.x + ra * std::cos(th - M_PI / 2), a.y + ra * std::sin(th - M_PI / 2));
    cairo_arc(cr, b.x, b.y, rb, th - M_PI / 2, th + M_PI / 2);
    cairo_arc(cr, a.x, a.y, ra, th + M_PI / 2, th + 1.5 * M_PI);
    cairo_close_path(cr);
}

void smoothClosedPath(cairo_t* cr, const std::vector<Vec>& p) {
    const size_t n = p.size();
    // Fewer than three points enclose no area, so nothing is added and any path already present
    // stays.
    if (n < 3) return;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, p[0].x, p[0].y);
    for (size_t i = 0; i < n; ++i) {
        Vec p0 = p[(i + n - 1) % n], p1 = p[i], p2 = p[(i + 1) % n], p3 = p[(i + 2) % n];
        // Catmull-Rom handles: the curve passes through the given points, and its direction at one
        // follows the line between its neighbours. Neighbours 12 apart give a handle of length 2.
        // Indices wrap, so the seam is as smooth as the rest.
        Vec c1 = add(p1, mul(sub(p2, p0), 1.0 / 6));
        Vec c2 = sub(p2, mul(sub(p3, p1), 1.0 / 6));
        cairo_curve_to(cr, c1.x, c1.y, c2.x, c2.y, p2.x, p2.y);
    }
    cairo_close_path(cr);
}

namespace {

// A boot: heel behind the ankle, toe at the toe point, sole flat along them.
void drawFoot(cairo_t* cr, const Look& L, Vec ankle, Vec toe, Rgb c, double lw) {
    Vec along = sub(toe, ankle);
    double len = length(along);
    // With ankle and toe at one spot the boot has no direction, so it is left out.
    if (len < 1e-6) return;
    Vec u = mul(along, 1.0 / len);
    Vec n{-u.y, u.x};
    double s = L.scale;
    // The joints are already pixels, while the Look sizes are figure units and need the scale.
    Vec heel = add(ankle, mul(u, -L.footLen * 0.3 * s));
    // n points down on screen for a foot pointing right: the sole side.
    std::vector<Vec> pts = {
        add(heel, mul(n, -L.ankle * 0.25 * s)), add(ankle, mul(n, -L.ankle * 0.9 * s)),
        add(toe, mul(n, -L.ankle * 0.35 * s)),  add(toe, mul(n, L.ankle * 0.45 * s)),
        add(ankle, mul(n, L.ankle * 0.95 * s)), add(heel, mul(n, L.ankle * 0.9 * s)),
    };
    smoothClosedPath(cr, pts);
    fillLit(cr, c, lw);
}

void drawLimb(cairo_t* cr, Vec a, Vec b, double ra, double rb, Rgb c, double lw) {
    capsulePath(cr, a, b, ra, rb);
    fillLit(cr, c, lw);
}

void drawTorso(cairo_t* cr, const Look& L, const Skeleton& s, const Pose& p) {
    double k = L.scale;
    Vec P = s.pelvis, S = s.chest;
    Vec d = sub(S, P);
    double len = length(d);
    Vec u = len > 1e-6 ? mul(d, 1 / len) : Vec{0, -1};
    // Front normal in pixels: the facing side (u rotated a quarter turn clockwise
    // in figure space is counter-clockwise on screen).
    Vec nf{-u.y, u.x};
    // The head angle decides which side is the front, so the belly, lapel and knot stay on the
    // side the face looks to.
    if (nf.x * std::cos(s.headAngle) + nf.y * std::sin(s.headAngle) < 0) nf = mul(nf, -1);
    // A breath of 1 widens the chest by 6%, from 20 to 21.2 units for example. The scale is
    // already included, so later uses of chest must not multiply by k again.
    double chest = L.chestW * (1 + 0.06 * p.breath) * k;
    // The points run from the back of the hip under the pelvis, up the front, over the shoulders
    // and down the back. They are joined in this order, so a point out of turn would make the
    // outline cross itself.
    std::vector<Vec> pts = {
        add(P, mul(nf, -L.hipW * 0.5 * k)),
        add(P, add(mul(u, -2 * k), mul(nf, L.hipW * 0.05 * k))),
        add(P, mul(nf, L.hipW * 0.5 * k)),
        add(lerp(P, S, 0.45), mul(nf, (L.waistW * 0.5 + L.belly) * k)),
        add(lerp(P, S, 0.82), mul(nf, chest * 0.5)),
        add(S, add(mul(u, 2.5 * k), mul(nf, chest * 0.22))),
        add(S, add(mul(u, 2.0 * k), mul(nf, -chest * 0.42))),
        add(lerp(P, S, 0.78), mul(nf, -chest * 0.5)),
        add(lerp(P, S, 0.42), mul(nf, -L.waistW * 0.5 * k)),
    };
    smoothClosedPath(cr, pts);
    fillLit(cr, L.top, L.outline);
    // Belt band across the pelvis.
    cairo_new_path(cr);
    Vec b0 = add(P, mul(u, 1.0 * k)), b1 = add(P, mul(u, 4.5 * k));
    // Slightly wider than the hips on both sides, so the belt covers the torso's edge.
    double hw = (L.hipW * 0.5 + 0.6) * k;
    cairo_move_to(cr, b0.x - nf.x * hw, b0.y - nf.y * hw);
    cairo_line_to(cr, b0.x + nf.x * hw, b0.y + nf.y * hw);
    cairo_line_to(cr, b1.x + nf.x * hw * 1.02, b1.y + nf.y * hw * 1.02);
    cairo_line_to(cr, b1.x - nf.x * hw * 1.02, b1.y - nf.y * hw * 1.02);
    cairo_close_path(cr);
    fillLit(cr, L.belt, L.outline * 0.8);
    if (L.sash) {
        // Knot at the front and two tails swinging behind.
        Vec knot = add(lerp(b0, b1, 0.5), mul(nf, hw * 0.85));
        for (int i = 0; i < 2; ++i) {
            Vec end = add(knot, add(mul(u, (-9.0 - 3 * i) * k), mul(nf, (2.5 + 2 * i) * k)));
            capsulePath(cr, knot, end, 1.3 * k, 1.0 * k);
            fillLit(cr, L.belt, L.outline * 0.7);
        }
    }
    if (L.lapel) {
        // The crossed opening of a fighting jacket showing the chest.
        cairo_new_path(cr);
        Vec top = add(S, add(mul(u, 1.5 * k), mul(nf, chest * 0.18)));
        Vec low = add(lerp(P, S, 0.55), mul(nf, chest * 0.42));
        Vec side = add(S, add(mul(u, 1.0 * k), mul(nf, chest * 0.48)));
        cairo_move_to(cr, top.x, top.y);
        cairo_line_to(cr, low.x, low.y);
        cairo_line_to(cr, side.x, side.y);
        cairo_close_path(cr);
        fillLit(cr, L.skin, L.outline * 0.6);
    }
    if (L.emblem) {
        Vec c = add(lerp(P, S, 0.62), mul(nf, chest * 0.08));
        star(cr, c.x, c.y, 3.2 * k, 1.4 * k, 5);
        fillLit(cr, L.accent, L.outline * 0.5);
    }
}

void drawTail(cairo_t* cr, const Look& L, const Skeleton& s) {
    double k = L.scale;
    // Straight back from the face, but never hanging down like a third leg when
    // the head is thrown back (hurt, falling).
    double d = std::remainder(s.headAngle, 2 * M_PI);
    // The remainder above folds the angle into -pi..pi first; otherwise 6.2, nearly level, would
    // be clamped to 1.0 instead of staying near -0.08. Within these limits the tail points left on
    // screen, from a slight droop to steeply raised.
    d = std::clamp(d, -0.35, 1.0);
    Vec back{-std::cos(d), -std::sin(d)};
    Vec base = add(s.pelvis, mul(back, L.hipW * 0.4 * k));
    Vec mid = add(base, add(mul(back, 10 * k), Vec{0, 2 * k}));
    Vec tip = add(base, add(mul(back, 20 * k), Vec{0, -6 * k}));
    // Lying down, his back is on the floor: instead of pointing into it, the tail
    // lies flat on the floor between his legs, its tip curled up.
    double tilt = std::fabs(std::remainder(s.torsoAngle + M_PI / 2, 2 * M_PI));
    // Tilt is 0 when upright and about 1.57 when lying. The lying shape fades in between 0.9 and
    // 1.4, so a fall does not make the tail jump; at 1.15 both shapes count half.
    double down = std::clamp((tilt - 0.9) / 0.5, 0.0, 1.0);
    if (down > 0) {
        double toFeet = s.pelvis.x >= s.chest.x ? 1 : -1;
        Vec lieBase = add(s.pelvis, Vec{0, L.hipW * 0.25 * k});
        Vec lieMid = add(lieBase, Vec{toFeet * 10 * k, 0});
        Vec lieTip = add(lieBase, Vec{toFeet * 19 * k, -4 * k});
        base = lerp(base, lieBase, down);
        mid = lerp(mid, lieMid, down);
        tip = lerp(tip, lieTip, down);
    }
    // Pixel y grows downwards, so min lifts a point that would sink into the floor. The distances
    // match the capsule radii used below, which lets the tail rest on the floor.
    base.y = std::min(base.y, s.floorY - 3.5 * k);
    mid.y = std::min(mid.y, s.floorY - 4.5 * k);
    tip.y = std::min(tip.y, s.floorY - 1.5 * k);
    cairo_new_path(cr);
    capsulePath(cr, base, mid, 3.5 * k, 4.5 * k);
    fillLit(cr, L.hair, L.outline);
    capsulePath(cr, mid, tip, 4.5 * k, 1.5 * k);
    fillLit(cr, L.hair, L.outline);
}

void drawRobe(cairo_t* cr, const Look& L, const Skeleton& s, const Pose& p) {
    double k = L.scale;
    Vec fwd{std::cos(s.headAngle), std::sin(s.headAngle)};
    Vec hemF = add(lerp(s.kneeNear, s.ankleNear, 0.35), mul(fwd, 4 * k));
    Vec hemB = add(lerp(s.kneeFar, s.ankleFar, 0.35), mul(fwd, -4 * k));
    // A swept hem trails behind the legs, its back corner furthest, and lifts a
    // little as it flies out.
    Vec swept = mul(fwd, -p.sway * k);
    // The absolute value raises the hem whichever way it swings. A sway of 8 moves the front
    // corner 4 back and 2 up, and the back corner 8.8 back and 3.2 up.
    Vec lift{0, -std::fabs(p.sway) * 0.25 * k};
    hemF = add(hemF, add(mul(swept, 0.5), lift));
    // Taken after hemF has moved but before hemB has; changing this order changes the shape of the
    // hem.
    Vec hemMid = add(lerp(hemF, hemB, 0.5), add(mul(swept, 0.8), lift));
    hemB = add(hemB, add(mul(swept, 1.1), mul(lift, 1.6)));
    std::vector<Vec> pts = {add(s.pelvis, mul(fwd, -L.hipW * 0.55 * k)),
                            add(s.pelvis, mul(fwd, L.hipW * 0.55 * k)), hemF, hemMid, hemB};
    smoothClosedPath(cr, pts);
    fillLit(cr, darker(L.top, 0.1), L.outline);
}

void drawPads(cairo_t* cr, const Look& L, const Skeleton& s) {
    double k = L.scale;
    Vec c = lerp(s.shoulderNear, s.elbowNear, 0.18);
    ellipse(cr, c.x, c.y, 6.5 * k, 5.0 * k);
    fillLit(cr, L.propColour, L.outline);
}

// The figure itself, without effects.
void drawBody(cairo_t* cr, const Look& L, const Skeleton& s, const Pose& p) {
    const double k = L.scale, lw = L.outline;
    // Darkening the far limbs sets them apart from the near ones of the same colour.
    auto far = [](Rgb c) { return darker(c, 0.24); };
    drawHeadBack(cr, L, s, p);
    // Far arm, then the shield it carries.
    drawLimb(cr, s.shoulderFar, s.elbowFar, L.armW * 0.5 * k, L.foreW * 0.5 * k, far(L.sleeve), lw);
    drawLimb(cr, s.elbowFar, s.handFar, L.foreW * 0.5 * k, L.foreW * 0.42 * k, far(L.cuff), lw);
    cairo_new_path(cr);
    cairo_arc(cr, s.handFar.x, s.handFar.y, L.handR * k, 0, 2 * M_PI);
    fillLit(cr, far(L.hand), lw);
    // Far leg.
    drawLimb(cr, s.hipFar, s.kneeFar, L.thighW * 0.5 * k, L.shinW * 0.55 * k, far(L.pants), lw);
    drawLimb(cr, s.kneeFar, s.ankleFar, L.shinW * 0.55 * k, L.shinW * 0.4 * k, far(L.pants), lw);
    drawFoot(cr, L, s.ankleFar, s.toeFar, far(L.boots), lw);
    if (L.tail) drawTail(cr, L, s);
    drawTorso(cr, L, s, p);
    // Near leg.
    drawLimb(cr, s.hipNear, s.kneeNear, L.thighW * 0.5 * k, L.shinW * 0.55 * k, L.pants, lw);
    drawLimb(cr, s.kneeNear, s.ankleNear, L.shinW * 0.55 * k, L.shinW * 0.4 * k, L.pants, lw);
    drawFoot(cr, L, s.ankleNear, s.toeNear, L.boots, lw);
    if (L.robe) drawRobe(cr, L, s, p);
    // The shield is carried on the far arm but held out before the body.
    if (L.shield) drawShield(cr, L, s);
    drawHead(cr, L, s, p);
    // Near arm, prop, fist on top of the grip.
    drawLimb(cr, s.shoulderNear, s.elbowNear, L.armW * 0.5 * k, L.foreW * 0.5 * k, L.sleeve, lw);
    drawLimb(cr, s.elbowNear, s.handNear, L.foreW * 0.5 * k, L.foreW * 0.42 * k, L.cuff, lw);
    drawProp(cr, L, s, p);
    cairo_new_path(cr);
    cairo_arc(cr, s.handNear.x, s.handNear.y, L.handR * k, 0, 2 * M_PI);
    fillLit(cr, L.hand, lw);
    if (L.pads) drawPads(cr, L, s);
}

void drawTrail(cairo_t* cr, const Look& L, const Anim& anim, double t, Ground g, const Pose& p) {
    Lead lead = static_cast<Lead>(std::lround(p.lead));
    const int steps = 7;
    std::vector<Vec> pts;
    // Oldest sample first, so the index can serve as strength below. Eight points 0.22 apart reach
    // 1.54 back in time, and the current pose's lead is followed in them all, even if an earlier
    // pose had another.
    for (int i = steps; i >= 0; --i) {
        double tt = t - i * 0.22;
        pts.push_back(leadPoint(solve(L, anim.at(tt), g), lead));
    }
    double k = L.scale;
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
    for (size_t i = 1; i < pts.size(); ++i) {
        double f = static_cast<double>(i) / (pts.size() - 1);
        // Width grows towards the present. At full trail the newest stretch is 7.5 units wide,
        // with a white core of 0.4 times that on top.
        double w = (1.5 + 6.0 * f) * k * (0.5 + 0.5 * p.trail);
        cairo_set_line_width(cr, w);
        setColour(cr, L.glowColour, 0.55 * f * p.trail);
        cairo_move_to(cr, pts[i - 1].x, pts[i - 1].y);
        cairo_line_to(cr, pts[i].x, pts[i].y);
        cairo_stroke(cr);
        cairo_set_line_width(cr, w * 0.4);
        setColour(cr, pal::white, 0.6 * f * p.trail);
        cairo_move_to(cr, pts[i - 1].x, pts[i - 1].y);
        cairo_line_to(cr, pts[i].x, pts[i].y);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

void drawBeam(cairo_t* cr, const Look& L, const Skeleton& s, const Pose& p) {
    double k = L.scale;
    Vec from = s.handNear;
    Vec dir{std::cos(s.headAngle), std::sin(s.headAngle)};
    // Drops the head's tilt: the beam runs level, left or right, whichever way the face mostly
    // points.
    dir = Vec{dir.x >= 0 ? 1.0 : -1.0, 0};
    Vec to = add(from, mul(dir, p.beam * k));
    // A longer beam is also thicker: length 100 gives a half width of 10 units.
    double half = (5 + p.beam * 0.05) * k;
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
    // From a wide faint layer to a narrow bright one, at 1.6, 1.1 and 0.6 times the half width;
    // adding them makes the core brightest.
    for (int layer = 0; layer < 3; ++layer) {
        double w = half * (1.6 - layer * 0.5);
        Rgb c = layer == 2 ? pal::white : L.glowColour;
        double a = layer == 0 ? 0.35 : (layer == 1 ? 0.6 : 0.9);
        capsulePath(cr, from, to, w * 0.7, w);
        setColour(cr, c, a);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    glow(cr, from.x, from.y, half * 3, L.glowColour, 0.8);
    glow(cr, to.x, to.y, half * 2.6, pal::white, 0.7);
}

void drawShock(cairo_t* cr, const Look& L, Ground g, const Pose& p) {
    double k = L.scale, r = p.shock * k;
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
    for (int i = 0; i < 2; ++i) {
        // Flat ellipses look like rings lying on the ground. A shock of 40 gives an outer ring
        // reaching 40 by 8.8 units and an inner one of 30 by 6.6.
        ellipse(cr, g.x, g.y, r * (1 - 0.25 * i), r * 0.22 * (1 - 0.25 * i));
        cairo_set_line_width(cr, (3.5 - i * 1.5) * k);
        setColour(cr, i ? pal::white : L.glowColour, 0.8 - 0.3 * i);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

void drawBurst(cairo_t* cr, const Look& L, Vec at, double amount) {
    double k = L.scale;
    glow(cr, at.x, at.y, 16 * k * amount, L.glowColour, 0.8);
    star(cr, at.x, at.y, 13 * k * amount, 4.5 * k * amount, 8, 0.2);
    cairo_save(cr);
    setColour(cr, pal::white, 0.9);
    // Keeps the star's path so that the stroke below can outline it.
    cairo_fill_preserve(cr);
    setColour(cr, L.glowColour, 0.9);
    cairo_set_line_width(cr, 1.2 * k);
    cairo_stroke(cr);
    cairo_restore(cr);
}

} // namespace

// Aura, shock, after-images and trail go behind the body; glow, beam and burst go over it. Earlier
// moments are sampled again from the animation, so nothing is remembered between calls and frames
// can be drawn in any order.
void drawFighter(cairo_t* cr, const Look& L, const Anim& anim, double t, Ground g) {
    Pose p = anim.at(t);
    Skeleton s = solve(L, p, g);
    if (p.aura > 0.01) {
        Vec c = lerp(s.pelvis, s.chest, 0.5);
        glow(cr, c.x, c.y, 48 * L.scale * (0.7 + 0.3 * p.aura), L.glowColour, 0.55 * p.aura);
    }
    // Shock and beam are lengths in figure units rather than strengths, hence their larger
    // thresholds.
    if (p.shock > 0.5) drawShock(cr, L, g, p);
    if (p.ghost > 0.01) {
        // Oldest first, so newer images cover older ones. They lie 2.7, 1.8 and 0.9 back in time,
        // with opacity 0.14, 0.26 and 0.38 times the ghost value.
        for (int i = 3; i >= 1; --i) {
            Pose q = anim.at(t - i * 0.9);
            Skeleton sq = solve(L, q, g);
            // The body is drawn whole into its own group and faded once. Fading part by part would
            // let overlapping limbs show through each other.
            cairo_push_group(cr);
            drawBody(cr, L, sq, q);
            // ATOP tints just the pixels the body has covered, not the whole group. Popping the
            // group restores the former operator.
            cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
            setColour(cr, L.glowColour, 0.75);
            cairo_paint(cr);
            cairo_pop_group_to_source(cr);
            cairo_paint_with_alpha(cr, p.ghost * (0.5 - 0.12 * i));
        }
    }
    if (p.trail > 0.01) drawTrail(cr, L, anim, t, g, p);
    drawBody(cr, L, s, p);
    // The lead point comes from the current skeleton, so glow and burst sit on the limb just
    // drawn.
    Vec lp = leadPoint(s, static_cast<Lead>(std::lround(p.lead)));
    if (p.glow > 0.01) {
        cairo_save(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
        glow(cr, lp.x, lp.y, 14 * L.scale * (0.6 + 0.4 * p.glow), L.glowColour, 0.85 * p.glow);
        cairo_restore(cr);
    }
    if (p.beam > 1) drawBeam(cr, L, s, p);
    if (p.burst > 0.01) drawBurst(cr, L, lp, p.burst);
}

} // namespace resgen
