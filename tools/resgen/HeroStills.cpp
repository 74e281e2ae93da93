// HeroStills: pictures made from the hero figures: the carousel's still of each
// slot (heroes 1..3 standing, slots 4..6 dark silhouettes of fighters to come)
// and the round portraits of the battle HUD.
#include "Fighters.h"
#include "Paint.h"
#include "Pictures.h"

#include <cmath>

namespace resgen {

Surface paintHeroStill(int slot) {
    const FighterDef& def = heroDef(slot >= 1 && slot <= 3 ? slot : 1);
    // Same size as the hero's frames: the still replaces the figure on its sprite.
    Surface s = newSurface(def.frameW, def.frameH);
    Context c = newContext(s.get());
    cairo_t* cr = c.get();
    if (slot <= 3) {
        MoveRequest idle{Move::Idle, 1, 4, {}};
        drawFighter(cr, def.look, motionFor(def, idle), 1, def.ground);
        return s;
    }
    // A fighter to come: the dark silhouette of a stranger (a ninja, a knight, a
    // shaman, drawn at the heroes' size) with a cold rim light.
    constexpr int kStranger[3] = {5, 6, 7};
    const FighterDef& who = enemyDef(kStranger[(slot - 4) % 3]);
    MoveRequest stand{Move::Idle, 1, 30, {}};
    const Anim a = motionFor(who, stand);
    // Enemies are drawn at full size, heroes at 2.5 times their frame: shrink to match.
    constexpr double kShrink = 1 / 2.5;
    auto silhouette = [&](double dx, double dy, Rgb colour, double alpha) {
        cairo_push_group(cr);
        cairo_save(cr);
        cairo_translate(cr, def.ground.x + dx, def.ground.y + dy);
        cairo_scale(cr, kShrink, kShrink);
        drawFighter(cr, who.look, a, 1, Ground{0, 0});
        cairo_restore(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
        setColour(cr, colour, 1);
        cairo_paint(cr);
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, alpha);
    };
    silhouette(-1.2, -1.2, hex(0x7fd8ff), 0.9);
    silhouette(0, 0, hex(0x1a2340), 1);
    return s;
}

Surface paintHeroPortrait(int hero) {
    Surface s = newSurface(96, 96);
    Context c = newContext(s.get());
    drawHeroPortrait(c.get(), hero);
    return s;
}

void drawHeroPortrait(cairo_t* cr, int hero) {
    const FighterDef& def = heroDef(hero);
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
    // The waiting pose with the fists lowered out of the face, so the mouth shows.
    MoveRequest idle{Move::Idle, 1, 4, {}};
    const Pose p = PB(motionFor(def, idle).at(1)).hn(6, -22).hf(2, -22);
    const Anim a = keyed({{1, p}});
    Skeleton sk = solve(look, p, Ground{0, 0});
    Ground g{48 - sk.headCentre.x, 54 - sk.headCentre.y};
    drawFighter(cr, look, a, 1, g);
    cairo_restore(cr);
    ellipse(cr, 48, 48, 44, 44);
    setColour(cr, pal::ink);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

} // namespace resgen
