// Engine layer: drawing through the scene graph against straight SDL calls,
// advancing actions, re-adding a loaded sheet, and visiting a scene.
#include "engine/actions/ActionManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/FileUtils.h"
#include "engine/director/Director.h"
#include "engine/render/DrawList.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture.h"
#include "engine/scene/Sprite.h"

#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

using namespace engine;

namespace {

// Times the engine's drawing, action and sheet-cache paths on one shared Bench, which the first
// benchmark to call get() builds and installs as the director's view. Both drawing benchmarks take
// their layout from placement(), so their times can be set against each other; the visit benchmark
// walks the same scene but never submits the list, which sets traversal apart from rasterising.
// Setup stays ahead of each timed loop.
constexpr int kSprites = 500;

// A headless 960 × 640 software renderer and one 64 × 64 picture.
struct Bench {
    std::shared_ptr<View> view;
    std::shared_ptr<Texture> texture;
    std::shared_ptr<SpriteFrame> frame;

    static Bench& get() {
        static Bench b;
        return b;
    }
    Bench() {
        SDL_Init(SDL_INIT_EVENTS);
        view = View::createHeadless(960, 640);
        view->setDesignResolutionSize(960, 640, ResolutionPolicy::FixedHeight);
        Director::shared().setView(view);
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 200, 120, 40, 255));
        texture = std::make_shared<Texture>(s, "bench");
        frame = SpriteFrame::createWithTexture(texture, Rect(0, 0, 64, 64));
    }
    // Sprite i's place, scale and mirroring, shared by both ways of drawing.
    static void placement(int i, float& x, float& y, float& scale, bool& flip) {
        // Centres fall in 30..929 by 30..609, always on the screen, though a large sprite can
        // overhang an edge. Sprite 25: 925 % 900 + 30 = 55 across, 1325 % 580 + 30 = 195 up.
        x = static_cast<float>((i * 37) % 900 + 30);
        y = static_cast<float>((i * 53) % 580 + 30);
        scale = 0.75f + static_cast<float>(i % 5) * 0.25f;
        flip = i % 2 == 1;
    }
    std::shared_ptr<Scene> sceneOfSprites() {
        auto scene = makeNode<Scene>();
        for (int i = 0; i < kSprites; ++i) {
            auto s = Sprite::createWithSpriteFrame(frame);
            float x, y, scale;
            bool flip;
            placement(i, x, y, scale, flip);
            s->setPosition(x, y);
            s->setScale(scale);
            s->setFlippedX(flip);
            // Orders cycle through 0..6, so the order of adding is not the z order; the straight
            // SDL loop draws by index, so overlaps may stack differently there.
            s->setLocalZOrder(i % 7);
            scene->addChild(s);
        }
        return scene;
    }
};

void BM_Draw500SpritesThroughSceneGraph(benchmark::State& state) {
    Bench& b = Bench::get();
    auto scene = b.sceneOfSprites();
    DrawList list;
    SDL_Renderer* r = b.view->renderer();
    for (auto _ : state) {
        list.begin(b.view->getScale(), b.view->getFrameSize().height);
        scene->visit(list, Transform{}, 255);
        list.submit(r);
    }
    state.SetItemsProcessed(state.iterations() * kSprites);
}
BENCHMARK(BM_Draw500SpritesThroughSceneGraph)->Unit(benchmark::kMicrosecond);

void BM_Draw500SpritesStraightToSDL(benchmark::State& state) {
    Bench& b = Bench::get();
    SDL_Renderer* r = b.view->renderer();
    // Fetched once ahead of the loop, so that the loop holds nothing but the per-sprite SDL calls.
    SDL_Texture* t = b.texture->sdlTexture(r);
    SDL_Rect src{0, 0, 64, 64};
    for (auto _ : state) {
        for (int i = 0; i < kSprites; ++i) {
            float x, y, scale;
            bool flip;
            Bench::placement(i, x, y, scale, flip);
            float w = 64 * scale, h = 64 * scale;
            // placement() gives a centre with y upwards, SDL wants the top left corner with y
            // downwards. Sprite 0, centre (30, 30) and 48 wide, lands at (6, 586).
            SDL_FRect dst{x - w / 2, 640 - (y + h / 2), w, h};
            // Set again for each sprite though the values never change, so the baseline pays for
            // these state calls too.
            SDL_SetTextureAlphaMod(t, 255);
            SDL_SetTextureColorMod(t, 255, 255, 255);
            SDL_RenderCopyExF(r, t, &src, &dst, 0, nullptr, flip ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
        }
    }
    state.SetItemsProcessed(state.iterations() * kSprites);
}
BENCHMARK(BM_Draw500SpritesStraightToSDL)->Unit(benchmark::kMicrosecond);

void BM_Visit500SpritesWithoutRasterising(benchmark::State& state) {
    Bench& b = Bench::get();
    auto scene = b.sceneOfSprites();
    DrawList list;
    for (auto _ : state) {
        list.begin(b.view->getScale(), b.view->getFrameSize().height);
        scene->visit(list, Transform{}, 255);
        // Uses the result, so the compiler cannot drop it as unused.
        benchmark::DoNotOptimize(list.size());
    }
    state.SetItemsProcessed(state.iterations() * kSprites);
}
BENCHMARK(BM_Visit500SpritesWithoutRasterising)->Unit(benchmark::kNanosecond);

void BM_Advance1000RunningActions(benchmark::State& state) {
    // Called for its side effects alone: SDL started and the director given a view.
    Bench::get();
    auto scene = makeNode<Scene>();
    // The director never runs this scene, so it is entered by hand before the nodes join it.
    scene->onEnter();
    std::vector<std::shared_ptr<Node>> nodes;
    for (int i = 0; i < 1000; ++i) {
        auto n = Node::create();
        scene->addChild(n);
        // A one-second move lasts about 30 updates of 1/30 s; repeating it keeps all 1000 actions
        // running however many iterations are timed.
        n->runAction(RepeatForever::create(MoveBy::create(1.0f, {1, 0})));
    }
    auto& actions = ActionManager::shared();
    for (auto _ : state)
        actions.update(1.0f / 30.0f);
    state.SetItemsProcessed(state.iterations() * 1000);
    // The action manager is shared and these actions never end by themselves, so the scene is
    // taken down by hand.
    scene->onExit();
    scene->cleanup();
}
BENCHMARK(BM_Advance1000RunningActions)->Unit(benchmark::kMicrosecond);

void BM_AddSheetAlreadyLoaded(benchmark::State& state) {
    Bench::get();
    auto dir = std::filesystem::temp_directory_path() / "bt-bench-sheet";
    std::filesystem::create_directories(dir);
    // The temporary stream closes at the end of this statement, so the sheet is fully written
    // before the cache looks for it.
    std::ofstream(dir / "s.plist")
        << "<plist version=\"1.0\"><dict><key>frames</key><dict><key>a.png</key><dict><key>frame</key>"
           "<string>{{0,0},{4,4}}</string></dict></dict><key>metadata</key><dict><key>textureFileName</key>"
           "<string>s.png</string></dict></dict></plist>";
    FileUtils::shared().addSearchPath(dir.string());
    auto& cache = SpriteFrameCache::shared();
    // The first add goes untimed; the loop then times only repeats of the same pair.
    cache.addSpriteFramesWithFile("s.plist", "s.png");
    for (auto _ : state)
        benchmark::DoNotOptimize(cache.addSpriteFramesWithFile("s.plist", "s.png"));
}
BENCHMARK(BM_AddSheetAlreadyLoaded)->Unit(benchmark::kNanosecond);

} // namespace
