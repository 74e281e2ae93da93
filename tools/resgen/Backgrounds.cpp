// Backgrounds: the six battlefields (2880 x 640, three screen widths to scroll
// across), the title picture with the game's name, the world map and its sun,
// the hero page's arena, and the map's stage medallions and mission pictures,
// which show the stages' own scenery. Light comes from the top left; fighters
// stand on the ground band 150 to 200 units above the bottom edge.
#include "Effects.h"
#include "Fighters.h"
#include "Paint.h"
#include "Pictures.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace resgen {

namespace {

// Colours and shapes of one stage.
struct Theme {
    Rgb skyTop, skyLow;          // sky gradient
    Rgb sun;                     // sun or moon
    double sunX, sunY;           // its place as fractions of the scene
    bool moon;                   // a moon with stars instead of a sun
    Rgb far, mid;                // far and middle silhouettes
    Rgb groundBack, groundFront; // ground gradient from its back edge to the bottom
    Rgb line;                    // ground markings
    int skyline;                 // 0 hills, 1 towers, 2 mountains, 3 mesas, 4 castle walls, 5 volcano
    Rgb cloud = pal::white;      // cloud colour (ash on the volcano)
    double cloudAlpha = 0.55;    // cloud opacity
};

Theme themeOf(int stage) {
    switch (stage) {
    case 2:
        return {hex(0x0c0f2e), hex(0x3a2a6a), hex(0xf0f0ff), 0.2,           0.18,          true,
                hex(0x1c1f44), hex(0x2b2f5e), hex(0x3a3a4e), hex(0x1e1e2c), hex(0xf0d040), 1};
    case 3:
        return {hex(0x9fd8e8), hex(0xf3e6c0), hex(0xfff3c0), 0.12,          0.2,           false,
                hex(0x7fa8a0), hex(0x4f7f5a), hex(0xb09a78), hex(0x7a6650), hex(0x8a7458), 2};
    case 4:
        return {hex(0x4fa0e0), hex(0xf8d890), hex(0xfff6c8), 0.15,          0.14,          false,
                hex(0xd08a5a), hex(0xb06a3a), hex(0xe8c080), hex(0xc89a58), hex(0xb08048), 3};
    case 5: // a courtyard of blue-grey flagstones: hero 1's white outfit must stand out on it
        return {hex(0x0a0a26), hex(0x4a3a78), hex(0xe8eeff), 0.16,          0.16,          true,
                hex(0x2a2a4e), hex(0x4a4a6e), hex(0x7c88a8), hex(0x4a5474), hex(0x323a56), 4};
    case 6:
        return {hex(0x2a0a0a), hex(0xc8401a), hex(0xffd080), 0.8,           0.2, false,         hex(0x3a1a1a),
                hex(0x5a2a1a), hex(0x4a3028), hex(0x2a1a14), hex(0xff7020), 5,   hex(0x3a2a2e), 0.6};
    default:
        return {hex(0x3a4a9a), hex(0xffb070), hex(0xffe9a0), 0.1,           0.3,           false,
                hex(0x6a5a8a), hex(0x3a6a8a), hex(0xb88a5a), hex(0x8a5e3a), hex(0x6a4426), 0};
    }
}

constexpr double kHorizon = 380; // back edge of the ground, pixels from the top (of 640)

// Width of the pictures a page centres on the screen (title, map and its sun,
// hero page): the widest screen the game fills, 21:9 at the fixed 640 height,
// is 1494 design units; what the player must see stays within the central 854
// (4:3, the narrowest).
constexpr int kPageW = 1500;
// The narrowest visible width (4:3 at the 640 height), design units.
constexpr double kNarrowW = 854;

void sky(cairo_t* cr, const Theme& t, int stage, double w, double h, double sunLeft) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, kHorizon);
    cairo_pattern_add_color_stop_rgb(g, 0, t.skyTop.r, t.skyTop.g, t.skyTop.b);
    cairo_pattern_add_color_stop_rgb(g, 1, t.skyLow.r, t.skyLow.g, t.skyLow.b);
    cairo_set_source(cr, g);
    cairo_rectangle(cr, 0, 0, w, kHorizon + 2);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // Each stage its own stars and clouds.
    Dice d(7 + 31 * stage);
    if (t.moon) {
        for (int i = 0; i < static_cast<int>(w / 12); ++i) {
            double x = d.range(0, w), y = d.range(0, kHorizon * 0.7), r = d.range(0.6, 1.8);
            ellipse(cr, x, y, r, r);
            setColour(cr, pal::white, d.range(0.4, 0.9));
            cairo_fill(cr);
        }
    }
    // One sun or moon, in the first screen: a sky has only one.
    const double sx = sunLeft + t.sunX * 960, sy = t.sunY * h;
    glow(cr, sx, sy, 140, t.sun, 0.5);
    ellipse(cr, sx, sy, 42, 42);
    fillLitInk(cr, t.sun, darker(t.sun, 0.3), 0, 0.4, 0.1);
    if (t.moon) {
        ellipse(cr, sx + 12, sy - 8, 9, 9);
        setColour(cr, darker(t.sun, 0.12), 0.7);
        cairo_fill(cr);
        ellipse(cr, sx - 14, sy + 12, 6, 5);
        cairo_fill(cr);
    }
    // Clouds: banks of three to five puffs of varied size, none alike.
    if (!t.moon) {
        for (int i = 0; i < static_cast<int>(w / 260); ++i) {
            const double x = d.range(0, w), y = d.range(40, kHorizon * 0.55);
            const int puffs = 3 + static_cast<int>(d.range(0, 3));
            const double size = d.range(0.7, 1.3);
            for (int k = 0; k < puffs; ++k)
                ellipse(cr, x + k * 30 * size, y - (k % 2) * 12 * size - d.range(0, 6),
                        d.range(30, 44) * size, d.range(16, 22) * size);
            setColour(cr, t.cloud, t.cloudAlpha);
            cairo_fill(cr);
        }
    }
}

void hills(cairo_t* cr, double w, double base, double height, Rgb c, std::uint32_t seed, double step) {
    Dice d(seed);
    // Peaks joined by curves through the midpoints between them: rounded ridges.
    std::vector<Vec> peaks;
    for (double x = -step; x <= w + 2 * step; x += step)
        peaks.push_back({x, base - height * d.range(0.4, 1.0)});
    cairo_new_path(cr);
    cairo_move_to(cr, peaks[0].x, base);
    cairo_line_to(cr, peaks[0].x, peaks[0].y);
    for (size_t i = 1; i + 1 < peaks.size(); ++i) {
        const Vec m0{(peaks[i - 1].x + peaks[i].x) / 2, (peaks[i - 1].y + peaks[i].y) / 2};
        const Vec m1{(peaks[i].x + peaks[i + 1].x) / 2, (peaks[i].y + peaks[i + 1].y) / 2};
        if (i == 1) cairo_line_to(cr, m0.x, m0.y);
        cairo_curve_to(cr, (m0.x + 2 * peaks[i].x) / 3, (m0.y + 2 * peaks[i].y) / 3,
                       (m1.x + 2 * peaks[i].x) / 3, (m1.y + 2 * peaks[i].y) / 3, m1.x, m1.y);
    }
    cairo_line_to(cr, peaks.back().x, base);
    cairo_close_path(cr);
    fillVertical(cr, lighter(c, 0.12), c, 0);
}

void towers(cairo_t* cr, double w, const Theme& t, std::uint32_t seed) {
    Dice d(seed);
    for (int layer = 0; layer < 2; ++layer) {
        Rgb c = layer ? t.mid : t.far;
        double x = d.range(-40, 0);
        while (x < w) {
            double bw = d.range(70, 150), bh = d.range(120, 300) * (layer ? 0.8 : 1.0);
            double top = kHorizon - bh;
            cairo_rectangle(cr, x, top, bw, bh);
            fillVertical(cr, lighter(c, 0.1), c, layer ? 2 : 0);
            for (double wy = top + 14; wy < kHorizon - 16; wy += 22)
                for (double wx = x + 10; wx < x + bw - 14; wx += 18)
                    if (d.next() < 0.55) {
                        cairo_rectangle(cr, wx, wy, 9, 12);
                        setColour(cr, d.next() < 0.5 ? hex(0xffe08a) : hex(0x8adfff), layer ? 0.9 : 0.55);
                        cairo_fill(cr);
                    }
            if (layer && d.next() < 0.3) {
                // A neon sign.
                roundedRect(cr, x + 10, top + 20, bw - 20, 30, 8);
                setColour(cr, d.next() < 0.5 ? pal::magenta : pal::cyan, 0.9);
                cairo_set_line_width(cr, 4);
                cairo_stroke(cr);
            }
            x += bw + d.range(4, 30);
        }
    }
}

void mesas(cairo_t* cr, double w, const Theme& t, std::uint32_t seed) {
    Dice d(seed);
    double x = 0;
    while (x < w) {
        double mw = d.range(180, 360), mh = d.range(90, 170);
        cairo_new_path(cr);
        cairo_move_to(cr, x, kHorizon);
        cairo_line_to(cr, x + 30, kHorizon - mh);
        cairo_line_to(cr, x + mw - 30, kHorizon - mh - d.range(-10, 10));
        cairo_line_to(cr, x + mw, kHorizon);
        cairo_close_path(cr);
        fillLit(cr, t.far, 2.5);
        for (int i = 1; i < 4; ++i) {
            cairo_new_path(cr);
            cairo_move_to(cr, x + 20 + i * 3, kHorizon - mh + i * mh / 4);
            cairo_line_to(cr, x + mw - 20 - i * 3, kHorizon - mh + i * mh / 4);
            setColour(cr, darker(t.far, 0.2), 0.6);
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
        }
        x += mw + d.range(40, 200);
    }
}

void castle(cairo_t* cr, double w, const Theme& t) {
    Dice d(23);
    double top = kHorizon - 150;
    cairo_rectangle(cr, 0, top, w, 150);
    fillVertical(cr, lighter(t.mid, 0.1), t.mid, 0);
    for (double x = 0; x < w; x += 40) {
        cairo_rectangle(cr, x, top - 20, 24, 22);
        setColour(cr, t.mid);
        cairo_fill(cr);
    }
    // Stone courses.
    for (double y = top + 24; y < kHorizon; y += 24)
        for (double x = (static_cast<int>(y) / 24 % 2) * 30; x < w; x += 60) {
            cairo_rectangle(cr, x, y, 58, 22);
            setColour(cr, darker(t.mid, 0.2), 0.35);
            cairo_set_line_width(cr, 1.5);
            cairo_stroke(cr);
        }
    // Towers at uneven distances, each its own width and height; a banner
    // hangs on the wall between two towers when there is room for it.
    double previous = -1;
    for (double x = d.range(150, 260); x < w + 100; x += d.range(380, 720)) {
        const double tw = d.range(76, 104), th = d.range(230, 300), roof = d.range(56, 84);
        if (previous >= 0 && x - previous > 260) {
            const double bx = previous + (x - previous) * d.range(0.4, 0.6), bt = kHorizon - 140;
            cairo_new_path(cr);
            cairo_move_to(cr, bx - 18, bt);
            cairo_line_to(cr, bx + 18, bt);
            cairo_line_to(cr, bx + 18, bt + 84);
            cairo_line_to(cr, bx, bt + 70);
            cairo_line_to(cr, bx - 18, bt + 84);
            cairo_close_path(cr);
            fillLit(cr, hex(0x7a2038), 2);
            star(cr, bx, bt + 30, 9, 4, 5);
            fillLit(cr, pal::gold, 1.2);
        }
        previous = x + tw;
        cairo_rectangle(cr, x, kHorizon - th, tw, th);
        fillLit(cr, t.far, 2.5);
        cairo_new_path(cr);
        cairo_move_to(cr, x - 12, kHorizon - th);
        cairo_line_to(cr, x + tw / 2, kHorizon - th - roof);
        cairo_line_to(cr, x + tw + 12, kHorizon - th);
        cairo_close_path(cr);
        fillLit(cr, hex(0x6a2a3a), 2.5);
        const int windows = th > 265 ? 2 : 1;
        for (int k = 0; k < windows; ++k) {
            roundedRect(cr, x + tw / 2 - 13, kHorizon - th + 40 + k * 70, 26, 40, 12);
            setColour(cr, hex(0xffd070), 0.9);
            cairo_fill(cr);
        }
    }
}

void sea(cairo_t* cr, double w) {
    double top = kHorizon - 70;
    cairo_pattern_t* g = cairo_pattern_create_linear(0, top, 0, kHorizon);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.98, 0.62, 0.45);
    cairo_pattern_add_color_stop_rgb(g, 0.25, 0.2, 0.45, 0.7);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.1, 0.25, 0.5);
    cairo_set_source(cr, g);
    cairo_rectangle(cr, 0, top, w, 72);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    Dice d(5);
    for (int i = 0; i < static_cast<int>(w / 40); ++i) {
        double x = d.range(0, w), y = d.range(top + 8, kHorizon - 4);
        cairo_new_path(cr);
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, x + 8, y - 4, x + 16, y - 4, x + 24, y);
        setColour(cr, pal::white, 0.5);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
}

// A volcano standing on the horizon at x, `scale` times the full size: a
// basalt cone, a glowing crater, lava streams down its flanks and a plume of
// smoke drifting right.
void volcano(cairo_t* cr, const Theme& t, double x, double scale, std::uint32_t seed) {
    Dice d(seed);
    const double base = kHorizon, height = 250 * scale, half = 300 * scale, rim = 46 * scale;
    const double top = base - height;
    // Smoke first, so the cone stands in front of its foot.
    for (int k = 0; k < 9; ++k) {
        const double f = k / 8.0;
        const double px = x + f * 260 * scale + d.range(-12, 12), py = top - 20 - f * 150 * scale;
        const double r = (26 + f * 60) * scale;
        ellipse(cr, px, py, r * 1.3, r);
        setColour(cr, mix(hex(0x5a4040), hex(0x2a1e24), f), 0.75 - f * 0.4);
        cairo_fill(cr);
    }
    glow(cr, x, top, 120 * scale, hex(0xff8a2a), 0.55);
    cairo_new_path(cr);
    cairo_move_to(cr, x - half, base);
    cairo_curve_to(cr, x - half * 0.55, base - height * 0.25, x - rim * 1.4, top + height * 0.2, x - rim,
                   top);
    cairo_line_to(cr, x + rim, top + 4 * scale);
    cairo_curve_to(cr, x + rim * 1.4, top + height * 0.2, x + half * 0.55, base - height * 0.25, x + half,
                   base);
    cairo_close_path(cr);
    fillLit(cr, mix(t.far, t.mid, 0.4), 2.5, 0.25, 0.45);
    // Ridges down the flanks.
    for (int k = -2; k <= 2; ++k) {
        if (k == 0) continue;
        cairo_new_path(cr);
        cairo_move_to(cr, x + k * rim * 0.35, top + 8 * scale);
        cairo_curve_to(cr, x + k * rim * 0.7, top + height * 0.4, x + k * half * 0.25, base - height * 0.2,
                       x + k * half * 0.42, base);
        setColour(cr, darker(t.far, 0.35), 0.5);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    // Lava streams: a wide glow under a bright core, each its own wander.
    for (int k = 0; k < 3; ++k) {
        const double side = k == 0 ? -0.3 : k == 1 ? 0.15 : 0.55;
        const double len = d.range(0.45, 0.8);
        cairo_new_path(cr);
        cairo_move_to(cr, x + side * rim, top + 4 * scale);
        const double ex = x + side * half * len * 1.1, ey = top + height * len;
        cairo_curve_to(cr, x + side * rim * 2 + d.range(-10, 10) * scale, top + height * 0.3,
                       ex - side * 30 * scale, ey - height * 0.2, ex, ey);
        setColour(cr, hex(0xff5a10), 0.55);
        cairo_set_line_width(cr, 9 * scale);
        cairo_stroke_preserve(cr);
        setColour(cr, hex(0xffc040), 0.95);
        cairo_set_line_width(cr, 3.5 * scale);
        cairo_stroke(cr);
    }
    // The crater's mouth.
    ellipse(cr, x, top + 2 * scale, rim * 1.05, 9 * scale);
    fillVertical(cr, hex(0xffe070), hex(0xff6a1a), 2);
}

// Distant landmarks that tell the stages apart beyond their skyline.
void landmarks(cairo_t* cr, const Theme& t, int stage, double w) {
    Dice d(70 + stage);
    switch (stage) {
    case 1: { // a lighthouse on the far shore and sailboats on the sea
        {
            const double x = d.range(660, 760);
            const double by = kHorizon - 66;
            cairo_new_path(cr);
            cairo_move_to(cr, x - 14, by);
            cairo_line_to(cr, x - 9, by - 92);
            cairo_line_to(cr, x + 9, by - 92);
            cairo_line_to(cr, x + 14, by);
            cairo_close_path(cr);
            fillLit(cr, pal::paper, 2);
            for (int band = 0; band < 2; ++band) {
                cairo_rectangle(cr, x - 12 + band * 1.5, by - 30 - band * 34, 24 - band * 3, 12);
                setColour(cr, pal::red, 0.9);
                cairo_fill(cr);
            }
            roundedRect(cr, x - 11, by - 108, 22, 16, 4);
            fillLit(cr, hex(0xffe9a0), 2);
            glow(cr, x, by - 100, 46, hex(0xfff0b0), 0.5);
        }
        for (double x = d.range(200, 400); x < w; x += d.range(500, 800)) {
            const double y = kHorizon - d.range(22, 46), s = d.range(0.7, 1.0);
            cairo_new_path(cr);
            cairo_move_to(cr, x - 22 * s, y);
            cairo_line_to(cr, x + 22 * s, y);
            cairo_line_to(cr, x + 15 * s, y + 8 * s);
            cairo_line_to(cr, x - 15 * s, y + 8 * s);
            cairo_close_path(cr);
            fillLit(cr, hex(0x6a3a2a), 1.5);
            cairo_new_path(cr);
            cairo_move_to(cr, x, y - 2);
            cairo_line_to(cr, x, y - 40 * s);
            cairo_line_to(cr, x + 20 * s, y - 6);
            cairo_close_path(cr);
            fillLit(cr, pal::paper, 1.5);
        }
        break;
    }
    case 3: { // pagodas among the hills
        for (double x = d.range(300, 500); x < w; x += d.range(700, 1000)) {
            const double by = kHorizon - d.range(40, 70);
            cairo_rectangle(cr, x - 8, by - 80, 16, 80);
            setColour(cr, darker(t.far, 0.15));
            cairo_fill(cr);
            for (int tier = 0; tier < 3; ++tier) {
                const double ty = by - 20 - tier * 26, half = 34 - tier * 7;
                cairo_new_path(cr);
                cairo_move_to(cr, x - half - 6, ty + 4);
                cairo_curve_to(cr, x - half, ty, x - half * 0.4, ty - 10, x, ty - 12);
                cairo_curve_to(cr, x + half * 0.4, ty - 10, x + half, ty, x + half + 6, ty + 4);
                cairo_close_path(cr);
                fillLit(cr, darker(t.mid, 0.25), 2);
            }
        }
        break;
    }
    case 6: { // volcanoes with glowing craters, lava running down and smoke rising
        double x = d.range(480, 620);
        for (int i = 0; x < w + 200; ++i) {
            const double s = i == 0 ? 1.0 : d.range(0.6, 0.85);
            volcano(cr, t, x, s, 700 + i);
            x += d.range(1100, 1500) * s;
        }
        break;
    }
    default:
        break;
    }
}

void ground(cairo_t* cr, const Theme& t, int stage, double w, double h) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, kHorizon, 0, h);
    cairo_pattern_add_color_stop_rgb(g, 0, t.groundBack.r, t.groundBack.g, t.groundBack.b);
    cairo_pattern_add_color_stop_rgb(g, 1, t.groundFront.r, t.groundFront.g, t.groundFront.b);
    cairo_set_source(cr, g);
    cairo_rectangle(cr, 0, kHorizon, w, h - kHorizon);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // Back edge: a kerb, a pier edge, a stone step.
    cairo_rectangle(cr, 0, kHorizon - 6, w, 14);
    fillVertical(cr, lighter(t.groundBack, 0.25), darker(t.groundBack, 0.2), 0);
    cairo_new_path(cr);
    cairo_move_to(cr, 0, kHorizon + 8);
    cairo_line_to(cr, w, kHorizon + 8);
    setColour(cr, pal::ink, 0.5);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    Dice d(40 + stage);
    switch (stage) {
    case 1: // pier planks
        for (double y = kHorizon + 30; y < h; y += 34 + (y - kHorizon) * 0.12) {
            cairo_new_path(cr);
            cairo_move_to(cr, 0, y);
            cairo_line_to(cr, w, y);
            setColour(cr, t.line, 0.7);
            cairo_set_line_width(cr, 2.5);
            cairo_stroke(cr);
        }
        for (double x = 0; x < w; x += 140) {
            cairo_new_path(cr);
            cairo_move_to(cr, x, kHorizon + 8);
            cairo_line_to(cr, x + (x - w / 2) * 0.05, h);
            setColour(cr, t.line, 0.35);
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
        }
        break;
    case 2: // road with lane marks
        for (double x = 0; x < w; x += 180) {
            cairo_rectangle(cr, x, 540, 100, 10);
            setColour(cr, t.line, 0.85);
            cairo_fill(cr);
        }
        break;
    case 6: // basalt slabs split by glowing cracks
        for (int i = 0; i < static_cast<int>(w / 150); ++i) {
            double x = d.range(0, w), y = d.range(kHorizon + 24, h - 20);
            cairo_new_path(cr);
            cairo_move_to(cr, x, y);
            for (int k = 0; k < 5; ++k) {
                x += d.range(14, 40);
                y += d.range(-12, 12);
                cairo_line_to(cr, x, std::clamp(y, kHorizon + 16, h - 6));
            }
            setColour(cr, hex(0xff5a10), 0.35);
            cairo_set_line_width(cr, 7);
            cairo_stroke_preserve(cr);
            setColour(cr, hex(0xffb040), 0.9);
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
        }
        for (int i = 0; i < static_cast<int>(w / 60); ++i) {
            ellipse(cr, d.range(0, w), d.range(kHorizon + 20, h), d.range(6, 18), d.range(2, 5));
            setColour(cr, darker(t.groundFront, 0.3), 0.6);
            cairo_fill(cr);
        }
        break;
    case 3: // stone tiles
        for (double y = kHorizon + 40; y < h; y += 60)
            for (double x = (static_cast<int>(y) / 60 % 2) * 60; x < w; x += 120) {
                roundedRect(cr, x + 2, y, 116, 56, 6);
                setColour(cr, t.line, 0.45);
                cairo_set_line_width(cr, 2);
                cairo_stroke(cr);
            }
        break;
    case 5: // flagstones of uneven length, snow heaped along the wall and in a few drifts
        for (double y = kHorizon + 30, row = 0; y < h; y += 44 + row * 6, ++row) {
            const double rh = 40 + row * 6;
            for (double x = -d.range(0, 80); x < w;) {
                const double sw = d.range(90, 170);
                roundedRect(cr, x + 2, y, sw - 4, rh - 4, 7);
                setColour(cr, d.next() < 0.5 ? lighter(t.groundBack, 0.06) : darker(t.groundBack, 0.06), 0.5);
                cairo_fill_preserve(cr);
                setColour(cr, t.line, 0.6);
                cairo_set_line_width(cr, 2);
                cairo_stroke(cr);
                x += sw;
            }
        }
        for (double x = -20; x < w; x += d.range(60, 120)) {
            ellipse(cr, x, kHorizon + 12, d.range(40, 80), d.range(8, 14));
            setColour(cr, hex(0xeef3fb), 0.95);
            cairo_fill(cr);
        }
        for (int i = 0; i < static_cast<int>(w / 300); ++i) {
            ellipse(cr, d.range(0, w), d.range(kHorizon + 60, h - 30), d.range(30, 70), d.range(5, 10));
            setColour(cr, hex(0xdde6f4), 0.55);
            cairo_fill(cr);
        }
        break;
    default: // sand ripples and pebbles
        for (int i = 0; i < static_cast<int>(w / 16); ++i) {
            double x = d.range(0, w), y = d.range(kHorizon + 20, h);
            ellipse(cr, x, y, d.range(3, 9), d.range(2, 4));
            setColour(cr, t.line, 0.5);
            cairo_fill(cr);
        }
    }
}

void props(cairo_t* cr, const Theme& t, int stage, double w) {
    Dice d(90 + stage);
    const double base = kHorizon + 2;
    for (double x = d.range(60, 200); x < w; x += d.range(260, 460)) {
        switch (stage) {
        case 1: { // mooring post and crate, or a pair of barrels
            if (d.next() < 0.4) {
                for (int k = 0; k < 2; ++k) {
                    const double bx = x + k * 44, bh = 58 - k * 6;
                    roundedRect(cr, bx, base - bh, 40, bh + 2, 10);
                    fillLit(cr, hex(0xa86a34), 2.5);
                    for (double hy : {base - bh * 0.75, base - bh * 0.25}) {
                        cairo_rectangle(cr, bx + 1, hy - 2, 38, 5);
                        setColour(cr, hex(0x4a4a56));
                        cairo_fill(cr);
                    }
                }
                break;
            }
            roundedRect(cr, x, base - 60, 26, 64, 6);
            fillLit(cr, pal::wood, 2.5);
            roundedRect(cr, x + 50, base - 56, 56, 56, 4);
            fillLit(cr, hex(0xb07a40), 2.5);
            cairo_move_to(cr, x + 50, base - 56);
            cairo_line_to(cr, x + 106, base);
            cairo_move_to(cr, x + 106, base - 56);
            cairo_line_to(cr, x + 50, base);
            setColour(cr, hex(0x6a4420));
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
            break;
        }
        case 2: { // street lamp
            roundedRect(cr, x, base - 200, 10, 204, 4);
            fillLit(cr, hex(0x3a3a4a), 2);
            roundedRect(cr, x - 18, base - 210, 46, 16, 6);
            fillLit(cr, hex(0x3a3a4a), 2);
            glow(cr, x + 5, base - 195, 60, hex(0xffe08a), 0.6);
            break;
        }
        case 3: { // bamboo, or a stone lantern
            if (d.next() < 0.35) {
                roundedRect(cr, x + 6, base - 40, 18, 42, 3);
                fillLit(cr, hex(0x9a9a8a), 2);
                roundedRect(cr, x - 4, base - 64, 38, 26, 4);
                fillLit(cr, hex(0xaaaa98), 2);
                cairo_rectangle(cr, x + 8, base - 58, 14, 14);
                setColour(cr, hex(0xffd070), 0.9);
                cairo_fill(cr);
                cairo_new_path(cr);
                cairo_move_to(cr, x - 12, base - 64);
                cairo_line_to(cr, x + 15, base - 82);
                cairo_line_to(cr, x + 42, base - 64);
                cairo_close_path(cr);
                fillLit(cr, hex(0x8a8a7a), 2);
                break;
            }
            for (int k = 0; k < 3; ++k) {
                double bx = x + k * 22, top = base - d.range(220, 320);
                roundedRect(cr, bx, top, 12, base - top, 5);
                fillLit(cr, hex(0x6aa84a), 2);
                for (double y = top + 40; y < base; y += 46) {
                    cairo_rectangle(cr, bx - 1, y, 14, 4);
                    setColour(cr, hex(0x3a6a2a));
                    cairo_fill(cr);
                }
            }
            break;
        }
        case 4: { // cactus, or a boulder with a bleached skull
            if (d.next() < 0.35) {
                ellipse(cr, x + 30, base - 22, 42, 26);
                fillLit(cr, hex(0xb07a4a), 2.5);
                ellipse(cr, x + 80, base - 8, 12, 9);
                fillLit(cr, pal::paper, 2);
                ellipse(cr, x + 76, base - 10, 2.5, 2.5);
                ellipse(cr, x + 84, base - 10, 2.5, 2.5);
                setColour(cr, pal::ink);
                cairo_fill(cr);
                break;
            }
            roundedRect(cr, x, base - 120, 26, 124, 12);
            fillLit(cr, hex(0x4a9a4a), 2.5);
            roundedRect(cr, x - 22, base - 90, 16, 44, 8);
            fillLit(cr, hex(0x4a9a4a), 2.5);
            roundedRect(cr, x + 30, base - 100, 16, 40, 8);
            fillLit(cr, hex(0x4a9a4a), 2.5);
            break;
        }
        case 5: { // torch on a post
            roundedRect(cr, x, base - 110, 12, 114, 4);
            fillLit(cr, pal::wood, 2);
            glow(cr, x + 6, base - 122, 50, pal::orange, 0.7);
            star(cr, x + 6, base - 122, 12, 6, 5);
            setColour(cr, pal::gold);
            cairo_fill(cr);
            break;
        }
        default: { // a cluster of basalt columns, or a lava vent
            if (d.next() < 0.55) {
                const int n = 2 + static_cast<int>(d.range(0, 3));
                for (int k = 0; k < n; ++k) {
                    const double bx = x + k * 24, bh = d.range(40, 110);
                    cairo_new_path(cr);
                    cairo_move_to(cr, bx, base + 2);
                    cairo_line_to(cr, bx, base - bh + 6);
                    cairo_line_to(cr, bx + 11, base - bh);
                    cairo_line_to(cr, bx + 22, base - bh + 6);
                    cairo_line_to(cr, bx + 22, base + 2);
                    cairo_close_path(cr);
                    fillLit(cr, hex(0x4a3a3e), 2.5, 0.3, 0.5);
                }
                break;
            }
            ellipse(cr, x, base + 20, d.range(30, 48), 8);
            setColour(cr, pal::orange, 0.9);
            cairo_fill(cr);
            glow(cr, x, base + 10, 50, pal::red, 0.5);
        }
        }
    }
    (void)t;
}

} // namespace

void drawStageScene(cairo_t* cr, int stage, double w, double h, double sunLeft) {
    const Theme t = themeOf(stage);
    sky(cr, t, stage, w, h, sunLeft);
    switch (t.skyline) {
    case 0:
        hills(cr, w, kHorizon - 60, 120, t.far, 11, 90);
        sea(cr, w);
        break;
    case 1:
        towers(cr, w, t, 12);
        break;
    case 2:
        hills(cr, w, kHorizon, 230, t.far, 13, 140);
        hills(cr, w, kHorizon, 120, t.mid, 14, 70);
        break;
    case 3:
        mesas(cr, w, t, 15);
        break;
    case 4:
        hills(cr, w, kHorizon - 100, 160, t.far, 16, 120);
        castle(cr, w, t);
        break;
    default:
        hills(cr, w, kHorizon, 260, t.far, 17, 160);
        hills(cr, w, kHorizon, 120, t.mid, 18, 60);
    }
    landmarks(cr, t, stage, w);
    ground(cr, t, stage, w, h);
    props(cr, t, stage, w);
    if (stage == 6) {
        // Embers drifting up from the vents.
        Dice d(99);
        for (int i = 0; i < static_cast<int>(w / 24); ++i) {
            const double x = d.range(0, w), y = d.range(40, kHorizon + 60), r = d.range(1, 2.6);
            glow(cr, x, y, r * 4, hex(0xff8a2a), 0.35);
            ellipse(cr, x, y, r, r);
            setColour(cr, hex(0xffd070), d.range(0.5, 0.95));
            cairo_fill(cr);
        }
    }
    // Depth: the ground darkens toward the viewer, so the fighters stand out.
    cairo_pattern_t* front = cairo_pattern_create_linear(0, h - 150, 0, h);
    cairo_pattern_add_color_stop_rgba(front, 0, 0.05, 0.03, 0.1, 0);
    cairo_pattern_add_color_stop_rgba(front, 1, 0.05, 0.03, 0.1, 0.35);
    cairo_set_source(cr, front);
    cairo_rectangle(cr, 0, h - 150, w, 150);
    cairo_fill(cr);
    cairo_pattern_destroy(front);
}

Surface paintBattlefield(int stage) {
    Surface s = newSurface(2880, 640);
    Context c = newContext(s.get());
    drawStageScene(c.get(), stage, 2880, 640);
    return s;
}

Surface paintTitle(int) {
    // As wide as the widest screen the game fills (21:9 at the 640 height is
    // 1494 design units); the heroes and the name stay in the central 854
    // that a 4:3 screen shows.
    const int W = kPageW, H = 640;
    Surface s = newSurface(W, H);
    Context c = newContext(s.get());
    cairo_t* cr = c.get();
    // The sun stands where the narrowest screen still shows it.
    drawStageScene(cr, 1, W, H, (W - kNarrowW) / 2);
    // Darken toward the bottom so the button reads.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 300, 0, H);
    cairo_pattern_add_color_stop_rgba(g, 0, 0, 0, 0.1, 0);
    cairo_pattern_add_color_stop_rgba(g, 1, 0, 0, 0.1, 0.55);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    // The three heroes, composed around the start button, which the page puts
    // at the bottom centre (design 19..109 above the bottom, 280 wide): the two
    // side heroes stand at the front either side of it, the centre hero a step
    // further back on a crate, his feet above the button's top edge.
    struct Place {
        int hero;
        double x, feetY, scale;
    };
    const Place places[] = {
        {2, W / 2.0 - 270, 600, 2.6}, {3, W / 2.0 + 270, 600, 2.6}, {1, W / 2.0, 512, 2.7}};
    // The crate under the centre hero: its top at his feet, its front hidden by the button.
    roundedRect(cr, W / 2.0 - 95, 508, 190, 60, 6);
    fillVertical(cr, hex(0xa8743e), hex(0x6a4422), 3);
    for (int i = 0; i < 2; ++i) {
        cairo_move_to(cr, W / 2.0 - 90, 528 + i * 20);
        cairo_line_to(cr, W / 2.0 + 90, 528 + i * 20);
    }
    setColour(cr, pal::ink, 0.5);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    for (const Place& p : places) {
        const FighterDef& def = heroDef(p.hero);
        Look look = def.look;
        look.scale = p.scale;
        look.outline = 3.2;
        MoveRequest idle{Move::Idle, 1, 4, {}};
        Anim a = motionFor(def, idle);
        glow(cr, p.x, p.feetY - 150, 150, look.glowColour, 0.35);
        drawFighter(cr, look, a, 1, Ground{p.x, p.feetY});
    }
    // The name.
    TextStyle big;
    big.size = 110;
    big.top = hex(0xfff6b0);
    big.bottom = pal::orange;
    big.outlineWidth = 7;
    big.condense = 0.8;
    cairo_save(cr);
    cairo_translate(cr, W / 2.0, 110);
    cairo_rotate(cr, -0.04);
    drawText(cr, "BRAWL TIDE", 0, 0, Align::Centre, big);
    cairo_restore(cr);
    // Banner with "CHAMPION".
    roundedRect(cr, W / 2.0 - 220, 170, 440, 70, 18);
    fillVertical(cr, lighter(pal::red, 0.2), pal::redDeep, 4);
    TextStyle sub;
    sub.size = 58;
    sub.top = pal::white;
    sub.bottom = hex(0xd8e4ff);
    sub.outlineWidth = 4;
    sub.condense = 0.85;
    drawText(cr, "CHAMPION", W / 2.0, 205, Align::Centre, sub);
    return s;
}

Surface paintMap(int) {
    // Open sea from edge to edge, as wide as the widest screen. The stages'
    // islands are drawn into their medallions (paintStageIcon), since the
    // medallions stand at shares of the visible width and so move across the
    // sea from one screen shape to another; nothing here is tied to a place.
    const int W = kPageW, H = 640;
    Surface s = newSurface(W, H);
    Context c = newContext(s.get());
    cairo_t* cr = c.get();
    cairo_pattern_t* g = cairo_pattern_create_radial(W * 0.5, H * 0.45, 50, W * 0.5, H * 0.5, 820);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.25, 0.62, 0.85);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.08, 0.25, 0.5);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    Dice d(61);
    for (int i = 0; i < 190; ++i) {
        double x = d.range(0, W), y = d.range(0, H);
        cairo_new_path(cr);
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, x + 6, y - 4, x + 12, y - 4, x + 18, y);
        setColour(cr, pal::white, 0.3);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    // Parchment bands along the top and bottom edges, running the whole width
    // so every screen shape shows them alike.
    for (double y : {6.0, H - 6.0}) {
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, W, y);
        setColour(cr, hex(0x6a4a2a), 0.9);
        cairo_set_line_width(cr, 12);
        cairo_stroke(cr);
    }
    for (double y : {16.0, H - 16.0}) {
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, W, y);
        setColour(cr, pal::gold, 0.8);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
    return s;
}

Surface paintMapSun(int) {
    // A light overlay drawn over the map: sun near the top, warm rays. As wide
    // as the map.
    const int W = kPageW, H = 640;
    Surface s = newSurface(W, H);
    Context c = newContext(s.get());
    cairo_t* cr = c.get();
    // Left of the middle, between where stages 4 and 5 stand on every screen
    // shape and clear of the back button.
    const double sx = W / 2.0 - 130, sy = 62;
    for (int i = 0; i < 9; ++i) {
        double a = 0.35 + i * 0.3;
        cairo_new_path(cr);
        cairo_move_to(cr, sx, sy);
        cairo_line_to(cr, sx + std::cos(a - 0.035) * 900, sy + std::sin(a - 0.035) * 900);
        cairo_line_to(cr, sx + std::cos(a + 0.035) * 900, sy + std::sin(a + 0.035) * 900);
        cairo_close_path(cr);
        cairo_pattern_t* g = cairo_pattern_create_radial(sx, sy, 20, sx, sy, 800);
        cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.95, 0.7, 0.2);
        cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.95, 0.7, 0);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    }
    glow(cr, sx, sy, 150, hex(0xfff0b0), 0.6);
    ellipse(cr, sx, sy, 46, 46);
    fillLitInk(cr, hex(0xffe070), pal::goldDeep, 3, 0.5);
    return s;
}

Surface paintHeroPageBg(int) {
    const int W = kPageW, H = 640; // as wide as the widest screen
    Surface s = newSurface(W, H);
    Context c = newContext(s.get());
    cairo_t* cr = c.get();
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, H);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.06, 0.1, 0.25);
    cairo_pattern_add_color_stop_rgb(g, 0.65, 0.15, 0.22, 0.45);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.05, 0.07, 0.16);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    // Arena floor and a spotlight on the middle.
    cairo_rectangle(cr, 0, 430, W, 210);
    fillVertical(cr, hex(0x2a3460), hex(0x10142a), 0);
    for (int i = -19; i <= 19; ++i) {
        cairo_new_path(cr);
        cairo_move_to(cr, W / 2.0 + i * 40, 430);
        cairo_line_to(cr, W / 2.0 + i * 130, H);
        setColour(cr, pal::cyan, 0.12);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    cairo_new_path(cr);
    cairo_move_to(cr, W / 2.0 - 60, 0);
    cairo_line_to(cr, W / 2.0 + 60, 0);
    cairo_line_to(cr, W / 2.0 + 220, 470);
    cairo_line_to(cr, W / 2.0 - 220, 470);
    cairo_close_path(cr);
    cairo_pattern_t* sp = cairo_pattern_create_linear(0, 0, 0, 470);
    cairo_pattern_add_color_stop_rgba(sp, 0, 1, 1, 0.9, 0.35);
    cairo_pattern_add_color_stop_rgba(sp, 1, 1, 1, 0.9, 0.05);
    cairo_set_source(cr, sp);
    cairo_fill(cr);
    cairo_pattern_destroy(sp);
    // Banners on the back wall, from edge to edge, one pair either side of the spotlight.
    for (int i = -4; i < 4; ++i) {
        double x = W / 2.0 - 35 + (i + 0.5) * 200;
        cairo_new_path(cr);
        cairo_move_to(cr, x, 60);
        cairo_line_to(cr, x + 70, 60);
        cairo_line_to(cr, x + 70, 250);
        cairo_line_to(cr, x + 35, 220);
        cairo_line_to(cr, x, 250);
        cairo_close_path(cr);
        fillLit(cr, (i + 4) % 2 ? hex(0x8a2a3a) : hex(0x2a4a8a), 3);
        star(cr, x + 35, 120, 18, 8, 5);
        fillLit(cr, pal::gold, 2);
    }
    return s;
}

Surface paintMissionIcon(int id) {
    // 200 x 184, the window of the mission frame (little_mission_front.png),
    // so the panel shows it at its own shape.
    const int stage = id / 10, mission = id % 10;
    Surface s = newSurface(200, 184);
    Context c = newContext(s.get());
    cairo_t* cr = c.get();
    roundedRect(cr, 4, 4, 192, 176, 16);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    // A part of the stage's scenery, a different part for each mission: the six
    // windows (each about 465 of the field's 2880 pixels) do not overlap, so a
    // landmark shows in one mission's picture only.
    const double k = 184.0 / 640.0 * 1.3;
    cairo_translate(cr, -(mission - 1) * 445 * k - 50, -56); // the scene reaches the bottom edge
    cairo_scale(cr, k, k);
    drawStageScene(cr, stage, 2880, 640);
    cairo_restore(cr);
    setColour(cr, pal::ink);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    char label[16];
    std::snprintf(label, sizeof label, "%d-%d", stage, mission);
    TextStyle st;
    st.size = 48;
    st.top = hex(0xfff6b0);
    st.bottom = pal::orange;
    st.outlineWidth = 4;
    drawText(cr, label, 100, 140, Align::Centre, st);
    return s;
}

Surface paintStageIcon(int stage) {
    // The stage's island with its medallion standing on it, so the island goes
    // wherever the page puts the medallion (at shares of the visible width).
    // From the top: the stage number on a badge, above the spot where the page
    // centres a lock (80 x 96 at the picture's centre), so a locked stage still
    // reads as numbered; the medallion with the stage's scenery; the island
    // under it, round the "STAGE" plate the page puts 0.3 of the height below
    // the centre. 132 wide, so stage 3 at 0.08 of a 4:3 screen stays on it.
    constexpr int kW = 132, kH = 176;
    const Rgb landOf[6] = {hex(0xd8b070), hex(0x8a90a6), hex(0x6aa040),
                           hex(0xe6b468), hex(0xe8eef8), hex(0x5a3a30)};
    const Rgb hillOf[6] = {hex(0x9a7a4a), hex(0x5a6078), hex(0x3f7a3a),
                           hex(0xc0803a), hex(0xb8c8e0), hex(0xd0501a)};
    const int i = std::clamp(stage, 1, 6) - 1;
    Surface s = newSurface(kW, kH);
    Context c = newContext(s.get());
    cairo_t* cr = c.get();
    // The island: shallow water, a sand rim, the land, two hills (a volcano on stage 6).
    Dice d(700 + stage);
    const double cx = kW / 2.0, cy = 116, rx = 58, ry = 52;
    std::vector<Vec> pts;
    for (int k = 0; k < 12; ++k) {
        const double a = k * 2 * M_PI / 12, rr = d.range(0.9, 1.0);
        pts.push_back({cx + std::cos(a) * rx * rr, cy + std::sin(a) * ry * rr});
    }
    std::vector<Vec> shallow, inner;
    for (Vec p : pts) {
        shallow.push_back({cx + (p.x - cx) * 1.1, cy + (p.y - cy) * 1.1});
        inner.push_back({cx + (p.x - cx) * 0.8, cy + (p.y - cy) * 0.78});
    }
    smoothClosedPath(cr, shallow);
    setColour(cr, hex(0x8fd8f0), 0.45);
    cairo_fill(cr);
    smoothClosedPath(cr, pts);
    fillLit(cr, hex(0xf0d8a0), 3);
    smoothClosedPath(cr, inner);
    fillLit(cr, landOf[i], 2);
    for (int side = -1; side <= 1; side += 2) {
        const double hx = cx + side * 38, hy = cy + 22, hs = i == 5 ? 16 : 13;
        cairo_new_path(cr);
        cairo_move_to(cr, hx - hs, hy + 8);
        cairo_line_to(cr, hx, hy - hs);
        cairo_line_to(cr, hx + hs, hy + 8);
        cairo_close_path(cr);
        fillLit(cr, hillOf[i], 2);
        if (i == 5) {
            ellipse(cr, hx, hy - hs + 2, 4, 2);
            setColour(cr, hex(0xffb040));
            cairo_fill(cr);
        }
    }
    // The medallion, its shadow on the island.
    const double mx = cx, my = 86, mr = 44;
    shadowedDisc(cr, mx, my, mr, pal::gold, pal::goldDeep, 3.5, {2, 4, 0.4});
    cairo_save(cr);
    ellipse(cr, mx, my, mr - 8, mr - 8);
    cairo_clip_preserve(cr);
    const double k = 0.23;
    cairo_translate(cr, mx - 300 * k, my - 380 * k);
    cairo_scale(cr, k, k);
    drawStageScene(cr, stage, 900, 640);
    cairo_restore(cr);
    setColour(cr, pal::ink);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // The number badge over the medallion's top rim.
    const double bx = cx, by = 22, br = 19;
    shadowedDisc(cr, bx, by, br, lighter(pal::red, 0.25), pal::redDeep, 3, {1.5, 2});
    ellipse(cr, bx, by, br - 4, br - 4);
    setColour(cr, pal::gold, 0.9);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    TextStyle st;
    st.size = 28;
    st.top = pal::white;
    st.bottom = hex(0xd8e4ff);
    st.outlineWidth = 3;
    drawText(cr, std::to_string(stage), bx, by + 1, Align::Centre, st);
    return s;
}

} // namespace resgen
