// Rig props: the weapons the fighters hold (spear, knife, blaster, sword, mace
// and shield, staff, claws, club), drawn along the prop line the pose solves.
#include "Paint.h"
#include "Rig.h"

#include <cmath>

namespace resgen {

namespace {

// Local frame along the prop: origin at the grip end, x towards the tip, in pixels.
struct PropFrame {
    cairo_t* cr;
    double len;
    // Turns the solved base and tip into a frame where the prop lies along x. len is already in
    // pixels, so it must not be multiplied by the scale again. If both points coincide, atan2
    // gives 0 and the frame is simply not turned.
    void begin(const Skeleton& s) {
        Vec d = sub(s.propTip, s.propBase);
        len = length(d);
        cairo_save(cr);
        cairo_translate(cr, s.propBase.x, s.propBase.y);
        cairo_rotate(cr, std::atan2(d.y, d.x));
    }
    void end() { cairo_restore(cr); }
};

// A bar from x0 to x1, 2 * half thick, with a corner radius equal to half so that long bars end
// round. The path is cleared first to keep leftovers out of the fill.
void shaft(cairo_t* cr, double x0, double x1, double half, Rgb c, double lw) {
    cairo_new_path(cr);
    roundedRect(cr, x0, -half, x1 - x0, 2 * half, half);
    fillLit(cr, c, lw);
}

} // namespace

void drawProp(cairo_t* cr, const Look& L, const Skeleton& s, const Pose& p) {
    // Leaves before begin(), so no cairo state is saved without its restore.
    if (L.prop == Prop::None) return;
    const double k = L.scale, lw = L.outline;
    PropFrame f{cr, 0};
    f.begin(s);
    // Parts near the tip are placed back from n, with offsets in figure units times k, so their
    // size stays fixed when the prop gets longer.
    const double n = f.len;
    switch (L.prop) {
    case Prop::Spear: {
        // The shaft stops inside the blade. With k = 2 and n = 200 it ends at 180, while the blade
        // runs from 178 to 204, slightly past the solved tip.
        shaft(cr, 0, n - 10 * k, 1.2 * k, pal::wood, lw);
        // Tassel behind the blade.
        cairo_new_path(cr);
        cairo_move_to(cr, n - 11 * k, 0);
        cairo_curve_to(cr, n - 15 * k, 3 * k, n - 19 * k, 5 * k, n - 21 * k, 7 * k);
        cairo_line_to(cr, n - 17 * k, 2 * k);
        cairo_close_path(cr);
        fillLit(cr, L.accent, lw * 0.7);
        // Leaf blade.
        std::vector<Vec> blade = {
            {n - 11 * k, 0}, {n - 6 * k, -3.2 * k}, {n + 2 * k, 0}, {n - 6 * k, 3.2 * k}};
        smoothClosedPath(cr, blade);
        fillLit(cr, L.propColour, lw);
        // Drawn last, the gold collar covers the joint between shaft and blade.
        shaft(cr, n - 12.5 * k, n - 10 * k, 2.2 * k, pal::gold, lw * 0.7);
        break;
    }
    case Prop::Knife: {
        shaft(cr, -3 * k, 3 * k, 1.3 * k, hex(0x3b2a22), lw);
        cairo_new_path(cr);
        cairo_move_to(cr, 3 * k, -1.8 * k);
        cairo_line_to(cr, n, -0.3 * k);
        cairo_line_to(cr, n - 2 * k, 1.2 * k);
        cairo_line_to(cr, 3 * k, 1.4 * k);
        cairo_close_path(cr);
        fillLit(cr, L.propColour, lw);
        break;
    }
    case Prop::Blaster: {
        // Grip under the hand, body and barrel forward, muzzle ring lit.
        cairo_new_path(cr);
        roundedRect(cr, -4 * k, -3.5 * k, n * 0.62, 7 * k, 2.5 * k);
        fillLit(cr, L.propColour, lw);
        shaft(cr, n * 0.5, n, 2.2 * k, darker(L.propColour, 0.25), lw);
        cairo_new_path(cr);
        roundedRect(cr, 1 * k, -6 * k, n * 0.35, 3 * k, 1.5 * k);
        fillLit(cr, L.accent, lw * 0.8);
        cairo_new_path(cr);
        // The muzzle radius of 2.6 units is larger than the barrel's half thickness of 2.2, so the
        // lit ring shows around the barrel end.
        cairo_arc(cr, n, 0, 2.6 * k, 0, 2 * M_PI);
        fillLit(cr, L.glowColour, lw * 0.8);
        break;
    }
    case Prop::Sword: {
        shaft(cr, -4 * k, 3 * k, 1.4 * k, hex(0x2b2140), lw);
        // The guard spans 2.5 to 4 units and hides the end of the handle at 3. The blade starts at
        // 4.
        shaft(cr, 2.5 * k, 4 * k, 3.5 * k, pal::gold, lw * 0.8);
        cairo_new_path(cr);
        cairo_move_to(cr, 4 * k, -1.6 * k);
        // Both edges bend to a tip 4.5 units off the axis, which gives the blade its curve.
        cairo_curve_to(cr, n * 0.5, -2.6 * k, n * 0.85, -2.8 * k, n, -4.5 * k);
        cairo_curve_to(cr, n * 0.85, 0.8 * k, n * 0.5, 1.4 * k, 4 * k, 1.5 * k);
        cairo_close_path(cr);
        fillLit(cr, L.propColour, lw);
        break;
    }
    case Prop::Mace: {
        shaft(cr, -3 * k, n - 4 * k, 1.4 * k, pal::wood, lw);
        cairo_new_path(cr);
        // The star goes under the ball, so its points stick out as spikes. The shaft ends 4 units
        // before n, within the ball's radius of 5.2, and its end is hidden.
        star(cr, n, 0, 8 * k, 5.5 * k, 8, 0.2);
        fillLit(cr, darker(L.propColour, 0.2), lw);
        cairo_new_path(cr);
        cairo_arc(cr, n, 0, 5.2 * k, 0, 2 * M_PI);
        fillLit(cr, L.propColour, lw);
        break;
    }
    case Prop::Staff: {
        shaft(cr, 0, n - 5 * k, 1.3 * k, hex(0x6b3f1f), lw);
        cairo_new_path(cr);
        cairo_move_to(cr, n - 7 * k, -4 * k);
        cairo_curve_to(cr, n - 3 * k, -6 * k, n - 2 * k, 6 * k, n - 7 * k, 4 * k);
        cairo_set_line_width(cr, 1.4 * k);
        setColour(cr, pal::gold);
        cairo_stroke(cr);
        // The halo radius grows with the pose's glow from 9 to 15 units; a glow of 0.5 gives 12.
        // It is painted before the orb, which stays crisp on top.
        glow(cr, n, 0, (9 + 6 * p.glow) * k, L.glowColour, 0.7);
        cairo_new_path(cr);
        cairo_arc(cr, n, 0, 4.2 * k, 0, 2 * M_PI);
        fillLitInk(cr, lighter(L.glowColour, 0.3), darker(L.glowColour, 0.5), lw);
        break;
    }
    case Prop::Claws: {
        // The claws fan out, 2.2 units apart at the root and 3 at the tip, and all curve to the
        // same side. For i = 1 the tip is at -1 unit, for i = 0 at -4, for i = -1 at -7.
        for (int i = -1; i <= 1; ++i) {
            cairo_new_path(cr);
            cairo_move_to(cr, 2 * k, i * 2.2 * k - 0.8 * k);
            cairo_curve_to(cr, n * 0.5, i * 2.6 * k - 1.5 * k, n * 0.9, i * 2.8 * k - 2.5 * k, n,
                           i * 3.0 * k - 4 * k);
            cairo_line_to(cr, 2 * k, i * 2.2 * k + 0.9 * k);
            cairo_close_path(cr);
            fillLit(cr, L.propColour, lw * 0.8);
        }
        break;
    }
    case Prop::Club: {
        cairo_new_path(cr);
        std::vector<Vec> body = {{0, -2.2 * k}, {n * 0.55, -5.5 * k}, {n, -10 * k}, {n + 4 * k, 0},
                                 {n, 10 * k},   {n * 0.55, 5.5 * k},  {0, 2.2 * k}};
        smoothClosedPath(cr, body);
        fillLit(cr, pal::wood, lw);
        // Five spikes on alternating sides, with bases that follow the widening club. For i = 3, x
        // is 0.85 n and y is 8.2 units, just inside the body's edge; dir sends the point outward.
        for (int i = 0; i < 5; ++i) {
            double x = n * (0.55 + 0.1 * i);
            double y = (i % 2 ? 1 : -1) * (5.5 + 0.9 * i) * k;
            double dir = y < 0 ? -1 : 1;
            cairo_new_path(cr);
            cairo_move_to(cr, x - 2 * k, y);
            cairo_line_to(cr, x, y + dir * 5 * k);
            cairo_line_to(cr, x + 2 * k, y);
            cairo_close_path(cr);
            fillLit(cr, pal::steel, lw * 0.7);
        }
        // The grip is laid over the narrow end of the body, so it has to come after it.
        shaft(cr, -3 * k, n * 0.22, 2.4 * k, hex(0x5a3b22), lw);
        break;
    }
    case Prop::None:
        break;
    }
    f.end();
}

void drawShield(cairo_t* cr, const Look& L, const Skeleton& s) {
    const double k = L.scale;
    // Three quarters of the way from elbow to hand, so the shield follows the forearm.
    Vec c = lerp(s.elbowFar, s.handFar, 0.75);
    cairo_save(cr);
    // Moving before turning makes the shield rotate about its own origin. An upright torso has the
    // angle -pi/2 with y down, so the added quarter turn gives 0.
    cairo_translate(cr, c.x, c.y);
    // Upright along the torso: it leans with him and lies flat on him when he is down.
    cairo_rotate(cr, s.torsoAngle + M_PI / 2);
    // A kite shield, narrow because it is seen edge-on from the side.
    std::vector<Vec> pts = {
        {-6 * k, -13 * k}, {6 * k, -13 * k}, {7 * k, 1 * k}, {0, 17 * k}, {-7 * k, 1 * k}};
    smoothClosedPath(cr, pts);
    fillLit(cr, darker(L.propColour, 0.15), L.outline);
    // The inner panel is inset, 3.6 units against 6 at the top, leaving a metal rim around it.
    std::vector<Vec> face = {
        {-3.6 * k, -10 * k}, {3.6 * k, -10 * k}, {4.2 * k, 0.5 * k}, {0, 12 * k}, {-4.2 * k, 0.5 * k}};
    smoothClosedPath(cr, face);
    fillLit(cr, L.accent, L.outline * 0.6);
    star(cr, 0, -1 * k, 3.4 * k, 1.5 * k, 5);
    fillLit(cr, hex(0xffd84a), L.outline * 0.5);
    cairo_restore(cr);
}

} // namespace resgen
