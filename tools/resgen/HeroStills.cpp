// HeroStills: pictures made from the hero figures: the carousel's still of each
// slot (heroes 1..3 standing, slots 4..6 dark silhouettes of fighters to come)
// and the round portraits of the battle HUD.
#include "Fighters.h"
#include "Paint.h"
#include "Pictures.h"

#include <cmath>

namespace resgen {

Surface paintHeroStill(int slot) {
    const int hero = slot >= 1 && slot <= 3 ? slot : (slot - 3);
    const FighterDef& def = heroDef(hero);
    // Same size as the hero's frames: the still replaces the figure on its sprite.
    Surface s = newSurface(def.frameW, def.frameH);
    Context c = newContext(s.get());
    cairo_t* cr = c.get();
    MoveRequest idle{Move::Idle, 1, 4, {}};
    Anim a = motionFor(def, idle);
    if (slot <= 3) {
        drawFighter(cr, def.look, a, 1, def.ground);
        return s;
    }
    // A fighter to come: a dark silhouette with a cold rim light.
    cairo_push_group(cr);
    drawFighter(cr, def.look, a, 1, def.ground);
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    setColour(cr, hex(0x1a2340), 1);
    cairo_paint(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
    return s;
}

Surface paintHeroPortrait(int hero) {
    const FighterDef& def = heroDef(hero);
    Surface s = newSurface(96, 96);
    Context c = newContext(s.get());
    cairo_t* cr = c.get();
    const Rgb bg = hero == 2 ? hex(0x2f7fd0) : hero == 3 ? hex(0xd04a9a) : hex(0xe0902a);
    ellipse(cr, 48, 48, 44, 44);
    fillVertical(cr, lighter(bg, 0.3), darker(bg, 0.4), 0);
    cairo_save(cr);
    ellipse(cr, 48, 48, 44, 44);
    cairo_clip(cr);
    // The head, large: place the figure so its head centre lands on (48, 52).
    Look look = def.look;
    look.scale = 3.6;
    look.outline = 3.0;
    MoveRequest idle{Move::Idle, 1, 4, {}};
    Anim a = motionFor(def, idle);
    Pose p = a.at(1);
    Skeleton sk = solve(look, p, Ground{0, 0});
    Ground g{48 - sk.headCentre.x, 54 - sk.headCentre.y};
    drawFighter(cr, look, a, 1, g);
    cairo_restore(cr);
    ellipse(cr, 48, 48, 44, 44);
    setColour(cr, pal::ink);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    return s;
}

} // namespace resgen
