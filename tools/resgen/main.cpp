// resgen: draws every picture and sprite sheet of the game into a resource folder.
//   resgen <res folder> [--jobs N] [--factor N] [--only NAME ...]
//          [--contact-sheets DIR] [--override DIR]
// --factor N (1 to 4, default 2): the resolution factor, pixels per design
// unit, of the art; the heroes' sheets and stills are drawn half a step finer
// (3 at the default) as the game shows them enlarged. --factor 1 writes the
// set for small devices, every picture at its design size.
// NAME is a picture file ("firstbg.jpg") or a sheet path without extension
// ("role1/Taluve"). --contact-sheets also writes review sheets of every sprite
// sheet's frames and of the plain pictures into DIR (always the generated
// art, at factor 1). --override DIR: a file under DIR at the same relative path as one the
// generator writes ("role1/Taluve.png", "battlescene2.jpg") is copied in its
// place; a picture or sheet whose files are all replaced is not drawn. The
// output is the same, byte for byte, for every run and any number of jobs.
#include "ContactSheets.h"
#include "Mockups.h"
#include "Sheets.h"

#include "engine/base/Log.h"
#include "tools/common/HandArt.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

// Command line of one run.
struct Options {
    std::string outDir;            // resource folder to write
    int jobs = 2;                  // worker threads
    int factor = 2;                // resolution factor of the art (heroes: see artFactorsFor)
    std::vector<std::string> only; // names to write; empty = everything
    std::string contactDir;        // folder for review sheets; empty = none
    std::string overrideDir;       // folder of hand-made replacements; empty = none
};

bool parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--jobs" && i + 1 < argc) {
            o.jobs = std::atoi(argv[++i]);
            if (o.jobs < 1) return false;
        } else if (a == "--factor" && i + 1 < argc) {
            o.factor = std::atoi(argv[++i]);
            if (o.factor < 1 || o.factor > 4) return false;
        } else if (a == "--only") {
            while (i + 1 < argc && argv[i + 1][0] != '-')
                o.only.push_back(argv[++i]);
        } else if (a == "--contact-sheets" && i + 1 < argc) {
            o.contactDir = argv[++i];
        } else if (a == "--override" && i + 1 < argc) {
            o.overrideDir = argv[++i];
        } else if (!a.empty() && a[0] != '-' && o.outDir.empty()) {
            o.outDir = a;
        } else {
            return false;
        }
    }
    return !o.outDir.empty();
}

bool wanted(const Options& o, const std::string& name) {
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

// Runs the tasks on `jobs` threads; true when every task succeeded.
bool runAll(std::vector<Task>& tasks, int jobs) {
    std::stable_sort(tasks.begin(), tasks.end(),
                     [](const Task& a, const Task& b) { return a.cost > b.cost; });
    std::atomic<size_t> next{0};
    std::atomic<bool> ok{true};
    auto worker = [&] {
        for (size_t i = next++; i < tasks.size(); i = next++)
            if (!tasks[i].run()) ok = false;
    };
    std::vector<std::thread> pool;
    for (int j = 1; j < jobs; ++j)
        pool.emplace_back(worker);
    worker();
    for (std::thread& t : pool)
        t.join();
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    Options o;
    if (!parse(argc, argv, o)) {
        engine::log("usage: resgen <res folder> [--jobs N] [--factor 1..4] [--only NAME ...] "
                    "[--contact-sheets DIR] [--override DIR]");
        return 2;
    }
    using namespace resgen;
    const std::vector<PictureSpec> pictures = pictureCatalogue();
    const std::vector<SheetSpec>& sheets = sheetCatalogue();
    const handart::OverrideFolder hand = handart::OverrideFolder::open(o.overrideDir, "resgen");
    const ArtFactors factors = artFactorsFor(o.factor);
    std::set<std::string, std::less<>> known;
    std::vector<Task> tasks;
    for (const PictureSpec& p : pictures) {
        known.insert(p.path);
        if (!wanted(o, p.path)) continue;
        // The battlefields and the title (JPEG) are the largest pictures by far.
        const int k = factorFor(p, factors);
        const int cost = (p.path.ends_with(".jpg") ? 20 : 1) * k * k;
        tasks.push_back({cost, [&o, &p, &hand, &factors] {
                             return writeOrReplace(o.outDir, {p.path}, hand,
                                                   [&] { return writePicture(o.outDir, p, factors); });
                         }});
    }
    for (const SheetSpec& s : sheets) {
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
        tasks.push_back({cost, [&o, &s, &hand, &factors, files] {
                             // Pages of an earlier run go; what this one writes or copies comes back.
                             if (hand.has(s.path + ".plist") && hand.has(s.path + ".png"))
                                 removeStalePages(o.outDir, s.path, 2);
                             return writeOrReplace(o.outDir, files, hand,
                                                   [&] { return writeSheet(o.outDir, s, factors); });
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
    if (!o.contactDir.empty()) {
        for (const SheetSpec& s : sheets) {
            if (!wanted(o, s.path)) continue;
            tasks.push_back({1, [&o, &s] { return writeSheetContact(o.contactDir, s); }});
        }
        tasks.push_back({1, [&o, &pictures] { return writePictureContacts(o.contactDir, pictures); }});
        tasks.push_back({1, [&o] { return writeLineup(o.contactDir); }});
        tasks.push_back({1, [&o, &pictures] { return writeMockups(o.contactDir, pictures); }});
    }
    if (!runAll(tasks, o.jobs)) {
        engine::log("resgen: some resources could not be written");
        return 1;
    }
    return 0;
}
