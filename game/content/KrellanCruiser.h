#pragma once
#include <cstdint>

#include "engine/core/Component.h"

namespace game {

// The cruiser boss. This first form carries the enumerations the hub's events pass, and
// answers whether a fight is on and which weapon its current attack uses (the HUD asks).
class KrellanCruiser : public engine::Cloneable<KrellanCruiser> {
 public:
  enum class WeaponType : int32_t { Fire = 0, Ice = 1, Water = 2, Pin = 3 };
  enum class BossDeck : int32_t { Idle = 0, OneArm = 1, TwoArm = 2, None = 3 };
  enum class BossPhase : int32_t { None = 0, Fight = 1 };

  // The registered cruiser, else the one on the object named "KrellanCruiser", else none.
  static KrellanCruiser* The();
  // A fight is on: the phase is not None.
  bool IsActive() const { return m_Phase != BossPhase::None; }

  BossPhase m_Phase = BossPhase::None;
  WeaponType m_WeaponChosen = WeaponType::Fire;

 protected:
  void onCreate() override;
  void onDestroy() override;
};

}  // namespace game
