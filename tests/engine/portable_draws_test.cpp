// The draws of a player program's own generator are the same numbers for the
// same seed with every C++ library (this suite runs on libstdc++ and, in the
// libcxx preset, on libc++): they are computed from the Mersenne twister's
// raw output, which the C++ standard fixes, and stay within their ranges.
#include "engine/base/Random.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>

namespace {

TEST(PortableDraws, TheSameSeedGivesTheSameNumbersAsTheTwistersFixedOutput) {
    // The first outputs of std::mt19937 from its default seed 5489 are fixed
    // by the standard; each draw below takes one of them.
    std::mt19937 raw(5489u);
    const std::uint32_t first = raw(), second = raw(), third = raw();
    ASSERT_EQ(first, 3499211612u);

    std::mt19937 g(5489u);
    EXPECT_DOUBLE_EQ(engine::drawUnit(g), (first >> 8) / 16777216.0);
    EXPECT_FLOAT_EQ(engine::drawBetween(g, 10.0f, 20.0f),
                    10.0f + 10.0f * static_cast<float>((second >> 8) / 16777216.0));
    EXPECT_EQ(engine::drawWhole(g, 3, 9), 3u + third % 7u);
}

TEST(PortableDraws, EveryDrawStaysInItsRangeAndReachesBothEndsOfAWholeRange) {
    struct Range {
        std::uint32_t low, high; // whole numbers drawn, both ends included
    };
    const Range ranges[] = {{0, 0}, {0, 2}, {1, 3}, {3, 90}, {0, 0xffffffffu}};
    std::mt19937 g(31u);
    for (const Range& r : ranges) {
        SCOPED_TRACE(testing::Message() << r.low << ".." << r.high);
        bool sawLow = false, sawHigh = false;
        for (int i = 0; i < 2000; ++i) {
            const std::uint32_t v = engine::drawWhole(g, r.low, r.high);
            ASSERT_GE(v, r.low);
            ASSERT_LE(v, r.high);
            sawLow = sawLow || v == r.low;
            sawHigh = sawHigh || v == r.high;
        }
        if (r.high - r.low < 100) {
            EXPECT_TRUE(sawLow && sawHigh);
        }
    }
    for (int i = 0; i < 2000; ++i) {
        const double u = engine::drawUnit(g);
        ASSERT_GE(u, 0.0);
        ASSERT_LT(u, 1.0);
        const float f = engine::drawBetween(g, -6.0f, 6.0f);
        ASSERT_GE(f, -6.0f);
        ASSERT_LE(f, 6.0f);
    }
}

} // namespace
