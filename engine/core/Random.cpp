/*
 * Draws numbers from one shared 64-bit state, which each draw advances, so the order of calls
 * matters as much as the seed.
 */
#include "engine/core/Random.h"

namespace engine {

uint64_t Random::seed_ = 1;
uint64_t Random::state_ = 0x9E3779B97F4A7C15ull;

void Random::setSeed(uint64_t seed) {
  seed_ = seed;
  state_ = seed * 0x9E3779B97F4A7C15ull + 0xD1B54A32D192ED03ull;
}

uint32_t Random::nextU32() {
  // splitmix64: small, fast and identical on every platform.
  uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return static_cast<uint32_t>((z ^ (z >> 31)) >> 32);
}

int Random::range(int lo, int hi) {
  // An empty range returns without drawing, so the sequence does not advance.
  if (hi <= lo) return lo;
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(hi) - lo);
  // Scales by multiply and shift: for 10 to 20 the span is 10, and a draw of 0x80000000 gives 5,
  // hence 15.
  return static_cast<int>(lo + static_cast<int64_t>((static_cast<uint64_t>(nextU32()) * span) >> 32));
}

float Random::value() { return static_cast<float>(nextU32() / 4294967295.0); }

float Random::range(float lo, float hi) {
  if (!(hi > lo)) return lo;
  float v = lo + (hi - lo) * value();
  return v > hi ? hi : v;
}

}  // namespace engine
