// resgen: draws every picture and sprite sheet of the game into a resource folder.
//   resgen <res folder> [--jobs N] [--only NAME ...] [--contact-sheets DIR]
//          [--override DIR]
// NAME is a picture file ("firstbg.jpg") or a sheet path without extension
// ("role1/Taluve"). --contact-sheets also writes review sheets of every sprite
// sheet's frames and of the plain pictures into DIR (always the generated
// art). --override DIR: a file under DIR at the same relative path as one the
// generator writes ("role1/Taluve.png", "battlescene2.jpg") is copied in its
// place; a picture or sheet whose files are all replaced is not drawn. The
// output is the same, byte for byte, for every run and any number of jobs.
#include "ContactSheets.h"
#include "Mockups.h"
#include "Sheets.h"

#include "engine/base/Log.h"
#include "tools/common/GeneratorOptions.h"
#include "tools/common/HandArt.h"
#include "tools/common/WorkerPool.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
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
    const std::optional<GeneratorOptions> parsed =
        toolcommon::parseGeneratorOptions(argc, argv, "resgen", {kContactSheets});
    if (!parsed) {
        engine::log("usage: resgen <res folder> [--jobs N] [--only NAME ...] [--contact-sheets DIR] "
                    "[--override DIR]");
        return 2;
    }
    const GeneratorOptions& o = *parsed;
    const std::string outDir = o.outDir.string();
    const std::string contactDir = o.folder(kContactSheets).string();
    using namespace resgen;
    const std::vector<PictureSpec> pictures = pictureCatalogue();
    const std::vector<SheetSpec>& sheets = sheetCatalogue();
    const handart::OverrideFolder hand = handart::OverrideFolder::open(o.overrideDir, "resgen");
    std::set<std::string, std::less<>> known;
    std::vector<Task> tasks;
    for (const PictureSpec& p : pictures) {
        known.insert(p.path);
        if (!wanted(o, p.path)) continue;
        tasks.push_back({1, [&outDir, &p, &hand] {
                             return writeOrReplace(outDir, {p.path}, hand,
                                                   [&] { return writePicture(outDir, p); });
                         }});
    }
    for (const SheetSpec& s : sheets) {
        known.insert(s.path + ".plist");
        known.insert(s.path + ".png");
        if (!wanted(o, s.path)) continue;
        const int cost = static_cast<int>(frameNames(s).size()) * (s.hero > 0 || s.enemyKind > 0 ? 2 : 1);
        tasks.push_back({cost, [&outDir, &s, &hand] {
                             return writeOrReplace(outDir, {s.path + ".plist", s.path + ".png"}, hand,
                                                   [&] { return writeSheet(outDir, s); });
                         }});
    }
    hand.reportUnknown(known);
    for (const std::string& name : o.only) {
        const bool known =
            std::any_of(pictures.begin(), pictures.end(),
                        [&](const PictureSpec& p) { return p.path == name; }) ||
            std::any_of(sheets.begin(), sheets.end(), [&](const SheetSpec& s) { return s.path == name; });
        if (!known) {
            engine::log("resgen: %s names no picture or sheet of the game", name.c_str());
            return 1;
        }
    }
    if (!contactDir.empty()) {
        for (const SheetSpec& s : sheets) {
            if (!wanted(o, s.path)) continue;
            tasks.push_back({1, [&contactDir, &s] { return writeSheetContact(contactDir, s); }});
        }
        tasks.push_back({1, [&contactDir, &pictures] { return writePictureContacts(contactDir, pictures); }});
        tasks.push_back({1, [&contactDir] { return writeLineup(contactDir); }});
        tasks.push_back({1, [&contactDir, &pictures] { return writeMockups(contactDir, pictures); }});
    }
    // Two threads unless --jobs says otherwise (the build passes one per core).
    if (!runAll(tasks, o.jobs > 0 ? o.jobs : 2)) {
        engine::log("resgen: some resources could not be written");
        return 1;
    }
    return 0;
}
