// KillDuringSaves: fork, save in a loop, SIGKILL at a random moment.
#include "support/KillDuringSaves.h"

#include "engine/store/KeyValueStore.h"

#include <csignal>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

namespace {

[[noreturn]] void runChild(const std::function<void(int)>& save, int firstGeneration, int readyFd) {
    // Never outlive the test, whatever happens to it.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    save(firstGeneration);
    char ready = 1;
    if (write(readyFd, &ready, 1) != 1) _exit(3);
    close(readyFd);
    for (int g = firstGeneration + 1;; ++g)
        save(g);
}

} // namespace

bool killDuringRepeatedSaves(const std::function<void(int)>& save, int firstGeneration, std::mt19937& rng,
                             std::string& error, int maxPauseMicros) {
    // A database connection must not cross a fork: the child opens its own.
    engine::KeyValueStore::shared().close();
    int fds[2];
    if (pipe(fds) != 0) {
        error = "pipe failed";
        return false;
    }
    pid_t child = fork();
    if (child < 0) {
        error = "fork failed";
        close(fds[0]);
        close(fds[1]);
        return false;
    }
    if (child == 0) {
        close(fds[0]);
        runChild(save, firstGeneration, fds[1]);
    }
    close(fds[1]);
    char ready = 0;
    ssize_t got = read(fds[0], &ready, 1);
    close(fds[0]);
    if (got == 1) {
        std::uniform_int_distribution<int> pause(0, maxPauseMicros);
        usleep(static_cast<useconds_t>(pause(rng)));
    }
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    if (got != 1) {
        error = "the child died before its first save";
        return false;
    }
    if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) {
        error = "the child ended by itself (status " + std::to_string(status) + ")";
        return false;
    }
    return true;
}

} // namespace testsupport
