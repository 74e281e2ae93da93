// The sound generator itself: a second run makes the very same bytes as the
// build's run (with another number of threads), a run limited to one sound
// writes just that sound, a hand-made sound in an override folder takes the
// place of the synthesized one, and a bad command line fails with a non-zero
// status.
#include "decoded_sound.h"
#include "support/FileBytes.h"
#include "support/GeneratorFixture.h"
#include "tools/soundgen/SoundCatalogue.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using testsupport::readBytes;

#ifdef BT_SOUNDGEN_EXE
constexpr testsupport::GeneratorProgram kSoundgen{"BT_SOUNDGEN", BT_SOUNDGEN_EXE, BT_SOUNDGEN_OVERRIDE_DIR,
                                                  "soundgen"};
#else
constexpr testsupport::GeneratorProgram kSoundgen{"BT_SOUNDGEN", "", "", "soundgen"};
#endif

class GeneratorRun : public testsupport::GeneratorFixture {
  protected:
    void SetUp() override { startGenerator(kSoundgen); }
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
        std::vector<std::uint8_t> first = readBytes(built / file);
        std::vector<std::uint8_t> second = readBytes(out_ / file);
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
    testsupport::writeText(hand / "sound/btn_click.mp3", recorded);
    // Cannot be read: the synthesized sound is written instead.
    std::filesystem::create_symlink(hand / "sound/gone.mp3", hand / "sound/gamewin.mp3");
    ASSERT_EQ(run("\"" + res.string() +
                  "\" --only sound/btn_click.mp3 --only sound/gamewin.mp3 --override \"" + hand.string() +
                  "\"" + buildOverrides()),
              0);
    EXPECT_EQ(testsupport::readText(res / "sound/btn_click.mp3"), recorded);
    const std::vector<std::uint8_t> win = readBytes(res / "sound/gamewin.mp3");
    ASSERT_FALSE(win.empty());
    EXPECT_TRUE(win == readBytes(soundtest::resourceFolder() / "sound/gamewin.mp3"));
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
        {"OUT --only", 2},                         // names nothing to make
    };
    for (const Case& c : cases) {
        EXPECT_EQ(run(withOut(c.arguments)), c.status) << "soundgen " << c.arguments;
    }
}
