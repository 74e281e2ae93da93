// The battle's worst frame: five enemies striking at the hero, three enemy
// projectiles in flight, 36 coins on the field, damage numbers and hit sparks
// on screen, on the real generated sheets. Measured: the frame drawn through
// the scene graph against the very same draws issued straight to the same SDL
// software renderer (their ratio is the scene graph's cost), the visit alone,
// and the battle's frame update of that frame without drawing (the frame
// budget is 33 ms).
//
// Depends on the battle, the fighters, DateSave and the engine (headless
// view, store, director, draw list).
#include "battle/BattleScene.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Random.h"
#include "engine/director/Director.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"
#include "engine/store/KeyValueStore.h"
#include "fighters/EnemyFighter.h"
#include "fighters/EnemySkill.h"
#include "fighters/RoleFighter.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

using namespace engine;

namespace {

constexpr int kEnemies = 5;
constexpr int kEnemyKinds[kEnemies] = {1, 2, 4, 7, 9};
constexpr int kProjectiles = 3;
constexpr int kCoinsPerDrop = 18; // two kind-9 enemies' worth: 36 coins
constexpr int kNumbers = 5;
constexpr int kSparks = 5;

// One real battle, stage 1 mission 1 with hero 1, set up as its worst frame.
struct WorstFrame {
    std::shared_ptr<View> view;
    std::shared_ptr<Scene> scene;
    BattleScene* layer = nullptr;

    static WorstFrame& get() {
        static WorstFrame f;
        return f;
    }

    WorstFrame() {
        SDL_setenv("SDL_VIDEODRIVER", "offscreen", 0);
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
        SDL_Init(SDL_INIT_EVENTS | SDL_INIT_TIMER);
        FileUtils::shared().setSearchPaths({BT_RES_DIR});
        const auto save = std::filesystem::temp_directory_path() /
                          ("bt-bench-battle-" + std::to_string(static_cast<long>(getpid())) + ".sqlite");
        std::filesystem::remove(save);
        KeyValueStore::setFilePath(save.string());
        View::setHeadless(true, 960, 640);
        view = View::createHeadless(960, 640);
        view->setDesignResolutionSize(960, 640, ResolutionPolicy::FixedHeight);
        Director& director = Director::shared();
        director.setView(view);
        director.setAnimationInterval(1.0 / 30.0);
        seedRandom(7);
        srand48(7);

        KeyValueStore::shared().setBoolForKey("isRole1_unlock", true);
        scene = BattleScene::createBattleScene();
        director.runWithScene(scene);
        director.stepFrame(false);
        layer = BattleScene::running();
        build();
    }

    void build() {
        BattleField& v = layer->field;
        const float w = v.visibleSize.width, h = v.visibleSize.height;
        RoleFighter& hero = *v.roleFighter;
        const float heroX = hero.roleSprite->getPositionX();

        // The first wave leaves; 36 coins drop clear of the hero and land.
        for (const auto& enemy : v.enemyList)
            enemy->removeFromParent();
        v.enemyList.clear();
        layer->coinField.addCoin(0.25f * w, 0.5f * h, 0.25f * w, 0.5f * h, kCoinsPerDrop);
        layer->coinField.addCoin(0.8f * w, 0.5f * h, 0.8f * w, 0.5f * h, kCoinsPerDrop);
        for (int i = 0; i < 8; ++i)
            Director::shared().stepFrame(false);

        // Five enemies behind the hero, in reach of him but not of his blow,
        // all striking; three projectiles in the air away from him.
        for (int i = 0; i < kEnemies; ++i) {
            const int kind = kEnemyKinds[i];
            char plist[32], png[32], prefix[8];
            std::snprintf(plist, sizeof plist, "mon%d/mstand_%d.plist", kind, kind);
            std::snprintf(png, sizeof png, "mon%d/mstand_%d.png", kind, kind);
            std::snprintf(prefix, sizeof prefix, "m%d01", kind);
            const float y = 0.5f * h - 0.01f * h * static_cast<float>(i % 3);
            auto enemy = EnemyFighter::create();
            enemy->InitEnemyFighterFirst(0, y, plist, png, prefix, 1, 30, false, kind, 2, 0.05f);
            // Its attack box (1.5 × its reach wide) overlaps the hero's body
            // box (half his scaled width) by a few units.
            const float heroHalf =
                0.25f * hero.roleSprite->getContentSize().width * hero.roleSprite->getScaleX();
            const float x = heroX - heroHalf - 0.75f * enemy->attackRange + 4.0f + static_cast<float>(i);
            enemy->enemyX = x;
            enemy->enemySprite->setPositionX(x);
            enemy->EnemyToWait();
            enemy->aiTick = 1;
            layer->addChild(enemy, static_cast<int>(640 - y));
            v.enemyList.push_back(enemy);
            enemy->EnemyFighterAttack1();
            enemy->addAttack1Effect();
        }
        for (int i = 0; i < kProjectiles; ++i) {
            auto skill = EnemySkill::create();
            skill->initEnemyAnimationSkill(0.05f * w + 0.1f * w * static_cast<float>(i), 0.42f * h,
                                           "mon3/meffect_3_2.plist", "mon3/meffect_3_2.png", "meffect3_02", 1,
                                           1, true, 0, 0, 1.0f, 300, 0.03f);
            layer->addChild(skill, 31);
            v.enemySkillList.push_back(skill);
        }

        // Numbers and sparks from a round of blows; the hero strikes again.
        for (int i = 0; i < kNumbers; ++i)
            layer->hitShow.setHitNumber(heroX - 0.1f * w * static_cast<float>(i), 0.6f * h, 123 + 111 * i,
                                        i != 0);
        for (int i = 0; i < kSparks; ++i)
            layer->hitShow.setHitAnimation(heroX - 0.1f * w * static_cast<float>(i), 0.5f * h,
                                           "AttackHit.plist", "AttackHit.png", "hit00", 19, false, i % 2 == 1,
                                           0.5f, 0.03f);
        hero.RoleFighterAttack1();
        Director::shared().stepFrame(false);
        keepSteady();
    }

    // Keeps the frame the same from one measured update to the next: no
    // enemy reaches its decision, and the hero stays in his attack.
    void keepSteady() {
        for (const auto& enemy : layer->field.enemyList)
            enemy->aiTick = 1;
    }

    void beginList(DrawList& list) const { list.begin(view->getScale(), view->getFrameSize().height); }
};

void BM_BattleWorstFrameDrawnThroughSceneGraph(benchmark::State& state) {
    WorstFrame& f = WorstFrame::get();
    DrawList list;
    SDL_Renderer* r = f.view->renderer();
    // Once untimed: the pictures' renderer copies are made (the straight
    // draws below make theirs before timing too).
    f.beginList(list);
    f.scene->visit(list, Transform{}, 255);
    list.submit(r);
    for (auto _ : state) {
        f.beginList(list);
        f.scene->visit(list, Transform{}, 255);
        list.submit(r);
    }
    state.counters["quads"] = static_cast<double>(list.size());
    // BT_BENCH_SHOT=file.png: the frame as drawn, to look at.
    if (const char* shot = std::getenv("BT_BENCH_SHOT")) f.view->saveScreenshot(shot);
}
BENCHMARK(BM_BattleWorstFrameDrawnThroughSceneGraph)->Unit(benchmark::kMicrosecond);

// The same quads, read once from the scene graph, issued straight to SDL.
void BM_BattleWorstFrameDrawnStraightToSDL(benchmark::State& state) {
    WorstFrame& f = WorstFrame::get();
    SDL_Renderer* r = f.view->renderer();
    DrawList list;
    f.beginList(list);
    f.scene->visit(list, Transform{}, 255);
    struct Draw {
        SDL_Texture* texture;
        DrawCommand command;
        PixelRect source;        // in the renderer copy's pixels
        SDL_BlendMode blendMode; // as the draw list sets it
    };
    std::vector<Draw> draws;
    for (const DrawCommand& c : list.commands())
        if (SDL_Texture* t = c.texture->sdlTexture(r))
            draws.push_back(
                {t, c, DrawList::sourceInRendererCopy(c),
                 c.alpha == 255 && c.texture->isOpaque() ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND});
    for (auto _ : state) {
        for (const Draw& d : draws) {
            const DrawCommand& c = d.command;
            SDL_SetTextureBlendMode(d.texture, d.blendMode);
            SDL_SetTextureAlphaMod(d.texture, c.alpha);
            SDL_SetTextureColorMod(d.texture, c.color.r, c.color.g, c.color.b);
            const SDL_Rect source{d.source.x, d.source.y, d.source.w, d.source.h};
            const SDL_FRect target{c.target.x, c.target.y, c.target.w, c.target.h};
            SDL_RenderCopyExF(r, d.texture, &source, &target, c.angle, nullptr,
                              static_cast<SDL_RendererFlip>(c.flip));
        }
    }
    state.counters["quads"] = static_cast<double>(draws.size());
}
BENCHMARK(BM_BattleWorstFrameDrawnStraightToSDL)->Unit(benchmark::kMicrosecond);

void BM_BattleWorstFrameVisitWithoutRasterising(benchmark::State& state) {
    WorstFrame& f = WorstFrame::get();
    DrawList list;
    for (auto _ : state) {
        f.beginList(list);
        f.scene->visit(list, Transform{}, 255);
        benchmark::DoNotOptimize(list.size());
    }
}
BENCHMARK(BM_BattleWorstFrameVisitWithoutRasterising)->Unit(benchmark::kMicrosecond);

// The battle's frame update of the worst frame: coins placed and tested, the
// projectiles moved and tested, the hero's blow searched, every enemy turned,
// its blow tested and placed, the field scrolled.
void BM_BattleWorstFrameUpdate(benchmark::State& state) {
    WorstFrame& f = WorstFrame::get();
    for (auto _ : state) {
        f.keepSteady();
        f.layer->update(1.0f / 30.0f);
    }
    const BattleField& v = f.layer->field;
    state.counters["enemies"] = static_cast<double>(v.enemyList.size());
    state.counters["projectiles"] = static_cast<double>(v.enemySkillList.size());
    state.counters["coins"] = static_cast<double>(f.layer->coinField.coinList.size());
}
BENCHMARK(BM_BattleWorstFrameUpdate)->Unit(benchmark::kMicrosecond);

} // namespace
