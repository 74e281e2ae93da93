// Sheets: frames of a sheet and plain picture files.
#include "Sheets.h"

#include "Effects.h"
#include "Fighters.h"

namespace resgen {

namespace {

constexpr int kJpegQuality = 90; // battlefields and the title: smooth gradients, no visible blocks

const FighterDef& fighterOf(const SheetSpec& sheet) {
    return sheet.enemyKind > 0 ? enemyDef(sheet.enemyKind) : heroDef(sheet.hero);
}

bool endsWith(const std::string& s, const char* tail) {
    const std::string t(tail);
    return s.size() >= t.size() && s.compare(s.size() - t.size(), t.size(), t) == 0;
}

} // namespace

std::vector<AtlasFrame> drawSheetFrames(const SheetSpec& sheet) {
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

bool writeSheet(const std::string& outDir, const SheetSpec& sheet) {
    return writeAtlas(outDir, sheet.path, drawSheetFrames(sheet));
}

bool writePicture(const std::string& outDir, const PictureSpec& picture) {
    Surface s = picture.paint(picture.arg);
    const std::string path = outDir + "/" + picture.path;
    if (endsWith(picture.path, ".jpg")) return saveJpeg(s.get(), path, kJpegQuality);
    return savePng(s.get(), path);
}

} // namespace resgen
