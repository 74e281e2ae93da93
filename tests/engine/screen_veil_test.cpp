// The screen veil: whatever screen and wherever its node stands (moved and
// scaled with its parent), its rows lie edge to edge over exactly the area
// the game is drawn in, each a straight copy of its strip (a stretch is what
// the veil exists to avoid), so the screen shows one even shade: no line
// drawn twice, none left bare, nothing over a letterbox's bars.
#include "engine/director/Director.h"
#include "engine/scene/ScreenVeil.h"
#include "engine/scene/Sprite.h"
#include "support/HeadlessEngine.h"
#include "support/ScreenPixels.h"
#include "support/ScreenTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <vector>

using namespace engine;
using testsupport::screenPixels;

namespace {

class ScreenVeilTest : public testsupport::ScreenTest {};

} // namespace

TEST_F(ScreenVeilTest, RowsCoverTheDrawnAreaEdgeToEdgeAsStraightCopies) {
    struct Case {
        int w, h; // screen pixels
    };
    // The design's own screen, a wide phone's, full HD (1.6875 pixels a
    // unit), a small window (under a pixel a unit), and two letterboxed ones.
    const Case cases[] = {{960, 640}, {2340, 1080}, {1920, 1080}, {700, 430}, {1000, 1000}, {3000, 600}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << " x " << c.h);
        testsupport::setScreenPixels(c.w, c.h);
        auto scene = testsupport::freshScene();
        auto holder = Node::create();
        holder->setPosition(123.4f, -57.8f);
        holder->setScale(0.77f);
        scene->addChild(holder);
        // White at 153: one layer shows 153 over the black screen, two 214.
        auto veil = ScreenVeil::create(Color3B{255, 255, 255}, 153);
        holder->addChild(veil);
        testsupport::stepFrames(1);

        View* view = Director::shared().getView();
        const Rect area = view->getDrawnArea();
        const DrawList& list = Director::shared().lastDrawList();
        ASSERT_FALSE(list.commands().empty());
        // Where the software renderer puts each row: whole pixels, cut (an
        // area a pixel wider than the screen begins a pixel off it).
        const int left = std::max(0, static_cast<int>(area.origin.x));
        int nextTop = std::max(0, static_cast<int>(area.origin.y));
        for (const DrawCommand& row : list.commands()) {
            const PixelRect source = DrawList::sourceInRendererCopy(row);
            EXPECT_EQ(static_cast<int>(row.target.w), source.w);
            EXPECT_EQ(static_cast<int>(row.target.h), source.h);
            EXPECT_EQ(static_cast<int>(row.target.x), left);
            EXPECT_GE(static_cast<int>(row.target.x) + source.w, area.origin.x + area.size.width);
            EXPECT_EQ(static_cast<int>(row.target.y), nextTop);
            EXPECT_EQ(row.alpha, 153);
            nextTop = static_cast<int>(row.target.y) + source.h;
        }
        EXPECT_GE(nextTop, area.origin.y + area.size.height);

        // What shows: one shade inside the area (whole pixels, as the
        // letterbox's clip takes it), the bars bare.
        const auto pixels = screenPixels();
        const long x0 = std::lround(area.origin.x), x1 = x0 + std::lround(area.size.width);
        const long y0 = std::lround(area.origin.y), y1 = y0 + std::lround(area.size.height);
        std::map<int, int> insideShades, outsideShades;
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x) {
                const int red = pixels[(static_cast<std::size_t>(y) * c.w + x) * 4];
                const bool inside = x >= x0 && x < x1 && y >= y0 && y < y1;
                ++(inside ? insideShades : outsideShades)[red];
            }
        ASSERT_EQ(insideShades.size(), 1u);
        EXPECT_NEAR(insideShades.begin()->first, 153, 1);
        if (!outsideShades.empty()) {
            EXPECT_EQ(outsideShades.size(), 1u);
            EXPECT_EQ(outsideShades.begin()->first, 0);
        }
    }
}

TEST_F(ScreenVeilTest, FollowsTheOpacityOfWhatHoldsItAndDrawsNothingWhenClear) {
    testsupport::setScreenPixels(960, 640);
    auto scene = testsupport::freshScene();
    auto holder = Sprite::create();
    scene->addChild(holder);
    auto veil = ScreenVeil::create(Color3B{10, 20, 30}, 200);
    holder->addChild(veil);
    for (const auto& [opacity, drawnAlpha] :
         std::vector<std::pair<int, int>>{{255, 200}, {128, 100}, {0, 0}}) {
        SCOPED_TRACE(opacity);
        holder->setOpacity(static_cast<std::uint8_t>(opacity));
        testsupport::stepFrames(1);
        const auto& commands = Director::shared().lastDrawList().commands();
        if (drawnAlpha == 0) {
            EXPECT_TRUE(commands.empty());
            continue;
        }
        ASSERT_FALSE(commands.empty());
        for (const DrawCommand& row : commands)
            EXPECT_EQ(row.alpha, drawnAlpha);
    }
}
