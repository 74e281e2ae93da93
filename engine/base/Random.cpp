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

} // namespace engine
