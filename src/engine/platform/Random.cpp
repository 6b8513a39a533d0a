#include "engine/platform/Random.h"

#include <random>

namespace bellhop::Random {
namespace {

// The standard fixes this generator's numbers but not what its distributions make of them, so those are not used.
std::mt19937_64& Generator() {
    static std::mt19937_64 generator(std::random_device{}());
    return generator;
}

}  // namespace

void Seed(uint64_t seed) {
    Generator().seed(seed);
}

int Range(int min, int max) {
    if (max <= min) return min;
    const auto span = static_cast<uint64_t>(int64_t{max} - min);
    return static_cast<int>(min + static_cast<int64_t>(Generator()() % span));
}

float Range(float min, float max) {
    return min + (max - min) * (static_cast<float>(Generator()() >> 40) / (1 << 24));
}

}  // namespace bellhop::Random
