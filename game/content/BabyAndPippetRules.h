#pragma once
#include <cstdint>

namespace game {

// When a bonus (the baby head or the toy duck) joins a run: a first appearance for players
// who have never seen it, a coin toss on the second rooftop, then every m_RoofsPerAppearance
// rooftops. Only once the player has unlocked it.
class BabyAndPippetRules {
 public:
  enum class Type : int32_t { Baby = 0, Pippet = 1 };

  BabyAndPippetRules(Type type, int roofsPerAppearance) : m_Type(type), m_RoofsPerAppearance(roofsPerAppearance) {}

  bool ShouldSpawn();
  void ReCalcShouldSpawn();
  void ResetCalculationsAll();
  void ResetShouldSpawn() { m_ShouldSpawn = false; }

  Type m_Type;
  int32_t m_RoofsPerAppearance;
  int32_t m_RoofPlayedCount = 0;
  bool m_ShouldSpawn = false;
  bool m_IsCalculated = false;
  bool m_IsSpecialCaseADetermined = false;
  bool m_IsSpecialCaseBDetermined = false;
  bool m_WasSeenOnRoofZero = false;

 private:
  void Calculate();
};

}  // namespace game
