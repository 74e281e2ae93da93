// ProcessMemory: how much memory this program holds, as the system counts it
// (resident set, from /proc/self/status). The long scripted runs log it after
// every mission to see that nothing piles up.
#pragma once

namespace autoplay {

// The resident set size in kilobytes; 0 where the system does not say.
long residentKilobytes();

} // namespace autoplay
