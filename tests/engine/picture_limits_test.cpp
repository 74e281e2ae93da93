// Pictures whose header claims more pixels than the renderer takes are
// refused from the header alone, before anything is decoded: a log line that
// names the file and its claimed size, and the placeholder. Pictures up to
// the largest side load as they are.
#include "engine/render/Texture.h"
#include "support/HeadlessEngine.h"
#include "support/LogLines.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>

using namespace engine;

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
