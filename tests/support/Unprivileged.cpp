// Unprivileged: fork, give up the superuser's powers, run, report by pipe.
#include "support/Unprivileged.h"

#include "engine/store/KeyValueStore.h"

#include <csignal>
#include <grp.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

namespace {

// A single write may take only part of the text, so `done` carries the offset into the next call;
// an empty text succeeds without writing.
bool writeAll(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

[[noreturn]] void runChild(const std::function<std::string()>& part, int reportFd) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (geteuid() == 0) {
        // Groups and group id go first, while the process is still root: after setuid it may no
        // longer change them.
        if (setgroups(0, nullptr) != 0 || setgid(kUnprivilegedUser) != 0 || setuid(kUnprivilegedUser) != 0 ||
            geteuid() == 0) {
            writeAll(reportFd, "!cannot become the unprivileged user");
            _exit(3);
        }
    }
    std::string report = part();
    // _exit runs no static destructors, so whatever store `part` opened is closed by hand here.
    engine::KeyValueStore::shared().close();
    // _exit: the parent's exit handlers (its temporary folder) are not this
    // child's to run.
    _exit(writeAll(reportFd, report) ? 0 : 4);
}

} // namespace

bool runUnprivileged(const std::function<std::string()>& part, std::string& report, std::string& error) {
    engine::KeyValueStore::shared().close();
    int fds[2];
    if (pipe(fds) != 0) {
        error = "no pipe";
        return false;
    }
    pid_t child = fork();
    if (child < 0) {
        error = "no fork";
        return false;
    }
    if (child == 0) {
        close(fds[0]);
        runChild(part, fds[1]);
    }
    // The parent must drop its own write end, or the read loop below would never see end of file.
    close(fds[1]);
    report.clear();
    char buffer[4096];
    // Drained before waitpid, because a child blocked on a full pipe could never exit.
    for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;)
        report.append(buffer, static_cast<size_t>(n));
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    // `status` is the raw wait value, so exit code 3 appears in the message as 768.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        error = "the child ended badly (status " + std::to_string(status) + "): " + report;
        return false;
    }
    return true;
}

} // namespace testsupport
