#pragma once

#include <cstdint>

// The game's one source of chance. After Seed it gives the same numbers on every machine. Secrets come from Crypto.
namespace bellhop::Random {

void Seed(uint64_t seed);

// From `min` up to but without `max`; `min` when there is nothing between them.
int Range(int min, int max);
float Range(float min, float max);

}  // namespace bellhop::Random
