// KillDuringSaves: crash a process in the middle of saving. A forked child
// saves again and again, one generation after another, and is killed with
// SIGKILL at a random moment; the test then reopens the store and checks that
// it holds one whole generation. Used by the store and the game-state tests.
#pragma once

#include <functional>
#include <random>
#include <string>

namespace testsupport {

// Closes the shared key-value store, forks a child that calls save(g) for
// g = firstGeneration, firstGeneration + 1, ... for ever, waits until the first
// save is done, pauses a random 0..`maxPauseMicros` and kills the child with
// SIGKILL. Returns false (with `error` set) when the child failed to start or
// died of anything but the kill.
bool killDuringRepeatedSaves(const std::function<void(int generation)>& save, int firstGeneration,
                             std::mt19937& rng, std::string& error, int maxPauseMicros = 20000);

} // namespace testsupport
