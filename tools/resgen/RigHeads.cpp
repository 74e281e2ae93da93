// Rig heads: the head, face and head gear of every head style, drawn in a local
// frame whose x axis is the way the face points. drawHeadBack draws what hangs
// behind the figure (headband tails, ponytail) before the body.
#include "Paint.h"
#include "Rig.h"

#include <algorithm>
#include <cmath>

namespace resgen {

namespace {

// Local frame of the head: origin at its centre, x along the face, y down, in
// units of the head radius. Outlines of hair, gear and skull never reach below
// the floor: on a lying figure whatever would hang into it lies flat on it.
struct HeadFrame {
    explicit HeadFrame(cairo_t* c) : cr(c) {}
    cairo_t* cr;
    double R = 0;
    Vec centre;             // head centre, pixels in the figure's space
    double angle = 0;       // face direction, radians
    double floorY = 1e9;    // the floor line, pixels in the figure's space
    cairo_matrix_t outer{}; // the figure's space, outside the head frame
    // Opens the frame and must be paired with end(), because the cairo_save here is undone by the
    // cairo_restore there. The matrix is only moved and turned, not scaled, so shapes multiply
    // their head units by R themselves and an outline width given in pixels keeps its size.
    void begin(const Skeleton& s, double radius) {
        R = radius;
        centre = s.headCentre;
        angle = s.headAngle;
        floorY = s.floorY;
        cairo_save(cr);
        // Taken before the translate and rotate below, so it still holds the figure's space.
        // inFigureSpace switches back to it, and placed() computes its points for it.
        cairo_get_matrix(cr, &outer);
        cairo_translate(cr, s.headCentre.x, s.headCentre.y);
        cairo_rotate(cr, s.headAngle);
    }
    void end() { cairo_restore(cr); }
    // A head-frame point in the figure's space, kept above the floor.
    Vec placed(Vec p) const {
        // Scales by R, turns by the face angle and then moves to the head centre, the same mapping
        // the cairo matrix applies. With R = 20, centre (100, 50) and angle 0, the point (1, -0.5)
        // lands at (120, 40).
        Vec q = add(centre, rotate(Vec{p.x * R, p.y * R}, angle));
        // Pixels grow downward, so min is what keeps a point above the floor. With floorY = 200 a
        // point at y = 206 is pulled up to 200 while its x stays, which flattens the shape along
        // the ground.
        q.y = std::min(q.y, floorY);
        return q;
    }
    // Adds a path through points given in the head frame (the path is kept in
    // the figure's space, so the fills that follow see it unchanged).
    template <class Build> void inFigureSpace(Build build) {
        // Cairo transforms path points as they are added, so swapping the matrix around build()
        // does not move the finished path. The head matrix has to come back afterwards, since oval
        // and line draw in head coordinates.
        cairo_matrix_t head;
        cairo_get_matrix(cr, &head);
        cairo_set_matrix(cr, &outer);
        build();
        cairo_set_matrix(cr, &head);
    }
    // Rounded outline. The points are limited to the floor first and the smooth curve is built
    // from the limited points.
    void path(std::initializer_list<Vec> pts) {
        std::vector<Vec> v;
        for (Vec p : pts)
            v.push_back(placed(p));
        inFigureSpace([&] { smoothClosedPath(cr, v); });
    }
    // Straight-edged counterpart of path(), for spikes, bands and teeth that need sharp corners.
    // It starts a sub-path and does not clear the current path, so the previous shape must already
    // have been filled or stroked away.
    void poly(std::initializer_list<Vec> pts) {
        inFigureSpace([&] {
            cairo_new_sub_path(cr);
            bool first = true;
            for (Vec p : pts) {
                const Vec q = placed(p);
                if (first)
                    cairo_move_to(cr, q.x, q.y);
                else
                    cairo_line_to(cr, q.x, q.y);
                first = false;
            }
            cairo_close_path(cr);
        });
    }
    // Works directly in the head frame, so unlike path and poly it applies no floor limit. It
    // serves small details such as the ear, the eye and rivets.
    void oval(double x, double y, double rx, double ry) { ellipse(cr, x * R, y * R, rx * R, ry * R); }
    // The width w is in head radii like the coordinates. A caller who wants a width in pixels
    // divides it by R first, as face() does with ow.
    void line(double x0, double y0, double x1, double y1, double w, Rgb c) {
        cairo_new_path(cr);
        cairo_move_to(cr, x0 * R, y0 * R);
        cairo_line_to(cr, x1 * R, y1 * R);
        cairo_set_line_width(cr, w * R);
        setColour(cr, c);
        cairo_stroke(cr);
    }
};

// The base layer for the styles with a visible face. The points run from the back of the head over
// the crown to the nose, the foremost point at x = 1.1, then under the chin and back to the nape.
void skull(HeadFrame& h, const Look& L, Rgb skin) {
    h.path({{-1.0, 0.05},
            {-0.75, -0.75},
            {0.05, -1.02},
            {0.78, -0.62},
            {1.0, -0.1},
            {1.1, 0.12},
            {0.92, 0.32},
            {0.8, 0.72},
            {0.2, 0.95},
            {-0.55, 0.72}});
    fillLit(h.cr, skin, L.outline);
    // Ear.
    h.oval(-0.12, 0.08, 0.2, 0.26);
    fillLit(h.cr, darker(skin, 0.05), L.outline * 0.7);
}

// Draws the eye, brow and mouth over whatever is already there, so it has to come after the skull
// or the mask. A glowing face gets only a lit eye: it returns early, which means squint has no
// effect on it.
void face(HeadFrame& h, const Look& L, const Pose& p, bool glowing) {
    // The outline width turned into head radii, because line() multiplies by R again. With outline
    // 1.4 and R = 9.5 this is about 0.147, which comes out as 1.4 pixels when drawn.
    double ow = L.outline / h.R;
    if (glowing) {
        h.oval(0.55, -0.12, 0.2, 0.12);
        // Adding light instead of covering lets the eye brighten the dark slit or hood opening
        // beneath it.
        cairo_set_operator(h.cr, CAIRO_OPERATOR_ADD);
        setColour(h.cr, L.eye, 0.95);
        cairo_fill(h.cr);
        glow(h.cr, 0.58 * h.R, -0.12 * h.R, 0.5 * h.R, L.eye, 0.7);
        // Back to normal painting, so that later shapes in this frame cover what is below them
        // rather than adding to it.
        cairo_set_operator(h.cr, CAIRO_OPERATOR_OVER);
        return;
    }
    // squint is blended between keyframes but the eye has only two states, so it flips past the
    // halfway point: 0.5 is still open, 0.51 is shut. The shut eye is two strokes that meet at the
    // back corner.
    if (p.squint > 0.5) {
        h.line(0.38, -0.12, 0.7, -0.05, ow * 1.2, pal::ink);
        h.line(0.38, -0.12, 0.62, -0.24, ow * 1.0, pal::ink);
    } else {
        h.oval(0.56, -0.1, 0.17, 0.22);
        setColour(h.cr, pal::white);
        // The path is kept so that the same ellipse can be stroked as the rim of the eye.
        cairo_fill_preserve(h.cr);
        setColour(h.cr, pal::ink);
        cairo_set_line_width(h.cr, L.outline * 0.6);
        cairo_stroke(h.cr);
        // The pupil sits forward in the white so the fighter looks ahead. Its front edge, 0.64 +
        // 0.09 = 0.73, meets the front edge of the white, 0.56 + 0.17 = 0.73.
        h.oval(0.64, -0.08, 0.09, 0.13);
        setColour(h.cr, L.eye);
        cairo_fill(h.cr);
    }
    // Fierce brow and a firm mouth.
    h.line(0.3, -0.42, 0.8, -0.27, ow * 1.6 + 0.06, darker(L.hair, 0.2));
    h.line(0.88, 0.48, 0.62, 0.52, ow * 1.0, pal::ink);
}

// Drawn after the face so that the fringe falls over the forehead. Outer and inner points
// alternate to make the spikes.
void hairHeadband(HeadFrame& h, const Look& L) {
    h.poly({{-1.08, 0.35},
            {-1.25, -0.15},
            {-1.05, -0.45},
            {-1.3, -0.75},
            {-0.75, -0.85},
            {-0.8, -1.25},
            {-0.25, -1.02},
            {0.05, -1.38},
            {0.3, -1.0},
            {0.75, -1.15},
            {0.7, -0.72},
            {0.95, -0.55},
            {0.45, -0.5},
            {-0.25, -0.35},
            {-0.55, 0.45}});
    fillLit(h.cr, L.hair, L.outline);
    // The band goes over the hair. Its rear end covers the roots of the tails that drawHeadBack
    // has already drawn at about x = -0.95.
    h.poly({{-1.04, -0.2}, {0.92, -0.52}, {0.9, -0.28}, {-1.02, 0.06}});
    fillLit(h.cr, L.accent, L.outline * 0.8);
}

// The dips between x = 0.3 and 0.7 on the front edge form the bangs. The tail itself belongs to
// drawHeadBack, and the clip below sits near its root.
void hairPonytail(HeadFrame& h, const Look& L) {
    h.path({{-1.08, 0.4},
            {-1.12, -0.45},
            {-0.55, -1.05},
            {0.25, -1.1},
            {0.9, -0.7},
            {1.02, -0.3},
            {0.7, -0.42},
            {0.45, -0.2},
            {0.3, -0.48},
            {-0.2, -0.35},
            {-0.5, 0.55}});
    fillLit(h.cr, L.hair, L.outline);
    // Hair clip in the ribbon colour.
    h.oval(-0.62, -0.82, 0.2, 0.16);
    fillLit(h.cr, L.accent, L.outline * 0.7);
}

void helmet(HeadFrame& h, const Look& L) {
    // Crest first so the dome covers its root.
    h.path({{-0.2, -1.0}, {-0.55, -1.45}, {-1.35, -1.25}, {-1.55, -0.6}, {-1.0, -0.75}});
    fillLit(h.cr, L.accent, L.outline);
    // The dome is drawn after the face, so its front rim and the brim hide the brow and the very
    // top of the eye.
    h.path({{-1.12, 0.2},
            {-1.1, -0.55},
            {-0.55, -1.12},
            {0.3, -1.12},
            {0.95, -0.62},
            {1.12, -0.28},
            {0.75, -0.3},
            {-0.2, -0.22},
            {-0.6, 0.3}});
    fillLit(h.cr, L.propColour, L.outline);
    // Brim band and a rivet.
    h.poly({{-1.1, -0.2}, {1.15, -0.38}, {1.12, -0.22}, {-1.08, -0.02}});
    fillLit(h.cr, darker(L.propColour, 0.25), L.outline * 0.8);
    h.oval(-0.55, -0.55, 0.1, 0.1);
    fillLit(h.cr, L.accent, L.outline * 0.5);
}

void hairSpiky(HeadFrame& h, const Look& L) {
    h.poly({{-1.05, 0.25},
            {-1.2, -0.4},
            {-0.9, -0.6},
            {-0.95, -1.0},
            {-0.5, -0.95},
            {-0.3, -1.25},
            {0.05, -1.0},
            {0.4, -1.15},
            {0.55, -0.8},
            {0.95, -0.75},
            {0.55, -0.45},
            {-0.2, -0.4},
            {-0.5, 0.4}});
    fillLit(h.cr, L.hair, L.outline);
}

// The crest uses the accent colour, not the hair colour, which on this style still tints the brow.
// It is laid over the skull, so its lower edge reads as the root line.
void mohawk(HeadFrame& h, const Look& L) {
    h.poly({{-0.85, -0.5},
            {-1.35, -0.95},
            {-0.75, -1.0},
            {-0.85, -1.55},
            {-0.3, -1.1},
            {-0.15, -1.75},
            {0.15, -1.05},
            {0.45, -1.45},
            {0.55, -0.8},
            {0.9, -0.95},
            {0.7, -0.55}});
    fillLit(h.cr, L.accent, L.outline);
}

void cap(HeadFrame& h, const Look& L) {
    h.path({{-1.1, -0.05}, {-0.95, -0.75}, {-0.2, -1.1}, {0.6, -0.9}, {0.95, -0.45}, {-0.3, -0.3}});
    fillLit(h.cr, L.accent, L.outline);
    // The visor comes after the crown and overlaps its front edge. It reaches x = 1.55, well
    // beyond the nose at 1.1, so it stands out in the silhouette.
    h.path({{0.5, -0.55}, {1.55, -0.42}, {1.5, -0.3}, {0.6, -0.33}});
    fillLit(h.cr, darker(L.accent, 0.3), L.outline);
}

// Must run before face(): the mouth lies inside the beard area and would vanish under it the other
// way round.
void bald(HeadFrame& h, const Look& L) {
    // Beard around the jaw and a shine on the crown.
    h.path({{-0.35, 0.15}, {0.55, 0.25}, {1.0, 0.4}, {0.85, 0.85}, {0.25, 1.12}, {-0.45, 0.75}});
    fillLit(h.cr, L.hair, L.outline);
    h.oval(-0.2, -0.65, 0.3, 0.14);
    setColour(h.cr, pal::white, 0.55);
    cairo_fill(h.cr);
}

// Replaces the skull altogether, as the hood covers the whole head. The skin band is the ground on
// which face() later puts the eye.
void ninja(HeadFrame& h, const Look& L) {
    h.path({{-1.05, 0.2},
            {-0.85, -0.8},
            {0.05, -1.06},
            {0.8, -0.65},
            {1.04, -0.1},
            {1.12, 0.15},
            {0.85, 0.75},
            {0.1, 0.98},
            {-0.6, 0.7}});
    fillLit(h.cr, L.top, L.outline);
    // Eye band showing skin.
    h.poly({{0.15, -0.32}, {1.05, -0.34}, {1.08, 0.08}, {0.2, 0.05}});
    fillLit(h.cr, L.skin, L.outline * 0.6);
    // Headband knot colour stripe.
    h.poly({{-1.05, -0.45}, {0.3, -0.62}, {0.3, -0.45}, {-1.0, -0.25}});
    fillLit(h.cr, L.accent, L.outline * 0.6);
}

// The plume comes first so the helm covers its root. No skull is drawn beneath, because the helm
// is closed.
void knight(HeadFrame& h, const Look& L) {
    h.path({{-0.4, -1.0}, {-0.7, -1.6}, {-1.5, -1.55}, {-1.75, -0.9}, {-1.1, -0.8}});
    fillLit(h.cr, L.accent, L.outline);
    h.path({{-1.1, 0.45},
            {-1.1, -0.6},
            {-0.45, -1.12},
            {0.45, -1.05},
            {1.1, -0.45},
            {1.15, 0.35},
            {0.85, 0.95},
            {-0.5, 0.95}});
    fillLit(h.cr, L.propColour, L.outline);
    // The slit is filled without an outline. It lies where face() adds the glowing eye, around
    // (0.55, -0.12), and its dark fill lets that light stand out.
    h.poly({{0.2, -0.3}, {1.12, -0.25}, {1.12, -0.1}, {0.25, -0.13}});
    setColour(h.cr, pal::ink);
    cairo_fill(h.cr);
    h.line(0.3, 0.3, 1.05, 0.3, 0.06, darker(L.propColour, 0.4));
    h.line(0.35, 0.55, 0.95, 0.55, 0.06, darker(L.propColour, 0.4));
}

void hood(HeadFrame& h, const Look& L) {
    h.path({{-1.2, 0.7},
            {-1.35, -0.4},
            {-1.1, -1.3},
            {-1.6, -2.0},
            {-0.3, -1.3},
            {0.6, -1.0},
            {1.15, -0.3},
            {1.2, 0.5},
            {0.9, 0.95},
            {-0.4, 1.0}});
    fillLit(h.cr, L.top, L.outline);
    // Shadowed face opening.
    h.path({{0.15, -0.6}, {0.85, -0.55}, {1.05, 0.0}, {0.95, 0.6}, {0.3, 0.55}, {0.05, 0.0}});
    setColour(h.cr, darker(L.top, 0.75));
    cairo_fill(h.cr);
}

void wolf(HeadFrame& h, const Look& L) {
    // Ears.
    h.poly({{-0.75, -0.6}, {-0.7, -1.55}, {-0.15, -0.85}});
    fillLit(h.cr, L.hair, L.outline);
    h.poly({{-0.2, -0.85}, {0.1, -1.6}, {0.4, -0.8}});
    fillLit(h.cr, L.hair, L.outline);
    // Head and muzzle are one outline, reaching x = 1.8, so no skull is used. It is drawn after
    // the ears to hide their lower edges.
    h.path({{-1.05, 0.2},
            {-0.9, -0.7},
            {-0.1, -0.98},
            {0.6, -0.6},
            {1.05, -0.3},
            {1.75, -0.1},
            {1.8, 0.22},
            {1.2, 0.5},
            {0.7, 0.85},
            {-0.1, 0.95},
            {-0.7, 0.7}});
    fillLit(h.cr, L.hair, L.outline);
    // Muzzle, nose and fangs.
    h.path({{0.7, 0.05}, {1.7, 0.15}, {1.7, 0.3}, {1.1, 0.55}, {0.7, 0.5}});
    fillLit(h.cr, lighter(L.hair, 0.35), L.outline * 0.7);
    h.oval(1.74, -0.02, 0.14, 0.11);
    setColour(h.cr, pal::ink);
    cairo_fill(h.cr);
    h.poly({{1.2, 0.4}, {1.3, 0.72}, {1.38, 0.42}});
    fillLit(h.cr, pal::white, L.outline * 0.4);
}

// Only the horns, called before the skull so that the skull covers their roots. The jaw is
// separate in ogreFace because it must lie on top of the skull.
void ogre(HeadFrame& h, const Look& L) {
    // Horns.
    h.path({{-0.6, -0.75}, {-1.05, -1.35}, {-0.55, -1.95}, {-0.75, -1.35}, {-0.25, -0.9}});
    fillLit(h.cr, hex(0xf1e3c2), L.outline);
    h.path({{0.15, -0.95}, {0.25, -1.6}, {0.85, -2.0}, {0.55, -1.45}, {0.6, -0.8}});
    fillLit(h.cr, hex(0xf1e3c2), L.outline);
}

void ogreFace(HeadFrame& h, const Look& L) {
    // Heavy jaw with tusks.
    h.path({{0.1, 0.3}, {1.15, 0.2}, {1.2, 0.65}, {0.8, 1.05}, {0.0, 1.05}});
    fillLit(h.cr, darker(L.skin, 0.1), L.outline);
    // The tusks point up from the jaw: the base is near y = 0.35 and the tip near -0.05, since y
    // grows downward.
    h.poly({{0.75, 0.35}, {0.85, -0.05}, {0.98, 0.33}});
    fillLit(h.cr, hex(0xf8f0dc), L.outline * 0.5);
    h.poly({{0.3, 0.36}, {0.38, 0.02}, {0.5, 0.35}});
    fillLit(h.cr, hex(0xf8f0dc), L.outline * 0.5);
}

} // namespace

// Uses the same frame and radius as drawHead, so the roots line up with the head painted later.
// Styles without tails add no shapes, but the frame is still opened and closed.
void drawHeadBack(cairo_t* cr, const Look& L, const Skeleton& s, const Pose& p) {
    HeadFrame h(cr);
    h.begin(s, L.headR * L.scale);
    (void)p;
    if (L.head == Head::Headband || L.head == Head::Ninja) {
        // Two tails of the band streaming behind the head.
        h.path({{-0.95, -0.15}, {-1.9, -0.1}, {-2.5, 0.35}, {-2.2, 0.45}, {-1.7, 0.12}, {-1.0, 0.12}});
        fillLit(cr, L.accent, L.outline * 0.8);
        // The second tail hangs lower and is darker, which sets it apart from the first where they
        // overlap.
        h.path({{-0.95, -0.05}, {-1.7, 0.35}, {-2.1, 0.95}, {-1.8, 0.98}, {-1.45, 0.55}, {-0.9, 0.2}});
        fillLit(cr, darker(L.accent, 0.15), L.outline * 0.8);
    }
    if (L.head == Head::Ponytail) {
        // The tail starts at x = -0.7, inside the head outline, so the head drawn later hides the
        // join.
        h.path({{-0.7, -0.85},
                {-1.5, -0.95},
                {-2.3, -0.45},
                {-2.55, 0.45},
                {-2.25, 1.35},
                {-1.95, 0.5},
                {-1.55, -0.1},
                {-0.85, -0.35}});
        fillLit(cr, L.hair, L.outline);
        h.path({{-0.95, -1.05}, {-1.35, -1.35}, {-1.25, -0.55}, {-0.9, -0.65}});
        fillLit(cr, L.accent, L.outline * 0.7);
    }
    h.end();
}

void drawHead(cairo_t* cr, const Look& L, const Skeleton& s, const Pose& p) {
    const double k = L.scale;
    // Neck.
    Vec nb = s.neck;
    // The neck joins two points in the figure's space, so it is drawn before the head frame
    // changes the matrix. It also has to precede the head, which covers its upper end.
    capsulePath(cr, nb, s.headCentre, L.headR * 0.38 * k, L.headR * 0.36 * k);
    fillLit(cr, L.head == Head::Knight ? L.propColour : L.skin, L.outline);
    HeadFrame h(cr);
    h.begin(s, L.headR * k);
    // The order of calls in each case is the layering, from back to front. There is no default, so
    // a new Head value without a case would show only the neck.
    switch (L.head) {
    case Head::Headband:
        skull(h, L, L.skin);
        face(h, L, p, false);
        hairHeadband(h, L);
        break;
    case Head::Helmet:
        skull(h, L, L.skin);
        face(h, L, p, false);
        helmet(h, L);
        break;
    case Head::Ponytail:
        skull(h, L, L.skin);
        face(h, L, p, false);
        hairPonytail(h, L);
        break;
    case Head::Spiky:
        skull(h, L, L.skin);
        face(h, L, p, false);
        hairSpiky(h, L);
        break;
    case Head::Mohawk:
        skull(h, L, L.skin);
        face(h, L, p, false);
        mohawk(h, L);
        break;
    case Head::Cap:
        skull(h, L, L.skin);
        face(h, L, p, false);
        cap(h, L);
        break;
    case Head::Bald:
        skull(h, L, L.skin);
        bald(h, L);
        face(h, L, p, false);
        break;
    case Head::Ninja:
        ninja(h, L);
        face(h, L, p, false);
        break;
    case Head::Knight:
        knight(h, L);
        face(h, L, p, true);
        break;
    case Head::Hood:
        hood(h, L);
        face(h, L, p, true);
        break;
    case Head::Wolf:
        wolf(h, L);
        face(h, L, p, false);
        break;
    case Head::Ogre:
        // Horns, skull, jaw, then face: each layer hides the roots or edges of the one before, and
        // the eye stays on top.
        ogre(h, L);
        skull(h, L, L.skin);
        ogreFace(h, L);
        face(h, L, p, false);
        break;
    }
    h.end();
}

} // namespace resgen
