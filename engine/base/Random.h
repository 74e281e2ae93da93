// Random: one seedable generator of uniform floats in [0, 1] for the whole game.
// Tests seed it so a battle plays the same every run. (The screen shake alone
// draws from the C library's lrand48, as the game's design asks.)
//
// Besides, draws from a Mersenne twister of one's own (a player program's)
// that give the same numbers for the same seed with every C++ library: the
// standard library's distributions are each library's own algorithm (libc++
// and libstdc++ turn the same twister into different numbers), while the
// twister's raw output is fixed by the standard.
#pragma once

#include <cstdint>
#include <random>

namespace engine {

// Uniform float in [0, 1].
float random0To1();

// Restarts the generator from a seed; the program seeds it from the clock at start.
void seedRandom(std::uint32_t seed);

// Uniform in [0, 1), from the top 24 bits of one draw.
double drawUnit(std::mt19937& generator);
// Uniform from low up to high (high itself only by rounding).
float drawBetween(std::mt19937& generator, float low, float high);
// Uniform whole number in low..high (high >= low; the bias of one modulo of a
// 32-bit draw is far below what a player program could notice).
std::uint32_t drawWhole(std::mt19937& generator, std::uint32_t low, std::uint32_t high);

} // namespace engine
