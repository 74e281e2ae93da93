// GeneratorOptions: the generators' shared command line. See GeneratorOptions.h.
#include "GeneratorOptions.h"

#include "engine/base/Log.h"
#include "engine/base/Numbers.h"

#include <algorithm>

namespace toolcommon {

namespace {

// A lone "-" or a negative number counts as an option too; an empty argument does not.
bool isOption(std::string_view arg) {
    return !arg.empty() && arg[0] == '-';
}

// A whole positive number, or nothing.
std::optional<unsigned> positive(std::string_view text) {
    unsigned value = 0;
    // Zero is refused because jobs == 0 already stands for "not given".
    if (!engine::parseWhole(text, value) || value == 0) return std::nullopt;
    return value;
}

} // namespace

std::filesystem::path GeneratorOptions::folder(std::string_view name) const {
    auto found = folders.find(name);
    return found == folders.end() ? std::filesystem::path() : found->second;
}

std::optional<GeneratorOptions> parseGeneratorOptions(int argc, char** argv, std::string_view tool,
                                                      std::initializer_list<std::string_view> folderOptions) {
    // "%.*s" takes its length as an int, and a string_view need not end in a null.
    const int toolLength = static_cast<int>(tool.size());
    GeneratorOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const bool hasValue = i + 1 < argc && !isOption(argv[i + 1]);
        // Tested without hasValue, so the "-2" of "--jobs -2" is consumed here as the value
        // instead of ending --jobs as an unexpected argument.
        if (arg == "--jobs" && i + 1 < argc) {
            std::optional<unsigned> n = positive(argv[++i]);
            if (!n) {
                engine::log("%.*s: --jobs needs a positive number, not \"%s\"", toolLength, tool.data(),
                            argv[i]);
                return std::nullopt;
            }
            options.jobs = *n;
        } else if (arg == "--only" && hasValue) {
            // Stops on the last name, and the loop's ++i moves past it. In "--only a b out" all
            // three words become names, so the resource folder has to stand before --only or after
            // a later option's value.
            while (i + 1 < argc && !isOption(argv[i + 1]))
                options.only.emplace_back(argv[++i]);
        } else if (arg == "--override" && hasValue) {
            options.overrideDir = argv[++i];
        } else if (hasValue &&
                   std::find(folderOptions.begin(), folderOptions.end(), arg) != folderOptions.end()) {
            // A repeated option keeps its last folder.
            options.folders[std::string(arg)] = argv[++i];
        } else if (!isOption(arg) && options.outDir.empty()) {
            options.outDir = arg;
        } else {
            // Also reached by a second bare word and by an option lacking its value; i has not
            // moved, so the log names that argument.
            engine::log("%.*s: unexpected argument \"%s\"", toolLength, tool.data(), argv[i]);
            return std::nullopt;
        }
    }
    if (options.outDir.empty()) {
        engine::log("%.*s: no resource folder given", toolLength, tool.data());
        return std::nullopt;
    }
    return options;
}

} // namespace toolcommon
