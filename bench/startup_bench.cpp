// Start-up: from process start to the first title frame drawn, headless. The
// program is spawned with one frame to run, so each figure also holds its
// tear-down: an upper bound on the time to the first frame.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

static void BM_StartupToFirstTitleFrame(benchmark::State& state) {
    const std::string program = BT_GAME_PROGRAM;
    const std::string save = "/tmp/bt-bench-startup-" + std::to_string(getpid()) + ".sqlite";
    for (auto _ : state) {
        const char* argv[] = {program.c_str(), "--headless", "--frames", "1",
                              "--save-file",   save.c_str(), nullptr};
        pid_t pid = 0;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        if (posix_spawn(&pid, program.c_str(), &actions, nullptr, const_cast<char**>(argv), environ) != 0) {
            state.SkipWithError("cannot start the game program");
            break;
        }
        posix_spawn_file_actions_destroy(&actions);
        int status = 0;
        waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the game program failed");
            break;
        }
    }
    unlink(save.c_str());
}
BENCHMARK(BM_StartupToFirstTitleFrame)->Unit(benchmark::kMillisecond)->Iterations(20);
