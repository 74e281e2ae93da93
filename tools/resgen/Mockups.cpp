// Mockups: the battle and the mission map composed from the generated art.
#include "Mockups.h"

#include "Catalogue.h"
#include "Effects.h"
#include "Fighters.h"
#include "Paint.h"

#include <cmath>

namespace resgen {

namespace {

// Composes whole screens from catalogue pictures and freshly painted fighter and effect frames,
// and saves them as PNG files. Each page function makes its own W by H canvas, fetches pictures by
// file name and lays them down back to front, so the order of calls is the layering. Positions are
// in design units with y running up; put(), putBar() and putNumber() flip y themselves, whereas
// drawText() gets a y already flipped with H - y. Parts of a panel are placed as fractions of its
// measured size, so they follow the art when its size changes.
constexpr double W = 960, H = 640; // design area, pixels

// A picture of the catalogue by file name (a 2 x 2 clear picture when unknown).
Surface picture(const std::vector<PictureRow>& pictures, const std::string& name) {
    for (const PictureRow& p : pictures)
        if (p.path == name) return p.paint(p.arg);
    return newSurface(2, 2);
}

// Draws s centred at (x, y) in design units (y up), scaled by (kx, ky).
void put(cairo_t* cr, cairo_surface_t* s, double x, double y, double kx = 1, double ky = 1) {
    cairo_save(cr);
    cairo_translate(cr, x, H - y);
    cairo_scale(cr, kx, ky);
    // Offsetting by half the size puts the picture's centre on the origin, so scaling works about
    // (x, y) and kx = -1 mirrors the picture in place.
    cairo_set_source_surface(cr, s, -widthOf(s) / 2.0, -heightOf(s) / 2.0);
    cairo_paint(cr);
    cairo_restore(cr);
}

// Draws s anchored at its left middle at (x, y), cropped to `share` of its width.
void putBar(cairo_t* cr, cairo_surface_t* s, double x, double y, double share) {
    cairo_save(cr);
    // The clip narrows with share while the picture keeps its full size, so a bar at 0.7 loses its
    // right 30 percent instead of being squeezed.
    cairo_rectangle(cr, x, H - y - heightOf(s) / 2.0, widthOf(s) * share, heightOf(s));
    cairo_clip(cr);
    cairo_set_source_surface(cr, s, x, H - y - heightOf(s) / 2.0);
    cairo_paint(cr);
    cairo_restore(cr);
}

// Draws digits of a strip centred at (x, y), with the minus sign before them.
void putNumber(cairo_t* cr, cairo_surface_t* strip, cairo_surface_t* minus, int value, double x, double y) {
    const std::string text = std::to_string(value);
    const double cw = widthOf(strip) / 10.0, ch = heightOf(strip);
    double left = x - cw * text.size() / 2.0;
    put(cr, minus, left - cw * 0.6, y); // as the battle hangs it on the first digit
    for (size_t i = 0; i < text.size(); ++i) {
        const int d = text[i] - '0';
        cairo_save(cr);
        const double dx = left + i * cw, dy = H - y - ch / 2;
        cairo_rectangle(cr, dx, dy, cw, ch);
        cairo_clip(cr);
        cairo_set_source_surface(cr, strip, dx - d * cw, dy);
        cairo_paint(cr);
        cairo_restore(cr);
    }
}

// The battle on stage `stage`'s field, written as `file`.
bool battle(const std::string& dir, const std::vector<PictureRow>& pictures, int stage,
            const std::string& file) {
    Surface out = newSurface(static_cast<int>(W), static_cast<int>(H));
    Context c = newContext(out.get());
    cairo_t* cr = c.get();
    Surface bg = picture(pictures, "battlescene" + std::to_string(stage) + ".jpg");
    put(cr, bg.get(), widthOf(bg.get()) / 2.0, H / 2);
    Surface shadow = picture(pictures, "shadow.png");
    // Two enemies (unscaled, shadow under the feet at (240, 128) in their sprite) and, in front of
    // them, the hero (scale 2.5).
    struct Foe {
        int kind;      // enemy kind
        double x, y;   // sprite centre, design units
        bool faceLeft; // mirrored
        Move move;     // motion shown
        int frame;     // frame shown
    };
    const Foe foes[] = {{4, 760, 230, true, Move::Attack1, 8}, {9, 180, 260, false, Move::Idle, 1}};
    for (const Foe& f : foes) {
        const FighterDef& def = enemyDef(f.kind);
        Surface body = paintFighterFrame(def, MoveRequest{f.move, 1, 30, {7, 8, 20}}, f.frame);
        put(cr, shadow.get(), f.x, f.y - def.frameH / 2.0 + 128);
        put(cr, body.get(), f.x, f.y, f.faceLeft ? -1 : 1, 1);
    }
    {
        const FighterDef& hero = heroDef(1);
        Surface body = paintFighterFrame(hero, MoveRequest{Move::Attack3, 6, 12, {8, 9, 12}}, 9);
        put(cr, shadow.get(), 0.5 * W, 0.38 * H - 0.13 * H);
        put(cr, body.get(), 0.5 * W, 0.38 * H, 2.5, 2.5);
    }
    // The hit spark where the blow meets the struck enemy: on its body's face
    // toward the hero (a quarter of its body box in from the edge), half
    // size, in front of the fighters.
    FrameRun spark;
    spark.prefix = "hit00", spark.first = 1, spark.last = 19, spark.art = Art::HitSpark;
    Surface sparkPic = paintEffectFrame(spark, 4);
    put(cr, sparkPic.get(), 760 - 0.25 * 0.5 * enemyDef(4).frameW, 230, 0.5, 0.5);
    // The numbers of the hit, in front of everything on the field.
    Surface harm = picture(pictures, "monster_harm_num.png"), minus = picture(pictures, "reduce1.png");
    putNumber(cr, harm.get(), minus.get(), 286, 760, 230 + 0.1 * H + 40);
    // HUD.
    Surface money = picture(pictures, "gamesceneMoneyBg.png"),
            coin = picture(pictures, "money_icon_little.png");
    const double mw = widthOf(money.get()), mh = heightOf(money.get());
    put(cr, money.get(), W - mw / 2, H - mh / 2);
    put(cr, coin.get(), W - mw + mw * 0.2, H - mh + mh * 0.52);
    TextStyle st;
    st.size = 34;
    // The number starts just right of its coin.
    drawText(cr, "25000", W - mw + mw * 0.2 + widthOf(coin.get()) / 2.0 + 6, mh - mh * 0.56, Align::Left, st);
    Surface frame = picture(pictures, "role_icon_bg.png");
    const double fw = widthOf(frame.get()), fh = heightOf(frame.get());
    put(cr, frame.get(), fw / 2, H - fh / 2);
    Surface life = picture(pictures, "hero_life_red.png"), energy = picture(pictures, "hero_enegy_blue.png");
    putBar(cr, life.get(), fw * 0.63 - widthOf(life.get()) / 2.0, H - fh + fh * 0.78, 0.7);
    putBar(cr, energy.get(), fw * 0.63 - widthOf(energy.get()) / 2.0, H - fh + fh * 0.46, 1.0);
    // The plate's third row: the wave the fight is at.
    TextStyle wave;
    wave.size = 18;
    wave.top = wave.bottom = hex(0xffe278);
    wave.outlineWidth = 2;
    drawText(cr, "WAVE 3/10", fw * 0.63, fh - fh * 0.2, Align::Centre, wave);
    Surface portrait = picture(pictures, "role1_icon.png");
    put(cr, portrait.get(), fw * 0.135, H - fh + fh * 0.5);
    Surface attack = picture(pictures, "btn_role1_attack.png");
    put(cr, attack.get(), W - widthOf(attack.get()) * 0.6, heightOf(attack.get()) * 0.6);
    Surface right = picture(pictures, "btn_to_right.png"), left = picture(pictures, "btn_to_left.png");
    put(cr, right.get(), W * 0.35, H * 0.12);
    put(cr, left.get(), W * 0.15, H * 0.12);
    const double skills[4][2] = {{0.75, 0.12}, {0.79, 0.28}, {0.86, 0.40}, {0.96, 0.42}};
    for (int k = 1; k <= 4; ++k) {
        Surface b = picture(pictures, "btn_role1_skill_" + std::to_string(k) + ".png");
        // Held in from the right edge so that button 4 shows whole (as the battle places them at 960).
        const double inset = 0.96 * W + widthOf(b.get()) / 2.0 + 6 - W;
        put(cr, b.get(), W * skills[k - 1][0] - inset, H * skills[k - 1][1]);
    }
    Surface pause = picture(pictures, "pasuebtn.png");
    put(cr, pause.get(), W * 0.5, H * 0.95);
    TextStyle combo;
    combo.size = 36;
    combo.top = combo.bottom = hex(0xff0000);
    combo.outlineWidth = 2;
    // The count beside its word, at its resting scale.
    combo.size = 36 * 1.3;
    drawText(cr, "12", W * 0.86, H - H * 0.8, Align::Left, combo);
    TextStyle word = combo;
    word.size = 26 * 1.3;
    word.top = word.bottom = hex(0xfdb405);
    drawText(cr, "COMBO", W * 0.86 - 8, H - H * 0.8, Align::Right, word);
    return savePng(out.get(), dir + "/" + file);
}

bool map(const std::string& dir, const std::vector<PictureRow>& pictures) {
    // Frontier stage 2 mission 3, as the page lays it out at 960 x 640: the
    // sun's light under the stages, the way between them (faint toward the
    // locked ones), each stage's name on its plate, small locks low on the
    // locked medallions, the marker over the frontier stage, a cloud passing.
    Surface out = newSurface(static_cast<int>(W), static_cast<int>(H));
    Context c = newContext(out.get());
    cairo_t* cr = c.get();
    Surface bg = picture(pictures, "mission_choose_bg.png"),
            sun = picture(pictures, "mission_choose_sun.png");
    put(cr, bg.get(), W / 2, H / 2);
    put(cr, sun.get(), W / 2, H / 2);
    const double at[6][2] = {{0.8, 0.3}, {0.4, 0.3}, {0.08, 0.38}, {0.22, 0.66}, {0.52, 0.82}, {0.8, 0.82}};
    const char* names[6] = {"SUNSET BAY", "NIGHT CITY", "JADE PEAKS", "RED MESA", "MOON KEEP", "EMBER ISLE"};
    constexpr int kFrontier = 2;
    Surface dot = picture(pictures, "map_path_dot.png");
    for (int k = 1; k < 6; ++k) {
        const double ax = W * at[k - 1][0], ay = H * at[k - 1][1], bx = W * at[k][0], by = H * at[k][1];
        const double dx = bx - ax, dy = by - ay, length = std::hypot(dx, dy);
        const double mx = (ax + bx) / 2 - dy * 0.12, my = (ay + by) / 2 + dx * 0.12;
        const int steps = static_cast<int>(length / 22);
        for (int i = 1; i < steps; ++i) {
            const double t = static_cast<double>(i) / steps, u = 1 - t;
            const double x = u * u * ax + 2 * u * t * mx + t * t * bx,
                         y = u * u * ay + 2 * u * t * my + t * t * by;
            if (std::hypot(x - ax, y - ay) < 64 || std::hypot(x - bx, y - by) < 64) continue;
            cairo_push_group(cr);
            put(cr, dot.get(), x, y);
            cairo_pop_group_to_source(cr);
            cairo_paint_with_alpha(cr, k + 1 <= kFrontier ? 1.0 : 110.0 / 255);
        }
    }
    Surface cloud = picture(pictures, "page_cloud.png");
    put(cr, cloud.get(), W * 0.62, H * 0.55);
    Surface plate = picture(pictures, "big_mission_text_bg.png"), lock = picture(pictures, "state_lock.png");
    TextStyle plateName;
    plateName.size = 20;
    plateName.top = plateName.bottom = hex(0xffe278);
    plateName.outline = hex(0x280a14);
    plateName.outlineWidth = 2;
    plateName.shadow = false;
    for (int k = 1; k <= 6; ++k) {
        Surface icon = picture(pictures, "big_mission_point_" + std::to_string(k) + ".png");
        const double x = W * at[k - 1][0], y = H * at[k - 1][1];
        const double iw = widthOf(icon.get()), ih = heightOf(icon.get());
        put(cr, icon.get(), x, y);
        if (k > kFrontier) {
            // Dimmed as the page tints a locked stage, the lock low on its right.
            cairo_rectangle(cr, x - iw / 2, H - y - ih / 2, iw, ih);
            cairo_clip(cr);
            cairo_set_source_rgba(cr, 0.1, 0.1, 0.2, 0.3);
            cairo_mask_surface(cr, icon.get(), x - iw / 2, H - y - ih / 2);
            cairo_reset_clip(cr);
            put(cr, lock.get(), x + (0.74 - 0.5) * iw, y + (0.3 - 0.5) * ih);
        }
        const double py = y - 0.3 * ih;
        put(cr, plate.get(), x, py);
        drawText(cr, names[k - 1], x, H - py, Align::Centre, plateName);
    }
    Surface marker = picture(pictures, "map_frontier_marker.png");
    put(cr, marker.get(), W * at[kFrontier - 1][0], H * at[kFrontier - 1][1] + 88 + 24);
    Surface back = picture(pictures, "btn_map_back.png");
    put(cr, back.get(), 0.6 * widthOf(back.get()), H - 0.6 * heightOf(back.get()));
    if (!savePng(out.get(), dir + "/mockup_map_closed.png")) return false;
    // The mission panel of stage 2: missions 1 and 2 won and marked, the
    // panel opened on mission 3 (the one to play next) with the ring and the
    // marker on it, 4..6 locked; the pictures at their own shape.
    Surface panel = picture(pictures, "choose_level_little_bg.png");
    put(cr, panel.get(), W / 2, H / 2);
    const double places[6][2] = {{0.25, 0.7},  {0.5, 0.7},  {0.75, 0.7},
                                 {0.25, 0.36}, {0.5, 0.36}, {0.75, 0.36}};
    Surface front = picture(pictures, "little_mission_front.png");
    Surface mlock = picture(pictures, "little_mission_lock_front.png");
    Surface cleared = picture(pictures, "little_mission_cleared.png");
    for (int k = 1; k <= 6; ++k) {
        Surface icon = picture(pictures, "little_mission2_" + std::to_string(k) + ".png");
        const double x = W * places[k - 1][0], y = H * places[k - 1][1];
        put(cr, icon.get(), x, y);
        put(cr, front.get(), x, y);
        const double fw = widthOf(front.get()), fh = heightOf(front.get());
        if (k > 3) put(cr, mlock.get(), x, y);
        if (k < 3) put(cr, cleared.get(), x + (0.88 - 0.5) * fw, y + (0.84 - 0.5) * fh);
    }
    Surface ring = picture(pictures, "little_mission_select.png");
    put(cr, ring.get(), W * 0.75, H * 0.7);
    FrameRun markerRun;
    markerRun.prefix = "effect_121_", markerRun.first = 1, markerRun.last = 16, markerRun.art = Art::Marker;
    Surface m = paintEffectFrame(markerRun, 3);
    put(cr, m.get(), W * 0.75, H * 0.7, 3.0, 2.0);
    Surface close = picture(pictures, "select_mission_close.png"),
            play = picture(pictures, "btn_mission_play.png");
    put(cr, close.get(), W * 0.9, H * 0.86);
    put(cr, play.get(), W * 0.86, H * 0.1);
    return savePng(out.get(), dir + "/mockup_map.png");
}

// The hero selection page with hero 1 on its stand, the panels and buttons.
bool heroPage(const std::string& dir, const std::vector<PictureRow>& pictures) {
    Surface out = newSurface(static_cast<int>(W), static_cast<int>(H));
    Context c = newContext(out.get());
    cairo_t* cr = c.get();
    Surface bg = picture(pictures, "chooseRoleBg.png");
    put(cr, bg.get(), W / 2, H / 2);
    Surface top = picture(pictures, "role_upgrade_top_banner.png");
    const double tw = widthOf(top.get()), th = heightOf(top.get()), tx = W / 2 - tw / 2,
                 ty = H * 0.92 - th / 2;
    put(cr, top.get(), W / 2, H * 0.92);
    Surface coin = picture(pictures, "money_icon_little.png"), add = picture(pictures, "btn_add_more.png");
    put(cr, coin.get(), tx + tw * 0.1, ty + th * 0.5);
    put(cr, add.get(), tx + tw * 0.35, ty + th * 0.5);
    TextStyle money;
    money.size = 36;
    drawText(cr, "5000", tx + tw * 0.3, H - (ty + th * 0.5), Align::Right, money);
    Surface left = picture(pictures, "choose_leftbg.png"), right = picture(pictures, "choose_rightbg.png");
    // Where the page rests the panels at 960 wide: clear of the hero in the
    // middle (2.8 times his frame, a spear reaching 52 frame units right),
    // drawn at 0.965 of their size (game/ui/PanelSlides).
    constexpr double kPanelScale = 0.965, kLeftX = 245.8, kRightX = 793.7;
    const double lw = widthOf(left.get()) * kPanelScale, lh = heightOf(left.get()) * kPanelScale,
                 lx = kLeftX - lw / 2, ly = H * 0.56 - lh / 2;
    const double rw = widthOf(right.get()) * kPanelScale, rh = heightOf(right.get()) * kPanelScale,
                 rx = kRightX - rw / 2, ry = H * 0.56 - rh / 2;
    put(cr, left.get(), kLeftX, H * 0.56, kPanelScale, kPanelScale);
    put(cr, right.get(), kRightX, H * 0.56, kPanelScale, kPanelScale);
    TextStyle name;
    name.size = 56 * kPanelScale;
    name.outline = hex(0x01ccf3);
    name.outlineWidth = 2;
    drawText(cr, "White fighter", lx + lw * 0.15, H - (ly + lh * 0.76), Align::Left, name);
    TextStyle intro;
    intro.size = 30;
    intro.top = intro.bottom = hex(0x01ccf3);
    intro.outlineWidth = 0;
    intro.size = 30 * kPanelScale;
    drawText(cr, "To really fight as a", lx + lw * 0.15, H - (ly + lh * 0.56) - 18, Align::Left, intro);
    drawText(cr, "pure goal!", lx + lw * 0.15, H - (ly + lh * 0.56) + 18, Align::Left, intro);
    for (int k = 1; k <= 6; ++k) {
        Surface icon = picture(pictures, "nobg_small_icon_1_" + std::to_string(k) + ".png");
        put(cr, icon.get(), lx + lw * (0.15 + 0.12 * (k - 1)), ly + lh * 0.26, 40.0 / widthOf(icon.get()),
            40.0 / widthOf(icon.get()));
    }
    TextStyle label;
    label.size = 36;
    TextStyle value;
    value.size = 30;
    value.top = value.bottom = hex(0x30e040);
    const char* titles[3] = {"HP :", "ATK:", "DEF:"};
    const char* values[3] = {"2000", "100", "50"};
    for (int i = 0; i < 3; ++i) {
        const double yy = ry + rh * (0.8 - 0.14 * i);
        drawText(cr, titles[i], rx + rw * 0.5, H - yy, Align::Right, label);
        drawText(cr, values[i], rx + rw * 0.6, H - yy, Align::Left, value);
    }
    Surface upgrade = picture(pictures, "btn_bg.png");
    put(cr, upgrade.get(), rx + rw * 0.5, ry + rh * 0.2);
    TextStyle title;
    title.size = 32;
    drawText(cr, "UPGRADE", rx + rw * 0.5, H - (ry + rh * 0.2), Align::Centre, title);
    Surface stand = picture(pictures, "choose_role_under.png");
    // The stand's disc under the hero's soles (36 frame units below his centre, at 2.8).
    put(cr, stand.get(), W * 0.5, H * 0.5 - 36 * 2.8 + 2);
    Surface hero = paintFighterFrame(heroDef(1), MoveRequest{Move::Idle, 1, 4, {}}, 1);
    put(cr, hero.get(), W * 0.5, H * 0.5, 2.8, 2.8);
    Surface toLeft = picture(pictures, "choose_to_left.png"),
            toRight = picture(pictures, "choose_to_right.png");
    put(cr, toLeft.get(), W * 0.25, H * 0.16);
    put(cr, toRight.get(), W * 0.75, H * 0.16);
    Surface play = picture(pictures, "btn_mission_play_2.png"), back = picture(pictures, "btn_map_back.png");
    put(cr, play.get(), W * 0.5, H * 0.16);
    put(cr, back.get(), W * 0.8, H - 0.6 * heightOf(back.get()));
    return savePng(out.get(), dir + "/mockup_heroes.png");
}

// The upgrade page raised over the hero page: the six items with their pips,
// the selected item's name, price and the confirm button.
bool upgradePage(const std::string& dir, const std::vector<PictureRow>& pictures) {
    Surface out = newSurface(static_cast<int>(W), static_cast<int>(H));
    Context c = newContext(out.get());
    cairo_t* cr = c.get();
    Surface bg = picture(pictures, "chooseRoleBg.png");
    put(cr, bg.get(), W / 2, H / 2);
    Surface banner = picture(pictures, "role_upgrade_banner_bg.png");
    const double bw = widthOf(banner.get()), bh = heightOf(banner.get()), kx = W / bw * 0.95;
    const double bx = W / 2 - bw * kx / 2, by = H * 0.42 - bh / 2; // banner raised to 0.42 h
    put(cr, banner.get(), W / 2, H * 0.42, kx, 1);
    // Children of the banner are placed in its own (unscaled) units, then squeezed with it.
    auto inBanner = [&](double x, double y) { return std::pair<double, double>{bx + x * kx, by + y}; };
    Surface closeBtn = picture(pictures, "select_mission_close.png");
    auto [cx0, cy0] = inBanner(bw - 0.8 * widthOf(closeBtn.get()), bh - 1.5 * heightOf(closeBtn.get()));
    put(cr, closeBtn.get(), cx0, cy0, kx, 1);
    Surface top = picture(pictures, "upgrade_banner_top_bg.png"),
            bottom = picture(pictures, "upgrade_banner_bottom_bg.png");
    auto [tx, ty] = inBanner(0.5 * bw, 0.6 * bh);
    auto [ux, uy] = inBanner(0.5 * bw, 0.3 * bh);
    put(cr, top.get(), tx, ty, kx, 1);
    put(cr, bottom.get(), ux, uy, kx, 1);
    const double tw = widthOf(top.get());
    Surface frame = picture(pictures, "upgrade_small_icon_bg.png");
    Surface pipFull = picture(pictures, "skill_upgrade_fill.png"),
            pipEmpty = picture(pictures, "skill_upgrade_empty.png");
    const int levels[6] = {3, 1, 2, 4, 1, 1};
    for (int k = 1; k <= 6; ++k) {
        Surface icon = picture(pictures, "nobg_small_icon_1_" + std::to_string(k) + ".png");
        const double iw = widthOf(icon.get()), ih = heightOf(icon.get());
        const double sx = tx + (0.01 * tw + 0.5 * iw + 1.02 * (k - 1) * iw - tw / 2) * kx, sy = ty;
        put(cr, frame.get(), sx, sy, kx, 1);
        put(cr, icon.get(), sx, sy, kx, 1);
        const int pips = k <= 2 ? 5 : 4;
        for (int i = 1; i <= pips; ++i) {
            const double px = k <= 2 ? 0.18 * i - 0.06 : 0.22 * i - 0.08;
            const double pk = 12.0 / widthOf(pipFull.get()); // 12 units on a slot
            put(cr, (i <= levels[k - 1] ? pipFull : pipEmpty).get(), sx + (px - 0.5) * iw * kx,
                sy + (0.15 - 0.5) * ih, kx * pk, pk);
        }
    }
    const double uw = widthOf(bottom.get()), uh = heightOf(bottom.get());
    auto inBottom = [&](double x, double y) {
        return std::pair<double, double>{ux + (x - uw / 2) * kx, uy + y - uh / 2};
    };
    Surface detail = picture(pictures, "nobg_small_icon_1_1.png");
    auto [dx, dy] = inBottom(0.1 * tw, 0.38 * uh);
    put(cr, detail.get(), dx, dy, kx, 1);
    TextStyle name;
    name.size = 32;
    auto [nx, ny] = inBottom(0.2 * uw, 0.5 * uh);
    drawText(cr, "HP", nx, H - ny, Align::Left, name);
    // The chosen item's level, in words and in large pips (26 units) beside them.
    TextStyle levelWords;
    levelWords.size = 26;
    levelWords.top = levelWords.bottom = hex(0xffd640);
    auto [lvx, lvy] = inBottom(0.2 * uw, 0.18 * uh);
    drawText(cr, "Lv 3 / 5", lvx, H - lvy, Align::Left, levelWords);
    const double wordsWidth = textWidth(cr, "Lv 3 / 5", levelWords);
    for (int i = 1; i <= 5; ++i)
        put(cr, (i <= 3 ? pipFull : pipEmpty).get(), lvx + wordsWidth + 4 + 13 + (i - 1) * 30, lvy,
            26.0 / widthOf(pipFull.get()), 26.0 / widthOf(pipFull.get()));
    auto [mx, my] = inBottom(0.45 * uw, 0.5 * uh);
    TextStyle price;
    price.size = 36;
    drawText(cr, "250", mx, H - my, Align::Right, price);
    Surface coin = picture(pictures, "money_icon_little.png");
    auto [ox, oy] = inBottom(0.55 * uw, 0.5 * uh);
    put(cr, coin.get(), ox, oy, kx, 1);
    Surface confirm = picture(pictures, "btn_bg.png");
    auto [fx, fy] = inBottom(0.8 * uw, 0.5 * uh);
    put(cr, confirm.get(), fx, fy, kx, 1);
    TextStyle title;
    title.size = 26;
    drawText(cr, "UPGRADE", fx, H - fy, Align::Centre, title);
    return savePng(out.get(), dir + "/mockup_upgrade.png");
}

} // namespace

bool writeMockups(const std::string& dir, const std::vector<PictureRow>& pictures) {
    // The first field, the snow-white castle (hero 1's white outfit on a pale
    // floor) and the volcano.
    const bool a = battle(dir, pictures, 1, "mockup_battle.png") &&
                   battle(dir, pictures, 5, "mockup_battle5.png") &&
                   battle(dir, pictures, 6, "mockup_battle6.png");
    const bool b = map(dir, pictures);
    const bool h = heroPage(dir, pictures);
    const bool u = upgradePage(dir, pictures);
    return a && b && h && u;
}

} // namespace resgen
