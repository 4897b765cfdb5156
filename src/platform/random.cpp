// random.cpp - one std::mt19937 seeded once per process.
#include "platform/random.h"

#include <random>

namespace zelmar {

static std::mt19937& Engine() {
  static std::mt19937 engine{std::random_device{}()};
  return engine;
}

uint32_t RandomBelow(uint32_t bound) { return std::uniform_int_distribution<uint32_t>(0, bound - 1)(Engine()); }

double RandomUnit() { return std::uniform_real_distribution<double>(0.0, 1.0)(Engine()); }

}  // namespace zelmar
