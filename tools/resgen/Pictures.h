// Pictures: the table of every plain picture the game names (not sprite sheets),
// each with its painter. The painters live in UiPictures (HUD, buttons, panels,
// dialogs, icons), Backgrounds (battlefields, title, map, hero page) and
// HeroStills (the carousel's still pictures).
#pragma once

#include "Canvas.h"

#include <cairo.h>

#include <string>
#include <vector>

namespace resgen {

// A plain picture: its file name and how to draw it.
struct PictureRow {
    std::string path;      // relative path, ".png" or ".jpg"
    Surface (*paint)(int); // painter, given `arg`
    int arg = 0;           // painter argument (stage, hero, slot, ...)
    bool heroSized =
        false; // shown as enlarged as the heroes (the carousel's stills, at 2.8): drawn at their factor
};

// Every plain picture, in a fixed order.
std::vector<PictureRow> pictureCatalogue();

// Painters of UiPictures.cpp.
Surface paintUi(int id);
// The battle's portrait plate, damage-number strips and minus sign (ids of UiIds).
Surface paintBattleHud(int id);
// Painters of Icons.cpp: item pictures and skill buttons (arg = hero * 10 + slot, or 100 + ...).
Surface paintItemIcon(int id);
Surface paintSkillButton(int id);
// Painters of Backgrounds.cpp.
Surface paintBattlefield(int stage);
Surface paintTitle(int);
Surface paintMap(int);
Surface paintMapSun(int);
Surface paintHeroPageBg(int);
Surface paintMissionIcon(int id); // id = stage * 10 + mission
Surface paintStageIcon(int stage);
// Painters of PageMotionArt.cpp: the pictures the title and the map move
// and the mission panel's marks, by id.
enum PageArt { Cloud = 1, Glint, Sparkle, PathDot, FrontierMarker, ClearedBadge, SelectRing };
Surface paintPageMotionArt(int id);
// Painters of HeroStills.cpp: the carousel's still of slot 1..6, hero portraits.
Surface paintHeroStill(int slot);
Surface paintHeroPortrait(int hero);
// Draws the round portrait of hero 1..3 into the 96 x 96 unit square at the origin.
void drawHeroPortrait(cairo_t* cr, int hero);

// Draws the backdrop of stage 1..6 into a w x h area; the battlefields are
// 2880 x 640. The sun or moon stands in the first screen width from x = sunLeft.
void drawStageScene(cairo_t* cr, int stage, double w, double h, double sunLeft = 0);

} // namespace resgen
