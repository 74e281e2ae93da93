// Effects: frame painters of the effect sheets. Each effect has its own frame
// size, chosen for where and at what scale the game shows it.
#include "Effects.h"

#include "Paint.h"
#include "Rig.h"
#include "TaluveShow.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace resgen {

namespace {

// The spark of every hit: shown at half size centred on the fighter and drawn
// behind him, so its middle is hidden by the body. It therefore bursts at once
// to the frame's edge: a jagged starburst and long rays (longest along the
// diagonals, which reach the frame's corners) around the body, a thick ring
// and flying sparks, all fading in the second half.
void hitSpark(cairo_t* cr, double u) {
    const double c = 100;
    Dice d(19);
    const double grow = std::sqrt(clamp01(u / 0.3)); // 0..1 over the first third
    const double hold = clamp01((0.62 - u) / 0.3);   // 1 until a third, 0 from 0.62
    const double fade = 1 - u;
    {
        AddLight add(cr);
        glow(cr, c, c, 70 + 30 * grow, pal::gold, 0.85 * hold + 0.15 * fade);
        glow(cr, c, c, 40 + 40 * grow, pal::white, clamp01(1 - u * 2.5));
    }
    // Long rays: eight, the diagonal ones longest.
    for (int i = 0; i < 8; ++i) {
        const double a = i * M_PI / 4 + 0.2 + d.range(-0.12, 0.12);
        const double reach = (i % 2 ? 128 : 96) * (0.55 + 0.45 * grow) + d.range(-6, 6);
        const double from = 30 + 40 * std::sqrt(u), half = 7 * hold + 1.5;
        if (reach <= from) continue;
        const double ca = std::cos(a), sa = std::sin(a);
        cairo_new_path(cr);
        cairo_move_to(cr, c + ca * from - sa * half, c + sa * from + ca * half);
        cairo_line_to(cr, c + ca * reach, c + sa * reach);
        cairo_line_to(cr, c + ca * from + sa * half, c + sa * from - ca * half);
        cairo_close_path(cr);
        setColour(cr, i % 2 ? pal::white : lighter(pal::gold, 0.3), 0.95 * hold + 0.2 * fade);
        cairo_fill_preserve(cr);
        setColour(cr, pal::orange, 0.9 * hold);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
    // The jagged starburst around the body.
    if (hold > 0) {
        star(cr, c, c, 58 + 36 * grow, 34 + 20 * grow, 12, u * 1.5);
        cairo_new_sub_path(cr);
        cairo_arc_negative(cr, c, c, 20 + 40 * grow, 2 * M_PI, 0); // hollow middle: the body covers it
        setColour(cr, lighter(pal::gold, 0.55), 0.95 * hold);
        cairo_fill_preserve(cr);
        setColour(cr, pal::orange, hold);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
    // Ring.
    const double rr = 56 + 38 * std::sqrt(u);
    cairo_new_path(cr);
    cairo_arc(cr, c, c, rr, 0, 2 * M_PI);
    cairo_set_line_width(cr, 10 * fade + 1.5);
    setColour(cr, pal::orange, 0.9 * fade);
    cairo_stroke(cr);
    // Sparks flying out past the ring.
    for (int i = 0; i < 16; ++i) {
        const double a = d.range(0, 2 * M_PI), sp = d.range(0.6, 1.0), len = d.range(12, 26);
        const double r0 = 44 + 84 * sp * std::sqrt(u);
        const double x = c + std::cos(a) * r0, y = c + std::sin(a) * r0;
        cairo_new_path(cr);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x - std::cos(a) * len * (1 - u * 0.6), y - std::sin(a) * len * (1 - u * 0.6));
        cairo_set_line_width(cr, 5 * fade + 0.8);
        setColour(cr, i % 3 ? pal::gold : pal::white, 0.95 * fade);
        cairo_stroke(cr);
    }
}

// The coin: a gold disc turning about its upright axis, its lower edge near the
// bottom of the frame where its shadow is placed. The turn is sampled half a
// step off the face-on and edge-on angles, the two faces differ (a star on the
// front, a diamond on the back) and the shine slides across the face the way
// it turns, so no two frames of the spin are the same picture.
void coin(cairo_t* cr, int frame, int count) {
    const double cx = 28, cy = 31, r = 22;
    const double a = 2 * M_PI * (frame - 0.5) / count;
    const double w = std::max(0.12, std::fabs(std::cos(a)));
    const bool front = std::cos(a) >= 0;
    // How far the visible face is turned sideways (-1..1): the edge (thickness)
    // shows on that side, and it swaps sides when the other face comes round.
    const double turn = std::sin(a) * (front ? 1 : -1);
    const double edge = 4 * turn;
    ellipse(cr, cx + edge, cy, r * w, r);
    fillLitInk(cr, pal::goldDeep, hex(0x5a3410), 2.2, 0.1, 0.4);
    ellipse(cr, cx, cy, r * w, r);
    fillLitInk(cr, front ? pal::gold : mix(pal::gold, pal::goldDeep, 0.35), hex(0x5a3410), 2.2, 0.5, 0.3);
    ellipse(cr, cx, cy, r * w * 0.72, r * 0.72);
    setColour(cr, pal::goldDeep, 0.9);
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
    if (w > 0.3) {
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, w, 1);
        if (front) {
            star(cr, 0, 1, 10, 4.5, 5);
            fillLitInk(cr, lighter(pal::gold, 0.4), hex(0x8a5210), 1.5);
        } else {
            cairo_new_path(cr);
            cairo_move_to(cr, 0, -10);
            cairo_line_to(cr, 7, 0);
            cairo_line_to(cr, 0, 10);
            cairo_line_to(cr, -7, 0);
            cairo_close_path(cr);
            fillLitInk(cr, lighter(pal::goldDeep, 0.25), hex(0x8a5210), 1.5);
        }
        cairo_restore(cr);
    }
    // Shine: a slanted band across the face, moving with the turn.
    cairo_save(cr);
    ellipse(cr, cx, cy, r * w, r);
    cairo_clip(cr);
    const double sx = cx + turn * r * w * 0.7;
    cairo_new_path(cr);
    cairo_move_to(cr, sx - 4, cy - r);
    cairo_line_to(cr, sx + 4, cy - r);
    cairo_line_to(cr, sx - 6, cy + r);
    cairo_line_to(cr, sx - 14, cy + r);
    cairo_close_path(cr);
    setColour(cr, pal::white, front ? 0.35 : 0.2);
    cairo_fill(cr);
    cairo_restore(cr);
    // Glint.
    AddLight add(cr);
    double gl = clamp01(1 - std::fabs(std::sin(a * 0.5 + 0.6)) * 1.4);
    glow(cr, cx - r * w * 0.45, cy - r * 0.5, 9, pal::white, 0.8 * gl + 0.15);
}

// The sparkle at the coin counter: a burst of gold stars that opens and fades.
void coinSparkle(cairo_t* cr, double u) {
    const double c = 32;
    AddLight add(cr);
    glow(cr, c, c, 10 + 20 * u, pal::gold, 0.8 * (1 - u));
    Dice d(12);
    for (int i = 0; i < 7; ++i) {
        double a = i * 2 * M_PI / 7 + d.range(-0.2, 0.2);
        double r0 = 4 + 24 * std::sqrt(u) * d.range(0.7, 1.0);
        double s = (1 - u) * d.range(4, 7);
        star(cr, c + std::cos(a) * r0, c + std::sin(a) * r0, s, s * 0.3, 4, 0.3 * i);
        setColour(cr, i % 2 ? pal::white : pal::gold, 0.95 * (1 - u * 0.8));
        cairo_fill(cr);
    }
    star(cr, c, c, 16 * (1 - u), 3 * (1 - u), 4, 0.8 * u);
    setColour(cr, pal::white, 1 - u);
    cairo_fill(cr);
}

// The selection marker: a glowing frame (stretched 3 x 2 by the game around a
// mission icon) with a bright spark running round it.
void marker(cairo_t* cr, int frame, int count) {
    // A clear margin round the frame keeps the running spark whole at the corners.
    const double W = 84, H = 112, m = 10;
    double pulse = 0.5 + 0.5 * std::sin(2 * M_PI * (frame - 1) / count);
    roundedRect(cr, m, m, W - 2 * m, H - 2 * m, 9);
    setColour(cr, pal::gold, 0.55 + 0.35 * pulse);
    cairo_set_line_width(cr, 3.0);
    cairo_stroke(cr);
    roundedRect(cr, m + 2.5, m + 2.5, W - 2 * m - 5, H - 2 * m - 5, 7);
    setColour(cr, pal::white, 0.35 + 0.4 * pulse);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    // Spark travelling the perimeter.
    double per = 2 * (W - 2 * m) + 2 * (H - 2 * m);
    for (int k = 0; k < 2; ++k) {
        double s = std::fmod(per * ((frame - 1.0) / count + k * 0.5), per);
        double x, y;
        double w = W - 2 * m, h = H - 2 * m;
        if (s < w)
            x = m + s, y = m;
        else if (s < w + h)
            x = W - m, y = m + (s - w);
        else if (s < 2 * w + h)
            x = W - m - (s - w - h), y = H - m;
        else
            x = m, y = H - m - (s - 2 * w - h);
        AddLight add(cr);
        glow(cr, x, y, 9, pal::gold, 0.9);
        star(cr, x, y, 6, 1.5, 4);
        setColour(cr, pal::white, 1);
        cairo_fill(cr);
    }
}

// Kind 3's muzzle flash (shown at half size at the muzzle): a forward cone of
// the blaster's energy, in the colour of its muzzle and its bolt, then a puff
// of vapour drifting up and fading.
void muzzle(cairo_t* cr, int frame) {
    const double cx = 50, cy = 80;
    if (frame <= 7) {
        double s = frame <= 2 ? 0.6 + 0.2 * frame : 1.0 - (frame - 3) * 0.15;
        AddLight add(cr);
        glow(cr, cx + 20, cy, 60 * s, pal::blaster, 0.8);
        cairo_new_path(cr);
        cairo_move_to(cr, cx - 6, cy - 10 * s);
        cairo_curve_to(cr, cx + 40 * s, cy - 30 * s, cx + 90 * s, cy - 8 * s, cx + 100 * s, cy);
        cairo_curve_to(cr, cx + 90 * s, cy + 8 * s, cx + 40 * s, cy + 30 * s, cx - 6, cy + 10 * s);
        cairo_close_path(cr);
        setColour(cr, lighter(pal::blaster, 0.35), 0.9);
        cairo_fill(cr);
        star(cr, cx + 10, cy, 34 * s, 10 * s, 6, frame * 0.5);
        setColour(cr, pal::white, 0.95);
        cairo_fill(cr);
    }
    double u = (frame - 3) / 23.0;
    if (u > 0) {
        Dice d(33);
        for (int i = 0; i < 6; ++i) {
            double x = cx + 20 + d.range(-10, 30) + 14 * u,
                   y = cy - 40 * u * d.range(0.6, 1.2) + d.range(-8, 8);
            double r = (10 + 22 * u) * d.range(0.7, 1.1);
            ellipse(cr, x, y, r, r * 0.85);
            // Vapour tinted by the bolt's energy.
            setColour(cr, mix(hex(0x7a94a6), mix(hex(0xd8e4ee), pal::blaster, 0.3), d.next()),
                      0.55 * (1 - u));
            cairo_fill(cr);
        }
    }
}

// Kind 3's shot: a glowing bolt flying right (its size is its hit box).
void shot(cairo_t* cr) {
    const double W = 64, H = 28;
    AddLight add(cr);
    for (int i = 0; i < 4; ++i) {
        double t = i / 3.0;
        capsulePath(cr, Vec{6 + t * 12, H / 2}, Vec{W - 14, H / 2}, 2 + 2 * t, 9 - 3 * t);
        setColour(cr, i == 3 ? pal::white : pal::blaster, 0.35 + 0.2 * i);
        cairo_fill(cr);
    }
    glow(cr, W - 14, H / 2, 12, pal::white, 0.9);
}

// Kind 7's fire: flames rising from the ground ahead of the shaman (the ground
// is 77 pixels below the centre of this frame), then dying down.
void flame(cairo_t* cr, int frame) {
    const double W = 160, groundY = 177;
    double u = (frame - 1) / 11.0;
    double hgt = 150 * std::sin(M_PI * std::min(1.0, u * 1.4)) + 20;
    double fade = u < 0.75 ? 1 : (1 - u) / 0.25;
    Dice d(77 + frame);
    {
        AddLight add(cr);
        glow(cr, W / 2, groundY - hgt * 0.4, hgt * 0.7, pal::orange, 0.6 * fade);
    }
    for (int layer = 0; layer < 3; ++layer) {
        double sc = 1 - layer * 0.28;
        Rgb col = layer == 0 ? pal::red : layer == 1 ? pal::orange : pal::gold;
        cairo_new_path(cr);
        double half = 40 * sc;
        cairo_move_to(cr, W / 2 - half, groundY);
        int tongues = 4;
        for (int i = 0; i < tongues; ++i) {
            double x0 = W / 2 - half + (2 * half) * (i + 0.5) / tongues;
            double top = groundY - hgt * sc * d.range(0.7, 1.0);
            cairo_curve_to(cr, x0 - 12 * sc, groundY - hgt * 0.4 * sc, x0 + d.range(-8, 8), top + 20, x0,
                           top);
            cairo_curve_to(cr, x0 + 6, top + 30, x0 + 14 * sc, groundY - hgt * 0.3 * sc,
                           W / 2 - half + (2 * half) * (i + 1.0) / tongues, groundY - 6);
        }
        cairo_line_to(cr, W / 2 + half, groundY);
        cairo_close_path(cr);
        setColour(cr, col, 0.9 * fade);
        cairo_fill_preserve(cr);
        if (layer == 0) {
            setColour(cr, darker(pal::red, 0.5), 0.8 * fade);
            cairo_set_line_width(cr, 2.5);
            cairo_stroke(cr);
        } else {
            cairo_new_path(cr);
        }
    }
    ellipse(cr, W / 2, groundY, 52, 9);
    AddLight add(cr);
    setColour(cr, pal::gold, 0.5 * fade);
    cairo_fill(cr);
}

// Kind 9's ground shock: a cracked ring of dust and stones bursting outwards.
void quake(cairo_t* cr, int frame) {
    const double W = 300, gy = 80;
    double u = (frame - 1) / 9.0;
    double r = 30 + 120 * std::sqrt(u);
    double fade = 1 - u;
    ellipse(cr, W / 2, gy, r, r * 0.22);
    setColour(cr, hex(0xb89a6a), 0.6 * fade);
    cairo_set_line_width(cr, 10 * fade + 2);
    cairo_stroke(cr);
    Dice d(9);
    for (int i = 0; i < 10; ++i) {
        double a = d.range(-M_PI, 0);
        double x = W / 2 + std::cos(a) * r * d.range(0.6, 1.0);
        double y = gy + std::sin(a) * r * 0.5 * d.range(0.3, 1.0) - 30 * std::sin(M_PI * u);
        double s = d.range(4, 8) * (1 - 0.5 * u);
        star(cr, x, y, s, s * 0.6, 5, i);
        fillLit(cr, hex(0x8a7a62), 1.5);
    }
}

// Swipe trail of the street fighters: a crescent of motion.
void swipe(cairo_t* cr, int frame) {
    double u = (frame - 1) / 5.0;
    cairo_new_path(cr);
    double a0 = -1.2 + u * 1.4, a1 = a0 + 1.6;
    cairo_arc(cr, 80, 80, 60, a0, a1);
    cairo_arc_negative(cr, 70, 80, 48, a1, a0);
    cairo_close_path(cr);
    setColour(cr, pal::white, 0.8 * (1 - u));
    cairo_fill(cr);
}

// Hero 2's bolt: a spear of lightning strikes the ground ahead of him and bursts
// (this frame's centre is at his body's height; the ground is 83 pixels lower).
// The game shows this frame with its top edge well below the sky, so the bolt
// comes out of a soft haze: everything of the bolt fades out toward the top,
// and no edge of the frame cuts it.
void spearBolt(cairo_t* cr, int frame) {
    const double groundY = 180 + 83, cx = 120;
    // Below fadeStart the bolt is at full strength; at the top edge it is gone.
    const double fadeTop = 6, fadeStart = 150;
    double u = (frame - 20) / 9.0;
    const Rgb blue = hex(0x74d4ff);
    Dice d(29 + (frame % 3));
    double strike = u < 0.3 ? u / 0.3 : 1.0;
    double fade = u < 0.55 ? 1 : (1 - u) / 0.45;
    AddLight add(cr);
    // The bolt is painted into a group, then laid down through a vertical fade.
    cairo_push_group(cr);
    // Zigzag bolt from above the frame to its tip, which runs down to the ground.
    const double firstTip = 90; // the tip in the first frame, just out of the haze
    double top = -20, bottom = firstTip + (groundY - firstTip) * strike;
    std::vector<std::pair<double, double>> points;
    {
        Dice z(91 + frame);
        const int seg = 10;
        points.emplace_back(cx + d.range(-10, 10), top);
        for (int i = 1; i <= seg; ++i) {
            double y = top + (bottom - top) * i / seg;
            points.emplace_back(cx + (i == seg && strike >= 1 ? 0 : z.range(-22, 22)), y);
        }
    }
    // A wide haze first, then the blue body and the white core.
    const double widths[3] = {44 * fade + 8, 18 * fade + 4, 6 * fade + 1};
    const double alphas[3] = {0.18 * fade, 0.55 * fade, 0.95 * fade};
    for (int pass = 0; pass < 3; ++pass) {
        cairo_new_path(cr);
        cairo_move_to(cr, points[0].first, points[0].second);
        for (size_t i = 1; i < points.size(); ++i)
            cairo_line_to(cr, points[i].first, points[i].second);
        cairo_set_line_width(cr, widths[pass]);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        setColour(cr, pass == 2 ? pal::white : blue, alphas[pass]);
        cairo_stroke(cr);
    }
    // Two thin forks branch off the upper half, as lightning out of the sky does.
    for (int f = 0; f < 2; ++f) {
        const size_t from = 2 + static_cast<size_t>(f) * 2;
        if (from + 1 >= points.size() || points[from].second > bottom - 90) continue;
        double x = points[from].first, y = points[from].second;
        const double side = f == 0 ? -1 : 1;
        cairo_new_path(cr);
        cairo_move_to(cr, x, y);
        Dice b(57 + frame + f);
        for (int i = 0; i < 3; ++i) {
            x += side * b.range(8, 18);
            y += b.range(12, 20);
            cairo_line_to(cr, x, y);
        }
        cairo_set_line_width(cr, 3 * fade + 1);
        setColour(cr, pal::white, 0.6 * fade);
        cairo_stroke_preserve(cr);
        cairo_set_line_width(cr, 9 * fade + 2);
        setColour(cr, blue, 0.3 * fade);
        cairo_stroke(cr);
    }
    if (strike < 1) glow(cr, points.back().first, bottom, 30, pal::white, 0.9);
    cairo_pop_group_to_source(cr);
    cairo_pattern_t* fadeDown = cairo_pattern_create_linear(0, fadeTop, 0, fadeStart);
    cairo_pattern_add_color_stop_rgba(fadeDown, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(fadeDown, 0.45, 0, 0, 0, 0.45);
    cairo_pattern_add_color_stop_rgba(fadeDown, 1, 0, 0, 0, 1);
    cairo_mask(cr, fadeDown);
    cairo_pattern_destroy(fadeDown);
    if (strike >= 1) {
        double b = std::min(1.0, (u - 0.3) / 0.5);
        glow(cr, cx, groundY - 20, 60 + 60 * b, blue, 0.9 * fade);
        glow(cr, cx, groundY - 15, 40 * (1 - b) + 10, pal::white, 0.9 * fade);
        ellipse(cr, cx, groundY, 30 + 80 * b, (30 + 80 * b) * 0.25);
        cairo_set_line_width(cr, 8 * (1 - b) + 2);
        setColour(cr, blue, 0.9 * fade);
        cairo_stroke(cr);
        for (int i = 0; i < 10; ++i) {
            double a = d.range(-M_PI, 0);
            double r = (20 + 90 * b) * d.range(0.6, 1.0);
            double x = cx + std::cos(a) * r, y = groundY - 10 + std::sin(a) * r * 0.8;
            cairo_new_path(cr);
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x - std::cos(a) * 14, y - std::sin(a) * 14);
            cairo_set_line_width(cr, 3);
            setColour(cr, pal::white, 0.9 * fade);
            cairo_stroke(cr);
        }
    }
}

// Hero 3's storm: pink petals and rings whirl up around her, then burst. Shown
// at 1.5 times, its centre 0.08 h below her body's centre: the ground is 21
// pixels below this frame's centre.
void lotusStorm(cairo_t* cr, int frame) {
    // The frame's centre is 21 pixels above the ground (the game shows it 0.08 h
    // below the hero's centre, at scale 1.5); it is tall enough for the whole column.
    const double W = 240, H = 300, cx = W / 2, gy = H / 2 + 21;
    double u = (frame - 4) / 33.0;
    const Rgb pink = hex(0xff74d6);
    double grow = std::min(1.0, u / 0.2);
    double fade = u < 0.8 ? 1 : (1 - u) / 0.2;
    {
        AddLight add(cr);
        glow(cr, cx, gy - 50, 110 * grow, pink, 0.45 * fade);
        // Pillar of light.
        cairo_pattern_t* g = cairo_pattern_create_linear(cx - 30, 0, cx + 30, 0);
        cairo_pattern_add_color_stop_rgba(g, 0, pink.r, pink.g, pink.b, 0);
        cairo_pattern_add_color_stop_rgba(g, 0.5, 1, 0.9, 1, 0.7 * fade * grow);
        cairo_pattern_add_color_stop_rgba(g, 1, pink.r, pink.g, pink.b, 0);
        // The column's top dissolves: the light is masked by a vertical fade.
        cairo_pattern_t* fadeUp = cairo_pattern_create_linear(0, gy - 165 * grow, 0, gy - 100 * grow);
        cairo_pattern_add_color_stop_rgba(fadeUp, 0, 0, 0, 0, 0);
        cairo_pattern_add_color_stop_rgba(fadeUp, 1, 0, 0, 0, 1);
        cairo_save(cr);
        cairo_rectangle(cr, cx - 30, gy - 165 * grow, 60, 165 * grow);
        cairo_clip(cr);
        cairo_set_source(cr, g);
        cairo_mask(cr, fadeUp);
        cairo_restore(cr);
        cairo_pattern_destroy(fadeUp);
        cairo_pattern_destroy(g);
        // Rings rising.
        for (int i = 0; i < 3; ++i) {
            double ph = std::fmod(u * 3 + i / 3.0, 1.0);
            double y = gy - ph * 150 * grow, r = (70 - 30 * ph) * grow;
            ellipse(cr, cx, y, r, r * 0.28);
            cairo_set_line_width(cr, 4 * (1 - ph) + 1);
            setColour(cr, i == 1 ? pal::white : pink, 0.8 * fade * (1 - ph * 0.5));
            cairo_stroke(cr);
        }
    }
    // Petals whirling.
    Dice d(3);
    for (int i = 0; i < 16; ++i) {
        double a0 = d.range(0, 2 * M_PI), h = d.range(0.05, 1.0), sp = d.range(0.8, 1.4);
        double a = a0 + u * 9 * sp;
        double r = (30 + 60 * h) * grow;
        double x = cx + std::cos(a) * r, y = gy - h * 140 * grow + std::sin(a) * r * 0.25;
        bool front = std::sin(a) > 0;
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, a * 1.7);
        ellipse(cr, 0, 0, 7, 3.5);
        Rgb c = i % 3 == 0 ? pal::white : (front ? pink : darker(pink, 0.25));
        setColour(cr, c, 0.95 * fade);
        cairo_fill_preserve(cr);
        setColour(cr, darker(pink, 0.5), 0.8 * fade);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
    if (u > 0.8) {
        AddLight add(cr);
        glow(cr, cx, gy - 70, 75 * (u - 0.8) / 0.2 + 20, pal::white, 0.7 * fade);
    }
}

struct EffectSize {
    int w, h;
};

EffectSize sizeOf(Art a) {
    switch (a) {
    case Art::HitSpark:
        return {200, 200};
    case Art::Coin:
        return {56, 58};
    case Art::CoinSparkle:
        return {64, 64};
    case Art::Marker:
        return {84, 112};
    case Art::Muzzle:
        return {160, 160};
    case Art::Shot:
        return {64, 28};
    case Art::Flame:
        return {160, 200};
    case Art::Quake:
        return {300, 120};
    case Art::Swipe:
        return {160, 160};
    case Art::SpearBolt:
        return {240, 360};
    case Art::LotusStorm:
        return {240, 300};
    case Art::TaluveFlurry:
    case Art::TaluveDragon:
    case Art::TaluveBeam:
    case Art::TaluveCombo:
        return {kTaluveShowWidth, kTaluveShowHeight};
    case Art::Fighter:
        break;
    }
    return {64, 64};
}

} // namespace

Surface paintEffectFrame(const FrameRun& run, int frame) {
    EffectSize sz = sizeOf(run.art);
    Surface s = newSurface(sz.w, sz.h);
    if (frame < run.blankBelow) return s;
    Context ctx = newContext(s.get());
    cairo_t* cr = ctx.get();
    const int count = run.last - run.first + 1;
    const double u = count > 1 ? static_cast<double>(frame - run.first) / (count - 1) : 0.0;
    switch (run.art) {
    case Art::HitSpark:
        hitSpark(cr, u);
        break;
    case Art::Coin:
        coin(cr, frame - run.first + 1, count);
        break;
    case Art::CoinSparkle:
        coinSparkle(cr, u);
        break;
    case Art::Marker:
        marker(cr, frame - run.first + 1, count);
        break;
    case Art::Muzzle:
        muzzle(cr, frame - run.first + 1);
        break;
    case Art::Shot:
        shot(cr);
        break;
    case Art::Flame:
        flame(cr, frame - run.first + 1);
        break;
    case Art::Quake:
        quake(cr, frame - run.first + 1);
        break;
    case Art::Swipe:
        swipe(cr, frame - run.first + 1);
        break;
    case Art::SpearBolt:
        spearBolt(cr, frame);
        break;
    case Art::LotusStorm:
        lotusStorm(cr, frame);
        break;
    case Art::TaluveFlurry:
    case Art::TaluveDragon:
    case Art::TaluveBeam:
    case Art::TaluveCombo:
        paintTaluveShow(cr, run.art, frame, run);
        break;
    case Art::Fighter:
        break;
    }
    return s;
}

} // namespace resgen
