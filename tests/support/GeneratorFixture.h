// GeneratorFixture: a test fixture for the resource generators (resgen,
// soundgen). It finds the generator program, gives each test a fresh, empty
// temporary folder (removed afterwards), runs the program with a command line
// and returns its exit status, and names the hand-made files the build passes
// to the generator. Depends on GoogleTest and the standard library.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

// " --override "<folder>"" for the hand-made files the build passes to the
// generator; empty when `folder` is not a folder.
inline std::string overrideArgument(const std::filesystem::path& folder) {
    if (folder.empty() || !std::filesystem::is_directory(folder)) return {};
    return " --override \"" + folder.string() + "\"";
}

// One generator as the build describes it to its tests.
struct GeneratorProgram {
    const char* envName;     // environment variable that may name the program instead
    const char* builtPath;   // the program the build made ("" when unknown)
    const char* overrideDir; // the hand-made files the build passes it ("" when none)
    const char* tag;         // its name, for messages and folder names ("resgen")
};

class GeneratorFixture : public ::testing::Test {
  protected:
    // Finds the program (its environment variable, else the built one) and
    // prepares the folder "<tag>-test-<pid>-<test name>" under the temporary
    // folder. Fails the test when there is no program.
    void startGenerator(const GeneratorProgram& program) {
        const char* env = std::getenv(program.envName);
        exe_ = env ? env : program.builtPath;
        buildOverrides_ = overrideArgument(program.overrideDir);
        ASSERT_FALSE(exe_.empty()) << "set " << program.envName << " to the " << program.tag << " program";
        ASSERT_TRUE(std::filesystem::exists(exe_)) << exe_;
        out_ = std::filesystem::temp_directory_path() /
               (std::string(program.tag) + "-test-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(out_);
    }
    void TearDown() override {
        if (!out_.empty()) std::filesystem::remove_all(out_);
    }

    // Runs the generator with `arguments` (its output discarded); returns its
    // exit status, or -1 when it did not exit normally.
    int run(const std::string& arguments) const {
        std::string command = "\"" + exe_ + "\" " + arguments + " > /dev/null 2>&1";
        int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // `arguments` with "OUT" (if present) replaced by the quoted test folder.
    std::string withOut(std::string arguments) const {
        if (auto at = arguments.find("OUT"); at != std::string::npos)
            arguments.replace(at, 3, "\"" + out_.string() + "\"");
        return arguments;
    }

    // The build's own --override option (empty when it passes none), so that a
    // run meant to match the build's output sees the same hand-made files.
    const std::string& buildOverrides() const { return buildOverrides_; }

    std::string exe_;            // the generator program
    std::string buildOverrides_; // " --override "<folder>"" or empty
    std::filesystem::path out_;  // where this test lets it write
};

} // namespace testsupport
