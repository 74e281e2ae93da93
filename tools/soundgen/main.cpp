// soundgen: writes every sound of the game (synthesized, MP3) and installs the
// font into a resource folder.
//
//   soundgen <res folder> [--jobs N] [--only sound/NAME.mp3 ...] [--override DIR]
//
// Files are rendered in parallel, one per thread at a time; the bytes do not
// depend on the number of threads. --override DIR: a sound under DIR at the
// same relative path ("sound/btn_click.mp3") is copied in place of the
// synthesized one, which is then not rendered; one that cannot be read is
// logged and the synthesized one is written. Exit status 0 when every file
// was written.
#include "FontInstall.h"
#include "SoundCatalogue.h"
#include "SoundRender.h"

#include "engine/base/Log.h"
#include "tools/common/GeneratorOptions.h"
#include "tools/common/HandArt.h"
#include "tools/common/WorkerPool.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

using soundgen::kSoundCatalogue;
using soundgen::RenderedSound;
using soundgen::SoundEntry;
using soundgen::SoundKind;

// Outcome of one catalogue row.
struct JobResult {
    std::optional<RenderedSound> sound; // empty when rendering failed
    double milliseconds = 0.0;          // time spent rendering and encoding
    bool written = false;               // true once the file is on disk
    bool byHand = false;                // true when copied from the override folder
};

void usage() {
    engine::log("usage: soundgen <res folder> [--jobs N] [--only sound/NAME.mp3 ...] [--override DIR]");
}

double decibels(float level) {
    return level > 0.0f ? 20.0 * std::log10(static_cast<double>(level)) : -999.0;
}

} // namespace

int main(int argc, char** argv) {
    const std::optional<toolcommon::GeneratorOptions> options =
        toolcommon::parseGeneratorOptions(argc, argv, "soundgen");
    if (!options) {
        usage();
        return 2;
    }
    auto started = std::chrono::steady_clock::now();

    // The rows to make; music first, since songs take longest.
    std::vector<std::size_t> rows;
    bool ok = true;
    for (std::size_t i = 0; i < kSoundCatalogue.size(); ++i) {
        const SoundEntry& entry = kSoundCatalogue[i];
        if (!soundgen::hasRecipe(entry)) {
            engine::log("soundgen: no recipe makes %.*s", static_cast<int>(entry.path.size()),
                        entry.path.data());
            ok = false;
            continue;
        }
        if (options->only.empty() || std::ranges::find(options->only, entry.path) != options->only.end()) {
            rows.push_back(i);
        }
    }
    for (std::string_view path : options->only) {
        if (std::ranges::none_of(kSoundCatalogue, [&](const SoundEntry& e) { return e.path == path; })) {
            engine::log("soundgen: --only %.*s names no sound of the game", static_cast<int>(path.size()),
                        path.data());
            ok = false;
        }
    }
    std::ranges::stable_sort(rows, [](std::size_t a, std::size_t b) {
        return kSoundCatalogue[a].kind == SoundKind::Music && kSoundCatalogue[b].kind != SoundKind::Music;
    });

    const handart::OverrideFolder hand = handart::OverrideFolder::open(options->overrideDir, "soundgen");
    std::set<std::string, std::less<>> known;
    for (const SoundEntry& entry : kSoundCatalogue)
        known.insert(std::string(entry.path));
    hand.reportUnknown(known);

    std::vector<JobResult> results(kSoundCatalogue.size());
    const unsigned wantedThreads = options->jobs > 0 ? options->jobs : toolcommon::threadsPerCore();
    const unsigned threads = toolcommon::runParallel(rows.size(), wantedThreads, [&](std::size_t k) {
        const std::size_t row = rows[k];
        const SoundEntry& entry = kSoundCatalogue[row];
        auto begin = std::chrono::steady_clock::now();
        JobResult& result = results[row];
        if (hand.has(entry.path)) {
            if (std::optional<std::vector<std::uint8_t>> bytes = hand.read(entry.path)) {
                result.byHand = true;
                result.written = handart::writeBytes(options->outDir / entry.path, *bytes, "soundgen");
                return;
            }
        }
        result.sound = soundgen::renderSound(entry);
        if (result.sound)
            result.written = handart::writeBytes(options->outDir / entry.path, result.sound->mp3, "soundgen");
        result.milliseconds =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
    });

    std::size_t bytes = 0;
    for (std::size_t row : rows) {
        const SoundEntry& entry = kSoundCatalogue[row];
        const JobResult& result = results[row];
        if (!result.written) {
            engine::log("soundgen: %.*s was not written", static_cast<int>(entry.path.size()),
                        entry.path.data());
            ok = false;
            continue;
        }
        if (result.byHand) {
            std::printf("%-38.*s taken from the override folder\n", static_cast<int>(entry.path.size()),
                        entry.path.data());
            continue;
        }
        const RenderedSound& s = *result.sound;
        bytes += s.mp3.size();
        std::printf("%-38.*s %6.2f s  peak %6.1f dBFS  rms %6.1f dBFS  dc %+.5f  %7zu bytes  %6.0f ms\n",
                    static_cast<int>(entry.path.size()), entry.path.data(), static_cast<double>(s.seconds),
                    decibels(s.peak), decibels(s.rms), static_cast<double>(s.dc), s.mp3.size(),
                    result.milliseconds);
    }
    if (options->only.empty()) {
        if (soundgen::installFonts(options->outDir)) {
            std::printf("font: %.*s and %.*s installed\n", static_cast<int>(soundgen::kMainFontPath.size()),
                        soundgen::kMainFontPath.data(), static_cast<int>(soundgen::kFallbackFontPath.size()),
                        soundgen::kFallbackFontPath.data());
        } else {
            ok = false;
        }
    }
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("soundgen: %zu sounds (%.1f MB) into %s in %.1f s on %u threads%s\n", rows.size(),
                static_cast<double>(bytes) / 1e6, options->outDir.c_str(), seconds, threads,
                ok ? "" : ", WITH ERRORS");
    return ok ? 0 : 1;
}
