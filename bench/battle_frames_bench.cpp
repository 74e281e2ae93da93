// A whole battle played by the scripted player in a window-sized screen
// (960 x 640, every frame drawn on the software renderer), entered from the
// map through the game's own change (its radial wipe), as a player enters
// it: stage 1 mission 1 with hero 1 on a fresh save. Reported per frame:
// the median and the worst frame of the battle (milliseconds), their ratio,
// the frame in which the change began, the worst frame of the wipe (its
// frames draw both pages; the picture loader decodes the battle's art on a
// thread of its own meanwhile, and they upload it), how many pictures were
// decoded after the wipe (inside battle frames), and the worst frame once
// the wipe is over. The wipe's frames are paced at 30 a second, as the game
// paces them in a window; the battle's frames after it run back to back. A hitch is a worst frame far beyond
// the median. Frames are timed in the processor time of the game's thread
// (the software renderer draws on it). The wipe's frames are those that
// begin while it runs: the last of them ends it and lets the map go
// (end_of_wipe_ms). BT_BENCH_FRAMES=N lists the frames over N ms (1: over 14). The battle
// is played once untimed first, so that its sounds are decoded (they are kept, as in a game that has played a
// while), then BT_BENCH_PLAYS times (3 unless set), each from a fresh save: the plays are the same frame for
// frame, and each frame counts at the least it took in them, so that what a busy machine does to a frame
// now and then (another program's turn on the core, its caches) is not taken for the frame's own work,
// while whatever a frame does in every play still shows.
//
// Depends on the scene flow, the scripted player (PlayBattle) and the engine
// (headless view, director, store, texture counters).
#include "autoplay/PlayBattle.h"
#include "engine/base/Random.h"
#include "engine/director/Director.h"
#include "engine/render/Texture.h"
#include "engine/store/KeyValueStore.h"
#include "flow/SceneFlow.h"

#include "HeadlessBench.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace engine;

namespace {

constexpr unsigned kMostFrames = 30 * 60 * 30;
constexpr std::uint32_t kSeed = 7;

// The processor time this thread has used, seconds: frames are timed with it,
// so that another program taking the processor (a busy machine) does not
// count as a slow frame.
double threadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// What one battle's frames took.
struct BattleFrames {
    std::vector<double> ms;            // each frame from the change on, milliseconds
    std::size_t wipeFrames = 0;        // of them, frames begun during the wipe (change's frame included)
    std::uint64_t decodesInBattle = 0; // pictures decoded after the wipe
};

// The map on screen, then its play button's change, and the battle to its end.
BattleFrames playFromTheMap(const std::filesystem::path& save) {
    std::filesystem::remove(save);
    KeyValueStore::setFilePath(save.string());
    seedRandom(kSeed);
    srand48(kSeed);
    Director& director = Director::shared();
    director.replaceScene(sceneFlow::build(sceneFlow::Page::Map));
    for (int i = 0; i < 40; ++i)
        director.stepFrame();
    BattleFrames frames;
    sceneFlow::change(sceneFlow::Change::MapToBattle);
    auto last = threadSeconds();
    auto frameStart = std::chrono::steady_clock::now();
    std::uint64_t decodedAtChange = 0;
    bool lastEndedInWipe = true;
    autoplay::playBattleOnScreen(true, kMostFrames, [&] {
        const double now = threadSeconds();
        frames.ms.push_back((now - last) * 1000.0);
        last = now;
        // A frame begun in the wipe: the change's own, or one after a frame
        // that ended in it.
        if (lastEndedInWipe) frames.wipeFrames = frames.ms.size();
        lastEndedInWipe = director.isInTransition();
        if (director.isInTransition()) {
            decodedAtChange = Texture::decodedFromFiles();
            // The wipe runs at the game's pace, a frame every 1/30 s, as in
            // a window: the picture loader's thread has the wipe's second.
            std::this_thread::sleep_until(frameStart + std::chrono::microseconds(33333));
        }
        frameStart = std::chrono::steady_clock::now();
    });
    frames.decodesInBattle = Texture::decodedFromFiles() - decodedAtChange;
    return frames;
}

void BM_BattleFramesDrawnAt960x640(benchmark::State& state) {
    benchsupport::ensureHeadlessEngine();
    const auto save = std::filesystem::temp_directory_path() /
                      ("bt-bench-frames-" + std::to_string(static_cast<long>(getpid())) + ".sqlite");
    playFromTheMap(save);
    const char* playsAsked = std::getenv("BT_BENCH_PLAYS");
    const int plays = playsAsked && std::atoi(playsAsked) > 0 ? std::atoi(playsAsked) : 3;
    BattleFrames frames;
    std::uint64_t decodesInBattle = 0;
    for (auto _ : state) {
        for (int play = 0; play < plays; ++play) {
            BattleFrames next = playFromTheMap(save);
            decodesInBattle = std::max(decodesInBattle, next.decodesInBattle);
            if (play == 0) {
                frames = std::move(next);
                continue;
            }
            if (next.ms.size() != frames.ms.size() || next.wipeFrames != frames.wipeFrames) {
                state.SkipWithError("the plays of the battle differ");
                return;
            }
            for (std::size_t i = 0; i < frames.ms.size(); ++i)
                frames.ms[i] = std::min(frames.ms[i], next.ms[i]);
        }
    }
    frames.decodesInBattle = decodesInBattle;
    std::filesystem::remove(save);
    if (frames.ms.size() < 2) {
        state.SkipWithError("the battle did not run");
        return;
    }
    if (const char* listed = std::getenv("BT_BENCH_FRAMES")) {
        const double over = std::atof(listed) > 0 ? std::atof(listed) : 14;
        for (std::size_t i = 0; i < frames.ms.size(); ++i)
            if (frames.ms[i] > over) std::fprintf(stderr, "frame %zu: %.1f ms\n", i, frames.ms[i]);
    }
    std::vector<double> battle(frames.ms.begin() + 1, frames.ms.end());
    std::vector<double> afterWipe(frames.ms.begin() + static_cast<std::ptrdiff_t>(frames.wipeFrames),
                                  frames.ms.end());
    std::sort(battle.begin(), battle.end());
    const double median = battle[battle.size() / 2];
    const double worstOfWipe = *std::max_element(
        frames.ms.begin(), frames.ms.begin() + static_cast<std::ptrdiff_t>(frames.wipeFrames));
    const double worstAfterWipe =
        afterWipe.empty() ? 0 : *std::max_element(afterWipe.begin(), afterWipe.end());
    state.counters["frames"] = static_cast<double>(frames.ms.size());
    state.counters["plays"] = plays;
    state.counters["wipe_frames"] = static_cast<double>(frames.wipeFrames);
    state.counters["end_of_wipe_ms"] = frames.ms[frames.wipeFrames - 1];
    state.counters["change_ms"] = frames.ms.front();
    state.counters["median_ms"] = median;
    state.counters["worst_ms"] = battle.back();
    state.counters["worst_over_median"] = battle.back() / median;
    state.counters["worst_of_wipe_ms"] = worstOfWipe;
    state.counters["worst_of_wipe_over_median"] = worstOfWipe / median;
    state.counters["worst_after_wipe_ms"] = worstAfterWipe;
    state.counters["worst_after_wipe_over_median"] = worstAfterWipe / median;
    state.counters["decodes_in_battle"] = static_cast<double>(frames.decodesInBattle);
}
BENCHMARK(BM_BattleFramesDrawnAt960x640)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

} // namespace
