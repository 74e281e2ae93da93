// Sheets: frames of a sheet and plain picture files.
#include "Sheets.h"

#include "Effects.h"
#include "Fighters.h"

#include <algorithm>

namespace resgen {

namespace {

constexpr int kJpegQuality = 90;  // battlefields and the title: smooth gradients, no visible blocks
constexpr int kMaxHeroFactor = 4; // finest factor a base factor gives the heroes

const FighterDef& fighterOf(const SheetRow& sheet) {
    return sheet.enemyKind > 0 ? enemyDef(sheet.enemyKind) : heroDef(sheet.hero);
}

// The size test comes first because the unsigned subtraction would wrap for a string shorter than
// the tail. Case matters.
bool endsWith(const std::string& s, const char* tail) {
    const std::string t(tail);
    return s.size() >= t.size() && s.compare(s.size() - t.size(), t.size(), t) == 0;
}

} // namespace

ArtFactors artFactorsFor(int base) {
    ArtFactors f;
    f.base = base;
    // Multiplying before the integer division keeps the half step: 1 gives 1, 2 gives 3, 3 gives 4
    // (9 / 2), and 4 gives 6, capped to 4.
    f.hero = std::min(kMaxHeroFactor, base * 3 / 2);
    return f;
}

int factorFor(const SheetRow& sheet, const ArtFactors& factors) {
    if (sheet.softLight) return 1;
    return sheet.hero > 0 ? factors.hero : factors.base;
}

int factorFor(const PictureRow& picture, const ArtFactors& factors) {
    return picture.heroSized ? factors.hero : factors.base;
}

std::vector<AtlasFrame> drawSheetFrames(const SheetRow& sheet) {
    std::vector<AtlasFrame> frames;
    for (const FrameRun& run : sheet.runs) {
        const MoveRequest req{run.move, run.first, run.last, run.hits};
        for (int n = run.first; n <= run.last; ++n) {
            AtlasFrame f;
            f.name = frameName(run.prefix, n, run.rule);
            f.picture = run.art == Art::Fighter ? paintFighterFrame(fighterOf(sheet), req, n)
                                                : paintEffectFrame(run, n);
            frames.push_back(std::move(f));
        }
    }
    return frames;
}

bool writeSheet(const std::string& outDir, const SheetRow& sheet, const ArtFactors& factors) {
    const DrawingFactor scope(factorFor(sheet, factors));
    // A soft light loses nothing at half a pixel per design unit: drawn at
    // factor 1, stored halved at factor 0.5.
    return writeAtlas(outDir, sheet.path, drawSheetFrames(sheet), sheet.softLight ? 2 : 1);
}

bool writePicture(const std::string& outDir, const PictureRow& picture, const ArtFactors& factors) {
    const DrawingFactor scope(factorFor(picture, factors));
    Surface s = picture.paint(picture.arg);
    const std::string path = outDir + "/" + picture.path;
    if (endsWith(picture.path, ".jpg")) return saveJpeg(s.get(), path, kJpegQuality);
    return savePng(s.get(), path);
}

} // namespace resgen
