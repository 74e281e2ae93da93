// program_kit: runs the game program itself for the scripted-player tests,
// with its arguments as given (no shell) and a log file of its own, standard
// output and error caught in files, and an extra environment variable or two; or starts it and lets the
// test kill it. Also reads summary lines and the save file a run left.
#pragma once

#include "engine/store/KeyValueStore.h"
#include "support/HeadlessEngine.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <map>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace programkit {

struct ProgramRun {
    int status = -1;     // exit status; -1 when the program did not exit by itself
    bool killed = false; // it died of SIGKILL
    std::string out;     // standard output
    std::string err;     // standard error (warnings and errors)
    std::string log;     // the log file: every line, time-stamped
};

inline std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A file name of this test program's temporary folder, new for each call.
inline std::string freshPath(const std::string& stem) {
    static int counter = 0;
    return testsupport::tempDir() + "/" + stem + "-" + std::to_string(++counter);
}

// A started program: its process and where its output goes.
struct Started {
    pid_t pid = -1;
    std::string outFile, errFile, logFile;
};

// Starts the program with `arguments`, `extraEnv` added to the environment,
// in the folder `folder` (this program's own when empty).
inline Started start(const std::vector<std::string>& arguments, const std::vector<std::string>& extraEnv = {},
                     const std::string& folder = "") {
    Started s;
    s.outFile = freshPath("out");
    s.errFile = freshPath("err");
    s.logFile = freshPath("log");
    std::vector<std::string> args = {BT_GAME_PROGRAM, "--log-file", s.logFile};
    args.insert(args.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        env.emplace_back(*e);
    env.insert(env.end(), extraEnv.begin(), extraEnv.end());
    std::vector<char*> envp;
    for (auto& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, s.outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, s.errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (!folder.empty()) posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    if (posix_spawn(&s.pid, BT_GAME_PROGRAM, &actions, nullptr, argv.data(), envp.data()) != 0) s.pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return s;
}

// Waits for a started program (killing it first when `kill` is set).
inline ProgramRun finish(const Started& s, bool kill = false) {
    ProgramRun r;
    if (s.pid <= 0) return r;
    if (kill) ::kill(s.pid, SIGKILL);
    int status = 0;
    waitpid(s.pid, &status, 0);
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    r.out = readAll(s.outFile);
    r.err = readAll(s.errFile);
    r.log = readAll(s.logFile);
    return r;
}

inline ProgramRun run(const std::vector<std::string>& arguments,
                      const std::vector<std::string>& extraEnv = {}, const std::string& folder = "") {
    return finish(start(arguments, extraEnv, folder));
}

// The lines of `text` that begin with `prefix`.
inline std::vector<std::string> linesStartingWith(const std::string& text, const std::string& prefix) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(prefix, 0) == 0) lines.push_back(line);
    return lines;
}

// The "key=value" fields of a summary line.
inline std::map<std::string, std::string> fields(const std::string& line) {
    std::map<std::string, std::string> out;
    std::istringstream in(line);
    std::string word;
    while (in >> word) {
        const auto eq = word.find('=');
        if (eq != std::string::npos) out[word.substr(0, eq)] = word.substr(eq + 1);
    }
    return out;
}

// A summary line without its frame rate, the one part two runs may differ in.
inline std::string withoutFrameRate(const std::string& line) {
    return line.substr(0, line.find(" fps="));
}

// The integers a save file holds under `keys` (-1 for a missing key), read
// as a new run would read them; `movedAside` tells whether the store found
// the file unreadable and moved it aside.
struct SaveRead {
    std::map<std::string, int> values;
    bool movedAside = false;
};
inline SaveRead readSave(const std::string& file, const std::vector<std::string>& keys) {
    SaveRead r;
    engine::KeyValueStore::setFilePath(file);
    for (const auto& key : keys)
        r.values[key] = engine::KeyValueStore::shared().getIntegerForKey(key.c_str(), -1);
    engine::KeyValueStore::setFilePath(testsupport::tempDir() + "/UserDefault.sqlite");
    r.movedAside = access((file + ".corrupt-1").c_str(), F_OK) == 0;
    return r;
}

} // namespace programkit
