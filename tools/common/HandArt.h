// HandArt: files drawn or recorded by hand that take the place of what a
// generator (resgen, soundgen) would write. An override folder mirrors the
// resource folder: <dir>/role1/Taluve.png replaces <res>/role1/Taluve.png.
// Offers the folder's listing, reading a replacement (logged when unreadable)
// and writing bytes into the resource folder through a temporary file.
// Depends on the engine's log only.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace handart {

// The replacement files found under one override folder.
class OverrideFolder {
  public:
    OverrideFolder() = default;

    // Lists every file under `dir` (a README.txt at its top excepted). An empty
    // path means no overrides; a folder that cannot be read is logged and
    // yields none. `tool` prefixes the log lines ("resgen").
    static OverrideFolder open(const std::filesystem::path& dir, std::string_view tool);

    // True when the folder holds an entry at `relative` ("role1/Taluve.png"),
    // readable or not.
    bool has(std::string_view relative) const;

    // The bytes of the replacement for `relative`; empty (and logged, the
    // generated file is kept) when it cannot be read.
    std::optional<std::vector<std::uint8_t>> read(std::string_view relative) const;

    // Logs every listed file that is not in `known` (a misspelt name would
    // otherwise be silently ignored). Returns how many there were.
    std::size_t reportUnknown(const std::set<std::string, std::less<>>& known) const;

    // True when no replacement was found.
    bool empty() const { return files_.empty(); }

  private:
    std::filesystem::path dir_;                // the override folder
    std::string tool_;                         // name in log lines
    std::set<std::string, std::less<>> files_; // relative paths with '/' separators
};

// Writes `bytes` to `path` (parent folders created) through "<path>.part" and a
// rename, so no reader sees half a file. False (logged) on failure.
bool writeBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes,
                std::string_view tool);

} // namespace handart
