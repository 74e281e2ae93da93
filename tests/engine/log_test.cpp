// Log: values quoted in log lines stay short, cut at whole characters, with
// line breaks and control bytes written out; lines reach the log file in the
// order they were logged, a warning at once with everything before it.
#include "engine/base/Log.h"
#include "support/HeadlessEngine.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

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

// The debug lines of a frame wait and go out together; nothing is lost or
// put out of order, and a warning (maybe the last line before a failure)
// goes out at once, after every line logged before it.
TEST(Log, LinesReachTheFileInOrderAndAWarningAtOnceWithAllBeforeIt) {
    const std::string path = testsupport::tempDir() + "/order.log";
    ASSERT_TRUE(engine::openLogFile(path));
    auto file = [&] {
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    };
    auto at = [&](const std::string& text, const std::string& part) { return text.find(part); };
    engine::logDebug("first %d", 1);
    engine::log("second %d", 2);
    engine::logWarning("third %d", 3);
    std::string now = file();
    ASSERT_NE(at(now, "debug first 1\n"), std::string::npos) << now;
    ASSERT_NE(at(now, "info  second 2\n"), std::string::npos) << now;
    ASSERT_NE(at(now, "warn  third 3\n"), std::string::npos) << now;
    EXPECT_LT(at(now, "first 1"), at(now, "second 2"));
    EXPECT_LT(at(now, "second 2"), at(now, "third 3"));

    // The end of a frame long after the last write puts out what waits.
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    engine::logDebug("fourth %d", 4);
    engine::flushLogAtFrameEnd();
    now = file();
    EXPECT_NE(at(now, "debug fourth 4\n"), std::string::npos) << now;
    // And flushLog always does.
    engine::logDebug("fifth %d", 5);
    engine::flushLog();
    now = file();
    EXPECT_NE(at(now, "debug fifth 5\n"), std::string::npos) << now;
    EXPECT_LT(at(now, "third 3"), at(now, "fourth 4"));
    EXPECT_LT(at(now, "fourth 4"), at(now, "fifth 5"));
    engine::openLogFile("");
}
