// ProcessMemory: VmRSS of /proc/self/status.
#include "autoplay/ProcessMemory.h"

#include <fstream>
#include <sstream>
#include <string>

namespace autoplay {

long residentKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    // If the file cannot be opened the loop never runs and the result is 0.
    while (std::getline(status, line)) {
        // Searching back from position 0 matches only at the line's start.
        if (line.rfind("VmRSS:", 0) != 0) continue;
        std::istringstream fields(line.substr(6));
        long kilobytes = 0;
        fields >> kilobytes;
        return kilobytes;
    }
    return 0;
}

} // namespace autoplay
