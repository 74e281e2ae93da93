// TaluveShow: the light of hero 1's four specials, drawn big enough to read
// across a phone's screen. The battle shows one frame of it over every frame
// of the special's body animation (same count, same pace), unscaled on the
// screen, so these frames are in design units: 720 x 400, the body's centre
// at (160, 200) and his feet on y = 283 (y down), the blow going right.
// They only show: the special's hit frames, reach and power stay the body's.
// The body's own frames glow already, so the light keeps to the blows and
// the sheet stays small (drawn at one pixel per design unit, stored at half
// a pixel per unit: a soft light loses nothing by it).
//
//   special 1, the flurry (18 frames, blows on 2..9): a golden fist bursting
//     ahead at every blow among speed lines, then the rising finisher's arc;
//   special 2, the dragon uppercut (8 frames): a golden flame spiralling up
//     ahead of him;
//   special 3, the beam (14 frames): a gathering ball, then a wide beam that
//     grows ahead as its reach does;
//   special 4, the long combo (43 frames): a ring of light round him, a burst
//     at every blow and a blast at the last.
#include "TaluveShow.h"

#include "Effects.h"
#include "Paint.h"
#include "Rig.h"

#include <algorithm>
#include <cmath>

namespace resgen {

namespace {

constexpr double kBodyX = 160;               // the body's centre across the frame
constexpr double kGroundY = 283;             // his feet
constexpr double kHandX = 226, kHandY = 178; // his hands pushed forward (the beam's root)

const Rgb kGold = hex(0xffd34d);
const Rgb kHot = hex(0xfff4c0);

// A blow landing at (x, y): a white-hot core in a golden star with rays, `k` its size.
void impact(cairo_t* cr, double x, double y, double k, double alpha, double turn) {
    {
        AddLight add(cr);
        glow(cr, x, y, 70 * k, kGold, 0.9 * alpha);
        glow(cr, x, y, 34 * k, pal::white, alpha);
    }
    star(cr, x, y, 62 * k, 20 * k, 8, turn);
    setColour(cr, kHot, 0.95 * alpha);
    cairo_fill_preserve(cr);
    setColour(cr, pal::orange, alpha);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    star(cr, x, y, 30 * k, 12 * k, 8, turn + 0.4);
    setColour(cr, pal::white, alpha);
    cairo_fill(cr);
}

// A golden fist shape flying right, centred at (x, y).
void fist(cairo_t* cr, double x, double y, double k, double alpha) {
    roundedRect(cr, x - 22 * k, y - 16 * k, 40 * k, 32 * k, 10 * k);
    setColour(cr, kHot, alpha);
    cairo_fill_preserve(cr);
    setColour(cr, pal::goldDeep, alpha);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, x + 10 * k, y - 10 * k + i * 10 * k);
        cairo_line_to(cr, x + 18 * k, y - 10 * k + i * 10 * k);
    }
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

// Streaks of speed behind the blows.
void speedLines(cairo_t* cr, int frame, double alpha) {
    Dice d(40 + frame);
    AddLight add(cr);
    for (int i = 0; i < 9; ++i) {
        const double y = d.range(110, 270), x0 = d.range(60, 200), len = d.range(120, 260);
        cairo_move_to(cr, x0, y);
        cairo_line_to(cr, x0 + len, y);
        cairo_set_line_width(cr, d.range(2, 6));
        setColour(cr, i % 3 ? kGold : pal::white, 0.55 * alpha);
        cairo_stroke(cr);
    }
}

void flurry(cairo_t* cr, int frame) {
    if (frame == 1) return;
    if (frame <= 9) {
        speedLines(cr, frame, 1);
        // The blows land high and low in turn, further ahead as he rushes.
        const double x = 300 + 14 * (frame - 2), y = frame % 2 ? 150 : 205;
        fist(cr, x - 70, y, 1.2, 0.85);
        impact(cr, x, y, 1.0, 1.0, 0.3 * frame);
        return;
    }
    // The rising finisher: a golden arc sweeping up ahead of him, then fading.
    const double u = clamp01((frame - 10) / 3.0), fade = frame <= 13 ? 1.0 : clamp01((18 - frame) / 5.0);
    if (fade <= 0) return;
    AddLight add(cr);
    cairo_new_path(cr);
    cairo_arc_negative(cr, kBodyX + 60, kGroundY - 20, 150, -0.15, -0.15 - (0.6 + 1.6 * u));
    cairo_set_line_width(cr, 34 * fade);
    setColour(cr, kGold, 0.8 * fade);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 12 * fade);
    setColour(cr, pal::white, 0.9 * fade);
    cairo_stroke(cr);
    if (frame >= 11 && frame <= 13) impact(cr, 290, 120 - 12 * (frame - 11), 1.2, fade, 0.5 * frame);
}

void dragon(cairo_t* cr, int frame) {
    // Rises over frames 2..5, holds, fades over 7..8.
    const double rise = clamp01((frame - 1) / 4.0), fade = frame <= 6 ? 1.0 : clamp01((9 - frame) / 3.0);
    if (frame < 2) return;
    const double cx = 250, top = kGroundY - 10 - 220 * rise; // its head stays inside the frame
    AddLight add(cr);
    // A column of fire, widest at the bottom.
    for (int layer = 0; layer < 2; ++layer) {
        const double w = layer ? 26 : 56;
        cairo_new_path(cr);
        cairo_move_to(cr, cx - w, kGroundY);
        cairo_curve_to(cr, cx - w * 0.9, kGroundY - 100, cx - w * 0.4, top + 60, cx, top);
        cairo_curve_to(cr, cx + w * 0.4, top + 60, cx + w * 0.9, kGroundY - 100, cx + w, kGroundY);
        cairo_close_path(cr);
        setColour(cr, layer ? pal::white : pal::orange, (layer ? 0.75 : 0.55) * fade);
        cairo_fill(cr);
    }
    // Where it bursts from the floor: a splash of light round its foot.
    ellipse(cr, cx, kGroundY, 80, 16);
    setColour(cr, kGold, 0.6 * fade);
    cairo_fill(cr);
    ellipse(cr, cx, kGroundY, 46, 9);
    setColour(cr, pal::white, 0.6 * fade);
    cairo_fill(cr);
    // The dragon: a thick golden spiral winding up the column, its head at the top.
    const int steps = 40;
    for (int i = 1; i <= steps; ++i) {
        const double t0 = (i - 1.0) / steps, t1 = static_cast<double>(i) / steps;
        auto at = [&](double t) {
            const double y = kGroundY - (kGroundY - top) * t;
            return std::pair<double, double>{cx + std::sin(t * 3.2 * M_PI + frame * 0.9) * (70 - 30 * t), y};
        };
        const auto [x0, y0] = at(t0);
        const auto [x1, y1] = at(t1);
        cairo_move_to(cr, x0, y0);
        cairo_line_to(cr, x1, y1);
        cairo_set_line_width(cr, (10 + 22 * t1) * fade);
        setColour(cr, i % 2 ? kGold : kHot, 0.85 * fade);
        cairo_stroke(cr);
    }
    glow(cr, cx, top + 15, 45, pal::white, 0.9 * fade);
    glow(cr, cx, top + 15, 60, kGold, 0.7 * fade);
    // Sparks thrown off.
    Dice d(70 + frame);
    for (int i = 0; i < 14; ++i) {
        const double y = d.range(top, kGroundY), x = cx + d.range(-110, 110);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + d.range(-8, 8), y - d.range(14, 30));
        cairo_set_line_width(cr, 4);
        setColour(cr, pal::white, 0.8 * fade);
        cairo_stroke(cr);
    }
}

void beam(cairo_t* cr, int frame) {
    AddLight add(cr);
    if (frame <= 4) {
        // Gathering: a ball of light between his hands, growing.
        const double g = frame / 4.0;
        glow(cr, kHandX - 20, kHandY + 10, 40 + 50 * g, kGold, 0.9);
        glow(cr, kHandX - 20, kHandY + 10, 18 + 26 * g, pal::white, 1);
        return;
    }
    // The beam grows ahead, frames 5..13, as his reach does; frame 14 fades it.
    const double grow = clamp01((frame - 4) / 9.0), fade = frame <= 13 ? 1.0 : 0.45;
    const double length = 110 + 280 * grow, half = 30 + 18 * grow;
    const Vec from{kHandX, kHandY}, to{kHandX + length, kHandY};
    for (int layer = 0; layer < 3; ++layer) {
        const double w = half * (1.5 - layer * 0.45);
        capsulePath(cr, from, to, w * 0.7, w);
        // See-through, the core too (the layers add up): the enemies it strikes still show.
        setColour(cr, layer == 2 ? pal::white : (layer ? kGold : pal::orange), (0.15 + 0.1 * layer) * fade);
        cairo_fill(cr);
    }
    // Rings travelling along it.
    for (int i = 0; i < 3; ++i) {
        const double x = kHandX + std::fmod(frame * 40.0 + i * length / 3, length);
        ellipse(cr, x, kHandY, 12, half * 1.6);
        cairo_set_line_width(cr, 5);
        setColour(cr, pal::white, 0.7 * fade);
        cairo_stroke(cr);
    }
    glow(cr, from.x, from.y, half * 2.6, pal::white, 0.9 * fade);
    // Its head glows inside the frame (no glow cut by the frame's edge).
    glow(cr, to.x, to.y, half * 1.8, kGold, 0.9 * fade);
    glow(cr, to.x, to.y, half * 1.1, pal::white, 0.9 * fade);
}

void combo(cairo_t* cr, int frame, const FrameRun& run) {
    // A ring of light turning round him for the whole combo.
    {
        AddLight add(cr);
        ellipse(cr, kBodyX, kGroundY - 8, 120, 26);
        cairo_set_line_width(cr, 8);
        setColour(cr, kGold, 0.8);
        cairo_stroke(cr);
        const double a = frame * 0.7;
        glow(cr, kBodyX + std::cos(a) * 120, kGroundY - 8 + std::sin(a) * 26, 26, pal::white, 0.9);
    }
    const bool blow = std::find(run.hits.begin(), run.hits.end(), frame) != run.hits.end();
    const bool afterBlow = std::find(run.hits.begin(), run.hits.end(), frame - 1) != run.hits.end();
    const double y = 130 + 30 * (frame % 4);
    if (frame == run.last) {
        // The last blow: a blast ahead of him.
        impact(cr, 320, 190, 2.0, 1, 0.2);
        AddLight add(cr);
        glow(cr, 320, 190, 180, kGold, 0.8);
    } else if (blow) {
        speedLines(cr, frame, 0.8);
        impact(cr, 290 + 10 * (frame % 3), y, 1.1, 1, 0.37 * frame);
    } else if (afterBlow) {
        impact(cr, 290 + 10 * ((frame - 1) % 3), 130 + 30 * ((frame - 1) % 4), 0.7, 0.5, 0.37 * frame);
    }
}

} // namespace

void paintTaluveShow(cairo_t* cr, Art art, int frame, const FrameRun& run) {
    switch (art) {
    case Art::TaluveFlurry:
        flurry(cr, frame);
        break;
    case Art::TaluveDragon:
        dragon(cr, frame);
        break;
    case Art::TaluveBeam:
        beam(cr, frame);
        break;
    case Art::TaluveCombo:
        combo(cr, frame, run);
        break;
    default:
        break;
    }
}

} // namespace resgen
