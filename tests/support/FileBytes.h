// FileBytes: whole-file reads and small writes for tests that compare what a
// generator wrote with what the build wrote, or hand it a file of their own.
// Depends on the standard library only.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace testsupport {

// Every byte of a file; empty when it cannot be read.
inline std::vector<std::uint8_t> readBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The bytes of a file as text (empty when it cannot be read).
inline std::string readText(const std::filesystem::path& file) {
    const std::vector<std::uint8_t> bytes = readBytes(file);
    return std::string(bytes.begin(), bytes.end());
}

// Writes `text` to `file`, creating its folders.
inline void writeText(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

} // namespace testsupport
