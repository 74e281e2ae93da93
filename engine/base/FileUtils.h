// FileUtils: the resource search paths. Every picture, sheet, sound and font is
// named relative to them ("res" is appended at launch); a name that is an
// absolute path, or that no search path holds, is returned as it was given.
#pragma once

#include <string>
#include <vector>

namespace engine {

class FileUtils {
  public:
    static FileUtils& shared();

    // The folder relative search paths are taken from (the program's own folder
    // on the desktop, so "res" is found whatever the working folder).
    void setBaseDirectory(const std::string& dir);
    const std::string& baseDirectory() const { return baseDir_; }

    // Appends a search path at the end (not the front); relative paths are
    // taken from the base directory.
    void addSearchPath(const std::string& path);
    void setSearchPaths(const std::vector<std::string>& paths);
    const std::vector<std::string>& searchPaths() const { return paths_; }

    // The full path of the first search path holding `name`, or "" when none does.
    std::string fullPathFor(const std::string& name) const;
    bool exists(const std::string& name) const { return !fullPathFor(name).empty(); }

    // Reads the whole file found for `name`; false (and `out` untouched) when missing.
    bool readFile(const std::string& name, std::string& out) const;

  private:
    std::string baseDir_;
    std::vector<std::string> paths_;
};

} // namespace engine
