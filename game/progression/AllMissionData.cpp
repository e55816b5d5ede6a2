/*
 * Builds and owns the shared mission list, lays stored records over it, and answers questions
 * about groups and progress. Progress flows from each mission's completed flag to a cached total,
 * from there to the number of completed mission levels, and on to the score multiplier. Code that
 * changes a completed flag must call UpdateMissionCompletes afterwards, or the cached figures stay
 * at their old values. Groups hold raw pointers into the list, valid until Reset.
 */
#include "game/progression/AllMissionData.h"

#include <algorithm>
#include <string>

#include "engine/platform/PreferenceStore.h"
#include "game/progression/AllLevelData.h"
#include "game/progression/AllMissionCheckUpdates.h"
#include "game/progression/LocalTextManager.h"
#include "game/progression/PlayerData.h"
#include "game/progression/ProgressionHooks.h"
#include "game/progression/ZorviniCloudManager.h"

namespace game {
namespace {

// Rows are matched by position: mission n reads row n - 1, so mission 6 gets a bonus of 400 and a
// skip cost of 2000. Inserting a row in the middle would shift the values of all later missions.
struct MissionRow {
  int scoreBonus;
  int skipCost;
};

// Score bonus and skip price of missions 1 to 45.
constexpr MissionRow kMissionTable[AllMissionData::MISSION_COUNT] = {
    {200, 2000},    {200, 2000},    {200, 2000},    {200, 2000},    {200, 2000},    {400, 2000},
    {400, 4000},    {400, 4000},    {400, 4000},    {400, 4000},    {800, 4000},    {800, 4000},
    {800, 8000},    {800, 8000},    {800, 8000},    {800, 8000},    {800, 8000},    {1200, 8000},
    {1200, 12000},  {1200, 12000},  {1200, 12000},  {1200, 12000},  {1200, 12000},  {1200, 12000},
    {1200, 12000},  {2000, 12000},  {2000, 12000},  {2000, 20000},  {2000, 20000},  {2000, 20000},
    {2000, 20000},  {2000, 20000},  {2000, 20000},  {2000, 20000},  {2000, 20000},  {2000, 20000},
    {5000, 0},      {5000, 0},      {5000, 0},      {5000, 0},      {5000, 0},      {5000, 0},
    {15000, 150000}, {15000, 150000}, {15000, 150000}};

// Takes the mission number counted from 1, not the list index. The name and description keys are
// built on it, as in _MISSION_1_NAME_ and _MISSION_1_DESC_.
std::string MissionKey(int n) { return "_MISSION_" + std::to_string(n); }

}  // namespace

void AllMissionData::Init() {
  // A second call skips the building but still applies the stored records again, so values held in
  // memory are replaced by the stored ones.
  if (m_allMissions.empty()) {
    for (int n = 1; n <= MISSION_COUNT; ++n) {
      std::string key = MissionKey(n);
      const MissionRow& row = kMissionTable[n - 1];
      m_allMissions.push_back(std::make_unique<Mission>(key, LocalTextManager::GetMissionText(key + "_NAME_"),
                                                        LocalTextManager::GetMissionText(key + "_DESC_"), 1, 1,
                                                        row.scoreBonus, row.skipCost,
                                                        AllMissionCheckUpdates::ForMission(n)));
    }
  }
  ZorviniCloudManager* store = ZorviniCloudManager::The();
  for (auto& mission : m_allMissions) {
    // A mission without a stored record keeps its table values. Where there is one, its bonus and
    // skip cost win over the table, so editing a row does not affect a mission that already has a
    // record.
    if (auto stored = store->CreateMission(mission->Key())) {
      mission->Completed(stored->Completed());
      mission->m_levelVal = stored->m_levelVal;
      mission->m_multiplier = stored->m_multiplier;
      mission->m_scoreBonus = stored->m_scoreBonus;
      mission->m_skipTokenCost = stored->m_skipTokenCost;
    }
  }
}

void AllMissionData::EnsureBuilt() {
  if (m_allMissions.empty()) Init();
}

std::optional<AllMissionData::MissionGroup> AllMissionData::GetGroupofMissionsForLevel(int level) {
  EnsureBuilt();
  // Computed in long long because a very large level times three would overflow an int.
  long long first = static_cast<long long>(std::max(level, 0)) * MISSIONS_PER_GROUP;
  // The whole group must fit. Level 14 starts at index 42 and ends at 44, the last mission; level
  // 15 would end at 47 and gives no group.
  if (first + MISSIONS_PER_GROUP - 1 >= static_cast<long long>(m_allMissions.size())) return std::nullopt;
  MissionGroup group;
  for (int i = 0; i < MISSIONS_PER_GROUP; ++i) group.push_back(m_allMissions[static_cast<size_t>(first + i)].get());
  return group;
}

Mission* AllMissionData::GetMissionForLevel(int level, int index) {
  // A negative level is treated as level 0 here too, while a negative index gives null.
  auto group = GetGroupofMissionsForLevel(level);
  if (!group || index < 0 || index >= static_cast<int>(group->size())) return nullptr;
  return (*group)[static_cast<size_t>(index)];
}

bool AllMissionData::IsMissionGroupCompleted(int level) {
  return CalcMissionGroupMissionCompletedCount(level) == MISSIONS_PER_GROUP;
}

// Counts from the flags on each call, without the cache, so it shows a changed flag at once. A
// level without a group counts as 0 and therefore never as completed.
int AllMissionData::CalcMissionGroupMissionCompletedCount(int level) {
  auto group = GetGroupofMissionsForLevel(level);
  if (!group) return 0;
  int count = 0;
  for (Mission* m : *group) count += m->Completed() ? 1 : 0;
  return count;
}

int AllMissionData::CalcCompletedMissionsCount() {
  EnsureBuilt();
  // The list is scanned only while the cache is marked stale; otherwise the last total is returned
  // without looking at the flags.
  if (ms_IsCompletedMissionsCountCalculated) return ms_CompletedMissionsCount;
  int count = 0;
  for (auto& m : m_allMissions) count += m->Completed() ? 1 : 0;
  ms_CompletedMissionsCount = count;
  ms_IsCompletedMissionsCountCalculated = true;
  return count;
}

// Whole-number division of the total, whichever missions make it up: 7 completed missions give 2
// levels.
int AllMissionData::CalcMissionLevelCompletedCount() { return CalcCompletedMissionsCount() / MISSIONS_PER_GROUP; }

std::optional<AllMissionData::MissionGroup> AllMissionData::GetFirstGroupOfIncompleteMissions() {
  // The completed level count doubles as the index of the next group: 7 completed missions give
  // level 2, missions 7 to 9. With all 45 completed the level is 15 and there is no group.
  return GetGroupofMissionsForLevel(CalcMissionLevelCompletedCount());
}

bool AllMissionData::AreAllMissionsCompleted() {
  EnsureBuilt();
  return CalcCompletedMissionsCount() == static_cast<int>(m_allMissions.size());
}

int AllMissionData::TotalScoreMultiplier() {
  if (!m_TotalScoreMultiplierIsCalculated) {
    int k = CalcMissionLevelCompletedCount();
    // The levels may not be built yet, and without them FindLevel would return null and the sum
    // would stay at 1.
    if (AllLevelData::m_allLevels.empty()) AllLevelData::Init();
    int base = 1;
    // With 7 completed missions k is 2, and two levels with multiplier 1 give 1 + 1 + 1 = 3.
    for (int i = 0; i < k; ++i)
      if (Level* level = AllLevelData::FindLevel(i)) base += level->m_multiplier;
    m_totalScoreMultipier = base;
    m_TotalScoreMultiplierIsCalculated = true;
  }
  // The doubling is applied on each call and kept out of the cache, so a base of 3 becomes 6 while
  // the power-up is on and returns to 3 afterwards without recalculation.
  return ProgressionHooks::IsScoreMultiplierOn() ? m_totalScoreMultipier * 2 : m_totalScoreMultipier;
}

void AllMissionData::UpdateMissionCompletes() {
  ms_IsCompletedMissionsCountCalculated = false;
  m_TotalScoreMultiplierIsCalculated = false;
  // Must be declared before the loop and stay alive through it, as its lifetime is what groups the
  // writes.
  engine::PreferenceStore::Batch batch;
  for (auto& m : m_allMissions) StoreMissionData(*m);
}

void AllMissionData::StoreMissionData(const Mission& mission) { ZorviniCloudManager::The()->SetItem(mission.Key(), mission); }

void AllMissionData::ReloadAllMissionText() {
  // Changes the texts inside the existing missions, so pointers held elsewhere stay valid and
  // progress is untouched.
  for (size_t i = 0; i < m_allMissions.size(); ++i) {
    std::string key = MissionKey(static_cast<int>(i) + 1);
    m_allMissions[i]->m_name = LocalTextManager::GetMissionText(key + "_NAME_");
    m_allMissions[i]->m_desc = LocalTextManager::GetMissionText(key + "_DESC_");
  }
}

void AllMissionData::DebugSetAllMissionsComplete() {
  if (m_allMissions.empty()) return;
  for (auto& m : m_allMissions) m->Completed(true);
  // The list size divided by the group size: 45 missions give 15. Nothing in this method stores
  // the missions.
  PlayerData::MaxMissionLevelSeenByUserIndex(static_cast<int>(m_allMissions.size()) / MISSIONS_PER_GROUP);
  ms_IsCompletedMissionsCountCalculated = false;
}

void AllMissionData::DebugSetAllMissionsIncomplete() {
  for (auto& m : m_allMissions) m->Completed(false);
  PlayerData::MaxMissionLevelSeenByUserIndex(0);
  ms_IsCompletedMissionsCountCalculated = false;
}

void AllMissionData::DebugSetMissionsComplete(int missionCount) {
  // Keeps the loop inside the list; an empty list gives 0. A count of 7 marks missions 1 to 7 and
  // leaves the flags of later ones as they are.
  int n = std::clamp(missionCount, 0, static_cast<int>(m_allMissions.size()));
  for (int i = 0; i < n; ++i) m_allMissions[static_cast<size_t>(i)]->Completed(true);
  PlayerData::MaxMissionLevelSeenByUserIndex(missionCount / MISSIONS_PER_GROUP);
  ms_IsCompletedMissionsCountCalculated = false;
}

void AllMissionData::Reset() {
  // Destroys the missions, so pointers from earlier groups must not be used after this. The caches
  // are cleared with them, and the next group or count query builds the list again.
  m_allMissions.clear();
  ms_CompletedMissionsCount = 0;
  ms_IsCompletedMissionsCountCalculated = false;
  m_TotalScoreMultiplierIsCalculated = false;
  m_totalScoreMultipier = 1;
}

}  // namespace game
