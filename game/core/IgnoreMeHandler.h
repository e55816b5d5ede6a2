#pragma once
#include <cstdint>
#include <unordered_map>

namespace game {

// A per-key spawn counter that thins out repeated spawns: for a key with count c, one
// request in every c + 1 is allowed.
class IgnoreMeHandler {
 public:
  enum class Action : int32_t { Ignore = 0, OkToSpawn = 1 };

  Action UpdateOnNewSpawn(int32_t key, int in_ignoreMeCount);

  std::unordered_map<int32_t, int> m_IgnoreMeList;
};

}  // namespace game
