// Fonts: when the game's face, or its fallback face too, is missing from the
// resource folder, letters and digits still draw (a system font with Latin
// letters stands in), never as boxes.
#include "engine/base/FileUtils.h"
#include "engine/scene/Label.h"
#include "engine/text/FontCache.h"
#include "support/HeadlessEngine.h"
#include "support/LogLines.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

using namespace engine;
namespace fs = std::filesystem;

TEST(Fonts, WithoutTheGamesFaceLettersDrawFromASystemFontNotAsBoxes) {
    testsupport::startHeadlessEngine();
    struct Case {
        const char* what;  // case name
        bool keepFallback; // font/fallback.ttf is still in the resource folder
    };
    const Case cases[] = {{"face missing", true}, {"face and fallback missing", false}};
    int n = 0;
    testsupport::LogLines log;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::path res = fs::path(testsupport::tempDir()) / ("fontless-" + std::to_string(++n));
        fs::create_directories(res / "font");
        if (c.keepFallback)
            fs::copy_file(fs::path(testsupport::resourceDir()) / "font" / "fallback.ttf",
                          res / "font" / "fallback.ttf");
        FileUtils::shared().setSearchPaths({res.string()});
        FontCache::shared().clear();
        auto label = Label::createWithTTF("Brawl Tide 5000 coins!", "font/Impact.ttf", 30);
        EXPECT_EQ(label->missingGlyphCount(), 0);
        EXPECT_GT(label->getContentSize().width, 100);
    }
    // Said once: the face is missing, and what stands in for it.
    EXPECT_EQ(log.count("font/Impact.ttf"), 2) << log.all();
    FileUtils::shared().setSearchPaths({testsupport::resourceDir()});
    FontCache::shared().clear();
}
