#pragma once
#include "game/content/KrellanCruiser.h"
#include "game/content/Obstacle.h"

namespace game {

// A trigger volume on a cruiser boss piece: the first contact after each reset of its piece
// asks the boss for a lane attack, or with None counts a phase.
class TriggerKrellanCruiserAttack : public engine::Cloneable<TriggerKrellanCruiserAttack, Obstacle> {
 public:
  KrellanCruiser::Attacks m_KrellanCruiserAttack = KrellanCruiser::Attacks::AttackL;
  bool m_BeenTriggered = false;

  // The piece is being reused: the trigger may fire again.
  void ResetObstacle() override;

 protected:
  void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
