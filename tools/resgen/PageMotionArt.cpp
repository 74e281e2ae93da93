// PageMotionArt: the small pictures that make the title and the map live and
// the mission panel say more: a drifting cloud, a glint on the water, a
// sparkle on the title's name, a dot of the way between the stages, the
// marker that bobs over the stage to play next, the badge of a cleared
// mission and the ring round the chosen one. Each is small, so the pages
// move them with actions at little cost.
#include "Paint.h"
#include "Pictures.h"

#include <cmath>

namespace resgen {

namespace {

// A soft cloud, 240 x 96: overlapping white puffs over a flat, lightly
// shaded bottom, half clear so the sea shows through.
Surface cloud() {
    Surface s = newSurface(240, 96);
    Context c = newContext(s.get());
    cairo_t* cr = c.get();
    cairo_push_group(cr);
    const double puffs[][3] = {{60, 60, 30}, {100, 46, 38}, {148, 50, 34}, {186, 62, 26}, {120, 66, 30}};
    for (const auto& p : puffs)
        ellipse(cr, p[0], p[1], p[2] * 1.15, p[2]);
    cairo_rectangle(cr, 40, 60, 160, 24);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 10, 0, 88);
    cairo_pattern_add_color_stop_rgb(g, 0, 1, 1, 1);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.82, 0.88, 0.96);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, 0.7);
    return s;
}

// A glint on the water, 44 x 20: a bright crest with a four-pointed spark.
Surface glint() {
    Surface s = newSurface(44, 20);
    Context c = newContext(s.get());
    cairo_t* cr = c.get();
    cairo_move_to(cr, 4, 14);
    cairo_curve_to(cr, 14, 6, 30, 6, 40, 14);
    setColour(cr, pal::white, 0.85);
    cairo_set_line_width(cr, 3);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    star(cr, 22, 8, 7, 1.8, 4);
    setColour(cr, hex(0xfffbe0));
    cairo_fill(cr);
    return s;
}

// A sparkle of light on the title's name, 40 x 40: a four-pointed star in a soft glow.
Surface sparkle() {
    Surface s = newSurface(40, 40);
    Context c = newContext(s.get());
    cairo_t* cr = c.get();
    glow(cr, 20, 20, 18, hex(0xfff6c0), 0.55);
    star(cr, 20, 20, 17, 3, 4);
    setColour(cr, hex(0xfffdf0));
    cairo_fill(cr);
    return s;
}

// One dot of the way between two stages, 14 x 14: gold with an ink rim.
Surface pathDot() {
    Surface s = newSurface(14, 14);
    Context c = newContext(s.get());
    cairo_t* cr = c.get();
    ellipse(cr, 7, 7, 5, 5);
    fillLitInk(cr, hex(0xfff0b0), pal::ink, 2);
    return s;
}

// The marker over the stage to play next, 48 x 60: a red arrow with a gold
// rim pointing down at the stage's number badge.
Surface frontierMarker() {
    Surface s = newSurface(48, 60);
    Context c = newContext(s.get());
    cairo_t* cr = c.get();
    glow(cr, 24, 26, 24, hex(0xfff0a0), 0.5);
    cairo_new_path(cr);
    cairo_move_to(cr, 14, 6);
    cairo_line_to(cr, 34, 6);
    cairo_line_to(cr, 34, 28);
    cairo_line_to(cr, 44, 28);
    cairo_line_to(cr, 24, 54);
    cairo_line_to(cr, 4, 28);
    cairo_line_to(cr, 14, 28);
    cairo_close_path(cr);
    fillVertical(cr, lighter(pal::red, 0.3), pal::redDeep, 3);
    cairo_new_path(cr);
    cairo_move_to(cr, 18, 10);
    cairo_line_to(cr, 18, 30);
    setColour(cr, pal::white, 0.6);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    return s;
}

// The badge of a cleared mission, 52 x 52: a green disc with a white tick.
Surface clearedBadge() {
    Surface s = newSurface(52, 52);
    Context c = newContext(s.get());
    cairo_t* cr = c.get();
    shadowedDisc(cr, 25, 25, 21, lighter(pal::green, 0.2), pal::greenDeep, 3, {1.5, 2});
    cairo_new_path(cr);
    cairo_move_to(cr, 14, 26);
    cairo_line_to(cr, 22, 34);
    cairo_line_to(cr, 37, 16);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    setColour(cr, pal::ink);
    cairo_set_line_width(cr, 8);
    cairo_stroke_preserve(cr);
    setColour(cr, pal::white);
    cairo_set_line_width(cr, 4.5);
    cairo_stroke(cr);
    return s;
}

// The ring round the chosen mission, 232 x 216: a thick bright rim just
// outside the mission frame (208 x 192), with a warm glow either side.
Surface selectRing() {
    Surface s = newSurface(232, 216);
    Context c = newContext(s.get());
    cairo_t* cr = c.get();
    roundedRect(cr, 8, 8, 216, 200, 24);
    setColour(cr, hex(0xfff0a0), 0.35);
    cairo_set_line_width(cr, 14);
    cairo_stroke_preserve(cr);
    setColour(cr, pal::ink);
    cairo_set_line_width(cr, 7);
    cairo_stroke_preserve(cr);
    setColour(cr, hex(0xfff6b0));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    for (int i = 0; i < 4; ++i) {
        const double x = (i % 2) ? 218 : 14, y = (i / 2) ? 202 : 14;
        star(cr, x, y, 12, 4.5, 4);
        fillLitInk(cr, hex(0xfff6b0), pal::ink, 2);
    }
    return s;
}

} // namespace

Surface paintPageMotionArt(int id) {
    switch (id) {
    case PageArt::Cloud:
        return cloud();
    case PageArt::Glint:
        return glint();
    case PageArt::Sparkle:
        return sparkle();
    case PageArt::PathDot:
        return pathDot();
    case PageArt::FrontierMarker:
        return frontierMarker();
    case PageArt::ClearedBadge:
        return clearedBadge();
    default:
        return selectRing();
    }
}

} // namespace resgen
