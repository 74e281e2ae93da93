// Sprite sheets: both property-list spellings, rotated and trimmed frames,
// cache identity, and bad input (missing or corrupt sheets, pictures, names).
#include "engine/base/FileUtils.h"
#include "engine/director/Director.h"
#include "engine/render/AtlasPlist.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Sprite.h"
#include "support/HeadlessEngine.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include <filesystem>
#include <fstream>

using namespace engine;

namespace {

std::string plistWith(const std::string& frames, const std::string& texture) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist "
           "version=\"1.0\"><dict><key>frames</key><dict>" +
           frames +
           "</dict><key>metadata</key><dict><key>format</key><integer>2</integer>"
           "<key>textureFileName</key><string>" +
           texture + "</string></dict></dict></plist>";
}

const std::string kFormat2 =
    "<key>up.png</key><dict><key>frame</key><string>{{0,0},{2,4}}</string><key>offset</key>"
    "<string>{0,0}</string><key>rotated</key><true/><key>sourceSize</key><string>{2,4}</string></dict>"
    "<key>trim.png</key><dict><key>frame</key><string>{{4,0},{3,2}}</string><key>offset</key>"
    "<string>{1.5,-2}</string><key>rotated</key><false/><key>sourceSize</key><string>{9,8}</string></dict>";

const std::string kFormat3 =
    "<key>three.png</key><dict><key>textureRect</key><string>{{1,1},{2,1}}</string><key>spriteOffset</key>"
    "<string>{-1,1}</string><key>textureRotated</key><false/><key>spriteSourceSize</key><string>{6,5}</"
    "string>"
    "</dict>";

void writeFile(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// An 8 × 2 texture. Columns 0-3: the 2 × 4 picture "up.png" stored turned 90°
// clockwise — upright it is red top-left, green top-right, blue below.
void writeTexture(const std::string& path) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 2, 32, SDL_PIXELFORMAT_RGBA32);
    auto px = static_cast<Uint32*>(s->pixels);
    Uint32 r = SDL_MapRGBA(s->format, 255, 0, 0, 255), g = SDL_MapRGBA(s->format, 0, 255, 0, 255),
           b = SDL_MapRGBA(s->format, 0, 0, 255, 255), w = SDL_MapRGBA(s->format, 255, 255, 255, 255);
    const Uint32 rows[2][8] = {{b, b, r, r, w, w, w, w}, {b, b, g, g, w, w, w, w}};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 8; ++x)
            px[y * s->pitch / 4 + x] = rows[y][x];
    IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
}

class SheetsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        testsupport::startHeadlessEngine();
        dir = testsupport::tempDir() + "/sheets";
        std::filesystem::create_directories(dir);
        writeTexture(dir + "/tiny.png");
        writeFile(dir + "/tiny.plist", plistWith(kFormat2 + kFormat3, "tiny.png"));
        writeFile(dir + "/broken.plist", "<plist><dict><key>frames</key><dict><key>x.png");
        writeFile(dir + "/broken.png", "not a picture at all");
        auto& paths = FileUtils::shared();
        if (std::find(paths.searchPaths().begin(), paths.searchPaths().end(), dir) ==
            paths.searchPaths().end())
            paths.addSearchPath(dir);
    }
    std::string dir;
};

SDL_Color pixelAt(int x, int y) {
    SDL_Renderer* r = Director::shared().getOpenGLView()->renderer();
    Uint32 p = 0;
    SDL_Rect one{x, y, 1, 1};
    SDL_RenderReadPixels(r, &one, SDL_PIXELFORMAT_RGBA32, &p, 4);
    SDL_Color c;
    SDL_GetRGBA(p, SDL_AllocFormat(SDL_PIXELFORMAT_RGBA32), &c.r, &c.g, &c.b, &c.a);
    return c;
}

} // namespace

TEST_F(SheetsTest, BothSpellingsGiveRectanglesOffsetsRotationAndOriginalSizes) {
    std::string xml;
    ASSERT_TRUE(FileUtils::shared().readFile("tiny.plist", xml));
    AtlasDescription atlas;
    std::string error;
    ASSERT_TRUE(parseAtlasPlist(xml, atlas, error)) << error;
    EXPECT_EQ(atlas.textureFileName, "tiny.png");
    ASSERT_EQ(atlas.frames.size(), 3u);
    EXPECT_TRUE(atlas.frames[0].rotated);
    EXPECT_EQ(atlas.frames[1].rect, Rect(4, 0, 3, 2));
    EXPECT_EQ(atlas.frames[1].offset, Vec2(1.5f, -2));
    EXPECT_EQ(atlas.frames[1].sourceSize, Size(9, 8));
    EXPECT_EQ(atlas.frames[2].name, "three.png");
    EXPECT_EQ(atlas.frames[2].rect, Rect(1, 1, 2, 1));
    EXPECT_EQ(atlas.frames[2].offset, Vec2(-1, 1));
    EXPECT_EQ(atlas.frames[2].sourceSize, Size(6, 5));
}

TEST_F(SheetsTest, ReAddingASheetKeepsItsFrameObjects) {
    auto& cache = SpriteFrameCache::shared();
    ASSERT_TRUE(cache.addSpriteFramesWithFile("tiny.plist", "tiny.png"));
    auto first = cache.getSpriteFrameByName("trim.png");
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(cache.addSpriteFramesWithFile("tiny.plist", "tiny.png"));
    EXPECT_EQ(cache.getSpriteFrameByName("trim.png"), first);
    auto sprite = Sprite::createWithSpriteFrameName("trim.png");
    EXPECT_TRUE(sprite->isFrameDisplayed(first.get()));
    EXPECT_EQ(sprite->getContentSize(), Size(9, 8));
}

TEST_F(SheetsTest, RotatedFrameDrawsUprightAndMirrors) {
    SpriteFrameCache::shared().addSpriteFramesWithFile("tiny.plist", "tiny.png");
    auto scene = testsupport::freshScene();
    auto sprite = Sprite::createWithSpriteFrameName("up.png");
    ASSERT_EQ(sprite->getContentSize(), Size(2, 4));
    sprite->setScale(20); // 40 × 80 on screen, centred at (100, 100): pixels x 80..120, y 500..580
    sprite->setPosition(100, 100);
    scene->addChild(sprite);
    testsupport::stepFrames(1);
    // Pictures are drawn filtered: a pixel inside a texel may take a little of its neighbour.
    auto isColour = [](SDL_Color c, int r, int g, int b) {
        return std::abs(c.r - r) <= 16 && std::abs(c.g - g) <= 16 && std::abs(c.b - b) <= 16;
    };
    EXPECT_TRUE(isColour(pixelAt(90, 510), 255, 0, 0));  // top left red
    EXPECT_TRUE(isColour(pixelAt(110, 510), 0, 255, 0)); // top right green
    EXPECT_TRUE(isColour(pixelAt(100, 570), 0, 0, 255)); // lower half blue
    sprite->setFlippedX(true);
    testsupport::stepFrames(1);
    EXPECT_TRUE(isColour(pixelAt(90, 510), 0, 255, 0));
    EXPECT_TRUE(isColour(pixelAt(110, 510), 255, 0, 0));
}

TEST_F(SheetsTest, BadSheetsAndNamesYieldNoFrameAndNoCrash) {
    auto& cache = SpriteFrameCache::shared();
    EXPECT_FALSE(cache.addSpriteFramesWithFile("no/such.plist", "no/such.png"));
    EXPECT_FALSE(cache.addSpriteFramesWithFile("broken.plist", "tiny.png"));
    EXPECT_EQ(cache.getSpriteFrameByName("no frame of that name.png"), nullptr);
    auto empty = Sprite::createWithSpriteFrameName("no frame of that name.png");
    EXPECT_EQ(empty->getSpriteFrame(), nullptr);
    // Garbage that is XML of the wrong shape, and frames outside their texture.
    AtlasDescription atlas;
    std::string error;
    EXPECT_FALSE(parseAtlasPlist("<plist><array/></plist>", atlas, error));
    writeFile(dir + "/outside.plist",
              plistWith("<key>far.png</key><dict><key>frame</key><string>{{6,0},{5,5}}</string></dict>",
                        "tiny.png"));
    EXPECT_TRUE(cache.addSpriteFramesWithFile("outside.plist", "tiny.png"));
    EXPECT_EQ(cache.findSpriteFrame("far.png"), nullptr);
}

TEST_F(SheetsTest, MissingOrCorruptPictureShowsThePlaceholder) {
    for (const char* name : {"no/such/picture.png", "broken.png"}) {
        auto s = Sprite::create(name);
        ASSERT_NE(s->getTexture(), nullptr);
        EXPECT_TRUE(s->getTexture()->isPlaceholder()) << name;
        EXPECT_GT(s->getContentSize().width, 0) << name;
    }
}
