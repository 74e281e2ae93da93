// Log: values quoted in log lines stay short, cut at whole characters, with
// line breaks and control bytes written out.
#include "engine/base/Log.h"

#include <gtest/gtest.h>

#include <string>

using engine::quoteForLog;

TEST(Log, QuotedValuesAreCutToSixtyFourCharactersAndSayTheirLength) {
    struct Case {
        const char* what;   // case name
        std::string value;  // the value quoted
        std::string quoted; // how a log line shows it
    };
    const std::string e = "\xC3\xA9"; // "é", two bytes
    std::string sixtyFourE;
    for (int i = 0; i < 64; ++i)
        sixtyFourE += e;
    const Case cases[] = {
        {"empty", "", "\"\""},
        {"short", "12abc", "\"12abc\""},
        {"exactly the limit", std::string(64, 'a'), "\"" + std::string(64, 'a') + "\""},
        {"one past the limit", std::string(65, 'a'),
         "\"" + std::string(64, 'a') + "\xE2\x80\xA6\" (65 bytes)"},
        {"whole UTF-8 characters", sixtyFourE + e, "\"" + sixtyFourE + "\xE2\x80\xA6\" (130 bytes)"},
        {"line breaks and control bytes", "a\nb\tc\x01", "\"a\\nb\\tc\\x01\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(quoteForLog(c.value), c.quoted);
    }
}
