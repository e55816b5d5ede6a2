#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// The game's one random source. Seeded, so that a run is reproducible from its seed.
class Random {
 public:
  static void setSeed(uint64_t seed);
  static uint64_t seed() { return seed_; }
  // lo <= k < hi; lo when hi <= lo.
  static int range(int lo, int hi);
  // lo <= v <= hi (both ends included); lo when hi <= lo.
  static float range(float lo, float hi);
  // 0 <= v <= 1.
  static float value();
  static uint32_t nextU32();
  template <class T>
  static const T* pick(const std::vector<T>& items) {
    return items.empty() ? nullptr : &items[static_cast<size_t>(range(0, static_cast<int>(items.size())))];
  }

 private:
  static uint64_t seed_;
  static uint64_t state_;
};

}  // namespace engine
