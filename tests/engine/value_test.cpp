// Engine values: the text form each kind of value takes in a stored list.
#include "engine/base/Value.h"

#include <gtest/gtest.h>

namespace {

using engine::Value;

TEST(ValueTest, EachKindOfValueHasItsTextForm) {
    struct Case {
        Value value;      // value converted
        const char* text; // its text form
    };
    const Case cases[] = {
        {Value(42), "42"},       {Value(-7), "-7"},           {Value(0.5f), "0.5"},
        {Value(2.0f), "2"},      {Value(-1.25f), "-1.25"},    {Value(true), "true"},
        {Value(false), "false"}, {Value("hero|1"), "hero|1"}, {Value(std::string()), ""},
        {Value(), ""},           {Value(nullptr), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.value.toString(), c.text);
    }
}

TEST(ValueTest, KindsAreTold) {
    EXPECT_TRUE(Value(1).isInt());
    EXPECT_TRUE(Value(1.0f).isFloat());
    EXPECT_TRUE(Value(true).isBool());
    EXPECT_TRUE(Value("1").isString());
    EXPECT_FALSE(Value(1) == Value("1"));
    EXPECT_TRUE(Value(3) == Value(3));
}

} // namespace
