// SheetPages: reading a generated sprite sheet whole, for the resource tests:
// the frames of its first page and of every further page it names, each with
// its page's resolution factor, straight from the property lists (texture
// pixels). Depends on the engine's atlas reader and GoogleTest.
#pragma once

#include "engine/render/AtlasPlist.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace resourcetest {

inline std::string readText(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// One frame of a sheet as its page's property list gives it.
struct PageFrame {
    engine::AtlasFrameEntry entry; // texture pixels
    float factor;                  // its page's resolution factor, pixels per design unit
    std::string page;              // its page's property list, relative to the folder
};

// Every frame of the sheet `plist` (relative to `folder`), from its first page
// and the pages it names; a page that cannot be read fails the test.
inline std::vector<PageFrame> readSheet(const std::filesystem::path& folder, const std::string& plist) {
    std::vector<PageFrame> frames;
    std::vector<std::string> pages = {plist};
    for (size_t i = 0; i < pages.size(); ++i) {
        engine::AtlasDescription atlas;
        std::string error;
        EXPECT_TRUE(engine::parseAtlasPlist(readText(folder / pages[i]), atlas, error))
            << pages[i] << ": " << error;
        for (const engine::AtlasFrameEntry& f : atlas.frames)
            frames.push_back({f, atlas.resolutionFactor, pages[i]});
        if (i == 0)
            for (const std::string& page : atlas.pages)
                pages.push_back((std::filesystem::path(plist).parent_path() / page).string());
    }
    return frames;
}

// Where the trimmed picture lies in its original frame, from the offset (y up).
struct Margins {
    float left, top, right, bottom; // clear pixels on each side
};
inline Margins marginsOf(const engine::AtlasFrameEntry& f) {
    const float w = f.rect.size.width, h = f.rect.size.height;
    const float x = (f.sourceSize.width - w) / 2 + f.offset.x;
    const float y = (f.sourceSize.height - h) / 2 - f.offset.y;
    return {x, y, f.sourceSize.width - x - w, f.sourceSize.height - y - h};
}

} // namespace resourcetest
