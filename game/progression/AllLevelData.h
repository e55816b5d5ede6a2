#pragma once
#include <memory>
#include <vector>

#include "game/progression/Level.h"

namespace game {

// The 40 player levels, rebuilt the same way at every start (levels are not persisted).
class AllLevelData {
 public:
  static constexpr int LEVEL_COUNT = 40;

  // Builds the table when it is empty.
  static void Init();
  // The level at `index`, clamped to 0..39 (a stored mission level can hold anything).
  static Level* FindLevel(int index);
  static void ReloadAllLevelText();
  static void Reset();

  inline static std::vector<std::unique_ptr<Level>> m_allLevels;

 private:
  static void StoreAllLevels();
  static void StoreLevelData(const Level& level);
};

}  // namespace game
