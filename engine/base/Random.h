// Random: one seedable generator of uniform floats in [0, 1] for the whole game.
// Tests seed it so a battle plays the same every run. (The screen shake alone
// draws from the C library's lrand48, as the game's design asks.)
#pragma once

#include <cstdint>

namespace engine {

// Uniform float in [0, 1].
float random0To1();

// Restarts the generator from a seed; the program seeds it from the clock at start.
void seedRandom(std::uint32_t seed);

} // namespace engine
