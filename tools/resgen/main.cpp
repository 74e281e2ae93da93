// resgen: draws every picture and sprite sheet of the game into a resource folder.
//   resgen <res folder> [--jobs N] [--factor N] [--only NAME ...]
//          [--contact-sheets DIR] [--override DIR] [--icons DIR]
//   resgen <android res folder> --launcher-icons
// --launcher-icons: only the Android launcher icon, at every launcher density,
// into an Android resource folder (LauncherIcons.h).
// --factor N (1 to 4, default 2): the resolution factor, pixels per design
// unit, of the art; the heroes' sheets and stills are drawn half a step finer
// (3 at the default) as the game shows them enlarged. --factor 1 writes the
// set for small devices, every picture at its design size.
// NAME is a picture file ("firstbg.jpg") or a sheet path without extension
// ("role1/Taluve"). --contact-sheets also writes review sheets of every sprite
// sheet's frames and of the plain pictures into DIR (always the generated
// art, at factor 1). --icons DIR also writes the desktop icon in the icon
// theme's sizes under DIR (DIR/48x48/apps/..., see DesktopIcon.h). --override DIR: a file under DIR at the
// same relative path as one the generator writes ("role1/Taluve.png", "battlescene2.jpg") is copied in its
// place; a picture or sheet whose files are all replaced is not drawn. The
// output is the same, byte for byte, for every run and any number of jobs.
#include "ContactSheets.h"
#include "DesktopIcon.h"
#include "LauncherIcons.h"
#include "Mockups.h"
#include "Sheets.h"

#include "engine/base/Log.h"
#include "engine/base/Numbers.h"
#include "tools/common/GeneratorOptions.h"
#include "tools/common/HandArt.h"
#include "tools/common/WorkerPool.h"

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

using toolcommon::GeneratorOptions;

// The folder option of the art generator's own: review sheets.
constexpr std::string_view kContactSheets = "--contact-sheets";
constexpr std::string_view kIcons = "--icons";
// The art generator's own flag: the Android launcher icons only.
constexpr std::string_view kLauncherIcons = "--launcher-icons";
// The art generator's own number option: the resolution factor, 1 to 4.
constexpr std::string_view kFactor = "--factor";
constexpr int kDefaultFactor = 2;
constexpr int kMaxFactor = 4; // a hero sheet at 6 (base 4) would pass 16 textures

// Takes "--factor N" out of the command line (the rest goes to the shared
// parse). The factor, the default when absent, or 0 (logged) when its value
// is missing or not 1 to 4.
int takeFactor(std::vector<char*>& args) {
    int factor = kDefaultFactor;
    for (size_t i = 1; i < args.size(); ++i) {
        if (args[i] != kFactor) continue;
        const char* value = i + 1 < args.size() ? args[i + 1] : "";
        int n = 0;
        if (!engine::parseWhole(value, 1, kMaxFactor, n)) {
            engine::log("resgen: --factor needs a whole number from 1 to %d, not \"%s\"", kMaxFactor, value);
            return 0;
        }
        factor = n;
        args.erase(args.begin() + static_cast<std::ptrdiff_t>(i),
                   args.begin() + static_cast<std::ptrdiff_t>(i) + 2);
        --i;
    }
    return factor;
}

// Takes "--launcher-icons" out of the command line; true when it was there.
bool takeLauncherIcons(std::vector<char*>& args) {
    const auto at = std::find(args.begin() + 1, args.end(), kLauncherIcons);
    if (at == args.end()) return false;
    args.erase(at);
    return true;
}

bool wanted(const GeneratorOptions& o, const std::string& name) {
    return o.only.empty() || std::find(o.only.begin(), o.only.end(), name) != o.only.end();
}

// One file (or pair of files) to write; `cost` orders the work, largest first.
struct Task {
    int cost = 0;              // rough drawing cost (frames, or pixels / 100000)
    std::function<bool()> run; // draws and writes; false on failure
};

// Writes the files of one picture or sheet (`files`, relative to the resource
// folder): the hand-made replacements that can be read, over what `generate`
// writes when any file is not replaced.
bool writeOrReplace(const std::string& outDir, const std::vector<std::string>& files,
                    const handart::OverrideFolder& hand, const std::function<bool()>& generate) {
    std::vector<std::optional<std::vector<std::uint8_t>>> replaced;
    bool allReplaced = true;
    for (const std::string& f : files) {
        replaced.push_back(hand.has(f) ? hand.read(f) : std::nullopt);
        allReplaced = allReplaced && replaced.back().has_value();
    }
    bool ok = allReplaced || generate();
    for (size_t i = 0; i < files.size(); ++i) {
        if (!replaced[i]) continue;
        if (handart::writeBytes(std::filesystem::path(outDir) / files[i], *replaced[i], "resgen"))
            engine::log("resgen: %s taken from the override folder", files[i].c_str());
        else
            ok = false;
    }
    return ok;
}

// Runs the tasks, largest first, on `jobs` threads; true when every task succeeded.
bool runAll(std::vector<Task>& tasks, unsigned jobs) {
    std::stable_sort(tasks.begin(), tasks.end(),
                     [](const Task& a, const Task& b) { return a.cost > b.cost; });
    std::atomic<bool> ok{true};
    toolcommon::runParallel(tasks.size(), jobs, [&](std::size_t i) {
        if (!tasks[i].run()) ok = false;
    });
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<char*> args(argv, argv + argc);
    const bool launcherIcons = takeLauncherIcons(args);
    const int factor = takeFactor(args);
    const std::optional<GeneratorOptions> parsed =
        factor == 0 ? std::nullopt
                    : toolcommon::parseGeneratorOptions(static_cast<int>(args.size()), args.data(), "resgen",
                                                        {kContactSheets, kIcons});
    if (!parsed) {
        engine::log("usage: resgen <res folder> [--jobs N] [--factor 1..4] [--only NAME ...] "
                    "[--contact-sheets DIR] [--override DIR] [--icons DIR] | resgen <android res folder> "
                    "--launcher-icons");
        return 2;
    }
    const GeneratorOptions& o = *parsed;
    const std::string outDir = o.outDir.string();
    if (launcherIcons) return resgen::writeLauncherIcons(outDir) ? 0 : 1;
    const std::string contactDir = o.folder(kContactSheets).string();
    const std::string iconDir = o.folder(kIcons).string();
    using namespace resgen;
    const std::vector<PictureRow> pictures = pictureCatalogue();
    const std::vector<SheetRow>& sheets = sheetCatalogue();
    const handart::OverrideFolder hand = handart::OverrideFolder::open(o.overrideDir, "resgen");
    const ArtFactors factors = artFactorsFor(factor);
    std::set<std::string, std::less<>> known;
    std::vector<Task> tasks;
    for (const PictureRow& p : pictures) {
        known.insert(p.path);
        if (!wanted(o, p.path)) continue;
        // The battlefields and the title (JPEG) are the largest pictures by far.
        const int k = factorFor(p, factors);
        const int cost = (p.path.ends_with(".jpg") ? 20 : 1) * k * k;
        tasks.push_back({cost, [&outDir, &p, &hand, &factors] {
                             return writeOrReplace(outDir, {p.path}, hand,
                                                   [&] { return writePicture(outDir, p, factors); });
                         }});
    }
    for (const SheetRow& s : sheets) {
        for (int page = 1; page <= kMaxSheetPages; ++page) {
            known.insert(sheetPagePath(s.path, page) + ".plist");
            known.insert(sheetPagePath(s.path, page) + ".png");
        }
        if (!wanted(o, s.path)) continue;
        const int k = factorFor(s, factors);
        const int cost =
            static_cast<int>(frameNames(s).size()) * (s.hero > 0 || s.enemyKind > 0 ? 2 : 1) * k * k;
        // A hand-made sheet brings its own pages: those of the override folder.
        std::vector<std::string> files;
        for (int page = 1; page <= kMaxSheetPages; ++page)
            for (const char* ext : {".plist", ".png"}) {
                const std::string f = sheetPagePath(s.path, page) + ext;
                if (page == 1 || hand.has(f)) files.push_back(f);
            }
        tasks.push_back({cost, [&outDir, &s, &hand, &factors, files] {
                             // Pages of an earlier run go; what this one writes or copies comes back.
                             if (hand.has(s.path + ".plist") && hand.has(s.path + ".png"))
                                 removeStalePages(outDir, s.path, 2);
                             return writeOrReplace(outDir, files, hand,
                                                   [&] { return writeSheet(outDir, s, factors); });
                         }});
    }
    hand.reportUnknown(known);
    for (const std::string& name : o.only) {
        const bool known =
            std::any_of(pictures.begin(), pictures.end(),
                        [&](const PictureRow& p) { return p.path == name; }) ||
            std::any_of(sheets.begin(), sheets.end(), [&](const SheetRow& s) { return s.path == name; });
        if (!known) {
            engine::log("resgen: %s names no picture or sheet of the game", name.c_str());
            return 1;
        }
    }
    if (!contactDir.empty()) {
        for (const SheetRow& s : sheets) {
            if (!wanted(o, s.path)) continue;
            tasks.push_back({1, [&contactDir, &s] { return writeSheetContact(contactDir, s); }});
        }
        tasks.push_back({1, [&contactDir, &pictures] { return writePictureContacts(contactDir, pictures); }});
        tasks.push_back({1, [&contactDir] { return writeLineup(contactDir); }});
        tasks.push_back({1, [&contactDir, &pictures] { return writeMockups(contactDir, pictures); }});
    }
    if (!iconDir.empty()) tasks.push_back({1, [&iconDir] { return writeDesktopIcons(iconDir); }});
    // Two threads unless --jobs says otherwise (the build passes one per core).
    if (!runAll(tasks, o.jobs > 0 ? o.jobs : 2)) {
        engine::log("resgen: some resources could not be written");
        return 1;
    }
    return 0;
}
