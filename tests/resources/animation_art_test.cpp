// What the animations show, measured on the generated sheets: the coin's spin
// never shows the same picture twice, and a hero lying after a knock-down
// keeps everything (hair, headband tails, ponytail) on or above the floor.
#include "frame_pixels.h"
#include "support/HeadlessEngine.h"

#include <gtest/gtest.h>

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

} // namespace
