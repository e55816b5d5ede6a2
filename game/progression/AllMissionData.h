#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "game/progression/Mission.h"

namespace game {

// The 45 missions in 15 groups of three (one group per mission level), their stored
// records, completed counts and the total score multiplier.
class AllMissionData {
 public:
  static constexpr int MISSION_COUNT = 45;
  static constexpr int MISSIONS_PER_GROUP = 3;
  using MissionGroup = std::vector<Mission*>;

  // Builds the missions once, then applies the stored records (completed flag, level value,
  // multiplier, bonus, skip price; not the texts).
  static void Init();
  // Missions 3L', 3L'+1, 3L'+2 with L' = max(L, 0); none at level 15 and above.
  static std::optional<MissionGroup> GetGroupofMissionsForLevel(int level);
  // Mission `index` (0..2) of the group; none past the last group or for another index.
  static Mission* GetMissionForLevel(int level, int index);
  static bool IsMissionGroupCompleted(int level);
  static int CalcMissionGroupMissionCompletedCount(int level);
  static int CalcCompletedMissionsCount();
  static int CalcMissionLevelCompletedCount();
  static std::optional<MissionGroup> GetFirstGroupOfIncompleteMissions();
  static bool AreAllMissionsCompleted();
  // 1 + the multipliers of the completed mission levels' player levels, doubled while the
  // score-multiplier power-up is on. The base is cached until UpdateMissionCompletes.
  static int TotalScoreMultiplier();
  static bool TotalScoreMultiplierIsCalculated() { return m_TotalScoreMultiplierIsCalculated; }
  static void TotalScoreMultiplierIsCalculated(bool value) { m_TotalScoreMultiplierIsCalculated = value; }
  // Clears both caches and stores every mission, in one transaction.
  static void UpdateMissionCompletes();
  static void StoreMissionData(const Mission& mission);
  static void ReloadAllMissionText();

  static void DebugSetAllMissionsComplete();
  static void DebugSetAllMissionsIncomplete();
  static void DebugSetMissionsComplete(int missionCount);

  static void Reset();

  inline static std::vector<std::unique_ptr<Mission>> m_allMissions;
  inline static int ms_CompletedMissionsCount = 0;
  inline static bool ms_IsCompletedMissionsCountCalculated = false;
  inline static bool m_TotalScoreMultiplierIsCalculated = false;
  inline static int m_totalScoreMultipier = 1;

 private:
  static void EnsureBuilt();
};

}  // namespace game
