// The font: "font/Impact.ttf" loads at the sizes the pages use and draws
// printable ASCII; every character of the game's texts is drawn by the face or
// by "font/fallback.ttf" (the full-width exclamation mark of hero 1's intro);
// the licence notes of both fonts lie beside them.
#include "decoded_sound.h"
#include "support/FileBytes.h"
#include "tools/soundgen/SoundCatalogue.h"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Checks the main font and its fallback through SDL_ttf, with paths taken relative to the resource
// folder. SDL_ttf starts once before the suite's first test and shuts down after its last, so each
// test closes the faces it opened while the library is still running. For the coverage check,
// codePoints splits the UTF-8 texts and provides looks each character up in a face.
class FontFolder : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { ASSERT_EQ(TTF_Init(), 0) << TTF_GetError(); }
    static void TearDownTestSuite() { TTF_Quit(); }
    static std::filesystem::path path(std::string_view relative) {
        return soundtest::resourceFolder() / relative;
    }
};

// Code points of a UTF-8 text.
std::vector<Uint32> codePoints(std::string_view text) {
    std::vector<Uint32> points;
    for (std::size_t i = 0; i < text.size();) {
        auto c = static_cast<unsigned char>(text[i]);
        // The lead byte tells how many continuation bytes follow; the input is taken to be
        // well-formed UTF-8.
        int extra = c < 0x80 ? 0 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
        // The mask keeps the payload bits of the lead byte. For EF BC 81, extra is 2 and the parts
        // F, 3C and 01 join to U+FF01.
        Uint32 point = extra == 0 ? c : c & (0x3F >> extra);
        // The size check stops a sequence cut off by the end of the text from reading past it.
        for (int k = 1; k <= extra && i + static_cast<std::size_t>(k) < text.size(); ++k) {
            point = (point << 6) | (static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]) & 0x3F);
        }
        points.push_back(point);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return points;
}

// A null font counts as lacking the glyph. The 32-bit lookup takes whole code points, not just
// 16-bit ones.
bool provides(TTF_Font* font, Uint32 point) {
    return font != nullptr && TTF_GlyphIsProvided32(font, point) != 0;
}

} // namespace

TEST_F(FontFolder, FaceLoadsAtThePageSizesAndDrawsPrintableAscii) {
    for (int size : {26, 32, 36}) {
        TTF_Font* face = TTF_OpenFont(path(soundgen::kMainFontPath).c_str(), size);
        ASSERT_NE(face, nullptr) << TTF_GetError();
        // A loose lower bound: size 26 only has to give a height above 13.
        EXPECT_GT(TTF_FontHeight(face), size / 2);
        for (Uint32 c = 0x20; c <= 0x7E; ++c)
            EXPECT_TRUE(provides(face, c)) << "U+" << std::hex << c;
        TTF_CloseFont(face);
    }
}

TEST_F(FontFolder, EveryCharacterOfTheGamesTextsIsDrawnByTheFaceOrTheFallback) {
    TTF_Font* face = TTF_OpenFont(path(soundgen::kMainFontPath).c_str(), 32);
    TTF_Font* fallback = TTF_OpenFont(path(soundgen::kFallbackFontPath).c_str(), 32);
    ASSERT_NE(face, nullptr) << TTF_GetError();
    ASSERT_NE(fallback, nullptr) << TTF_GetError();
    // Asked of the fallback alone, because the loop below accepts a glyph from either face and
    // would not show which one has it.
    EXPECT_TRUE(provides(fallback, 0xFF01)) << "full-width exclamation mark";
    const std::vector<std::string_view> texts{
        "To really fight as a pure goal\xEF\xBC\x81",
        "White fighter",
        "Soldier fighter",
        "Girl fighter",
        "COMBO 12",
        "UPGRADE",
        "SOUND OFF",
        "SOUND ON",
        "RESUME",
        "RETRY",
        "MENU",
        "CONTINUE",
        "HP",
        "5000",
    };
    for (std::string_view text : texts) {
        for (Uint32 point : codePoints(text)) {
            EXPECT_TRUE(provides(face, point) || provides(fallback, point))
                << "U+" << std::hex << point << " of \"" << text << "\"";
        }
    }
    TTF_CloseFont(face);
    TTF_CloseFont(fallback);
}

TEST_F(FontFolder, LicenceNotesOfBothFontsLieBesideThem) {
    std::vector<std::uint8_t> bytes = testsupport::readBytes(path(soundgen::kFontLicencePath));
    std::string text(bytes.begin(), bytes.end());
    // Stops here on an empty text, so the searches below do not each report the same cause.
    ASSERT_FALSE(text.empty());
    EXPECT_NE(text.find("fonts-dejavu-core"), std::string::npos);
    EXPECT_NE(text.find("fonts-droid-fallback"), std::string::npos);
    EXPECT_NE(text.find("Bitstream"), std::string::npos) << "the DejaVu / Bitstream Vera licence";
    EXPECT_NE(text.find("Apache"), std::string::npos) << "the Droid fonts' licence";
}
