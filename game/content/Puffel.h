#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Singleton.h"

namespace game {

// The balloon boss. This first form answers who it is and whether a fight is on, which
// the damage raise operation of the in-run hub asks.
class Puffel : public engine::Cloneable<Puffel> {
 public:
  enum class PuffelState : int32_t { None = 0, Approach = 1, Fight = 2, Leave = 3 };

  // The registered balloon boss, else the one on the object named "Puffel", else none.
  static Puffel* The();
  // A fight is on: the state is not None.
  bool IsActive() const { return m_State != PuffelState::None; }

  PuffelState m_State = PuffelState::None;

 protected:
  void onCreate() override;
  void onDestroy() override;
};

}  // namespace game
