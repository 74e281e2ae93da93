// Paint: the shared drawing style. Every shape is filled with a gradient lit from
// the top left and outlined in ink; glows, stars and rounded plates come from here
// too, and so does lettering (DejaVu Sans Bold, narrowed to a display face).
#pragma once

#include "Palette.h"

#include <cairo.h>

#include <algorithm>
#include <string>

namespace resgen {

// v held to 0..1 (opacities and progress through a move).
inline double clamp01(double v) {
    return std::clamp(v, 0.0, 1.0);
}

// While it lives, what is painted adds its light to what lies below (glows,
// flashes, the specials' light); the painter's state comes back after it.
struct AddLight {
    cairo_t* cr;
    explicit AddLight(cairo_t* c) : cr(c) {
        cairo_save(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
    }
    ~AddLight() { cairo_restore(cr); }
    AddLight(const AddLight&) = delete;
    AddLight& operator=(const AddLight&) = delete;
};

// Sets a solid source colour with opacity a (0..1).
void setColour(cairo_t* cr, Rgb c, double a = 1.0);

// Fills the current path with base lit from the top left (light by `lit`, shade
// by `shade`), then outlines it in ink `lineWidth` wide. The path is consumed.
void fillLit(cairo_t* cr, Rgb base, double lineWidth, double lit = 0.35, double shade = 0.35);
// Like fillLit with an explicit outline colour.
void fillLitInk(cairo_t* cr, Rgb base, Rgb inkColour, double lineWidth, double lit = 0.35,
                double shade = 0.35);
// Vertical gradient fill top -> bottom of the current path, then ink outline; path consumed.
void fillVertical(cairo_t* cr, Rgb top, Rgb bottom, double lineWidth, Rgb inkColour = pal::ink);

// Path helpers (they add to the current path).
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
void star(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double turn = 0);
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);

// A soft radial glow of colour c, opaque a at the centre, clear at radius r.
void glow(cairo_t* cr, double cx, double cy, double r, Rgb c, double a);

// A glossy plate: rounded rectangle with a gradient body, an inner highlight band
// and an ink outline. Used by buttons, panels and frames.
void plate(cairo_t* cr, double x, double y, double w, double h, double r, Rgb body, double lineWidth);

// Where the ink shadow under a plate or disc lies: moved down and right by
// (dx, dy) pixels, grown by (dw, dh) pixels, at opacity `alpha` (0..1).
struct DropShadow {
    double dx = 2;       // shift to the right, pixels
    double dy = 3;       // shift down, pixels
    double alpha = 0.45; // ink opacity
    double dw = 0;       // extra width, pixels
    double dh = 0;       // extra height, pixels
};

// A plate (as `plate`) over its ink drop shadow of the same corner radius.
void shadowedPlate(cairo_t* cr, double x, double y, double w, double h, double r, Rgb body, double lineWidth,
                   const DropShadow& shadow);
// A round disc filled top -> bottom from `top` to `bottom` with an ink outline
// `lineWidth` wide, over its drop shadow (the shadow's dw grows its radius).
void shadowedDisc(cairo_t* cr, double cx, double cy, double r, Rgb top, Rgb bottom, double lineWidth,
                  const DropShadow& shadow);

// A see-through round button of the battle, so that fighters behind it stay
// readable: a body of `body` at opacity `bodyAlpha` (0..1) inside a solid rim
// of `rim` `rimWidth` pixels wide, outlined in ink, with a thin gloss arc.
void glassDisc(cairo_t* cr, double cx, double cy, double r, Rgb rim, Rgb body, double bodyAlpha,
               double rimWidth);
// Like glassDisc for a rounded rectangle (the move pad).
void glassPlate(cairo_t* cr, double x, double y, double w, double h, double r, Rgb rim, Rgb body,
                double bodyAlpha, double rimWidth);

// Starts drawing into a group that is laid down at opacity `alpha` by
// endFaded: overlapping parts of one symbol then fade as one.
void beginFaded(cairo_t* cr);
void endFaded(cairo_t* cr, double alpha);

// Text alignment of drawText: x is the left edge, the centre or the right edge.
enum class Align { Left, Centre, Right };

// Lettering style of drawText.
struct TextStyle {
    double size = 32;        // em size, pixels
    Rgb top = pal::white;    // fill colour at the top of the letters
    Rgb bottom = pal::white; // fill colour at the bottom of the letters
    Rgb outline = pal::ink;  // outline colour
    double outlineWidth = 3; // outline width, pixels (0 = none)
    double condense = 0.86;  // horizontal squeeze of the face (1 = as drawn)
    bool shadow = true;      // a dark drop shadow down and to the right
};

// Draws one line of text whose vertical middle is at y.
void drawText(cairo_t* cr, const std::string& text, double x, double y, Align align, const TextStyle& st);
// Width of the text in pixels with the style's size and squeeze.
double textWidth(cairo_t* cr, const std::string& text, const TextStyle& st);

} // namespace resgen
