/*
 * Works out whether a bonus spawns and caches the answer in m_IsCalculated. A changed
 * m_RoofPlayedCount has no effect until ReCalcShouldSpawn drops that cache. The seen flag sits in
 * PlayerData, so ResetCalculationsAll does not bring back the first appearance.
 */
#include "game/content/BabyAndPippetRules.h"

#include "engine/core/Random.h"
#include "game/progression/PlayerData.h"

namespace game {

bool BabyAndPippetRules::ShouldSpawn() {
  Calculate();
  return m_ShouldSpawn;
}

// The special-case flags survive this, so a repeat call at count 0 or 1 gives false.
void BabyAndPippetRules::ReCalcShouldSpawn() {
  m_IsCalculated = false;
  Calculate();
}

void BabyAndPippetRules::ResetCalculationsAll() {
  m_RoofPlayedCount = 0;
  m_ShouldSpawn = false;
  m_IsCalculated = false;
  m_IsSpecialCaseADetermined = false;
  m_IsSpecialCaseBDetermined = false;
  m_WasSeenOnRoofZero = false;
}

void BabyAndPippetRules::Calculate() {
  if (m_IsCalculated) return;
  m_ShouldSpawn = false;
  const bool baby = m_Type == Type::Baby;
  const bool unlocked = baby ? PlayerData::BabyUnlocked() : PlayerData::LuloUnlocked();
  if (unlocked) {
    if (m_RoofPlayedCount == 0) {
      if (!m_IsSpecialCaseADetermined) {
        m_IsSpecialCaseADetermined = true;
        const bool seen = baby ? PlayerData::HasBabyBeenSeen() : PlayerData::HasLuloBeenSeen();
        if (!seen) {
          if (baby) PlayerData::HasBabyBeenSeen(true);
          else PlayerData::HasLuloBeenSeen(true);
          m_ShouldSpawn = true;
          m_WasSeenOnRoofZero = true;
        }
      }
    } else if (m_RoofPlayedCount == 1) {
      if (!m_IsSpecialCaseBDetermined) {
        m_IsSpecialCaseBDetermined = true;
        // A rooftop-zero appearance rules this one out without drawing a random number.
        m_ShouldSpawn = !m_WasSeenOnRoofZero && engine::Random::range(0, 100) < 50;
      }
    } else if (m_RoofsPerAppearance > 0) {
      // With 3 rooftops per appearance, counts 4, 7 and 10 spawn; the check above prevents modulo
      // by zero.
      m_ShouldSpawn = (m_RoofPlayedCount - 1) % m_RoofsPerAppearance == 0;
    }
  }
  m_IsCalculated = true;
}

}  // namespace game
