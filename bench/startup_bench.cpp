// Start-up: from process start to the first title frame drawn, headless,
// against a bare SDL program that starts SDL the same way, makes the same
// software renderer and draws one frame (bench/bare). Both are spawned in
// turn, each run of the game beside a run of the bare program, so that a
// busy machine weighs on both alike; each is spawned with one frame to run,
// so each figure also holds its tear-down (an upper bound on the time to the
// first frame). Reported: the medians, milliseconds, and the median of the
// paired ratios, game to bare.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

// Runs `argv` to its end, its error output silenced: wall milliseconds, or
// a negative figure when it could not run or failed.
double runMs(const std::vector<const char*>& argv) {
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const int spawned =
        posix_spawn(&pid, argv[0], &actions, nullptr, const_cast<char**>(argv.data()), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

} // namespace

static void BM_StartupToFirstTitleFrame(benchmark::State& state) {
    const std::string program = BT_GAME_PROGRAM;
    const std::string bare = BT_BARE_PROGRAM;
    const std::string save = "/tmp/bt-bench-startup-" + std::to_string(getpid()) + ".sqlite";
    std::vector<double> gameMs, bareMs, ratios;
    for (auto _ : state) {
        const double b = runMs({bare.c_str(), nullptr});
        const double g =
            runMs({program.c_str(), "--headless", "--frames", "1", "--save-file", save.c_str(), nullptr});
        if (b <= 0 || g <= 0) {
            state.SkipWithError("the game program or the bare program failed");
            break;
        }
        bareMs.push_back(b);
        gameMs.push_back(g);
        ratios.push_back(g / b);
    }
    unlink(save.c_str());
    state.counters["game_ms"] = median(gameMs);
    state.counters["bare_ms"] = median(bareMs);
    state.counters["game_over_bare"] = median(ratios);
}
BENCHMARK(BM_StartupToFirstTitleFrame)->Unit(benchmark::kMillisecond)->Iterations(20)->UseRealTime();
