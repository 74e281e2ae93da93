// The art generator itself: a second run writes the very same bytes as the
// build's run (one thread instead of several), a run limited to a few names
// writes just those, hand-made files in an override folder take the place of
// generated ones, the art at another resolution factor has the same design
// sizes and places, a hand-made picture or sheet at factor 1 shows at its
// design size in a finer set, and a bad command line fails with a non-zero
// status.
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Sprite.h"
#include "resources/SheetPages.h"
#include "support/FileBytes.h"
#include "support/GeneratorFixture.h"
#include "support/HeadlessEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <map>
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

#ifndef BT_ART_FACTOR
#define BT_ART_FACTOR 2
#endif
// The resolution factor the build draws the art at, and another one.
constexpr int kBuildFactor = BT_ART_FACTOR;
constexpr int kOtherFactor = kBuildFactor == 1 ? 2 : 1;

std::string factorArgument(int factor) {
    return " --factor " + std::to_string(factor);
}

class ArtGenerator : public testsupport::GeneratorFixture {
  protected:
    void SetUp() override { startGenerator(kResgen); }
};

TEST_F(ArtGenerator, SecondRunWritesTheSameBytesAndOnlyWhatWasNamed) {
    // A hero, an enemy, an effect sheet, a JPEG battlefield and a panel.
    ASSERT_EQ(run("\"" + out_.string() +
                  "\" --jobs 1 --only role2/Yul mon9/mskill_9_1 AttackHit battlescene2.jpg "
                  "choose_level_little_bg.png" +
                  factorArgument(kBuildFactor) + buildOverrides()),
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
                  "--override \"" + hand.string() + "\"" + factorArgument(kBuildFactor) + buildOverrides()),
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
                  (out_ / "absent").string() + "\"" + factorArgument(kBuildFactor)),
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
        {"OUT --factor 0", 2},                 // no pixels
        {"OUT --factor 5", 2},                 // finer than any texture holds
        {"OUT --factor two", 2},               // not a number
        {"OUT --factor", 2},                   // no factor
    };
    for (const Case& c : cases) {
        EXPECT_EQ(run(withOut(c.arguments)), c.status) << "resgen " << c.arguments;
    }
}

// The frames of a sheet by name, from its pages.
std::map<std::string, resourcetest::PageFrame> framesByName(const std::filesystem::path& folder,
                                                            const std::string& plist) {
    std::map<std::string, resourcetest::PageFrame> byName;
    for (const resourcetest::PageFrame& f : resourcetest::readSheet(folder, plist))
        byName.emplace(f.entry.name, f);
    return byName;
}

// A picture's size in design units, as a sprite shows it (by full path).
engine::Size shownSize(const std::filesystem::path& picture) {
    return engine::Sprite::create(picture.string())->getContentSize();
}

TEST_F(ArtGenerator, AnotherFactorGivesTheSameDesignSizesAndPlaces) {
    testsupport::startHeadlessEngine();
    // A hero (on pages when fine), an enemy, an effect sheet and pictures of
    // both kinds, one shown as enlarged as the heroes.
    ASSERT_EQ(run("\"" + out_.string() +
                  "\" --jobs 2 --only role2/Yul mon1/mstand_1 AttackHit choose_level_little_bg.png "
                  "btn_to_left.png role_1.png battlescene2.jpg" +
                  factorArgument(kOtherFactor) + buildOverrides()),
              0);
    const std::filesystem::path built = testsupport::resourceDir();
    for (const char* picture :
         {"choose_level_little_bg.png", "btn_to_left.png", "role_1.png", "battlescene2.jpg"})
        EXPECT_EQ(shownSize(built / picture), shownSize(out_ / picture)) << picture;
    for (const char* sheet : {"role2/Yul.plist", "mon1/mstand_1.plist", "AttackHit.plist"}) {
        SCOPED_TRACE(sheet);
        const auto fine = framesByName(built, sheet), other = framesByName(out_, sheet);
        ASSERT_EQ(fine.size(), other.size());
        for (const auto& [name, a] : fine) {
            auto it = other.find(name);
            ASSERT_NE(it, other.end()) << name;
            const resourcetest::PageFrame& b = it->second;
            EXPECT_EQ(a.entry.sourceSize.width / a.factor, b.entry.sourceSize.width / b.factor) << name;
            EXPECT_EQ(a.entry.sourceSize.height / a.factor, b.entry.sourceSize.height / b.factor) << name;
            // The figure stands in the same place: its trimmed box agrees to two
            // pixels of the coarser set (one of edge softness, one the trim
            // widens by to keep the offset whole).
            const resourcetest::Margins ma = resourcetest::marginsOf(a.entry),
                                        mb = resourcetest::marginsOf(b.entry);
            const float slack = 2.0f / std::min(a.factor, b.factor);
            EXPECT_NEAR(ma.left / a.factor, mb.left / b.factor, slack) << name;
            EXPECT_NEAR(ma.top / a.factor, mb.top / b.factor, slack) << name;
            EXPECT_NEAR(ma.right / a.factor, mb.right / b.factor, slack) << name;
            EXPECT_NEAR(ma.bottom / a.factor, mb.bottom / b.factor, slack) << name;
        }
    }
}

TEST_F(ArtGenerator, AFactorOneHandMadeFileShowsAtItsDesignSize) {
    testsupport::startHeadlessEngine();
    const std::filesystem::path hand = out_ / "hand", res = out_ / "res";
    const std::string names = " --only btn_to_left.png role2/Yul mon1/mons101_attacka";
    // Hand-made art as any paint program or packer writes it: factor 1, unmarked, one page.
    ASSERT_EQ(run("\"" + hand.string() + "\" --jobs 2 --factor 1" + names), 0);
    ASSERT_FALSE(std::filesystem::exists(hand / "role2/Yul-2.plist"));
    // A finer run first, so the hand-made sheet replaces one on pages when the
    // build's heroes need them.
    ASSERT_EQ(run("\"" + res.string() + "\" --jobs 2" + factorArgument(kBuildFactor) + names), 0);
    ASSERT_EQ(run("\"" + res.string() + "\" --jobs 2" + factorArgument(kBuildFactor) + names +
                  " --override \"" + hand.string() + "\""),
              0);
    for (const char* file :
         {"btn_to_left.png", "role2/Yul.plist", "role2/Yul.png", "mon1/mons101_attacka.png"})
        EXPECT_TRUE(readBytes(res / file) == readBytes(hand / file)) << file << " is not the hand-made file";
    EXPECT_FALSE(std::filesystem::exists(res / "role2/Yul-2.plist"));
    EXPECT_FALSE(std::filesystem::exists(res / "role2/Yul-2.png"));

    // The game sees the hand-made files at the sizes of the built art.
    const std::filesystem::path built = testsupport::resourceDir();
    auto picture = engine::Sprite::create((res / "btn_to_left.png").string());
    EXPECT_EQ(picture->getTexture()->resolutionFactor(), 1);
    EXPECT_EQ(picture->getContentSize(), shownSize(built / "btn_to_left.png"));
    auto& cache = engine::SpriteFrameCache::shared();
    for (const char* sheet : {"role2/Yul.plist", "mon1/mons101_attacka.plist"}) {
        SCOPED_TRACE(sheet);
        std::map<std::string, std::pair<engine::Size, engine::Size>> sizes; // original, trimmed
        cache.clear();
        ASSERT_TRUE(cache.addSpriteFramesWithFile((built / sheet).string()));
        for (const auto& [name, f] : framesByName(built, sheet)) {
            auto frame = cache.findSpriteFrame(name);
            ASSERT_NE(frame, nullptr) << name;
            sizes[name] = {frame->getOriginalSize(), frame->getRect().size};
        }
        cache.clear();
        ASSERT_TRUE(cache.addSpriteFramesWithFile((res / sheet).string()));
        for (const auto& [name, size] : sizes) {
            auto frame = cache.findSpriteFrame(name);
            ASSERT_NE(frame, nullptr) << name;
            EXPECT_EQ(frame->getResolutionFactor(), 1) << name;
            EXPECT_EQ(frame->getOriginalSize(), size.first) << name;
            // The coarser trim is at most two of its pixels wider on each side.
            EXPECT_NEAR(frame->getRect().size.width, size.second.width, 4) << name;
            EXPECT_NEAR(frame->getRect().size.height, size.second.height, 4) << name;
        }
    }
    cache.clear();
}

} // namespace
