// Memory over a walk through the pages, headless at 1920 x 1080 and at
// 2400 x 1080 (a long phone, 20:9; the heaviest screen the game meets): title, hero
// page, map, battle, back to the map and to the hero page, each change
// through the game's own flow and its transition, every frame drawn. Reported
// (MiB, as counters): the resident size after each page has run a second, and
// the peak of the walk. The walk runs in a child process of its own, so the
// figures hold only what the pages keep (run it alone for absolute figures:
// --benchmark_filter=PageWalk).
//
// Depends on the game's scene flow and pages, the engine (headless view, store,
// director) and Linux's /proc/self/status.
#include "app/GamePages.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Random.h"
#include "engine/director/Director.h"
#include "engine/store/KeyValueStore.h"
#include "flow/SceneFlow.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

using namespace engine;

namespace {

// One stop of the walk: the change that leads there and its counter's name.
struct Stop {
    const char* counter;      // counter name (MiB resident after the page ran)
    sceneFlow::Change change; // how the walk gets there (unused for the first stop)
};
constexpr std::array<Stop, 6> kWalk = {{
    {"1_title", sceneFlow::Change::TitleExit}, // the first page, run directly
    {"2_heroes", sceneFlow::Change::TitleToHeroSelection},
    {"3_map", sceneFlow::Change::HeroSelectionToMap},
    {"4_battle", sceneFlow::Change::MapToBattle},
    {"5_map", sceneFlow::Change::BattleToMap},
    {"6_heroes", sceneFlow::Change::MapToHeroSelection},
}};
// Frames each page runs: its transition (at most 1 s) and a second on its own.
constexpr int kFramesPerStop = 62;

// A field of /proc/self/status ("VmRSS", "VmHWM"), MiB; 0 when unreadable.
double statusMiB(const char* field) {
    std::ifstream in("/proc/self/status");
    std::string line;
    const std::size_t n = std::strlen(field);
    while (std::getline(in, line))
        if (line.compare(0, n, field) == 0 && line.size() > n && line[n] == ':')
            return std::atof(line.c_str() + n + 1) / 1024.0;
    return 0;
}

// The walk itself, in the child: one figure per stop, then the peak.
std::array<double, kWalk.size() + 1> walkPages(int width, int height) {
    SDL_setenv("SDL_VIDEODRIVER", "offscreen", 0);
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
    SDL_Init(SDL_INIT_EVENTS | SDL_INIT_TIMER);
    FileUtils::shared().setSearchPaths({BT_RES_DIR});
    const auto save = std::filesystem::temp_directory_path() /
                      ("bt-bench-pages-" + std::to_string(static_cast<long>(getpid())) + ".sqlite");
    std::filesystem::remove(save);
    KeyValueStore::setFilePath(save.string());
    View::setHeadless(true, width, height);
    Director& director = Director::shared();
    director.setView(View::createHeadless(width, height));
    director.getView()->setDesignResolutionSize(960, 640, ResolutionPolicy::FixedHeight);
    director.setAnimationInterval(1.0 / 30.0);
    gamePages::registerAll();
    seedRandom(7);
    // The peak counts from here on.
    std::ofstream("/proc/self/clear_refs") << "5";

    std::array<double, kWalk.size() + 1> figures{};
    for (std::size_t i = 0; i < kWalk.size(); ++i) {
        if (i == 0)
            director.runWithScene(sceneFlow::build(sceneFlow::Page::Title));
        else
            sceneFlow::change(kWalk[i].change);
        for (int f = 0; f < kFramesPerStop; ++f)
            director.stepFrame();
        figures[i] = statusMiB("VmRSS");
    }
    figures[kWalk.size()] = statusMiB("VmHWM");
    std::filesystem::remove(save);
    return figures;
}

void BM_PageWalkMemory(benchmark::State& state) {
    std::array<double, kWalk.size() + 1> figures{};
    for (auto _ : state) {
        int fds[2];
        if (pipe(fds) != 0) {
            state.SkipWithError("no pipe");
            return;
        }
        const pid_t pid = fork();
        if (pid == 0) {
            close(fds[0]);
            const auto mine = walkPages(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
            const bool sent = write(fds[1], mine.data(), sizeof mine) == static_cast<ssize_t>(sizeof mine);
            _exit(sent ? 0 : 1);
        }
        close(fds[1]);
        const bool read_ =
            pid > 0 && read(fds[0], figures.data(), sizeof figures) == static_cast<ssize_t>(sizeof figures);
        close(fds[0]);
        int status = 0;
        if (pid > 0) waitpid(pid, &status, 0);
        if (!read_ || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the page walk failed");
            return;
        }
    }
    for (std::size_t i = 0; i < kWalk.size(); ++i)
        state.counters[std::string("rss_") + kWalk[i].counter] = figures[i];
    state.counters["rss_peak"] = figures[kWalk.size()];
}

} // namespace

// Screen pixels: width, height.
BENCHMARK(BM_PageWalkMemory)
    ->Args({1920, 1080})
    ->Args({2400, 1080})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
