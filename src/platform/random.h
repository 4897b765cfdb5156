// random.h - the process's one random source.
#pragma once
#include <cstdint>

namespace zelmar {

// A uniform integer in 0 .. bound-1 (bound > 0).
uint32_t RandomBelow(uint32_t bound);
// A uniform double in [0, 1).
double RandomUnit();

}  // namespace zelmar
