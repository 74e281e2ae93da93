// UiPictures: every interface picture: the battle HUD (coin box, portrait frame,
// bars, buttons, digit strips), dialogs, the map's plates and panel, the hero
// page's panels and arrows, and the upgrade banner. Sizes follow the layouts
// that place them (design area 960 x 640).
#include "Paint.h"
#include "Pictures.h"
#include "UiIds.h"

#include <cmath>
#include <string>

namespace resgen {

namespace {

TextStyle letters(double size, Rgb top = pal::white, Rgb bottom = hex(0xdfe8f5)) {
    TextStyle s;
    s.size = size;
    s.top = top;
    s.bottom = bottom;
    s.outlineWidth = std::max(1.5, size * 0.09);
    return s;
}

TextStyle goldLetters(double size) {
    return letters(size, hex(0xfff3a0), pal::goldDeep);
}

// A small gold coin with a star, centred at (cx, cy).
void coinIcon(cairo_t* cr, double cx, double cy, double r) {
    ellipse(cr, cx + r * 0.12, cy + r * 0.05, r, r);
    fillLitInk(cr, pal::goldDeep, hex(0x5a3410), std::max(1.5, r * 0.12));
    ellipse(cr, cx, cy, r * 0.95, r * 0.95);
    fillLitInk(cr, pal::gold, hex(0x5a3410), std::max(1.5, r * 0.12), 0.5);
    ellipse(cr, cx, cy, r * 0.68, r * 0.68);
    setColour(cr, pal::goldDeep, 0.9);
    cairo_set_line_width(cr, std::max(1.0, r * 0.1));
    cairo_stroke(cr);
    star(cr, cx, cy + r * 0.03, r * 0.45, r * 0.2, 5);
    fillLitInk(cr, lighter(pal::gold, 0.45), hex(0x8a5210), std::max(1.0, r * 0.06));
}

// A round glossy button of colour c filling the w x h picture.
void roundButton(cairo_t* cr, double w, double h, Rgb c) {
    double cx = w / 2, cy = h / 2, r = std::min(w, h) / 2 - 3;
    shadowedDisc(cr, cx, cy, r, lighter(c, 0.35), darker(c, 0.35), 3, {2, 3});
    ellipse(cr, cx, cy, r * 0.84, r * 0.84);
    setColour(cr, lighter(c, 0.6), 0.55);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    ellipse(cr, cx - r * 0.2, cy - r * 0.45, r * 0.55, r * 0.28);
    setColour(cr, pal::white, 0.35);
    cairo_fill(cr);
}

// A text button: glossy plate with a title (empty title: a blank button).
void textButton(cairo_t* cr, double w, double h, Rgb c, const std::string& title, double size) {
    shadowedPlate(cr, 2, 2, w - 6, h - 8, h * 0.3, c, 3, {1, 3, 0.45, 0, 1});
    if (!title.empty()) drawText(cr, title, w / 2 - 2, h / 2 - 3, Align::Centre, letters(size));
}

// A plain arrow pointing right, centred at (cx, cy).
void arrowPath(cairo_t* cr, double cx, double cy, double len, double thick, bool left) {
    double s = left ? -1 : 1;
    cairo_new_path(cr);
    cairo_move_to(cr, cx - s * len * 0.5, cy - thick * 0.45);
    cairo_line_to(cr, cx + s * len * 0.05, cy - thick * 0.45);
    cairo_line_to(cr, cx + s * len * 0.05, cy - thick);
    cairo_line_to(cr, cx + s * len * 0.5, cy);
    cairo_line_to(cr, cx + s * len * 0.05, cy + thick);
    cairo_line_to(cr, cx + s * len * 0.05, cy + thick * 0.45);
    cairo_line_to(cr, cx - s * len * 0.5, cy + thick * 0.45);
    cairo_close_path(cr);
}

// A framed dialog board with a ribbon title.
void dialog(cairo_t* cr, double w, double h, const std::string& title, Rgb ribbon) {
    shadowedPlate(cr, 8, 36, w - 24, h - 52, 28, pal::panel, 4, {6, 8, 0.5, 0, 2});
    roundedRect(cr, 30, 62, w - 68, h - 112, 18);
    fillVertical(cr, hex(0x1b3a6b), hex(0x10244a), 2.5);
    // Ribbon across the top.
    double rw = w * 0.62, rx = (w - rw) / 2 - 8;
    cairo_new_path(cr);
    cairo_move_to(cr, rx - 26, 24);
    cairo_line_to(cr, rx + rw + 26, 24);
    cairo_line_to(cr, rx + rw + 6, 50);
    cairo_line_to(cr, rx + rw + 26, 76);
    cairo_line_to(cr, rx - 26, 76);
    cairo_line_to(cr, rx - 6, 50);
    cairo_close_path(cr);
    fillLit(cr, darker(ribbon, 0.3), 3);
    roundedRect(cr, rx, 8, rw, 72, 14);
    fillVertical(cr, lighter(ribbon, 0.25), darker(ribbon, 0.25), 3.5);
    drawText(cr, title, rx + rw / 2, 44, Align::Centre, goldLetters(46));
}

void stars(cairo_t* cr, double cx, double cy, double r, int lit) {
    for (int i = 0; i < 3; ++i) {
        double x = cx + (i - 1) * r * 2.3, y = cy + (i == 1 ? -r * 0.4 : 0);
        star(cr, x, y, r * (i == 1 ? 1.2 : 1.0), r * 0.48 * (i == 1 ? 1.2 : 1.0), 5);
        fillLitInk(cr, i < lit ? pal::gold : hex(0x4a5a78), pal::ink, 3);
    }
}

void lockShape(cairo_t* cr, double cx, double cy, double s) {
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy - s * 0.3, s * 0.32, M_PI, 2 * M_PI);
    cairo_set_line_width(cr, s * 0.14 + 2.5);
    setColour(cr, pal::ink);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, s * 0.14);
    setColour(cr, pal::steel);
    cairo_stroke(cr);
    roundedRect(cr, cx - s * 0.5, cy - s * 0.32, s, s * 0.82, s * 0.14);
    fillLit(cr, pal::gold, std::max(1.5, s * 0.07));
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy + s * 0.02, s * 0.11, 0, 2 * M_PI);
    cairo_move_to(cr, cx - s * 0.05, cy + s * 0.05);
    cairo_line_to(cr, cx - s * 0.06, cy + s * 0.3);
    cairo_line_to(cr, cx + s * 0.06, cy + s * 0.3);
    cairo_line_to(cr, cx + s * 0.05, cy + s * 0.05);
    cairo_close_path(cr);
    setColour(cr, hex(0x5a3410));
    cairo_fill(cr);
}

void fingerPointing(cairo_t* cr, double w, double h) {
    cairo_save(cr);
    cairo_translate(cr, w * 0.5, h * 0.5);
    // Hand pointing right: palm block, index finger, thumb.
    roundedRect(cr, -30, -16, 34, 34, 10);
    fillLit(cr, pal::skinLight, 3);
    roundedRect(cr, -4, -16, 40, 12, 6);
    fillLit(cr, pal::skinLight, 3);
    roundedRect(cr, -14, -28, 14, 20, 6);
    fillLit(cr, pal::skinLight, 3);
    roundedRect(cr, -40, -18, 14, 40, 4);
    fillLit(cr, pal::red, 3);
    cairo_restore(cr);
}

Surface make(int w, int h) {
    return newSurface(w, h);
}

} // namespace

Surface paintUi(int id) {
    using namespace ui;
    Surface s;
    auto ctx = [&](int w, int h) {
        s = make(w, h);
        return newContext(s.get());
    };
    switch (static_cast<Id>(id)) {
    case MoneyBox: {
        Context c = ctx(220, 64);
        shadowedPlate(c.get(), 2, 2, 212, 54, 26, pal::panelDeep, 3, {1, 3, 0.45, 2, 2});
        roundedRect(c.get(), 74, 12, 116, 34, 14);
        setColour(c.get(), hex(0x0a1630), 0.75);
        cairo_fill(c.get());
        break;
    }
    case MoneyIcon: {
        Context c = ctx(40, 40);
        coinIcon(c.get(), 19, 20, 16.5);
        break;
    }
    case AttackButton: {
        // See-through in the battle's corner: enemies walk behind it.
        Context c = ctx(140, 140);
        cairo_t* cr = c.get();
        glassDisc(cr, 70, 70, 69, pal::red, pal::redDeep, 0.4, 7);
        // A fist seen from the front, smaller than the disc's face.
        beginFaded(cr);
        cairo_save(cr);
        cairo_translate(cr, 70, 72);
        cairo_scale(cr, 0.74, 0.74);
        roundedRect(cr, -28, -20, 56, 40, 12);
        fillLit(cr, pal::skinLight, 3.5);
        for (int i = 0; i < 4; ++i) {
            roundedRect(cr, -28 + i * 14, -28, 14, 22, 6);
            fillLit(cr, pal::skinLight, 3);
        }
        roundedRect(cr, -30, 2, 26, 14, 6);
        fillLit(cr, darker(pal::skinLight, 0.05), 3);
        roundedRect(cr, -30, 20, 60, 16, 5);
        fillLit(cr, pal::white, 3);
        cairo_restore(cr);
        endFaded(cr, 0.92);
        break;
    }
    case MoveLeft:
    case MoveRight: {
        Context c = ctx(140, 100);
        cairo_t* cr = c.get();
        glassPlate(cr, 4, 4, 132, 92, 30, pal::panelLight, pal::panelDeep, 0.38, 5);
        beginFaded(cr);
        arrowPath(cr, 70, 50, 64, 22, id == MoveLeft);
        fillLit(cr, pal::white, 3);
        endFaded(cr, 0.92);
        break;
    }
    case PauseButton: {
        Context c = ctx(64, 64);
        cairo_t* cr = c.get();
        glassDisc(cr, 32, 32, 31, pal::panelLight, pal::panelDeep, 0.45, 4);
        beginFaded(cr);
        roundedRect(cr, 22, 20, 7, 24, 3);
        fillLit(cr, pal::white, 2);
        roundedRect(cr, 35, 20, 7, 24, 3);
        fillLit(cr, pal::white, 2);
        endFaded(cr, 0.95);
        break;
    }
    case PortraitFrame:
        return paintBattleHud(id);
    case LifeBar:
    case EnergyBar: {
        bool life = id == LifeBar;
        int w = 260, h = life ? 22 : 16;
        Context c = ctx(w, h);
        cairo_t* cr = c.get();
        Rgb col = life ? pal::red : pal::cyan;
        roundedRect(cr, 1, 1, w - 2, h - 2, h / 2 - 1);
        fillVertical(cr, lighter(col, 0.45), darker(col, 0.35), 1.5);
        roundedRect(cr, 5, 3, w - 10, h * 0.3, h * 0.15);
        setColour(cr, pal::white, 0.45);
        cairo_fill(cr);
        break;
    }
    case DigitsHero:
    case DigitsEnemy:
    case Minus:
        return paintBattleHud(id); // the battle's own pictures (BattleHud)
    case FingerGo: {
        Context c = ctx(90, 90);
        fingerPointing(c.get(), 90, 90);
        break;
    }
    case SpriteGo: {
        Context c = ctx(130, 80);
        cairo_t* cr = c.get();
        arrowPath(cr, 66, 40, 120, 36, false);
        fillVertical(cr, pal::gold, pal::orange, 3);
        drawText(cr, "GO", 54, 40, Align::Centre, letters(30));
        break;
    }
    case Empty:
        s = make(2, 2);
        break;
    case Veil: {
        // A small dark tile the battle stretches over the whole screen behind its dialogs.
        Context c = ctx(8, 8);
        cairo_set_source_rgba(c.get(), 0.02, 0.01, 0.05, 0.6);
        cairo_paint(c.get());
        break;
    }
    case HitFlash: {
        // The white burst over a fighter struck: a hot white core fading out to nothing.
        Context c = ctx(120, 120);
        cairo_pattern_t* g = cairo_pattern_create_radial(60, 60, 0, 60, 60, 60);
        cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.95);
        cairo_pattern_add_color_stop_rgba(g, 0.35, 1, 1, 0.92, 0.7);
        cairo_pattern_add_color_stop_rgba(g, 0.7, 1, 0.95, 0.8, 0.25);
        cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.9, 0.7, 0);
        cairo_set_source(c.get(), g);
        cairo_paint(c.get());
        cairo_pattern_destroy(g);
        break;
    }
    case Shadow: {
        Context c = ctx(100, 28);
        cairo_pattern_t* g = cairo_pattern_create_radial(50, 14, 0, 50, 14, 50);
        cairo_pattern_add_color_stop_rgba(g, 0, 0.05, 0.03, 0.08, 0.55);
        cairo_pattern_add_color_stop_rgba(g, 0.6, 0.05, 0.03, 0.08, 0.35);
        cairo_pattern_add_color_stop_rgba(g, 1, 0.05, 0.03, 0.08, 0);
        cairo_save(c.get());
        cairo_translate(c.get(), 50, 14);
        cairo_scale(c.get(), 1, 0.28);
        cairo_translate(c.get(), -50, -14);
        cairo_set_source(c.get(), g);
        cairo_arc(c.get(), 50, 14, 50, 0, 2 * M_PI);
        cairo_fill(c.get());
        cairo_restore(c.get());
        cairo_pattern_destroy(g);
        break;
    }
    case DialogPause: {
        Context c = ctx(720, 480);
        dialog(c.get(), 720, 480, "PAUSE", pal::panelLight);
        break;
    }
    case DialogWin: {
        Context c = ctx(720, 480);
        dialog(c.get(), 720, 480, "VICTORY!", pal::orange);
        stars(c.get(), 352, 200, 42, 3);
        drawText(c.get(), "MISSION CLEAR", 352, 290, Align::Centre, letters(40));
        break;
    }
    case DialogLose: {
        Context c = ctx(720, 480);
        dialog(c.get(), 720, 480, "DEFEAT", hex(0x8a2a3a));
        stars(c.get(), 352, 200, 42, 0);
        drawText(c.get(), "TRY AGAIN!", 352, 290, Align::Centre, letters(40));
        break;
    }
    case DialogQuit: {
        Context c = ctx(600, 360);
        dialog(c.get(), 600, 360, "QUIT?", pal::panelLight);
        drawText(c.get(), "LEAVE THE GAME?", 292, 160, Align::Centre, letters(40));
        break;
    }
    case DialogButton: {
        Context c = ctx(200, 70);
        textButton(c.get(), 200, 70, pal::orange, "", 0);
        break;
    }
    case StartButton: {
        Context c = ctx(280, 90);
        textButton(c.get(), 280, 90, pal::orange, "START", 46);
        break;
    }
    case CloseButton: {
        Context c = ctx(64, 64);
        roundButton(c.get(), 64, 64, pal::red);
        cairo_t* cr = c.get();
        for (int i = 0; i < 2; ++i) {
            cairo_save(cr);
            cairo_translate(cr, 32, 32);
            cairo_rotate(cr, M_PI / 4 + i * M_PI / 2);
            roundedRect(cr, -17, -5, 34, 10, 4);
            fillLit(cr, pal::white, 2.2);
            cairo_restore(cr);
        }
        break;
    }
    case StagePlate: {
        // 124 wide: under stage 3, which stands at 0.08 of a 4:3 screen's width,
        // it stays on the screen.
        Context c = ctx(124, 36);
        cairo_t* cr = c.get();
        cairo_new_path(cr);
        cairo_move_to(cr, 3, 5);
        cairo_line_to(cr, 121, 5);
        cairo_line_to(cr, 112, 18);
        cairo_line_to(cr, 121, 31);
        cairo_line_to(cr, 3, 31);
        cairo_line_to(cr, 12, 18);
        cairo_close_path(cr);
        // The page writes each stage's own name on it.
        fillVertical(cr, lighter(pal::red, 0.2), pal::redDeep, 2.5);
        break;
    }
    case Lock: {
        Context c = ctx(40, 48);
        lockShape(c.get(), 20, 26, 32);
        break;
    }
    case BackButton: {
        Context c = ctx(110, 70);
        cairo_t* cr = c.get();
        textButton(cr, 110, 70, pal::panelLight, "", 0);
        arrowPath(cr, 36, 31, 34, 16, true);
        fillLit(cr, pal::white, 2);
        drawText(cr, "BACK", 72, 31, Align::Centre, letters(20));
        break;
    }
    case MissionPanel: {
        // The board, in a picture narrower than the narrowest screen's 854 plus
        // its buttons' overhang: the page places the icons, the close button
        // (0.9 of the width) and the play button (0.86) at shares of this
        // picture's size, and at 920 the play button's right end stays on a
        // 4:3 screen. Clear round the board: the page lays a veil over the
        // whole screen behind it (any width), taking one opaque unit of this
        // picture's middle tinted dark.
        Context c = ctx(920, 640);
        cairo_t* cr = c.get();
        shadowedPlate(cr, 40, 26, 836, 586, 34, pal::panel, 5, {8, 10, 0.5});
        roundedRect(cr, 66, 60, 788, 500, 22);
        fillVertical(cr, hex(0x1d4278), hex(0x0f2448), 3);
        drawText(cr, "SELECT MISSION", 460, 56, Align::Centre, goldLetters(40));
        break;
    }
    case MissionFrame: {
        Context c = ctx(208, 192);
        cairo_t* cr = c.get();
        roundedRect(cr, 4, 4, 200, 184, 18);
        cairo_set_line_width(cr, 9);
        setColour(cr, pal::ink);
        cairo_stroke_preserve(cr);
        cairo_set_line_width(cr, 5.5);
        setColour(cr, pal::gold);
        cairo_stroke(cr);
        roundedRect(cr, 8, 8, 192, 176, 15);
        cairo_set_line_width(cr, 1.5);
        setColour(cr, lighter(pal::gold, 0.5));
        cairo_stroke(cr);
        for (int i = 0; i < 4; ++i) {
            double x = (i % 2) ? 196 : 12, y = (i / 2) ? 180 : 12;
            star(cr, x, y, 9, 4, 4);
            fillLit(cr, pal::gold, 2);
        }
        break;
    }
    case MissionLock: {
        Context c = ctx(64, 76);
        cairo_t* cr = c.get();
        ellipse(cr, 32, 40, 30, 30);
        setColour(cr, hex(0x060c1c), 0.6);
        cairo_fill(cr);
        lockShape(cr, 32, 42, 44);
        break;
    }
    case PlayButton: {
        Context c = ctx(180, 80);
        textButton(c.get(), 180, 80, pal::green, "PLAY", 40);
        break;
    }
    case TopBanner: {
        // The coin counter's plate only, under the coin (0.1 of the width), the
        // balance (right edge at 0.3) and the add button (0.35): the rest of the
        // bar is clear, so the hero rising onto the upgrade page (to 0.9 of the
        // height, in the middle) stands in front of nothing. 60 high, so the
        // hero's name on the left panel passes under it.
        Context c = ctx(960, 60);
        cairo_t* cr = c.get();
        shadowedPlate(cr, 58, 3, 330, 50, 20, pal::panelDeep, 3, {4, 3, 0.4, 0, 2});
        roundedRect(cr, 128, 11, 180, 36, 14);
        setColour(cr, hex(0x0a1630), 0.75);
        cairo_fill(cr);
        break;
    }
    case AddMore: {
        Context c = ctx(48, 48);
        roundButton(c.get(), 48, 48, pal::green);
        roundedRect(c.get(), 13, 20, 22, 8, 3);
        fillLit(c.get(), pal::white, 2);
        roundedRect(c.get(), 20, 13, 8, 22, 3);
        fillLit(c.get(), pal::white, 2);
        break;
    }
    case LeftPanel: {
        // 370 x 620, the plate drawn round where the page's rows land: the name
        // (0.76 of the height) above the hero's head, the intro (0.56) beside
        // him, the skill row (0.26, 0.15 to 0.75 of the width) under his feet
        // on narrow screens and left of him from 16:9 on. Clear above the name
        // row, so the coin bar over it shows.
        constexpr double W = 370, H = 620, top = 110, bottom = 486;
        Context c = ctx(W, H);
        cairo_t* cr = c.get();
        shadowedPlate(cr, 2, top, W - 12, bottom - top, 28, pal::panelDeep, 4, {6, 6, 0.4});
        break;
    }
    case RightPanel: {
        // 340 wide, so the unlock price at the middle clears its coin at 0.7 of
        // the width. A plain plate: the figures stand on it without bars, so a
        // locked hero or a coming-soon place shows no empty rows.
        constexpr double W = 340, H = 380;
        Context c = ctx(W, H);
        cairo_t* cr = c.get();
        shadowedPlate(cr, 2, 2, W - 12, H - 14, 26, pal::panelDeep, 4, {6, 8, 0.4});
        break;
    }
    case BlankButton: {
        Context c = ctx(190, 66);
        textButton(c.get(), 190, 66, pal::orange, "", 0);
        break;
    }
    case Stand: {
        // A disc just wider than the hero's stance: the skill row beside it
        // on 16:9 screens stays clear of it.
        Context c = ctx(130, 40);
        cairo_t* cr = c.get();
        ellipse(cr, 65, 24, 61, 14);
        fillVertical(cr, hex(0x3a4a6a), hex(0x141c30), 3);
        ellipse(cr, 65, 18, 59, 12);
        fillVertical(cr, hex(0x6a86b8), hex(0x2a3a5a), 3);
        ellipse(cr, 65, 18, 44, 8);
        setColour(cr, pal::cyan, 0.6);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
        break;
    }
    case ArrowLeft:
    case ArrowRight: {
        Context c = ctx(100, 84);
        cairo_t* cr = c.get();
        bool left = id == ArrowLeft;
        cairo_new_path(cr);
        double s = left ? -1 : 1;
        cairo_move_to(cr, 50 - s * 38, 10);
        cairo_line_to(cr, 50 + s * 40, 42);
        cairo_line_to(cr, 50 - s * 38, 74);
        cairo_line_to(cr, 50 - s * 24, 42);
        cairo_close_path(cr);
        fillVertical(cr, pal::gold, pal::orange, 3.5);
        break;
    }
    case PlayButton2: {
        Context c = ctx(200, 80);
        textButton(c.get(), 200, 80, pal::green, "PLAY", 42);
        break;
    }
    case UpgradeBanner: {
        Context c = ctx(960, 360);
        cairo_t* cr = c.get();
        // No lettering: the page stretches the banner across the screen.
        shadowedPlate(cr, 4, 6, 944, 340, 36, pal::panel, 5, {6, 8, 0.45});
        break;
    }
    case ComingSoon: {
        // "COMING" over "SOON" on a badge narrow enough to sit whole at the left
        // panel's middle beside the still in the middle of a 4:3 screen.
        Context c = ctx(150, 110);
        cairo_t* cr = c.get();
        cairo_save(cr);
        cairo_translate(cr, 75, 55);
        cairo_rotate(cr, -0.06);
        roundedRect(cr, -68, -46, 136, 92, 18);
        fillVertical(cr, lighter(pal::violet, 0.2), darker(pal::violet, 0.35), 4);
        drawText(cr, "COMING", 0, -18, Align::Centre, goldLetters(32));
        drawText(cr, "SOON", 0, 20, Align::Centre, goldLetters(32));
        cairo_restore(cr);
        break;
    }
    case Question: {
        Context c = ctx(40, 48);
        TextStyle st = goldLetters(44);
        st.condense = 1.0;
        drawText(c.get(), "?", 20, 24, Align::Centre, st);
        break;
    }
    case UpgradeTop: {
        Context c = ctx(440, 96);
        roundedRect(c.get(), 2, 4, 436, 88, 18);
        fillVertical(c.get(), hex(0x1b3a6b), hex(0x10244a), 3);
        break;
    }
    case UpgradeBottom: {
        // Inside the banner on a 4:3 screen, where the banner is 0.95 of 854 wide.
        Context c = ctx(760, 110);
        roundedRect(c.get(), 2, 4, 756, 102, 20);
        fillVertical(c.get(), hex(0x1b3a6b), hex(0x10244a), 3);
        break;
    }
    case SlotFrame: {
        Context c = ctx(70, 70);
        roundedRect(c.get(), 3, 3, 64, 64, 12);
        fillVertical(c.get(), hex(0x4b7cc2), hex(0x1a3566), 3);
        roundedRect(c.get(), 7, 7, 56, 56, 9);
        setColour(c.get(), pal::white, 0.25);
        cairo_set_line_width(c.get(), 1.5);
        cairo_stroke(c.get());
        break;
    }
    case PipEmpty:
    case PipFull: {
        // 28 units: the upgrade page shows it large beside the chosen item's
        // level, and at 12 units on the item slots.
        Context c = ctx(28, 28);
        star(c.get(), 14, 15, 13, 6, 5);
        fillLit(c.get(), id == PipFull ? pal::gold : hex(0x3a4a66), 2.4);
        break;
    }
    }
    if (!s) s = make(2, 2);
    return s;
}

} // namespace resgen
