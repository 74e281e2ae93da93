// The sound generator itself: a second run makes the very same bytes as the
// build's run (with another number of threads), a run limited to one sound
// writes just that sound, a hand-made sound in an override folder takes the
// place of the synthesized one, and a bad command line fails with a non-zero
// status.
#include "decoded_sound.h"
#include "tools/soundgen/SoundCatalogue.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

// The generator program: from the build (BT_SOUNDGEN_EXE) or the environment.
std::string generatorPath() {
    if (const char* env = std::getenv("BT_SOUNDGEN")) return env;
#ifdef BT_SOUNDGEN_EXE
    return BT_SOUNDGEN_EXE;
#else
    return {};
#endif
}

// The hand-made sounds the build passes to the generator; empty when none.
std::string buildOverrides() {
#ifdef BT_SOUNDGEN_OVERRIDE_DIR
    if (std::filesystem::is_directory(BT_SOUNDGEN_OVERRIDE_DIR))
        return " --override \"" BT_SOUNDGEN_OVERRIDE_DIR "\"";
#endif
    return {};
}

// A fresh, empty temporary folder, removed at the end of the test.
class GeneratorRun : public ::testing::Test {
  protected:
    void SetUp() override {
        exe_ = generatorPath();
        ASSERT_FALSE(exe_.empty()) << "set BT_SOUNDGEN to the soundgen program";
        ASSERT_TRUE(std::filesystem::exists(exe_)) << exe_;
        out_ = std::filesystem::temp_directory_path() /
               ("soundgen-test-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(out_);
    }
    void TearDown() override { std::filesystem::remove_all(out_); }

    // Runs the generator with `arguments`; returns its exit status.
    int run(const std::string& arguments) const {
        std::string command = "\"" + exe_ + "\" " + arguments + " > /dev/null 2>&1";
        int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::string exe_;           // the generator program
    std::filesystem::path out_; // where this test lets it write
};

} // namespace

TEST_F(GeneratorRun, SecondRunWritesTheSameBytesAsTheBuildsRun) {
    std::filesystem::path built = soundtest::resourceFolder();
    ASSERT_FALSE(built.empty()) << "BT_RES_DIR is not set";
    ASSERT_EQ(run("\"" + out_.string() + "\" --jobs 2" + buildOverrides()), 0);
    std::vector<std::string_view> files{soundgen::kMainFontPath, soundgen::kFallbackFontPath,
                                        soundgen::kFontLicencePath};
    for (const soundgen::SoundEntry& e : soundgen::kSoundCatalogue)
        files.push_back(e.path);
    for (std::string_view file : files) {
        std::vector<std::uint8_t> first = soundtest::readBytes(built / file);
        std::vector<std::uint8_t> second = soundtest::readBytes(out_ / file);
        ASSERT_FALSE(first.empty()) << file;
        EXPECT_TRUE(first == second) << file << " differs between runs";
    }
}

TEST_F(GeneratorRun, OnlyWritesTheNamedSound) {
    ASSERT_EQ(run("\"" + out_.string() + "\" --only sound/btn_click.mp3"), 0);
    EXPECT_TRUE(std::filesystem::exists(out_ / "sound/btn_click.mp3"));
    EXPECT_FALSE(std::filesystem::exists(out_ / "sound/gamewin.mp3"));
    EXPECT_FALSE(std::filesystem::exists(out_ / soundgen::kMainFontPath));
}

TEST_F(GeneratorRun, OverrideSoundsReplaceSynthesizedOnes) {
    const std::filesystem::path hand = out_ / "hand", res = out_ / "res";
    const std::string recorded = "a click recorded by hand";
    std::filesystem::create_directories(hand / "sound");
    std::ofstream(hand / "sound/btn_click.mp3", std::ios::binary) << recorded;
    // Cannot be read: the synthesized sound is written instead.
    std::filesystem::create_symlink(hand / "sound/gone.mp3", hand / "sound/gamewin.mp3");
    ASSERT_EQ(run("\"" + res.string() +
                  "\" --only sound/btn_click.mp3 --only sound/gamewin.mp3 --override \"" + hand.string() +
                  "\"" + buildOverrides()),
              0);
    const std::vector<std::uint8_t> click = soundtest::readBytes(res / "sound/btn_click.mp3");
    EXPECT_EQ(std::string(click.begin(), click.end()), recorded);
    const std::vector<std::uint8_t> win = soundtest::readBytes(res / "sound/gamewin.mp3");
    ASSERT_FALSE(win.empty());
    EXPECT_TRUE(win == soundtest::readBytes(soundtest::resourceFolder() / "sound/gamewin.mp3"));
}

TEST_F(GeneratorRun, BadCommandLinesFail) {
    struct Case {
        const char* arguments; // what follows the program name
        int status;            // expected exit status
    };
    const Case cases[] = {
        {"", 2},                                   // no folder
        {"--jobs 0 OUT", 2},                       // no threads
        {"OUT --colour blue", 2},                  // unknown option
        {"OUT --only sound/no_such_sound.mp3", 1}, // names no sound of the game
        {"OUT --override", 2},                     // no override folder
    };
    for (const Case& c : cases) {
        std::string arguments = c.arguments;
        if (auto at = arguments.find("OUT"); at != std::string::npos) {
            arguments.replace(at, 3, "\"" + out_.string() + "\"");
        }
        EXPECT_EQ(run(arguments), c.status) << "soundgen " << c.arguments;
    }
}
