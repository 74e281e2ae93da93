// The art generator itself: a second run writes the very same bytes as the
// build's run (one thread instead of several), a run limited to a few names
// writes just those, hand-made files in an override folder take the place of
// generated ones, and a bad command line fails with a non-zero status.
#include "support/HeadlessEngine.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

std::string generatorPath() {
    if (const char* env = std::getenv("BT_RESGEN")) return env;
#ifdef BT_RESGEN_EXE
    return BT_RESGEN_EXE;
#else
    return {};
#endif
}

// The hand-made art the build passes to the generator; empty when none.
std::string buildOverrides() {
#ifdef BT_RESGEN_OVERRIDE_DIR
    if (std::filesystem::is_directory(BT_RESGEN_OVERRIDE_DIR))
        return " --override \"" BT_RESGEN_OVERRIDE_DIR "\"";
#endif
    return {};
}

std::vector<char> readBytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeText(const std::filesystem::path& p, const std::string& text) {
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}

class ArtGenerator : public ::testing::Test {
  protected:
    void SetUp() override {
        exe_ = generatorPath();
        ASSERT_FALSE(exe_.empty()) << "set BT_RESGEN to the resgen program";
        ASSERT_TRUE(std::filesystem::exists(exe_)) << exe_;
        out_ = std::filesystem::temp_directory_path() /
               ("resgen-test-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(out_);
    }
    void TearDown() override { std::filesystem::remove_all(out_); }

    int run(const std::string& arguments) const {
        std::string command = "\"" + exe_ + "\" " + arguments + " > /dev/null 2>&1";
        int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::string exe_;           // the generator program
    std::filesystem::path out_; // where this test lets it write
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
        std::vector<char> first = readBytes(built / file), second = readBytes(out_ / file);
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
        const std::vector<char> bytes = readBytes(res / file);
        EXPECT_EQ(std::string(bytes.begin(), bytes.end()), text) << file;
    }
    const std::filesystem::path built = testsupport::resourceDir();
    for (const char* file : {"finger_go.png", "btn_to_right.png"}) {
        std::vector<char> generated = readBytes(res / file);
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
    };
    for (const Case& c : cases) {
        std::string arguments = c.arguments;
        if (auto at = arguments.find("OUT"); at != std::string::npos)
            arguments.replace(at, 3, "\"" + out_.string() + "\"");
        EXPECT_EQ(run(arguments), c.status) << "resgen " << c.arguments;
    }
}

} // namespace
