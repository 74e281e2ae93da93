// What the animations show, measured on the generated sheets: the coin's spin
// never shows the same picture twice, a hero lying after a knock-down keeps
// everything (hair, headband tails, ponytail) on or above the floor, and the
// soldier's first spear attack winds up, strikes and follows through; the
// light of Taluve's specials is whole in its frames (nothing cut square by a
// frame's edge) and shows on every frame of a blow.
#include "figure_shape.h"
#include "frame_pixels.h"
#include "support/HeadlessEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using arttest::FramePicture;

TEST(AnimationArt, CoinSpinShowsEveryPictureOnce) {
    const std::string res = testsupport::resourceDir();
    std::vector<FramePicture> frames;
    for (int n = 1; n <= 12; ++n) {
        char name[32];
        std::snprintf(name, sizeof name, n < 10 ? "gold_0%d.png" : "gold_%d.png", n);
        std::optional<FramePicture> f = arttest::untrimmedFrame(res, "gold.plist", name);
        ASSERT_TRUE(f.has_value()) << name;
        frames.push_back(*f);
    }
    // Two frames as alike as the two halves of a turn would differ by a few
    // levels only; every pair must differ by more than that.
    for (std::size_t i = 0; i < frames.size(); ++i)
        for (std::size_t j = i + 1; j < frames.size(); ++j)
            EXPECT_GT(arttest::meanDifference(frames[i], frames[j]), 2.0)
                << "gold_" << i + 1 << " and gold_" << j + 1 << " look the same";
}

TEST(AnimationArt, LyingHeroesStayAboveTheFloor) {
    // Sheet, the last knock-down frame, and the floor: 33 design units below
    // the frame's centre (times the sheet's factor in its pixels).
    struct Lying {
        const char* plist; // hero sheet
        const char* frame; // the frame he lies in
    };
    const Lying rows[] = {{"role1/Taluve.plist", "Taluve_KnockDown_06.png"},
                          {"role2/Yul.plist", "Yul_KnockDown_006.png"},
                          {"role3/Durno.plist", "Durno_KnockDown_07.png"}};
    for (const Lying& row : rows) {
        std::optional<FramePicture> f =
            arttest::untrimmedFrame(testsupport::resourceDir(), row.plist, row.frame);
        ASSERT_TRUE(f.has_value()) << row.frame;
        const int floor = f->height / 2 + static_cast<int>(33 * f->factor);
        int below = 0;
        // Grace under the floor for the outline's half width and its smoothing: a
        // little under three design units.
        for (int y = floor + static_cast<int>(3 * f->factor); y < f->height; ++y)
            for (int x = 0; x < f->width; ++x)
                if (f->alphaAt(x, y) > 128) ++below;
        EXPECT_EQ(below, 0) << row.frame << ": pixels below the floor";
    }
}

TEST(AnimationArt, SoldiersFirstAttackWindsUpStrikesAndFollowsThrough) {
    // Frames 1..3 of Yul's first normal attack, his foot point at (88, 105) in
    // the 176 x 144 frame. The spear point (his foremost pixel) is drawn back in
    // the wind-up, thrown far forward in the strike and kept there as his
    // weight carries on forward in the follow-through.
    const std::vector<std::optional<FramePicture>> frames =
        arttest::untrimmedFrames(testsupport::resourceDir(), "role2/Yul.plist",
                                 {"Yul_NAttack_001.png", "Yul_NAttack_002.png", "Yul_NAttack_003.png"});
    std::vector<arttest::FigureShape> shape;
    for (const std::optional<FramePicture>& f : frames) {
        ASSERT_TRUE(f.has_value());
        shape.push_back(arttest::measureFigure(*f, 88, 105));
    }
    const arttest::FigureShape &windUp = shape[0], &strike = shape[1], &follow = shape[2];
    EXPECT_GE(strike.front - windUp.front, 12) << "the strike reaches no further than the wind-up";
    EXPECT_GE(follow.front, strike.front - 4) << "the follow-through pulls the spear back";
    // His body (the centre of the picture, spear and all) moves forward frame by frame.
    EXPECT_GE(strike.centreX - windUp.centreX, 4);
    EXPECT_GE(follow.centreX - strike.centreX, 1);
    // The spear stays inside the frame, butt and point.
    for (const arttest::FigureShape& f : shape) {
        EXPECT_GT(f.back, -88 + 1);
        EXPECT_LT(f.front, 88 - 1);
    }
}

TEST(AnimationArt, TaluvesSpecialLightIsWholeInItsFrames) {
    struct Run {
        const char* prefix;
        int frames;
    };
    const Run runs[] = {
        {"taluve_show1_", 18}, {"taluve_show2_", 8}, {"taluve_show3_", 14}, {"taluve_show4_", 43}};
    for (const Run& run : runs) {
        std::vector<std::string> names;
        for (int n = 1; n <= run.frames; ++n) {
            char name[32];
            std::snprintf(name, sizeof name, n < 10 ? "%s0%d.png" : "%s%d.png", run.prefix, n);
            names.push_back(name);
        }
        const auto frames =
            arttest::untrimmedFrames(testsupport::resourceDir(), "role1/taluve_show.plist", names);
        int lit = 0;
        for (std::size_t i = 0; i < frames.size(); ++i) {
            SCOPED_TRACE(names[i]);
            ASSERT_TRUE(frames[i].has_value());
            const FramePicture& f = *frames[i];
            // Its edge stays clear: a glow or beam reaching it would show a straight cut.
            int edge = 0, shown = 0;
            for (int x = 0; x < f.width; ++x)
                edge = std::max({edge, int{f.alphaAt(x, 0)}, int{f.alphaAt(x, f.height - 1)}});
            for (int y = 0; y < f.height; ++y)
                edge = std::max({edge, int{f.alphaAt(0, y)}, int{f.alphaAt(f.width - 1, y)}});
            for (int y = 0; y < f.height; y += 4)
                for (int x = 0; x < f.width; x += 4)
                    shown += f.alphaAt(x, y) > 128;
            EXPECT_LE(edge, 8);
            lit += shown > 0;
        }
        // Light on most of its frames (a flurry's first frame, a fading tail may be empty).
        EXPECT_GE(lit, run.frames * 2 / 3) << run.prefix;
    }
}

} // namespace
