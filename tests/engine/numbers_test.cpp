// Numbers as text: what the game writes (touch places, seeds, frames,
// stored values) reads back exactly, floats are written as their shortest
// text, and malformed or out-of-range text is refused.
#include "engine/base/Numbers.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cstdint>
#include <cstring>
#include <string>

namespace {

using engine::formatFloat;
using engine::parseFloat;
using engine::parseWhole;

template <class Real> bool sameBits(Real a, Real b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

TEST(Numbers, FloatsAreWrittenShortestAndReadBackExactly) {
    struct Case {
        float value;
        const char* text; // the shortest text that reads back to it
    };
    const Case cases[] = {
        {76.7999954f, "76.799995"},  // a touch place in design units
        {336.0f, "336"},             // a whole one
        {-12.5f, "-12.5"},           // off the screen's left edge
        {-0.0f, "-0"},               // keeps its sign
        {0.1f, "0.1"},               // not 0.100000001
        {959.99994f, "959.99994"},   // just inside a 960 wide screen
        {0.0001f, "1e-04"},          // shorter with an exponent
        {100000.0f, "1e+05"},        // likewise
        {123456792.0f, "123456792"}, // a whole number: its exact digits
        {1e-45f, "1e-45"},           // the smallest float
        {FLT_MIN, "1.1754944e-38"},
        {FLT_MAX, "3.4028235e+38"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(formatFloat(c.value), c.text);
        float back = 0;
        ASSERT_TRUE(parseFloat(c.text, back));
        EXPECT_TRUE(sameBits(back, c.value)) << back;
    }
}

TEST(Numbers, DoublesAreWrittenShortestAndReadBackExactly) {
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[] = {
        {0.1, "0.1"},       {1.0 / 3, "0.3333333333333333"},
        {-2.5, "-2.5"},     {4294967295.0, "4294967295"},
        {5e-324, "5e-324"}, {DBL_MAX, "1.7976931348623157e+308"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(formatFloat(c.value), c.text);
        double back = 0;
        ASSERT_TRUE(parseFloat(c.text, back));
        EXPECT_TRUE(sameBits(back, c.value)) << back;
    }
}

TEST(Numbers, FloatTextOfOtherWritersIsReadToTheNearestFloat) {
    struct Case {
        const char* text;
        float value;
    };
    const Case cases[] = {
        {"76.7999954", 76.7999954f}, // nine digits, as older replays hold
        {"336.0", 336.0f},           {".5", 0.5f},  {"5.", 5.0f},     {"1E3", 1000.0f},
        {"2.5e-5", 2.5e-5f},         {"-0", -0.0f}, {"0e-999", 0.0f}, {"1.5e+2", 150.0f},
        {"000012", 12.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        float back = -1;
        ASSERT_TRUE(parseFloat(c.text, back));
        EXPECT_TRUE(sameBits(back, c.value)) << back;
    }
}

TEST(Numbers, MalformedOrUnfitFloatTextIsRefused) {
    const char* refused[] = {
        "",      " 1",   "1 ",  "+1",  "1.2.3", "1e",  "e5",  "-",    ".",
        "1,5",   "0x10", "nan", "inf", "-inf",  "1e+", "--1", "1e5x", "3.5e38", // beyond the largest float
        "1e-50",                                                                // lost to zero
    };
    for (const char* text : refused) {
        SCOPED_TRACE(text);
        float f = 7;
        EXPECT_FALSE(parseFloat(text, f));
        EXPECT_EQ(f, 7) << "a refused text changed the number";
    }
    double d = 7;
    EXPECT_FALSE(parseFloat("1e400", d));
    EXPECT_FALSE(parseFloat("nan", d));
    EXPECT_EQ(d, 7);
}

TEST(Numbers, WholeNumbersAreTheWholeTextAndFitTheirType) {
    std::uint32_t u = 0;
    EXPECT_TRUE(parseWhole("4294967295", u));
    EXPECT_EQ(u, 4294967295u);
    int i = 0;
    EXPECT_TRUE(parseWhole("-2147483648", i));
    EXPECT_EQ(i, INT32_MIN);
    long long big = 0;
    EXPECT_TRUE(parseWhole("9223372036854775807", big));
    EXPECT_EQ(big, INT64_MAX);

    struct Refused {
        const char* text;
        const char* why;
    };
    const Refused unsignedRefused[] = {
        {"4294968256", "beyond 32 bits"}, {"-1", "negative"},  {"", "empty"},      {"+1", "a plus sign"},
        {" 1", "a space before"},         {"12a", "trailing"}, {"1.0", "a point"}, {"0x1", "hexadecimal"},
    };
    for (const Refused& r : unsignedRefused) {
        SCOPED_TRACE(r.why);
        std::uint32_t v = 5;
        EXPECT_FALSE(parseWhole(r.text, v));
        EXPECT_EQ(v, 5u);
    }
    int v = 5;
    EXPECT_FALSE(parseWhole("2147483648", v));
    EXPECT_FALSE(parseWhole("-2147483649", v));
    EXPECT_FALSE(parseWhole("1 ", v));
    EXPECT_EQ(v, 5);
}

TEST(Numbers, WholeNumbersOutsideTheirRangeAreRefused) {
    struct Case {
        const char* text;
        int stage; // what is read; -5 (left as it was) when refused
    };
    const Case cases[] = {{"1", 1}, {"6", 6}, {"0", -5}, {"7", -5}, {"-1", -5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        int stage = -5;
        EXPECT_EQ(parseWhole(c.text, 1, 6, stage), c.stage != -5);
        EXPECT_EQ(stage, c.stage);
    }
}

} // namespace
