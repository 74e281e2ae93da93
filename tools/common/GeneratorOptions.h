// GeneratorOptions: the command line the resource generators (resgen,
// soundgen) share:
//   <tool> <res folder> [--jobs N] [--only NAME ...] [--override DIR]
//          [a folder option of the tool's own, "--contact-sheets DIR"]
// --only takes one or more names up to the next option and may be repeated.
// Offers the parse (a bad command line is logged and yields nothing, so the
// tool can print its usage and stop). Depends on the engine's log only.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace toolcommon {

// What one command line asked a generator for.
struct GeneratorOptions {
    std::filesystem::path outDir;      // the resource folder to write into
    unsigned jobs = 0;                 // worker threads; 0 = not given (the tool's default)
    std::vector<std::string> only;     // names to make; empty = everything
    std::filesystem::path overrideDir; // folder of hand-made replacements; empty = none
    // The tool's own folder options that were given ("--contact-sheets" -> DIR).
    std::map<std::string, std::filesystem::path, std::less<>> folders;

    // The folder given for option `name`; empty when it was not given.
    std::filesystem::path folder(std::string_view name) const;
};

// Reads the command line. `folderOptions` lists the tool's own options that
// take one folder. Empty, with a log line prefixed by `tool`, on an unknown
// option, a missing value, a --jobs that is not a positive number or no
// resource folder.
std::optional<GeneratorOptions>
parseGeneratorOptions(int argc, char** argv, std::string_view tool,
                      std::initializer_list<std::string_view> folderOptions = {});

} // namespace toolcommon
