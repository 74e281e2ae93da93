// FontInstall: font copy, licence notes and glyph check.
#include "FontInstall.h"

#include "SoundCatalogue.h"

#include "engine/base/Log.h"

#include <SDL_ttf.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace soundgen {

namespace {

// One font taken from a Debian package.
struct FontSource {
    std::filesystem::path file;      // installed font file
    std::filesystem::path copyright; // the package's licence note
    // This view and the next own no text, so the strings they are given must outlive the
    // FontSource.
    std::string_view package;        // Debian package that provides both
    std::string_view target;         // path inside "res"
};

// Built on the first call and kept until the program exits, so callers may hold the reference or,
// as writeLicences does, its address.
const FontSource& mainFont() {
    static const FontSource font{"/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf",
                                 "/usr/share/doc/fonts-dejavu-core/copyright", "fonts-dejavu-core",
                                 kMainFontPath};
    return font;
}

const FontSource& fallbackFont() {
    static const FontSource font{"/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf",
                                 "/usr/share/doc/fonts-droid-fallback/copyright", "fonts-droid-fallback",
                                 kFallbackFontPath};
    return font;
}

// Reads the whole file as raw bytes. An empty result means the file could not be opened; an
// existing file of zero length gives an empty string instead.
std::optional<std::string> readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Creates missing parent folders and replaces any earlier file at the path.
bool writeFile(const std::filesystem::path& path, const std::string& bytes) {
    std::error_code ec;
    // The error_code overload keeps a filesystem error from throwing. The code is not looked at,
    // because a missing folder makes the open below fail.
    std::filesystem::create_directories(path.parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A failed open also ends up here: the stream is then in a failed state and the write does
    // nothing.
    if (!out) {
        engine::log("soundgen: cannot write %s", path.c_str());
        return false;
    }
    return true;
}

bool copyFont(const FontSource& font, const std::filesystem::path& resDir) {
    std::optional<std::string> bytes = readFile(font.file);
    if (!bytes) {
        // A string_view need not end in a null character, so %.*s takes its length, as an int,
        // before the pointer.
        engine::log(
            "soundgen: font %s is missing: install the Debian package %.*s (listed in scripts/setup.sh)",
            font.file.c_str(), static_cast<int>(font.package.size()), font.package.data());
        return false;
    }
    return writeFile(resDir / font.target, *bytes);
}

// Every character in `chars` must be in the font; logs the first one missing.
bool covers(const std::filesystem::path& file, const std::vector<Uint32>& chars) {
    // The size of 24 has no bearing on the result, since coverage is the same at every size.
    TTF_Font* font = TTF_OpenFont(file.c_str(), 24);
    if (font == nullptr) {
        engine::log("soundgen: SDL2_ttf cannot open %s: %s", file.c_str(), TTF_GetError());
        return false;
    }
    bool ok = true;
    for (Uint32 c : chars) {
        if (TTF_GlyphIsProvided32(font, c) == 0) {
            engine::log("soundgen: %s has no glyph for U+%04X", file.c_str(), static_cast<unsigned>(c));
            ok = false;
            // Leaves the loop rather than the function, so that the font is still closed below.
            break;
        }
    }
    TTF_CloseFont(font);
    return ok;
}

// Opens the installed copies under resDir, not the system files, so both fonts must have been
// copied first.
bool checkGlyphs(const std::filesystem::path& resDir) {
    if (TTF_Init() != 0) {
        engine::log("soundgen: TTF_Init failed: %s", TTF_GetError());
        return false;
    }
    std::vector<Uint32> ascii;
    // Both ends are included: space to tilde, 95 characters.
    for (Uint32 c = 0x20; c <= 0x7E; ++c)
        ascii.push_back(c);
    // The full-width exclamation mark of hero 1's intro text.
    bool ok = covers(resDir / kMainFontPath, ascii) && covers(resDir / kFallbackFontPath, {0xFF01});
    // covers has closed its fonts by now, which has to happen before the library shuts down.
    TTF_Quit();
    return ok;
}

bool writeLicences(const std::filesystem::path& resDir) {
    std::string text = "Fonts of Brawl Tide Champion\n"
                       "============================\n\n"
                       "font/Impact.ttf is DejaVu Sans Condensed Bold, copied unchanged from the Debian\n"
                       "package fonts-dejavu-core (renamed to the file name the game loads).\n"
                       "font/fallback.ttf is Droid Sans Fallback Full, copied unchanged from the Debian\n"
                       "package fonts-droid-fallback; the game draws from it the characters the face lacks.\n"
                       "Their licences follow, as the packages ship them.\n";
    // Each pass appends a headed section to the text. Nothing is written until both notes have
    // been read, so a missing note leaves no partial licence file.
    for (const FontSource* font : {&mainFont(), &fallbackFont()}) {
        std::optional<std::string> note = readFile(font->copyright);
        if (!note) {
            engine::log("soundgen: licence note %s is missing: install the Debian package %.*s",
                        font->copyright.c_str(), static_cast<int>(font->package.size()),
                        font->package.data());
            return false;
        }
        text += "\n\n---------- " + std::string(font->target) + " (Debian package " +
                std::string(font->package) + ") ----------\n\n" + *note;
    }
    return writeFile(resDir / kFontLicencePath, text);
}

} // namespace

bool installFonts(const std::filesystem::path& resDir) {
    bool copied = copyFont(mainFont(), resDir);
    // copyFont stands before && so that it runs even when the first copy failed; one run then
    // names both missing packages.
    copied = copyFont(fallbackFont(), resDir) && copied;
    if (!copied) return false;
    // A failed glyph check returns false but leaves the copied fonts and the licence file in
    // place.
    return writeLicences(resDir) && checkGlyphs(resDir);
}

} // namespace soundgen
