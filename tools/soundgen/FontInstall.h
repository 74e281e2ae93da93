// FontInstall: puts the game's font into the resource folder. The display face
// "font/Impact.ttf" is DejaVu Sans Condensed Bold (Debian package
// fonts-dejavu-core); "font/fallback.ttf" is Droid Sans Fallback (package
// fonts-droid-fallback), which draws what the face lacks, such as the
// full-width exclamation mark of hero 1's intro. Both licences are copied
// beside them. Glyph coverage is checked with SDL2_ttf.
#pragma once

#include <filesystem>

namespace soundgen {

// Copies both fonts and their licence notes under `resDir`/font and checks
// that the face covers printable ASCII and the fallback covers U+FF01.
// Returns false, with a log line naming the package to install, on any fault.
bool installFonts(const std::filesystem::path& resDir);

} // namespace soundgen
