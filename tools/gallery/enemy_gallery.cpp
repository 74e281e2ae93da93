// enemy_gallery: a headless review gallery of the nine enemy kinds. It plays
// every motion of each kind on the real generated sheets — the spawn, the wait
// loop, running right and left, the hurt reaction, the knock-down with its
// knock-back arc, the get-up, the attack facing right and left (with the
// effect beside kinds 3 and 7), the death (the fall and its blink) and, for
// kind 3, its shot — and writes one picture per kind: a strip of screenshots
// per motion, each cell cropped around the enemy with its shadow and
// captioned with the frame on display (HIT marks a frame at which its blow
// lands) and the time into the motion.
// A last picture shows the nine kinds standing side by side.
//
//   enemy_gallery [--res DIR] [--out DIR] [--kinds 1,3,9] [--scale S]
//
//   --res DIR    the generated resource folder (default: $BT_RES_DIR, else
//                the "res" folder beside the program's folder)
//   --out DIR    where the pictures go (default: ./enemy-gallery)
//   --kinds L    kinds to draw, comma-separated (default: 1..9)
//   --scale S    size of a cell against the screen, 0.1..2 (default 1)
//
// Writes <out>/enemy_kind<K>.png for each kind (and each of its strips alone
// as <out>/kind<K>/<motion>.png) and <out>/enemy_kinds.png.
// Depends on GalleryKit (screen, engine start, captions), the engine (headless
// view, director, sprites), the game's enemy fighter and projectile, SDL2_image
// and SDL2_ttf.
#include "GalleryKit.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/director/View.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "fighters/EnemyCatalogue.h"
#include "fighters/EnemyFighter.h"
#include "fighters/EnemySkill.h"
#include "state/DateSave.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// --- constants ---------------------------------------------------------------

using gallery::drawText;
using gallery::kScreenHeight;
using gallery::kScreenWidth;
using gallery::withoutExtension;
constexpr float kEnemyX = 480;     // where the enemy stands, design units
constexpr float kEnemyY = 320;     // its ground line (the waves use 0.46..0.5 h)
constexpr int kMaxCells = 12;      // cells per strip at most
constexpr int kTitleWidth = 130;   // pixels of the strip titles on the left
constexpr int kCaptionHeight = 30; // pixels of the two caption lines under a cell
constexpr int kGap = 6;            // pixels between cells and strips
constexpr int kPad = 10;           // pixels around the enemy's pixels in a cell
const SDL_Color kSheetColour{36, 38, 44, 255};
const SDL_Color kTextColour{230, 230, 230, 255};
const SDL_Color kHitColour{255, 120, 90, 255};
const SDL_Color kBackdropColour{150, 165, 175, 255}; // the plain field behind the enemies
constexpr const char* kBackdrop = "gallery_backdrop.png";

// --- options -----------------------------------------------------------------

struct Options {
    std::string resDir;     // generated resource folder
    std::string outDir;     // output folder
    std::vector<int> kinds; // kinds to draw
    float cellScale = 0.5f; // cell size against the screen
};

// --- what is on screen -------------------------------------------------------

// The enemy (or projectile) a strip follows.
struct Subject {
    std::shared_ptr<engine::Node> root;  // added to the scene; every picture under it is cropped in
    std::shared_ptr<EnemyFighter> enemy; // the enemy, when the subject is one
    std::shared_ptr<EnemySkill> skill;   // the projectile, when the subject is one
};

// A node that runs steps in the frame's update pass, after the actions have
// advanced and before the drawing. A motion started from here is drawn at its
// first frame in the same frame and first advances in the next one, so cell 0
// shows the motion's start.
class FrameHook : public engine::Node {
  public:
    std::function<void()> once;       // runs in the next update, then is dropped
    std::function<void()> everyFrame; // runs in every update
    void update(float) override {
        if (once) {
            auto step = std::move(once);
            once = nullptr;
            step();
        }
        if (everyFrame) everyFrame();
    }
};

// One captured cell.
struct Cell {
    SDL_Surface* shot = nullptr; // the whole screen
    std::string frame;           // frame on display (without ".png")
    bool hit = false;            // it is one of the attack's hit frames
    double seconds = 0;          // time into the motion
};

// One motion of a kind: how to start it and how long to watch it.
struct Motion {
    const char* title;                                     // strip title
    std::function<void(Subject&, engine::Scene&)> prepare; // builds the subject before the start
    std::function<void(Subject&)> start;                   // starts the motion (in a frame update)
    std::function<double(const Subject&)> seconds;         // length to capture, seconds
};

// --- helpers -----------------------------------------------------------------

engine::Director& director() {
    return engine::Director::shared();
}

std::string kindSheet(int kind, const char* sheet, const char* ext) {
    char name[64];
    std::snprintf(name, sizeof name, "mon%d/%s_%d.%s", kind, sheet, kind, ext);
    return name;
}

// An enemy made as the waves make it, standing at the gallery's place.
std::shared_ptr<EnemyFighter> makeEnemy(int kind) {
    auto enemy = EnemyFighter::create();
    char prefix[16];
    std::snprintf(prefix, sizeof prefix, "m%d01", kind);
    enemy->InitEnemyFighterFirst(kEnemyX, kEnemyY, kindSheet(kind, "mstand", "plist"),
                                 kindSheet(kind, "mstand", "png"), prefix, 1, 30, false, kind, 2, 0.05f);
    return enemy;
}

// Union of the world boxes of every visible picture under `node`.
void unionOfPictures(engine::Node& node, bool& any, engine::Rect& box) {
    if (!node.isVisible()) return;
    auto* sprite = dynamic_cast<engine::Sprite*>(&node);
    const engine::Size size = node.getContentSize();
    if (sprite && sprite->getTexture() && size.width > 2 && size.height > 2) {
        const engine::Transform t = node.nodeToWorldTransform();
        const engine::Vec2 corners[4] = {t.apply({0, 0}), t.apply({size.width, 0}), t.apply({0, size.height}),
                                         t.apply({size.width, size.height})};
        for (const engine::Vec2& c : corners) {
            if (!any) {
                box = engine::Rect(c.x, c.y, 0, 0);
                any = true;
                continue;
            }
            const float minX = std::min(box.getMinX(), c.x), minY = std::min(box.getMinY(), c.y);
            const float maxX = std::max(box.getMaxX(), c.x), maxY = std::max(box.getMaxY(), c.y);
            box = engine::Rect(minX, minY, maxX - minX, maxY - minY);
        }
    }
    for (const auto& child : node.getChildren())
        unionOfPictures(*child, any, box);
}

SDL_Surface* grabScreen() {
    SDL_Surface* shot =
        SDL_CreateRGBSurfaceWithFormat(0, kScreenWidth, kScreenHeight, 32, SDL_PIXELFORMAT_RGBA32);
    if (shot && SDL_RenderReadPixels(director().getView()->renderer(), nullptr, SDL_PIXELFORMAT_RGBA32,
                                     shot->pixels, shot->pitch) != 0) {
        std::fprintf(stderr, "enemy_gallery: cannot read the screen: %s\n", SDL_GetError());
    }
    return shot;
}

// --- strips --------------------------------------------------------------------

// A scene with the backdrop, ready for one subject.
std::shared_ptr<engine::Scene> freshScene() {
    auto scene = engine::Scene::create();
    auto backdrop = engine::Sprite::create(kBackdrop);
    backdrop->setAnchorPoint({0, 0});
    backdrop->setPosition(0, 0);
    const engine::Size picture = backdrop->getContentSize();
    if (picture.width > 0 && picture.height > 0)
        backdrop->setScale(kScreenWidth / picture.width, kScreenHeight / picture.height);
    scene->addChild(backdrop, -1000);
    if (!director().getRunningScene())
        director().runWithScene(scene);
    else
        director().replaceScene(scene);
    director().stepFrame();
    return scene;
}

// The box of the pixels of `shot` inside `area` (screen pixels, y down) that
// differ from the backdrop, grown into `box`; false when there are none.
bool growByPixels(SDL_Surface* shot, const SDL_Rect& area, SDL_Rect& box, bool& any) {
    if (!shot) return false;
    const auto* pixels = static_cast<const Uint8*>(shot->pixels);
    bool found = false;
    for (int y = area.y; y < area.y + area.h; ++y) {
        const Uint8* row = pixels + y * shot->pitch;
        for (int x = area.x; x < area.x + area.w; ++x) {
            const Uint8* p = row + 4 * x; // RGBA32: r, g, b, a in memory
            if (std::abs(p[0] - kBackdropColour.r) + std::abs(p[1] - kBackdropColour.g) +
                    std::abs(p[2] - kBackdropColour.b) <
                12)
                continue;
            found = true;
            if (!any) {
                box = {x, y, 1, 1};
                any = true;
                continue;
            }
            const int left = std::min(box.x, x), top = std::min(box.y, y);
            const int right = std::max(box.x + box.w, x + 1), bottom = std::max(box.y + box.h, y + 1);
            box = {left, top, right - left, bottom - top};
        }
    }
    return found;
}

// One picture of a strip with its two caption lines.
struct Tile {
    SDL_Surface* picture = nullptr; // cropped and scaled screenshot
    std::string line1;              // first caption line (frame on display)
    std::string line2;              // second caption line (time into the motion)
    bool hit = false;               // a hit frame: the first line is marked
};

// Plays one motion and returns its tiles: cells cropped to the box of every
// pixel the enemy (with its shadow and effects) covered during the motion.
std::vector<Tile> captureTiles(const Motion& motion, float cellScale, double& seconds) {
    auto scene = freshScene();
    Subject subject;
    motion.prepare(subject, *scene);
    if (!subject.root) subject.root = subject.enemy;
    if (!subject.root) subject.root = subject.skill;
    if (!subject.root) return {};
    scene->addChild(subject.root);

    auto starter = engine::makeNode<FrameHook>();
    scene->addChild(starter);
    starter->scheduleUpdate();
    starter->once = [&] { motion.start(subject); };

    std::vector<Cell> cells;
    seconds = motion.seconds(subject);
    const int steps = seconds > 0 ? std::max(1, static_cast<int>(std::ceil(seconds * 30.0 - 1e-4))) : 0;
    const int every = std::max(1, (steps + kMaxCells - 1) / kMaxCells);
    bool anyPicture = false;
    engine::Rect pictures;
    for (int step = 0; step <= steps; ++step) {
        director().stepFrame(); // step 0 draws the motion's first frame
        unionOfPictures(*subject.root, anyPicture, pictures);
        if (step % every != 0 && step != steps) continue;
        Cell cell;
        cell.shot = grabScreen();
        cell.seconds = step / 30.0;
        engine::Sprite* body =
            subject.enemy ? subject.enemy->enemySprite.get() : subject.skill->skillSprite.get();
        static const std::shared_ptr<engine::SpriteFrame> kNone;
        const auto& frame = body ? body->getSpriteFrame() : kNone;
        cell.frame = frame ? withoutExtension(frame->getName()) : "";
        if (subject.enemy && frame && subject.enemy->isAttacking()) {
            for (const auto& hit : subject.enemy->hitSpriteFrames)
                cell.hit |= hit == frame;
        }
        cells.push_back(cell);
    }

    // Where the subject's pictures can be (screen pixels, y down), then the
    // pixels that actually differ from the backdrop there, padded.
    SDL_Rect area{0, 0, kScreenWidth, kScreenHeight};
    if (anyPicture) {
        const int left = std::max(0, static_cast<int>(std::floor(pictures.getMinX())));
        const int right = std::min(kScreenWidth, static_cast<int>(std::ceil(pictures.getMaxX())));
        const int top = std::max(0, static_cast<int>(std::floor(kScreenHeight - pictures.getMaxY())));
        const int bottom =
            std::min(kScreenHeight, static_cast<int>(std::ceil(kScreenHeight - pictures.getMinY())));
        area = {left, top, std::max(1, right - left), std::max(1, bottom - top)};
    }
    SDL_Rect crop{0, 0, 0, 0};
    bool any = false;
    for (const Cell& c : cells)
        growByPixels(c.shot, area, crop, any);
    if (!any)
        crop = {static_cast<int>(kEnemyX) - 60, kScreenHeight - static_cast<int>(kEnemyY) - 60, 120, 120};
    const int left = std::max(0, crop.x - kPad), top = std::max(0, crop.y - kPad);
    const int right = std::min(kScreenWidth, crop.x + crop.w + kPad);
    const int bottom = std::min(kScreenHeight, crop.y + crop.h + kPad);
    crop = {left, top, right - left, bottom - top};
    const int cellW = std::max(1, static_cast<int>(crop.w * cellScale));
    const int cellH = std::max(1, static_cast<int>(crop.h * cellScale));

    std::vector<Tile> tiles;
    for (Cell& c : cells) {
        Tile tile;
        tile.picture = SDL_CreateRGBSurfaceWithFormat(0, cellW, cellH, 32, SDL_PIXELFORMAT_RGBA32);
        if (c.shot && tile.picture) SDL_BlitScaled(c.shot, &crop, tile.picture, nullptr);
        SDL_FreeSurface(c.shot);
        tile.line1 = c.frame + (c.hit ? " HIT" : "");
        tile.hit = c.hit;
        char when[32];
        std::snprintf(when, sizeof when, "%.2f s", c.seconds);
        tile.line2 = when;
        tiles.push_back(tile);
    }
    return tiles;
}

// Lays tiles out in a row after a title column; frees the tiles.
SDL_Surface* makeStrip(const std::string& title, const std::string& subtitle, std::vector<Tile>& tiles,
                       TTF_Font* font, TTF_Font* small) {
    int width = kTitleWidth, height = 40;
    for (const Tile& t : tiles) {
        if (!t.picture) continue;
        width += t.picture->w + kGap;
        height = std::max(height, t.picture->h + kCaptionHeight);
    }
    SDL_Surface* strip = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(strip, nullptr,
                 SDL_MapRGBA(strip->format, kSheetColour.r, kSheetColour.g, kSheetColour.b, 255));
    drawText(strip, font, title, 4, 4, kTextColour);
    drawText(strip, small, subtitle, 4, 26, kTextColour);
    int x = kTitleWidth;
    for (Tile& t : tiles) {
        if (!t.picture) continue;
        SDL_Rect at{x, 0, t.picture->w, t.picture->h};
        SDL_BlitSurface(t.picture, nullptr, strip, &at);
        drawText(strip, small, t.line1, x + 2, t.picture->h + 1, t.hit ? kHitColour : kTextColour);
        drawText(strip, small, t.line2, x + 2, t.picture->h + 15, kTextColour);
        x += t.picture->w + kGap;
        SDL_FreeSurface(t.picture);
        t.picture = nullptr;
    }
    return strip;
}

// Plays one motion and returns its strip.
SDL_Surface* captureStrip(const Motion& motion, float cellScale, TTF_Font* font, TTF_Font* small) {
    double seconds = 0;
    std::vector<Tile> tiles = captureTiles(motion, cellScale, seconds);
    char subtitle[64];
    std::snprintf(subtitle, sizeof subtitle, "%.2f s, %zu cells", seconds, tiles.size());
    return makeStrip(motion.title, subtitle, tiles, font, small);
}

// Stacks strips under a header line into one picture and writes it.
bool writeSheet(const std::string& path, const std::string& header, const std::vector<SDL_Surface*>& strips,
                TTF_Font* font) {
    int width = 400, height = 34;
    for (SDL_Surface* s : strips) {
        if (!s) continue;
        width = std::max(width, s->w);
        height += s->h + kGap;
    }
    SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(sheet, nullptr,
                 SDL_MapRGBA(sheet->format, kSheetColour.r, kSheetColour.g, kSheetColour.b, 255));
    drawText(sheet, font, header, 4, 6, kTextColour);
    int y = 34;
    for (SDL_Surface* s : strips) {
        if (!s) continue;
        SDL_Rect at{0, y, s->w, s->h};
        SDL_BlitSurface(s, nullptr, sheet, &at);
        y += s->h + kGap;
        SDL_FreeSurface(s);
    }
    const bool ok = IMG_SavePNG(sheet, path.c_str()) == 0;
    if (!ok) std::fprintf(stderr, "enemy_gallery: cannot write %s: %s\n", path.c_str(), IMG_GetError());
    SDL_FreeSurface(sheet);
    return ok;
}

// --- the motions of a kind -----------------------------------------------------

double loopSeconds(const LoopAnimDesc& d) {
    return d.frameCount * d.delay;
}

std::vector<Motion> motionsOf(int kind) {
    auto enemyOfKind = [kind](Subject& s, engine::Scene&) { s.enemy = makeEnemy(kind); };
    // Facing left before the motion starts (runs left for a moment, then waits).
    auto enemyFacingLeft = [kind](Subject& s, engine::Scene&) {
        s.enemy = makeEnemy(kind);
        s.enemy->EnemyRun(2);
        s.enemy->EnemyToWait();
    };
    auto attack = [](Subject& s) {
        s.enemy->EnemyFighterAttack1();
        s.enemy->addAttack1Effect();
    };
    auto attackSeconds = [](const Subject& s) {
        const BodyAnimDesc a = s.enemy->attackBodyAnim();
        const EnemyEffectDesc e = s.enemy->attackEffectAnim();
        return std::max((a.lastFrame - a.firstFrame + 1) * a.delay, e.lastFrame * e.delay);
    };
    std::vector<Motion> motions = {
        // Built in the frame update, in a holder node, so that its first frame is drawn at once.
        {"spawn", [](Subject& s, engine::Scene&) { s.root = engine::Node::create(); },
         [kind](Subject& s) {
             s.enemy = makeEnemy(kind);
             s.root->addChild(s.enemy);
         },
         [](const Subject&) { return 30 * 0.05; }},
        {"stand", enemyOfKind, [](Subject& s) { s.enemy->EnemyToWait(); },
         [](const Subject& s) { return loopSeconds(s.enemy->standAnim()); }},
        {"run right", enemyOfKind, [](Subject& s) { s.enemy->EnemyRun(1); },
         [](const Subject& s) { return loopSeconds(s.enemy->runAnim()); }},
        {"run left", enemyOfKind, [](Subject& s) { s.enemy->EnemyRun(2); },
         [](const Subject& s) { return loopSeconds(s.enemy->runAnim()); }},
        {"hurt", enemyOfKind, [](Subject& s) { s.enemy->EnemyBehit(); },
         [](const Subject& s) { return loopSeconds(s.enemy->hitAnim()); }},
        {"knock-down", enemyOfKind, [](Subject& s) { s.enemy->EnemyFalldown(true); },
         [](const Subject& s) { return loopSeconds(s.enemy->downAnim()); }},
        {"get-up",
         [kind](Subject& s, engine::Scene&) {
             s.enemy = makeEnemy(kind);
             s.enemy->isFalldown = true; // as at the end of a knock-down
         },
         [](Subject& s) { s.enemy->EnemyAttackEnd(); },
         [](const Subject& s) { return loopSeconds(s.enemy->upAnim()); }},
        {"attack", enemyOfKind, attack, attackSeconds},
        {"attack left", enemyFacingLeft, attack, attackSeconds},
        // Felled by a last blow: the fall, then the 2 s death blink.
        {"death",
         [kind](Subject& s, engine::Scene&) {
             s.enemy = makeEnemy(kind);
             s.enemy->enemyLife = 0;
         },
         [](Subject& s) { s.enemy->EnemyFalldown(true); },
         [](const Subject& s) { return loopSeconds(s.enemy->downAnim()) + 2.0; }},
    };
    if (kind == 3) {
        // Kind 3's shot as the battle fires it, moved by its speed every frame.
        motions.push_back({"shot (flying)",
                           [](Subject& s, engine::Scene&) {
                               s.skill = EnemySkill::create();
                               auto enemy = makeEnemy(3);
                               const EnemyEffectDesc e = enemy->attackEffectAnim();
                               s.skill->initEnemyAnimationSkill(
                                   kEnemyX + e.offsetX, kEnemyY + e.offsetY, e.plist, e.png, e.framePrefix,
                                   e.lastFrame, 1, true, 0.015f * kScreenWidth, 0, enemy->effectScale,
                                   enemy->enemyAttack, enemy->attackBodyAnim().delay);
                           },
                           [](Subject& s) {
                               // The battle's flight: speedX per frame.
                               auto mover = engine::makeNode<FrameHook>();
                               EnemySkill* skill = s.skill.get(); // outlives its child, the mover
                               mover->everyFrame = [skill] {
                                   auto& sprite = *skill->skillSprite;
                                   sprite.setPositionX(sprite.getPositionX() + skill->speedX);
                               };
                               s.skill->addChild(mover);
                               mover->scheduleUpdate();
                           },
                           [](const Subject&) { return 0.4; }});
    }
    return motions;
}

// --- set-up ----------------------------------------------------------------------

bool parseOptions(int argc, char** argv, Options& o) {
    if (const char* env = std::getenv("BT_RES_DIR")) o.resDir = env;
    if (o.resDir.empty()) {
        if (char* base = SDL_GetBasePath()) {
            o.resDir = (std::filesystem::path(base).parent_path().parent_path() / "res").string();
            SDL_free(base);
        }
    }
    o.outDir = "enemy-gallery";
    for (int k = 1; k <= kEnemyKindCount; ++k)
        o.kinds.push_back(k);
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&]() -> std::string { return i + 1 < argc ? argv[++i] : ""; };
        if (arg == "--res") {
            o.resDir = value();
        } else if (arg == "--out") {
            o.outDir = value();
        } else if (arg == "--scale") {
            o.cellScale = std::clamp(std::strtof(value().c_str(), nullptr), 0.1f, 2.0f);
        } else if (arg == "--kinds") {
            o.kinds.clear();
            const std::string list = value();
            for (std::size_t at = 0; at < list.size();) {
                const int kind = std::atoi(list.c_str() + at);
                if (kind >= 1 && kind <= kEnemyKindCount) o.kinds.push_back(kind);
                const std::size_t comma = list.find(',', at);
                at = comma == std::string::npos ? list.size() : comma + 1;
            }
        } else {
            std::printf("usage: enemy_gallery [--res DIR] [--out DIR] [--kinds 1,3,9] [--scale S]\n");
            return false;
        }
    }
    return !o.kinds.empty();
}

// A small plain picture behind the enemies, so that their dark shadows show.
void writeBackdrop(const std::string& outDir) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr,
                 SDL_MapRGBA(s->format, kBackdropColour.r, kBackdropColour.g, kBackdropColour.b, 255));
    IMG_SavePNG(s, (outDir + "/" + kBackdrop).c_str());
    SDL_FreeSurface(s);
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parseOptions(argc, argv, options)) return 2;
    std::filesystem::create_directories(options.outDir);
    writeBackdrop(options.outDir);
    gallery::startHeadlessEngine({options.resDir, options.outDir});
    if (!engine::FileUtils::shared().exists("mon1/mstand_1.plist")) {
        std::fprintf(stderr, "enemy_gallery: no enemy sheets under \"%s\" (use --res)\n",
                     options.resDir.c_str());
        return 1;
    }
    TTF_Init();
    const std::string fontPath = options.resDir + "/font/Impact.ttf";
    TTF_Font* font = TTF_OpenFont(fontPath.c_str(), 18);
    TTF_Font* small = TTF_OpenFont(fontPath.c_str(), 12);
    if (!font || !small)
        std::fprintf(stderr, "enemy_gallery: no font at %s; pictures without text\n", fontPath.c_str());

    bool ok = true;
    std::vector<Tile> standing;
    for (int kind : options.kinds) {
        std::vector<SDL_Surface*> strips;
        const std::string kindDir = options.outDir + "/kind" + std::to_string(kind);
        std::filesystem::create_directories(kindDir);
        for (const Motion& motion : motionsOf(kind)) {
            SDL_Surface* strip = captureStrip(motion, options.cellScale, font, small);
            // Each strip alone too, small enough to look at in full detail.
            std::string name = motion.title;
            std::replace_if(
                name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); },
                '_');
            if (strip && IMG_SavePNG(strip, (kindDir + "/" + name + ".png").c_str()) != 0) ok = false;
            strips.push_back(strip);
        }
        const EnemyKindRow* row = enemyKindRow(kind);
        char header[160];
        std::snprintf(header, sizeof header,
                      "Enemy kind %d: life %.0f, attack %.0f, reach %.2f w (sheets mon%d/)", kind,
                      row ? row->life : 0.0f, row ? row->attack : 0.0f, row ? row->rangeOfWidth : 0.0f, kind);
        const std::string path = options.outDir + "/enemy_kind" + std::to_string(kind) + ".png";
        ok &= writeSheet(path, header, strips, font);
        std::printf("%s\n", path.c_str());

        Motion stand{"stand", [kind](Subject& s, engine::Scene&) { s.enemy = makeEnemy(kind); },
                     [](Subject& s) { s.enemy->EnemyToWait(); }, [](const Subject&) { return 0.0; }};
        double seconds = 0;
        for (Tile& t : captureTiles(stand, options.cellScale, seconds)) {
            t.line2 = "kind " + std::to_string(kind);
            standing.push_back(t);
        }
    }
    const std::string all = options.outDir + "/enemy_kinds.png";
    std::vector<SDL_Surface*> lineUp{makeStrip("line-up", "first wait frame", standing, font, small)};
    ok &= writeSheet(all, "The enemy kinds side by side", lineUp, font);
    std::printf("%s\n", all.c_str());

    if (small) TTF_CloseFont(small);
    if (font) TTF_CloseFont(font);
    director().purge();
    SDL_Quit();
    return ok ? 0 : 1;
}
