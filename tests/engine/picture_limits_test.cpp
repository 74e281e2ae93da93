// Pictures whose header claims more pixels than the renderer takes are
// refused from the header alone, before anything is decoded: a log line that
// names the file and its claimed size, and the placeholder. Pictures up to
// the largest side load as they are. A picture larger than the renderer's
// largest texture (a phone's 4096, say) is uploaded scaled down and shows at
// its design size as it would at full size; one that cannot be uploaded at
// all shows as the placeholder, never as nothing.
#include "engine/director/Director.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture.h"
#include "engine/scene/Sprite.h"
#include "support/HeadlessEngine.h"
#include "support/LogLines.h"
#include "support/ScreenPixels.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using namespace engine;
using testsupport::meanDifference;
using testsupport::screenPixels;

namespace {

// The CRC-32 that closes every PNG chunk.
std::uint32_t crc32(const std::string& bytes) {
    std::uint32_t c = 0xffffffffu;
    for (unsigned char b : bytes) {
        c ^= b;
        for (int k = 0; k < 8; ++k)
            c = (c >> 1) ^ (0xedb88320u & (0u - (c & 1u)));
    }
    return c ^ 0xffffffffu;
}

std::string bigEndian(std::uint32_t v, int bytes) {
    std::string out;
    for (int i = bytes - 1; i >= 0; --i)
        out += static_cast<char>((v >> (8 * i)) & 0xff);
    return out;
}

std::string pngChunk(const std::string& type, const std::string& data) {
    return bigEndian(static_cast<std::uint32_t>(data.size()), 4) + type + data +
           bigEndian(crc32(type + data), 4);
}

// A well-formed PNG start (signature, IHDR with its CRC, a scrap of image
// data, end) that claims `width` × `height` RGBA pixels.
std::string pngClaiming(std::uint32_t width, std::uint32_t height) {
    std::string ihdr = bigEndian(width, 4) + bigEndian(height, 4) + std::string("\x08\x06\x00\x00\x00", 5);
    return std::string("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", ihdr) +
           pngChunk("IDAT", std::string("\x78\x9c\x03\x00\x00\x00\x00\x01", 8)) + pngChunk("IEND", "");
}

// A JPEG start (SOI, an application segment, a baseline frame header) that
// claims `width` × `height` pixels.
std::string jpegClaiming(std::uint16_t width, std::uint16_t height) {
    std::string app0 =
        std::string("\xff\xe0", 2) + bigEndian(16, 2) + std::string("JFIF\0\x01\x01\0\0\x01\0\x01\0\0", 14);
    std::string sof = std::string("\xff\xc0", 2) + bigEndian(17, 2) + "\x08" + bigEndian(height, 2) +
                      bigEndian(width, 2) + std::string("\x03\x01\x22\x00\x02\x11\x01\x03\x11\x01", 10);
    return std::string("\xff\xd8", 2) + app0 + sof + std::string("\xff\xd9", 2);
}

void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// A real picture of one colour, PNG or JPEG by its name.
void writeRealPicture(const std::string& path, int width, int height) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 40, 160, 90, 255));
    if (path.substr(path.size() - 4) == ".png") {
        IMG_SavePNG(s, path.c_str());
    } else {
        IMG_SaveJPG(s, path.c_str(), 90);
    }
    SDL_FreeSurface(s);
}

// The colour at (x, y) of a screen of `width` pixels, y down.
SDL_Color colourAt(const std::vector<std::uint8_t>& screen, int width, int x, int y) {
    const std::uint8_t* p = &screen[(static_cast<std::size_t>(y) * width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

// A page of one sprite, shown at once; the largest texture side back to the
// renderer's own afterwards.
class RendererLimitTest : public ::testing::Test {
  protected:
    void SetUp() override {
        testsupport::startHeadlessEngine();
        testsupport::setScreenPixels(960, 640);
    }
    void TearDown() override {
        Texture::setLargestTextureSide(0);
        Texture::setScreenDensity(renderer(), Director::shared().getView()->getScale());
    }
    static SDL_Renderer* renderer() { return Director::shared().getView()->renderer(); }
    // Pictures uploaded whole unless the renderer's limit says otherwise
    // (the screen's density, one pixel a unit, would halve factor-2 art).
    static void uploadWhole() { Texture::setScreenDensity(renderer(), 0); }
    static void show(const std::shared_ptr<Sprite>& sprite) {
        auto scene = testsupport::freshScene();
        scene->addChild(sprite);
        testsupport::stepFrames(1);
    }
};

} // namespace

TEST(PictureLimits, APictureBeyondTheLargestSideIsRefusedFromItsHeaderWithALogLine) {
    testsupport::startHeadlessEngine();
    struct Case {
        const char* name;  // file, in the test's folder
        std::string bytes; // its content
        const char* claim; // the size the log line names
    };
    const Case cases[] = {
        {"huge.png", pngClaiming(100000, 100000), "100000 x 100000"},
        {"one-too-wide.png", pngClaiming(Texture::kLargestSide + 1, 16), "8193 x 16"},
        {"one-too-high.png", pngClaiming(16, Texture::kLargestSide + 1), "16 x 8193"},
        {"huge.jpg", jpegClaiming(60000, 60000), "60000 x 60000"},
        {"tall.jpg", jpegClaiming(64, 9000), "64 x 9000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string path = testsupport::tempDir() + "/" + c.name;
        writeFile(path, c.bytes);
        testsupport::LogLines log;
        auto texture = TextureCache::shared().addImage(path);
        ASSERT_NE(texture, nullptr);
        EXPECT_TRUE(texture->isPlaceholder());
        EXPECT_EQ(log.count(c.name), 1) << log.all();
        EXPECT_EQ(log.count(c.claim), 1) << log.all();
    }
}

TEST(PictureLimits, PicturesUpToTheLargestSideLoadAtTheirSize) {
    testsupport::startHeadlessEngine();
    struct Case {
        const char* name;  // file, in the test's folder
        int width, height; // pixels
    };
    const Case cases[] = {{"wide.png", Texture::kLargestSide, 16},
                          {"high.png", 8, Texture::kLargestSide},
                          {"photo.jpg", 320, 200}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string path = testsupport::tempDir() + "/" + c.name;
        writeRealPicture(path, c.width, c.height);
        auto texture = TextureCache::shared().addImage(path);
        ASSERT_NE(texture, nullptr);
        EXPECT_FALSE(texture->isPlaceholder());
        EXPECT_EQ(texture->pixelsWide(), c.width);
        EXPECT_EQ(texture->pixelsHigh(), c.height);
    }
}

// A JPEG cut short decodes without an error, its lost rows grey: the log
// says so, once, when it is decoded (first drawn, or its pixels asked for);
// a whole one, also with bytes after its end, says nothing.
TEST(PictureLimits, AJpegCutShortIsLoggedAndAWholeOneIsNot) {
    testsupport::startHeadlessEngine();
    struct Case {
        const char* name; // file, in the test's folder
        double kept;      // share of the real picture's bytes kept
        std::string tail; // bytes added after them
        bool logged;      // a log line tells it is cut short
    };
    const Case cases[] = {{"half.jpg", 0.5, "", true},
                          {"all-but-the-end.jpg", -2, "", true},
                          {"whole.jpg", 1, "", false},
                          {"padded.jpg", 1, std::string("\0\0\0\0padding", 11), false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = testsupport::tempDir() + "/" + c.name;
        writeRealPicture(path, 320, 200);
        std::ifstream in(path, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const std::size_t keep =
            c.kept < 0 ? bytes.size() - 2 : static_cast<std::size_t>(bytes.size() * c.kept);
        writeFile(path, bytes.substr(0, keep) + c.tail);
        testsupport::LogLines log;
        auto texture = TextureCache::shared().addImage(path);
        ASSERT_NE(texture, nullptr);
        EXPECT_FALSE(texture->isPlaceholder()) << "what it holds is shown";
        SDL_Surface* pixels = texture->copyPixels();
        EXPECT_NE(pixels, nullptr);
        SDL_FreeSurface(pixels);
        EXPECT_EQ(log.count("is cut short"), c.logged ? 1 : 0) << log.all();
    }
}

TEST_F(RendererLimitTest, APictureBeyondTheRenderersLargestTextureIsScaledToFitAndShowsAtItsDesignSize) {
    struct Case {
        const char* name;
        const char* picture; // a plain picture, or
        const char* frame;   // a frame of `sheet`
        const char* sheet;
        float scale;              // of the sprite
        int limit;                // largest texture side, pixels
        int uploadedW, uploadedH; // the renderer copy, pixels
        double largestDifference; // from the full-size drawing, per channel
    };
    const Case cases[] = {
        // A 5760 x 1280 battlefield on a phone's 4096, and far smaller (halved twice first).
        {"battlefield in 4096", "battlescene1.jpg", nullptr, nullptr, 1, 4096, 4096, 910, 1.5},
        {"battlefield in 1000", "battlescene1.jpg", nullptr, nullptr, 1, 1000, 1000, 222, 5},
        // A frame in the middle of a 2048 x 2048 hero sheet, enlarged as in battle.
        {"hero frame in 1024", nullptr, "Taluve_Skill02_07.png", "role1/Taluve.plist", 2.5f, 1024, 1024, 1024,
         1.5},
    };
    uploadWhole();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto make = [&] {
            if (c.picture) return Sprite::create(c.picture);
            SpriteFrameCache::shared().addSpriteFramesWithFile(c.sheet);
            return Sprite::createWithSpriteFrameName(c.frame);
        };
        auto place = [&](const std::shared_ptr<Sprite>& s) {
            s->setScale(c.scale);
            s->setAnchorPoint({0, 0.5f});
            s->setPosition(c.picture ? 0 : 300, 320);
        };
        Texture::setLargestTextureSide(0);
        auto full = make();
        ASSERT_FALSE(full->getTexture()->isPlaceholder());
        const Size designSize = full->getContentSize();
        place(full);
        show(full);
        const auto fullScreen = screenPixels();

        testsupport::LogLines log;
        Texture::setLargestTextureSide(c.limit);
        auto fitted = make();
        place(fitted);
        show(fitted);
        const Texture& texture = *fitted->getTexture();
        EXPECT_EQ(texture.uploadedPixelsWide(), c.uploadedW);
        EXPECT_EQ(texture.uploadedPixelsHigh(), c.uploadedH);
        EXPECT_EQ(fitted->getContentSize(), designSize);
        const auto& drawn = Director::shared().lastDrawList().commands();
        ASSERT_EQ(drawn.size(), 1u);
        EXPECT_NEAR(drawn[0].target.w, fitted->getTextureRect().size.width * c.scale, 0.01f);
        EXPECT_LE(meanDifference(screenPixels(), fullScreen), c.largestDifference);
        const std::string line =
            "uploaded scaled down to " + std::to_string(c.uploadedW) + " x " + std::to_string(c.uploadedH);
        EXPECT_EQ(log.count(line), 1) << log.all();
        EXPECT_EQ(log.count(texture.path()), 1) << log.all();
    }
}

TEST_F(RendererLimitTest, APictureThatCannotBeUploadedShowsThePlaceholder) {
    // The picture's file is gone, or holds another picture, by the time a new
    // renderer needs it read again.
    struct Case {
        const char* name;
        bool replaced; // the file holds a picture of another size (else it is removed)
        const char* logged;
    };
    const Case cases[] = {{"file removed", false, "missing picture"},
                          {"file replaced", true, "changed from"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = testsupport::tempDir() + "/gone-" + std::to_string(c.replaced) + ".png";
        writeRealPicture(path, 64, 64);
        auto sprite = Sprite::create(path);
        sprite->setScale(3); // 192 pixels: the checker's 8-pixel squares become 48
        sprite->setAnchorPoint({0, 1});
        sprite->setPosition(100, 540); // top-left corner 100 pixels in from the screen's
        show(sprite);
        const SDL_Color green = colourAt(screenPixels(), 960, 124, 124);
        EXPECT_EQ(green.g, 160);

        if (c.replaced)
            writeRealPicture(path, 32, 32);
        else
            std::filesystem::remove(path);
        testsupport::LogLines log;
        testsupport::setScreenPixels(961, 640); // a new renderer
        testsupport::setScreenPixels(960, 640);
        testsupport::stepFrames(1);
        const auto screen = screenPixels();
        const SDL_Color black = colourAt(screen, 960, 124, 124), magenta = colourAt(screen, 960, 172, 124);
        EXPECT_TRUE(black.r < 20 && black.g < 20 && black.b < 20) << int(black.r) << "," << int(black.g);
        EXPECT_TRUE(magenta.r > 235 && magenta.g < 20 && magenta.b > 235)
            << int(magenta.r) << "," << int(magenta.g);
        EXPECT_EQ(log.count(c.logged), 1) << log.all();
    }
}
