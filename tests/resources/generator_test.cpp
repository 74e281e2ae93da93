// The art generator itself: a second run writes the very same bytes as the
// build's run (one thread instead of several), a run limited to a few names
// writes just those, hand-made files in an override folder take the place of
// generated ones, and a bad command line fails with a non-zero status.
#include "support/FileBytes.h"
#include "support/GeneratorFixture.h"
#include "support/HeadlessEngine.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace {

using testsupport::readBytes;
using testsupport::writeText;

#ifdef BT_RESGEN_EXE
constexpr testsupport::GeneratorProgram kResgen{"BT_RESGEN", BT_RESGEN_EXE, BT_RESGEN_OVERRIDE_DIR, "resgen"};
#else
constexpr testsupport::GeneratorProgram kResgen{"BT_RESGEN", "", "", "resgen"};
#endif

class ArtGenerator : public testsupport::GeneratorFixture {
  protected:
    void SetUp() override { startGenerator(kResgen); }
};

TEST_F(ArtGenerator, SecondRunWritesTheSameBytesAndOnlyWhatWasNamed) {
    // A hero, an enemy, an effect sheet, a JPEG battlefield and a panel.
    ASSERT_EQ(run("\"" + out_.string() +
                  "\" --jobs 1 --only role2/Yul mon9/mskill_9_1 AttackHit battlescene2.jpg "
                  "choose_level_little_bg.png" +
                  buildOverrides()),
              0);
    const std::filesystem::path built = testsupport::resourceDir();
    for (const char* file :
         {"role2/Yul.plist", "role2/Yul.png", "mon9/mskill_9_1.plist", "mon9/mskill_9_1.png",
          "AttackHit.plist", "AttackHit.png", "battlescene2.jpg", "choose_level_little_bg.png"}) {
        std::vector<std::uint8_t> first = readBytes(built / file), second = readBytes(out_ / file);
        ASSERT_FALSE(first.empty()) << file;
        EXPECT_TRUE(first == second) << file << " differs between runs";
    }
    EXPECT_FALSE(std::filesystem::exists(out_ / "role1/Taluve.png"));
    EXPECT_FALSE(std::filesystem::exists(out_ / "firstbg.jpg"));
}

TEST_F(ArtGenerator, OverrideFilesReplaceGeneratedOnes) {
    const std::filesystem::path hand = out_ / "hand", res = out_ / "res";
    // A picture and a whole sheet by hand; the bytes need not be real art.
    const std::vector<std::pair<std::string, std::string>> replaced = {
        {"btn_to_left.png", "hand-drawn arrow"},
        {"chijinbi.plist", "<plist>coin frames</plist>"},
        {"chijinbi.png", "hand-drawn coin"},
    };
    for (const auto& [file, text] : replaced)
        writeText(hand / file, text);
    writeText(hand / "README.txt", "notes, not art");
    writeText(hand / "no_such_picture.png", "misspelt");
    // A replacement that cannot be read: the generated picture is kept.
    std::filesystem::create_symlink(hand / "gone.png", hand / "finger_go.png");
    ASSERT_EQ(run("\"" + res.string() +
                  "\" --jobs 1 --only btn_to_left.png chijinbi finger_go.png btn_to_right.png " +
                  "--override \"" + hand.string() + "\"" + buildOverrides()),
              0);
    for (const auto& [file, text] : replaced) {
        EXPECT_EQ(testsupport::readText(res / file), text) << file;
    }
    const std::filesystem::path built = testsupport::resourceDir();
    for (const char* file : {"finger_go.png", "btn_to_right.png"}) {
        std::vector<std::uint8_t> generated = readBytes(res / file);
        ASSERT_FALSE(generated.empty()) << file;
        EXPECT_TRUE(generated == readBytes(built / file)) << file << " is not the generated picture";
    }
    EXPECT_FALSE(std::filesystem::exists(res / "README.txt"));
    EXPECT_FALSE(std::filesystem::exists(res / "no_such_picture.png"));
    EXPECT_FALSE(std::filesystem::exists(res / "chijinbi.png.part"));

    // A missing override folder is logged and everything is generated.
    ASSERT_EQ(run("\"" + res.string() + "\" --jobs 1 --only btn_to_left.png --override \"" +
                  (out_ / "absent").string() + "\""),
              0);
    EXPECT_TRUE(readBytes(res / "btn_to_left.png") == readBytes(built / "btn_to_left.png"));
}

TEST_F(ArtGenerator, BadCommandLinesFail) {
    struct Case {
        const char* arguments; // what follows the program name
        int status;            // expected exit status
    };
    const Case cases[] = {
        {"", 2},                               // no folder
        {"--jobs 0 OUT", 2},                   // no threads
        {"OUT --colour blue", 2},              // unknown option
        {"OUT --only no_such_picture.png", 1}, // names nothing of the game
        {"OUT --override", 2},                 // no override folder
        {"OUT --only", 2},                     // names nothing to make
        {"OUT --contact-sheets", 2},           // no review folder
    };
    for (const Case& c : cases) {
        EXPECT_EQ(run(withOut(c.arguments)), c.status) << "resgen " << c.arguments;
    }
}

} // namespace
