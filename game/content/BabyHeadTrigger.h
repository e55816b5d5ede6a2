#pragma once
#include "engine/core/Component.h"

namespace game {

// The volume on the baby-head piece: entering it brings the baby head on screen, unless
// one is already there.
class BabyHeadTrigger : public engine::Cloneable<BabyHeadTrigger> {
 public:
  void SpawnBabyHead();

  engine::SceneObject* m_BabyHeadToSpawn = nullptr;
  static inline bool ms_IsBabyPlaying = false;

 protected:
  void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
