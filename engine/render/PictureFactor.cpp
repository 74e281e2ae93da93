// PictureFactor: the resolution-factor mark of PNG and JPEG files.
#include "engine/render/PictureFactor.h"

#include "engine/base/Log.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace engine {

namespace {

// Walks the chunk or segment structure of PNG and JPEG bytes to find, check or insert a text mark,
// without decoding the picture. Both walkers pass the text they find to judge, which alone decides
// between Valid and Invalid; a walk that finds nothing returns the default reading, None at factor
// 1. Writing runs the same reader first, so a mark it finds, even an invalid one, blocks a second.
constexpr std::string_view kPngSignature("\x89PNG\r\n\x1a\n", 8);
constexpr std::size_t kPngIhdrEnd = 8 + 8 + 13 + 4; // signature, IHDR head, its 13 bytes, its CRC
constexpr unsigned char kJpegComment = 0xFE;
constexpr unsigned char kJpegScan = 0xDA;
constexpr unsigned char kJpegEnd = 0xD9;
constexpr unsigned char kJpegApp0 = 0xE0;

// The caller makes sure four bytes exist at `at`. The cast through unsigned char keeps a byte such
// as 0x89 from sign-extending into the higher bits.
std::uint32_t bigEndian32(std::string_view s, std::size_t at) {
    auto b = [&](std::size_t i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(s[at + i])); };
    return b(0) << 24 | b(1) << 16 | b(2) << 8 | b(3);
}

std::uint32_t bigEndian16(std::string_view s, std::size_t at) {
    auto b = [&](std::size_t i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(s[at + i])); };
    return b(0) << 8 | b(1);
}

void appendBigEndian32(std::string& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out += static_cast<char>((v >> shift) & 0xff);
}

// The CRC-32 PNG puts after every chunk (over its type and data).
std::uint32_t crc32(std::string_view bytes) {
    // Built once, on first use: entry n is byte n put through eight single-bit steps, so the loop
    // below takes a whole byte at a time.
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    std::uint32_t c = 0xffffffffu;
    for (char ch : bytes)
        c = table[(c ^ static_cast<unsigned char>(ch)) & 0xff] ^ (c >> 8);
    return c ^ 0xffffffffu;
}

PictureFactorReading judge(std::string_view value) {
    PictureFactorReading r;
    // Copied because strtof needs a terminating null, which a string_view does not promise.
    r.value = std::string(value);
    char* end = nullptr;
    const float f = std::strtof(r.value.c_str(), &end);
    // The number must use up the whole text: "2" passes, while "2x" leaves `end` one character
    // short and is refused. Empty text needs its own test, because there `end` equals both start
    // and finish.
    const bool whole = !r.value.empty() && end == r.value.c_str() + r.value.size();
    if (whole && std::isfinite(f) && f >= kMinResolutionFactor && f <= kMaxResolutionFactor) {
        r.mark = PictureFactorReading::Mark::Valid;
        r.factor = f;
    } else {
        r.mark = PictureFactorReading::Mark::Invalid;
    }
    return r;
}

// Chunks up to the first image data; the text of a "resolutionFactor" tEXt chunk.
PictureFactorReading readPng(std::string_view s) {
    const std::string_view key(kResolutionFactorKey);
    for (std::size_t at = kPngSignature.size(); at + 8 <= s.size();) {
        // Held in 64 bits so that a length near 2^32 cannot wrap the sum in the bounds check where
        // size_t is 32 bits.
        const std::uint64_t length = bigEndian32(s, at);
        const std::string_view type = s.substr(at + 4, 4);
        if (type == "IDAT" || type == "IEND") break;
        if (at + 12 + length > s.size()) break; // cut off by the search window
        const std::string_view data = s.substr(at + 8, static_cast<std::size_t>(length));
        // The size test comes first so that the byte after the keyword exists; that byte must be
        // the null separator, or a longer keyword with the same beginning would match.
        if (type == "tEXt" && data.size() > key.size() && data.substr(0, key.size()) == key &&
            data[key.size()] == '\0')
            return judge(data.substr(key.size() + 1));
        at += 12 + static_cast<std::size_t>(length);
    }
    return {};
}

// Segments up to the scan; the text of a "resolutionFactor=" comment.
PictureFactorReading readJpeg(std::string_view s) {
    const std::string prefix = std::string(kResolutionFactorKey) + "=";
    for (std::size_t at = 2; at + 4 <= s.size();) {
        if (static_cast<unsigned char>(s[at]) != 0xFF) break;
        const auto marker = static_cast<unsigned char>(s[at + 1]);
        if (marker == 0xFF) { // fill byte
            ++at;
            continue;
        }
        if (marker == kJpegScan || marker == kJpegEnd) break;
        if ((marker >= 0xD0 && marker <= 0xD7) || marker == 0x01) { // markers without a length
            at += 2;
            continue;
        }
        const std::size_t length = bigEndian16(s, at + 2);
        // The length counts its own two bytes, so a value below 2 is malformed and would make
        // `length - 2` wrap around.
        if (length < 2 || at + 2 + length > s.size()) break;
        const std::string_view data = s.substr(at + 4, length - 2);
        if (marker == kJpegComment && data.substr(0, prefix.size()) == prefix)
            return judge(data.substr(prefix.size()));
        at += 2 + length;
    }
    return {};
}

bool isJpeg(std::string_view s) {
    return s.size() >= 4 && static_cast<unsigned char>(s[0]) == 0xFF &&
           static_cast<unsigned char>(s[1]) == 0xD8;
}

std::string factorText(float factor) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(factor));
    return buf;
}

} // namespace

PictureFactorReading readPictureFactor(std::string_view fileStart) {
    if (fileStart.substr(0, kPngSignature.size()) == kPngSignature) return readPng(fileStart);
    if (isJpeg(fileStart)) return readJpeg(fileStart);
    return {};
}

bool markPictureFactor(std::string& fileBytes, float factor) {
    if (readPictureFactor(fileBytes).mark != PictureFactorReading::Mark::None) return false;
    const std::string value = factorText(factor);
    if (fileBytes.substr(0, kPngSignature.size()) == kPngSignature) {
        if (fileBytes.size() < kPngIhdrEnd || fileBytes.compare(12, 4, "IHDR") != 0) return false;
        const std::string body = std::string("tEXt") + kResolutionFactorKey + '\0' + value;
        std::string chunk;
        // The length field leaves out the four type letters, though the CRC covers them. For
        // factor 2 the body is 4 + 16 + 1 + 1 = 22 bytes and the length is 18.
        appendBigEndian32(chunk, static_cast<std::uint32_t>(body.size() - 4));
        chunk += body;
        appendBigEndian32(chunk, crc32(body));
        // Offset 33, right behind IHDR, is ahead of any IDAT, where readPng stops looking.
        fileBytes.insert(kPngIhdrEnd, chunk);
        return true;
    }
    if (isJpeg(fileBytes)) {
        std::size_t at = 2;
        // Keep a JFIF header first, where decoders look for it.
        if (fileBytes.size() >= 11 && static_cast<unsigned char>(fileBytes[2]) == 0xFF &&
            static_cast<unsigned char>(fileBytes[3]) == kJpegApp0 &&
            fileBytes.compare(6, 5, "JFIF\0", 5) == 0) {
            const std::size_t length = bigEndian16(fileBytes, 4);
            // A usual 16-byte header gives 2 + 2 + 16 = 20, the first byte after it. A header
            // running past the end leaves the insertion point right after SOI.
            if (4 + length <= fileBytes.size()) at = 2 + 2 + length;
        }
        const std::string text = std::string(kResolutionFactorKey) + "=" + value;
        std::string segment = "\xFF";
        segment += static_cast<char>(kJpegComment);
        // For "resolutionFactor=2" this is 18 + 2 = 20, written as the bytes 0x00 0x14.
        const std::size_t length = text.size() + 2;
        segment += static_cast<char>((length >> 8) & 0xff);
        segment += static_cast<char>(length & 0xff);
        segment += text;
        fileBytes.insert(at, segment);
        return true;
    }
    return false;
}

float pictureFactorOfFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return 1;
    std::string head(kResolutionFactorSearch, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    // A file shorter than the window ends the read early, so gcount gives the real size and the
    // zero padding is cut off before the search.
    head.resize(static_cast<std::size_t>(in.gcount()));
    const PictureFactorReading r = readPictureFactor(head);
    if (r.mark == PictureFactorReading::Mark::Invalid)
        logOnce(
            "texture: picture %s has resolution factor \"%s\", not a number from %g to %g; shown at factor 1",
            path.c_str(), r.value.c_str(), static_cast<double>(kMinResolutionFactor),
            static_cast<double>(kMaxResolutionFactor));
    return r.factor;
}

} // namespace engine
