/*
 * Builds and owns the shared table of player levels, with titles taken from LocalTextManager. Init
 * fills it once, lookups hand out raw pointers into it, and a text reload rewrites titles in place
 * so those pointers stay valid until Reset.
 */
#include "game/progression/AllLevelData.h"

#include <algorithm>
#include <string>

#include "game/progression/LocalTextManager.h"
#include "game/progression/ZorviniCloudManager.h"

namespace game {
namespace {
// Keys count from 1 while indexes count from 0: index 0 gives _LEVEL_1, whose title is looked up
// as _LEVEL_1_NAME_.
std::string LevelKey(int index) { return "_LEVEL_" + std::to_string(index + 1); }
}  // namespace

void AllLevelData::Init() {
  if (m_allLevels.empty()) {
    for (int i = 0; i < LEVEL_COUNT; ++i) {
      std::string key = LevelKey(i);
      m_allLevels.push_back(std::make_unique<Level>(key, LocalTextManager::GetLevelText(key + "_NAME_"), 3, 1, i));
    }
  }
  // Stored level records are looked up but never applied: the table is the design.
  for (auto& level : m_allLevels) (void)ZorviniCloudManager::The()->GetLevel(level->Key());
}

Level* AllLevelData::FindLevel(int index) {
  // Must come before the clamp, whose upper bound would be -1 on an empty table. With 40 levels,
  // -5 gives the first and 99 the last.
  if (m_allLevels.empty()) return nullptr;
  return m_allLevels[static_cast<size_t>(std::clamp(index, 0, static_cast<int>(m_allLevels.size()) - 1))].get();
}

void AllLevelData::ReloadAllLevelText() {
  for (size_t i = 0; i < m_allLevels.size(); ++i)
    m_allLevels[i]->m_title = LocalTextManager::GetLevelText(LevelKey(static_cast<int>(i)) + "_NAME_");
}

void AllLevelData::StoreAllLevels() {
  for (auto& level : m_allLevels) StoreLevelData(*level);
}

void AllLevelData::StoreLevelData(const Level& level) { ZorviniCloudManager::The()->SetItem(level.Key(), level); }

void AllLevelData::Reset() { m_allLevels.clear(); }

}  // namespace game
