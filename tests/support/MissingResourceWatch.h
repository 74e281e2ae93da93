// MissingResourceWatch: while it lives, collects the engine's log lines that
// report a picture, sheet, frame or sound the game asked for and could not
// have. Tests of "everything the game asks for is there" assert it stays empty.
#pragma once

#include "engine/base/Log.h"

#include <mutex>
#include <string>
#include <vector>

namespace testsupport {

class MissingResourceWatch {
  public:
    MissingResourceWatch() {
        engine::setLogObserver([this](const std::string& line) {
            static const char* const kComplaints[] = {"missing",     "no frame named", "no frames of",
                                                      "cannot read", "cannot decode",  "cannot convert",
                                                      "cannot load", "cannot open"};
            for (const char* complaint : kComplaints)
                if (line.find(complaint) != std::string::npos) {
                    std::lock_guard<std::mutex> lock(guard_);
                    lines_.push_back(line);
                    return;
                }
        });
    }
    ~MissingResourceWatch() { engine::setLogObserver({}); }
    MissingResourceWatch(const MissingResourceWatch&) = delete;
    MissingResourceWatch& operator=(const MissingResourceWatch&) = delete;

    // The complaints so far, one per line.
    std::string report() const {
        std::lock_guard<std::mutex> lock(guard_);
        std::string all;
        for (const std::string& l : lines_)
            all += "  " + l + "\n";
        return all;
    }
    bool empty() const {
        std::lock_guard<std::mutex> lock(guard_);
        return lines_.empty();
    }

  private:
    mutable std::mutex guard_;
    std::vector<std::string> lines_;
};

} // namespace testsupport
