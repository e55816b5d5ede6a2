#pragma once
#include "engine/core/Component.h"

namespace game {

class PippetLulo;

// The volume on the toy-duck piece: entering it brings the toy duck along, unless it is
// already there.
class PippetLuloTrigger : public engine::Cloneable<PippetLuloTrigger> {
 public:
  void InstantiatePippet();
  void DestroyPippet();

  engine::SceneObject* m_PippetToSpawn = nullptr;
  PippetLulo* m_PippetSpawned = nullptr;
  static inline bool ms_IsPippetPlaying = false;
  static inline bool ms_IsPippetDisabled = false;

 protected:
  void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
