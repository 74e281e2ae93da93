// Sprite sheets and pictures: both property-list spellings, rotated and
// trimmed frames, cache identity, art drawn at a resolution factor (sheets and
// marked pictures show at their design size), sheets spread over pages, and
// bad input (missing or corrupt sheets, pictures, names, factors, pages).
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/render/AtlasPlist.h"
#include "engine/render/DrawList.h"
#include "engine/render/PictureFactor.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Sprite.h"
#include "support/HeadlessEngine.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using namespace engine;

namespace {

// A sheet of `frames` on `texture`; `metadata` is added to its metadata
// dictionary (a resolution factor, pages).
std::string plistWith(const std::string& frames, const std::string& texture,
                      const std::string& metadata = "") {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist "
           "version=\"1.0\"><dict><key>frames</key><dict>" +
           frames +
           "</dict><key>metadata</key><dict><key>format</key><integer>2</integer>"
           "<key>textureFileName</key><string>" +
           texture + "</string>" + metadata + "</dict></dict></plist>";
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

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A w × h opaque grey picture written as PNG or JPEG (by the name's extension).
void writePicture(const std::string& path, int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 128, 128, 128, 255));
    if (path.ends_with(".jpg"))
        IMG_SaveJPG(s, path.c_str(), 90);
    else
        IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
}

// The same picture marked as drawn at `factor`.
void writeMarkedPicture(const std::string& path, int w, int h, float factor) {
    writePicture(path, w, h);
    std::string bytes = readFile(path);
    ASSERT_TRUE(markPictureFactor(bytes, factor)) << path;
    writeFile(path, bytes);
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
    SDL_Renderer* r = Director::shared().getView()->renderer();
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
    // The scene first: a page replaced drops the sheets no sprite holds, as
    // this one would be when another test's scene was running.
    auto scene = testsupport::freshScene();
    SpriteFrameCache::shared().addSpriteFramesWithFile("tiny.plist", "tiny.png");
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

namespace {

// A frame entry in pixels: rectangle, offset, original size.
std::string frameEntry(const std::string& name, const std::string& rect, const std::string& offset,
                       const std::string& size, bool rotated = false) {
    return "<key>" + name + "</key><dict><key>frame</key><string>" + rect +
           "</string><key>offset</key><string>" + offset + "</string><key>rotated</key>" +
           (rotated ? "<true/>" : "<false/>") + "<key>sourceSize</key><string>" + size + "</string></dict>";
}

std::string factorEntry(const std::string& value) {
    return "<key>resolutionFactor</key>" + value;
}

// Logs lines while it lives.
struct LogLines {
    LogLines() {
        engine::setLogObserver([this](const std::string& line) { lines.push_back(line); });
    }
    ~LogLines() { engine::setLogObserver({}); }
    bool has(const std::string& text) const {
        for (const std::string& l : lines)
            if (l.find(text) != std::string::npos) return true;
        return false;
    }
    std::vector<std::string> lines;
};

} // namespace

TEST_F(SheetsTest, AFactorTwoSheetGivesFramesAndSpritesTheirDesignSizes) {
    // 8 × 2 texture pixels at factor 2: a 3 × 2 pixel picture trimmed out of an
    // 8 × 6 pixel original, 1 pixel right of centre and 2 below it; a 2 × 4
    // pixel picture stored turned.
    writeFile(dir + "/fine.plist",
              plistWith(frameEntry("fine_trim.png", "{{4,0},{3,2}}", "{1,-2}", "{8,6}") +
                            frameEntry("fine_up.png", "{{0,0},{2,4}}", "{0,0}", "{2,4}", true),
                        "tiny.png", factorEntry("<real>2</real>")));
    auto& cache = SpriteFrameCache::shared();
    ASSERT_TRUE(cache.addSpriteFramesWithFile("fine.plist"));
    auto frame = cache.findSpriteFrame("fine_trim.png");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getResolutionFactor(), 2);
    EXPECT_EQ(frame->getRectInPixels(), Rect(4, 0, 3, 2));
    EXPECT_EQ(frame->getRect(), Rect(2, 0, 1.5f, 1));
    EXPECT_EQ(frame->getOffset(), Vec2(0.5f, -1));
    EXPECT_EQ(frame->getOriginalSize(), Size(4, 3));

    auto sprite = Sprite::createWithSpriteFrame(frame);
    EXPECT_EQ(sprite->getContentSize(), Size(4, 3));
    EXPECT_EQ(Sprite::createWithSpriteFrameName("fine_up.png")->getContentSize(), Size(1, 2));
    // Drawn at scale 10 from (0, 0): the 15 × 10 trimmed picture sits at
    // x = ((4 − 1.5) / 2 + 0.5) × 10 = 17.5, y up from ((3 − 1) / 2 − 1) × 10 = 0,
    // and takes its 3 × 2 texture pixels whole.
    sprite->setAnchorPoint({0, 0});
    sprite->setScale(10);
    DrawList list;
    list.begin(1, 640);
    sprite->visit(list, Transform{}, 255);
    ASSERT_EQ(list.size(), 1u);
    const DrawCommand& c = list.commands()[0];
    EXPECT_FLOAT_EQ(c.target.x, 17.5f);
    EXPECT_FLOAT_EQ(c.target.y, 630);
    EXPECT_FLOAT_EQ(c.target.w, 15);
    EXPECT_FLOAT_EQ(c.target.h, 10);
    EXPECT_EQ(c.source.x, 4);
    EXPECT_EQ(c.source.w, 3);
    EXPECT_EQ(c.source.h, 2);
}

TEST_F(SheetsTest, PicturesShowAtTheirDesignSizeWhateverTheirFactor) {
    struct Case {
        const char* file; // picture written for the case
        float mark;       // factor it is marked with; 0: not marked, as a hand-made picture
        float factor;     // factor the engine reads
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {
        {"hand.png", 0, 1},   {"hand.jpg", 0, 1},       // hand-made, unmarked: design size = pixels
        {"fine2.png", 2, 2},  {"fine2.jpg", 2, 2},      // drawn at factor 2
        {"fine4.png", 4, 4},  {"half.png", 0.5f, 0.5f}, // finer, coarser
        {"huge.png", 100, 1}, {"zero.png", 1e-3f, 1},   // out of range: read as 1
        {"nan.jpg", nan, 1},                            // not a number: read as 1
    };
    LogLines log;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string path = dir + "/" + c.file;
        if (c.mark == 0)
            writePicture(path, 40, 24);
        else
            writeMarkedPicture(path, 40, 24, c.mark);
        auto sprite = Sprite::create(c.file);
        ASSERT_FALSE(sprite->getTexture()->isPlaceholder());
        EXPECT_EQ(sprite->getTexture()->resolutionFactor(), c.factor);
        EXPECT_EQ(sprite->getTexture()->pixelsWide(), 40);
        EXPECT_EQ(sprite->getContentSize(), Size(40 / c.factor, 24 / c.factor));
        const bool refused = c.mark != 0 && c.factor != c.mark;
        EXPECT_EQ(log.has(std::string(c.file) + " has resolution factor"), refused);
    }
}

TEST_F(SheetsTest, ACroppedFinePictureTakesItsPixelsFromDesignUnits) {
    // The gauges crop their bar with a rectangle in design units.
    writeMarkedPicture(dir + "/bar2.png", 200, 20, 2);
    auto bar = Sprite::create("bar2.png");
    ASSERT_EQ(bar->getContentSize(), Size(100, 10));
    bar->setTextureRect(Rect(0, 0, 25, 10));
    EXPECT_EQ(bar->getContentSize(), Size(25, 10));
    EXPECT_EQ(bar->getTextureRect(), Rect(0, 0, 25, 10));
    bar->setAnchorPoint({0, 0});
    DrawList list;
    list.begin(1, 640);
    bar->visit(list, Transform{}, 255);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list.commands()[0].source.w, 50);
    EXPECT_EQ(list.commands()[0].source.h, 20);
    EXPECT_FLOAT_EQ(list.commands()[0].target.w, 25);
    // A frame cut from the picture by design units (the fighters' blank frame).
    auto piece = SpriteFrame::create("bar2.png", Rect(0, 0, 2, 2));
    EXPECT_EQ(piece->getRect(), Rect(0, 0, 2, 2));
    EXPECT_EQ(piece->getRectInPixels(), Rect(0, 0, 4, 4));
}

TEST(PictureFactorMark, IsReadBackAndLeavesThePictureDecodable) {
    testsupport::startHeadlessEngine();
    const std::string folder = testsupport::tempDir() + "/marks";
    std::filesystem::create_directories(folder);
    for (const char* name : {"mark.png", "mark.jpg"}) {
        SCOPED_TRACE(name);
        const std::string path = folder + "/" + name;
        writePicture(path, 6, 4);
        std::string bytes = readFile(path);
        EXPECT_EQ(readPictureFactor(bytes).mark, PictureFactorReading::Mark::None);
        ASSERT_TRUE(markPictureFactor(bytes, 3));
        const PictureFactorReading r = readPictureFactor(bytes);
        EXPECT_EQ(r.mark, PictureFactorReading::Mark::Valid);
        EXPECT_EQ(r.factor, 3);
        EXPECT_EQ(r.value, "3");
        // A second mark is refused: one picture, one factor.
        std::string again = bytes;
        EXPECT_FALSE(markPictureFactor(again, 2));
        EXPECT_EQ(again, bytes);
        // The decoder still reads the picture, whole.
        SDL_Surface* decoded =
            IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
        ASSERT_NE(decoded, nullptr) << IMG_GetError();
        EXPECT_EQ(decoded->w, 6);
        EXPECT_EQ(decoded->h, 4);
        SDL_FreeSurface(decoded);
    }
    // Neither PNG nor JPEG, or cut short: no mark, nothing read past the end.
    std::string other = "GIF89a not a picture this reader knows";
    EXPECT_FALSE(markPictureFactor(other, 2));
    std::string png = readFile(folder + "/mark.png");
    ASSERT_TRUE(markPictureFactor(png, 2));
    for (std::size_t cut : {std::size_t{8}, std::size_t{20}, std::size_t{40}})
        EXPECT_EQ(readPictureFactor(std::string_view(png).substr(0, cut)).mark,
                  PictureFactorReading::Mark::None)
            << cut;
}

TEST_F(SheetsTest, BadSheetFactorsAreReadAsOne) {
    struct Case {
        const char* plist; // sheet written for the case
        const char* entry; // its resolutionFactor value
    };
    const Case cases[] = {
        {"word.plist", "<string>fine</string>"},
        {"negative.plist", "<integer>-2</integer>"},
        {"tiny_factor.plist", "<real>0.01</real>"},
        {"kind.plist", "<true/>"},
    };
    LogLines log;
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plist);
        const std::string name = "bad_factor_" + std::to_string(++n) + ".png";
        writeFile(dir + "/" + c.plist, plistWith(frameEntry(name, "{{4,0},{3,2}}", "{0,0}", "{3,2}"),
                                                 "tiny.png", factorEntry(c.entry)));
        ASSERT_TRUE(SpriteFrameCache::shared().addSpriteFramesWithFile(c.plist));
        auto frame = SpriteFrameCache::shared().findSpriteFrame(name);
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->getResolutionFactor(), 1);
        EXPECT_EQ(frame->getOriginalSize(), Size(3, 2));
        EXPECT_TRUE(log.has(std::string(c.plist) + " has a resolution factor")) << c.plist;
    }
}

TEST_F(SheetsTest, ASheetOnPagesLoadsEveryPageFromTheFirst) {
    // Page 1 on tiny.png, page 2 on its own factor-2 texture; page 2 names
    // page 1 again and a page that is not there.
    writeMarkedPicture(dir + "/paged-2.png", 8, 8, 1);
    writeFile(dir + "/paged.plist",
              plistWith(frameEntry("paged_a.png", "{{4,0},{3,2}}", "{0,0}", "{3,2}"), "tiny.png",
                        "<key>pages</key><array><string>paged-2.plist</string></array>"));
    writeFile(
        dir + "/paged-2.plist",
        plistWith(frameEntry("paged_b.png", "{{0,0},{8,8}}", "{0,0}", "{8,8}"), "paged-2.png",
                  factorEntry("<integer>2</integer>") +
                      "<key>pages</key><array><string>paged.plist</string><string>paged-3.plist</string>"
                      "</array>"));
    LogLines log;
    auto& cache = SpriteFrameCache::shared();
    ASSERT_TRUE(cache.addSpriteFramesWithFile("paged.plist"));
    EXPECT_TRUE(cache.isSheetLoaded("paged-2.plist"));
    auto a = cache.findSpriteFrame("paged_a.png"), b = cache.findSpriteFrame("paged_b.png");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(a->getTexture()->path(), "tiny.png");
    EXPECT_EQ(b->getTexture()->path(), "paged-2.png");
    EXPECT_EQ(b->getOriginalSize(), Size(4, 4)); // the page's own factor
    EXPECT_TRUE(log.has("lacks its page paged-3.plist"));
    // Loading again is a cache hit that keeps the frames of every page.
    ASSERT_TRUE(cache.addSpriteFramesWithFile("paged.plist"));
    EXPECT_EQ(cache.findSpriteFrame("paged_b.png"), b);
}

// A hand-made sheet whose pages name itself again in other spellings, and a
// chain of pages each naming the next: each page is read once, the chain
// followed to its stated depth, and the load ends (in a child process the
// system stops after twenty seconds, since a sheet read again and again
// never would).
TEST_F(SheetsTest, PagesAreReadOnceEachAndFollowedToAStatedDepth) {
    writeFile(dir + "/self.plist",
              plistWith(frameEntry("self_a.png", "{{4,0},{3,2}}", "{0,0}", "{3,2}"), "tiny.png",
                        "<key>pages</key><array><string>./self.plist</string><string>x/../self.plist</string>"
                        "<string>././self.plist</string></array>"));
    const int chain = SpriteFrameCache::kDeepestPage + 4;
    auto chainPage = [](int n) { return "chain-" + std::to_string(n) + ".plist"; };
    for (int n = 0; n < chain; ++n) {
        const std::string next =
            n + 1 < chain ? "<key>pages</key><array><string>" + chainPage(n + 1) + "</string></array>" : "";
        writeFile(dir + "/" + chainPage(n), plistWith(frameEntry("chain_" + std::to_string(n) + ".png",
                                                                 "{{4,0},{3,2}}", "{0,0}", "{3,2}"),
                                                      "tiny.png", next));
    }
    pid_t child = fork();
    if (child == 0) {
        alarm(20);
        LogLines log;
        auto& cache = SpriteFrameCache::shared();
        bool well = cache.addSpriteFramesWithFile("self.plist") && cache.findSpriteFrame("self_a.png") &&
                    cache.addSpriteFramesWithFile(chainPage(0));
        for (int n = 0; n < chain; ++n)
            well = well && cache.isSheetLoaded(chainPage(n)) == (n <= SpriteFrameCache::kDeepestPage);
        well = well && log.has("deeper than " + std::to_string(SpriteFrameCache::kDeepestPage) + " pages");
        _exit(well ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << (WIFSIGNALED(status) ? "stopped by signal " + std::to_string(WTERMSIG(status)) : "wrong pages");
}
