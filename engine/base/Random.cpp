// Random: a 32-bit Mersenne twister behind the game's uniform draw.
#include "engine/base/Random.h"

#include <random>

namespace engine {

namespace {
std::mt19937& generator() {
    static std::mt19937 engine(5489u);
    return engine;
}
} // namespace

float random0To1() {
    // 24 bits of the draw give every float in [0, 1] with equal spacing, 1 included.
    return static_cast<float>(generator()() >> 8) / static_cast<float>((1u << 24) - 1);
}

void seedRandom(std::uint32_t seed) {
    generator().seed(seed);
}

double drawUnit(std::mt19937& generator) {
    return static_cast<double>(generator() >> 8) / static_cast<double>(1u << 24);
}

float drawBetween(std::mt19937& generator, float low, float high) {
    return low + (high - low) * static_cast<float>(drawUnit(generator));
}

std::uint32_t drawWhole(std::mt19937& generator, std::uint32_t low, std::uint32_t high) {
    const std::uint64_t span = static_cast<std::uint64_t>(high) - low + 1;
    return low + static_cast<std::uint32_t>(generator() % span);
}

} // namespace engine
