// FileUtils: search-path look-up of resource names.
#include "engine/base/FileUtils.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine {

namespace fs = std::filesystem;

FileUtils& FileUtils::shared() {
    static FileUtils instance;
    return instance;
}

// Search paths added earlier keep the base they were joined to, so set this before adding relative
// ones. fullPathFor reads the new value at its next call.
void FileUtils::setBaseDirectory(const std::string& dir) {
    baseDir_ = dir;
}

void FileUtils::addSearchPath(const std::string& path) {
    fs::path p(path);
    if (p.is_relative() && !baseDir_.empty()) p = fs::path(baseDir_) / p;
    // Normalising works on the text alone, so the directory need not exist yet: base "/game" with
    // "res/../img" gives "/game/img".
    paths_.push_back(p.lexically_normal().string());
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    paths_.clear();
    for (const auto& p : paths)
        addSearchPath(p);
}

std::string FileUtils::fullPathFor(const std::string& name) const {
    if (name.empty()) return {};
    std::error_code ec;
    fs::path p(name);
    if (p.is_absolute()) return fs::is_regular_file(p, ec) ? name : std::string();
    // The first path added wins when several hold the name; the base directory is tried last.
    for (const auto& dir : paths_) {
        fs::path candidate = fs::path(dir) / p;
        // The error_code form makes a path that cannot be examined count as not found instead of
        // throwing.
        if (fs::is_regular_file(candidate, ec)) return candidate.string();
    }
    fs::path base = baseDir_.empty() ? p : fs::path(baseDir_) / p;
    if (fs::is_regular_file(base, ec)) return base.string();
    return {};
}

// `out` is replaced only on success. An empty file succeeds with an empty string, and binary mode
// keeps line endings as they are.
bool FileUtils::readFile(const std::string& name, std::string& out) const {
    std::string path = fullPathFor(name);
    if (path.empty()) return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    out = buffer.str();
    return true;
}

} // namespace engine
