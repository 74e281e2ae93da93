// Paint: lit fills, outlines, glows, plates and lettering shared by every picture.
#include "Paint.h"

#include "engine/base/Log.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>
#include <mutex>

namespace resgen {

namespace {

// The lettering face: loaded once, shared by every thread (cairo locks it).
cairo_font_face_t* letteringFace() {
    // Concurrent first callers wait in call_once until the face is set; after that it is only
    // read. The FreeType library and face are static and not released because the cairo face goes
    // on using them.
    static cairo_font_face_t* face = nullptr;
    static std::once_flag once;
    std::call_once(once, [] {
        static FT_Library lib;
        static FT_Face ft;
        const char* paths[] = {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
                               "/usr/share/fonts/TTF/DejaVuSans-Bold.ttf"};
        if (FT_Init_FreeType(&lib) == 0) {
            // The paths are tried in order and the first file that loads wins.
            for (const char* p : paths) {
                if (FT_New_Face(lib, p, 0, &ft) == 0) {
                    face = cairo_ft_font_face_create_for_ft_face(ft, 0);
                    break;
                }
            }
        }
        // Reached when FreeType fails to start as well as when neither file loads, so callers get
        // a face to draw with either way.
        if (!face) {
            engine::log("resgen: DejaVuSans-Bold.ttf not found (package fonts-dejavu-core); "
                        "lettering falls back to cairo's default face");
            face = cairo_toy_font_face_create("sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
        }
    });
    return face;
}

// Changes the context's font state and does not put it back, so callers wrap it in cairo_save and
// cairo_restore. The squeeze acts on the width only: size 32 with condense 0.86 gives letters
// scaled 27.52 across and 32 down. With hinting off, shapes and advances are not snapped to whole
// pixels, so measured widths scale evenly with the size.
void useLettering(cairo_t* cr, const TextStyle& st) {
    cairo_set_font_face(cr, letteringFace());
    cairo_matrix_t m;
    cairo_matrix_init_scale(&m, st.size * st.condense, st.size);
    cairo_set_font_matrix(cr, &m);
    cairo_font_options_t* opt = cairo_font_options_create();
    cairo_font_options_set_hint_style(opt, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(opt, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(opt, CAIRO_ANTIALIAS_GRAY);
    cairo_set_font_options(cr, opt);
    cairo_font_options_destroy(opt);
}

// Fills the current path with gradient `g` (released here), then outlines it
// in `inkColour` `lineWidth` wide, or just clears the path when the width is 0.
void fillAndOutline(cairo_t* cr, cairo_pattern_t* g, double lineWidth, Rgb inkColour) {
    // The context takes its own reference to the pattern, so ours can be dropped after the fill.
    // The fill must preserve the path, or there would be nothing left to outline.
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    if (lineWidth > 0) {
        setColour(cr, inkColour);
        cairo_set_line_width(cr, lineWidth);
        // The stroke is centred on the path, so half of lineWidth falls outside the shape and half
        // covers its fill.
        cairo_stroke(cr);
    } else {
        // Both branches must leave the path empty; otherwise this shape would be filled again with
        // the next one.
        cairo_new_path(cr);
    }
}

} // namespace

// Replaces whatever source was set before, gradients included.
void setColour(cairo_t* cr, Rgb c, double a) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, a);
}

void fillLitInk(cairo_t* cr, Rgb base, Rgb inkColour, double lineWidth, double lit, double shade) {
    double x1, y1, x2, y2;
    // The path must be complete before the call, as its bounding box places the gradient. The
    // light runs from the box's top left corner to its bottom right, with the plain base colour
    // just before the middle, at 0.45.
    cairo_path_extents(cr, &x1, &y1, &x2, &y2);
    cairo_pattern_t* g = cairo_pattern_create_linear(x1, y1, x2, y2);
    Rgb hi = mix(base, pal::light, lit);
    Rgb lo = darker(base, shade);
    cairo_pattern_add_color_stop_rgb(g, 0.0, hi.r, hi.g, hi.b);
    cairo_pattern_add_color_stop_rgb(g, 0.45, base.r, base.g, base.b);
    cairo_pattern_add_color_stop_rgb(g, 1.0, lo.r, lo.g, lo.b);
    fillAndOutline(cr, g, lineWidth, inkColour);
}

void fillLit(cairo_t* cr, Rgb base, double lineWidth, double lit, double shade) {
    fillLitInk(cr, base, pal::ink, lineWidth, lit, shade);
}

void fillVertical(cairo_t* cr, Rgb top, Rgb bottom, double lineWidth, Rgb inkColour) {
    double x1, y1, x2, y2;
    cairo_path_extents(cr, &x1, &y1, &x2, &y2);
    // Only the y values matter: an upright gradient line gives the same colour all along each row,
    // so x can stay 0.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y1, 0, y2);
    cairo_pattern_add_color_stop_rgb(g, 0.0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(g, 1.0, bottom.r, bottom.g, bottom.b);
    fillAndOutline(cr, g, lineWidth, inkColour);
}

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // Keeps opposite corners from overlapping: a 100 x 20 rectangle asked for radius 16 gets 10,
    // which makes its short ends half circles.
    r = std::min(r, std::min(w, h) * 0.5);
    // Without a new sub-path, cairo would draw a line from the last current point to the first
    // arc. The straight sides need no calls, because each arc is joined to the end of the one
    // before.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 1.5 * M_PI);
    cairo_close_path(cr);
}

void star(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double turn) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        // Outer and inner corners alternate, half a point apart: 5 points make 10 corners, 36
        // degrees from each other. Since y runs down, the -M_PI / 2 puts the first outer corner
        // straight up when turn is 0.
        double a = turn - M_PI / 2 + i * M_PI / points;
        double r = (i % 2 == 0) ? outer : inner;
        double x = cx + r * std::cos(a), y = cy + r * std::sin(a);
        if (i == 0)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
}

void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    // A zero scale cannot be inverted and would put the whole context into an error state, so an
    // empty ellipse adds nothing to the path.
    if (rx <= 0 || ry <= 0) return;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    // Restoring drops the scale but keeps the path, which is not part of the saved state. A later
    // stroke therefore has even width all round instead of being stretched with the ellipse.
    cairo_restore(cr);
}

// Discards any path in progress, unlike the path helpers above. Opacity falls quickly and then
// trails off: with a = 0.8 it is 0.44 at 0.4 of the radius and 0 at the edge. The outer stop keeps
// the colour, so the rim does not darken as it fades.
void glow(cairo_t* cr, double cx, double cy, double r, Rgb c, double a) {
    if (r <= 0 || a <= 0) return;
    cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(g, 0.0, c.r, c.g, c.b, a);
    cairo_pattern_add_color_stop_rgba(g, 0.4, c.r, c.g, c.b, a * 0.55);
    cairo_pattern_add_color_stop_rgba(g, 1.0, c.r, c.g, c.b, 0);
    cairo_set_source(cr, g);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

void plate(cairo_t* cr, double x, double y, double w, double h, double r, Rgb body, double lineWidth) {
    // Body: lit gradient top to bottom.
    roundedRect(cr, x, y, w, h, r);
    fillVertical(cr, mix(body, pal::light, 0.3), darker(body, 0.35), lineWidth);
    // Inner bevel line.
    double inset = lineWidth * 1.2 + 1;
    roundedRect(cr, x + inset, y + inset, w - 2 * inset, h - 2 * inset, std::max(0.0, r - inset));
    setColour(cr, lighter(body, 0.55), 0.55);
    cairo_set_line_width(cr, std::max(1.0, lineWidth * 0.5));
    cairo_stroke(cr);
    // Gloss band across the upper half, strongest at the top left.
    cairo_save(cr);
    roundedRect(cr, x + inset, y + inset, w - 2 * inset, (h - 2 * inset) * 0.48, std::max(0.0, r - inset));
    // Clipping uses up the path and limits the paint below to the gloss band; the restore at the
    // end lifts the clip again.
    cairo_clip(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(x, y, x + w * 0.6, y + h * 0.5);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.45);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0.08);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
}

void shadowedPlate(cairo_t* cr, double x, double y, double w, double h, double r, Rgb body, double lineWidth,
                   const DropShadow& shadow) {
    // The shadow goes first so the plate covers it. The extra size is added to the right and
    // bottom only: with dx 2 and dw 4 it reaches 6 pixels past the plate's right edge.
    roundedRect(cr, x + shadow.dx, y + shadow.dy, w + shadow.dw, h + shadow.dh, r);
    setColour(cr, pal::ink, shadow.alpha);
    cairo_fill(cr);
    plate(cr, x, y, w, h, r, body, lineWidth);
}

void shadowedDisc(cairo_t* cr, double cx, double cy, double r, Rgb top, Rgb bottom, double lineWidth,
                  const DropShadow& shadow) {
    // The growth in dw applies to the radius, so it shows on all sides, and dh has no effect
    // because the disc stays round.
    ellipse(cr, cx + shadow.dx, cy + shadow.dy, r + shadow.dw, r + shadow.dw);
    setColour(cr, pal::ink, shadow.alpha);
    cairo_fill(cr);
    ellipse(cr, cx, cy, r, r);
    fillVertical(cr, top, bottom, lineWidth);
}

namespace {

// The body and rim of a glass button along the current path (kept for the rim).
void glassBodyAndRim(cairo_t* cr, double top, double bottom, Rgb rim, Rgb body, double bodyAlpha,
                     double rimWidth) {
    // Three layers share one path: the see-through body, a wide ink stroke, then the rim on top.
    // The ink is 3 pixels wider than the rim, so 1.5 show on either side of it. Only the last
    // stroke clears the path.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, top, 0, bottom);
    const Rgb hi = lighter(body, 0.25), lo = darker(body, 0.35);
    cairo_pattern_add_color_stop_rgba(g, 0, hi.r, hi.g, hi.b, bodyAlpha);
    // The lower edge is a quarter more opaque: 0.4 becomes 0.5, and from 0.8 upwards it is held at
    // 1.
    cairo_pattern_add_color_stop_rgba(g, 1, lo.r, lo.g, lo.b, std::min(1.0, bodyAlpha * 1.25));
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    setColour(cr, pal::ink, 0.85);
    cairo_set_line_width(cr, rimWidth + 3);
    cairo_stroke_preserve(cr);
    cairo_pattern_t* rg = cairo_pattern_create_linear(0, top, 0, bottom);
    const Rgb rhi = lighter(rim, 0.35), rlo = darker(rim, 0.3);
    cairo_pattern_add_color_stop_rgb(rg, 0, rhi.r, rhi.g, rhi.b);
    cairo_pattern_add_color_stop_rgb(rg, 1, rlo.r, rlo.g, rlo.b);
    cairo_set_source(cr, rg);
    cairo_set_line_width(cr, rimWidth);
    cairo_stroke(cr);
    cairo_pattern_destroy(rg);
}

} // namespace

void glassDisc(cairo_t* cr, double cx, double cy, double r, Rgb rim, Rgb body, double bodyAlpha,
               double rimWidth) {
    // Pulls the path in so that the outer ink edge lands on r. With r 50 and a rim of 6, rr is
    // 45.5 and the 9 pixel ink stroke reaches 4.5 further, to 50.
    const double rr = r - rimWidth / 2 - 1.5;
    ellipse(cr, cx, cy, rr, rr);
    glassBodyAndRim(cr, cy - rr, cy + rr, rim, body, bodyAlpha, rimWidth);
    // Gloss: a light arc along the upper left of the rim's inside.
    cairo_new_path(cr);
    // Angles grow clockwise here as y runs down: the arc goes from just above the left side, over
    // the top left, to a little past the top.
    cairo_arc(cr, cx, cy, rr - rimWidth * 0.5 - 2, M_PI * 1.05, M_PI * 1.6);
    setColour(cr, pal::white, 0.55);
    cairo_set_line_width(cr, std::max(1.5, rimWidth * 0.4));
    cairo_stroke(cr);
}

void glassPlate(cairo_t* cr, double x, double y, double w, double h, double r, Rgb rim, Rgb body,
                double bodyAlpha, double rimWidth) {
    // The same allowance as in glassDisc, taken from each side, keeps rim and ink within the given
    // rectangle.
    const double inset = rimWidth / 2 + 1.5;
    roundedRect(cr, x + inset, y + inset, w - 2 * inset, h - 2 * inset, std::max(0.0, r - inset));
    glassBodyAndRim(cr, y, y + h, rim, body, bodyAlpha, rimWidth);
    const double in2 = inset + rimWidth * 0.5 + 2;
    cairo_new_path(cr);
    // The gloss is a straight line here, so it starts half a corner radius further in to stay off
    // the curve, and it stops at 55 percent of the width.
    cairo_move_to(cr, x + in2 + r * 0.5, y + in2);
    cairo_line_to(cr, x + w * 0.55, y + in2);
    setColour(cr, pal::white, 0.55);
    cairo_set_line_width(cr, std::max(1.5, rimWidth * 0.4));
    cairo_stroke(cr);
}

// Each call needs a matching endFaded on the same context. The group also saves the graphics
// state, so colours and line widths set inside it are gone after the end.
void beginFaded(cairo_t* cr) {
    cairo_push_group(cr);
}

void endFaded(cairo_t* cr, double alpha) {
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, alpha);
}

double textWidth(cairo_t* cr, const std::string& text, const TextStyle& st) {
    cairo_save(cr);
    useLettering(cr, st);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text.c_str(), &ext);
    cairo_restore(cr);
    // The advance is the distance to the next letter, not the inked width, and leaves out the
    // outline and shadow. drawText aligns by the same measure, so the two agree.
    return ext.x_advance;
}

void drawText(cairo_t* cr, const std::string& text, double x, double y, Align align, const TextStyle& st) {
    cairo_save(cr);
    useLettering(cr, st);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text.c_str(), &ext);
    double left = x;
    // With an advance of 120 and x = 200, centred text starts at 140 and right-aligned text at 80.
    if (align == Align::Centre) left = x - ext.x_advance * 0.5;
    if (align == Align::Right) left = x - ext.x_advance;
    // Vertical middle of capital letters (about 0.72 em high).
    double base = y + st.size * 0.36;
    if (st.shadow) {
        // The offset follows the size, 1.92 pixels at size 32, but is kept at 1 or more so small
        // lettering still shows a shadow.
        double d = std::max(1.0, st.size * 0.06);
        cairo_new_path(cr);
        cairo_move_to(cr, left + d, base + d);
        cairo_text_path(cr, text.c_str());
        setColour(cr, pal::ink, 0.55);
        if (st.outlineWidth > 0) {
            cairo_set_line_width(cr, st.outlineWidth * 2);
            cairo_stroke_preserve(cr);
        }
        cairo_fill(cr);
    }
    cairo_new_path(cr);
    cairo_move_to(cr, left, base);
    cairo_text_path(cr, text.c_str());
    if (st.outlineWidth > 0) {
        setColour(cr, st.outline);
        // Doubled because the stroke is centred on the letter's edge and the fill painted
        // afterwards covers the inner half, which leaves outlineWidth visible outside. Stroking
        // after the fill would eat into the letters instead.
        cairo_set_line_width(cr, st.outlineWidth * 2);
        cairo_stroke_preserve(cr);
    }
    // The gradient spans the capitals, from 0.75 em above the baseline down to it. Tails below the
    // baseline take the plain bottom colour, as cairo extends the end stops.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, base - st.size * 0.75, 0, base);
    cairo_pattern_add_color_stop_rgb(g, 0, st.top.r, st.top.g, st.top.b);
    cairo_pattern_add_color_stop_rgb(g, 1, st.bottom.r, st.bottom.g, st.bottom.b);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
}

} // namespace resgen
