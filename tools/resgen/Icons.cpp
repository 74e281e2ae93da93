// Icons: the item pictures of the upgrade page and hero page ("nobg" pictures:
// a symbol on a clear ground, shown over a slot frame) and the four round skill
// buttons of each hero, which carry the same symbols. Hero 1's are gold, hero
// 2's electric blue, hero 3's pink.
#include "Paint.h"
#include "Pictures.h"

#include <cmath>

namespace resgen {

// Paints the symbols of the heroes' items and skills as cairo paths, and wraps them into two kinds
// of picture. Both painters split an id into its tens (the hero) and its units (the slot or
// skill), make a fresh surface and hand over to symbol(), which draws around a moved origin with
// sizes given as fractions of s. One set of shapes therefore serves both the large item picture
// and the smaller button. This declaration stands ahead of the unnamed namespace because symbol()
// calls the function before its body appears.
void capsulePathShim(cairo_t* cr, double x0, double x1, double r0, double r1);

namespace {

// Any hero number other than 2 or 3 gets gold, so there is no failing input.
Rgb heroColour(int hero) {
    return hero == 2 ? hex(0x3ea6ff) : hero == 3 ? hex(0xff5fbf) : hex(0xffb21c);
}

// Only builds the path; the caller must fill it. The zigzag runs from 0.5 s above the centre to
// 0.5 s below it, and the two short level edges at +0.06 s and -0.1 s make the kink.
void lightning(cairo_t* cr, double cx, double cy, double s) {
    cairo_new_path(cr);
    cairo_move_to(cr, cx + 0.1 * s, cy - 0.5 * s);
    cairo_line_to(cr, cx - 0.28 * s, cy + 0.06 * s);
    cairo_line_to(cr, cx - 0.02 * s, cy + 0.06 * s);
    cairo_line_to(cr, cx - 0.12 * s, cy + 0.5 * s);
    cairo_line_to(cr, cx + 0.3 * s, cy - 0.1 * s);
    cairo_line_to(cr, cx + 0.04 * s, cy - 0.1 * s);
    cairo_close_path(cr);
}

// Draws symbol `slot` (1 HP, 2 ATK, 3..6 the hero's specials 1..4) of `hero`
// centred at (cx, cy) within a square of side s.
void symbol(cairo_t* cr, int hero, int slot, double cx, double cy, double s) {
    // The outline scales with the symbol but never drops below 2 pixels: s = 56 gives 2.52, while
    // s = 40 would give 1.8 and is raised to 2.
    const double lw = std::max(2.0, s * 0.045);
    const Rgb hc = heroColour(hero);
    // This save pairs with the single restore at the end, so the cases may rotate freely and the
    // caller's transform comes back unchanged. From here the origin is the symbol's centre and
    // negative y is up.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    switch (slot) {
    case 1: { // heart
        cairo_new_path(cr);
        cairo_move_to(cr, 0, 0.36 * s);
        // The two curves use mirrored control points and meet at the notch (0, -0.2 s) and the
        // lower tip (0, 0.36 s), which keeps the halves alike. Change them in pairs.
        cairo_curve_to(cr, -0.55 * s, -0.02 * s, -0.42 * s, -0.46 * s, 0, -0.2 * s);
        cairo_curve_to(cr, 0.42 * s, -0.46 * s, 0.55 * s, -0.02 * s, 0, 0.36 * s);
        cairo_close_path(cr);
        fillLit(cr, pal::red, lw);
        ellipse(cr, -0.17 * s, -0.16 * s, 0.08 * s, 0.05 * s);
        setColour(cr, pal::white, 0.7);
        cairo_fill(cr);
        break;
    }
    case 2: { // sword
        // The sword is drawn upright and turned 45 degrees, so its tip points to the upper left.
        // The turn also keeps the 0.52 s long upper part inside the square.
        cairo_rotate(cr, -M_PI / 4);
        cairo_new_path(cr);
        cairo_move_to(cr, -0.06 * s, 0.1 * s);
        cairo_line_to(cr, -0.06 * s, -0.42 * s);
        cairo_line_to(cr, 0, -0.52 * s);
        cairo_line_to(cr, 0.06 * s, -0.42 * s);
        cairo_line_to(cr, 0.06 * s, 0.1 * s);
        cairo_close_path(cr);
        fillLit(cr, pal::steel, lw);
        roundedRect(cr, -0.22 * s, 0.1 * s, 0.44 * s, 0.08 * s, 0.03 * s);
        fillLit(cr, pal::gold, lw);
        roundedRect(cr, -0.05 * s, 0.18 * s, 0.1 * s, 0.22 * s, 0.03 * s);
        fillLit(cr, pal::wood, lw);
        break;
    }
    default: {
        int special = slot - 2; // 1..4
        // Hero and special are packed into one two-digit case label: hero 2 with slot 5 gives
        // special 3 and code 23, the whirl. A code without its own label ends in the lotus branch.
        int code = hero * 10 + special;
        switch (code) {
        case 11: // rushing fists
            for (int i = 0; i < 3; ++i) {
                cairo_new_path(cr);
                cairo_move_to(cr, -0.45 * s, (-0.22 + 0.22 * i) * s);
                cairo_line_to(cr, -0.05 * s, (-0.22 + 0.22 * i) * s);
                cairo_set_line_width(cr, lw * 1.4);
                setColour(cr, hc);
                cairo_stroke(cr);
            }
            // Drawn after the three lines, since its left edge at -0.09 s covers the end of the
            // middle one at -0.05 s.
            ellipse(cr, 0.15 * s, 0, 0.24 * s, 0.22 * s);
            fillLit(cr, pal::skinLight, lw);
            break;
        case 12: // rising dragon: an upward arrow in flame
            cairo_new_path(cr);
            cairo_move_to(cr, 0, -0.48 * s);
            cairo_line_to(cr, 0.3 * s, -0.08 * s);
            cairo_line_to(cr, 0.12 * s, -0.08 * s);
            cairo_line_to(cr, 0.16 * s, 0.45 * s);
            cairo_line_to(cr, -0.16 * s, 0.45 * s);
            cairo_line_to(cr, -0.12 * s, -0.08 * s);
            cairo_line_to(cr, -0.3 * s, -0.08 * s);
            cairo_close_path(cr);
            fillLit(cr, hc, lw);
            break;
        case 13: // beam
            capsulePathShim(cr, -0.35 * s, 0.48 * s, 0.09 * s, 0.14 * s);
            fillLit(cr, lighter(hc, 0.4), lw);
            ellipse(cr, -0.3 * s, 0, 0.2 * s, 0.2 * s);
            fillLit(cr, hc, lw);
            break;
        case 14: // burst
            star(cr, 0, 0, 0.48 * s, 0.2 * s, 10, 0.1);
            fillLit(cr, hc, lw);
            star(cr, 0, 0, 0.24 * s, 0.1 * s, 6, 0.3);
            fillLit(cr, pal::white, lw * 0.7);
            break;
        case 21: // lightning spear
            cairo_rotate(cr, -M_PI / 5);
            // The shaft ends at 0.27 s and the head begins at 0.26 s, so the small overlap leaves
            // no gap between them.
            roundedRect(cr, -0.48 * s, -0.035 * s, 0.75 * s, 0.07 * s, 0.03 * s);
            fillLit(cr, pal::wood, lw);
            cairo_new_path(cr);
            cairo_move_to(cr, 0.26 * s, -0.1 * s);
            cairo_line_to(cr, 0.5 * s, 0);
            cairo_line_to(cr, 0.26 * s, 0.1 * s);
            cairo_close_path(cr);
            fillLit(cr, pal::steel, lw);
            // Turns the axes back so that the bolt stands upright; the rotations add up until the
            // final restore.
            cairo_rotate(cr, M_PI / 5);
            lightning(cr, -0.1 * s, 0.05 * s, 0.55 * s);
            fillLit(cr, hc, lw * 0.8);
            break;
        case 22: // bolt
            lightning(cr, 0, 0, s * 0.95);
            fillLit(cr, hc, lw);
            break;
        case 23: // whirl
            for (int i = 0; i < 2; ++i) {
                cairo_new_path(cr);
                // Each arc covers 2.4 radians and the second starts half a turn later, which
                // leaves gaps of about 0.74 radians for the heads.
                cairo_arc(cr, 0, 0, 0.34 * s, i * M_PI + 0.2, i * M_PI + 2.6);
                cairo_set_line_width(cr, lw * 2.6);
                setColour(cr, pal::ink);
                // Keeps the path for the second, narrower stroke. The wide ink line then shows as
                // a rim of 0.55 lw on either side of the colour.
                cairo_stroke_preserve(cr);
                cairo_set_line_width(cr, lw * 1.5);
                setColour(cr, hc);
                cairo_stroke(cr);
                double a = i * M_PI + 2.6;
                star(cr, 0.34 * s * std::cos(a), 0.34 * s * std::sin(a), 0.12 * s, 0.05 * s, 3, a);
                fillLit(cr, hc, lw * 0.6);
            }
            break;
        case 24: // meteor charge
            cairo_new_path(cr);
            cairo_move_to(cr, -0.48 * s, -0.3 * s);
            cairo_line_to(cr, 0.15 * s, -0.12 * s);
            cairo_line_to(cr, 0.15 * s, 0.12 * s);
            cairo_line_to(cr, -0.48 * s, 0.3 * s);
            cairo_close_path(cr);
            fillLit(cr, lighter(hc, 0.3), lw);
            // The ball spans 0.02 s to 0.42 s and hides the blunt end of the trail at 0.15 s, so
            // it has to come second.
            ellipse(cr, 0.22 * s, 0, 0.2 * s, 0.2 * s);
            fillLit(cr, pal::white, lw);
            break;
        case 31: // hurricane
            cairo_new_path(cr);
            for (int i = 0; i <= 40; ++i) {
                // The 41 points step by 0.45 radians to 18, nearly three turns, while the radius
                // grows from 0.05 s to 0.49 s. Larger values would leave the square.
                double a = i * 0.45, r = 0.05 * s + i * 0.011 * s;
                double x = r * std::cos(a), y = r * std::sin(a) * 0.8;
                if (i == 0)
                    cairo_move_to(cr, x, y);
                else
                    cairo_line_to(cr, x, y);
            }
            cairo_set_line_width(cr, lw * 2.4);
            setColour(cr, pal::ink);
            cairo_stroke_preserve(cr);
            cairo_set_line_width(cr, lw * 1.3);
            setColour(cr, hc);
            cairo_stroke(cr);
            break;
        case 32: // flash: chevrons
            for (int i = 0; i < 2; ++i) {
                double x = -0.22 * s + i * 0.3 * s;
                cairo_new_path(cr);
                cairo_move_to(cr, x - 0.14 * s, -0.34 * s);
                cairo_line_to(cr, x + 0.12 * s, 0);
                cairo_line_to(cr, x - 0.14 * s, 0.34 * s);
                cairo_line_to(cr, x - 0.02 * s, 0.34 * s);
                cairo_line_to(cr, x + 0.26 * s, 0);
                cairo_line_to(cr, x - 0.02 * s, -0.34 * s);
                cairo_close_path(cr);
                fillLit(cr, i ? pal::white : hc, lw);
            }
            break;
        case 33: // palm
            star(cr, 0.12 * s, 0, 0.4 * s, 0.22 * s, 8);
            fillLit(cr, lighter(hc, 0.3), lw * 0.8);
            roundedRect(cr, -0.3 * s, -0.2 * s, 0.32 * s, 0.42 * s, 0.1 * s);
            fillLit(cr, pal::skinLight, lw);
            for (int i = 0; i < 4; ++i) {
                // Fingers are 0.09 s high at a pitch of 0.1 s, leaving thin gaps, and they start
                // 0.04 s inside the palm's right edge so that they join it.
                roundedRect(cr, -0.02 * s, (-0.2 + i * 0.1) * s, 0.2 * s, 0.09 * s, 0.04 * s);
                fillLit(cr, pal::skinLight, lw * 0.8);
            }
            break;
        default: // 34 lotus
            for (int i = 0; i < 5; ++i) {
                // Each petal turns about the same pivot, 0.16 s below the centre, from -1.1 to 1.1
                // radians. Without the inner save and restore the turns and shifts would pile up.
                cairo_save(cr);
                cairo_translate(cr, 0, 0.16 * s);
                cairo_rotate(cr, (i - 2) * 0.55);
                ellipse(cr, 0, -0.26 * s, 0.11 * s, 0.27 * s);
                fillLit(cr, i == 2 ? lighter(hc, 0.35) : hc, lw);
                cairo_restore(cr);
            }
            // Painted last to cover the lower ends of the petals where they meet.
            ellipse(cr, 0, 0.2 * s, 0.3 * s, 0.08 * s);
            fillLit(cr, pal::green, lw);
            break;
        }
    }
    }
    cairo_restore(cr);
}

} // namespace

// A capsule along x from x0 to x1 with end radii r0, r1 (used by the beam symbol).
void capsulePathShim(cairo_t* cr, double x0, double x1, double r0, double r1) {
    // Starts a sub-path without a current point, so the first arc is not joined to an earlier one.
    // The second arc then adds the lower edge and closing adds the upper one; both slope when r0
    // and r1 differ.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x1, 0, r1, -M_PI / 2, M_PI / 2);
    cairo_arc(cr, x0, 0, r0, M_PI / 2, 1.5 * M_PI);
    cairo_close_path(cr);
}

// The units digit is the slot itself: id 13 is hero 1, slot 3, the first special. The 56 pixel
// square sits 2 pixels above the middle, covering rows 5 to 61 of 70.
Surface paintItemIcon(int id) {
    const int hero = id / 10, slot = id % 10;
    Surface s = newSurface(70, 70);
    Context c = newContext(s.get());
    symbol(c.get(), hero, slot, 35, 33, 56);
    return s;
}

// A battle skill button: a see-through disc in the hero's colour with the
// skill's symbol, smaller than the item picture's, so a fighter behind the
// button shows through around it.
Surface paintSkillButton(int id) {
    const int hero = id / 10, k = id % 10;
    Surface s = newSurface(88, 88);
    Context c = newContext(s.get());
    cairo_t* cr = c.get();
    const Rgb hc = heroColour(hero);
    // Radius 43 about the centre of an 88 pixel picture leaves a one pixel margin for the edge.
    glassDisc(cr, 44, 44, 43, hc, hex(0x16305e), 0.42, 5);
    beginFaded(cr);
    // Skills count from 1 while symbol() keeps slots 1 and 2 for HP and ATK, hence the + 2: id 11
    // becomes slot 3, the same symbol as item id 13. The call must stay between beginFaded and
    // endFaded to get the 0.92 opacity.
    symbol(cr, hero, k + 2, 44, 44, 40);
    endFaded(cr, 0.92);
    return s;
}

} // namespace resgen
