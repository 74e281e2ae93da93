// HandArt: lists an override folder, reads replacement files and writes them
// into the resource folder. See HandArt.h.
#include "HandArt.h"

#include "engine/base/Log.h"

#include <fstream>
#include <iterator>
#include <system_error>

namespace handart {

namespace {

// Lets hand-made files stand in for generated ones. Opening a folder records the relative path of
// each entry that is not a directory, without reading its content, so a listed file can still fail
// when its bytes are asked for; that is logged and yields nothing. Output bytes go to a temporary
// file beside the target, which is then renamed into place.
constexpr std::string_view kReadme = "README.txt";

} // namespace

OverrideFolder OverrideFolder::open(const std::filesystem::path& dir, std::string_view tool) {
    OverrideFolder folder;
    folder.dir_ = dir;
    folder.tool_ = tool;
    if (dir.empty()) return folder;
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec)) {
        engine::log("%s: override folder %s is missing; everything is generated", folder.tool_.c_str(),
                    dir.c_str());
        return folder;
    }
    // The error-code overloads report a folder that cannot be opened or walked through `ec`
    // instead of throwing; entries found before the error stay listed.
    std::filesystem::recursive_directory_iterator it(dir, ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        // Anything that is not a folder is a replacement, so a broken link is
        // listed too and reported when it cannot be read.
        if (it->is_directory(ec)) continue;
        // The key is relative with '/' separators: for `dir` "art", the file
        // "art/role1/Taluve.png" is stored as "role1/Taluve.png", the form that `has` looks up.
        std::string relative = it->path().lexically_relative(dir).generic_string();
        // Compares the whole relative path, so only a README.txt at the top is skipped;
        // "role1/README.txt" is listed.
        if (relative != kReadme) folder.files_.insert(std::move(relative));
    }
    if (ec)
        engine::log("%s: cannot list override folder %s: %s", folder.tool_.c_str(), dir.c_str(),
                    ec.message().c_str());
    return folder;
}

bool OverrideFolder::has(std::string_view relative) const {
    return files_.find(relative) != files_.end();
}

std::optional<std::vector<std::uint8_t>> OverrideFolder::read(std::string_view relative) const {
    // Goes to the disk and not to `files_`, so the result reflects the file as it is now, not as
    // it was when listed.
    const std::filesystem::path path = dir_ / std::filesystem::path(relative);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        engine::log("%s: override %s is missing or not a file; the generated one is kept", tool_.c_str(),
                    path.c_str());
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        engine::log("%s: cannot open override %s; the generated one is kept", tool_.c_str(), path.c_str());
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // An empty file counts as a failure, so it cannot replace a generated file with nothing.
    if (in.bad() || bytes.empty()) {
        engine::log("%s: override %s is unreadable or empty; the generated one is kept", tool_.c_str(),
                    path.c_str());
        return std::nullopt;
    }
    return bytes;
}

std::size_t OverrideFolder::reportUnknown(const std::set<std::string, std::less<>>& known) const {
    std::size_t count = 0;
    for (const std::string& f : files_) {
        if (known.find(f) != known.end()) continue;
        engine::log("%s: override %s names no file the game uses; it is left out", tool_.c_str(), f.c_str());
        ++count;
    }
    return count;
}

bool writeBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes,
                std::string_view tool) {
    const std::string name(tool);
    std::error_code ec;
    // The result is not checked here: without the folder, the temporary file cannot be opened and
    // the stream test below reports it.
    std::filesystem::create_directories(path.parent_path(), ec);
    std::filesystem::path temp = path;
    // Appends to the file name, so "a.png" becomes "a.png.part" in the same folder and the rename
    // does not cross file systems.
    temp += ".part";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            engine::log("%s: cannot write %s", name.c_str(), temp.c_str());
            std::filesystem::remove(temp, ec);
            return false;
        }
    }
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        engine::log("%s: cannot rename %s: %s", name.c_str(), temp.c_str(), ec.message().c_str());
        return false;
    }
    return true;
}

} // namespace handart
