// One frame of the title page and of the mission map: the frame advanced
// (actions, updates) and drawn to the headless software renderer at 960 x
// 640, once the page has settled (its art decoded, its music started). The
// pages' own motion (drifting clouds, the water's shimmer, the frontier
// marker) is made of actions on a few sprites, so what these figures add over
// a still page is the advance of those actions and the draw of those sprites.
//
// Depends on the headless engine (HeadlessBench), the scene flow and the
// pages it builds, and the store (a fresh save, the map at its first
// frontier, and a save late in the game for the map's second case).
#include "HeadlessBench.h"

#include "engine/director/Director.h"
#include "engine/render/DrawList.h"
#include "engine/store/KeyValueStore.h"
#include "flow/SceneFlow.h"
#include "pages/FirstPage.h"
#include "pages/MissionChoosePage.h"
#include "state/DateSave.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

using namespace engine;

namespace {

constexpr int kSettleFrames = 40; // frames run before measuring: the page is on and drawn once

// A fresh save in a file of this process's own, so no bench sees another's progress.
void freshSave() {
    const auto save = std::filesystem::temp_directory_path() /
                      ("bt-bench-page-frames-" + std::to_string(static_cast<long>(getpid())) + ".sqlite");
    std::filesystem::remove(save);
    KeyValueStore::setFilePath(save.string());
}

// Puts `page` on the screen and lets it settle.
void showPage(sceneFlow::Page page) {
    Director& director = Director::shared();
    director.runWithScene(sceneFlow::build(page));
    for (int f = 0; f < kSettleFrames; ++f)
        director.stepFrame();
}

// Measures whole frames (advance and draw) of the page on screen.
void measureFrames(benchmark::State& state) {
    Director& director = Director::shared();
    for (auto _ : state)
        director.stepFrame();
    DrawList list;
    list.begin(director.getView()->getScale(), director.getView()->getFrameSize().height);
    director.getRunningScene()->visit(list, Transform{}, 255);
    state.counters["quads"] = static_cast<double>(list.size());
}

// Takes the page's moving sprites away (arg 0 of the benchmarks below), so
// that the same run shows what the motion costs beside the page without it.
template <class Ref> void removeAll(std::vector<Ref>& nodes) {
    for (auto& n : nodes)
        if (n) n->removeFromParent();
    nodes.clear();
}

// Arg 1: as the game shows it; arg 0: without its drifting clouds and sparkles.
void BM_TitleFrame(benchmark::State& state) {
    benchsupport::ensureHeadlessEngine();
    freshSave();
    showPage(sceneFlow::Page::Title);
    if (state.range(0) == 0) removeAll(firstPage::values().skyMotion);
    measureFrames(state);
}
BENCHMARK(BM_TitleFrame)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

// The map of a fresh save (frontier 1-1) and of a save late in the game
// (5-3); third arg 1: as the game shows it, 0: without its clouds, glints and
// bobbing marker.
void BM_MapFrame(benchmark::State& state) {
    benchsupport::ensureHeadlessEngine();
    freshSave();
    DateSave::getData();
    DateSave::unlockBigStageNumber = static_cast<int>(state.range(0));
    DateSave::unlockLittleMissionNumber = static_cast<int>(state.range(1));
    DateSave::saveData();
    showPage(sceneFlow::Page::Map);
    if (state.range(2) == 0) {
        auto& v = missionChoose::values();
        removeAll(v.seaMotion);
        if (v.frontierMarker) v.frontierMarker->removeFromParent();
    }
    measureFrames(state);
}
BENCHMARK(BM_MapFrame)
    ->Args({1, 1, 1})
    ->Args({1, 1, 0})
    ->Args({5, 3, 1})
    ->Args({5, 3, 0})
    ->Unit(benchmark::kMicrosecond);

} // namespace
