/*
 * Builds mission records, runs their goal checks and prints them as text; CheckInGameUpdate only
 * answers and leaves m_completed as it was.
 */
#include "game/progression/Mission.h"

#include "game/progression/PurchasableItem.h"

namespace game {

Mission::Mission(std::string key) : m_key(std::move(key)) {}

Mission::Mission(std::string key, std::string name, std::string desc, int /*levelVal*/, int multiplier,
                 int scoreBonus, int tokenCost, MissionCheckUpdate updateCallback)
    : m_key(std::move(key)) {
  m_name = std::move(name);
  m_desc = std::move(desc);
  m_multiplier = multiplier;
  m_missionCheckUpdateCallback = std::move(updateCallback);
  m_scoreBonus = scoreBonus;
  m_skipTokenCost = tokenCost;
  m_levelVal = 1;
}

// Calling an empty std::function throws std::bad_function_call, so a mission built from a key
// alone answers false until a callback is set.
bool Mission::CheckInGameUpdate() const { return m_missionCheckUpdateCallback ? m_missionCheckUpdateCallback() : false; }

std::string Mission::ToString() const {
  return "Mission Item\nName: " + m_name + "\nDesc: " + m_desc + "\nLevelVal: " + std::to_string(m_levelVal) +
         "\nMultiplier: " + std::to_string(m_multiplier) + "\nScore Bonus: " + std::to_string(m_scoreBonus) +
         "\nCompleted: " + BoolText(m_completed) + "\n";
}

}  // namespace game
