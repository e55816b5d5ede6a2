#pragma once
#include <cstdint>

#include "engine/core/Component.h"

namespace game {

// The cruiser boss. This first form carries the enumerations the hub's events pass.
class KrellanCruiser : public engine::Cloneable<KrellanCruiser> {
 public:
  enum class WeaponType : int32_t { Fire = 0, Ice = 1, Water = 2, Pin = 3 };
  enum class BossDeck : int32_t { Idle = 0, OneArm = 1, TwoArm = 2, None = 3 };
};

}  // namespace game
