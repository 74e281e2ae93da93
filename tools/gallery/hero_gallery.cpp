// hero_gallery: a headless review gallery of the three heroes. For every hero
// it plays each motion (wait, run, hurt, knock-down) and each normal and
// special attack the way the battle starts them — special effects included —
// and writes one PNG strip per motion: the pictures on display side by side in
// play order, cut from the real rendered screen, each captioned with its frame
// name and time. Frames at which a blow lands have a red border, their hit slot
// in the caption, and the battle's hero attack box (centre 0.1 × body width
// ahead, reach factor × body width wide, body height high, in content sizes)
// drawn in yellow, so one can check by eye that the blow is at full reach on
// exactly those frames.
//
//   hero_gallery [--out DIR] [--hero N] [--res DIR]
//
// DIR defaults to "hero-gallery"; --hero limits it to hero 1, 2 or 3; --res
// names the resource folder (default: "res" beside the program's folder, as
// the build writes it). Files: DIR/hero<N>_<motion>.png.
//
// Depends on GalleryKit (screen, engine start, captions), the engine (headless
// view, director, sprites), SDL2_image and SDL2_ttf for the strips, and the
// game's RoleFighter and RoleCatalogue.
#include "GalleryKit.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/director/View.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "fighters/RoleCatalogue.h"
#include "fighters/RoleFighter.h"
#include "state/DateSave.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

// --- layout of the strips ------------------------------------------------------

using gallery::drawText;
constexpr int kScreenW = gallery::kScreenWidth;  // headless screen, pixels (= design units)
constexpr int kScreenH = gallery::kScreenHeight; // headless screen, pixels

constexpr int kColumns = 6;            // cells per row before the strip wraps
constexpr int kCaptionH = 46;          // caption band under each cell, pixels
constexpr int kTitleH = 30;            // title band over the strip, pixels
constexpr int kGap = 4;                // space between cells, pixels
constexpr int kMargin = 12;            // space around the hero in a cell, pixels
constexpr int kGridStep = 48;          // backdrop grid, pixels (0.05 of the visible width)
constexpr int kMaxFrames = 600;        // safety bound of one motion, 30 fps frames
constexpr float kAttackAhead = 0.1f;   // attack box centre ahead of the body, share of its width
constexpr float kStandOfWidth = 0.35f; // where the hero stands, share of the visible width (left of the
                                       // battle's 0.5 so that Yul's rush and the effects stay on screen)
constexpr float kGroundOfHeight = 0.38f - 0.13f; // the hero's shadow line, share of the visible height

const SDL_Color kInk{235, 235, 235, 255};
const SDL_Color kHitInk{255, 90, 80, 255};

// --- one motion ----------------------------------------------------------------

// A motion of the gallery: how to start it and how long to watch it.
struct Motion {
    std::string name;                       // file-name part ("attack3")
    std::string title;                      // what the strip shows
    std::function<void(RoleFighter&)> play; // starts it on a waiting hero
    int loopPictures = 0;                   // loops: pictures of one round (0: play until waiting)
};

// One captured picture.
struct Cell {
    SDL_Surface* pixels = nullptr; // the crop of the screen
    std::string caption;           // name of the body frame on display
    std::string when;              // time since the motion began
    std::string effect;            // name of the effect frame on display ("" when none)
    int hitSlot = -1;              // hit slot of the body frame on display, or -1
    SDL_Rect attackBox{};          // battle's attack box in cell pixels (when hitSlot >= 0)
};

std::string shortName(const std::shared_ptr<engine::SpriteFrame>& frame) {
    return frame ? gallery::withoutExtension(frame->getName()) : "(none)";
}

// The effect sprite beside the body (the newest child that is neither body nor shadow).
std::shared_ptr<engine::Sprite> effectOf(const RoleFighter& f) {
    std::shared_ptr<engine::Sprite> found;
    for (const auto& child : f.getChildren())
        if (child != f.roleSprite && child != f.roleShadow)
            if (auto s = std::dynamic_pointer_cast<engine::Sprite>(child)) found = s;
    return found;
}

// The light a special shows over the body (a sprite child of the body), on
// the screen: its whole frame, where the battle draws it.
std::optional<engine::Rect> lightBoxOf(const RoleFighter& f) {
    for (const auto& child : f.roleSprite->getChildren()) {
        if (!std::dynamic_pointer_cast<engine::Sprite>(child)) continue;
        const engine::Size s = child->getContentSize();
        const engine::Vec2 a = child->convertToWorldSpace({0, 0});
        const engine::Vec2 b = child->convertToWorldSpace({s.width, s.height});
        return engine::Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
    }
    return std::nullopt;
}

int hitSlotOnDisplay(const RoleFighter& f) {
    const auto& frame = f.roleSprite->getSpriteFrame();
    for (std::size_t k = 0; k < f.hitSpriteFrames.size(); ++k)
        if (frame && f.hitSpriteFrames[k] == frame) return static_cast<int>(k);
    return -1;
}

// The battle's hero attack box for the state on display, design units.
engine::Rect attackBoxOf(const RoleFighter& f) {
    const engine::Size body = f.roleSprite->getContentSize();
    const engine::Vec2 at = f.roleSprite->getPosition();
    const float cx = at.x + (f.isFaceLeft ? -1.0f : 1.0f) * kAttackAhead * body.width;
    // A special whose reach grows (Taluve's beam) reaches by the hit slot on display.
    const int slot = hitSlotOnDisplay(f);
    const auto reach = static_cast<float>(f.blowReach(slot >= 0 ? slot + 1 : 0));
    const float w = body.width * reach;
    return {cx - 0.5f * w, at.y - 0.5f * body.height, w, body.height};
}

// The box the visible (trimmed) picture of a sprite covers, in its parent's
// space: the frame's rectangle around its offset, scaled and mirrored like
// the sprite (no rotation: the fighters never turn).
engine::Rect pictureBox(const engine::Sprite& s) {
    const auto& frame = s.getSpriteFrame();
    if (!frame) return s.getBoundingBox();
    const engine::Size content = s.getContentSize();
    const engine::Vec2 anchor = s.getAnchorPoint();
    const float mirror = s.isFlippedX() ? -1.0f : 1.0f;
    const float cx = s.getPositionX() +
                     s.getScaleX() * ((0.5f - anchor.x) * content.width + mirror * frame->getOffset().x);
    const float cy =
        s.getPositionY() + s.getScaleY() * ((0.5f - anchor.y) * content.height + frame->getOffset().y);
    const float w = frame->getRect().size.width * s.getScaleX();
    const float h = frame->getRect().size.height * s.getScaleY();
    return {cx - 0.5f * w, cy - 0.5f * h, w, h};
}

engine::Rect unite(const engine::Rect& a, const engine::Rect& b) {
    if (a.size.width <= 0) return b;
    const float x0 = std::min(a.getMinX(), b.getMinX()), y0 = std::min(a.getMinY(), b.getMinY());
    const float x1 = std::max(a.getMaxX(), b.getMaxX()), y1 = std::max(a.getMaxY(), b.getMaxY());
    return {x0, y0, x1 - x0, y1 - y0};
}

// --- the stage -----------------------------------------------------------------

// A slate backdrop with a grid every 0.05 w and the line the hero stands on
// (his shadow's height), written once to the output folder.
std::string writeBackdrop(const std::string& dir) {
    const std::string path = dir + "/backdrop.png";
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kScreenW, kScreenH, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 78, 86, 98, 255));
    const Uint32 grid = SDL_MapRGBA(s->format, 92, 100, 112, 255);
    for (int x = 0; x < kScreenW; x += kGridStep) {
        SDL_Rect line{x, 0, 1, kScreenH};
        SDL_FillRect(s, &line, grid);
    }
    for (int y = kScreenH; y > 0; y -= kGridStep) {
        SDL_Rect line{0, y, kScreenW, 1};
        SDL_FillRect(s, &line, grid);
    }
    SDL_Rect ground{0, kScreenH - static_cast<int>(kGroundOfHeight * kScreenH), kScreenW, 2};
    SDL_FillRect(s, &ground, SDL_MapRGBA(s->format, 150, 160, 120, 255));
    IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
    return path;
}

// A fresh scene with the backdrop and the hero built as the battle builds it
// (at 0.38 h, facing right), only further left.
std::shared_ptr<RoleFighter> stageHero(int hero, const std::string& backdrop) {
    auto scene = engine::Scene::create();
    auto back = engine::Sprite::create(backdrop);
    back->setPosition(kScreenW * 0.5f, kScreenH * 0.5f);
    scene->addChild(back, -10);
    const HeroRow* row = findHeroRow(hero);
    auto fighter = RoleFighter::create();
    const engine::Size visible = engine::Director::shared().getVisibleSize();
    fighter->InitRoleFighterFirst(kStandOfWidth * visible.width, 0.38f * visible.height, row->plist, row->png,
                                  row->startIdle.prefix, row->startIdle.firstFrame, row->startIdle.lastFrame,
                                  true, hero, 1, row->startIdle.delay);
    scene->addChild(fighter);
    auto& director = engine::Director::shared();
    if (director.getRunningScene())
        director.replaceScene(scene);
    else
        director.runWithScene(scene);
    director.stepFrame();
    fighter->RoleToWait();
    return fighter;
}

// Plays `m` once from waiting and calls `seen` after every drawn 30 fps
// frame while it runs, telling whether the body's or the effect's picture
// changed. A loop stops when its next round begins (or when it has stayed on
// its last picture for 1.5 s: the knock-down); any other motion when the hero
// waits again and its effect sprite is gone.
void playMotion(const std::shared_ptr<RoleFighter>& f, const Motion& m,
                const std::function<void(int frame, bool changed)>& seen) {
    m.play(*f);
    auto& director = engine::Director::shared();
    std::shared_ptr<engine::SpriteFrame> lastBody;
    std::string lastEffect; // by name: every blank stand-in is an object of its own
    int pictures = 0, still = 0;
    for (int frame = 1; frame < kMaxFrames; ++frame) {
        director.stepFrame();
        f->roleShadow->setPositionX(f->roleSprite->getPositionX()); // as the battle does every frame
        const auto body = f->roleSprite->getSpriteFrame();
        const auto effect = effectOf(*f);
        const std::string effectFrame = effect ? shortName(effect->getSpriteFrame()) : "";
        if (m.loopPictures > 0) {
            if (body != lastBody && pictures >= m.loopPictures) return;
            if (body == lastBody && ++still > 45 && pictures >= m.loopPictures) return;
        } else if (!f->isBusy && f->isWaiting() && !effect) {
            return;
        }
        const bool changed = body != lastBody || effectFrame != lastEffect;
        if (body != lastBody) {
            ++pictures;
            still = 0;
        }
        lastBody = body;
        lastEffect = effectFrame;
        seen(frame, changed);
    }
}

// --- strips --------------------------------------------------------------------

SDL_Surface* readScreen(const engine::Rect& box) {
    SDL_Renderer* r = engine::Director::shared().getView()->renderer();
    SDL_Rect px{static_cast<int>(std::floor(box.getMinX())),
                kScreenH - static_cast<int>(std::ceil(box.getMaxY())),
                static_cast<int>(std::ceil(box.size.width)), static_cast<int>(std::ceil(box.size.height))};
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, px.w, px.h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_RenderReadPixels(r, &px, SDL_PIXELFORMAT_RGBA32, s->pixels, s->pitch);
    return s;
}

void frameRect(SDL_Surface* s, SDL_Rect r, int thickness, SDL_Color c) {
    const Uint32 col = SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a);
    SDL_Rect edges[4] = {{r.x, r.y, r.w, thickness},
                         {r.x, r.y + r.h - thickness, r.w, thickness},
                         {r.x, r.y, thickness, r.h},
                         {r.x + r.w - thickness, r.y, thickness, r.h}};
    for (SDL_Rect& e : edges)
        SDL_FillRect(s, &e, col);
}

bool writeStrip(const std::string& path, const std::string& title, std::vector<Cell>& cells, TTF_Font* font,
                TTF_Font* small) {
    if (cells.empty()) return false;
    const int cw = cells.front().pixels->w, ch = cells.front().pixels->h;
    const int columns = std::min<int>(kColumns, static_cast<int>(cells.size()));
    const int rows = (static_cast<int>(cells.size()) + columns - 1) / columns;
    const int width = std::max(columns * (cw + kGap) + kGap, 520);
    const int height = kTitleH + rows * (ch + kCaptionH + kGap) + kGap;
    SDL_Surface* strip = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(strip, nullptr, SDL_MapRGBA(strip->format, 28, 30, 34, 255));
    drawText(strip, font, title, kGap + 2, 4, kInk);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        Cell& c = cells[i];
        const int col = static_cast<int>(i) % columns, row = static_cast<int>(i) / columns;
        SDL_Rect at{kGap + col * (cw + kGap), kTitleH + row * (ch + kCaptionH + kGap), cw, ch};
        SDL_SetSurfaceBlendMode(c.pixels, SDL_BLENDMODE_NONE);
        SDL_BlitSurface(c.pixels, nullptr, strip, &at);
        if (c.hitSlot >= 0) {
            SDL_Rect box{at.x + c.attackBox.x, at.y + c.attackBox.y, c.attackBox.w, c.attackBox.h};
            SDL_Rect clip = at;
            SDL_SetClipRect(strip, &clip);
            frameRect(strip, box, 1, SDL_Color{255, 220, 60, 255});
            SDL_SetClipRect(strip, nullptr);
            frameRect(strip, at, 3, kHitInk);
        }
        drawText(strip, small, c.caption, at.x + 2, at.y + ch + 1, kInk);
        drawText(strip, small, c.when, at.x + 2, at.y + ch + 15, kInk);
        if (c.hitSlot >= 0)
            drawText(strip, small, "HIT slot " + std::to_string(c.hitSlot), at.x + 60, at.y + ch + 15,
                     kHitInk);
        drawText(strip, small, c.effect, at.x + 2, at.y + ch + 29, kInk);
    }
    const bool ok = IMG_SavePNG(strip, path.c_str()) == 0;
    SDL_FreeSurface(strip);
    for (Cell& c : cells)
        SDL_FreeSurface(c.pixels);
    cells.clear();
    return ok;
}

// --- the motions of a hero ------------------------------------------------------

std::string rangeText(const BodyAnimDesc& b, const auto& hits) {
    char head[160];
    std::snprintf(head, sizeof head, "%s%02d..%02d, %.2f s a frame, lands on", b.framePrefix, b.firstFrame,
                  b.lastFrame, static_cast<double>(b.delay));
    std::string t = head;
    for (int n : hits)
        if (n > 0) t += " " + std::to_string(n);
    return t;
}

std::vector<Motion> motionsOf(const RoleFighter& f) {
    std::vector<Motion> out;
    auto loopTitle = [](const char* what, const LoopAnimDesc& d) {
        char t[160];
        std::snprintf(t, sizeof t, "%s: %s01..%02d, %.2f s a frame", what, d.framePrefix, d.frameCount,
                      static_cast<double>(d.delay));
        return std::string(t);
    };
    out.push_back({"idle", loopTitle("wait", f.idleAnim()), [](RoleFighter&) {}, f.idleAnim().frameCount});
    out.push_back({"walk", loopTitle("run right", f.walkAnim()), [](RoleFighter& h) { h.RoleRun(1); },
                   f.walkAnim().frameCount});
    out.push_back({"hurt", loopTitle("hurt", f.hurtAnim()), [](RoleFighter& h) { h.RoleBehit(); }, 0});
    out.push_back({"knockdown", loopTitle("knock-down", f.knockDownAnim()),
                   [](RoleFighter& h) { h.RoleFalldown(); }, f.knockDownAnim().frameCount});
    using Move = void (RoleFighter::*)();
    const Move normal[4] = {&RoleFighter::RoleFighterAttack1, &RoleFighter::RoleFighterAttack2,
                            &RoleFighter::RoleFighterAttack3, &RoleFighter::RoleFighterAttack4};
    const Move special[4] = {&RoleFighter::RoleFighterSpecialAttack1, &RoleFighter::RoleFighterSpecialAttack2,
                             &RoleFighter::RoleFighterSpecialAttack3,
                             &RoleFighter::RoleFighterSpecialAttack4};
    using Effect = void (RoleFighter::*)(float);
    const Effect effect[4] = {&RoleFighter::addSpecialAttack1Effect, &RoleFighter::addSpecialAttack2Effect,
                              nullptr, &RoleFighter::addSpecialAttack4Effect};
    for (std::size_t k = 0; k < 4; ++k) {
        const NormalAttackDesc attack = f.normalAttackOf(static_cast<int>(k) + 1);
        if (attack.body.lastFrame == 0) continue;
        const Move move = normal[k];
        out.push_back({"attack" + std::to_string(k + 1),
                       "attack " + std::to_string(k + 1) + ": " + rangeText(attack.body, attack.hitFrames),
                       [move](RoleFighter& h) { (h.*move)(); }, 0});
    }
    for (std::size_t k = 0; k < 4; ++k) {
        const int n = static_cast<int>(k) + 1;
        const SpecialAttackDesc attack = f.specialAttackOf(n);
        if (attack.body.lastFrame == 0) continue;
        const Move move = special[k];
        const Effect add = attack.effect.lastFrame > 0 ? effect[k] : nullptr;
        std::string title = "special " + std::to_string(n) + ": " + rangeText(attack.body, attack.hitFrames);
        if (add) title += std::string(" + effect ") + attack.effect.framePrefix;
        out.push_back({"special" + std::to_string(n), title,
                       [move, add, n](RoleFighter& h) {
                           (h.*move)();
                           if (add) (h.*add)(h.specialEffectScaleOf(n));
                       },
                       0});
    }
    return out;
}

// Plays one motion twice: once to find the box everything it shows fits in,
// once to cut that box out of every picture. Returns false when nothing was written.
bool galleryOf(int hero, const Motion& m, const std::string& backdrop, const std::string& dir, TTF_Font* font,
               TTF_Font* small) {
    engine::Rect box;
    {
        auto f = stageHero(hero, backdrop);
        box = unite(box, f->roleShadow->getBoundingBox());
        box = unite(box, pictureBox(*f->roleSprite));
        playMotion(f, m, [&](int, bool) {
            box = unite(box, pictureBox(*f->roleSprite));
            if (hitSlotOnDisplay(*f) >= 0) box = unite(box, attackBoxOf(*f));
            if (auto e = effectOf(*f)) box = unite(box, pictureBox(*e));
            if (const auto light = lightBoxOf(*f)) box = unite(box, *light);
        });
    }
    box = {box.origin.x - kMargin, box.origin.y - kMargin, box.size.width + 2 * kMargin,
           box.size.height + 2 * kMargin};
    const engine::Rect screen{0, 0, kScreenW, kScreenH};
    const float x0 = std::max(box.getMinX(), screen.getMinX()),
                y0 = std::max(box.getMinY(), screen.getMinY());
    const float x1 = std::min(box.getMaxX(), screen.getMaxX()),
                y1 = std::min(box.getMaxY(), screen.getMaxY());
    box = {std::floor(x0), std::floor(y0), std::ceil(x1 - x0), std::ceil(y1 - y0)};

    std::vector<Cell> cells;
    auto f = stageHero(hero, backdrop);
    playMotion(f, m, [&](int frame, bool changed) {
        if (!changed) return;
        Cell c;
        c.pixels = readScreen(box);
        char when[32];
        std::snprintf(when, sizeof when, "%.2f s", frame / 30.0);
        c.caption = shortName(f->roleSprite->getSpriteFrame());
        c.when = when;
        if (auto e = effectOf(*f)) c.effect = "fx " + shortName(e->getSpriteFrame());
        c.hitSlot = hitSlotOnDisplay(*f);
        if (c.hitSlot >= 0) {
            const engine::Rect a = attackBoxOf(*f);
            c.attackBox = {static_cast<int>(a.getMinX() - box.getMinX()),
                           static_cast<int>(box.getMaxY() - a.getMaxY()), static_cast<int>(a.size.width),
                           static_cast<int>(a.size.height)};
        }
        cells.push_back(c);
    });
    const std::string path = dir + "/hero" + std::to_string(hero) + "_" + m.name + ".png";
    const std::string title = "hero " + std::to_string(hero) + " " + m.title;
    const bool ok = writeStrip(path, title, cells, font, small);
    if (ok) std::printf("%s\n", path.c_str());
    return ok;
}

// --- start-up --------------------------------------------------------------------

struct Options {
    std::string out = "hero-gallery"; // output folder
    int hero = 0;                     // 0: all three
    std::string res;                  // resource folder; empty: beside the program
};

bool parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--out" && i + 1 < argc)
            o.out = argv[++i];
        else if (a == "--hero" && i + 1 < argc)
            o.hero = std::atoi(argv[++i]);
        else if (a == "--res" && i + 1 < argc)
            o.res = argv[++i];
        else
            return false;
    }
    return o.hero >= 0 && o.hero <= 3;
}

} // namespace

int main(int argc, char** argv) {
    Options o;
    if (!parse(argc, argv, o)) {
        std::fprintf(stderr, "usage: hero_gallery [--out DIR] [--hero 1|2|3] [--res DIR]\n");
        return 2;
    }
    if (o.res.empty()) {
        char* base = SDL_GetBasePath();
        o.res = std::filesystem::path(base ? base : "./").parent_path().parent_path().string() + "/res";
        SDL_free(base);
    }
    std::filesystem::create_directories(o.out);
    o.out = std::filesystem::absolute(o.out).string();
    gallery::startHeadlessEngine({std::filesystem::absolute(o.res).string()});
    TTF_Init();
    TTF_Font* font = TTF_OpenFont((o.res + "/font/Impact.ttf").c_str(), 16);
    TTF_Font* small = TTF_OpenFont((o.res + "/font/Impact.ttf").c_str(), 12);
    if (!font || !small)
        engine::log("hero_gallery: no caption font in %s/font, strips without text", o.res.c_str());
    const std::string backdrop = writeBackdrop(o.out);

    int written = 0, failed = 0;
    for (int hero = 1; hero <= 3; ++hero) {
        if (o.hero != 0 && hero != o.hero) continue;
        auto probe = stageHero(hero, backdrop);
        const auto motions = motionsOf(*probe);
        for (const Motion& m : motions)
            (galleryOf(hero, m, backdrop, o.out, font, small) ? written : failed)++;
    }
    std::filesystem::remove(backdrop);
    if (font) TTF_CloseFont(font);
    if (small) TTF_CloseFont(small);
    engine::Director::shared().purge();
    std::printf("%d strips written to %s\n", written, o.out.c_str());
    return failed == 0 && written > 0 ? 0 : 1;
}
