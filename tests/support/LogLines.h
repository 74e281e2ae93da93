// LogLines: while it lives, keeps every line the engine logs, so a test can
// count the lines that say one thing ("logged once", "nothing else logged").
#pragma once

#include "engine/base/Log.h"

#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

namespace testsupport {

class LogLines {
  public:
    LogLines() {
        engine::setLogObserver([this](const std::string& line) {
            std::lock_guard<std::mutex> lock(guard_);
            lines_.push_back(line);
        });
    }
    ~LogLines() { engine::setLogObserver({}); }
    LogLines(const LogLines&) = delete;
    LogLines& operator=(const LogLines&) = delete;

    // The number of lines containing `part` ("" counts every line).
    int count(const std::string& part) const {
        std::lock_guard<std::mutex> lock(guard_);
        int n = 0;
        for (const std::string& line : lines_)
            n += line.find(part) != std::string::npos;
        return n;
    }
    // Every line so far, one per line, for failure messages.
    std::string all() const {
        std::lock_guard<std::mutex> lock(guard_);
        std::string text;
        for (const std::string& line : lines_)
            text += line + "\n";
        return text;
    }
    // The longest line so far, in bytes.
    size_t longest() const {
        std::lock_guard<std::mutex> lock(guard_);
        size_t most = 0;
        for (const std::string& line : lines_)
            most = std::max(most, line.size());
        return most;
    }

  private:
    mutable std::mutex guard_;       // the observer may be called from any thread
    std::vector<std::string> lines_; // the lines in order
};

} // namespace testsupport
