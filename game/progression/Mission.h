#pragma once
#include <functional>
#include <string>

namespace game {

// One mission: a goal tested against the profile, with its bonus and skip price.
// Owned by AllMissionData; the profile's current missions point at these records.
class Mission {
 public:
  using MissionCheckUpdate = std::function<bool()>;

  explicit Mission(std::string key);
  // The level value is always 1, whatever `levelVal` says.
  Mission(std::string key, std::string name, std::string desc, int levelVal, int multiplier, int scoreBonus,
          int tokenCost, MissionCheckUpdate updateCallback);
  virtual ~Mission() = default;

  const std::string& Key() const { return m_key; }
  bool Completed() const { return m_completed; }
  void Completed(bool value) { m_completed = value; }
  void MissionCheckUpdateCallback(MissionCheckUpdate cb) { m_missionCheckUpdateCallback = std::move(cb); }

  // The check's answer now; false without a check.
  bool CheckInGameUpdate() const;
  virtual std::string ToString() const;

  int m_levelVal = 1;
  std::string m_name = "Mission Name";
  std::string m_desc = "Mission description";
  int m_multiplier = 1;
  int m_scoreBonus = 0;
  int m_skipTokenCost = 1000;

 private:
  std::string m_key = "00000";
  bool m_completed = false;
  MissionCheckUpdate m_missionCheckUpdateCallback;
};

}  // namespace game
