/*
 * Tracks the profile's current missions: a check during play completes those whose goal is met and
 * adds their bonus to the round, while other methods refill, replace, store or buy missions. The
 * list is optional, and methods that read it return early when it is absent. SetNewMissions and
 * ReplaceMission fill it with pointers from AllMissionData, so completing a mission here changes
 * the object that class handed out.
 */
#include <algorithm>
#include <array>
#include <span>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/PreferenceStore.h"
#include "game/progression/AllLevelData.h"
#include "game/progression/AllMissionData.h"
#include "game/progression/PlayerData.h"
#include "game/progression/ProgressionHooks.h"

// The three current missions of the profile.
namespace game {

void PlayerData::UpdateCheckMissions(bool forceUpdate) {
  if (!m_currentMissions) return;
  if (!forceUpdate && !ProgressionHooks::IsInGamePlay()) return;
  // A notification listener may change the list; walk a copy. It is checked during play, so
  // the copy of the usual few missions is kept on the stack rather than allocated.
  std::array<Mission*, 8> few{};
  std::vector<Mission*> many;
  const std::vector<Mission*>& list = *m_currentMissions;
  std::span<Mission*> missions;
  if (list.size() <= few.size()) {
    std::copy(list.begin(), list.end(), few.begin());
    missions = std::span<Mission*>(few.data(), list.size());
  } else {
    many = list;
    missions = many;
  }
  for (Mission* m : missions) {
    if (!m || m->Completed() || !m->CheckInGameUpdate()) continue;
    // Marked before the notification, so a listener that causes another check skips this mission
    // instead of awarding its bonus again.
    m->Completed(true);
    ProgressionHooks::TriggerMissionNotification(m);
    // Added to the field directly, because the RoundScoreBonus setter would multiply the value and
    // start this check again.
    m_roundScoreBonus += m->m_scoreBonus;
  }
}

void PlayerData::SetNewMissions() {
  AllMissionData::UpdateMissionCompletes();
  auto group = AllMissionData::GetGroupofMissionsForLevel(m_MaxMissionLevelSeenByUserIndex);
  if (!group) {
    m_currentMissions.reset();
    return;
  }
  m_currentMissions = *group;
}

// False has two meanings: a bad index changes nothing, while a lack of replacements has already
// completed the mission and removed its slot.
bool PlayerData::ReplaceMission(int index) {
  if (!m_currentMissions || index < 0 || index >= static_cast<int>(m_currentMissions->size())) return false;
  auto& slots = *m_currentMissions;
  slots[static_cast<size_t>(index)]->Completed(true);
  AllMissionData::UpdateMissionCompletes();
  auto group = AllMissionData::GetFirstGroupOfIncompleteMissions();
  if (group) {
    for (Mission* candidate : *group) {
      // The old mission keeps its slot during the search, so no current mission can be picked
      // again. With slots A, B, C and a group of B, D, the choice is D.
      if (std::find(slots.begin(), slots.end(), candidate) != slots.end()) continue;
      engine::Log::info("Choosing this one... " + candidate->ToString());
      slots[static_cast<size_t>(index)] = candidate;
      return true;
    }
    engine::Log::info("No New Missions!");
  }
  // Later missions move down one index, so indexes a caller kept go stale.
  slots.erase(slots.begin() + index);
  return false;
}

void PlayerData::SendCompletedMissionsToExternalStorage() {
  if (!m_currentMissions) return;
  engine::PreferenceStore::Batch batch;
  for (Mission* m : *m_currentMissions)
    if (m && m->Completed()) AllMissionData::StoreMissionData(*m);
}

bool PlayerData::BuyCurrentMission(Mission* mission) {
  if (!mission) return false;
  // The payment and the skipped mission are stored together.
  engine::PreferenceStore::Batch batch;
  playerTokens(playerTokens() - mission->m_skipTokenCost);
  mission->Completed(true);
  AllMissionData::UpdateMissionCompletes();
  SavePersistentData();
  return true;
}

// An index outside the list gives null, so nothing is charged.
bool PlayerData::BuyCurrentMission(int index) { return BuyCurrentMission(GetMissionData(index)); }

Mission* PlayerData::GetMissionData(int index) {
  if (!m_currentMissions || index < 0 || index >= static_cast<int>(m_currentMissions->size())) return nullptr;
  return (*m_currentMissions)[static_cast<size_t>(index)];
}

Level* PlayerData::CurrentLevel() { return AllLevelData::FindLevel(m_MaxMissionLevelSeenByUserIndex); }

int PlayerData::CurrentLevelBadgeVal() {
  return AllMissionData::CalcMissionGroupMissionCompletedCount(m_MaxMissionLevelSeenByUserIndex);
}

}  // namespace game
